/*
 * Puts the quick panel's window on screen without taking the activation, and turns raw Qt events
 * into calls on the handlers its owner sets. Keys and clicks for the widgets of this window pass
 * through an application-wide filter, a close asks shouldClose and then tells willClose, and
 * resizes are sorted by isResizingItself. A resize without that flag starts the settle timer,
 * whose end is reported as the user's. setFrame keeps the flag raised while it moves the window
 * itself, animated or not.
 */
#include "app/quickpanel/quickglimpanel.h"

#include "platform/previewer/x11windowrequests.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWindow>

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
    // On the application, not on this widget: child widgets added later are covered without a
    // filter of their own.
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
    const QEvent::Type type = event->type();
    // The layouts asked for are done before the window paints: its paint shows the
    // views at their sizes, not one pass later.
    if ((type == QEvent::Expose || type == QEvent::UpdateRequest) && windowHandle() && watched == windowHandle())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        // A release goes to keyHandler alone; a press it declines goes on to sessionKeyHandler. A
        // taken key ends here and does not reach the focused widget.
        if ((keyHandler && keyHandler(key)) || (type == QEvent::KeyPress && sessionKeyHandler && sessionKeyHandler(key))) {
            event->accept();
            return true;
        }
    } else if (type == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<const QMouseEvent &>(*event).button();
        // The click is not consumed, so the widget under the pointer still gets it after the
        // activation.
        if ((button == Qt::LeftButton || button == Qt::RightButton) && (!mayBringToFront || mayBringToFront()) && !isActiveWindow()) {
            raise();
            activateWindow();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QuickGlimPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On every desktop, like the file manager it floats over.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        platform::setSticky(winId());
}

void QuickGlimPanel::setFrame(const QRect &frame, bool animated)
{
    // An animation stopped short of its end emits no finished(), so both paths below set
    // isResizingItself themselves.
    if (m_frameAnimation)
        m_frameAnimation->stop();
    if (!animated) {
        isResizingItself = true;
        setGeometry(frame);
        isResizingItself = false;
        return;
    }
    if (!m_frameAnimation) {
        m_frameAnimation = new QPropertyAnimation(this, "geometry", this);
        m_frameAnimation->setDuration(resizeAnimationMs);
        m_frameAnimation->setEasingCurve(QEasingCurve::InOutQuad);
        connect(m_frameAnimation, &QPropertyAnimation::finished, this, [this] { isResizingItself = false; });
    }
    isResizingItself = true;
    m_frameAnimation->setStartValue(geometry());
    m_frameAnimation->setEndValue(frame);
    m_frameAnimation->start();
}

bool QuickGlimPanel::isAnimatingFrame() const
{
    return m_frameAnimation && m_frameAnimation->state() == QAbstractAnimation::Running;
}

QRect QuickGlimPanel::targetFrame() const
{
    // Callers that compare or centre frames get the destination, not a position halfway through
    // the move.
    return isAnimatingFrame() ? m_frameAnimation->endValue().toRect() : geometry();
}

bool QuickGlimPanel::isInUserResize() const
{
    return m_resizeSettle->isActive();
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
    // Each further resize restarts the interval, so a drag reports its end once, after its last
    // step.
    if (!isResizingItself && isVisible())
        m_resizeSettle->start();
}

} // namespace tolvane
