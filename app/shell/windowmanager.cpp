/*
 * Owns the document, settings and onboarding windows and decides which one a request ends up in.
 * Documents pass through open, which looks for a window already showing the file, then for an
 * empty one, and creates a new one last. New controllers join m_controllers in cascadeAndShow and
 * leave it in controllerDidClose, and that list is what the lookups, the home window and the quit
 * check rely on. Callbacks handed to other objects hold a QPointer to the manager, so they do
 * nothing once it is gone.
 */
#include "app/shell/windowmanager.h"

#include "app/session/documentsession.h"
#include "app/analytics/analyticsservice.h"
#include "app/shell/appmenuactions.h"
#include "app/shell/shellpreferences.h"
#include "app/shell/workspace.h"
#include "core/files/fileidentity.h"
#include "core/files/pathname.h"
#include "core/files/previewdirectory.h"
#include "core/files/textpathlink.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace tolvane {

namespace {

// An item reached through the link of a name that is not UTF-8 is opened by its own bytes.
QUrl standardizedFileURL(const QUrl &url)
{
    return cleanedFileUrl(TextPathLink::fileFor(url));
}

AnalyticsSurface surfaceOf(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::spaceGlim:
        return AnalyticsSurface::spaceSettings;
    case SettingsTab::defaultApps:
        return AnalyticsSurface::defaults;
    case SettingsTab::general:
        break;
    }
    // The general tab leaves the switch and shares this return with values outside the
    // enumerators.
    return AnalyticsSurface::general;
}

// The settings window: Escape that no control inside took closes it.
class SettingsWindow : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Escape with a modifier such as Shift goes on to the base class and doesn't close the
        // window.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

// The settings window around content; a placeholder without one. The menus'
// Close action is live in it too (the window has no menu bar of its own).
std::unique_ptr<QWidget> makeSettingsWindow(QWidget *content)
{
    auto window = std::make_unique<SettingsWindow>();
    if (const AppMenuActions *actions = AppMenuActions::current()) {
        // The window has no menu bar: its keys are the menus' own actions.
        for (const MenuCommand command : { MenuCommand::closeWindow, MenuCommand::quit }) {
            // addAction shares the action without taking ownership, so the shortcut triggers the
            // same object as the menu entry.
            if (QAction *action = actions->action(command))
                window->addAction(action);
        }
    }
    window->setWindowTitle(qtTrId("settings.window.title"));
    window->setMinimumSize(620, 440);
    window->resize(720, 500);
    auto *column = new QVBoxLayout(window.get());
    if (content) {
        column->setContentsMargins(0, 0, 0, 0);
        // The layout makes content a child of the window, which from then on deletes it.
        column->addWidget(content);
        return window;
    }
    auto *label = new QLabel(qtTrId("shell.settings.placeholder"));
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    return window;
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace

WindowManager::WindowManager(ShellPreferences &preferences, Workspace &workspace, AnalyticsService &analytics, PreviewSessionHooks hooks, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_workspace(workspace), m_analytics(analytics), m_hooks(std::move(hooks))
{ }

WindowManager::~WindowManager()
{
    // The list holds plain pointers, but the manager owns the controllers behind them.
    for (PreviewWindowController *controller : m_controllers)
        delete controller;
}

// Builds a controller without registering it. Until cascadeAndShow puts it in m_controllers, the
// caller owns it and the lookups don't find it. Without a url it starts as an empty window.
std::unique_ptr<PreviewWindowController> WindowManager::makeController(const std::optional<QUrl> &url, bool editing, AnalyticsPreviewSource source)
{
    QPointer<WindowManager> self(this);
    auto controller = std::make_unique<PreviewWindowController>(
        url, editing, source,
        [self] {
            if (self)
                self->showOpenPanel();
        },
        [self](std::optional<SettingsTab> tab) {
            if (self)
                self->showSettings(tab);
        },
        m_hooks, m_preferences, m_analytics);
    controller->onClosed = [self](PreviewWindowController *closed) {
        if (self)
            self->controllerDidClose(closed);
    };
    return controller;
}

void WindowManager::openInSession(PreviewWindowController &controller, const QUrl &url, bool editing, const std::shared_ptr<PreviewDirectory> &previewDirectory,
    AnalyticsPreviewSource source, bool skipOpenEvent)
{
    DocumentSession &session = controller.session();
    DocumentSession::OpenOptions options;
    options.suppressesOpenedEvent = skipOpenEvent;
    // The file is opened before canEdit is asked, so the answer concerns this file and not the
    // session's earlier state.
    session.open(url, source, AnalyticsSurface::window, options);
    session.setPreviewDirectory(previewDirectory);
    if (editing && session.canEdit())
        session.setEditing(true);
    // A name that is not UTF-8 with its bytes marked, as the file's readers show it.
    controller.window()->setWindowTitle(url.isLocalFile() ? lastPathComponent(displayName(nativePath(url))) : url.fileName());
}

void WindowManager::open(
    const QUrl &url, bool editing, const std::shared_ptr<PreviewDirectory> &previewDirectory, AnalyticsPreviewSource source, bool skipOpenEvent)
{
    const QUrl standardized = standardizedFileURL(url);
    // Entries opened out of a preview folder stay out of the recent files.
    if (!previewDirectory)
        m_preferences.addRecentFile(standardized);

    // A file that is already open keeps its window and session. A request to edit can switch
    // editing on there, but a plain open doesn't switch it off, and the source and preview folder
    // passed in are not used.
    if (PreviewWindowController *existing = controller(standardized)) {
        if (editing && existing->session().canEdit())
            existing->session().setEditing(true);
        activate(existing->window());
        return;
    }
    // An empty window, such as the home window, takes the document before another window is
    // created.
    for (PreviewWindowController *empty : m_controllers) {
        if (empty->session().fileURL().isEmpty()) {
            openInSession(*empty, standardized, editing, previewDirectory, source, skipOpenEvent);
            activate(empty->window());
            return;
        }
    }
    // With skipOpenEvent the controller starts without a url and openInSession loads the file,
    // because that path can pass the option that suppresses the opened event. Otherwise the url
    // goes straight to the constructor.
    std::unique_ptr<PreviewWindowController> created
        = makeController(skipOpenEvent ? std::nullopt : std::optional<QUrl>(standardized), editing && !previewDirectory, source);
    if (skipOpenEvent)
        openInSession(*created, standardized, editing && !previewDirectory, nullptr, source, true);
    // Set here for both ways of creating the window, which is why openInSession gets a null folder
    // just above.
    created->session().setPreviewDirectory(previewDirectory);
    // Ownership passes to m_controllers, which cascadeAndShow fills on the next line.
    PreviewWindowController *controller = created.release();
    cascadeAndShow(controller);
    activate(controller->window());
}

QStringList WindowManager::reopenableDocuments() const
{
    QStringList urls;
    for (const PreviewWindowController *controller : m_controllers) {
        // An entry of an archive or folder preview lives in the session's preview folder.
        if (controller->session().previewDirectory())
            continue;
        // A name that is not UTF-8 is open through its private link: the file is its own bytes.
        const QUrl url = identityUrl(controller->session().fileURL());
        // Non-local URLs are left out. Full encoding turns a space into %20, so the string can be
        // parsed back into the same URL.
        if (url.isLocalFile())
            urls << url.toString(QUrl::FullyEncoded);
    }
    return urls;
}

PreviewWindowController *WindowManager::controller(const QUrl &url) const
{
    // One file has one window, also when reached through a linked folder.
    const FileIdentity wanted = FileIdentity::resolved(url);
    // Without an identity there is nothing to compare, so open carries on as for a file that has
    // no window.
    if (wanted.isEmpty())
        return nullptr;
    for (PreviewWindowController *candidate : m_controllers) {
        // Empty sessions are passed over before any identity is resolved. Both sides are resolved
        // on each lookup, so the comparison doesn't depend on how either path was spelled.
        if (!candidate->session().fileURL().isEmpty() && FileIdentity::resolved(candidate->session().fileURL()) == wanted)
            return candidate;
    }
    return nullptr;
}

DocumentSession *WindowManager::frontSession() const
{
    // If the active window isn't a document window, for example Settings, there is no front
    // session. The fallback to the last controller applies just while no window of the application
    // is active.
    if (const QWidget *active = QApplication::activeWindow()) {
        for (PreviewWindowController *candidate : m_controllers) {
            if (candidate->window() == active)
                return &candidate->session();
        }
        return nullptr;
    }
    // The last entry is the window added latest, not the one used latest, because activation
    // doesn't reorder the list.
    return m_controllers.empty() ? nullptr : &m_controllers.back()->session();
}

void WindowManager::showHomeWindow()
{
    // Onboarding takes the place of the home window just while no document window is open and it
    // hasn't been completed.
    if (m_controllers.empty() && !m_preferences.hasCompletedOnboarding()) {
        showOnboarding(false);
        return;
    }
    if (!m_controllers.empty()) {
        m_controllers.back()->window()->show();
    } else {
        cascadeAndShow(makeController(std::nullopt, false, AnalyticsPreviewSource::osOpen).release());
    }
    // back() is valid on both paths, since cascadeAndShow appends the new controller to the list.
    activate(m_controllers.back()->window());
}

bool WindowManager::canCloseAllDocuments()
{
    // Asks about the documents one by one and stops at the first refusal, so later ones aren't
    // asked. Nothing is closed here, and without the hook the answer is yes.
    for (PreviewWindowController *candidate : m_controllers) {
        if (m_hooks.confirmDiscardingChanges && !m_hooks.confirmDiscardingChanges(candidate->session()))
            return false;
    }
    return true;
}

void WindowManager::showOpenPanel()
{
    m_analytics.log(AnalyticsEvent::fileAction,
        AnalyticsParameters().set(AnalyticsParamKey::result, QStringLiteral("requested")).set(AnalyticsParamKey::fileCommand, QStringLiteral("open_panel")));
    auto *panel = new QFileDialog(nullptr, qtTrId("shell.open_panel.title"));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setFileMode(QFileDialog::ExistingFiles);
    panel->setOption(QFileDialog::DontUseNativeDialog, false);
    QPointer<WindowManager> self(this);
    // The panel is the connection's context, so the handler goes away with it.
    connect(panel, &QFileDialog::finished, panel, [self, panel](int result) {
        if (!self)
            return;
        if (result != QDialog::Accepted) {
            self->m_analytics.log(AnalyticsEvent::fileAction,
                AnalyticsParameters()
                    .set(AnalyticsParamKey::result, QStringLiteral("cancelled"))
                    .set(AnalyticsParamKey::fileCommand, QStringLiteral("open_panel")));
            return;
        }
        // Each file goes through open separately. With one empty window and three files that
        // aren't open yet, the first fills the empty window and the other two get new ones. The
        // manager is checked again for each file, as it may be gone after the previous call.
        for (const QUrl &url : panel->selectedUrls()) {
            if (self)
                self->open(url, false, nullptr, AnalyticsPreviewSource::panelPicker);
        }
    });
    // open() returns at once, so the result arrives through the finished handler and the signal
    // below is sent while the panel is up.
    panel->open();
    Q_EMIT openPanelShown(panel);
}

void WindowManager::showSettings(std::optional<SettingsTab> tab)
{
    // The tab is set before the event is logged, so the event names the tab about to be shown.
    // Without a tab, the previous choice stays.
    if (tab)
        m_settingsNavigation.setTab(*tab);
    m_analytics.log(AnalyticsEvent::surfaceViewed, AnalyticsParameters().set(AnalyticsParamKey::surface, toRaw(surfaceOf(m_settingsNavigation.tab()))));
    // The window is built on first use and kept after closing, so later calls show the same one
    // again without centring it anew.
    if (!m_settingsWindow) {
        m_settingsWindow = makeSettingsWindow(makeSettingsContent ? makeSettingsContent(m_settingsNavigation) : nullptr);
        m_settingsNavigation.attach(m_settingsWindow.get());
        centreOnScreen(m_settingsWindow.get());
    }
    m_settingsWindow->show();
    activate(m_settingsWindow.get());
}

void WindowManager::showOnboarding(bool fromMenu)
{
    if (!fromMenu && m_preferences.hasCompletedOnboarding())
        return;
    // At most one onboarding window exists. The menu restarts its content as a replay; another
    // request just brings it forward as it stands.
    if (m_onboardingController) {
        if (fromMenu)
            m_onboardingController->installContent(AnalyticsOrigin::replay);
        m_onboardingController->window()->show();
        activate(m_onboardingController->window());
        return;
    }
    QPointer<WindowManager> self(this);
    m_onboardingController = std::make_unique<OnboardingWindowController>(
        fromMenu ? AnalyticsOrigin::replay : AnalyticsOrigin::onboarding, [self](bool finished, AnalyticsOrigin origin, OnboardingStep step) {
            if (self)
                self->onboardingDidClose(finished, origin, step);
        });
    m_onboardingController->setStepObserver([self](AnalyticsOrigin origin, OnboardingStep step) {
        if (self)
            self->m_analytics.log(AnalyticsEvent::onboardingStepViewed,
                AnalyticsParameters()
                    .set(AnalyticsParamKey::origin, toRaw(origin))
                    .set(AnalyticsParamKey::stepName, toRaw(step))
                    .set(AnalyticsParamKey::spaceState, toRaw(self->spaceState())));
    });
    centreOnScreen(m_onboardingController->window());
    m_onboardingController->window()->show();
    activate(m_onboardingController->window());
}

void WindowManager::onboardingDidClose(bool finishedWithCTA, AnalyticsOrigin origin, OnboardingStep lastStep)
{
    m_analytics.log(AnalyticsEvent::onboardingCompleted,
        AnalyticsParameters()
            .set(AnalyticsParamKey::origin, toRaw(origin))
            .set(AnalyticsParamKey::stepName, toRaw(lastStep))
            .set(AnalyticsParamKey::spaceState, toRaw(spaceState()))
            .set(AnalyticsParamKey::result, finishedWithCTA ? QStringLiteral("success") : QStringLiteral("dismissed")));
    // Dismissing counts as completed too. It has to be stored before the queued call below: with
    // no document open, showHomeWindow would otherwise start onboarding again.
    m_preferences.setHasCompletedOnboarding(true);
    // Called from inside the window's close handling: the controller goes once that returns.
    m_onboardingController.release()->deleteLater();
    QPointer<WindowManager> self(this);
    // Readiness is read now and captured by value, so the queued call acts on the state at the
    // moment of closing.
    const bool sendToFileManager = finishedWithCTA && isSpacePreviewReady();
    // Queued so that the next window opens after the close handling has returned. Onboarding may
    // have been reopened by then, in which case the home window stays away.
    QMetaObject::invokeMethod(
        this,
        [self, sendToFileManager] {
            if (!self)
                return;
            if (sendToFileManager)
                self->openFinder();
            else if (self->m_controllers.empty() && !self->m_onboardingController)
                self->showHomeWindow();
        },
        Qt::QueuedConnection);
}

void WindowManager::openFinder()
{
    m_workspace.openFileManager();
}

void WindowManager::cascadeAndShow(PreviewWindowController *controller)
{
    QWidget *window = controller->window();
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // QRectF's right and bottom edges are left plus width and top plus height, without QRect's
        // historical one-pixel difference.
        const QRectF visible = screen->availableGeometry();
        const QRectF frame = window->frameGeometry();
        QPointF start = frame.topLeft();
        // The stored position is used when another document window is open and the point is still
        // on this screen. Otherwise the window stays where it is and its position starts a new
        // cascade.
        if (!m_controllers.empty() && m_nextTopLeft && visible.contains(*m_nextTopLeft)) {
            double x = m_nextTopLeft->x();
            // Each axis wraps by itself. On a screen from 0 to 1920, an 800-wide window due at x =
            // 1300 would end at 2100, so x goes back to 0 while y keeps its step.
            if (x + frame.width() > visible.right())
                x = visible.left();
            double y = m_nextTopLeft->y();
            if (y + frame.height() > visible.bottom())
                y = visible.top();
            start = { x, y };
        }
        window->move(start.toPoint());
        m_nextTopLeft = start + QPointF(cascadeStep, cascadeStep);
    }
    // Added after the placement, so the emptiness check above refers to the other windows.
    m_controllers.push_back(controller);
    window->show();
}

void WindowManager::controllerDidClose(PreviewWindowController *controller)
{
    const auto end = std::remove(m_controllers.begin(), m_controllers.end(), controller);
    // A controller that isn't in the list, such as one reporting its close twice, is ignored and
    // so isn't scheduled for deletion again.
    if (end == m_controllers.end())
        return;
    m_controllers.erase(end, m_controllers.end());
    // The controller itself is making this call through onClosed, so it has to outlive the call
    // and is deleted from the event loop.
    controller->deleteLater();
}

void WindowManager::activate(QWidget *window)
{
    if (!window)
        return;
    // Remembered even if the desktop declines to give the window focus. This function doesn't show
    // a window, so callers with a new or hidden one show it first.
    m_lastActivated = window;
    window->raise();
    window->activateWindow();
}

void WindowManager::bringToFrontIfIdle(QWidget *window)
{
    // An open modal dialog keeps its place in front. Unlike activate, this leaves m_lastActivated
    // unchanged.
    if (!window || !window->isVisible() || QApplication::activeModalWidget())
        return;
    window->raise();
    window->activateWindow();
}

} // namespace tolvane
