#include "app/chrome/filecolumntable.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

FileColumnWidths widths(double name, double kind, double size, double modified)
{
    return { { name, kind, size, modified } };
}

void expectWidths(const FileColumnWidths &actual, const FileColumnWidths &expected)
{
    for (FileColumn column : allFileColumns) {
        SCOPED_TRACE(toRaw(column));
        EXPECT_DOUBLE_EQ(actual[column], expected[column]);
    }
}

} // namespace

TEST(FileColumnTableTest, FittedWidths)
{
    const struct
    {
        const char *name;
        std::optional<FileColumnWidths> stored;
        double width;
        FileColumnWidths expected;
    } rows[] = {
        { "compact just under 580", std::nullopt, 579, widths(283, 68, 70, 86) },
        { "regular from 580", std::nullopt, 580, widths(167, 116, 80, 145) },
        { "overflow taken from the last columns", std::nullopt, 400, widths(124, 64, 62, 78) },
        { "all at minimums", std::nullopt, 300, widths(124, 54, 62, 78) },
        { "regular at 800", std::nullopt, 800, widths(387, 116, 80, 145) },
        { "stored widths, name recomputed", widths(999, 66, 80, 145), 800, widths(437, 66, 80, 145) },
        { "stored widths widen only the name", widths(437, 66, 80, 145), 1000, widths(637, 66, 80, 145) },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        expectWidths(FileColumnWidths::fitted(row.stored, row.width), row.expected);
    }
    // At 300 the header row is 90 wider than the available width.
    const FileColumnWidths atMinimum = FileColumnWidths::fitted(std::nullopt, 300);
    EXPECT_DOUBLE_EQ(
        atMinimum[FileColumn::name] + atMinimum[FileColumn::kind] + atMinimum[FileColumn::size] + atMinimum[FileColumn::modified] - (300 - 72), 90);
}

TEST(FileColumnTableTest, ResizedWidths)
{
    const FileColumnWidths regular800 = widths(387, 116, 80, 145);
    const struct
    {
        const char *name;
        FileColumn column;
        double displacement;
        FileColumnWidths expected;
    } rows[] = {
        { "name and kind by 50", FileColumn::name, 50, widths(437, 66, 80, 145) },
        { "name and kind clamped at 62", FileColumn::name, 100, widths(449, 54, 80, 145) },
        { "kind and size by -100, clamped", FileColumn::kind, -100, widths(387, 54, 142, 145) },
        { "name below its minimum", FileColumn::name, -400, widths(124, 379, 80, 145) },
        { "size and modified", FileColumn::size, 20, widths(387, 116, 100, 125) },
        { "modified has no divider", FileColumn::modified, 30, regular800 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        expectWidths(regular800.resized(row.column, row.displacement), row.expected);
    }
}

TEST(FileColumnTableTest, RawValuesAndTitles)
{
    for (int raw = 0; raw < 4; ++raw)
        EXPECT_EQ(fileColumnFromRaw(raw), FileColumn(raw));
    EXPECT_EQ(fileColumnFromRaw(-1), std::nullopt);
    EXPECT_EQ(fileColumnFromRaw(4), std::nullopt);
    EXPECT_EQ(title(FileColumn::name), QStringLiteral("folder.name"));
    EXPECT_EQ(title(FileColumn::kind), QStringLiteral("folder.kind"));
    EXPECT_EQ(title(FileColumn::size), QStringLiteral("file.size"));
    EXPECT_EQ(title(FileColumn::modified), QStringLiteral("folder.modified"));
    EXPECT_TRUE(headerAlignment(FileColumn::kind) & Qt::AlignLeft);
    EXPECT_TRUE(headerAlignment(FileColumn::size) & Qt::AlignRight);
}

TEST(FileColumnTableTest, DraggingADividerFollowsThePointerFromTheWidthsAtMouseDown)
{
    FileColumnTable table(&FileColumnTable::titleCell, new QWidget);
    table.resize(800, 300);
    table.show();
    expectWidths(table.fittedWidths(), widths(387, 116, 80, 145));
    ColumnDividerGrip *grip = table.divider(FileColumn::name);
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(table.divider(FileColumn::modified), nullptr);
    EXPECT_EQ(grip->size(), QSize(12, 28));

    const QPoint start(6, 14);
    QTest::mousePress(grip, Qt::LeftButton, {}, start);
    QTest::mouseMove(grip, start + QPoint(30, 0));
    QTest::mouseMove(grip, start + QPoint(50, 0));
    // Each event passes the whole displacement since mouse-down: no accumulation.
    expectWidths(table.fittedWidths(), widths(437, 66, 80, 145));
    // Blocked at the minimum, and back as soon as the pointer returns.
    QTest::mouseMove(grip, start + QPoint(100, 0));
    expectWidths(table.fittedWidths(), widths(449, 54, 80, 145));
    QTest::mouseMove(grip, start + QPoint(10, 0));
    expectWidths(table.fittedWidths(), widths(397, 106, 80, 145));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, start + QPoint(10, 0));

    // Widening the window after a drag widens only the name column.
    table.resize(900, 300);
    expectWidths(table.fittedWidths(), widths(497, 106, 80, 145));
}

TEST(FileColumnTableTest, HalfPointDisplacementsRoundAwayFromZero)
{
    for (const double half : { 10.5, -10.5 }) {
        SCOPED_TRACE(half);
        FileColumnTable table(&FileColumnTable::titleCell, nullptr);
        table.resize(800, 100);
        table.show();
        ColumnDividerGrip *grip = table.divider(FileColumn::kind);
        QPointF start(6, 14);
        QMouseEvent press(QEvent::MouseButtonPress, start, grip->mapTo(grip->window(), start), grip->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grip, &press);
        const QPointF moved = start + QPointF(half, 0);
        QMouseEvent move(
            QEvent::MouseMove, moved, grip->mapTo(grip->window(), start) + QPointF(half, 0), grip->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grip, &move);
        EXPECT_DOUBLE_EQ(table.fittedWidths()[FileColumn::kind], 116 + (half > 0 ? 11 : -11));
    }
}
