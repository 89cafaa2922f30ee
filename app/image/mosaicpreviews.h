#pragma once

#include "app/image/imageviewertypes.h"

#include <QImage>
#include <QSize>

#include <stop_token>
#include <utility>

namespace tolvane::mosaicpreviews {

// Previews of an image above this longer side are built on a copy scaled to it.
inline constexpr int maximumPreviewSide = 4096;

// The mosaic strength of a preset: 14, 26, or 38 for 2 and anything else.
int strength(int preset);

// Block size and blur radius in pixels of an image of pixelSize: a fixed
// number of blocks across its longer side, with floors for small images.
double blockScale(const QSize &pixelSize, int strength);
double blurRadius(const QSize &pixelSize, int strength);

// The side the previews of an image of pixelSize are built at, as a factor of it.
double previewScale(const QSize &pixelSize);

// The pixelated and blurred whole-image previews at strength; either may be
// null. Above the preview side they are built on a scaled copy, block size and
// radius scaled alike, and are meant to be drawn scaled to the image.
std::pair<ImageBitmap, ImageBitmap> make(const ImageBitmap &image, int strength, std::stop_token stop = {});

} // namespace tolvane::mosaicpreviews
