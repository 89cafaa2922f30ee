#pragma once

#include "app/chrome/updatebadgepill.h"

#include <QObject>
#include <QParallelAnimationGroup>
#include <QPointer>

class QGraphicsOpacityEffect;
class QWidget;

namespace tolvane {

class AppUpdateManager;
class DocumentSession;

// The software-update pill in the bottom trailing corner of a preview root: shown while a file
// is open, the session is not editing and the manager wants its banner shown; it fades in and
// out while moving from the bottom edge. GUI thread.
class UpdatePillOverlay : public QObject
{
    Q_OBJECT

public:
    static constexpr int inset = 14;
    static constexpr int fadeMs = 200;

    UpdatePillOverlay(QWidget &root, DocumentSession &session, AppUpdateManager &updates, bool isQuickGlimPanel);
    ~UpdatePillOverlay() override;

    // Whether the pill is meant to show (it may still be fading in).
    bool isShown() const { return m_shown; }
    UpdateBadgePill *pill() const { return m_pill; }

    static bool shouldShow(bool hasFile, bool isEditing, bool shouldShowUpdateBanner) { return hasFile && !isEditing && shouldShowUpdateBanner; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void place();
    QPoint restingPosition() const;

    QWidget &m_root;
    DocumentSession &m_session;
    AppUpdateManager &m_updates;
    QPointer<UpdateBadgePill> m_pill;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QPointer<QParallelAnimationGroup> m_animation;
    bool m_shown = false;
};

} // namespace tolvane
