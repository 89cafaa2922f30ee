/*
 * Measures how large and deep a binary property list would grow as an expanded tree, without
 * building that tree. ObjectTable checks the trailer first, then the offsets, references and
 * counts the walk asks for. ShapeWalk goes down from the root with its own stack, so deep nesting
 * does not use up the call stack, and folds each finished Measure into its parent once per
 * reference. The root's totals become the shape, which can be held against a ceiling that grows
 * with the file size.
 */
#include "core/data/binarypropertylistcheck.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace tolvane {

namespace {

// Sums saturate here, far below overflow and far above every limit.
constexpr quint64 saturation = quint64(1) << 62;
constexpr qint64 expansionMargin = qint64(256) * 1024 * 1024;
// What the ceiling charges per node; about what libplist allocates for one.
constexpr qint64 bytesPerNode = 64;

// With both operands at most 2^62 the plain sum stays within 2^63, so it cannot wrap before it is
// clamped.
quint64 add(quint64 a, quint64 b)
{
    return std::min(saturation, a + b);
}

enum Marker : unsigned {
    simple = 0x0,
    data = 0x4,
    asciiText = 0x5,
    utf16Text = 0x6,
    array = 0xa,
    set = 0xc,
    dictionary = 0xd,
};

// The measure of one object and everything below it.
struct Measure
{
    // Keys are left out here but counted in nodes: a dictionary of one text key and one number has
    // 2 values and 3 nodes.
    quint64 values = 0;
    quint64 nodes = 0;
    quint64 payload = 0;
    quint64 height = 0;
    // Nesting of containers alone, -1 for a leaf: an empty array has 0, an array holding it has 1.
    qint64 containerHeight = -1;
    bool nulKey = false;
    bool isText = false;
    bool textHoldsNul = false;
};

// An open array or dictionary: its references and how many are measured.
struct Frame
{
    quint64 index;
    quint64 refsAt;
    quint64 refCount;
    // The first keyCount references are keys and the rest values; 0 for an array or a set.
    quint64 keyCount;
    quint64 next = 0;
    Measure measure;
};

// The object table of a binary property list: a 32-byte trailer gives the
// sizes of offsets and object references, the object count, the root object
// and where the offset table starts. Objects and references lie before the
// offset table.
class ObjectTable
{
public:
    explicit ObjectTable(QByteArrayView bytes) : m_data(reinterpret_cast<const unsigned char *>(bytes.data())), m_size(quint64(bytes.size()))
    {
        if (m_size < 40 || std::memcmp(m_data, "bplist00", 8) != 0)
            return;
        const quint64 trailer = m_size - 32;
        m_offsetSize = m_data[trailer + 6];
        m_refSize = m_data[trailer + 7];
        m_count = readUnsigned(trailer + 8, 8).value_or(0);
        m_root = readUnsigned(trailer + 16, 8).value_or(0);
        m_table = readUnsigned(trailer + 24, 8).value_or(m_size);
        // The tests run left to right, so the division never meets a zero offset size. A 100-byte
        // offset table with 2-byte offsets admits at most 50 objects, which also bounds what
        // ShapeWalk allocates per object.
        m_valid = m_offsetSize >= 1 && m_offsetSize <= 8 && m_refSize >= 1 && m_refSize <= 8 && m_table >= 8 && m_table < trailer && m_count > 0
            && m_count <= (trailer - m_table) / m_offsetSize && m_root < m_count;
    }

    bool valid() const { return m_valid; }
    quint64 count() const { return m_count; }
    quint64 root() const { return m_root; }

    std::optional<quint64> readUnsigned(quint64 at, quint64 width) const
    {
        if (width > 8 || at > m_size || width > m_size - at)
            return std::nullopt;
        quint64 value = 0;
        for (quint64 i = 0; i < width; ++i)
            value = (value << 8) | m_data[at + i];
        return value;
    }

    // Where object index starts; nothing outside the object area.
    std::optional<quint64> offsetOf(quint64 index) const
    {
        const std::optional<quint64> offset = readUnsigned(m_table + index * m_offsetSize, m_offsetSize);
        if (!offset || *offset < 8 || *offset >= m_table)
            return std::nullopt;
        return offset;
    }

    // Has no bounds check of its own: offset must be one that offsetOf returned.
    unsigned markerAt(quint64 offset) const { return m_data[offset] >> 4; }

    // Reference i of a block starting at refsAt.
    std::optional<quint64> reference(quint64 refsAt, quint64 i) const
    {
        const std::optional<quint64> ref = readUnsigned(refsAt + i * m_refSize, m_refSize);
        if (!ref || *ref >= m_count)
            return std::nullopt;
        return ref;
    }

    // The element count of the object at offset and where its payload starts.
    std::optional<std::pair<quint64, quint64>> countAt(quint64 offset) const
    {
        // A low nibble under 15 is the count itself; 15 means an integer object holds it. In 5f 10
        // 14 the 10 gives a width of 1 byte, the count is 20 and the payload starts 3 bytes in.
        const unsigned info = m_data[offset] & 0x0f;
        if (info != 0x0f)
            return std::make_pair(quint64(info), offset + 1);
        if (offset + 1 >= m_table || (m_data[offset + 1] & 0xf0) != 0x10)
            return std::nullopt;
        const quint64 width = quint64(1) << (m_data[offset + 1] & 0x0f);
        const std::optional<quint64> count = readUnsigned(offset + 2, width);
        if (!count || offset + 2 + width > m_table)
            return std::nullopt;
        return std::make_pair(*count, offset + 2 + width);
    }

    // Whether units units of unitSize bytes from start end before the offset table.
    bool fits(quint64 start, quint64 units, quint64 unitSize) const { return start <= m_table && units <= (m_table - start) / unitSize; }

    // Reads unchecked, so fits must have accepted the block first. Stepping by whole units keeps
    // the neighbouring zero bytes of two UTF-16 units, as in 41 00 00 42, from passing for a NUL.
    bool holdsNul(quint64 start, quint64 units, quint64 unitSize) const
    {
        for (quint64 i = 0; i < units; ++i) {
            const unsigned char *unit = m_data + start + i * unitSize;
            if (unit[0] == 0 && (unitSize == 1 || unit[1] == 0))
                return true;
        }
        return false;
    }

    quint64 refSize() const { return m_refSize; }

private:
    const unsigned char *m_data;
    quint64 m_size;
    quint64 m_offsetSize = 0;
    quint64 m_refSize = 0;
    quint64 m_count = 0;
    quint64 m_root = 0;
    quint64 m_table = 0;
    bool m_valid = false;
};

// Measures the tree below the root, each object once: an iterative
// depth-first walk whose finished objects are kept for their later uses.
class ShapeWalk
{
public:
    explicit ShapeWalk(const ObjectTable &table) : m_table(table), m_state(table.count(), State::unseen), m_measures(table.count()) { }

    std::optional<Measure> run()
    {
        if (!open(m_table.root()))
            return std::nullopt;
        while (!m_stack.empty()) {
            Frame &frame = m_stack.back();
            if (frame.next == frame.refCount) {
                const Measure done = frame.measure;
                finish(frame.index, done);
                m_stack.pop_back();
                if (m_stack.empty())
                    return done;
                // Only containers get a frame, and a container is refused as a key, so the
                // finished child is a value here.
                fold(m_stack.back(), done, false);
                continue;
            }
            const bool isKey = frame.next < frame.keyCount;
            const std::optional<quint64> child = m_table.reference(frame.refsAt, frame.next++);
            // An object still open is an ancestor or the container itself; following the reference
            // would close a cycle and the walk would not end.
            if (!child || m_state[*child] == State::open)
                return std::nullopt;
            // open may grow m_stack and leave frame dangling, so next is advanced before this call
            // and m_stack.back() is fetched afresh after it.
            if (m_state[*child] == State::unseen && !open(*child))
                return std::nullopt;
            // A new leaf or an object measured earlier is folded now; a container just pushed
            // waits until its own frame finishes. An array naming the same array of 10 numbers
            // twice gets 1 + 11 + 11 = 23 nodes.
            if (m_state[*child] == State::done) {
                const Measure &measure = m_measures[*child];
                if (isKey && !measure.isText)
                    return std::nullopt;
                fold(m_stack.back(), measure, isKey);
            } else if (isKey) {
                return std::nullopt; // a container as a key
            }
        }
        // Reached only when the root is a leaf, which open measures without pushing a frame.
        return m_measures[m_table.root()];
    }

private:
    enum class State : unsigned char {
        unseen,
        open,
        done,
    };

    // Measures a leaf at once, or pushes a container; false when the object cannot be read.
    bool open(quint64 index)
    {
        const std::optional<quint64> offset = m_table.offsetOf(index);
        if (!offset)
            return false;
        const unsigned marker = m_table.markerAt(*offset);
        Measure measure;
        measure.values = 1;
        measure.nodes = 1;
        if (marker == array || marker == set || marker == dictionary) {
            const auto counted = m_table.countAt(*offset);
            const quint64 perEntry = marker == dictionary ? 2 : 1;
            // The cap of 2^62 is tested before the doubling for dictionaries, so the product
            // cannot wrap and fits sees the true number of references.
            if (!counted || counted->first > saturation || !m_table.fits(counted->second, counted->first * perEntry, m_table.refSize()))
                return false;
            measure.containerHeight = 0;
            m_state[index] = State::open;
            m_stack.push_back(Frame { index, counted->second, counted->first * perEntry, marker == dictionary ? counted->first : 0, 0, measure });
            return true;
        }
        if (marker == data || marker == asciiText || marker == utf16Text) {
            const auto counted = m_table.countAt(*offset);
            const quint64 unit = marker == utf16Text ? 2 : 1;
            if (!counted || !m_table.fits(counted->second, counted->first, unit))
                return false;
            measure.payload = counted->first * unit;
            measure.isText = marker != data;
            measure.textHoldsNul = measure.isText && m_table.holdsNul(counted->second, counted->first, unit);
        } else if (marker == 0x7 || marker == 0x9 || marker == 0xb || marker == 0xe || marker == 0xf) {
            return false;
        }
        finish(index, measure);
        return true;
    }

    void finish(quint64 index, const Measure &measure)
    {
        m_measures[index] = measure;
        m_state[index] = State::done;
    }

    static void fold(Frame &parent, const Measure &child, bool isKey)
    {
        Measure &into = parent.measure;
        into.nodes = add(into.nodes, child.nodes);
        into.payload = add(into.payload, child.payload);
        into.height = std::max(into.height, child.height + 1);
        into.nulKey = into.nulKey || child.nulKey || (isKey && child.textHoldsNul);
        // Keys count toward nodes, payload and height, but not toward values or container nesting.
        if (isKey)
            return;
        into.values = add(into.values, child.values);
        if (child.containerHeight >= 0)
            into.containerHeight = std::max(into.containerHeight, child.containerHeight + 1);
    }

    const ObjectTable &m_table;
    std::vector<State> m_state;
    std::vector<Measure> m_measures;
    std::vector<Frame> m_stack;
};

} // namespace

bool BinaryPropertyListShape::exceedsExpansionCeiling(qint64 fileSize) const
{
    // Clamping nodes before the multiplication keeps the product within 2^62.
    const quint64 cost = add(std::min(nodes, saturation / bytesPerNode) * bytesPerNode, payloadBytes);
    // Each file byte allows 65 bytes of cost above the margin. A 100-byte file gets 268435456 +
    // 6500, so without payload 4194405 nodes pass and 4194406 exceed it. A negative size counts as
    // 0.
    return cost > quint64(expansionMargin) + quint64(std::max<qint64>(fileSize, 0)) * (bytesPerNode + 1);
}

std::optional<BinaryPropertyListShape> measureBinaryPropertyList(QByteArrayView bytes)
{
    const ObjectTable table(bytes);
    if (!table.valid())
        return std::nullopt;
    const std::optional<Measure> root = ShapeWalk(table).run();
    if (!root)
        return std::nullopt;
    BinaryPropertyListShape shape;
    shape.values = root->values;
    shape.nodes = root->nodes;
    shape.payloadBytes = root->payload;
    shape.depth = root->height;
    shape.containerDepth = root->containerHeight;
    shape.hasNulKey = root->nulKey;
    return shape;
}

} // namespace tolvane
