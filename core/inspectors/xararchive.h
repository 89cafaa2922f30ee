#pragma once

#include "core/inspectors/boundedfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace tolvane {

// One member of a xar archive, as its table of contents describes it.
struct XarEntry
{
    enum class Type {
        file,
        directory,
        link,
        other,
    };

    // Normalised relative path (safeArchivePath).
    QString path;
    Type type = Type::other;
    bool hasData = false;
    // Heap offset and stored length; size once decoded.
    quint64 offset = 0;
    quint64 length = 0;
    quint64 size = 0;
    // The data's encoding style ("application/x-gzip", ...), empty for none.
    QString encoding;
};

// What the table of contents of a xar archive says.
struct XarToc
{
    std::vector<XarEntry> entries;
    // Heap place and style of the checksum of the compressed table.
    QString checksumStyle;
    std::optional<quint64> checksumOffset;
    quint64 checksumSize = 0;
    // The RSA signature of that checksum, with its certificates (DER), leaf first.
    bool hasSignature = false;
    QString signatureStyle;
    quint64 signatureOffset = 0;
    quint64 signatureSize = 0;
    std::vector<QByteArray> certificates;
};

// The fixed header at the start of a xar archive.
struct XarHeader
{
    quint16 headerSize = 0;
    quint64 tocCompressed = 0;
    quint64 tocLength = 0;
    quint32 checksumAlgorithm = 0;
};

// Nothing unless bytes begin with a xar header ("xar!", at least 28 bytes). Pure.
std::optional<XarHeader> parseXarHeader(QByteArrayView bytes);

// Parses the table of contents XML, without DTDs or external entities, at
// most 256 levels of folders and 1,000,000 members. Throws InspectionError
// "archive.unreadable" or "archive.invalid_path", PreviewLimitError. Pure.
XarToc parseXarToc(QByteArrayView xml);

// Inflates a zlib stream to at most cap bytes (PreviewLimitError above);
// "archive.unreadable" for a damaged or truncated stream. Pure.
QByteArray inflateZlib(QByteArrayView compressed, qint64 cap);

// An open xar archive: header, table of contents and heap.
class XarArchive
{
public:
    // Reads the header and the table of contents (at most 32 MiB inflated).
    // Throws FileError, InspectionError "archive.unreadable", PreviewLimitError.
    explicit XarArchive(const QString &path);

    const XarToc &toc() const { return m_toc; }
    const XarHeader &header() const { return m_header; }
    // The table of contents as stored (compressed), for its checksum.
    const QByteArray &compressedToc() const { return m_compressedToc; }

    // Up to count heap bytes at offset; "archive.unreadable" past the end.
    QByteArray heap(quint64 offset, quint64 count) const;
    // A file member's decoded data, at most cap bytes (PreviewLimitError);
    // a member that is no regular file is refused with "archive.invalid_path".
    QByteArray memberData(const XarEntry &entry, qint64 cap) const;
    // Streams a file member's decoded data to sink in chunks, checking stop
    // before each; the encoding decides whether chunks are inflated.
    void streamMember(const XarEntry &entry, const std::stop_token &stop, const std::function<void(QByteArrayView)> &sink) const;

private:
    BoundedFile m_file;
    XarHeader m_header;
    QByteArray m_compressedToc;
    XarToc m_toc;
    quint64 m_heapStart = 0;
};

} // namespace tolvane
