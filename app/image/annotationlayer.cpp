#include "app/image/annotationlayer.h"

#include "app/image/annotationeditor.h"
#include "app/image/annotationgeometry.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tolvane {

namespace ag = annotationgeometry;

namespace {

QColor itemColor(const ImageAnnotationItem &item)
{
    return QColor::fromRgbF(float(item.red()), float(item.green()), float(item.blue()),
        item.kind() == ImageAnnotationKind::highlight ? 0.36f : float(item.alpha()));
}

QPen roundPen(const QColor &colour, qreal width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    return pen;
}

QPen dashedPen(const QColor &colour, qreal width, qreal dash, qreal gap)
{
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dashes in pen widths.
    pen.setDashPattern({ dash / width, gap / width });
    return pen;
}

bool shouldHide(const ImagePreviewModel &model, const ImageAnnotationItem &item)
{
    return model.pendingTextAnchor() && model.editingTextAnnotationID() == item.id();
}

} // namespace

void drawAnnotation(QPainter &painter, const ImageAnnotationItem &item, const QSizeF &size, bool editing, bool previewsReady)
{
    const QList<QPointF> &points = item.points();
    switch (item.kind()) {
    case ImageAnnotationKind::arrow:
        if (points.size() < 2)
            return;
        painter.strokePath(ag::arrowPath(item, size), roundPen(itemColor(item), item.lineWidth()));
        return;
    case ImageAnnotationKind::rectangle:
        if (points.size() < 2)
            return;
        painter.setPen(QPen(itemColor(item), item.lineWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ag::annotationRect(item, size));
        return;
    case ImageAnnotationKind::pen:
    case ImageAnnotationKind::highlight: {
        if (points.size() < 2)
            return;
        QPolygonF line;
        line.reserve(points.size());
        for (const QPointF &p : points)
            line.append(ag::toCanvas(p, size));
        painter.setPen(roundPen(itemColor(item), item.lineWidth()));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
        return;
    }
    case ImageAnnotationKind::mosaic: {
        if (points.size() < 2)
            return;
        const QRectF rect = ag::annotationRect(item, size);
        if (!previewsReady)
            painter.fillRect(rect, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.65f));
        if (editing) {
            const qreal radius = item.mosaicStyle() == ImageMosaicStyle::blur ? std::min(rect.height() * 0.2, 6.0) : 0;
            painter.setPen(dashedPen(QColor::fromRgbF(1, 1, 1, 0.55f), 1, 3, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(rect, radius, radius);
        }
        return;
    }
    case ImageAnnotationKind::text: {
        if (points.isEmpty() || !item.text() || item.text()->isEmpty())
            return;
        painter.setFont(ag::textFont(item.lineWidth()));
        painter.setPen(itemColor(item));
        const QPointF origin = ag::toCanvas(points.front(), size);
        painter.drawText(QRectF(origin, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, *item.text());
        return;
    }
    }
}

void drawSelectionFrame(QPainter &painter, const ImageAnnotationItem &item, const QSizeF &size)
{
    const QRectF frame = ag::annotationBounds(item, size).adjusted(-4, -4, 4, 4);
    painter.setPen(dashedPen(ag::selectionAccent(), 1.25, 4, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 3, 3);
    const ImageAnnotationKind kind = item.kind();
    if ((kind == ImageAnnotationKind::arrow || kind == ImageAnnotationKind::rectangle || kind == ImageAnnotationKind::mosaic) && item.points().size() >= 2) {
        painter.setPen(QPen(ag::selectionAccent(), 1.8));
        painter.setBrush(Qt::white);
        for (const QPointF &end : { item.points().front(), item.points().back() })
            painter.drawEllipse(ag::toCanvas(end, size), 5.0, 5.0);
    }
}

void drawHoverOutline(QPainter &painter, const ImageAnnotationItem &item, const QSizeF &size)
{
    QColor accent = ag::selectionAccent();
    accent.setAlphaF(0.45f);
    painter.setPen(dashedPen(accent, 1, 3, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(ag::annotationBounds(item, size).adjusted(-3, -3, 3, 3), 3, 3);
}

AnnotationCanvasLayer::AnnotationCanvasLayer(ImagePreviewModel &model, ImageAnnotationEditor &editor)
    : m_model(model)
    , m_editor(editor)
{ }

size_t AnnotationCanvasLayer::committedKey(const QSizeF &size, qreal ratio) const
{
    size_t seed = qHashMulti(0, size.width(), size.height(), ratio, m_model.session().isEditing(), bool(m_model.pixelatedPreviewCGImage()),
        bool(m_model.blurredPreviewCGImage()));
    for (const ImageAnnotationItem &item : m_model.annotations()) {
        if (shouldHide(m_model, item))
            continue;
        seed = qHashMulti(seed, item.id(), int(item.kind()), item.red(), item.green(), item.blue(), item.alpha(), item.lineWidth(), item.text().value_or(QString()),
            int(item.mosaicStyle()));
        for (const QPointF &p : item.points())
            seed = qHashMulti(seed, p.x(), p.y());
    }
    return seed;
}

void AnnotationCanvasLayer::paintCommitted(QPainter &painter, const QRectF &imageRect)
{
    const QSizeF size = imageRect.size();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const size_t key = committedKey(size, ratio);
    if (m_cache.isNull() || key != m_cacheKey) {
        const bool editing = m_model.session().isEditing();
        const QSize device = (size * ratio).toSize().expandedTo(QSize(1, 1));
        m_cache = QPixmap(device);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
        QPainter cache(&m_cache);
        cache.setRenderHint(QPainter::Antialiasing);
        cache.setRenderHint(QPainter::TextAntialiasing);
        for (const ImageAnnotationItem &item : m_model.annotations()) {
            if (shouldHide(m_model, item))
                continue;
            const bool ready = item.mosaicStyle() == ImageMosaicStyle::blur ? bool(m_model.blurredPreviewCGImage()) : bool(m_model.pixelatedPreviewCGImage());
            drawAnnotation(cache, item, size, editing, ready);
        }
        m_cacheKey = key;
        ++m_cacheBuilds;
    }
    painter.drawPixmap(imageRect.topLeft(), m_cache);
}

void AnnotationCanvasLayer::paint(QPainter &painter, const QRectF &imageRect)
{
    if (imageRect.isEmpty())
        return;
    const ImagePreviewModel &model = m_model;
    const bool editing = model.session().isEditing();
    if (model.annotations().isEmpty() && !model.activeAnnotation())
        return;
    painter.save();
    paintCommitted(painter, imageRect);
    painter.translate(imageRect.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF size = imageRect.size();
    if (const std::optional<ImageAnnotationItem> &active = model.activeAnnotation())
        drawAnnotation(painter, *active, size, editing, true);
    if (editing) {
        const std::optional<ImageAnnotationItem> selected = model.selectedAnnotation();
        if (selected && selected->id() != model.editingTextAnnotationID())
            drawSelectionFrame(painter, *selected, size);
        const std::optional<ImageEditTool> tool = model.selectedTool();
        const std::optional<QUuid> &hovered = model.hoveredAnnotationID();
        if (tool != ImageEditTool::mosaic && tool != ImageEditTool::crop && !model.dragSession() && hovered && hovered != model.selectedAnnotationID()
            && hovered != model.editingTextAnnotationID()) {
            for (const ImageAnnotationItem &item : model.annotations()) {
                if (item.id() == *hovered) {
                    drawHoverOutline(painter, item, size);
                    break;
                }
            }
        }
    }
    painter.restore();
}

bool AnnotationCanvasLayer::handleEvent(QEvent *event, const QRectF &imageRect)
{
    if (m_model.selectedTool() == ImageEditTool::crop || imageRect.isEmpty())
        return false;
    const QSizeF size = imageRect.size();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !imageRect.contains(mouse->position()))
            return false;
        const QPointF local = mouse->position() - imageRect.topLeft();
        m_press = local;
        m_editor.handleCanvasDragChanged({ local, local }, size);
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF local = mouse->position() - imageRect.topLeft();
        if (m_press && (mouse->buttons() & Qt::LeftButton)) {
            m_editor.handleCanvasDragChanged({ *m_press, local }, size);
            return true;
        }
        m_editor.handleCanvasHover(imageRect.contains(mouse->position()) ? std::optional<QPointF>(local) : std::nullopt, size);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_press || mouse->button() != Qt::LeftButton)
            return false;
        const QPointF local = mouse->position() - imageRect.topLeft();
        const QPointF press = *m_press;
        m_press.reset();
        m_editor.handleCanvasDragEnded({ press, local }, size);
        return true;
    }
    default:
        return false;
    }
}

} // namespace tolvane
