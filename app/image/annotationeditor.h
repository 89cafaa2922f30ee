#pragma once

#include "app/image/imageedittool.h"
#include "app/image/imagemosaictool.h"
#include "app/image/imageviewertypes.h"
#include "core/imaging/imageannotationitem.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace tolvane {

class ImagePreviewModel;

// A pointer drag in canvas points: where it was pressed and where it is now.
struct CanvasDragValue
{
    QPointF startLocation;
    QPointF location;
    QPointF translation() const { return location - startLocation; }
};

// Where the inline text field stands and how large it is, in canvas points.
struct InlineTextFieldGeometry
{
    QPointF origin;
    qreal width = 0;
    qreal height = 0;
};

// The edit operations of the annotation tools over an ImagePreviewModel: the
// tool picker's choice, the colour and stroke options, the canvas and crop
// drags, and the inline text entry. Plain class, GUI thread only; the widgets
// only translate events into these calls. Installs the model's crop and
// text-commit hooks while it lives.
class ImageAnnotationEditor
{
public:
    static constexpr double defaultCropInset = 0.1;
    static constexpr double cropCornerRadius = 18;
    static constexpr double cropMinimumSize = 0.05;
    static constexpr double cropApplyMinimum = 0.02;

    explicit ImageAnnotationEditor(ImagePreviewModel &model);
    ~ImageAnnotationEditor();
    ImageAnnotationEditor(const ImageAnnotationEditor &) = delete;
    ImageAnnotationEditor &operator=(const ImageAnnotationEditor &) = delete;

    ImagePreviewModel &model() const { return m_model; }
    ImageMosaicTool &mosaicTool() { return m_mosaic; }

    // --- Tool picker and options
    void selectTool(ImageEditTool tool);
    void selectSwatch(const SwatchColor &swatch);
    void selectStrokePreset(int preset);
    void recolorSelectedAnnotation(double red, double green, double blue);
    void applyStrokeWidthToSelection();
    void adoptOptions(const ImageAnnotationItem &item);
    static double baseStrokeWidth(int preset);

    // --- Canvas gestures (canvas size = the displayed image in canvas points)
    void handleCanvasDragChanged(const CanvasDragValue &value, const QSizeF &canvasSize);
    void handleCanvasDragEnded(const CanvasDragValue &value, const QSizeF &canvasSize);
    // A location while hovering; nothing when the hover ended.
    void handleCanvasHover(const std::optional<QPointF> &location, const QSizeF &canvasSize);

    // --- Crop
    void handleCropDragChanged(const CanvasDragValue &value, const QSizeF &canvasSize);
    void handleCropDragEnded();
    void cancelCrop();
    void applyCrop();
    bool canPressApply() const;
    // The crop rectangle in pixels of the displayed image, halves away from zero.
    std::optional<QSize> cropPixelSize() const;

    // --- Inline text entry
    void commitPendingText();
    // The field's text changed (typing).
    void setPendingTextValue(const QString &value);
    static InlineTextFieldGeometry inlineTextFieldGeometry(const QPointF &anchor, const QSizeF &canvasSize, qreal fontSize, qreal measuredTextWidth,
        qreal fontLineHeight);

private:
    void pushUndoSnapshotOncePerDrag();
    void setUnsaved(bool value);
    qsizetype indexOf(const QUuid &id) const;

    ImagePreviewModel &m_model;
    ImageMosaicTool m_mosaic;
};

} // namespace tolvane
