/*
 * Lists an archive into one flat member list with totals. inspect() picks a route from the file
 * extension, lets the zip, tar, single-file or system-tool reader fill a vector of entries, and
 * records in m_storage which reader it was. Each route then passes through assemble(), which adds
 * implied directories, settles repeated paths and applies the limits of the scope. Errors leave as
 * exceptions, so an ArchiveInspector is returned only after the whole listing has succeeded.
 * data() later switches on m_storage, so that field must match the reader that produced the
 * entries.
 */
#include "core/inspectors/archiveinspector.h"

#include "core/inspectors/inspectioncommand.h"
#include "core/inspectors/inspectionerror.h"
#include "core/base/logging.h"
#include "core/inspectors/archivestream.h"
#include "core/inspectors/boundedfile.h"
#include "core/inspectors/inspectorsupport_p.h"
#include "core/inspectors/isocontinuationcheck.h"
#include "core/inspectors/singlecompressedfile.h"
#include "core/inspectors/systemtarlisting.h"
#include "core/inspectors/tarreader.h"
#include "core/inspectors/ziparchive.h"

#include <QFileInfo>
#include <QHash>

#include <limits>

TOLVANE_CORE_LOGGING_CATEGORY(lcArchive, "Archive")

namespace tolvane {

namespace {

// The timeout is passed to each tool run separately, so a listing that needs a second run for
// ambiguous links can take up to 40 seconds.
constexpr std::chrono::seconds listingTimeout(20);
constexpr qint64 listingOutputLimit = 33554432;
constexpr qsizetype applicationListingLimit = 200000;
constexpr qsizetype quickLookListingLimit = 12000;
// Compared with >=, so 4194304 bytes of UTF-8 path text still pass and one more byte is refused.
constexpr qint64 quickLookPathTextLimit = 4194305;

enum class Route {
    zip,
    tar,
    tarOrSingle,
    system,
};

// The extension alone decides here. For gz and xz it cannot tell a packed tar from one compressed
// file, so tarOrSingle leaves that choice to inspect(), which looks at the content. Quick Look
// throws for other formats before the system tool is started.
Route routeFor(const QString &extension, PreviewScope scope)
{
    if (extension == QLatin1String("zip"))
        return Route::zip;
    if (extension == QLatin1String("tar") || extension == QLatin1String("tgz") || extension == QLatin1String("txz"))
        return Route::tar;
    if (extension == QLatin1String("gz") || extension == QLatin1String("xz"))
        return Route::tarOrSingle;
    if (scope == PreviewScope::quickLook)
        throw InspectionError(QStringLiteral("archive.unsupported_method"));
    return Route::system;
}

// The extension before the last one, lower-cased ("tar" for backup.tar.gz).
QString innerExtension(const QString &fileName)
{
    return pathExtension(deletingPathExtension(fileName)).toLower();
}

// Unpacks a DOS timestamp: the date is in the high 16 bits, the time in the low 16, and seconds
// are stored halved. For example, 0x5A216BC5 gives "2025-01-01 13:30:10", its low five bits being
// 5. Fields are not range-checked, so 0 prints as "1980-00-00 00:00:00".
QString zipModified(quint32 t)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", int((t >> 25) + 1980), int((t >> 21) & 15), int((t >> 16) & 31), int((t >> 11) & 31),
        int((t >> 5) & 63), int((t & 31) * 2));
}

std::vector<ArchiveEntry> zipEntries(const ZipArchive &zip)
{
    std::vector<ArchiveEntry> entries;
    entries.reserve(zip.entries().size());
    for (const ZipArchive::Entry &member : zip.entries()) {
        ArchiveEntry entry;
        entry.path = member.path;
        entry.isDirectory = member.isDirectory;
        entry.isLink = member.isLink;
        entry.hasRefusedName = member.hasRefusedName;
        // A directory keeps no size, whatever the member records, so an unset size on a directory
        // does not mean an unknown one.
        if (!member.isDirectory)
            entry.bytes = member.bytes;
        entry.compressedBytes = member.compressedBytes;
        entry.modified = zipModified(member.timestamp);
        entry.source = member.path;
        entries.push_back(std::move(entry));
    }
    return entries;
}

struct Assembly
{
    std::vector<ArchiveEntry> entries;
    qint64 fileCount = 0;
    std::optional<qint64> expandedBytes = 0;
    // A later member took the place of an earlier one of the same path.
    bool replacesMembers = false;
};

// Inserts implied directories, refuses duplicates and files with members
// below them, and applies the scope's totals. With laterReplaces, a file
// listed again replaces the earlier one, as tar unpacks it.
Assembly assemble(std::vector<ArchiveEntry> input, PreviewScope scope, bool laterReplaces, const std::stop_token &stop)
{
    Assembly result;
    // Canonically composed path to its place in result.entries.
    QHash<QString, std::size_t> seen;
    seen.reserve(qsizetype(input.size()));
    result.entries.reserve(input.size());
    qint64 pathText = 0;
    qint64 unknownSizes = 0;
    qint64 expanded = 0;
    // Adds (sign 1) or takes back (sign -1) one file in all three running totals. Files of unknown
    // size are counted apart, so that replacing such a file by one of known size can make the
    // total known again. The overflow test runs before the addition, because signed overflow would
    // be undefined.
    const auto count = [&](const std::optional<qint64> &bytes, int sign) {
        result.fileCount += sign;
        if (!bytes)
            unknownSizes += sign;
        else if (sign > 0 && *bytes > std::numeric_limits<qint64>::max() - expanded)
            throw PreviewLimitError();
        else
            expanded += sign * *bytes;
    };
    for (ArchiveEntry &entry : input) {
        throwIfCancelled(stop);
        // Composed and decomposed spellings of the same accented name get one key and so count as
        // the same path; the entry itself keeps its own spelling.
        const QString key = entry.path.normalized(QString::NormalizationForm_C);
        if (const auto found = seen.constFind(key); found != seen.cend()) {
            ArchiveEntry &earlier = result.entries[*found];
            // A directory listed again, or listed after a member below it had already implied it,
            // adds nothing; the first entry stays.
            if (earlier.isDirectory && entry.isDirectory)
                continue;
            if (!laterReplaces || earlier.isDirectory || entry.isDirectory)
                throw InspectionError(QStringLiteral("archive.duplicate"));
            // The old size goes out before the new one comes in, so the overflow test sees the
            // true remainder. Replacing 300 bytes by 200 in a total of 1000 gives 700, then 900,
            // and fileCount ends unchanged. The new entry takes over the old position, so the
            // indexes in seen stay valid.
            count(earlier.bytes, -1);
            count(entry.bytes, 1);
            earlier = std::move(entry);
            result.replacesMembers = true;
            continue;
        }
        // Walks the parents from the outermost in: "a/b/c.txt" yields "a", then "a/b", each
        // inserted ahead of the file unless already seen. A parent that was listed as a file or
        // link is refused, since nothing can lie below it.
        for (qsizetype slash = entry.path.indexOf(QLatin1Char('/')); slash >= 0; slash = entry.path.indexOf(QLatin1Char('/'), slash + 1)) {
            const QString prefix = entry.path.left(slash);
            const QString prefixKey = prefix.normalized(QString::NormalizationForm_C);
            if (const auto found = seen.constFind(prefixKey); found != seen.cend()) {
                if (!result.entries[*found].isDirectory)
                    throw InspectionError(QStringLiteral("archive.duplicate"));
                continue;
            }
            pathText += prefix.toUtf8().size();
            // The index is stored rather than a pointer because implied directories can grow the
            // vector past its reserve and move its elements.
            seen.insert(prefixKey, result.entries.size());
            result.entries.push_back(impliedDirectoryEntry(prefix));
        }
        seen.insert(key, result.entries.size());
        pathText += entry.path.toUtf8().size();
        if (!entry.isDirectory)
            count(entry.bytes, 1);
        result.entries.push_back(std::move(entry));
        const qsizetype before = qsizetype(result.entries.size()) - 1;
        // Implied directories count towards the limit too. With before being the size minus one,
        // 12000 entries pass in Quick Look and the next one throws.
        if (scope == PreviewScope::application ? before >= applicationListingLimit : (before >= quickLookListingLimit || pathText >= quickLookPathTextLimit))
            throw PreviewLimitError();
    }
    result.expandedBytes = unknownSizes == 0 ? std::optional<qint64>(expanded) : std::nullopt;
    return result;
}

// Relies on the wording of the tool's error message. The search text leaves the quotation mark
// open after zstd, so it also matches when arguments follow the program name.
bool diagnosticsSayZstdMissing(const QString &diagnostics)
{
    return diagnostics.contains(QStringLiteral("unable to run program \"zstd"));
}

} // namespace

ArchiveInspector ArchiveInspector::inspect(const QUrl &url, PreviewScope scope, std::stop_token stop)
{
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    if (!info.exists())
        throw FileError(FileErrorCode::fileNoSuchFile, path);
    ArchiveInspector archive;
    archive.m_url = url;
    archive.m_archiveBytes = info.size();
    const QString fileName = lastPathComponent(path);
    const QString extension = pathExtension(fileName).toLower();
    qCDebug(lcArchive) << "Listing" << path;

    std::vector<ArchiveEntry> entries;
    switch (routeFor(extension, scope)) {
    case Route::zip: {
        auto zip = std::make_shared<const ZipArchive>(path, scope, stop);
        entries = zipEntries(*zip);
        // data() dereferences m_zip whenever the storage is zip, so the two are set together.
        // Copies of the inspector share this one reader.
        archive.m_zip = std::move(zip);
        archive.m_storage = Storage::zip;
        break;
    }
    case Route::tar:
    case Route::tarOrSingle: {
        ArchiveStream stream(path, scope, stop);
        // These bytes are now consumed from the stream, so readTarEntries() is given them along
        // with the stream.
        const QByteArray first = stream.read(512);
        // A tar extension, inner or outer, wins over the content: "backup.tar.gz" is read as tar
        // even if its first block does not look like a header. "notes.gz" becomes a tar only if
        // the header test succeeds, and otherwise an archive of one member.
        const bool isTar = routeFor(extension, scope) == Route::tar || innerExtension(fileName) == QLatin1String("tar") || isTarHeader(first);
        if (isTar) {
            entries = readTarEntries(first, stream, scope);
            archive.m_storage = Storage::tar;
        } else {
            entries.push_back(singleFileEntry(path, &stream, archive.m_archiveBytes, stop));
            archive.m_storage = Storage::raw;
        }
        break;
    }
    case Route::system: {
        // The tool walks a loop of System Use continuations in an ISO 9660 image for ever.
        const BoundedFile image(url);
        // Has to run before the tool is started. No result is looked at, so only an exception from
        // here prevents the run.
        checkIsoContinuationAreas([&image](qint64 offset, qint64 count) { return image.readAt(offset, count); }, image.size(), stop);
        const InspectionCommand listing
            = runSystemArchiveTool({ QStringLiteral("-tvf"), path }, listingTimeout, listingOutputLimit, InspectionCommand::OutputTarget::memory(), stop);
        if (listing.status == 0) {
            const QString text = listing.text();
            QStringList names;
            if (tarListingHasAmbiguousLinks(text)) {
                // A link whose own name holds " -> " reads the same as a shorter name with a longer target.
                const InspectionCommand plain = runSystemArchiveTool(
                    { QStringLiteral("-tf"), path }, listingTimeout, listingOutputLimit, InspectionCommand::OutputTarget::memory(), stop);
                // If this second listing fails, names stays empty and the parser works from the
                // verbose text alone.
                if (plain.status == 0)
                    names = plain.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            }
            entries = parseTarListing(text, names, stop);
            archive.m_storage = Storage::system;
        } else if ((extension == QLatin1String("bz2") || extension == QLatin1String("zst")) && innerExtension(fileName) != QLatin1String("tar")) {
            // The tool lists archives and fails on a lone compressed file, so a failure on
            // "notes.txt.zst" leads here, while "backup.tar.zst" goes on to the error branches.
            entries.push_back(singleFileEntry(path, nullptr, archive.m_archiveBytes, stop));
            archive.m_storage = Storage::raw;
        } else if (extension == QLatin1String("zst") && diagnosticsSayZstdMissing(listing.diagnostics)) {
            throw InspectionError(QStringLiteral("archive.zstd_unavailable"));
        } else {
            throw InspectionError(QStringLiteral("archive.unreadable"), listing.diagnostics);
        }
        break;
    }
    }

    // Only the tar reader's entries may replace each other; a file path repeated in a zip or
    // system listing throws "archive.duplicate".
    Assembly assembly = assemble(std::move(entries), scope, archive.m_storage == Storage::tar, stop);
    archive.m_entries = std::move(assembly.entries);
    archive.m_fileCount = assembly.fileCount;
    archive.m_expandedBytes = assembly.expandedBytes;
    archive.m_replacesMembers = assembly.replacesMembers;
    return archive;
}

} // namespace tolvane
