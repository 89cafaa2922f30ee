/*
 * Makes Ed25519 key pairs and signatures for tests through OpenSSL's EVP interface. generate()
 * exports both halves of a new key as raw bytes through rawKey(), and sign() rebuilds a key object
 * from the private half on each call, so the struct holds no OpenSSL handle. A failing OpenSSL
 * call becomes a std::runtime_error.
 */
#include "tests/platform/update/ed25519keys.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace tolvane::test {

namespace {

using Pkey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

QByteArray rawKey(EVP_PKEY *key, bool isPrivate)
{
    QByteArray bytes(32, '\0');
    // On input the size is the room in the buffer, on output the bytes written, which must be 32
    // again.
    size_t size = 32;
    auto *out = reinterpret_cast<unsigned char *>(bytes.data());
    const int ok = isPrivate ? EVP_PKEY_get_raw_private_key(key, out, &size) : EVP_PKEY_get_raw_public_key(key, out, &size);
    if (ok != 1 || size != 32)
        throw std::runtime_error("raw key");
    return bytes;
}

} // namespace

Ed25519Keys Ed25519Keys::generate()
{
    const Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
    if (!key)
        throw std::runtime_error("keygen");
    return { rawKey(key.get(), true), rawKey(key.get(), false) };
}

QByteArray Ed25519Keys::sign(const QByteArray &message) const
{
    const Pkey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char *>(privateKey.constData()), 32),
                   &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest stays null because Ed25519 does its own hashing; the message is then signed in
    // one call below, without separate updates.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        throw std::runtime_error("sign init");
    QByteArray signature(64, '\0');
    size_t size = 64;
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &size,
                       reinterpret_cast<const unsigned char *>(message.constData()), static_cast<size_t>(message.size()))
        != 1)
        throw std::runtime_error("sign");
    return signature;
}

} // namespace tolvane::test
