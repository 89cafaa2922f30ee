#pragma once

// Image files the image viewer's tests write for themselves.

#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QtEndian>

#include <array>

namespace tolvane::test {

// A picture whose quadrants tell its orientation: red top-left, green
// top-right, blue bottom-left, white bottom-right.
inline QImage quadrantImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    return image;
}

inline QByteArray encoded(const QImage &image, const char *format, QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setTransformation(transformation);
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

inline QByteArray pngBytes(const QImage &image)
{
    return encoded(image, "png");
}

// A JPEG that stores image with an Exif orientation: 3 (upside down),
// 6 (turn clockwise to show) or 8 (turn anticlockwise). Qt writes no Exif,
// so the APP1 segment is put in after the start-of-image marker.
inline QByteArray orientedJpeg(const QImage &stored, int orientation)
{
    const QByteArray plain = encoded(stored, "jpeg");
    // Little-endian TIFF with one IFD entry: Orientation (0x0112), SHORT, count 1.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const unsigned char ifd[] = { 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, quint8(orientation), 0, 0, 0, 0, 0, 0, 0 };
    tiff.append(reinterpret_cast<const char *>(ifd), sizeof ifd);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    segment.append(payload);
    return plain.left(2) + segment + plain.mid(2);
}

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return chunk + body + crc;
}

// A valid PNG header that claims width × height and holds no pixels.
inline QByteArray pngHeaderBomb(quint32 width = 100000, quint32 height = 100000)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IEND", {});
}

// A two-frame, 1 × 1 looping GIF: black, then white.
inline QByteArray animatedGif()
{
    static const unsigned char bytes[] = { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF,
        // looping
        0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
        // frame 1, 0.1 s
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
        // frame 2
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0, 0x3B };
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

inline QByteArray svgBytes(int width, int height)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\"><rect width=\"%1\" height=\"%2\" fill=\"#3366cc\"/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}

} // namespace tolvane::test
