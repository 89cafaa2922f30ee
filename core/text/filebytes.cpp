#include "core/text/filebytes.h"

#include "core/files/logging.h"
#include "core/files/previewscope.h"
#include "core/text/fileioerror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TOLVANE_CORE_LOGGING_CATEGORY(lcFileBytes, "TextFile")

namespace tolvane {

namespace {

void openForReading(QFile &file)
{
    if (file.open(QIODevice::ReadOnly))
        return;
    const bool missing = !QFileInfo::exists(file.fileName());
    qCDebug(lcFileBytes) << "cannot open" << file.fileName() << file.errorString();
    throw FileIOError(missing ? FileIOError::Kind::notFound : FileIOError::Kind::notReadable, file.errorString());
}

QByteArray readUpTo(QFile &file, qint64 count)
{
    QByteArray bytes;
    bytes.resize(count);
    qint64 filled = 0;
    while (filled < count) {
        const qint64 got = file.read(bytes.data() + filled, count - filled);
        if (got < 0)
            throw FileIOError(FileIOError::Kind::notReadable, file.errorString());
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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCDebug(lcFileBytes) << "cannot write" << path << file.errorString();
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileIOError(FileIOError::Kind::notWritable, reason);
    }
}

} // namespace tolvane
