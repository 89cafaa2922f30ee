/*
 * Judges an executable's location by comparing its path with folder prefixes, and asks about the
 * volume only when none matches. User name, folders and the volume check arrive in a context, so
 * the decision can run on other values than the process's own. The form without arguments fills
 * that context from the running process.
 */
#include "app/session/installlocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tolvane {

namespace {

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // Cleaning drops a trailing slash; the separator added below then keeps
    // /home/ann/Downloads2/app from counting as inside /home/ann/Downloads.
    const QString cleaned = QDir::cleanPath(folder);
    return path == cleaned || path.startsWith(cleaned + QLatin1Char('/'));
}

QString currentUserName()
{
    if (const struct passwd *entry = getpwuid(getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace

std::optional<bool> volumeIsReadOnly(const QString &path)
{
    struct statvfs info;
    if (statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return (info.f_flag & ST_RDONLY) != 0;
}

InstallLocationContext currentInstallLocationContext()
{
    return {
        currentUserName(),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
#ifdef TOLVANE_BUILD_TREE
        QStringLiteral(TOLVANE_BUILD_TREE),
#else
        QString(),
#endif
        volumeIsReadOnly,
    };
}

bool isTransientInstallLocation(const QString &executablePath, const InstallLocationContext &context)
{
    const QString canonical = QFileInfo(executablePath).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; such a path is only tidied as
    // text, its links unresolved.
    const QString path = canonical.isEmpty() ? QDir::cleanPath(executablePath) : canonical;
    const QStringList removableRoots = {
        QStringLiteral("/media/") + context.userName,
        QStringLiteral("/run/media/") + context.userName,
        QStringLiteral("/mnt"),
    };
    for (const QString &root : removableRoots) {
        if (path.startsWith(root + QLatin1Char('/')))
            return true;
    }
    if (isInside(path, context.downloadsFolder) || isInside(path, context.buildTree))
        return true;
    // An unset check, like an unknown answer, counts as not read-only.
    return context.isReadOnlyVolume && context.isReadOnlyVolume(path).value_or(false);
}

bool isInTransientInstallLocation()
{
    return isTransientInstallLocation(QCoreApplication::applicationFilePath(), currentInstallLocationContext());
}

} // namespace tolvane
