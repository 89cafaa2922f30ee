// Member reads and preview extraction of ArchiveInspector.
#include "core/files/filecategory.h"
#include "core/inspectors/inspectioncommand.h"
#include "core/inspectors/inspectionerror.h"
#include "core/files/previewdirectory.h"
#include "core/inspectors/archiveinspector.h"
#include "core/inspectors/archivestream.h"
#include "core/inspectors/inspectorsupport_p.h"
#include "core/inspectors/singlecompressedfile.h"
#include "core/inspectors/systemtarlisting.h"
#include "core/inspectors/ziparchive.h"

#include <QDir>
#include <QFile>

namespace tolvane {

namespace {

constexpr std::chrono::seconds memberTimeout(20);

[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("archive.unreadable"));
}

} // namespace

// The entry's flags are checked before any reader runs, and a known size above limit is refused
// rather than cut short. An unknown size passes this point, which is why limit is also handed to
// the zip, raw and system readers. tarData() needs no limit, as readTarMember() refuses an entry
// without a size.
QByteArray ArchiveInspector::data(const Entry &entry, qint64 limit, std::stop_token stop) const
{
    if (entry.isLink)
        throw InspectionError(QStringLiteral("archive.links"));
    if (entry.hasRefusedName)
        throw InspectionError(QStringLiteral("archive.invalid_path"));
    if (entry.isDirectory)
        unreadable();
    if (entry.bytes && *entry.bytes > limit)
        throw PreviewLimitError();
    switch (m_storage) {
    case Storage::zip:
        return m_zip->data(entry.path, limit, stop);
    case Storage::tar:
        return tarData(entry, stop);
    case Storage::raw:
        return rawData(limit, stop);
    case Storage::system:
        return systemData(entry, limit, stop);
    }
    unreadable();
}

// Opens a new stream for each call, so reads do not disturb one another's position. An empty
// member never calls sink. If the archive ends early, sink has already received the earlier pieces
// when the exception comes, so a caller must discard what it collected.
void ArchiveInspector::readTarMember(const Entry &entry, const std::function<void(const QByteArray &)> &sink, const std::stop_token &stop) const
{
    if (!entry.bytes)
        unreadable();
    ArchiveStream stream(archivePath(), PreviewScope::application, stop);
    const qint64 target = entry.payloadOffset;
    if (target != 0) {
        if (QFile *file = stream.plainFile()) {
            // Checked separately because seeking beyond the end of a file need not fail by itself.
            if (target > file->size())
                unreadable();
            if (!file->seek(target))
                throw fileErrorOf(*file);
            // The seek moved the underlying file directly, so the stream's own position has to be
            // brought into line.
            stream.setPosition(target);
        } else {
            // Compressed data cannot be entered in the middle, so everything before the payload is
            // decompressed and dropped. Capping each read at the remaining distance keeps it from
            // running into the payload.
            while (stream.position() < target) {
                if (stream.read(std::min(target - stream.position(), ArchiveStream::pieceSize)).isEmpty())
                    unreadable();
            }
        }
    }
    for (qint64 left = *entry.bytes; left > 0;) {
        const QByteArray piece = stream.read(std::min(left, ArchiveStream::pieceSize));
        if (piece.isEmpty())
            unreadable();
        sink(piece);
        left -= piece.size();
    }
}

QByteArray ArchiveInspector::tarData(const Entry &entry, const std::stop_token &stop) const
{
    QByteArray bytes;
    if (entry.bytes)
        bytes.reserve(qsizetype(*entry.bytes));
    readTarMember(entry, [&bytes](const QByteArray &piece) { bytes += piece; }, stop);
    return bytes;
}

// Takes no entry because a raw archive has a single member, the decompressed file itself.
QByteArray ArchiveInspector::rawData(qint64 limit, const std::stop_token &stop) const
{
    return decompressSingleFile(archivePath(), limit, InspectionCommand::OutputTarget::memory(), stop).data;
}

QByteArray ArchiveInspector::systemData(const Entry &entry, qint64 limit, const std::stop_token &stop) const
{
    // Declared outside the call so that the temporary file, which is deleted with its object,
    // still exists while the tool runs.
    QTemporaryFile list;
    const InspectionCommand run = runSystemArchiveTool(QStringList { QStringLiteral("-xOf"), archivePath() } + memberSelection(entry.source, list),
        memberTimeout, limit, InspectionCommand::OutputTarget::memory(), stop);
    if (run.status != 0)
        throw InspectionError(QStringLiteral("inspection.command_failed"), run.diagnostics);
    // A zero exit status is not enough: the output must have exactly the listed length, and an
    // entry listed without a size is refused.
    if (!entry.bytes || run.output.size() != *entry.bytes)
        unreadable();
    return run.output;
}

ArchiveInspector::PreviewFile ArchiveInspector::preview(const Entry &entry, const QUrl &parent, std::stop_token stop) const
{
    // A member of exactly 52428800 bytes is still accepted. An unknown size is refused here as
    // well, before data() looks at links or directories.
    if (!entry.bytes || *entry.bytes > previewLimit)
        throw InspectionError(QStringLiteral("archive.large"));
    // Read in full before the scratch directory is created, so a failed or cancelled read leaves
    // no directory to clean up.
    const QByteArray bytes = data(entry, previewLimit, stop);
    throwIfCancelled(stop);
    PreviewFile result;
    result.directory = std::make_shared<PreviewDirectory>(parent);
    const QString filePath = QDir(result.directory->url().toLocalFile()).filePath(entry.name());
    QFile file(filePath);
    // NewOnly makes the open fail if the name already exists, and flush() brings out write errors
    // that QFile's buffer would otherwise hold back until close.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw FileError(FileErrorCode::fileWriteUnknown, filePath);
    file.close();
    result.url = QUrl::fromLocalFile(filePath);
    result.supported = detectFileCategory(result.url) != FileCategory::unknown;
    return result;
}

} // namespace tolvane
