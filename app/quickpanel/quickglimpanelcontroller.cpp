/*
 * Decides which file the quick panel shows, following the file manager's selection and trading
 * places with the desktop's previewer. A repeating timer looks at which application is in front
 * and passes the selection to the step for the current mode: showing follows it or schedules a
 * hand-off, handed off watches the previewer, reclaiming waits for the previewer to go before
 * show() opens the panel again. Hand-off, reclaim and map callbacks remember m_sessionGeneration
 * and give up once it has moved on, so a path that replaces the state raises it. One
 * DocumentSession feeds the panel's content and is reset when the panel hides.
 */
#include "app/quickpanel/quickglimpanelcontroller.h"

#include "app/quickpanel/desktopsystempreviewer.h"
#include "app/audio/mediaplayback.h"
#include "app/chrome/reducemotion.h"
#include "app/quickpanel/quickglimpanel.h"
#include "app/quickpanel/quickpanellogging.h"
#include "app/preview/previewrootview.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "app/session/quickpanelvisibility.h"
#include "app/textviews/textpreviewstate.h"
#include "app/analytics/analyticsservice.h"
#include "app/updates/appupdatemanager.h"
#include "app/shell/editcommands.h"
#include "app/welcome/welcomehomemodels.h"
#include "core/files/filecategory.h"
#include "core/files/fileidentity.h"
#include "core/files/fileinfosummary.h"
#include "platform/workerpool.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QThreadPool>
#include <QVBoxLayout>

#include <utility>

#include <malloc.h>

namespace tolvane {

using Case = QuickGlimMode::Case;

namespace {

// A read-only text widget counts as not editable, so focus in a plain viewer leaves the panel
// idle. Without a focused widget the casts yield null and the answer is false.
bool isEditableTextView(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return !line->isReadOnly();
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        return !text->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return false;
}

// One object behind both setWindowCommands and the closures made in shared(). They look it up at
// call time, so commands set after the controller was built still take effect.
QuickGlimPanelController::WindowCommands &windowCommands()
{
    static QuickGlimPanelController::WindowCommands commands;
    return commands;
}

} // namespace

void QuickGlimPanelController::setWindowCommands(WindowCommands commands)
{
    windowCommands() = std::move(commands);
}

// The view's buttons reach the controller through a QPointer and the window commands through a
// getter called on each click. Neither is captured as a fixed value, so a controller already gone
// or a command not set yet turns the click into nothing.
QWidget *QuickGlimPanelController::makeRootView(DocumentSession &session, QuickGlimPanelController &owner,
    std::function<const WindowCommands &()> commands, const WelcomeHomeModels *welcome, AppUpdateManager *updates)
{
    QPointer<QuickGlimPanelController> self(&owner);
    PreviewRootServices services;
    services.updates = updates;
    // The models are copied into the services, and openFinder is replaced in that copy only; the
    // caller's models keep theirs.
    if (welcome) {
        services.welcome = *welcome;
        services.welcome->openFinder = [commands] {
            if (const WindowCommands &now = commands(); now.openFinder)
                now.openFinder();
        };
    }
    return new PreviewRootView(
        session, true,
        [commands] {
            if (const WindowCommands &now = commands(); now.showOpenPanel)
                now.showOpenPanel();
        },
        [commands](std::optional<SettingsTab> tab) {
            if (const WindowCommands &now = commands(); now.showSettings)
                now.showSettings(tab);
        },
        [self] {
            if (self)
                self->promoteToWindow(true);
        },
        [self] {
            if (self)
                self->closePanel(true);
        },
        std::move(services));
}

// Built on the first call as a child of qApp, which owns it; the static holds just the pointer.
// This is where the services are bound to the real desktop, so the rest of the class reaches those
// through m_services.
QuickGlimPanelController &QuickGlimPanelController::shared()
{
    static QuickGlimPanelController *const controller = [] {
        FinderSpaceInterceptor &interceptor = FinderSpaceInterceptor::shared();
        Services services;
        services.finder = &interceptor.platform();
        services.previewer = &DesktopSystemPreviewer::shared(interceptor.platform());
        services.scheduler = &QtPanelScheduler::shared();
        services.analytics = &AnalyticsService::shared();
        services.isSupported = isQuickPanelSupported;
        services.addRecentFile = [](const QUrl &url) { AppPreferences::shared().addRecentFile(url); };
        services.visibleFrame = [] {
            // Without a screen the rectangle is empty, which resizePanel takes as a reason to
            // leave the frame alone.
            QScreen *screen = QGuiApplication::primaryScreen();
            return screen ? screen->availableGeometry() : QRect();
        };
        services.openWindow = [](const QUrl &url, bool editing, AnalyticsPreviewSource source) {
            if (windowCommands().openWindow)
                windowCommands().openWindow(url, editing, source);
        };
        services.reduceMotion = [] { return ReduceMotion::shared().isOn(); };
        // The closed file's pictures and pages leave free pages inside the allocator's arenas.
        services.releaseMemory = [] { platform::workerPool()->start([] { malloc_trim(0); }); };
        services.hasWindow = [](const QUrl &url) { return windowCommands().hasWindow && windowCommands().hasWindow(url); };
        services.makeContent = [](DocumentSession &session, QuickGlimPanelController &owner) -> QWidget * {
            const WelcomeHomeModels welcome = WelcomeHomeModels::shared();
            return makeRootView(session, owner, windowCommands, &welcome, &AppUpdateManager::shared());
        };
        services.routeKey = [](const QKeyEvent &event) { return FinderSpaceInterceptor::shared().routePanelKey(event); };
        services.watchPanelKeys = [](bool watch) { FinderSpaceInterceptor::shared().setWatchesPanelKeys(watch); };
        return new QuickGlimPanelController(std::move(services), qApp);
    }();
    return *controller;
}

// A file whose category is not known yet is sized as a document, as is every category not named in
// the switch.
PreviewSizeKind panelSizeKind(const std::optional<FileCategory> &category)
{
    if (!category)
        return PreviewSizeKind::document;
    switch (*category) {
    case FileCategory::image:
    case FileCategory::video:
        return PreviewSizeKind::media;
    case FileCategory::audio:
    case FileCategory::bundleInfo:
    case FileCategory::font:
        return PreviewSizeKind::compact;
    default:
        return PreviewSizeKind::document;
    }
}

// The document minimum equals the size QuickGlimPanel starts with; the other two kinds may shrink
// a little below it.
QSizeF panelMinimumSize(PreviewSizeKind kind)
{
    return kind == PreviewSizeKind::document ? QSizeF(500, 380) : QSizeF(460, 360);
}

// Members are initialised in the order of their declaration: m_services has to stay declared
// before m_session, because the session is built with the analytics service taken from it.
QuickGlimPanelController::QuickGlimPanelController(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_session(std::make_unique<DocumentSession>(*m_services.analytics))
{
    // Hands a visibility test to code outside this class. The QPointer makes it answer false for a
    // controller that is gone, and the destructor takes the test back.
    setQuickPanelVisibility([self = QPointer(this)] { return self && self->isPanelVisible(); });
    // What the panel's root view shows decides its size: a new file, or the picture's size once known.
    // Once the session has taken in the whole change, as the root view sees it.
    const auto resizeLater = [this](std::optional<FileCategory> only) {
        // The conditions are tested when the deferred call runs, not when the signal came: a
        // picture size that arrives just before a switch to a text file no longer resizes
        // anything. A hidden panel is skipped as well, because show() sizes it before mapping.
        m_services.scheduler->defer([self = QPointer(this), only] {
            if (!self || !self->isPanelVisible())
                return;
            if (!only || (self->m_session->fileInfo() && self->m_session->fileInfo()->category == *only))
                self->resizePanel();
        });
    };
    connect(m_session.get(), &DocumentSession::fileURLChanged, this, [resizeLater] { resizeLater(std::nullopt); });
    connect(m_session.get(), &DocumentSession::imagePixelSizeChanged, this, [resizeLater] { resizeLater(FileCategory::image); });
    // A video's size arrives with the facts its player probes.
    connect(m_session.get(), &DocumentSession::mediaChanged, this, [this, resizeLater] {
        // Drops the previous player first, so facts that arrive late for a replaced video cannot
        // resize the panel for the current file. Without media the connection simply stays cut.
        disconnect(m_videoFactsConnection);
        if (const std::shared_ptr<MediaPlayback> &media = m_session->media())
            m_videoFactsConnection = connect(media.get(), &MediaPlayback::factsChanged, this, [resizeLater] { resizeLater(FileCategory::video); });
    });
}

// The panel was made without a parent, so it is deleted by hand. The destructor's body runs before
// the members go, which means the content is destroyed while the session it was built on still
// exists.
QuickGlimPanelController::~QuickGlimPanelController()
{
    setQuickPanelVisibility(nullptr);
    delete m_panel;
}

bool QuickGlimPanelController::isPanelVisible() const
{
    return m_panel && m_panel->isVisible();
}

// True while the panel is tied up by something of its own: sharing, or a modal dialog whose parent
// sits in the panel's window. A modal without a parent, or one over another window, is caught by
// hasModalWindow instead.
bool QuickGlimPanelController::isPresentingSheetOrSharing() const
{
    if (!m_panel)
        return false;
    // A dialog over the panel stands for an attached sheet.
    QWidget *modal = QApplication::activeModalWidget();
    return m_panel->isSharing() || (modal && modal->parentWidget() && modal->parentWidget()->window() == m_panel);
}

bool QuickGlimPanelController::hasModalWindow() const
{
    return QApplication::activeModalWidget() != nullptr;
}

// The panel must be the active window, with no dialog about and no editable text in focus. Then a
// key typed into it can be meant for the panel and not for a text field.
bool QuickGlimPanelController::panelIsKeyAndIdle() const
{
    return isPanelVisible() && QApplication::activeWindow() == m_panel && !isPresentingSheetOrSharing() && !hasModalWindow()
        && !isEditableTextView(QApplication::focusWidget());
}

bool QuickGlimPanelController::panelIsKeyAndNotSearching() const
{
    return panelIsKeyAndIdle() && !m_session->search()->isPresented();
}

// A pinned session holds something that would be lost by moving on: unsaved edits, or content
// whose file was deleted on disk. show(), followShowing and dismissPanelPreview leave such a panel
// alone; closePanel does not ask here but lets the user confirm discarding.
bool QuickGlimPanelController::sessionIsPinned() const
{
    return m_session->hasUnsavedChanges() || m_session->externalChange() == DocumentSession::ExternalChange::deletedOnDisk;
}

// Mode changes go through here because two things hang on them. The key watch is switched when the
// mode enters or leaves closed, so going from showing to handed off makes no call. And
// m_panelAwaitsPreviewer has a meaning during a hand-off alone, so any other mode clears it. Steps
// that merely retarget the current mode write m_mode.url directly.
void QuickGlimPanelController::setMode(const QuickGlimMode &mode)
{
    const bool watched = !m_mode.is(Case::closed);
    m_mode = mode;
    if (!m_mode.is(Case::handedOffToSystemQuickLook))
        m_panelAwaitsPreviewer = false;
    const bool watching = !m_mode.is(Case::closed);
    if (watched != watching && m_services.watchPanelKeys)
        m_services.watchPanelKeys(watching);
}

// Destroying the timer cancels its action. The URL goes with it, or scheduleHandoff could take a
// finished hand-off for one still pending.
void QuickGlimPanelController::cancelPendingHandoff()
{
    m_pendingHandoffTask.reset();
    m_pendingHandoffURL.clear();
}

// Covers the delayed steps that would change the mode: hand-off, reclaim and dismiss check. The
// follow timer, the recent-file record, the map wait and the memory release have their own
// lifetimes and are not stopped here.
void QuickGlimPanelController::cancelDelayedWork()
{
    cancelPendingHandoff();
    m_reclaimTask.reset();
    m_dismissCheckTask.reset();
}

// Gives the keyboard back only if the panel holds it. Call it before the panel hides, since a
// hidden panel fails the test and the file manager would not be activated.
void QuickGlimPanelController::returnActivationToFinder()
{
    if (panelIsKeyAndNotSearching())
        m_services.finder->activateFinder();
}

// The file kind is detected from url and not read from the session, which during a hand-off still
// holds the previous file at this point.
void QuickGlimPanelController::logHandoff(const QUrl &url, const QString &action, bool withSource)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::surface, toRaw(AnalyticsSurface::panel));
    if (withSource)
        parameters.set(AnalyticsParamKey::previewSource, toRaw(m_session->analyticsSource()));
    parameters.set(AnalyticsParamKey::fileKind, analyticsFileKind(detectFileCategory(url)))
        .set(AnalyticsParamKey::handoffAction, action)
        .set(AnalyticsParamKey::transport, QStringLiteral("local"));
    m_services.analytics->log(AnalyticsEvent::previewHandoff, parameters);
}

// Clears the state of the mode and nothing else: it neither hides the panel, nor raises the
// generation, nor touches the session. Callers do those parts as their path needs them.
void QuickGlimPanelController::resetToClosed()
{
    stopFollowingFinder();
    setMode(QuickGlimMode::closed());
    m_handoffDate.reset();
    m_sawSystemQLVisible = false;
    m_consecutiveNilSelectionCount = 0;
}

// Shows the panel now, or holds it back until a text file has been read so that it does not appear
// empty first. The wait applies to a hidden panel with content, a text file and a load under way.
// It ends with the load or after textMapWaitMs, whichever comes first; the second trigger is then
// cancelled.
void QuickGlimPanelController::mapPanel(bool waitForText)
{
    cancelMapWait();
    const std::shared_ptr<TextPreviewState> &text = m_session->text();
    const bool textComing = waitForText && m_content && !m_panel->isVisible() && text && text->isLoading() && m_session->fileInfo()
        && m_session->fileInfo()->category == FileCategory::text;
    if (!textComing) {
        // Shown without activation: the file manager stays in front and keeps the keyboard.
        m_panel->show();
        m_panel->raise();
        return;
    }
    // After the view's own reaction to the text, which it connected first.
    const auto map = [this, generation = m_sessionGeneration] {
        // The wait may outlive its file: after a new show(), a close or a hand-off, mapping would
        // bring up a panel nobody asked for any more.
        if (m_sessionGeneration != generation || !m_mode.is(Case::showingTolvane) || !m_panel)
            return cancelMapWait();
        mapPanel(false);
    };
    // The end of the read, not a change of the loaded flag: a reload of a
    // loaded state, or a read that brings nothing new, changes no flag; a
    // failed read ends there too.
    m_mapWaitLoaded = connect(text.get(), &TextPreviewState::loadFinished, this, map);
    m_mapWaitTask = m_services.scheduler->start(std::chrono::milliseconds(textMapWaitMs), map);
}

// Takes away both triggers together; one left behind would map the panel again later.
void QuickGlimPanelController::cancelMapWait()
{
    disconnect(m_mapWaitLoaded);
    m_mapWaitTask.reset();
}

// Hides the window before the session is reset, so it is not seen turning empty. The mode is left
// as it is, which lets hand-off code hide the panel and stay handed off; callers that close for
// good call resetToClosed themselves.
void QuickGlimPanelController::hidePanel()
{
    cancelMapWait();
    m_services.analytics->cancelPendingPreviewOpened();
    // A size chosen by the user holds until the panel hides; the next showing is sized by its file
    // again.
    m_userResizedInCurrentSession = false;
    if (m_panel)
        m_panel->hide();
    m_session->resetState();
    if (m_services.releaseMemory) {
        // Delayed so that a quick reopening can call it off: show() drops this task. The
        // visibility test on firing covers a panel that came back by another way.
        m_releaseMemoryTask = m_services.scheduler->start(std::chrono::milliseconds(releaseMemoryDelayMs), [self = QPointer(this)] {
            if (!self)
                return;
            self->m_releaseMemoryTask.reset();
            if (!self->isPanelVisible())
                self->m_services.releaseMemory();
        });
    }
}

// The window is built on the first show and kept from then on; later calls return at once, and
// closing only hides it.
void QuickGlimPanelController::ensurePanel()
{
    if (m_panel)
        return;
    m_panel = new QuickGlimPanel();
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_services.makeContent) {
        // m_content stays unset when no makeContent is given. The panel then shows bare, and both
        // mapPanel and show() skip the steps that wait on the content.
        m_content = m_services.makeContent(*m_session, *this);
        layout->addWidget(m_content);
    }
    m_panel->keyHandler = [this](const QKeyEvent &event) { return m_services.routeKey && m_services.routeKey(event); };
    m_panel->sessionKeyHandler = [this](const QKeyEvent &event) { return m_session->handleKeyDown(event, m_panel); };
    m_panel->installEventFilter(this);
    m_panel->mayBringToFront = [this] { return !isPresentingSheetOrSharing() && !hasModalWindow(); };
    m_panel->shouldClose = [this] { return windowShouldClose(); };
    m_panel->willClose = [this] { windowWillClose(); };
    // Counts only with a file in view. From then on resizePanel keeps the user's size instead of
    // fitting each new file.
    m_panel->didEndUserResize = [this] {
        if (isPanelVisible() && !m_session->fileURL().isEmpty())
            m_userResizedInCurrentSession = true;
    };
}

bool QuickGlimPanelController::eventFilter(QObject *watched, QEvent *event)
{
    // The panel has no menu bar: the keys of the window's Edit menu end here once the
    // focused widget and its parents let them go.
    if (watched == m_panel && event->type() == QEvent::KeyPress) {
        if (const std::optional<EditCommand> command = editCommandForKey(static_cast<const QKeyEvent &>(*event))) {
            // A command that nothing accepts is not consumed and goes on to the default handling.
            if (sendEditCommand(*command, m_panel->focusWidget())) {
                event->accept();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// Opens url in the panel from whatever mode came before, and starts following the selection. The
// order matters: delayed work of the old mode is cancelled first, the session opens the file, and
// only then is the panel sized and mapped. A dialog, sharing or a pinned session refuses the
// request outright, leaving all state untouched.
void QuickGlimPanelController::show(const QUrl &url, AnalyticsPreviewSource source)
{
    if (isPresentingSheetOrSharing() || sessionIsPinned())
        return;
    // Resolves dot segments, so /home/u/./a.txt becomes /home/u/a.txt. Selections are normalised
    // the same way, which is what lets URLs be compared directly.
    const QUrl file = url.adjusted(QUrl::NormalizePathSegments);
    ++m_sessionGeneration;
    cancelDelayedWork();
    setMode(QuickGlimMode::showing(file));
    m_handoffDate.reset();
    m_sawSystemQLVisible = false;
    m_consecutiveNilSelectionCount = 0;
    // Content is about to be loaded again, so the release scheduled by the last hide is no longer
    // wanted.
    m_releaseMemoryTask.reset();
    m_session->open(file, source, AnalyticsSurface::panel, DocumentOpenOptions { true, false });
    if (!m_session->accessDeniedFolder() && m_services.addRecentFile)
        m_services.addRecentFile(file);
    ensurePanel();
    m_panel->setWindowTitle(file.fileName());
    // Sized here directly because the resize queued by fileURLChanged would come after the map,
    // and the panel would jump on screen. A visible panel gets its size from that queued call.
    if (!m_panel->isVisible()) {
        resizePanel();
        // The content follows the session through queued calls: it takes in the open before the
        // panel maps, so the panel never shows the home screen or the file it held before.
        if (m_content)
            QCoreApplication::sendPostedEvents(m_content, QEvent::MetaCall);
    }
    mapPanel(true);
    startFollowingFinder();
}

// confirmDiscardingChanges has the last word on unsaved edits; a false answer means the panel must
// stay.
bool QuickGlimPanelController::canClosePanel()
{
    if (isPresentingSheetOrSharing())
        return false;
    return m_session->confirmDiscardingChanges();
}

// Closes a shown panel after asking about unsaved changes. If the user keeps them, the mode, the
// session and the follow timer stay as they were, while delayed hand-offs and reclaims are already
// cancelled.
void QuickGlimPanelController::closePanel(bool refocusFinder)
{
    if (isPresentingSheetOrSharing())
        return;
    ++m_sessionGeneration;
    cancelDelayedWork();
    // A panel about to map closes as a shown one does.
    if (isPanelVisible() || m_mapWaitTask) {
        if (!canClosePanel())
            return;
        resetToClosed();
        // Before hidePanel, because the activation is handed back only from a visible, active
        // panel.
        if (refocusFinder)
            returnActivationToFinder();
        hidePanel();
        return;
    }
    // Nothing of the panel is on screen: the mode ends without a question and without a close
    // request to the previewer.
    resetToClosed();
}

// The quiet counterpart of closePanel: a pinned panel stays open instead of raising a question,
// the activation is not moved, and a reclaim is dropped before it can bring the panel back.
void QuickGlimPanelController::dismissPanelPreview()
{
    ++m_sessionGeneration;
    cancelDelayedWork();
    if (m_mode.is(Case::showingTolvane)) {
        if (!sessionIsPinned())
            closePanel(false);
    } else if (m_mode.is(Case::reclaiming)) {
        resetToClosed();
    }
}

// Stopping first also forgets the last read, so the first tick of a new round asks the file
// manager afresh.
void QuickGlimPanelController::startFollowingFinder()
{
    stopFollowingFinder();
    m_finderSyncTimer = m_services.scheduler->start(
        std::chrono::milliseconds(followIntervalMs),
        [self = QPointer(this)] {
            if (self)
                self->handleFollowTimer();
        },
        true);
}

// The recent-file record goes too: it belongs to a file reached by following, and would otherwise
// fire after the panel closed.
void QuickGlimPanelController::stopFollowingFinder()
{
    m_finderSyncTimer.reset();
    m_lastFollowRead.reset();
    m_recentRecordTask.reset();
}

// One tick. The application in front decides: the file manager leads on to its selection, this
// application leaves a plainly shown file alone so that clicks into the panel do not disturb it,
// and any other application ends the preview. A dialog or sharing suspends the tick without
// changing the mode.
void QuickGlimPanelController::handleFollowTimer()
{
    if (m_mode.is(Case::closed)) {
        stopFollowingFinder();
        return;
    }
    if (isPresentingSheetOrSharing() || hasModalWindow())
        return;
    const Frontmost front = m_services.finder->frontmost();
    switch (front.kind) {
    case Frontmost::Kind::none:
        return;
    case Frontmost::Kind::finder:
        followFinderSelection(front.pid);
        return;
    case Frontmost::Kind::self:
        // The panel still holds the file while the previewer is coming up, and the user is now
        // working in this application: the panel keeps the file. Without a held panel there is
        // nothing to return to and the hand-off ends.
        if (m_panelAwaitsPreviewer)
            returnToPanel();
        else if (m_mode.is(Case::handedOffToSystemQuickLook))
            endHandoffState();
        else if (m_mode.is(Case::reclaiming))
            cancelReclaim();
        return;
    case Frontmost::Kind::other:
        if (m_mode.is(Case::handedOffToSystemQuickLook))
            endHandoffState();
        else if (m_mode.is(Case::reclaiming))
            cancelReclaim();
        else if (!sessionIsPinned())
            closePanel(true);
        return;
    }
}

// Avoids a read on every tick. If the change count, the process and the window match the last
// read, and the panel shows what was read, the known selection is reused. The reused selection
// still passes through followSelection, so a previewer opened meanwhile or a deleted file is
// noticed without a read.
void QuickGlimPanelController::followFinderSelection(qint64 finderPID)
{
    if (m_mode.is(Case::closed) || isPresentingSheetOrSharing() || hasModalWindow())
        return;
    // The panel shows the selected file and the file manager announced no change since it was read.
    const std::optional<quint64> changes = m_services.finder->selectionChangeCount();
    // Taken before the read starts: a change made while the read runs gives the next tick a
    // different count, and so another read. Without a change count there is no mark and each tick
    // reads.
    const std::optional<ReadMark> mark = changes ? std::optional(ReadMark { *changes, finderPID, m_services.finder->finderWindow() }) : std::nullopt;
    // The counter stands last in the chain, so it advances only when all else matches. If
    // followFallbackSteps were 4, three ticks after a read would reuse it (1, 2 and 3 are below 4)
    // and the fourth would read again, in case a change went unannounced.
    if (mark && m_lastFollowRead == mark && m_mode.is(Case::showingTolvane) && m_lastSelection == std::optional(m_mode.url)
        && ++m_stepsSinceRead < followFallbackSteps) {
        followSelection(m_lastSelection, finderPID);
        return;
    }
    m_stepsSinceRead = 0;
    // Stays empty until the answer arrives, so a tick in between does not reuse a selection that
    // is being replaced.
    m_lastFollowRead.reset();
    // Read off the GUI thread; the step acts on the state it finds when the answer comes.
    readSelection(finderPID, [self = QPointer(this), finderPID, mark](const std::optional<QUrl> &selection) {
        if (!self)
            return;
        self->m_lastFollowRead = mark;
        self->followSelection(selection, finderPID);
    });
}

// Each answer is normalised and stored in m_lastSelection before done runs. pollReclaim relies on
// that stored value for the latest target. With the controller gone, done is not called.
void QuickGlimPanelController::readSelection(qint64 finderPID, std::function<void(const std::optional<QUrl> &)> done)
{
    m_services.finder->readFinderSelection(finderPID, [self = QPointer(this), done = std::move(done)](std::optional<QUrl> selection) {
        if (!self)
            return;
        if (selection)
            selection = selection->adjusted(QUrl::NormalizePathSegments);
        self->m_lastSelection = selection;
        done(selection);
    });
}

void QuickGlimPanelController::followSelection(const std::optional<QUrl> &selection, qint64 finderPID)
{
    // Asked again although the caller did so before: the answer arrives later, and the panel may
    // have closed or a dialog opened since.
    if (m_mode.is(Case::closed) || isPresentingSheetOrSharing() || hasModalWindow())
        return;
    if (m_mode.is(Case::handedOffToSystemQuickLook)) {
        followHandedOff(selection, finderPID);
        return;
    }
    if (m_mode.is(Case::reclaiming)) {
        followReclaiming(selection, finderPID);
        return;
    }
    followShowing(selection, finderPID);
}

// Keeps the panel on the selection. In order: a previewer on screen makes the panel yield, a
// missing selection may close it, the same item changes nothing, an unsupported item schedules a
// hand-off, and a supported one opens in place.
void QuickGlimPanelController::followShowing(const std::optional<QUrl> &selection, qint64 finderPID)
{
    if (!m_mode.is(Case::showingTolvane) || sessionIsPinned())
        return;
    if (m_services.previewer->isVisible()) {
        qCInfo(lcQuickGlim) << "System Quick Look opened externally while Quick Glim was visible -> yielding cleanly";
        closePanel(false);
        return;
    }
    const QUrl shown = m_mode.url;
    const QString sessionPath = m_session->fileURL().toLocalFile();
    // When the shown file has gone from disk, the selection losing it or jumping to another item
    // is no wish of the user's: the panel stays on what it has.
    if ((!selection || !isSameItem(*selection, shown)) && !m_session->fileURL().isEmpty() && !QFileInfo::exists(sessionPath))
        return;
    if (!selection) {
        // One empty answer is tolerated and two in a row close the panel. File, none, file leaves
        // it open, because the count returns to 0 with the selection; file, none, none closes it.
        if (++m_consecutiveNilSelectionCount >= 2 && !m_session->hasUnsavedChanges())
            closePanel(true);
        return;
    }
    m_consecutiveNilSelectionCount = 0;
    // The panel's current item, however the file manager spells it this time.
    if (isSameItem(*selection, shown)) {
        // Back before the hand-off fired.
        cancelPendingHandoff();
        return;
    }
    if (!isSupported(*selection)) {
        // The panel stays on its present file until the delay is over, so passing over an
        // unsupported item does not disturb it.
        scheduleHandoff(*selection, finderPID);
        return;
    }
    cancelPendingHandoff();
    setMode(QuickGlimMode::showing(*selection));
    m_session->open(*selection, AnalyticsPreviewSource::spaceGlim, AnalyticsSurface::panel, DocumentOpenOptions { true, false });
    if (m_panel)
        m_panel->setWindowTitle(selection->fileName());
    // Recorded after a rest on the file, so stepping through a folder does not fill the recent
    // files.
    scheduleRecentRecord(*selection);
}

// Watches a hand-off through the previewer's visibility. Not seen yet, it may take up to
// handoffUnseenLimitMs; once seen, its disappearance means the user closed it, and the mode ends.
// While it is visible the selection is followed, to the previewer for unsupported items and back
// to the panel for supported ones.
void QuickGlimPanelController::followHandedOff(const std::optional<QUrl> &selection, qint64 finderPID)
{
    if (m_services.previewer->isVisible()) {
        if (!m_sawSystemQLVisible)
            qCInfo(lcQuickGlim) << "Detected active System Quick Look panel";
        m_sawSystemQLVisible = true;
        // The previewer shows the file now: the panel that held it meanwhile goes.
        if (std::exchange(m_panelAwaitsPreviewer, false))
            hidePanel();
    } else if (m_sawSystemQLVisible) {
        qCInfo(lcQuickGlim) << "System Quick Look panel closed externally -> ending handoff state";
        endHandoffState();
        return;
    } else if (m_handoffDate && m_services.scheduler->now() - *m_handoffDate > handoffUnseenLimitMs) {
        qCInfo(lcQuickGlim) << "No System Quick Look panel detected within 1.2s -> ending handoff state";
        if (m_panelAwaitsPreviewer)
            returnToPanel();
        else
            endHandoffState();
        return;
    } else {
        // The previewer may still be opening; a new selection meanwhile is the panel's again.
        if (m_panelAwaitsPreviewer && selection && !isSameItem(*selection, m_mode.url)) {
            // Returning first puts the mode back to showing, without which followShowing would do
            // nothing. The new selection is then handled with this same answer instead of waiting
            // for the next tick.
            returnToPanel();
            followShowing(selection, finderPID);
        }
        return;
    }
    // An empty selection does not end the hand-off: the previewer is on screen and keeps its file.
    if (!selection || isSameItem(*selection, m_mode.url))
        return;
    if (!isSupported(*selection)) {
        // The previewer does not follow the file manager: tell it, without a new generation.
        m_mode.url = *selection;
        showInPreviewer(*selection);
        return;
    }
    qCInfo(lcQuickGlim) << "Reclaiming Quick Glim from System Quick Look for" << qUtf8Printable(selection->fileName());
    reclaim(*selection, finderPID);
}

// Selections that change while the previewer is being closed. A supported one replaces the target
// and the polling goes on; an unsupported one turns the reclaim round into a hand-off; an empty
// one is ignored.
void QuickGlimPanelController::followReclaiming(const std::optional<QUrl> &selection, qint64 finderPID)
{
    if (!selection)
        return;
    if (isSupported(*selection)) {
        // The reclaim shows the latest selection.
        m_mode.url = *selection;
        return;
    }
    m_reclaimTask.reset();
    // A previewer still on screen is reused and counts as seen, so its next disappearance ends the
    // hand-off. If it has already gone, a full hand-off starts over.
    if (m_services.previewer->isVisible()) {
        enterHandoffState(*selection, true);
        showInPreviewer(*selection);
    } else {
        handOffToSystemQuickLook(*selection, finderPID);
    }
}

// Waits before giving a file away, because the selection may only be passing over it. After the
// delay the situation is checked, the selection is read once more, and the hand-off goes ahead
// only if that read still names the same file.
void QuickGlimPanelController::scheduleHandoff(const QUrl &url, qint64 finderPID)
{
    // Each tick reports the same selection again; restarting the delay each time would keep
    // pushing the hand-off back.
    if (m_pendingHandoffTask && m_pendingHandoffURL == url)
        return;
    cancelPendingHandoff();
    const quint64 generation = m_sessionGeneration;
    m_pendingHandoffURL = url;
    m_pendingHandoffTask = m_services.scheduler->start(std::chrono::milliseconds(handoffDebounceMs), [self = QPointer(this), url, finderPID, generation] {
        if (!self)
            return;
        // Clears the entry only if it is still this one, so a newer pending hand-off is not wiped.
        if (self->m_pendingHandoffURL == url) {
            self->m_pendingHandoffTask.reset();
            self->m_pendingHandoffURL.clear();
        }
        // Used twice, before the read and again when its answer arrives, because the read is
        // asynchronous and the user can edit, open a dialog or switch applications in the
        // meantime.
        const auto stillDue = [self, url, finderPID, generation] {
            const Frontmost front = self->m_services.finder->frontmost();
            return self->m_sessionGeneration == generation && self->m_mode.is(Case::showingTolvane) && !self->m_session->hasUnsavedChanges()
                && !self->isPresentingSheetOrSharing() && !self->hasModalWindow() && front.isFinder() && front.pid == finderPID;
        };
        if (!stillDue())
            return;
        self->readSelection(finderPID, [self, url, finderPID, stillDue](const std::optional<QUrl> &selection) {
            if (!self || !stillDue() || selection != url || self->isSupported(url))
                return;
            // The previewer is already up: the panel has no gap to bridge and hides at once.
            if (self->m_services.previewer->isVisible()) {
                self->hidePanel();
                self->enterHandoffState(url, true);
                self->showInPreviewer(url);
                return;
            }
            self->handOffToSystemQuickLook(url, finderPID);
        });
    });
}

// Starts a hand-off to a previewer that is not showing yet. A visible panel opens the file itself
// in the meantime and is marked as waiting, so the screen is not empty between the two;
// followHandedOff hides it once the previewer appears.
void QuickGlimPanelController::handOffToSystemQuickLook(const QUrl &url, qint64 finderPID)
{
    Q_UNUSED(finderPID)
    // Without a previewer the panel stays on its file.
    if (m_session->hasUnsavedChanges() || !m_services.previewer->isAvailable())
        return;
    qCInfo(lcQuickGlim) << "Handing off unsupported item to System Quick Look:" << qUtf8Printable(url.fileName());
    logHandoff(url, QStringLiteral("yield_system"), true);
    // A shown panel stays, with the file's own view, until the previewer has the file on screen.
    const bool keepPanel = isPanelVisible();
    if (keepPanel) {
        m_session->open(url, m_session->analyticsSource(), AnalyticsSurface::panel, DocumentOpenOptions { false, true });
        m_panel->setWindowTitle(url.fileName());
    }
    // Before showInPreviewer, whose failure callback remembers the generation raised here.
    enterHandoffState(url, false);
    m_panelAwaitsPreviewer = keepPanel;
    // The file manager keeps the activation: the previewer shows over it without taking it.
    showInPreviewer(url);
}

// Ends a hand-off in favour of the panel. No open is needed, since handOffToSystemQuickLook
// already loaded the file into the session. The new generation silences a failure report still on
// its way.
void QuickGlimPanelController::returnToPanel()
{
    // The panel shows the file the hand-off was about and follows the selection as before.
    const QUrl url = m_mode.url;
    ++m_sessionGeneration;
    cancelDelayedWork();
    setMode(QuickGlimMode::showing(url));
    m_handoffDate.reset();
    m_sawSystemQLVisible = false;
    m_consecutiveNilSelectionCount = 0;
    startFollowingFinder();
}

// The callback handles a previewer that did not show the file. It is ignored when the hand-off it
// belongs to is over; otherwise a waiting panel keeps the file, and without one the mode closes.
void QuickGlimPanelController::showInPreviewer(const QUrl &url)
{
    m_services.previewer->showFile(url, [self = QPointer(this), generation = m_sessionGeneration, url] {
        if (!self || self->m_sessionGeneration != generation || !self->m_mode.is(Case::handedOffToSystemQuickLook))
            return;
        if (self->m_panelAwaitsPreviewer) {
            qCInfo(lcQuickGlim) << "The desktop's previewer did not show the item -> the panel keeps it";
            self->returnToPanel();
            return;
        }
        qCInfo(lcQuickGlim) << "The desktop's previewer did not show the item -> ending handoff state";
        self->endHandoffState();
    });
}

void QuickGlimPanelController::closeSystemPanel()
{
    // The previewer falls back on the window manager's close request itself.
    m_services.previewer->close();
}

// Asks the previewer to close and waits for it to go before the panel returns, so the two are not
// on screen together. The generation is stored in the mode as well, which ties each poll to this
// one reclaim.
void QuickGlimPanelController::reclaim(const QUrl &url, qint64 finderPID)
{
    cancelDelayedWork();
    const quint64 generation = ++m_sessionGeneration;
    setMode(QuickGlimMode::reclaiming(url.adjusted(QUrl::NormalizePathSegments), generation));
    closeSystemPanel();
    pollReclaim(generation, finderPID, 0);
}

// Schedules poll index of the reclaim begun at generation; the follow timer runs meanwhile.
void QuickGlimPanelController::pollReclaim(quint64 generation, qint64 finderPID, int index)
{
    m_reclaimTask = m_services.scheduler->start(std::chrono::milliseconds(reclaimPollMs), [self = QPointer(this), generation, finderPID, index] {
        if (!self || self->m_sessionGeneration != generation || !self->m_mode.is(Case::reclaiming) || self->m_mode.generation != generation)
            return;
        const Frontmost front = self->m_services.finder->frontmost();
        // The user has moved to another application or a dialog: the panel must not pop up over
        // it, so the reclaim is dropped.
        if (self->isPresentingSheetOrSharing() || self->hasModalWindow() || !front.isFinder() || front.pid != finderPID) {
            self->cancelReclaim();
            return;
        }
        // The follow step keeps reading meanwhile: the latest selection it saw.
        const auto target = [&] { return self->m_lastSelection.value_or(self->m_mode.url); };
        if (!self->m_services.previewer->isVisible()) {
            const QUrl url = target();
            self->m_reclaimTask.reset();
            // The target may have changed since the reclaim began and is tested again; an item the
            // panel cannot show goes back to the previewer.
            if (self->isSupported(url)) {
                self->logHandoff(url, QStringLiteral("reclaim"), false);
                self->show(url, AnalyticsPreviewSource::systemReclaim);
            } else {
                self->handOffToSystemQuickLook(url, finderPID);
            }
            return;
        }
        // Equality, not a threshold: a previewer that ignored the first request is asked exactly
        // once more.
        if (index == reclaimRetryPoll)
            self->closeSystemPanel();
        // Indices run from 0 to reclaimPolls - 1. If reclaimPolls were 10, the tenth poll has
        // index 9, 9 + 1 reaches the limit, and the reclaim gives up in favour of the previewer
        // still on screen.
        if (index + 1 >= reclaimPolls) {
            qCInfo(lcQuickGlim) << "System Quick Look remained visible during reclaim -> yielding to avoid duplicate previews";
            const QUrl url = target();
            self->m_reclaimTask.reset();
            self->enterHandoffState(url, true);
            return;
        }
        self->pollReclaim(generation, finderPID, index + 1);
    });
}

// A new call replaces the running timer, so of several files passed quickly only the last one is
// recorded.
void QuickGlimPanelController::scheduleRecentRecord(const QUrl &url)
{
    m_recentRecordTask = m_services.scheduler->start(std::chrono::milliseconds(recentRecordDelayMs), [self = QPointer(this), url] {
        // Compares the whole mode, URL included: the panel must still be showing this very file.
        if (!self || self->m_mode != QuickGlimMode::showing(url) || self->m_session->accessDeniedFolder())
            return;
        if (self->m_services.addRecentFile)
            self->m_services.addRecentFile(url);
    });
}

// The common entry to the handed-off mode. systemPanelVisible tells whether the previewer is known
// to be up: if so, its absence on a later tick reads as closed, otherwise m_handoffDate starts the
// time it has to appear.
void QuickGlimPanelController::enterHandoffState(const QUrl &url, bool systemPanelVisible)
{
    ++m_sessionGeneration;
    cancelDelayedWork();
    setMode(QuickGlimMode::handedOff(url.adjusted(QUrl::NormalizePathSegments)));
    m_handoffDate = m_services.scheduler->now();
    m_sawSystemQLVisible = systemPanelVisible;
    m_consecutiveNilSelectionCount = 0;
    startFollowingFinder();
}

// Ends the mode without closing the previewer, and does nothing beyond cancelling timers when no
// hand-off is on.
void QuickGlimPanelController::endHandoffState()
{
    cancelPendingHandoff();
    m_dismissCheckTask.reset();
    if (!m_mode.is(Case::handedOffToSystemQuickLook))
        return;
    ++m_sessionGeneration;
    // Read before resetToClosed, which clears the flag through setMode; afterwards the waiting
    // panel would be left on screen.
    const bool panelShown = m_panelAwaitsPreviewer;
    resetToClosed();
    if (panelShown)
        hidePanel();
}

// Looks once, after a delay, whether the previewer has gone, and ends the hand-off if so. A
// hand-off begun meanwhile has another generation and is not affected.
void QuickGlimPanelController::scheduleDismissCheck(qint64 finderPID)
{
    Q_UNUSED(finderPID)
    if (!m_mode.is(Case::handedOffToSystemQuickLook))
        return;
    const quint64 generation = m_sessionGeneration;
    m_dismissCheckTask = m_services.scheduler->start(std::chrono::milliseconds(dismissCheckDelayMs), [self = QPointer(this), generation] {
        if (!self || self->m_sessionGeneration != generation || !self->m_mode.is(Case::handedOffToSystemQuickLook))
            return;
        if (!self->m_services.previewer->isVisible())
            self->endHandoffState();
    });
}

// Gives up on bringing the panel back and closes the mode. The new generation also stops a poll
// that is already running.
void QuickGlimPanelController::cancelReclaim()
{
    if (!m_mode.is(Case::reclaiming))
        return;
    ++m_sessionGeneration;
    m_reclaimTask.reset();
    resetToClosed();
}

// Moves the file from the panel into a window of its own. Everything the window needs is read from
// the session first, because hidePanel resets it; the window opens last, when the panel is gone. A
// file deleted on disk cannot be promoted.
void QuickGlimPanelController::promoteToWindow(bool startEditing)
{
    if (isPresentingSheetOrSharing() || m_session->fileURL().isEmpty()
        || m_session->externalChange() == DocumentSession::ExternalChange::deletedOnDisk)
        return;
    if (!promotionKeepsCutout() && !m_session->confirmDiscardingChanges())
        return;
    // With startEditing the window edits whenever the file allows it; without, only if the panel
    // was already editing.
    const bool editing = startEditing ? m_session->canEdit() : (m_session->canEdit() && m_session->isEditing());
    const QUrl url = m_session->fileURL();
    const AnalyticsPreviewSource source = m_session->analyticsSource();
    // Sent now, since hidePanel cancels an event that is still pending.
    m_services.analytics->flushPendingPreviewOpened(m_session->loadToken());
    const std::optional<FileCategory> category = m_session->fileInfo() ? std::optional(m_session->fileInfo()->category) : std::nullopt;
    const std::optional<TextFormat> format = m_session->textFormat();
    AnalyticsParameters context;
    context.set(AnalyticsParamKey::previewSource, toRaw(source)).set(AnalyticsParamKey::fileKind, analyticsFileKind(category));
    if (format)
        context.set(AnalyticsParamKey::textMode, toRaw(*format));
    // Copies of one context: the hand-off is logged for the panel it leaves, the edit below for
    // the window it starts in.
    AnalyticsParameters handoff = context;
    handoff.set(AnalyticsParamKey::surface, toRaw(AnalyticsSurface::panel))
        .set(AnalyticsParamKey::handoffAction, QStringLiteral("promote"))
        .set(AnalyticsParamKey::transport, QStringLiteral("local"));
    m_services.analytics->log(AnalyticsEvent::previewHandoff, handoff);
    if (editing) {
        AnalyticsParameters feature = context;
        feature.set(AnalyticsParamKey::surface, toRaw(AnalyticsSurface::window))
            .set(AnalyticsParamKey::result, toRaw(AnalyticsResult::started))
            .set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::edit));
        m_services.analytics->log(AnalyticsEvent::featureUsed, feature);
    }
    ++m_sessionGeneration;
    cancelDelayedWork();
    resetToClosed();
    hidePanel();
    if (m_services.openWindow)
        m_services.openWindow(url, editing, source);
}

// Tells when promotion may skip the question about unsaved changes: the cutout is the sole change,
// no window has the file yet, and the facts loaded from disk now equal those the session holds.
bool QuickGlimPanelController::promotionKeepsCutout() const
{
    const QUrl url = m_session->fileURL();
    return m_session->imageShowingCutout() && m_session->imageCutoutIsSoleCachedChange() && !m_session->externalChange()
        && !(m_services.hasWindow && m_services.hasWindow(url)) && std::optional(FileInfoSummary::load(url)) == m_session->fileInfo();
}

// Fits the panel to its file. A size the user chose in this showing is kept and merely clamped;
// otherwise the frame comes from the kind of file and the picture's size, if known. A resize the
// user is still making is not interrupted.
void QuickGlimPanelController::resizePanel()
{
    if (!m_panel || m_panel->isInUserResize() || isPresentingSheetOrSharing() || m_session->fileURL().isEmpty() || !m_services.visibleFrame)
        return;
    const QRect visible = m_services.visibleFrame();
    if (visible.isEmpty())
        return;
    const std::optional<FileCategory> category = m_session->fileInfo() ? std::optional(m_session->fileInfo()->category) : std::nullopt;
    const PreviewSizeKind kind = panelSizeKind(category);
    const QSize minimum = panelMinimumSize(kind).toSize();
    m_panel->setMinimumSize(minimum);
    // The destination of a running animation, so a second call for the same file finds its frame
    // already chosen and does not restart the move.
    const QRect current = m_panel->targetFrame();
    const bool shown = m_panel->isVisible();
    QRect frame;
    if (shown && m_userResizedInCurrentSession) {
        // The screen limit is applied last and wins over the minimum. A 500x700 panel at (100, 50)
        // on a 1280x600 area starting at 0,0 becomes 500x600: its middle x of 350 less 250 leaves
        // x at 100, while y is pushed from 100 to 0 to fit.
        const QSize size(std::min(std::max(current.width(), minimum.width()), visible.width()),
            std::min(std::max(current.height(), minimum.height()), visible.height()));
        if (size == current.size())
            return;
        // The exact centre: QRect::center() lies half a pixel up and left of it, and each resize would move the panel.
        const QPointF middle = QRectF(current).center();
        const int x = std::max(visible.left(), std::min(visible.left() + visible.width() - size.width(), qRound(middle.x() - size.width() / 2.0)));
        const int y = std::max(visible.top(), std::min(visible.top() + visible.height() - size.height(), qRound(middle.y() - size.height() / 2.0)));
        frame = QRect(QPoint(x, y), size);
    } else {
        std::optional<QSizeF> picture;
        // The category has to match as well as the size, so each kind of file is measured by its
        // own source. With neither known, the kind alone decides.
        if (category == FileCategory::image && m_session->imagePixelSize().isValid())
            picture = QSizeF(m_session->imagePixelSize());
        else if (category == FileCategory::video && m_session->media() && m_session->media()->video() && m_session->media()->video()->size.isValid())
            picture = QSizeF(m_session->media()->video()->size);
        // A shown panel grows and shrinks around its own centre; a hidden one has no place worth
        // keeping.
        const std::optional<QPointF> centre = shown ? std::optional(QRectF(current).center()) : std::nullopt;
        // The panel's kinds have no remembered size; only standalone windows keep one.
        // Size and place rounded apart: the size never depends on where the panel is.
        const QRectF exact = panelFrame(kind, picture, QRectF(visible), centre, std::nullopt, !shown);
        frame = QRect(qRound(exact.x()), qRound(exact.y()), qRound(exact.width()), qRound(exact.height()));
    }
    if (frame == current)
        return;
    const bool reduceMotion = m_services.reduceMotion && m_services.reduceMotion();
    // Only a visible panel is animated; before its first map, or with reduced motion, it takes the
    // frame at once.
    m_panel->setFrame(frame, shown && !reduceMotion);
}

bool QuickGlimPanelController::windowShouldClose()
{
    if (isPresentingSheetOrSharing() || !m_session->confirmDiscardingChanges())
        return false;
    // Done here and not in windowWillClose, after the user has agreed but while the panel is still
    // the visible, active window.
    returnActivationToFinder();
    return true;
}

// The path of the close button. Qt hides the window itself after an accepted close, so this
// repeats the state part of closing without calling hidePanel.
void QuickGlimPanelController::windowWillClose()
{
    m_session->resetState();
    ++m_sessionGeneration;
    cancelDelayedWork();
    resetToClosed();
    m_userResizedInCurrentSession = false;
}

} // namespace tolvane
