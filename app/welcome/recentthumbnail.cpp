/*
 * Finds a preview picture for a recent file, first in the desktop's shared thumbnail cache and
 * then by drawing the file itself. A null image stands for failure, a stale entry or a requested
 * stop alike, so callers need only one check. The stop token is tested between the expensive
 * steps, and the modification time ties a cached picture to the file's present content.
 */
#include "app/welcome/recentthumbnail.h"

#include "app/overlays/pdfpagetext.h"
#include "core/base/tolvaneerror.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "core/files/userfile.h"
#include "core/imaging/imageprocessingengine.h"
#include "core/imaging/userimagereader.h"
#include "platform/pdf/pdfdocument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <sys/stat.h>

namespace tolvane {

QString freedesktopThumbnailName(const QUrl &url)
{
    // The cache names an entry by the MD5 of its URI, so the encoding has to match byte for byte
    // what the writing program hashed; another spelling of the same path finds nothing.
    const QByteArray uri = url.toEncoded(QUrl::FullyEncoded);
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
}

QString freedesktopThumbnailRoot()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME counts as unset, as the base directory specification asks.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/thumbnails");
}

std::optional<QDateTime> recentFileModificationTime(const QUrl &url)
{
    // By the file's bytes, which a name that is not UTF-8 needs.
    struct stat status {};
    if (!url.isLocalFile() || ::stat(nativePath(url).constData(), &status) != 0)
        return std::nullopt;
    // Seconds and nanoseconds become milliseconds: 10 s and 250000000 ns give 10250.
    return QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000);
}

namespace {

QImage fromCache(const QUrl &url, const std::optional<QDateTime> &mtime, const QString &cacheRoot)
{
    if (!mtime || cacheRoot.isEmpty())
        return {};
    const QString name = freedesktopThumbnailName(url);
    for (const char *flavor : { "normal", "large" }) {
        const QString path = cacheRoot + QLatin1Char('/') + QLatin1String(flavor) + QLatin1Char('/') + name;
        if (!QFileInfo::exists(path))
            continue;
        // The reader's own text() splits keys at their first colon: the
        // image's keeps them whole.
        UserImageReader opened(path);
        QImage image = opened.reader().read();
        bool ok = false;
        const qint64 seconds = image.text(QStringLiteral("Thumb::MTime")).toLongLong(&ok);
        // The stored time has whole seconds, so 10250 ms compares as 10. An unreadable image has
        // no such text, fails the number conversion and lets the next size be tried, as does a
        // stale one.
        if (!ok || seconds != mtime->toSecsSinceEpoch())
            continue;
        if (!image.isNull())
            return image;
    }
    return {};
}

// The first page of a PDF, white under its content; null for a file too large
// to read whole, and for one the engine cannot open or draw.
QImage pdfFirstPage(const QString &path, int maxDimension, std::stop_token stop)
{
    // 256 shifted by 20 bits is 256 MiB. A failed read becomes empty data below and ends the same
    // way as an empty file.
    constexpr qint64 largestFile = qint64(256) << 20;
    const std::optional<QByteArray> read = UserFile::tryRead(path, largestFile);
    const QByteArray data = read.value_or(QByteArray());
    if (data.isEmpty() || stop.stop_requested())
        return {};
    const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(data, platform::PdfDocument::readerAllocationBudget);
    if (!document || document->pageCount() < 1)
        return {};
    try {
        return renderPDFPageImage(*document, 0, maxDimension);
    } catch (const TolvaneError &) {
        return {};
    }
}

} // namespace

QImage cachedRecentThumbnail(const QUrl &url, const std::optional<QDateTime> &mtime, const QString &cacheRoot, QSize pixelSize, std::stop_token stop)
{
    if (!url.isLocalFile() || stop.stop_requested())
        return {};
    const QImage image = fromCache(url, mtime, cacheRoot);
    if (image.isNull() || stop.stop_requested())
        return {};
    return image.scaled(pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage ownRecentThumbnail(const QUrl &file, QSize pixelSize, std::stop_token stop)
{
    if (!file.isLocalFile() || stop.stop_requested())
        return {};
    // The readers take a path text: a name that is not UTF-8 is read through its link.
    const std::unique_ptr<TextPathLink> link = hasTextPath(file) ? nullptr : TextPathLink::create(file);
    if (!hasTextPath(file) && !link)
        return {};
    const QUrl url = link ? link->url() : file;
    QImage image;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(url.toLocalFile());
    // The readers take a single limit, so the longer side is passed and the final scaling fits the
    // result into the box: a 60 by 80 picture in an 80 by 60 box ends as 45 by 60.
    const int longest = std::max(pixelSize.width(), pixelSize.height());
    if (type.name().startsWith(QLatin1String("image/")))
        image = ImageProcessingEngine::thumbnail(url, longest, stop);
    else if (type.inherits(QStringLiteral("application/pdf")))
        image = pdfFirstPage(url.toLocalFile(), longest, stop);
    if (image.isNull() || stop.stop_requested())
        return {};
    return image.scaled(pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage makeRecentThumbnail(const QUrl &url, const std::optional<QDateTime> &mtime, const QString &cacheRoot, QSize pixelSize, std::stop_token stop)
{
    const QImage cached = cachedRecentThumbnail(url, mtime, cacheRoot, pixelSize, stop);
    // Without a modification time the file is not local or could not be examined, so no attempt is
    // made to open and draw it.
    if (!cached.isNull() || !mtime)
        return cached;
    return ownRecentThumbnail(url, pixelSize, stop);
}

} // namespace tolvane
