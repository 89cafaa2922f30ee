/*
 * Drives the analytics service from launch to delivery with a recording client, a clock that the
 * tests advance by hand and settings in a temporary file. The fixture keeps client, clock and
 * settings while it replaces the service, so a second launch behaves like a relaunch of the
 * application. A test launches, logs or sets values, advances the clock to the 900 ms
 * configuration fallback, and calls waitForDelivery before it reads what the client received.
 * Further tests cover windows that trigger configuration, the JSON-lines sink, and the standard
 * environment.
 */
#include "app/analytics/analyticsservice.h"

#include "platform/analytics/analyticsserviceclient.h"
#include "tests/app/analytics/analyticstestdoubles.h"
#include "tests/app/session/inisettingsstore.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <mutex>

using namespace tolvane;
using namespace std::chrono_literals;
using tolvane::test::makeTempDir;
using tolvane::test::ManualAnalyticsClock;
using tolvane::test::RecordingAnalyticsClient;
using tolvane::test::waitUntil;
using tolvane::test::writeFile;

namespace {

const QString analyticsCategory = QStringLiteral("io.brevix.Brevix.Analytics");
// BUNDLE_ID has to equal the bundle identifier that environment() supplies; a difference disables
// analytics, as the "bundle_mismatch" row shows.
const QByteArray validConfiguration = R"({"APP_ID": "app", "SENDER_ID": "sender", "BUNDLE_ID": "io.brevix.Brevix"})";

// ready can be changed through the fixture's shared pointer, so a test sets it before launching to
// choose the starting value of space_ready.
class FixedSpaceReadiness : public SpacePreviewReadiness
{
public:
    explicit FixedSpaceReadiness(bool ready) : ready(ready) { }
    bool isSpacePreviewReady() const override { return ready; }
    bool ready;
};

// Collects the messages of the analytics log category while it lives.
class AnalyticsLogCapture
{
public:
    AnalyticsLogCapture()
    {
        // Set before the handler is installed, because the handler is a static function and
        // reaches the capture only through this pointer.
        s_instance = this;
        m_previous = qInstallMessageHandler(&AnalyticsLogCapture::handle);
        // Debug messages of the category have to be enabled by rule, or they might never reach the
        // handler.
        QLoggingCategory::setFilterRules(analyticsCategory + QStringLiteral(".debug=true"));
    }
    // Undoes the constructor in reverse order, so the handler is gone before the pointer is
    // cleared.
    ~AnalyticsLogCapture()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
        s_instance = nullptr;
    }

    QStringList messages() const
    {
        // Qt calls the message handler on the thread that logs, so reading and appending share a
        // lock.
        std::lock_guard lock(m_mutex);
        return m_messages;
    }

private:
    // Messages of other categories are neither stored nor passed to the previous handler while the
    // capture lives.
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (s_instance && context.category && analyticsCategory == QLatin1String(context.category)) {
            std::lock_guard lock(s_instance->m_mutex);
            s_instance->m_messages.append(message);
        }
    }

    // There is one pointer for all instances, so captures must not overlap.
    static inline AnalyticsLogCapture *s_instance = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_messages;
};

class AnalyticsServiceTest : public testing::Test
{
protected:
    // Each test starts with an empty directory and a valid configuration file. Tests of bad
    // configuration replace or remove that file before they create the service.
    void SetUp() override
    {
        m_dir = makeTempDir();
        settingsFile = m_dir + QStringLiteral("/settings.ini");
        configurationFile = m_dir + QStringLiteral("/AnalyticsService-Info.json");
        writeFile(configurationFile, validConfiguration);
    }

    // Client, clock and readiness are shared with the fixture, while the settings store is a new
    // object over the same file. runningBuild is copied, so a test must change it before
    // launching.
    AnalyticsEnvironment environment()
    {
        AnalyticsEnvironment env;
        env.client = client;
        env.clock = clock;
        env.settings = std::make_shared<test::IniSettingsStore>(settingsFile);
        env.configurationFile = configurationFile;
        env.bundleIdentifier = QStringLiteral("io.brevix.Brevix");
        env.runningBuild = runningBuild;
        env.spacePreview = spacePreview;
        env.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
        return env;
    }

    // A fresh facade over the same settings, as after a relaunch.
    AnalyticsService &launch()
    {
        // The old service must be gone before the new one is built. Assignment alone would
        // construct the new one first, and for a moment two services would work on the same
        // settings and clock.
        service.reset();
        service = std::make_unique<AnalyticsService>(environment());
        return *service;
    }

    // Takes the service through the time fallback, with no window involved, and delivers what the
    // launch queued. A test that starts here already finds an app_launch event in the client.
    AnalyticsService &launchConfigured()
    {
        launch().logAppLaunch();
        clock->advance(900ms);
        // EXPECT is used because an ASSERT macro returns without a value and so cannot stand in a
        // function that returns a reference.
        EXPECT_EQ(service->configState(), AnalyticsService::ConfigState::configured);
        service->waitForDelivery();
        return *service;
    }

    // Each call opens the file anew. A value set on the temporary is written when it is destroyed
    // at the end of the statement, so a service launched next can read it.
    QSettings storedSettings() const { return QSettings(settingsFile, QSettings::IniFormat); }

    QStringList eventsWithout(const QString &event) const
    {
        QStringList events = client->events();
        // Matches by prefix, so it drops the event whatever its parameters, along with any event
        // whose name merely begins with the same text.
        events.removeIf([&event](const QString &line) { return line.startsWith(QStringLiteral("event ") + event); });
        return events;
    }

    std::shared_ptr<RecordingAnalyticsClient> client = std::make_shared<RecordingAnalyticsClient>();
    std::shared_ptr<ManualAnalyticsClock> clock = std::make_shared<ManualAnalyticsClock>();
    std::shared_ptr<FixedSpaceReadiness> spacePreview = std::make_shared<FixedSpaceReadiness>(false);
    // The update tests record build 43 as pending, so with this default the update counts as not
    // yet installed.
    QString runningBuild = QStringLiteral("42");
    QString settingsFile;
    QString configurationFile;
    std::unique_ptr<AnalyticsService> service;

private:
    QString m_dir;
};

// A valid set of two parameters for tests in which the content of the event does not matter.
AnalyticsParameters feature(AnalyticsFeature value)
{
    return AnalyticsParameters().set(AnalyticsParamKey::feature, toRaw(value)).set(AnalyticsParamKey::result, QStringLiteral("success"));
}

// Nothing may reach the client before configuration, and then the properties come first, although
// the coverage is set here after all three events were logged.
TEST_F(AnalyticsServiceTest, HoldsEventsUntilConfiguredThenSetsPropertiesBeforeThem)
{
    AnalyticsService &analytics = launch();
    analytics.logAppLaunch();
    analytics.log(AnalyticsEvent::featureUsed, feature(AnalyticsFeature::ocr));
    analytics.log(AnalyticsEvent::updateAvailable, AnalyticsParameters().set(AnalyticsParamKey::checkMode, QStringLiteral("manual")));
    analytics.setDefaultsCoverage(AnalyticsDefaultsCoverage::some);

    // At 899 ms the fallback is still pending; the next millisecond makes 900 and configures.
    clock->advance(899ms);
    analytics.waitForDelivery();
    EXPECT_EQ(analytics.configState(), AnalyticsService::ConfigState::scheduled);
    EXPECT_TRUE(client->calls().isEmpty());

    clock->advance(1ms);
    EXPECT_EQ(analytics.configState(), AnalyticsService::ConfigState::configured);
    analytics.waitForDelivery();
    EXPECT_EQ(client->configureCount(), 1);
    // space_ready and auto_check_enabled appear although the test sets neither: the service
    // supplies starting values by itself. The events keep the order in which they were logged.
    EXPECT_EQ(client->calls(),
        (QStringList {
            QStringLiteral("property space_ready=no"),
            QStringLiteral("property defaults_coverage=some"),
            QStringLiteral("property auto_check_enabled=no"),
            QStringLiteral("event app_launch launch_kind=first"),
            QStringLiteral("event feature_used feature=ocr result=success"),
            QStringLiteral("event update_available check_mode=manual"),
        }));
}

// With a client that is configured already, the service neither needs the configuration file nor
// calls configure, and delivery works as usual.
TEST_F(AnalyticsServiceTest, ClientConfiguredAlreadyIsUsedWithoutItsFile)
{
    client->setAlreadyConfigured(true);
    QFile::remove(configurationFile);
    launchConfigured();
    EXPECT_EQ(client->configureCount(), 0);
    EXPECT_EQ(client->events(), QStringList { QStringLiteral("event app_launch launch_kind=first") });
}

// One reason for configuration to fail. No file value means that the file is removed;
// optionsCreated false makes the client itself refuse to create options.
struct ConfigurationCase
{
    const char *label;
    std::optional<QByteArray> file;
    QString bundleIdentifier;
    bool optionsCreated;
};

void PrintTo(const ConfigurationCase &row, std::ostream *os)
{
    *os << row.label;
}

// Joins the fixture with a row parameter, so that the table tests can use launch(), client and
// clock.
class AnalyticsConfigurationFailure : public AnalyticsServiceTest, public testing::WithParamInterface<ConfigurationCase>
{
};

TEST_P(AnalyticsConfigurationFailure, DisablesAnalyticsForTheLaunch)
{
    const ConfigurationCase &row = GetParam();
    if (row.file)
        writeFile(configurationFile, *row.file);
    else
        QFile::remove(configurationFile);
    client->setOptionsAvailable(row.optionsCreated);
    AnalyticsEnvironment env = environment();
    env.bundleIdentifier = row.bundleIdentifier;
    // Created before the service so that it sees all its messages, and destroyed after it.
    AnalyticsLogCapture log;
    AnalyticsService analytics(env);

    // The event and the property are queued before the failure is known, and both must be
    // discarded with it.
    analytics.logAppLaunch();
    analytics.setSpacePreviewReady(true);
    clock->advance(900ms);
    EXPECT_EQ(analytics.configState(), AnalyticsService::ConfigState::disabled);
    // Calls made after the failure must be ignored as well, and ten more seconds show that no
    // later attempt to configure follows.
    analytics.log(AnalyticsEvent::featureUsed, feature(AnalyticsFeature::crop));
    analytics.setAutoCheckEnabled(true);
    clock->advance(10s);
    analytics.waitForDelivery();

    EXPECT_EQ(client->configureCount(), 0);
    EXPECT_TRUE(client->calls().isEmpty());
    // The cause is reported once for the launch, not again for each call that is ignored.
    EXPECT_EQ(log.messages().filter(QStringLiteral("disabled")).size(), 1);
}

// Each row breaks a single condition. For example, "sender_not_string" holds the number 7 where a
// text is required, and "options_not_created" has a good file but a client that returns no
// options.
INSTANTIATE_TEST_SUITE_P(Causes, AnalyticsConfigurationFailure,
    testing::Values(ConfigurationCase { "no_file", std::nullopt, QStringLiteral("io.brevix.Brevix"), true },
        ConfigurationCase { "not_json", QByteArray("<plist/>"), QStringLiteral("io.brevix.Brevix"), true },
        ConfigurationCase { "empty_app_id", R"({"APP_ID": "", "SENDER_ID": "s", "BUNDLE_ID": "io.brevix.Brevix"})", QStringLiteral("io.brevix.Brevix"), true },
        ConfigurationCase {
            "sender_not_string", R"({"APP_ID": "a", "SENDER_ID": 7, "BUNDLE_ID": "io.brevix.Brevix"})", QStringLiteral("io.brevix.Brevix"), true },
        ConfigurationCase { "no_bundle_entry", R"({"APP_ID": "a", "SENDER_ID": "s"})", QStringLiteral("io.brevix.Brevix"), true },
        ConfigurationCase { "bundle_mismatch", validConfiguration, QStringLiteral("io.brevix.Other"), true },
        ConfigurationCase { "no_bundle_identifier", validConfiguration, QString(), true },
        ConfigurationCase { "options_not_created", validConfiguration, QStringLiteral("io.brevix.Brevix"), false }),
    [](const auto &info) { return std::string(info.param.label); });

// The launch event takes one of the 128 places, so the loop's 128 events make 129 and the last of
// them is dropped.
TEST_F(AnalyticsServiceTest, QueueKeeps128EventsAndReportsTheDroppedOne)
{
    AnalyticsLogCapture log;
    AnalyticsService &analytics = launch();
    analytics.logAppLaunch();
    for (int i = 0; i < 128; ++i)
        analytics.log(AnalyticsEvent::featureUsed, feature(AnalyticsFeature::trim));
    clock->advance(900ms);
    analytics.waitForDelivery();

    const QStringList events = client->events();
    ASSERT_EQ(events.size(), 128);
    EXPECT_EQ(events.front(), QStringLiteral("event app_launch launch_kind=first"));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("Dropped 1 queued analytics packets")));

    analytics.log(AnalyticsEvent::featureUsed, feature(AnalyticsFeature::speed));
    analytics.waitForDelivery();
    EXPECT_EQ(client->events().size(), 129) << "the queue is free again after the batch";
    // Still one message: the dropped count was reset with the batch that reported it, so the later
    // delivery has nothing to report.
    EXPECT_EQ(log.messages().filter(QStringLiteral("Dropped")).size(), 1);
}

struct LogCase
{
    const char *label;
    AnalyticsParameters parameters;
    bool delivered;
};

void PrintTo(const LogCase &row, std::ostream *os)
{
    *os << row.label;
}

// Thirteen different keys with values from their vocabularies.
AnalyticsParameters vocabularyParameters(int count)
{
    // The order matters. The first three entries include neither outputFormat nor fileKind, so
    // rows that set one of these on a set of three add a fourth parameter instead of replacing
    // one. count may be at most 13, one more than a packet accepts.
    const std::pair<AnalyticsParamKey, const char *> entries[] = {
        { AnalyticsParamKey::launchKind, "first" },
        { AnalyticsParamKey::origin, "menu" },
        { AnalyticsParamKey::surface, "panel" },
        { AnalyticsParamKey::stepName, "welcome" },
        { AnalyticsParamKey::spaceState, "off" },
        { AnalyticsParamKey::result, "success" },
        { AnalyticsParamKey::assocGroup, "pdf" },
        { AnalyticsParamKey::priorState, "none" },
        { AnalyticsParamKey::previewSource, "drop" },
        { AnalyticsParamKey::fileKind, "pdf" },
        { AnalyticsParamKey::textMode, "log" },
        { AnalyticsParamKey::handoffAction, "edit" },
        { AnalyticsParamKey::transport, "url" },
    };
    AnalyticsParameters parameters;
    for (int i = 0; i < count; ++i)
        parameters.set(entries[i].first, QLatin1String(entries[i].second));
    return parameters;
}

class AnalyticsLogValidation : public AnalyticsServiceTest, public testing::WithParamInterface<LogCase>
{
};

TEST_P(AnalyticsLogValidation, DeliversOnlyValidSetsWhole)
{
    // The service is configured first, so an event that does not arrive was refused and is not
    // just waiting.
    AnalyticsService &analytics = launchConfigured();
    analytics.log(AnalyticsEvent::documentOutput, GetParam().parameters);
    analytics.waitForDelivery();
    const QStringList events = eventsWithout(QStringLiteral("app_launch"));
    if (!GetParam().delivered) {
        EXPECT_TRUE(events.isEmpty()) << events.join(QLatin1Char('\n')).toStdString();
        return;
    }
    ASSERT_EQ(events.size(), 1);
    // The recorded line has one "=" per parameter and the values contain none, so the count shows
    // that no parameter was lost.
    EXPECT_EQ(events.front().count(QLatin1Char('=')), qsizetype(GetParam().parameters.values.size()));
}

// In the refused rows with a base of three, those three are valid and the one added value is not.
// The event must disappear as a whole, not go out without that value. The rows with a path and a
// file name show that log() also checks the vocabulary of the key.
INSTANTIATE_TEST_SUITE_P(Sets, AnalyticsLogValidation,
    testing::Values(LogCase { "twelve_parameters", vocabularyParameters(12), true }, LogCase { "thirteen_parameters", vocabularyParameters(13), false },
        LogCase { "no_parameters", {}, true }, LogCase { "empty_value", vocabularyParameters(3).set(AnalyticsParamKey::outputFormat, QString()), false },
        LogCase { "value_too_long", vocabularyParameters(3).set(AnalyticsParamKey::outputFormat, QString(101, QLatin1Char('p'))), false },
        LogCase { "file_path", vocabularyParameters(3).set(AnalyticsParamKey::fileKind, QStringLiteral("/home/ada/Secret plans.md")), false },
        LogCase { "file_name", vocabularyParameters(3).set(AnalyticsParamKey::outputFormat, QStringLiteral("Secret plans.md")), false }),
    [](const auto &info) { return std::string(info.param.label); });

// The recorded line ends after the event's name, so an empty set adds nothing to it.
TEST_F(AnalyticsServiceTest, EventWithoutParametersHasNoDictionary)
{
    AnalyticsService &analytics = launchConfigured();
    analytics.log(AnalyticsEvent::updateAvailable, {});
    analytics.waitForDelivery();
    EXPECT_EQ(eventsWithout(QStringLiteral("app_launch")), QStringList { QStringLiteral("event update_available") });
}

TEST_F(AnalyticsServiceTest, SameValueTwiceIsHandedOverOnce)
{
    AnalyticsService &analytics = launchConfigured();
    analytics.setSpacePreviewReady(true);
    // Delivering between the two calls makes the second one compare with the value already sent,
    // not with one still pending.
    analytics.waitForDelivery();
    analytics.setSpacePreviewReady(true);
    analytics.waitForDelivery();
    // The "no" comes from the launch, where the readiness object reports false.
    EXPECT_EQ(client->properties().filter(QStringLiteral("space_ready")),
        (QStringList { QStringLiteral("property space_ready=no"), QStringLiteral("property space_ready=yes") }));
}

// Three values can apply before configuration: the starting "yes", then "no", then "yes". They
// share one pending place, so a single "yes" goes out.
TEST_F(AnalyticsServiceTest, OnlyTheLatestValueBeforeConfigurationSurvives)
{
    spacePreview->ready = true;
    AnalyticsService &analytics = launch();
    analytics.setSpacePreviewReady(false);
    analytics.setSpacePreviewReady(true);
    analytics.logAppLaunch();
    clock->advance(900ms);
    analytics.waitForDelivery();
    EXPECT_EQ(client->properties().filter(QStringLiteral("space_ready")), QStringList { QStringLiteral("property space_ready=yes") });
}

// The launch has already sent "yes". While the client is held, "no" and then "yes" are set, and
// since the last value equals the sent one, nothing more may follow.
TEST_F(AnalyticsServiceTest, ChangeTakenBackBeforeTheDrainSendsNothingStale)
{
    spacePreview->ready = true;
    AnalyticsService &analytics = launchConfigured();
    client->hold();
    analytics.log(AnalyticsEvent::featureUsed, feature(AnalyticsFeature::rotate));
    // Waits until the client is really stuck in the event's delivery. Otherwise "no" could be
    // picked up before it is taken back.
    ASSERT_TRUE(waitUntil([this] { return client->isBlocked(); }));
    analytics.setSpacePreviewReady(false);
    analytics.setSpacePreviewReady(true);
    // Has to come before waitForDelivery, as delivery cannot finish while the client is held.
    client->release();
    analytics.waitForDelivery();
    EXPECT_EQ(client->properties().filter(QStringLiteral("space_ready")), QStringList { QStringLiteral("property space_ready=yes") });
}

// The stored state that a launch finds, and the launch_kind it must report.
struct LaunchCase
{
    const char *label;
    bool seenBefore;
    bool onboardingCompleted;
    QStringList recentFiles;
    const char *kind;
};

void PrintTo(const LaunchCase &row, std::ostream *os)
{
    *os << row.label;
}

class AnalyticsLaunchKind : public AnalyticsServiceTest, public testing::WithParamInterface<LaunchCase>
{
};

TEST_P(AnalyticsLaunchKind, FollowsTheFlagOnboardingAndRecentFiles)
{
    const LaunchCase &row = GetParam();
    {
        // The block ends before the launch so that the settings object is destroyed and its values
        // are in the file when the service reads them.
        QSettings settings = storedSettings();
        if (row.seenBefore)
            settings.setValue(QStringLiteral("analytics.firstLaunchSeen"), true);
        settings.setValue(QStringLiteral("pref.onboarding.completed"), row.onboardingCompleted);
        settings.setValue(QStringLiteral("pref.recentFilePaths"), row.recentFiles);
    }
    launchConfigured();
    EXPECT_EQ(client->events().value(0), QStringLiteral("event app_launch launch_kind=") + QLatin1String(row.kind));
    // The flag is set whatever kind was reported, which is why the second launch below counts as
    // "returning" in every row.
    EXPECT_TRUE(storedSettings().value(QStringLiteral("analytics.firstLaunchSeen")).toBool());

    launchConfigured();
    // The client is kept across launches, so index 1 is the launch event of the second service.
    EXPECT_EQ(client->events().value(1), QStringLiteral("event app_launch launch_kind=returning"));
}

// Completed onboarding or recent files without the flag point to earlier use that was not
// recorded. Such a launch is "unknown", since neither "first" nor "returning" is certain.
INSTANTIATE_TEST_SUITE_P(Launches, AnalyticsLaunchKind,
    testing::Values(LaunchCase { "first", false, false, {}, "first" }, LaunchCase { "returning", true, false, {}, "returning" },
        LaunchCase { "onboarded_without_flag", false, true, {}, "unknown" },
        LaunchCase { "recent_files_without_flag", false, false, { QStringLiteral("/tmp/a.md") }, "unknown" }),
    [](const auto &info) { return std::string(info.param.label); });

// A recorded update and what the next launch makes of it. storedCheckMode replaces the stored text
// after recording, to imitate a value that cannot be parsed.
struct UpdateCase
{
    const char *label;
    std::chrono::seconds recordedAgo;
    QString runningBuild;
    std::optional<const char *> storedCheckMode; // overrides what was recorded
    std::optional<const char *> reportedCheckMode;
    bool keysKept;
};

void PrintTo(const UpdateCase &row, std::ostream *os)
{
    *os << row.label;
}

class AnalyticsInstalledUpdate : public AnalyticsServiceTest, public testing::WithParamInterface<UpdateCase>
{
};

TEST_P(AnalyticsInstalledUpdate, IsReportedOnceTheRunningBuildMatches)
{
    const UpdateCase &row = GetParam();
    // Each row records build 43. This service does not log its launch, so the event expected below
    // comes from the relaunch.
    launch().recordPendingUpdate(QStringLiteral("43"), AnalyticsCheckMode::background);
    if (row.storedCheckMode)
        storedSettings().setValue(QStringLiteral("analytics.pendingUpdate.checkMode"), QLatin1String(*row.storedCheckMode));
    // The same clock stamped the record, so advancing it gives the record its age.
    clock->advance(row.recordedAgo);
    // Must precede the launch, because environment() copies the build when the service is created.
    runningBuild = row.runningBuild;
    launchConfigured();

    const QStringList installed = client->events().filter(QStringLiteral("update_installed"));
    if (row.reportedCheckMode) {
        ASSERT_EQ(installed.size(), 1);
        EXPECT_EQ(installed.front(),
            QStringLiteral("event update_installed check_mode=") + QLatin1String(*row.reportedCheckMode) + QStringLiteral(" result=success"));
        EXPECT_EQ(client->events().value(0), QStringLiteral("event app_launch launch_kind=first"));
    } else {
        EXPECT_TRUE(installed.isEmpty());
    }
    QSettings settings = storedSettings();
    // The three keys belong together and must be kept or removed as a group.
    for (const char *key : { "analytics.pendingUpdate.targetBuild", "analytics.pendingUpdate.checkMode", "analytics.pendingUpdate.timestamp" })
        EXPECT_EQ(settings.contains(QLatin1String(key)), row.keysKept) << key;
}

// An update is reported when the running build is 43 and the record is fresh enough. At eight days
// it is dropped unreported and its keys are removed. With build 42 or no build the keys stay, so a
// later launch can still report it. "Background" with a capital is not a valid mode, yet the
// update is reported, with "unknown".
INSTANTIATE_TEST_SUITE_P(Relaunches, AnalyticsInstalledUpdate,
    testing::Values(UpdateCase { "installed_an_hour_ago", 1h, QStringLiteral("43"), std::nullopt, "background", false },
        UpdateCase { "build_still_differs", 1h, QStringLiteral("42"), std::nullopt, std::nullopt, true },
        UpdateCase { "older_than_seven_days", 8 * 24h, QStringLiteral("43"), std::nullopt, std::nullopt, false },
        UpdateCase { "unreadable_check_mode", 1h, QStringLiteral("43"), "Background", "unknown", false },
        UpdateCase { "no_running_build", 1h, QString(), std::nullopt, std::nullopt, true }),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(AnalyticsServiceTest, RecordedUpdateStoresBuildModeAndTime)
{
    launch().recordPendingUpdate(QStringLiteral("43"), AnalyticsCheckMode::manual);
    QSettings settings = storedSettings();
    EXPECT_EQ(settings.value(QStringLiteral("analytics.pendingUpdate.targetBuild")).toString(), QStringLiteral("43"));
    EXPECT_EQ(settings.value(QStringLiteral("analytics.pendingUpdate.checkMode")).toString(), QStringLiteral("manual"));
    // The time is stored in whole seconds since the epoch, taken from the service's clock and not
    // from the system's.
    EXPECT_DOUBLE_EQ(settings.value(QStringLiteral("analytics.pendingUpdate.timestamp")).toDouble(), double(clock->now().toSecsSinceEpoch()));
}

// Begins with a configured service, so a preview event that is logged reaches the client at once
// and the tests measure only the preview's own delay.
class AnalyticsPreviewOpened : public AnalyticsServiceTest
{
protected:
    void SetUp() override
    {
        AnalyticsServiceTest::SetUp();
        launchConfigured();
    }

    QStringList opened()
    {
        // Waits first, so that an empty result means that nothing was logged and not that delivery
        // is still under way.
        service->waitForDelivery();
        return client->events().filter(QStringLiteral("preview_opened"));
    }

    static AnalyticsParameters context(FileCategory category)
    {
        return AnalyticsParameters::documentContext(AnalyticsSurface::panel, AnalyticsPreviewSource::spaceGlim, category);
    }

    static QString line(const char *fileKind)
    {
        // The keys are written in the order of the recorded line, which differs from the order of
        // the arguments to documentContext.
        return QStringLiteral("event preview_opened file_kind=") + QLatin1String(fileKind) + QStringLiteral(" preview_source=space_glim surface=panel");
    }

    // Two different ids for two loads; the service uses them to tell which pending preview a flush
    // means.
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    static bool stillShown() { return true; }
};

// The second schedule, at 200 ms, starts its own delay of 350 ms. At 549 ms nothing has been
// logged, although the first would have been due at 350, and at 550 ms only the PDF is reported.
TEST_F(AnalyticsPreviewOpened, LaterScheduleReplacesTheEarlierOne)
{
    service->schedulePreviewOpened(first, context(FileCategory::markdown), stillShown);
    clock->advance(200ms);
    service->schedulePreviewOpened(second, context(FileCategory::pdf), stillShown);
    clock->advance(349ms);
    EXPECT_TRUE(opened().isEmpty());
    clock->advance(1ms);
    EXPECT_EQ(opened(), QStringList { line("pdf") });
    clock->advance(1s);
    EXPECT_EQ(opened().size(), 1);
}

// A flush that names another load must neither log the pending preview nor cancel it; it still
// fires after its full delay.
TEST_F(AnalyticsPreviewOpened, FlushOfAnotherGenerationLeavesItPending)
{
    service->schedulePreviewOpened(first, context(FileCategory::image), stillShown);
    service->flushPendingPreviewOpened(second);
    EXPECT_TRUE(opened().isEmpty());
    clock->advance(350ms);
    EXPECT_EQ(opened(), QStringList { line("image") });
}

TEST_F(AnalyticsPreviewOpened, FlushLogsAtOnceAndOnlyOnce)
{
    // The empty QUuid is only a marker for "use the id of this round", since load is created
    // inside the loop.
    for (const std::optional<QUuid> &generation : { std::optional<QUuid>(), std::optional<QUuid>(QUuid()) }) {
        SCOPED_TRACE(generation ? "matching generation" : "any generation");
        const QUuid load = QUuid::createUuid();
        // The client collects events over both rounds, so each round compares with the count at
        // its start.
        const qsizetype before = opened().size();
        service->schedulePreviewOpened(load, context(FileCategory::video), stillShown);
        service->flushPendingPreviewOpened(generation ? std::optional<QUuid>(load) : std::nullopt);
        EXPECT_EQ(opened().size(), before + 1);
        // Runs well past the 350 ms delay, to show that the flush also removed the timer and no
        // second event follows.
        clock->advance(1s);
        EXPECT_EQ(opened().size(), before + 1);
    }
}

// Two ways to end without an event. The first preview's condition is false when its delay runs
// out. The second is cancelled, after which neither time nor a flush may bring it back.
TEST_F(AnalyticsPreviewOpened, NothingIsLoggedWhenCancelledOrNoLongerValid)
{
    bool valid = false;
    service->schedulePreviewOpened(first, context(FileCategory::audio), [&valid] { return valid; });
    clock->advance(350ms);
    service->schedulePreviewOpened(second, context(FileCategory::audio), stillShown);
    service->cancelPendingPreviewOpened();
    clock->advance(1s);
    service->flushPendingPreviewOpened();
    EXPECT_TRUE(opened().isEmpty());
}

// The origin is stored when the authorization begins, because the application may be relaunched
// before it ends. Taking it removes the stored key, so the second call falls back to its argument.
TEST_F(AnalyticsServiceTest, AccessibilityOriginSurvivesARelaunchOnce)
{
    launch().beginAccessibilityAuthorization(AnalyticsOrigin::settings);
    AnalyticsService &relaunched = launch();
    EXPECT_EQ(relaunched.takeAccessibilityAuthorizationOrigin(AnalyticsOrigin::onboarding), AnalyticsOrigin::settings);
    EXPECT_FALSE(storedSettings().contains(QStringLiteral("analytics.pendingAccessibility.origin")));
    EXPECT_EQ(relaunched.takeAccessibilityAuthorizationOrigin(AnalyticsOrigin::onboarding), AnalyticsOrigin::onboarding);
}

TEST_F(AnalyticsServiceTest, AccessibilityOriginInProgressWins)
{
    AnalyticsService &analytics = launch();
    analytics.beginAccessibilityAuthorization(AnalyticsOrigin::replay);
    // Changes the stored value behind the service's back. The origin held in memory must win, and
    // the stored one must still be removed, or a later launch would pick it up.
    storedSettings().setValue(QStringLiteral("analytics.pendingAccessibility.origin"), QStringLiteral("menu"));
    EXPECT_EQ(analytics.takeAccessibilityAuthorizationOrigin(AnalyticsOrigin::onboarding), AnalyticsOrigin::replay);
    EXPECT_FALSE(storedSettings().contains(QStringLiteral("analytics.pendingAccessibility.origin")));
}

// "Settings" is not the raw value "settings", so the caller's default is used. Unlike an origin
// that can be read, the stored text is left in place.
TEST_F(AnalyticsServiceTest, UnreadableStoredOriginGivesTheDefaultAndStays)
{
    storedSettings().setValue(QStringLiteral("analytics.pendingAccessibility.origin"), QStringLiteral("Settings"));
    EXPECT_EQ(launch().takeAccessibilityAuthorizationOrigin(AnalyticsOrigin::welcome), AnalyticsOrigin::welcome);
    EXPECT_TRUE(storedSettings().contains(QStringLiteral("analytics.pendingAccessibility.origin")));
}

// The clock is never advanced, so the 900 ms fallback cannot fire and only the drawn window can
// have caused the configuration.
TEST_F(AnalyticsServiceTest, FirstDrawnWindowConfiguresBeforeTheFallback)
{
    AnalyticsService &analytics = launch();
    analytics.logAppLaunch();
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(waitUntil([&analytics] { return analytics.configState() == AnalyticsService::ConfigState::configured; }));
    analytics.waitForDelivery();
    EXPECT_EQ(client->events(), QStringList { QStringLiteral("event app_launch launch_kind=first") });
}

TEST_F(AnalyticsServiceTest, StatusLevelPanelDoesNotCountAsFirstWindow)
{
    AnalyticsService &analytics = launch();
    analytics.logAppLaunch();
    QWidget panel(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    panel.resize(200, 100);
    panel.show();
    // The panel must really be on screen, or the test would pass simply because nothing was drawn.
    ASSERT_TRUE(waitUntil([&panel] { return panel.windowHandle() && panel.windowHandle()->isExposed(); }));
    panel.repaint();
    // Gives a configuration posted to the event loop the chance to run, so that "scheduled"
    // afterwards means the panel was ignored.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(analytics.configState(), AnalyticsService::ConfigState::scheduled);

    // Ignoring the panel must leave the fallback working.
    clock->advance(900ms);
    EXPECT_EQ(analytics.configState(), AnalyticsService::ConfigState::configured);
}

// The whole road through our own client to its JSON-lines sink, with the shipped configuration file.
TEST_F(AnalyticsServiceTest, SinkFileRecordsWhatWouldBeSent)
{
    const QString sink = makeTempDir() + QStringLiteral("/analytics.jsonl");
    // Written before the client is created, from the same settings file that the client is given.
    QSettings(settingsFile, QSettings::IniFormat).setValue(QLatin1String(platform::AnalyticsServiceClient::sinkFileSetting), sink);
    AnalyticsEnvironment env = environment();
    env.client = std::make_shared<platform::AnalyticsServiceClient>(settingsFile);
    env.configurationFile = QStringLiteral(":/tolvane/AnalyticsService-Info.json");
    AnalyticsService analytics(env);

    analytics.logAppLaunch();
    // The path is not in the vocabulary of file_command, so this event must be refused before it
    // gets to the client; the valid one after it must still arrive.
    analytics.log(AnalyticsEvent::fileAction, AnalyticsParameters().set(AnalyticsParamKey::fileCommand, QStringLiteral("/home/ada/diary.md")));
    analytics.log(AnalyticsEvent::fileAction, AnalyticsParameters().set(AnalyticsParamKey::fileCommand, QStringLiteral("reveal")));
    clock->advance(900ms);
    ASSERT_EQ(analytics.configState(), AnalyticsService::ConfigState::configured);
    analytics.waitForDelivery();

    QFile file(sink);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Searches the raw bytes, so the name would be found in any field and not just in those that
    // are read below.
    EXPECT_FALSE(content.contains("diary"));
    QStringList records;
    for (const QByteArray &line : content.split('\n')) {
        // Splitting at line ends leaves an empty piece after the last record.
        if (line.isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        QString record = object.value(QStringLiteral("type")).toString() + QLatin1Char(' ') + object.value(QStringLiteral("name")).toString();
        // Properties carry a value and events may carry parameters, so both kinds can be reduced
        // to one comparable line.
        if (object.contains(QStringLiteral("value")))
            record += QLatin1Char('=') + object.value(QStringLiteral("value")).toString();
        if (object.contains(QStringLiteral("parameters")))
            record += QLatin1Char(' ') + QString::fromUtf8(QJsonDocument(object.value(QStringLiteral("parameters")).toObject()).toJson(QJsonDocument::Compact));
        records.append(record);
    }
    // defaults_coverage is "unknown" because the test never sets it, yet it is sent all the same.
    EXPECT_EQ(records,
        (QStringList {
            QStringLiteral("user_property space_ready=no"),
            QStringLiteral("user_property defaults_coverage=unknown"),
            QStringLiteral("user_property auto_check_enabled=no"),
            QStringLiteral(R"(event app_launch {"launch_kind":"first"})"),
            QStringLiteral(R"(event file_action {"file_command":"reveal"})"),
        }));
}

} // namespace

namespace {

// statusLevel true means that the window must not count as the first window that triggers
// configuration.
struct WindowCase
{
    const char *label;
    Qt::WindowFlags flags;
    bool statusLevel;
};

void PrintTo(const WindowCase &row, std::ostream *os)
{
    *os << row.label;
}

class AnalyticsStatusLevelWindow : public testing::TestWithParam<WindowCase>
{
};

TEST_P(AnalyticsStatusLevelWindow, LeavesOutOnlyOnTopPanelsMenusAndTips)
{
    // The window is never shown, so the answer must follow from its flags alone.
    QWindow window;
    window.setFlags(GetParam().flags);
    EXPECT_EQ(isStatusLevelWindow(window), GetParam().statusLevel);
}

// Staying on top is not enough, nor is being a tool window; only both together count, while menus
// and tool tips count by type. In Qt, Tool contains the bits of Popup, so the plain "panel" row
// fails if the code tests for the popup bits without comparing the whole window type.
INSTANTIATE_TEST_SUITE_P(Kinds, AnalyticsStatusLevelWindow,
    testing::Values(WindowCase { "plain_window", Qt::Window, false }, WindowCase { "dialog", Qt::Dialog, false }, WindowCase { "panel", Qt::Tool, false },
        WindowCase { "on_top_window", Qt::Window | Qt::WindowStaysOnTopHint, false }, WindowCase { "on_top_panel", Qt::Tool | Qt::WindowStaysOnTopHint, true },
        WindowCase { "menu", Qt::Popup, true }, WindowCase { "tool_tip", Qt::ToolTip, true }),
    [](const auto &info) { return std::string(info.param.label); });

// The shipped client configuration must name the application's own bundle, or analytics stays off.
TEST(AnalyticsStandardEnvironment, ConfigurationMatchesTheApplicationManifest)
{
    // The path is built from the fixtures directory set at compile time, so the test reads the
    // manifest in the source tree.
    QFile manifest(QStringLiteral(TOLVANE_FIXTURES_DIR "/../../app/manifest/Info.json"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    const QString bundleIdentifier = QJsonDocument::fromJson(manifest.readAll()).object().value(QStringLiteral("CFBundleIdentifier")).toString();

    const AnalyticsEnvironment environment = AnalyticsEnvironment::standard();
    const auto options = environment.client->createOptions(environment.configurationFile);
    // Asserted first, because the next line reads through the optional result.
    ASSERT_TRUE(options);
    EXPECT_EQ(options->bundleId, bundleIdentifier);
    // The standard client does not start out configured, so the service will depend on the
    // configuration file checked above.
    EXPECT_FALSE(environment.client->hasConfiguredDefaultInstance());
}

} // namespace
