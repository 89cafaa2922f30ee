#pragma once

#include "app/analytics/analyticsvalues.h"
#include "app/shell/onboardingwindowcontroller.h"
#include "app/shell/previewwindowcontroller.h"
#include "app/shell/settingsnavigationstate.h"
#include "app/shell/settingstab.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace tolvane {

class AnalyticsService;
class DocumentSession;
class PreviewDirectory;
class ShellPreferences;
class Workspace;

// The owner of every window but the quick panel: one preview window per file,
// cascaded, an empty window reused before a new one is made, the settings and
// onboarding windows, the session in front and the question before quitting.
// GUI thread.
class WindowManager : public QObject
{
    Q_OBJECT

public:
    // Borrows everything; all must outlive the manager.
    WindowManager(ShellPreferences &preferences, Workspace &workspace, AnalyticsService &analytics, PreviewSessionHooks hooks, QObject *parent = nullptr);
    ~WindowManager() override;

    static constexpr int cascadeStep = 22;

    // Shows url in a preview window (the one showing it, an empty one, or a new one).
    void open(
        const QUrl &url, bool editing, const std::shared_ptr<PreviewDirectory> &previewDirectory, AnalyticsPreviewSource source, bool skipOpenEvent = false);
    // The first controller whose session shows url's standardised form.
    PreviewWindowController *controller(const QUrl &url) const;
    // The session the menu commands act on.
    DocumentSession *frontSession() const;
    void showHomeWindow();
    // Asks every session in window order; false at the first refusal.
    bool canCloseAllDocuments();
    void showOpenPanel();
    void showSettings(std::optional<SettingsTab> tab = std::nullopt);
    void showOnboarding(bool fromMenu);
    void openFinder();
    void cascadeAndShow(PreviewWindowController *controller);
    void controllerDidClose(PreviewWindowController *controller);
    void onboardingDidClose(bool finishedWithCTA, AnalyticsOrigin origin, OnboardingStep lastStep);

    // Raises window and makes it active, unless a modal dialog is up.
    static void bringToFrontIfIdle(QWidget *window);

    const std::vector<PreviewWindowController *> &controllers() const { return m_controllers; }
    // The files open in the windows, as URLs a new process opens again: each
    // by its own bytes; an entry of an archive or folder preview, which lives
    // in a preview folder that goes with this process, left out.
    QStringList reopenableDocuments() const;
    QWidget *settingsWindow() const { return m_settingsWindow.get(); }
    SettingsNavigationState &settingsNavigation() { return m_settingsNavigation; }
    OnboardingWindowController *onboardingController() const { return m_onboardingController.get(); }
    const std::optional<QPointF> &nextTopLeft() const { return m_nextTopLeft; }
    // The window the last request brought to the front.
    QWidget *lastActivatedWindow() const { return m_lastActivated; }

    // The settings window's content, made once with the window; unset: a placeholder.
    std::function<QWidget *(SettingsNavigationState &navigation)> makeSettingsContent;

    // Stand-in for the space-bar interception until it exists: whether the space-bar preview is ready.
    std::function<bool()> isSpacePreviewReady = [] { return false; };
    // The space-bar preview's state for the onboarding's events.
    std::function<AnalyticsSpaceState()> spaceState = [] { return AnalyticsSpaceState::off; };

Q_SIGNALS:
    // The open panel was created, for tests and screenshots.
    void openPanelShown(QWidget *panel);

private:
    std::unique_ptr<PreviewWindowController> makeController(const std::optional<QUrl> &url, bool editing, AnalyticsPreviewSource source);
    void openInSession(PreviewWindowController &controller, const QUrl &url, bool editing, const std::shared_ptr<PreviewDirectory> &previewDirectory,
        AnalyticsPreviewSource source, bool skipOpenEvent);
    void activate(QWidget *window);

    ShellPreferences &m_preferences;
    Workspace &m_workspace;
    AnalyticsService &m_analytics;
    PreviewSessionHooks m_hooks;

    // In creation order; the manager owns them (deleted later, since a
    // controller leaves from inside its window's close handling).
    std::vector<PreviewWindowController *> m_controllers;
    std::unique_ptr<OnboardingWindowController> m_onboardingController;
    std::unique_ptr<QWidget> m_settingsWindow;
    SettingsNavigationState m_settingsNavigation;
    // Top-left corner for the next cascaded window, in screen coordinates.
    std::optional<QPointF> m_nextTopLeft;
    QPointer<QWidget> m_lastActivated;
};

} // namespace tolvane
