/*
 * Turns an image file into an upright bitmap, or a JPEG into a smaller preview. HEIF files go to
 * the platform decoder, the others through a UserImageReader and its QImageReader, with the
 * declared size checked before pixels are read. Failures leave the full decode as exceptions,
 * which the viewer's variant turns into text. The preview reports none of its refusals: it returns
 * a null image.
 */
#include "app/image/imagedecoding.h"

#include "core/imaging/imageprocessingengine.h"
#include "core/imaging/userimagereader.h"
#include "core/tolvaneconfig.h"
#include "platform/imageio/heifimage.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QUrl>

#include <limits>

namespace tolvane {

namespace {

Q_LOGGING_CATEGORY(lcImage, TOLVANE_IDENTIFIER_PREFIX ".Brevix.Image", QtInfoMsg)

[[noreturn]] void fail(const QString &reason)
{
    qCInfo(lcImage, "Image decode failed: %s", qUtf8Printable(reason));
    throw ImageDecodeError();
}

void useEnginesAllocationLimit()
{
    // Qt's own 128 MB limit refuses a valid 100-megapixel PNG.
    QImageReader::setAllocationLimit(int(maximumDecodedImageBytes / (1024 * 1024)));
}

bool exceedsBound(const QSize &size)
{
    // Four bytes a pixel, multiplied in 64 bits: 16384 x 16384 is exactly the bound and passes,
    // 16385 x 16384 does not. An unknown size passes too and is left to the reader's allocation
    // limit.
    return size.isValid() && qint64(size.width()) * size.height() * 4 > maximumDecodedImageBytes;
}

// The reader's size after its orientation is applied.
QSize uprightSize(QImageReader &reader)
{
    const QSize stored = reader.size();
    // The flag is a bit that the 270-degree and the mirrored quarter turns contain as well, so one
    // test covers them: a stored 4000 x 3000 becomes 3000 x 4000.
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        return stored.transposed();
    return stored;
}

} // namespace

DecodedImage decodeImageFile(const QString &path, std::stop_token stop)
{
    DecodedImage result;
    // A stopped decode is not a failure: the viewer gets neither a bitmap nor a text.
    if (stop.stop_requested())
        return result;
    if (platform::isHeifFile(path)) {
        if (const char *missing = platform::heifUnavailableLibrary())
            throw TolvaneError(QStringLiteral("error.image_heif_unavailable"), QString::fromLocal8Bit(missing));
        QImage image = platform::decodeHeifPrimaryImage(path, std::numeric_limits<int>::max());
        if (image.isNull())
            fail(QStringLiteral("libheif gave no image"));
        result.bitmap = makeImageBitmap(std::move(image));
        result.isAnimated = ImageProcessingEngine::isAnimatedImage(QUrl::fromLocalFile(path));
        return result;
    }
    useEnginesAllocationLimit();
    UserImageReader opened(path);
    QImageReader &reader = opened.reader();
    reader.setAutoTransform(true);
    if (!opened.error().isEmpty())
        fail(opened.error());
    if (!reader.canRead())
        fail(reader.errorString());
    // A header that claims more than the bound fails before anything is allocated.
    if (exceedsBound(reader.size()))
        fail(QStringLiteral("declared size %1 x %2 exceeds the bound").arg(reader.size().width()).arg(reader.size().height()));
    QImage image = reader.read();
    // Tested before the null check, so a stopped read is not reported as a failure.
    if (stop.stop_requested())
        return {};
    if (image.isNull())
        fail(reader.errorString());
    result.bitmap = makeImageBitmap(std::move(image));
    result.isAnimated = ImageProcessingEngine::isAnimatedImage(QUrl::fromLocalFile(path));
    return result;
}

ImageDecodeOutcome decodeImageForViewer(const QString &path, std::stop_token stop)
{
    ImageDecodeOutcome outcome;
    try {
        outcome.decoded = decodeImageFile(path, stop);
    } catch (const TolvaneError &error) {
        // Keeps the specific text, such as the one for a missing HEIF library; other standard
        // exceptions, like std::bad_alloc, get the general message.
        outcome.failure = error.description();
    } catch (const std::exception &) {
        outcome.failure = ImageDecodeError().description();
    }
    return outcome;
}

QImage decodeScreenSizedPreview(const QString &path, const QSize &bounds)
{
    useEnginesAllocationLimit();
    UserImageReader opened(path);
    QImageReader &reader = opened.reader();
    reader.setAutoTransform(true);
    if (reader.format() != "jpeg" || bounds.isEmpty())
        return {};
    const QSize stored = reader.size();
    const QSize upright = uprightSize(reader);
    if (!stored.isValid() || exceedsBound(stored) || (upright.width() <= bounds.width() && upright.height() <= bounds.height()))
        return {};
    // libjpeg scales by 1/2, 1/4 and 1/8 while it decodes; any other size costs a resampling pass.
    int denominator = 1;
    // For 8000 x 6000 and bounds of 1920 x 1080 the loop accepts 4000 x 3000 and 2000 x 1500, then
    // stops because 1000 is below 1920: the denominator is 4.
    while (denominator < 8 && upright.width() / (denominator * 2) >= bounds.width() && upright.height() / (denominator * 2) >= bounds.height())
        denominator *= 2;
    // Without a reduction the preview would cost as much as the full decode.
    if (denominator == 1)
        return {};
    // The scaled size is of the stored image: the orientation is applied after it.
    reader.setScaledSize(QSize((stored.width() + denominator - 1) / denominator, (stored.height() + denominator - 1) / denominator));
    return reader.read();
}

} // namespace tolvane
