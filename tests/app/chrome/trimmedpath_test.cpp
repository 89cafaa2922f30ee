#include "app/chrome/trimmedpath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolvane;

namespace {

qreal distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPainterPath uneven()
{
    // A cubic whose parameter runs fast near its start and slowly near its end.
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(QPointF(90, 0), QPointF(99, 0), QPointF(100, 0));
    return path;
}

TEST(TrimmedPath, LocatesByArcLengthInsideACurve)
{
    const MeasuredPath measured(uneven());
    EXPECT_NEAR(measured.length(), 100, 0.01);
    for (qreal f : { 0.1, 0.25, 0.5, 0.9 }) {
        SCOPED_TRACE(f);
        EXPECT_NEAR(measured.pointAt(f)->x(), 100 * f, 0.05);
        EXPECT_NEAR(trimmedPath(uneven(), f).currentPosition().x(), 100 * f, 0.05);
    }
    // The platform's own lookup follows the curve parameter and lands far off.
    EXPECT_GT(std::abs(uneven().pointAtPercent(0.5).x() - 50), 10);
}

TEST(TrimmedPath, KeepsWholeSegmentsBeforeTheCutAndNothingAtZero)
{
    QPainterPath trend(QPointF(0, 14));
    trend.lineTo(8, 10);
    trend.lineTo(16, 12);
    trend.lineTo(24, 6);
    trend.lineTo(34, 2);
    EXPECT_TRUE(trimmedPath(trend, 0).isEmpty());
    const QPainterPath quarter = trimmedPath(trend, 0.25);
    // The first quarter ends just past (8, 10).
    EXPECT_EQ(quarter.elementAt(1), QPointF(8, 10));
    const QPointF end = quarter.currentPosition();
    EXPECT_GT(end.x(), 8);
    EXPECT_LT(end.x(), 9);
    EXPECT_NEAR(MeasuredPath(quarter).length(), MeasuredPath(trend).length() / 4, 1e-9);
    EXPECT_EQ(trimmedPath(trend, 1).currentPosition(), QPointF(34, 2));
}

TEST(TrimmedPath, DrawsALaterSubpathOnlyOnceTheEarlierIsWhole)
{
    QPainterPath path(QPointF(0, 0));
    path.lineTo(30, 0);
    path.moveTo(0, 10);
    path.lineTo(10, 10);
    const QPainterPath most = trimmedPath(path, 0.7);
    EXPECT_EQ(most.elementCount(), 2);
    EXPECT_NEAR(most.currentPosition().x(), 28, 1e-9);
    const QPainterPath all = trimmedPath(path, 0.9);
    EXPECT_EQ(all.elementCount(), 4);
    EXPECT_NEAR(distance(all.currentPosition(), QPointF(6, 10)), 0, 1e-9);
}

} // namespace
