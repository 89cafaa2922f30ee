#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace tolvane::platform {

// The descriptive metadata of an image file that an export carries over: the
// Exif and GPS tags, the descriptive TIFF tags of the first image and the IPTC
// records. Structural tags (size, strips, bits per sample, offsets), maker
// notes and the embedded thumbnail are never taken. A value that outlives the
// file; reading and writing go through exiv2.
class ImageMetadata
{
public:
    ImageMetadata() = default;

    // The metadata of the file at path; empty when it has none or cannot be read.
    static ImageMetadata read(const QString &path);

    bool isEmpty() const { return m_exif.isEmpty() && m_iptc.isEmpty(); }
    bool hasIptc() const { return !m_iptc.isEmpty(); }

    // The carried Exif as one TIFF-structure block for an image of pixelSize:
    // orientation 1, that pixel size, no thumbnail. Empty when there is none.
    QByteArray exifBlock(const QSize &pixelSize) const;

    // encoded (JPEG, PNG or TIFF bytes) with this metadata written into it,
    // orientation 1 and pixelSize, and no thumbnail; nothing when exiv2 fails.
    std::optional<QByteArray> writeInto(const QByteArray &encoded, const QSize &pixelSize) const;

private:
    QByteArray m_exif; // ExifParser block, little-endian
    QByteArray m_iptc; // IPTC IIM records
};

} // namespace tolvane::platform
