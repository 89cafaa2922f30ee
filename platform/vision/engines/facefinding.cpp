#include "platform/vision/engines/engines_p.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <memory>

namespace tolvane::platform::vision::recognisers {

namespace {

constexpr int minimumNeighbours = 5;
constexpr int minimumFacePixels = 16;

// The classifier keeps scratch state while it detects, so each thread has its own.
cv::CascadeClassifier *classifier()
{
    thread_local std::unique_ptr<cv::CascadeClassifier> cascade = [] {
        auto loaded = std::make_unique<cv::CascadeClassifier>();
        if (!loaded->load(TOLVANE_FACE_CASCADE))
            loaded.reset();
        return loaded;
    }();
    return cascade.get();
}

} // namespace

std::vector<QRect> findFaces(const QImage &grey)
{
    cv::CascadeClassifier *cascade = classifier();
    if (!cascade)
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("face cascade missing"));
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()), size_t(grey.bytesPerLine()));
    // Local equalisation: a photo inside a mostly white screenshot keeps its contrast.
    cv::Mat equalised;
    cv::createCLAHE(2.0, cv::Size(8, 8))->apply(view, equalised);
    std::vector<cv::Rect> faces;
    cascade->detectMultiScale(equalised, faces, 1.1, minimumNeighbours, 0, cv::Size(minimumFacePixels, minimumFacePixels));
    std::vector<QRect> boxes;
    boxes.reserve(faces.size());
    for (const cv::Rect &face : faces)
        boxes.emplace_back(face.x, face.y, face.width, face.height);
    return boxes;
}

} // namespace tolvane::platform::vision::recognisers
