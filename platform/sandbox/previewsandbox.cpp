#include "platform/sandbox/previewsandbox.h"

#include "platform/sandbox/previewlimits.h"
#include "platform/userfiles/userfileopen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::platform {

namespace {

bool isAtOrBelow(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (folder == QLatin1String("/") || path == folder)
        return true;
    return path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/');
}

// Bounds of the scan below a folder that might be shown whole.
constexpr int scanEntries = 4096;
constexpr int scanDepth = 16;

// Whether the folder at fd holds no socket and no FIFO anywhere below it,
// links not followed; false too when the scan cannot finish within its
// bounds or cannot open a folder. Takes fd.
bool holdsOnlyPlainEntries(int fd, int depth, int &entries)
{
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool plain = true;
    while (plain) {
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (++entries > scanEntries) {
            plain = false;
            continue;
        }
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                type = DT_SOCK; // unknown: as unsafe as a socket
            else if (S_ISDIR(info.st_mode))
                type = DT_DIR;
            else if (S_ISSOCK(info.st_mode))
                type = DT_SOCK;
            else if (S_ISFIFO(info.st_mode))
                type = DT_FIFO;
        }
        if (type == DT_SOCK || type == DT_FIFO) {
            plain = false;
        } else if (type == DT_DIR) {
            const int child = depth < scanDepth
                ? openUserFileAt(::dirfd(dir), QByteArray(entry->d_name), QFile::decodeName(entry->d_name), UserFileKind::folder, LastLink::refuse).fd
                : -1;
            plain = child >= 0 && holdsOnlyPlainEntries(child, depth + 1, entries);
        }
    }
    ::closedir(dir);
    return plain;
}

bool holdsOnlyPlainEntries(const QString &folder)
{
    const int fd = openUserFile(QFile::encodeName(folder), folder, UserFileKind::folder, LastLink::refuse).fd;
    if (fd < 0)
        return false;
    int entries = 0;
    return holdsOnlyPlainEntries(fd, 1, entries);
}

// Every user's home folder, from the password database.
QStringList homeFolders()
{
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    QStringList homes;
    ::setpwent();
    while (const passwd *user = ::getpwent()) {
        if (user->pw_dir && user->pw_dir[0] == '/')
            homes << QDir::cleanPath(QFile::decodeName(user->pw_dir));
    }
    ::endpwent();
    return homes;
}

QString configHome(const PreviewSandboxPaths &paths)
{
    return QDir::cleanPath(paths.home) + QStringLiteral("/.config");
}

QString cacheHome(const PreviewSandboxPaths &paths)
{
    return QDir::cleanPath(paths.home) + QStringLiteral("/.cache");
}

} // namespace

bool showsWholeFolder(const QString &folder, const PreviewSandboxPaths &paths)
{
    const QString path = QDir::cleanPath(folder);
    const QString home = QDir::cleanPath(paths.home);
    QStringList homes = homeFolders();
    if (!home.isEmpty())
        homes << home;
    for (const QString &other : std::as_const(homes)) {
        if (isAtOrBelow(other, path))
            return false;
    }
    for (const char *shared : { "/tmp", "/var/tmp", "/dev/shm" }) {
        if (path == QLatin1String(shared))
            return false;
    }
    for (const char *system : { "/etc", "/var", "/run", "/proc", "/sys", "/dev", "/boot" }) {
        if (isAtOrBelow(path, QLatin1String(system)))
            return false;
    }
    if (!paths.runtimeDirectory.isEmpty() && isAtOrBelow(path, QDir::cleanPath(paths.runtimeDirectory)))
        return false;
    // A hidden folder in anyone's home (~/.ssh, ~/.config) holds keys and settings, not documents.
    for (const QString &other : std::as_const(homes)) {
        if (other == QLatin1String("/") || !isAtOrBelow(path, other))
            continue;
        for (const QString &part : path.mid(other.size() + 1).split(QLatin1Char('/'))) {
            if (part.startsWith(QLatin1Char('.')))
                return false;
        }
    }
    const QString sockets[] = { unixSocketPath(paths.sessionBus), QStringLiteral("/run/dbus/system_bus_socket"), QStringLiteral("/tmp/.X11-unix"),
                                unixSocketPath(paths.accessibilityBus) };
    for (const QString &socket : sockets) {
        if (!socket.isEmpty() && isAtOrBelow(socket, path))
            return false;
    }
    return holdsOnlyPlainEntries(path);
}

QString x11SocketPath(const QString &display)
{
    static const QRegularExpression local(QStringLiteral(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)"));
    const QRegularExpressionMatch match = local.match(display);
    return match.hasMatch() ? QStringLiteral("/tmp/.X11-unix/X") + match.captured(1) : QString();
}

QString unixSocketPath(const QString &address)
{
    // The first address of a list; other keys after the path are ignored.
    const QString first = address.section(QLatin1Char(';'), 0, 0);
    if (!first.startsWith(QLatin1String("unix:")))
        return {};
    for (const QString &pair : first.mid(5).split(QLatin1Char(','))) {
        if (pair.startsWith(QLatin1String("path=")))
            return QDir::cleanPath(pair.mid(5));
    }
    return {};
}

QString previewDataHome(const PreviewSandboxPaths &paths)
{
    return QDir::cleanPath(paths.dataHome.isEmpty() ? paths.home + QStringLiteral("/.local/share") : paths.dataHome);
}

BubblewrapCommand previewSandbox(const PreviewSandboxPaths &paths)
{
    BubblewrapCommand command;
    // /etc/alternatives holds the links of libraries such as BLAS and LAPACK.
    for (const char *path : { "/etc/alternatives", "/etc/fonts", "/etc/ld.so.cache", "/etc/localtime", "/var/cache/fontconfig" })
        command.readOnlyIfPresent(QString::fromLatin1(path));
    command.boundScratch(PreviewLimits::tmpBytes, PreviewLimits::sharedMemoryBytes);
    // The homes are fresh and bounded for every preview: nothing one writes is there for the next.
    command.tmpfs(paths.home, std::nullopt, PreviewLimits::homeBytes);
    const QString dataHome = previewDataHome(paths);
    if (!isAtOrBelow(dataHome, QDir::cleanPath(paths.home)))
        command.tmpfs(dataHome, std::nullopt, PreviewLimits::homeBytes);
    for (const QString &folder : { dataHome, configHome(paths), cacheHome(paths) })
        command.directory(folder);
    if (!paths.runtimeDirectory.isEmpty())
        command.tmpfs(paths.runtimeDirectory, 0700, PreviewLimits::runtimeBytes);
    for (const QString &fonts : { QStringLiteral("/.cache/fontconfig"), QStringLiteral("/.local/share/fonts"), QStringLiteral("/.fonts") })
        command.readOnlyIfPresent(paths.home + fonts);
    for (const QString &folder : paths.installation)
        command.readOnly(folder);
    // A folder of documents is shown whole; elsewhere the file alone. A folder
    // that may not be shown whole becomes an empty one; a socket, FIFO or
    // device is never bound.
    const QFileInfo file(paths.file);
    if (file.isDir() && !file.isSymLink()) {
        if (showsWholeFolder(paths.file, paths))
            command.readOnly(paths.file);
        else
            command.tmpfs(paths.file);
    } else if (file.isFile() && !file.isSymLink()) {
        if (showsWholeFolder(file.absolutePath(), paths))
            command.readOnly(file.absolutePath());
        else
            command.readOnly(paths.file);
    }
    if (!paths.groupContainer.isEmpty())
        command.readOnly(paths.groupContainer);
    if (!paths.imageCache.isEmpty() && !paths.imageStaging.isEmpty())
        command.readOnlyAt(paths.imageStaging, paths.imageCache);
    else if (!paths.imageCache.isEmpty())
        command.tmpfs(paths.imageCache, std::nullopt, PreviewLimits::runtimeBytes);

    command.setEnvironment(QStringLiteral("HOME"), paths.home);
    command.setEnvironment(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
    command.setEnvironment(QStringLiteral("XDG_DATA_HOME"), dataHome);
    command.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), configHome(paths));
    command.setEnvironment(QStringLiteral("XDG_CACHE_HOME"), cacheHome(paths));
    if (!paths.runtimeDirectory.isEmpty())
        command.setEnvironment(QStringLiteral("XDG_RUNTIME_DIR"), paths.runtimeDirectory);
    for (const QString &pair : paths.environment) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals > 0)
            command.setEnvironment(pair.left(equals), pair.mid(equals + 1));
    }

    // The abstract X socket lives in the network namespace left behind; the path one is bound.
    const QString x11 = x11SocketPath(paths.display);
    if (!x11.isEmpty()) {
        command.readOnly(x11);
        command.setEnvironment(QStringLiteral("DISPLAY"), paths.display);
        command.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    if (!paths.xauthority.isEmpty()) {
        command.readOnlyIfPresent(paths.xauthority);
        command.setEnvironment(QStringLiteral("XAUTHORITY"), paths.xauthority);
    }
    if (!paths.privateFolder.isEmpty())
        command.readOnly(paths.privateFolder);
    // Only a proxy's socket in that folder: the bus's own would reach every application on it.
    const QString accessibility = unixSocketPath(paths.accessibilityBus);
    if (!accessibility.isEmpty() && isAtOrBelow(accessibility, QDir::cleanPath(paths.privateFolder)) && accessibility != QDir::cleanPath(paths.privateFolder))
        command.setEnvironment(QStringLiteral("AT_SPI_BUS_ADDRESS"), QStringLiteral("unix:path=") + accessibility);
    if (paths.runsAsRoot) {
        command.setEnvironment(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        // Root's files stay its own inside, but no longer root's powers.
        if (BubblewrapCommand::canChangeUid())
            command.unprivilegedIdentity();
    }
    if (paths.seccompFd >= 0)
        command.seccomp(paths.seccompFd);
    return command;
}

} // namespace tolvane::platform
