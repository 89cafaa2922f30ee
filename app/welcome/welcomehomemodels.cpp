#include "app/welcome/welcomehomemodels.h"

#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/session/appreferences.h"
#include "app/session/systemhelpers.h"
#include "app/settings/defaultappassociations.h"
#include "app/analytics/analyticsservice.h"

#include <QGuiApplication>
#include <QPointer>

namespace tolvane {

WelcomeHomeModels WelcomeHomeModels::shared()
{
    WelcomeHomeModels models;
    models.prefs = &AppPreferences::shared();
    models.interceptor = &FinderSpaceInterceptor::shared();
    models.defaults = &DefaultAppAssociations::shared();
    models.analytics = &AnalyticsService::shared();
    models.sendFeedback = [] { tolvane::sendFeedback(); };
    return models;
}

WelcomeHomeState readWelcomeHomeState(const WelcomeHomeModels &models)
{
    WelcomeHomeState state;
    if (models.prefs)
        state.recentFiles = models.prefs->recentFileURLs();
    if (models.interceptor) {
        state.spaceReady = models.interceptor->isSpacePreviewReady();
        state.spaceAccess = models.interceptor->spaceAccess();
    }
    if (models.defaults)
        state.defaultCount = models.defaults->defaultCount();
    return state;
}

void fillWelcomeHomeActions(const WelcomeHomeModels &models, WelcomeHomeActions &actions)
{
    AppPreferences *prefs = models.prefs;
    AnalyticsService *analytics = models.analytics;
    auto logFileAction = [analytics](const char *command) {
        if (analytics)
            analytics->log(AnalyticsEvent::fileAction,
                AnalyticsParameters()
                    .set(AnalyticsParamKey::surface, QStringLiteral("home"))
                    .set(AnalyticsParamKey::result, QStringLiteral("success"))
                    .set(AnalyticsParamKey::fileCommand, QLatin1String(command)));
    };
    actions.removeRecent = [prefs, logFileAction](const QUrl &url) {
        if (prefs)
            prefs->removeRecentFile(url);
        logFileAction("remove_recent");
    };
    actions.clearRecents = [prefs, logFileAction] {
        if (prefs)
            prefs->clearRecentFiles();
        logFileAction("clear_recent");
    };
    actions.viewed = [analytics] {
        if (analytics)
            analytics->log(AnalyticsEvent::surfaceViewed, AnalyticsParameters().set(AnalyticsParamKey::surface, toRaw(AnalyticsSurface::home)));
    };
    actions.openFinder = models.openFinder;
    actions.sendFeedback = models.sendFeedback;
    if (FinderSpaceInterceptor *interceptor = models.interceptor) {
        QPointer<FinderSpaceInterceptor> guarded(interceptor);
        actions.enableSpace = [guarded] {
            if (guarded)
                guarded->setSpacePreviewEnabled(true, AnalyticsOrigin::welcome);
        };
    }
}

void watchWelcomeHome(WelcomeHomeView *view, const WelcomeHomeModels &models)
{
    AppPreferences *prefs = models.prefs;
    // One queued refresh per burst of changes: a change may come from a handler of the view itself.
    // A screen out of sight reads its state once it shows.
    auto pending = std::make_shared<bool>(false);
    QPointer<WelcomeHomeView> guardedView(view);
    auto schedule = [guardedView, pending] {
        if (*pending || !guardedView)
            return;
        *pending = true;
        QMetaObject::invokeMethod(
            guardedView,
            [guardedView, pending] {
                *pending = false;
                if (guardedView)
                    guardedView->refreshWhenShown();
            },
            Qt::QueuedConnection);
    };
    if (prefs)
        QObject::connect(prefs, &AppPreferences::recentFileURLsChanged, view, schedule);
    if (models.interceptor) {
        QObject::connect(models.interceptor, &FinderSpaceInterceptor::isAccessibilityGrantedChanged, view, schedule);
        QObject::connect(models.interceptor, &FinderSpaceInterceptor::isTapActiveChanged, view, schedule);
        QObject::connect(models.interceptor, &FinderSpaceInterceptor::desiredEnabledChanged, view, schedule);
        QObject::connect(&models.interceptor->accessCheck(), &SpaceAccessCheck::stateChanged, view, schedule);
    }
    if (DefaultAppAssociations *defaults = models.defaults) {
        QObject::connect(defaults, &DefaultAppAssociations::handlersChanged, view, schedule);
        // The count stays current after handlers changed elsewhere.
        QPointer<DefaultAppAssociations> guarded(defaults);
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, view, [guarded, guardedView](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive && guarded && guardedView && guardedView->isVisible()
                && guardedView->panel() != WelcomeSidebarPanel::recentFiles)
                guarded->refresh();
        });
        defaults->refresh();
    }
}

} // namespace tolvane
