#include "core/text/filebytes.h"

#include "core/files/fileerror.h"
#include "core/base/logging.h"
#include "core/base/previewscope.h"
#include "core/files/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

TOLVANE_CORE_LOGGING_CATEGORY(lcFileBytes, "TextFile")

namespace tolvane {

namespace {

void openForReading(QFile &file)
{
    if (file.open(QIODevice::ReadOnly))
        return;
    qCDebug(lcFileBytes) << "cannot open" << file.fileName() << file.errorString();
    FileErrorCode code = FileErrorCode::fileReadCorruptFile;
    if (!QFileInfo::exists(file.fileName()))
        code = FileErrorCode::fileNoSuchFile;
    else if (file.error() == QFileDevice::PermissionsError)
        code = FileErrorCode::fileReadNoPermission;
    throw FileError(code, file.errorString());
}

// The buffer starts at what the file holds (plus one byte), not at count, so a
// huge cap on a small file allocates little; it grows for files that do.
QByteArray readUpTo(QFile &file, qint64 count)
{
    const qint64 expected = qMax(file.size() - file.pos() + 1, qint64(64 * 1024));
    QByteArray bytes(qMin(count, expected), Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < count) {
        if (filled == bytes.size())
            bytes.resize(qMin(count, bytes.size() * 2));
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            throw FileError(FileErrorCode::fileReadCorruptFile, file.errorString());
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace

QByteArray FileBytes::readWhole(const QString &path)
{
    QFile file(path);
    openForReading(file);
    const qint64 size = file.size();
    if (size > wholeFileReadLimit) {
        qCDebug(lcFileBytes) << "refusing to read" << path << "of" << size << "bytes";
        throw PreviewLimitError();
    }
    // One byte beyond the size tells a file that grew meanwhile, or a special
    // file whose size is not known up front; such files are read on to the end.
    QByteArray bytes = readUpTo(file, size + 1);
    while (bytes.size() > size) {
        const QByteArray more = readUpTo(file, qint64(1024) * 1024);
        if (more.isEmpty())
            break;
        bytes += more;
        if (bytes.size() > wholeFileReadLimit)
            throw PreviewLimitError();
    }
    return bytes;
}

QByteArray FileBytes::readPrefix(const QString &path, qint64 count)
{
    QFile file(path);
    openForReading(file);
    return readUpTo(file, count);
}

void FileBytes::writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    errno = 0;
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && commitSaveFile(file);
    // QSaveFile reports a refused temporary file as a plain open error; errno tells EACCES apart.
    const int failure = errno;
    if (!written) {
        qCDebug(lcFileBytes) << "cannot write" << path << file.errorString();
        const QString reason = file.errorString();
        const bool denied = file.error() == QFileDevice::PermissionsError || failure == EACCES || failure == EPERM;
        file.cancelWriting();
        throw FileError(denied ? FileErrorCode::fileWriteNoPermission : FileErrorCode::fileWriteUnknown, reason);
    }
}

} // namespace tolvane
