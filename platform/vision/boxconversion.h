#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

namespace tolvane::platform::vision {

// A pixel rectangle (origin top-left) of an image of size, as a recognition
// box: fractions of the image with the origin at the bottom-left, y upward.
inline QRectF visionRect(const QRect &pixels, const QSize &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    const double w = size.width();
    const double h = size.height();
    return QRectF(pixels.x() / w, 1.0 - (pixels.y() + pixels.height()) / h, pixels.width() / w, pixels.height() / h);
}

} // namespace tolvane::platform::vision
