#include "platform/vision/rectangledetector.h"

#include "platform/vision/boxconversion.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace tolvane::platform::vision {

namespace {

[[noreturn]] void fail(const char *message)
{
    throw VisionRequestError(VisionRequestError::internalError, QString::fromLatin1(message));
}

[[noreturn]] void cancelled()
{
    throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
}

cv::Mat viewOf(const QImage &grey)
{
    return cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()), size_t(grey.bytesPerLine()));
}

} // namespace

void RectangleRequest::perform(const QImage &image)
{
    m_results.reset();
    if (m_cancelled)
        cancelled();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        fail("no image");
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        fail("image conversion failed");
    struct Candidate
    {
        cv::Rect bounds;
        double score;
    };
    std::vector<Candidate> candidates;
    try {
        cv::Mat blurred, edges;
        cv::GaussianBlur(viewOf(grey), blurred, cv::Size(5, 5), 0);
        cv::Canny(blurred, edges, 50, 150);
        cv::dilate(edges, edges, cv::Mat());
        if (m_cancelled)
            cancelled();
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(edges, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
        const double shorterSide = std::min(grey.width(), grey.height());
        std::vector<cv::Point> quad;
        for (const std::vector<cv::Point> &contour : contours) {
            const double perimeter = cv::arcLength(contour, true);
            if (perimeter < 4 * minimumSize * shorterSide)
                continue;
            cv::approxPolyDP(contour, quad, 0.02 * perimeter, true);
            if (quad.size() != 4 || !cv::isContourConvex(quad))
                continue;
            const cv::RotatedRect enclosing = cv::minAreaRect(quad);
            const double shorter = std::min(enclosing.size.width, enclosing.size.height);
            const double longer = std::max(enclosing.size.width, enclosing.size.height);
            if (!(longer > 0) || shorter < minimumSize * shorterSide || shorter / longer < minimumAspectRatio)
                continue;
            const double score = cv::contourArea(quad) / (shorter * longer);
            if (score >= minimumConfidence)
                candidates.push_back({ cv::boundingRect(quad), std::min(score, 1.0) });
        }
    } catch (const VisionRequestError &) {
        throw;
    } catch (const std::exception &) {
        fail("rectangle detection failed");
    }
    if (m_cancelled)
        cancelled();
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
    // The edges of one outline give an inner and an outer contour: keep one.
    QList<RectangleObservation> found;
    std::vector<cv::Rect> kept;
    for (const Candidate &candidate : candidates) {
        if (int(found.size()) >= maximumObservations)
            break;
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const cv::Rect &other) {
            const double shared = (candidate.bounds & other).area();
            return shared > 0.8 * std::max(candidate.bounds.area(), other.area());
        });
        if (duplicate)
            continue;
        kept.push_back(candidate.bounds);
        const QRect pixels(candidate.bounds.x, candidate.bounds.y, candidate.bounds.width, candidate.bounds.height);
        found.append({ visionRect(pixels, grey.size()), float(candidate.score) });
    }
    m_results = std::move(found);
}

} // namespace tolvane::platform::vision
