#pragma once

#include "app/shell/previewwindowcontroller.h"
#include "core/ipc/quicklookhandoffpayload.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tolvane {

class AnalyticsService;
class HandoffDispatcher;
class ShellPreferences;
class WindowManager;
class Workspace;
struct OpenRequest;

// The application delegate: starts the application-lifetime services in
// order once launching has finished, shows the home window unless a file came
// first, turns open requests into windows and decides whether the
// application may quit. GUI thread.
class TolvaneAppDelegate : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        ShellPreferences &preferences;
        Workspace &workspace;
        AnalyticsService &analytics;
        PreviewSessionHooks sessionHooks;
        // Registers the application to start at login, once (skipped when unset).
        std::function<void()> autoRegisterLaunchAtLogin;
        // Starts receiving the extension's hand-offs; the handler may run on any thread (skipped when unset).
        std::function<void(std::function<void(const QuickLookHandoffPayload &)>)> startHandoffReceiver;
        // Starts the software-update manager once the badge is wired (skipped when unset).
        std::function<void()> startUpdates;
    };

    explicit TolvaneAppDelegate(Services services, QObject *parent = nullptr);
    ~TolvaneAppDelegate() override;

    // How long the home-window check waits for a file-open request to arrive.
    static constexpr int homeWindowDelayMs = 120;

    void finishLaunching();
    // Files and URLs handed over by a later start of the application.
    void openRequest(const OpenRequest &request);
    // The desktop's reopen request: the home window when nothing is visible.
    void handleReopen();
    bool shouldTerminate();

    WindowManager &windowManager() const { return *m_windows; }
    HandoffDispatcher &dispatcher() const { return *m_dispatcher; }

private:
    void checkHomeWindow();
    // Activates window with the launch's time once it is mapped, and ends the launch feedback.
    void answerLaunch(QWidget *window, const QString &startupId);

    static constexpr int launchAnswerPollMs = 20;
    static constexpr int launchAnswerAttempts = 50;

    Services m_services;
    std::unique_ptr<WindowManager> m_windows;
    std::unique_ptr<HandoffDispatcher> m_dispatcher;
};

} // namespace tolvane
