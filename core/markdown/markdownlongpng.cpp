/*
 * Produces one tall PNG from either a PDF or a page that hands out snapshots of itself. Both
 * encode overloads settle the image size first, because the Stream writes it into the header on
 * creation. They then make a band, paint it, append it and move down until finish returns the
 * bytes. Only the current band exists as full-width pixels, while the compressed output grows in
 * memory. The band heights must add up to the height given to the Stream.
 */
#include "core/markdown/markdownlongpng.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/markdown/markdownlongpngstream_p.h"
#include "platform/pdf/pdfdocument.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace tolvane::MarkdownLongPNG {

namespace {

constexpr qint64 kMaxPixels = std::numeric_limits<qint32>::max();
// Doubled, this is 2147483646, so the sizes of twice the points still fit an int.
constexpr int kMaxTilePageSide = 1073741823;
constexpr qint64 kPdfBandBytes = 4194304;
constexpr int kMaxBandRows = 512;
constexpr qint64 kTileBandPoints = 1048576;

struct PageLayout
{
    int index;
    QRectF mediaBox;
    int pixelHeight;
};


// Rounds each page up to whole pixels and sums the heights; the widest page sets the image width.
// Nothing is rendered yet, so an oversized document fails early.
std::vector<PageLayout> layoutPages(platform::PdfDocument &document, double scale, int &imageWidth, int &imageHeight)
{
    std::vector<PageLayout> pages;
    qint64 width = 0;
    qint64 height = 0;
    for (int index = 0; index < document.pageCount(); ++index) {
        const std::optional<QRectF> box = document.mediaBox(index);
        if (!box)
            throw FileError(FileErrorCode::fileReadCorruptFile, QStringLiteral("page %1").arg(index + 1));
        const double w = box->width();
        const double h = box->height();
        // The negated test also refuses sizes that are not numbers. Comparing as doubles before
        // rounding keeps the integer conversions in range, and subtracting the height so far keeps
        // the running sum within an int.
        if (!(w > 0 && h > 0) || scale * w > double(kMaxPixels) || scale * h > double(kMaxPixels - height))
            throw ImageError(ImageError::Case::dimensions);
        const qint64 pixelHeight = qint64(std::ceil(scale * h));
        width = std::max(width, qint64(std::ceil(scale * w)));
        height += pixelHeight;
        pages.push_back({ index, *box, int(pixelHeight) });
    }
    imageWidth = int(width);
    imageHeight = int(height);
    return pages;
}

// Maps the page's user space (y upward) onto a band that starts bandStart
// rows below the top of the page's pixel rows, at scale pixels per point.
QTransform bandTransform(const PageLayout &page, qint64 bandStart, double scale)
{
    const QPointF origin = page.mediaBox.topLeft();
    // With scale 2, origin 0 and a page 200 pixel rows high, y = 100 lands on row 0 of the first
    // band; in a band starting at row 50, y = 75 does.
    return QTransform(scale, 0, 0, -scale, -scale * origin.x(), double(page.pixelHeight - bandStart) + scale * origin.y());
}

QImage takeSnapshot(const Snapshot &snapshot, const QRectF &rect)
{
    QCoreApplication *app = QCoreApplication::instance();
    // A blocking queued call to the thread it is made from would deadlock.
    Q_ASSERT(app && QThread::currentThread() != app->thread());
    QFuture<QImage> future;
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        app,
        [&] {
            try {
                future = snapshot(rect);
            } catch (...) {
                // An exception must not escape into the event loop of the GUI thread, so it is
                // carried over and rethrown on the worker.
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
    // The wait happens here and not in the queued call, which leaves the GUI thread free to finish
    // the image. A future that ends without a result counts as a cancellation.
    future.waitForFinished();
    if (future.resultCount() == 0)
        throw CancellationError();
    return future.result();
}

} // namespace

QString ImageError::description() const
{
    return QStringLiteral("Image dimensions exceed PNG format limits.");
}

QByteArray encode(const QByteArray &pdf, const QColor &background, std::stop_token token, double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        throw ImageError(ImageError::Case::dimensions);
    const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(pdf);
    if (!document || document->pageCount() == 0)
        throw FileError(FileErrorCode::fileReadCorruptFile, QStringLiteral("PDF"));
    int width = 0;
    int height = 0;
    const std::vector<PageLayout> pages = layoutPages(*document, scale, width, height);
    Stream stream(width, height);
    // A row costs 4 bytes a pixel plus its filter byte. At 4000 pixels wide, 4194304 / 16001 gives
    // 262 rows; at 1190 it gives 880, cut to 512. A very wide image still gets one row.
    const int bandRows = int(std::clamp<qint64>(kPdfBandBytes / (4 * qint64(width) + 1), 1, kMaxBandRows));
    for (const PageLayout &page : pages) {
        for (qint64 bandStart = 0; bandStart < page.pixelHeight; bandStart += bandRows) {
            throwIfCancelled(token);
            QImage band = stream.makeBand(int(std::min<qint64>(bandRows, page.pixelHeight - bandStart)));
            band.fill(background);
            if (!document->renderPage(page.index, band, bandTransform(page, bandStart, scale)))
                throw FileError(FileErrorCode::fileReadCorruptFile, QStringLiteral("page %1").arg(page.index + 1));
            stream.append(band);
        }
    }
    return stream.finish();
}

QByteArray encode(int width, int height, const QSizeF &tileSize, const Snapshot &snapshot, std::stop_token token)
{
    if (width < 1 || width > kMaxTilePageSide || height < 1 || height > kMaxTilePageSide || !(tileSize.width() >= 1) || !(tileSize.height() >= 1))
        throw ImageError(ImageError::Case::dimensions);
    Stream stream(2 * width, 2 * height);
    // The minimum is taken as a double, so a huge tile size is cut to the page before it becomes
    // an int.
    const int tileWidth = int(std::min(double(width), std::floor(tileSize.width())));
    const qint64 areaRows = width <= kTileBandPoints ? kTileBandPoints / width : 1;
    // For a page 800 points wide and tiles 600 high, the area allows 1310 rows, the tile 600 and
    // the fixed limit 512, so a band has 512 points or 1024 pixel rows.
    const int bandRows = int(std::min({ double(areaRows), std::floor(tileSize.height()), double(kMaxBandRows) }));
    for (int bandStart = 0; bandStart < height; bandStart += bandRows) {
        const int rows = std::min(bandRows, height - bandStart);
        QImage band = stream.makeBand(2 * rows);
        QPainter painter(&band);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int tileStart = 0; tileStart < width; tileStart += tileWidth) {
            throwIfCancelled(token);
            const int columns = std::min(tileWidth, width - tileStart);
            const QImage tile = takeSnapshot(snapshot, QRectF(tileStart, bandStart, columns, rows));
            // The tile is scaled to its target, so a snapshot of another resolution still fills
            // its place.
            painter.drawImage(QRectF(2.0 * tileStart, 0, 2.0 * columns, 2.0 * rows), tile);
        }
        // Painting has to end before append reads the pixels.
        painter.end();
        stream.append(band);
    }
    return stream.finish();
}

} // namespace tolvane::MarkdownLongPNG
