// The space-bar page's Thunar card against the real xfconfd, which the
// test's private bus starts with the sandboxed configuration folders.
#include "app/chrome/cadrokit.h"
#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/settings/spaceglimsettingsview.h"
#include "platform/xfconf/thunarviewsettings.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

// It stands outside the unnamed namespace, so it has external linkage and code in other files can
// call it.
void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Waits until the spy holds count signals in total since it was made, not count more. With one
// already recorded, a count of 2 waits for a single further signal, and a count already reached
// returns at once. The ten seconds apply to each wait, not to the whole call.
bool waitForChanges(QSignalSpy &spy, int count)
{
    while (spy.count() < count) {
        if (!spy.wait(10000))
            return false;
    }
    return true;
}

TEST(ThunarCard, TheButtonSetsUpThunarAndThePillShowsWhatXfconfKeeps)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xfconf-query")).isEmpty())
        GTEST_SKIP() << "xfconf-query is not installed";
    // The fakes and the preference are passed on by address, so they are declared before the
    // interceptor and the pages and outlive them.
    FakeInterceptorPlatform platform;
    FakeQuickPanel panel;
    FakePreviewer previewer;
    ManualPanelScheduler scheduler;
    SessionAnalytics analytics;
    bool preference = false;
    FinderSpaceInterceptor::Services services;
    services.platform = &platform;
    services.control = &panel;
    services.previewer = &previewer;
    services.scheduler = &scheduler;
    services.analytics = analytics.service.get();
    services.guide = &AccessibilityPermissionGuideController::shared();
    services.preference = [&preference] { return preference; };
    services.setPreference = [&preference](bool value) { preference = value; };
    FinderSpaceInterceptor interceptor(std::move(services));

    platform::ThunarViewSettings thunar(std::make_shared<platform::ProcessXfconfRunner>());
    // Attached before the page is built, so that a change signalled while the page is being made
    // is counted too.
    QSignalSpy changed(&thunar, &platform::ThunarViewSettings::changed);
    SpaceGlimSettingsView page({ &interceptor, [&preference] { return preference; }, &scheduler, &thunar }, false);
    ASSERT_TRUE(waitForChanges(changed, 1));
    // The page is never shown, so isVisible() would be false for its children whatever their
    // state. isHidden() tells whether a child was hidden explicitly.
    EXPECT_TRUE(page.thunarPill()->isHidden());
    ASSERT_FALSE(page.thunarButton()->isHidden());
    QTest::mouseClick(page.thunarButton(), Qt::LeftButton);
    // The total of two is the first reading plus the change that follows the click.
    ASSERT_TRUE(waitForChanges(changed, 2));
    EXPECT_FALSE(page.thunarPill()->isHidden());
    EXPECT_TRUE(page.thunarButton()->isHidden());
    EXPECT_TRUE(page.thunarStatus()->isHidden());

    // A page made later reads the same from xfconfd.
    platform::ThunarViewSettings again(std::make_shared<platform::ProcessXfconfRunner>());
    // This spy belongs to the second settings object and starts from zero, so one signal is enough
    // here.
    QSignalSpy againChanged(&again, &platform::ThunarViewSettings::changed);
    SpaceGlimSettingsView later({ &interceptor, [&preference] { return preference; }, &scheduler, &again }, false);
    ASSERT_TRUE(waitForChanges(againChanged, 1));
    EXPECT_FALSE(later.thunarPill()->isHidden());
    AccessibilityPermissionGuideController::shared().close();
}

} // namespace
