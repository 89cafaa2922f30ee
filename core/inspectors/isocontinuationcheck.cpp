#include "core/inspectors/isocontinuationcheck.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

namespace tolvane {

namespace {

constexpr qint64 sectorBytes = 2048;
constexpr qint64 firstDescriptor = 16;
// Volume descriptors read before giving up on the set terminator.
constexpr int descriptorLimit = 64;
// Directory records read in all; the walk stops checking beyond them.
constexpr qint64 recordLimit = 1000000;
// Bytes of directories read, in one and in all; the walk stops checking beyond them.
constexpr qint64 directoryByteLimit = qint64(16) << 20;
constexpr qint64 walkByteLimit = qint64(256) << 20;
// Continuation areas of one record: a long link target needs two or three.
constexpr int areaLimit = 256;
constexpr qint64 rootRecordOffset = 156;

[[noreturn]] void loops(const char *what)
{
    throw InspectionError(QStringLiteral("archive.unreadable"), QString::fromLatin1(what));
}

// The little-endian word at at; 0 past the end of bytes.
quint32 word(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at > bytes.size() - 4)
        return 0;
    quint32 value = 0;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return qFromLittleEndian(value);
}

struct Area
{
    qint64 location;
    quint32 offset;
    quint32 size;
};

// The continuation areas named by the SUSP entries in [start, end) of bytes;
// a terminator ("ST") ends them. SP, where it opens the area, gives the bytes
// to skip in every later record.
std::vector<Area> continuations(const QByteArray &bytes, qsizetype start, qsizetype end, int *suspSkip)
{
    std::vector<Area> found;
    qsizetype at = start;
    if (suspSkip && end - at >= 7 && bytes.mid(at, 6) == QByteArrayView("SP\x07\x01\xbe\xef", 6)) {
        *suspSkip = quint8(bytes[at + 6]);
        at += 7;
    }
    while (at + 4 <= end) {
        const char a = bytes[at];
        const char b = bytes[at + 1];
        const int length = quint8(bytes[at + 2]);
        if (a < 'A' || a > 'Z' || b < 'A' || b > 'Z' || length < 4 || at + length > end)
            break;
        if (a == 'S' && b == 'T' && length == 4)
            break;
        if (a == 'C' && b == 'E' && length == 28 && bytes[at + 3] == 1)
            found.push_back({ qint64(word(bytes, at + 4)), word(bytes, at + 12), word(bytes, at + 20) });
        at += length;
    }
    return found;
}

// Follows one record's continuations, each area read once.
void followContinuations(const ImageReader &read, qint64 imageBytes, std::vector<Area> pending)
{
    QSet<qint64> seen;
    int areas = 0;
    while (!pending.empty()) {
        const Area area = pending.back();
        pending.pop_back();
        if (area.offset > sectorBytes || area.size > sectorBytes - area.offset)
            loops("continuation area beyond its block");
        const qint64 start = area.location * sectorBytes + area.offset;
        if (area.location * sectorBytes >= imageBytes)
            loops("continuation area beyond the image");
        if (seen.contains(start))
            loops("continuation area read twice");
        if (++areas > areaLimit)
            loops("too many continuation areas");
        seen.insert(start);
        const QByteArray bytes = read(start, area.size);
        std::vector<Area> next = continuations(bytes, 0, bytes.size(), nullptr);
        pending.insert(pending.end(), next.begin(), next.end());
    }
}

// One directory to walk: its extent and size.
struct Directory
{
    qint64 location;
    qint64 size;
    bool root;
};

} // namespace

bool isIsoVolume(const ImageReader &read)
{
    const QByteArray head = read(firstDescriptor * sectorBytes, 6);
    return head == QByteArrayView("\001CD001", 6);
}

void checkIsoContinuationAreas(const ImageReader &read, qint64 imageBytes, std::stop_token stop)
{
    if (!isIsoVolume(read))
        return;
    std::deque<Directory> directories;
    for (int index = 0; index < descriptorLimit; ++index) {
        const QByteArray descriptor = read((firstDescriptor + index) * sectorBytes, sectorBytes);
        if (descriptor.size() < sectorBytes || descriptor.mid(1, 5) != "CD001" || quint8(descriptor[0]) == 255)
            break;
        // The primary and the supplementary (Joliet) trees.
        if (descriptor[0] == 1 || descriptor[0] == 2)
            directories.push_back({ qint64(word(descriptor, rootRecordOffset + 2)), qint64(word(descriptor, rootRecordOffset + 10)), true });
    }
    QSet<qint64> walked;
    qint64 records = 0;
    qint64 walkedBytes = 0;
    int suspSkip = 0;
    while (!directories.empty()) {
        const Directory directory = directories.front();
        directories.pop_front();
        if (walked.contains(directory.location) || directory.location * sectorBytes >= imageBytes)
            continue;
        walked.insert(directory.location);
        const qint64 size = std::min(directory.size, directoryByteLimit);
        if ((walkedBytes += size) > walkByteLimit)
            return;
        const QByteArray bytes = read(directory.location * sectorBytes, size);
        qsizetype at = 0;
        bool first = true;
        while (at < bytes.size()) {
            throwIfCancelled(stop);
            const int length = quint8(bytes[at]);
            if (length == 0) {
                // Records never cross a sector: the rest of this one is padding.
                at = (at / sectorBytes + 1) * sectorBytes;
                continue;
            }
            if (length < 34 || at + length > bytes.size())
                break;
            if (++records > recordLimit)
                return;
            const int nameLength = quint8(bytes[at + 32]);
            const qsizetype systemUse = at + 33 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
            // The root's own record opens with SP, which says what the later records skip.
            const bool opensRoot = first && directory.root;
            const qsizetype start = opensRoot ? systemUse : systemUse + suspSkip;
            if (start <= at + length)
                followContinuations(read, imageBytes, continuations(bytes, start, at + length, opensRoot ? &suspSkip : nullptr));
            const bool self = nameLength == 1 && (bytes[at + 33] == '\0' || bytes[at + 33] == '\1');
            if ((quint8(bytes[at + 25]) & 2) && !self)
                directories.push_back({ qint64(word(bytes, at + 2)), qint64(word(bytes, at + 10)), false });
            first = false;
            at += length;
        }
    }
}

} // namespace tolvane
