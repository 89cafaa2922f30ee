/*
 * Checks that each listed backdrop mode survives a round trip through its raw string, that lookup
 * is case sensitive, and which modes open and close the list.
 */
#include "app/session/imagebackdropmode.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

TEST(ImageBackdropMode, RawValuesMatchExactly)
{
    for (ImageBackdropMode mode : allImageBackdropModes)
        EXPECT_EQ(imageBackdropModeFromRaw(toRaw(mode)), mode);
    EXPECT_EQ(imageBackdropModeFromRaw(u"dark"), ImageBackdropMode::dark);
    EXPECT_FALSE(imageBackdropModeFromRaw(u"Dark"));
    EXPECT_EQ(toRaw(allImageBackdropModes.front()), QStringLiteral("adaptive"));
    EXPECT_EQ(toRaw(allImageBackdropModes.back()), QStringLiteral("dark"));
}

} // namespace
