#pragma once

#include "core/base/previewscope.h"
#include "core/inspectors/archiveentry.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tolvane {

class PreviewDirectory;
class ZipArchive;

// One listed archive: its members as one flat list with implied directories,
// the totals of the archive preview, and what later member reads need. ZIP
// and tar (plain, gzip, xz) are read by the framework's own readers, single
// gzip, xz or zstd files as an archive of one member, and in the application
// every other format through the system archive tool. A tar that holds a
// file's path twice (as appending an update makes it) lists the later one, as
// tar unpacks it. Immutable; cheap to
// copy; every operation is blocking and takes a stop token, so callers run it
// off the GUI thread.
class ArchiveInspector
{
public:
    using Entry = ArchiveEntry;

    // A member extracted for preview. The copy lives as long as directory is held.
    struct PreviewFile
    {
        std::shared_ptr<PreviewDirectory> directory;
        QUrl url;
        // The extracted file's category is known.
        bool supported = false;
    };

    // The largest member preview() extracts.
    static constexpr qint64 previewLimit = 52428800;

    // Lists the archive at url. Throws the file system's errors,
    // InspectionError, PreviewLimitError and the cancellation error; never
    // returns a partial listing.
    static ArchiveInspector inspect(const QUrl &url, PreviewScope scope, std::stop_token stop = {});

    const QUrl &url() const { return m_url; }
    const std::vector<Entry> &entries() const { return m_entries; }
    qint64 archiveBytes() const { return m_archiveBytes; }
    // Sum of the file sizes; none when one of them is unknown.
    std::optional<qint64> expandedBytes() const { return m_expandedBytes; }
    qint64 fileCount() const { return m_fileCount; }
    // Explicit and implied directories.
    qint64 folderCount() const { return qint64(m_entries.size()) - m_fileCount; }

    // The bytes of one member, at most limit of them. Links throw
    // "archive.links", directories "archive.unreadable".
    QByteArray data(const Entry &entry, qint64 limit, std::stop_token stop = {}) const;

    // Writes one member into a new scratch directory inside parent.
    PreviewFile preview(const Entry &entry, const QUrl &parent, std::stop_token stop = {}) const;

    // Unpacks one entry (a directory with everything below it) or, without
    // one, the whole archive into destination. Refuses links
    // ("archive.links") and names that already exist ("archive.conflict");
    // never replaces anything and leaves nothing behind when it fails.
    void extract(const std::optional<Entry> &entry, const QUrl &destination, std::stop_token stop = {}) const;

    enum class Storage {
        zip,
        tar,
        raw,
        system,
    };
    Storage storage() const { return m_storage; }

private:
    QString archivePath() const { return m_url.toLocalFile(); }
    QByteArray tarData(const Entry &entry, const std::stop_token &stop) const;
    // A tar member's bytes in pieces, read at its offset by the framework's own reader.
    void readTarMember(const Entry &entry, const std::function<void(const QByteArray &)> &sink, const std::stop_token &stop) const;
    QByteArray rawData(qint64 limit, const std::stop_token &stop) const;
    QByteArray systemData(const Entry &entry, qint64 limit, const std::stop_token &stop) const;
    void unpack(const std::optional<Entry> &entry, const QString &staging, const std::stop_token &stop) const;

    QUrl m_url;
    std::vector<Entry> m_entries;
    qint64 m_archiveBytes = 0;
    std::optional<qint64> m_expandedBytes;
    qint64 m_fileCount = 0;
    Storage m_storage = Storage::raw;
    // A tar member listed again replaced the earlier one of its path.
    bool m_replacesMembers = false;
    std::shared_ptr<const ZipArchive> m_zip;

    friend class ArchiveListing;
};

} // namespace tolvane
