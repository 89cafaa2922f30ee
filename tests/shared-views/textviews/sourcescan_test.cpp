#include "shared-views/textviews/sourcescan.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

TEST(SourceScan, LineStartsCountCrlfOnceAndLoneCrToo)
{
    struct Row
    {
        const char *name;
        QString text;
        std::vector<qsizetype> starts;
    };
    const Row rows[] = {
        { "lf", "a\nb\n", { 0, 2, 4 } },
        { "crlf", "a\r\nb\r\n", { 0, 3, 6 } },
        { "lone_cr", "a\rb", { 0, 2 } },
        { "cr_at_end", "a\r", { 0, 2 } },
        { "mixed", "a\r\n\rb\n", { 0, 3, 4, 6 } },
        { "empty", "", { 0 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SourceScan::lineStarts(row.text), row.starts);
    }
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(SourceScan::lineStarts(u"a\nb", stop.get_token()).empty()) << "cancelled: empty";
}

TEST(SourceScan, RulerWidensPastThreeDigits)
{
    EXPECT_EQ(SourceScan::rulerThickness(1), 44);
    EXPECT_EQ(SourceScan::rulerThickness(999), 44);
    EXPECT_EQ(SourceScan::rulerThickness(1000), 52);
    EXPECT_EQ(SourceScan::rulerThickness(9999), 52);
    EXPECT_EQ(SourceScan::rulerThickness(10000), 60);
    QString text;
    for (int i = 0; i < 999; ++i)
        text += QStringLiteral("x\n");
    text.chop(1);
    EXPECT_EQ(SourceScan::rulerThickness(SourceScan::lineStarts(text).size()), 44) << "999 lines without a final break";
    text += u'\n';
    EXPECT_EQ(SourceScan::rulerThickness(SourceScan::lineStarts(text).size()), 52) << "a final break adds an entry";
}

TEST(SourceScan, FindsLiteralCaseInsensitiveNonOverlapping)
{
    struct Row
    {
        const char *name;
        QString text;
        QString query;
        QList<TextRange> matches;
    };
    const Row rows[] = {
        { "cases_alike", "Foo foo FOO", "foo", { { 0, 3 }, { 4, 3 }, { 8, 3 } } },
        { "no_overlap", "aaa", "aa", { { 0, 2 } } },
        { "literal_not_regex", "a.b axb", ".", { { 1, 1 } } },
        { "empty_query", "abc", "", {} },
        { "empty_text", "", "a", {} },
        { "no_diacritic_folding", "café cafe", "cafe", { { 5, 4 } } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SourceScan::findMatches(row.text, row.query), row.matches);
    }
}

TEST(LineEndingMap, MapsOffsetsAndRestoresTheFilesBreaks)
{
    struct Row
    {
        const char *name;
        QString source;
        QString document;
        QString edited;
        QString restored;
    };
    const Row rows[] = {
        { "crlf", "ab\r\ncd\r\n", "ab\ncd\n", "ab\nX\ncd\n", "ab\r\nX\r\ncd\r\n" },
        { "cr", "ab\rcd\r", "ab\ncd\n", "ab\ncd\nZ", "ab\rcd\rZ" },
        { "lf", "ab\ncd", "ab\ncd", "a\nb", "a\nb" },
        { "no_break", "abc", "abc", "a\nb", "a\nb" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const LineEndingMap map(row.source);
        EXPECT_EQ(map.documentText(), row.document);
        EXPECT_EQ(map.restore(row.edited), row.restored);
        EXPECT_EQ(map.restore(map.documentText()), row.source) << "an unedited text comes back byte for byte";
    }

    const LineEndingMap map(QStringLiteral("a\r\nbb\r\nc"));
    // Source: a(0) CR(1) LF(2) b(3) b(4) CR(5) LF(6) c(7); document: a \n b b \n c.
    const std::pair<qsizetype, qsizetype> pairs[] = { { 0, 0 }, { 1, 1 }, { 3, 2 }, { 5, 4 }, { 7, 5 }, { 8, 6 } };
    for (const auto &[source, document] : pairs) {
        SCOPED_TRACE(source);
        EXPECT_EQ(map.toDocument(source), document);
        EXPECT_EQ(map.toSource(document), source);
    }
    EXPECT_EQ(map.toDocument(TextRange { 3, 5 }), (TextRange { 2, 4 })) << "a match over a CRLF shrinks by one";
}

} // namespace
