#include "app/quickpanel/quickglimpanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace tolvane {

namespace {

// X11 has no live resize: a resize nobody asked for ends after this much quiet.
constexpr int userResizeSettleMs = 300;

} // namespace

QuickGlimPanel::QuickGlimPanel(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(initialWidth, initialHeight);
    qApp->installEventFilter(this);
    m_resizeSettle = new QTimer(this);
    m_resizeSettle->setSingleShot(true);
    m_resizeSettle->setInterval(userResizeSettleMs);
    connect(m_resizeSettle, &QTimer::timeout, this, [this] {
        if (didEndUserResize)
            didEndUserResize();
    });
}

// Keys reach the focused widget first: look at them on the way, for every widget of this window.
bool QuickGlimPanel::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && keyHandler && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this && keyHandler(static_cast<const QKeyEvent &>(*event))) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QuickGlimPanel::closeEvent(QCloseEvent *event)
{
    if (shouldClose && !shouldClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (willClose)
        willClose();
}

void QuickGlimPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!isResizingItself && isVisible())
        m_resizeSettle->start();
}

} // namespace tolvane
