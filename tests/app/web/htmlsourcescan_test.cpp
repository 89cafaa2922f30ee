/*
 * Checks which parts of an HTML text the scanner picks out as tags, attributes, strings, comments
 * and references, and which colours those kinds get. A helper turns the tokens into pairs of text
 * and kind, so the table compares content and order at once. Separate tests cover what the pairs
 * hide: the units in which ranges count, and that a cancelled scan gives no tokens. The scanner
 * goes by patterns in the text and does not build a document, so some rows expect results that an
 * HTML parser would not give.
 */
#include "app/web/htmlsourcescan.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using HTMLSourceScan::Kind;

// The tokens as (text, kind) pairs, so the rows read like the source.
std::vector<std::pair<QString, Kind>> scan(const QString &text)
{
    std::vector<std::pair<QString, Kind>> result;
    // A token holds just an offset and a length into the text, so its characters are cut out of
    // the same string that was scanned.
    for (const HTMLSourceScan::Token &token : HTMLSourceScan::tokens(text))
        result.emplace_back(text.mid(token.range.location, token.range.length), token.kind);
    return result;
}

TEST(HTMLSourceScanTest, ColoursTheMarkup)
{
    struct Row
    {
        const char *name;
        QString text;
        std::vector<std::pair<QString, Kind>> expected;
    };
    // A tag token is "<" or "</" with the name and leaves out the ">". An attribute token takes in
    // the space before the name but not the equals sign, and a string token includes both quotes.
    // What one token has used up is not scanned again: in the apostrophe row the string swallows
    // "<i>", so only "</i" becomes a tag. An opening that matches nothing yields no token, and the
    // scan goes on behind it, as the unterminated comment shows with its "<b".
    const Row rows[] = {
        { "anchor with a quoted link", QStringLiteral("<a href=\"x.html\">go</a>"),
            { { QStringLiteral("<a"), Kind::tag }, { QStringLiteral(" href"), Kind::attribute }, { QStringLiteral("\"x.html\""), Kind::string },
                { QStringLiteral("</a"), Kind::tag } } },
        { "doctype is a tag", QStringLiteral("<!DOCTYPE html>"), { { QStringLiteral("<!DOCTYPE"), Kind::tag } } },
        { "comment across lines is one token", QStringLiteral("a<!-- one\ntwo -->b"), { { QStringLiteral("<!-- one\ntwo -->"), Kind::comment } } },
        { "comment ends at the first closing", QStringLiteral("<!--a-->x-->"), { { QStringLiteral("<!--a-->"), Kind::comment } } },
        { "unterminated comment is no comment", QStringLiteral("<!-- open <b>"),
            { { QStringLiteral("<b"), Kind::tag } } },
        { "apostrophe runs to the next one", QStringLiteral("it's <i>Bob's</i>"),
            { { QStringLiteral("'s <i>Bob'"), Kind::string }, { QStringLiteral("</i"), Kind::tag } } },
        { "named, decimal and hexadecimal references", QStringLiteral("&amp; &#169; &#x1F600; &#xZZ; & x;"),
            { { QStringLiteral("&amp;"), Kind::entity }, { QStringLiteral("&#169;"), Kind::entity }, { QStringLiteral("&#x1F600;"), Kind::entity } } },
        { "ampersand without semicolon", QStringLiteral("a & b &amp c"), {} },
        { "attribute needs an equals sign", QStringLiteral("<input disabled value = '1'>"),
            { { QStringLiteral("<input"), Kind::tag }, { QStringLiteral(" value"), Kind::attribute }, { QStringLiteral("'1'"), Kind::string } } },
        { "names with colon, dot and dash", QStringLiteral("<svg:rect xlink:href=\"#a\" data-x.y='1'>"),
            { { QStringLiteral("<svg:rect"), Kind::tag }, { QStringLiteral(" xlink:href"), Kind::attribute }, { QStringLiteral("\"#a\""), Kind::string },
                { QStringLiteral(" data-x.y"), Kind::attribute }, { QStringLiteral("'1'"), Kind::string } } },
        // Unicode word characters, not ASCII only.
        { "unicode names", QStringLiteral("<café-x naïve=\"1\" &eacute; &café;"),
            { { QStringLiteral("<café-x"), Kind::tag }, { QStringLiteral(" naïve"), Kind::attribute }, { QStringLiteral("\"1\""), Kind::string },
                { QStringLiteral("&eacute;"), Kind::entity }, { QStringLiteral("&café;"), Kind::entity } } },
        { "tag must start with an ASCII letter", QStringLiteral("<1a> <éa>"), {} },
        { "unicode space before an attribute", QStringLiteral("<p\u00A0id=\"a\">"),
            { { QStringLiteral("<p"), Kind::tag }, { QStringLiteral("\u00A0id"), Kind::attribute }, { QStringLiteral("\"a\""), Kind::string } } },
        { "empty text", QString(), {} },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The vectors must match in length and order too, so a surplus token fails the row just as
        // a missing one does.
        EXPECT_EQ(scan(row.text), row.expected);
    }
}

TEST(HTMLSourceScanTest, RangesCountUTF16UnitsOverTheWholeText)
{
    // Each emoji lies outside the Basic Multilingual Plane and takes two UTF-16 units, so "<b"
    // starts at 4 with length 2. Counting code points would give 2 and colour the wrong place,
    // since QString and the editor's positions count units.
    const QString text = QStringLiteral("😀😀<b>");
    const std::vector<HTMLSourceScan::Token> tokens = HTMLSourceScan::tokens(text);
    ASSERT_EQ(tokens.size(), 1U);
    EXPECT_EQ(tokens[0].range, (TextRange { 4, 2 }));
}

TEST(HTMLSourceScanTest, StopsWhenCancelled)
{
    std::stop_source stop;
    // Stop is requested before the scan begins, so the outcome doesn't depend on timing. Without
    // the request this text would give two tags.
    stop.request_stop();
    EXPECT_TRUE(HTMLSourceScan::tokens(QStringLiteral("<a><b>"), stop.get_token()).empty());
}

TEST(HTMLSourceScanTest, ColoursFollowTheAppearance)
{
    // The second argument chooses the dark variant: the same kind has a different colour in each
    // appearance.
    EXPECT_EQ(HTMLSourceScan::colour(Kind::tag, false).name(), QStringLiteral("#7535a3"));
    EXPECT_EQ(HTMLSourceScan::colour(Kind::tag, true).name(), QStringLiteral("#d2a8ff"));
    EXPECT_EQ(HTMLSourceScan::colour(Kind::comment, false).name(), QStringLiteral("#71717a"));
    EXPECT_EQ(HTMLSourceScan::colour(Kind::entity, true).name(), QStringLiteral("#ffa657"));
}

} // namespace
} // namespace tolvane
