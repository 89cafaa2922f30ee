#pragma once

#include "app/image/imagecanvas.h"

#include <QPointF>

#include <optional>

namespace tolvane {

class ImageAnnotationEditor;
class ImagePreviewModel;

// Draws the crop rectangle's frame, thirds guides and corner handles, in the
// layer's own points (origin at the image's top-left corner).
void drawCropFrame(QPainter &painter, const QRectF &rect);

// The crop tool's layer: dims the image outside the rectangle (lightly
// without one), draws its frame and turns drags into moving, resizing or
// drawing it. Present only with the crop tool in edit mode.
class CropCanvasLayer : public ImageCanvasLayer
{
public:
    CropCanvasLayer(ImagePreviewModel &model, ImageAnnotationEditor &editor);

    void paint(QPainter &painter, const QRectF &imageRect) override;
    bool handleEvent(QEvent *event, const QRectF &imageRect) override;
    // Nothing while the tool is off; the whole canvas while it is on.
    std::optional<QRectF> changedRegion(const QRectF &imageRect) override;

private:
    bool active() const;

    ImagePreviewModel &m_model;
    ImageAnnotationEditor &m_editor;
    std::optional<QPointF> m_press;
    bool m_dragging = false;
    bool m_paintedActive = false;
};

} // namespace tolvane
