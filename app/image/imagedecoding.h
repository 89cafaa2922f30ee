#pragma once

#include "app/image/imageviewertypes.h"
#include "core/base/tolvaneerror.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <stop_token>

namespace tolvane {

// A file that cannot be read as an image, or whose image gives no bitmap.
// The reason is only logged: the user sees the one message.
class ImageDecodeError : public TolvaneError
{
public:
    ImageDecodeError()
        : TolvaneError(QStringLiteral("error.image_decode_failed"))
    {
    }
};

struct DecodedImage
{
    // Upright: the file's orientation is applied, so the pixel size is the shown one.
    ImageBitmap bitmap;
    bool isAnimated = false;
};

// The largest bitmap a decoder may allocate, the engines' one bound for every format.
inline constexpr qint64 maximumDecodedImageBytes = qint64(1024) * 1024 * 1024;

// Decodes the whole file: raster formats through Qt's readers, SVG at its own
// size, HEIC and AVIF through libheif. Blocking, any thread. Throws
// ImageDecodeError; a triggered stop gives an empty result.
DecodedImage decodeImageFile(const QString &path, std::stop_token stop = {});

// What a viewer's decode gives: the image, or the text of its failure.
struct ImageDecodeOutcome
{
    DecodedImage decoded;
    std::optional<QString> failure;
};

// decodeImageFile with its failure as the text a viewer shows. Blocking, any thread.
ImageDecodeOutcome decodeImageForViewer(const QString &path, std::stop_token stop = {});

// A quick decode of a JPEG whose upright size exceeds bounds: scaled down by
// a power of two in the DCT to the smallest size that still covers bounds.
// Null for any other file, and for a JPEG that fits. Blocking, any thread.
QImage decodeScreenSizedPreview(const QString &path, const QSize &bounds);

} // namespace tolvane
