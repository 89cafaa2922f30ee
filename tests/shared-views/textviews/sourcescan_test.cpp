/*
 * Checks the text functions under the source view with plain strings and no widget: line starts,
 * ruler width, literal search, the mapping between a file's own line breaks and the LF-only
 * document, and the span of an edit. Offsets are QString units. The LineEndingMap tests share one
 * path: a source goes in, documentText() gives the LF form, that form is edited, and restore() has
 * to bring back the source's own breaks. Table rows run under SCOPED_TRACE, so a failure names its
 * row.
 */
#include "shared-views/textviews/sourcescan.h"

#include "tests/support/linebreakcases.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

TEST(SourceScan, LineStartsCountCrlfOnceAndLoneCrToo)
{
    // The first start is 0 and a break adds the offset just after it. In "a\r\n\rb\n" the CRLF
    // gives 3, the lone CR gives 4 and the LF gives 6.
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
    // The stop is requested before the call. A cancelled scan returns no entries, which callers
    // can tell from empty text, since that still gives { 0 }.
    stop.request_stop();
    EXPECT_TRUE(SourceScan::lineStarts(u"a\nb", stop.get_token()).empty()) << "cancelled: empty";
}

TEST(SourceScan, RulerWidensPastThreeDigits)
{
    // The width stays at 44 up to three digits and grows by 8 for the fourth and again for the
    // fifth.
    EXPECT_EQ(SourceScan::rulerThickness(1), 44);
    EXPECT_EQ(SourceScan::rulerThickness(999), 44);
    EXPECT_EQ(SourceScan::rulerThickness(1000), 52);
    EXPECT_EQ(SourceScan::rulerThickness(9999), 52);
    EXPECT_EQ(SourceScan::rulerThickness(10000), 60);
    QString text;
    for (int i = 0; i < 999; ++i)
        text += QStringLiteral("x\n");
    // Without the last break the text has 998 breaks and so 999 starts. Putting the break back
    // makes 1000, the first count with four digits.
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
    // After a match the search goes on behind it, so "aaa" yields "aa" at 0 but not at 1. In the
    // last row the accented word is skipped, and the plain one starts at 5.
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
    // In the "crlf" row the added line X gets a CRLF although the edited text holds just an LF. A
    // source without any break has no style to follow, so new breaks stay LF.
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
    // Offsets 2 and 6, the LF halves, are left out: a CRLF is one document unit, so they could not
    // survive a round trip.
    for (const auto &[source, document] : pairs) {
        SCOPED_TRACE(source);
        EXPECT_EQ(map.toDocument(source), document);
        EXPECT_EQ(map.toSource(document), source);
    }
    // Source units 3 to 8 hold "bb", a CRLF and "c", five units; the document holds the same text
    // in units 2 to 6.
    EXPECT_EQ(map.toDocument(TextRange { 3, 5 }), (TextRange { 2, 4 })) << "a match over a CRLF shrinks by one";
}

TEST(LineEndingMap, EditedTextKeepsEveryUntouchedBreakByteForByte)
{
    for (const test::LineBreakCase &row : test::lineBreakCases()) {
        SCOPED_TRACE(row.name);
        const QString source = QString::fromUtf8(row.bytes);
        const LineEndingMap map(source);
        const QString lf = test::lfForm(source);
        EXPECT_EQ(map.documentText(), lf);
        EXPECT_EQ(map.restore(lf), source) << "an unedited text comes back byte for byte";
        // The LF text, the list of breaks and the break for new lines are enough to rebuild the
        // source without the map.
        EXPECT_EQ(LineEndingMap::assemble(map.documentText(), map.breaks(), map.newBreak()), source);
        QString typed = lf;
        // A letter adds no break, so the breaks on both sides of it must come back with their own
        // bytes.
        typed.insert(test::typedOffset(lf), u'X');
        EXPECT_EQ(map.restore(typed).toUtf8(), row.typed);
        QString added = lf;
        // This LF has no counterpart in the source, so restore() has to choose its kind;
        // row.newLine holds the bytes expected.
        added.insert(test::newLineOffset(lf), QStringLiteral("\nN"));
        EXPECT_EQ(map.restore(added).toUtf8(), row.newLine);
    }
}

TEST(LineEndingMap, LongLinesAreCutIntoPiecesThatStandForNoBytes)
{
    const QString source = QStringLiteral("abcdefghij\r\nxy");
    // With a limit of 4 the ten letters become pieces of 4, 4 and 2. The breaks between pieces
    // exist in the document but not in the source.
    const LineEndingMap map(source, 4);
    EXPECT_EQ(map.documentText(), QStringLiteral("abcd\nefgh\nij\nxy"));
    EXPECT_TRUE(map.hasSoftBreaks());
    using B = LineEndingMap::Break;
    EXPECT_EQ(map.breaks(), (std::vector<B> { B::soft, B::soft, B::crlf }));
    // A line break typed into this text becomes a CRLF, although most breaks in the document are
    // soft.
    EXPECT_EQ(map.newBreak(), B::crlf);
    EXPECT_EQ(map.restore(map.documentText()), source);
    EXPECT_EQ(map.restore(QStringLiteral("abcd\nefZgh\nij\nxy")), QStringLiteral("abcdefZghij\r\nxy")) << "typing in a piece";
    // Source: a..j(0-9) CR(10) LF(11) x(12) y(13); document: abcd(0-3) \n(4) efgh(5-8) \n(9) ij(10-11) \n(12) xy(13-14).
    const std::pair<qsizetype, qsizetype> pairs[] = { { 0, 0 }, { 3, 3 }, { 4, 5 }, { 8, 10 }, { 10, 12 }, { 12, 13 }, { 14, 15 } };
    // Two soft breaks put source offset 8 at document 10, and the CRLF then takes one back, so 12
    // becomes 13. Offset 4, right at a cut, maps to the start of the next piece.
    for (const auto &[offset, document] : pairs) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(map.toDocument(offset), document);
        EXPECT_EQ(map.toSource(document), offset);
    }
    // A cut after four units would fall between the two halves of the pair, so the first piece
    // takes five units, one more than the limit.
    const QString surrogates = QString(3, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("b");
    EXPECT_EQ(LineEndingMap(surrogates, 4).documentText(), QStringLiteral("aaa") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("\nb"))
        << "a surrogate pair is never cut";
}

TEST(LineEndingMap, PlainTextsShareTheirDocument)
{
    const QString source = QString::fromLatin1("a\nb\n");
    const LineEndingMap map(source, 4);
    EXPECT_TRUE(map.documentText().isSharedWith(source)) << "an LF text with short lines is not copied";
}

TEST(EditSpan, TracksWhatMayDifferFromTheGivenText)
{
    // The span starts with the length of the given text. edit() takes a position, the units
    // removed there and the units added.
    EditSpan span(10);
    EXPECT_FALSE(span.edited());
    span.edit(4, 0, 1);
    EXPECT_EQ(span.length(), 11);
    EXPECT_EQ(span.current(), (TextRange { 4, 1 }));
    EXPECT_EQ(span.given(), (TextRange { 4, 0 }));
    span.edit(4, 1, 0);
    EXPECT_EQ(span.length(), 10);
    EXPECT_EQ(span.current(), (TextRange { 4, 0 })) << "typed back: nothing left to compare";
    // Two separate edits merge into one range from the first to the last changed unit, 1 to 9,
    // with the untouched text between them included.
    span.edit(1, 1, 1);
    span.edit(8, 1, 1);
    EXPECT_EQ(span.current(), (TextRange { 1, 8 }));
    EXPECT_EQ(span.given(), (TextRange { 1, 8 }));
    span.reset(3);
    EXPECT_FALSE(span.edited());
    // In a text of three units, position 7 becomes 3 and nothing is left to remove, so just the
    // one added unit counts.
    span.edit(7, 9, 1);
    EXPECT_EQ(span.length(), 4) << "an edit past the end is clamped";
}

} // namespace
