#include "app/web/htmlviewportmode.h"

#include "core/base/localization.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(HTMLViewportModeTest, RawValuesAreTheLayoutWidths)
{
    EXPECT_EQ(htmlViewportModeFromRaw(1280), HTMLViewportMode::desktop);
    EXPECT_EQ(htmlViewportModeFromRaw(768), HTMLViewportMode::tablet);
    EXPECT_EQ(htmlViewportModeFromRaw(390), HTMLViewportMode::mobile);
    for (const int other : { 0, 1024, 391, -1280 })
        EXPECT_EQ(htmlViewportModeFromRaw(other), std::nullopt) << other;
}

TEST(HTMLViewportModeTest, TitlesComeFromTheStringTables)
{
    installTranslations(*QCoreApplication::instance());
    EXPECT_EQ(title(HTMLViewportMode::desktop), QStringLiteral("Desktop"));
    EXPECT_EQ(title(HTMLViewportMode::tablet), QStringLiteral("Tablet"));
    EXPECT_EQ(title(HTMLViewportMode::mobile), QStringLiteral("Mobile"));
}

} // namespace
} // namespace tolvane
