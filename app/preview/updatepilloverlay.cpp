#include "app/preview/updatepilloverlay.h"

#include "app/chrome/updatebadgepill.h"
#include "app/session/documentsession.h"
#include "app/updates/appupdatemanager.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QWidget>

namespace tolvane {

UpdatePillOverlay::UpdatePillOverlay(QWidget &root, DocumentSession &session, AppUpdateManager &updates, bool isQuickGlimPanel)
    : QObject(&root)
    , m_root(root)
    , m_session(session)
    , m_updates(updates)
{
    m_pill = new UpdateBadgePill(true, isQuickGlimPanel, &updates, &root);
    m_pill->setObjectName(QStringLiteral("updatePill"));
    m_opacity = new QGraphicsOpacityEffect(m_pill);
    m_opacity->setOpacity(0);
    m_pill->setGraphicsEffect(m_opacity);
    m_pill->hide();
    root.installEventFilter(this);
    connect(&session, &DocumentSession::fileURLChanged, this, &UpdatePillOverlay::refresh);
    connect(&session, &DocumentSession::editingChanged, this, &UpdatePillOverlay::refresh);
    connect(&updates, &AppUpdatePhaseSource::phaseChanged, this, &UpdatePillOverlay::refresh);
    connect(&updates, &AppUpdateManager::dismissedVersionChanged, this, &UpdatePillOverlay::refresh);
    refresh();
}

UpdatePillOverlay::~UpdatePillOverlay()
{
    m_root.removeEventFilter(this);
}

bool UpdatePillOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_root && event->type() == QEvent::Resize)
        place();
    return false;
}

QPoint UpdatePillOverlay::restingPosition() const
{
    const QSize size = m_pill->sizeHint();
    return QPoint(m_root.width() - inset - size.width(), m_root.height() - inset - size.height());
}

void UpdatePillOverlay::place()
{
    if (!m_pill)
        return;
    m_pill->resize(m_pill->sizeHint());
    if (!m_animation || m_animation->state() != QAbstractAnimation::Running)
        m_pill->move(restingPosition());
    m_pill->raise();
}

void UpdatePillOverlay::refresh()
{
    if (!m_pill)
        return;
    const bool show = shouldShow(!m_session.fileURL().isEmpty(), m_session.isEditing(), m_updates.shouldShowUpdateBanner());
    if (show == m_shown) {
        place();
        return;
    }
    m_shown = show;
    if (m_animation)
        m_animation->stop();
    m_pill->resize(m_pill->sizeHint());
    const QPoint resting = restingPosition();
    const QPoint below(resting.x(), m_root.height());
    auto *group = new QParallelAnimationGroup(this);
    auto *fade = new QPropertyAnimation(m_opacity, "opacity", group);
    fade->setDuration(fadeMs);
    fade->setEndValue(show ? 1.0 : 0.0);
    auto *slide = new QPropertyAnimation(m_pill, "pos", group);
    slide->setDuration(fadeMs);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setEndValue(show ? resting : below);
    group->addAnimation(fade);
    group->addAnimation(slide);
    if (show) {
        m_pill->move(m_pill->isVisible() ? m_pill->pos() : below);
        m_pill->show();
        m_pill->raise();
    }
    // The root may have been resized while the pill moved.
    connect(group, &QAbstractAnimation::finished, m_pill, [this] {
        if (m_shown)
            m_pill->move(restingPosition());
        else
            m_pill->hide();
    });
    m_animation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace tolvane
