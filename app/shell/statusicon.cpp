/*
 * Paints the tray icon at run time instead of loading a picture. statusIconImage prepares a
 * transparent image in device pixels, then drawGlyph adds back page, front page and lens in that
 * order. The order matters, because the front page and the lens each clear what lies beneath
 * before drawing their own outline.
 */
#include "app/shell/statusicon.h"

#include <QPainter>
#include <QPainterPath>

namespace tolvane {

namespace {

constexpr int iconSize = 22;
constexpr qreal glyphOffset = 2.0; // (22 - 18) / 2

QPen pen(QColor color, qreal width)
{
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void drawGlyph(QPainter &painter, const QColor &ink)
{
    // Back page, tilted.
    painter.save();
    painter.translate(7.2, 8.6);
    // QPainter::rotate takes degrees: -0.17 radians becomes about -9.7, a tilt to the left.
    painter.rotate(-0.17 * 180.0 / M_PI);
    QColor faded = ink;
    faded.setAlphaF(ink.alphaF() * 0.45);
    painter.setPen(pen(faded, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(-5.4, -6.4, 9, 11.4), 2, 2);
    painter.restore();

    // Front page erases the back page under it.
    const QRectF front(3.3, 2.5, 9.4, 12.2);
    QPainterPath frontPath;
    frontPath.addRoundedRect(front, 2.1, 2.1);
    // Clear makes pixels transparent whatever the fill colour, so black has no effect here.
    // SourceOver must come back before the outline, or the stroke would erase too.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(frontPath, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen(ink, 1.4));
    painter.drawPath(frontPath);

    painter.setPen(pen(ink, 1.25));
    painter.drawLine(QPointF(5.5, 5.6), QPointF(10.4, 5.6));
    painter.drawLine(QPointF(5.5, 8.2), QPointF(9, 8.2));
    painter.drawLine(QPointF(5.5, 10.8), QPointF(7.6, 10.8));

    // The lens erases the page under it.
    QPainterPath lens;
    // Shares its centre (11.9, 11.3) with the 5.8 ring below, so the wider hole leaves a thin gap
    // around the ring.
    lens.addEllipse(QRectF(8, 7.4, 7.8, 7.8));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(lens, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen(ink, 1.45));
    painter.drawEllipse(QRectF(9, 8.4, 5.8, 5.8));
    painter.setPen(pen(ink, 1.75));
    painter.drawLine(QPointF(14.05, 13.45), QPointF(16.3, 15.7));
}

} // namespace

QImage statusIconImage(bool badge, const QColor &ink, qreal devicePixelRatio)
{
    // At a ratio of 1.5 this gives 33 pixels, while the drawing code keeps its 22-unit
    // coordinates.
    const int pixels = qRound(iconSize * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.translate(glyphOffset, glyphOffset);
    drawGlyph(painter, ink);
    painter.restore();
    if (badge) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x34, 0xc7, 0x59));
        painter.drawRoundedRect(QRectF(16, 3, 6, 6), 3, 3);
    }
    return image;
}

} // namespace tolvane
