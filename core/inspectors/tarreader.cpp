/*
 * Turns a tar stream into a list of entries without keeping member data. readTarEntries steps
 * through the archive header by header: special headers leave a name, size or link target in
 * ReaderState, and the next ordinary member takes these and clears them. Each pass starts with one
 * 512-byte block in hand and the stream right behind it, so a member's payload and padding must be
 * passed before the next block is read. Hard links are joined to earlier files through the path
 * index in ReaderState.
 */
#include "core/inspectors/tarreader.h"

#include "core/files/pathname.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/archivepathrules.h"
#include "core/inspectors/archivestream.h"
#include "core/inspectors/archivetext_p.h"
#include "core/inspectors/inspectorsupport_p.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace tolvane {

namespace {

constexpr qint64 blockSize = 512;
constexpr qint64 maximumSpecialPayload = 1048576;
constexpr std::size_t applicationEntryLimit = 200000;
constexpr std::size_t quickLookEntryLimit = 12000;
constexpr qint64 quickLookNameLimit = 4194304;

[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("archive.unreadable"));
}

QByteArrayView field(QByteArrayView block, qsizetype offset, qsizetype width)
{
    return block.sliced(offset, width);
}

QByteArrayView upToNul(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.first(nul);
}

bool isSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// The size field: octal text, or base-256 behind a 0x80 marker.
std::optional<qint64> headerSize(QByteArrayView block)
{
    const QByteArrayView size = field(block, 124, 12);
    if (quint8(size[0]) != 0x80)
        return tarOctalField(size);
    // The marker byte and these three leave eight bytes, which is what a quint64 holds. A value
    // that needs more is reported as over the limit, not as damage.
    if (size[1] != 0 || size[2] != 0 || size[3] != 0)
        throw PreviewLimitError();
    quint64 value = 0;
    for (qsizetype i = 4; i < 12; ++i)
        value = (value << 8) | quint8(size[i]);
    if (value > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(value);
}


// Moves the stream forward by count bytes without keeping them.
void skip(ArchiveStream &stream, qint64 count)
{
    const qint64 target = stream.position() + count;
    if (QFile *file = stream.plainFile()) {
        // Seeking a file past its end can succeed, so its length is compared first; otherwise a
        // cut-off payload would pass unnoticed.
        const qint64 length = file->size();
        if (target > 0 && length < target)
            unreadable();
        if (!file->seek(target))
            throw fileErrorOf(*file);
        stream.setPosition(target);
        return;
    }
    while (stream.position() < target) {
        const QByteArray piece = stream.read(std::min(target - stream.position(), ArchiveStream::pieceSize));
        if (piece.isEmpty())
            unreadable();
    }
}

// Reads the rest of a stream that is not a plain file and drops it, so an error raised by the
// bytes behind the end marker still comes before the list is returned.
void drain(ArchiveStream &stream)
{
    if (stream.plainFile())
        return;
    while (!stream.read(ArchiveStream::pieceSize).isEmpty()) { }
}

bool isSpecialType(char type)
{
    return type == 'x' || type == 'g' || type == 'L' || type == 'K';
}

struct ReaderState
{
    std::vector<ArchiveEntry> entries;
    std::optional<QByteArray> pendingPath;
    std::optional<qint64> pendingSize;
    std::optional<QByteArray> pendingLink;
    // The next member has a pax header, whose size is always that of its data.
    bool pendingPax = false;
    // Path of the latest member with data of its own at each listed path, for the hard links that name it.
    QHash<QString, std::size_t> files;
    qint64 nameTotal = 0;
};

void readSpecial(char type, qint64 size, ArchiveStream &stream, ReaderState &state)
{
    if (size > maximumSpecialPayload)
        throw PreviewLimitError();
    const QByteArray payload = stream.read(size);
    if (payload.size() < size)
        unreadable();
    // The payload of a g header is read, which moves the stream past it, but none of its records
    // are applied.
    if (type == 'x') {
        state.pendingPax = true;
        readPaxRecords(payload, state.pendingPath, state.pendingSize, &state.pendingLink);
    } else if (type == 'L')
        state.pendingPath = upToNul(payload).toByteArray();
    else if (type == 'K')
        state.pendingLink = upToNul(payload).toByteArray();
}

// The name's bytes; one that is not UTF-8 is checked and shown by its bytes.
QByteArray storedName(QByteArrayView block, const ReaderState &state)
{
    if (state.pendingPath)
        return *state.pendingPath;
    QByteArrayView prefix;
    // The magic is compared with its NUL, since GNU headers have a space there and use the prefix
    // area for other fields. With prefix a/b and name c.txt the result is a/b/c.txt.
    if (field(block, 257, 6) == QByteArrayView("ustar\0", 6))
        prefix = upToNul(field(block, 345, 155));
    const QByteArrayView name = upToNul(field(block, 0, 100));
    return prefix.isEmpty() ? name.toByteArray() : prefix.toByteArray() + '/' + name.toByteArray();
}

void checkLimits(const ReaderState &state, PreviewScope scope)
{
    if (scope == PreviewScope::application) {
        if (state.entries.size() > applicationEntryLimit)
            throw PreviewLimitError();
    } else if (state.entries.size() > quickLookEntryLimit || state.nameTotal > quickLookNameLimit) {
        throw PreviewLimitError();
    }
}

QByteArray linkName(QByteArrayView block, const ReaderState &state)
{
    return state.pendingLink ? *state.pendingLink : upToNul(field(block, 157, 100)).toByteArray();
}

// A hard link is a second name of a member listed before it: it takes that
// member's data, size and source. One whose target is absent, later, or no
// file stays a link, so it is never read or extracted.
void resolveHardLink(ArchiveEntry &entry, QByteArrayView target, ReaderState &state)
{
    QString targetPath;
    try {
        targetPath = safeArchivePathOfBytes(target);
    } catch (const InspectionError &) {
        // A target that is no acceptable path cannot match a listed file, so the link stays a link
        // and the listing goes on.
        return;
    }
    const auto found = state.files.constFind(targetPath);
    if (found == state.files.cend())
        return;
    // This reference is used only before the caller appends the new entry, as growing the vector
    // could leave it dangling; the index kept in files stays valid.
    ArchiveEntry &file = state.entries[*found];
    file.sharesData = true;
    entry.sharesData = true;
    entry.isLink = false;
    entry.bytes = file.bytes;
    entry.source = file.source;
    entry.payloadOffset = file.payloadOffset;
}

// ownData: the member's size counts bytes stored at payloadOffset (always so
// but for a hard link whose writer put the linked member's size there). The
// caller moves the stream past them.
void readOrdinary(QByteArrayView block, char type, qint64 size, bool ownData, qint64 payloadOffset, ReaderState &state, PreviewScope scope)
{
    const QByteArray storedBytes = storedName(block, state);
    const QString path = safeArchivePathOfBytes(storedBytes);
    const QString stored = displayName(storedBytes);
    const bool isHardLink = type == '1';
    const bool isLink = isHardLink || type == '2';
    if (!isLink && type != '\0' && type != '0' && type != '5' && type != '7')
        throw InspectionError(QStringLiteral("archive.links"));
    if (!path.isEmpty()) {
        ArchiveEntry entry;
        entry.path = path;
        entry.isDirectory = type == '5' || stored.endsWith(QLatin1Char('/'));
        // A hard link with data of its own (pax allows it) is a file.
        entry.isLink = isLink && !(isHardLink && ownData && size > 0);
        if (!entry.isDirectory)
            entry.bytes = ownData ? size : 0;
        if (const std::optional<qint64> time = tarOctalField(field(block, 136, 12)))
            entry.modified = tarTimestampText(*time);
        entry.source = stored;
        entry.payloadOffset = payloadOffset;
        // Has to come before the path is indexed below: the target is looked up among earlier
        // members, and a resolved link has isLink cleared, so it is indexed as a file that a later
        // link may name in turn.
        if (isHardLink && entry.isLink && !entry.isDirectory)
            resolveHardLink(entry, linkName(block, state), state);
        // The latest member at a path wins. A directory or unresolved link removes the older file
        // there, so that a later hard link does not pick up its data.
        if (entry.isDirectory || entry.isLink)
            state.files.remove(path);
        else
            state.files.insert(path, state.entries.size());
        state.entries.push_back(std::move(entry));
        state.nameTotal += storedBytes.size();
        checkLimits(state, scope);
    }
    // Also reached when the path came out empty and nothing was listed; otherwise that member's
    // records would be applied to the next one.
    state.pendingPath.reset();
    state.pendingSize.reset();
    state.pendingLink.reset();
    state.pendingPax = false;
}

bool isZeroBlock(QByteArrayView block)
{
    return std::all_of(block.cbegin(), block.cend(), [](char c) { return c == 0; });
}

// Civil date of a day count since 1970-01-01 (proleptic Gregorian).
void civilFromDays(qint64 days, qint64 &year, int &month, int &day)
{
    // Shifts the count to start at 0000-03-01. With years that begin in March the leap day comes
    // last, and every 400 years hold 146097 days. Day 0 becomes 719468: era 4, day 135080 of it,
    // year 369, day 306, month index 10, which gives 1 January 1970.
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace

std::optional<qint64> tarOctalField(QByteArrayView bytes)
{
    const QByteArrayView text = upToNul(bytes);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text[begin]))
        ++begin;
    while (end > begin && isSpaceOrTab(text[end - 1]))
        --end;
    return parseInteger(text.sliced(begin, end - begin), 8);
}

QString tarTextField(QByteArrayView bytes)
{
    return displayName(upToNul(bytes));
}

bool tarChecksumMatches(QByteArrayView block)
{
    if (block.size() != blockSize)
        return false;
    const std::optional<qint64> stored = tarOctalField(field(block, 148, 8));
    if (!stored)
        return false;
    const auto *bytes = reinterpret_cast<const quint8 *>(block.data());
    quint32 sum = 0;
    for (qsizetype i = 0; i < blockSize; ++i)
        sum += bytes[i];
    for (qsizetype i = 148; i < 156; ++i)
        sum -= bytes[i];
    // The checksum is defined with its own eight bytes read as spaces, so they were taken out
    // above and 8 * 32 = 256 is put back.
    return qint64(sum) + 8 * ' ' == *stored;
}

bool isTarHeader(QByteArrayView block)
{
    if (block.size() != blockSize)
        return false;
    // Five letters match both the POSIX and the GNU form of the magic. This only recognises the
    // format: readTarEntries still demands a matching checksum of each block that is not all
    // zeros.
    return field(block, 257, 5) == QByteArrayView("ustar") || tarChecksumMatches(block);
}

void readPaxRecords(QByteArrayView payload, std::optional<QByteArray> &path, std::optional<qint64> &size, std::optional<QByteArray> *linkPath)
{
    qsizetype start = 0;
    while (start < payload.size()) {
        const qsizetype space = payload.indexOf(' ', start);
        if (space < 0)
            unreadable();
        const qsizetype digits = space - start;
        const std::optional<qint64> length = parseInteger(payload.sliced(start, digits), 10);
        // The length covers the whole record, digits, space and line feed included: "16
        // path=a/b.txt" with its line feed is 16 bytes. It must leave at least one byte between
        // the space and the line feed, which also keeps the slice below from getting a negative
        // length.
        if (!length || *length <= digits + 2 || *length > payload.size() - start)
            unreadable();
        const qsizetype recordEnd = start + qsizetype(*length);
        if (payload[recordEnd - 1] != '\n')
            unreadable();
        const QByteArrayView keyValue = payload.sliced(space + 1, recordEnd - 1 - (space + 1));
        if (keyValue.startsWith("path=")) {
            path = keyValue.sliced(5).toByteArray();
        } else if (keyValue.startsWith("size=")) {
            const std::optional<qint64> value = parseInteger(keyValue.sliced(5), 10);
            if (!value)
                unreadable();
            size = *value;
        } else if (linkPath && keyValue.startsWith("linkpath=")) {
            *linkPath = keyValue.sliced(9).toByteArray();
        }
        start = recordEnd;
    }
}

QString tarTimestampText(qint64 seconds)
{
    qint64 days = seconds / 86400;
    qint64 rest = seconds % 86400;
    // Division rounds towards zero, so a time before 1970 can leave a negative rest. For -1 the
    // day goes from 0 to -1 and the rest to 86399, which prints 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    qint64 year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);
    return QString::asprintf("%04lld-%02d-%02dT%02lld:%02lld:%02lldZ", static_cast<long long>(year), month, day, static_cast<long long>(rest / 3600),
        static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
}

std::vector<ArchiveEntry> readTarEntries(const QByteArray &firstBlock, ArchiveStream &stream, PreviewScope scope)
{
    ReaderState state;
    QByteArray block = firstBlock;
    for (;;) {
        if (block.size() != blockSize)
            unreadable();
        if (isZeroBlock(block)) {
            drain(stream);
            return std::move(state.entries);
        }
        if (!tarChecksumMatches(block))
            unreadable();
        const char type = block[156];
        const bool special = isSpecialType(type);
        const std::optional<qint64> header = headerSize(block);
        // A special header is measured by its own size field, because a pending pax size belongs
        // to the member that follows.
        const std::optional<qint64> size = special ? header : (state.pendingSize ? state.pendingSize : header);
        if (!size || *size < 0)
            unreadable();
        // Leaves room for up to 511 bytes of padding, so neither the padded size nor the position
        // it leads to can overflow.
        if (*size > std::numeric_limits<qint64>::max() - 511 - stream.position())
            unreadable();
        // Size 700 leaves 188 bytes in its last block and gets 324 of padding; for 1024 the outer
        // remainder turns 512 into 0.
        const qint64 padding = (blockSize - *size % blockSize) % blockSize;
        const qint64 payloadOffset = stream.position();
        if (special) {
            readSpecial(type, *size, stream, state);
            if (padding > 0)
                skip(stream, padding);
        } else if (type == '1' && *size > 0 && !state.pendingPax) {
            // Older writers put the linked member's size in a hard link's header
            // and no data after it: a header or the end right behind it says so.
            const QByteArray header = block;
            QByteArray next = stream.read(blockSize);
            const bool ownData = next.size() == blockSize && !isZeroBlock(next) && !tarChecksumMatches(next);
            readOrdinary(header, type, *size, ownData, payloadOffset, state, scope);
            // The block read ahead is already the next header, so the loop takes it up without
            // another read; an incomplete one is refused there.
            if (!ownData) {
                if (next.isEmpty())
                    return std::move(state.entries);
                block = next;
                continue;
            }
            // One block of the data went into the look ahead. A size above 0 fills at least one
            // padded block, so the count cannot be negative.
            skip(stream, *size + padding - blockSize);
        } else {
            readOrdinary(block, type, *size, true, payloadOffset, state, scope);
            if (*size + padding > 0)
                skip(stream, *size + padding);
        }
        block = stream.read(blockSize);
        if (block.isEmpty())
            return std::move(state.entries);
    }
}

} // namespace tolvane
