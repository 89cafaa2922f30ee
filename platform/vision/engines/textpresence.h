#pragma once

#include <QImage>

#include <cstdlib>

namespace tolvane::platform::vision {

// Text shows as steep steps in brightness between neighbouring pixels of a
// row. A picture with fewer than a few letters' worth of them (a gradient, a
// flat or blurred picture) has nothing to read, and no engine needs to start.
// Reads RGB888, 32-bit RGB and RGBA8888 pictures (the vision's normalised
// form) as they are; any other format may hold text. Header only: the
// recognisers' module and the application share it.
inline bool mayHoldText(const QImage &image)
{
    const QImage::Format format = image.format();
    const bool packed = format == QImage::Format_RGB888;
    const bool wide = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
    const bool bytes = format == QImage::Format_RGBX8888 || format == QImage::Format_RGBA8888 || format == QImage::Format_RGBA8888_Premultiplied;
    if (!packed && !wide && !bytes)
        return !image.isNull();
    // On the scale of R + 2G + B: a step of 24 in an 8-bit channel.
    constexpr int steepStep = 24 * 4;
    constexpr int enoughSteps = 24;
    // Every other row: the strokes of the shortest line read span several.
    constexpr int rowStep = 2;
    const int width = image.width();
    const int height = image.height();
    int steps = 0;
    const auto scan = [&](auto brightness, int bytesPerPixel) {
        for (int y = 0; y < height; y += rowStep) {
            const uchar *pixel = image.constScanLine(y);
            const uchar *const end = pixel + qsizetype(bytesPerPixel) * width;
            int previous = brightness(pixel);
            for (pixel += bytesPerPixel; pixel < end; pixel += bytesPerPixel) {
                const int value = brightness(pixel);
                if (std::abs(value - previous) >= steepStep && ++steps >= enoughSteps)
                    return true;
                previous = value;
            }
        }
        return false;
    };
    if (packed || bytes)
        return scan([](const uchar *p) { return p[0] + 2 * p[1] + p[2]; }, packed ? 3 : 4);
    return scan(
        [](const uchar *p) {
            const QRgb rgb = *reinterpret_cast<const QRgb *>(p);
            return qRed(rgb) + 2 * qGreen(rgb) + qBlue(rgb);
        },
        4);
}

} // namespace tolvane::platform::vision
