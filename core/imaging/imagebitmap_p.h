#pragma once

#include <QColorSpace>
#include <QImage>

#include <cmath>

namespace tolvane::imaging {

// Rounded to the nearest whole number, halves away from zero (-2.5 gives -3).
inline long long roundedHalfAway(double value)
{
    return std::llround(value);
}

// The drawing surface of the engines: 8 bits per component, premultiplied
// alpha last, sRGB, transparent unless the caller overwrites every pixel
// anyway (cleared false). Null when it cannot be allocated.
inline QImage makeBitmapContext(int width, int height, bool cleared = true)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage bitmap(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (bitmap.isNull())
        return {};
    bitmap.setColorSpace(QColorSpace::SRgb);
    if (cleared)
        bitmap.fill(Qt::transparent);
    return bitmap;
}

// image in the engines' pixel format and in sRGB, converting its colours
// when it carries another colour space.
QImage toBitmapFormat(const QImage &image);

} // namespace tolvane::imaging
