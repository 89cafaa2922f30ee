/*
 * Runs the real clock's one-shot timers against the event loop, checking that an action runs once
 * and later, that destroying the timer cancels it, and that an action may destroy its own timer.
 * Each test starts a later sentinel timer and waits for it before counting runs.
 */
#include "app/analytics/analyticsclock.h"

#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace std::chrono_literals;
using tolvane::test::waitUntil;

namespace {

// A later timer that tells when the event loop has run past the timer under test.
class SystemAnalyticsClockTest : public testing::Test
{
protected:
    void startSentinel()
    {
        // 60 ms lies well behind the 10 ms under test, so once the sentinel has fired, a count of
        // 0 means cancelled and not merely late.
        m_sentinel = clock.startTimer(60ms, [this] { m_sentinelFired = true; });
    }
    bool waitForSentinel() const
    {
        return waitUntil([this] { return m_sentinelFired; });
    }

    SystemAnalyticsClock clock;

private:
    std::unique_ptr<AnalyticsTimer> m_sentinel;
    bool m_sentinelFired = false;
};

TEST_F(SystemAnalyticsClockTest, RunsTheActionOnceAfterTheDelay)
{
    int runs = 0;
    auto timer = clock.startTimer(10ms, [&runs] { ++runs; });
    EXPECT_EQ(runs, 0) << "never synchronously";
    startSentinel();
    ASSERT_TRUE(waitForSentinel());
    EXPECT_EQ(runs, 1);
}

TEST_F(SystemAnalyticsClockTest, DestroyingTheTimerCancelsIt)
{
    int runs = 0;
    auto timer = clock.startTimer(10ms, [&runs] { ++runs; });
    timer.reset();
    startSentinel();
    ASSERT_TRUE(waitForSentinel());
    EXPECT_EQ(runs, 0);
}

TEST_F(SystemAnalyticsClockTest, ActionMayDestroyItsOwnTimer)
{
    int runs = 0;
    std::unique_ptr<AnalyticsTimer> timer;
    // The timer is captured by reference because it is assigned only after startTimer returns. The
    // increment after the reset shows that the running action and its captures outlive the timer
    // object.
    timer = clock.startTimer(10ms, [&timer, &runs] {
        timer.reset();
        ++runs;
    });
    startSentinel();
    ASSERT_TRUE(waitForSentinel());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timer);
}

} // namespace
