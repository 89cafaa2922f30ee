#pragma once

#include <QString>

#include <optional>

namespace tolvane {

// One member of a listed archive, as every reader of the archive inspector
// produces it.
struct ArchiveEntry
{
    // Normalised path: pieces joined by "/", never leading "/", "." or "..".
    QString path;
    bool isDirectory = false;
    // A symbolic or hard link; never read or extracted.
    bool isLink = false;
    // A name the path rules refuse, listed as shown: never read or extracted
    // ("archive.invalid_path").
    bool hasRefusedName = false;
    // Uncompressed size; none for directories and where the reader cannot tell.
    std::optional<qint64> bytes;
    std::optional<qint64> compressedBytes;
    std::optional<QString> modified;
    // The name as the archive stores it, before normalisation; for a hard link
    // the name of the member it links to, whose data it has.
    QString source;
    // One of several names of the same data (a hard link and what it names):
    // unpacked alone from the data it reads, since the tool would link it to
    // a name it does not unpack.
    bool sharesData = false;
    // Offset of a tar member's data in the decompressed stream; 0 otherwise.
    qint64 payloadOffset = 0;

    const QString &id() const { return path; }
    // The last piece of path.
    QString name() const;

    friend bool operator==(const ArchiveEntry &, const ArchiveEntry &) = default;
};

// An implied directory: a parent path that no member of its own names.
ArchiveEntry impliedDirectoryEntry(const QString &path);

} // namespace tolvane
