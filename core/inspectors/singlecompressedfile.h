#pragma once

#include "core/inspectors/inspectioncommand.h"
#include "core/inspectors/archiveentry.h"

#include <QByteArray>
#include <QString>

#include <stop_token>

namespace tolvane {

class ArchiveStream;

// The largest decompressed size a listing counts for a single compressed file.
inline constexpr qint64 singleFileCountLimit = 52428800;

// The one entry of a file that is a single compressed file (notes.txt.gz
// lists notes.txt). Reads stream to its end when one is given, runs bzip2 for
// a ".bz2" file, else opens a stream of its own. bytes is none past
// singleFileCountLimit. Throws InspectionError ("archive.invalid_path",
// "inspection.command_failed"), the runner's and the stream's errors.
// Blocking.
ArchiveEntry singleFileEntry(const QString &path, ArchiveStream *stream, qint64 compressedBytes, std::stop_token stop = {});

struct DecompressedFile
{
    // The bytes, when the target was memory.
    QByteArray data;
    qint64 count = 0;
};

// Decompresses a single compressed file (bzip2 through the bzip2 tool, the
// stream's formats through ArchiveStream) into memory, into a file descriptor
// or into nothing. More than limit bytes throws PreviewLimitError. Blocking.
DecompressedFile decompressSingleFile(const QString &path, qint64 limit, const InspectionCommand::OutputTarget &target, std::stop_token stop = {});

} // namespace tolvane
