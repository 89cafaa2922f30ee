#pragma once

#include "app/preview/filepreviewcontent.h"
#include "app/preview/folderaccessdeniedview.h"
#include "app/shell/settingstab.h"
#include "app/welcome/welcomehomemodels.h"
#include "shared-views/chrome/palette.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedLayout;
class QStackedWidget;
class QVBoxLayout;

namespace tolvane {

class AnalyticsService;
class AppUpdateManager;
class DocumentSession;
class FindBarHost;
class OutsideChangeBanner;
class PreviewHeaderBar;
class PreviewToolbar;
class StatusToast;
class UpdatePillOverlay;

// What the root view reaches outside its session; tests replace parts of it.
struct PreviewRootServices
{
    RevealFile reveal = defaultRevealFile();
    FolderAccessDeniedView::Probe probe = probeReadAccess;
    FolderAccessDeniedView::OpenSettings openSettings;
    // Records a dropped file in the recent files; the shared preferences when unset.
    std::function<void(const QUrl &)> addRecentFile;
    // Where the root's own events go; the shared facade when unset.
    AnalyticsService *analytics = nullptr;
    // The software-update manager behind the update pill; no pill when unset.
    AppUpdateManager *updates = nullptr;
    // The models behind the welcome home screen; an empty screen when unset.
    std::optional<WelcomeHomeModels> welcome;
};

// The root of a preview window and of the quick panel: a welcome page without
// a file; with one, the header, a hairline, the outside-change banner while
// the file changed on disk, the find-bar slot and either the folder-access
// view or the routed viewer. It keeps the canvas colour, the minimum size, the
// status toast and the drop target. Everything it shows is read from the session.
class PreviewRootView : public QWidget
{
    Q_OBJECT

public:
    PreviewRootView(DocumentSession &session, bool isQuickGlimPanel, std::function<void()> onOpenFile,
        std::function<void(std::optional<SettingsTab>)> onOpenSettings, std::function<void()> onPromoteToWindow = {},
        std::function<void()> onCloseQuickGlim = {}, PreviewRootServices services = {}, QWidget *parent = nullptr);
    ~PreviewRootView() override;

    // The minimum size for a host and the open file's category (none without a file).
    static QSize minimumSizeFor(bool isQuickGlimPanel, std::optional<FileCategory> category);

    DocumentSession &session() const { return m_session; }
    bool isQuickGlimPanel() const { return m_isQuickGlimPanel; }
    const std::function<void()> &onPromoteToWindow() const { return m_onPromoteToWindow; }
    const std::function<void()> &onCloseQuickGlim() const { return m_onCloseQuickGlim; }

    bool showsWelcome() const;
    PreviewHeaderBar *header() const { return m_header; }
    PreviewToolbar *toolbar() const { return m_toolbar; }
    // The detail lines the title row tries after facts, ending with an empty one.
    QStringList titleDetailAlternatives(const QString &facts) const;
    OutsideChangeBanner *banner() const { return m_banner; }
    // Filled by the find bar.
    QWidget *findBarSlot() const { return m_findBarSlot; }
    FindBarHost *findBar() const { return m_findBar; }
    FilePreviewContent *router() const { return m_router; }
    FolderAccessDeniedView *folderAccessView() const { return m_folderAccess; }
    StatusToast *statusToast() const { return m_toast; }
    UpdatePillOverlay *updatePill() const { return m_updatePill; }
    bool isDropTargeted() const { return m_dropTargeted; }

    // How often a router and a folder-access view were built.
    int routerBuildCount() const { return m_routerBuilds; }
    int folderAccessBuildCount() const { return m_folderAccessBuilds; }

    QSize sizeHint() const override { return QSize(880, 640); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void scheduleContentUpdate();
    void updateContent();
    void updateBanner();
    void updateMinimumSize();
    void updateToast();
    void placeOverlays();
    void setDropTargeted(bool targeted);
    void openDropped(const QUrl &url);
    QWidget *makeWelcomeHome();
    void openRecent(const QUrl &url);
    AdaptiveColor pageCanvas() const;

    DocumentSession &m_session;
    bool m_isQuickGlimPanel;
    std::function<void()> m_onOpenFile;
    std::function<void(std::optional<SettingsTab>)> m_onOpenSettings;
    std::function<void()> m_onPromoteToWindow;
    std::function<void()> m_onCloseQuickGlim;
    PreviewRootServices m_services;

    QStackedLayout *m_pages = nullptr;
    QWidget *m_welcome = nullptr; // built the first time there is no file
    WelcomeHomeView *m_welcomeView = nullptr;
    QWidget *m_document = nullptr;
    PreviewHeaderBar *m_header = nullptr;
    PreviewToolbar *m_toolbar = nullptr;
    OutsideChangeBanner *m_banner = nullptr;
    QWidget *m_bannerDivider = nullptr;
    QWidget *m_findBarSlot = nullptr;
    FindBarHost *m_findBar = nullptr;
    QStackedWidget *m_content = nullptr;
    QPointer<FilePreviewContent> m_router;
    QPointer<FolderAccessDeniedView> m_folderAccess;
    QUuid m_routedIdentity;
    QUuid m_folderAccessToken;
    StatusToast *m_toast = nullptr;
    UpdatePillOverlay *m_updatePill = nullptr;
    QWidget *m_dropOutline = nullptr;
    bool m_dropTargeted = false;
    bool m_contentUpdatePending = false;
    int m_routerBuilds = 0;
    int m_folderAccessBuilds = 0;
};

} // namespace tolvane
