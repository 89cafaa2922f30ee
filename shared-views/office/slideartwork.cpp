/*
 * Renders one slide in the background and paints it on a white card. When shown, resized or moved
 * to another screen, the widget turns its card size and pixel ratio into a pixel size and asks
 * SlideRendering for it. The result returns on the GUI thread, where the changed signal refreshes
 * spinner, tooltip and painting. Hiding gives the image up, and showing asks for it again.
 */
#include "shared-views/office/slideartwork.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tolvane {

int slidePixelDimension(const QSizeF &card, qreal scale, int maxDimension)
{
    // A 480 by 270 card at scale 1.5 needs 720 pixels: 2.8 steps round up to 3, giving 768. Small
    // resizes stay within a step and so need no new rendering.
    const qreal longest = std::max(card.width(), card.height());
    const qreal steps = std::ceil(std::max(longest * scale, 0.0) / 256.0);
    // The limit on steps keeps a huge value from overflowing the conversion to an integer.
    const qint64 bucket = steps > 1e6 ? qint64(1e6) * 256 : qint64(steps) * 256;
    if (bucket >= 256)
        return int(std::min<qint64>(bucket, maxDimension));
    return std::min(256, maxDimension);
}

QRectF fittedSlideCard(const QSizeF &slideSize, const QRectF &bounds)
{
    if (slideSize.width() <= 0 || slideSize.height() <= 0 || bounds.isEmpty())
        return { bounds.center(), QSizeF(0, 0) };
    const QSizeF size = slideSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    return { bounds.center().x() - size.width() / 2, bounds.center().y() - size.height() / 2, size.width(), size.height() };
}

SlideRendering::SlideRendering(PPTXParser deck, int slide, QObject *parent) : QObject(parent), m_deck(std::move(deck)), m_slide(slide) { }

void SlideRendering::request(int pixelDimension)
{
    // A size already asked for is not started again, even if it failed; release() resets the size
    // to 0 so that it can be.
    if (pixelDimension == m_dimension)
        return;
    m_dimension = pixelDimension;
    ++m_renders;
    // The work captures copies of deck and slide, so the worker thread reads no member. The
    // handler may capture this because KeyedTask drops results once m_task is destroyed.
    m_task.start(
        [deck = m_deck, slide = m_slide, pixelDimension](std::stop_token stop) {
            return deck.render(deck.slides()[std::size_t(slide)], pixelDimension, stop);
        },
        [this](TaskOutcome<QImage> outcome) {
            if (outcome.value)
                m_image = std::move(*outcome.value);
            else
                m_error = outcome.error;
            Q_EMIT changed();
        });
}

void SlideRendering::release()
{
    m_task.cancel();
    m_dimension = 0;
    if (!m_image.isNull()) {
        m_image = QImage();
        Q_EMIT changed();
    }
}

// m_slideSize is declared before m_rendering, so the size is read before the deck is moved away.
SlideArtwork::SlideArtwork(PPTXParser deck, int slide, int maxDimension, QWidget *parent)
    : QWidget(parent), m_slideSize(deck.size()), m_maxDimension(maxDimension), m_spinner(new QTimer(this)), m_rendering(std::move(deck), slide)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(16, 9);
    // Twelve steps of 83 ms make one turn of about a second.
    m_spinner->setInterval(83);
    connect(m_spinner, &QTimer::timeout, this, [this] {
        m_spinnerStep = (m_spinnerStep + 1) % 12;
        update();
    });
    connect(&m_rendering, &SlideRendering::changed, this, &SlideArtwork::updateFeedback);
}

QRectF SlideArtwork::card() const
{
    return fittedSlideCard(m_slideSize, QRectF(rect()));
}

void SlideArtwork::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

void SlideArtwork::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF card = this->card();
    if (card.isEmpty())
        return;
    painter.fillRect(card, Qt::white);
    // The image is tested first, so the old one stays up, scaled, while another size renders.
    if (!m_rendering.image().isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(card, m_rendering.image());
    } else if (m_rendering.error()) {
        const qreal side = std::min<qreal>(28, std::min(card.width(), card.height()) * 0.5);
        Symbols::paint(painter, QRectF(card.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), "exclamationmark.triangle"_sym, side, Qt::black);
    } else {
        const qreal side = std::min<qreal>(16, std::min(card.width(), card.height()) * 0.5);
        paintSpinner(painter, QRectF(card.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), QColor(0x71, 0x71, 0x7A), m_spinnerStep);
    }
    if (m_bordered) {
        const qreal line = hairlineWidth(this);
        // A pen is centred on its path, so insetting by half the line keeps the stroke inside the
        // card.
        painter.setPen(QPen(SwissPalette::hairline().resolve(this), line));
        painter.drawRect(card.adjusted(line / 2, line / 2, -line / 2, -line / 2));
    }
}

void SlideArtwork::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        requestRendering();
}

void SlideArtwork::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    requestRendering();
}

void SlideArtwork::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Releasing can signal changed and so run updateFeedback; the spinner is stopped after that.
    m_rendering.release();
    m_spinner->stop();
}

void SlideArtwork::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        requestRendering();
}

void SlideArtwork::requestRendering()
{
    m_rendering.request(slidePixelDimension(card().size(), devicePixelRatioF(), m_maxDimension));
    // Starting a rendering emits no signal, so the spinner has to be started from here.
    updateFeedback();
}

void SlideArtwork::updateFeedback()
{
    const bool waiting = m_rendering.image().isNull() && !m_rendering.error();
    if (waiting && isVisible())
        m_spinner->start();
    else
        m_spinner->stop();
    setToolTip(m_rendering.image().isNull() && m_rendering.error() ? *m_rendering.error() : QString());
    update();
}

} // namespace tolvane
