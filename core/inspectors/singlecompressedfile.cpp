#include "core/inspectors/singlecompressedfile.h"

#include "core/inspectors/inspectionerror.h"
#include "core/base/previewscope.h"
#include "core/inspectors/archivepathrules.h"
#include "core/inspectors/archivestream.h"
#include "core/inspectors/inspectorsupport_p.h"

namespace tolvane {

namespace {

constexpr std::chrono::seconds bzip2Timeout(120);

QString bzip2Tool()
{
    return QStringLiteral("/usr/bin/bzip2");
}

bool isBzip2(const QString &path)
{
    return pathExtension(lastPathComponent(path)).toLower() == QLatin1String("bz2");
}

qint64 countStream(ArchiveStream &stream)
{
    while (!stream.read(ArchiveStream::pieceSize).isEmpty()) {
        if (stream.position() > singleFileCountLimit)
            throw PreviewLimitError();
    }
    return stream.position();
}

} // namespace

ArchiveEntry singleFileEntry(const QString &path, ArchiveStream *stream, qint64 compressedBytes, std::stop_token stop)
{
    const QString name = deletingPathExtension(lastPathComponent(path));
    ArchiveEntry entry;
    entry.path = safeArchivePath(name);
    if (entry.path.isEmpty())
        throw InspectionError(QStringLiteral("archive.invalid_path"));
    entry.source = name;
    entry.compressedBytes = compressedBytes;
    try {
        if (stream) {
            entry.bytes = countStream(*stream);
        } else if (isBzip2(path)) {
            const InspectionCommand run = InspectionCommand::run(
                bzip2Tool(), { QStringLiteral("-dc"), path }, bzip2Timeout, singleFileCountLimit, InspectionCommand::OutputTarget::discard(), stop);
            if (run.status != 0)
                throw InspectionError(QStringLiteral("inspection.command_failed"), run.diagnostics);
            entry.bytes = run.byteCount;
        } else {
            ArchiveStream own(path, PreviewScope::application, stop);
            entry.bytes = countStream(own);
        }
    } catch (const PreviewLimitError &) {
        entry.bytes.reset();
    }
    return entry;
}

DecompressedFile decompressSingleFile(const QString &path, qint64 limit, const InspectionCommand::OutputTarget &target, std::stop_token stop)
{
    if (isBzip2(path)) {
        const InspectionCommand run = InspectionCommand::run(bzip2Tool(), { QStringLiteral("-dc"), path }, bzip2Timeout, limit, target, stop);
        if (run.status != 0)
            throw InspectionError(QStringLiteral("inspection.command_failed"), run.diagnostics);
        return { run.output, run.byteCount };
    }
    ArchiveStream stream(path, PreviewScope::application, stop);
    DecompressedFile result;
    for (;;) {
        const QByteArray piece = stream.read(ArchiveStream::pieceSize);
        if (piece.isEmpty())
            break;
        if (stream.position() > limit)
            throw PreviewLimitError();
        switch (target.kind()) {
        case InspectionCommand::OutputTarget::Kind::memory:
            result.data += piece;
            break;
        case InspectionCommand::OutputTarget::Kind::file:
            writeAll(target.fileDescriptor(), piece);
            break;
        case InspectionCommand::OutputTarget::Kind::discard:
            break;
        }
    }
    result.count = stream.position();
    return result;
}

} // namespace tolvane
