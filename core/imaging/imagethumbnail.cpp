/*
 * Makes small upright images from files and tells whether a file holds several frames. thumbnail()
 * picks one of three routes: SVG by extension, then HEIF through the platform decoder, then
 * QImageReader for the rest. The SVG route chains vectorRepresentation(), which parses and checks,
 * and rasterizedVectorImage(), which draws. The one state shared between calls is Qt's
 * process-wide allocation limit, set before the QImageReader routes open a file.
 */
#include "core/imaging/imageprocessingengine.h"

#include "core/base/logging.h"
#include "core/files/userfile.h"
#include "core/imaging/userimagereader.h"
#include "core/imaging/imagebitmap_p.h"
#include "platform/imageio/heifimage.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <mutex>

namespace tolvane::ImageProcessingEngine {

namespace {

TOLVANE_CORE_LOGGING_CATEGORY(lcThumbnail, "Thumbnail")

// Qt refuses images over 128 MB by default, a 48-megapixel photo among them.
void setDecoderAllocationLimit()
{
    // The limit is global to the process and thumbnails may be made on several threads at once, so
    // call_once sets it a single time.
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(decoderAllocationLimitMiB); });
}

bool isSvgPath(const QString &path)
{
    // Only the last suffix counts: "a.SVG" matches, "a.svgz" does not.
    return QFileInfo(path).suffix().toLower() == QLatin1String("svg");
}

QImage svgThumbnail(const QString &path, int maxPixelSize)
{
    QByteArray data;
    try {
        // One byte more than accepted, so that an oversized file is told apart.
        data = UserFile(path).read(maximumVectorImageBytes + 1);
    } catch (const FileError &error) {
        qCCritical(lcThumbnail, "SVG read failed: %s", qUtf8Printable(error.detail()));
        return {};
    }
    if (data.isEmpty())
        return {};
    // Data that reached the extra byte is over the limit, so this gives null and the thumbnail is
    // null too.
    const std::unique_ptr<QSvgRenderer> renderer = vectorRepresentation(data);
    return renderer ? rasterizedVectorImage(*renderer, maxPixelSize) : QImage();
}

QImage rasterThumbnail(const QString &path, int maxPixelSize, const std::stop_token &stop)
{
    setDecoderAllocationLimit();
    const int bound = std::max(1, maxPixelSize);
    UserImageReader opened(path);
    QImageReader &reader = opened.reader();
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // A declared size past the decoders' bound is refused before any decoding,
    // except for JPEG, which shrinks by up to eight while it decodes.
    const bool shrinksWhileDecoding = reader.format() == "jpeg";
    // Counts 4 bytes per pixel in 64 bits: 16384 x 16384 is exactly 1024 MiB and still passes.
    if (!shrinksWhileDecoding && stored.isValid() && qint64(stored.width()) * stored.height() * 4 > qint64(decoderAllocationLimitMiB) * 1024 * 1024)
        return {};
    // The stored size is the one before the EXIF turn, but the bound is a square, so the result
    // fits either way. 4000 x 3000 with a bound of 256 decodes at 256 x 192; 10000 x 10 would get
    // height 0, which expandedTo() raises to 1.
    if (stored.isValid() && (stored.width() > bound || stored.height() > bound))
        reader.setScaledSize(stored.scaled(bound, bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    // read() can't be interrupted, so a stop during decoding takes effect here.
    if (image.isNull() || stop.stop_requested())
        return {};
    // Some decoders only know the size after decoding.
    if (image.width() > bound || image.height() > bound)
        image = image.scaled(bound, bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

QImage thumbnail(const QUrl &url, int maxPixelSize, std::stop_token stop)
{
    const QString path = url.toLocalFile();
    if (path.isEmpty() || stop.stop_requested())
        return {};
    if (isSvgPath(path))
        return svgThumbnail(path, maxPixelSize);
    if (platform::isHeifFile(path)) {
        QImage image = platform::decodeHeifPrimaryImage(path, maxPixelSize);
        return stop.stop_requested() ? QImage() : image;
    }
    return rasterThumbnail(path, maxPixelSize, stop);
}

bool isAnimatedImage(const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return false;
    if (platform::isHeifFile(path))
        return platform::heifTopLevelImageCount(path) > 1;
    setDecoderAllocationLimit();
    UserImageReader opened(path);
    QImageReader &reader = opened.reader();
    // A reader that can't tell its number of images reports 0, which counts as not animated.
    return reader.canRead() && reader.imageCount() > 1;
}

std::unique_ptr<QSvgRenderer> vectorRepresentation(const QByteArray &data)
{
    if (data.size() > maximumVectorImageBytes)
        return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(data);
    const QSize size = renderer->defaultSize();
    // A document without a positive size is refused here, which also spares
    // rasterizedVectorImage() a division by zero.
    if (!renderer->isValid() || size.width() <= 0 || size.height() <= 0)
        return nullptr;
    return renderer;
}

QImage rasterizedVectorImage(QSvgRenderer &renderer, int maxPixelSize)
{
    const int n = std::clamp(maxPixelSize, 1, maximumVectorPixelSize);
    const QSizeF points = renderer.defaultSize();
    const double longest = std::max(points.width(), points.height());
    if (!(longest > 0))
        return {};
    // Dividing by the longer side first gives that side exactly n: 200 x 50 with n = 400 becomes
    // 400 x 100. The other side is kept at 1 or more.
    const int width = std::max(1, int(imaging::roundedHalfAway(points.width() / longest * n)));
    const int height = std::max(1, int(imaging::roundedHalfAway(points.height() / longest * n)));
    QImage bitmap = imaging::makeBitmapContext(width, height);
    if (bitmap.isNull())
        return {};
    QPainter painter(&bitmap);
    renderer.render(&painter, QRectF(0, 0, width, height));
    // Painting must be finished before the bitmap is handed out.
    painter.end();
    return bitmap;
}

} // namespace tolvane::ImageProcessingEngine
