#pragma once

#include "core/files/filecategory.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace tolvane {

// Reader of folders for the folder previews: a recursive census, a one-level
// listing and the version-control summary of a working copy.
struct FolderScanner
{
    enum class Kind {
        code,
        documents,
        images,
        media,
        archives,
        other,
    };
    static constexpr std::array<Kind, 6> allKinds { Kind::code, Kind::documents, Kind::images, Kind::media, Kind::archives, Kind::other };
    static QString toRaw(Kind kind);
    static std::optional<Kind> kindFromRaw(QStringView raw);
    // The kind of a file by its last extension, lower-cased.
    static Kind kindForName(const QString &fileName);

    struct Totals
    {
        int files = 0;
        int folders = 0;
        // Saturates at the largest qint64; bytesSaturated says the files hold more.
        qint64 bytes = 0;
        bool bytesSaturated = false;
        // Only kinds that occurred have a key.
        std::map<Kind, int> counts;
        bool isPartial = false;

        int items() const { return files + folders; }
        bool operator==(const Totals &) const = default;
    };

    struct Item
    {
        QUrl url;
        FileCategory category = FileCategory::unknown;
        std::optional<qint64> size;
        std::optional<QDateTime> modified;
        QString kind;
        bool isLink = false;
        // The name for display; bytes that are not UTF-8 are shown escaped.
        QString name;

        const QUrl &id() const { return url; }
    };

    struct Directory
    {
        std::vector<Item> items;
        QStringList projects;
        std::optional<QUrl> readme;
        bool hasGit = false;
    };

    struct GitStatus
    {
        QString branch;
        std::optional<int> changes;
        std::optional<QString> diagnostic;

        bool operator==(const GitStatus &) const = default;
    };

    // A running census: the walk runs on its own thread and leaves only its
    // newest totals in a one-value slot. Destroying the object stops the walk
    // and waits for it.
    class Census
    {
    public:
        Census(const QByteArray &folder, qint64 limit);
        ~Census();
        Census(const Census &) = delete;
        Census &operator=(const Census &) = delete;

        // Blocks for the next undelivered totals; nothing once the final totals
        // were taken. Rethrows the walk's error ("folder.unreadable") in place
        // of the final totals. Worker threads only.
        std::optional<Totals> next();

    private:
        std::mutex m_mutex;
        std::condition_variable m_changed;
        std::optional<Totals> m_slot;
        bool m_finished = false;
        std::exception_ptr m_error;
        std::jthread m_thread;
    };

    // Starts the census of folder, examining at most limit entries.
    static std::unique_ptr<Census> scan(const QUrl &folder, qint64 limit);

    // The census itself, on the calling thread: a root that is a symbolic link
    // is the folder it leads to; links below it are examined but never
    // followed or counted; report receives running totals (at most one
    // per 256 entries and 0.1 s), and the final totals are returned. Throws
    // InspectionError "folder.unreadable" or CancellationError.
    static Totals walk(const QString &folder, qint64 limit, const std::stop_token &stop, const std::function<void(const Totals &)> &report = {});
    // The same over the folder's path bytes.
    static Totals walk(QByteArray folder, qint64 limit, const std::stop_token &stop, const std::function<void(const Totals &)> &report = {});

    // The one-level listing of folder. Throws FileError or CancellationError.
    static Directory directory(const QUrl &folder, const std::stop_token &stop = {});

    // Branch and change count of the working copy at folder, from the status
    // helper (which reads the repository without running anything it names),
    // else from .git/HEAD with the helper's failure as diagnostic.
    static GitStatus gitStatus(const QUrl &folder, const std::stop_token &stop = {});

    // The summary of porcelain status output with its branch line; nothing
    // when the first line is not a branch line. Pure.
    static std::optional<GitStatus> parseStatusOutput(QByteArrayView output);
    // The branch named by the text of a HEAD file, or the abbreviated commit
    // of a detached head. Pure.
    static QString branchFromHead(QByteArrayView head);
    // Where the status helper is installed, beside the framework library.
    static QString statusHelperPath();
};

} // namespace tolvane
