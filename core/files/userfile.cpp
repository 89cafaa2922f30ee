#include "core/files/userfile.h"

#include "platform/userfiles/userfileopen.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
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
    case ELOOP:
        return FileError(FileErrorCode::fileReadUnknown, QStringLiteral("%1 is a link").arg(path));
    default:
        return FileError(FileErrorCode::fileReadUnknown, path);
    }
}

UserFile::UserFile(const QString &path, Kind kind, LastLink link) : m_path(path)
{
    open(AT_FDCWD, QFile::encodeName(path), kind, link);
}

UserFile::UserFile(const QByteArray &nativePath, const QString &path, Kind kind, LastLink link) : m_path(path)
{
    open(AT_FDCWD, nativePath, kind, link);
}

UserFile::UserFile(int folder, const QByteArray &nativeName, const QString &path, Kind kind, LastLink link) : m_path(path)
{
    open(folder, nativeName, kind, link);
}

void UserFile::open(int folder, const QByteArray &name, Kind kind, LastLink link)
{
    const platform::OpenedUserFile opened = platform::openUserFileAt(folder, name, m_path,
        kind == Kind::folder ? platform::UserFileKind::folder : platform::UserFileKind::regularFile,
        link == LastLink::refuse ? platform::LastLink::refuse : platform::LastLink::follow);
    if (!opened.refusal.isEmpty())
        throw FileError(FileErrorCode::fileReadUnknown, opened.refusal);
    if (opened.fd < 0)
        throw fileErrorForErrno(opened.error, m_path);
    m_fd = opened.fd;
    m_size = opened.size;
}

UserFile::~UserFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {

// Up to count bytes from fd, at offset or, without one, where it stands.
QByteArray readBytes(int fd, qint64 count, std::optional<qint64> offset, const QString &path)
{
    QByteArray bytes;
    if (count <= 0)
        return bytes;
    bytes.resize(count);
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = offset ? ::pread(fd, bytes.data() + done, size_t(count - done), off_t(*offset + done))
                                   : ::read(fd, bytes.data() + done, size_t(count - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw fileErrorForErrno(errno, path);
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

} // namespace

QByteArray UserFile::readAt(qint64 offset, qint64 count) const
{
    if (offset < 0)
        return {};
    return readBytes(m_fd, count, offset, m_path);
}

QByteArray UserFile::read(qint64 count) const
{
    return readBytes(m_fd, count, std::nullopt, m_path);
}

QByteArray UserFile::readAll(qint64 cap) const
{
    // The buffer starts at the size fstat saw, so a huge cap on a small file
    // allocates little; a file that grew meanwhile is read on to the cap.
    QByteArray bytes = read(qMin(m_size, cap) + 1);
    while (bytes.size() <= cap) {
        const QByteArray more = read(qMin(qint64(1024) * 1024, cap + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (bytes.size() > cap)
        throw FileError(FileErrorCode::fileReadTooLarge, m_path);
    return bytes;
}

std::unique_ptr<QFile> UserFile::takeFile()
{
    auto file = std::make_unique<QFile>(m_path);
    // Reads of a regular file never wait for a writer; the flag only mattered to the open.
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    if (!file->open(m_fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw FileError(FileErrorCode::fileReadUnknown, m_path);
    m_fd = -1;
    return file;
}

std::optional<QByteArray> UserFile::tryRead(const QString &path, qint64 cap, QString *error, LastLink link)
{
    // The executable's own resources name no file a user could replace.
    if (path.startsWith(QLatin1String(":/")))
        return platform::readCompiledInFile(path, cap, error);
    try {
        return UserFile(path, Kind::regularFile, link).readAll(cap);
    } catch (const FileError &failure) {
        if (error)
            *error = failure.detail().isEmpty() ? failure.key() : failure.detail();
        return std::nullopt;
    }
}

bool UserFile::isAbsentOr(const QString &path, Kind kind, QString *error)
{
    try {
        const UserFile opened(path, kind);
        return true;
    } catch (const FileError &failure) {
        // Only what could hold a reader counts; a missing or unreadable file cannot.
        if (failure.code() != FileErrorCode::fileReadUnknown)
            return true;
        if (error)
            *error = failure.detail();
        return false;
    }
}

} // namespace tolvane
