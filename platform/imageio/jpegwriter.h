#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace tolvane::platform {

// Baseline JPEG bytes of an opaque image through libjpeg-turbo, which reads
// Format_RGB32, Format_RGBX8888 and Format_RGB888 rows as they are (other
// formats are converted first). quality is 1 to 100; chroma is subsampled
// 2 x 2 as cjpeg does. Nothing when the encoder fails.
std::optional<QByteArray> encodeJpeg(const QImage &image, int quality);

} // namespace tolvane::platform
