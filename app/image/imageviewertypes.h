#pragma once

#include "core/imaging/imageannotationitem.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <array>
#include <memory>
#include <variant>

namespace tolvane {

// A decoded bitmap. Bitmaps are never written once shared: snapshots and the
// view hold the same object, and identity (the pointer) is what tells two
// bitmaps apart.
using ImageBitmap = std::shared_ptr<const QImage>;

inline ImageBitmap makeImageBitmap(QImage image)
{
    if (image.isNull())
        return nullptr;
    return std::make_shared<const QImage>(std::move(image));
}

// One entry of the undo and redo histories.
struct ImageEditSnapshot
{
    ImageBitmap baseCGImage;
    bool baseEdited = false;
    ImageBitmap cutout;
    bool showingCutout = false;
    QList<ImageAnnotationItem> annotations;
};

// What the current canvas drag does.
struct CanvasDragSession
{
    struct PendingDraw
    {
        QPointF startNorm;
        ImageAnnotationKind kind;
    };
    struct MovingAnnotation
    {
        QUuid id;
        QList<QPointF> initialPoints;
        QPointF startNorm;
    };
    struct ResizingStart
    {
        QUuid id;
        QList<QPointF> initialPoints;
    };
    struct ResizingEnd
    {
        QUuid id;
        QList<QPointF> initialPoints;
    };
    struct DrawingNew
    { };
    std::variant<PendingDraw, MovingAnnotation, ResizingStart, ResizingEnd, DrawingNew> value;
};

// What the current crop drag does.
struct CropDragMode
{
    struct Move
    {
        QRectF initialRect;
        QPointF startNorm;
    };
    struct TopLeft
    {
        QRectF initialRect;
    };
    struct TopRight
    {
        QRectF initialRect;
    };
    struct BottomLeft
    {
        QRectF initialRect;
    };
    struct BottomRight
    {
        QRectF initialRect;
    };
    struct DrawNew
    {
        QPointF startNorm;
    };
    std::variant<Move, TopLeft, TopRight, BottomLeft, BottomRight, DrawNew> value;
};

// A colour of the swatch row, at full opacity.
struct SwatchColor
{
    QString id;
    double r = 0;
    double g = 0;
    double b = 0;
};

} // namespace tolvane
