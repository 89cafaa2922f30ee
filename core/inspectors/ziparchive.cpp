/*
 * Opens a ZIP container by finding the end record at the tail of the file, loading the central
 * directory in one read and turning it into a list of entries plus an index by path. Later reads
 * trust neither the local header nor the data alone: the member is looked up, the file is opened
 * again, the local header is compared with the stored entry, and the bytes pass through one
 * function that counts them and sums their CRC. Parsing works on raw little-endian buffers, so
 * each length is checked before the bytes behind it are touched. Failures leave as exceptions, and
 * the entries do not change after construction.
 */
#include "core/inspectors/ziparchive.h"

#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/archivepathrules.h"
#include "core/inspectors/archivetext_p.h"
#include "core/inspectors/inspectorsupport_p.h"

#include <QFile>
#include <QScopeGuard>

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace tolvane {

namespace {

// u32 reads these little-endian, so 0x06054b50 stands in the file as the bytes 50 4B 05 06, "PK"
// followed by 5 and 6.
constexpr quint32 endSignature = 0x06054b50;
constexpr quint32 locatorSignature = 0x07064b50;
constexpr quint32 zip64EndSignature = 0x06064b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 localSignature = 0x04034b50;
constexpr quint32 digitalSignatureSignature = 0x05054b50;
constexpr qint64 endRecordSize = 22;
// End record, longest possible comment (a 16-bit length) and the 20-byte ZIP64 locator in front:
// 65577 bytes. Without the last 20, the locator of an archive with a full-length comment would
// fall outside the buffer.
constexpr qint64 searchWindow = 22 + 65535 + 20;
constexpr qint64 centralHeaderSize = 46;
constexpr qint64 localHeaderSize = 30;
constexpr qint64 chunkSize = 65536;
// A 32-bit size or offset holding this value says that the real one stands in the ZIP64 extra
// record.
constexpr quint32 saturated32 = 0xFFFFFFFF;

struct Limits
{
    qint64 entries;
    qint64 directoryBytes;
};

Limits limitsFor(PreviewScope scope)
{
    return scope == PreviewScope::quickLook ? Limits { 12000, 4194304 } : Limits { 200000, 67108864 };
}

// Marked noreturn so that a function with a result, such as locateDirectory, may end in this call.
[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("archive.unreadable"));
}

[[noreturn]] void invalidPath()
{
    throw InspectionError(QStringLiteral("archive.invalid_path"));
}

// The bytes go through quint8 because char may be signed, and 0x80 or above would otherwise spread
// its sign bit over the result. The bytes 34 12 give 0x1234.
quint16 u16(const char *p)
{
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}

quint32 u32(const char *p)
{
    return quint32(u16(p)) | quint32(u16(p + 2)) << 16;
}

// A 64-bit field, which must fit a signed 64-bit integer.
qint64 s64(const char *p)
{
    const quint64 value = quint64(u32(p)) | quint64(u32(p + 4)) << 32;
    // A larger value would turn negative in the cast and slip under the upper-bound comparisons
    // made on offsets and sizes.
    if (value > quint64(std::numeric_limits<qint64>::max()))
        unreadable();
    return qint64(value);
}

// Each caller gets a handle of its own, so concurrent member reads do not disturb each other's
// file position. The handle closes when the pointer goes, also on a throw.
std::unique_ptr<QFile> openArchive(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw fileErrorOf(*file);
    return file;
}

// Returns exactly count bytes or throws: a failed seek is a file error, a short read means a
// truncated archive. The whole count is held in memory, so callers must bound it first.
QByteArray readExactly(QFile &file, qint64 offset, qint64 count)
{
    if (count == 0)
        return {};
    if (!file.seek(offset))
        throw fileErrorOf(file);
    QByteArray bytes = file.read(count);
    if (bytes.size() < count)
        unreadable();
    return bytes;
}

quint32 crcOf(QByteArrayView bytes)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef *>(bytes.data()), size_t(bytes.size())));
}

// Code page 437 above ASCII.
constexpr char16_t cp437High[128] = {
    0x00C7,
    0x00FC,
    0x00E9,
    0x00E2,
    0x00E4,
    0x00E0,
    0x00E5,
    0x00E7,
    0x00EA,
    0x00EB,
    0x00E8,
    0x00EF,
    0x00EE,
    0x00EC,
    0x00C4,
    0x00C5,
    0x00C9,
    0x00E6,
    0x00C6,
    0x00F4,
    0x00F6,
    0x00F2,
    0x00FB,
    0x00F9,
    0x00FF,
    0x00D6,
    0x00DC,
    0x00A2,
    0x00A3,
    0x00A5,
    0x20A7,
    0x0192,
    0x00E1,
    0x00ED,
    0x00F3,
    0x00FA,
    0x00F1,
    0x00D1,
    0x00AA,
    0x00BA,
    0x00BF,
    0x2310,
    0x00AC,
    0x00BD,
    0x00BC,
    0x00A1,
    0x00AB,
    0x00BB,
    0x2591,
    0x2592,
    0x2593,
    0x2502,
    0x2524,
    0x2561,
    0x2562,
    0x2556,
    0x2555,
    0x2563,
    0x2551,
    0x2557,
    0x255D,
    0x255C,
    0x255B,
    0x2510,
    0x2514,
    0x2534,
    0x252C,
    0x251C,
    0x2500,
    0x253C,
    0x255E,
    0x255F,
    0x255A,
    0x2554,
    0x2569,
    0x2566,
    0x2560,
    0x2550,
    0x256C,
    0x2567,
    0x2568,
    0x2564,
    0x2565,
    0x2559,
    0x2558,
    0x2552,
    0x2553,
    0x256B,
    0x256A,
    0x2518,
    0x250C,
    0x2588,
    0x2584,
    0x258C,
    0x2590,
    0x2580,
    0x03B1,
    0x00DF,
    0x0393,
    0x03C0,
    0x03A3,
    0x03C3,
    0x00B5,
    0x03C4,
    0x03A6,
    0x0398,
    0x03A9,
    0x03B4,
    0x221E,
    0x03C6,
    0x03B5,
    0x2229,
    0x2261,
    0x00B1,
    0x2265,
    0x2264,
    0x2320,
    0x2321,
    0x00F7,
    0x2248,
    0x00B0,
    0x2219,
    0x00B7,
    0x221A,
    0x207F,
    0x00B2,
    0x25A0,
    0x00A0,
};

// Strict UTF-8 is tried first whatever the flags say, since many archives hold UTF-8 names without
// declaring them. Only bytes that fail are read as code page 437: a lone 0x82 takes table index 2
// and becomes U+00E9.
QString decodeName(const QByteArray &raw, int flags)
{
    if (std::optional<QString> text = strictUtf8(raw))
        return *text;
    // Bit 0x0800 declares the name to be UTF-8, so there is no other encoding to fall back on.
    if (flags & 0x0800)
        invalidPath();
    QString text;
    text.reserve(raw.size());
    for (const char c : raw)
        text.append(quint8(c) < 0x80 ? QChar(quint8(c)) : QChar(cp437High[quint8(c) - 0x80]));
    return text;
}

// The member's path; a name refused only for its backslashes, and harmless
// were they separators, is listed with them shown as U+FF3C and marked, so the
// rest of the archive stays readable. Every other name the path rules refuse
// still refuses the archive.
QString listedPath(const QString &decoded, bool &refused)
{
    try {
        return safeArchivePath(decoded);
    } catch (const InspectionError &) {
        // Without a backslash the refusal has another cause and must stand.
        if (!decoded.contains(QLatin1Char('\\')))
            throw;
    }
    (void)safeArchivePath(QString(decoded).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // Reached only after the spelling with forward slashes has passed the path rules as well. The
    // flag is set last, once the shown form has been accepted too.
    QString shown = decoded;
    shown.replace(QLatin1Char('\\'), QChar(0xFF3C));
    const QString path = safeArchivePath(shown);
    refused = true;
    return path;
}

// Composes the path so that an accented letter stored as one code point and the same letter stored
// as base plus combining mark give one key. Insertion and lookup must both use it, or duplicates
// go unnoticed and lookups miss.
QString indexKey(const QString &path)
{
    return path.normalized(QString::NormalizationForm_C);
}

// What readExtra found besides the numbers it writes back through its reference parameters.
struct ExtraValues
{
    bool sawZip64 = false;
    std::optional<QString> unicodePath;
};

// Walks the extra field of a central header, filling saturated fields from a ZIP64 record.
ExtraValues readExtra(const char *extra, qint64 length, const QByteArray &rawName, qint64 &bytes, qint64 &compressed, qint64 &offset, quint32 &disk)
{
    ExtraValues values;
    qint64 at = 0;
    // Each record is a 2-byte id, a 2-byte size and its data. A tail of one to three bytes cannot
    // hold a record header and refuses the archive.
    while (at < length) {
        if (length - at < 4)
            unreadable();
        const quint16 id = u16(extra + at);
        const qint64 size = u16(extra + at + 2);
        if (at + 4 + size > length)
            unreadable();
        const char *data = extra + at + 4;
        if (id == 0x0001) {
            qint64 used = 0;
            // The ZIP64 record holds values only for the saturated fields, packed in the fixed
            // order of the calls below. If only the offset is saturated, its value is at data + 0,
            // not data + 16, so used moves on only when a field is taken.
            auto take64 = [&](qint64 &field) {
                if (field != saturated32)
                    return;
                if (size - used < 8)
                    unreadable();
                field = s64(data + used);
                used += 8;
            };
            take64(bytes);
            take64(compressed);
            take64(offset);
            // The disk number is a 16-bit field and saturates at 0xFFFF, but its replacement takes
            // four bytes.
            if (disk == 0xFFFF) {
                if (size - used < 4)
                    unreadable();
                disk = u32(data + used);
            }
            values.sawZip64 = true;
        } else if (id == 0x7075 && size >= 6 && quint8(data[0]) == 1) {
            // The record carries the CRC of the header name it was written for. If a tool renamed
            // the member without updating the record, the sums differ and the stale path is
            // ignored.
            if (u32(data + 1) == crcOf(rawName))
                values.unicodePath = strictUtf8(QByteArrayView(data + 5, size - 5));
        }
        at += 4 + size;
    }
    return values;
}

} // namespace

// Seconds are stored halved and years count from 1980: 0x586F73CA gives "2024-03-15 14:30:20". A
// zero stamp gives "1980-00-00 00:00:00".
QString ZipArchive::Entry::modified() const
{
    const quint32 t = timestamp;
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", int((t >> 25) + 1980), int((t >> 21) & 0xF), int((t >> 16) & 0x1F), int((t >> 11) & 0x1F),
        int((t >> 5) & 0x3F), int((t & 0x1F) * 2));
}

ZipArchive::ZipArchive(const QString &path, PreviewScope scope, std::stop_token stop) : m_scope(scope), m_path(path)
{
    const std::unique_ptr<QFile> file = openArchive(path);
    const Directory directory = locateDirectory(*file);
    const Limits limits = limitsFor(scope);
    // Tested on the declared numbers, before the directory is read into memory and room for the
    // entries is reserved.
    if (directory.count > limits.entries || directory.size > limits.directoryBytes)
        throw PreviewLimitError();
    const QByteArray buffer = readExactly(*file, directory.offset, directory.size);
    readDirectory(buffer, directory.count, stop);
    m_directoryOffset = directory.offset;
    checkOverlaps();
}

// Scans backwards for an end record, then proves that the directory it names lies directly in
// front of it, or in front of the ZIP64 record. Returned offsets count from the start of the file.
ZipArchive::Directory ZipArchive::locateDirectory(QFile &file)
{
    const qint64 length = file.size();
    if (length < endRecordSize)
        unreadable();
    const qint64 window = std::min(length, searchWindow);
    const QByteArray tail = readExactly(file, length - window, window);
    const char *w = tail.constData();
    for (qint64 p = window - endRecordSize; p >= 0; --p) {
        // The comment must run exactly to the end of the file, which rules out most chance matches
        // of the signature inside a comment. Without a comment only p = window - 22 fits.
        if (u32(w + p) != endSignature || p + endRecordSize + u16(w + p + 20) != window)
            continue;
        const qint64 recordPosition = length - window + p;
        const qint64 size = u32(w + p + 12);
        const qint64 offset = u32(w + p + 16);
        // In a classic archive the directory ends where the end record begins: offset 1000 and
        // size 92 need the record at 1092. Anything else needs a ZIP64 locator in the 20 bytes
        // before, or the scan goes on.
        const bool classic = offset + size == recordPosition;
        if (!classic && !(p >= 20 && u32(w + p - 20) == locatorSignature))
            continue;
        // Disk numbers other than zero, or differing entry counts for this disk and in total, mean
        // a multi-volume archive. This holds for the classic record even when a ZIP64 record
        // supplies the values.
        if (u16(w + p + 4) != 0 || u16(w + p + 6) != 0 || u16(w + p + 8) != u16(w + p + 10))
            unreadable();
        Directory directory { offset, size, u16(w + p + 10) };
        if (!classic) {
            const char *locator = w + p - 20;
            if (u32(locator + 4) != 0 || u32(locator + 16) != 1)
                unreadable();
            const qint64 recordOffset = s64(locator + 8);
            // 76 is the smallest gap possible: 56 bytes of ZIP64 record and 20 of locator.
            if (recordOffset > recordPosition - 76)
                unreadable();
            const QByteArray record = readExactly(file, recordOffset, 56);
            const char *r = record.constData();
            // The size field leaves out the record's first 12 bytes, and the locator takes 20
            // more, hence 32. With the record at 5000 and the end record at 5076 it must say 44,
            // so nothing can lie between record and locator.
            if (u32(r) != zip64EndSignature || s64(r + 4) != recordPosition - recordOffset - 32)
                unreadable();
            if (u32(r + 16) != 0 || u32(r + 20) != 0 || s64(r + 24) != s64(r + 32))
                unreadable();
            directory = { s64(r + 48), s64(r + 40), s64(r + 32) };
            // Compared by subtraction, because offset + size could overflow with 64-bit values.
            if (directory.offset > recordOffset || directory.size != recordOffset - directory.offset)
                unreadable();
        }
        // Every entry takes at least 46 bytes, so 92 bytes hold two at most. This ties the count,
        // which later sizes the reservations, to the real size of the directory.
        if (directory.size / centralHeaderSize < directory.count)
            unreadable();
        return directory;
    }
    unreadable();
}

// Expects buffer to hold the whole directory and nothing else, and fills m_entries and m_index
// together. A header that breaks a rule refuses the whole archive.
void ZipArchive::readDirectory(const QByteArray &buffer, qint64 count, const std::stop_token &stop)
{
    const char *b = buffer.constData();
    const qint64 length = buffer.size();
    qint64 position = 0;
    m_entries.reserve(std::size_t(count));
    m_index.reserve(qsizetype(count));
    for (qint64 i = 0; i < count; ++i) {
        throwIfCancelled(stop);
        if (length - position < centralHeaderSize || u32(b + position) != centralSignature)
            unreadable();
        const char *h = b + position;
        const qint64 nameLength = u16(h + 28);
        const qint64 extraLength = u16(h + 30);
        // Fixed part, name, extra field and comment. The bound is checked before the variable
        // parts are read.
        const qint64 end = position + centralHeaderSize + nameLength + extraLength + u16(h + 32);
        if (end > length)
            unreadable();

        Entry entry;
        entry.name = QByteArray(h + centralHeaderSize, nameLength);
        entry.bytes = u32(h + 24);
        entry.compressedBytes = u32(h + 20);
        entry.offset = u32(h + 42);
        quint32 disk = u16(h + 34);
        const ExtraValues extra
            = readExtra(h + centralHeaderSize + nameLength, extraLength, entry.name, entry.bytes, entry.compressedBytes, entry.offset, disk);
        // A saturated disk number without a ZIP64 value is still 0xFFFF here and is refused as
        // well.
        if (disk != 0)
            unreadable();
        // A saturated field without a ZIP64 record has no known value. With one, readExtra has
        // replaced it or thrown.
        if (!extra.sawZip64 && (entry.bytes == saturated32 || entry.compressedBytes == saturated32 || entry.offset == saturated32))
            unreadable();

        entry.flags = u16(h + 8);
        const QString decoded = decodeName(entry.name, entry.flags);
        // A Unicode path from the extra field goes straight to the path rules; the backslash
        // fallback is for header names only.
        entry.path = extra.unicodePath ? safeArchivePath(*extra.unicodePath) : listedPath(decoded, entry.hasRefusedName);
        const quint32 attributes = u32(h + 38);
        // The top four bits are the Unix file type: 8 is a regular file, 4 a directory, 0 no Unix
        // mode at all. A symbolic link has 0xA and lands in default with the other special files.
        // For 0 and 8 the DOS directory bit or a trailing slash decides, looked for in the decoded
        // name before normalising.
        switch (attributes >> 28) {
        case 0:
        case 8:
            entry.isDirectory = (attributes & 0x10) || decoded.endsWith(QLatin1Char('/'));
            break;
        case 4:
            entry.isDirectory = true;
            break;
        default:
            entry.isLink = true;
            break;
        }
        entry.timestamp = u32(h + 12);
        entry.method = u16(h + 10);
        entry.crc = u32(h + 16);
        // Must come before the continue statements below, or a skipped directory would be parsed
        // again as the next header.
        position = end;

        if (entry.path.isEmpty()) {
            if (entry.isDirectory)
                continue;
            invalidPath();
        }
        QString key = indexKey(entry.path);
        // A repeated directory is harmless and keeps its first entry. Any other clash would leave
        // unclear which member a path means.
        if (const auto found = m_index.constFind(key); found != m_index.cend()) {
            if (entry.isDirectory && m_entries[std::size_t(*found)].isDirectory)
                continue;
            throw InspectionError(QStringLiteral("archive.duplicate"));
        }
        // The size before push_back is the position the entry is about to take. Positions, unlike
        // pointers, survive growth of the vector.
        m_index.insert(std::move(key), qsizetype(m_entries.size()));
        m_entries.push_back(std::move(entry));
    }
    // Behind the last header there may be nothing, or a single digital signature record that fills
    // the rest exactly.
    if (position == length)
        return;
    if (length - position >= 6 && u32(b + position) == digitalSignatureSignature && position + 6 + u16(b + position + 4) == length)
        return;
    unreadable();
}

// Members whose local header and data share bytes with another member are how
// overlapping-member bombs expand one kernel many times; valid archives never
// have them. Local extra fields are not known here, so the test uses the
// smallest extent a member can have.
void ZipArchive::checkOverlaps() const
{
    struct Extent
    {
        qint64 offset;
        qint64 header;
        qint64 data;
        bool operator<(const Extent &other) const { return offset < other.offset; }
    };
    std::vector<Extent> extents;
    extents.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        extents.push_back({ entry.offset, localHeaderSize + entry.name.size(), entry.compressedBytes });
    std::sort(extents.begin(), extents.end());
    // Compares neighbours only, which is enough once sorted. The last member has no successor
    // here; readMember holds it against the start of the directory.
    for (std::size_t i = 1; i < extents.size(); ++i) {
        const Extent &previous = extents[i - 1];
        // With the previous member at 0, a 5-byte name and 100 data bytes, the next may start at
        // 135 at the earliest. Equal offsets leave no room and are refused. Subtracting the header
        // first avoids overflow in header + data.
        const qint64 room = extents[i].offset - previous.offset;
        if (room < previous.header || room - previous.header < previous.data)
            unreadable();
    }
}

// The pointer leads into m_entries and is valid only as long as the archive object is.
const ZipArchive::Entry *ZipArchive::find(const QString &path) const
{
    const auto found = m_index.constFind(indexKey(path));
    return found == m_index.cend() ? nullptr : &m_entries[std::size_t(*found)];
}

// The order of the tests decides which error a caller sees: missing or directory, then link, then
// refused name, then encryption or method.
const ZipArchive::Entry &ZipArchive::readableEntry(const QString &path, const std::stop_token &stop) const
{
    throwIfCancelled(stop);
    const Entry *entry = find(path);
    if (!entry || entry->isDirectory)
        unreadable();
    if (entry->isLink)
        throw InspectionError(QStringLiteral("archive.links"));
    if (entry->hasRefusedName)
        invalidPath();
    // Bit 0 marks an encrypted member; method 0 is stored and 8 is deflate.
    if ((entry->flags & 1) || (entry->method != 0 && entry->method != 8))
        throw InspectionError(QStringLiteral("archive.unsupported_method"));
    return *entry;
}

QByteArray ZipArchive::data(const QString &path, qint64 limit, std::stop_token stop) const
{
    throwIfCancelled(stop);
    const Entry *found = find(path);
    // Tested before readableEntry, so a member that is too large reports the limit even if it is
    // also encrypted. Missing members, directories, links and refused names keep their own errors.
    if (found && !found->isDirectory && !found->isLink && !found->hasRefusedName && limit < found->bytes)
        throw PreviewLimitError();
    const Entry &entry = readableEntry(path, stop);
    QByteArray output;
    // Bounded by limit through the test above, and readMember never delivers more than this.
    output.reserve(qsizetype(entry.bytes));
    readMember(
        entry, [&output](const char *bytes, qint64 count) { output.append(bytes, qsizetype(count)); }, stop);
    return output;
}

// Has no limit of its own; the size declared in the directory bounds what sink receives.
void ZipArchive::write(const QString &path, const std::function<void(const char *, qint64)> &sink, std::stop_token stop) const
{
    readMember(readableEntry(path, stop), sink, stop);
}

void ZipArchive::readMember(const Entry &entry, const std::function<void(const char *, qint64)> &sink, const std::stop_token &stop) const
{
    const std::unique_ptr<QFile> file = openArchive(m_path);
    // Written as a subtraction so that a huge offset cannot overflow. If the directory starts
    // before byte 30, the right side is negative and every offset is refused.
    if (entry.offset > m_directoryOffset - localHeaderSize)
        unreadable();
    const QByteArray local = readExactly(*file, entry.offset, localHeaderSize);
    const char *l = local.constData();
    const qint64 nameLength = u16(l + 26);
    // Uses the extra length of the local header, which may differ from the one in the directory.
    const qint64 start = entry.offset + localHeaderSize + nameLength + u16(l + 28);
    // The local sizes and CRC are not compared, since a streamed archive may leave them zero
    // there; the directory's values count. A start beyond the directory makes the difference
    // negative and fails too.
    if (u32(l) != localSignature || (u16(l + 6) & 1) || u16(l + 8) != entry.method || nameLength != entry.name.size()
        || m_directoryOffset - start < entry.compressedBytes)
        unreadable();
    if (readExactly(*file, entry.offset + localHeaderSize, nameLength) != entry.name)
        unreadable();
    // The last read stopped behind the name, so the local extra field still has to be skipped.
    if (!file->seek(start))
        throw fileErrorOf(*file);

    // Every piece is counted and checked before the sink sees it; the CRC
    // decides only at the end, so a sink must be able to drop what it got.
    qint64 produced = 0;
    uLong crc = crc32_z(0, nullptr, 0);
    const auto deliver = [&](const char *bytes, qint64 count) {
        throwIfCancelled(stop);
        // More than the directory declares: a bomb or a lying header, refused
        // at the declared size.
        if (count > entry.bytes - produced)
            throw PreviewLimitError();
        produced += count;
        crc = crc32_z(crc, reinterpret_cast<const Bytef *>(bytes), size_t(count));
        sink(bytes, count);
    };
    if (entry.method == 8) {
        inflateMember(*file, entry, deliver);
    } else {
        // The room before the directory was checked with compressedBytes while the loop counts
        // bytes, so the two must agree.
        if (entry.compressedBytes != entry.bytes)
            unreadable();
        QByteArray chunk(chunkSize, Qt::Uninitialized);
        // 150000 bytes go out as 65536, 65536 and 18928. An empty member never calls the sink.
        for (qint64 remaining = entry.bytes; remaining > 0;) {
            const qint64 count = std::min(remaining, chunkSize);
            if (file->read(chunk.data(), count) != count)
                unreadable();
            remaining -= count;
            deliver(chunk.constData(), count);
        }
    }
    // Also catches output that came up short, as when inflateMember runs out of input before the
    // stream ends.
    if (produced != entry.bytes || quint32(crc) != entry.crc)
        unreadable();
}

void ZipArchive::inflateMember(QFile &file, const Entry &entry, const std::function<void(const char *, qint64)> &deliver) const
{
    z_stream stream {};
    // Negative window bits select raw deflate, as ZIP members carry no zlib header or trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    // Set only after a successful init; deliver may throw on cancellation or excess size, and the
    // zlib state must be released then too.
    const auto cleanup = qScopeGuard([&stream] { inflateEnd(&stream); });
    QByteArray input(chunkSize, Qt::Uninitialized);
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    qint64 remaining = entry.compressedBytes;
    for (;;) {
        // Refills only when zlib has used up the buffer, since next_in points into it.
        if (stream.avail_in == 0 && remaining > 0) {
            const qint64 count = std::min(remaining, chunkSize);
            if (file.read(input.data(), count) != count)
                unreadable();
            remaining -= count;
            stream.next_in = reinterpret_cast<Bytef *>(input.data());
            stream.avail_in = uInt(count);
        }
        stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_out = uInt(chunkSize);
        const int result = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR only means that no progress was possible in this round; the test at the end
        // of the loop decides whether more input can come.
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            unreadable();
        const qint64 produced = chunkSize - stream.avail_out;
        if (produced > 0)
            deliver(chunk.constData(), produced);
        if (result == Z_STREAM_END)
            break;
        // Input is used up and nothing came out, yet the stream has not ended. Without this exit a
        // truncated stream would loop forever; the size and CRC test in readMember judges the
        // result.
        if (produced == 0 && stream.avail_in == 0 && remaining == 0)
            break;
    }
}

} // namespace tolvane
