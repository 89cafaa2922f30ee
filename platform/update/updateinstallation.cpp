#include "platform/update/updateinstallation.h"

#include "platform/platformlogging.h"
#include "platform/update/updateerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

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

bool writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

bool isDirectory(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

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
    const QString clean = QDir::cleanPath(folder);
    return shared.contains(clean) || clean == QDir::cleanPath(QDir::homePath()) || clean == QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local"));
}

void copyTree(const QString &from, const QString &to)
{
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
        } else if (!QFile::copy(path, target)) {
            fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot copy a file of the update"));
        }
        QFile::setPermissions(target, info.permissions());
    }
}

// A fresh name beside folder that nothing uses yet.
QString siblingName(const QString &folder, const char *role)
{
    const QFileInfo info(folder);
    QByteArray pattern = QFile::encodeName(info.dir().filePath(QStringLiteral(".%1.%2-XXXXXX").arg(info.fileName(), QLatin1String(role))));
    if (!::mkdtemp(pattern.data()))
        fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot reserve a name: %1").arg(qt_error_string(errno)));
    ::rmdir(pattern.constData());
    return QFile::decodeName(pattern);
}

} // namespace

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
    if (!writable(folder) || !writable(QFileInfo(folder).absolutePath()))
        fail(UpdateErrorCode::installLocationNotWritable, "update.error.location", QStringLiteral("installation folder not writable"));
}

QString stagedApplication(const QString &staging, const UpdateInstallation &installation)
{
    const QStringList items = QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (items.size() != 1)
        fail(UpdateErrorCode::validationFailed, "update.error.validation", QStringLiteral("the archive holds %1 top-level items").arg(items.size()));
    const QString application = QDir(staging).filePath(items.front());
    if (!isDirectory(application))
        fail(UpdateErrorCode::validationFailed, "update.error.validation", QStringLiteral("the archive holds no application folder"));
    if (!isExecutableFile(QDir(application).filePath(installation.executable)))
        fail(UpdateErrorCode::validationFailed, "update.error.validation", QStringLiteral("the application folder lacks its program"));
    return application;
}

void installStagedApplication(const QString &staged, const UpdateInstallation &installation)
{
    checkInstallLocation(installation);
    const QString folder = QDir::cleanPath(installation.folder);
    const QString incoming = siblingName(folder, "update");
    auto removeIncoming = qScopeGuard([&incoming] { QDir(incoming).removeRecursively(); });
    copyTree(staged, incoming);

    const QByteArray current = QFile::encodeName(folder);
    const QByteArray next = QFile::encodeName(incoming);
    if (::renameat2(AT_FDCWD, next.constData(), AT_FDCWD, current.constData(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot swap the folders: %1").arg(qt_error_string(errno)));
        // File systems without the exchange: two renames, the first one undone on failure.
        const QByteArray old = QFile::encodeName(siblingName(folder, "old"));
        if (::rename(current.constData(), old.constData()) != 0)
            fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot move the old folder: %1").arg(qt_error_string(errno)));
        if (::rename(next.constData(), current.constData()) != 0) {
            const int error = errno;
            if (::rename(old.constData(), current.constData()) != 0)
                qCCritical(lcInstall) << "The old installation could not be put back";
            fail(UpdateErrorCode::installFailed, "update.error.install", QStringLiteral("cannot move the new folder: %1").arg(qt_error_string(error)));
        }
        removeIncoming.dismiss();
        if (!QDir(QFile::decodeName(old)).removeRecursively())
            qCWarning(lcInstall) << "The replaced installation could not be removed completely";
        return;
    }
    // incoming now names the old installation; the guard removes it.
    if (!QDir(incoming).removeRecursively())
        qCWarning(lcInstall) << "The replaced installation could not be removed completely";
    removeIncoming.dismiss();
}

} // namespace tolvane::platform
