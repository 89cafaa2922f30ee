#pragma once

#include "app/quickpanel/keyrouter.h"
#include "app/quickpanel/panelframe.h"
#include "app/quickpanel/panelscheduler.h"
#include "app/quickpanel/quickglimmode.h"
#include "app/quickpanel/quickglimpanel.h"
#include "app/quickpanel/quickpanelcontrol.h"
#include "app/shell/settingstab.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QWidget;

namespace tolvane {

class AnalyticsService;
class AppUpdateManager;
class DocumentSession;
struct WelcomeHomeModels;

// The owner of the quick panel: one panel and one document session for the
// application's life. It shows the file the space bar took without taking
// the activation, follows the file manager's selection every 0.14 s (read
// off the GUI thread; while the panel shows the selected file and the file
// manager announces no change, only every followFallbackSteps-th step reads
// again) while anything is shown or watched, closes when the
// selection goes, and records the file among the recent files. A generation, advanced by every
// operation that changes what the panel is about, keeps stale delays from
// acting. GUI thread.
class QuickGlimPanelController : public QObject, public QuickPanelControl
{
    Q_OBJECT

public:
    static constexpr int followIntervalMs = 140;
    // Steps between reads of a selection whose changes are announced and none came.
    static constexpr int followFallbackSteps = 8;
    static constexpr int recentRecordDelayMs = 350;
    static constexpr int dismissCheckDelayMs = 160;
    static constexpr int handoffUnseenLimitMs = 1200;
    static constexpr int handoffDebounceMs = 110;
    static constexpr int reclaimPollMs = 35;
    static constexpr int reclaimPolls = 13;
    // The reclaim poll that asks the previewer to close once more.
    static constexpr int reclaimRetryPoll = 3;
    // A panel hidden this long has let its file's memory go: what is free goes back to the system.
    static constexpr int releaseMemoryDelayMs = 3000;
    // A text file is read on a worker: the panel maps once its text is in, so that its first
    // frame shows the text and not an empty body, or after this long with the body loading.
    static constexpr int textMapWaitMs = 60;

    struct Services
    {
        FinderEnvironment *finder = nullptr;
        SystemPreviewer *previewer = nullptr;
        PanelScheduler *scheduler = nullptr;
        AnalyticsService *analytics = nullptr;
        std::function<bool(const QUrl &)> isSupported;
        std::function<void(const QUrl &)> addRecentFile;
        // The visible frame of the screen the panel goes on.
        std::function<QRect()> visibleFrame;
        // Opens the file in a preview window (promotion), editing or not.
        std::function<void(const QUrl &, bool editing, AnalyticsPreviewSource)> openWindow;
        // Whether a preview window shows the file; none: no window does.
        std::function<bool(const QUrl &)> hasWindow;
        // Builds the panel's content over the session; none in tests that need no root view.
        std::function<QWidget *(DocumentSession &, QuickGlimPanelController &)> makeContent;
        // Keys typed into the panel; true when taken.
        std::function<bool(const QKeyEvent &)> routeKey;
        // Escape grabbed and arrows watched while anything is shown or watched.
        std::function<void(bool)> watchPanelKeys;
        // The desktop asks for reduced motion: frames jump instead of gliding.
        std::function<bool()> reduceMotion;
        // Hands the process's free memory back to the system, off the GUI thread; none: never.
        std::function<void()> releaseMemory;
    };

    explicit QuickGlimPanelController(Services services, QObject *parent = nullptr);
    ~QuickGlimPanelController() override;

    // The application's panel over the shared interceptor's desktop, created on first use.
    static QuickGlimPanelController &shared();
    // Where the shared panel's promotion and its root view's commands go (the window manager).
    struct WindowCommands
    {
        std::function<void(const QUrl &, bool editing, AnalyticsPreviewSource)> openWindow;
        std::function<void()> showOpenPanel;
        std::function<void(std::optional<SettingsTab>)> showSettings;
        std::function<bool(const QUrl &)> hasWindow;
        std::function<void()> openFinder;
    };
    static void setWindowCommands(WindowCommands commands);
    // The panel's root view over session, whose buttons reach the commands read when they run.
    // While the session holds no file it shows the home screen over welcome (none: an empty one),
    // whose file-manager buttons also go to the commands.
    static QWidget *makeRootView(DocumentSession &session, QuickGlimPanelController &owner, std::function<const WindowCommands &()> commands,
        const WelcomeHomeModels *welcome, AppUpdateManager *updates);

    QuickGlimPanel *panel() const { return m_panel; }
    DocumentSession &session() const { return *m_session; }
    quint64 sessionGeneration() const { return m_sessionGeneration; }
    bool userResizedInCurrentSession() const { return m_userResizedInCurrentSession; }

    // QuickPanelControl
    QuickGlimMode mode() const override { return m_mode; }
    bool isPanelVisible() const override;
    bool isPresentingSheetOrSharing() const override;
    bool hasModalWindow() const override;
    bool panelIsKeyAndIdle() const override;
    bool panelIsKeyAndNotSearching() const override;
    bool isSupported(const QUrl &url) const override { return m_services.isSupported(url); }
    void show(const QUrl &url, AnalyticsPreviewSource source) override;
    void closePanel(bool refocusFinder) override;
    void scheduleDismissCheck(qint64 finderPID) override;
    void cancelReclaim() override;
    void followFinderSelection(qint64 finderPID) override;
    void enterHandoffState(const QUrl &url, bool systemPanelVisible) override;
    void endHandoffState() override;

    bool canClosePanel();
    void dismissPanelPreview();
    void promoteToWindow(bool startEditing);
    // Promotion loses nothing: the shown cut-out is the only change and is
    // cached as active, so the window brings it back.
    bool promotionKeepsCutout() const;
    void resizePanel();
    bool isFollowing() const { return m_finderSyncTimer != nullptr; }

    // The hand-off of files the panel does not show to the desktop's previewer, and their return.
    void scheduleHandoff(const QUrl &url, qint64 finderPID);
    void handOffToSystemQuickLook(const QUrl &url, qint64 finderPID);
    void reclaim(const QUrl &url, qint64 finderPID);
    bool hasPendingHandoff() const { return m_pendingHandoffTask != nullptr; }
    bool isReclaiming() const { return m_reclaimTask != nullptr; }
    // A hand-off waits for the previewer with the panel still up.
    bool panelAwaitsPreviewer() const { return m_panelAwaitsPreviewer; }

    // The panel's close button.
    bool windowShouldClose();
    void windowWillClose();

protected:
    // An Edit key that came up to the panel unhandled goes to the view that owns the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensurePanel();
    void startFollowingFinder();
    void stopFollowingFinder();
    void handleFollowTimer();
    void scheduleRecentRecord(const QUrl &url);
    void resetToClosed();
    void cancelDelayedWork();
    void cancelPendingHandoff();
    void closeSystemPanel();
    void pollReclaim(quint64 generation, qint64 finderPID, int index);
    // Reads the file manager's selection without waiting; done gets it normalised, later.
    void readSelection(qint64 finderPID, std::function<void(const std::optional<QUrl> &)> done);
    void followSelection(const std::optional<QUrl> &selection, qint64 finderPID);
    void followShowing(const std::optional<QUrl> &selection, qint64 finderPID);
    void followHandedOff(const std::optional<QUrl> &selection, qint64 finderPID);
    void followReclaiming(const std::optional<QUrl> &selection, qint64 finderPID);
    void returnActivationToFinder();
    // Asks the previewer to show url during a hand-off; if it cannot, the hand-off of url ends
    // (the panel keeps the file when it still shows it).
    void showInPreviewer(const QUrl &url);
    // Ends a hand-off whose previewer never showed the file while the panel still did.
    void returnToPanel();
    void logHandoff(const QUrl &url, const QString &action, bool withSource);
    void hidePanel();
    // Maps the panel now, or with waitForText once the text of the file it shows is in.
    void mapPanel(bool waitForText);
    void cancelMapWait();
    void setMode(const QuickGlimMode &mode);
    bool sessionIsPinned() const;

    Services m_services;
    std::unique_ptr<DocumentSession> m_session;
    QMetaObject::Connection m_videoFactsConnection;
    QPointer<QuickGlimPanel> m_panel;
    QPointer<QWidget> m_content;
    std::unique_ptr<PanelTimer> m_finderSyncTimer;
    std::unique_ptr<PanelTimer> m_recentRecordTask;
    std::unique_ptr<PanelTimer> m_dismissCheckTask;
    std::unique_ptr<PanelTimer> m_pendingHandoffTask;
    QUrl m_pendingHandoffURL;
    std::unique_ptr<PanelTimer> m_reclaimTask;
    std::unique_ptr<PanelTimer> m_releaseMemoryTask;
    // The panel maps when its text is in or this fires.
    std::unique_ptr<PanelTimer> m_mapWaitTask;
    QMetaObject::Connection m_mapWaitLoaded;
    quint64 m_sessionGeneration = 0;
    QuickGlimMode m_mode;
    std::optional<qint64> m_handoffDate;
    bool m_sawSystemQLVisible = false;
    // Handed off while the panel still shows the file: the previewer has not shown it yet.
    bool m_panelAwaitsPreviewer = false;
    int m_consecutiveNilSelectionCount = 0;
    // The selection the last read found.
    std::optional<QUrl> m_lastSelection;
    // What the last follow read was about: the file manager's announced change count, process and window.
    struct ReadMark
    {
        quint64 changes = 0;
        qint64 pid = 0;
        quint64 window = 0;
        bool operator==(const ReadMark &) const = default;
    };
    std::optional<ReadMark> m_lastFollowRead;
    int m_stepsSinceRead = 0;
    bool m_userResizedInCurrentSession = false;
};

// The size kind of the file the panel shows.
PreviewSizeKind panelSizeKind(const std::optional<FileCategory> &category);
QSizeF panelMinimumSize(PreviewSizeKind kind);

} // namespace tolvane
