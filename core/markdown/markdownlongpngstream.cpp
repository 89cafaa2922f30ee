/*
 * Builds a PNG in memory while its rows arrive. The constructor writes the signature and the size,
 * append turns bands into straight-alpha scanlines and feeds them to one zlib stream that spans
 * all bands, and finish ends that stream and hands the bytes over. The caller must append bands
 * whose heights add up to the height in the header. After finish the object is spent.
 */
#include "core/markdown/markdownlongpngstream_p.h"

#include "core/files/fileerror.h"

#include <algorithm>
#include <cstring>

namespace tolvane::MarkdownLongPNG {

namespace {

constexpr int kOutputBufferSize = 65536;
// deflate counts its input in 32-bit units; larger bands are fed in pieces.
constexpr qsizetype kMaxDeflateInput = qsizetype(1) << 30;

void appendBigEndian32(QByteArray &bytes, quint32 value)
{
    const char be[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    bytes.append(be, 4);
}

// Copies one row of premultiplied RGBA pixels as straight RGBA.
void unpremultiplyRow(const uchar *source, uchar *target, int width)
{
    std::memcpy(target, source, size_t(width) * 4);
    for (int x = 0; x < width; ++x) {
        uchar *pixel = target + qsizetype(x) * 4;
        const uint alpha = pixel[3];
        // Opaque pixels are already straight, and alpha 0 would divide by zero.
        if (alpha == 255 || alpha == 0)
            continue;
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The minimum caps a colour that is larger than its alpha.
        for (int c = 0; c < 3; ++c)
            pixel[c] = uchar(std::min<uint>(255, (pixel[c] * 255u + alpha / 2) / alpha));
    }
}

} // namespace

Stream::Stream(int width, int height) : m_width(width)
{
    m_png.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian32(header, quint32(width));
    appendBigEndian32(header, quint32(height));
    // The length is passed because the literal contains zero bytes, at which a plain C string
    // would end.
    header.append("\x08\x06\x00\x00\x00", 5);
    writeChunk("IHDR", header);
    // Level 1 is zlib's fastest compression, at the price of a larger file.
    if (deflateInit(&m_stream, 1) != Z_OK)
        throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("deflateInit"));
}

Stream::~Stream()
{
    deflateEnd(&m_stream);
}

QImage Stream::makeBand(int rows) const
{
    QImage band(m_width, rows, QImage::Format_RGBA8888_Premultiplied);
    if (band.isNull())
        throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("band of %1 rows").arg(rows));
    // A new QImage has undefined pixels until it is filled.
    band.fill(Qt::transparent);
    return band;
}

void Stream::append(const QImage &band)
{
    // The copying below reads 4 bytes a pixel across the full width, so a band of another shape or
    // format is refused.
    if (band.isNull() || band.width() != m_width || band.format() != QImage::Format_RGBA8888_Premultiplied)
        throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("band"));
    const qsizetype rowBytes = qsizetype(m_width) * 4;
    QByteArray scanlines(band.height() * (rowBytes + 1), Qt::Uninitialized);
    for (int y = 0; y < band.height(); ++y) {
        uchar *line = reinterpret_cast<uchar *>(scanlines.data()) + y * (rowBytes + 1);
        line[0] = 0; // filter type None
        unpremultiplyRow(band.constScanLine(y), line + 1, m_width);
    }
    for (qsizetype offset = 0; offset < scanlines.size(); offset += kMaxDeflateInput) {
        m_stream.next_in = reinterpret_cast<Bytef *>(scanlines.data() + offset);
        m_stream.avail_in = uInt(std::min(kMaxDeflateInput, scanlines.size() - offset));
        deflateInput(Z_NO_FLUSH);
    }
}

QByteArray Stream::finish()
{
    m_stream.next_in = nullptr;
    // All input was used up by append; this call only drains what zlib still holds.
    m_stream.avail_in = 0;
    deflateInput(Z_FINISH);
    writeChunk("IEND", {});
    return std::move(m_png);
}

// Runs deflate with one 64 KiB output buffer at a time, each filled buffer
// becoming one IDAT chunk; until the input is used up, or with Z_FINISH
// until the stream ends.
void Stream::deflateInput(int flush)
{
    // One buffer serves all rounds; writeChunk copies its content into the PNG before the next
    // round overwrites it.
    QByteArray output(kOutputBufferSize, Qt::Uninitialized);
    for (;;) {
        m_stream.next_out = reinterpret_cast<Bytef *>(output.data());
        m_stream.avail_out = kOutputBufferSize;
        const int result = deflate(&m_stream, flush);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("deflate %1").arg(result));
        const int produced = kOutputBufferSize - int(m_stream.avail_out);
        if (produced > 0)
            writeChunk("IDAT", QByteArray::fromRawData(output.constData(), produced));
        // Without Z_FINISH zlib may keep output back once the input is used up; a later call emits
        // it.
        if (flush == Z_FINISH ? result == Z_STREAM_END : m_stream.avail_in == 0)
            return;
        // Without this, a call that neither takes input nor gives output would repeat forever.
        if (result == Z_BUF_ERROR && produced == 0)
            throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("deflate made no progress"));
    }
}

void Stream::writeChunk(const char type[4], const QByteArray &data)
{
    // The length counts the data alone, while the checksum covers type and data: an empty IEND has
    // length 0 and a checksum over 4 bytes.
    appendBigEndian32(m_png, quint32(data.size()));
    // An offset and not a pointer, since the appends may move the buffer.
    const qsizetype crcStart = m_png.size();
    m_png.append(type, 4);
    m_png.append(data);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(m_png.constData() + crcStart), uInt(m_png.size() - crcStart));
    appendBigEndian32(m_png, quint32(crc));
}

} // namespace tolvane::MarkdownLongPNG
