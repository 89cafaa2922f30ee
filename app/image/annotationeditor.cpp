#include "app/image/annotationeditor.h"

#include "app/image/annotationgeometry.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "app/analytics/analyticsparamkey.h"
#include "app/analytics/analyticsvalues.h"
#include "core/imaging/imageprocessingengine.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace ag = annotationgeometry;

namespace {

constexpr double moveThreshold = 0.002;
constexpr qreal drawStartDistance = 5;
constexpr qreal textClickDistance = 6;
constexpr qreal reopenClickDistance = 4;

ImageAnnotationItem restyled(const ImageAnnotationItem &item, double red, double green, double blue, double lineWidth)
{
    return ImageAnnotationItem(item.id(), item.kind(), red, green, blue, item.alpha(), lineWidth, item.points(), item.text(), ImageMosaicStyle::pixelate);
}

void reportCrop(DocumentSession &session, AnalyticsResult result, bool failed)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::result, toRaw(result)).set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::crop));
    if (failed)
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::edit)).set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
    session.logDocumentEvent(AnalyticsEvent::featureUsed, parameters);
}

} // namespace

ImageAnnotationEditor::ImageAnnotationEditor(ImagePreviewModel &model)
    : m_model(model)
    , m_mosaic(model)
{
    m_model.applyCropHandler = [this](ImagePreviewModel &) { applyCrop(); };
    m_model.commitPendingTextHandler = [this](ImagePreviewModel &) { commitPendingText(); };
}

ImageAnnotationEditor::~ImageAnnotationEditor()
{
    m_model.applyCropHandler = nullptr;
    m_model.commitPendingTextHandler = nullptr;
}

void ImageAnnotationEditor::setUnsaved(bool value)
{
    m_model.session().setHasUnsavedChanges(value);
}

qsizetype ImageAnnotationEditor::indexOf(const QUuid &id) const
{
    const QList<ImageAnnotationItem> &items = m_model.annotations();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].id() == id)
            return i;
    }
    return -1;
}

double ImageAnnotationEditor::baseStrokeWidth(int preset)
{
    return preset == 0 ? 2.2 : preset == 1 ? 3.8 : 6.0;
}

// --- Tool picker and options

void ImageAnnotationEditor::selectTool(ImageEditTool tool)
{
    if (m_model.pendingTextAnchor())
        commitPendingText();
    m_model.setHoveredCandidateRect(std::nullopt);
    m_model.setHoveredExistingMosaicID(std::nullopt);
    m_model.setHoveredAnnotationID(std::nullopt);
    if (m_model.selectedTool() == tool) {
        m_model.setCropDragMode(std::nullopt);
        m_model.setCropRect(std::nullopt);
        m_model.setSelectedTool(std::nullopt);
        return;
    }
    m_model.setSelectedTool(tool);
    if (tool == ImageEditTool::crop) {
        m_model.setSelectedAnnotationID(std::nullopt);
        if (!m_model.cropRect())
            m_model.setCropRect(QRectF(defaultCropInset, defaultCropInset, 1 - 2 * defaultCropInset, 1 - 2 * defaultCropInset));
        return;
    }
    m_model.setCropRect(std::nullopt);
    if (tool == ImageEditTool::mosaic) {
        m_model.refreshMosaicPreviews();
        m_mosaic.prefetchSmartMosaicResult();
    }
}

void ImageAnnotationEditor::selectSwatch(const SwatchColor &swatch)
{
    m_model.setSelectedSwatchID(swatch.id);
    recolorSelectedAnnotation(swatch.r, swatch.g, swatch.b);
}

void ImageAnnotationEditor::selectStrokePreset(int preset)
{
    m_model.setStrokePreset(preset);
    applyStrokeWidthToSelection();
}

void ImageAnnotationEditor::recolorSelectedAnnotation(double red, double green, double blue)
{
    const std::optional<QUuid> &selected = m_model.selectedAnnotationID();
    const qsizetype index = selected ? indexOf(*selected) : -1;
    if (index < 0 || m_model.annotations()[index].kind() == ImageAnnotationKind::mosaic)
        return;
    m_model.pushUndoSnapshot();
    QList<ImageAnnotationItem> items = m_model.annotations();
    items[index] = restyled(items[index], red, green, blue, items[index].lineWidth());
    m_model.setAnnotations(std::move(items));
    setUnsaved(true);
}

void ImageAnnotationEditor::applyStrokeWidthToSelection()
{
    const std::optional<QUuid> &selected = m_model.selectedAnnotationID();
    const qsizetype index = selected ? indexOf(*selected) : -1;
    if (index < 0 || m_model.annotations()[index].kind() == ImageAnnotationKind::mosaic)
        return;
    m_model.pushUndoSnapshot();
    QList<ImageAnnotationItem> items = m_model.annotations();
    const ImageAnnotationItem &item = items[index];
    const double width = baseStrokeWidth(m_model.strokePreset()) * (item.kind() == ImageAnnotationKind::highlight ? 4 : 1);
    items[index] = restyled(item, item.red(), item.green(), item.blue(), width);
    m_model.setAnnotations(std::move(items));
    setUnsaved(true);
}

void ImageAnnotationEditor::adoptOptions(const ImageAnnotationItem &item)
{
    if (item.kind() == ImageAnnotationKind::mosaic) {
        m_model.setMosaicStyle(item.mosaicStyle());
        return;
    }
    for (const SwatchColor &swatch : ImagePreviewModel::swatches()) {
        if (std::abs(swatch.r - item.red()) < 0.05 && std::abs(swatch.g - item.green()) < 0.05 && std::abs(swatch.b - item.blue()) < 0.05) {
            m_model.setSelectedSwatchID(swatch.id);
            return;
        }
    }
}

// --- Canvas gestures

void ImageAnnotationEditor::pushUndoSnapshotOncePerDrag()
{
    if (m_model.dragDidPushUndo())
        return;
    m_model.pushUndoSnapshot();
    m_model.setDragDidPushUndo(true);
}

void ImageAnnotationEditor::handleCanvasDragChanged(const CanvasDragValue &value, const QSizeF &size)
{
    if (!m_model.session().isEditing() || !(size.width() > 0) || !(size.height() > 0))
        return;
    const std::optional<ImageEditTool> tool = m_model.selectedTool();
    if (!m_model.dragSession()) {
        const QPointF startNorm = ag::clampedNormalized(value.startLocation, size);
        m_model.setDragDidPushUndo(false);
        if (m_model.pendingTextAnchor())
            commitPendingText();
        std::optional<CanvasDragSession> session;
        const std::optional<ImageAnnotationItem> selected = m_model.selectedAnnotation();
        if (tool == ImageEditTool::mosaic) {
            if (selected && selected->kind() == ImageAnnotationKind::mosaic)
                session = ag::resizeSession(*selected, value.startLocation, size);
            if (!session)
                session = CanvasDragSession { CanvasDragSession::PendingDraw { startNorm, ImageAnnotationKind::mosaic } };
        }
        if (!session && selected) {
            session = ag::resizeSession(*selected, value.startLocation, size);
            if (!session && ag::annotationHit(*selected, value.startLocation, size, m_model.displayedPixelSize()))
                session = CanvasDragSession { CanvasDragSession::MovingAnnotation { selected->id(), selected->points(), startNorm } };
        }
        if (!session && tool != ImageEditTool::mosaic) {
            if (const std::optional<ImageAnnotationItem> hit = ag::topAnnotation(m_model.annotations(), value.startLocation, size, m_model.displayedPixelSize())) {
                m_model.setSelectedAnnotationID(hit->id());
                adoptOptions(*hit);
                session = CanvasDragSession { CanvasDragSession::MovingAnnotation { hit->id(), hit->points(), startNorm } };
            } else if (!tool || tool == ImageEditTool::text) {
                m_model.setSelectedAnnotationID(std::nullopt);
                return;
            }
        }
        if (!session && tool && tool != ImageEditTool::crop) {
            if (const std::optional<ImageAnnotationKind> kind = annotationKind(*tool))
                session = CanvasDragSession { CanvasDragSession::PendingDraw { startNorm, *kind } };
        }
        if (!session)
            return;
        m_model.setDragSession(std::move(session));
    }

    const QPointF current = ag::clampedNormalized(value.location, size);
    const CanvasDragSession drag = *m_model.dragSession();
    if (const auto *moving = std::get_if<CanvasDragSession::MovingAnnotation>(&drag.value)) {
        const QPointF delta = current - moving->startNorm;
        if (std::abs(delta.x()) <= moveThreshold && std::abs(delta.y()) <= moveThreshold)
            return;
        pushUndoSnapshotOncePerDrag();
        const qsizetype index = indexOf(moving->id);
        if (index < 0)
            return;
        QList<QPointF> points;
        for (const QPointF &p : moving->initialPoints)
            points.append(QPointF(std::clamp(p.x() + delta.x(), 0.0, 1.0), std::clamp(p.y() + delta.y(), 0.0, 1.0)));
        QList<ImageAnnotationItem> items = m_model.annotations();
        items[index].setPoints(std::move(points));
        m_model.setAnnotations(std::move(items));
        setUnsaved(true);
    } else if (std::holds_alternative<CanvasDragSession::ResizingStart>(drag.value) || std::holds_alternative<CanvasDragSession::ResizingEnd>(drag.value)) {
        const bool start = std::holds_alternative<CanvasDragSession::ResizingStart>(drag.value);
        const QUuid id = start ? std::get<CanvasDragSession::ResizingStart>(drag.value).id : std::get<CanvasDragSession::ResizingEnd>(drag.value).id;
        const QList<QPointF> &initial
            = start ? std::get<CanvasDragSession::ResizingStart>(drag.value).initialPoints : std::get<CanvasDragSession::ResizingEnd>(drag.value).initialPoints;
        pushUndoSnapshotOncePerDrag();
        const qsizetype index = indexOf(id);
        if (index < 0 || initial.size() < 2)
            return;
        QList<ImageAnnotationItem> items = m_model.annotations();
        items[index].setPoints(start ? QList<QPointF> { current, initial.back() } : QList<QPointF> { initial.front(), current });
        m_model.setAnnotations(std::move(items));
        setUnsaved(true);
    } else if (std::holds_alternative<CanvasDragSession::DrawingNew>(drag.value)) {
        std::optional<ImageAnnotationItem> active = m_model.activeAnnotation();
        if (!active)
            return;
        QList<QPointF> points = active->points();
        if (active->kind() == ImageAnnotationKind::pen || active->kind() == ImageAnnotationKind::highlight)
            points.append(current);
        else if (!points.isEmpty())
            points = { points.front(), current };
        active->setPoints(std::move(points));
        m_model.setActiveAnnotation(std::move(active));
    } else if (const auto *pending = std::get_if<CanvasDragSession::PendingDraw>(&drag.value)) {
        const QPointF t = value.translation();
        if (std::hypot(t.x(), t.y()) < drawStartDistance)
            return;
        m_model.setSelectedAnnotationID(std::nullopt);
        m_model.setDragSession(CanvasDragSession { CanvasDragSession::DrawingNew {} });
        setUnsaved(true);
        const SwatchColor swatch = m_model.currentSwatch();
        const bool mosaic = pending->kind == ImageAnnotationKind::mosaic;
        const double strength = m_model.mosaicStrength();
        m_model.setActiveAnnotation(ImageAnnotationItem(QUuid::createUuid(), pending->kind, swatch.r, swatch.g, swatch.b, 1,
            mosaic ? strength : m_model.currentStrokeWidth(), { pending->startNorm, current }, std::nullopt, m_model.mosaicStyle()));
    }
}

void ImageAnnotationEditor::handleCanvasDragEnded(const CanvasDragValue &value, const QSizeF &size)
{
    const auto finish = [this] {
        m_model.setDragSession(std::nullopt);
        m_model.setDragDidPushUndo(false);
    };
    if (!m_model.session().isEditing() || !(size.width() > 0) || !(size.height() > 0)) {
        finish();
        return;
    }
    const QPointF t = value.translation();
    const qreal distance = std::hypot(t.x(), t.y());
    const std::optional<CanvasDragSession> drag = m_model.dragSession();
    const std::optional<ImageEditTool> tool = m_model.selectedTool();
    if (tool == ImageEditTool::text && !drag && distance < textClickDistance) {
        m_model.setEditingTextAnnotationID(std::nullopt);
        m_model.setPendingTextValue(QString());
        m_model.setPendingTextAnchor(
            QPointF(std::min(0.9, std::max(0.01, value.location.x() / size.width())), std::min(0.92, std::max(0.01, value.location.y() / size.height()))));
        finish();
        return;
    }
    if (drag) {
        if (const auto *moving = std::get_if<CanvasDragSession::MovingAnnotation>(&drag->value)) {
            if (!m_model.dragDidPushUndo() && distance < reopenClickDistance) {
                const qsizetype index = indexOf(moving->id);
                if (index >= 0) {
                    const ImageAnnotationItem &item = m_model.annotations()[index];
                    if (item.kind() == ImageAnnotationKind::text && !item.points().isEmpty()) {
                        m_model.setEditingTextAnnotationID(item.id());
                        m_model.setPendingTextValue(item.text().value_or(QString()));
                        m_model.setPendingTextAnchor(item.points().front());
                    }
                }
            }
        } else if (std::holds_alternative<CanvasDragSession::DrawingNew>(drag->value)) {
            if (std::optional<ImageAnnotationItem> active = m_model.activeAnnotation()) {
                m_model.setActiveAnnotation(std::nullopt);
                m_model.pushUndoSnapshot();
                QList<ImageAnnotationItem> items = m_model.annotations();
                const QUuid id = active->id();
                items.append(std::move(*active));
                m_model.setAnnotations(std::move(items));
                m_model.setSelectedAnnotationID(id);
                setUnsaved(true);
            }
        } else if (std::holds_alternative<CanvasDragSession::PendingDraw>(drag->value)) {
            if (tool == ImageEditTool::mosaic) {
                m_mosaic.handleMosaicTap(value.location, size);
            } else {
                if (const std::optional<ImageAnnotationItem> hit = ag::topAnnotation(m_model.annotations(), value.location, size, m_model.displayedPixelSize())) {
                    m_model.setSelectedAnnotationID(hit->id());
                    adoptOptions(*hit);
                } else {
                    m_model.setSelectedAnnotationID(std::nullopt);
                }
            }
        }
    }
    finish();
}

void ImageAnnotationEditor::handleCanvasHover(const std::optional<QPointF> &location, const QSizeF &size)
{
    const std::optional<ImageEditTool> tool = m_model.selectedTool();
    if (tool == ImageEditTool::mosaic) {
        if (m_model.hoveredAnnotationID())
            m_model.setHoveredAnnotationID(std::nullopt);
        m_mosaic.updateMosaicHover(location, size);
        return;
    }
    m_model.setHoveredCandidateRect(std::nullopt);
    m_model.setHoveredExistingMosaicID(std::nullopt);
    std::optional<QUuid> hovered;
    if (m_model.session().isEditing() && tool != ImageEditTool::crop && !m_model.dragSession() && size.width() > 0 && size.height() > 0 && location) {
        if (const std::optional<ImageAnnotationItem> hit = ag::topAnnotation(m_model.annotations(), *location, size, m_model.displayedPixelSize()))
            hovered = hit->id();
    }
    if (hovered != m_model.hoveredAnnotationID())
        m_model.setHoveredAnnotationID(hovered);
}

// --- Crop

void ImageAnnotationEditor::handleCropDragChanged(const CanvasDragValue &value, const QSizeF &size)
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const std::optional<QRectF> crop = m_model.cropRect();
    if (!m_model.cropDragMode()) {
        const QPointF s = value.startLocation;
        const QPointF sN = ag::clampedNormalized(s, size);
        const auto choose = [&]() -> CropDragMode {
            if (!crop)
                return { CropDragMode::DrawNew { sN } };
            const QRectF r(crop->x() * size.width(), crop->y() * size.height(), crop->width() * size.width(), crop->height() * size.height());
            const auto near = [&](const QPointF &corner) { return std::hypot(s.x() - corner.x(), s.y() - corner.y()) <= cropCornerRadius; };
            if (near(r.topLeft()))
                return { CropDragMode::TopLeft { *crop } };
            if (near(r.topRight()))
                return { CropDragMode::TopRight { *crop } };
            if (near(r.bottomLeft()))
                return { CropDragMode::BottomLeft { *crop } };
            if (near(r.bottomRight()))
                return { CropDragMode::BottomRight { *crop } };
            if (r.contains(s))
                return { CropDragMode::Move { *crop, sN } };
            return { CropDragMode::DrawNew { sN } };
        };
        const CropDragMode mode = choose();
        m_model.setCropDragMode(mode);
    }
    const QPointF p = ag::clampedNormalized(value.location, size);
    constexpr double m = cropMinimumSize;
    QRectF next;
    std::visit(
        [&](const auto &mode) {
            using Mode = std::decay_t<decltype(mode)>;
            if constexpr (std::is_same_v<Mode, CropDragMode::TopLeft>) {
                const QRectF &r = mode.initialRect;
                next = QRectF(QPointF(std::min(p.x(), r.right() - m), std::min(p.y(), r.bottom() - m)), r.bottomRight());
            } else if constexpr (std::is_same_v<Mode, CropDragMode::TopRight>) {
                const QRectF &r = mode.initialRect;
                next = QRectF(QPointF(r.left(), std::min(p.y(), r.bottom() - m)), QPointF(std::max(p.x(), r.left() + m), r.bottom()));
            } else if constexpr (std::is_same_v<Mode, CropDragMode::BottomLeft>) {
                const QRectF &r = mode.initialRect;
                next = QRectF(QPointF(std::min(p.x(), r.right() - m), r.top()), QPointF(r.right(), std::max(p.y(), r.top() + m)));
            } else if constexpr (std::is_same_v<Mode, CropDragMode::BottomRight>) {
                const QRectF &r = mode.initialRect;
                next = QRectF(r.topLeft(), QPointF(std::max(p.x(), r.left() + m), std::max(p.y(), r.top() + m)));
            } else if constexpr (std::is_same_v<Mode, CropDragMode::DrawNew>) {
                next = QRectF(std::min(p.x(), mode.startNorm.x()), std::min(p.y(), mode.startNorm.y()), std::max(std::abs(p.x() - mode.startNorm.x()), m),
                    std::max(std::abs(p.y() - mode.startNorm.y()), m));
            } else {
                const QRectF &r = mode.initialRect;
                const QPointF origin = r.topLeft() + (p - mode.startNorm);
                next = QRectF(std::min(std::max(origin.x(), 0.0), 1 - r.width()), std::min(std::max(origin.y(), 0.0), 1 - r.height()), r.width(), r.height());
            }
        },
        m_model.cropDragMode()->value);
    m_model.setCropRect(next);
}

void ImageAnnotationEditor::handleCropDragEnded()
{
    m_model.setCropDragMode(std::nullopt);
}

void ImageAnnotationEditor::cancelCrop()
{
    m_model.setCropRect(std::nullopt);
    m_model.setCropDragMode(std::nullopt);
    m_model.setSelectedTool(std::nullopt);
}

bool ImageAnnotationEditor::canPressApply() const
{
    const std::optional<QRectF> &crop = m_model.cropRect();
    return crop && crop->width() >= cropApplyMinimum && crop->height() >= cropApplyMinimum;
}

std::optional<QSize> ImageAnnotationEditor::cropPixelSize() const
{
    const ImageBitmap shown = m_model.displayedImage();
    const std::optional<QRectF> &crop = m_model.cropRect();
    if (!shown || !crop)
        return std::nullopt;
    return QSize(int(std::round(crop->width() * shown->width())), int(std::round(crop->height() * shown->height())));
}

void ImageAnnotationEditor::applyCrop()
{
    const ImageBitmap shown = m_model.displayedImage();
    const std::optional<QRectF> crop = m_model.cropRect();
    if (!shown || !crop)
        return;
    DocumentSession &session = m_model.session();
    reportCrop(session, AnalyticsResult::started, false);
    const QImage composite = ImageProcessingEngine::renderComposite(*shown, m_model.annotations());
    ImageBitmap cropped = composite.isNull() ? nullptr : makeImageBitmap(ImageProcessingEngine::crop(composite, *crop));
    if (!cropped) {
        reportCrop(session, AnalyticsResult::failed, true);
        return;
    }
    m_model.pushUndoSnapshot();
    m_model.replaceBaseImage(std::move(cropped));
    m_model.setSelectedTool(std::nullopt);
    session.setAnalyticsLastFeature(AnalyticsFeature::crop);
    reportCrop(session, AnalyticsResult::success, false);
    session.showStatus(qtTrId("image.crop.done"));
}

// --- Inline text entry

void ImageAnnotationEditor::setPendingTextValue(const QString &value)
{
    m_model.setPendingTextValue(value);
    setUnsaved(true);
}

void ImageAnnotationEditor::commitPendingText()
{
    const QString text = m_model.pendingTextValue().trimmed();
    const std::optional<QPointF> anchor = m_model.pendingTextAnchor();
    const std::optional<QUuid> editing = m_model.editingTextAnnotationID();
    const auto close = [this] {
        m_model.setEditingTextAnnotationID(std::nullopt);
        m_model.setPendingTextValue(QString());
        m_model.setPendingTextAnchor(std::nullopt);
    };
    if (!anchor) {
        close();
        return;
    }
    const SwatchColor swatch = m_model.currentSwatch();
    const qsizetype index = editing ? indexOf(*editing) : -1;
    if (index >= 0) {
        m_model.pushUndoSnapshot();
        QList<ImageAnnotationItem> items = m_model.annotations();
        if (!text.isEmpty()) {
            const ImageAnnotationItem &old = items[index];
            items[index] = ImageAnnotationItem(old.id(), ImageAnnotationKind::text, swatch.r, swatch.g, swatch.b, 1, old.lineWidth(), old.points(), text,
                ImageMosaicStyle::pixelate);
            m_model.setAnnotations(std::move(items));
            m_model.setSelectedAnnotationID(*editing);
        } else {
            items.removeAt(index);
            m_model.setAnnotations(std::move(items));
            m_model.setSelectedAnnotationID(std::nullopt);
        }
        setUnsaved(true);
        close();
        return;
    }
    if (text.isEmpty()) {
        close();
        // Typing set the flag; nothing was added.
        setUnsaved(m_model.hasEdits());
        return;
    }
    m_model.pushUndoSnapshot();
    QList<ImageAnnotationItem> items = m_model.annotations();
    const QUuid id = QUuid::createUuid();
    items.append(ImageAnnotationItem(id, ImageAnnotationKind::text, swatch.r, swatch.g, swatch.b, 1, m_model.currentStrokeWidth(), { *anchor }, text,
        ImageMosaicStyle::pixelate));
    m_model.setAnnotations(std::move(items));
    m_model.setSelectedAnnotationID(id);
    setUnsaved(true);
    close();
}

InlineTextFieldGeometry ImageAnnotationEditor::inlineTextFieldGeometry(const QPointF &anchor, const QSizeF &size, qreal fontSize, qreal measuredTextWidth,
    qreal fontLineHeight)
{
    const qreal w = size.width();
    const qreal h = size.height();
    qreal x = 4;
    if (anchor.x() * w > 4)
        x = w - 72 < 4 ? 4 : std::min(anchor.x() * w, w - 72);
    const qreal a = std::max(4.0, anchor.y() * h);
    const qreal b = h - fontSize - 10;
    const qreal y = b >= 4 ? std::min(a, b) : 4;
    const qreal width = std::min(std::max(w - x - 8, 72.0), std::max(std::ceil(measuredTextWidth) + 18, 64.0));
    return { QPointF(x, y), width, std::ceil(fontLineHeight) + 4 };
}

} // namespace tolvane
