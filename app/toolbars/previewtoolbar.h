#pragma once

#include "app/toolbars/openwithapps.h"
#include "app/toolbars/openwithbutton.h"
#include "app/toolbars/overflowmenu.h"
#include "app/toolbars/popovertogglestate.h"
#include "app/toolbars/toolbararrangement.h"
#include "app/toolbars/toolbargroups.h"
#include "shared-views/chrome/palette.h"

#include <QAbstractButton>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QHBoxLayout;
class QMenu;

namespace tolvane {

class AppUpdateManager;
class CommandRow;
class DefaultApplicationLookup;
class DocumentSession;

// What the toolbar reaches outside its session; tests replace parts of it.
struct PreviewToolbarServices
{
    bool isQuickGlimPanel = false;
    // The open-in-window button exists only when it is set (quick panel).
    std::function<void()> onPromoteToWindow;
    // Closes the quick panel after a file went to another application.
    std::function<void()> onCloseQuickGlim;
    std::function<void()> openSettings;
    // The update entry and dot; none when null.
    AppUpdateManager *updates = nullptr;
    // Brings the application forward before the image export.
    std::function<void()> activate;
    // The capsules' fill; the neutral surface when unset.
    std::function<AdaptiveColor()> capsuleFill;
    // The default application of a file, asked on the GUI thread; when unset
    // the desktop's is looked up on a worker and filled in when it arrives.
    std::function<std::optional<OpenWithApps::Application>(const QUrl &)> defaultApplication;
    // That worker's lookup (tests); the desktop's when unset.
    std::function<std::optional<OpenWithApps::Choice>(const QUrl &)> findDefaultApplication;
    // Starts an application on a file; the desktop's launcher when unset.
    LaunchApplication launch;
    // The shared menu actions' triggers; the session's save()/saveAs() when unset
    // and the application has no shared actions.
    std::function<void()> save;
    std::function<void()> saveAs;
    std::function<void()> sendFeedback;
    AnalyticsService *analytics = nullptr;
    // The reading-appearance popover's state, one for all arrangements.
    std::shared_ptr<PopoverToggleState> appearancePopover = std::make_shared<PopoverToggleState>();
    // The media group's popovers, and the compact ones the overflow menu opens.
    std::shared_ptr<PopoverToggleState> audioInfoPopover = std::make_shared<PopoverToggleState>();
    std::shared_ptr<PopoverToggleState> mediaExportPopover = std::make_shared<PopoverToggleState>();
    std::shared_ptr<PopoverToggleState> compactAudioInfoPopover = std::make_shared<PopoverToggleState>();
    std::shared_ptr<PopoverToggleState> compactMediaExportPopover = std::make_shared<PopoverToggleState>();
};

// The media popovers a toolbar row opens.
enum class MediaPopover {
    audioInfo,
    mediaExport,
    compactAudioInfo,
    compactMediaExport,
};

// A capsule holding a row of controls, filled with the canvas's surface colour.
class ToolbarCapsule : public QWidget
{
    Q_OBJECT

public:
    ToolbarCapsule(QWidget *content, QMargins margins, std::function<AdaptiveColor()> fill, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<AdaptiveColor()> m_fill;
};

// The "more" button: an ellipsis with the update dot; a click opens the
// overflow menu, built at that moment.
class OverflowButton : public QAbstractButton
{
    Q_OBJECT

public:
    OverflowButton(std::function<ToolbarCommands()> build, AppUpdateManager *updates, QWidget *parent = nullptr);

    // Replaces menu's items with the current overflow commands.
    void fillMenu(QMenu &menu) const;
    // The menu about to be shown (tests close it from here).
    void setMenuHook(std::function<void(QMenu &)> hook) { m_menuHook = std::move(hook); }
    // The dot's colour while the update manager shows its badge.
    std::optional<AdaptiveColor> dotColour() const;
    void showMenu();

    QSize sizeHint() const override { return { 30, 26 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<ToolbarCommands()> m_build;
    QPointer<AppUpdateManager> m_updates;
    std::function<void(QMenu &)> m_menuHook;
};

// The dot's colour for a phase: amber for the two failure-like phases, else green.
AdaptiveColor updateDotColour(const AppUpdatePhase &phase);

// One arrangement of the toolbar for the session's current file.
class PreviewToolbarRow : public QWidget
{
    Q_OBJECT

public:
    PreviewToolbarRow(DocumentSession &session, const QUrl &url, int arrangement, const PreviewToolbarServices &services,
        std::optional<OpenWithApps::Application> defaultApp, QWidget *parent = nullptr);
    ~PreviewToolbarRow() override;

    int arrangement() const { return m_arrangement; }
    const ToolbarRowFlags &flags() const { return m_flags; }
    // The leading group's own rows (markdown, image, HTML and media), refreshed on their changes.
    const QList<CommandRow *> &ownRows() const { return m_ownRows; }
    OverflowButton *overflowButton() const { return m_overflow; }
    OpenWithButton *openWithButton() const { return m_openWith; }
    // Hidden while there are no unsaved changes.
    QAbstractButton *saveButton() const { return m_save; }
    QAbstractButton *promoteButton() const { return m_promote; }
    QWidget *editCapsule() const { return m_editCapsule; }
    QWidget *leadingSlot() const { return m_leading; }
    // The overflow menu's commands of this arrangement.
    ToolbarCommands overflowCommands() const;
    // The open media popover of this row, or null.
    QWidget *mediaPopover(MediaPopover which) const { return m_mediaPopovers[int(which)]; }
    // The button's press (guarded by the popover's state) or the menu's entry (not guarded).
    void toggleMediaPopover(MediaPopover which);

private:
    QWidget *makeLeadingSlot();
    QWidget *makeEditCapsule(bool compact);
    QWidget *makeFileActionCapsule(std::optional<OpenWithApps::Application> defaultApp);
    void toggleAppearance();
    std::shared_ptr<PopoverToggleState> mediaPopoverState(MediaPopover which) const;
    MediaPopoverHooks mediaPopoverHooks(bool compact);
    void refreshOwnRows();

    DocumentSession &m_session;
    QUrl m_url;
    int m_arrangement;
    ToolbarRowFlags m_flags;
    const PreviewToolbarServices &m_services;
    QList<CommandRow *> m_ownRows;
    QWidget *m_leading = nullptr;
    QWidget *m_editCapsule = nullptr;
    QAbstractButton *m_save = nullptr;
    QAbstractButton *m_promote = nullptr;
    OpenWithButton *m_openWith = nullptr;
    OverflowButton *m_overflow = nullptr;
    QPointer<QWidget> m_appearancePopover;
    std::array<QPointer<QWidget>, 4> m_mediaPopovers;
};

// The toolbar at the end of the preview header: six arrangements of the
// current file's commands, of which it shows the first that fits the width it
// is given. The arrangements are rebuilt and measured when what they hold
// changes, not on every resize. It owns Ctrl+B (cut-out) and Shift+Ctrl+C
// (copy as PNG) for images.
class PreviewToolbar : public QWidget
{
    Q_OBJECT

public:
    PreviewToolbar(DocumentSession &session, PreviewToolbarServices services, QWidget *parent = nullptr);
    ~PreviewToolbar() override;

    // The width the header leaves to the toolbar.
    void setAvailableWidth(int width);
    int availableWidth() const { return m_available; }
    // 1 to 6; 0 without a file.
    int currentArrangement() const { return m_current + (m_rows[0] ? 1 : 0); }
    PreviewToolbarRow *row(int arrangement) const { return m_rows[arrangement - 1]; }
    PreviewToolbarRow *currentRow() const { return m_rows[0] ? m_rows[m_current] : nullptr; }
    int arrangementWidth(int arrangement) const { return m_widths[arrangement - 1]; }
    // How often the arrangements were built and measured.
    int buildCount() const { return m_builds; }
    int measureCount() const { return m_measures; }
    QAction *cutoutAction() const { return m_cutout; }
    QAction *copyPNGAction() const { return m_copyPNG; }
    // Ctrl+E of the edit segment; HTML and media toggle editing through the window's key handling.
    QAction *editAction() const { return m_edit; }
    // Builds pending arrangements now (tests and benchmarks).
    void flush();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void scheduleBuild();
    void scheduleMeasure();
    void build();
    void measure();
    void choose();
    void refreshOwnRows();
    void updateShortcuts();
    // Follows the session's playback model and HTML document.
    void watchModels();
    void takeDefaultApplication(const QUrl &url, const std::optional<OpenWithApps::Application> &app);

    DocumentSession &m_session;
    PreviewToolbarServices m_services;
    QHBoxLayout *m_layout;
    std::array<PreviewToolbarRow *, toolbarArrangementCount> m_rows {};
    std::array<int, toolbarArrangementCount> m_widths {};
    int m_current = 0;
    int m_available = 0;
    bool m_buildPending = false;
    bool m_measurePending = false;
    int m_builds = 0;
    int m_measures = 0;
    QUrl m_handlerURL;
    std::optional<OpenWithApps::Application> m_handler;
    DefaultApplicationLookup *m_lookup = nullptr;
    QAction *m_cutout;
    QAction *m_copyPNG;
    QAction *m_edit;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace tolvane
