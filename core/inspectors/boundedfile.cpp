#include "core/inspectors/boundedfile.h"

#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {

FileError fileErrorForErrno(int error, const QString &path)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileError(FileErrorCode::fileReadNoSuchFile, path);
    case EACCES:
    case EPERM:
        return FileError(FileErrorCode::fileReadNoPermission, path);
    default:
        return FileError(FileErrorCode::fileReadUnknown, path);
    }
}

BoundedFile::BoundedFile(const QString &path) : m_path(path)
{
    open(QFile::encodeName(path));
}

BoundedFile::BoundedFile(const QUrl &url) : m_path(url.toLocalFile())
{
    open(nativePath(url));
}

void BoundedFile::open(const QByteArray &name)
{
    const QString &path = m_path;
    if (name.isEmpty() || name.contains('\0'))
        throw FileError(FileErrorCode::fileReadNoSuchFile, path);
    m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_fd < 0)
        throw fileErrorForErrno(errno, path);
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        const int error = errno;
        ::close(m_fd);
        throw fileErrorForErrno(error, path);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(m_fd);
        throw FileError(FileErrorCode::fileReadUnknown, path);
    }
    m_size = qint64(info.st_size);
}

BoundedFile::~BoundedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray BoundedFile::readAt(qint64 offset, qint64 count) const
{
    QByteArray bytes;
    if (count <= 0 || offset < 0)
        return bytes;
    bytes.resize(count);
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(m_fd, bytes.data() + done, size_t(count - done), off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw fileErrorForErrno(errno, m_path);
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

QByteArray BoundedFile::read(qint64 count) const
{
    QByteArray bytes;
    if (count <= 0)
        return bytes;
    bytes.resize(count);
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::read(m_fd, bytes.data() + done, size_t(count - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw fileErrorForErrno(errno, m_path);
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

namespace {

QByteArray readWhole(const BoundedFile &file, qint64 cap)
{
    if (file.size() > cap)
        throw PreviewLimitError();
    QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap)
        throw PreviewLimitError();
    return bytes;
}

} // namespace

QByteArray readBoundedFile(const QString &path, qint64 cap)
{
    return readWhole(BoundedFile(path), cap);
}

QByteArray readBoundedFile(const QUrl &url, qint64 cap)
{
    return readWhole(BoundedFile(url), cap);
}

} // namespace tolvane
