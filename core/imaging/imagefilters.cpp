#include "core/imaging/imageprocessingengine.h"

#include "core/imaging/imagebitmap_p.h"

#include <algorithm>
#include <cmath>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace tolvane::ImageProcessingEngine {

namespace {

// A blur radius is used as the Gaussian's standard deviation, in pixels.
double sigmaOfRadius(double radius)
{
    return radius;
}

// Above this deviation the blur runs on a reduced copy: the result differs
// from the full-size filter by far less than a grey level, at a fraction of
// its cost (a radius of 120 takes ten seconds at full size on 12 MP).
constexpr double largestFullSizeSigma = 8;
constexpr double reducedSigma = 4;

cv::Mat matOf(QImage &image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
}

// The filters only read their source, which may share its pixels with the caller's image.
cv::Mat readOnlyMatOf(const QImage &image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()), size_t(image.bytesPerLine()));
}

void gaussian(const cv::Mat &source, cv::Mat &target, double sigma)
{
    if (sigma <= largestFullSizeSigma) {
        cv::GaussianBlur(source, target, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
        return;
    }
    // Area reduction and bilinear enlargement add a spread of about half the
    // reduction factor; the small blur makes up the rest of the deviation.
    const double factor = sigma / reducedSigma;
    const cv::Size small(std::max(1, int(std::lround(source.cols / factor))), std::max(1, int(std::lround(source.rows / factor))));
    cv::Mat reduced;
    cv::resize(source, reduced, small, 0, 0, cv::INTER_AREA);
    const double smallSigma = std::sqrt(sigma * sigma - 0.25 * factor * factor) / factor;
    cv::GaussianBlur(reduced, reduced, cv::Size(0, 0), smallSigma, smallSigma, cv::BORDER_REPLICATE);
    cv::resize(reduced, target, source.size(), 0, 0, cv::INTER_LINEAR);
}

template<typename Filter> QImage filtered(const QImage &image, const std::stop_token &stop, Filter filter)
{
    if (stop.stop_requested())
        return {};
    const QImage source = imaging::toBitmapFormat(image);
    QImage result = imaging::makeBitmapContext(source.width(), source.height(), false);
    if (source.isNull() || result.isNull())
        return {};
    try {
        cv::Mat target = matOf(result);
        filter(readOnlyMatOf(source), target);
    } catch (const cv::Exception &) {
        return {};
    }
    if (stop.stop_requested())
        return {};
    return result;
}

} // namespace

QImage makePixelatedImage(const QImage &image, std::optional<double> blockScale, std::stop_token stop)
{
    const double longest = std::max(image.width(), image.height());
    const double block = blockScale.value_or(std::clamp(longest / 42, 12.0, 48.0));
    return filtered(image, stop, [block](const cv::Mat &source, cv::Mat &target) {
        if (!(block > 1) || !std::isfinite(block)) {
            source.copyTo(target);
            return;
        }
        const cv::Size small(std::max(1, int(std::lround(source.cols / block))), std::max(1, int(std::lround(source.rows / block))));
        cv::Mat reduced;
        cv::resize(source, reduced, small, 0, 0, cv::INTER_AREA);
        cv::resize(reduced, target, source.size(), 0, 0, cv::INTER_NEAREST);
    });
}

QImage makeBlurredImage(const QImage &image, std::optional<double> radius, std::stop_token stop)
{
    const double longest = std::max(image.width(), image.height());
    const double sigma = sigmaOfRadius(radius.value_or(std::clamp(longest / 52, 10.0, 36.0)));
    return filtered(image, stop, [sigma](const cv::Mat &source, cv::Mat &target) {
        if (!(sigma > 0) || !std::isfinite(sigma)) {
            source.copyTo(target);
            return;
        }
        gaussian(source, target, sigma);
    });
}

} // namespace tolvane::ImageProcessingEngine
