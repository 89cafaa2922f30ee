#pragma once

#include "app/image/imageviewertypes.h"
#include "core/imaging/imageannotationitem.h"

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace tolvane {

// Geometry of the marks on the canvas. Points of a mark are fractions of the
// displayed image; everything else is in canvas points (the displayed image's
// size), which do not follow the zoom.
namespace annotationgeometry {

// Selection frames, end handles and hover outlines.
QColor selectionAccent();

// The font of a text mark of lineWidth: max(5.2 × width, 16) points, semibold.
qreal textFontSize(double lineWidth);
QFont textFont(double lineWidth);

QPointF toCanvas(const QPointF &normalized, const QSizeF &size);
// Fractions of size, each clamped to 0…1.
QPointF clampedNormalized(const QPointF &canvasPoint, const QSizeF &size);

// The rectangle spanned by the first and last points; zero without points.
QRectF annotationRect(const ImageAnnotationItem &item, const QSizeF &size);
QRectF annotationBounds(const ImageAnnotationItem &item, const QSizeF &size);
bool annotationHit(const ImageAnnotationItem &item, const QPointF &point, const QSizeF &size);
// The top-most mark under point (the last in the list that is hit).
std::optional<ImageAnnotationItem> topAnnotation(const QList<ImageAnnotationItem> &items, const QPointF &point, const QSizeF &size);
// An end handle of an arrow, rectangle or mosaic under point; the first point wins.
std::optional<CanvasDragSession> resizeSession(const ImageAnnotationItem &item, const QPointF &point, const QSizeF &size);
qreal distanceToSegment(const QPointF &point, const QPointF &from, const QPointF &to);

// The arrow's shaft and open head; empty below 2 points.
QPainterPath arrowPath(const ImageAnnotationItem &item, const QSizeF &size);
qreal arrowHeadLength(double lineWidth);

// What a drawn mark covers on screen, stroke, frame and handles included.
QRectF paintedBounds(const ImageAnnotationItem &item, const QSizeF &size);

} // namespace annotationgeometry

} // namespace tolvane
