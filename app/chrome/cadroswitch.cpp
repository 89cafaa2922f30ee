#include "app/chrome/cadroswitch.h"

#include "shared-views/chrome/chromestyle.h"

#include <QPainter>

#include <utility>

namespace tolvane {

CadroSwitch::CadroSwitch(const AdaptiveColor &tint, QWidget *parent) : QAbstractButton(parent), m_tint(tint)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_slide.setDuration(140);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_position = value.toReal();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        m_slide.stop();
        if (!std::exchange(m_slideNext, false) || !isVisible()) {
            m_position = on ? 1 : 0;
            update();
            return;
        }
        m_slide.setStartValue(m_position);
        m_slide.setEndValue(on ? 1.0 : 0.0);
        m_slide.start();
    });
}

QSize CadroSwitch::sizeHint() const
{
    return { 32, 18 };
}

void CadroSwitch::nextCheckState()
{
    m_slideNext = true;
    QAbstractButton::nextCheckState();
    m_slideNext = false;
}

bool CadroSwitch::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void CadroSwitch::paintEvent(QPaintEvent *)
{
    // A state set with signals blocked reaches only the painting.
    if (m_slide.state() != QAbstractAnimation::Running)
        m_position = isChecked() ? 1 : 0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor off = CadroPalette::ink().withOpacity(0.16).resolve(this);
    const QColor on = m_tint.resolve(this);
    QColor fill = mixColours(off, on, m_position);
    if (!isEnabled())
        fill.setAlphaF(fill.alphaF() * 0.5f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(capsulePath(track));
    const qreal inset = 2;
    const qreal knob = track.height() - 2 * inset;
    const qreal x = track.left() + inset + m_position * (track.width() - knob - 2 * inset);
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(QPen(QColor(0, 0, 0, 30), 0.5));
    painter.drawEllipse(QRectF(x, track.top() + inset, knob, knob));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawPath(capsulePath(track.adjusted(-0.5, -0.5, 0.5, 0.5)));
    }
}

} // namespace tolvane
