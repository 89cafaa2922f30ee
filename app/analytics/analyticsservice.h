#pragma once

#include "app/analytics/analyticsdispatcher.h"
#include "app/analytics/analyticsenvironment.h"
#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsparameters.h"
#include "app/analytics/analyticsvalues.h"

#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace tolvane {

// The application's only road to the analytics client. Validates and queues events, sets the user
// properties, debounces the quick panel's "preview_opened", and configures the client once per
// launch: at the first drawn window or 0.9 s after launching, whichever comes first. GUI thread only.
class AnalyticsService : public QObject
{
    Q_OBJECT

public:
    enum class ConfigState { idle, scheduled, configured, disabled };

    explicit AnalyticsService(AnalyticsEnvironment environment, QObject *parent = nullptr);
    ~AnalyticsService() override;

    // The single facade with the standard environment, created on first use.
    static AnalyticsService &shared();

    // Drops the event whole when it has more than 12 parameters or a value that is empty, longer
    // than 100 user-perceived characters or not in the vocabulary of its key.
    void log(AnalyticsEvent event, const AnalyticsParameters &parameters);
    // Once, when launching has finished.
    void logAppLaunch();

    // generation: the load token of the quick panel's current load; validate tells at send time
    // whether the event still applies.
    void schedulePreviewOpened(const QUuid &generation, const AnalyticsParameters &parameters, std::function<bool()> validate);
    void cancelPendingPreviewOpened();
    // Logs the pending event now when it belongs to generation (to any generation when none).
    void flushPendingPreviewOpened(const std::optional<QUuid> &generation = std::nullopt);

    void beginAccessibilityAuthorization(AnalyticsOrigin origin);
    AnalyticsOrigin takeAccessibilityAuthorizationOrigin(AnalyticsOrigin defaultOrigin);
    // An origin is remembered, in memory or under "analytics.pendingAccessibility.origin".
    bool hasAccessibilityAuthorizationOrigin() const;
    void forgetAccessibilityAuthorizationOrigin();

    void setSpacePreviewReady(bool ready);
    void setAutoCheckEnabled(bool enabled);
    void setDefaultsCoverage(AnalyticsDefaultsCoverage coverage);

    void recordPendingUpdate(const QString &targetBuild, AnalyticsCheckMode checkMode);

    ConfigState configState() const { return m_configState; }
    // Blocks until everything queued so far that can be delivered has reached the client.
    void waitForDelivery();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PreviewOpenedPayload
    {
        QUuid generation;
        AnalyticsParameters params;
        std::function<bool()> validate;
    };

    void scheduleConfiguration();
    void handleWindowUpdate();
    void firstWindowDidAppear();
    void configureIfNeeded();
    bool configureClient();
    void stopWaitingForFirstWindow();
    void publishCurrentUserProperties();
    void reportInstalledUpdateIfPending();
    void clearPendingUpdate();
    QString currentLaunchKind();
    void logPayload(PreviewOpenedPayload payload);

    const AnalyticsEnvironment m_environment;
    std::unique_ptr<AnalyticsDispatcher> m_dispatcher;
    ConfigState m_configState = ConfigState::idle;
    std::unique_ptr<AnalyticsTimer> m_fallbackConfigureTask;
    bool m_firstDrawObserver = false;
    std::unique_ptr<AnalyticsTimer> m_pendingQuickGlimTask;
    std::optional<PreviewOpenedPayload> m_pendingQuickGlimPayload;
    std::optional<AnalyticsOrigin> m_activeAuthOrigin;
    std::optional<AnalyticsDefaultsCoverage> m_cachedDefaultsCoverage;
};

// A window that does not count as the application's first drawn window: a panel at the status
// level (an always-on-top tool window) or a menu or tool tip.
bool isStatusLevelWindow(const QWindow &window);

} // namespace tolvane
