#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace tolvane::platform {

// True for the images encodePng writes: 8-bit Format_RGB32, Format_RGBX8888
// or Format_RGB888 (written as RGB) and Format_ARGB32 or Format_RGBA8888
// (written as RGBA), with no colour space and no text, up to 256 MiB of rows.
bool canEncodePng(const QImage &image);

// PNG bytes of such an image: Paeth-filtered rows deflated by libdeflate at
// its fastest level, the pixel density in pHYs as Qt's writer puts it.
// Nothing for any other image or when the encoder fails.
std::optional<QByteArray> encodePng(const QImage &image);

} // namespace tolvane::platform
