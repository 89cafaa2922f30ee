/*
 * Connects the application's lifecycle to its windows. finishLaunching starts the services and
 * schedules the home-window check, later starts come in through openRequest, and a session end
 * asks shouldTerminate. Documents are opened by the dispatcher, which works on the window manager
 * owned here.
 */
#include "app/shell/tolvaneapp.h"

#include "app/analytics/analyticsservice.h"
#include "app/shell/handoffdispatcher.h"
#include "app/shell/singleinstance.h"
#include "app/shell/windowmanager.h"
#include "platform/activation/startupactivation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace tolvane {

TolvaneAppDelegate::TolvaneAppDelegate(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_windows(std::make_unique<WindowManager>(m_services.preferences, m_services.workspace, m_services.analytics, m_services.sessionHooks))
    , m_dispatcher(std::make_unique<HandoffDispatcher>(*m_windows, m_services.preferences, m_services.workspace, m_services.analytics))
{
    // The desktop session ending is a request to quit like any other.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        // The user can be asked about unsaved changes just when the session manager allows
        // interaction; otherwise the session end goes ahead without a question.
        if (manager.allowsInteraction() && !shouldTerminate())
            manager.cancel();
    });
}

TolvaneAppDelegate::~TolvaneAppDelegate() = default;

void TolvaneAppDelegate::finishLaunching()
{
    m_services.analytics.logAppLaunch();
    if (m_services.startUpdates)
        m_services.startUpdates();
    if (m_services.autoRegisterLaunchAtLogin)
        m_services.autoRegisterLaunchAtLogin();
    if (m_services.startHandoffReceiver) {
        QPointer<HandoffDispatcher> dispatcher(m_dispatcher.get());
        m_services.startHandoffReceiver([dispatcher](const QuickLookHandoffPayload &payload) {
            // Any thread: one queued call per payload on the GUI thread.
            QMetaObject::invokeMethod(
                dispatcher.data(),
                [dispatcher, payload] {
                    if (dispatcher)
                        dispatcher->dispatchHandoff(payload, HandoffTransport::ipc);
                },
                Qt::QueuedConnection);
        });
    }
    QPointer<TolvaneAppDelegate> self(this);
    // Leaves a file-open request 120 ms to arrive, so that a start with a file doesn't also bring
    // up the home window.
    QTimer::singleShot(homeWindowDelayMs, this, [self] {
        if (self)
            self->checkHomeWindow();
    });
}

void TolvaneAppDelegate::checkHomeWindow()
{
    // Onboarding counts as a first window too, so the home window doesn't open on top of it.
    if (!m_windows->frontSession() && !m_windows->onboardingController())
        m_windows->showHomeWindow();
}

void TolvaneAppDelegate::openRequest(const OpenRequest &request)
{
    m_dispatcher->openIncomingURLs(request.urls, request.workingDirectory);
    // A later start without files is a reopen.
    if (request.urls.isEmpty())
        handleReopen();
    // Comes after opening and reopening, so the window they activated last is the one that answers
    // the launch.
    if (!request.startupId.isEmpty() && m_windows->lastActivatedWindow())
        answerLaunch(m_windows->lastActivatedWindow(), request.startupId);
}

void TolvaneAppDelegate::handleReopen()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A minimized window is still visible to Qt and stops the home window; an open menu
        // doesn't count.
        if (window->isVisible() && window->isWindow() && !window->inherits("QMenu")) {
            return;
        }
    }
    m_windows->showHomeWindow();
}

void TolvaneAppDelegate::answerLaunch(QWidget *window, const QString &startupId)
{
    // A new window is mapped a little later: wait for it, briefly.
    QPointer<QWidget> target(window);
    // Polls every 20 ms for at most 50 ticks, about one second. The timer ends itself on success,
    // when the window is gone or when the ticks run out.
    auto *poll = new QTimer(this);
    poll->setInterval(launchAnswerPollMs);
    auto remaining = std::make_shared<int>(launchAnswerAttempts);
    connect(poll, &QTimer::timeout, this, [poll, target, startupId, remaining] {
        QWindow *handle = target ? target->windowHandle() : nullptr;
        // The native handle can be missing until the window is created, and activation waits until
        // it is exposed.
        if (handle && handle->isExposed()) {
            platform::activateForStartup(*handle, startupId);
            poll->deleteLater();
        } else if (!target || --*remaining <= 0) {
            poll->deleteLater();
        }
    });
    poll->start();
}

bool TolvaneAppDelegate::shouldTerminate()
{
    return m_windows->canCloseAllDocuments();
}

} // namespace tolvane
