/*
 * Turns application activity into analytics events and puts off client set-up until an ordinary
 * window has appeared or a fallback timer fires. logAppLaunch sets this going; the state then
 * moves from idle through scheduled to configured or disabled. Events that pass the checks in log
 * wait in the dispatcher, and the outcome of configuration either releases or discards them.
 * Preview events go through a debounce first. Pending updates and authorization origins are kept
 * in the settings, where a later launch can pick them up.
 */
#include "app/analytics/analyticsservice.h"

#include "app/analytics/analyticslogging.h"
#include "core/files/userfile.h"
#include "core/tolvaneconfig.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWindow>

Q_LOGGING_CATEGORY(lcAnalytics, TOLVANE_IDENTIFIER_PREFIX ".Brevix.Analytics", QtInfoMsg)

namespace tolvane {

namespace {

using namespace std::chrono_literals;

constexpr auto fallbackConfigureDelay = 900ms;
constexpr auto previewOpenedDebounce = 350ms;
// Seven days: 7 * 24 * 3600 = 604800, in the same unit as the stored time stamp.
constexpr double pendingUpdateLifetimeSeconds = 604800;

const QString firstLaunchSeenKey = QStringLiteral("analytics.firstLaunchSeen");
const QString targetBuildKey = QStringLiteral("analytics.pendingUpdate.targetBuild");
const QString checkModeKey = QStringLiteral("analytics.pendingUpdate.checkMode");
const QString timestampKey = QStringLiteral("analytics.pendingUpdate.timestamp");
const QString accessibilityOriginKey = QStringLiteral("analytics.pendingAccessibility.origin");
const QString onboardingCompletedKey = QStringLiteral("pref.onboarding.completed");
const QString recentFilePathsKey = QStringLiteral("pref.recentFilePaths");

// Values outside the vocabulary (a file name, a path, free text) never reach the client.
bool withinVocabulary(const AnalyticsParameters &parameters)
{
    for (const auto &[key, value] : parameters.values) {
        if (!isAnalyticsVocabularyValue(key, value)) {
            // Names the key but not the value, since a rejected value may be the very user text
            // this check keeps out.
            qCDebug(lcAnalytics) << "Dropping an event with a value outside the vocabulary of" << toRaw(key);
            return false;
        }
    }
    return true;
}

bool nonEmptyString(const QJsonObject &object, const char *entry)
{
    const QJsonValue value = object.value(QLatin1String(entry));
    return value.isString() && !value.toString().isEmpty();
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

bool isStatusLevelWindow(const QWindow &window)
{
    // Types are compared whole rather than bit by bit, because Qt builds Tool and ToolTip from the
    // bits of Popup. A tool window counts as status level only when it also stays on top.
    const Qt::WindowType type = window.type();
    if (type == Qt::Popup || type == Qt::ToolTip)
        return true;
    return type == Qt::Tool && window.flags().testFlag(Qt::WindowStaysOnTopHint);
}

AnalyticsService::AnalyticsService(AnalyticsEnvironment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment)), m_dispatcher(std::make_unique<AnalyticsDispatcher>(m_environment.client))
{ }

AnalyticsService::~AnalyticsService()
{
    stopWaitingForFirstWindow();
}

AnalyticsService &AnalyticsService::shared()
{
    // Process-lifetime singleton: made on first use, destroyed at exit.
    static AnalyticsService service(AnalyticsEnvironment::standard());
    return service;
}

void AnalyticsService::log(AnalyticsEvent event, const AnalyticsParameters &parameters)
{
    // Events logged before configuration are accepted and wait in the dispatcher; only the
    // disabled state turns them away here.
    if (m_configState == ConfigState::disabled)
        return;
    auto pairs = analyticsPacketParams(parameters);
    if (!pairs || !withinVocabulary(parameters))
        return;
    m_dispatcher->enqueue(QueuedAnalyticsPacket { event, std::move(*pairs) });
}

void AnalyticsService::logAppLaunch()
{
    // Queued first, so that the launch event comes before a possible update_installed event.
    log(AnalyticsEvent::appLaunch, AnalyticsParameters().set(AnalyticsParamKey::launchKind, currentLaunchKind()));
    reportInstalledUpdateIfPending();
    scheduleConfiguration();
}

// Changes state as well as answering: the first call stores the flag, so later calls return
// "returning". Without the flag, completed onboarding or a list of recent files shows earlier use,
// so the answer is "unknown"; a profile with neither gives "first".
QString AnalyticsService::currentLaunchKind()
{
    SettingsStore &settings = *m_environment.settings;
    if (settings.value(firstLaunchSeenKey).toBool())
        return QStringLiteral("returning");
    settings.setValue(firstLaunchSeenKey, true);
    const bool onboarded = settings.value(onboardingCompletedKey).toBool();
    const bool hasRecentFiles = !settings.value(recentFilePathsKey).toStringList().isEmpty();
    return onboarded || hasRecentFiles ? QStringLiteral("unknown") : QStringLiteral("first");
}

void AnalyticsService::scheduleConfiguration()
{
    if (m_configState != ConfigState::idle)
        return;
    m_configState = ConfigState::scheduled;
    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        m_firstDrawObserver = true;
    }
    // Covers a launch that shows no ordinary window, for example one that only opens a popup.
    m_fallbackConfigureTask = m_environment.clock->startTimer(fallbackConfigureDelay, [this] { configureIfNeeded(); });
}

bool AnalyticsService::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::UpdateRequest:
    case QEvent::Paint:
        // isWindowType holds for QWindow objects only, so the same events sent to widgets are
        // ignored.
        if (m_firstDrawObserver && watched->isWindowType())
            handleWindowUpdate();
        break;
    default:
        break;
    }
    // False lets the event go on to its receiver; this filter only observes.
    return false;
}

void AnalyticsService::handleWindowUpdate()
{
    // The filter sees an event before its window does, so the check is queued to run after the
    // event has been handled. Several checks may be queued before the filter is removed. That does
    // no harm, because configureIfNeeded acts only once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                if (!window->isVisible())
                    continue;
                if (!isStatusLevelWindow(*window)) {
                    firstWindowDidAppear();
                    return;
                }
            }
        },
        Qt::QueuedConnection);
}

void AnalyticsService::firstWindowDidAppear()
{
    if (m_configState != ConfigState::scheduled)
        return;
    // Cancelling the fallback removes the other route to configuration, so the call queued below
    // has to follow. Queueing it puts the client's set-up in a later step of the event loop than
    // this window check.
    m_fallbackConfigureTask.reset();
    stopWaitingForFirstWindow();
    QMetaObject::invokeMethod(this, &AnalyticsService::configureIfNeeded, Qt::QueuedConnection);
}

void AnalyticsService::stopWaitingForFirstWindow()
{
    // Callers overlap: the destructor, firstWindowDidAppear and configureIfNeeded all come here,
    // and the flag turns repeated calls into no-ops.
    if (!m_firstDrawObserver)
        return;
    m_firstDrawObserver = false;
    // The application object may already be gone when the shared service is destroyed at exit.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void AnalyticsService::configureIfNeeded()
{
    if (m_configState == ConfigState::configured || m_configState == ConfigState::disabled)
        return;
    // When the fallback timer itself led here, this destroys the timer whose action is still
    // running, which the clock's contract permits.
    m_fallbackConfigureTask.reset();
    stopWaitingForFirstWindow();
    // An instance the client already has is used as it is, without reading the configuration file.
    if (m_environment.client->hasConfiguredDefaultInstance() || configureClient()) {
        m_configState = ConfigState::configured;
        // Properties first, so that the first batch sets them before it sends the queued events.
        publishCurrentUserProperties();
        m_dispatcher->markConfigured();
        return;
    }
    qCInfo(lcAnalytics) << "The analytics configuration file is missing, mismatched or incomplete; analytics is disabled for this launch";
    m_configState = ConfigState::disabled;
    m_dispatcher->disablePermanently();
}

bool AnalyticsService::configureClient()
{
    const std::optional<QByteArray> text = UserFile::tryRead(m_environment.configurationFile, 1 << 20);
    if (!text)
        return false;
    const QJsonObject configuration = QJsonDocument::fromJson(*text).object();
    using Client = platform::AnalyticsClient;
    if (!nonEmptyString(configuration, Client::applicationIdEntry) || !nonEmptyString(configuration, Client::senderIdEntry)
        || !nonEmptyString(configuration, Client::bundleIdEntry))
        return false;
    const QString bundleId = configuration.value(QLatin1String(Client::bundleIdEntry)).toString();
    // An exact match is required: a configuration for another bundle, or an application whose own
    // identifier is unknown, ends in analytics being disabled.
    if (m_environment.bundleIdentifier.isEmpty() || m_environment.bundleIdentifier != bundleId)
        return false;
    const auto options = m_environment.client->createOptions(m_environment.configurationFile);
    if (!options)
        return false;
    m_environment.client->configure(*options);
    return true;
}

void AnalyticsService::publishCurrentUserProperties()
{
    setSpacePreviewReady(m_environment.spacePreview->isSpacePreviewReady());
    setAutoCheckEnabled(m_environment.updateChecks->automaticallyChecksForUpdates());
    // The coverage may have been set before configuration; the cached value keeps this call from
    // replacing it with unknown.
    m_dispatcher->setUserProperty(AnalyticsUserProperty::defaultsCoverage, toRaw(m_cachedDefaultsCoverage.value_or(AnalyticsDefaultsCoverage::unknown)));
}

void AnalyticsService::setSpacePreviewReady(bool ready)
{
    m_dispatcher->setUserProperty(AnalyticsUserProperty::spaceReady, yesNo(ready));
}

void AnalyticsService::setAutoCheckEnabled(bool enabled)
{
    m_dispatcher->setUserProperty(AnalyticsUserProperty::autoCheckEnabled, yesNo(enabled));
}

void AnalyticsService::setDefaultsCoverage(AnalyticsDefaultsCoverage coverage)
{
    m_cachedDefaultsCoverage = coverage;
    m_dispatcher->setUserProperty(AnalyticsUserProperty::defaultsCoverage, toRaw(coverage));
}

void AnalyticsService::recordPendingUpdate(const QString &targetBuild, AnalyticsCheckMode checkMode)
{
    SettingsStore &settings = *m_environment.settings;
    settings.setValue(targetBuildKey, targetBuild);
    settings.setValue(checkModeKey, toRaw(checkMode));
    // Stored as seconds with the milliseconds as a fraction: 1700000000500 ms becomes
    // 1700000000.5.
    settings.setValue(timestampKey, double(m_environment.clock->now().toMSecsSinceEpoch()) / 1000.0);
}

void AnalyticsService::reportInstalledUpdateIfPending()
{
    SettingsStore &settings = *m_environment.settings;
    const QString targetBuild = settings.value(targetBuildKey).toString();
    if (targetBuild.isEmpty())
        return;
    const double timestamp = settings.value(timestampKey).toDouble();
    const AnalyticsCheckMode checkMode = analyticsCheckModeFromRaw(settings.value(checkModeKey).toString()).value_or(AnalyticsCheckMode::unknown);
    const double now = double(m_environment.clock->now().toMSecsSinceEpoch()) / 1000.0;
    // A missing time stamp reads as 0 and never expires by age. Otherwise the record is dropped
    // without a report once it is older than the lifetime; at exactly 604800 seconds it still
    // counts.
    if (timestamp > 0 && now - timestamp > pendingUpdateLifetimeSeconds) {
        clearPendingUpdate();
        return;
    }
    // The record stays in place, so a later launch that runs the target build can still report it.
    if (m_environment.runningBuild != targetBuild)
        return;
    // Removed together with the report, so that the next launch of the same build does not report
    // the update again.
    clearPendingUpdate();
    log(AnalyticsEvent::updateInstalled,
        AnalyticsParameters().set(AnalyticsParamKey::result, toRaw(AnalyticsResult::success)).set(AnalyticsParamKey::checkMode, toRaw(checkMode)));
}

void AnalyticsService::clearPendingUpdate()
{
    SettingsStore &settings = *m_environment.settings;
    settings.remove(targetBuildKey);
    settings.remove(checkModeKey);
    settings.remove(timestampKey);
}

void AnalyticsService::schedulePreviewOpened(const QUuid &generation, const AnalyticsParameters &parameters, std::function<bool()> validate)
{
    // Only the latest preview survives the debounce: opening A, B and C 100 ms apart cancels A and
    // B, and C is logged 350 ms after its own call unless it is flushed or cancelled.
    cancelPendingPreviewOpened();
    m_pendingQuickGlimPayload = PreviewOpenedPayload { generation, parameters, std::move(validate) };
    m_pendingQuickGlimTask = m_environment.clock->startTimer(previewOpenedDebounce, [this, generation] {
        // The generation test keeps this action from logging a payload that belongs to a different
        // preview.
        if (!m_pendingQuickGlimPayload || m_pendingQuickGlimPayload->generation != generation)
            return;
        // Destroys the timer that is running this lambda. SystemAnalyticsClock defers deletion of
        // its QTimer, so the captures stay valid for the next line.
        m_pendingQuickGlimTask.reset();
        // The slot is emptied before validate runs, so a validator that schedules or flushes a
        // preview cannot meet the same payload again.
        logPayload(*std::exchange(m_pendingQuickGlimPayload, std::nullopt));
    });
}

void AnalyticsService::cancelPendingPreviewOpened()
{
    m_pendingQuickGlimTask.reset();
    m_pendingQuickGlimPayload.reset();
}

void AnalyticsService::flushPendingPreviewOpened(const std::optional<QUuid> &generation)
{
    // Without a generation whatever is pending is logged at once; with one, a payload of another
    // generation is left to its timer.
    if (!m_pendingQuickGlimPayload || (generation && *generation != m_pendingQuickGlimPayload->generation))
        return;
    m_pendingQuickGlimTask.reset();
    logPayload(*std::exchange(m_pendingQuickGlimPayload, std::nullopt));
}

void AnalyticsService::logPayload(PreviewOpenedPayload payload)
{
    // The validator is asked at logging time, not when the preview was scheduled, so it can veto a
    // preview that no longer applies. A missing validator counts as consent.
    if (!payload.validate || payload.validate())
        log(AnalyticsEvent::previewOpened, payload.params);
}

void AnalyticsService::beginAccessibilityAuthorization(AnalyticsOrigin origin)
{
    m_activeAuthOrigin = origin;
    // The copy in the settings lets the origin be found again if the application restarts during
    // authorization.
    m_environment.settings->setValue(accessibilityOriginKey, toRaw(origin));
}

AnalyticsOrigin AnalyticsService::takeAccessibilityAuthorizationOrigin(AnalyticsOrigin defaultOrigin)
{
    SettingsStore &settings = *m_environment.settings;
    // The origin in memory takes precedence, and the stored copy goes with it. Taking consumes the
    // origin: a second call finds neither and returns the default.
    if (m_activeAuthOrigin) {
        settings.remove(accessibilityOriginKey);
        return *std::exchange(m_activeAuthOrigin, std::nullopt);
    }
    if (!settings.contains(accessibilityOriginKey))
        return defaultOrigin;
    const auto stored = analyticsOriginFromRaw(settings.value(accessibilityOriginKey).toString());
    if (!stored)
        return defaultOrigin;
    settings.remove(accessibilityOriginKey);
    return *stored;
}

bool AnalyticsService::hasAccessibilityAuthorizationOrigin() const
{
    return m_activeAuthOrigin || m_environment.settings->value(accessibilityOriginKey).typeId() == QMetaType::QString;
}

void AnalyticsService::forgetAccessibilityAuthorizationOrigin()
{
    // Both copies have to go; a stored one left behind would be returned by the next take.
    m_activeAuthOrigin.reset();
    m_environment.settings->remove(accessibilityOriginKey);
}

void AnalyticsService::waitForDelivery()
{
    m_dispatcher->waitForDelivery();
}

} // namespace tolvane
