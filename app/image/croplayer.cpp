/*
 * Shows the crop rectangle over the image and turns left-button drags into calls on the annotation
 * editor. The model holds the rectangle as fractions of the image, so painting scales it by the
 * current image size, while drags go out in points from the image's corner together with that
 * size. A press only records where it began, moves past the threshold make it a drag, and the
 * release ends it. Painting also records whether the tool was on, which changedRegion reads later.
 */
#include "app/image/croplayer.h"

#include "app/image/annotationeditor.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tolvane {

namespace {

// The drag starts once the pointer has moved this far.
constexpr qreal cropDragMinimum = 1;

} // namespace

void drawCropFrame(QPainter &painter, const QRectF &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawRect(rect);
    QPainterPath guides;
    // On a rectangle 300 wide starting at 0, the vertical guides fall at 100 and 200.
    for (int i = 1; i <= 2; ++i) {
        const qreal x = rect.left() + i * rect.width() / 3;
        const qreal y = rect.top() + i * rect.height() / 3;
        guides.moveTo(x, rect.top());
        guides.lineTo(x, rect.bottom());
        guides.moveTo(rect.left(), y);
        guides.lineTo(rect.right(), y);
    }
    painter.strokePath(guides, QPen(QColor::fromRgbF(1, 1, 1, 0.35f), 0.75));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.45f), 1));
    for (const QPointF &corner : { rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight() })
        painter.drawRoundedRect(QRectF(corner - QPointF(5.5, 5.5), QSizeF(11, 11)), 2.5, 2.5);
    painter.restore();
}

CropCanvasLayer::CropCanvasLayer(ImagePreviewModel &model, ImageAnnotationEditor &editor)
    : m_model(model)
    , m_editor(editor)
{ }

bool CropCanvasLayer::active() const
{
    return m_model.session().isEditing() && m_model.selectedTool() == ImageEditTool::crop;
}

std::optional<QRectF> CropCanvasLayer::changedRegion(const QRectF &)
{
    // Just after the tool is switched off, m_paintedActive is still true, so one more full repaint
    // removes the dimming and the frame.
    if (active() || m_paintedActive)
        return std::nullopt;
    return QRectF();
}

void CropCanvasLayer::paint(QPainter &painter, const QRectF &imageRect)
{
    m_paintedActive = active();
    if (!active() || imageRect.isEmpty())
        return;
    const std::optional<QRectF> &crop = m_model.cropRect();
    // The dimming is made in device pixels, so that the edge of the hole stays sharp on a dense
    // screen.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The dimming, with the crop area punched out of it.
    QImage dimming((imageRect.size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    dimming.setDevicePixelRatio(ratio);
    dimming.fill(QColor::fromRgbF(0, 0, 0, crop ? 0.5f : 0.2f));
    const QSizeF size = imageRect.size();
    QRectF hole;
    if (crop) {
        // From fractions to points: x 0.25 and width 0.5 on an image 400 wide give a hole from 100
        // to 300.
        hole = QRectF(crop->x() * size.width(), crop->y() * size.height(), crop->width() * size.width(), crop->height() * size.height());
        QPainter mask(&dimming);
        // This mode takes away as much as the source is opaque, so solid black clears the dimming
        // completely.
        mask.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        mask.fillRect(hole, Qt::black);
    }
    painter.drawImage(imageRect.topLeft(), dimming);
    if (crop) {
        painter.save();
        painter.translate(imageRect.topLeft());
        drawCropFrame(painter, hole);
        painter.restore();
    }
}

bool CropCanvasLayer::handleEvent(QEvent *event, const QRectF &imageRect)
{
    if (!active() || imageRect.isEmpty())
        return false;
    const QSizeF size = imageRect.size();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !imageRect.contains(mouse->position()))
            return false;
        m_press = mouse->position() - imageRect.topLeft();
        m_dragging = false;
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_press || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPointF local = mouse->position() - imageRect.topLeft();
        const QPointF travel = local - *m_press;
        // The threshold counts only until the drag starts; a drag that comes back near its press
        // is still reported.
        if (!m_dragging && std::hypot(travel.x(), travel.y()) < cropDragMinimum)
            return true;
        m_dragging = true;
        m_editor.handleCropDragChanged({ *m_press, local }, size);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_press || mouse->button() != Qt::LeftButton)
            return false;
        // A click that never became a drag reaches the editor neither as a change nor as an end.
        if (m_dragging)
            m_editor.handleCropDragEnded();
        m_press.reset();
        m_dragging = false;
        return true;
    }
    default:
        return false;
    }
}

} // namespace tolvane
