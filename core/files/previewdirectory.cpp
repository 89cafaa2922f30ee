#include "core/files/previewdirectory.h"

#include "core/base/logging.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

TOLVANE_CORE_LOGGING_CATEGORY(lcCleanup, "Cleanup")

namespace tolvane {

namespace {

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Gives the owner full access to every folder from path down (links are not
// followed), so that folders unpacked read-only can be emptied.
void makeFoldersWritable(const std::filesystem::path &path)
{
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, error)))
        return;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::directory_iterator it(path, error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error))
        makeFoldersWritable(it->path());
}

} // namespace

PreviewDirectory::PreviewDirectory(const QUrl &parent)
{
    const QString parentPath = parent.toLocalFile();
    // Not a local absolute path: never fall back to the working directory.
    if (!QDir::isAbsolutePath(parentPath))
        throw std::filesystem::filesystem_error("Cannot create scratch directory", nativePath(parentPath), std::make_error_code(std::errc::invalid_argument));
    const QString name = QStringLiteral(".Tolvane-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString path = QDir(parentPath).filePath(name);
    const QByteArray encoded = QFile::encodeName(path);
    // mkdir does not create missing parents; chmod makes the mode exact whatever the umask.
    if (::mkdir(encoded.constData(), 0700) != 0)
        throw std::filesystem::filesystem_error("Cannot create scratch directory", nativePath(path), std::error_code(errno, std::generic_category()));
    if (::chmod(encoded.constData(), 0700) != 0) {
        const std::error_code error(errno, std::generic_category());
        ::rmdir(encoded.constData());
        throw std::filesystem::filesystem_error("Cannot create scratch directory", nativePath(path), error);
    }
    m_url = QUrl::fromLocalFile(path);
}

PreviewDirectory::~PreviewDirectory()
{
    const QString path = m_url.toLocalFile();
    std::error_code error;
    // remove_all never follows symbolic links found inside.
    auto removed = std::filesystem::remove_all(nativePath(path), error);
    if (error) {
        makeFoldersWritable(nativePath(path));
        error.clear();
        removed = std::filesystem::remove_all(nativePath(path), error);
    }
    if (!error && removed == 0)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (error)
        qCCritical(lcCleanup, "%s", qPrintable(QString::fromStdString(error.message())));
}

} // namespace tolvane
