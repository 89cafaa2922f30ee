/*
 * Steps a counter with a timer that runs while the widget is shown, and draws the spinner from
 * that counter, so a hidden one costs no repaints.
 */
#include "app/settings/minispinner.h"

#include "shared-views/chrome/chromestyle.h"

#include <QPainter>

namespace tolvane {

MiniSpinner::MiniSpinner(QWidget *parent) : QWidget(parent)
{
    setFixedSize(12, 12);
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Wraps 11 back to 0, so the same picture returns after 12 ticks, 960 ms.
        m_step = (m_step + 1) % 12;
        update();
    });
}

void MiniSpinner::showEvent(QShowEvent *)
{
    m_timer.start();
}

void MiniSpinner::hideEvent(QHideEvent *)
{
    m_timer.stop();
}

void MiniSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSpinner(painter, QRectF(rect()), CadroPalette::mutedInk().resolve(this), m_step);
}

} // namespace tolvane
