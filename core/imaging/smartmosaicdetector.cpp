/*
 * Runs text recognition and visual detection side by side on one prepared copy of an image, then
 * merges both into regions, candidates and scenes in the original image's pixels. detect() starts
 * the text channel on its own thread and runs the visual channel and then the rectangle search on
 * the calling one. settle() turns each child's exception into an Outcome, so that errors are
 * weighed only after all three have ended. Default work passes through run() and perform(), which
 * share a SmartMosaicRunState so that a stop request reaches the requests in progress. The static
 * conversions flip, scale, pad and filter the observations.
 */
#include "core/imaging/smartmosaicdetector.h"

#include "core/base/logging.h"
#include "core/imaging/smartmosaic/smartmosaictextengine.h"
#include "core/imaging/textrecognition_p.h"
#include "core/imaging/visionerror.h"
#include "platform/vision/barcodedetector.h"
#include "platform/vision/rectangledetector.h"
#include "platform/vision/facedetector.h"

#include <QElapsedTimer>

#include <algorithm>

namespace tolvane {

namespace {

TOLVANE_CORE_LOGGING_CATEGORY(lcSmartMosaic, "SmartMosaic")

constexpr double visionPixels = 2400;
constexpr double faceFloor = 0.85;
// Lower bound of a code's confidence: one read at 0.60 is reported as 0.92, one at 0.97 keeps its
// value.
constexpr double codeFloor = 0.92;
// Compared with a face or code in original image pixels, before its margin is added.
constexpr double minimumVisualPixels = 16;
constexpr int minimumRectangleImage = 64;

// A recogniser's box (origin bottom-left) in the top-left convention.
QRectF flipped(const QRectF &box)
{
    // Example: a box at y 0.7 with height 0.2 reaches up to 0.9, so its top-left y is 0.1.
    return QRectF(box.x(), 1 - (box.y() + box.height()), box.width(), box.height());
}

QRectF scaled(const QRectF &box, const QSizeF &size)
{
    return QRectF(box.x() * size.width(), box.y() * size.height(), box.width() * size.width(), box.height() * size.height());
}

QRectF normalizedIn(const QRectF &rect, const QSizeF &size)
{
    return QRectF(rect.x() / size.width(), rect.y() / size.height(), rect.width() / size.width(), rect.height() / size.height());
}

QRectF clamped(const QRectF &rect, const QSizeF &size)
{
    return rect.intersected(QRectF(QPointF(0, 0), size));
}

double area(const QRectF &rect)
{
    // Empty covers negative sizes too, so two negative sides can't multiply into a positive area.
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

// The largest share of rect that one of regions covers.
bool isCovered(const QRectF &rect, const QList<SmartMosaicRegion> &regions, double share)
{
    // This is the divisor below, so callers rule out an empty rect first. Regions are tested one
    // at a time and not added up: two that each cover 30 % do not reach a share of 0.5.
    const double own = area(rect);
    return std::any_of(regions.begin(), regions.end(), [&](const SmartMosaicRegion &region) {
        const QRectF shared = rect.intersected(region.rect);
        return !shared.isEmpty() && area(shared) / own >= share;
    });
}

// The numeric code of a failure, for the log; -1 when it has none.
long errorCode(std::exception_ptr error)
{
    // An exception_ptr can't be inspected directly; rethrowing it lets the catch clauses pick the
    // type.
    try {
        std::rethrow_exception(error);
    } catch (const platform::vision::VisionRequestError &failure) {
        return failure.code();
    } catch (const VisionError &failure) {
        return failure.code();
    } catch (...) {
        return -1;
    }
}

// The outcome of one child task: its value, its failure, or cancellation.
template<typename Value> struct Outcome
{
    Value value {};
    std::exception_ptr error;
    bool cancelled = false;
};

// Runs work and stores how it ended instead of letting an exception out. Cancellation also stops
// the sibling tasks, whereas an ordinary failure leaves them running, since their results may
// still be usable.
template<typename Value, typename Work> Outcome<Value> settle(Work work, std::stop_source &children)
{
    Outcome<Value> outcome;
    try {
        outcome.value = work();
    } catch (const CancellationError &) {
        outcome.cancelled = true;
    } catch (...) {
        if (SmartMosaicDetector::isCancelledRequest(std::current_exception()))
            outcome.cancelled = true;
        else
            outcome.error = std::current_exception();
    }
    if (outcome.cancelled)
        children.request_stop();
    return outcome;
}

} // namespace

// The bodies may capture image and size by reference because run() blocks until the queued body
// has delivered its value or exception.
SmartMosaicDetector::SmartMosaicDetector()
    : SmartMosaicDetector(
          [](const QImage &image, std::stop_token stop) { return run(textQueue(), stop, [&image](SmartMosaicRunState &state) { return textLines(image, state); }); },
          [](const QImage &image, const QSizeF &size, std::stop_token stop) {
              return run(visualQueue(), stop, [&image, &size](SmartMosaicRunState &state) { return detectVisualRegions(image, state, size); });
          })
{
}

SmartMosaicDetector::SmartMosaicDetector(TextChannel textChannel, VisualChannel visualChannel)
    : m_textChannel(std::move(textChannel)), m_visualChannel(std::move(visualChannel))
{
}

SmartMosaicDetector &SmartMosaicDetector::shared()
{
    static SmartMosaicDetector detector;
    return detector;
}

SerialQueue &SmartMosaicDetector::textQueue()
{
    static SerialQueue queue;
    return queue;
}

// The rectangle search in detect() uses this queue as well, even when the visual channel was
// replaced through the other constructor.
SerialQueue &SmartMosaicDetector::visualQueue()
{
    static SerialQueue queue;
    return queue;
}

SmartMosaicResult SmartMosaicDetector::detect(const QImage &image, std::stop_token stop) const
{
    throwIfCancelled(stop);
    QElapsedTimer timer;
    timer.start();
    // An empty image is not an error: the result is empty and no channel is called.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    // Size is taken from the original image, not from the copy. The detectors report boxes as
    // fractions from 0 to 1, so scaling them by this size gives original pixels whatever the copy
    // measures.
    const QSizeF size(image.width(), image.height());
    const QImage copy = ImageProcessingEngine::normalizedForVision(image, visionPixels);
    throwIfCancelled(stop);

    // A cancelled child stops its siblings too.
    std::stop_source children;
    // Forwards the caller's stop to the children, at once if it was already requested. The link is
    // one way: a child that cancels itself stops its siblings but leaves the caller's token alone.
    const std::stop_callback link(stop, [&children] { children.request_stop(); });
    const std::stop_token token = children.get_token();
    // The lambda refers to locals declared above it. The future of a std::async task waits in its
    // destructor, so these outlive the task even if this function leaves early.
    auto textTask = std::async(std::launch::async, [&] { return settle<QList<SmartMosaicTextLine>>([&] { return m_textChannel(copy, token); }, children); });
    const auto visual = settle<QList<SmartMosaicRegion>>([&] { return m_visualChannel(copy, size, token); }, children);
    Outcome<QList<SmartMosaicCandidate>> rectangles;
    // Starts only after the visual channel has ended, and only when both sides have at least 64
    // pixels; otherwise rectangles stays empty without an error.
    if (image.width() >= minimumRectangleImage && image.height() >= minimumRectangleImage)
        rectangles = settle<QList<SmartMosaicCandidate>>(
            [&] { return run(visualQueue(), token, [&copy, &size](SmartMosaicRunState &state) { return detectCandidateRectangles(copy, state, size); }); }, children);
    const auto text = textTask.get();
    // Checked before the errors, so a cancelled child wins over a sibling that failed.
    if (text.cancelled || visual.cancelled || rectangles.cancelled)
        throw CancellationError();

    if (rectangles.error)
        qCDebug(lcSmartMosaic, "Optional rectangle detection failed (code %ld)", errorCode(rectangles.error));
    throwIfCancelled(stop);
    // A text failure is fatal only when there is no visual region to return. With one face found,
    // the analysis goes on with no lines; if both channels failed, the text error is the one
    // thrown.
    if (text.error && visual.value.isEmpty())
        std::rethrow_exception(text.error);
    const QList<SmartMosaicTextLine> lines = text.error ? QList<SmartMosaicTextLine> {} : text.value;
    const SmartMosaicTextEngine::Analysis analysis = SmartMosaicTextEngine::analyze(lines, visual.value, size.width(), size.height());
    throwIfCancelled(stop);
    // The mirror case: a visual failure is dropped as long as the text produced at least one
    // region.
    if (visual.error && analysis.regions.isEmpty())
        std::rethrow_exception(visual.error);

    SmartMosaicResult result;
    result.regions = analysis.regions;
    // Both lists are filtered against the final merged regions, so what is already a region is not
    // offered again. Text candidates come first.
    result.candidates = textCandidates(lines, analysis.regions, size) + uncoveredRectangles(rectangles.value, analysis.regions);
    result.detectedScenes = analysis.scenes;
    result.imageSize = size;
    throwIfCancelled(stop);
    result.elapsedMilliseconds = double(timer.nsecsElapsed()) / 1e6;
    return result;
}

QList<QRectF> SmartMosaicDetector::detectRects(const QImage &image, std::stop_token stop) const
{
    return detect(image, stop).rects();
}

QList<SmartMosaicTextLine> SmartMosaicDetector::textLines(const QImage &image, SmartMosaicRunState &state)
{
    return textLines(ImageProcessingEngine::recognizeMosaicText(image, state));
}

QList<SmartMosaicTextLine> SmartMosaicDetector::textLines(const std::vector<platform::vision::RecognizedTextObservation> &observations)
{
    QList<SmartMosaicTextLine> lines;
    for (const platform::vision::RecognizedTextObservation &observation : observations) {
        // Blank lines are dropped, but the text of the others is stored untrimmed, so that ranges
        // into it match the observation's own offsets.
        if (observation.text.trimmed().isEmpty())
            continue;
        // The line's callback is used after this loop, when the caller's vector may be gone, so it
        // owns a copy of the observation. The shared pointer lets copies of the callback use that
        // same one.
        const auto kept = std::make_shared<const platform::vision::RecognizedTextObservation>(observation);
        lines.append({ observation.text, flipped(observation.boundingBox), [kept](platform::TextRange range) { return subrangeBox(range, *kept); } });
    }
    return lines;
}

std::optional<QRectF> SmartMosaicDetector::subrangeBox(platform::TextRange range, const platform::vision::RecognizedTextObservation &observation)
{
    // A range may end exactly at the text's end: with 10 characters, start 8 and length 2 pass,
    // while length 3 gives no box.
    if (range.start < 0 || range.length < 0 || range.end() > observation.text.size())
        return std::nullopt;
    const std::optional<QRectF> box = observation.boundingBoxFor(range);
    if (!box)
        return std::nullopt;
    return flipped(*box);
}

QList<SmartMosaicRegion> SmartMosaicDetector::detectVisualRegions(const QImage &image, SmartMosaicRunState &state, const QSizeF &size)
{
    const auto faces = std::make_shared<platform::vision::FaceRectangleRequest>();
    const auto codes = std::make_shared<platform::vision::BarcodeRequest>();
    // Both requests go through a single perform() call, so one cancel() reaches them together.
    perform({ faces, codes }, image, state);
    QList<SmartMosaicRegion> regions;
    if (faces->results())
        regions += faceRegions(*faces->results(), size);
    if (codes->results())
        regions += codeRegions(*codes->results(), size);
    return regions;
}

QList<SmartMosaicRegion> SmartMosaicDetector::faceRegions(const QList<QRectF> &faces, const QSizeF &size)
{
    QList<SmartMosaicRegion> regions;
    for (const QRectF &face : faces) {
        const QRectF pixels = scaled(flipped(face), size);
        if (pixels.width() < minimumVisualPixels || pixels.height() < minimumVisualPixels)
            continue;
        // The margin is 8 % on each side: a face 100 pixels wide becomes 116 wide, less where the
        // image edge cuts it off.
        const double dx = pixels.width() * 0.08;
        const double dy = pixels.height() * 0.08;
        const QRectF box = clamped(pixels.adjusted(-dx, -dy, dx, dy), size);
        // The pixel rectangle is widened outwards to whole pixels, for example 10.3 to 20.6
        // becomes 10 to 21, while the normalised one keeps the unrounded box. As the image size is
        // whole, the widening stays inside the image.
        regions.append({ QUuid::createUuid(), QRectF(box.toAlignedRect()), normalizedIn(box, size), SmartMosaicCategory::face, faceFloor, QStringLiteral("Face"),
                         QStringLiteral("L1 Face detected by Vision") });
    }
    return regions;
}

QList<SmartMosaicRegion> SmartMosaicDetector::codeRegions(const QList<platform::vision::BarcodeObservation> &codes, const QSizeF &size)
{
    QList<SmartMosaicRegion> regions;
    for (const platform::vision::BarcodeObservation &code : codes) {
        const QRectF pixels = scaled(flipped(code.boundingBox), size);
        if (pixels.width() < minimumVisualPixels || pixels.height() < minimumVisualPixels)
            continue;
        // Codes get a fixed margin of 4 pixels a side, unlike the proportional one of faces.
        const QRectF box = clamped(pixels.adjusted(-4, -4, 4, 4), size);
        // The text is the decoded payload, or the symbology when the code was located without one.
        regions.append({ QUuid::createUuid(), QRectF(box.toAlignedRect()), normalizedIn(box, size), SmartMosaicCategory::barcode,
                         std::max<double>(code.confidence, codeFloor), code.payload.isEmpty() ? code.symbology : code.payload,
                         QStringLiteral("L1 QR code or barcode detected by Vision") });
    }
    return regions;
}

QList<SmartMosaicCandidate> SmartMosaicDetector::detectCandidateRectangles(const QImage &image, SmartMosaicRunState &state, const QSizeF &size)
{
    const auto request = std::make_shared<platform::vision::RectangleRequest>();
    // These limits act inside the request; rectangleCandidates() then filters the results again by
    // pixel size and share of the image.
    request->maximumObservations = 12;
    request->minimumConfidence = 0.65f;
    request->minimumSize = 0.05f;
    request->minimumAspectRatio = 0.2f;
    perform({ request }, image, state);
    return request->results() ? rectangleCandidates(*request->results(), size) : QList<SmartMosaicCandidate> {};
}

QList<SmartMosaicCandidate> SmartMosaicDetector::rectangleCandidates(const QList<platform::vision::RectangleObservation> &rectangles, const QSizeF &size)
{
    QList<SmartMosaicCandidate> candidates;
    const double imageArea = size.width() * size.height();
    // Written as a negation so that a NaN area is refused too; the area is a divisor below.
    if (!(imageArea > 0))
        return candidates;
    for (const platform::vision::RectangleObservation &rectangle : rectangles) {
        const QRectF pixels = QRectF(clamped(scaled(flipped(rectangle.boundingBox), size), size).toAlignedRect());
        const double share = area(pixels) / imageArea;
        // Measured after clipping and rounding. In a 1000 x 800 image the share must lie between
        // 4000 and 440000 pixels: 60 x 60 is dropped, 80 x 60 is kept.
        if (pixels.width() < 24 || pixels.height() < 24 || share < 0.005 || share > 0.55)
            continue;
        candidates.append({ QUuid::createUuid(), pixels, normalizedIn(pixels, size) });
    }
    return candidates;
}

QList<SmartMosaicCandidate> SmartMosaicDetector::textCandidates(const QList<SmartMosaicTextLine> &lines, const QList<SmartMosaicRegion> &regions, const QSizeF &size)
{
    QList<SmartMosaicCandidate> candidates;
    if (!(size.width() > 0) || !(size.height() > 0))
        return candidates;
    for (const SmartMosaicTextLine &line : lines) {
        // The line's box already has a top-left origin, so it is not flipped here. The limit of 6
        // pixels applies after the margin: a box exactly 2 pixels high grows to 6 and passes.
        const QRectF pixels = QRectF(clamped(scaled(line.normalizedBox, size).adjusted(-2, -2, 2, 2), size).toAlignedRect());
        if (pixels.width() < 6 || pixels.height() < 6 || isCovered(pixels, regions, 0.5))
            continue;
        candidates.append({ QUuid::createUuid(), pixels, normalizedIn(pixels, size) });
    }
    return candidates;
}

QList<SmartMosaicCandidate> SmartMosaicDetector::uncoveredRectangles(const QList<SmartMosaicCandidate> &rectangles, const QList<SmartMosaicRegion> &regions)
{
    QList<SmartMosaicCandidate> kept;
    for (const SmartMosaicCandidate &candidate : rectangles)
        if (area(candidate.rect) > 0 && !isCovered(candidate.rect, regions, 0.6))
            kept.append(candidate);
    return kept;
}

void SmartMosaicDetector::cancel(SmartMosaicRunState &state)
{
    std::vector<std::shared_ptr<platform::vision::Request>> running;
    {
        const std::lock_guard lock(state.lock);
        state.isCancelled = true;
        // Copying the pointers keeps the requests alive if perform() clears the list meanwhile,
        // and lets them be cancelled without the lock that perform() needs to finish.
        running = state.activeRequests;
    }
    for (const auto &request : running)
        request->cancel();
}

bool SmartMosaicDetector::isCancelledRequest(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const platform::vision::VisionRequestError &failure) {
        return failure.code() == platform::vision::VisionRequestError::requestCancelled;
    } catch (const VisionError &failure) {
        return failure.code() == platform::vision::VisionRequestError::requestCancelled;
    } catch (...) {
        return false;
    }
}

void SmartMosaicDetector::perform(const std::vector<std::shared_ptr<platform::vision::Request>> &requests, const QImage &image, SmartMosaicRunState &state)
{
    {
        const std::lock_guard lock(state.lock);
        // The flag is tested and the requests are registered under one lock, so a concurrent
        // cancel() either finds them in the list or has set the flag before this test. The list is
        // replaced, not extended, so calls on one state must not overlap.
        if (state.isCancelled)
            throw CancellationError();
        state.activeRequests = requests;
    }
    std::exception_ptr failure;
    try {
        platform::vision::performRequests(requests, image);
    } catch (...) {
        // Held back so that the list is cleared on failure as well as on success.
        failure = std::current_exception();
    }
    {
        const std::lock_guard lock(state.lock);
        state.activeRequests.clear();
        // Tested before the failure is rethrown, because a cancelled request may itself end with
        // an error, and callers should see the cancellation.
        if (state.isCancelled)
            throw CancellationError();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tolvane
