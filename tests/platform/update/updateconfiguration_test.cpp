/*
 * Checks which manifests turn updates on: the feed must be an https URL with a host, and the key
 * must decode to 32 bytes. One test builds manifests in memory, starting from a pair that is
 * accepted and then changing one entry or both; the other parses the manifest file named by
 * TOLVANE_APP_MANIFEST. A result without a value from fromManifest means that updates stay off.
 */
#include "platform/update/updateconfiguration.h"

#include "tests/platform/update/ed25519keys.h"

#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tolvane::platform;
using tolvane::test::Ed25519Keys;

namespace {

// Passing QJsonValue::Undefined leaves that entry out altogether, while QString() inserts an entry
// holding an empty string, so absent and empty are tested apart.
QJsonObject manifest(const QJsonValue &feed, const QJsonValue &key)
{
    QJsonObject object{ { QStringLiteral("CFBundleVersion"), QStringLiteral("1") } };
    if (!feed.isUndefined())
        object.insert(QLatin1String(UpdateConfiguration::feedUrlKey), feed);
    if (!key.isUndefined())
        object.insert(QLatin1String(UpdateConfiguration::publicKeyKey), key);
    return object;
}

TEST(UpdateConfiguration, NeedsAnHttpsFeedAndA32ByteKey)
{
    const QString feed = QStringLiteral("https://updates.example.org/appcast.xml");
    const QString key = QString::fromLatin1(Ed25519Keys::generate().publicKey.toBase64());
    const auto configured = UpdateConfiguration::fromManifest(manifest(feed, key));
    ASSERT_TRUE(configured);
    EXPECT_EQ(configured->feedUrl, QUrl(feed));
    EXPECT_EQ(configured->publicKey.toBase64(), key.toLatin1());

    // Keys of 31, 32 and 33 bytes all encode to 44 base64 characters, so the length of the text
    // cannot reveal a wrong key; the decoded length has to.
    const struct
    {
        const char *label;
        QJsonValue feed, key;
    } off[] = {
        { "neither", QJsonValue::Undefined, QJsonValue::Undefined },
        { "empty entries", QString(), QString() },
        { "no key", feed, QJsonValue::Undefined },
        { "empty key", feed, QString() },
        { "no feed", QJsonValue::Undefined, key },
        { "http feed", QStringLiteral("http://updates.example.org/appcast.xml"), key },
        { "file feed", QStringLiteral("file:///tmp/appcast.xml"), key },
        { "feed without host", QStringLiteral("https:///appcast.xml"), key },
        { "feed not a string", 42, key },
        { "key of 31 bytes", feed, QString::fromLatin1(QByteArray(31, 'k').toBase64()) },
        { "key of 33 bytes", feed, QString::fromLatin1(QByteArray(33, 'k').toBase64()) },
        { "key not base64", feed, QStringLiteral("not*base64*at*all*not*base64*at*all*xx==") },
        { "key not a string", feed, true },
    };
    for (const auto &row : off) {
        SCOPED_TRACE(row.label);
        EXPECT_FALSE(UpdateConfiguration::fromManifest(manifest(row.feed, row.key)));
    }
}

TEST(UpdateConfiguration, TheShippedManifestLeavesUpdatesOff)
{
    QFile file(QStringLiteral(TOLVANE_APP_MANIFEST));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject shipped = QJsonDocument::fromJson(file.readAll()).object();
    // Both entries must be present first, since a manifest that failed to parse gives an empty
    // object and would leave updates off too.
    ASSERT_TRUE(shipped.contains(QLatin1String(UpdateConfiguration::feedUrlKey)));
    ASSERT_TRUE(shipped.contains(QLatin1String(UpdateConfiguration::publicKeyKey)));
    EXPECT_FALSE(UpdateConfiguration::fromManifest(shipped));
}

} // namespace
