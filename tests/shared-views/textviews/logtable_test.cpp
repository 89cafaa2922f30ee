#include "shared-views/textviews/logtable.h"

#include "shared-views/textviews/gridtextcell.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

TEST(LogLinesModel, DimsOnlyALeadingTimeStamp)
{
    struct Row
    {
        const char *name;
        QString text;
        qsizetype length;
    };
    const Row rows[] = {
        { "bracketed_fraction_zone", "[12:34:56.789+02:00] ERROR x", 20 },
        { "iso_date_time_z", "2024-01-02T03:04:05Z started", 20 },
        { "slash_date_space", "2024/01/02 03:04:05,5 info", 21 },
        { "time_only", "03:04:05 go", 8 },
        { "time_in_the_middle", "at 12:34:56 done", 0 },
        { "date_without_time", "2024-01-02 nothing", 0 },
        { "empty", "", 0 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LogLinesModel::timestampPrefixLength(row.text), row.length);
    }
}

TEST(LogLinesModel, StylesRowsByLevel)
{
    LogLinesModel model;
    LogLines lines;
    lines.rows = { { "12:00:00 boom", LogLevel::error }, { "plain", LogLevel::all } };
    model.setLines(lines);
    const GridStyledValue error = model.index(0, 0).data(GridTextCell::StyledValueRole).value<GridStyledValue>();
    EXPECT_EQ(error.color, LogLinesModel::colour(LogLevel::error));
    ASSERT_EQ(error.runs.size(), 1);
    EXPECT_EQ(error.runs[0].length, 8);
    const GridStyledValue plain = model.index(1, 0).data(GridTextCell::StyledValueRole).value<GridStyledValue>();
    EXPECT_EQ(plain.color, SwissPalette::secondaryInk());
    EXPECT_TRUE(plain.runs.isEmpty());
}

class LogTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.countChanged = [this](int count) { counts.append(count); };
        table.setCopy([this](const QString &text) { copies.append(text); });
        table.resize(500, 200);
        table.show();
    }

    void read(const QString &source, LogLevel level = LogLevel::all, const QString &query = {})
    {
        QSignalSpy done(&table, &LogTable::readFinished);
        table.setFilter(source, level, query);
        ASSERT_TRUE(done.wait(5000));
    }

    QLabel *emptyLabel() { return table.findChild<QLabel *>(); }

    LogTable table;
    QList<int> counts;
    QStringList copies;
};

TEST_F(LogTableTest, FiltersByLevelAndQueryAndShowsEmpty)
{
    const QString log = "INFO start\nWARN disk\nno level\nERROR boom\nWARN again\n";
    read(log, LogLevel::warn);
    ASSERT_EQ(table.table().lines().lines().rows.size(), 2u);
    EXPECT_EQ(table.table().lines().lines().rows[1].text, QStringLiteral("WARN again"));
    EXPECT_EQ(counts.back(), 2);
    EXPECT_FALSE(emptyLabel()->isVisible());

    read(log, LogLevel::all, QStringLiteral("nothing matches"));
    EXPECT_EQ(counts.back(), 0);
    EXPECT_TRUE(emptyLabel()->isVisible()) << "a filter matching nothing shows file.empty";

    read(QString());
    EXPECT_TRUE(emptyLabel()->isVisible()) << "an empty log too";
    EXPECT_EQ(table.version(), 3);
}

TEST_F(LogTableTest, FollowingScrollsToTheNewLastRow)
{
    QString log;
    for (int i = 0; i < 200; ++i)
        log += QStringLiteral("INFO line %1\n").arg(i);
    table.setFollowTail(true);
    read(log);
    QScrollBar *bar = table.table().verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_GT(bar->maximum(), 0);
    log += "INFO appended 1\nINFO appended 2\n";
    read(log);
    EXPECT_EQ(bar->value(), bar->maximum()) << "grown file, last row in view";

    table.setFollowTail(false);
    bar->setValue(5);
    log += "INFO appended 3\n";
    read(log);
    EXPECT_EQ(bar->value(), 5) << "not following: the position stays";
    table.setFollowTail(true);
    EXPECT_EQ(bar->value(), bar->maximum()) << "turning following on scrolls at once";
}

TEST_F(LogTableTest, CopiesSelectedRowsInRowOrder)
{
    read("a\nb\nc\nd\n");
    LogTableView &view = table.table();
    view.setFocus();
    auto *selection = view.selectionModel();
    for (const int row : { 3, 0, 2 })
        selection->select(view.model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0], QStringLiteral("a\nc\nd"));

    EXPECT_EQ(view.clickedLineText(1), QStringLiteral("b")) << "an unselected clicked row alone";
    EXPECT_EQ(view.clickedLineText(2), QStringLiteral("a\nc\nd")) << "a clicked row of the selection copies it all";
    EXPECT_EQ(view.clickedLineText(9), std::nullopt);

    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(selection->hasSelection()) << "Escape clears the selection";
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies.size(), 1) << "nothing selected, nothing copied";
}

} // namespace
