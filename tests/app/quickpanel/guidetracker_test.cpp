#include "app/quickpanel/guidetracker.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

const std::vector<GuideScreen> oneScreen { { QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875) } };

struct PlaceCase
{
    const char *label;
    QRect window;
    QPoint expected;
};

void PrintTo(const PlaceCase &row, std::ostream *os)
{
    *os << row.label;
}

class GuidePlacement : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(GuidePlacement, SitsBesideTheWindow)
{
    EXPECT_EQ(guideOriginBeside(GetParam().window, oneScreen), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, GuidePlacement,
    ::testing::Values(
        // 12 px right of the window, its top 28 px below the window's.
        PlaceCase { "right_of_the_window", QRect(200, 100, 600, 500), QPoint(812, 128) },
        // No room on the right (1400 + 12 + 276 > 1432): 12 px to the left.
        PlaceCase { "left_when_the_right_is_full", QRect(800, 100, 600, 500), QPoint(512, 128) },
        // No room on either side: 16 px inside the right edge.
        PlaceCase { "inside_the_right_edge", QRect(100, 100, 1300, 500), QPoint(1148, 128) },
        // A window at the very top: pulled down to 12 px inside the visible frame.
        PlaceCase { "below_the_top_of_the_visible_frame", QRect(200, 0, 600, 500), QPoint(812, 37) },
        // Low on the screen: the bottom stays 12 px above the visible frame's bottom.
        PlaceCase { "above_the_bottom", QRect(200, 700, 600, 190), QPoint(812, 524) }),
    [](const auto &info) { return std::string(info.param.label); });

TEST(GuideSettingsWindow, TakesTheLargestQualifyingWindowAndTheFirstOfEqualOnes)
{
    EXPECT_FALSE(guideSettingsWindow({ QRect(0, 0, 360, 600), QRect(0, 0, 800, 280) })) << "360 wide or 280 high never qualifies";
    EXPECT_EQ(guideSettingsWindow({ QRect(0, 0, 400, 300), QRect(5, 5, 800, 600), QRect(9, 9, 600, 800) }), QRect(5, 5, 800, 600));
}

TEST(GuideTracker, AFallbackGuideStaysWhileNoSettingsWindowEverShows)
{
    GuideTracker tracker;
    tracker.start(0, std::nullopt);
    const QRect visible(0, 25, 1440, 875);
    GuideTracker::Step step = tracker.step({ 3500, false, std::nullopt, visible });
    EXPECT_FALSE(step.showAt) << "waits 3.5 s for a window";
    step = tracker.step({ 3540, false, std::nullopt, visible });
    ASSERT_TRUE(step.showAt);
    EXPECT_EQ(*step.showAt, QPoint(1440 - 276 - 40, 25 + 875 / 2 - 182));
    for (qint64 now = 3580; now < 10000; now += GuideTracker::tickMs) {
        step = tracker.step({ now, false, std::nullopt, visible });
        ASSERT_FALSE(step.close) << "at " << now << " ms";
    }
    EXPECT_TRUE(tracker.isAtFallback());
}

TEST(GuideTracker, AGuideBesideAWindowThatGoesClosesAfterSixTenthsOfASecond)
{
    GuideTracker tracker;
    tracker.start(0, QPoint(10, 10));
    EXPECT_FALSE(tracker.step({ 40, false, QPoint(10, 10), std::nullopt }).moveTo);
    EXPECT_EQ(tracker.step({ 80, false, QPoint(13, 10), std::nullopt }).moveTo, QPoint(13, 10)) << "moved by more than 1 px";
    EXPECT_FALSE(tracker.step({ 120, false, QPoint(14, 11), std::nullopt }).moveTo) << "1 px is no move";
    EXPECT_FALSE(tracker.step({ 160, false, std::nullopt, std::nullopt }).close);
    EXPECT_FALSE(tracker.step({ 200, false, QPoint(14, 11), std::nullopt }).close) << "back in time: the lost time starts over";
    EXPECT_FALSE(tracker.step({ 240, false, std::nullopt, std::nullopt }).close);
    EXPECT_FALSE(tracker.step({ 840, false, std::nullopt, std::nullopt }).close);
    EXPECT_TRUE(tracker.step({ 880, false, std::nullopt, std::nullopt }).close);
}

TEST(GuideTracker, AccessGrantedSwitchesOnceAndNeverMovesAgain)
{
    GuideTracker tracker;
    tracker.start(0, std::nullopt);
    const GuideTracker::Step first = tracker.step({ 40, true, QPoint(5, 5), std::nullopt });
    EXPECT_TRUE(first.granted);
    EXPECT_FALSE(first.showAt) << "granted before it was ever shown: it stays hidden";
    const GuideTracker::Step second = tracker.step({ 80, true, QPoint(5, 5), std::nullopt });
    EXPECT_FALSE(second.granted);
    EXPECT_TRUE(tracker.isAuthorizedSuccess());
}

} // namespace
