/*
 * Turns Qt file errors into FileError values and writes whole buffers to raw descriptors.
 */
#include "core/inspectors/inspectorsupport_p.h"

#include <QFile>

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace tolvane {

FileError fileErrorOf(const QFileDevice &file)
{
    const QString name = file.fileName();
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return FileError(FileErrorCode::fileReadNoPermission, name);
    case QFileDevice::OpenError:
        // OpenError does not tell why the open failed, so existence decides: a file that is there
        // counts as unreadable for lack of permission.
        return FileError(QFile::exists(name) ? FileErrorCode::fileReadNoPermission : FileErrorCode::fileNoSuchFile, name);
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return FileError(FileErrorCode::fileWriteUnknown, name);
    default:
        return FileError(FileErrorCode::fileReadCorruptFile, name);
    }
}

void writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), std::size_t(bytes.size()));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "write");
        }
        // write may take fewer bytes than offered: if 4 of 10 were written, the next pass offers
        // the remaining 6.
        bytes = bytes.sliced(written);
    }
}

} // namespace tolvane
