#include "core/imaging/imageprocessingengine.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/imaging/imagebitmap_p.h"
#include "core/imaging/overlaytranslationengine.h"
#include "platform/imageio/heifimage.h"
#include "platform/imageio/imagemetadata.h"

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

// The image at its output size; JPEG always on opaque white, since the format
// has no alpha.
QImage redrawn(const QImage &image, ImageExportFormat format, double scaleFactor)
{
    QSize size = image.size();
    if (scales(scaleFactor))
        size = QSize(std::max(1, int(imaging::roundedHalfAway(image.width() * scaleFactor))),
                     std::max(1, int(imaging::roundedHalfAway(image.height() * scaleFactor))));
    QImage source = imaging::toBitmapFormat(image);
    if (source.isNull())
        return {};
    if (size != source.size())
        source = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (source.isNull())
        return {};
    if (format != ImageExportFormat::jpeg)
        return source;
    if (!image.hasAlphaChannel()) {
        // Nothing to flatten: the opaque pixels are the output.
        QImage opaque = source.convertToFormat(QImage::Format_RGBX8888);
        opaque.setColorSpace(QColorSpace::SRgb);
        return opaque;
    }
    QImage flat(size, QImage::Format_RGBX8888);
    if (flat.isNull())
        return {};
    flat.setColorSpace(QColorSpace::SRgb);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, source);
    painter.end();
    return flat;
}

QByteArray writtenByQt(const QImage &image, ImageExportFormat format, double quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray qtFormat = format == ImageExportFormat::png ? "png" : format == ImageExportFormat::jpeg ? "jpeg" : "tiff";
    QImageWriter writer(&buffer, qtFormat);
    if (supportsQuality(format))
        writer.setQuality(int(imaging::roundedHalfAway(quality * 100)));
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

QByteArray encode(const QImage &input, ImageExportFormat format, double quality, double scaleFactor, bool stripMetadata,
                  const std::optional<QUrl> &sourceURL, const QList<OverlayTranslationBlock> &overlayBlocks, std::stop_token stop)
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
    const QByteArray bytes = writtenByQt(image, format, clampedQuality);
    checkStop(stop);
    const std::optional<QByteArray> withMetadata = metadata.writeInto(bytes, image.size());
    if (!withMetadata)
        failEncoding("metadata");
    return *withMetadata;
}

} // namespace tolvane::ImageProcessingEngine
