/*
 * Reads and creates property list dates and large unsigned integers through their binary encoding,
 * which carries all 64 bits of the value. To read, a node is written out inside a one-element
 * array and the bytes of its object are picked from the result. To create, the object's bytes are
 * put together by hand, wrapped in a minimal binary list and parsed. Both creating functions
 * return a node the caller must free, or null when parsing fails.
 */
#include "core/data/plistfullvalues_p.h"

#include "core/data/plistpointer.h"

#include <QByteArray>

#include <bit>
#include <memory>

namespace tolvane {

namespace {

constexpr unsigned char dateMarker = 0x33;
constexpr unsigned char wideIntegerMarker = 0x14;
constexpr unsigned char oneElementArray = 0xa1;
constexpr qsizetype trailerSize = 32;

std::optional<quint64> bigEndian(const QByteArray &bytes, qsizetype at, qsizetype width)
{
    // Comparing with size - width, not adding width to at, keeps a huge position from overflowing.
    // Widths come from the data, so 0 and more than 8 are refused too.
    if (at < 0 || width < 1 || width > 8 || at > bytes.size() - width)
        return std::nullopt;
    quint64 value = 0;
    for (qsizetype i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void appendBigEndian(QByteArray &bytes, quint64 value, int width)
{
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xff);
}

// The encoded object of node, written as the element of a one-element array.
std::optional<QByteArray> binaryObject(plist_t node)
{
    PlistPointer wrapper(plist_new_array());
    // The array takes ownership of what is appended, so it gets a copy and the caller's node stays
    // untouched.
    plist_array_append_item(wrapper.get(), plist_copy(node));
    char *raw = nullptr;
    uint32_t length = 0;
    plist_to_bin(wrapper.get(), &raw, &length);
    if (!raw)
        return std::nullopt;
    const QByteArray bytes(raw, qsizetype(length));
    plist_to_bin_free(raw);

    if (bytes.size() < 8 + trailerSize || !bytes.startsWith("bplist00"))
        return std::nullopt;
    const qsizetype trailer = bytes.size() - trailerSize;
    const qsizetype offsetSize = static_cast<unsigned char>(bytes[trailer + 6]);
    const qsizetype refSize = static_cast<unsigned char>(bytes[trailer + 7]);
    const std::optional<quint64> top = bigEndian(bytes, trailer + 16, 8);
    const std::optional<quint64> table = bigEndian(bytes, trailer + 24, 8);
    // There are just two objects, the array and its element, so an index above 1 means another
    // layout. The bounds also make the later casts to qsizetype lossless.
    if (!top || !table || *top > 1 || *table >= quint64(trailer))
        return std::nullopt;
    const auto offsetOf = [&](quint64 index) { return bigEndian(bytes, qsizetype(*table) + qsizetype(index) * offsetSize, offsetSize); };
    const std::optional<quint64> arrayAt = offsetOf(*top);
    if (!arrayAt || *arrayAt >= quint64(trailer) || static_cast<unsigned char>(bytes[qsizetype(*arrayAt)]) != oneElementArray)
        return std::nullopt;
    // The element's reference directly follows the array's one-byte marker.
    const std::optional<quint64> ref = bigEndian(bytes, qsizetype(*arrayAt) + 1, refSize);
    const std::optional<quint64> elementAt = ref && *ref <= 1 ? offsetOf(*ref) : std::nullopt;
    if (!elementAt || *elementAt >= quint64(trailer))
        return std::nullopt;
    return bytes.sliced(qsizetype(*elementAt), trailer - qsizetype(*elementAt));
}

// A node read from object as the element of a one-element array.
plist_t nodeFromObject(const QByteArray &object)
{
    QByteArray bytes("bplist00");
    bytes += char(oneElementArray);
    bytes += char(1);
    const qsizetype elementAt = bytes.size();
    bytes += object;
    const qsizetype table = bytes.size();
    bytes += char(8);
    bytes += char(elementAt);
    bytes += QByteArray(6, '\0');
    bytes += char(1); // offset size
    bytes += char(1); // reference size
    // Object count, index of the top object (the array) and position of the offset table.
    appendBigEndian(bytes, 2, 8);
    appendBigEndian(bytes, 0, 8);
    appendBigEndian(bytes, quint64(table), 8);

    plist_t raw = nullptr;
    plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &raw);
    const PlistPointer root(raw);
    if (!root || plist_get_node_type(root.get()) != PLIST_ARRAY || plist_array_get_size(root.get()) != 1)
        return nullptr;
    // root frees the whole tree on return, so the element has to be copied out.
    return plist_copy(plist_array_get_item(root.get(), 0));
}

} // namespace

std::optional<double> plistDateSeconds(plist_t node)
{
    const std::optional<QByteArray> object = binaryObject(node);
    if (!object || object->size() < 9 || static_cast<unsigned char>(object->front()) != dateMarker)
        return std::nullopt;
    // The size check above guarantees the eight bytes after the marker, so bigEndian() cannot come
    // back empty here.
    return std::bit_cast<double>(*bigEndian(*object, 1, 8));
}

// An unsigned value beyond the signed 64-bit range is stored in 16 bytes, which its marker shows.
// A node that cannot be encoded counts as false.
bool plistIntegerIsLargeUnsigned(plist_t node)
{
    const std::optional<QByteArray> object = binaryObject(node);
    return object && !object->isEmpty() && static_cast<unsigned char>(object->front()) == wideIntegerMarker;
}

plist_t newPlistDate(double secondsSince2001)
{
    QByteArray object(1, char(dateMarker));
    appendBigEndian(object, std::bit_cast<quint64>(secondsSince2001), 8);
    return nodeFromObject(object);
}

plist_t newPlistUnsigned(quint64 value)
{
    QByteArray object(1, char(wideIntegerMarker));
    // The upper eight bytes are zero, so a value with its top bit set still reads as positive.
    appendBigEndian(object, 0, 8);
    appendBigEndian(object, value, 8);
    return nodeFromObject(object);
}

} // namespace tolvane
