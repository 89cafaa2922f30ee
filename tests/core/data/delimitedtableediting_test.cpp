/*
 * Checks how DelimitedTable changes columns, headers and cells, and how it turns the result back
 * into text. The editing tests parse a short literal, apply edits and compare headers(),
 * originalHeaders() and rows(). originalHeaders() holds the names as given, blank for unnamed
 * columns, while headers() fills blanks with "#n" and numbers repeated names. Rows may be shorter
 * than the header, so several tests pin which edits pad a row and which leave it short. The
 * record() cases fix the quoting rules, and later serialized() tests use record() as their
 * yardstick.
 */
#include "core/data/delimitedtable.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Hands the text over as bytes, so these tests use the byte form of parse(), while the record()
// test below parses a QString.
DelimitedTable table(const char *text, std::uint8_t delimiter = DelimitedTable::comma)
{
    return DelimitedTable::parse(QByteArrayView(text), delimiter);
}

TEST(DelimitedTableEditing, SettingACellPastTheLastColumnAddsNamedColumns)
{
    DelimitedTable t = table("a,b,c\n1,2,3\n4\n");
    // Column 5 is the sixth, so three unnamed columns appear and row 1 is padded with empty cells
    // up to the new one.
    t.setValue(QStringLiteral("x"), 1, 5);
    EXPECT_EQ(t.headers(), QStringList({ "a", "b", "c", "#4", "#5", "#6" }));
    EXPECT_EQ(t.originalHeaders(), QStringList({ "a", "b", "c", "", "", "" }));
    EXPECT_EQ(t.rows().at(1), QStringList({ "4", "", "", "", "", "x" }));
    // Row 0 keeps its three stored cells although the table is now six columns wide; value() reads
    // the absent cell as an empty string.
    EXPECT_EQ(t.rows().at(0).size(), 3);
    EXPECT_EQ(t.value(0, 4), QString());
    EXPECT_EQ(t.value(1, 5), QStringLiteral("x"));
}

TEST(DelimitedTableEditing, OutOfRangeEditsDoNothing)
{
    const DelimitedTable original = table("a,b,c\n1,2,3\n");
    // With three columns and one row, most of these indexes are negative or past the end. Two are
    // in range but have no effect: moveColumn(1, 1) has the same source and target, and
    // appendColumns(3, ...) asks for a total the table already has.
    const std::function<void(DelimitedTable &)> edits[] = {
        [](DelimitedTable &t) { t.setValue("x", 1, 0); },
        [](DelimitedTable &t) { t.setValue("x", -1, 0); },
        [](DelimitedTable &t) { t.setValue("x", 0, -1); },
        [](DelimitedTable &t) { t.setHeader("x", -1); },
        [](DelimitedTable &t) { t.moveColumn(1, 1); },
        [](DelimitedTable &t) { t.moveColumn(0, 3); },
        [](DelimitedTable &t) { t.moveColumn(-1, 0); },
        [](DelimitedTable &t) { t.removeColumn(7); },
        [](DelimitedTable &t) { t.removeColumn(-1); },
        [](DelimitedTable &t) { t.appendColumns(3, [](qsizetype) { return QStringLiteral("n"); }); },
    };
    for (size_t i = 0; i < std::size(edits); ++i) {
        SCOPED_TRACE(i);
        // A fresh copy per edit keeps a change made by one case from showing up in the next.
        DelimitedTable t = original;
        edits[i](t);
        EXPECT_EQ(t.headers(), original.headers());
        EXPECT_EQ(t.originalHeaders(), original.originalHeaders());
        EXPECT_EQ(t.rows(), original.rows());
    }
}

TEST(DelimitedTableEditing, TheOnlyColumnCannotBeRemoved)
{
    DelimitedTable t = table("a\n1\n");
    t.removeColumn(0);
    EXPECT_EQ(t.headers(), QStringList({ "a" }));
    EXPECT_EQ(t.rows().at(0), QStringList({ "1" }));
}

TEST(DelimitedTableEditing, RenamingToAnExistingNameNumbersTheOther)
{
    DelimitedTable t = table("a,b\n");
    // The renamed column keeps the plain name and the other "b" becomes "b (2)". The suffix exists
    // just in headers(); originalHeaders() holds "b" twice.
    t.setHeader(QStringLiteral("b"), 0);
    EXPECT_EQ(t.headers(), QStringList({ "b", "b (2)" }));
    EXPECT_EQ(t.originalHeaders(), QStringList({ "b", "b" }));
    // Index 3 lies past the two columns, so the header grows: column 2 stays unnamed and shows as
    // "#3", and column 3 takes the name.
    t.setHeader(QStringLiteral("z"), 3);
    EXPECT_EQ(t.headers(), QStringList({ "b", "b (2)", "#3", "z" }));
}

TEST(DelimitedTableEditing, MovingAColumnGrowsShortRows)
{
    DelimitedTable t = table("a,b,c\n1,2,3\n4\n");
    // The row holding just "4" has no cell at the target, so it is padded to three cells before
    // its first one moves to the end.
    t.moveColumn(0, 2);
    EXPECT_EQ(t.headers(), QStringList({ "b", "c", "a" }));
    EXPECT_EQ(t.rows().at(0), QStringList({ "2", "3", "1" }));
    EXPECT_EQ(t.rows().at(1), QStringList({ "", "", "4" }));
    t.moveColumn(2, 0);
    EXPECT_EQ(t.rows().at(0), QStringList({ "1", "2", "3" }));
}

TEST(DelimitedTableEditing, MovingKeepsGeneratedNamesWithTheirPositions)
{
    // The header names one column but the row has three cells, so columns 1 and 2 are unnamed.
    // Generated names come from the position, not from the moved data: after the move the blank
    // name in front shows as "#1".
    DelimitedTable t = table("a\n1,2,3\n");
    t.moveColumn(0, 1);
    EXPECT_EQ(t.originalHeaders(), QStringList({ "", "a", "" }));
    EXPECT_EQ(t.headers(), QStringList({ "#1", "a", "#3" }));
    EXPECT_EQ(t.rows().at(0), QStringList({ "2", "1", "3" }));
}

TEST(DelimitedTableEditing, InsertingClampsTheIndex)
{
    DelimitedTable t = table("a,b,c\n1,2,3\n4\n");
    // Index 10 is clamped to 3, the end. The short row is filled up to the new column, unlike in
    // removeColumn(), which adds no cells.
    t.insertColumn(10, QStringLiteral("d"));
    EXPECT_EQ(t.headers(), QStringList({ "a", "b", "c", "d" }));
    EXPECT_EQ(t.rows().at(0), QStringList({ "1", "2", "3", "" }));
    EXPECT_EQ(t.rows().at(1), QStringList({ "4", "", "", "" }));
    // A negative index is clamped to 0, so the existing cells all shift right by one.
    t.insertColumn(-4, QStringLiteral("z"));
    EXPECT_EQ(t.headers().front(), QStringLiteral("z"));
    EXPECT_EQ(t.rows().at(1), QStringList({ "", "4", "", "", "" }));
}

TEST(DelimitedTableEditing, RemovingLeavesShortRowsAlone)
{
    DelimitedTable t = table("a,b,c\n1,2,3\n4\n");
    t.removeColumn(1);
    EXPECT_EQ(t.headers(), QStringList({ "a", "c" }));
    EXPECT_EQ(t.rows().at(0), QStringList({ "1", "3" }));
    EXPECT_EQ(t.rows().at(1), QStringList({ "4" }));
}

TEST(DelimitedTableEditing, AppendingNamesNewColumnsByNumber)
{
    DelimitedTable t = table("a\n1,2\n");
    // The first argument is the wanted total, not the number to add. Two columns exist already, so
    // the callback runs for the one-based numbers 3 and 4; column 2 stays unnamed and the row is
    // not padded.
    t.appendColumns(4, [](qsizetype number) { return QStringLiteral("col%1").arg(number); });
    EXPECT_EQ(t.originalHeaders(), QStringList({ "a", "", "col3", "col4" }));
    EXPECT_EQ(t.headers(), QStringList({ "a", "#2", "col3", "col4" }));
    EXPECT_EQ(t.rows().at(0).size(), 2);
}

struct RecordCase
{
    const char *label;
    QStringList fields;
    std::uint8_t delimiter;
    const char *expected;
};

// GoogleTest finds this overload through the namespace of RecordCase, so it must stay beside the
// type. Failures then show the label instead of raw bytes.
void PrintTo(const RecordCase &row, std::ostream *os)
{
    *os << row.label;
}

// Labels become test names, so they must be unique and use letters, digits and underscores. With a
// tab delimiter a lone field is quoted when it is empty or contains a comma; with a second field
// beside it, neither needs quotes.
const RecordCase recordCases[] = {
    { "plain", { "a", "b" }, ',', "a,b" },
    { "delimiter_quoted", { "a,b", "c" }, ',', "\"a,b\",c" },
    { "quote_doubled", { "say \"hi\"" }, ',', "\"say \"\"hi\"\"\"" },
    { "line_breaks_quoted", { "a\nb", "c\rd" }, ',', "\"a\nb\",\"c\rd\"" },
    { "leading_space_and_zeros_kept", { " a", "007" }, ',', " a,007" },
    { "empty_fields_unquoted", { "", "" }, ',', "," },
    { "lone_empty_field_comma", { "" }, ',', "" },
    { "lone_tab_field_empty_quoted", { "" }, '\t', "\"\"" },
    { "lone_tab_field_with_comma_quoted", { "a,b" }, '\t', "\"a,b\"" },
    { "two_tab_fields_not_quoted", { "", "a,b" }, '\t', "\ta,b" },
    { "tab_field_with_tab", { "a\tb", "c" }, '\t', "\"a\tb\"\tc" },
    { "no_fields", {}, ',', "" },
};

class DelimitedTableRecord : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(DelimitedTableRecord, QuotesWhatNeedsIt)
{
    const RecordCase &row = GetParam();
    const QString line = DelimitedTable::record(row.fields, row.delimiter);
    EXPECT_EQ(line, QString::fromUtf8(row.expected));
    // No fields and a lone empty field are left out of the read-back. With a comma both give an
    // empty line, so the text cannot tell them apart.
    if (!row.fields.isEmpty() && !(row.fields.size() == 1 && row.fields.front().isEmpty())) {
        const DelimitedTable back = DelimitedTable::parse(line, row.delimiter);
        // The line is parsed as a header, and originalHeaders() is compared because headers()
        // would replace blank names and number repeated ones.
        EXPECT_EQ(back.originalHeaders(), row.fields) << "reads back";
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, DelimitedTableRecord, ::testing::ValuesIn(recordCases), [](const auto &info) { return std::string(info.param.label); });

TEST(DelimitedTableSerialized, WritesRawHeaderAndRowsWithCrLf)
{
    // The input ends its lines with LF and the output with CRLF, the last line included. The third
    // cell of the first row has no name, and the header line is written without a field for it.
    const DelimitedTable t = table("a,b\n1,2,3\n\"x\"\"y\"\n");
    EXPECT_EQ(t.serialized(), QStringLiteral("a,b\r\n1,2,3\r\n\"x\"\"y\"\r\n"));
}

TEST(DelimitedTableSerialized, EmptyHeaderWritesNoLine)
{
    DelimitedTable t = table("");
    EXPECT_EQ(t.serialized(), QString());
    const DelimitedTable tabs = table("a\tb\n1\t2,3\n", DelimitedTable::tab);
    EXPECT_EQ(tabs.serialized(), QStringLiteral("a\tb\r\n1\t2,3\r\n"));
}

// Read cells are written from their bytes; the text must be what record()
// makes of their values, however they were quoted in the file.
TEST(DelimitedTableSerialized, ReadCellsWriteAsRecordsDo)
{
    const struct
    {
        const char *label;
        const char *text;
        std::uint8_t delimiter;
    } cases[] = {
        { "quote_inside_unquoted", "h\na\"b,c\"\"d\n", DelimitedTable::comma },
        { "needless_quotes", "h\n\"plain\",\"\"\n", DelimitedTable::comma },
        { "quoted_breaks", "h\n\"a,b\",\"x\r\ny\",\"t\tu\"\n", DelimitedTable::comma },
        { "lone_tab_field", "h\n\"a,b\"\n\n\"\"\nplain\n", DelimitedTable::tab },
        { "tab_fields", "h\th2\n\"a,b\"\t\n", DelimitedTable::tab },
        { "long_values", "h\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"x,\"yyyyyyyyyyyyyyyyyyyy,yyyyyyyyyyyy\"\n", DelimitedTable::comma },
        { "multibyte", "h\n\u00e9\u00e9,\"\u00fc\"\"\u00fc\"\n", DelimitedTable::comma },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        DelimitedTable t = table(row.text, row.delimiter);
        // The expected text is rebuilt from the parsed values, so the test demands agreement with
        // record() rather than one fixed spelling.
        QString expected = DelimitedTable::record(t.originalHeaders(), row.delimiter) + QLatin1String("\r\n");
        for (const QStringList &cells : t.rows())
            expected += DelimitedTable::record(cells, row.delimiter) + QLatin1String("\r\n");
        EXPECT_EQ(t.serialized(), expected);
        // An edited cell among read ones is quoted by its own row's rule.
        t.setValue(QStringLiteral("n\"ew"), 0, 1);
        expected.clear();
        expected = DelimitedTable::record(t.originalHeaders(), row.delimiter) + QLatin1String("\r\n");
        for (const QStringList &cells : t.rows())
            expected += DelimitedTable::record(cells, row.delimiter) + QLatin1String("\r\n");
        EXPECT_EQ(t.serialized(), expected);
    }
}

// Rows that grow move within the table's storage; column changes rewrite it.
TEST(DelimitedTableEditing, EditsKeepEveryOtherCell)
{
    // Row 1 shows the steps: {2, "x,y"} becomes {r, "x,y"}, then {r, "", "x,y"} after the insert,
    // {"", "x,y"} once column 0 is gone, and {"x,y", "", ""} after the move pads it.
    DelimitedTable t = table("a,b\n1\n2,\"x,y\"\n3,4,5\n");
    t.setValue(QStringLiteral("p"), 0, 3);
    t.setValue(QStringLiteral("q"), 0, 4);
    t.setValue(QStringLiteral("r"), 1, 0);
    t.insertColumn(1, QStringLiteral("new"));
    t.setValue(QStringLiteral("s"), 2, 1);
    t.removeColumn(0);
    t.moveColumn(0, 2);
    const QList<QStringList> rows { { "", "", "", "p", "q" }, { "x,y", "", "" }, { "4", "5", "s" } };
    EXPECT_EQ(t.rows(), rows);
    EXPECT_EQ(t.headers(), QStringList({ "b", "#2", "new", "#4", "#5" }));
    EXPECT_EQ(t.serialized(), QStringLiteral("b,,new,,\r\n,,,p,q\r\n\"x,y\",,\r\n4,5,s\r\n"));
    // The copy must keep the old rows when the original is edited afterwards.
    const DelimitedTable copy = t;
    t.setValue(QStringLiteral("changed"), 0, 0);
    EXPECT_EQ(copy.rows(), rows);
}

} // namespace
