#include "platform/update/updatesignature.h"

#include "platform/update/updateerror.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace tolvane::platform {

namespace {

struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};

[[noreturn]] void refuse(const QString &detail)
{
    throw UpdateError(UpdateErrorCode::signatureFailed, QStringLiteral("update.error.signature"), detail);
}

} // namespace

bool verifyEd25519(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature)
{
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    const std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(publicKey.constData()),
        static_cast<size_t>(publicKey.size())));
    if (!key)
        return false;
    const std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char *>(message.constData()),
                            static_cast<size_t>(message.size()))
        == 1;
}

void verifyArchive(const QString &path, qint64 expectedLength, const QByteArray &signature,
                   const QByteArray &publicKey)
{
    // Not a user path: the archive downloaded into the update's own folder.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    if (file.size() != expectedLength)
        refuse(QStringLiteral("archive is %1 bytes, feed says %2").arg(file.size()).arg(expectedLength));
    const QByteArray bytes = file.readAll();
    if (bytes.size() != expectedLength)
        refuse(QStringLiteral("short read of %1").arg(path));
    if (!verifyEd25519(publicKey, bytes, signature))
        refuse(QStringLiteral("bad signature"));
}

} // namespace tolvane::platform
