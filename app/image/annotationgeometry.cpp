/*
 * Converts between the image fractions in which marks store their points and canvas points, and
 * derives the frames, hit areas and paths of the marks from them. The functions keep no state;
 * those that place a mark take the canvas size, and those that measure text also take the image's
 * pixel size. topAnnotation() walks the list through annotationHit(), which tests strokes and
 * arrows by distance to their segments and the other marks by rectangles. paintedBounds() widens
 * annotationBounds() to what a mark may put on screen, which repainting relies on.
 */
#include "app/image/annotationgeometry.h"

#include "core/imaging/imageprocessingengine.h"
#include "shared-views/chrome/chromestyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvane::annotationgeometry {

namespace {

// Half-open containment: the maximum edges lie outside.
bool contains(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

QRectF grown(const QRectF &rect, qreal by)
{
    return rect.adjusted(-by, -by, by, by);
}

} // namespace

QColor selectionAccent()
{
    return QColor::fromRgbF(0.15f, 0.45f, 0.98f);
}

namespace {

// The image the canvas shows; without one, the canvas itself at one pixel a point.
QSize shownPixels(const QSizeF &size, const QSize &imagePixels)
{
    return imagePixels.isEmpty() ? size.toSize() : imagePixels;
}

// Canvas points per pixel of the image.
qreal canvasScale(const QSizeF &size, const QSize &pixels)
{
    // Only the widths are compared, so the canvas must have the image's proportions for heights to
    // match. A 1600 pixel wide image on a canvas 400 points wide gives 0.25.
    return pixels.width() > 0 ? size.width() / pixels.width() : 1.0;
}

} // namespace

qreal textFontSize(double lineWidth)
{
    return ImageProcessingEngine::textMarkTypeSize(lineWidth);
}

qreal textFontSize(double lineWidth, const QSizeF &size, const QSize &imagePixels)
{
    const QSize pixels = shownPixels(size, imagePixels);
    // The type grows with images wider than 800 pixels, then shrinks to the canvas. For a line
    // width of 4, an image 1600 pixels wide and a canvas 400 points wide this is 20.8 × 2 × 0.25 =
    // 10.4 points.
    return textFontSize(lineWidth) * std::max(1.0, pixels.width() / 800.0) * canvasScale(size, pixels);
}

QFont textFont(double lineWidth, const QSizeF &size, const QSize &imagePixels)
{
    return chromeFont(textFontSize(lineWidth, size, imagePixels), QFont::DemiBold);
}

QRectF textBox(const ImageAnnotationItem &item, const QSizeF &size, const QSize &imagePixels)
{
    if (item.points().isEmpty())
        return {};
    const QSize pixels = shownPixels(size, imagePixels);
    const qreal scale = canvasScale(size, pixels);
    const ImageProcessingEngine::TextMarkLayout layout = ImageProcessingEngine::textMarkLayout(item, pixels);
    const QPointF origin = toCanvas(item.points().front(), size);
    // The layout is in image pixels with its own origin; the offset of its box from that origin is
    // scaled and added to the mark's first point, so the box lies where drawText() puts the lines.
    return { origin + (layout.bounds.topLeft() - layout.origin) * scale, layout.bounds.size() * scale };
}

void drawText(QPainter &painter, const ImageAnnotationItem &item, const QColor &color, const QSizeF &size, const QSize &imagePixels)
{
    if (item.points().isEmpty() || !item.text() || item.text()->isEmpty())
        return;
    const QSize pixels = shownPixels(size, imagePixels);
    const qreal scale = canvasScale(size, pixels);
    const ImageProcessingEngine::TextMarkLayout layout = ImageProcessingEngine::textMarkLayout(item, pixels);
    painter.save();
    // Takes effect from the last call to the first: the layout's origin moves to zero, its pixels
    // are scaled to canvas points, and the result is moved to the mark's first point. Another
    // order would scale the anchor as well.
    painter.translate(toCanvas(item.points().front(), size));
    painter.scale(scale, scale);
    painter.translate(-layout.origin);
    ImageProcessingEngine::drawTextMark(painter, layout, *item.text(), color);
    painter.restore();
}

QPointF toCanvas(const QPointF &normalized, const QSizeF &size)
{
    return { normalized.x() * size.width(), normalized.y() * size.height() };
}

QPointF clampedNormalized(const QPointF &canvasPoint, const QSizeF &size)
{
    // Divides by both sides of size, so neither may be zero. On a canvas 200 points wide, x = 250
    // gives 1.25 and is clamped to 1.
    return { std::clamp(canvasPoint.x() / size.width(), 0.0, 1.0), std::clamp(canvasPoint.y() / size.height(), 0.0, 1.0) };
}

QRectF annotationRect(const ImageAnnotationItem &item, const QSizeF &size)
{
    const QList<QPointF> &points = item.points();
    if (points.isEmpty())
        return {};
    // The points stay in the order they were drawn, so a drag up and to the left puts the last one
    // above the first; the minima and absolute differences still give a rectangle without negative
    // sides.
    const QPointF a = toCanvas(points.front(), size);
    const QPointF b = toCanvas(points.back(), size);
    return { std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()) };
}

QRectF annotationBounds(const ImageAnnotationItem &item, const QSizeF &size, const QSize &imagePixels)
{
    const QList<QPointF> &points = item.points();
    switch (item.kind()) {
    case ImageAnnotationKind::arrow:
        return grown(annotationRect(item, size), 8);
    case ImageAnnotationKind::pen:
    case ImageAnnotationKind::highlight: {
        if (points.isEmpty())
            return {};
        qreal minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const QPointF &p : points) {
            const QPointF c = toCanvas(p, size);
            minX = std::min(minX, c.x());
            minY = std::min(minY, c.y());
            maxX = std::max(maxX, c.x());
            maxY = std::max(maxY, c.y());
        }
        const qreal pad = std::max(0.5 * item.lineWidth(), 8.0);
        return { minX - pad, minY - pad, std::max(maxX - minX + 2 * pad, 12.0), std::max(maxY - minY + 2 * pad, 12.0) };
    }
    case ImageAnnotationKind::text: {
        if (points.isEmpty())
            return {};
        // The lines' box; an empty text measures one line's height.
        ImageAnnotationItem measured = item;
        // The space gives the layout a line to measure; only its height is used, since the width
        // is set to 0 below.
        if (!item.text() || item.text()->isEmpty())
            measured.setText(QStringLiteral(" "));
        const QRectF box = textBox(measured, size, imagePixels);
        const qreal width = item.text() && !item.text()->isEmpty() ? box.width() : 0;
        const QPointF origin = toCanvas(points.front(), size);
        return { origin.x(), origin.y(), std::max(width + 6, 36.0), std::max(box.height() + 4, 22.0) };
    }
    case ImageAnnotationKind::rectangle:
    case ImageAnnotationKind::mosaic:
        return annotationRect(item, size);
    }
    return {};
}

qreal distanceToSegment(const QPointF &point, const QPointF &from, const QPointF &to)
{
    const QPointF d = to - from;
    const qreal lengthSquared = d.x() * d.x() + d.y() * d.y();
    QPointF nearest = from;
    // Below about 0.03 points of length the segment counts as its first point, which keeps the
    // division away from zero.
    if (lengthSquared > 0.001) {
        // t is how far along the segment the foot of the perpendicular lies. For a segment from
        // (0, 0) to (10, 0) and the point (4, 3), t is 0.4, the nearest point (4, 0) and the
        // distance 3.
        const qreal t = std::clamp(QPointF::dotProduct(point - from, d) / lengthSquared, 0.0, 1.0);
        nearest = from + t * d;
    }
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

bool annotationHit(const ImageAnnotationItem &item, const QPointF &point, const QSizeF &size, const QSize &imagePixels)
{
    const QList<QPointF> &points = item.points();
    switch (item.kind()) {
    case ImageAnnotationKind::pen:
    case ImageAnnotationKind::highlight: {
        if (points.size() < 2)
            return false;
        const qreal tolerance = std::max(0.7 * item.lineWidth(), 12.0);
        for (qsizetype i = 1; i < points.size(); ++i) {
            if (distanceToSegment(point, toCanvas(points[i - 1], size), toCanvas(points[i], size)) <= tolerance)
                return true;
        }
        return false;
    }
    case ImageAnnotationKind::rectangle: {
        const QRectF rect = annotationRect(item, size);
        // Only a band along the outline is hit, so marks inside a large rectangle can still be
        // picked. With a line width of 4 the tolerance is 12: a 100 by 60 rectangle has a free
        // middle of 76 by 36, while one 20 wide has none and is hit anywhere.
        const qreal tolerance = std::max(item.lineWidth() + 8, 12.0);
        if (!contains(grown(rect, tolerance), point))
            return false;
        const QRectF inner = grown(rect, -tolerance);
        return inner.width() <= 0 || inner.height() <= 0 || !contains(inner, point);
    }
    case ImageAnnotationKind::arrow:
        return points.size() >= 2 && distanceToSegment(point, toCanvas(points.front(), size), toCanvas(points.back(), size)) <= 14;
    case ImageAnnotationKind::mosaic:
    case ImageAnnotationKind::text:
        return contains(grown(annotationBounds(item, size, imagePixels), 6), point);
    }
    return false;
}

std::optional<ImageAnnotationItem> topAnnotation(const QList<ImageAnnotationItem> &items, const QPointF &point, const QSizeF &size, const QSize &imagePixels)
{
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (annotationHit(*it, point, size, imagePixels))
            return *it;
    }
    return std::nullopt;
}

std::optional<CanvasDragSession> resizeSession(const ImageAnnotationItem &item, const QPointF &point, const QSizeF &size)
{
    const ImageAnnotationKind kind = item.kind();
    if ((kind != ImageAnnotationKind::arrow && kind != ImageAnnotationKind::rectangle && kind != ImageAnnotationKind::mosaic) || item.points().size() < 2)
        return std::nullopt;
    const auto within = [&](const QPointF &normalized) {
        const QPointF c = toCanvas(normalized, size);
        return std::hypot(point.x() - c.x(), point.y() - c.y()) <= 13;
    };
    if (within(item.points().front()))
        return CanvasDragSession { CanvasDragSession::ResizingStart { item.id(), item.points() } };
    if (within(item.points().back()))
        return CanvasDragSession { CanvasDragSession::ResizingEnd { item.id(), item.points() } };
    return std::nullopt;
}

qreal arrowHeadLength(double lineWidth)
{
    return std::max(4.5 * lineWidth, 14.0);
}

QPainterPath arrowPath(const ImageAnnotationItem &item, const QSizeF &size)
{
    QPainterPath path;
    if (item.points().size() < 2)
        return path;
    const QPointF s = toCanvas(item.points().front(), size);
    const QPointF e = toCanvas(item.points().back(), size);
    const qreal theta = std::atan2(e.y() - s.y(), e.x() - s.x());
    const qreal length = arrowHeadLength(item.lineWidth());
    // Each barb runs back from the tip at 30 degrees to the shaft. An arrow from (0, 0) to (100,
    // 0) with a line width of 4 gets barbs ending near (84.4, 9) and (84.4, -9).
    constexpr qreal barb = std::numbers::pi / 6;
    path.moveTo(s);
    path.lineTo(e);
    path.moveTo(e);
    path.lineTo(e.x() - length * std::cos(theta - barb), e.y() - length * std::sin(theta - barb));
    path.moveTo(e);
    path.lineTo(e.x() - length * std::cos(theta + barb), e.y() - length * std::sin(theta + barb));
    return path;
}

// AnnotationCanvasLayer repaints and caches by this rectangle, so anything newly drawn around a
// mark has to fit in it, or traces stay behind on screen.
QRectF paintedBounds(const ImageAnnotationItem &item, const QSizeF &size, const QSize &imagePixels)
{
    QRectF bounds = annotationBounds(item, size, imagePixels);
    // The lines of a text may reach past its frame (several lines, a glyph's overhang).
    if (item.kind() == ImageAnnotationKind::text)
        bounds = bounds.united(textBox(item, size, imagePixels));
    if (item.kind() == ImageAnnotationKind::arrow)
        bounds = bounds.united(arrowPath(item, size).boundingRect());
    // Stroke, the selection frame (4 + line) and the end handles (5 + line).
    return grown(bounds, item.lineWidth() / 2 + 8);
}

} // namespace tolvane::annotationgeometry
