/*
 * Edits the model's mosaic annotations, either from detected text regions or from clicks on
 * suggestions. A detection is started on the GUI thread, runs on a worker and comes back through
 * the event loop to finishDetection(), which caches the result and, for a run the user asked for,
 * adds its regions. The same cached result feeds smartMosaicTargets(), from which hovering and
 * tapping pick their suggestions. Lasting state such as the annotations, cache, hover and current
 * task sits in the model; the tool itself holds just the detection function. Edits push an undo
 * snapshot before they set the new annotation list, and the drawing functions at the end read the
 * hover state back from the model.
 */
#include "app/image/imagemosaictool.h"

#include "app/image/annotationgeometry.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "app/analytics/analyticsparamkey.h"
#include "core/base/cancellationerror.h"
#include "core/imaging/smartmosaicdetector.h"
#include "platform/workerpool.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tolvane {

namespace ag = annotationgeometry;

namespace {

// In canvas points, added on each side of a mosaic: one 10 points wide responds over 16.
constexpr qreal hoverTolerance = 3;
// Share of a detected region that a mosaic must cover, and exceed, for the region to be skipped.
constexpr double duplicateShare = 0.8;

double area(const QRectF &rect)
{
    return rect.width() * rect.height();
}

// Half-open containment: the minimum edges belong to the rectangle, the maximum edges do not.
bool containsHalfOpen(const QRectF &rect, const QPointF &p)
{
    // A rectangle dragged backwards has a negative width or height, which would make the
    // comparisons below fail for every point.
    const QRectF r = rect.normalized();
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

// Qt counts dash lengths in pen widths, so dividing by the width of 1.5 gives dashes of 5 and gaps
// of 3 units. The flat cap keeps the dashes from growing into the gaps.
QPen hoverPen(const QColor &colour)
{
    QPen pen(colour, 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    pen.setDashPattern({ 5 / 1.5, 3 / 1.5 });
    return pen;
}

// Returns a copy, or nothing when the id is unset, is no longer in the list or belongs to another
// kind of annotation. A stale hover id therefore needs no special handling by the callers.
std::optional<ImageAnnotationItem> findMosaic(const ImagePreviewModel &model, const std::optional<QUuid> &id)
{
    if (!id)
        return std::nullopt;
    for (const ImageAnnotationItem &item : model.annotations()) {
        if (item.id() == *id)
            return item.kind() == ImageAnnotationKind::mosaic ? std::optional(item) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

ImageMosaicTool::ImageMosaicTool(ImagePreviewModel &model)
    : m_model(model)
    , m_detection([](const QImage &image, std::stop_token stop) { return SmartMosaicDetector::shared().detect(image, std::move(stop)); })
{ }

// The rectangle is in normalized image coordinates and is stored as its top-left and bottom-right
// corners, whichever way it was given. Each call makes a new id, so an edit that must keep its
// identity, as in applyMosaicOptionsToSelection(), builds the item itself.
ImageAnnotationItem ImageMosaicTool::makeMosaic(const QRectF &rect, ImageMosaicStyle style, int strength)
{
    const QRectF r = rect.normalized();
    return ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::mosaic, 0, 0, 0, 1, strength, { r.topLeft(), r.bottomRight() }, std::nullopt, style);
}

ImageMosaicTool::~ImageMosaicTool()
{
    // A detection in flight must not come back to a tool that is gone.
    if (const std::optional<std::stop_source> &task = m_model.smartMosaicTask())
        std::stop_source(*task).request_stop();
}

// The failure stage and kind are added just when a kind is passed, so started and success events
// carry neither.
void ImageMosaicTool::report(AnalyticsResult result, std::optional<AnalyticsFailureKind> failureKind)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::result, toRaw(result)).set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::smartMosaic));
    if (failureKind)
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::tool)).set(AnalyticsParamKey::failureKind, toRaw(*failureKind));
    m_model.session().logDocumentEvent(AnalyticsEvent::featureUsed, parameters);
}

// --- Options

void ImageMosaicTool::selectStyle(ImageMosaicStyle style)
{
    // The model is set first because applyMosaicOptionsToSelection() reads the style and strength
    // back from it.
    m_model.setMosaicStyle(style);
    applyMosaicOptionsToSelection();
}

void ImageMosaicTool::selectPreset(int preset)
{
    m_model.setMosaicPreset(preset);
    applyMosaicOptionsToSelection();
}

// Does nothing unless the selection is a mosaic. The replacement keeps the id and the points, so
// the selection and the position stay as they were.
void ImageMosaicTool::applyMosaicOptionsToSelection()
{
    const std::optional<QUuid> selected = m_model.selectedAnnotationID();
    if (!selected)
        return;
    QList<ImageAnnotationItem> items = m_model.annotations();
    const auto found = std::find_if(items.begin(), items.end(),
        [&](const ImageAnnotationItem &item) { return item.id() == *selected && item.kind() == ImageAnnotationKind::mosaic; });
    if (found == items.end())
        return;
    // The snapshot must come before setAnnotations(), while the model still holds the old list.
    // The iterator points into the local copy, so the call leaves it valid.
    m_model.pushUndoSnapshot();
    *found = ImageAnnotationItem(found->id(), ImageAnnotationKind::mosaic, 0, 0, 0, 1, m_model.mosaicStrength(), found->points(), std::nullopt,
        m_model.mosaicStyle());
    m_model.setAnnotations(std::move(items));
    m_model.session().setHasUnsavedChanges(true);
}

// --- Smart mosaic

void ImageMosaicTool::runSmartMosaic()
{
    if (!m_model.displayedImage() || m_model.isRunningSmartMosaic())
        return;
    // A prefetch may still be in flight, as it does not raise the running flag. The model hands
    // out a const reference, so the stop is requested on a copy; copies of a stop_source share one
    // stop state.
    if (const std::optional<std::stop_source> &task = m_model.smartMosaicTask())
        std::stop_source(*task).request_stop();
    // Read once and carried through the detection, so a change of options during the scan does not
    // alter the mosaics of this run.
    const int strength = m_model.mosaicStrength();
    const ImageMosaicStyle style = m_model.mosaicStyle();
    m_model.refreshMosaicPreviews();
    report(AnalyticsResult::started);
    // A cached result is applied at once, with no worker and no running flag. The started event
    // has already been reported, so this path is counted like a full run.
    if (const std::optional<SmartMosaicResult> cached = m_model.cachedSmartMosaicResult()) {
        applySmartMosaicResult(*cached, style, strength);
        return;
    }
    // While this flag is up, both a second run and a prefetch return early.
    m_model.setRunningSmartMosaic(true);
    m_model.session().showStatus(qtTrId("image.mosaic.scanning"));
    startDetection(true, style, strength);
}

// Fills the cache ahead of need, without status, analytics or the running flag. It gives way to a
// run in progress, but replaces an earlier prefetch.
void ImageMosaicTool::prefetchSmartMosaicResult()
{
    if (m_model.cachedSmartMosaicResult() || !m_model.displayedImage() || m_model.isRunningSmartMosaic())
        return;
    if (const std::optional<std::stop_source> &task = m_model.smartMosaicTask())
        std::stop_source(*task).request_stop();
    startDetection(false, m_model.mosaicStyle(), m_model.mosaicStrength());
}

// isRun separates a run the user asked for, which reports and applies its result, from a prefetch,
// which only caches it. Everything the worker needs is copied into the lambda here on the GUI
// thread; the worker does not read the model.
void ImageMosaicTool::startDetection(bool isRun, ImageMosaicStyle style, int strength)
{
    const ImageBitmap image = m_model.displayedImage();
    std::stop_source stop;
    m_model.setSmartMosaicTask(stop);
    // The token and the bitmap identify what was scanned; both are compared again before the
    // result is used.
    const QUuid token = m_model.session().loadToken();
    const QPointer<ImagePreviewModel> model(&m_model);
    Detection detection = m_detection;
    ImageMosaicTool *tool = this;
    static_cast<void>(QtConcurrent::run(platform::workerPool(), [model, tool, image, stop, token, isRun, style, strength, detection = std::move(detection)] {
        std::optional<SmartMosaicResult> result;
        std::optional<QString> failure;
        bool cancelled = false;
        // The future is discarded, so an exception left in it would reach no one. Failures are
        // turned into values here and travel to the GUI thread with the result.
        try {
            result = detection(*image, stop.get_token());
        } catch (const CancellationError &) {
            cancelled = true;
        } catch (const TolvaneError &error) {
            failure = error.description();
        } catch (const std::exception &) {
            failure = qtTrId("error.smart_mosaic_failed");
        }
        // Posting to the application object runs the rest on the GUI thread, where the model may
        // be read and changed.
        QMetaObject::invokeMethod(qApp, [model, tool, image, stop, token, isRun, style, strength, cancelled, result = std::move(result), failure]() mutable {
            // A cancelled task changes nothing: the reset or the newer task owns the state.
            if (!model || stop.stop_requested())
                return;
            // The regions are positions in the scanned bitmap and would mean nothing on another
            // document or image.
            if (model->session().loadToken() != token || model->displayedImage() != image)
                return;
            // Reached when the detection reports cancellation although this task's own stop was
            // not requested. The flag has to come down, or runSmartMosaic() would keep returning
            // early.
            if (cancelled) {
                if (isRun)
                    model->setRunningSmartMosaic(false);
                return;
            }
            tool->finishDetection(isRun, style, strength, std::move(result), failure);
        });
    }));
}

void ImageMosaicTool::finishDetection(bool isRun, ImageMosaicStyle style, int strength, std::optional<SmartMosaicResult> result, std::optional<QString> failure)
{
    // A failed prefetch stays silent and leaves the cache empty, so a later run scans again.
    if (!isRun) {
        if (result)
            m_model.setCachedSmartMosaicResult(std::move(result));
        return;
    }
    m_model.setRunningSmartMosaic(false);
    if (!result) {
        report(AnalyticsResult::failed, AnalyticsFailureKind::other);
        m_model.session().setErrorMessage(failure.value_or(qtTrId("error.smart_mosaic_failed")));
        return;
    }
    // Cached even when it holds no regions, so a repeated run answers without another scan.
    m_model.setCachedSmartMosaicResult(*result);
    applySmartMosaicResult(*result, style, strength);
}

// Adds one mosaic for each region not yet covered, all under a single undo step, and selects the
// last one added. Candidates are not applied here; they serve as suggestions through
// smartMosaicTargets().
void ImageMosaicTool::applySmartMosaicResult(const SmartMosaicResult &result, ImageMosaicStyle style, int strength)
{
    DocumentSession &session = m_model.session();
    if (result.regions.isEmpty()) {
        report(AnalyticsResult::failed, AnalyticsFailureKind::noText);
        session.showStatus(qtTrId("image.mosaic.none_found"));
        return;
    }
    session.setAnalyticsLastFeature(AnalyticsFeature::smartMosaic);
    report(AnalyticsResult::success);
    QList<ImageAnnotationItem> items = m_model.annotations();
    std::optional<QUuid> lastAdded;
    for (const SmartMosaicRegion &region : result.regions) {
        const QRectF r = region.normalizedRect.normalized();
        // The overlap is measured against the new region alone. For a region of 0.5 by 0.2 (area
        // 0.1), a mosaic covering 0.45 by 0.2 of it gives 0.9 and the region is skipped; 0.35 by
        // 0.2 gives 0.7 and it is added. A small region inside a big mosaic is thus a duplicate,
        // but a big region around a small mosaic is not. Mosaics appended earlier in this loop
        // count too.
        const bool duplicate = std::any_of(items.cbegin(), items.cend(), [&](const ImageAnnotationItem &item) {
            if (item.kind() != ImageAnnotationKind::mosaic || item.points().size() < 2)
                return false;
            const QRectF m = QRectF(item.points()[0], item.points()[1]).normalized();
            const QRectF overlap = m.intersected(r);
            return !overlap.isEmpty() && area(r) > 0 && area(overlap) / area(r) > duplicateShare;
        });
        if (duplicate)
            continue;
        // Taken at the first addition, so a result made up of duplicates leaves no empty undo
        // step. The new items are still in the local list, so the snapshot shows the state before
        // the whole batch.
        if (!lastAdded)
            m_model.pushUndoSnapshot();
        ImageAnnotationItem mosaic = makeMosaic(r, style, strength);
        lastAdded = mosaic.id();
        items.append(std::move(mosaic));
    }
    if (lastAdded) {
        m_model.setAnnotations(std::move(items));
        m_model.setSelectedAnnotationID(lastAdded);
        session.setHasUnsavedChanges(true);
    }
    // Counts the regions found, including those skipped as duplicates.
    session.showStatus(qtTrId("image.mosaic.found_count").arg(result.regions.size()));
}

// Empty until a detection has been cached. With the smallest area first, a caller that stops at
// the first hit gets the innermost of nested targets; equal areas keep regions ahead of
// candidates.
QList<QRectF> ImageMosaicTool::smartMosaicTargets() const
{
    QList<QRectF> targets;
    const std::optional<SmartMosaicResult> &cached = m_model.cachedSmartMosaicResult();
    if (!cached)
        return targets;
    for (const SmartMosaicRegion &region : cached->regions)
        targets.append(region.normalizedRect);
    for (const SmartMosaicCandidate &candidate : cached->candidates)
        targets.append(candidate.normalizedRect);
    std::stable_sort(targets.begin(), targets.end(), [](const QRectF &a, const QRectF &b) { return area(a) < area(b); });
    return targets;
}

// --- Pointer

std::optional<ImageAnnotationItem> ImageMosaicTool::mosaicUnder(const QPointF &location, const QSizeF &size) const
{
    QList<ImageAnnotationItem> mosaics;
    for (const ImageAnnotationItem &item : m_model.annotations()) {
        if (item.kind() == ImageAnnotationKind::mosaic && item.points().size() >= 2)
            mosaics.append(item);
    }
    // Smallest on the canvas first, so a mosaic lying inside a larger one can still be reached.
    // The areas compared are those without the tolerance.
    std::stable_sort(mosaics.begin(), mosaics.end(),
        [&](const ImageAnnotationItem &a, const ImageAnnotationItem &b) { return area(ag::annotationRect(a, size)) < area(ag::annotationRect(b, size)); });
    for (const ImageAnnotationItem &item : mosaics) {
        const QRectF grown = ag::annotationRect(item, size).adjusted(-hoverTolerance, -hoverTolerance, hoverTolerance, hoverTolerance);
        if (containsHalfOpen(grown, location))
            return item;
    }
    return std::nullopt;
}

void ImageMosaicTool::updateMosaicHover(const std::optional<QPointF> &location, const QSizeF &size)
{
    // The size must be positive before the location is normalized against it.
    const bool handled = m_model.session().isEditing() && m_model.selectedTool() == ImageEditTool::mosaic && !m_model.dragSession() && size.width() > 0
        && size.height() > 0 && location;
    if (!handled) {
        m_model.setHoveredCandidateRect(std::nullopt);
        m_model.setHoveredExistingMosaicID(std::nullopt);
        return;
    }
    // An existing mosaic wins over a suggestion at the same place. At most one of the two hover
    // values is set, and each branch clears the other.
    if (const std::optional<ImageAnnotationItem> existing = mosaicUnder(*location, size)) {
        m_model.setHoveredCandidateRect(std::nullopt);
        m_model.setHoveredExistingMosaicID(existing->id());
        return;
    }
    // Targets are in normalized coordinates, whereas mosaicUnder() works in canvas points, hence
    // the conversion here only.
    const QPointF p = ag::clampedNormalized(*location, size);
    std::optional<QRectF> candidate;
    for (const QRectF &target : smartMosaicTargets()) {
        if (containsHalfOpen(target, p)) {
            candidate = target;
            break;
        }
    }
    m_model.setHoveredExistingMosaicID(std::nullopt);
    m_model.setHoveredCandidateRect(candidate);
}

// Works as a toggle: a tap on a mosaic removes it, a tap on a suggestion turns it into a mosaic,
// and a tap elsewhere does nothing.
void ImageMosaicTool::handleMosaicTap(const QPointF &location, const QSizeF &size)
{
    // Written as a negated comparison so that a NaN size is refused as well.
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    DocumentSession &session = m_model.session();
    if (const std::optional<ImageAnnotationItem> existing = mosaicUnder(location, size)) {
        m_model.pushUndoSnapshot();
        QList<ImageAnnotationItem> items = m_model.annotations();
        items.erase(std::remove_if(items.begin(), items.end(), [&](const ImageAnnotationItem &item) { return item.id() == existing->id(); }), items.end());
        m_model.setAnnotations(std::move(items));
        if (m_model.selectedAnnotationID() == existing->id())
            m_model.setSelectedAnnotationID(std::nullopt);
        m_model.setHoveredExistingMosaicID(std::nullopt);
        // Removing a mosaic can take away the last edit, so the flag follows hasEdits() instead of
        // being set to true.
        session.setHasUnsavedChanges(m_model.hasEdits());
        return;
    }
    // The highlighted suggestion is used first, so the mosaic lands where the highlight was drawn.
    // Without one, the targets are searched at the tap itself.
    std::optional<QRectF> rect = m_model.hoveredCandidateRect();
    if (!rect) {
        const QPointF p = ag::clampedNormalized(location, size);
        for (const QRectF &target : smartMosaicTargets()) {
            if (containsHalfOpen(target, p)) {
                rect = target;
                break;
            }
        }
    }
    if (!rect)
        return;
    m_model.pushUndoSnapshot();
    ImageAnnotationItem mosaic = makeMosaic(*rect, m_model.mosaicStyle(), m_model.mosaicStrength());
    // Read before the item is moved into the list.
    const QUuid id = mosaic.id();
    QList<ImageAnnotationItem> items = m_model.annotations();
    items.append(std::move(mosaic));
    m_model.setAnnotations(std::move(items));
    m_model.setSelectedAnnotationID(id);
    // The suggestion has become a mosaic, so the highlight passes to the new item without waiting
    // for the pointer to move.
    m_model.setHoveredCandidateRect(std::nullopt);
    m_model.setHoveredExistingMosaicID(id);
    session.setHasUnsavedChanges(true);
}

// --- Drawing

QRectF mosaicHoverBounds(const ImagePreviewModel &model, const QSizeF &size)
{
    // The pen is 1.5 wide and centred on the outline, so it reaches 0.75 outside; the margin of 2
    // covers that and the antialiased edge. A candidate at (0.25, 0.5) sized 0.5 by 0.25 on a 400
    // by 200 canvas becomes (100, 100, 200, 50), and with the margin (98, 98, 204, 54).
    if (const std::optional<ImageAnnotationItem> existing = findMosaic(model, model.hoveredExistingMosaicID()))
        return ag::annotationRect(*existing, size).adjusted(-2, -2, 2, 2);
    if (const std::optional<QRectF> &candidate = model.hoveredCandidateRect()) {
        const QRectF r = candidate->normalized();
        return QRectF(r.x() * size.width(), r.y() * size.height(), r.width() * size.width(), r.height() * size.height()).adjusted(-2, -2, 2, 2);
    }
    return {};
}

// Chooses between mosaic and suggestion in the same order as mosaicHoverBounds(); the two must
// stay in step for the bounds to cover what is drawn.
void drawMosaicHover(QPainter &painter, const ImagePreviewModel &model, const QSizeF &size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (const std::optional<ImageAnnotationItem> existing = findMosaic(model, model.hoveredExistingMosaicID())) {
        const QRectF rect = ag::annotationRect(*existing, size);
        // Blurred mosaics get a radius of a fifth of their height, up to 6: a height of 20 gives
        // 4, a height of 50 gives 6.
        const qreal radius = existing->mosaicStyle() == ImageMosaicStyle::blur ? std::min(0.2 * rect.height(), 6.0) : 2;
        const QColor red = QColor::fromRgbF(1.0f, 0.231f, 0.188f);
        QColor fill = red;
        fill.setAlphaF(0.1f);
        QColor line = red;
        line.setAlphaF(0.9f);
        painter.setBrush(fill);
        painter.setPen(hoverPen(line));
        painter.drawRoundedRect(rect, radius, radius);
    } else if (const std::optional<QRectF> &candidate = model.hoveredCandidateRect()) {
        const QRectF r = candidate->normalized();
        const QRectF rect(r.x() * size.width(), r.y() * size.height(), r.width() * size.width(), r.height() * size.height());
        QColor fill = ag::selectionAccent();
        fill.setAlphaF(0.08f);
        QColor line = ag::selectionAccent();
        line.setAlphaF(0.9f);
        painter.setBrush(fill);
        painter.setPen(hoverPen(line));
        painter.drawRoundedRect(rect, 3, 3);
    }
    painter.restore();
}

} // namespace tolvane
