#include "app/onboarding/onboardingwelcome.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// The subtitle shrinks to fit its one line down to 92 % of its 14 pixels; past
// that it keeps 13 pixels and is cut.
TEST(OnboardingWelcome, TheSubtitleShrinksToFitButNeverBelowNinetyTwoPercent)
{
    struct Row
    {
        const char *name;
        qreal natural;
        int room;
        int pixels;
    } const rows[] = {
        { "fits", 300, 400, 14 },
        { "no_room_known", 300, 0, 14 },
        { "a_little_wide", 300, 290, 13 },
        { "far_too_wide", 600, 300, 13 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const int pixels = OnboardingWelcome::fittedSubtitlePixels(14, row.natural, row.room);
        EXPECT_EQ(pixels, row.pixels);
        EXPECT_GE(pixels, 14 * 0.92);
    }
}

} // namespace
} // namespace tolvane
