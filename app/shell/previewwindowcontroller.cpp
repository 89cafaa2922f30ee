#include "app/shell/previewwindowcontroller.h"
#include "app/shell/editcommands.h"
#include "app/welcome/welcomehomemodels.h"

#include "app/office/documenttextview.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/preview/previewrootview.h"
#include "app/quickpanel/panelframe.h"
#include "app/session/documentsession.h"
#include "app/shell/shellpreferences.h"
#include "shared-views/textviews/environmenteditor.h"
#include "shared-views/textviews/previewsearch.h"
#include "shared-views/textviews/tableeditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace tolvane {

namespace {

// An input method's preedit text sits in the layout of the cursor's block until it is committed.
bool isComposing(const QWidget *focus)
{
    QTextCursor cursor;
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(focus))
        cursor = plain->textCursor();
    else if (const auto *rich = qobject_cast<const QTextEdit *>(focus))
        cursor = rich->textCursor();
    const QTextLayout *layout = cursor.isNull() ? nullptr : cursor.block().layout();
    return layout && !layout->preeditAreaText().isEmpty();
}

bool insideWebView(const QWidget *widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (widget->inherits("QWebEngineView"))
            return true;
    }
    return false;
}

} // namespace

PreviewWindow::PreviewWindow(QWidget *parent) : QMainWindow(parent)
{
    m_resizeSettle.setSingleShot(true);
    m_resizeSettle.setInterval(resizeSettleMs);
    connect(&m_resizeSettle, &QTimer::timeout, this, [this] {
        if (!isFullScreen() && didEndLiveResize)
            didEndLiveResize(size());
    });
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    if (shouldClose && !shouldClose()) {
        event->ignore();
        return;
    }
    event->accept();
    m_resizeSettle.stop();
    if (willClose)
        willClose();
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Placing and showing resize the window too; only later resizes are the user's.
    QTimer::singleShot(resizeSettleMs, this, [this] { m_tracksResizes = true; });
}

void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!m_tracksResizes || isFullScreen()) {
        m_resizeSettle.stop();
        return;
    }
    m_resizeSettle.start();
}

PreviewWindowController::PreviewWindowController(const std::optional<QUrl> &url, bool editing, AnalyticsPreviewSource source, std::function<void()> onOpenFile,
    std::function<void(std::optional<SettingsTab>)> onOpenSettings, PreviewSessionHooks hooks, ShellPreferences &preferences, AnalyticsService &analytics)
    : m_session(std::make_unique<DocumentSession>(analytics)), m_hooks(std::move(hooks)), m_preferences(preferences)
{
    m_session->setAnalyticsSurface(AnalyticsSurface::window);
    if (url)
        m_session->open(*url, source, AnalyticsSurface::window);
    if (editing && m_session->canEdit())
        m_session->setEditing(true);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRectF visible = screen ? QRectF(screen->availableGeometry()) : QRectF(0, 0, 1440, 900);
    const QRect frame = panelFrame(PreviewSizeKind::standalone, std::nullopt, visible, std::nullopt, m_preferences.standaloneWindowSize(), true).toRect();

    m_window = new PreviewWindow;
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    PreviewRootServices services;
    services.analytics = &analytics;
    if (m_hooks.updateManager)
        services.updates = m_hooks.updateManager();
    if (m_hooks.welcomeModels)
        services.welcome = m_hooks.welcomeModels();
    m_window->setCentralWidget(new PreviewRootView(*m_session, false, std::move(onOpenFile), std::move(onOpenSettings), {}, {}, std::move(services)));
    if (m_hooks.makeMenuBar) {
        if (QMenuBar *bar = m_hooks.makeMenuBar(m_window))
            m_window->setMenuBar(bar);
    }
    m_window->setMinimumSize(520, 380);
    m_window->setWindowTitle(titleForSession());
    m_window->setGeometry(frame);
    m_session->setPreviewWindow(m_window);

    m_window->shouldClose = [this] { return !m_hooks.confirmDiscardingChanges || m_hooks.confirmDiscardingChanges(*m_session); };
    m_window->willClose = [this] { windowWillClose(); };
    m_window->didEndLiveResize = [this](const QSize &size) { m_preferences.setStandaloneWindowSize(QSizeF(size)); };
    qApp->installEventFilter(this);
}

PreviewWindowController::~PreviewWindowController()
{
    qApp->removeEventFilter(this);
    delete m_window;
}

QString PreviewWindowController::titleForSession() const
{
    const QString name = m_session->fileURL().fileName();
    return name.isEmpty() ? qtTrId("app.name") : name;
}

ShortcutContext PreviewWindowController::shortcutContext() const
{
    ShortcutContext context;
    const DocumentSession &session = *m_session;
    if (session.fileInfo())
        context.category = session.fileInfo()->category;
    context.canEdit = session.canEdit();
    context.isEditing = session.isEditing();
    context.hasUnsavedChanges = session.hasUnsavedChanges();
    context.isReadOnlyInline = session.isReadOnlyInline();
    context.siblingCount = session.siblingURLs().size();
    context.isOCRRunning = session.isImageOCRRunning();
    context.hasRunOCR = bool(session.onRunOCR());
    context.hasTranslateImage = bool(session.onTranslateImage());
    context.hasMediaToggle = bool(session.onToggleMediaPlayback());
    const QWidget *focus = m_window ? m_window->focusWidget() : nullptr;
    context.focusInTextView = focus && (focus->inherits("QPlainTextEdit") || focus->inherits("QTextEdit") || focus->inherits("QLineEdit"))
        && !(qobject_cast<const QPlainTextEdit *>(focus) && qobject_cast<const QPlainTextEdit *>(focus)->isReadOnly() && !session.isEditing());
    const auto *rich = qobject_cast<const QTextEdit *>(focus);
    context.focusInRichText = rich && rich->acceptRichText();
    context.focusCanUndo = focus && canPerformEditCommand(EditCommand::undo, *focus);
    context.focusCanRedo = focus && canPerformEditCommand(EditCommand::redo, *focus);
    context.sheetAttached = QApplication::activeModalWidget() != nullptr;
    if (EnvironmentEditor *form = session.text()->environmentEditor()) {
        context.activeEditor = ActiveEditor::form;
        context.formHasFocusedField = form->hasFocusedField();
    } else if (session.text()->tableEditor()) {
        context.activeEditor = ActiveEditor::table;
    } else if (session.text()->treeRoot()) {
        context.activeEditor = ActiveEditor::tree;
    }
    context.composing = isComposing(focus);
    return context;
}

bool PreviewWindowController::handleShortcut(const QKeyEvent &event)
{
    const ShortcutKey key { event.key(), event.modifiers(), event.isAutoRepeat() };
    DocumentSession &session = *m_session;
    switch (previewShortcutAction(key, shortcutContext())) {
    case ShortcutAction::pass:
        return false;
    case ShortcutAction::consume:
        return true;
    case ShortcutAction::toggleEditing:
        session.setEditing(!session.isEditing());
        return true;
    case ShortcutAction::addFormRow:
        closeFindBar();
        session.text()->environmentEditor()->addRow();
        return true;
    case ShortcutAction::appendTableRow:
        session.text()->endFieldEditing(session);
        closeFindBar();
        session.text()->tableEditor()->setQuery(QString());
        session.text()->tableEditor()->appendRow();
        return true;
    case ShortcutAction::runOCR:
        session.onRunOCR()();
        return true;
    case ShortcutAction::translateImage:
        session.onTranslateImage()();
        return true;
    case ShortcutAction::previousSibling:
    case ShortcutAction::nextSibling:
        if (m_hooks.showSibling)
            m_hooks.showSibling(session, key.key == Qt::Key_Left ? -1 : 1);
        m_window->setWindowTitle(titleForSession());
        return true;
    case ShortcutAction::close:
        m_window->close();
        return true;
    case ShortcutAction::toggleMediaPlayback:
        session.onToggleMediaPlayback()();
        return true;
    case ShortcutAction::formattingShortcut: {
        auto *text = qobject_cast<QTextEdit *>(m_window->focusWidget());
        const QString letter = key.key >= Qt::Key_A && key.key <= Qt::Key_Z ? QString(QChar(key.key)).toLower() : QString();
        return text && DocumentTextView::performFormattingShortcut(*text, letter);
    }
    }
    return false;
}

void PreviewWindowController::closeFindBar()
{
    PreviewSearch &search = *m_session->search();
    search.setPresented(false);
    search.setQuery(QString());
    search.setMatchCount(0);
}

EditorHistory *PreviewWindowController::undoHistory(const QKeyEvent &event, bool commitField)
{
    const ShortcutKey key { event.key(), event.modifiers(), event.isAutoRepeat() };
    TextPreviewState &text = *m_session->text();
    switch (undoTarget(key, shortcutContext())) {
    case UndoTarget::pass:
        return nullptr;
    case UndoTarget::formHistory:
        // Commits the field in edit before its form steps back.
        if (commitField)
            m_window->setFocus();
        return &text.environmentEditor()->history();
    case UndoTarget::editorHistory:
        if (TableEditor *table = text.tableEditor())
            return &table->history();
        if (EnvironmentEditor *form = text.environmentEditor())
            return &form->history();
        if (const StructuredEditNode::Ptr root = text.treeRoot())
            return &root->history();
        return nullptr;
    case UndoTarget::pdfHistory:
        return nullptr;
    }
    return nullptr;
}

PDFUndoManager *PreviewWindowController::pdfUndoManager(const QKeyEvent &event) const
{
    const ShortcutKey key { event.key(), event.modifiers(), event.isAutoRepeat() };
    if (undoTarget(key, shortcutContext()) != UndoTarget::pdfHistory || !m_session->pdf())
        return nullptr;
    return &m_session->pdf()->undoManager();
}

bool PreviewWindowController::handleUndo(const QKeyEvent &event)
{
    if (PDFUndoManager *pdf = pdfUndoManager(event)) {
        if (event.modifiers() & Qt::ShiftModifier)
            pdf->redo();
        else
            pdf->undo();
        return true;
    }
    EditorHistory *history = undoHistory(event, true);
    if (!history)
        return false;
    if (event.modifiers() & Qt::ShiftModifier)
        history->undoManager().redo();
    else
        history->undoManager().undo();
    return true;
}

bool PreviewWindowController::undo(bool redo)
{
    const QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, redo ? (Qt::ControlModifier | Qt::ShiftModifier) : Qt::ControlModifier);
    return handleUndo(key);
}

bool PreviewWindowController::eventFilter(QObject *watched, QEvent *event)
{
    const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
    if ((event->type() != QEvent::KeyPress && !shortcutOverride) || !m_window || m_closed)
        return false;
    // Only the active preview window reacts, and only to keys sent into it.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window || QApplication::activeWindow() != m_window)
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (shortcutOverride) {
        // An editor history takes Ctrl+Z before the menu's Undo: the key then arrives as a press.
        if (key.key() == Qt::Key_Z && (undoHistory(key, false) || pdfUndoManager(key))) {
            event->accept();
            return true;
        }
        return false;
    }
    return routeKey(key, widget);
}

bool PreviewWindowController::routeKey(const QKeyEvent &event, QWidget *receiver)
{
    // A press goes to the focused widget and, while each lets it go, up to the window.
    QWidget *focus = m_window->focusWidget();
    if (receiver == (focus ? focus : m_window.data())) {
        if (m_session->handleKeyDown(event, m_window))
            return true;
        if (event.key() == Qt::Key_Z)
            return handleUndo(event);
        // Escape closes the window only once nothing inside took it. A web page takes
        // every key and answers later: there the window decides at once.
        if ((event.key() != Qt::Key_Escape || insideWebView(focus)) && handleShortcut(event))
            return true;
    }
    return receiver == m_window && event.key() == Qt::Key_Escape && handleShortcut(event);
}

void PreviewWindowController::windowWillClose()
{
    if (m_closed)
        return;
    m_closed = true;
    qApp->removeEventFilter(this);
    m_session->resetState();
    if (onClosed)
        onClosed(this);
}

} // namespace tolvane
