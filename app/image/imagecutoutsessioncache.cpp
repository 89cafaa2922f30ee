/*
 * Holds cut-outs in a hash under their cleaned local path, beside a list of the same keys in order
 * of use. A lookup compares the file's modification time with the stored one and drops the entry
 * when they differ. Storing, hitting and changing an entry go through touch(), and a removal takes
 * the key out of both containers.
 */
#include "app/image/imagecutoutsessioncache.h"

#include "core/tolvaneconfig.h"

#include <QDir>
#include <QLoggingCategory>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tolvane {

namespace {

Q_LOGGING_CATEGORY(lcCutout, TOLVANE_IDENTIFIER_PREFIX ".Brevix.Cutout", QtInfoMsg)

} // namespace

ImageCutoutSessionCache &ImageCutoutSessionCache::shared()
{
    static ImageCutoutSessionCache cache;
    return cache;
}

QString ImageCutoutSessionCache::key(const QUrl &url)
{
    return QDir::cleanPath(url.toLocalFile());
}

std::optional<ImageCutoutSessionCache::ModificationTime> ImageCutoutSessionCache::modificationDate(const QString &key)
{
    struct stat info {};
    // A url that is not a local file gives an empty key, which counts as unreadable.
    if (key.isEmpty() || ::stat(QFile::encodeName(key).constData(), &info) != 0) {
        // The path is private: it only shows at debug level.
        qCCritical(lcCutout, "Cannot validate cached cutout: %s", std::strerror(errno));
        qCDebug(lcCutout, "for %s", qUtf8Printable(key));
        return std::nullopt;
    }
    // 2 s and 5 ns give 2000000005; the factor is 64-bit, so the product is too.
    return qint64(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

std::optional<ImageCutoutSessionCache::Entry> ImageCutoutSessionCache::entry(const QUrl &url)
{
    const QString k = key(url);
    const auto found = m_entries.constFind(k);
    if (found == m_entries.constEnd())
        return std::nullopt;
    const std::optional<ModificationTime> now = modificationDate(k);
    // Any difference counts, so a file replaced by an older one is stale as well.
    if (!now || *now != found->mtime) {
        m_entries.remove(k);
        m_lruOrder.removeAll(k);
        return std::nullopt;
    }
    Entry hit = *found;
    touch(k);
    return hit;
}

void ImageCutoutSessionCache::store(const ImageBitmap &cutout, bool isActive, const QUrl &url)
{
    const QString k = key(url);
    const std::optional<ModificationTime> now = modificationDate(k);
    // A null cut-out or an unreadable file also drops what was stored before.
    if (!now || !cutout) {
        remove(url);
        return;
    }
    m_entries.insert(k, Entry { *now, cutout, isActive });
    touch(k);
    // A thirteenth key pushes out the first in the list; storing a known key again evicts nothing.
    while (m_lruOrder.size() > maxEntries)
        m_entries.remove(m_lruOrder.takeFirst());
}

void ImageCutoutSessionCache::setActive(bool isActive, const QUrl &url)
{
    const QString k = key(url);
    const auto found = m_entries.find(k);
    if (found == m_entries.end())
        return;
    found->isActive = isActive;
    touch(k);
}

void ImageCutoutSessionCache::remove(const QUrl &url)
{
    const QString k = key(url);
    m_entries.remove(k);
    m_lruOrder.removeAll(k);
}

bool ImageCutoutSessionCache::holdsActive(const ImageBitmap &cutout, const QUrl &url) const
{
    const auto found = m_entries.constFind(key(url));
    return found != m_entries.cend() && found->isActive && cutout && found->cutoutCGImage == cutout;
}

void ImageCutoutSessionCache::touch(const QString &key)
{
    // Removing first keeps the key from appearing twice.
    m_lruOrder.removeAll(key);
    m_lruOrder.append(key);
}

} // namespace tolvane
