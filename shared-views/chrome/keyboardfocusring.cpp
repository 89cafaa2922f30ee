#include "shared-views/chrome/keyboardfocusring.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane {

namespace {

QPointer<KeyboardFocusRing> g_ring;

} // namespace

void KeyboardFocusRing::install()
{
    if (g_ring)
        return;
    g_ring = new KeyboardFocusRing(qApp);
    qApp->installEventFilter(g_ring);
}

KeyboardFocusRing *KeyboardFocusRing::installed()
{
    return g_ring;
}

bool KeyboardFocusRing::ringsButton(const QAbstractButton &button)
{
    // The style draws the focus of its own buttons.
    return !qobject_cast<const QPushButton *>(&button) && !qobject_cast<const QCheckBox *>(&button) && !qobject_cast<const QRadioButton *>(&button);
}

void KeyboardFocusRing::follow(QAbstractButton *button)
{
    if (m_target)
        m_target->update();
    m_target = button;
    if (m_target)
        m_target->update();
}

bool KeyboardFocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (auto *button = qobject_cast<QAbstractButton *>(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            const bool byKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            follow(byKeys && ringsButton(*button) ? button : nullptr);
        }
        break;
    case QEvent::FocusOut:
        if (watched == m_target)
            follow(nullptr);
        break;
    case QEvent::Paint:
        // The button paints itself first; the ring goes over what it drew.
        if (watched == m_target && !m_painting) {
            m_painting = true;
            static_cast<QObject *>(m_target.data())->event(event);
            m_painting = false;
            QPainter painter(m_target.data());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(SwissPalette::accentFill().resolve(m_target.data()), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(capsulePath(QRectF(m_target->rect()).adjusted(1, 1, -1, -1)));
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tolvane
