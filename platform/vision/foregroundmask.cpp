#include "platform/vision/foregroundmask.h"

#include "platform/vision/visionrequest.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace tolvane::platform::vision {

namespace {

constexpr int iterations = 5;
// Below this a side leaves GrabCut too few pixels for its colour models.
constexpr int minimumSide = 8;

void throwIfStopped(const std::stop_token &stop)
{
    if (stop.stop_requested())
        throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
}

} // namespace

QImage foregroundMask(const QImage &image, std::stop_token stop, int maxWorkingSize)
{
    if (image.isNull())
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("no image"));
    if (image.width() < minimumSide || image.height() < minimumSide)
        return {};
    throwIfStopped(stop);
    QImage working = image;
    if (std::max(image.width(), image.height()) > maxWorkingSize)
        working = image.scaled(maxWorkingSize, maxWorkingSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    working = working.convertToFormat(QImage::Format_RGB888);
    const int w = working.width();
    const int h = working.height();
    if (w < minimumSide || h < minimumSide)
        return {};

    const cv::Mat pixels(h, w, CV_8UC3, const_cast<uchar *>(working.constBits()), size_t(working.bytesPerLine()));
    cv::Mat labels(h, w, CV_8UC1, cv::Scalar(cv::GC_BGD));
    cv::Mat background;
    cv::Mat foreground;
    const cv::Rect seed(int(w * 0.1), int(h * 0.1), std::max(1, int(w * 0.8)), std::max(1, int(h * 0.8)));
    try {
        cv::grabCut(pixels, labels, seed, background, foreground, 1, cv::GC_INIT_WITH_RECT);
        for (int i = 1; i < iterations; ++i) {
            throwIfStopped(stop);
            cv::grabCut(pixels, labels, seed, background, foreground, 1, cv::GC_EVAL);
        }
    } catch (const cv::Exception &error) {
        throw VisionRequestError(VisionRequestError::internalError, QString::fromStdString(error.msg));
    }
    throwIfStopped(stop);

    QImage mask(w, h, QImage::Format_Grayscale8);
    qint64 subject = 0;
    for (int y = 0; y < h; ++y) {
        const uchar *in = labels.ptr<uchar>(y);
        uchar *out = mask.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const bool kept = in[x] == cv::GC_FGD || in[x] == cv::GC_PR_FGD;
            out[x] = kept ? 255 : 0;
            subject += kept;
        }
    }
    const double fraction = double(subject) / (double(w) * h);
    if (fraction < minimumSubjectFraction || fraction > maximumSubjectFraction)
        return {};
    if (mask.size() != image.size())
        mask = mask.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return mask;
}

} // namespace tolvane::platform::vision
