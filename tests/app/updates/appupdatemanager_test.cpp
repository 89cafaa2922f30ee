/*
 * Runs AppUpdateManager through whole update cycles with no framework, network or real time behind
 * it. The fixture builds the manager over scripted doubles for the updater and the install driver,
 * a clock moved by hand and settings in a temporary directory. A test plays the framework's part
 * itself: it calls the captured delegate and the manager's driver methods, then reads the phase,
 * the doubles' counters and the recorded analytics lines. What a double copies when it is made has
 * to be set on the fixture before launch(), while later changes go through the raw updater and
 * driver pointers.
 */
#include "app/updates/appupdatemanager.h"

#include "app/analytics/analyticsservice.h"
#include "tests/app/analytics/analyticstestdoubles.h"
#include "tests/app/session/inisettingsstore.h"
#include "tests/support/testsupport.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace std::chrono_literals;
using platform::AppcastItem;
using platform::UpdateError;
using platform::UpdateErrorCode;
using platform::UpdateErrorDomain;
using tolvane::test::makeTempDir;
using tolvane::test::ManualAnalyticsClock;
using tolvane::test::RecordingAnalyticsClient;
using tolvane::test::writeFile;

namespace {

const QString feed = QStringLiteral("https://updates.example.org/appcast.xml");
// 32 bytes, the length the first test brackets with keys of 31 and 33 bytes.
const QString key = QString::fromLatin1(QByteArray(32, 'k').toBase64());

class NotReady : public SpacePreviewReadiness
{
public:
    bool isSpacePreviewReady() const override { return false; }
};

// The framework as a script: records what it is asked, answers what the test sets.
struct ScriptedUpdater : platform::SoftwareUpdater
{
    // An empty startError means the start succeeded; a set one leaves the manager unconfigured, as
    // the unwritable installation test shows.
    std::optional<UpdateError> start() override
    {
        ++starts;
        return startError;
    }
    bool automaticallyChecksForUpdates() const override { return autoChecks; }
    void setAutomaticallyChecksForUpdates(bool enabled) override { autoChecks = enabled; }
    bool sessionInProgress() const override { return inSession; }
    void checkForUpdatesInBackground() override { ++backgroundChecks; }
    void checkForUpdates() override { ++userChecks; }

    // Read when start() runs, so it has to be in place before the manager starts the updater.
    std::optional<UpdateError> startError;
    bool autoChecks = true;
    bool inSession = false;
    int starts = 0;
    int backgroundChecks = 0;
    int userChecks = 0;
};

// Stands for the install side. Its answer to beginImmediateInstall() decides whether the manager
// installs an update already at hand or has to start a check first.
struct ScriptedDriver : ImmediateInstallDriver
{
    bool beginImmediateInstall() override
    {
        ++begins;
        return pending;
    }
    void setPerformingImmediateUpdate(bool value) override { performing = value; }
    void showUpdateInFocus() override { ++focuses; }

    // With false, an install request falls through to a user check; with true the waiting update
    // is taken.
    bool pending = false;
    bool performing = false;
    int begins = 0;
    int focuses = 0;
};

// Each code gets the same message key, so differences in phase or logged failure between two of
// these errors can come only from the code.
UpdateError frameworkError(UpdateErrorCode code)
{
    return UpdateError(code, QStringLiteral("update.error.feed_corrupt"));
}

AppcastItem item(const QString &version, const QString &build)
{
    AppcastItem found;
    found.displayVersion = version;
    found.build = build;
    return found;
}

// Owns everything the manager depends on. The client and the clock are shared with the analytics
// service, so a test can read what was logged and move the time the service and the manager see.
class AppUpdateManagerTest : public testing::Test
{
protected:
    // Also called from inside a test to start over: it makes a new directory, analytics service
    // and manifest, but keeps the clock and whatever client is set at that moment.
    void SetUp() override
    {
        const QString dir = makeTempDir();
        m_settingsFile = dir + QStringLiteral("/settings.ini");
        const QString configuration = dir + QStringLiteral("/AnalyticsService-Info.json");
        writeFile(configuration, R"({"APP_ID": "app", "SENDER_ID": "sender", "BUNDLE_ID": "io.brevix.Brevix"})");
        AnalyticsEnvironment env;
        env.client = client;
        env.clock = clock;
        env.settings = std::make_shared<test::IniSettingsStore>(dir + QStringLiteral("/analytics.ini"));
        env.configurationFile = configuration;
        env.bundleIdentifier = QStringLiteral("io.brevix.Brevix");
        env.runningBuild = QStringLiteral("42");
        env.spacePreview = std::make_shared<NotReady>();
        env.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
        analytics = std::make_unique<AnalyticsService>(std::move(env));
        analytics->logAppLaunch();
        clock->advance(900ms);
        // The manifest is complete here, so a manager is configured unless a test removes or
        // replaces an entry. The short version is also the text the up-to-date alert receives.
        manifest = QJsonObject{ { QStringLiteral("CFBundleShortVersionString"), QStringLiteral("0.1.0") },
                                { QLatin1String(platform::UpdateConfiguration::feedUrlKey), feed },
                                { QLatin1String(platform::UpdateConfiguration::publicKeyKey), key } };
    }

    // A manager over the test's doubles; a second call is a relaunch over the same settings.
    AppUpdateManager &launch()
    {
        // The old manager goes first, and only then are the pointers to its doubles cleared. They
        // stay null until the factories below run, which is how a test can tell that no updater
        // was asked for.
        manager.reset();
        updater = nullptr;
        driver = nullptr;
        AppUpdateEnvironment env;
        env.manifest = manifest;
        env.clock = clock;
        // A new store over the same file: what survives a relaunch has to have been written to
        // disk, not kept in a shared object.
        env.settings = std::make_shared<test::IniSettingsStore>(m_settingsFile);
        env.analytics = analytics.get();
        env.makeDriver = [this](AppUpdateManager &) {
            auto made = std::make_unique<ScriptedDriver>();
            // Ownership passes to the caller with the return, so the fixture keeps a plain pointer
            // that is good only until the next launch() or reset.
            driver = made.get();
            return made;
        };
        // The delegate parameter hides the member of the same name, hence this->delegate below.
        // The member is set only here, so a test may call it only once an updater has been made.
        env.makeUpdater = [this](const platform::UpdateConfiguration &, platform::SoftwareUpdaterDelegate &delegate,
                                 ImmediateInstallDriver &) {
            auto made = std::make_unique<ScriptedUpdater>();
            made->startError = startError;
            // Copied once: changing the fixture's autoChecks afterwards does not reach an updater
            // that already exists.
            made->autoChecks = autoChecks;
            updater = made.get();
            this->delegate = &delegate;
            return made;
        };
        env.showUpToDateAlert = [this](const QString &version) { upToDateAlerts << version; };
        env.showMoveAlert = [this] { ++moveAlerts; };
        // Reads the member at each call, so a test can change the answer while the manager is
        // running.
        env.canCloseAllDocuments = [this] { return documentsClose; };
        // Copied at launch, so a test has to set its wake hook before calling launch(). It is
        // empty in the other tests, and the manager has to start without one.
        env.watchWake = m_watchWake;
        manager = std::make_unique<AppUpdateManager>(std::move(env));
        // Set after construction, so a badge change made in the constructor would not be recorded.
        manager->onBadgeChange = [this](bool badge) { badges.push_back(badge); };
        return *manager;
    }

    // Waits for delivery before reading the client. The result is the whole history of update
    // events, not just those since the last call, and the prefix filter drops others such as the
    // launch event from SetUp().
    QStringList updateEvents()
    {
        analytics->waitForDelivery();
        QStringList events = client->events();
        events.removeIf([](const QString &line) { return !line.startsWith(QStringLiteral("event update_")); });
        return events;
    }

    std::shared_ptr<RecordingAnalyticsClient> client = std::make_shared<RecordingAnalyticsClient>();
    std::shared_ptr<ManualAnalyticsClock> clock = std::make_shared<ManualAnalyticsClock>();
    // Declared before manager and so destroyed after it, because the manager is given only a plain
    // pointer to the service.
    std::unique_ptr<AnalyticsService> analytics;
    QJsonObject manifest;
    std::optional<UpdateError> startError;
    bool autoChecks = true;
    bool documentsClose = true;
    std::unique_ptr<AppUpdateManager> manager;
    ScriptedUpdater *updater = nullptr;
    ScriptedDriver *driver = nullptr;
    platform::SoftwareUpdaterDelegate *delegate = nullptr;
    QStringList upToDateAlerts;
    int moveAlerts = 0;
    std::vector<bool> badges;
    std::function<void(AppUpdateManager &)> m_watchWake;

private:
    QString m_settingsFile;
};

// A bad configuration stays silent: start, activation and the update action leave the phase idle,
// and only an explicit user check turns it into a failure with a message.
TEST_F(AppUpdateManagerTest, WithoutAUsableFeedAndKeyStaysOffAndAUserCheckSaysNotConfigured)
{
    const struct
    {
        const char *label;
        // Undefined leaves the entry out of the manifest. Keys of 31, 32 and 33 bytes all encode
        // to 44 base64 characters, so the wrong lengths show only after decoding.
        QJsonValue feed, key;
    } rows[] = {
        { "shipped empty entries", QString(), QString() },
        { "http feed", QStringLiteral("http://updates.example.org/appcast.xml"), key },
        { "key of 31 bytes", feed, QString::fromLatin1(QByteArray(31, 'k').toBase64()) },
        { "key of 33 bytes", feed, QString::fromLatin1(QByteArray(33, 'k').toBase64()) },
        { "no key", feed, QJsonValue::Undefined },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        // Both entries are removed first, so that nothing from the row before carries over.
        manifest.remove(QLatin1String(platform::UpdateConfiguration::feedUrlKey));
        manifest.remove(QLatin1String(platform::UpdateConfiguration::publicKeyKey));
        if (!row.feed.isUndefined())
            manifest.insert(QLatin1String(platform::UpdateConfiguration::feedUrlKey), row.feed);
        if (!row.key.isUndefined())
            manifest.insert(QLatin1String(platform::UpdateConfiguration::publicKeyKey), row.key);
        auto &m = launch();
        m.start();
        EXPECT_EQ(updater, nullptr);
        EXPECT_FALSE(m.isConfigured());
        EXPECT_EQ(m.phase(), AppUpdatePhase::idle());
        m.applicationBecameActive();
        m.performUpdateAction(false, AnalyticsSurface::home);
        EXPECT_EQ(m.phase(), AppUpdatePhase::idle());
        m.checkForUpdates(true);
        EXPECT_EQ(m.phase().kind, AppUpdatePhase::Kind::failed);
        EXPECT_EQ(m.phase().message, qtTrId("update.error.not_configured"));
    }
    // One client serves all the rows, so this covers every one of them: not even the failed user
    // check is logged.
    EXPECT_EQ(updateEvents(), QStringList());
}

// With no updater to hold the choice, the manager has to store it itself. The second round also
// has to overwrite the false that the first one saved, since both use the same settings file.
TEST_F(AppUpdateManagerTest, WithoutAFeedTheAutomaticCheckChoiceLastsAcrossRelaunches)
{
    manifest.remove(QLatin1String(platform::UpdateConfiguration::feedUrlKey));
    for (const bool choice : { false, true }) {
        SCOPED_TRACE(choice);
        auto &m = launch();
        m.start();
        ASSERT_FALSE(m.isConfigured());
        m.setAutomaticallyChecksForUpdates(choice);
        // From here m refers to a destroyed manager; only again may be used.
        manager.reset();
        auto &again = launch();
        again.start();
        EXPECT_EQ(again.automaticallyChecksForUpdates(), choice);
    }
}

TEST_F(AppUpdateManagerTest, BackgroundChecksRunAtLaunchAndThenAtMostEvery900Seconds)
{
    auto &m = launch();
    m.start();
    // A second start has to change nothing: the counters below stay at one start and one check.
    m.start();
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->starts, 1);
    EXPECT_EQ(updater->backgroundChecks, 1);
    clock->advance(10min);
    m.applicationBecameActive();
    EXPECT_EQ(updater->backgroundChecks, 1);
    // 10 min + 5 min is exactly 900 s since the launch check, so the limit itself is already
    // enough.
    clock->advance(5min);
    m.applicationBecameActive();
    EXPECT_EQ(updater->backgroundChecks, 2);
    // The clock stepped back: still no check before 900 s have passed.
    clock->setNow(clock->now().addSecs(-60));
    m.applicationBecameActive();
    EXPECT_EQ(updater->backgroundChecks, 2);
    updater->inSession = true;
    // 20 min less the 60 s step back is 1140 s since the last check, well past the interval. Only
    // the running session can hold this check back.
    clock->advance(20min);
    m.applicationBecameActive();
    EXPECT_EQ(updater->backgroundChecks, 2);
    EXPECT_EQ(m.phase(), AppUpdatePhase::idle());
    // Two lines for two checks: activations that were held back log nothing.
    EXPECT_EQ(updateEvents(), QStringList(2, QStringLiteral("event update_check check_mode=background result=started")));
}

TEST_F(AppUpdateManagerTest, AWakeRunsABackgroundCheckUnderTheSameInterval)
{
    std::function<void()> wake;
    int watched = 0;
    // The environment's wake source; a started, configured manager subscribes once.
    m_watchWake = [&](AppUpdateManager &manager) {
        ++watched;
        wake = [&manager] { manager.machineDidWake(); };
    };
    // The hook is already set at this point, since launch() copies it.
    auto &relaunched = launch();
    relaunched.start();
    relaunched.start();
    ASSERT_EQ(watched, 1);
    EXPECT_EQ(updater->backgroundChecks, 1);
    clock->advance(5min);
    wake();
    EXPECT_EQ(updater->backgroundChecks, 1);
    // 5 min + 10 min reaches 900 s, the same limit that activation follows.
    clock->advance(10min);
    wake();
    EXPECT_EQ(updater->backgroundChecks, 2);
    autoChecks = false;
    // This call changes the running updater; the assignment above would reach only one made by a
    // later launch. The wake after it comes 20 min on, so the switch alone stops the check.
    relaunched.setAutomaticallyChecksForUpdates(false);
    clock->advance(20min);
    wake();
    EXPECT_EQ(updater->backgroundChecks, 2);
}

TEST_F(AppUpdateManagerTest, WithAutomaticChecksOffOnlyTheUserChecks)
{
    autoChecks = false;
    auto &m = launch();
    m.start();
    EXPECT_FALSE(m.automaticallyChecksForUpdates());
    clock->advance(1h);
    m.applicationBecameActive();
    EXPECT_EQ(updater->backgroundChecks, 0);
    m.checkForUpdates(false);
    EXPECT_EQ(updater->userChecks, 1);
    EXPECT_EQ(m.phase(), AppUpdatePhase::checking());
    // The choice is passed on to the updater, but turning it on does not start a check by itself:
    // the only event is the manual one.
    m.setAutomaticallyChecksForUpdates(true);
    EXPECT_TRUE(updater->autoChecks);
    EXPECT_EQ(updateEvents(), QStringList{ QStringLiteral("event update_check check_mode=manual result=started") });
}

// The mode that found the update stays with it: the launch check found this one, so even the
// user's click and the install are logged as background.
TEST_F(AppUpdateManagerTest, AFoundUpdateBecomesReadyAndInstallsWithItsDiscoveryMode)
{
    auto &m = launch();
    m.start();
    delegate->updaterDidFindValidUpdate(item(QStringLiteral("2.1"), QStringLiteral("43")));
    EXPECT_EQ(m.phase(), AppUpdatePhase::available({ QStringLiteral("2.1") }, false));
    m.driverReadyToInstall();
    // Repeated on purpose: the framework may report the same step twice, and the event list below
    // holds a single ready line.
    m.driverReadyToInstall();
    EXPECT_EQ(m.phase(), AppUpdatePhase::available({ QStringLiteral("2.1") }, true));
    EXPECT_TRUE(m.shouldShowUpdateBanner());

    driver->pending = true;
    // Without a surface the first argument picks the logged one: false gives home here, while true
    // gives panel in the retry test.
    m.performUpdateAction(false, std::nullopt);
    EXPECT_EQ(driver->begins, 1);
    EXPECT_TRUE(m.shouldInstallImmediately());
    EXPECT_EQ(m.phase(), AppUpdatePhase::installing({ QStringLiteral("2.1") }));
    m.driverInstallStarted();
    m.driverInstallStarted();
    // The badge is reported as true three times, so whoever listens has to cope with repeated
    // equal values.
    EXPECT_EQ(badges, (std::vector<bool>{ true, true, true }));
    EXPECT_EQ(updateEvents(), (QStringList{
                                  QStringLiteral("event update_check check_mode=background result=started"),
                                  QStringLiteral("event update_available check_mode=background"),
                                  QStringLiteral("event update_check check_mode=background result=ready"),
                                  QStringLiteral("event update_action_clicked check_mode=background surface=home update_action=install"),
                                  QStringLiteral("event update_install_started check_mode=background result=started"),
                              }));
}

TEST_F(AppUpdateManagerTest, InstallWaitsForTheDocumentsAndStartsACheckWhenNothingIsPending)
{
    auto &m = launch();
    m.start();
    delegate->updaterDidFindValidUpdate(item(QStringLiteral("2.1"), QStringLiteral("43")));
    m.driverReadyToInstall();
    documentsClose = false;
    // A document that refuses to close stops the install before the driver is asked, and the
    // update stays available for another try.
    m.performUpdateAction(false, AnalyticsSurface::menu);
    EXPECT_EQ(driver->begins, 0);
    EXPECT_EQ(m.phase().kind, AppUpdatePhase::Kind::available);

    documentsClose = true;
    // pending is false, so the driver is asked, has nothing to install, and the manager falls back
    // to one user check to fetch the update again.
    m.performUpdateAction(false, AnalyticsSurface::menu);
    EXPECT_EQ(driver->begins, 1);
    EXPECT_EQ(updater->userChecks, 1);
    // Found again while the install is requested: the phase stays installing.
    delegate->updaterDidFindValidUpdate(item(QStringLiteral("2.1"), QStringLiteral("43")));
    EXPECT_EQ(m.phase(), AppUpdatePhase::installing({ QStringLiteral("2.1") }));
    // The user cancels: back to the ready update, nothing logged.
    const auto before = updateEvents();
    // Cancelling counts as a choice and not a failure: the ready flag comes back and the request
    // to install at once is withdrawn, so a later find does not install unasked.
    m.driverError(frameworkError(UpdateErrorCode::installationCancelled));
    EXPECT_EQ(m.phase(), AppUpdatePhase::available({ QStringLiteral("2.1") }, true));
    EXPECT_FALSE(m.shouldInstallImmediately());
    EXPECT_EQ(updateEvents(), before);
}

TEST_F(AppUpdateManagerTest, NoUpdateFromTheMenuShowsOneAlertAndLogsCurrentOnce)
{
    auto &m = launch();
    m.start();
    m.checkForUpdates(true);
    EXPECT_EQ(m.phase(), AppUpdatePhase::checking());
    delegate->updaterDidNotFindUpdate(frameworkError(UpdateErrorCode::noUpdateFound));
    // The framework reports the same outcome twice, once as not found and once as the error that
    // ends the cycle. The second report must neither turn up to date into a failure nor repeat the
    // alert or the event.
    delegate->updaterDidFinishUpdateCycle(frameworkError(UpdateErrorCode::noUpdateFound));
    EXPECT_EQ(m.phase(), AppUpdatePhase::upToDate());
    EXPECT_EQ(m.lastCheckedAt(), clock->now());
    EXPECT_EQ(upToDateAlerts, QStringList{ QStringLiteral("0.1.0") });
    const QStringList events = updateEvents();
    EXPECT_EQ(events.count(QStringLiteral("event update_check check_mode=manual result=current")), 1);

    // From the settings page: no alert.
    m.checkForUpdates(false);
    delegate->updaterDidNotFindUpdate(frameworkError(UpdateErrorCode::noUpdateFound));
    EXPECT_EQ(upToDateAlerts.size(), 1);
}

// Each error arrives through the driver and again at the end of the cycle, yet gives one failure
// event. The stage depends on the error and on whether an update was already known.
TEST_F(AppUpdateManagerTest, ErrorsSetThePhaseTheirRulesGiveAndLogOneFailurePerCycle)
{
    const struct
    {
        const char *label;
        UpdateError error;
        // True reports a found update first, so the mode is background and the failure can be
        // retried. False runs a user check instead, which gives manual and a plain failure.
        bool updateKnown;
        // Split at the space below: "timeout check" becomes failure_kind=timeout
        // failure_stage=check.
        const char *logged; // failure_kind, failure_stage
        AppUpdatePhase::Kind phase;
    } rows[] = {
        { "corrupt feed", frameworkError(UpdateErrorCode::feedCorrupt), false, "corrupt check", AppUpdatePhase::Kind::failed },
        { "feed timed out", UpdateError(UpdateErrorDomain::network, platform::networkTimedOutCode, QStringLiteral("update.error.feed_corrupt")),
          false, "timeout check", AppUpdatePhase::Kind::failed },
        { "network while downloading", UpdateError(UpdateErrorDomain::network, 2, QStringLiteral("update.error.feed_corrupt")), true,
          "network download", AppUpdatePhase::Kind::retryableFailure },
        { "interrupted download", frameworkError(UpdateErrorCode::downloadFailed), true, "network download",
          AppUpdatePhase::Kind::retryableFailure },
        { "tampered archive", frameworkError(UpdateErrorCode::signatureFailed), true, "signature download",
          AppUpdatePhase::Kind::retryableFailure },
        { "escaping member", frameworkError(UpdateErrorCode::extractFailed), true, "corrupt extract",
          AppUpdatePhase::Kind::retryableFailure },
        { "install failed", frameworkError(UpdateErrorCode::installFailed), true, "permission install",
          AppUpdatePhase::Kind::retryableFailure },
        { "relaunch failed", frameworkError(UpdateErrorCode::relaunchFailed), true, "other relaunch",
          AppUpdatePhase::Kind::retryableFailure },
        { "unwritable installation", frameworkError(UpdateErrorCode::installLocationNotWritable), true, "location install",
          AppUpdatePhase::Kind::requiresApplicationsFolder },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        // Replaced before SetUp(), which hands the client to the new analytics service; otherwise
        // the failures of earlier rows would be counted again.
        client = std::make_shared<RecordingAnalyticsClient>();
        SetUp();
        auto &m = launch();
        m.start();
        if (row.updateKnown)
            delegate->updaterDidFindValidUpdate(item(QStringLiteral("2.1"), QStringLiteral("43")));
        else
            m.checkForUpdates(false);
        m.driverError(row.error);
        delegate->updaterDidFinishUpdateCycle(row.error);
        EXPECT_EQ(m.phase().kind, row.phase);
        // Every failing phase has to carry a text to show, including the one that asks for the
        // applications folder.
        EXPECT_FALSE(m.phase().message.isEmpty());
        const QStringList kindStage = QString::fromLatin1(row.logged).split(u' ');
        const QString mode = row.updateKnown ? QStringLiteral("background") : QStringLiteral("manual");
        QStringList failures = updateEvents();
        failures.removeIf([](const QString &line) { return !line.startsWith(QStringLiteral("event update_failed")); });
        EXPECT_EQ(failures, QStringList{ QStringLiteral("event update_failed check_mode=%1 failure_kind=%2 failure_stage=%3 result=failed")
                                             .arg(mode, kindStage[0], kindStage[1]) });
    }
}

// One failure event per cycle must not become one per error: the retry opens a new cycle, so the
// same download error is logged a second time.
TEST_F(AppUpdateManagerTest, ARetryAfterAFailureIsLoggedAndCanFailAgain)
{
    auto &m = launch();
    m.start();
    delegate->updaterDidFindValidUpdate(item(QStringLiteral("2.1"), QStringLiteral("43")));
    m.driverError(frameworkError(UpdateErrorCode::downloadFailed));
    m.performUpdateAction(true, std::nullopt);
    m.driverError(frameworkError(UpdateErrorCode::downloadFailed));
    QStringList events = updateEvents();
    EXPECT_EQ(events.count(QStringLiteral("event update_action_clicked check_mode=background surface=panel update_action=retry")), 1);
    events.removeIf([](const QString &line) { return !line.startsWith(QStringLiteral("event update_failed")); });
    EXPECT_EQ(events.size(), 2);
}

// The start error leaves the manager unconfigured but, unlike a missing feed, visible at once
// through phase and badge. The update action then shows the move alert instead of installing.
TEST_F(AppUpdateManagerTest, AnUnwritableInstallationAtStartOffersTheMoveAlert)
{
    startError = frameworkError(UpdateErrorCode::installLocationNotWritable);
    auto &m = launch();
    m.start();
    EXPECT_FALSE(m.isConfigured());
    EXPECT_EQ(m.phase().kind, AppUpdatePhase::Kind::requiresApplicationsFolder);
    EXPECT_TRUE(m.showsBadge());
    m.performUpdateAction(false, AnalyticsSurface::status);
    EXPECT_EQ(moveAlerts, 1);
    m.dismissUpdateBanner(AnalyticsSurface::home);
    // There is no version to dismiss here, so a fixed marker is stored in its place and hides the
    // banner in the same way.
    EXPECT_EQ(m.dismissedVersion(), QStringLiteral("__location__"));
    EXPECT_FALSE(m.shouldShowUpdateBanner());
    // No check ever ran, so the mode is unknown, and the failed start itself leaves no event.
    EXPECT_EQ(updateEvents(), (QStringList{
                                  QStringLiteral("event update_action_clicked check_mode=unknown surface=status update_action=move"),
                                  QStringLiteral("event update_action_clicked check_mode=unknown surface=home update_action=dismiss"),
                              }));
}

TEST_F(AppUpdateManagerTest, ADismissalLastsAcrossRelaunchesUntilAnotherVersion)
{
    {
        auto &m = launch();
        m.start();
        delegate->updaterDidFindValidUpdate(item(QStringLiteral("2.1"), QStringLiteral("43")));
        // Dismissing hides only the banner; the badge stays, so the update can still be found.
        m.dismissUpdateBanner(AnalyticsSurface::home);
        EXPECT_FALSE(m.shouldShowUpdateBanner());
        EXPECT_TRUE(m.showsBadge());
    }
    auto &m = launch();
    // Read before start(), so the dismissal comes from the settings and needs no updater.
    EXPECT_EQ(m.dismissedVersion(), QStringLiteral("2.1"));
    m.start();
    delegate->updaterDidFindValidUpdate(item(QStringLiteral("2.1"), QStringLiteral("43")));
    EXPECT_FALSE(m.shouldShowUpdateBanner());
    // The dismissal holds for one version only: 2.1 stays hidden, 2.2 brings the banner back.
    delegate->updaterDidFindValidUpdate(item(QStringLiteral("2.2"), QStringLiteral("44")));
    EXPECT_TRUE(m.shouldShowUpdateBanner());
    // A user check while the session runs brings the known update back and clears the dismissal.
    updater->inSession = true;
    m.checkForUpdates(false);
    EXPECT_EQ(m.dismissedVersion(), std::nullopt);
    // A further relaunch shows that the dismissal was cleared in the settings too, not just in
    // memory. It destroys the manager behind m, so this has to come last.
    EXPECT_EQ(launch().dismissedVersion(), std::nullopt);
}

} // namespace
