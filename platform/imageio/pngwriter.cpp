#include "platform/imageio/pngwriter.h"

#include <QColorSpace>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <libdeflate.h>

namespace tolvane::platform {

namespace {

constexpr qint64 rowByteLimit = qint64(256) << 20;
constexpr unsigned char paethFilter = 4;

struct CompressorCloser
{
    void operator()(libdeflate_compressor *compressor) const { libdeflate_free_compressor(compressor); }
};

// Bytes per pixel of the written rows, 0 for an image not written here.
int channelsOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGB888:
        return 3;
    case QImage::Format_ARGB32:
    case QImage::Format_RGBA8888:
        return 4;
    default:
        return 0;
    }
}

// Row y as packed R, G, B (and A) bytes: the scan line itself where it is, else unpacked into scratch.
const unsigned char *packedRow(const QImage &image, int y, unsigned char *scratch)
{
    const uchar *line = image.constScanLine(y);
    const int width = image.width();
    switch (image.format()) {
    case QImage::Format_RGB888:
    case QImage::Format_RGBA8888:
        return line;
    case QImage::Format_RGBX8888:
        for (int x = 0; x < width; ++x)
            std::memcpy(scratch + 3 * x, line + 4 * x, 3);
        return scratch;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32: {
        const bool alpha = image.format() == QImage::Format_ARGB32;
        const auto *pixels = reinterpret_cast<const QRgb *>(line);
        unsigned char *out = scratch;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = pixels[x];
            *out++ = uchar(qRed(pixel));
            *out++ = uchar(qGreen(pixel));
            *out++ = uchar(qBlue(pixel));
            if (alpha)
                *out++ = uchar(qAlpha(pixel));
        }
        return scratch;
    }
    default:
        return nullptr;
    }
}

inline unsigned char paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return uchar(left);
    return uchar(toUp <= toUpLeft ? up : upLeft);
}

// The filter type byte and the row filtered against the row above (zeros above the first).
template<int bpp> void filterRow(const unsigned char *row, const unsigned char *above, size_t length, unsigned char *out)
{
    *out++ = paethFilter;
    for (size_t i = 0; i < bpp; ++i)
        out[i] = uchar(row[i] - above[i]);
    for (size_t i = bpp; i < length; ++i)
        out[i] = uchar(row[i] - paeth(row[i - bpp], above[i], above[i - bpp]));
}

void appendChunk(QByteArray &png, const char type[4], const unsigned char *data, size_t size)
{
    unsigned char length[4];
    qToBigEndian(quint32(size), length);
    png.append(reinterpret_cast<const char *>(length), 4);
    const qsizetype start = png.size();
    png.append(type, 4);
    if (size)
        png.append(reinterpret_cast<const char *>(data), qsizetype(size));
    const quint32 crc = quint32(libdeflate_crc32(0, png.constData() + start, size_t(png.size() - start)));
    unsigned char check[4];
    qToBigEndian(crc, check);
    png.append(reinterpret_cast<const char *>(check), 4);
}

} // namespace

bool canEncodePng(const QImage &image)
{
    const int channels = channelsOf(image.format());
    if (image.isNull() || channels == 0 || image.colorSpace().isValid() || !image.textKeys().isEmpty())
        return false;
    return (qint64(image.width()) * channels + 1) * image.height() <= rowByteLimit;
}

std::optional<QByteArray> encodePng(const QImage &image)
{
    if (!canEncodePng(image))
        return std::nullopt;
    const int channels = channelsOf(image.format());
    const size_t length = size_t(image.width()) * size_t(channels);
    const size_t stride = length + 1;
    std::vector<unsigned char> filtered(stride * size_t(image.height()));
    std::vector<unsigned char> scratch[2] = { std::vector<unsigned char>(length), std::vector<unsigned char>(length) };
    const std::vector<unsigned char> zeros(length, 0);
    const unsigned char *above = zeros.data();
    for (int y = 0; y < image.height(); ++y) {
        const unsigned char *row = packedRow(image, y, scratch[y % 2].data());
        unsigned char *out = filtered.data() + stride * size_t(y);
        if (channels == 3)
            filterRow<3>(row, above, length, out);
        else
            filterRow<4>(row, above, length, out);
        above = row;
    }

    const std::unique_ptr<libdeflate_compressor, CompressorCloser> compressor(libdeflate_alloc_compressor(1));
    if (!compressor)
        return std::nullopt;
    std::vector<unsigned char> compressed(libdeflate_zlib_compress_bound(compressor.get(), filtered.size()));
    const size_t compressedSize = libdeflate_zlib_compress(compressor.get(), filtered.data(), filtered.size(), compressed.data(), compressed.size());
    if (compressedSize == 0 || compressedSize > 0x7fffffffu)
        return std::nullopt;

    QByteArray png;
    png.reserve(qsizetype(compressedSize) + 128);
    png.append("\x89PNG\r\n\x1a\n", 8);
    unsigned char header[13];
    qToBigEndian(quint32(image.width()), header);
    qToBigEndian(quint32(image.height()), header + 4);
    header[8] = 8; // bits per sample
    header[9] = channels == 3 ? 2 : 6; // truecolour, with alpha for 4 channels
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering
    header[12] = 0; // not interlaced
    appendChunk(png, "IHDR", header, sizeof header);
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        unsigned char density[9];
        qToBigEndian(quint32(std::max(image.dotsPerMeterX(), 0)), density);
        qToBigEndian(quint32(std::max(image.dotsPerMeterY(), 0)), density + 4);
        density[8] = 1; // per metre
        appendChunk(png, "pHYs", density, sizeof density);
    }
    appendChunk(png, "IDAT", compressed.data(), compressedSize);
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace tolvane::platform
