#pragma once

#include "app/analytics/analyticsvalues.h"
#include "app/shell/previewshortcuts.h"
#include "app/shell/settingstab.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QMenuBar;

namespace tolvane {

class AnalyticsService;
class AppUpdateManager;
class DocumentSession;
struct WelcomeHomeModels;
class EditorHistory;
class PDFUndoManager;
class ShellPreferences;

// What a preview window asks of its session beyond the session itself.
struct PreviewSessionHooks
{
    // Whether the window may close: asks about unsaved changes.
    std::function<bool(DocumentSession &)> confirmDiscardingChanges;
    // Steps to the previous (-1) or next (+1) sibling file.
    std::function<void(DocumentSession &, int offset)> showSibling;
    // The window's menu bar over the application's shared actions (none when unset).
    std::function<QMenuBar *(QWidget *window)> makeMenuBar;
    // The update manager behind the window's update pill (no pill when unset).
    std::function<AppUpdateManager *()> updateManager;
    // The models behind the welcome home screen of a window without a file (an empty screen when unset).
    std::function<WelcomeHomeModels()> welcomeModels;
};

// A preview window: the desktop's title bar over the content, a remembered
// size once a resize has settled, and the question before closing.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PreviewWindow(QWidget *parent = nullptr);

    // Asked before closing; the window stays when it answers false.
    std::function<bool()> shouldClose;
    // After the window agreed to close.
    std::function<void()> willClose;
    // A resize by the user settled (X11 tells no end of a live resize); never in full screen.
    std::function<void(const QSize &)> didEndLiveResize;

    static constexpr int resizeSettleMs = 500;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QTimer m_resizeSettle;
    bool m_tracksResizes = false;
};

// Owns one preview window and its document session, and gives the window
// its keyboard shortcuts. GUI thread.
class PreviewWindowController : public QObject
{
    Q_OBJECT

public:
    // Creates the session (opening url when given), the content and the window,
    // sized from the remembered standalone size and centred; the window stays hidden.
    // The size the user resizes the window to is remembered in preferences.
    PreviewWindowController(const std::optional<QUrl> &url, bool editing, AnalyticsPreviewSource source, std::function<void()> onOpenFile,
        std::function<void(std::optional<SettingsTab>)> onOpenSettings, PreviewSessionHooks hooks, ShellPreferences &preferences, AnalyticsService &analytics);
    ~PreviewWindowController() override;

    DocumentSession &session() const { return *m_session; }
    PreviewWindow *window() const { return m_window; }

    // Called once the window has closed; the manager drops the controller then.
    std::function<void(PreviewWindowController *)> onClosed;

    // Whether the key press was consumed by a window shortcut.
    bool handleShortcut(const QKeyEvent &event);
    // Ctrl-Z and Ctrl-Shift-Z on the structured editors' histories; whether consumed.
    bool handleUndo(const QKeyEvent &event);
    // The menu's Undo and Redo: the structured editors' histories first; whether consumed.
    bool undo(bool redo);
    ShortcutContext shortcutContext() const;

    // The window's title for the session: the file name, else the application name.
    QString titleForSession() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One key press on its way from the focused widget up to the window; whether consumed.
    bool routeKey(const QKeyEvent &event, QWidget *receiver);
    EditorHistory *undoHistory(const QKeyEvent &event, bool commitField);
    // The PDF document's undo manager when the key undoes there.
    PDFUndoManager *pdfUndoManager(const QKeyEvent &event) const;
    void windowWillClose();
    void closeFindBar();

    std::unique_ptr<DocumentSession> m_session;
    PreviewSessionHooks m_hooks;
    ShellPreferences &m_preferences;
    QPointer<PreviewWindow> m_window;
    bool m_closed = false;
};

} // namespace tolvane
