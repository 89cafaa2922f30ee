/*
 * Counts the entries below a folder by kind, lists a single folder level, and finds the branch and
 * change count of a git working copy. For a census, scan creates a Census whose thread runs walk
 * and overwrites a one-value slot, which next empties under the same mutex; errors reach the
 * reader the same way. One table of extensions feeds both the lookup by decoded name and the
 * quicker one by raw bytes. gitStatus runs a helper program, parses its text, and turns to the
 * HEAD file when that fails.
 */
#include "core/inspectors/folderscanner.h"

#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/inspectors/boundedfile.h"
#include "core/inspectors/inspectioncommand.h"
#include "core/inspectors/inspectionerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fts.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TOLVANE_GIT_STATUS_HELPER
#define TOLVANE_GIT_STATUS_HELPER "tolvane-git-status"
#endif
#ifndef TOLVANE_LIB_TO_BIN
// Taken relative to the folder of the library that holds this code, not to the working directory;
// see statusHelperPath.
#define TOLVANE_LIB_TO_BIN "../bin"
#endif

namespace tolvane {

namespace {

constexpr std::chrono::milliseconds gitTimeout { 3000 };
// 4 MiB, passed to the helper run together with the timeout.
constexpr qint64 gitOutputLimit = 4194304;
constexpr qint64 headLimit = 4096;

struct KindRow
{
    FolderScanner::Kind kind;
    const char *raw;
    std::initializer_list<const char *> extensions;
};

const std::array<KindRow, 6> &kindTable()
{
    // Each row's initializer_list only refers to its array of extensions. Because the table has
    // static storage, those arrays last as long as it does, so references into it stay valid.
    static const std::array<KindRow, 6> table { {
        { FolderScanner::Kind::code, "code",
            { "swift", "c", "h", "m", "mm", "hpp", "cpp", "cs", "go", "rs", "ts", "tsx", "js", "jsx", "py", "java", "kt", "rb", "php", "sh", "zsh", "css",
                "scss", "html", "xml", "toml", "yaml", "yml", "json", "sql", "vue", "dart", "pl", "lua" } },
        { FolderScanner::Kind::documents, "documents",
            { "md", "markdown", "mdx", "txt", "rtf", "rtfd", "doc", "docx", "pdf", "odt", "xls", "xlsx", "xlsm", "csv", "tsv", "pages", "numbers", "key",
                "ppt", "pptx" } },
        { FolderScanner::Kind::images, "images",
            { "png", "gif", "jpg", "jpeg", "heic", "heif", "webp", "tiff", "tif", "svg", "icns", "ico", "bmp", "avif", "psd", "raw" } },
        { FolderScanner::Kind::media, "media", { "mp3", "wav", "flac", "mov", "m4a", "m4v", "mp4", "mkv", "webm", "aac", "aiff", "avi", "ogg" } },
        { FolderScanner::Kind::archives, "archives", { "zip", "tar", "gz", "tgz", "bz2", "tbz", "tbz2", "xz", "txz", "zst", "7z", "rar" } },
        { FolderScanner::Kind::other, "other", {} },
    } };
    return table;
}

// Turns the table round, from extension to kind. It is built once on first use, which the language
// makes safe across threads; census threads reach it through kindOfRawName. If two rows list the
// same extension, the earlier row keeps it.
const QHash<QString, FolderScanner::Kind> &kindsByExtension()
{
    static const QHash<QString, FolderScanner::Kind> map = [] {
        QHash<QString, FolderScanner::Kind> m;
        for (const KindRow &row : kindTable())
            for (const char *extension : row.extensions)
                if (!m.contains(QLatin1String(extension)))
                    m.insert(QLatin1String(extension), row.kind);
        return m;
    }();
    return map;
}

// The lower-cased text after the last dot of a name, empty for none; a
// leading dot alone (".profile") is no extension.
QString extensionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at index 0 or at the very end gives no extension: "archive.tar.gz" yields "gz", while
    // ".profile" and "name." yield nothing.
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1).toLower();
}

// kindForName on a file name as the file system gives it, without building
// texts for the common ASCII extensions.
// A sparse file can claim any size: the sum stops at the largest value and says so.
void addBytes(FolderScanner::Totals &totals, qint64 size)
{
    if (size <= 0)
        return;
    // Compares against the room left, since adding first could overflow a signed value. With 10
    // bytes of room, a size of 10 still fits and 11 saturates; after that any further positive
    // size lands here again.
    if (size > std::numeric_limits<qint64>::max() - totals.bytes) {
        totals.bytes = std::numeric_limits<qint64>::max();
        totals.bytesSaturated = true;
        return;
    }
    totals.bytes += size;
}

// Must agree with kindForName, which it spares the decoding of each name. Names are looked up by
// their bytes after the last dot, with A to Z lowered by hand: "Photo.JPG" becomes "jpg" and gives
// images.
FolderScanner::Kind kindOfRawName(const char *name, size_t length)
{
    static const std::unordered_map<std::string, FolderScanner::Kind> ascii = [] {
        std::unordered_map<std::string, FolderScanner::Kind> m;
        for (auto it = kindsByExtension().constBegin(); it != kindsByExtension().constEnd(); ++it)
            m.emplace(it.key().toStdString(), it.value());
        return m;
    }();
    const std::string_view text(name, length);
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == length)
        return FolderScanner::Kind::other;
    const std::string_view extension = text.substr(dot + 1);
    // Guards the 16-byte buffer below. The longest extension in the table, "markdown", has 8
    // letters, so a new entry longer than 16 would need both numbers raised.
    if (extension.size() > 16)
        return FolderScanner::Kind::other;
    char lower[16];
    for (size_t i = 0; i < extension.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(extension[i]);
        // Lower-casing beyond ASCII needs Unicode rules, so such a name goes through the decoded
        // lookup instead.
        if (c >= 0x80)
            return FolderScanner::kindForName(QFile::decodeName(QByteArray(name, qsizetype(length))));
        lower[i] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    // One buffer per thread, reused for each file, because the map is searched with a std::string.
    thread_local std::string key;
    key.assign(lower, extension.size());
    const auto found = ascii.find(key);
    return found == ascii.end() ? FolderScanner::Kind::other : found->second;
}

QString localText(const char *key, const char *fallback)
{
    const QString text = localizedString(key);
    // Getting the key itself back is taken to mean that there is no translation, and the built-in
    // text is used.
    return text == QLatin1String(key) ? QString::fromUtf8(fallback) : text;
}

struct ProjectMarker
{
    const char *key;
    const char *fallback;
    // Gets the lower-cased names of the folder, so the names compared against must be written in
    // lower case: "Dockerfile" is found as "dockerfile".
    bool (*matches)(const QSet<QString> &names);
};

bool hasName(const QSet<QString> &names, const char *name)
{
    return names.contains(QLatin1String(name));
}

const std::array<ProjectMarker, 7> &projectMarkers()
{
    // The order here is the order of the projects in a listing. Markers don't exclude each other:
    // a folder with Package.swift and Makefile is reported as Swift and Make.
    static const std::array<ProjectMarker, 7> markers { {
        { "project.swift", "Swift",
            [](const QSet<QString> &names) {
                if (hasName(names, "package.swift"))
                    return true;
                for (const QString &name : names)
                    if (name.endsWith(QLatin1String(".xcodeproj")))
                        return true;
                return false;
            } },
        { "project.node", "Node.js", [](const QSet<QString> &names) { return hasName(names, "package.json"); } },
        { "project.python", "Python", [](const QSet<QString> &names) { return hasName(names, "pyproject.toml") || hasName(names, "requirements.txt"); } },
        { "project.rust", "Rust", [](const QSet<QString> &names) { return hasName(names, "cargo.toml"); } },
        { "project.go", "Go", [](const QSet<QString> &names) { return hasName(names, "go.mod"); } },
        { "project.docker", "Docker", [](const QSet<QString> &names) { return hasName(names, "dockerfile"); } },
        { "project.make", "Make", [](const QSet<QString> &names) { return hasName(names, "makefile"); } },
    } };
    return markers;
}

// In order of preference, lower-cased: readme.md wins over readme.txt when a folder has both.
constexpr std::array<const char *, 3> readmeNames { "readme.md", "readme.markdown", "readme.txt" };

// Closes the traversal on each way out of walk, including the exceptions for cancellation and an
// unreadable root.
struct FtsCloser
{
    FTS *fts;
    ~FtsCloser() { ::fts_close(fts); }
};

struct DirCloser
{
    DIR *dir;
    // closedir also closes the descriptor given to fdopendir, so directory must not close it
    // again.
    ~DirCloser() { ::closedir(dir); }
};

} // namespace

QString FolderScanner::toRaw(Kind kind)
{
    for (const KindRow &row : kindTable())
        if (row.kind == kind)
            return QLatin1String(row.raw);
    return QStringLiteral("other");
}

// The reverse of toRaw. The comparison is exact, so "Code" gives nothing.
std::optional<FolderScanner::Kind> FolderScanner::kindFromRaw(QStringView raw)
{
    for (const KindRow &row : kindTable())
        if (raw == QLatin1String(row.raw))
            return row.kind;
    return std::nullopt;
}

FolderScanner::Kind FolderScanner::kindForName(const QString &fileName)
{
    return kindsByExtension().value(extensionOf(fileName), Kind::other);
}

FolderScanner::Totals FolderScanner::walk(const QString &folder, qint64 limit, const std::stop_token &stop, const std::function<void(const Totals &)> &report)
{
    return walk(QFile::encodeName(folder), limit, stop, report);
}

FolderScanner::Totals FolderScanner::walk(QByteArray root, qint64 limit, const std::stop_token &stop, const std::function<void(const Totals &)> &report)
{
    // fts_open takes a C string, which would end at an embedded zero byte and lead to a different
    // folder.
    if (root.isEmpty() || root.contains('\0'))
        throw InspectionError(QStringLiteral("folder.unreadable"));
    char *roots[] = { root.data(), nullptr };
    // The root is the folder a link given as the root leads to, as a listing of it reads it.
    FTS *fts = ::fts_open(roots, FTS_PHYSICAL | FTS_COMFOLLOW | FTS_NOCHDIR, nullptr);
    if (!fts)
        throw InspectionError(QStringLiteral("folder.unreadable"));
    const FtsCloser closer { fts };

    Totals totals;
    qint64 examined = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastReport = Clock::now();
    while (FTSENT *entry = ::fts_read(fts)) {
        // The root itself is not counted. Its first visit is passed over and its second ends the
        // walk; any other state, such as a plain file or a folder that can't be opened, means
        // there is nothing to take a census of.
        if (entry->fts_level == FTS_ROOTLEVEL) {
            if (entry->fts_info == FTS_D)
                continue;
            if (entry->fts_info == FTS_DP)
                break;
            throw InspectionError(QStringLiteral("folder.unreadable"));
        }
        // Directories come up twice, before and after their contents. Only the first visit counts,
        // so this one must be left out ahead of the limit check.
        if (entry->fts_info == FTS_DP)
            continue;
        if (entry->fts_info == FTS_DNR) {
            // The second visit of a directory already counted, whose entries could not be read.
            totals.isPartial = true;
            continue;
        }
        throwIfCancelled(stop);
        // Tested before counting, so a folder with exactly limit entries is still complete. With a
        // limit of 2, the third entry marks the totals partial and ends the walk.
        if (examined == limit) {
            totals.isPartial = true;
            break;
        }
        ++examined;
        switch (entry->fts_info) {
        case FTS_D:
            ++totals.folders;
            break;
        case FTS_SL:
        case FTS_SLNONE:
            break;
        // Entries without file information, read errors and directory cycles use up the limit but
        // add to neither files nor folders; the totals are only marked as partial.
        case FTS_NS:
        case FTS_ERR:
        case FTS_DC:
            totals.isPartial = true;
            break;
        // Everything that is neither folder nor link counts as a file, sockets and pipes included.
        // operator[] creates the key on first use, which keeps absent kinds out of the map.
        default: {
            ++totals.files;
            if (entry->fts_statp)
                addBytes(totals, qint64(entry->fts_statp->st_size));
            ++totals.counts[kindOfRawName(entry->fts_name, size_t(entry->fts_namelen))];
            break;
        }
        }
        // The clock is read only at every 256th entry to keep the loop cheap, and a report then
        // also needs 100 ms since the last one. A small folder may therefore produce no running
        // totals at all.
        if (examined % 256 == 0 && report) {
            const Clock::time_point now = Clock::now();
            if (now - lastReport >= std::chrono::milliseconds(100)) {
                report(totals);
                lastReport = now;
            }
        }
    }
    // A stop requested during the last entries must end in an error, not in totals that look
    // final.
    throwIfCancelled(stop);
    return totals;
}

FolderScanner::Census::Census(const QByteArray &folder, qint64 limit)
{
    // Started in the constructor body, when the mutex, condition and slot it uses already exist.
    // No exception may leave the thread function, as that would end the process, so each one is
    // stored for next.
    m_thread = std::jthread([this, folder, limit](std::stop_token stop) {
        auto publish = [this](const Totals &totals) {
            {
                const std::lock_guard lock(m_mutex);
                // Replaces totals nobody has taken yet: if reports for 256 and 512 entries come
                // before the reader wakes, it sees only the second. The lock is released before
                // the notification so that the woken reader can take it.
                m_slot = totals;
            }
            m_changed.notify_all();
        };
        try {
            Totals final = walk(folder, limit, stop, publish);
            const std::lock_guard lock(m_mutex);
            m_slot = std::move(final);
            m_finished = true;
        } catch (const CancellationError &) {
            const std::lock_guard lock(m_mutex);
            m_slot.reset();
            m_error = std::current_exception();
            m_finished = true;
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            // Drops running totals still waiting, since next looks at the slot first and would
            // deliver them ahead of the error.
            m_slot.reset();
            m_error = std::current_exception();
            m_finished = true;
        }
        m_changed.notify_all();
    });
}

FolderScanner::Census::~Census()
{
    // The join must come before the other members go, because the thread still uses them. The stop
    // request is noticed at the next entry, which keeps the wait short on a large tree.
    m_thread.request_stop();
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<FolderScanner::Totals> FolderScanner::Census::next()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_slot.has_value() || m_finished; });
    // The slot is looked at before the finished flag, because the final totals arrive together
    // with that flag and would otherwise be lost.
    if (m_slot) {
        std::optional<Totals> value = std::move(m_slot);
        // Moving out of an optional leaves it engaged, so without the reset the next call would
        // return at once with a moved-from value.
        m_slot.reset();
        return value;
    }
    if (m_error) {
        // Taken out as it is thrown, so the error is delivered once and later calls return
        // nothing.
        std::exception_ptr error = std::exchange(m_error, nullptr);
        std::rethrow_exception(error);
    }
    return std::nullopt;
}

// Returns without waiting for the walk; an unreadable folder shows up only when next is called.
std::unique_ptr<FolderScanner::Census> FolderScanner::scan(const QUrl &folder, qint64 limit)
{
    return std::make_unique<Census>(nativePath(folder), limit);
}

FolderScanner::Directory FolderScanner::directory(const QUrl &folder, const std::stop_token &stop)
{
    const QString path = folder.toLocalFile();
    const QByteArray encoded = nativePath(folder);
    if (encoded.isEmpty() || encoded.contains('\0'))
        throw FileError(FileErrorCode::fileReadNoSuchFile, path);
    const int fd = UserFile(encoded, path, UserFile::Kind::folder).release();
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        // Saved first because close may change errno. The descriptor is still ours here, as
        // fdopendir takes it over only when it succeeds.
        const int error = errno;
        ::close(fd);
        throw fileErrorForErrno(error, path);
    }
    const DirCloser closer { dir };

    const QString folderText = localText("folder.directory", "Folder");
    const QString linkText = localText("file.link", "Link");
    // Lives for one listing. The first file with an extension decides the category for the rest,
    // which saves a detection per file.
    QHash<QString, FileCategory> categoryByExtension;
    QSet<QString> names;
    QHash<QString, QUrl> readmes;
    Directory result;
    const QDir base(path);
    // Items are named by the bytes the file system gives, never by their shown text.
    const QByteArray prefix = encoded.endsWith('/') ? encoded : encoded + '/';

    for (;;) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end.
        // Clearing it before each call is what tells the two apart.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                throw fileErrorForErrno(errno, path);
            break;
        }
        const char *raw = entry->d_name;
        if (std::strcmp(raw, ".") == 0 || std::strcmp(raw, "..") == 0)
            continue;
        throwIfCancelled(stop);
        struct stat info {};
        // Looked up relative to the open directory, so renaming the folder meanwhile does no harm.
        // A link is described itself, not its target.
        if (::fstatat(::dirfd(dir), raw, &info, AT_SYMLINK_NOFOLLOW) != 0)
            throw fileErrorForErrno(errno, base.filePath(QFile::decodeName(raw)));

        Item item;
        item.name = displayName(raw);
        item.url = fileUrlFromNativePath(prefix + raw);
        item.isLink = S_ISLNK(info.st_mode);
        const bool isDirectory = S_ISDIR(info.st_mode);
        const QString lower = item.name.toLower();
        const QString extension = extensionOf(item.name);

        if (item.isLink) {
            // Folders, names without an extension, "zst" files and environment files are detected
            // one by one, as the extension doesn't settle their category; they also stay out of
            // the cache.
            item.category = FileCategory::unknown;
        } else if (isDirectory || extension.isEmpty() || extension == QLatin1String("zst") || isEnvironmentFile(item.url)) {
            item.category = detectFileCategory(item.url);
        } else {
            auto cached = categoryByExtension.constFind(extension);
            if (cached == categoryByExtension.constEnd())
                cached = categoryByExtension.insert(extension, detectFileCategory(item.url));
            item.category = *cached;
        }
        // Links are included, so a linked "package.json" marks a project and a linked ".git" sets
        // hasGit, whereas a linked readme is not offered.
        names.insert(lower);

        if (item.isLink) {
            item.kind = linkText;
        } else {
            if (!isDirectory && std::find(readmeNames.begin(), readmeNames.end(), lower) != readmeNames.end())
                readmes.insert(lower, item.url);
            // A directory whose category is not folder shows its extension, as a file does.
            item.kind = item.category == FileCategory::folder ? folderText : extension.toUpper();
        }
        if (item.kind.isEmpty())
            item.kind = QStringLiteral("\u2014");
        if (!isDirectory)
            item.size = qint64(info.st_size);
        // Nanoseconds are cut to whole milliseconds: 987654321 adds 987.
        item.modified = QDateTime::fromSecsSinceEpoch(qint64(info.st_mtim.tv_sec)).addMSecs(info.st_mtim.tv_nsec / 1000000);
        result.items.push_back(std::move(item));
    }

    for (const ProjectMarker &marker : projectMarkers())
        if (marker.matches(names))
            result.projects.append(localText(marker.key, marker.fallback));
    for (const char *name : readmeNames) {
        const auto found = readmes.constFind(QLatin1String(name));
        if (found != readmes.constEnd()) {
            result.readme = *found;
            break;
        }
    }
    result.hasGit = names.contains(QStringLiteral(".git"));
    return result;
}

std::optional<FolderScanner::GitStatus> FolderScanner::parseStatusOutput(QByteArrayView output)
{
    const QString text = QString::fromUtf8(output);
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || !lines.first().startsWith(QLatin1String("## ")))
        return std::nullopt;
    QString branch = lines.first().mid(3);
    const qsizetype dots = branch.indexOf(QLatin1String("..."));
    if (dots >= 0)
        branch.truncate(dots);
    // Before the first commit the line reads "No commits yet on main"; only the name is kept.
    branch.remove(QStringLiteral("No commits yet on "));
    GitStatus status;
    status.branch = branch;
    status.changes = int(lines.size() - 1);
    return status;
}

QString FolderScanner::branchFromHead(QByteArrayView head)
{
    const QString text = QString::fromUtf8(head).trimmed();
    const QLatin1String prefix("ref: refs/heads/");
    // "ref: refs/heads/feature/x" gives "feature/x", with the slash kept. Text without this prefix
    // is cut to its first 12 characters.
    if (text.startsWith(prefix))
        return text.mid(prefix.size());
    return text.left(12);
}

QString FolderScanner::statusHelperPath()
{
    Dl_info info {};
    // Asks the dynamic loader which file contains this very function, which gives the library's
    // place wherever it was installed. From /opt/t/lib, "../bin" leads to /opt/t/bin.
    if (::dladdr(reinterpret_cast<void *>(&FolderScanner::statusHelperPath), &info) == 0 || !info.dli_fname)
        return {};
    const QDir libraryFolder = QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir();
    const QStringList candidates { QLatin1String(TOLVANE_LIB_TO_BIN), QStringLiteral("../bin") };
    for (const QString &relative : candidates) {
        const QString path = QDir::cleanPath(libraryFolder.absoluteFilePath(relative + QLatin1Char('/') + QLatin1String(TOLVANE_GIT_STATUS_HELPER)));
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

FolderScanner::GitStatus FolderScanner::gitStatus(const QUrl &folder, const std::stop_token &stop)
{
    const QString path = folder.toLocalFile();
    std::exception_ptr failure;
    QString failureText;
    try {
        const QString helper = statusHelperPath();
        if (helper.isEmpty())
            throw InspectionError(QStringLiteral("inspection.command_failed"), QStringLiteral("status helper not installed"));
        const InspectionCommand command = InspectionCommand::run(helper, { path }, gitTimeout, gitOutputLimit, InspectionCommand::OutputTarget::memory(), stop);
        if (command.status != 0)
            throw InspectionError(QStringLiteral("inspection.command_failed"), command.diagnostics);
        if (std::optional<GitStatus> status = parseStatusOutput(command.output))
            return *status;
        throw InspectionError(QStringLiteral("folder.git_error"));
    } catch (const CancellationError &) {
        // Cancellation must reach the caller and not be answered with the HEAD fallback.
        throw;
    } catch (const TolvaneError &error) {
        failure = std::current_exception();
        failureText = error.description();
    } catch (const std::system_error &error) {
        failure = std::current_exception();
        failureText = QString::fromLocal8Bit(error.what());
    }
    const QString head = QDir(path).filePath(QStringLiteral(".git/HEAD"));
    struct stat info {};
    // Without a HEAD file the first failure is the useful one, so it is thrown again. This also
    // happens where .git is a file and not a folder.
    if (::stat(QFile::encodeName(head).constData(), &info) != 0)
        std::rethrow_exception(failure);
    // changes stays unset, which tells "not known" apart from 0 changes.
    GitStatus status;
    status.branch = branchFromHead(readBoundedFile(head, headLimit));
    status.diagnostic = failureText;
    return status;
}

} // namespace tolvane
