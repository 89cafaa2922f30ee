/*
 * Checks edits on whole rows of a DelimitedTable: reading, inserting, removing and replacing them.
 * Fixed cases compare the serialized text after one edit, which also shows that the header line
 * stays put. The last test applies a long random mix of row and cell edits to a table and to a
 * plain list, and compares the two after each step.
 */
#include "core/data/delimitedtable.h"

#include <gtest/gtest.h>

#include <random>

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
        // Full output after the edit, header included, with CRLF line ends.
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
                // A replacement may be wider than the header; its empty second cell still shows as
                // a trailing comma.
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
    // The copy is taken before the edits, which cover removal, insertion and a cell change.
    const DelimitedTable copy = t;
    t.removeRows(0, 1);
    t.insertRows(0, { { QStringLiteral("new") } });
    t.setValue(QStringLiteral("changed"), 1, 0);
    EXPECT_EQ(copy.serialized(), QStringLiteral("h\r\n1\r\n2\r\n"));
}

// Row edits interleaved with cell edits on rows of different widths, checked
// against a plain list of rows after every step.
TEST(DelimitedTableRows, EditsAgreeWithAPlainListModel)
{
    DelimitedTable t = table("a,b,c\n1,2,3\n4\n\"5,\"\"x\"\"\",6\n7,8,9,10\n");
    QList<QStringList> model = t.rows();
    // The fixed seed gives the same sequence on each run, so a failing step can be repeated.
    std::mt19937 random(20);
    // Yields a value from 0 to bound - 1, or 0 when the bound is 0, which avoids a modulo by zero
    // once the list is empty.
    const auto pick = [&](qsizetype bound) { return bound <= 0 ? 0 : qsizetype(random() % quint64(bound)); };
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        // The text carries the step number, so a stray cell in a failure shows which step wrote
        // it.
        const QString text = QStringLiteral("s%1").arg(step);
        switch (random() % 4) {
        case 0: {
            const qsizetype at = pick(model.size() + 1);
            QList<QStringList> added;
            for (qsizetype row = pick(3) + 1; row > 0; --row) {
                // One to three rows are added, with zero to three cells apiece, so rows without
                // cells are covered too.
                QStringList cells;
                for (qsizetype cell = pick(4); cell > 0; --cell)
                    cells.append(text + QString::number(cell));
                added.append(cells);
            }
            t.insertRows(at, added);
            for (qsizetype i = 0; i < added.size(); ++i)
                model.insert(at + i, added.at(i));
            break;
        }
        case 1: {
            const qsizetype at = pick(model.size());
            const qsizetype count = pick(3) + 1;
            t.removeRows(at, count);
            // QList needs a count within its bounds, while removeRows() gets the raw count and
            // must cut it itself. With no rows left both calls remove nothing.
            model.remove(at, std::min(count, model.size() - at));
            break;
        }
        case 2:
            if (!model.isEmpty()) {
                const qsizetype row = pick(model.size());
                QStringList cells;
                for (qsizetype cell = pick(5); cell > 0; --cell)
                    cells.append(text);
                t.replaceRow(row, cells);
                model[row] = cells;
            }
            break;
        default:
            if (!model.isEmpty()) {
                const qsizetype row = pick(model.size());
                const qsizetype column = pick(3);
                t.setValue(text, row, column);
                // Mirrors setValue(), which pads a short row with empty cells up to the target
                // column.
                while (model[row].size() <= column)
                    model[row].append(QString());
                model[row][column] = text;
            }
            break;
        }
        // ASSERT ends the test at the first mismatch, since later steps build on the same state
        // and would fail as well.
        ASSERT_EQ(t.rowCount(), model.size());
        ASSERT_EQ(t.rows(), model);
    }
}

} // namespace
