#include "app/analytics/analyticsservice.h"
#include "app/session/appreferences.h"
#include "app/session/launchatloginmanager.h"
#include "app/updates/appupdatemanager.h"
#include "platform/update/networkupdater.h"
#include "tests/app/analytics/analyticstestdoubles.h"
#include "tests/app/session/heldsettingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// A login item that registers without touching the desktop.
class LoginItemStandIn final : public LoginItemService
{
public:
    LoginItemStatus status() const override { return current; }
    void registerItem() override { current = LoginItemStatus::enabled; }
    void unregisterItem() override { current = LoginItemStatus::notRegistered; }

    LoginItemStatus current = LoginItemStatus::notRegistered;
};

// Launch at login switched, the analytics facade's first launch and a pending
// update recorded, and automatic update checks switched off, while the writer
// waits on the settings file: none of them waits on the GUI thread, and what
// they wrote is in the file once the writer is let go.
TEST(ApplicationSettings, TheGuiThreadDoesNotWaitForTheSettingsFileAndTheValuesReachItAfterTheWriter)
{
    AppPreferences::waitForSettingsWrites();
    QSettings().clear();
    QDir().mkpath(QFileInfo(QSettings().fileName()).absolutePath());
    LoginItemStandIn loginItem;
    LaunchAtLoginManager launchAtLogin(loginItem, [] { return false; });
    AnalyticsEnvironment environment = AnalyticsEnvironment::standard();
    environment.client = std::make_shared<test::RecordingAnalyticsClient>();
    environment.clock = std::make_shared<test::ManualAnalyticsClock>();
    AppUpdateManager &updates = AppUpdateManager::shared();
    ASSERT_TRUE(updates.automaticallyChecksForUpdates());

    test::HeldSettingsFile held;
    ASSERT_TRUE(held.isHeld());
    launchAtLogin.setEnabled(true);
    AnalyticsService analytics(environment);
    analytics.logAppLaunch();
    analytics.recordPendingUpdate(QStringLiteral("43"), AnalyticsCheckMode::manual);
    analytics.beginAccessibilityAuthorization(AnalyticsOrigin::settings);
    updates.setAutomaticallyChecksForUpdates(false);
    // The events that would write a QSettings of the GUI thread run.
    QTest::qWait(300);
    const bool requested = LaunchAtLoginManager::autoRequested();
    const bool hasOrigin = analytics.hasAccessibilityAuthorizationOrigin();
    EXPECT_TRUE(held.isHeld()) << "the GUI thread waited for the settings file";
    held.release();

    EXPECT_TRUE(requested) << "read back from memory";
    EXPECT_TRUE(hasOrigin) << "read back from memory";
    EXPECT_EQ(loginItem.current, LoginItemStatus::enabled);
    AppPreferences::waitForSettingsWrites();
    const QSettings stored;
    EXPECT_EQ(stored.value(QStringLiteral("pref.launchAtLogin.autoRequested")).toString(), QStringLiteral("true"));
    EXPECT_EQ(stored.value(QStringLiteral("analytics.firstLaunchSeen")).toString(), QStringLiteral("true"));
    EXPECT_EQ(stored.value(QStringLiteral("analytics.pendingUpdate.targetBuild")).toString(), QStringLiteral("43"));
    EXPECT_EQ(stored.value(QStringLiteral("analytics.pendingUpdate.checkMode")).toString(), QStringLiteral("manual"));
    EXPECT_TRUE(stored.contains(QStringLiteral("analytics.pendingUpdate.timestamp")));
    EXPECT_EQ(stored.value(QStringLiteral("analytics.pendingAccessibility.origin")).toString(), toRaw(AnalyticsOrigin::settings));
    EXPECT_EQ(stored.value(QLatin1String(platform::NetworkSoftwareUpdater::automaticChecksKey)).toString(), QStringLiteral("false"));
}

} // namespace
