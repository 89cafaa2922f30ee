#include "platform/vision/engines/engines_p.h"

#include "platform/vision/boxconversion.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <opencv2/barcode.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <memory>

namespace tolvane::platform::vision {

namespace {

[[noreturn]] void fail(const char *message)
{
    throw VisionRequestError(VisionRequestError::internalError, QString::fromLatin1(message));
}

[[noreturn]] void cancelledRead()
{
    throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
}

cv::Mat viewOf(const QImage &grey)
{
    return cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()), size_t(grey.bytesPerLine()));
}

ZXing::ImageView zxingView(const QImage &grey, const QRect &area)
{
    return ZXing::ImageView(
        grey.constBits() + area.y() * grey.bytesPerLine() + area.x(), area.width(), area.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
}

QRect boundsOf(const ZXing::Position &position)
{
    int left = position[0].x, right = left, top = position[0].y, bottom = top;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, position[i].x);
        right = std::max(right, position[i].x);
        top = std::min(top, position[i].y);
        bottom = std::max(bottom, position[i].y);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

BarcodeObservation observation(const ZXing::Result &result, const QRect &pixels, const QSize &size)
{
    return { visionRect(pixels, size), QString::fromStdString(result.text()), QString::fromLatin1(ZXing::ToString(result.format())), 0 };
}

// The barcode locator keeps no state between calls, but it is costly to make.
const cv::barcode::BarcodeDetector &locator()
{
    thread_local const cv::barcode::BarcodeDetector detector;
    return detector;
}

void throwIfCancelled(const std::atomic<bool> *cancelled)
{
    if (cancelled && cancelled->load())
        cancelledRead();
}

} // namespace

namespace recognisers {

QList<BarcodeObservation> readCodes(const QImage &grey, const std::atomic<bool> *cancelled)
{
    const QRect whole(QPoint(0, 0), grey.size());
    QList<BarcodeObservation> found;
    try {
        ZXing::DecodeHints matrix;
        matrix.setFormats(ZXing::BarcodeFormat::MatrixCodes);
        for (const ZXing::Result &result : ZXing::ReadBarcodes(zxingView(grey, whole), matrix))
            if (result.isValid())
                found.append(observation(result, boundsOf(result.position()).intersected(whole), grey.size()));
        throwIfCancelled(cancelled);
        std::vector<cv::Point2f> corners;
        if (locator().detect(viewOf(grey), corners)) {
            ZXing::DecodeHints linear;
            linear.setFormats(ZXing::BarcodeFormat::LinearCodes);
            for (size_t i = 0; i + 3 < corners.size(); i += 4) {
                throwIfCancelled(cancelled);
                const cv::Rect bounds = cv::boundingRect(std::vector<cv::Point2f>(corners.begin() + long(i), corners.begin() + long(i) + 4));
                const QRect box = QRect(bounds.x, bounds.y, bounds.width, bounds.height).intersected(whole);
                if (box.isEmpty())
                    continue;
                // The located bars may miss a few at an end: a wider look follows a failed read.
                for (const int percent : { 10, 40 }) {
                    const int dx = std::max(1, box.width() * percent / 100);
                    const int dy = std::max(1, box.height() * percent / 100);
                    const QRect grown = box.adjusted(-dx, -dy, dx, dy).intersected(whole);
                    const ZXing::Result result = ZXing::ReadBarcode(zxingView(grey, grown), linear);
                    if (!result.isValid())
                        continue;
                    const BarcodeObservation read = observation(result, box.united(boundsOf(result.position()).translated(grown.topLeft())), grey.size());
                    const bool known = std::any_of(found.begin(), found.end(), [&](const BarcodeObservation &other) {
                        return other.payload == read.payload && other.symbology == read.symbology && other.boundingBox.intersects(read.boundingBox);
                    });
                    if (!known)
                        found.append(read);
                    break;
                }
            }
        }
    } catch (const VisionRequestError &) {
        throw;
    } catch (const std::exception &) {
        fail("code reading failed");
    }
    return found;
}

} // namespace recognisers

} // namespace tolvane::platform::vision
