/*
 * Checks the figures computed for selected table rows and the way a status bar shows them. Tables
 * are parsed from short CSV literals whose first line is the header; computeColumnStats gives an
 * entry for a column only if enough of its selected cells are numbers. formatStatValue turns a
 * figure into text for a locale, and SelectionStatusBar shows one column's entry at a time, moving
 * on with its button.
 */
#include "app/data/selectionstatistics.h"

#include "core/base/localization.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

DelimitedTable table(const QByteArray &csv)
{
    return DelimitedTable::parse(csv, DelimitedTable::comma);
}

// Selects the whole table. Row numbers start at 0 with the first line after the header.
QList<qsizetype> all(const DelimitedTable &table)
{
    QList<qsizetype> rows;
    for (qsizetype row = 0; row < table.rowCount(); ++row)
        rows.append(row);
    return rows;
}

TEST(SelectionStatistics, NumericColumnsOfTheSelection)
{
    const DelimitedTable prices = table("Item,Price\nA,10\nB,20\nC,x\n");
    // A single selected row gives nothing, although its Price is a number.
    EXPECT_TRUE(computeColumnStats({ 0 }, prices).isEmpty());
    const QList<ColumnStats> two = computeColumnStats({ 1, 0 }, prices);
    ASSERT_EQ(two.size(), 1);
    // Sum 30, mean 15, minimum 10, maximum 20. Item holds no numbers and so has no entry.
    EXPECT_EQ(two.first(), (ColumnStats { QStringLiteral("Price"), 30, 15, 10, 20 }));

    const struct
    {
        const char *name;
        QByteArray column;
        // No value means that the column must give no statistics. Seven numbers in ten cells are
        // enough and six are not. (5) is not read as a number: with it three of four cells would
        // count and the column would pass.
        std::optional<double> sum;
    } rows[] = {
        { "seven of ten", "1\n1\n1\n1\n1\n1\n1\nx\n\"\"\ny\n", 7 },
        { "six of ten", "1\n1\n1\n1\n1\n1\nx\nx\n\"\"\ny\n", std::nullopt },
        { "currency", "\"$1,200\"\n€800\n", 2000 },
        { "percent", "12%\n8%\n", 20 },
        { "parentheses and words are skipped", "(5)\nn/a\n4\n6\n", std::nullopt },
        { "inf and nan are no numbers", "inf\nnan\n1\n", std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const DelimitedTable column = table("V\n" + row.column);
        const QList<ColumnStats> stats = computeColumnStats(all(column), column);
        if (!row.sum) {
            EXPECT_TRUE(stats.isEmpty());
            continue;
        }
        ASSERT_EQ(stats.size(), 1);
        EXPECT_DOUBLE_EQ(stats.first().sum, *row.sum);
    }
    // Rows past the table count against the column but are never read.
    const QList<ColumnStats> stale = computeColumnStats({ 0, 1, 50 }, prices);
    // Rows 0 and 1 hold numbers, but row 50 makes that two out of three, about 67 percent, which
    // is too few.
    EXPECT_TRUE(stale.isEmpty());
}

TEST(SelectionStatistics, AStoppedRunGivesNothing)
{
    const DelimitedTable prices = table("P\n1\n2\n3\n");
    std::stop_source stop;
    // Requested before the run begins. The column is all numbers, so the empty result can only
    // come from the stop.
    stop.request_stop();
    EXPECT_TRUE(computeColumnStats(all(prices), prices, stop.get_token()).isEmpty());
}

TEST(SelectionStatistics, ValuesShowAsGroupedIntegersOrTwoFractionDigits)
{
    // Fixed locales keep the expected separators independent of the machine's settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct
    {
        double value;
        const char *english;
        const char *german;
    } rows[] = {
        { 2.0 / 3.0, "0.67", "0,67" },
        { 1234567, "1,234,567", "1.234.567" },
        { 2.5, "2.5", "2,5" },
        { -3, "-3", "-3" },
        { 0.001, "0", "0" },
        { 1e12 + 0.5, "1,000,000,000,000.5", "1.000.000.000.000,5" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.english);
        EXPECT_EQ(formatStatValue(row.value, english), QString::fromUtf8(row.english));
        EXPECT_EQ(formatStatValue(row.value, german), QString::fromUtf8(row.german));
    }
}

TEST(SelectionStatusBar, TheButtonCyclesThroughTheNumericColumns)
{
    SelectionStatusBar bar;
    bar.setCounts(2, 10);
    EXPECT_EQ(bar.countLabel()->text(), localizedString("table.selected_rows").arg(QStringLiteral("2"), QStringLiteral("10")));
    EXPECT_FALSE(bar.shownStatistics());

    bar.setStatistics({ { QStringLiteral("A"), 1, 1, 1, 1 }, { QStringLiteral("B"), 2, 2, 2, 2 }, { QStringLiteral("C"), 3, 3, 3, 3 } });
    QStringList names;
    for (int click = 0; click < 4; ++click) {
        // Read before the click, so four rounds see A, B, C and A again.
        names.append(bar.shownStatistics()->name);
        QTest::mouseClick(bar.statButton(), Qt::LeftButton);
    }
    EXPECT_EQ(names, (QStringList { "A", "B", "C", "A" }));
    EXPECT_EQ(bar.statButton()->toolTip(), localizedString("table.stat_cycle"));
    // The fourth click moved on from A to B, whose sum is 2.
    EXPECT_EQ(bar.statTexts().at(1), localizedString("table.stat_sum").arg(QStringLiteral("2")));

    bar.setStatistics({ { QStringLiteral("Only"), 5, 2.5, 1, 4 } });
    // With a single column there is nothing to cycle through, so the tool tip gives the column's
    // name instead.
    EXPECT_EQ(bar.statButton()->toolTip(), QStringLiteral("Only"));
    bar.cycleStatColumn();
    EXPECT_EQ(bar.shownStatistics()->name, QStringLiteral("Only"));
    EXPECT_EQ(bar.statTexts().at(3), localizedString("table.stat_range").arg(formatStatValue(1), formatStatValue(4)));
}

} // namespace
