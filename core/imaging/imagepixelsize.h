#pragma once

#include <QSize>
#include <QUrl>

#include <optional>

namespace tolvane {

// Pixel width and height of the first image of a file, as shown: swapped for
// the EXIF orientations that turn it by 90 or 270 degrees. Reads the header
// only, never decodes; none when the file is not a readable image or tells no
// size. Blocking; any thread.
std::optional<QSize> imagePixelSize(const QUrl &url);

} // namespace tolvane
