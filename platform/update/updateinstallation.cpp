/*
 * Decides whether a program's folder may be replaced as a whole, and replaces it with an unpacked
 * update. Both rest on a marker file inside the folder: its first line identifies an installation,
 * the others list the paths that belong to it, and a folder holding anything else is refused.
 * installStagedApplication runs the location and ownership checks itself, copies the staged tree
 * to a sibling of the installation and then exchanges the two by renaming, so the live folder is
 * not rewritten file by file. Failed checks and steps leave as an UpdateError thrown by fail.
 */
#include "platform/update/updateinstallation.h"

#include "platform/platformlogging.h"
#include "platform/update/updateerror.h"
#include "platform/userfiles/userfileopen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcInstall, "Updates")

namespace tolvane::platform {

namespace {

[[noreturn]] void fail(UpdateErrorCode code, const char *key, const QString &detail)
{
    throw UpdateError(code, QString::fromLatin1(key), detail);
}

// Changing the entries of a folder takes write and search permission together, so both bits are
// asked for at once.
bool writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// lstat does not follow a link in the last component, so a symbolic link to a folder does not
// count as a folder.
bool isDirectory(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Accepts a regular file with its owner's execute bit set; a link to a program is refused, as in
// isDirectory.
bool isExecutableFile(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IXUSR);
}

// Folders that hold more than one program; replacing one would take others with it.
bool isSharedFolder(const QString &folder)
{
    static const QStringList shared = { QStringLiteral("/"), QStringLiteral("/usr"), QStringLiteral("/usr/local"), QStringLiteral("/opt"),
        QStringLiteral("/bin"), QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin"), QStringLiteral("/snap"), QStringLiteral("/home"),
        QStringLiteral("/tmp"), QStringLiteral("/var"), QStringLiteral("/etc") };
    // Cleaning makes spellings comparable: "/opt/" becomes "/opt" and matches, while "/opt/app"
    // does not, because only the listed folders themselves are shared, not what lies below them.
    const QString clean = QDir::cleanPath(folder);
    return shared.contains(clean) || clean == QDir::cleanPath(QDir::homePath()) || clean == QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local"));
}

bool readableFolder(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), R_OK | X_OK) == 0;
}

// A marker line that names something inside the folder.
bool isInsidePath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return false;
    // Judged by text alone, without touching the disk: "lib/a.so" passes, while "a//b" and "a/"
    // yield an empty part and "a/../b" is refused even though it would stay inside.
    const QStringList parts = path.split(QLatin1Char('/'));
    return std::none_of(
        parts.begin(), parts.end(), [](const QString &part) { return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."); });
}

// The first item below folder (relative to it) that listed does not name and
// that is not a real folder on the way to a listed path; an unreadable folder
// counts as such an item, since what it holds cannot be seen.
std::optional<QString> firstUnlisted(const QString &folder, const QSet<QString> &listed)
{
    // Collects the folders leading to each listed path, so a marker need not name them:
    // "lib/qt/a.so" adds "lib/qt" and then "lib".
    QSet<QString> parents;
    for (const QString &path : listed) {
        for (qsizetype slash = path.lastIndexOf(QLatin1Char('/')); slash > 0; slash = path.lastIndexOf(QLatin1Char('/'), slash - 1))
            parents.insert(path.left(slash));
    }
    // The iterator does not report the folder it starts from, and an unreadable one would look
    // empty and so fully listed.
    if (!readableFolder(folder))
        return QStringLiteral(".");
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        const QFileInfo info = it.fileInfo();
        // isDir follows links, so links are excluded explicitly; a link to a folder passes only
        // when the marker lists the link itself.
        const bool realFolder = info.isDir() && !info.isSymLink();
        if (realFolder && !readableFolder(path))
            return relative;
        // Listing a folder does not cover its contents: the iteration goes on into it and each
        // item there needs its own entry.
        if (listed.contains(relative) || (realFolder && parents.contains(relative)))
            continue;
        return relative;
    }
    return std::nullopt;
}

void copyTree(const QString &from, const QString &to)
{
    // mkdir fails when the target already exists, so the copy never mixes with other contents.
    if (::mkdir(QFile::encodeName(to).constData(), 0755) != 0)
        fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot create the copy: %1").arg(qt_error_string(errno)));
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("link in the staged folder"));
        if (info.isDir()) {
            if (!QDir().mkpath(target))
                fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot create a folder of the copy"));
        } else if (!QFile::copy(path, target)) { // Not a user path: the update's own staged folder, links refused above.
            fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot copy a file of the update"));
        }
        // mkpath creates folders with default permissions, so the source's are carried over here.
        QFile::setPermissions(target, info.permissions());
    }
}

// A fresh name beside folder that nothing uses yet.
QString siblingName(const QString &folder, const char *role)
{
    // The new name lies in the same parent folder, because rename cannot move a folder across file
    // systems. For "/opt/app" and the role "update" the pattern is "/opt/.app.update-XXXXXX",
    // whose last six characters mkdtemp fills in.
    const QFileInfo info(folder);
    QByteArray pattern = QFile::encodeName(info.dir().filePath(QStringLiteral(".%1.%2-XXXXXX").arg(info.fileName(), QLatin1String(role))));
    if (!::mkdtemp(pattern.data()))
        fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot reserve a name: %1").arg(qt_error_string(errno)));
    ::rmdir(pattern.constData());
    // Nothing exists under the returned name any more, which copyTree relies on, since its mkdir
    // must create the folder.
    return QFile::decodeName(pattern);
}

} // namespace

// No value means that the folder is no installation; an empty set means a valid marker that lists
// no usable path. Callers must keep the two apart.
std::optional<QSet<QString>> installationMarkerFiles(const QString &folder)
{
    // A marker lists a few hundred paths; a file far larger is not one.
    constexpr qint64 markerLimit = 1 << 20;
    const QString path = QDir(folder).filePath(QLatin1String(installationMarkerPath));
    const std::optional<QByteArray> text = readUserFile(path, markerLimit, nullptr, LastLink::refuse);
    if (!text)
        return std::nullopt;
    const QList<QByteArray> lines = text->split('\n');
    // split gives at least one element even for an empty file, so front is valid. The header has
    // to match the whole first line exactly.
    if (lines.front() != installationMarkerHeader)
        return std::nullopt;
    QSet<QString> files;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QFile::decodeName(lines.at(i));
        // Drops the empty piece after a final newline, and also any unacceptable path; an item
        // named only by such a line later counts as unlisted.
        if (isInsidePath(line))
            files.insert(line);
    }
    return files;
}

// Only derives paths and refuses nothing: "/opt/app/bin/tool" gives the folder "/opt/app" and the
// executable "bin/tool". A program in "/usr/bin" gives "/usr", which checkInstallLocation then
// rejects as shared.
UpdateInstallation UpdateInstallation::forExecutable(const QString &executablePath)
{
    const QFileInfo program(executablePath);
    QString folder = QDir::cleanPath(program.absolutePath());
    if (QFileInfo(folder).fileName() == QLatin1String("bin"))
        folder = QFileInfo(folder).path();
    UpdateInstallation installation;
    installation.folder = folder;
    installation.executable = QDir(folder).relativeFilePath(program.absoluteFilePath());
    return installation;
}

void checkInstallLocation(const UpdateInstallation &installation)
{
    const QString folder = QDir::cleanPath(installation.folder);
    if (!QDir::isAbsolutePath(folder) || isSharedFolder(folder) || !isDirectory(folder) || installation.executable.isEmpty()
        || installation.executable.startsWith(QLatin1String("..")) || !isExecutableFile(QDir(folder).filePath(installation.executable)))
        fail(UpdateErrorCode::installLocationUnsupported, "update.error.location", QStringLiteral("not an application folder of its own"));
    if (!installationMarkerFiles(folder))
        fail(UpdateErrorCode::installLocationUnsupported, "update.error.location", QStringLiteral("no installation marker"));
    // The parent must be writable too, because the copy is created beside the folder and the
    // renames change the parent's entries.
    if (!writable(folder) || !writable(QFileInfo(folder).absolutePath()))
        fail(UpdateErrorCode::installLocationNotWritable, "update.error.location", QStringLiteral("installation folder not writable"));
}

// The replaced folder is deleted after the swap, so a foreign item in it would be lost; this check
// refuses such a folder beforehand.
void checkOwnFolder(const UpdateInstallation &installation, const QString &staged)
{
    const QString folder = QDir::cleanPath(installation.folder);
    std::optional<QSet<QString>> listed = installationMarkerFiles(folder);
    if (!listed)
        fail(UpdateErrorCode::installLocationUnsupported, "update.error.location", QStringLiteral("no installation marker"));
    // Paths that only the update lists are accepted as well: an existing "b" does not block when
    // the installed marker names just "a" but the staged one names "a" and "b". A staged folder
    // without a marker adds nothing.
    if (const std::optional<QSet<QString>> incoming = installationMarkerFiles(staged))
        listed->unite(*incoming);
    if (firstUnlisted(folder, *listed))
        fail(
            UpdateErrorCode::installLocationUnsupported, "update.error.location", QStringLiteral("the folder holds items that are not the installation's own"));
}

QString stagedApplication(const QString &staging, const UpdateInstallation &installation)
{
    // Hidden and system entries count too, so a dot file beside the application folder makes two
    // items and fails.
    const QStringList items = QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (items.size() != 1)
        fail(UpdateErrorCode::validationFailed, "update.error.validation", QStringLiteral("the archive holds %1 top-level items").arg(items.size()));
    const QString application = QDir(staging).filePath(items.front());
    if (!isDirectory(application))
        fail(UpdateErrorCode::validationFailed, "update.error.validation", QStringLiteral("the archive holds no application folder"));
    // The program must sit at the same relative path as in the current installation, since the new
    // folder takes over the old one's place.
    if (!isExecutableFile(QDir(application).filePath(installation.executable)))
        fail(UpdateErrorCode::validationFailed, "update.error.validation", QStringLiteral("the application folder lacks its program"));
    // What the update installs must be its own folder again.
    const std::optional<QSet<QString>> listed = installationMarkerFiles(application);
    if (!listed)
        fail(UpdateErrorCode::validationFailed, "update.error.validation", QStringLiteral("the application folder lacks the installation marker"));
    // With unlisted items installed, checkOwnFolder could refuse the folder at the next update.
    if (firstUnlisted(application, *listed))
        fail(UpdateErrorCode::validationFailed, "update.error.validation", QStringLiteral("the installation marker does not list every item"));
    return application;
}

void installStagedApplication(const QString &staged, const UpdateInstallation &installation)
{
    // Both checks come before the first write, so a refusal leaves nothing to undo.
    checkInstallLocation(installation);
    checkOwnFolder(installation, staged);
    const QString folder = QDir::cleanPath(installation.folder);
    const QString incoming = siblingName(folder, "update");
    // Set before copying, so that a copy that fails halfway is removed as well.
    auto removeIncoming = qScopeGuard([&incoming] { QDir(incoming).removeRecursively(); });
    copyTree(staged, incoming);

    const QByteArray current = QFile::encodeName(folder);
    const QByteArray next = QFile::encodeName(incoming);
    // The exchange is atomic: the installation path names either the complete old tree or the
    // complete new one.
    if (::renameat2(AT_FDCWD, next.constData(), AT_FDCWD, current.constData(), RENAME_EXCHANGE) != 0) {
        // These two codes are taken as a missing exchange and lead to the fallback; any other
        // error ends the installation with the old folder untouched.
        if (errno != EINVAL && errno != ENOSYS)
            fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot swap the folders: %1").arg(qt_error_string(errno)));
        // File systems without the exchange: two renames, the first one undone on failure.
        const QByteArray old = QFile::encodeName(siblingName(folder, "old"));
        // The old folder has to move away first, since rename cannot replace a folder that is not
        // empty.
        if (::rename(current.constData(), old.constData()) != 0)
            fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot move the old folder: %1").arg(qt_error_string(errno)));
        if (::rename(next.constData(), current.constData()) != 0) {
            // Saved before the undoing rename, which may overwrite errno, so that the message
            // reports the original cause.
            const int error = errno;
            if (::rename(old.constData(), current.constData()) != 0)
                qCCritical(lcInstall) << "The old installation could not be put back";
            fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot move the new folder: %1").arg(qt_error_string(error)));
        }
        // The copy now carries the installation's name, so nothing is left under incoming for the
        // guard to remove.
        removeIncoming.dismiss();
        // The new installation is already in place, so leftovers of the old one are logged and not
        // treated as a failure.
        if (!QDir(QFile::decodeName(old)).removeRecursively())
            qCWarning(lcInstall) << "The replaced installation could not be removed completely";
        return;
    }
    // incoming now names the old installation; the guard removes it.
    if (!QDir(incoming).removeRecursively())
        qCWarning(lcInstall) << "The replaced installation could not be removed completely";
    // The removal was just attempted, with its result logged; the guard would only repeat it.
    removeIncoming.dismiss();
}

} // namespace tolvane::platform
