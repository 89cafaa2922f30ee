/*
 * Puts copies of local images into a cache folder under names hashed from their paths, and reads
 * them back. stageImage reads the source, writes the copy and then has pruneImageCache trim that
 * same folder. readStagedImage loads a copy through the same reader that took in the source.
 */
#include "core/ipc/imagestaging.h"

#include "core/files/fileerror.h"
#include "core/files/localimagedata.h"
#include "core/base/logging.h"
#include "core/files/pathname.h"
#include "core/files/savefile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

TOLVANE_CORE_LOGGING_CATEGORY(lcStaging, "QuickLookBridge")

namespace tolvane {

// For example "/a/Photo.PNG" gives 64 hexadecimal digits and ".png", while "/a/README" gives the
// digits and ".bin".
QString imageCacheFileName(const QString &absolutePath)
{
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(absolutePath.toUtf8(), QCryptographicHash::Sha256).toHex());
    const QString extension = pathExtension(lastPathComponent(absolutePath)).toLower();
    return digest + QLatin1Char('.') + (extension.isEmpty() ? QStringLiteral("bin") : extension);
}

QString stageImage(const QString &absolutePath, const QString &cacheDirectory)
{
    const QString source = QDir::cleanPath(absolutePath);
    // Named from the path as given, not the cleaned one, because the asker computes the same name
    // from the string it sent.
    const QString name = imageCacheFileName(absolutePath);
    // Read before anything is created, so a refused source leaves the cache folder untouched.
    const QByteArray bytes = readLocalImageData(source);
    if (!QDir().mkpath(cacheDirectory))
        throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("cannot create the image cache"));
    QSaveFile file(cacheDirectory + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitSaveFile(file))
        throw FileError(FileErrorCode::fileWriteUnknown, file.errorString());
    pruneImageCache(cacheDirectory, imageCacheEntryLimit);
    return name;
}

void pruneImageCache(const QString &cacheDirectory, int keeping)
{
    QDir dir(cacheDirectory);
    if (!dir.exists())
        return;
    QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
    if (entries.size() <= keeping)
        return;
    const auto date = [](const QFileInfo &entry) {
        const QDateTime modified = entry.fileTime(QFileDevice::FileModificationTime);
        // A date that cannot be read sorts as the oldest, so such an entry goes first.
        return modified.isValid() ? modified.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const QFileInfo &a, const QFileInfo &b) { return date(a) < date(b); });
    // With 70 entries and keeping 64, i runs from 0 to 5 and the six oldest go.
    for (qsizetype i = 0; i < entries.size() - keeping; ++i) {
        const QFileInfo &entry = entries[i];
        // A link to a folder is removed as a link; recursing would empty the folder it points to.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

std::optional<QByteArray> readStagedImage(const QString &stagedPath)
{
    if (!QFileInfo(stagedPath).exists())
        return std::nullopt;
    try {
        return readLocalImageData(stagedPath);
    } catch (const FileError &error) {
        qCCritical(lcStaging, "Cannot load staged image: %s", qUtf8Printable(error.description()));
        return std::nullopt;
    }
}

} // namespace tolvane
