#include "app/image/mosaicpreviews.h"

#include "core/imaging/imageprocessingengine.h"

#include <algorithm>
#include <cmath>

namespace tolvane::mosaicpreviews {

namespace {

double longerSide(const QSize &pixelSize)
{
    return double(std::max(pixelSize.width(), pixelSize.height()));
}

} // namespace

int strength(int preset)
{
    return preset == 0 ? 14 : preset == 1 ? 26 : 38;
}

double blockScale(const QSize &pixelSize, int strength)
{
    return std::max(longerSide(pixelSize) / std::max(68.0 - strength, 18.0), 10.0);
}

double blurRadius(const QSize &pixelSize, int strength)
{
    return std::max(strength * 0.0625 * (longerSide(pixelSize) / 100), 8.0);
}

double previewScale(const QSize &pixelSize)
{
    const double side = longerSide(pixelSize);
    return side > maximumPreviewSide ? maximumPreviewSide / side : 1.0;
}

std::pair<ImageBitmap, ImageBitmap> make(const ImageBitmap &image, int strength, std::stop_token stop)
{
    if (!image || image->isNull())
        return {};
    const double scale = previewScale(image->size());
    double block = blockScale(image->size(), strength);
    double radius = blurRadius(image->size(), strength);
    QImage working = *image;
    if (scale < 1) {
        const QSize size(std::max(1, int(std::lround(image->width() * scale))), std::max(1, int(std::lround(image->height() * scale))));
        working = image->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        block *= scale;
        radius *= scale;
    }
    if (stop.stop_requested())
        return {};
    ImageBitmap pixelated = makeImageBitmap(ImageProcessingEngine::makePixelatedImage(working, block, stop));
    if (stop.stop_requested())
        return {};
    ImageBitmap blurred = makeImageBitmap(ImageProcessingEngine::makeBlurredImage(working, radius, stop));
    return { std::move(pixelated), std::move(blurred) };
}

} // namespace tolvane::mosaicpreviews
