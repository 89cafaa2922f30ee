#include "app/quickpanel/accessibilitypermissionguidecontroller.h"

#include "tests/app/quickpanel/quickpaneltestdoubles.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

class GuideControllerTest : public ::testing::Test
{
protected:
    GuideControllerTest()
    {
        AccessibilityPermissionGuideController::Services services;
        services.scheduler = &scheduler;
        services.accessibilityGranted = [this] { return granted; };
        services.probe = [this](const QUrl &) {
            ++probes;
            return readable ? ReadAccessProbe::readable() : ReadAccessProbe::denied(std::nullopt);
        };
        services.settingsWindow = [this] { return window; };
        services.screens = [] { return std::vector<GuideScreen> { { QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875) } }; };
        services.accessibilityArrived = [this] { ++arrivals; };
        services.cancelAuthorization = [this] { ++cancels; };
        services.checklist = [] {
            return std::vector<GuideChecklistItem> { { QStringLiteral("permission.guide.check.x11"), true, {}, {} },
                { QStringLiteral("permission.guide.check.bus"), false, QStringLiteral("permission.guide.check.bus_action"), [] { } } };
        };
        guide = std::make_unique<AccessibilityPermissionGuideController>(std::move(services));
    }

    ManualPanelScheduler scheduler;
    std::unique_ptr<AccessibilityPermissionGuideController> guide;
    std::optional<QRect> window;
    bool granted = false;
    bool readable = false;
    int probes = 0;
    int arrivals = 0;
    int cancels = 0;
};

TEST_F(GuideControllerTest, WithoutASettingsWindowTheGuideShowsAtTheFallbackPlaceAndStays)
{
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    ASSERT_TRUE(guide->isOpen());
    EXPECT_FALSE(guide->panel()->isVisible()) << "waits for a window first";
    EXPECT_EQ(guide->panel()->size(), QSize(276, 364));
    scheduler.advance(GuideTracker::fallbackWaitMs + GuideTracker::tickMs);
    ASSERT_TRUE(guide->panel()->isVisible());
    EXPECT_EQ(guide->panel()->pos(), QPoint(1440 - 276 - 40, 25 + 875 / 2 - 182));
    scheduler.advance(5000);
    EXPECT_TRUE(guide->isOpen()) << "no window to lose: the fallback guide stays";
    EXPECT_TRUE(guide->panel()->isVisible());
}

TEST_F(GuideControllerTest, AccessArrivingShowsTheGrantedCardThenCloses)
{
    window = QRect(200, 100, 600, 500);
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    ASSERT_TRUE(guide->panel()->isVisible()) << "a settings window is there: shown at once";
    EXPECT_EQ(guide->panel()->pos(), QPoint(812, 128));
    granted = true;
    scheduler.advance(GuideTracker::tickMs);
    ASSERT_TRUE(guide->card());
    EXPECT_TRUE(guide->card()->content().isAuthorized);
    EXPECT_EQ(arrivals, 1) << "the interceptor starts without waiting";
    scheduler.advance(GuideTracker::grantedCloseMs - GuideTracker::tickMs);
    EXPECT_TRUE(guide->isOpen());
    scheduler.advance(GuideTracker::tickMs);
    EXPECT_FALSE(guide->isOpen());
}

TEST_F(GuideControllerTest, ANewGuideWithinTheGrantedMomentStaysOpen)
{
    window = QRect(200, 100, 600, 500);
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    granted = true;
    scheduler.advance(GuideTracker::tickMs);
    granted = false;
    guide->show(AccessibilityPermissionGuideController::FilesAndFolders { QUrl::fromLocalFile(QStringLiteral("/x/y")), QStringLiteral("Projects") });
    scheduler.advance(GuideTracker::grantedCloseMs * 2);
    EXPECT_TRUE(guide->isOpen());
}

TEST_F(GuideControllerTest, TheRefusedFileIsProbedAtMostEveryThirtyFiveHundredthsOfASecond)
{
    guide->show(AccessibilityPermissionGuideController::FilesAndFolders { QUrl::fromLocalFile(QStringLiteral("/x/y")), std::nullopt });
    scheduler.advance(1000);
    // Ticks every 40 ms for a second, one probe per 0.35 s window: at 40, 400 and 760 ms.
    EXPECT_EQ(probes, 3);
    EXPECT_EQ(guide->card()->shownFolderName(), qtTrId("permission.files.guide.sample_folder"));
}

TEST_F(GuideControllerTest, BecomingActiveClosesOnlyWithAccess)
{
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    guide->handleAppDidBecomeActive();
    EXPECT_TRUE(guide->isOpen());
    granted = true;
    guide->handleAppDidBecomeActive();
    EXPECT_FALSE(guide->isOpen());

    guide->show(AccessibilityPermissionGuideController::FilesAndFolders { std::nullopt, std::nullopt });
    guide->handleAppDidBecomeActive();
    EXPECT_FALSE(guide->isOpen()) << "without a target nothing would ever report access";
}

TEST_F(GuideControllerTest, BothCloseButtonsEndTheGuideAndTheAccessibilityOneCancelsTheRequest)
{
    for (const char *name : { "guideClose", "guideGotIt" }) {
        SCOPED_TRACE(name);
        cancels = 0;
        guide->show(AccessibilityPermissionGuideController::Accessibility {});
        auto *button = guide->card()->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_TRUE(button);
        button->click();
        EXPECT_FALSE(guide->isOpen());
        EXPECT_EQ(cancels, 1);
    }
}

} // namespace
