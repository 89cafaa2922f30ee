#pragma once

#include "core/base/cancellationerror.h"
#include "core/imaging/serialqueue.h"
#include "core/imaging/smartmosaicregion.h"
#include "core/imaging/smartmosaictextline.h"
#include "platform/vision/visionrequest.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

namespace tolvane {

// The cancellation state of one SmartMosaicDetector::run() call, shared by the
// body on its queue and the caller's stop callback. The mutex guards both fields
// and is held only to read or set them.
struct SmartMosaicRunState
{
    std::mutex lock;
    bool isCancelled = false;
    std::vector<std::shared_ptr<platform::vision::Request>> activeRequests;
};

namespace platform::vision {
struct BarcodeObservation;
struct RecognizedTextObservation;
struct RectangleObservation;
} // namespace platform::vision

// Finds what a user may want to mask in an image: sensitive recognised text,
// faces and codes, and candidate rectangles. Text recognition and the visual
// detections each run on a serial queue of their own, shared by every call.
class SmartMosaicDetector
{
public:
    // Recognises the text lines of an image (blocking).
    using TextChannel = std::function<QList<SmartMosaicTextLine>(const QImage &, std::stop_token)>;
    // Finds faces and codes, in pixels of the given size (blocking).
    using VisualChannel = std::function<QList<SmartMosaicRegion>(const QImage &, const QSizeF &, std::stop_token)>;

    // The default channels: recognition on the text queue, faces and codes on the visual queue.
    SmartMosaicDetector();
    SmartMosaicDetector(TextChannel textChannel, VisualChannel visualChannel);

    static SmartMosaicDetector &shared();

    static SerialQueue &textQueue();
    static SerialQueue &visualQueue();

    // The analysis of image, blocking: regions and candidates in its own
    // pixels. Throws CancellationError when stop is requested at any point,
    // and a channel's error when detection found nothing because it failed.
    SmartMosaicResult detect(const QImage &image, std::stop_token stop = {}) const;
    // The regions' pixel rectangles of detect().
    QList<QRectF> detectRects(const QImage &image, std::stop_token stop = {}) const;

    // Bodies of the default channels and of the rectangle search, run on a queue.
    static QList<SmartMosaicTextLine> textLines(const QImage &image, SmartMosaicRunState &state);
    static QList<SmartMosaicRegion> detectVisualRegions(const QImage &image, SmartMosaicRunState &state, const QSizeF &size);
    static QList<SmartMosaicCandidate> detectCandidateRectangles(const QImage &image, SmartMosaicRunState &state, const QSizeF &size);

    // Conversions of the detectors' observations (bottom-left boxes) into pixels of size.
    static QList<SmartMosaicRegion> faceRegions(const QList<QRectF> &faces, const QSizeF &size);
    static QList<SmartMosaicRegion> codeRegions(const QList<platform::vision::BarcodeObservation> &codes, const QSizeF &size);
    static QList<SmartMosaicCandidate> rectangleCandidates(const QList<platform::vision::RectangleObservation> &rectangles, const QSizeF &size);
    static QList<SmartMosaicTextLine> textLines(const std::vector<platform::vision::RecognizedTextObservation> &observations);

    // Recognised lines that no region covers, as candidates.
    static QList<SmartMosaicCandidate> textCandidates(const QList<SmartMosaicTextLine> &lines, const QList<SmartMosaicRegion> &regions, const QSizeF &size);
    // Rectangle candidates that no region covers by 60 % of their area.
    static QList<SmartMosaicCandidate> uncoveredRectangles(const QList<SmartMosaicCandidate> &rectangles, const QList<SmartMosaicRegion> &regions);
    // The recogniser's box of range of a line (origin top-left).
    static std::optional<QRectF> subrangeBox(platform::TextRange range, const platform::vision::RecognizedTextObservation &observation);

    // Runs body on queue and waits for its value. A triggered stop cancels the
    // requests the body performs through perform(); a stop before the body
    // starts skips it, one after it ends discards its value. Cancellation, and a
    // request failure of code 1, throw CancellationError; other errors pass unchanged.
    template<typename Body> static auto run(SerialQueue &queue, std::stop_token stop, Body body) -> decltype(body(std::declval<SmartMosaicRunState &>()));

    // Performs requests on image unless state is cancelled, registered in state
    // while they run. Throws CancellationError when the state was or became
    // cancelled (the requests' own failure is then dropped), else their failure.
    static void perform(const std::vector<std::shared_ptr<platform::vision::Request>> &requests, const QImage &image, SmartMosaicRunState &state);

    // Marks state cancelled and cancels its active requests, outside the lock.
    static void cancel(SmartMosaicRunState &state);

    // Whether error is a request failure of code 1 (a cancelled request).
    static bool isCancelledRequest(std::exception_ptr error);

private:
    TextChannel m_textChannel;
    VisualChannel m_visualChannel;
};

template<typename Body>
auto SmartMosaicDetector::run(SerialQueue &queue, std::stop_token stop, Body body) -> decltype(body(std::declval<SmartMosaicRunState &>()))
{
    using Value = decltype(body(std::declval<SmartMosaicRunState &>()));
    const auto state = std::make_shared<SmartMosaicRunState>();
    const std::stop_callback onStop(stop, [state] { cancel(*state); });
    throwIfCancelled(stop);
    auto promise = std::make_shared<std::promise<Value>>();
    std::future<Value> result = promise->get_future();
    queue.async([state, promise, body = std::move(body)]() mutable {
        {
            const std::lock_guard lock(state->lock);
            if (state->isCancelled) {
                promise->set_exception(std::make_exception_ptr(CancellationError()));
                return;
            }
        }
        try {
            if constexpr (std::is_void_v<Value>) {
                body(*state);
                promise->set_value();
            } else {
                promise->set_value(body(*state));
            }
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    try {
        if constexpr (std::is_void_v<Value>) {
            result.get();
            throwIfCancelled(stop);
        } else {
            Value value = result.get();
            throwIfCancelled(stop);
            return value;
        }
    } catch (const CancellationError &) {
        throw;
    } catch (...) {
        if (stop.stop_requested() || isCancelledRequest(std::current_exception()))
            throw CancellationError();
        throw;
    }
}

} // namespace tolvane
