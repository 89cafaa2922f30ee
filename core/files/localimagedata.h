#pragma once

#include <QByteArray>
#include <QString>

namespace tolvane {

// Largest image file read as a local image, and the largest SVG document.
inline constexpr qint64 maximumLocalImageBytes = 32 * 1024 * 1024;
inline constexpr qint64 maximumSvgImageBytes = 8 * 1024 * 1024;

// The bytes of a local image file, after resolving symbolic links. Throws
// FileError: fileNoSuchFile or fileReadNoPermission when the file cannot be
// reached, fileReadUnsupportedScheme when it is not a regular file, not an image
// by its category or larger than maximumLocalImageBytes, fileReadCorruptFile
// when the bytes do not decode as an image. Blocking; any thread.
QByteArray readLocalImageData(const QString &path);

} // namespace tolvane
