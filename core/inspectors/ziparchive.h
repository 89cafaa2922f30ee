#pragma once

#include "core/base/previewscope.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <stop_token>
#include <vector>

class QFile;

namespace tolvane {

// The framework's reader of ZIP containers (https://pkware.cachefly.net/webdocs/casestudies/APPNOTE.TXT):
// validates and indexes the central directory within the scope's limits and
// hands out single stored or deflated members after checking their local
// headers, sizes and CRC-32. Never writes and never follows links. Immutable
// once opened and holds no open file, so it may be shared between threads;
// every member read opens the file anew.
class ZipArchive
{
public:
    struct Entry
    {
        // Normalised relative path, never empty.
        QString path;
        bool isDirectory = false;
        // A symbolic link or another special file; never readable.
        bool isLink = false;
        // The stored name holds a backslash (a Shift-JIS second byte, as
        // Japanese Windows writes them), which the path rules refuse: listed
        // with each backslash shown as U+FF3C, never read or written.
        bool hasRefusedName = false;
        qint64 bytes = 0;
        qint64 compressedBytes = 0;
        // MS-DOS stamp: date in the high 16 bits, time in the low 16 bits.
        quint32 timestamp = 0;
        // Offset of the local header in the file.
        qint64 offset = 0;
        int method = 0;
        int flags = 0;
        quint32 crc = 0;
        // The name bytes exactly as the central directory stores them.
        QByteArray name;

        // "YYYY-MM-DD hh:mm:ss" decoded from timestamp without range checks.
        QString modified() const;
    };

    // Opens the file and reads its central directory. Throws InspectionError
    // ("archive.unreadable", "archive.invalid_path", "archive.duplicate"),
    // PreviewLimitError, the file system's errors and the cancellation error.
    ZipArchive(const QString &path, PreviewScope scope, std::stop_token stop = {});

    const std::vector<Entry> &entries() const { return m_entries; }
    PreviewScope scope() const { return m_scope; }
    const QString &path() const { return m_path; }
    qint64 directoryOffset() const { return m_directoryOffset; }

    // The entry of a path spelled as Entry::path spells it; null when none.
    const Entry *find(const QString &path) const;

    // The whole uncompressed content of a member no larger than limit bytes.
    // Throws PreviewLimitError, InspectionError ("archive.unreadable",
    // "archive.links", "archive.unsupported_method"), file-system errors and
    // the cancellation error. Blocking; safe to call from several threads.
    QByteArray data(const QString &path, qint64 limit, std::stop_token stop = {}) const;

    // The same content handed to sink in pieces of at most 64 KiB, for
    // members of any size. Throws what data() throws; after the last piece
    // the size and CRC-32 are checked, so a throw may follow pieces already
    // given and the caller drops what it wrote.
    void write(const QString &path, const std::function<void(const char *, qint64)> &sink, std::stop_token stop = {}) const;

private:
    struct Directory
    {
        qint64 offset = 0;
        qint64 size = 0;
        qint64 count = 0;
    };

    static Directory locateDirectory(QFile &file);
    void readDirectory(const QByteArray &buffer, qint64 count, const std::stop_token &stop);
    void checkOverlaps() const;
    const Entry &readableEntry(const QString &path, const std::stop_token &stop) const;
    void readMember(const Entry &entry, const std::function<void(const char *, qint64)> &sink, const std::stop_token &stop) const;
    void inflateMember(QFile &file, const Entry &entry, const std::function<void(const char *, qint64)> &deliver) const;

    std::vector<Entry> m_entries;
    PreviewScope m_scope;
    // Canonically composed path to its position in m_entries.
    QHash<QString, qsizetype> m_index;
    QString m_path;
    qint64 m_directoryOffset = 0;
};

} // namespace tolvane
