/*
 * Tests whether a file can be opened and names the folder to show when permissions refuse it. The
 * probe checks the path's own status, then tries a real open, and asks for a folder name on EACCES
 * or EPERM alone. That name is the first match among the user folders, the mounted volumes and the
 * parent folder, compared as path text. Nothing is kept between calls.
 */
#include "app/session/readaccess.h"

#include "core/base/localization.h"
#include "core/files/pathname.h"
#include "platform/userfiles/userfileopen.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {

namespace {

bool isPermissionError(int error)
{
    return error == EACCES || error == EPERM;
}

// The path as shown: each byte of a name that is not UTF-8 marked.
QString standardizedPath(const QUrl &url)
{
    // This form is for showing and comparing; the probe opens such a file through its native bytes
    // instead.
    if (!hasTextPath(url))
        return displayName(nativePath(cleanedFileUrl(url)));
    return QDir::cleanPath(url.toLocalFile());
}

// True when path is place itself or lies below it.
bool isInside(const QString &path, const QString &place)
{
    // The added slash keeps "/home/ann/Desktop2" from counting as inside "/home/ann/Desktop".
    return path == place || path.startsWith(place + QLatin1Char('/'));
}

QString userName()
{
    // The effective user's account entry comes first; USER serves when there is no entry or its
    // name is empty.
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

// The component right after prefix, when path goes below it.
std::optional<QString> componentAfter(const QString &path, const QString &prefix)
{
    if (!path.startsWith(prefix))
        return std::nullopt;
    const QString rest = path.mid(prefix.size());
    // With prefix "/mnt/", "/mnt/STICK/a.txt" leaves "STICK/a.txt" and gives "STICK"; the bare
    // prefix leaves nothing and gives no name.
    const QString name = rest.section(QLatin1Char('/'), 0, 0);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> userFolderName(const QString &path)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    const std::pair<QStandardPaths::StandardLocation, const char *> places[] = {
        { QStandardPaths::DesktopLocation, "folder.desktop" },
        { QStandardPaths::DocumentsLocation, "folder.documents" },
        { QStandardPaths::DownloadLocation, "folder.downloads" },
    };
    for (const auto &[location, key] : places) {
        const QString place = QDir::cleanPath(QStandardPaths::writableLocation(location));
        // A user folder set to the home folder itself would name every file in it.
        if (place.isEmpty() || place == home || place == u"/")
            continue;
        if (isInside(path, place))
            return localizedString(key);
    }
    return std::nullopt;
}

std::optional<QString> volumeName(const QString &path)
{
    const QString user = userName();
    QStringList prefixes;
    // A slash in the name would shift the component that is read as the volume, so such a user
    // gets the /mnt/ prefix alone.
    if (!user.isEmpty() && !user.contains(QLatin1Char('/'))) {
        prefixes << QStringLiteral("/media/") + user + QLatin1Char('/');
        prefixes << QStringLiteral("/run/media/") + user + QLatin1Char('/');
    }
    prefixes << QStringLiteral("/mnt/");
    for (const QString &prefix : prefixes) {
        if (auto name = componentAfter(path, prefix))
            return name;
    }
    return std::nullopt;
}

} // namespace

ReadAccessProbe probeReadAccess(const QUrl &url)
{
    const QByteArray path = hasTextPath(url) ? QFile::encodeName(standardizedPath(url)) : nativePath(cleanedFileUrl(url));
    struct stat status;
    // A link whose target is gone passes here, because lstat looks at the link itself.
    if (::lstat(path.constData(), &status) != 0) {
        if (isPermissionError(errno))
            return ReadAccessProbe::denied(folderDisplayName(url));
        return ReadAccessProbe::missing();
    }
    // Only the open's permission is asked: what is not a file is for the reader to refuse.
    const platform::OpenedUserFile opened = platform::openUserFile(path, QFile::decodeName(path));
    if (opened.fd >= 0)
        ::close(opened.fd);
    else if (isPermissionError(opened.error))
        return ReadAccessProbe::denied(folderDisplayName(url));
    return ReadAccessProbe::readable();
}

std::optional<QString> folderDisplayName(const QUrl &url)
{
    const QString path = standardizedPath(url);
    // User folders go first, so a Documents folder kept on a mounted volume is shown as Documents
    // and not by the volume's name.
    if (auto name = userFolderName(path))
        return name;
    if (auto name = volumeName(path))
        return name;
    // "/srv/data/a.txt" has its last slash at 9, so the parent is "/srv/data" and the name "data";
    // "/a.txt" has it at 0 and gives none.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return std::nullopt;
    const QString parent = path.left(slash);
    const QString name = parent.mid(parent.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace tolvane
