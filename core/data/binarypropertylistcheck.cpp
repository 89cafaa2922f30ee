#include "core/data/binarypropertylistcheck_p.h"

#include <cstring>
#include <optional>

namespace tolvane {

namespace {

// The object table of a binary property list ("bplist00"): a 32-byte trailer
// gives the sizes of offsets and object references, the object count and
// where the offset table starts.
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
        m_table = readUnsigned(trailer + 24, 8).value_or(m_size);
        m_valid
            = m_offsetSize >= 1 && m_offsetSize <= 8 && m_refSize >= 1 && m_refSize <= 8 && m_table < trailer && m_count <= (trailer - m_table) / m_offsetSize;
    }

    bool valid() const { return m_valid; }
    quint64 count() const { return m_count; }

    std::optional<quint64> readUnsigned(quint64 at, quint64 width) const
    {
        if (width > 8 || at > m_size || width > m_size - at)
            return std::nullopt;
        quint64 value = 0;
        for (quint64 i = 0; i < width; ++i)
            value = (value << 8) | m_data[at + i];
        return value;
    }

    std::optional<quint64> offsetOf(quint64 index) const
    {
        if (index >= m_count)
            return std::nullopt;
        const std::optional<quint64> offset = readUnsigned(m_table + index * m_offsetSize, m_offsetSize);
        if (!offset || *offset >= m_size)
            return std::nullopt;
        return offset;
    }

    // The element count of the object at offset and where its payload starts.
    std::optional<std::pair<quint64, quint64>> countAt(quint64 offset) const
    {
        const unsigned info = m_data[offset] & 0x0f;
        if (info != 0x0f)
            return std::make_pair(quint64(info), offset + 1);
        if (offset + 1 >= m_size || (m_data[offset + 1] & 0xf0) != 0x10)
            return std::nullopt;
        const quint64 width = quint64(1) << (m_data[offset + 1] & 0x0f);
        const std::optional<quint64> count = readUnsigned(offset + 2, width);
        if (!count)
            return std::nullopt;
        return std::make_pair(*count, offset + 2 + width);
    }

    bool stringHoldsNul(quint64 index) const
    {
        const std::optional<quint64> offset = offsetOf(index);
        if (!offset)
            return false;
        const unsigned type = m_data[*offset] >> 4;
        if (type != 0x5 && type != 0x6)
            return false;
        const auto counted = countAt(*offset);
        if (!counted)
            return false;
        const quint64 unit = type == 0x5 ? 1 : 2;
        const quint64 start = counted->second;
        if (start > m_size || counted->first > (m_size - start) / unit)
            return false;
        for (quint64 i = 0; i < counted->first; ++i) {
            const quint64 at = start + i * unit;
            if (m_data[at] == 0 && (unit == 1 || m_data[at + 1] == 0))
                return true;
        }
        return false;
    }

    bool dictionaryHasNulKey(quint64 offset) const
    {
        const auto counted = countAt(offset);
        if (!counted)
            return false;
        for (quint64 i = 0; i < counted->first; ++i) {
            const std::optional<quint64> ref = readUnsigned(counted->second + i * m_refSize, m_refSize);
            if (!ref)
                return false;
            if (stringHoldsNul(*ref))
                return true;
        }
        return false;
    }

private:
    const unsigned char *m_data;
    quint64 m_size;
    quint64 m_offsetSize = 0;
    quint64 m_refSize = 0;
    quint64 m_count = 0;
    quint64 m_table = 0;
    bool m_valid = false;
};

} // namespace

bool binaryPropertyListHasNulKey(QByteArrayView bytes)
{
    const ObjectTable table(bytes);
    if (!table.valid())
        return false;
    for (quint64 index = 0; index < table.count(); ++index) {
        const std::optional<quint64> offset = table.offsetOf(index);
        if (offset && (bytes[qsizetype(*offset)] & 0xf0) == 0xd0 && table.dictionaryHasNulKey(*offset))
            return true;
    }
    return false;
}

} // namespace tolvane
