/*
 * Keeps trust, the user's wish, the stored preference and the key grab in step, and gives each key
 * its verdict. Trust changes, timers and settings come in through refreshPermissionAndTapState()
 * and setEnabled(), which both start the grab with start(). Keys come from the platform through
 * handleKey() or from the panel through routePanelKey(); both use the one KeyRouter and hand its
 * tasks to the scheduler. Writing the preference runs setEnabled() again from inside these
 * methods, so members are set before the preference is written.
 */
#include "app/quickpanel/finderspaceinterceptor.h"

#include "app/quickpanel/desktopsystempreviewer.h"
#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "app/quickpanel/quickglimpanelcontroller.h"
#include "app/quickpanel/quickpanellogging.h"
#include "app/quickpanel/spaceaccesscheck.h"
#include "app/quickpanel/x11interceptorplatform.h"
#include "app/session/appreferences.h"
#include "app/analytics/analyticsservice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace tolvane {

namespace {

// The shared quick panel, reached only once a key needs it (it is built over this interceptor's desktop).
class SharedQuickPanel : public QuickPanelControl
{
public:
    QuickGlimMode mode() const override { return panel().mode(); }
    bool isPanelVisible() const override { return panel().isPanelVisible(); }
    bool isPresentingSheetOrSharing() const override { return panel().isPresentingSheetOrSharing(); }
    bool hasModalWindow() const override { return panel().hasModalWindow(); }
    bool panelIsKeyAndIdle() const override { return panel().panelIsKeyAndIdle(); }
    bool panelIsKeyAndNotSearching() const override { return panel().panelIsKeyAndNotSearching(); }
    bool isSupported(const QUrl &url) const override { return panel().isSupported(url); }
    void show(const QUrl &url, AnalyticsPreviewSource source) override { panel().show(url, source); }
    void closePanel(bool refocus) override { panel().closePanel(refocus); }
    void scheduleDismissCheck(qint64 pid) override { panel().scheduleDismissCheck(pid); }
    void cancelReclaim() override { panel().cancelReclaim(); }
    void followFinderSelection(qint64 pid) override { panel().followFinderSelection(pid); }
    void enterHandoffState(const QUrl &url, bool visible) override { panel().enterHandoffState(url, visible); }
    void endHandoffState() override { panel().endHandoffState(); }

private:
    // Looked up on each call rather than held, so creating a SharedQuickPanel in shared() does not
    // build the controller.
    static QuickGlimPanelController &panel() { return QuickGlimPanelController::shared(); }
};

} // namespace

// The services are borrowed pointers and have to outlive this object, whose destructor still
// resets the router built over them. No grab is started here; that waits for setEnabled() or a
// refresh with the wish on.
FinderSpaceInterceptor::FinderSpaceInterceptor(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    Q_ASSERT(m_services.platform && m_services.control && m_services.previewer && m_services.scheduler && m_services.analytics
        && m_services.guide);
    m_router = std::make_unique<KeyRouter>(*m_services.control, *m_services.platform, *m_services.previewer, *m_services.scheduler);
    // Written straight to the member, so the starting state emits no signal and the first refresh
    // has a value to compare with.
    m_isAccessibilityGranted = m_services.platform->isTrusted();
    InterceptorPlatform *platform = m_services.platform;
    // Made first: on a trust change it asks anew before the grab is started below.
    m_access = new SpaceAccessCheck(*platform, *m_services.scheduler, this);
    connect(platform, &InterceptorPlatform::keyEvent, this, &FinderSpaceInterceptor::handleKey);
    connect(platform, &InterceptorPlatform::tapRefused, this, &FinderSpaceInterceptor::handleTapRefused);
    // A setEnabled(true) that came before the first trust answer is finished here. exchange()
    // clears the flag as it reads it, so later trust changes take the refresh path.
    connect(platform, &InterceptorPlatform::trustChanged, this, [this] {
        if (std::exchange(m_startWhenTrustKnown, false) && m_services.platform->isTrustKnown())
            setEnabled(true);
        else
            refreshPermissionAndTapState();
    });
    connect(platform, &InterceptorPlatform::accessibilityNotification, this, [this] {
        // The new timer takes the place of a pending one, so a burst ends in one check:
        // notifications at 0, 100 and 200 ms lead to a single check at 380 ms.
        m_notificationTimer = m_services.scheduler->start(std::chrono::milliseconds(accessibilityNotificationDelayMs), [this] {
            m_notificationTimer.reset();
            handleAccessibilityNotification();
        });
    });
    // Coming back from the settings: trust may have changed meanwhile.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // The refresh is deferred out of the state handler, and the QPointer turns it into nothing
        // if this object is gone by then.
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                m_services.scheduler->defer([self = QPointer(this)] {
                    if (self)
                        self->refreshPermissionAndTapState();
                });
        });
    }
}

FinderSpaceInterceptor::~FinderSpaceInterceptor()
{
    // Done here because the members are still alive and the router can reach the services it
    // refers to.
    m_router->reset();
}

namespace {

InterceptorPlatform *&sharedPlatformOverride()
{
    // Static inside the function, and returned by reference so that useSharedPlatform() can write
    // it. shared() reads it once, while building the interceptor.
    static InterceptorPlatform *platform = nullptr;
    return platform;
}

} // namespace

void FinderSpaceInterceptor::useSharedPlatform(InterceptorPlatform *platform)
{
    sharedPlatformOverride() = platform;
}

FinderSpaceInterceptor &FinderSpaceInterceptor::shared()
{
    static FinderSpaceInterceptor *const interceptor = [] {
        InterceptorPlatform *platform = sharedPlatformOverride();
        if (!platform)
            platform = new X11InterceptorPlatform(qApp);
        // Services keeps only a pointer to this, so it has to live as long as the interceptor
        // does.
        static SharedQuickPanel control;
        Services services;
        services.platform = platform;
        services.control = &control;
        // The platform also serves as the previewer's FinderEnvironment, so arrows from the
        // previewer move the selection on the same desktop the keys come from.
        services.previewer = &DesktopSystemPreviewer::shared(*platform);
        services.scheduler = &QtPanelScheduler::shared();
        services.analytics = &AnalyticsService::shared();
        services.guide = &AccessibilityPermissionGuideController::shared();
        services.preference = [] { return AppPreferences::shared().finderSpaceInterceptEnabled(); };
        services.setPreference = [](bool value) { AppPreferences::shared().setFinderSpaceInterceptEnabled(value); };
        return new FinderSpaceInterceptor(std::move(services), qApp);
    }();
    return *interceptor;
}

// exchange() stores the value before the signal goes out, so a slot already reads the new state,
// and setting the same value again is silent. The three setters below work the same way.
void FinderSpaceInterceptor::setAccessibilityGranted(bool value)
{
    if (std::exchange(m_isAccessibilityGranted, value) != value)
        Q_EMIT isAccessibilityGrantedChanged();
}

void FinderSpaceInterceptor::setTapActive(bool value)
{
    if (std::exchange(m_isTapActive, value) != value)
        Q_EMIT isTapActiveChanged();
}

void FinderSpaceInterceptor::setAwaiting(bool value)
{
    if (std::exchange(m_awaitingAuthorization, value) != value)
        Q_EMIT awaitingAuthorizationChanged();
}

void FinderSpaceInterceptor::setDesired(bool value)
{
    if (std::exchange(m_desiredEnabled, value) != value)
        Q_EMIT desiredEnabledChanged();
}

// Asks the platform for trust again instead of relying on the member, which may be older. Without
// trust it only reports failure and leaves the wish to the caller; a refused grab goes through
// handleTapRefused(), which withdraws the wish as well.
bool FinderSpaceInterceptor::start()
{
    InterceptorPlatform &platform = *m_services.platform;
    setAccessibilityGranted(platform.isTrusted());
    qCInfo(lcSpaceInterceptor) << "start() called: trusted=" << m_isAccessibilityGranted;
    if (!m_isAccessibilityGranted) {
        setTapActive(false);
        return false;
    }
    if (!platform.startTap()) {
        qCWarning(lcSpaceInterceptor) << "The key grab could not start although the desktop supports it";
        handleTapRefused();
        return false;
    }
    setTapActive(true);
    // With the grab running there is nothing left to poll for.
    m_permissionTimer.reset();
    recordSpaceState(AnalyticsSpaceState::ready, m_lastAuthOrigin);
    qCInfo(lcSpaceInterceptor) << "Key grab started";
    return true;
}

// Serves both a startTap() that fails at once and a refusal the platform reports by signal, so it
// must cope with a grab that was already running.
void FinderSpaceInterceptor::handleTapRefused()
{
    m_services.platform->stopTap();
    m_router->reset();
    setTapActive(false);
    recordSpaceState(AnalyticsSpaceState::tapFailed, m_lastAuthOrigin);
    m_services.analytics->log(AnalyticsEvent::operationFailed,
        AnalyticsParameters()
            .set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::tap))
            .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::permission)));
    // The wish goes off first. setPreference(false) leads back into setEnabled(false), which then
    // finds the wish already off and emits no second desiredEnabledChanged.
    if (m_desiredEnabled) {
        setDesired(false);
        if (m_services.preference())
            m_services.setPreference(false);
    }
}

// Leaves the wish and the preference alone; callers that mean to switch the feature off change
// those themselves.
void FinderSpaceInterceptor::stop()
{
    m_services.platform->stopTap();
    setTapActive(false);
    m_router->reset();
}

// Applies a value of the preference. The wish is set before enabledRequested goes out, so
// listeners read the new one, and a start that fails takes both the wish and the preference back.
void FinderSpaceInterceptor::setEnabled(bool enabled)
{
    setDesired(enabled);
    Q_EMIT enabledRequested(enabled);
    if (!enabled) {
        // Left set, a late trust answer would switch the grab on after the user had switched it
        // off.
        m_startWhenTrustKnown = false;
        setAwaiting(false);
        m_permissionTimer.reset();
        m_services.guide->close();
        stop();
        return;
    }
    // At launch the first answer about the accessibility bus may still be on its way.
    if (!m_services.platform->isTrustKnown()) {
        // The wish and the preference stay on meanwhile; the trustChanged handler calls this
        // method again once the answer is known.
        m_startWhenTrustKnown = true;
        return;
    }
    // After a refused grab handleTapRefused() has done this already, so the block matters when
    // trust is missing.
    if (!start()) {
        setDesired(false);
        if (m_services.preference())
            m_services.setPreference(false);
    }
}

void FinderSpaceInterceptor::requestAuthorization(AnalyticsOrigin origin)
{
    // Remembered so that state changes recorded later, such as ready or revoked, are reported with
    // the place the request came from.
    m_lastAuthOrigin = origin;
    m_services.analytics->beginAccessibilityAuthorization(origin);
    m_services.analytics->log(AnalyticsEvent::accessibilityAuthStarted, AnalyticsParameters().set(AnalyticsParamKey::origin, toRaw(origin)));
    setAwaiting(true);
    recordSpaceState(AnalyticsSpaceState::awaiting, origin);
    // A second request keeps the poll that is already running. It ends when the grab starts, when
    // the feature is switched off, or when the request is cancelled with the wish off.
    if (!m_permissionTimer) {
        m_permissionTimer = m_services.scheduler->start(
            std::chrono::milliseconds(permissionPollMs),
            [this] {
                // Deferred because the refresh can reset m_permissionTimer, which would destroy
                // the timer while its own callback is still running.
                m_services.scheduler->defer([self = QPointer(this)] {
                    if (self)
                        self->refreshPermissionAndTapState();
                });
            },
            true);
    }
    openAccessibilitySettings();
}

// Brings everything in line with the current trust. Example: a request is pending, the preference
// is off and trust arrives; awaiting goes off, the wish and the preference go on, the grab starts
// and the state becomes ready. If trust goes while the grab runs, revoked is recorded, the grab
// stops, and the wish and the preference go off.
void FinderSpaceInterceptor::refreshPermissionAndTapState()
{
    // Taken before the setter below overwrites the member; trust arriving and trust going are both
    // recognised by comparing with it.
    const bool wasGranted = m_isAccessibilityGranted;
    InterceptorPlatform &platform = *m_services.platform;
    const bool trusted = platform.isTrusted();
    // The next refresh sees a fresh answer.
    platform.refreshTrust();
    setAccessibilityGranted(trusted);
    qCInfo(lcSpaceInterceptor) << "refreshPermissionAndTapState: trusted=" << trusted << "desired=" << m_desiredEnabled
                               << "awaiting=" << m_awaitingAuthorization << "tapActive=" << m_isTapActive;
    if (trusted) {
        // start() may have set the member already, so wasGranted alone could miss a grant. An
        // origin still held by analytics marks a request whose outcome has not been logged.
        if (!wasGranted || m_services.analytics->hasAccessibilityAuthorizationOrigin()) {
            const AnalyticsOrigin origin = m_services.analytics->takeAccessibilityAuthorizationOrigin(m_lastAuthOrigin);
            m_services.analytics->log(AnalyticsEvent::accessibilityAuthGranted, AnalyticsParameters().set(AnalyticsParamKey::origin, toRaw(origin)));
        }
        // Trust that answers a pending request also counts as a yes to the feature, so the wish
        // and the preference follow.
        if (m_awaitingAuthorization) {
            setAwaiting(false);
            setDesired(true);
            if (!m_services.preference())
                m_services.setPreference(true);
        }
        // If setPreference(true) above already led through setEnabled() to a running grab,
        // m_isTapActive prevents a second start. If the preference was on before, this is where
        // the grab starts.
        if (m_desiredEnabled && !m_isTapActive && start())
            m_permissionTimer.reset();
        recordSpaceState(spaceState(), m_lastAuthOrigin);
        return;
    }
    if (wasGranted)
        recordSpaceState(AnalyticsSpaceState::revoked, m_lastAuthOrigin);
    if (m_isTapActive)
        stop();
    if (m_desiredEnabled) {
        setDesired(false);
        if (m_services.preference())
            m_services.setPreference(false);
    }
    // Without trust spaceState() gives awaiting or off. It is skipped in the pass that lost trust,
    // so revoked stays the recorded state until the next refresh.
    if (!wasGranted)
        recordSpaceState(spaceState(), m_lastAuthOrigin);
}

void FinderSpaceInterceptor::handleAccessibilityNotification()
{
    const bool wasGranted = m_isAccessibilityGranted;
    const bool nowGranted = m_services.platform->isTrusted();
    qCInfo(lcSpaceInterceptor) << "Accessibility notification: wasGranted=" << wasGranted << "-> nowGranted=" << nowGranted;
    // Trust that arrives this way is treated as the answer to a request even if none was pending.
    // The refresh below then switches on the wish and the preference.
    if (nowGranted && !wasGranted)
        setAwaiting(true);
    refreshPermissionAndTapState();
}

void FinderSpaceInterceptor::cancelAuthorizationRequest()
{
    if (m_awaitingAuthorization) {
        setAwaiting(false);
        recordSpaceState(AnalyticsSpaceState::cancelled, m_services.analytics->takeAccessibilityAuthorizationOrigin(m_lastAuthOrigin));
    } else {
        m_services.analytics->forgetAccessibilityAuthorizationOrigin();
    }
    // With the wish on, a poll already running goes on; only a request with nothing else behind it
    // takes its timer along.
    if (!m_desiredEnabled)
        m_permissionTimer.reset();
}

void FinderSpaceInterceptor::openAccessibilitySettings()
{
    m_services.platform->openAccessibilitySettings();
    // The guide explains how to grant trust, so it is left out when trust is already there.
    if (!m_services.platform->isTrusted())
        m_services.guide->show(AccessibilityPermissionGuideController::Accessibility {});
}

// Tested from the fullest state down. Trust and the wish without a running grab give awaiting
// while a request is pending, otherwise trusted.
AnalyticsSpaceState FinderSpaceInterceptor::spaceState() const
{
    if (m_isAccessibilityGranted && m_desiredEnabled && m_isTapActive)
        return AnalyticsSpaceState::ready;
    if (m_awaitingAuthorization)
        return AnalyticsSpaceState::awaiting;
    if (m_isAccessibilityGranted)
        return AnalyticsSpaceState::trusted;
    return AnalyticsSpaceState::off;
}

// Logs changes only. The first state is taken as the baseline: awaiting, awaiting, ready logs one
// event, for ready. The readiness flag is passed on before the early returns, so it is updated
// even when nothing is logged.
void FinderSpaceInterceptor::recordSpaceState(AnalyticsSpaceState state, AnalyticsOrigin origin)
{
    m_services.analytics->setSpacePreviewReady(state == AnalyticsSpaceState::ready);
    if (!m_lastObservedSpaceState) {
        m_lastObservedSpaceState = state;
        return;
    }
    if (*m_lastObservedSpaceState == state)
        return;
    m_lastObservedSpaceState = state;
    m_services.analytics->log(AnalyticsEvent::spaceStateChanged,
        AnalyticsParameters().set(AnalyticsParamKey::origin, toRaw(origin)).set(AnalyticsParamKey::spaceState, toRaw(state)));
}

SpaceAccessState FinderSpaceInterceptor::spaceAccess() const
{
    // Reported as checking rather than not allowed, so setSpacePreviewEnabled() does not ask for
    // authorization before the first answer is in.
    if (!m_services.platform->isTrustKnown())
        return SpaceAccessState::checking;
    return m_isAccessibilityGranted ? m_access->state() : SpaceAccessState::notAllowed;
}

bool FinderSpaceInterceptor::isSpacePreviewReady() const
{
    // The access check's yes, as the settings page and the onboarding read it: a
    // granted bus alone does not reach a file manager that is missing or shows icons.
    return m_services.preference() && spaceAccess() == SpaceAccessState::allowed && m_isTapActive;
}

QString FinderSpaceInterceptor::spacePreviewStatusText() const
{
    switch (spaceAccess()) {
    case SpaceAccessState::notAllowed:
        return qtTrId("settings.space_intercept.needs_permission");
    case SpaceAccessState::checking:
        return qtTrId("settings.space_intercept.checking");
    case SpaceAccessState::allowed:
        break;
    }
    // Access alone is not enough for the active text: with the preference off or no grab running,
    // it says off.
    return isSpacePreviewReady() ? qtTrId("settings.space_intercept.active") : qtTrId("settings.space_intercept.off");
}

void FinderSpaceInterceptor::setSpacePreviewEnabled(bool enabled, AnalyticsOrigin origin)
{
    // The preference is not touched here. Once trust arrives, refreshPermissionAndTapState() sees
    // the pending request and writes it.
    if (enabled && spaceAccess() == SpaceAccessState::notAllowed) {
        requestAuthorization(origin);
        return;
    }
    // Compared before the write, after which the old value could no longer be read.
    const bool changed = m_services.preference() != enabled;
    m_services.setPreference(enabled);
    if (changed)
        m_services.analytics->log(AnalyticsEvent::settingChanged,
            AnalyticsParameters()
                .set(AnalyticsParamKey::origin, toRaw(origin))
                .set(AnalyticsParamKey::settingKey, QStringLiteral("space"))
                .set(AnalyticsParamKey::settingValue, enabled ? QStringLiteral("on") : QStringLiteral("off")));
}

void FinderSpaceInterceptor::setWatchesPanelKeys(bool watch)
{
    m_services.platform->setWatchesPanelKeys(watch);
}

// Hands all tasks over as one deferred call, so they keep the router's order and start outside the
// key handler. The QPointer drops them if the interceptor is gone by then.
void FinderSpaceInterceptor::runTasks(std::vector<std::function<void()>> tasks)
{
    if (tasks.empty())
        return;
    m_services.scheduler->defer([self = QPointer(this), tasks = std::move(tasks)] {
        if (!self)
            return;
        for (const auto &task : tasks)
            task();
    });
}

// A ticket other than zero stands for a key that waits for an answer: it is claimed first, routed,
// then decided. With ticket zero there is nothing to answer and the key is only routed.
void FinderSpaceInterceptor::handleKey(const KeyRouter::Event &event, quint64 ticket, bool passive)
{
    InterceptorPlatform &platform = *m_services.platform;
    // Claimed before routing because the router keeps state between keys; one that can no longer
    // be claimed must leave no trace there.
    if (ticket && !platform.claim(ticket))
        return;
    // Our own window in front: its Qt keys come through routePanelKey().
    if (passive && m_services.platform->frontmost().isSelf())
        return;
    KeyRouter::Result result = m_router->route(event);
    // The verdict goes out before any task is queued. If it is not accepted, the tasks are dropped
    // together with the result.
    if (ticket && !platform.decide(ticket, result.decision == KeyRouter::Decision::swallow)) {
        // Too late: the key went on to the file manager, so nothing starts.
        m_router->keyReplayed(event);
        return;
    }
    runTasks(std::move(result.tasks));
}

// Translates a Qt key into the router's event. Keys other than space, Escape and the arrows return
// false without reaching the router, so they stay with the panel.
bool FinderSpaceInterceptor::routePanelKey(const QKeyEvent &event)
{
    KeyRouter::Event routed;
    switch (event.key()) {
    case Qt::Key_Space:
        routed.key = KeyRouter::Key::space;
        break;
    case Qt::Key_Escape:
        routed.key = KeyRouter::Key::escape;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        routed.key = KeyRouter::Key::arrow;
        break;
    default:
        return false;
    }
    // Every type but KeyPress counts as the key going up.
    routed.isDown = event.type() == QEvent::KeyPress;
    routed.keycode = event.nativeScanCode();
    // Only these four count as held modifiers. Qt also sets KeypadModifier for keys on the keypad,
    // and an arrow typed there should still pass as a plain arrow.
    routed.modifiers = (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    routed.autorepeat = event.isAutoRepeat();
    KeyRouter::Result result = m_router->route(routed);
    runTasks(std::move(result.tasks));
    return result.decision == KeyRouter::Decision::swallow;
}

bool InterceptorSpacePreviewReadiness::isSpacePreviewReady() const
{
    // Builds the shared interceptor if nothing has used it yet.
    return FinderSpaceInterceptor::shared().isSpacePreviewReady();
}

} // namespace tolvane
