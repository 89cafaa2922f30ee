// Extraction of ArchiveInspector: unpack into a scratch directory inside the
// destination (ZIP members with the framework's reader, other archives with
// the system tool, checked against the listing), then move the top-level
// items into place.
#include "core/base/logging.h"
#include "core/files/pathname.h"
#include "core/files/previewdirectory.h"
#include "core/inspectors/archiveinspector.h"
#include "core/inspectors/archivepathrules.h"
#include "core/inspectors/inspectioncommand.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/inspectorsupport_p.h"
#include "core/inspectors/singlecompressedfile.h"
#include "core/inspectors/systemtarlisting.h"
#include "core/inspectors/ziparchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

TOLVANE_CORE_LOGGING_CATEGORY(lcExtraction, "Extraction")

namespace tolvane {

namespace {

constexpr std::chrono::seconds unpackTimeout(300);
constexpr qint64 unpackOutputLimit = 33554432;

// Links and members whose names the path rules refuse are never unpacked:
// asking for one, or for a folder or archive that holds one, is refused.
void refuseUnextractable(const std::vector<ArchiveEntry> &entries, const std::optional<ArchiveEntry> &requested)
{
    for (const ArchiveEntry &entry : entries) {
        if (!entry.isLink && !entry.hasRefusedName)
            continue;
        if (!requested || entry.path == requested->path || entry.path.startsWith(requested->path + QLatin1Char('/')))
            throw InspectionError(entry.isLink ? QStringLiteral("archive.links") : QStringLiteral("archive.invalid_path"));
    }
}

QList<QByteArray> entryNames(const QByteArray &folder);

struct StagedItem
{
    // Relative to the staging folder, as the file system's bytes.
    QByteArray relative;
    struct stat status;
};

// Every item below folder with its lstat, walked by bytes so that a name that
// is not UTF-8 is the item it names; links are not followed.
std::vector<StagedItem> stagedItems(const QByteArray &folder)
{
    std::vector<StagedItem> items;
    std::vector<QByteArray> pending { QByteArray() };
    while (!pending.empty()) {
        const QByteArray below = pending.back();
        pending.pop_back();
        for (const QByteArray &name : entryNames(below.isEmpty() ? folder : folder + '/' + below)) {
            StagedItem item { below.isEmpty() ? name : below + '/' + name, {} };
            if (::lstat((folder + '/' + item.relative).constData(), &item.status) != 0)
                throw std::system_error(errno, std::generic_category());
            if (S_ISDIR(item.status.st_mode))
                pending.push_back(item.relative);
            items.push_back(std::move(item));
        }
    }
    return items;
}

// The tool reads the archive with its own parser; whatever it made of it, a
// link or special file in the result is refused before anything moves.
void refuseSpecialFiles(const QString &staging)
{
    for (const StagedItem &item : stagedItems(QFile::encodeName(staging))) {
        if (!(S_ISREG(item.status.st_mode) || S_ISDIR(item.status.st_mode)))
            throw InspectionError(QStringLiteral("archive.links"));
    }
}

// The tool gives directories the archive's modes, so a read-only one would
// keep the staging directory from being removed; owner access is put back
// before it goes.
void makeRemovable(const QString &directory)
{
    const QByteArray encoded = QFile::encodeName(directory);
    struct stat status
    {
    };
    if (::lstat(encoded.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return;
    if ((status.st_mode & S_IRWXU) != S_IRWXU)
        ::chmod(encoded.constData(), (status.st_mode & 07777) | S_IRWXU);
    const QStringList children = QDir(directory).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
    for (const QString &child : children)
        makeRemovable(QDir(directory).filePath(child));
}

bool exists(const QByteArray &path)
{
    struct stat status
    {
    };
    return ::lstat(path.constData(), &status) == 0;
}

// Moves from to to (paths as the file system takes them), failing instead of
// replacing anything at to.
bool moveWithoutReplacing(const QByteArray &source, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without the flag: test, then rename.
    return !exists(target) && ::rename(source.constData(), target.constData()) == 0;
}

// The names in folder as the file system gives them, "." and ".." left out:
// names that are not UTF-8 keep their bytes.
QList<QByteArray> entryNames(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        throw std::system_error(errno, std::generic_category());
    const auto closer = qScopeGuard([dir] { ::closedir(dir); });
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                throw std::system_error(errno, std::generic_category());
            break;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
    }
    return names;
}

bool isAtOrBelow(const QString &path, const QString &top)
{
    return path == top || path.startsWith(top + QLatin1Char('/'));
}

// Creates a file that must not exist yet, never through a link.
int createFile(const QString &target)
{
    // Not a user path: a new file made in the extraction folder, never one there.
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throw FileError(FileErrorCode::fileWriteUnknown, target);
    return fd;
}

void writeAll(int fd, const char *bytes, qint64 count, const QString &target)
{
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, size_t(count));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw FileError(FileErrorCode::fileWriteUnknown, target);
        bytes += written;
        count -= written;
    }
}

// ZIP members are written by the reader that listed them, from the central
// directory's names and with the checked bytes a member read returns; the
// tool would read local headers, or another format in the same file.
void unpackZip(const ZipArchive &zip, const std::vector<ArchiveEntry> &entries, const std::optional<ArchiveEntry> &requested, const QString &staging,
    const std::stop_token &stop)
{
    const QDir root(staging);
    for (const ArchiveEntry &member : entries) {
        if (requested && !isAtOrBelow(member.path, requested->path))
            continue;
        throwIfCancelled(stop);
        const QString target = root.filePath(member.path);
        if (member.isDirectory) {
            if (!root.mkpath(member.path))
                throw FileError(FileErrorCode::fileWriteUnknown, member.path);
            continue;
        }
        if (!root.mkpath(QFileInfo(member.path).path()))
            throw FileError(FileErrorCode::fileWriteUnknown, member.path);
        const int fd = createFile(target);
        try {
            zip.write(
                member.path, [fd, &target](const char *bytes, qint64 count) { writeAll(fd, bytes, count, target); }, stop);
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0)
            throw FileError(FileErrorCode::fileWriteUnknown, target);
    }
}

[[noreturn]] void differsFromListing(const QString &path)
{
    qCWarning(lcExtraction) << "The archive tool's result differs from the listing";
    throw InspectionError(QStringLiteral("inspection.command_failed"), path);
}

// The tool chooses the format by content and may read the file differently
// from the listing: every staged item must be a listed entry of the same
// kind and size (for one entry, that entry, a folder above it or an item
// below it), and every listed entry asked for must be there, or nothing moves.
void checkAgainstListing(const QString &staging, const std::vector<ArchiveEntry> &entries, const std::optional<ArchiveEntry> &requested)
{
    QHash<QString, const ArchiveEntry *> listed;
    for (const ArchiveEntry &entry : entries)
        listed.insert(entry.path.normalized(QString::NormalizationForm_C), &entry);
    const QString top = requested ? requested->path.normalized(QString::NormalizationForm_C) : QString();
    QSet<QString> staged;
    for (const StagedItem &item : stagedItems(QFile::encodeName(staging))) {
        // A name that is not UTF-8 keeps its bytes marked, so it is no listed member.
        const QString relative = displayName(item.relative).normalized(QString::NormalizationForm_C);
        const ArchiveEntry *entry = listed.value(relative);
        const bool isDir = S_ISDIR(item.status.st_mode);
        const bool placed = !requested || isAtOrBelow(relative, top) || top.startsWith(relative + QLatin1Char('/'));
        const bool sameKind = entry && entry->isDirectory == isDir && !entry->isLink;
        const bool sameSize = entry && (entry->isDirectory || !entry->bytes || *entry->bytes == item.status.st_size);
        if (!placed || !sameKind || !sameSize)
            differsFromListing(relative);
        staged.insert(relative);
    }
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        if (!it.value()->isLink && (!requested || isAtOrBelow(it.key(), top)) && !staged.contains(it.key()))
            differsFromListing(it.key());
    }
}

void writeSingleFile(const QString &archive, const QString &target, const std::stop_token &stop)
{
    const int fd = createFile(target);
    try {
        decompressSingleFile(archive, std::numeric_limits<qint64>::max(), InspectionCommand::OutputTarget::file(fd), stop);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        throw FileError(FileErrorCode::fileWriteUnknown, target);
}

// Creates the file of one member in staging and hands its descriptor to write.
void writeOneFile(const ArchiveEntry &entry, const QString &staging, const std::function<void(int)> &write)
{
    const QDir root(staging);
    if (!root.mkpath(QFileInfo(entry.path).path()))
        throw FileError(FileErrorCode::fileWriteUnknown, entry.path);
    const QString target = root.filePath(entry.path);
    const int fd = createFile(target);
    try {
        write(fd);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        throw FileError(FileErrorCode::fileWriteUnknown, target);
}

// One file alone: it may be a hard link, whose target the tool would not
// unpack (tar), or a name whose data another name holds (newc cpio), so the
// data it reads as is written under its name.
void unpackOneFile(const QString &archive, const ArchiveEntry &entry, const QString &staging, const std::stop_token &stop)
{
    writeOneFile(entry, staging, [&](int fd) {
        QTemporaryFile list;
        const InspectionCommand run = runSystemArchiveTool(QStringList { QStringLiteral("-xOf"), archive } + memberSelection(entry.source, list), unpackTimeout,
            std::numeric_limits<qint64>::max(), InspectionCommand::OutputTarget::file(fd), stop);
        if (run.status != 0)
            throw InspectionError(QStringLiteral("inspection.command_failed"), run.diagnostics);
    });
}

} // namespace

void ArchiveInspector::unpack(const std::optional<Entry> &entry, const QString &staging, const std::stop_token &stop) const
{
    if (m_storage == Storage::raw) {
        if (m_entries.empty())
            throw InspectionError(QStringLiteral("archive.unreadable"));
        writeSingleFile(archivePath(), QDir(staging).filePath(m_entries.front().path), stop);
        return;
    }
    if (m_storage == Storage::zip && m_zip) {
        unpackZip(*m_zip, m_entries, entry, staging, stop);
        return;
    }
    const bool alone = entry && !entry->isDirectory && (entry->sharesData || m_replacesMembers);
    if (alone && m_storage == Storage::tar) {
        // At the listing's own offset: the tool would unpack every member of a path listed twice.
        writeOneFile(*entry, staging, [&](int fd) {
            const QString target = QDir(staging).filePath(entry->path);
            readTarMember(*entry, [fd, &target](const QByteArray &piece) { writeAll(fd, piece.constData(), piece.size(), target); }, stop);
        });
        checkAgainstListing(staging, m_entries, entry);
        return;
    }
    if (alone) {
        unpackOneFile(archivePath(), *entry, staging, stop);
        checkAgainstListing(staging, m_entries, entry);
        return;
    }
    QStringList arguments = { QStringLiteral("-xf"), archivePath(), QStringLiteral("-C"), staging, QStringLiteral("--no-same-owner"),
        QStringLiteral("--no-same-permissions"), QStringLiteral("--no-mac-metadata"), QStringLiteral("--no-xattrs"), QStringLiteral("--no-acls"),
        QStringLiteral("--no-fflags") };
    // A path listed twice is unpacked over the earlier one, as the listing shows the later.
    if (!m_replacesMembers)
        arguments << QStringLiteral("-k");
    QTemporaryFile list;
    if (entry)
        arguments << memberSelection(entry->path, list);
    const InspectionCommand run = runSystemArchiveTool(arguments, unpackTimeout, unpackOutputLimit, InspectionCommand::OutputTarget::memory(), stop);
    if (run.status != 0)
        throw InspectionError(QStringLiteral("inspection.command_failed"), run.diagnostics);
    checkAgainstListing(staging, m_entries, entry);
}

void ArchiveInspector::extract(const std::optional<Entry> &entry, const QUrl &destination, std::stop_token stop) const
{
    refuseUnextractable(m_entries, entry);
    const auto staging = std::make_unique<PreviewDirectory>(destination);
    const QString stagingPath = staging->url().toLocalFile();
    const auto removable = qScopeGuard([&stagingPath] { makeRemovable(stagingPath); });
    unpack(entry, stagingPath, stop);
    refuseSpecialFiles(stagingPath);
    throwIfCancelled(stop);

    // Names go from the staging folder to the destination by their bytes: one
    // that is not UTF-8 has no text form that names it.
    const QByteArray staged = QFile::encodeName(stagingPath) + '/';
    const QByteArray target = nativePath(destination) + '/';
    const QList<QByteArray> items = entryNames(QFile::encodeName(stagingPath));
    for (const QByteArray &item : items) {
        if (exists(target + item))
            throw InspectionError(QStringLiteral("archive.conflict"));
    }
    QList<QByteArray> moved;
    for (const QByteArray &item : items) {
        if (moveWithoutReplacing(staged + item, target + item)) {
            moved << item;
            continue;
        }
        const int error = errno;
        // Put back what already moved, so a failure leaves the destination as it was.
        for (const QByteArray &back : moved) {
            if (!moveWithoutReplacing(target + back, staged + back))
                qCWarning(lcExtraction) << "An extracted item could not be taken back after a failed move";
        }
        if (error == EEXIST || error == ENOTEMPTY)
            throw InspectionError(QStringLiteral("archive.conflict"));
        throw std::system_error(error, std::generic_category());
    }
}

} // namespace tolvane
