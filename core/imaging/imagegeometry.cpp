#include "core/imaging/imageprocessingengine.h"

#include "core/imaging/imagebitmap_p.h"

#include <QColorSpace>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace imaging {

QImage toBitmapFormat(const QImage &image)
{
    if (image.isNull())
        return {};
    QImage converted = image;
    const QColorSpace space = converted.colorSpace();
    if (space.isValid() && space != QColorSpace::SRgb) {
        if (converted.format() != QImage::Format_ARGB32 && converted.format() != QImage::Format_RGBA64)
            converted.convertTo(converted.depth() > 32 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
        converted.convertToColorSpace(QColorSpace::SRgb);
    }
    converted.convertTo(QImage::Format_RGBA8888_Premultiplied);
    converted.setColorSpace(QColorSpace::SRgb);
    return converted;
}

} // namespace imaging

namespace ImageProcessingEngine {

namespace {

constexpr double smallestCropShare = 0.01;

bool isEightBitRgb(QImage::Format format)
{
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

} // namespace

QImage crop(const QImage &image, const QRectF &normalizedRect)
{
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
    if (clipped.isEmpty())
        return {};
    return image.copy(clipped);
}

QImage rotateClockwise90(const QImage &image)
{
    const QImage source = imaging::toBitmapFormat(image);
    if (source.isNull())
        return {};
    // A 90-degree turn in Qt's y-down space is clockwise on screen and copies pixels exactly.
    QImage turned = source.transformed(QTransform().rotate(90));
    if (turned.isNull())
        return {};
    turned.setColorSpace(QColorSpace::SRgb);
    return turned;
}

QImage normalizedForVision(const QImage &image, double maxPixelDimension)
{
    if (image.isNull())
        return image;
    const int longest = std::max(image.width(), image.height());
    if (isEightBitRgb(image.format()) && image.colorSpace() == QColorSpace::SRgb && longest <= maxPixelDimension)
        return image;
    double scale = longest > 1 ? maxPixelDimension / longest : maxPixelDimension;
    scale = std::min(scale, 1.0);
    if (!(scale >= 0))
        scale = 0;
    const int width = std::max(1, int(imaging::roundedHalfAway(image.width() * scale)));
    const int height = std::max(1, int(imaging::roundedHalfAway(image.height() * scale)));
    QImage converted = imaging::toBitmapFormat(image);
    if (converted.isNull())
        return image;
    if (converted.size() != QSize(width, height))
        converted = converted.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (converted.isNull())
        return image;
    converted.setColorSpace(QColorSpace::SRgb);
    return converted;
}

} // namespace ImageProcessingEngine

} // namespace tolvane
