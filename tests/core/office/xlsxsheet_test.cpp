/*
 * Checks cell lookup, row search and CSV or Markdown export on XLSXParser::Sheet objects built in
 * memory through fromContents, mostly by way of sheetOf. Two sheets held in function-local statics
 * feed the table-driven search and export suites, which only read them, so their cases can run in
 * any order. Size limits and cancellation are checked by running the call inside failureOf and
 * comparing the key it gives back. The limit tests build their own sheets, sized to land exactly
 * on a bound or just past it.
 */
#include "core/office/xlsxparser.h"

#include "tests/core/office/officefixtures.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

// A sheet of the given rows (index, texts from column 0; empty texts are not stored).
XLSXParser::Sheet sheetOf(const std::vector<std::pair<int, QStringList>> &rows, int width, int height, PreviewScope scope = PreviewScope::application)
{
    // Width and height are taken as given and not worked out from the rows, so a sheet may be
    // larger than its stored cells. The row { 2, { "x" } } with height 5 makes a five-row sheet
    // that stores one row.
    XLSXParser::Contents contents;
    for (const auto &[index, texts] : rows) {
        XLSXParser::Row row { index, {} };
        for (int column = 0; column < texts.size(); ++column) {
            // An empty text leaves a gap: { "a", "", "c" } stores columns 0 and 2 only. That is
            // why each cell carries its own column number; its place in the list does not give it.
            if (!texts[column].isEmpty())
                row.cells.push_back({ column, texts[column] });
        }
        contents.rows.push_back(row);
    }
    contents.width = width;
    contents.height = height;
    return XLSXParser::Sheet::fromContents(contents, scope);
}

TEST(XLSXSheet, SubscriptGivesStoredTextOrEmpty)
{
    const XLSXParser::Sheet sheet = sheetOf({ { 0, { "a", "", "c" } }, { 4, { "", "x" } } }, 3, 5);
    // A gap inside a stored row, a row that is not stored and a position outside the sheet all
    // read as empty text. With width 3 and height 5, column 3 and row 5 are the first ones
    // outside. The last case uses indices so large that multiplying row by width in an int would
    // overflow, so the range has to be tested before any such sum.
    const struct
    {
        int row;
        int column;
        const char *text;
    } cases[] = { { 0, 0, "a" }, { 0, 1, "" }, { 0, 2, "c" }, { 4, 1, "x" }, { 1, 0, "" }, { -1, 0, "" }, { 0, -1, "" }, { 0, 3, "" }, { 5, 1, "" },
        { 1 << 30, 1 << 30, "" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        EXPECT_EQ(sheet(c.row, c.column), QString::fromUtf8(c.text));
    }
}

TEST(XLSXSheet, CountsAndCompletenessFollowTheScope)
{
    // The quickLook scope cuts a sheet to 64 columns and 1000 rows, each on its own: 65 x 1000
    // reports 64 x 1000 and is incomplete because one column is lost. A sheet exactly at the
    // limits is still complete, and so is one of size zero. The application scope leaves 65 x 1001
    // whole.
    const struct
    {
        int width;
        int height;
        PreviewScope scope;
        int columns;
        int rows;
        bool complete;
    } cases[] = { { 64, 1000, PreviewScope::quickLook, 64, 1000, true }, { 65, 1000, PreviewScope::quickLook, 64, 1000, false },
        { 64, 1001, PreviewScope::quickLook, 64, 1000, false }, { 65, 1001, PreviewScope::application, 65, 1001, true },
        { 0, 0, PreviewScope::quickLook, 0, 0, true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.scope == PreviewScope::quickLook ? " quickLook" : " application"));
        const XLSXParser::Sheet sheet = sheetOf({}, c.width, c.height, c.scope);
        EXPECT_EQ(sheet.columnCount(), c.columns);
        EXPECT_EQ(sheet.rowCount(), c.rows);
        EXPECT_EQ(sheet.isComplete(), c.complete);
    }
}

struct SearchCase
{
    const char *name;
    QString text;
    // True treats row 0 as a header, which is then left out of the result even if its text
    // matches.
    bool header;
    std::vector<int> rows;
};

class XLSXSheetSearch : public testing::TestWithParam<SearchCase>
{
};

const XLSXParser::Sheet &searchSheet()
{
    // Built on the first call and kept, so the returned reference stays valid for all tests that
    // use it. Row 4 is left out on purpose: it lies within the height of 9, so an empty search
    // must report it although it stores nothing. Rows 2 and 3 hold the same word with the accent
    // composed and decomposed.
    static const XLSXParser::Sheet sheet = sheetOf(
        {
            { 0, { "Name", "abc header" } },
            { 1, { "xabcx" } },
            { 2, { QString::fromUtf8("caf\xC3\xA9"), "plain" } },
            { 3, { QString::fromUtf8("cafe\xCC\x81") } },
            { 5, { " lead", "trail " } },
            { 6, { QString::fromUtf8("\xC3\x84RGR"), QString::fromUtf8("e\xE2\x83\x9D") } },
            { 7, { QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok") } },
            { 8, { QString::fromUtf8("e\xCC\xA3\xCC\x82") } },
        },
        2, 9);
    return sheet;
}

TEST_P(XLSXSheetSearch, FindsRowsContainingTheText)
{
    EXPECT_EQ(searchSheet().matchingRows(GetParam().text, GetParam().header), GetParam().rows);
}

// Matching ignores case and treats canonically equal spellings as the same, but a hit must cover
// whole characters together with their marks. Searching for "e" gives rows 0 and 5 only, because
// in rows 2, 3, 6 and 8 the letter carries a mark. Blanks in the search text count, and cells are
// searched one by one: " plain" finds nothing, since no blank stands before "plain" in its cell.
INSTANTIATE_TEST_SUITE_P(Rows, XLSXSheetSearch,
    testing::Values(SearchCase { "capitals_find_lower_case", "ABC", false, { 0, 1 } },
        SearchCase { "header_row_never_reported", "ABC", true, { 1 } },
        SearchCase { "plain_e_misses_accented_e", "cafe", false, {} },
        SearchCase { "composed_finds_decomposed", QString::fromUtf8("CAF\xC3\x89"), false, { 2, 3 } },
        SearchCase { "decomposed_finds_composed", QString::fromUtf8("cafe\xCC\x81"), false, { 2, 3 } },
        SearchCase { "leading_space_not_at_cell_start", " lead", false, { 5 } },
        SearchCase { "leading_space_needs_space", " plain", false, {} },
        SearchCase { "space_only", " ", false, { 0, 5, 7 } },
        SearchCase { "umlaut_lowered", QString::fromUtf8("\xC3\xA4rg"), false, { 6 } },
        SearchCase { "base_letter_without_its_marks", "e", false, { 0, 5 } },
        SearchCase { "marks_in_any_canonical_order", QString::fromUtf8("e\xCC\x82\xCC\xA3"), false, { 8 } },
        SearchCase { "part_of_an_emoji_cluster", QString::fromUtf8("\xF0\x9F\x91\x8D"), false, {} },
        SearchCase { "whole_emoji_cluster", QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), false, { 7 } },
        SearchCase { "empty_gives_every_row", "", false, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
        SearchCase { "empty_with_header_starts_at_1", "", true, { 1, 2, 3, 4, 5, 6, 7, 8 } }),
    [](const testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.name); });

TEST(XLSXSheet, EmptySearchOnAnEmptySheetGivesNothing)
{
    // With a header the search starts at row 1, which already lies past the end of a sheet of
    // height 0. The result must be empty, not a range that runs backwards.
    const XLSXParser::Sheet empty = sheetOf({}, 0, 0);
    EXPECT_TRUE(empty.matchingRows(QString(), true).empty());
    EXPECT_TRUE(empty.matchingRows(QString(), false).empty());
    // Only row 2 is stored, yet all five indices come back: an empty search counts up to the
    // height and does not walk the stored rows.
    const XLSXParser::Sheet five = sheetOf({ { 2, { "x" } } }, 1, 5);
    EXPECT_EQ(five.matchingRows(QString(), true), (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(five.matchingRows(QString(), false), (std::vector<int> { 0, 1, 2, 3, 4 }));
}

TEST(XLSXSheet, SearchAndExportStopWhenCancelled)
{
    // The stop is requested before the calls, so both must notice it themselves and fail with a
    // key instead of returning a partial result.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(failureOf([&] { searchSheet().matchingRows(QStringLiteral("a"), false, stop.get_token()); }), u"cancelled");
    EXPECT_EQ(failureOf([&] { searchSheet().exportRows(XLSXParser::Format::csv, { 1 }, false, stop.get_token()); }), u"cancelled");
}

struct ExportCase
{
    const char *name;
    XLSXParser::Format format;
    // Sheet row indices in output order. Repeats and indices outside the sheet are allowed: { 3,
    // 1, 1 } writes row 1 twice, and { 5, 99, -1 } writes three lines of empty cells.
    std::vector<int> rows;
    // Matters for Markdown only, where true takes the heading line from row 0 and false uses the
    // column names. In CSV it adds no line: row 2 with the header on gives just row 2.
    bool header;
    QString text;
};

class XLSXSheetExport : public testing::TestWithParam<ExportCase>
{
};

const XLSXParser::Sheet &exportSheet()
{
    // Width 3 with two filled columns makes each exported line end in an empty cell. The literals
    // in row 4 are split after the escapes because a hex escape takes in as many hex digits as
    // follow, and the "a" of "ar" and the "e" of "el" are such digits.
    static const XLSXParser::Sheet sheet = sheetOf(
        {
            { 0, { "Head", "a|b" } },
            { 1, { QStringLiteral("a\"b"), "x,y" } },
            { 2, { "two\nlines", " lead" } },
            { 3, { "back\\slash", "cr\r\nlf" } },
            { 4, { QString::fromUtf8("sep\xE2\x80\xA8" "ar"), QString::fromUtf8("n\xC2\x85" "el") } },
        },
        3, 6);
    return sheet;
}

TEST_P(XLSXSheetExport, WritesRowsInTheGivenOrder)
{
    const ExportCase &c = GetParam();
    EXPECT_EQ(exportSheet().exportRows(c.format, c.rows, c.header), c.text);
}

using F = XLSXParser::Format;

// CSV keeps line breaks inside quotes, while Markdown turns each break character into its own
// <br>, so CR LF gives two. Markdown also puts a backslash before a pipe or backslash, because a
// bare pipe would start a new cell. Row 0 appears twice when it is both the heading and a
// requested row. With no rows Markdown still writes its heading and divider, but CSV gives an
// empty text.
INSTANTIATE_TEST_SUITE_P(Texts, XLSXSheetExport,
    testing::Values(ExportCase { "csv_order_and_repeats", F::csv, { 3, 1, 1 }, false, "back\\slash,\"cr\r\nlf\",\r\n\"a\"\"b\",\"x,y\",\r\n\"a\"\"b\",\"x,y\",\r\n" },
        ExportCase { "csv_line_feed_kept_inside_quotes", F::csv, { 2 }, true, "\"two\nlines\", lead,\r\n" },
        ExportCase { "csv_unicode_line_breaks_quoted", F::csv, { 4 }, false, QString::fromUtf8("\"sep\xE2\x80\xA8" "ar\",\"n\xC2\x85" "el\",\r\n") },
        ExportCase { "csv_missing_row_gives_empty_cells", F::csv, { 5, 99, -1 }, false, ",,\r\n,,\r\n,,\r\n" },
        ExportCase { "csv_no_rows", F::csv, {}, true, "" },
        ExportCase { "markdown_column_names", F::markdown, { 1 }, false, "| A | B | C |\n| --- | --- | --- |\n| a\"b | x,y |  |\n" },
        ExportCase { "markdown_header_row_written_twice", F::markdown, { 0 }, true, "| Head | a\\|b |  |\n| --- | --- | --- |\n| Head | a\\|b |  |\n" },
        ExportCase { "markdown_escapes_and_breaks", F::markdown, { 3, 2 }, false,
            "| A | B | C |\n| --- | --- | --- |\n| back\\\\slash | cr<br><br>lf |  |\n| two<br>lines |  lead |  |\n" },
        ExportCase { "markdown_unicode_breaks", F::markdown, { 4 }, false, "| A | B | C |\n| --- | --- | --- |\n| sep<br>ar | n<br>el |  |\n" },
        ExportCase { "markdown_no_rows", F::markdown, {}, true, "| Head | a\\|b |  |\n| --- | --- | --- |\n" }),
    [](const testing::TestParamInfo<ExportCase> &info) { return std::string(info.param.name); });

TEST(XLSXSheet, CsvQuotesOnlyWhatNeedsQuoting)
{
    // A leading blank or a tab needs no quotes. The last cell is a comma followed by a combining
    // mark: the comma still separates fields for a CSV reader, so it must be found as a single
    // code unit and not as part of a marked character, unlike in the search.
    const XLSXParser::Sheet sheet = sheetOf({ { 0, { QStringLiteral("a\"b"), ",", " x", "tab\there", QString::fromUtf8(",\xCC\x81") } } }, 5, 1);
    EXPECT_EQ(sheet.exportRows(F::csv, { 0 }, false), QString::fromUtf8("\"a\"\"b\",\",\", x,tab\there,\",\xCC\x81\"\r\n"));
}

TEST(XLSXSheet, ZeroColumnsGiveEmptyLines)
{
    // With no columns a row is still a line: CSV writes the bare line end, and Markdown writes
    // heading, divider and row as the same empty line.
    const XLSXParser::Sheet sheet = sheetOf({}, 0, 2);
    EXPECT_EQ(sheet.exportRows(F::csv, { 0, 1 }, false), "\r\n\r\n");
    EXPECT_EQ(sheet.exportRows(F::markdown, { 0 }, false), "|  |\n|  |\n|  |\n");
}

TEST(XLSXSheet, CellCountBoundRefusesBeforeBuildingAnything)
{
    const XLSXParser::Sheet sheet = sheetOf({}, 10, 600000);
    // 500,000 rows of 10 columns make exactly 5,000,000 cells, which is still allowed. Index 0 is
    // repeated because the bound is on cells written, not on distinct rows.
    std::vector<int> rows(500000, 0);
    // An empty line of 10 cells is 9 commas plus CR LF, hence 11 characters.
    EXPECT_EQ(sheet.exportRows(F::csv, rows, false).size(), 500000 * 11);
    rows.push_back(0);
    // Cancelled as well: the bound is checked first.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(failureOf([&] { sheet.exportRows(F::csv, rows, false, stop.get_token()); }), u"sheet.export_large");
    EXPECT_EQ(failureOf([&] { sheet.exportRows(F::markdown, rows, false); }), u"sheet.export_large");
}

TEST(XLSXSheet, SizeBoundHoldsWithinOneRow)
{
    // One row of 16,384 cells that all hold one long shared string: small in
    // the file, 16 GiB as text. The bound must stop it inside the row.
    const QString longText(1 << 20, u'x');
    XLSXParser::Contents contents;
    XLSXParser::Row row { 0, {} };
    // QString shares its data between copies, so these 16,384 cells hold one buffer and the test
    // itself stays small in memory.
    for (int column = 0; column < 16384; ++column)
        row.cells.push_back({ column, longText });
    contents.rows.push_back(row);
    contents.width = 16384;
    contents.height = 1;
    const XLSXParser::Sheet sheet = XLSXParser::Sheet::fromContents(contents, PreviewScope::application);
    // At 1 MiB for each cell, 64 MiB is reached near the 64th column. A check made only between
    // rows would come after the whole 16 GiB had been built.
    for (const F format : { F::csv, F::markdown }) {
        EXPECT_EQ(failureOf([&] { sheet.exportRows(format, { 0 }, false); }), u"sheet.export_large");
    }
}

TEST(XLSXSheet, SizeBoundCountsUtf8Bytes)
{
    // 64 MiB exactly is allowed; one byte more is not. Each cell is a
    // three-byte character, lines end in CR LF.
    const int lines = (64 << 20) / (3 * 1024 + 2);
    // The 370 bytes left over are filled by one shorter line.
    const int rest = (64 << 20) - lines * (3 * 1024 + 2);
    const QString wide(1024, QChar(0x20AC));
    XLSXParser::Contents contents;
    contents.rows.push_back({ 0, { { 0, wide } } });
    // 368 letters plus CR LF fill the remaining 370 bytes exactly; the row after this one has 369
    // letters and goes one byte over.
    contents.rows.push_back({ 1, { { 0, QString(rest - 2, u'a') } } });
    contents.rows.push_back({ 2, { { 0, QString(rest - 1, u'a') } } });
    contents.width = 1;
    contents.height = 3;
    const XLSXParser::Sheet sheet = XLSXParser::Sheet::fromContents(contents, PreviewScope::application);
    // The parentheses matter: with braces this would be a list of two elements instead of that
    // many zeros.
    std::vector<int> rows(std::size_t(lines), 0);
    rows.push_back(1);
    // In UTF-16 units the same text is only about 22.4 million long, so a bound that counted
    // QString length would also let the longer variant below pass.
    EXPECT_EQ(sheet.exportRows(F::csv, rows, false).toUtf8().size(), 64 << 20);
    rows.back() = 2;
    EXPECT_EQ(failureOf([&] { sheet.exportRows(F::csv, rows, false); }), u"sheet.export_large");
}

TEST(XLSXSheet, ColumnNamesAreBijectiveBase26)
{
    // There is no zero digit, so 26 follows "Z" with "AA" instead of "BA". Index 16383 works out
    // from the right: remainder 3 gives D, then 630 - 1 = 629 has remainder 5 for F, then 24 - 1 =
    // 23 gives X. Negative indices give an empty name.
    const std::pair<int, const char *> cases[] = { { 0, "A" }, { 25, "Z" }, { 26, "AA" }, { 51, "AZ" }, { 52, "BA" }, { 701, "ZZ" }, { 702, "AAA" },
        { 16383, "XFD" }, { -1, "" }, { -100, "" } };
    for (const auto &[index, name] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(XLSXParser::columnName(index), QString::fromUtf8(name));
    }
}

} // namespace
