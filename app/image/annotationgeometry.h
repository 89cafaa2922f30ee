#pragma once

#include "app/image/imageviewertypes.h"
#include "core/imaging/imageannotationitem.h"

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;

#include <optional>

namespace tolvane {

// Geometry of the marks on the canvas. Points of a mark are fractions of the
// displayed image; everything else is in canvas points (the displayed image's
// size), which do not follow the zoom, except the type of a text mark: it is
// laid out in the image's pixels (imagePixels) and shown scaled with the image,
// as the saved picture has it.
namespace annotationgeometry {

// Selection frames, end handles and hover outlines.
QColor selectionAccent();

// The type size of a text mark of lineWidth in reference units: max(5.2 × width, 16).
qreal textFontSize(double lineWidth);
// That type on a canvas of size showing an image of imagePixels, in canvas points.
qreal textFontSize(double lineWidth, const QSizeF &size, const QSize &imagePixels);
QFont textFont(double lineWidth, const QSizeF &size, const QSize &imagePixels);
// The box of a text mark's lines on the canvas; empty without a point.
QRectF textBox(const ImageAnnotationItem &item, const QSizeF &size, const QSize &imagePixels);
// Draws a text mark's lines where textBox() has them, in the item's colour.
void drawText(QPainter &painter, const ImageAnnotationItem &item, const QColor &color, const QSizeF &size, const QSize &imagePixels);

QPointF toCanvas(const QPointF &normalized, const QSizeF &size);
// Fractions of size, each clamped to 0…1.
QPointF clampedNormalized(const QPointF &canvasPoint, const QSizeF &size);

// The rectangle spanned by the first and last points; zero without points.
QRectF annotationRect(const ImageAnnotationItem &item, const QSizeF &size);
QRectF annotationBounds(const ImageAnnotationItem &item, const QSizeF &size, const QSize &imagePixels);
bool annotationHit(const ImageAnnotationItem &item, const QPointF &point, const QSizeF &size, const QSize &imagePixels);
// The top-most mark under point (the last in the list that is hit).
std::optional<ImageAnnotationItem> topAnnotation(const QList<ImageAnnotationItem> &items, const QPointF &point, const QSizeF &size, const QSize &imagePixels);
// An end handle of an arrow, rectangle or mosaic under point; the first point wins.
std::optional<CanvasDragSession> resizeSession(const ImageAnnotationItem &item, const QPointF &point, const QSizeF &size);
qreal distanceToSegment(const QPointF &point, const QPointF &from, const QPointF &to);

// The arrow's shaft and open head; empty below 2 points.
QPainterPath arrowPath(const ImageAnnotationItem &item, const QSizeF &size);
qreal arrowHeadLength(double lineWidth);

// What a drawn mark covers on screen, stroke, frame and handles included.
QRectF paintedBounds(const ImageAnnotationItem &item, const QSizeF &size, const QSize &imagePixels);

} // namespace annotationgeometry

} // namespace tolvane
