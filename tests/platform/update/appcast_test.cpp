/*
 * Builds small appcast feeds in memory and checks how they are parsed, compared and filtered.
 * feed() wraps the output of item() into a document for parseAppcast(), whose items then go to
 * newestUpdate(); compareBuilds() and checkEnclosure() are tested on values of their own. Refusals
 * arrive as UpdateError, so the refusing tests call ADD_FAILURE() right after the call that should
 * have thrown.
 */
#include "platform/update/appcast.h"

#include "platform/update/updateerror.h"

#include <gtest/gtest.h>

using namespace tolvane::platform;

namespace {

// Decodes to 64 bytes, the length of an Ed25519 signature. The content is arbitrary, since parsing
// looks at form and length without a key.
const QByteArray signature64 = QByteArray(64, 's').toBase64();

QByteArray feed(const QByteArray &items)
{
    return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>Brevix</title>" + items + "</channel></rss>\n";
}

// The defaults make a valid item, so a test can spoil one argument and leave the rest sound.
// Arguments go into the XML unescaped and must hold no markup characters.
QByteArray item(const QByteArray &build, const QByteArray &display = "2.1",
                const QByteArray &url = "https://example.org/Brevix-2.1.tar.gz", const QByteArray &length = "1234",
                const QByteArray &sig = signature64)
{
    return "<item><title>Brevix " + display + "</title><displayVersion>" + display + "</displayVersion><build>" + build
        + "</build><enclosure url=\"" + url + "\" length=\"" + length + "\" edSignature=\"" + sig
        + "\" type=\"application/octet-stream\"/></item>";
}

TEST(ParseAppcast, ReadsEveryItemWithItsEnclosure)
{
    const auto items = parseAppcast(feed(item("42") + item("43", "2.2", "https://example.org/b.tar.gz", "99")));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].displayVersion, QStringLiteral("2.1"));
    EXPECT_EQ(items[0].build, QStringLiteral("42"));
    EXPECT_EQ(items[0].enclosureUrl, QUrl(QStringLiteral("https://example.org/Brevix-2.1.tar.gz")));
    EXPECT_EQ(items[0].length, 1234);
    EXPECT_EQ(items[0].signature, QByteArray(64, 's'));
    EXPECT_EQ(items[1].build, QStringLiteral("43"));
    EXPECT_EQ(items[1].length, 99);
    // A well-formed feed without items is an empty list, not an error.
    EXPECT_TRUE(parseAppcast(feed({})).isEmpty());
}

TEST(ParseAppcast, RefusesAFeedThatDoesNotParseAsCorrupt)
{
    // The "unclosed" row loses its last 8 bytes: the newline, the 6 of the closing rss tag and the
    // final bracket of the closing channel tag. The "short signature" row is valid base64 but
    // decodes to 63 bytes, one too few.
    const struct
    {
        const char *label;
        QByteArray xml;
    } rows[] = {
        { "empty", {} },
        { "not xml", "HTTP 502 Bad Gateway" },
        { "html page", "<html><body>hello</body></html>" },
        { "unclosed", feed(item("42")).chopped(8) },
        { "trailing garbage", feed(item("42")) + "<rss>" },
        { "no build", feed(item("")) },
        { "no enclosure", feed("<item><build>42</build></item>") },
        { "relative enclosure", feed(item("42", "2.1", "Brevix.tar.gz")) },
        { "length not a number", feed(item("42", "2.1", "https://example.org/a", "many")) },
        { "zero length", feed(item("42", "2.1", "https://example.org/a", "0")) },
        { "signature not base64", feed(item("42", "2.1", "https://example.org/a", "1", "!!!")) },
        { "short signature", feed(item("42", "2.1", "https://example.org/a", "1", QByteArray(63, 's').toBase64())) },
        { "no signature", feed(item("42", "2.1", "https://example.org/a", "1", "")) },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        try {
            parseAppcast(row.xml);
            ADD_FAILURE() << "parsed";
        } catch (const UpdateError &error) {
            EXPECT_TRUE(error.is(UpdateErrorCode::feedCorrupt));
            EXPECT_EQ(error.key(), QStringLiteral("update.error.feed_corrupt"));
        }
    }
}

TEST(CompareBuilds, OrdersDottedNumbersNumerically)
{
    // Parts are compared as numbers, so 1.10 is above 1.9, and a missing part counts as 0, so 1.0
    // equals 1.
    const struct
    {
        const char *a, *b;
        int expected;
    } rows[] = {
        { "2", "10", -1 }, { "10", "9", 1 }, { "1.10", "1.9", 1 }, { "1.0", "1", 0 },
        { "1.0.1", "1", 1 }, { "42", "42", 0 }, { "1b", "1a", 1 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.a) + " vs " + row.b);
        EXPECT_EQ(compareBuilds(QString::fromLatin1(row.a), QString::fromLatin1(row.b)), row.expected);
        // Swapping the arguments must flip the sign, so the order holds from both sides.
        EXPECT_EQ(compareBuilds(QString::fromLatin1(row.b), QString::fromLatin1(row.a)), -row.expected);
    }
}

TEST(NewestUpdate, OffersOnlyABuildNewerThanTheRunningOne)
{
    // The newest build stands in the middle, so taking the first or the last item would fail.
    const auto items = parseAppcast(feed(item("9", "1.9") + item("11", "2.1") + item("10", "2.0")));
    const auto newest = newestUpdate(items, QStringLiteral("9"));
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->build, QStringLiteral("11"));
    EXPECT_EQ(newest->displayVersion, QStringLiteral("2.1"));
    // An equal build is no update: the running one must be strictly older.
    EXPECT_FALSE(newestUpdate(items, QStringLiteral("11")));
    EXPECT_FALSE(newestUpdate(items, QStringLiteral("12")));
    EXPECT_FALSE(newestUpdate({}, QStringLiteral("1")));
}

TEST(CheckEnclosure, RefusesAnythingButHttps)
{
    AppcastItem item;
    item.enclosureUrl = QUrl(QStringLiteral("https://example.org/a.tar.gz"));
    EXPECT_NO_THROW(checkEnclosure(item));
    for (const char *url : { "http://example.org/a.tar.gz", "file:///tmp/a.tar.gz", "ftp://example.org/a" }) {
        SCOPED_TRACE(url);
        item.enclosureUrl = QUrl(QString::fromLatin1(url));
        try {
            checkEnclosure(item);
            ADD_FAILURE() << "accepted";
        } catch (const UpdateError &error) {
            // A scheme other than https is reported under the same code as a failed signature.
            EXPECT_TRUE(error.is(UpdateErrorCode::signatureFailed));
        }
    }
}

} // namespace
