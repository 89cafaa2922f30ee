/*
 * Runs a real AppUpdateManager with an updater and driver that do nothing, and feeds it found
 * versions through the delegate it hands to the updater factory. The overlay combines that
 * manager's banner state with the session's open file and editing state, and the tests watch the
 * resulting pill on a shown root widget. Because the pill animates, position and visibility are
 * polled instead of read once. The last test checks the welcome screen's own badge against the
 * same manager.
 */
#include "app/preview/updatepilloverlay.h"

#include "app/chrome/updatebadgepill.h"
#include "app/session/documentsession.h"
#include "app/updates/appupdatemanager.h"
#include "app/welcome/welcomehomeview.h"
#include "tests/app/session/inisettingsstore.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/app/analytics/analyticstestdoubles.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Starts without an error and never finds anything by itself, so the updates a test sees are those
// it passes to offer().
struct QuietUpdater : platform::SoftwareUpdater
{
    std::optional<platform::UpdateError> start() override { return std::nullopt; }
    bool automaticallyChecksForUpdates() const override { return false; }
    void setAutomaticallyChecksForUpdates(bool) override {}
    bool sessionInProgress() const override { return false; }
    void checkForUpdatesInBackground() override {}
    void checkForUpdates() override {}
};

struct QuietDriver : ImmediateInstallDriver
{
    bool beginImmediateInstall() override { return true; }
    void setPerformingImmediateUpdate(bool) override {}
    void showUpdateInFocus() override {}
};

class UpdatePillOverlayTest : public ::testing::Test
{
protected:
    // Builds and starts the manager before a test body runs, then shows the root at a known size,
    // since the pill's corner is worked out from the root's width and height.
    UpdatePillOverlayTest()
    {
        AppUpdateEnvironment env;
        env.manifest = QJsonObject{ { QLatin1String(platform::UpdateConfiguration::feedUrlKey), QStringLiteral("https://updates.example.org/a.xml") },
            { QLatin1String(platform::UpdateConfiguration::publicKeyKey), QString::fromLatin1(QByteArray(32, 'k').toBase64()) } };
        env.clock = std::make_shared<test::ManualAnalyticsClock>();
        env.settings = std::make_shared<tolvane::test::IniSettingsStore>(test::makeTempDir() + QStringLiteral("/settings.ini"));
        env.makeDriver = [](AppUpdateManager &) { return std::make_unique<QuietDriver>(); };
        // The factory is where the manager's delegate becomes reachable. It is borrowed, not
        // owned, and must have been captured before offer() dereferences it.
        env.makeUpdater = [this](const platform::UpdateConfiguration &, platform::SoftwareUpdaterDelegate &given, ImmediateInstallDriver &) {
            delegate = &given;
            return std::make_unique<QuietUpdater>();
        };
        updates = std::make_unique<AppUpdateManager>(std::move(env));
        updates->start();
        root.resize(880, 640);
        root.show();
    }

    // Plays the updater's part by reporting a valid item. The same string serves as display
    // version and build, so a different argument is a different update in both fields.
    void offer(const QString &version)
    {
        platform::AppcastItem item;
        item.displayVersion = version;
        item.build = version;
        delegate->updaterDidFindValidUpdate(item);
    }

    // Whether the pill rests visible in the bottom trailing corner once its animation ended.
    // Polls rather than waiting one fade: a loaded machine runs animations late.
    bool restsInCorner(const UpdatePillOverlay &overlay)
    {
        return test::waitUntil([&] {
            const QRect frame = overlay.pill()->geometry();
            // QRect::right() is x + width - 1, hence the extra 1. With the root 880 wide, a pill
            // that ends inset pixels from the edge has right() == 880 - inset - 1; bottom() works
            // the same way.
            return overlay.pill()->isVisible() && frame.right() == root.width() - UpdatePillOverlay::inset - 1
                && frame.bottom() == root.height() - UpdatePillOverlay::inset - 1;
        });
    }

    bool hidden(const UpdatePillOverlay &overlay)
    {
        // Sits out a full fade first. A pill that is just about to fade in is not visible yet
        // either, so polling at once could pass too early.
        QTest::qWait(UpdatePillOverlay::fadeMs + 100);
        return test::waitUntil([&] { return !overlay.pill()->isVisible(); });
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    std::unique_ptr<AppUpdateManager> updates;
    platform::SoftwareUpdaterDelegate *delegate = nullptr;
    QWidget root;
};

TEST(UpdatePillRule, ShowsOnlyWithAFileWhileNotEditingAndWhileTheBannerIsWanted)
{
    const struct
    {
        // The first row has all conditions met, and each later row changes one input from it, so a
        // failure points at the condition that broke.
        bool file, editing, banner, shown;
    } rows[] = {
        { true, false, true, true },
        { false, false, true, false },
        { true, true, true, false },
        { true, false, false, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.file << row.editing << row.banner);
        EXPECT_EQ(UpdatePillOverlay::shouldShow(row.file, row.editing, row.banner), row.shown);
    }
}

TEST_F(UpdatePillOverlayTest, AppearsForAFoundUpdateOverAnOpenFileAndLeavesWhenDismissed)
{
    UpdatePillOverlay overlay(root, session, *updates, false);
    ASSERT_NE(overlay.pill(), nullptr);
    offer(QStringLiteral("2.1"));
    // The welcome state shows no pill.
    EXPECT_TRUE(hidden(overlay));
    session.open(test::writeFile(test::makeTempDir() + QStringLiteral("/notes.txt"), "x"), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    // The decision to show is expected at once, while the resting place is reached when the
    // animation ends, so only the latter is polled.
    EXPECT_TRUE(overlay.isShown());
    EXPECT_TRUE(restsInCorner(overlay));
    root.resize(700, 500);
    EXPECT_TRUE(restsInCorner(overlay));
    // A resize while the pill is still moving in leaves it in the new corner too.
    offer(QStringLiteral("2.2"));
    overlay.pill()->dismissButton()->click();
    ASSERT_TRUE(hidden(overlay));
    offer(QStringLiteral("2.3"));
    // Resized straight after the offer, before the pill has had time to arrive, so the animation's
    // target has to move with the corner.
    root.resize(640, 420);
    EXPECT_TRUE(restsInCorner(overlay));

    ASSERT_NE(overlay.pill()->dismissButton(), nullptr);
    overlay.pill()->dismissButton()->click();
    EXPECT_FALSE(updates->shouldShowUpdateBanner());
    EXPECT_TRUE(hidden(overlay));
    // Another version brings it back.
    offer(QStringLiteral("2.2"));
    // 2.2 was dismissed earlier, but 2.3 has been dismissed since. The pill is expected back, so
    // an older dismissal must not linger.
    EXPECT_TRUE(restsInCorner(overlay));
}

TEST_F(UpdatePillOverlayTest, HidesWhileEditingAndComesBackAfter)
{
    UpdatePillOverlay overlay(root, session, *updates, true);
    // The overlay was built with true as its last argument, which must show up as the panel
    // surface on the pill.
    EXPECT_EQ(overlay.pill()->surface(), AnalyticsSurface::panel);
    session.open(test::writeFile(test::makeTempDir() + QStringLiteral("/notes.txt"), "x"), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    offer(QStringLiteral("2.1"));
    EXPECT_TRUE(restsInCorner(overlay));
    session.setEditing(true);
    // Confirms that the session accepted the change; otherwise a pill still showing would be
    // blamed on the overlay.
    ASSERT_TRUE(session.isEditing());
    EXPECT_TRUE(hidden(overlay));
    session.setEditing(false);
    EXPECT_TRUE(restsInCorner(overlay));
}

// The home screen shows the badge in its stage's top right while one is due.
TEST_F(UpdatePillOverlayTest, TheHomeScreenShowsTheBadgeAtTheStagesTopRight)
{
    WelcomeHomeView home({}, {}, &root);
    home.resize(root.size());
    home.show();
    home.setUpdates(updates.get());
    auto *pill = home.stage()->findChild<UpdateBadgePill *>("welcomeUpdatePill");
    ASSERT_NE(pill, nullptr);
    // isVisibleTo() asks whether the pill would show if home did, so the answer depends on the
    // pill and the widgets between them, not on the windows above.
    EXPECT_FALSE(pill->isVisibleTo(&home));
    offer(QStringLiteral("2.1"));
    ASSERT_TRUE(test::waitUntil([&] { return pill->isVisibleTo(&home); }));
    EXPECT_EQ(pill->geometry().top(), 9);
    // A 14 pixel margin on the right: in a stage 880 wide, right() would be 880 - 14 - 1 = 865.
    EXPECT_EQ(pill->geometry().right(), home.stage()->width() - 14 - 1);
}

} // namespace
} // namespace tolvane
