// The demo sales table: its cells in two locales, where its revenue and orders
// columns stand by phase, and the revenue column's drag on a manual clock.
#include "app/onboarding/salestable.h"
#include "tests/app/welcome/herophasename.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tolvane {
namespace {

constexpr qreal w = 100; // one column width

HeroPhaseLevels at(HeroPhase phase)
{
    return HeroPhaseLevels::of(phase);
}

TEST(SalesTable, CellsFormatTheirFiguresForTheLocale)
{
    const struct
    {
        int row;
        int column;
        const char *locale;
        const char *expected;
    } rows[] = {
        { 0, 0, "en_US", "onboarding.sales.region" },
        { 0, 1, "en_US", "onboarding.sales.revenue" },
        { 0, 3, "en_US", "onboarding.sales.growth" },
        { 1, 0, "en_US", "onboarding.sales.north" },
        { 5, 0, "en_US", "onboarding.sales.total" },
        { 1, 1, "en_US", "$32,480" },
        { 1, 2, "en_US", "406" },
        { 1, 3, "en_US", "+32%" },
        { 5, 1, "en_US", "$98,400" },
        { 5, 2, "en_US", "1,201" },
        { 5, 3, "en_US", "+24%" },
        { 2, 3, "en_US", "+16%" },
        // Decimal commas, the currency after the amount, still US dollars and a plus sign.
        { 1, 1, "de_DE", "32.480\u00A0$" },
        { 5, 2, "de_DE", "1.201" },
        { 4, 3, "de_DE", "+21\u00A0%" },
        { 6, 0, "en_US", "" },
        { 0, 4, "en_US", "" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.row << "," << row.column << " " << row.locale);
        EXPECT_EQ(SalesTable::cellText(row.row, row.column, QLocale(QString::fromLatin1(row.locale))).toStdString(), row.expected);
    }
}

TEST(SalesTable, TheTableSitsTenPixelsInAndSplitsIntoFourColumnsOfSixRows)
{
    const SalesTable::Geometry g(QRectF(50, 20, 420, 200));
    EXPECT_EQ(g.table, QRectF(60, 30, 400, 180));
    EXPECT_DOUBLE_EQ(g.columnWidth, 100);
    EXPECT_DOUBLE_EQ(g.rowHeight, 30);
    EXPECT_EQ(g.column(1), QRectF(160, 30, 100, 180));
    EXPECT_EQ(g.column(3).right(), g.table.right());
}

TEST(SalesColumnDrag, ThePhaseMovesAndLiftsTheColumnsUntilTheUserChooses)
{
    const struct
    {
        HeroPhase phase;
        qreal revenue;
        qreal orders;
        qreal lifted;
        qreal total;
    } rows[] = {
        { HeroPhase::preview, 0, 0, 0, 0 },
        { HeroPhase::lift, 0, 0, 1, 0 },
        { HeroPhase::edit, w, -w, 1, 0 },
        { HeroPhase::finish, w, -w, 0, 1 },
    };
    const SalesColumnDrag drag;
    for (const auto &row : rows) {
        SCOPED_TRACE(test::heroPhaseName(row.phase));
        EXPECT_DOUBLE_EQ(drag.revenueOffset(at(row.phase), w, 0), row.revenue);
        EXPECT_DOUBLE_EQ(drag.ordersOffset(at(row.phase), w, 0), row.orders);
        EXPECT_DOUBLE_EQ(drag.lifted(at(row.phase)), row.lifted);
        EXPECT_DOUBLE_EQ(SalesColumnDrag::totalHighlight(at(row.phase)), row.total);
    }
}

TEST(SalesColumnDrag, TheDragStartsTwoPixelsFromThePress)
{
    const struct
    {
        QPointF to;
        bool dragging;
        qreal translation;
    } rows[] = {
        { QPointF(1, 0), false, 0 },
        { QPointF(1.9, 0), false, 0 },
        { QPointF(1.4, 1.4), false, 0 }, // 1.98 px away
        { QPointF(-1.9, 0.5), false, 0 },
        { QPointF(2, 0), true, 2 },
        { QPointF(-2, 0), true, -2 },
        { QPointF(1.5, 1.5), true, 1.5 }, // 2.12 px away
        { QPointF(0, 2), true, 0 }, // straight down counts, and moves nothing across
        { QPointF(30, -8), true, 30 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.to.x() << "," << row.to.y());
        SalesColumnDrag drag;
        drag.press(QPointF(200, 100));
        EXPECT_EQ(drag.move(QPointF(200, 100) + row.to), row.dragging);
        EXPECT_EQ(drag.isDragging(), row.dragging);
        if (row.dragging) {
            EXPECT_DOUBLE_EQ(*drag.translation(), row.translation);
        }
    }

    // Once started, the drag follows the pointer back inside the threshold.
    SalesColumnDrag drag;
    drag.press(QPointF(0, 0));
    ASSERT_TRUE(drag.move(QPointF(5, 0)));
    EXPECT_TRUE(drag.move(QPointF(1, 0)));
    EXPECT_DOUBLE_EQ(*drag.translation(), 1);
    // No press, no drag.
    SalesColumnDrag idle;
    EXPECT_FALSE(idle.move(QPointF(50, 0)));
}

TEST(SalesColumnDrag, TheReleaseSwapsPastHalfAColumnAndRecordsTheChoice)
{
    const struct
    {
        const char *what;
        HeroPhase phase;
        std::optional<bool> before; // set by an earlier drag
        std::vector<qreal> moves; // across, from the press
        std::optional<bool> after;
    } rows[] = {
        { "exactly half keeps the order", HeroPhase::preview, {}, { w / 2 }, false },
        { "past half swaps", HeroPhase::preview, {}, { w / 2 + 0.5 }, true },
        { "a long drag swaps", HeroPhase::lift, {}, { 3 * w }, true },
        { "a drag to the left keeps the order", HeroPhase::lift, {}, { -40 }, false },
        { "from the phase's swap, less than half left stays swapped", HeroPhase::edit, {}, { -w / 2 + 1 }, true },
        { "from the phase's swap, half left puts them back", HeroPhase::finish, {}, { -w / 2 }, false },
        { "a drag that comes back records the order it ends in", HeroPhase::preview, {}, { 20, 0 }, false },
        { "and in the swapped phases the swap", HeroPhase::finish, {}, { -20, 0 }, true },
        { "from the user's swap, more than half left puts them back", HeroPhase::preview, true, { -w / 2 - 1 }, false },
        { "from the user's swap, less stays swapped", HeroPhase::edit, true, { -w / 2 + 1 }, true },
        { "from the user's order, the phase no longer swaps", HeroPhase::edit, false, { 10 }, false },
        { "a click is no drag", HeroPhase::preview, {}, { 1 }, std::nullopt },
        { "a click leaves the user's choice", HeroPhase::preview, true, { 1.5 }, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        SalesColumnDrag drag;
        if (row.before) {
            drag.press(QPointF(0, 0));
            drag.release(QPointF(*row.before ? w : -w, 0), at(HeroPhase::preview), w, 0, true);
            ASSERT_EQ(drag.manualSwap(), row.before);
        }
        drag.press(QPointF(300, 50));
        for (qreal x : row.moves)
            drag.move(QPointF(300 + x, 50));
        drag.release(QPointF(300 + row.moves.back(), 50), at(row.phase), w, 0, true);
        EXPECT_EQ(drag.manualSwap(), row.after);
        EXPECT_FALSE(drag.isPressed());
        EXPECT_FALSE(drag.isDragging());
        if (row.after) {
            // The choice alone decides the slots and nothing is lifted, in every phase.
            for (HeroPhase phase : { HeroPhase::preview, HeroPhase::lift, HeroPhase::edit, HeroPhase::finish }) {
                SCOPED_TRACE(test::heroPhaseName(phase));
                EXPECT_DOUBLE_EQ(drag.revenueOffset(at(phase), w, 0), *row.after ? w : 0);
                EXPECT_DOUBLE_EQ(drag.ordersOffset(at(phase), w, 0), *row.after ? -w : 0);
                EXPECT_DOUBLE_EQ(drag.lifted(at(phase)), 0);
                EXPECT_DOUBLE_EQ(SalesColumnDrag::totalHighlight(at(phase)), phase == HeroPhase::finish ? 1 : 0);
            }
        }
    }
}

TEST(SalesColumnDrag, TheDraggedColumnIsLiftedAndClampedWhileTheOrdersColumnWaits)
{
    const struct
    {
        HeroPhase phase;
        std::optional<bool> before;
        qreal across;
        qreal revenue;
        qreal orders;
    } rows[] = {
        { HeroPhase::preview, {}, 30, 30, 0 },
        { HeroPhase::preview, {}, 2 * w, w, 0 },
        { HeroPhase::preview, {}, -50, 0, 0 },
        { HeroPhase::finish, {}, -30, w - 30, -w },
        { HeroPhase::finish, {}, 40, w, -w },
        { HeroPhase::edit, {}, -3 * w, 0, -w },
        { HeroPhase::lift, true, -10, w - 10, -w },
        { HeroPhase::lift, false, 10, 10, 0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << test::heroPhaseName(row.phase) << " " << row.across);
        SalesColumnDrag drag;
        if (row.before) {
            drag.press(QPointF(0, 0));
            drag.release(QPointF(*row.before ? w : -w, 0), at(HeroPhase::preview), w, 0, true);
        }
        drag.press(QPointF(0, 0));
        ASSERT_TRUE(drag.move(QPointF(row.across, 3)));
        EXPECT_DOUBLE_EQ(drag.revenueOffset(at(row.phase), w, 0), row.revenue);
        EXPECT_DOUBLE_EQ(drag.ordersOffset(at(row.phase), w, 0), row.orders);
        EXPECT_DOUBLE_EQ(drag.lifted(at(row.phase)), 1);
        // A cancelled drag lands back where it was and keeps the choice.
        drag.cancel();
        EXPECT_FALSE(drag.isDragging());
        EXPECT_EQ(drag.manualSwap(), row.before);
    }
}

TEST(SalesColumnDrag, TheReleaseSettlesOnASpringOrAtOnceUnderReduceMotion)
{
    for (bool reduceMotion : { false, true }) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "motion");
        SalesColumnDrag drag;
        drag.press(QPointF(0, 0));
        drag.move(QPointF(70, 0));
        drag.release(QPointF(70, 0), at(HeroPhase::preview), w, 1000, reduceMotion);
        ASSERT_EQ(drag.manualSwap(), true);
        if (reduceMotion) {
            EXPECT_FALSE(drag.isSettling(1000));
            EXPECT_DOUBLE_EQ(drag.revenueOffset(at(HeroPhase::preview), w, 1000), w);
            EXPECT_DOUBLE_EQ(drag.ordersOffset(at(HeroPhase::preview), w, 1000), -w);
            continue;
        }
        // From where it was let go, the revenue column goes on to the orders' slot;
        // the orders column leaves its own slot only now.
        EXPECT_TRUE(drag.isSettling(1000));
        EXPECT_NEAR(drag.revenueOffset(at(HeroPhase::preview), w, 1000), 70, 1e-9);
        EXPECT_NEAR(drag.ordersOffset(at(HeroPhase::preview), w, 1000), 0, 1e-9);
        const qint64 end = 1000 + SalesColumnDrag::settleCurve().milliseconds();
        const qreal midway = drag.revenueOffset(at(HeroPhase::preview), w, 1100);
        EXPECT_GT(midway, 70);
        EXPECT_LT(midway, w);
        EXPECT_FALSE(drag.isSettling(end));
        EXPECT_DOUBLE_EQ(drag.revenueOffset(at(HeroPhase::preview), w, end), w);
        EXPECT_DOUBLE_EQ(drag.ordersOffset(at(HeroPhase::preview), w, end), -w);
    }
}

} // namespace
} // namespace tolvane
