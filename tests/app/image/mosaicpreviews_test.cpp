/*
 * Checks the sizes used for the pixelated and blurred previews, then builds both from a striped
 * picture. Sizes follow the longer side of the image, and pictures above 4096 px are previewed at
 * a smaller scale.
 */
#include "app/image/mosaicpreviews.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(MosaicPreviews, BlockSizeAndRadiusFollowTheLongerSideWithFloors)
{
    struct Row
    {
        const char *label;
        QSize size;
        int preset;
        double block;
        double radius;
    };
    // The values agree with strengths 14, 26 and 38, a block of longer side / (68 - strength) and
    // a radius of strength * longer side / 1600. At 4000 px fine that is 4000 / 54 = 74.07 and 14
    // * 2.5 = 35. At 300 px coarse the radius would be 7.125 and is raised to 8.
    const Row rows[] = {
        { "4000 px fine", QSize(4000, 3000), 0, 74.07, 35 },
        { "4000 px medium", QSize(3000, 4000), 1, 95.24, 65 },
        { "4000 px coarse", QSize(4000, 3000), 2, 133.33, 95 },
        { "any other preset is coarse", QSize(4000, 3000), 7, 133.33, 95 },
        { "1000 px fine", QSize(1000, 800), 0, 18.52, 8.75 },
        { "1000 px medium", QSize(1000, 800), 1, 23.81, 16.25 },
        { "1000 px coarse", QSize(1000, 800), 2, 33.33, 23.75 },
        { "300 px: the floors", QSize(300, 200), 2, 10, 8 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        const int strength = mosaicpreviews::strength(row.preset);
        EXPECT_NEAR(mosaicpreviews::blockScale(row.size, strength), row.block, 0.01);
        EXPECT_NEAR(mosaicpreviews::blurRadius(row.size, strength), row.radius, 0.01);
    }
}

TEST(MosaicPreviews, AboveTheLimitTheyAreBuiltAt4096WithBlocksScaledAlike)
{
    EXPECT_DOUBLE_EQ(mosaicpreviews::previewScale(QSize(4096, 100)), 1.0);
    // The longer side decides, whichever it is: 4096 / 8192 = 0.5.
    EXPECT_DOUBLE_EQ(mosaicpreviews::previewScale(QSize(2000, 8192)), 0.5);

    // Columns of 8 px alternating black and white: any block mixes them.
    QImage stripes(8192, 256, QImage::Format_RGB32);
    QPainter painter(&stripes);
    for (int x = 0; x < stripes.width(); x += 8)
        painter.fillRect(QRect(x, 0, 8, stripes.height()), (x / 8) % 2 ? Qt::white : Qt::black);
    // Painting must be finished before the image is handed on.
    painter.end();
    const auto [pixelated, blurred] = mosaicpreviews::make(makeImageBitmap(stripes), 26);
    ASSERT_TRUE(pixelated);
    ASSERT_TRUE(blurred);
    EXPECT_EQ(pixelated->size(), QSize(4096, 128));
    EXPECT_EQ(blurred->size(), QSize(4096, 128));
    // 8192 / 42 = 195 px blocks at full size, 97.5 at half: the first block is one grey.
    const QRgb first = pixelated->pixel(2, 2);
    EXPECT_EQ(pixelated->pixel(90, 60), first);
    // At half size the stripes are 4 px wide, so a block spans about 24 of them and their mean
    // lies close to 128.
    EXPECT_NEAR(qRed(first), 128, 20);
    EXPECT_NEAR(qRed(blurred->pixel(2000, 60)), 128, 12) << "blurred across the stripes";
}

TEST(MosaicPreviews, NothingForNoImage)
{
    const auto [pixelated, blurred] = mosaicpreviews::make(nullptr, 26);
    EXPECT_FALSE(pixelated);
    EXPECT_FALSE(blurred);
}

} // namespace
} // namespace tolvane
