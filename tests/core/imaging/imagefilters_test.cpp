/*
 * Exercises pixelation and blur through their output: uniform blocks, default strength, edges, the
 * width of a blurred step, and null results. A default is tested by comparing a call without a
 * size against one with the expected size, which must match, and one with a size one off, which
 * must not. That needs pictures with detail, so noise feeds the pixelation and a two-tone picture
 * the blur.
 */
#include "core/imaging/imageprocessingengine.h"

#include "tests/core/imaging/imagingtestsupport.h"

#include <gtest/gtest.h>

using namespace tolvane;
namespace engine = tolvane::ImageProcessingEngine;

namespace {

// Stripes of one-pixel period in both directions: every block of a pixelated
// copy averages them to grey, so block edges are invisible, and blur alike.
QImage noiseImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    // The fixed start value gives the same picture on each run; the 32-bit overflow in the loop
    // wraps, as unsigned arithmetic does.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgba((state >> 8) & 255, (state >> 16) & 255, (state >> 24) & 255, 255));
        }
    return image;
}

TEST(MakePixelatedImage, BlocksAreUniform)
{
    const QImage image = noiseImage(240, 120);
    const QImage pixelated = engine::makePixelatedImage(image, 24.0);
    ASSERT_EQ(pixelated.size(), image.size());
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(pixelated.pixel(x, y), pixelated.pixel(0, 0)) << x << "," << y;
    // Column 24 opens the next block, whose noise averages to another colour.
    EXPECT_NE(pixelated.pixel(24, 0), pixelated.pixel(0, 0));
}

struct DefaultRow
{
    const char *label;
    QSize size;
    double expected;
    double other;
};

TEST(MakePixelatedImage, DefaultBlockSizeFollowsTheLongerSide)
{
    // The side of 1050 lies between the limits and gives 1050 / 42 = 25; 4000 is held at 48 and
    // 300 is raised to 12.
    const DefaultRow rows[] = {
        { "wide_capped_at_48", { 4000, 40 }, 48, 47 },
        { "small_at_least_12", { 300, 30 }, 12, 13 },
        { "tall_uses_height", { 40, 1050 }, 25, 24 },
    };
    for (const DefaultRow &row : rows) {
        SCOPED_TRACE(row.label);
        const QImage image = noiseImage(row.size.width(), row.size.height());
        const QImage byDefault = engine::makePixelatedImage(image);
        EXPECT_EQ(byDefault, engine::makePixelatedImage(image, row.expected));
        EXPECT_NE(byDefault, engine::makePixelatedImage(image, row.other));
    }
}

TEST(MakeBlurredImage, DefaultRadiusFollowsTheLongerSide)
{
    // Here 1040 / 52 = 20 is the free value; 200 is raised to 10 and 3000 is cut to 36.
    const DefaultRow rows[] = {
        { "1040_gives_20", { 1040, 20 }, 20, 19 },
        { "small_at_least_10", { 200, 20 }, 10, 11 },
        { "large_capped_at_36", { 3000, 10 }, 36, 35 },
    };
    for (const DefaultRow &row : rows) {
        SCOPED_TRACE(row.label);
        const QImage image = test::halvesImage(row.size.width(), row.size.height());
        const QImage byDefault = engine::makeBlurredImage(image);
        ASSERT_EQ(byDefault.size(), image.size());
        EXPECT_EQ(byDefault, engine::makeBlurredImage(image, row.expected));
        EXPECT_NE(byDefault, engine::makeBlurredImage(image, row.other));
    }
}

TEST(MakeBlurredImage, ExtendsTheEdgesInsteadOfDarkeningThem)
{
    for (const double radius : { 4.0, 30.0 }) {
        SCOPED_TRACE(radius);
        const QImage image = test::solidImage(200, 100, QColor(200, 120, 40));
        const QImage blurred = engine::makeBlurredImage(image, radius);
        EXPECT_LE(test::pixelDifference(image, blurred), 200 * 100) << "at most one level a channel on average";
        // The corner has neighbours missing on two sides, so black or transparent filling would
        // show here first.
        EXPECT_EQ(blurred.pixelColor(0, 0), QColor(200, 120, 40));
    }
}

TEST(MakeBlurredImage, SpreadsAnEdgeByTheRadius)
{
    const QImage image = test::halvesImage(400, 10);
    for (const double radius : { 5.0, 20.0 }) {
        SCOPED_TRACE(radius);
        const QImage blurred = engine::makeBlurredImage(image, radius);
        // A Gaussian edge reaches about 16 % one deviation out and 2 % two out.
        const int oneOut = blurred.pixelColor(200 + int(radius), 5).red();
        const int twoOut = blurred.pixelColor(200 + int(2 * radius), 5).red();
        // The radius acts as the standard deviation: for 20 the samples lie at x = 220 and 240,
        // and 255 x 0.84 is about 214, give or take 10.
        EXPECT_NEAR(oneOut, 255 * 0.84, 10);
        EXPECT_NEAR(twoOut, 255 * 0.977, 6);
        EXPECT_NEAR(blurred.pixelColor(199, 5).red() + blurred.pixelColor(200, 5).red(), 255, 12);
    }
}

TEST(ImageFilters, StopTokenGivesNoImage)
{
    std::stop_source source;
    // Stopped before either call starts, so both have to notice it themselves.
    source.request_stop();
    const QImage image = test::halvesImage(100, 100);
    EXPECT_TRUE(engine::makeBlurredImage(image, 5.0, source.get_token()).isNull());
    EXPECT_TRUE(engine::makePixelatedImage(image, 5.0, source.get_token()).isNull());
}

TEST(ImageFilters, NullImageGivesNoImage)
{
    EXPECT_TRUE(engine::makeBlurredImage(QImage()).isNull());
    EXPECT_TRUE(engine::makePixelatedImage(QImage()).isNull());
}

} // namespace
