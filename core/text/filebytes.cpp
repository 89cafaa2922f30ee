#include "core/text/filebytes.h"

#include "core/files/fileerror.h"
#include "core/base/logging.h"
#include "core/base/previewscope.h"
#include "core/files/savefile.h"
#include "core/files/userfile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <memory>

TOLVANE_CORE_LOGGING_CATEGORY(lcFileBytes, "TextFile")

namespace tolvane {

namespace {

// Opened through UserFile, so that a pipe or device in the file's place is
// refused at once; the codes are the ones the text readers always gave.
std::unique_ptr<QFile> openForReading(const QString &path)
{
    try {
        return UserFile(path).takeFile();
    } catch (const FileError &error) {
        qCDebug(lcFileBytes) << "cannot open" << path << error.detail();
        FileErrorCode code = FileErrorCode::fileReadCorruptFile;
        if (error.code() == FileErrorCode::fileReadNoSuchFile)
            code = FileErrorCode::fileNoSuchFile;
        else if (error.code() == FileErrorCode::fileReadNoPermission)
            code = FileErrorCode::fileReadNoPermission;
        throw FileError(code, error.detail());
    }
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
    const std::unique_ptr<QFile> opened = openForReading(path);
    QFile &file = *opened;
    const qint64 size = file.size();
    if (size > wholeFileReadLimit) {
        qCDebug(lcFileBytes) << "refusing to read" << path << "of" << size << "bytes";
        throw PreviewLimitError();
    }
    // One byte beyond the size tells a file that grew meanwhile; it is read on to the end.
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
    const std::unique_ptr<QFile> file = openForReading(path);
    return readUpTo(*file, count);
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
