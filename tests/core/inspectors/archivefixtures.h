/*
 * Assembles archives as byte arrays, appending little-endian or octal fields, and turns a thrown
 * error into a string that a test can compare. A tar is the concatenation of members from
 * tarMember or tarFile, closed by tarEnd. A ZIP comes whole from buildZip, which appends local
 * members to one buffer and their directory records to another, because each record needs the
 * offset its member got. Optional fields of the structs replace a derived value while the rest
 * stays consistent, so one field can be made wrong at a time.
 */
#pragma once

// Builders of tar and ZIP bytes for tests and benchmarks, so hostile archives
// can be made field by field, and the keys of the errors the readers throw.
// Header-only and free of zlib: deflated members take their compressed bytes
// from the caller.

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Readable QString values in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tolvane::fixtures {

// The key of the Error that action throws; "<none>" when it returns.
template<typename Error> QString keyOf(const std::function<void()> &action)
{
    // An exception that is not an Error passes through to the caller, so it is not mistaken for
    // the expected refusal.
    try {
        action();
    } catch (const Error &error) {
        return error.key();
    }
    return QStringLiteral("<none>");
}

// The key of what action throws: "limit" for PreviewLimitError, "cancelled"
// for CancellationError, "<none>" when it returns.
inline QString failureOf(const std::function<void()> &action)
{
    // Handlers are tried in order, so the two fixed strings win over key() should either of those
    // types also be a TolvaneError.
    try {
        action();
    } catch (const PreviewLimitError &) {
        return QStringLiteral("limit");
    } catch (const CancellationError &) {
        return QStringLiteral("cancelled");
    } catch (const TolvaneError &error) {
        return error.key();
    }
    return QStringLiteral("<none>");
}

// Feeds data into a running CRC-32 (start from 0xFFFFFFFF, finish with ^ 0xFFFFFFFF).
inline quint32 crc32Update(quint32 crc, const QByteArray &data)
{
    // Built once, on the first call. Each entry is its index pushed through eight shifts of the
    // reflected polynomial: 128 shifts down to 1 in seven steps, and the eighth makes it
    // 0xEDB88320.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The state is the whole memory of earlier bytes, so data fed in pieces gives the same value
    // as data fed at once.
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc;
}

inline quint32 crc32Of(const QByteArray &data)
{
    // Empty data gives 0, since the start value and the final mask cancel out.
    return crc32Update(0xFFFFFFFFu, data) ^ 0xFFFFFFFFu;
}

inline void put16(QByteArray &out, quint32 value)
{
    // Low byte first; bits above the lowest 16 are dropped.
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

inline void put32(QByteArray &out, quint32 value)
{
    // Low half first, so 0x04034b50 becomes the bytes 50 4B 03 04, which is "PK" followed by 3 and
    // 4.
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

inline void put64(QByteArray &out, quint64 value)
{
    put32(out, quint32(value & 0xFFFFFFFFu));
    put32(out, quint32(value >> 32));
}

inline void set32(QByteArray &bytes, qsizetype at, quint32 value)
{
    // Overwrites in place: at + 4 must not pass the end of bytes, whose size then stays the same.
    QByteArray field;
    put32(field, value);
    bytes.replace(at, 4, field);
}

// ---- tar ----

struct TarHeader
{
    // tarHeader keeps the first 100 bytes; longer names need a pax or GNU record in front.
    QByteArray name;
    // tarMember replaces this with the length of its data; it counts only for direct calls of
    // tarHeader.
    qint64 size = 0;
    // '0' is a regular file, '1' a hard link, '2' a symbolic link, '5' a directory, 'x' a pax
    // header and 'K' a GNU long link name.
    char type = '0';
    qint64 mode = 0644;
    QByteArray linkName;
    QByteArray prefix;
    // Bytes 257..264: POSIX "ustar\0" "00" unless changed.
    QByteArray magic = QByteArray("ustar\0"
                                  "00",
        8);
    // Raw 12-byte fields when set; otherwise octal of size and 0.
    std::optional<QByteArray> sizeField;
    std::optional<QByteArray> mtimeField;
    bool breakChecksum = false;
};

inline QByteArray octalField(qint64 value, int width)
{
    // Zero-padded octal digits with a closing null: 1000 in a width of 12 is "00000001750" and the
    // null.
    QByteArray text = QByteArray::number(value, 8).rightJustified(width - 1, '0');
    text.append('\0');
    return text;
}

inline QByteArray tarHeader(const TarHeader &h)
{
    QByteArray block(512, '\0');
    // Removes as many bytes as it inserts, so the block stays 512 bytes long and later offsets
    // hold; a short value leaves nulls behind it.
    auto place = [&block](qsizetype at, const QByteArray &bytes, qsizetype width) { block.replace(at, std::min(width, bytes.size()), bytes.left(width)); };
    place(0, h.name, 100);
    place(100, octalField(h.mode, 8), 8);
    place(108, octalField(0, 8), 8);
    place(116, octalField(0, 8), 8);
    place(124, h.sizeField.value_or(octalField(h.size, 12)), 12);
    place(136, h.mtimeField.value_or(octalField(0, 12)), 12);
    block[156] = h.type;
    place(157, h.linkName, 100);
    place(257, h.magic, 8);
    place(345, h.prefix, 155);
    // The sum is taken with its own field read as eight spaces, so it must come after every other
    // field is placed.
    block.replace(148, 8, QByteArray(8, ' '));
    qint64 sum = 0;
    for (const char c : block)
        sum += quint8(c);
    if (h.breakChecksum)
        sum += 1;
    // Six digits are enough: 512 bytes of 255 add up to 130560, which is 377000 in octal.
    QByteArray checksum = QByteArray::number(sum, 8).rightJustified(6, '0');
    checksum.append('\0').append(' ');
    block.replace(148, 8, checksum);
    return block;
}

inline QByteArray tarPadding(qint64 size)
{
    // The outer modulo turns a full block into no padding: 5000 bytes need 120 more, while 512 and
    // 0 need none.
    return QByteArray(qsizetype((512 - size % 512) % 512), '\0');
}

// Header, data and padding of one member.
inline QByteArray tarMember(TarHeader header, const QByteArray &data = {})
{
    // With sizeField set the header may claim any size, but the data and its padding still follow
    // their true length.
    if (!header.sizeField)
        header.size = data.size();
    return tarHeader(header) + data + tarPadding(data.size());
}

inline QByteArray tarFile(const QByteArray &name, const QByteArray &data = {})
{
    TarHeader header;
    header.name = name;
    return tarMember(header, data);
}

inline QByteArray paxRecord(const QByteArray &key, const QByteArray &value)
{
    // The length at the front counts its own digits, so it is searched upwards. For path and b.txt
    // the body has 12 bytes: 13 fails, since two digits make 14, and 14 fits.
    const QByteArray body = " " + key + "=" + value + "\n";
    qsizetype length = body.size() + 1;
    while (QByteArray::number(length).size() + body.size() != length)
        ++length;
    return QByteArray::number(length) + body;
}

inline QByteArray tarEnd()
{
    // Two zero blocks mark the end of a tar.
    return QByteArray(1024, '\0');
}

// ---- ZIP ----

struct ZipMember
{
    QByteArray name;
    // Uncompressed content; its CRC and size go into the headers.
    QByteArray data;
    quint16 method = 0;
    // Stored bytes for a non-zero method (for method 8 the caller's raw deflate).
    std::optional<QByteArray> compressed;
    quint32 externalAttributes = 0;
    quint16 flags = 0;
    // DOS time in the low half and DOS date in the high half, because the time is written first.
    quint32 timestamp = 0x58A16B24;
    QByteArray centralExtra;
    std::optional<quint32> crc;
    // Raw 32-bit central fields when set.
    std::optional<quint32> centralBytes;
    // With zip64 set, this field, centralBytes and centralOffset have no effect: the saturated
    // value is written instead.
    std::optional<quint32> centralCompressed;
    std::optional<quint32> centralOffset;
    std::optional<QByteArray> localName;
    std::optional<quint16> localMethod;
    // Sizes and offset saturated in the central header, with a ZIP64 extra record.
    bool zip64 = false;
    // Local sizes and CRC zero, the data followed by a descriptor (flag bit 3).
    bool dataDescriptor = false;
};

struct ZipOptions
{
    std::optional<quint16> countOverride;
    // Reaches only the classic end record, and not even that with zip64End; ZipLayout keeps the
    // true offset.
    std::optional<quint32> directoryOffsetOverride;
    QByteArray comment;
    // ZIP64 end record and locator before the classic record, whose fields are saturated.
    bool zip64End = false;
    // Appended to the directory and counted in its size.
    QByteArray afterDirectory;
};

struct ZipLayout
{
    QByteArray bytes;
    // Counted from the start of bytes, in member order; a caller that puts data in front must add
    // its length.
    std::vector<qint64> localOffsets;
    qint64 directoryOffset = 0;
    qint64 directorySize = 0;
    qint64 endOffset = 0;
};

inline ZipLayout buildZip(const std::vector<ZipMember> &members, const ZipOptions &options = {})
{
    ZipLayout layout;
    QByteArray &out = layout.bytes;
    QByteArray central;
    for (const ZipMember &m : members) {
        // Nothing is compressed here: a non-zero method without compressed bytes stores none,
        // while CRC and size still describe data.
        const QByteArray stored = m.method == 0 ? m.compressed.value_or(m.data) : m.compressed.value_or(QByteArray());
        const quint32 crc = m.crc.value_or(crc32Of(m.data));
        const qint64 offset = out.size();
        layout.localOffsets.push_back(offset);
        const QByteArray localName = m.localName.value_or(m.name);
        const quint16 flags = m.flags | (m.dataDescriptor ? 0x0008 : 0);
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, flags);
        put16(out, m.localMethod.value_or(m.method));
        put32(out, m.timestamp);
        put32(out, m.dataDescriptor ? 0 : crc);
        put32(out, m.dataDescriptor ? 0 : quint32(stored.size()));
        put32(out, m.dataDescriptor ? 0 : quint32(m.data.size()));
        put16(out, quint16(localName.size()));
        put16(out, 0);
        out.append(localName);
        out.append(stored);
        if (m.dataDescriptor) {
            put32(out, 0x08074b50);
            put32(out, crc);
            put32(out, quint32(stored.size()));
            put32(out, quint32(m.data.size()));
        }

        QByteArray extra = m.centralExtra;
        if (m.zip64) {
            // The record holds the uncompressed size before the compressed one, the reverse of the
            // central header below; 24 is its three 8-byte values.
            QByteArray record;
            put16(record, 0x0001);
            put16(record, 24);
            put64(record, quint64(m.data.size()));
            put64(record, quint64(stored.size()));
            put64(record, quint64(offset));
            extra.prepend(record);
        }
        put32(central, 0x02014b50);
        // The high byte 3 names Unix as the maker, which makes the upper half of the external
        // attributes a file mode.
        put16(central, 0x031E);
        put16(central, 20);
        put16(central, flags);
        put16(central, m.method);
        put32(central, m.timestamp);
        put32(central, crc);
        put32(central, m.zip64 ? 0xFFFFFFFFu : m.centralCompressed.value_or(quint32(stored.size())));
        put32(central, m.zip64 ? 0xFFFFFFFFu : m.centralBytes.value_or(quint32(m.data.size())));
        put16(central, quint16(m.name.size()));
        put16(central, quint16(extra.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, m.externalAttributes);
        put32(central, m.zip64 ? 0xFFFFFFFFu : m.centralOffset.value_or(quint32(offset)));
        central.append(m.name);
        central.append(extra);
    }
    central.append(options.afterDirectory);
    layout.directoryOffset = out.size();
    layout.directorySize = central.size();
    out.append(central);
    const quint64 count = options.countOverride ? quint64(*options.countOverride) : quint64(members.size());
    if (options.zip64End) {
        const qint64 recordOffset = out.size();
        put32(out, 0x06064b50);
        // The bytes that follow this field: two of 2, two of 4 and four of 8 make 44.
        put64(out, 44);
        put16(out, 45);
        put16(out, 45);
        put32(out, 0);
        put32(out, 0);
        put64(out, count);
        put64(out, count);
        put64(out, quint64(layout.directorySize));
        put64(out, quint64(layout.directoryOffset));
        put32(out, 0x07064b50);
        put32(out, 0);
        put64(out, quint64(recordOffset));
        put32(out, 1);
    }
    layout.endOffset = out.size();
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, options.zip64End ? 0xFFFF : quint16(count));
    put16(out, options.zip64End ? 0xFFFF : quint16(count));
    put32(out, options.zip64End ? 0xFFFFFFFFu : quint32(layout.directorySize));
    put32(out, options.zip64End ? 0xFFFFFFFFu : options.directoryOffsetOverride.value_or(quint32(layout.directoryOffset)));
    put16(out, quint16(options.comment.size()));
    out.append(options.comment);
    return layout;
}

inline ZipMember zipFile(const QByteArray &name, const QByteArray &data = {})
{
    ZipMember member;
    member.name = name;
    member.data = data;
    member.externalAttributes = 0100644u << 16;
    return member;
}

inline ZipMember zipDirectory(const QByteArray &name)
{
    ZipMember member;
    member.name = name;
    // The Unix directory mode in the upper half and the DOS directory bit below; the caller
    // supplies the trailing slash of the name.
    member.externalAttributes = (040755u << 16) | 0x10;
    return member;
}

} // namespace tolvane::fixtures
