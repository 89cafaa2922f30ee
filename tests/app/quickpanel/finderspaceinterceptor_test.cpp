#include "app/quickpanel/finderspaceinterceptor.h"

#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

const QUrl notes = QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"));

class FinderSpaceInterceptorTest : public ::testing::Test
{
protected:
    FinderSpaceInterceptorTest()
    {
        FinderSpaceInterceptor::Services services;
        services.platform = &platform;
        services.control = &panel;
        services.previewer = &previewer;
        services.scheduler = &scheduler;
        services.analytics = analytics.service.get();
        services.guide = &AccessibilityPermissionGuideController::shared();
        // The preference's change handler calls the interceptor back, as the real one does.
        services.preference = [this] { return preference; };
        services.setPreference = [this](bool value) {
            preference = value;
            ++preferenceWrites;
            interceptor->setEnabled(value);
        };
        interceptor = std::make_unique<FinderSpaceInterceptor>(std::move(services));
        // The file manager's list view is there unless a test says otherwise.
        EXPECT_TRUE(platform.answerAccessCheck(true));
    }

    ~FinderSpaceInterceptorTest() override { AccessibilityPermissionGuideController::shared().close(); }

    // Turns the preference on as the settings page does.
    void switchOn()
    {
        preference = true;
        interceptor->setEnabled(true);
    }

    QStringList events() { return analytics.takeEvents().filter(QStringLiteral("event ")); }

    FakeInterceptorPlatform platform;
    FakeQuickPanel panel;
    FakePreviewer previewer;
    ManualPanelScheduler scheduler;
    SessionAnalytics analytics;
    bool preference = false;
    int preferenceWrites = 0;
    std::unique_ptr<FinderSpaceInterceptor> interceptor;
};

TEST_F(FinderSpaceInterceptorTest, SwitchingOnWithTrustStartsTheGrab)
{
    switchOn();
    EXPECT_TRUE(interceptor->isTapActive());
    EXPECT_TRUE(platform.running);
    EXPECT_EQ(interceptor->spaceState(), AnalyticsSpaceState::ready);
    EXPECT_TRUE(interceptor->isSpacePreviewReady());

    preference = false;
    interceptor->setEnabled(false);
    EXPECT_FALSE(platform.running);
    EXPECT_EQ(interceptor->spaceState(), AnalyticsSpaceState::trusted);
    EXPECT_FALSE(interceptor->isSpacePreviewReady());
}

TEST_F(FinderSpaceInterceptorTest, SwitchingOnWithoutTrustTurnsThePreferenceOff)
{
    platform.trusted = false;
    switchOn();
    EXPECT_FALSE(interceptor->isTapActive());
    EXPECT_FALSE(interceptor->desiredEnabled());
    EXPECT_FALSE(preference);
    EXPECT_EQ(platform.tapStarts, 0);
}

TEST_F(FinderSpaceInterceptorTest, SwitchingOnBeforeTheFirstAnswerWaitsForIt)
{
    platform.trustKnown = false;
    platform.trusted = false;
    switchOn();
    EXPECT_TRUE(preference) << "an unknown answer is no refusal";
    EXPECT_EQ(platform.tapStarts, 0);
    platform.setTrusted(true);
    EXPECT_TRUE(interceptor->isTapActive()) << "the trust came; the access check only tells the surfaces";
    EXPECT_TRUE(preference);
}

// Brevix started before the file manager: the first check finds no list
// view. The grab runs on trust all the same (a space whose selection cannot
// be read goes on to the file manager), and the file manager's window
// becoming active asks again, so the surfaces read allowed once it is there.
TEST_F(FinderSpaceInterceptorTest, AFileManagerStartedAfterBrevixGetsTheSpaceBarAndIsFoundOnActivation)
{
    platform.setTrusted(true);
    ASSERT_EQ(interceptor->accessCheck().state(), SpaceAccessState::checking);
    EXPECT_EQ(interceptor->spaceAccess(), SpaceAccessState::checking);
    switchOn();
    EXPECT_EQ(interceptor->spacePreviewStatusText(), qtTrId("settings.space_intercept.checking"));

    ASSERT_TRUE(platform.answerAccessCheck(false));
    EXPECT_TRUE(preference) << "a no is no refusal of the wish";
    EXPECT_TRUE(interceptor->isTapActive()) << "the grab does not wait for a file manager that is not there yet";
    EXPECT_TRUE(platform.running);
    EXPECT_EQ(interceptor->spaceAccess(), SpaceAccessState::notAllowed);
    EXPECT_EQ(interceptor->spacePreviewStatusText(), qtTrId("settings.space_intercept.needs_permission"));
    EXPECT_FALSE(interceptor->isSpacePreviewReady()) << "the sidebar's dot and the home screen read what the page reads";

    // The file manager starts: its window becomes active (twice, as a new window may).
    platform.activateFileManager();
    platform.activateFileManager();
    EXPECT_TRUE(platform.accessChecks.empty()) << "activations settle first";
    scheduler.advance(SpaceAccessCheck::activationSettleMs);
    ASSERT_EQ(platform.accessChecks.size(), 1u) << "one check for the settled activations";
    ASSERT_TRUE(platform.answerAccessCheck(true));
    EXPECT_EQ(interceptor->spaceAccess(), SpaceAccessState::allowed);
    EXPECT_TRUE(interceptor->isSpacePreviewReady());
    EXPECT_EQ(interceptor->spacePreviewStatusText(), qtTrId("settings.space_intercept.active"));
    EXPECT_EQ(platform.tapStarts, 1);

    platform.activateFileManager();
    scheduler.advance(SpaceAccessCheck::activationSettleMs);
    EXPECT_TRUE(platform.accessChecks.empty()) << "a yes stands";

    // A later no leaves the running grab; the trust going stops it.
    interceptor->accessCheck().refresh();
    ASSERT_TRUE(platform.answerAccessCheck(false));
    EXPECT_TRUE(platform.running);
    platform.setTrusted(false);
    interceptor->refreshPermissionAndTapState();
    EXPECT_FALSE(platform.running);
}

TEST_F(FinderSpaceInterceptorTest, ARequestThenTrustSwitchesThePreviewOnAndStopsPolling)
{
    platform.trusted = false;
    interceptor->refreshPermissionAndTapState();
    events();
    QSignalSpy guideShown(&AccessibilityPermissionGuideController::shared(), &AccessibilityPermissionGuideController::shown);
    interceptor->requestAuthorization(AnalyticsOrigin::onboarding);
    EXPECT_TRUE(interceptor->awaitingAuthorization());
    EXPECT_TRUE(interceptor->isPollingPermission());
    EXPECT_EQ(guideShown.count(), 1);
    EXPECT_EQ(platform.settingsOpened, 1);

    scheduler.advance(1000);
    EXPECT_TRUE(interceptor->awaitingAuthorization()) << "still no trust";
    platform.setTrusted(true);
    scheduler.advance(1000);
    EXPECT_FALSE(interceptor->awaitingAuthorization());
    EXPECT_TRUE(preference);
    EXPECT_TRUE(interceptor->isTapActive());
    EXPECT_FALSE(interceptor->isPollingPermission());
    const QStringList logged = events();
    EXPECT_EQ(logged.filter(QStringLiteral("accessibility_auth_granted")), QStringList { "event accessibility_auth_granted origin=onboarding" });
    EXPECT_EQ(logged.filter(QStringLiteral("space_state_changed")).last(), QStringLiteral("event space_state_changed origin=onboarding space_state=ready"));
    EXPECT_EQ(logged.filter(QStringLiteral("accessibility_auth_started")).size(), 1);
}

TEST_F(FinderSpaceInterceptorTest, ClosingTheGuideWhileWaitingCancelsAndStopsThePoll)
{
    platform.trusted = false;
    interceptor->refreshPermissionAndTapState();
    interceptor->requestAuthorization(AnalyticsOrigin::settings);
    events();
    interceptor->cancelAuthorizationRequest();
    EXPECT_FALSE(interceptor->awaitingAuthorization());
    EXPECT_FALSE(interceptor->isPollingPermission());
    EXPECT_EQ(events(), QStringList { "event space_state_changed origin=settings space_state=cancelled" });
}

TEST_F(FinderSpaceInterceptorTest, LosingTrustStopsTheGrabAndThePreference)
{
    switchOn();
    events();
    platform.trusted = false;
    interceptor->refreshPermissionAndTapState();
    EXPECT_FALSE(interceptor->isTapActive());
    EXPECT_FALSE(platform.running);
    EXPECT_FALSE(preference);
    EXPECT_EQ(events().filter(QStringLiteral("space_state_changed")).first(), QStringLiteral("event space_state_changed origin=settings space_state=revoked"));
}

TEST_F(FinderSpaceInterceptorTest, TrustGrantedOutsideARequestSwitchesOnAfterTheNotification)
{
    platform.trusted = false;
    interceptor->refreshPermissionAndTapState();
    platform.trusted = true;
    Q_EMIT platform.accessibilityNotification();
    scheduler.advance(179);
    EXPECT_FALSE(interceptor->isTapActive());
    scheduler.advance(1);
    EXPECT_TRUE(interceptor->isTapActive());
    EXPECT_TRUE(preference);
}

TEST_F(FinderSpaceInterceptorTest, ARefusedGrabIsReportedAndSwitchedOff)
{
    switchOn();
    events();
    Q_EMIT platform.tapRefused();
    EXPECT_FALSE(interceptor->isTapActive());
    EXPECT_FALSE(preference);
    const QStringList logged = events();
    EXPECT_TRUE(logged.contains(QStringLiteral("event space_state_changed origin=settings space_state=tap_failed"))) << logged.join('\n').toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("event operation_failed failure_kind=permission failure_stage=tap"))) << logged.join('\n').toStdString();
}

TEST_F(FinderSpaceInterceptorTest, TheFirstStateIsOnlyRememberedAndARepeatIsNotLogged)
{
    interceptor->recordSpaceState(AnalyticsSpaceState::off, AnalyticsOrigin::settings);
    interceptor->recordSpaceState(AnalyticsSpaceState::off, AnalyticsOrigin::settings);
    EXPECT_TRUE(events().isEmpty());
    interceptor->recordSpaceState(AnalyticsSpaceState::trusted, AnalyticsOrigin::menu);
    EXPECT_EQ(events(), QStringList { "event space_state_changed origin=menu space_state=trusted" });
}

TEST_F(FinderSpaceInterceptorTest, SettingThePreviewFromTheSettingsPage)
{
    platform.trusted = false;
    interceptor->refreshPermissionAndTapState();
    events();
    interceptor->setSpacePreviewEnabled(true, AnalyticsOrigin::settings);
    EXPECT_FALSE(preference) << "without trust the request comes first";
    EXPECT_EQ(events().filter(QStringLiteral("setting_changed")).size(), 0);

    platform.trusted = true;
    interceptor->refreshPermissionAndTapState();
    ASSERT_TRUE(preference);
    events();
    interceptor->setSpacePreviewEnabled(true, AnalyticsOrigin::settings);
    EXPECT_TRUE(events().filter(QStringLiteral("setting_changed")).isEmpty()) << "the same value is applied again without an event";
    interceptor->setSpacePreviewEnabled(false, AnalyticsOrigin::settings);
    EXPECT_EQ(events().filter(QStringLiteral("setting_changed")), QStringList { "event setting_changed origin=settings setting_key=space setting_value=off" });
    EXPECT_FALSE(platform.running);
}

TEST_F(FinderSpaceInterceptorTest, AHeldKeyIsDecidedAndItsActionStartsAfterwards)
{
    switchOn();
    platform.finder.selection = notes;
    platform.claimable = platform.decidable = 7;
    KeyRouter::Event space;
    space.key = KeyRouter::Key::space;
    Q_EMIT platform.keyEvent(space, 7, false);
    EXPECT_EQ(platform.decisions, QStringList { "swallow" });
    EXPECT_TRUE(panel.calls.isEmpty()) << "the action runs after the decision";
    scheduler.runDeferred();
    EXPECT_EQ(panel.calls, QStringList { "show notes.txt" });
}

TEST_F(FinderSpaceInterceptorTest, ALateDecisionStartsNothing)
{
    switchOn();
    platform.finder.selection = notes;
    KeyRouter::Event space;
    space.key = KeyRouter::Key::space;

    platform.claimable = 0;
    Q_EMIT platform.keyEvent(space, 8, false);
    EXPECT_TRUE(platform.decisions.isEmpty()) << "an unclaimed key is not even decided";

    platform.claimable = 9;
    platform.decidable = 0;
    Q_EMIT platform.keyEvent(space, 9, false);
    scheduler.runDeferred();
    EXPECT_TRUE(panel.calls.isEmpty());
    EXPECT_FALSE(interceptor->router().swallowedSpaceDown());
}

TEST_F(FinderSpaceInterceptorTest, PassiveArrowsAreIgnoredWhileThisApplicationIsInFront)
{
    switchOn();
    panel.visible = true;
    panel.keyAndIdle = true;
    platform.finder.front = { Frontmost::Kind::self, 1 };
    KeyRouter::Event arrow;
    arrow.key = KeyRouter::Key::arrow;
    arrow.keycode = 116;
    Q_EMIT platform.keyEvent(arrow, 0, true);
    scheduler.advance(100);
    EXPECT_TRUE(platform.finder.posted.isEmpty()) << "the panel's own key path forwards it";

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, 116, 0, 0);
    EXPECT_TRUE(interceptor->routePanelKey(press));
    scheduler.advance(100);
    EXPECT_EQ(platform.finder.posted, QList<quint32> { 116 });
}

} // namespace
