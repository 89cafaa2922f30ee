/*
 * Runs the update cycle as a state machine: check requests go out to the updater, results return
 * through its delegate calls and the driver's hooks, and setPhase publishes what they mean for the
 * user. start() has to come first, because checks are refused until it has set m_isConfigured.
 * m_installationRequested links the manager and the driver: performUpdateAction sets it, the
 * driver reads it to install without asking, and while it is set, found and ready reports leave
 * the installing phase alone. Numbered checks and install attempts, together with per-cycle flags,
 * keep an analytics event from being logged twice for one cycle.
 */
#include "app/updates/appupdatemanager.h"

#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsparameters.h"
#include "app/analytics/analyticsparamkey.h"
#include "app/analytics/analyticsservice.h"
#include "app/updates/systemupdater.h"
#include "core/tolvaneconfig.h"
#include "platform/update/networkupdater.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace tolvane {

// Messages below info level are off by default.
Q_LOGGING_CATEGORY(lcUpdates, TOLVANE_IDENTIFIER_PREFIX ".Brevix.Updates", QtInfoMsg)

namespace {

using platform::UpdateError;
using platform::UpdateErrorCode;
using platform::UpdateErrorDomain;

// The error's key serves as the translation id; qtTrId returns the id itself when no translation
// is loaded.
QString describe(const UpdateError &error)
{
    return qtTrId(error.key().toUtf8().constData());
}

struct FailureClass
{
    AnalyticsOutputAction stage;
    AnalyticsFailureKind kind;
};

// The domain is tested first because a network code is not an UpdateErrorCode, so the cast below
// holds only for the remaining errors. A network failure says nothing about its stage, so
// updateKnown decides: a timeout with no update found yet gives check and timeout, the same
// timeout after a find gives download and timeout.
FailureClass classify(const UpdateError &error, bool updateKnown)
{
    using Stage = AnalyticsOutputAction;
    using Kind = AnalyticsFailureKind;
    if (error.domain() == UpdateErrorDomain::network)
        return { updateKnown ? Stage::download : Stage::check,
                 error.code() == platform::networkTimedOutCode ? Kind::timeout : Kind::network };
    switch (static_cast<UpdateErrorCode>(error.code())) {
    case UpdateErrorCode::feedCorrupt:
    case UpdateErrorCode::feedUnreadable:
        return { Stage::check, Kind::corrupt };
    case UpdateErrorCode::downloadFailed:
        return { Stage::download, Kind::network };
    case UpdateErrorCode::extractFailed:
        return { Stage::extract, Kind::corrupt };
    case UpdateErrorCode::signatureFailed:
    case UpdateErrorCode::validationFailed:
        return { Stage::download, Kind::signature };
    case UpdateErrorCode::relaunchFailed:
        return { Stage::relaunch, Kind::other };
    case UpdateErrorCode::installFailed:
        return { Stage::install, Kind::permission };
    // "No update", cancellation and install-location errors do not get this far, as driverError
    // returns on them before it classifies.
    default:
        return { updateKnown ? Stage::install : Stage::check, Kind::other };
    }
}

AppUpdatePhase withMessage(AppUpdatePhase::Kind kind, QString message)
{
    AppUpdatePhase phase{ kind };
    phase.message = std::move(message);
    return phase;
}

} // namespace

AppUpdateManager::AppUpdateManager(AppUpdateEnvironment environment, QObject *parent)
    : AppUpdatePhaseSource(parent)
    , m_env(std::move(environment))
{
    // An absent setting means that no banner was dismissed, and m_dismissedVersion then stays
    // empty.
    const QVariant dismissed = m_env.settings->value(QLatin1String(dismissedBannerKey));
    if (dismissed.isValid())
        m_dismissedVersion = dismissed.toString();
    // Kept where the updater keeps it, also while there is no updater to keep it.
    const QVariant automatic = m_env.settings->value(QLatin1String(platform::NetworkSoftwareUpdater::automaticChecksKey));
    // Checks are on unless a stored value says otherwise: no value gives true, a stored false
    // gives false.
    m_automaticallyChecks = !automatic.isValid() || automatic.toBool();
}

AppUpdateManager::~AppUpdateManager()
{
    // The updater reports to this object and uses the driver: it goes first.
    m_updater.reset();
    m_driver.reset();
}

AppUpdateManager &AppUpdateManager::shared()
{
    // The manager is a child of qApp, so the application object must exist before the first call,
    // and the reference must not be used after that object is destroyed.
    static AppUpdateManager *manager = [] {
        AppUpdateEnvironment env;
        QFile file(QStringLiteral(":/tolvane/Info.json"));
        // If the resource can't be opened or parsed, the manifest stays an empty object and
        // currentVersionString falls back to its default.
        if (file.open(QIODevice::ReadOnly))
            env.manifest = QJsonDocument::fromJson(file.readAll()).object();
        env.clock = std::make_shared<SystemAnalyticsClock>();
        env.settings = applicationSettings();
        env.analytics = &AnalyticsService::shared();
        useSystemUpdater(env);
        // Kept for the life of the process.
        return new AppUpdateManager(std::move(env), qApp);
    }();
    return *manager;
}

QString AppUpdateManager::currentVersionString(const QJsonObject &manifest)
{
    // A value of another JSON type, such as the number 2, counts as absent too.
    const QJsonValue value = manifest.value(QLatin1String("CFBundleShortVersionString"));
    return value.isString() ? value.toString() : QStringLiteral("1.0.0");
}

// The choice has one keeper at a time: until the updater runs, the setting is written here under
// the updater's own key, and afterwards the updater gets the value. Only the signal depends on a
// change; the store, or the updater and analytics, are written on every call, which start() relies
// on to pass on an unchanged value.
void AppUpdateManager::setAutomaticallyChecksForUpdates(bool enabled)
{
    const bool changed = m_automaticallyChecks != enabled;
    m_automaticallyChecks = enabled;
    if (changed)
        Q_EMIT automaticChecksChanged();
    if (!m_isConfigured)
        m_env.settings->setValue(QLatin1String(platform::NetworkSoftwareUpdater::automaticChecksKey), enabled);
    if (m_isConfigured) {
        m_updater->setAutomaticallyChecksForUpdates(enabled);
        if (m_env.analytics)
            m_env.analytics->setAutoCheckEnabled(enabled);
    }
}

void AppUpdateManager::start()
{
    if (m_hasStarted)
        return;
    // Set before the configuration is looked at, so a start that fails is not tried again by a
    // later call.
    m_hasStarted = true;
    const auto configuration = platform::UpdateConfiguration::fromManifest(m_env.manifest);
    if (!configuration || !m_env.makeUpdater || !m_env.makeDriver) {
        qCInfo(lcUpdates) << "Update feed address or public key is missing; the updater is not started";
        return;
    }
    // The driver is made first because the updater is handed a reference to it; the destructor
    // takes them down in the opposite order.
    m_driver = m_env.makeDriver(*this);
    m_updater = m_env.makeUpdater(*configuration, *this, *m_driver);
    // On an error m_isConfigured stays false, so checks remain off although both objects exist. A
    // location error still sets its phase, which performUpdateAction answers even without a
    // configured updater.
    if (const auto error = m_updater->start()) {
        qCCritical(lcUpdates) << "The updater failed to start:" << error->what() << error->detail();
        if (platform::isInstallLocationError(*error))
            setPhase(withMessage(AppUpdatePhase::Kind::requiresApplicationsFolder, describe(*error)));
        return;
    }
    // Must be set before the next call, which would otherwise write the updater's value back to
    // the settings instead of telling analytics.
    m_isConfigured = true;
    setAutomaticallyChecksForUpdates(m_updater->automaticallyChecksForUpdates());
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationBecameActive();
        });
    }
    if (m_env.watchWake)
        m_env.watchWake(*this);
    // When this launch check goes ahead it also sets m_lastScheduledCheck, so an activation right
    // after launch does not start another one.
    if (m_automaticallyChecks)
        backgroundCheck(true);
}

// A running session, an install under way or a wrong install location rules out a background check
// even when force is set; force skips only the time limit.
void AppUpdateManager::backgroundCheck(bool force)
{
    if (!m_isConfigured || !m_automaticallyChecks || m_updater->sessionInProgress())
        return;
    if (m_phase.kind == AppUpdatePhase::Kind::installing || m_phase.kind == AppUpdatePhase::Kind::requiresApplicationsFolder)
        return;
    const QDateTime now = m_env.clock->now();
    if (!force && m_lastScheduledCheck) {
        // With a last check at 10:00:00, a wake at 10:14:59 gives 899 and is skipped, while one at
        // 10:15:00 gives 900 and goes on.
        const qint64 elapsed = m_lastScheduledCheck->secsTo(now);
        if (elapsed < backgroundInterval)
            return;
    }
    // Manual checks leave this time alone, so they don't put off the next background check.
    m_lastScheduledCheck = now;
    m_didReportNoUpdate = false;
    m_reportedFailureInCycle = false;
    // The first check gets number 1 and so differs from the reported-cycle fields, which start at
    // 0. All cycle state is in place before the updater is called, so a delegate call that arrives
    // during that call already sees it.
    ++m_checkSequence;
    m_activeCheckMode = AnalyticsCheckMode::background;
    logEvent(AnalyticsEvent::updateCheck, { { AnalyticsParamKey::result, toRaw(AnalyticsResult::started) },
                                            { AnalyticsParamKey::checkMode, toRaw(AnalyticsCheckMode::background) } });
    m_updater->checkForUpdatesInBackground();
}

void AppUpdateManager::checkForUpdates(bool fromMenu)
{
    if (!m_isConfigured) {
        setPhase(withMessage(AppUpdatePhase::Kind::failed, qtTrId("update.error.not_configured")));
        return;
    }
    if (m_phase.kind == AppUpdatePhase::Kind::installing) {
        focusUpdateWindow();
        return;
    }
    // Set even when a session is already running, so a background check that ends without an
    // update still answers the menu request with the up-to-date alert.
    m_manualCheckInitiatedFromMenu = fromMenu;
    // A known update stays on offer during a new check. Without one, the checking phase also tells
    // driverError that somebody is waiting and that a failure has to be shown.
    if (!m_availableUpdate)
        setPhase(AppUpdatePhase::checking());
    if (!m_updater->sessionInProgress()) {
        m_didReportNoUpdate = false;
        m_reportedFailureInCycle = false;
        ++m_checkSequence;
        m_activeCheckMode = AnalyticsCheckMode::manual;
        logEvent(AnalyticsEvent::updateCheck, { { AnalyticsParamKey::result, toRaw(AnalyticsResult::started) },
                                                { AnalyticsParamKey::checkMode, toRaw(AnalyticsCheckMode::manual) } });
        m_updater->checkForUpdates();
        return;
    }
    // The running session has already found something, so the request brings back a banner that
    // was dismissed earlier instead of starting a check.
    if (m_availableUpdate) {
        setDismissedVersion(std::nullopt);
        setPhase(availablePhase());
        return;
    }
    focusUpdateWindow();
}

void AppUpdateManager::performUpdateAction(bool fromQuickPanel, AnalyticsSurface surface)
{
    // The explicit optional selects the other overload; passing the plain surface would call this
    // method again without end.
    performUpdateAction(fromQuickPanel, std::optional(surface));
}

void AppUpdateManager::performUpdateAction(bool fromQuickPanel, std::optional<AnalyticsSurface> given)
{
    const AnalyticsSurface surface = given.value_or(fromQuickPanel ? AnalyticsSurface::panel : AnalyticsSurface::home);
    // Comes before the m_isConfigured test because start() can set this phase and return without a
    // configured updater.
    if (m_phase.kind == AppUpdatePhase::Kind::requiresApplicationsFolder) {
        logEvent(AnalyticsEvent::updateActionClicked, { { AnalyticsParamKey::surface, toRaw(surface) },
                                                        { AnalyticsParamKey::checkMode, toRaw(eventCheckMode()) },
                                                        { AnalyticsParamKey::updateAction, QStringLiteral("move") } });
        activate();
        if (m_env.showMoveAlert)
            m_env.showMoveAlert();
        return;
    }
    if (!m_isConfigured)
        return;
    if (m_phase.kind == AppUpdatePhase::Kind::installing) {
        activate();
        focusUpdateWindow();
        return;
    }
    // Passing false keeps the up-to-date alert from opening, as the request did not come from the
    // menu.
    if (!m_availableUpdate) {
        checkForUpdates(false);
        return;
    }
    // Both questions come before the phase, the flags and the event, so a refusal leaves those
    // untouched, though the quick panel may already be closed by the time the documents are asked
    // about. Documents matter only once the update is ready, since the driver may then release the
    // install at once.
    if (fromQuickPanel) {
        if (m_env.canCloseQuickPanel && !m_env.canCloseQuickPanel())
            return;
        if (m_env.closeQuickPanel)
            m_env.closeQuickPanel();
    }
    if (m_readyToInstall && m_env.canCloseAllDocuments && !m_env.canCloseAllDocuments())
        return;
    // Read before setPhase replaces the failure phase; afterwards a retry would look like a first
    // install.
    const bool retry = m_phase.kind == AppUpdatePhase::Kind::retryableFailure;
    // A new number for each attempt lets driverInstallStarted report a retry again.
    ++m_installAttemptSequence;
    logEvent(AnalyticsEvent::updateActionClicked,
             { { AnalyticsParamKey::surface, toRaw(surface) },
               { AnalyticsParamKey::checkMode, toRaw(eventCheckMode()) },
               { AnalyticsParamKey::updateAction, retry ? QStringLiteral("retry") : QStringLiteral("install") } });
    activate();
    // Has to be set before the driver or the updater is called: their reports check it to keep the
    // installing phase, and the driver's hook reads it to go on without asking.
    m_installationRequested = true;
    m_reportedFailureInCycle = false;
    setPhase(AppUpdatePhase::installing(*m_availableUpdate));
    // False means the driver holds nothing to resume. A running session is then only brought to
    // the front; otherwise a new check finds the update again and installs it. That check keeps
    // the current check number, so an updateAvailable event already logged for it is not repeated.
    if (m_driver->beginImmediateInstall())
        return;
    if (m_updater->sessionInProgress()) {
        focusUpdateWindow();
    } else {
        m_didReportNoUpdate = false;
        m_updater->checkForUpdates();
    }
}

void AppUpdateManager::dismissUpdateBanner(AnalyticsSurface surface)
{
    // The phase and the badge stay as they are; only the banner is hidden, and only for this key.
    const QString key = bannerKey();
    setDismissedVersion(key);
    logEvent(AnalyticsEvent::updateActionClicked, { { AnalyticsParamKey::surface, toRaw(surface) },
                                                    { AnalyticsParamKey::checkMode, toRaw(eventCheckMode()) },
                                                    { AnalyticsParamKey::updateAction, QStringLiteral("dismiss") } });
}

// A plain failed check shows no badge, whereas a failure with a known update does, because that
// one can be retried.
bool AppUpdateManager::showsBadge() const
{
    using Kind = AppUpdatePhase::Kind;
    switch (m_phase.kind) {
    case Kind::available:
    case Kind::installing:
    case Kind::retryableFailure:
    case Kind::requiresApplicationsFolder:
        return true;
    default:
        return false;
    }
}

bool AppUpdateManager::shouldShowUpdateBanner() const
{
    if (!showsBadge())
        return false;
    // After "2.1" is dismissed, the banner stays hidden for 2.1 and returns for 2.2. One key is
    // stored at a time, so a new dismissal replaces the last one.
    return !m_dismissedVersion || bannerKey() != *m_dismissedVersion;
}

// Phases without an update share one fixed key, which lets the location notice be dismissed like a
// version.
QString AppUpdateManager::bannerKey() const
{
    using Kind = AppUpdatePhase::Kind;
    if (m_phase.kind == Kind::available || m_phase.kind == Kind::installing || m_phase.kind == Kind::retryableFailure)
        return m_phase.update.version;
    return QStringLiteral("__location__");
}

void AppUpdateManager::updaterDidFindValidUpdate(const platform::AppcastItem &item)
{
    m_availableUpdate = AvailableUpdate{ item.displayVersion };
    m_availableBuild = item.build;
    m_lastCheckedAt = m_env.clock->now();
    m_manualCheckInitiatedFromMenu = false;
    // Reports once per check number, even if the updater finds the update again in the same cycle.
    if (m_checkSequence != m_reportedAvailableCycle) {
        m_reportedAvailableCycle = m_checkSequence;
        // The mode of the check that first found an update is kept until noUpdateFound clears it:
        // found by a background check and again by a manual one, its events still say background.
        if (m_discoveredCheckMode == AnalyticsCheckMode::unknown)
            m_discoveredCheckMode =
                m_activeCheckMode == AnalyticsCheckMode::unknown ? AnalyticsCheckMode::background : m_activeCheckMode;
        logEvent(AnalyticsEvent::updateAvailable, { { AnalyticsParamKey::checkMode, toRaw(m_discoveredCheckMode) } });
    }
    if (!m_installationRequested)
        setPhase(availablePhase());
}

void AppUpdateManager::updaterDidNotFindUpdate(const UpdateError &)
{
    noUpdateFound();
}

// One check can arrive here twice, through the delegate call and through driverError, so
// m_didReportNoUpdate lets only the first log the result. Everything known about an earlier update
// is dropped before the phase is published.
void AppUpdateManager::noUpdateFound()
{
    const bool alreadyReported = m_didReportNoUpdate;
    m_didReportNoUpdate = true;
    const QDateTime now = m_env.clock->now();
    m_lastCheckedAt = now;
    m_availableUpdate.reset();
    m_availableBuild.clear();
    m_readyToInstall = false;
    m_installationRequested = false;
    m_discoveredCheckMode = AnalyticsCheckMode::unknown;
    setPhase(AppUpdatePhase::upToDate());
    if (!alreadyReported)
        logEvent(AnalyticsEvent::updateCheck, { { AnalyticsParamKey::result, toRaw(AnalyticsResult::current) },
                                                { AnalyticsParamKey::checkMode, toRaw(m_activeCheckMode) } });
    if (m_manualCheckInitiatedFromMenu) {
        // Cleared before the alert opens, so a second report does not open another one.
        m_manualCheckInitiatedFromMenu = false;
        activate();
        if (m_env.showUpToDateAlert)
            m_env.showUpToDateAlert(currentVersionString(m_env.manifest));
    }
}

void AppUpdateManager::updaterDidFinishUpdateCycle(const std::optional<UpdateError> &error)
{
    // Cleared before the error is passed on, so without a known update an error from here is shown
    // only if the phase is still checking. Other background failures reach just the log and
    // analytics.
    m_manualCheckInitiatedFromMenu = false;
    if (error) {
        driverError(*error);
        return;
    }
    // noUpdateFound has already set the final phase for this cycle, so nothing is left to restore.
    if (m_didReportNoUpdate) {
        m_didReportNoUpdate = false;
        return;
    }
    // A cycle that ends without an error also ends the install request, and a known update goes
    // back from installing to available.
    m_installationRequested = false;
    if (m_driver)
        m_driver->setPerformingImmediateUpdate(false);
    if (m_availableUpdate)
        setPhase(availablePhase());
}

void AppUpdateManager::driverReadyToInstall()
{
    // Kept even when no update is known yet, since availablePhase reads it later; it stays set
    // until noUpdateFound clears it.
    m_readyToInstall = true;
    if (!m_availableUpdate)
        return;
    if (m_checkSequence != m_reportedReadyCycle) {
        m_reportedReadyCycle = m_checkSequence;
        logEvent(AnalyticsEvent::updateCheck, { { AnalyticsParamKey::result, toRaw(AnalyticsResult::ready) },
                                                { AnalyticsParamKey::checkMode, toRaw(eventCheckMode()) } });
    }
    if (!m_installationRequested)
        setPhase(AppUpdatePhase::available(*m_availableUpdate, true));
}

void AppUpdateManager::driverInstallStarted()
{
    // An install can start without performUpdateAction, leaving the sequence at 0. That equals the
    // initial reported value and would never be logged, so it counts as attempt 1.
    const quint64 attempt = m_installAttemptSequence == 0 ? 1 : m_installAttemptSequence;
    if (attempt == m_reportedInstallStartedAttempt)
        return;
    m_reportedInstallStartedAttempt = attempt;
    logEvent(AnalyticsEvent::updateInstallStarted, { { AnalyticsParamKey::result, toRaw(AnalyticsResult::started) },
                                                     { AnalyticsParamKey::checkMode, toRaw(eventCheckMode()) } });
    if (!m_availableBuild.isEmpty() && m_env.analytics)
        m_env.analytics->recordPendingUpdate(m_availableBuild, eventCheckMode());
}

// Called by the driver's hook and at the end of a cycle, so one error may come twice;
// reportFailure and setPhase absorb the repeat. The order of the tests matters: "no update" and
// cancellation are not failures and must leave before anything is reported, and a location error
// needs its own phase instead of a retry.
void AppUpdateManager::driverError(const UpdateError &error)
{
    if (error.is(UpdateErrorCode::noUpdateFound)) {
        noUpdateFound();
        return;
    }
    m_installationRequested = false;
    if (m_driver)
        m_driver->setPerformingImmediateUpdate(false);
    if (error.is(UpdateErrorCode::installationCancelled)) {
        setPhase(m_availableUpdate ? availablePhase() : AppUpdatePhase::idle());
        return;
    }
    if (platform::isInstallLocationError(error)) {
        setPhase(withMessage(AppUpdatePhase::Kind::requiresApplicationsFolder, describe(error)));
        reportFailure(AnalyticsOutputAction::install, AnalyticsFailureKind::location);
        return;
    }
    qCCritical(lcUpdates) << "Update cycle error:" << error.what() << error.detail();
    const FailureClass failure = classify(error, m_availableUpdate.has_value());
    reportFailure(failure.stage, failure.kind);
    // A known update stays available for a retry. Without one, the failure is shown only to a user
    // who is waiting for a check.
    if (m_availableUpdate)
        setPhase(AppUpdatePhase::retryableFailure(*m_availableUpdate, describe(error)));
    else if (m_manualCheckInitiatedFromMenu || m_phase.kind == AppUpdatePhase::Kind::checking)
        setPhase(withMessage(AppUpdatePhase::Kind::failed, describe(error)));
}

// The flag is cleared by each new check and each install attempt, so a failed retry is logged
// again.
void AppUpdateManager::reportFailure(AnalyticsOutputAction stage, AnalyticsFailureKind kind)
{
    if (m_reportedFailureInCycle)
        return;
    m_reportedFailureInCycle = true;
    logEvent(AnalyticsEvent::updateFailed, { { AnalyticsParamKey::result, toRaw(AnalyticsResult::failed) },
                                             { AnalyticsParamKey::failureStage, toRaw(stage) },
                                             { AnalyticsParamKey::failureKind, toRaw(kind) },
                                             { AnalyticsParamKey::checkMode, toRaw(eventCheckMode()) } });
}

// The one place that changes m_phase after construction. An equal phase notifies nobody; otherwise
// the new value is stored before the callback and the signal, so both see it. onBadgeChange runs
// on every phase change, even when the badge stays the same.
void AppUpdateManager::setPhase(AppUpdatePhase phase)
{
    if (phase == m_phase)
        return;
    m_phase = std::move(phase);
    if (onBadgeChange)
        onBadgeChange(showsBadge());
    Q_EMIT phaseChanged();
}

// Call only while m_availableUpdate holds a value; it is dereferenced unchecked.
AppUpdatePhase AppUpdateManager::availablePhase() const
{
    return AppUpdatePhase::available(*m_availableUpdate, m_readyToInstall);
}

AnalyticsCheckMode AppUpdateManager::eventCheckMode() const
{
    return m_discoveredCheckMode != AnalyticsCheckMode::unknown ? m_discoveredCheckMode : m_activeCheckMode;
}

// Clearing removes the key instead of storing an empty text, because the constructor takes any
// stored value as a dismissal.
void AppUpdateManager::setDismissedVersion(std::optional<QString> version)
{
    if (version)
        m_env.settings->setValue(QLatin1String(dismissedBannerKey), *version);
    else
        m_env.settings->remove(QLatin1String(dismissedBannerKey));
    if (version == m_dismissedVersion)
        return;
    m_dismissedVersion = std::move(version);
    Q_EMIT dismissedVersionChanged();
}

void AppUpdateManager::logEvent(AnalyticsEvent event, std::initializer_list<std::pair<AnalyticsParamKey, QString>> parameters)
{
    if (!m_env.analytics)
        return;
    AnalyticsParameters params;
    for (const auto &[key, value] : parameters)
        params.set(key, value);
    m_env.analytics->log(event, params);
}

void AppUpdateManager::activate()
{
    if (m_env.activateApplication)
        m_env.activateApplication();
}

// m_driver stays null if start() has not run or found no usable configuration.
void AppUpdateManager::focusUpdateWindow()
{
    if (m_driver)
        m_driver->showUpdateInFocus();
}

} // namespace tolvane
