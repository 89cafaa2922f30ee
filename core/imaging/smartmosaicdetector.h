#pragma once

#include "core/base/cancellationerror.h"
#include "core/imaging/serialqueue.h"
#include "platform/vision/visionrequest.h"

#include <QImage>

#include <exception>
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

// The smart-mosaic engine's runner of blocking analyses: text recognition and
// the visual detections each have a serial queue of their own.
class SmartMosaicDetector
{
public:
    static SmartMosaicDetector &shared();

    SerialQueue &textQueue() { return m_textQueue; }
    SerialQueue &visualQueue() { return m_visualQueue; }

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
    SerialQueue m_textQueue;
    SerialQueue m_visualQueue;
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
