#include "core/imaging/smartmosaicdetector.h"

#include "core/imaging/visionerror.h"

namespace tolvane {

SmartMosaicDetector &SmartMosaicDetector::shared()
{
    static SmartMosaicDetector detector;
    return detector;
}

void SmartMosaicDetector::cancel(SmartMosaicRunState &state)
{
    std::vector<std::shared_ptr<platform::vision::Request>> running;
    {
        const std::lock_guard lock(state.lock);
        state.isCancelled = true;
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
        if (state.isCancelled)
            throw CancellationError();
        state.activeRequests = requests;
    }
    std::exception_ptr failure;
    try {
        platform::vision::performRequests(requests, image);
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const std::lock_guard lock(state.lock);
        state.activeRequests.clear();
        if (state.isCancelled)
            throw CancellationError();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tolvane
