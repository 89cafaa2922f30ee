#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tolvane {

// Entries the image cache keeps after each staging.
inline constexpr int imageCacheEntryLimit = 64;

// Name of a path's staged copy: the SHA-256 of the path's UTF-8 bytes exactly as
// given, in lowercase hexadecimal, then "." and the lower-cased extension of the
// last path component, or "bin" without one. Never contains a slash.
QString imageCacheFileName(const QString &absolutePath);

// Copies the image at absolutePath into cacheDirectory under its cache file name
// (atomically), then prunes the cache. Returns the cache file name. Throws
// FileError when the source is refused or the copy cannot be written.
QString stageImage(const QString &absolutePath, const QString &cacheDirectory);

// Deletes the entries with the oldest modification dates beyond keeping; hidden
// entries are not counted. Failures are ignored.
void pruneImageCache(const QString &cacheDirectory, int keeping);

// The staged copy's bytes; nothing when there is none or when it no longer
// reads as an image (logged).
std::optional<QByteArray> readStagedImage(const QString &stagedPath);

} // namespace tolvane
