#include "app/chrome/springcurve.h"

#include <gtest/gtest.h>

#include <cmath>

using tolvane::SpringCurve;

namespace {

struct SpringCase
{
    qreal response;
    qreal damping;
    bool overshoots;
};

class Spring : public testing::TestWithParam<SpringCase>
{
};

TEST_P(Spring, StartsAtRestAndSettlesWhereItSays)
{
    const SpringCase &c = GetParam();
    const SpringCurve spring(c.response, c.damping);
    EXPECT_EQ(spring.progress(0), 0);
    // Released at rest: the first millisecond barely moves.
    EXPECT_LT(spring.progress(0.001), 0.001);
    const qreal settle = spring.settlingTime();
    ASSERT_GT(settle, 0);
    for (qreal t = settle; t < settle + 5 * c.response; t += 0.001)
        ASSERT_LT(std::abs(1 - spring.progress(t)), 0.001) << t;
    // Just before, it is still outside the band.
    bool outside = false;
    for (qreal t = settle - 0.01; t < settle; t += 0.0005)
        outside = outside || std::abs(1 - spring.progress(t)) >= 0.001;
    EXPECT_TRUE(outside);
    qreal peak = 0;
    for (qreal t = 0; t < settle; t += 0.001)
        peak = std::max(peak, spring.progress(t));
    EXPECT_EQ(peak > 1.0005, c.overshoots) << peak;
}

INSTANTIATE_TEST_SUITE_P(Table, Spring,
    testing::Values(SpringCase { 0.72, 0.84, true }, SpringCase { 0.42, 0.88, true }, SpringCase { 0.5, 1.0, false }, SpringCase { 0.5, 1.6, false },
        SpringCase { 0.3, 0.3, true }));

TEST(Spring, AStifferSpringSettlesSooner)
{
    EXPECT_LT(SpringCurve(0.42, 0.84).settlingTime(), SpringCurve(0.72, 0.84).settlingTime());
    // A period of 0.72 s with 0.84 damping takes about one second to settle.
    EXPECT_GT(SpringCurve(0.72, 0.84).settlingTime(), 0.6);
    EXPECT_LT(SpringCurve(0.72, 0.84).settlingTime(), 1.6);
}

} // namespace
