#include "app/shell/tolvaneapp.h"

#include "app/shell/handoffdispatcher.h"
#include "app/shell/singleinstance.h"
#include "app/shell/windowmanager.h"
#include "tests/app/shell/shelltestsupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace tolvane {
namespace {

class TolvaneAppDelegateTest : public ::testing::Test
{
protected:
    // The callbacks capture the fixture, which outlives the delegate because each test holds its
    // delegate as a local.
    TolvaneAppDelegate::Services services()
    {
        // The braces fill the first members in declared order; the two callbacks are then set by
        // name.
        TolvaneAppDelegate::Services result { preferences, workspace, *analytics.service, {}, {}, {} };
        result.autoRegisterLaunchAtLogin = [this] { steps << QStringLiteral("launch at login"); };
        result.startHandoffReceiver = [this](std::function<void(const QuickLookHandoffPayload &)> handler) {
            steps << QStringLiteral("hand-off receiver");
            // Kept so that a test can call it later, from a thread of its choice.
            receiver = std::move(handler);
        };
        return result;
    }

    test::RecordingPreferences preferences;
    test::RecordingWorkspace workspace;
    test::SessionAnalytics analytics;
    QStringList steps;
    std::function<void(const QuickLookHandoffPayload &)> receiver;
    QString m_dir = test::makeTempDir();
};

TEST_F(TolvaneAppDelegateTest, APlainLaunchShowsTheWelcomeWindowAfterTheDelay)
{
    TolvaneAppDelegate delegate(services());
    delegate.finishLaunching();
    EXPECT_EQ(steps, (QStringList { QStringLiteral("launch at login"), QStringLiteral("hand-off receiver") }));
    // No event loop has run since finishLaunching(), so a window here would have been opened
    // directly and not by the delay.
    EXPECT_TRUE(delegate.windowManager().controllers().empty()) << "not before the delay";
    QTRY_COMPARE(delegate.windowManager().controllers().size(), size_t(1));
    EXPECT_TRUE(delegate.windowManager().controllers().front()->session().fileURL().isEmpty());
}

TEST_F(TolvaneAppDelegateTest, APlainFirstLaunchShowsOnboarding)
{
    // Set before services() is called, so the delegate starts with it.
    preferences.completedOnboarding = false;
    TolvaneAppDelegate delegate(services());
    delegate.finishLaunching();
    QTRY_VERIFY(delegate.windowManager().onboardingController() != nullptr);
    // Waits a full home window delay after onboarding appeared, so a welcome window opened by that
    // timer as well would be noticed.
    QTest::qWait(TolvaneAppDelegate::homeWindowDelayMs);
    EXPECT_TRUE(delegate.windowManager().controllers().empty());
}

TEST_F(TolvaneAppDelegateTest, ALaunchWithAFileShowsOnlyThatFile)
{
    const QUrl notes = test::writeFile(m_dir + QStringLiteral("/notes.txt"), "notes\n");
    TolvaneAppDelegate delegate(services());
    delegate.finishLaunching();
    delegate.dispatcher().openIncomingURLs({ notes }, m_dir);
    // Three delays, so that a welcome window would have had time to appear next to the file's.
    QTest::qWait(TolvaneAppDelegate::homeWindowDelayMs * 3);
    ASSERT_EQ(delegate.windowManager().controllers().size(), 1u);
    EXPECT_EQ(delegate.windowManager().controllers().front()->session().fileURL(), notes);
}

TEST_F(TolvaneAppDelegateTest, HandoffsFromAnyThreadAreDispatchedOnTheGuiThread)
{
    test::writeFile(m_dir + QStringLiteral("/notes.txt"), "notes\n");
    TolvaneAppDelegate delegate(services());
    delegate.finishLaunching();
    ASSERT_TRUE(receiver);
    // The handler runs on a second thread, and join() ensures it has returned before the next
    // check.
    std::thread bridge([&] { receiver({ QStringLiteral("openFile"), m_dir + QStringLiteral("/notes.txt") }); });
    bridge.join();
    // The GUI thread has not processed events yet, so a window here would mean the handler had
    // opened it from the other thread.
    EXPECT_TRUE(delegate.windowManager().controllers().empty()) << "the handler only posts";
    QTRY_COMPARE(delegate.windowManager().controllers().size(), size_t(1));
    EXPECT_EQ(delegate.windowManager().controllers().front()->session().analyticsSource(), AnalyticsPreviewSource::qlHandoff);
}

TEST_F(TolvaneAppDelegateTest, ALaterStartWithoutFilesShowsTheHomeWindowOnlyWhenNothingIsVisible)
{
    TolvaneAppDelegate delegate(services());
    // No files in the request and no window open: the home window appears within the call, without
    // the launch delay.
    delegate.openRequest({ {}, m_dir, {} });
    ASSERT_EQ(delegate.windowManager().controllers().size(), 1u);
    // The same request again finds a visible window and must not add a second.
    delegate.openRequest({ {}, m_dir, {} });
    EXPECT_EQ(delegate.windowManager().controllers().size(), 1u);
}

} // namespace
} // namespace tolvane
