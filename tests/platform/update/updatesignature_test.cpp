/*
 * Tests the check of an Ed25519 signature, first on bytes in memory and then on a file. Both tests
 * generate their own keys and sign the archive with them, so no fixed signature is stored. Each
 * begins with an input that is accepted and then spoils parts of it; the in-memory check answers
 * false, while the file check throws an UpdateError with the signature code.
 */
#include "platform/update/updatesignature.h"

#include "platform/update/updateerror.h"
#include "tests/platform/update/ed25519keys.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

using namespace tolvane::platform;
using tolvane::test::Ed25519Keys;
using tolvane::test::makeTempDir;
using tolvane::test::writeFile;

namespace {

// 25 bytes of text and 300 of filler make 325 bytes. They are signed as plain bytes, so they need
// not form a readable zip.
const QByteArray archive = QByteArrayLiteral("PK\x03\x04 a small archive body") + QByteArray(300, 'x');

TEST(VerifyEd25519, AcceptsOnlyTheSignedBytesUnderTheSigningKey)
{
    const auto keys = Ed25519Keys::generate();
    const auto other = Ed25519Keys::generate();
    const QByteArray signature = keys.sign(archive);
    EXPECT_TRUE(verifyEd25519(keys.publicKey, archive, signature));

    QByteArray tampered = archive;
    // Index 162 lies in the filler, so an x is replaced and the length stays 325.
    tampered[tampered.size() / 2] = 'y';
    QByteArray flipped = signature;
    // XOR with 1 changes the byte whatever its value, which writing a fixed value would not
    // ensure.
    flipped[0] = char(flipped[0] ^ 1);
    const struct
    {
        const char *label;
        QByteArray key, message, signature;
    } refused[] = {
        { "tampered bytes", keys.publicKey, tampered, signature },
        { "truncated bytes", keys.publicKey, archive.left(archive.size() - 1), signature },
        { "another key", other.publicKey, archive, signature },
        { "another key's signature", keys.publicKey, archive, other.sign(archive) },
        { "flipped signature bit", keys.publicKey, archive, flipped },
        { "short signature", keys.publicKey, archive, signature.left(63) },
        { "short key", keys.publicKey.left(31), archive, signature },
        { "empty key", {}, archive, signature },
        { "all-zero key", QByteArray(32, '\0'), archive, signature },
    };
    for (const auto &row : refused) {
        SCOPED_TRACE(row.label);
        EXPECT_FALSE(verifyEd25519(row.key, row.message, row.signature));
    }
}

TEST(VerifyArchive, RefusesATamperedOrMisSizedArchiveWithTheSignatureCode)
{
    const auto keys = Ed25519Keys::generate();
    const QByteArray signature = keys.sign(archive);
    const QString dir = makeTempDir();
    const QString good = dir + QStringLiteral("/good.zip");
    writeFile(good, archive);
    EXPECT_NO_THROW(verifyArchive(good, archive.size(), signature, keys.publicKey));

    QByteArray tamperedBytes = archive;
    tamperedBytes[10] = '!';
    const QString tampered = dir + QStringLiteral("/tampered.zip");
    writeFile(tampered, tamperedBytes);
    const QString longer = dir + QStringLiteral("/longer.zip");
    // Its row gives 326 as the length, so the size matches and the signature must refuse it. The
    // next row pairs 326 with the untouched 325-byte file, whose signature is good, so there the
    // size must.
    writeFile(longer, archive + "!");

    const struct
    {
        const char *label;
        QString path;
        qint64 length;
        QByteArray signature, key;
    } refused[] = {
        { "tampered archive", tampered, archive.size(), signature, keys.publicKey },
        { "appended bytes", longer, archive.size() + 1, signature, keys.publicKey },
        { "length the feed did not give", good, archive.size() + 1, signature, keys.publicKey },
        { "bad signature", good, archive.size(), QByteArray(64, 'z'), keys.publicKey },
        { "no key", good, archive.size(), signature, {} },
        { "missing file", dir + QStringLiteral("/missing.zip"), archive.size(), signature, keys.publicKey },
    };
    for (const auto &row : refused) {
        SCOPED_TRACE(row.label);
        try {
            verifyArchive(row.path, row.length, row.signature, row.key);
            // Reached only if verifyArchive returns, so a row without an exception fails too.
            ADD_FAILURE() << "accepted";
        } catch (const UpdateError &error) {
            EXPECT_TRUE(error.is(UpdateErrorCode::signatureFailed));
            EXPECT_EQ(error.key(), QStringLiteral("update.error.signature"));
        }
    }
}

} // namespace
