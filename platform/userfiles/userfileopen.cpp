#include "platform/userfiles/userfileopen.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::platform {

namespace {

QString standing(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISREG(mode))
        return QStringLiteral("a file");
    return QStringLiteral("neither a file nor a folder");
}

QString refusal(const QString &path, mode_t mode, UserFileKind kind)
{
    return QStringLiteral("%1 is %2, not %3").arg(path, standing(mode), kind == UserFileKind::folder ? QStringLiteral("a folder") : QStringLiteral("a file"));
}

OpenedUserFile failed(int error)
{
    OpenedUserFile opened;
    opened.error = error;
    return opened;
}

OpenedUserFile refused(const QString &path, mode_t mode, UserFileKind kind)
{
    OpenedUserFile opened;
    opened.refusal = refusal(path, mode, kind);
    return opened;
}

QString describe(const OpenedUserFile &opened, const QString &path)
{
    if (!opened.refusal.isEmpty())
        return opened.refusal;
    if (opened.error == ELOOP)
        return QStringLiteral("%1 is a link").arg(path);
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(opened.error)));
}

} // namespace

OpenedUserFile openUserFile(const QByteArray &nativePath, const QString &path, UserFileKind kind, LastLink link)
{
    return openUserFileAt(AT_FDCWD, nativePath, path, kind, link);
}

OpenedUserFile openUserFileAt(int folder, const QByteArray &nativePath, const QString &path, UserFileKind kind, LastLink link)
{
    if (nativePath.isEmpty() || nativePath.contains('\0'))
        return failed(ENOENT);
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (link == LastLink::refuse)
        flags |= O_NOFOLLOW;
    if (kind == UserFileKind::folder)
        flags |= O_DIRECTORY;
    const int fd = ::openat(folder, nativePath.constData(), flags);
    if (fd < 0) {
        const int error = errno;
        // A folder asked for, or a socket (which no open opens): say what stands there instead.
        struct stat info {};
        const int follow = link == LastLink::refuse ? AT_SYMLINK_NOFOLLOW : 0;
        const bool sayWhat = (error == ENOTDIR && kind == UserFileKind::folder) || error == ENXIO;
        if (sayWhat && ::fstatat(folder, nativePath.constData(), &info, follow) == 0)
            return S_ISLNK(info.st_mode) ? failed(ELOOP) : refused(path, info.st_mode, kind);
        return failed(error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    if (kind == UserFileKind::folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refused(path, info.st_mode, kind);
    }
    OpenedUserFile opened;
    opened.fd = fd;
    opened.size = qint64(info.st_size);
    return opened;
}

std::optional<QByteArray> readCompiledInFile(const QString &path, qint64 cap, QString *error)
{
    // Not a user path: a resource compiled into the executable.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > cap) {
        if (error)
            *error = file.isOpen() ? QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(cap) : QStringLiteral("%1: no such resource").arg(path);
        return std::nullopt;
    }
    return file.readAll();
}

std::optional<QByteArray> readUserFile(const QString &path, qint64 cap, QString *error, LastLink link)
{
    // The executable's own resources name no file a user could replace.
    if (path.startsWith(QLatin1String(":/")))
        return readCompiledInFile(path, cap, error);
    const OpenedUserFile opened = openUserFile(QFile::encodeName(path), path, UserFileKind::regularFile, link);
    if (opened.fd < 0) {
        if (error)
            *error = describe(opened, path);
        return std::nullopt;
    }
    QByteArray bytes(qMin(opened.size, cap) + 1, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > cap)
                break;
            bytes.resize(qMin(cap + 1, done * 2 + 4096));
        }
        const ssize_t got = ::read(opened.fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int failure = errno;
            ::close(opened.fd);
            if (error)
                *error = describe(failed(failure), path);
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(opened.fd);
    if (done > cap) {
        if (error)
            *error = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(cap);
        return std::nullopt;
    }
    bytes.truncate(done);
    return bytes;
}

QByteArray descriptorPath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

bool holdsNoStandIn(const QString &path, UserFileKind kind, QString *error)
{
    const OpenedUserFile opened = openUserFile(QFile::encodeName(path), path, kind);
    if (opened.fd >= 0) {
        ::close(opened.fd);
        return true;
    }
    if (opened.refusal.isEmpty())
        return true;
    if (error)
        *error = opened.refusal;
    return false;
}

} // namespace tolvane::platform
