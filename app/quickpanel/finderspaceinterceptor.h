#pragma once

#include "app/quickpanel/interceptorplatform.h"
#include "app/quickpanel/keyrouter.h"
#include "app/quickpanel/panelscheduler.h"
#include "app/quickpanel/spaceaccesscheck.h"
#include "app/analytics/analyticsvalues.h"
#include "app/shell/spacepreviewreadiness.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;

namespace tolvane {

class AccessibilityPermissionGuideController;
class AnalyticsService;

// The space-bar interception in the file manager: whether it can run
// (trust), whether the user wants it, whether a request for trust is
// pending and whether the key grab runs; it asks for trust, notices it
// arriving or going, keeps the preference in line and reports each change
// to analytics. The grab starts on trust; its access check tells the
// surfaces whether the file manager's list view was found (a space the
// selection cannot be read for goes on to the file manager). Keys go through
// its KeyRouter. GUI thread.
class FinderSpaceInterceptor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAccessibilityGranted READ isAccessibilityGranted NOTIFY isAccessibilityGrantedChanged)
    Q_PROPERTY(bool isTapActive READ isTapActive NOTIFY isTapActiveChanged)
    Q_PROPERTY(bool awaitingAuthorization READ awaitingAuthorization NOTIFY awaitingAuthorizationChanged)
    Q_PROPERTY(bool desiredEnabled READ desiredEnabled NOTIFY desiredEnabledChanged)

public:
    static constexpr int permissionPollMs = 1000;
    static constexpr int accessibilityNotificationDelayMs = 180;

    // What the interceptor reaches outside itself.
    struct Services
    {
        InterceptorPlatform *platform = nullptr;
        QuickPanelControl *control = nullptr;
        SystemPreviewer *previewer = nullptr;
        PanelScheduler *scheduler = nullptr;
        AnalyticsService *analytics = nullptr;
        AccessibilityPermissionGuideController *guide = nullptr;
        // The preference "pref.finderSpaceIntercept"; setting it runs its
        // change handler, which calls setEnabled() with the value.
        std::function<bool()> preference;
        std::function<void(bool)> setPreference;
    };

    explicit FinderSpaceInterceptor(Services services, QObject *parent = nullptr);
    ~FinderSpaceInterceptor() override;

    // The application's interceptor over the X11 desktop, created on first use.
    static FinderSpaceInterceptor &shared();
    // The desktop the shared interceptor uses instead of X11; only before its first use (tests).
    static void useSharedPlatform(InterceptorPlatform *platform);

    // The bus's trust only; what the space bar reaches is accessCheck()'s answer.
    bool isAccessibilityGranted() const { return m_isAccessibilityGranted; }
    // Whether the file manager's list view is reachable, asked over this interceptor's desktop.
    SpaceAccessCheck &accessCheck() const { return *m_access; }
    // What the surfaces show: not allowed without trust, else the check's state.
    SpaceAccessState spaceAccess() const;
    bool isTapActive() const { return m_isTapActive; }
    bool awaitingAuthorization() const { return m_awaitingAuthorization; }
    bool desiredEnabled() const { return m_desiredEnabled; }
    // The wish as last set (desiredEnabled).
    bool isEnabled() const { return m_desiredEnabled; }

    void setEnabled(bool enabled);
    void requestAuthorization(AnalyticsOrigin origin);
    void refreshPermissionAndTapState();
    void handleAccessibilityNotification();
    void cancelAuthorizationRequest();
    void openAccessibilitySettings();
    AnalyticsSpaceState spaceState() const;
    void recordSpaceState(AnalyticsSpaceState state, AnalyticsOrigin origin);
    // Starts the key grab; false without trust or when the desktop refused it.
    bool start();
    void stop();

    // The preference is on, trust is granted and the grab runs.
    bool isSpacePreviewReady() const;
    QString spacePreviewStatusText() const;
    void setSpacePreviewEnabled(bool enabled, AnalyticsOrigin origin);

    // A key typed into the quick panel; true when the router swallowed it.
    bool routePanelKey(const QKeyEvent &event);
    // Grabs Escape and watches arrows while the panel shows or a hand-off or reclaim runs.
    void setWatchesPanelKeys(bool watch);

    KeyRouter &router() { return *m_router; }
    InterceptorPlatform &platform() const { return *m_services.platform; }
    bool isPollingPermission() const { return m_permissionTimer != nullptr; }

Q_SIGNALS:
    void isAccessibilityGrantedChanged();
    void isTapActiveChanged();
    void awaitingAuthorizationChanged();
    void desiredEnabledChanged();
    // After every call of setEnabled, also when the state did not change.
    void enabledRequested(bool enabled);

private:
    void setAccessibilityGranted(bool value);
    void setTapActive(bool value);
    void setAwaiting(bool value);
    void setDesired(bool value);
    void handleKey(const KeyRouter::Event &event, quint64 ticket, bool passive);
    void handleTapRefused();
    void runTasks(std::vector<std::function<void()>> tasks);

    Services m_services;
    std::unique_ptr<KeyRouter> m_router;
    SpaceAccessCheck *m_access = nullptr;
    bool m_isAccessibilityGranted = false;
    bool m_isTapActive = false;
    bool m_awaitingAuthorization = false;
    bool m_desiredEnabled = false;
    // setEnabled(true) came before the first trust answer.
    bool m_startWhenTrustKnown = false;
    std::unique_ptr<PanelTimer> m_permissionTimer;
    std::unique_ptr<PanelTimer> m_notificationTimer;
    std::optional<AnalyticsSpaceState> m_lastObservedSpaceState;
    AnalyticsOrigin m_lastAuthOrigin = AnalyticsOrigin::settings;
};

// The analytics facade's view of the shared interceptor.
class InterceptorSpacePreviewReadiness : public SpacePreviewReadiness
{
public:
    bool isSpacePreviewReady() const override;
};

} // namespace tolvane
