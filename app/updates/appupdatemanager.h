#pragma once

#include "app/chrome/appupdatephase.h"
#include "app/analytics/analyticsclock.h"
#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsparamkey.h"
#include "app/analytics/analyticsvalues.h"
#include "app/session/settingsstore.h"
#include "app/updates/automaticupdatechecks.h"
#include "platform/update/softwareupdater.h"
#include "platform/update/updateconfiguration.h"

#include <QDateTime>
#include <QJsonObject>

#include <functional>
#include <memory>
#include <optional>

namespace tolvane {

class AnalyticsService;

// The part of the immediate-install driver that the manager drives.
class ImmediateInstallDriver
{
public:
    virtual ~ImmediateInstallDriver() = default;
    // Resumes a held, running or active update; false when nothing was pending.
    virtual bool beginImmediateInstall() = 0;
    virtual void setPerformingImmediateUpdate(bool performing) = 0;
    // Brings the updater's progress window to the front.
    virtual void showUpdateInFocus() = 0;
};

class AppUpdateManager;

// What the manager depends on, so that tests can hand it their own.
struct AppUpdateEnvironment
{
    // The application's manifest (Info.json): feed, key and running version.
    QJsonObject manifest;
    std::shared_ptr<AnalyticsClock> clock;
    // Keeps the dismissed banner and, while there is no updater, the automatic-check choice.
    std::shared_ptr<SettingsStore> settings;
    AnalyticsService *analytics = nullptr;
    std::function<std::unique_ptr<ImmediateInstallDriver>(AppUpdateManager &)> makeDriver;
    std::function<std::unique_ptr<platform::SoftwareUpdater>(const platform::UpdateConfiguration &,
                                                              platform::SoftwareUpdaterDelegate &, ImmediateInstallDriver &)>
        makeUpdater;

    // The windows it opens and the questions it asks; each may be left empty.
    std::function<void()> activateApplication;
    std::function<void(const QString &runningVersion)> showUpToDateAlert;
    std::function<void()> showMoveAlert;
    std::function<bool()> canCloseAllDocuments;
    std::function<bool()> canCloseQuickPanel;
    std::function<void()> closeQuickPanel;
    // Starts telling manager when the machine wakes (machineDidWake); unset: no wake checks.
    std::function<void(AppUpdateManager &manager)> watchWake;
};

// Keeps the application up to date: starts the updater when the manifest names a feed and a
// key, runs background checks at launch, on activation and on wake (at most one per 900 s),
// carries a found update to an immediate install, and publishes the phase the badge shows.
// Records each check cycle in usage analytics. GUI thread only.
class AppUpdateManager : public AppUpdatePhaseSource, public AutomaticUpdateChecks, private platform::SoftwareUpdaterDelegate
{
    Q_OBJECT

public:
    static constexpr auto dismissedBannerKey = "pref.update.dismissedBannerVersion";
    static constexpr qint64 backgroundInterval = 900; // seconds

    explicit AppUpdateManager(AppUpdateEnvironment environment, QObject *parent = nullptr);
    ~AppUpdateManager() override;

    // The application's manager, created on first use.
    static AppUpdateManager &shared();
    // The manifest's "CFBundleShortVersionString", or "1.0.0".
    static QString currentVersionString(const QJsonObject &manifest);

    AppUpdatePhase phase() const override { return m_phase; }
    std::optional<QDateTime> lastCheckedAt() const { return m_lastCheckedAt; }
    std::optional<QString> dismissedVersion() const { return m_dismissedVersion; }
    bool isConfigured() const { return m_isConfigured; }

    bool automaticallyChecksForUpdates() const override { return m_automaticallyChecks; }
    void setAutomaticallyChecksForUpdates(bool enabled);

    std::function<void(bool showsBadge)> onBadgeChange;

    void start();
    void checkForUpdates(bool fromMenu);
    void performUpdateAction(bool fromQuickPanel, AnalyticsSurface surface) override;
    void performUpdateAction(bool fromQuickPanel, std::optional<AnalyticsSurface> surface);
    void dismissUpdateBanner(AnalyticsSurface surface) override;
    bool showsBadge() const;
    bool shouldShowUpdateBanner() const;

    // Activation and wake.
    void applicationBecameActive() { backgroundCheck(false); }
    void machineDidWake() { backgroundCheck(false); }

    // The immediate-install driver's hooks.
    bool shouldInstallImmediately() const { return m_installationRequested; }
    void driverReadyToInstall();
    void driverInstallStarted();
    void driverError(const platform::UpdateError &error);

Q_SIGNALS:
    void automaticChecksChanged();
    void dismissedVersionChanged();

private:
    void updaterDidFindValidUpdate(const platform::AppcastItem &item) override;
    void updaterDidNotFindUpdate(const platform::UpdateError &error) override;
    void updaterDidFinishUpdateCycle(const std::optional<platform::UpdateError> &error) override;

    void backgroundCheck(bool force);
    void noUpdateFound();
    void reportFailure(AnalyticsOutputAction stage, AnalyticsFailureKind kind);
    void setPhase(AppUpdatePhase phase);
    AppUpdatePhase availablePhase() const;
    AnalyticsCheckMode eventCheckMode() const;
    QString bannerKey() const;
    void setDismissedVersion(std::optional<QString> version);
    void logEvent(AnalyticsEvent event, std::initializer_list<std::pair<AnalyticsParamKey, QString>> parameters);
    void activate();
    void focusUpdateWindow();

    AppUpdateEnvironment m_env;
    AppUpdatePhase m_phase;
    std::optional<QDateTime> m_lastCheckedAt;
    std::optional<QString> m_dismissedVersion;
    bool m_automaticallyChecks = true;
    bool m_hasStarted = false;
    bool m_isConfigured = false;
    std::optional<AvailableUpdate> m_availableUpdate;
    QString m_availableBuild;
    bool m_readyToInstall = false;
    bool m_installationRequested = false;
    bool m_manualCheckInitiatedFromMenu = false;
    bool m_didReportNoUpdate = false;
    std::optional<QDateTime> m_lastScheduledCheck;
    AnalyticsCheckMode m_activeCheckMode = AnalyticsCheckMode::unknown;
    AnalyticsCheckMode m_discoveredCheckMode = AnalyticsCheckMode::unknown;
    quint64 m_checkSequence = 0;
    quint64 m_reportedAvailableCycle = 0;
    quint64 m_reportedReadyCycle = 0;
    quint64 m_installAttemptSequence = 0;
    quint64 m_reportedInstallStartedAttempt = 0;
    bool m_reportedFailureInCycle = false;
    std::unique_ptr<ImmediateInstallDriver> m_driver;
    std::unique_ptr<platform::SoftwareUpdater> m_updater;
};

} // namespace tolvane
