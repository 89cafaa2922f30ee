#pragma once

#include "core/base/previewscope.h"
#include "core/inspectors/archiveentry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace tolvane {

class ArchiveStream;

// True for a block of exactly 512 bytes that carries the "ustar" magic or a
// matching header checksum.
bool isTarHeader(QByteArrayView block);

// Lists a tar archive (ustar, pre-POSIX, pax path and size records, GNU long
// names) from its first block and the stream positioned after it, without
// keeping member data. A hard link to a file listed before it is a file with
// that file's size, source and data offset; other links are listed, never
// followed; device and FIFO members end the listing. A path listed twice is
// listed twice, as the archive holds it. Throws InspectionError, PreviewLimitError and the
// stream's errors; never returns a partial list.
std::vector<ArchiveEntry> readTarEntries(const QByteArray &firstBlock, ArchiveStream &stream, PreviewScope scope);

// Field readers, exposed for tests.
std::optional<qint64> tarOctalField(QByteArrayView field);
// A text field up to its NUL; bytes that are not UTF-8 marked as displayName marks them.
QString tarTextField(QByteArrayView field);
bool tarChecksumMatches(QByteArrayView block);
// The path, size and (when linkPath is given) link target records of a pax header.
void readPaxRecords(QByteArrayView payload, std::optional<QByteArray> &path, std::optional<qint64> &size, std::optional<QByteArray> *linkPath = nullptr);
// Seconds since 1970 in UTC as "YYYY-MM-DDTHH:MM:SSZ".
QString tarTimestampText(qint64 seconds);

} // namespace tolvane
