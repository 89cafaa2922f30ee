#include "platform/vision/visionrequest.h"

namespace tolvane::platform::vision {

void performRequests(const std::vector<std::shared_ptr<Request>> &requests, const QImage &image)
{
    for (const std::shared_ptr<Request> &request : requests)
        request->perform(image);
}

} // namespace tolvane::platform::vision
