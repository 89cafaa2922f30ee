#include "platform/vision/facedetector.h"

#include "platform/vision/boxconversion.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <memory>

namespace tolvane::platform::vision {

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

void FaceRectangleRequest::perform(const QImage &image)
{
    m_results.reset();
    if (m_cancelled)
        throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
    cv::CascadeClassifier *cascade = classifier();
    if (!cascade)
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("face cascade missing"));
    if (image.isNull())
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("no image"));
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()), size_t(grey.bytesPerLine()));
    // Local equalisation: a photo inside a mostly white screenshot keeps its contrast.
    cv::Mat equalised;
    cv::createCLAHE(2.0, cv::Size(8, 8))->apply(view, equalised);
    std::vector<cv::Rect> faces;
    cascade->detectMultiScale(equalised, faces, 1.1, minimumNeighbours, 0, cv::Size(minimumFacePixels, minimumFacePixels));
    if (m_cancelled)
        throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
    QList<QRectF> boxes;
    for (const cv::Rect &face : faces)
        boxes.append(visionRect(QRect(face.x, face.y, face.width, face.height), image.size()));
    m_results = std::move(boxes);
}

} // namespace tolvane::platform::vision
