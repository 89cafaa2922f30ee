#include "core/data/delimitedtable.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

DelimitedTable table(const char *text)
{
    return DelimitedTable::parse(QString::fromUtf8(text), DelimitedTable::comma);
}

TEST(DelimitedTableRows, RowsKeepTheirStoredLength)
{
    const DelimitedTable t = table("a,b,c\n1\n4,5,6\n");
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.row(0), QStringList { QStringLiteral("1") }) << "a short row is not padded";
    EXPECT_EQ(t.row(1), (QStringList { QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") }));
}

TEST(DelimitedTableRows, InsertAndRemoveClampToTheRows)
{
    const struct
    {
        const char *name;
        std::function<void(DelimitedTable &)> edit;
        const char *expected;
    } rows[] = {
        { "insert_front", [](DelimitedTable &t) { t.insertRows(-3, { { QStringLiteral("x") } }); }, "h\r\nx\r\n1\r\n2\r\n3\r\n" },
        { "insert_middle",
            [](DelimitedTable &t) {
                t.insertRows(1, { { QStringLiteral("x") }, { QStringLiteral("y") } });
            },
            "h\r\n1\r\nx\r\ny\r\n2\r\n3\r\n" },
        { "insert_past_end", [](DelimitedTable &t) { t.insertRows(99, { { QStringLiteral("x") } }); }, "h\r\n1\r\n2\r\n3\r\nx\r\n" },
        { "insert_nothing", [](DelimitedTable &t) { t.insertRows(1, {}); }, "h\r\n1\r\n2\r\n3\r\n" },
        { "remove_middle", [](DelimitedTable &t) { t.removeRows(1, 1); }, "h\r\n1\r\n3\r\n" },
        { "remove_past_end", [](DelimitedTable &t) { t.removeRows(1, 10); }, "h\r\n1\r\n" },
        { "remove_before_start", [](DelimitedTable &t) { t.removeRows(-1, 2); }, "h\r\n2\r\n3\r\n" },
        { "remove_nothing", [](DelimitedTable &t) { t.removeRows(3, 1); }, "h\r\n1\r\n2\r\n3\r\n" },
        { "replace",
            [](DelimitedTable &t) {
                t.replaceRow(2, { QStringLiteral("z"), QString() });
            },
            "h\r\n1\r\n2\r\nz,\r\n" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        DelimitedTable t = table("h\n1\n2\n3\n");
        row.edit(t);
        EXPECT_EQ(t.serialized(), QString::fromUtf8(row.expected));
    }
}

TEST(DelimitedTableRows, ACopyIsUntouchedByEditsOfTheOriginal)
{
    DelimitedTable t = table("h\n1\n2\n");
    const DelimitedTable copy = t;
    t.removeRows(0, 1);
    t.insertRows(0, { { QStringLiteral("new") } });
    t.setValue(QStringLiteral("changed"), 1, 0);
    EXPECT_EQ(copy.serialized(), QStringLiteral("h\r\n1\r\n2\r\n"));
}

} // namespace
