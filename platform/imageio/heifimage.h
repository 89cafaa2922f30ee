#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace tolvane::platform {

// HEIC and AVIF files through libheif, which Qt's image plugins cannot read.

// The file name of libheif when it cannot be loaded or lacks one of its
// functions (logged once), or null when HEIF files can be read. Opens it.
const char *heifUnavailableLibrary();

// True when the first bytes of a file (at least 12) are a HEIF or AVIF file
// that libheif can decode; without libheif, one whose file-type box names a
// HEIF or AVIF brand.
bool isHeifData(const QByteArray &head);
// True when the file at path starts like a decodable HEIF file.
bool isHeifFile(const QString &path);

// Number of top-level images of the file; 0 when it cannot be read.
int heifTopLevelImageCount(const QString &path);

// The primary image, upright (its rotation and mirroring applied), scaled down
// so that its longer side is at most maxPixelSize; null when it cannot be decoded.
QImage decodeHeifPrimaryImage(const QString &path, int maxPixelSize);

// HEIC bytes of image (x265 at quality 0.1 to 1), with exif (a TIFF-structure
// Exif block, may be empty) attached; nothing when encoding fails.
std::optional<QByteArray> encodeHeic(const QImage &image, double quality, const QByteArray &exif);

} // namespace tolvane::platform
