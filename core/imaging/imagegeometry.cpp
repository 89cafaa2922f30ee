/*
 * Brings images into the engine's common bitmap form and crops, turns or shrinks them.
 * toBitmapFormat() is the shared conversion: rotateClockwise90() uses it when no direct path fits,
 * and normalizedForVision() before scaling. crop() skips it and keeps the format of its input. No
 * state is shared between calls; a large turn splits its work over short-lived threads that end
 * before it returns.
 */
#include "core/imaging/imageprocessingengine.h"

#include "core/imaging/imagebitmap_p.h"

#include <QColorSpace>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace tolvane {

namespace imaging {

QImage toBitmapFormat(const QImage &image)
{
    if (image.isNull())
        return {};
    // The copy shares its pixels until a conversion changes them, so the caller's image stays as
    // it was.
    QImage converted = image;
    const QColorSpace space = converted.colorSpace();
    if (space.isValid() && space != QColorSpace::SRgb) {
        // Sources deeper than 32 bits go through 16 bits per channel, so that their extra
        // precision is still there when the colours are converted. This must come before the final
        // step, which cuts to 8 bits and premultiplies.
        if (converted.format() != QImage::Format_ARGB32 && converted.format() != QImage::Format_RGBA64)
            converted.convertTo(converted.depth() > 32 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
        converted.convertToColorSpace(QColorSpace::SRgb);
    }
    converted.convertTo(QImage::Format_RGBA8888_Premultiplied);
    // An image without a valid colour space skipped the conversion above: its values are kept and
    // simply labelled sRGB.
    converted.setColorSpace(QColorSpace::SRgb);
    return converted;
}

} // namespace imaging

namespace ImageProcessingEngine {

namespace {

constexpr double smallestCropShare = 0.01;

bool isEightBitRgb(QImage::Format format)
{
    // Greyscale, indexed and deeper formats fall to the default, which makes normalizedForVision()
    // convert them.
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGB888:
        return true;
    default:
        return false;
    }
}

constexpr qint64 maximumTurnThreads = 4;

// A quarter turn clockwise of a 32-bit image into a new engine bitmap, each
// pixel passed through toBitmapPixel. Works in square tiles so that the
// column reads of a tile stay in cache.
template<typename PixelFunction>
QImage turnedQuarter(const QImage &source, PixelFunction toBitmapPixel)
{
    constexpr int tileSide = 64;
    const int width = source.width();
    const int height = source.height();
    QImage turned(height, width, QImage::Format_RGBA8888_Premultiplied);
    if (turned.isNull())
        return {};
    // Resolution (not swapped), scale and texts carry over; the offset does not.
    turned.setDotsPerMeterX(source.dotsPerMeterX());
    turned.setDotsPerMeterY(source.dotsPerMeterY());
    turned.setDevicePixelRatio(source.devicePixelRatio());
    const QStringList keys = source.textKeys();
    for (const QString &key : keys)
        turned.setText(key, source.text(key));
    turned.setColorSpace(QColorSpace::SRgb);

    const uchar *sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    // bits() detaches the image, so it is called once, before any thread starts; the threads then
    // share a plain pointer.
    uchar *turnedBits = turned.bits();
    const qsizetype turnedStride = turned.bytesPerLine();
    // Source (x, y) lands at (height - 1 - y, x); rows y0 … y1 of the source.
    const auto turnBand = [&](int yBegin, int yEnd) {
        for (int y0 = yBegin; y0 < yEnd; y0 += tileSide) {
            const int y1 = std::min(yEnd, y0 + tileSide);
            for (int x0 = 0; x0 < width; x0 += tileSide) {
                const int x1 = std::min(width, x0 + tileSide);
                for (int x = x0; x < x1; ++x) {
                    // Points at the last pixel of result row x; line[-y] then walks left as y
                    // grows. In a source 3 wide and 2 high, (0, 0) lands at (1, 0) and (2, 1) at
                    // (0, 2).
                    auto *line = reinterpret_cast<quint32 *>(turnedBits + qsizetype(x) * turnedStride) + (height - 1);
                    const uchar *column = sourceBits + qsizetype(x) * 4;
                    for (int y = y0; y < y1; ++y) {
                        quint32 pixel;
                        std::memcpy(&pixel, column + qsizetype(y) * sourceStride, sizeof pixel);
                        line[-y] = toBitmapPixel(pixel);
                    }
                }
            }
        }
    };
    // The copy is bound by memory, and a few threads on bands of whole tiles
    // (each writing its own columns of the result) take a camera photo's turn
    // to well under half the time of one.
    constexpr qint64 pixelsPerThread = 2'000'000;
    // One thread per two million pixels: 4000 x 3000 gives 6, cut to 4 or to the hardware's count
    // if lower. hardware_concurrency() may return 0, hence the inner max; the 64-bit product can't
    // overflow.
    const int threads = int(std::clamp<qint64>(qint64(width) * height / pixelsPerThread, 1,
        std::min<qint64>(maximumTurnThreads, std::max(1u, std::thread::hardware_concurrency()))));
    // Rounded up to whole tiles. For 3000 rows and 4 threads, 750 becomes 768, so the bands start
    // at 0, 768, 1536 and 2304 and the last has 696 rows. Rounding up can use up the rows early,
    // which is why a helper starts only if its band begins inside the image.
    const int bandRows = ((height + threads - 1) / threads + tileSide - 1) / tileSide * tileSide;
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(threads - 1));
    for (int i = 1; i < threads; ++i) {
        const int begin = i * bandRows;
        if (begin < height)
            helpers.emplace_back(turnBand, begin, std::min(height, begin + bandRows));
    }
    turnBand(0, std::min(height, bandRows));
    // The helpers use this function's locals by reference and write into turned, so they must end
    // before it returns.
    for (std::thread &helper : helpers)
        helper.join();
    return turned;
}

} // namespace

QImage crop(const QImage &image, const QRectF &normalizedRect)
{
    // normalized() turns a rectangle with negative width or height, as from a drag up or left,
    // into the same area with positive sides.
    const QRectF r = normalizedRect.normalized().intersected(QRectF(0, 0, 1, 1));
    if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) || !std::isfinite(r.height()) || r.isEmpty()
        || r.width() <= smallestCropShare || r.height() <= smallestCropShare || image.isNull())
        return {};
    const int w = image.width();
    const int h = image.height();
    const QRect pixels(int(imaging::roundedHalfAway(r.x() * w)), int(imaging::roundedHalfAway(r.y() * h)),
        std::max(1, int(imaging::roundedHalfAway(r.width() * w))), std::max(1, int(imaging::roundedHalfAway(r.height() * h))));
    // QImage::copy pads outside the image with transparent pixels; a crop clips.
    const QRect clipped = pixels.intersected(image.rect());
    // Rounding can push a thin strip off the image: on a width of 10, x 0.98 and width 0.02 give
    // column 10 with the minimum width of 1, which lies outside, so the result is null.
    if (clipped.isEmpty())
        return {};
    return image.copy(clipped);
}

QImage rotateClockwise90(const QImage &image)
{
    if (image.isNull())
        return {};
    const QColorSpace space = image.colorSpace();
    // Pixels may be moved as they are only if they are already sRGB or untagged. Any other profile
    // has to take the toBitmapFormat() route at the end.
    const bool needsNoColourConversion = !space.isValid() || space == QColorSpace::SRgb;
    if (needsNoColourConversion && image.format() == QImage::Format_RGBA8888_Premultiplied)
        return turnedQuarter(image, [](quint32 pixel) { return pixel; });
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // 0xAARRGGBB words become R, G, B, A bytes: red and blue swap places.
        const auto swapRedBlue = [](quint32 pixel) { return (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16); };
        if (needsNoColourConversion && image.format() == QImage::Format_ARGB32_Premultiplied)
            return turnedQuarter(image, swapRedBlue);
        // The top byte of RGB32 carries no alpha, so it is forced to 255; otherwise the turned
        // image could come out transparent.
        if (needsNoColourConversion && image.format() == QImage::Format_RGB32)
            return turnedQuarter(image, [swapRedBlue](quint32 pixel) { return swapRedBlue(pixel | 0xff000000u); });
    }
    const QImage source = imaging::toBitmapFormat(image);
    if (source.isNull())
        return {};
    return turnedQuarter(source, [](quint32 pixel) { return pixel; });
}

QImage normalizedForVision(const QImage &image, double maxPixelDimension)
{
    if (image.isNull())
        return image;
    const int longest = std::max(image.width(), image.height());
    // An untagged image doesn't equal sRGB here, so even a small one is returned as a tagged copy.
    if (isEightBitRgb(image.format()) && image.colorSpace() == QColorSpace::SRgb && longest <= maxPixelDimension)
        return image;
    double scale = longest > 1 ? maxPixelDimension / longest : maxPixelDimension;
    scale = std::min(scale, 1.0);
    // Written as a negation so that NaN is caught as well as a negative limit. Both end as a 1 x 1
    // image instead of reaching the cast to int, which is undefined for NaN.
    if (!(scale >= 0))
        scale = 0;
    const int width = std::max(1, int(imaging::roundedHalfAway(image.width() * scale)));
    const int height = std::max(1, int(imaging::roundedHalfAway(image.height() * scale)));
    QImage converted = imaging::toBitmapFormat(image);
    if (converted.isNull())
        return image;
    // Both sides are already worked out (4800 x 3200 with a limit of 2400 gives 2400 x 1600), so
    // the aspect ratio is ignored to get exactly that size.
    if (converted.size() != QSize(width, height))
        converted = converted.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (converted.isNull())
        return image;
    converted.setColorSpace(QColorSpace::SRgb);
    return converted;
}

} // namespace ImageProcessingEngine

} // namespace tolvane
