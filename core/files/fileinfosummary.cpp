/*
 * Gathers name, category, size and modification time of a URL for display, and formats byte
 * counts. Name and category are set before stat, so they are present even when the metadata cannot
 * be read.
 */
#include "core/files/fileinfosummary.h"

#include "core/base/localization.h"
#include "core/base/logging.h"

#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

TOLVANE_CORE_LOGGING_CATEGORY(lcFileInfo, "FileInfo")

namespace tolvane {

FileInfoSummary FileInfoSummary::load(const QUrl &url)
{
    FileInfoSummary summary;
    summary.url = url;
    summary.name = lastPathComponent(url);
    summary.category = detectFileCategory(url);

    // stat() each time: nothing is cached between two loads of the same file.
    struct stat st {};
    const QByteArray path = QFile::encodeName(url.toLocalFile());
    if (::stat(path.constData(), &st) != 0) {
        const int error = errno;
        qCCritical(lcFileInfo, "File metadata unavailable: %s", std::strerror(error));
        return summary;
    }
    // Nanoseconds are cut to whole milliseconds: 5 s and 250,900,000 ns give 5250.
    const qint64 msecs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    summary.modificationDate = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    // Folders keep the default 0, and packages, which are directories of another category, get 0
    // as well.
    if (summary.category != FileCategory::folder)
        summary.fileSizeBytes = S_ISDIR(st.st_mode) ? 0 : qint64(st.st_size);
    return summary;
}

QString FileInfoSummary::formattedSize() const
{
    return formattedByteCount(fileSizeBytes);
}

QString formattedByteCount(qint64 bytes)
{
    const QLocale locale;
    const qint64 magnitude = bytes < 0 ? -bytes : bytes;
    // The locale's formatter has only the plural.
    if (magnitude == 1)
        return qtTrId("file.size.one_byte").arg(locale.toString(bytes));
    // 999,999 bytes get no decimals, 1,200,000 get one ("1.2 MB"), and from 1,000,000,000 on there
    // are two.
    const int precision = magnitude < 1000 * 1000 ? 0 : (magnitude < 1000LL * 1000 * 1000 ? 1 : 2);
    return locale.formattedDataSize(bytes, precision, QLocale::DataSizeSIFormat);
}

bool operator==(const FileInfoSummary &a, const FileInfoSummary &b)
{
    // Normalising makes an accented letter equal whether stored as one code point or as letter
    // plus accent.
    return a.url == b.url && a.name.normalized(QString::NormalizationForm_D) == b.name.normalized(QString::NormalizationForm_D)
        && a.category == b.category && a.fileSizeBytes == b.fileSizeBytes && a.modificationDate == b.modificationDate;
}

} // namespace tolvane
