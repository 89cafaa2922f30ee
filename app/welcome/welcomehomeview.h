#pragma once

#include "app/welcome/welcomehomelayout.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QGraphicsBlurEffect;
class QLabel;
class QStackedWidget;
class QVariantAnimation;
class QVBoxLayout;

namespace tolvane {

class AppUpdateManager;
class TitlebarDragArea;
class UpdateBadgePill;
class WelcomeClearButton;
class WelcomeHeroStage;

// What the home screen reads from the shared models.
struct WelcomeHomeState
{
    QList<QUrl> recentFiles;
    bool spaceReady = false;
    SpaceAccessState spaceAccess = SpaceAccessState::notAllowed;
    int defaultCount = 0;
};

// What the home screen's buttons do; each may be unset.
struct WelcomeHomeActions
{
    std::function<void()> openFile;
    std::function<void()> openSettings;
    std::function<void()> openFinder;
    std::function<void()> enableSpace;
    std::function<void()> sendFeedback;
    std::function<void(const QUrl &)> openRecent;
    std::function<void(const QUrl &)> reveal;
    std::function<void(const QUrl &)> removeRecent;
    std::function<void()> clearRecents;
    std::function<void()> openSpaceSettings;
    std::function<void()> openDefaultAppsSettings;
    // The screen came on screen.
    std::function<void()> viewed;
};

// The content of a window without a file: the stage with the hero deck and the
// action that follows the space-bar state, the sidebar with one of its panels
// over the feedback and settings buttons, and the drop overlay.
class WelcomeHomeView : public QWidget
{
    Q_OBJECT

public:
    WelcomeHomeView(std::function<WelcomeHomeState()> readState, WelcomeHomeActions actions, QWidget *parent = nullptr);
    ~WelcomeHomeView() override;

    // Reads the state again and rebuilds what changed.
    void refresh();
    // refresh() now while the screen is shown, else once it shows again.
    void refreshWhenShown();
    void setDropTargeted(bool targeted);
    bool isDropTargeted() const { return m_dropTargeted; }

    WelcomeSidebarPanel panel() const { return m_panel; }
    const WelcomeHomeLayout::Arrangement &arrangement() const { return m_arrangement; }
    QWidget *stage() const { return m_stage; }
    QWidget *sidebar() const { return m_sidebar; }
    QWidget *deck() const;
    qreal blurRadius() const;
    bool isSidebarHovered() const { return m_sidebarHovered; }
    // The clear button's opacity now; 0 without recent files.
    qreal clearButtonOpacity() const;
    // The deck's lean the pointer gave last.
    QSizeF tilt() const { return m_tilt; }
    // The update manager whose badge shows at the stage's top right; none when unset.
    void setUpdates(AppUpdateManager *updates);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();
    void rebuildHeader();
    void rebuildPanel();
    QWidget *makeRecentList();
    QWidget *makeGuide();
    QWidget *makeChecklist();
    void setDropProgress(qreal progress);
    void setSidebarHovered(bool hovered);
    void updateTilt(std::optional<QPointF> point);
    void placeStageOverlays();
    // Sizes the deck to the room the stage's texts and buttons leave it: shrunk, then hidden.
    void fitDeck();
    // The stage's size as the arrangement offers it, whatever its content asks for.
    QSize offeredStageSize() const;

    std::function<WelcomeHomeState()> m_readState;
    WelcomeHomeActions m_actions;
    WelcomeHomeState m_state;
    WelcomeSidebarPanel m_panel = WelcomeSidebarPanel::setupChecklist;
    WelcomeHomeLayout::Arrangement m_arrangement;
    bool m_built = false;

    QWidget *m_content = nullptr;
    QBoxLayout *m_arrange = nullptr;
    QWidget *m_stage = nullptr;
    WelcomeHeroStage *m_hero = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QWidget *m_primarySlot = nullptr;
    QWidget *m_openLink = nullptr;
    QWidget *m_sidebar = nullptr;
    QVBoxLayout *m_sidebarColumn = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_panelWidget = nullptr;
    QWidget *m_footer = nullptr;
    QWidget *m_overlay = nullptr;
    QGraphicsBlurEffect *m_blur = nullptr;
    QVariantAnimation *m_dropAnimation = nullptr;
    bool m_dropTargeted = false;
    bool m_staleWhileHidden = false;
    bool m_sidebarHovered = false;
    WelcomeClearButton *m_clearButton = nullptr;
    TitlebarDragArea *m_stageDrag = nullptr;
    UpdateBadgePill *m_updatePill = nullptr;
    AppUpdateManager *m_updates = nullptr;
    QSizeF m_tilt;
};

} // namespace tolvane
