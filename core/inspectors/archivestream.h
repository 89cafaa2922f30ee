#pragma once

#include "core/base/previewscope.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <stop_token>

namespace tolvane {

// Reads an archive file from its start as one sequence of plain bytes,
// decompressing gzip, xz and zstd on the way, and counts what it delivered.
// Compressed input stops at the scope's expansion limit before the piece that
// would pass it is handed out. One owner at a time; blocking; the stop token
// is tested before every piece.
class ArchiveStream
{
public:
    // The lower-cased extension of path chooses the reading: "gz"/"tgz" gzip,
    // "xz"/"txz" xz, "zst" zstd, anything else plain.
    ArchiveStream(const QString &path, PreviewScope scope, std::stop_token stop = {});
    ~ArchiveStream();
    ArchiveStream(const ArchiveStream &) = delete;
    ArchiveStream &operator=(const ArchiveStream &) = delete;

    // At most n bytes, fewer only at the end of the stream.
    QByteArray read(qint64 n);

    // Decompressed bytes delivered so far; an owner that seeks plainFile() sets it.
    qint64 position() const { return m_position; }
    void setPosition(qint64 position) { m_position = position; }

    // The open archive when it is read without decompression, else null.
    QFile *plainFile() const { return m_plainFile.get(); }

    qint64 expansionLimit() const { return m_expansionLimit; }

    static constexpr qint64 quickLookExpansionLimit = 134217728;
    static constexpr qint64 pieceSize = 65536;

    class Decoder;

private:
    std::unique_ptr<QFile> m_plainFile;
    std::unique_ptr<Decoder> m_decoder;
    std::stop_token m_stop;
    qint64 m_position = 0;
    qint64 m_expansionLimit = std::numeric_limits<qint64>::max();
};

} // namespace tolvane
