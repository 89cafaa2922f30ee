#include "core/imaging/imageprocessingengine.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/imaging/imagebitmap_p.h"
#include "core/imaging/overlaytranslationengine.h"
#include "platform/imageio/heifimage.h"
#include "platform/imageio/imagemetadata.h"
#include "platform/imageio/jpegwriter.h"
#include "platform/imageio/pngwriter.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace tolvane::ImageProcessingEngine {

namespace {

[[noreturn]] void failEncoding(const char *step)
{
    throw FileError(FileErrorCode::fileWriteUnknown, QString::fromLatin1(step));
}

void checkStop(const std::stop_token &stop)
{
    throwIfCancelled(stop);
}

bool scales(double factor)
{
    return factor > 0.05 && factor < 0.999;
}

// image with its colours in sRGB (unchanged when it has no colour space).
QImage inSrgb(const QImage &image)
{
    const QColorSpace space = image.colorSpace();
    if (!space.isValid() || space == QColorSpace::SRgb)
        return image;
    return imaging::toBitmapFormat(image);
}

// The image at its output size; JPEG opaque, on white where the image is
// transparent, in a row format its encoder reads without conversion.
QImage redrawn(const QImage &image, ImageExportFormat format, double scaleFactor)
{
    QImage source = format == ImageExportFormat::jpeg ? inSrgb(image) : imaging::toBitmapFormat(image);
    if (source.isNull())
        return {};
    if (scales(scaleFactor)) {
        const QSize size(
            std::max(1, int(imaging::roundedHalfAway(image.width() * scaleFactor))), std::max(1, int(imaging::roundedHalfAway(image.height() * scaleFactor))));
        source = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (source.isNull())
            return {};
    }
    if (format != ImageExportFormat::jpeg)
        return source;
    const QImage::Format rowFormat = source.format();
    if (!source.hasAlphaChannel() && (rowFormat == QImage::Format_RGB32 || rowFormat == QImage::Format_RGBX8888 || rowFormat == QImage::Format_RGB888))
        return source;
    QImage flat(source.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return {};
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, source);
    painter.end();
    flat.setColorSpace(QColorSpace::SRgb);
    return flat;
}

QByteArray writtenByQt(const QImage &image, ImageExportFormat format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == ImageExportFormat::png ? "png" : "tiff");
    if (!writer.write(image))
        failEncoding("encoder");
    return bytes;
}

platform::ImageMetadata sourceMetadata(bool stripMetadata, const std::optional<QUrl> &sourceURL)
{
    if (stripMetadata || !sourceURL || !sourceURL->isLocalFile())
        return {};
    return platform::ImageMetadata::read(sourceURL->toLocalFile());
}

} // namespace

QByteArray encode(const QImage &input, ImageExportFormat format, double quality, double scaleFactor, bool stripMetadata, const std::optional<QUrl> &sourceURL,
    const QList<OverlayTranslationBlock> &overlayBlocks, std::stop_token stop)
{
    checkStop(stop);
    if (input.isNull())
        failEncoding("no image");
    QImage image = input;
    if (!overlayBlocks.isEmpty()) {
        image = OverlayTranslationEngine::renderOverlay(image, overlayBlocks);
        if (image.isNull())
            failEncoding("overlay");
    }
    // Full-size PNG, HEIC and TIFF go to the encoder as they are.
    if (scales(scaleFactor) || format == ImageExportFormat::jpeg) {
        image = redrawn(image, format, scaleFactor);
        if (image.isNull())
            failEncoding("bitmap");
    }
    checkStop(stop);

    const double clampedQuality = std::min(1.0, std::max(0.1, quality));
    const platform::ImageMetadata metadata = sourceMetadata(stripMetadata, sourceURL);
    if (format == ImageExportFormat::heic) {
        const std::optional<QByteArray> heic = platform::encodeHeic(image, clampedQuality, metadata.exifBlock(image.size()));
        if (!heic)
            failEncoding("encoder");
        return *heic;
    }
    QByteArray bytes;
    if (format == ImageExportFormat::jpeg) {
        const std::optional<QByteArray> jpeg = platform::encodeJpeg(image, int(imaging::roundedHalfAway(clampedQuality * 100)));
        if (!jpeg)
            failEncoding("encoder");
        bytes = *jpeg;
    } else if (format == ImageExportFormat::png && platform::canEncodePng(image)) {
        // The same pixels as Qt's writer gives, many times sooner.
        const std::optional<QByteArray> png = platform::encodePng(image);
        if (!png)
            failEncoding("encoder");
        bytes = *png;
    } else {
        bytes = writtenByQt(image, format);
    }
    checkStop(stop);
    const std::optional<QByteArray> withMetadata = metadata.writeInto(bytes, image.size());
    if (!withMetadata)
        failEncoding("metadata");
    return *withMetadata;
}

} // namespace tolvane::ImageProcessingEngine
