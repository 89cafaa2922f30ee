#pragma once

// Hand-built binary property lists ("bplist00") for the readers' tests: the
// object table written directly, so that a test can share references and
// nest as no writer would.
#include <QByteArray>

#include <vector>

namespace tolvane::test {

inline QByteArray bplistUnsigned(quint64 value, int width)
{
    QByteArray bytes;
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xff);
    return bytes;
}

// A marker nibble with its element count, inline below 15.
inline QByteArray bplistHead(unsigned marker, quint64 count)
{
    if (count < 15)
        return QByteArray(1, char((marker << 4) | count));
    return QByteArray(1, char((marker << 4) | 0x0f)) + QByteArray(1, char(0x13)) + bplistUnsigned(count, 8);
}

inline QByteArray bplistArray(const std::vector<quint64> &refs, int refSize)
{
    QByteArray bytes = bplistHead(0xa, refs.size());
    for (const quint64 ref : refs)
        bytes += bplistUnsigned(ref, refSize);
    return bytes;
}

// keys and values hold object references, pairwise.
inline QByteArray bplistDict(const std::vector<quint64> &keys, const std::vector<quint64> &values, int refSize)
{
    QByteArray bytes = bplistHead(0xd, keys.size());
    for (const quint64 ref : keys)
        bytes += bplistUnsigned(ref, refSize);
    for (const quint64 ref : values)
        bytes += bplistUnsigned(ref, refSize);
    return bytes;
}

inline QByteArray bplistAscii(const QByteArray &text)
{
    return bplistHead(0x5, quint64(text.size())) + text;
}

inline QByteArray bplistInteger(quint8 value)
{
    return QByteArray(1, char(0x10)) + QByteArray(1, char(value));
}

// The list of objects, object root the top; offsets are 4 bytes wide.
inline QByteArray binaryPropertyList(const std::vector<QByteArray> &objects, int refSize, quint64 root = 0)
{
    QByteArray bytes = "bplist00";
    std::vector<quint64> offsets;
    for (const QByteArray &object : objects) {
        offsets.push_back(quint64(bytes.size()));
        bytes += object;
    }
    const quint64 table = quint64(bytes.size());
    for (const quint64 offset : offsets)
        bytes += bplistUnsigned(offset, 4);
    bytes += QByteArray(6, '\0') + char(4) + char(refSize);
    bytes += bplistUnsigned(objects.size(), 8) + bplistUnsigned(root, 8) + bplistUnsigned(table, 8);
    return bytes;
}

// levels arrays, each holding the next one twice; the last is empty. The
// tree it stands for has 2^levels - 1 arrays.
inline QByteArray doublingArrays(int levels)
{
    std::vector<QByteArray> objects;
    for (int i = 0; i + 1 < levels; ++i)
        objects.push_back(bplistArray({ quint64(i + 1), quint64(i + 1) }, 1));
    objects.push_back(bplistArray({}, 1));
    return binaryPropertyList(objects, 1);
}

// levels arrays, each holding the next one; the last is empty.
inline QByteArray chainedArrays(int levels)
{
    const int refSize = levels > 0xffff ? 4 : levels > 0xff ? 2 : 1;
    std::vector<QByteArray> objects;
    for (int i = 0; i + 1 < levels; ++i)
        objects.push_back(bplistArray({ quint64(i + 1) }, refSize));
    objects.push_back(bplistArray({}, refSize));
    return binaryPropertyList(objects, refSize);
}

} // namespace tolvane::test
