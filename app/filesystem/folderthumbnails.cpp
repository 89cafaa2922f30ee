#include "app/filesystem/folderthumbnails.h"

#include "app/overlays/pdfpagetext.h"
#include "core/files/fileidentity.h"
#include "core/inspectors/boundedfile.h"
#include "core/media/mediaanalysis.h"
#include "platform/pdf/pdfdocument.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRawFont>

#include <cmath>

namespace tolvane {

namespace {

// The largest file a thumbnail reads.
constexpr qint64 thumbnailReadCap = 64LL * 1024 * 1024;

QImage imageThumbnail(const QByteArray &bytes, const QString &suffix, int pixels)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, suffix.toLatin1());
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > pixels || size.height() > pixels))
        reader.setScaledSize(size.scaled(pixels, pixels, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (!image.isNull() && (image.width() > pixels || image.height() > pixels))
        image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage fontThumbnail(const QByteArray &bytes, int pixels)
{
    QRawFont font(bytes, pixels * 0.5);
    if (!font.isValid())
        return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("Aa"));
    QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    double width = 0;
    for (const QPointF &advance : advances)
        width += advance.x();
    QPainterPath path;
    double x = (pixels - width) / 2;
    const double baseline = pixels / 2.0 + font.ascent() / 2.0 - font.descent() / 2.0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(x, baseline));
        x += advances[i].x();
    }
    painter.fillPath(path, QColor(0x18, 0x18, 0x1B));
    return image;
}

} // namespace

QIcon workspaceIcon(const QUrl &url, FileCategory category)
{
    static QHash<QString, QIcon> icons;
    const QMimeDatabase database;
    const QMimeType type = category == FileCategory::folder ? database.mimeTypeForName(QStringLiteral("inode/directory"))
                                                            : database.mimeTypeForFile(url.toLocalFile(), QMimeDatabase::MatchExtension);
    const auto known = icons.constFind(type.name());
    if (known != icons.constEnd())
        return *known;
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(category == FileCategory::folder ? QStringLiteral("folder") : QStringLiteral("text-x-generic"));
    icons.insert(type.name(), icon);
    return icon;
}

ThumbnailCache &ThumbnailCache::shared()
{
    static ThumbnailCache cache(sharedCountLimit, sharedCostLimit);
    return cache;
}

QImage ThumbnailCache::find(const QString &key)
{
    const auto it = m_slots.constFind(key);
    if (it == m_slots.constEnd())
        return {};
    m_order.splice(m_order.begin(), m_order, *it);
    return (*it)->image;
}

void ThumbnailCache::insert(const QString &key, const QImage &image, qint64 cost)
{
    if (const auto it = m_slots.constFind(key); it != m_slots.constEnd()) {
        m_cost -= (*it)->cost;
        m_order.erase(*it);
        m_slots.remove(key);
    }
    m_order.push_front({ key, image, cost });
    m_slots.insert(key, m_order.begin());
    m_cost += cost;
    evict();
}

void ThumbnailCache::evict()
{
    while (!m_order.empty() && (int(m_order.size()) > m_countLimit || m_cost > m_costLimit)) {
        m_cost -= m_order.back().cost;
        m_slots.remove(m_order.back().key);
        m_order.pop_back();
    }
}

QString thumbnailKey(const FolderScanner::Item &item, int side, qreal scale)
{
    const double seconds = item.modified ? double(item.modified->toMSecsSinceEpoch()) / 1000.0 : 0.0;
    // By the file's identity: a listing through a text-path link holds the same files.
    return QStringList { identityUrl(item.url).toString(QUrl::FullyEncoded), QString::number(seconds, 'g', 17), QString::number(item.size.value_or(0)),
        QString::number(side), QString::number(scale, 'g', 17) }
        .join(QLatin1Char('|'));
}

int thumbnailSide(int dimension)
{
    return dimension <= 32 ? 48 : 160;
}

qint64 thumbnailCost(int side, qreal scale)
{
    return qint64(scale * scale * double(side) * double(side) * 4.0);
}

QImage renderThumbnail(const FolderScanner::Item &item, int pixels, const std::atomic_bool &stop)
{
    if (stop || item.isLink)
        return {};
    const QString path = item.url.toLocalFile();
    // Read by the URL's path bytes: a name that is not UTF-8 names no other file.
    const QUrl &file = item.url;
    try {
        switch (item.category) {
        case FileCategory::image:
            return imageThumbnail(readBoundedFile(file, thumbnailReadCap), QFileInfo(path).suffix().toLower(), pixels);
        case FileCategory::pdf: {
            const QByteArray bytes = readBoundedFile(file, thumbnailReadCap);
            if (stop)
                return {};
            const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(bytes);
            return document ? renderPDFPageImage(*document, 0, pixels) : QImage();
        }
        case FileCategory::font:
            return fontThumbnail(readBoundedFile(file, thumbnailReadCap), pixels);
        case FileCategory::video: {
            // Read through the bounded open, decoded from memory.
            const QByteArray bytes = readBoundedFile(file, thumbnailReadCap);
            if (stop)
                return {};
            const double duration = MediaAnalysis::videoInfo(bytes).duration;
            const QImage frame = MediaAnalysis::videoFrame(bytes, duration > 2 ? 1.0 : 0.0);
            return frame.isNull() ? frame : frame.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        case FileCategory::audio: {
            const MediaAudioInfo info = MediaAnalysis::audioInfo(readBoundedFile(file, thumbnailReadCap));
            return info.artwork ? imageThumbnail(*info.artwork, QString(), pixels) : QImage();
        }
        default:
            return {};
        }
    } catch (...) {
        // The workspace icon stands in for any failure.
        return {};
    }
}

namespace {

// Two threads for every loader of the process; it outlives them, so no loader ever waits for a render.
QThreadPool &thumbnailPool()
{
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(2);
        return made;
    }();
    return *pool;
}

} // namespace

ThumbnailLoader::ThumbnailLoader(QObject *parent) : QObject(parent) { }

ThumbnailLoader::~ThumbnailLoader()
{
    cancelAll();
}

void ThumbnailLoader::cancelAll()
{
    // Renders in flight see their flag and drop what they made.
    for (const auto &flag : std::as_const(m_running))
        *flag = true;
    m_running.clear();
}

QImage ThumbnailLoader::picture(const FolderScanner::Item &item, int dimension, qreal scale)
{
    const int side = thumbnailSide(dimension);
    const QString key = thumbnailKey(item, side, scale);
    ThumbnailCache &cache = ThumbnailCache::shared();
    if (QImage cached = cache.find(key); !cached.isNull())
        return cached;
    const int pixels = int(std::lround(side * scale));
    const bool hasThumbnail = !item.isLink
        && (item.category == FileCategory::image || item.category == FileCategory::pdf || item.category == FileCategory::font
            || item.category == FileCategory::video || item.category == FileCategory::audio);
    const QIcon theme = workspaceIcon(item.url, item.category);
    // Without a theme icon the caller draws the category's symbol.
    QImage icon = theme.isNull() ? QImage() : theme.pixmap(QSize(side, side), scale).toImage();
    if (!hasThumbnail) {
        if (!icon.isNull())
            cache.insert(key, icon, thumbnailCost(side, scale));
        return icon;
    }
    if (!m_running.contains(key)) {
        auto stop = std::make_shared<std::atomic_bool>(false);
        m_running.insert(key, stop);
        QPointer<ThumbnailLoader> self(this);
        thumbnailPool().start([self, item, pixels, side, scale, key, stop, icon] {
            if (*stop)
                return;
            QImage image = renderThumbnail(item, pixels, *stop);
            if (*stop)
                return;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, key, stop, image = image.isNull() ? icon : image, side, scale] {
                    if (!self || *stop)
                        return;
                    self->m_running.remove(key);
                    if (image.isNull())
                        return;
                    ThumbnailCache::shared().insert(key, image, thumbnailCost(side, scale));
                    Q_EMIT self->loaded(key);
                },
                Qt::QueuedConnection);
        });
    }
    return icon;
}

} // namespace tolvane
