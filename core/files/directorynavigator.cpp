#include "core/files/directorynavigator.h"

#include "core/base/logging.h"
#include "core/files/fileidentity.h"
#include "core/files/pathname.h"

#include <QCollator>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

TOLVANE_CORE_LOGGING_CATEGORY(lcDirectoryNavigator, "DirectoryNavigator")

namespace tolvane {

namespace {

struct DirCloser
{
    void operator()(DIR *dir) const { ::closedir(dir); }
};

// The folder of a file by its bytes: a name that is not UTF-8 has no path text.
QByteArray folderOf(const FileIdentity &file)
{
    const QByteArray &path = file.nativePath();
    const qsizetype slash = path.lastIndexOf('/');
    if (slash <= 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

// True for a regular file; the type comes with the listing, lstat only when the file system does not say.
std::optional<bool> isRegularFile(int dirFd, const dirent &entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_REG;
    struct stat st
    {
    };
    if (::fstatat(dirFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return S_ISREG(st.st_mode);
}

// The C locale collates by code point, ignoring the numeric and case options; names then sort as in English.
QLocale nameOrderLocale()
{
    const QLocale system;
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}

struct Entry
{
    QUrl url;
    QCollatorSortKey key;
};

} // namespace

QList<QUrl> DirectoryNavigator::siblingFiles(const QUrl &url, std::optional<FileCategory> category)
{
    // The siblings of the file itself, also when the URL reaches it through its text-path link.
    const QByteArray nativeFolder = folderOf(FileIdentity::of(url));
    std::unique_ptr<DIR, DirCloser> dir(::opendir(nativeFolder.constData()));
    if (!dir) {
        qCCritical(lcDirectoryNavigator, "Cannot enumerate siblings: %s", std::strerror(errno));
        qCDebug(lcDirectoryNavigator) << "Folder:" << displayName(nativeFolder);
        return { url };
    }

    QCollator collator(nameOrderLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    const QByteArray prefix = nativeFolder.endsWith('/') ? nativeFolder : nativeFolder + '/';
    std::vector<Entry> kept;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir.get());
        if (!entry) {
            if (errno == 0)
                break;
            qCCritical(lcDirectoryNavigator, "Cannot enumerate siblings: %s", std::strerror(errno));
            return { url };
        }
        if (entry->d_name[0] == '.')
            continue;
        const std::optional<bool> regular = isRegularFile(::dirfd(dir.get()), *entry);
        if (!regular) {
            qCCritical(lcDirectoryNavigator, "Cannot inspect sibling: %s", std::strerror(errno));
            qCDebug(lcDirectoryNavigator) << "Entry:" << displayName(entry->d_name);
            continue;
        }
        if (!*regular)
            continue;
        // Each sibling by its own bytes, a name that is not UTF-8 included.
        const QString name = displayName(entry->d_name);
        const QUrl sibling = fileUrlFromNativePath(prefix + entry->d_name);
        const FileCategory detected = detectFileCategory(sibling);
        if (category ? detected != *category : detected == FileCategory::unknown)
            continue;
        kept.push_back(Entry { sibling, collator.sortKey(name) });
    }
    if (kept.empty())
        return { url };

    std::stable_sort(kept.begin(), kept.end(), [](const Entry &a, const Entry &b) { return a.key.compare(b.key) < 0; });
    QList<QUrl> result;
    result.reserve(qsizetype(kept.size()));
    for (const Entry &entry : kept)
        result.append(entry.url);
    return result;
}

} // namespace tolvane
