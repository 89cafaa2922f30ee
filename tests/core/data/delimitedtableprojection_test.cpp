/*
 * Checks the read-only views of a DelimitedTable: which rows a filter and sort select, and how
 * chosen rows are exported. projectedRows() and indices() yield row numbers into the unchanged
 * table, and exportRows() takes such a list and writes JSON or Markdown in that order. An absent
 * list means all rows, while an empty list means none, so the two must not be confused. indices()
 * and exportRows() also accept a stop token and throw once a stop is requested.
 */
#include "core/data/delimitedtable.h"

#include "core/base/cancellationerror.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <clocale>

using namespace tolvane;

namespace {

using Sort = DelimitedTable::Sort;

// Cells go through record() so that values such as "1,5" stay in one column. An empty cell becomes
// a blank line, which still counts as a row in the sort cases.
DelimitedTable column(const QStringList &cells)
{
    QString text = QStringLiteral("v\n");
    for (const QString &cell : cells)
        text += DelimitedTable::record({ cell }, DelimitedTable::comma) + u'\n';
    return DelimitedTable::parse(text, DelimitedTable::comma);
}

QStringList cellsInOrder(const DelimitedTable &t, const QList<qsizetype> &order)
{
    QStringList cells;
    for (const qsizetype row : order)
        cells.append(t.value(row, 0));
    return cells;
}

struct SortCase
{
    const char *label;
    QStringList cells;
    bool ascending;
    QStringList expected;
};

void PrintTo(const SortCase &row, std::ostream *os)
{
    *os << row.label;
}

// Numbers compare by value, so "1e2" follows "10". Text ignores case and compares digit runs by
// value, which puts "file2" before "file10". An empty cell, "inf", "1,000" and a number with a
// leading space all count as text. Descending order puts text first.
const SortCase sortCases[] = {
    { "numbers_before_text_ascending", { "10", "9", "abc", "", "1e2", "-3" }, true, { "-3", "9", "10", "1e2", "", "abc" } },
    { "text_before_numbers_descending", { "10", "9", "abc", "", "1e2", "-3" }, false, { "abc", "", "1e2", "10", "9", "-3" } },
    { "natural_text_order", { "file10", "file2", "File1" }, true, { "File1", "file2", "file10" } },
    { "padded_and_words_are_text", { " 5", "inf", "nan", "4" }, true, { "4", " 5", "inf", "nan" } },
    { "hex_and_decimal_forms", { "0x10", "+.5", "5.", "1,5" }, true, { "+.5", "5.", "0x10", "1,5" } },
    { "thousands_separator_is_text", { "1,000", "2" }, true, { "2", "1,000" } },
};

class DelimitedTableSort : public ::testing::TestWithParam<SortCase>
{
};

TEST_P(DelimitedTableSort, OrdersNumbersThenText)
{
    const SortCase &row = GetParam();
    const DelimitedTable t = column(row.cells);
    const auto order = t.projectedRows(QString(), Sort { 0, row.ascending });
    ASSERT_TRUE(order);
    EXPECT_EQ(cellsInOrder(t, *order), row.expected);
    // Without a stop token, indices() must give the same order as projectedRows().
    const auto cancellable = t.indices(QString(), Sort { 0, row.ascending });
    EXPECT_EQ(cancellable, order);
}

INSTANTIATE_TEST_SUITE_P(Cells, DelimitedTableSort, ::testing::ValuesIn(sortCases), [](const auto &info) { return std::string(info.param.label); });

TEST(DelimitedTableProjection, EqualKeysKeepFileOrderBothWays)
{
    const DelimitedTable t = DelimitedTable::parse(QByteArrayView("k,id\n1,a\n2,b\n1,c\nx,d\nX,e\n"), DelimitedTable::comma);
    EXPECT_EQ(t.projectedRows(QString(), Sort { 0, true }), QList<qsizetype>({ 0, 2, 1, 3, 4 }));
    // Descending is not the ascending list reversed: rows 0 and 2 share the key 1 and stay in file
    // order, as do "x" and "X", which are equal when case is ignored.
    EXPECT_EQ(t.projectedRows(QString(), Sort { 0, false }), QList<qsizetype>({ 3, 4, 1, 0, 2 }));
}

TEST(DelimitedTableProjection, FilterAndSortCombine)
{
    const DelimitedTable t = DelimitedTable::parse(QByteArrayView("name,n\nAlice,3\nbob,1\nALINA,2\nZed\n"), DelimitedTable::comma);
    // No query and no sort gives nullopt, meaning there is no projection, which differs from a
    // filter that matches nothing.
    EXPECT_EQ(t.projectedRows(QString(), std::nullopt), std::nullopt);
    EXPECT_EQ(t.projectedRows(QStringLiteral("AL"), std::nullopt), QList<qsizetype>({ 0, 2 }));
    EXPECT_EQ(t.projectedRows(QStringLiteral("al"), Sort { 1, true }), QList<qsizetype>({ 2, 0 }));
    // Row 3 has no second cell; it sorts as empty text, after the numbers 1, 2 and 3.
    EXPECT_EQ(t.projectedRows(QString(), Sort { 1, true }), QList<qsizetype>({ 1, 2, 0, 3 }));
    EXPECT_EQ(t.projectedRows(QStringLiteral(" al"), std::nullopt), QList<qsizetype>()) << "the query is not trimmed";
    EXPECT_EQ(t.projectedRows(QStringLiteral("q"), Sort { 2, true }), QList<qsizetype>());
    // A sort column that does not exist leaves the rows in file order, but a full list still comes
    // back rather than nullopt.
    EXPECT_EQ(t.projectedRows(QString(), Sort { 2, true }), QList<qsizetype>({ 0, 1, 2, 3 })) << "sort column out of range";
    EXPECT_EQ(t.projectedRows(QString(), Sort { -1, true }), QList<qsizetype>({ 0, 1, 2, 3 }));
}

TEST(DelimitedTableProjection, CancelledProjectionThrows)
{
    const DelimitedTable t = column({ "b", "a" });
    std::stop_source source;
    // The stop is requested before the calls, so both must notice it even on a table of two rows.
    source.request_stop();
    EXPECT_THROW((void)t.indices(QStringLiteral("a"), std::nullopt, source.get_token()), CancellationError);
    EXPECT_THROW((void)t.exportRows(true, std::nullopt, source.get_token()), CancellationError);
    EXPECT_TRUE(t.projectedRows(QStringLiteral("a"), std::nullopt));
}

TEST(DelimitedTableExport, JsonHasSortedKeysAndStringValues)
{
    const DelimitedTable t = DelimitedTable::parse(QByteArrayView("b,a\n1,x/y\n2\n3,4,5\n"), DelimitedTable::comma);
    // Rows follow the given list, 2 then 0, while the keys in an object are sorted. The unnamed
    // third column uses its "#3" name, and row 0, which has no such cell, gets an empty string.
    const QString json = t.exportRows(true, QList<qsizetype>({ 2, 0 }));
    EXPECT_EQ(json,
        QStringLiteral("[\n  {\n    \"#3\" : \"5\",\n    \"a\" : \"4\",\n    \"b\" : \"3\"\n  },\n"
                       "  {\n    \"#3\" : \"\",\n    \"a\" : \"x/y\",\n    \"b\" : \"1\"\n  }\n]"));
    const QJsonArray all = QJsonDocument::fromJson(t.exportRows(true).toUtf8()).array();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(1).toObject().value(QStringLiteral("a")).toString(), QString());
    EXPECT_EQ(t.exportRows(true, QList<qsizetype>()), QStringLiteral("[]"));
}

TEST(DelimitedTableExport, MarkdownEscapesCells)
{
    // The quoted cell holds CRLF, CR and LF. Each becomes one <br>, with CRLF counted once, so
    // three breaks are expected. Pipes and backslashes are escaped, and the short last row is
    // filled to the header width.
    const DelimitedTable t = DelimitedTable::parse(QByteArrayView("a|b,c\n\"x|y\r\nz\rw\nv\",back\\slash\nonly\n"), DelimitedTable::comma);
    EXPECT_EQ(t.exportRows(false), QStringLiteral("| a\\|b | c |\n| --- | --- |\n| x\\|y<br>z<br>w<br>v | back\\\\slash |\n| only |  |\n"));
    EXPECT_EQ(t.exportRows(false, QList<qsizetype>({ 1 })), QStringLiteral("| a\\|b | c |\n| --- | --- |\n| only |  |\n"));
}

} // namespace
