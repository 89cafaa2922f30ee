/*
 * Tests cropping, the clockwise quarter turn and the preparation of images for vision on pictures
 * whose expected result can be worked out independently. Crops are read back from pixels that hold
 * their own coordinates. Turns are compared with referenceTurn, a slow version made of Qt
 * conversions and single pixel copies, across formats, colour spaces and sizes. The vision tests
 * check when the original buffer is handed back and when a new one is drawn.
 */
#include "core/imaging/imageprocessingengine.h"

#include "tests/core/imaging/imagingtestsupport.h"

#include <QColorSpace>
#include <QList>
#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <optional>

#include <gtest/gtest.h>

using namespace tolvane;
namespace engine = tolvane::ImageProcessingEngine;

namespace {

// Each pixel encodes its own position, so a crop shows where it came from.
QImage positionImage(int width, int height)
{
    // Red and green hold the low eight bits of x and y, and blue holds x / 256 in its upper and y
    // / 256 in its lower four bits, so sides up to 4096 stay unambiguous. Pixel (700, 300) becomes
    // red 188, green 44 and blue 2 x 16 + 1 = 33. Full alpha keeps the premultiplied format from
    // changing the values.
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x % 256, y % 256, (x / 256) * 16 + y / 256, 255));
    return image;
}

QPoint originOf(const QImage &crop)
{
    // Reverses the packing of positionImage: 188 + 2 x 256 = 700 and 44 + 1 x 256 = 300.
    const QRgb p = crop.pixel(0, 0);
    return QPoint(qRed(p) + (qBlue(p) / 16) * 256, qGreen(p) + (qBlue(p) % 16) * 256);
}

struct CropRow
{
    const char *label;
    // In fractions of the picture's sides, not in pixels; it may be reversed or reach outside.
    QRectF rect;
    std::optional<QRect> pixels; // nothing: no image
};

class CropTest : public ::testing::TestWithParam<CropRow>
{
};

TEST_P(CropTest, CutsTheRoundedPixelRectangle)
{
    const QImage image = positionImage(1000, 500);
    const QImage crop = engine::crop(image, GetParam().rect);
    if (!GetParam().pixels) {
        EXPECT_TRUE(crop.isNull());
        return;
    }
    ASSERT_FALSE(crop.isNull());
    EXPECT_EQ(crop.size(), GetParam().pixels->size());
    // The size alone would not reveal a crop taken from the wrong place.
    EXPECT_EQ(originOf(crop), GetParam().pixels->topLeft());
    // Nothing of the crop lies outside the picture.
    EXPECT_EQ(qAlpha(crop.pixel(crop.width() - 1, crop.height() - 1)), 255);
}

// The picture is 1000 x 500. A negative width is turned round (0.8 - 0.6 = 0.2), and the size is
// judged after clipping to the picture: 0.995 to 1.495 yields nothing, because only 0.005 is left.
// A side of exactly 0.01 is refused, while 0.0101 passes and rounds from 10.1 to 10 pixels. An
// infinite width is clipped to 0.9 like any long one, but NaN gives no image.
INSTANTIATE_TEST_SUITE_P(Rows, CropTest,
    ::testing::Values(CropRow { "centre", QRectF(0.2, 0.2, 0.6, 0.6), QRect(200, 100, 600, 300) },
        CropRow { "past_right_edge", QRectF(0.995, 0, 0.5, 1), std::nullopt }, CropRow { "top_left_quarter", QRectF(-0.5, -0.5, 1, 1), QRect(0, 0, 500, 250) },
        CropRow { "reversed_rect", QRectF(0.8, 0.8, -0.6, -0.6), QRect(200, 100, 600, 300) },
        CropRow { "one_hundredth_wide", QRectF(0.1, 0.1, 0.01, 0.5), std::nullopt },
        CropRow { "just_over_one_hundredth", QRectF(0.1, 0.1, 0.0101, 0.5), QRect(100, 50, 10, 250) },
        // 0.0005 x 1000 = 0.5 rounds away from zero to 1.
        CropRow { "half_pixel_origin", QRectF(0.0005, 0.001, 0.5, 0.5), QRect(1, 1, 500, 250) }, CropRow { "outside", QRectF(1.5, 1.5, 1, 1), std::nullopt },
        CropRow { "not_a_number", QRectF(std::nan(""), 0.1, 0.5, 0.5), std::nullopt },
        CropRow { "infinite", QRectF(0.1, 0.1, HUGE_VAL, 0.5), QRect(100, 50, 900, 250) },
        CropRow { "bottom_right_edge_clipped", QRectF(0.5, 0.5, 0.5, 0.5), QRect(500, 250, 500, 250) }),
    [](const auto &info) { return std::string(info.param.label); });

TEST(RotateClockwise90, SwapsSidesAndTurnsClockwise)
{
    QImage image = test::solidImage(400, 300, Qt::white);
    // Under (x, y) to (299 - y, x) the marks go from (0, 0) to (299, 0) and from (399, 0) to (299,
    // 399); a turn the other way would put red at the bottom left.
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(399, 0, Qt::green);
    const QImage turned = engine::rotateClockwise90(image);
    ASSERT_EQ(turned.size(), QSize(300, 400));
    EXPECT_EQ(turned.pixelColor(299, 0), QColor(Qt::red));
    EXPECT_EQ(turned.pixelColor(299, 399), QColor(Qt::green));
    EXPECT_EQ(turned.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(turned.colorSpace(), QColorSpace(QColorSpace::SRgb));
}

// Noise in every channel, alpha included, converted to the row's format.
QImage noiseImage(QSize size, QImage::Format format, quint32 seed)
{
    // Filled as unpremultiplied ARGB32, where a colour may exceed its alpha, so arbitrary 32-bit
    // values are valid pixels; the conversion then fits them to the target format.
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator noise(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = noise.generate();
    }
    return image.convertToFormat(format);
}

// Qt's own conversion to the engines' bitmap, then one pixel at a time:
// (x, y) goes to (height - 1 - y, x).
QImage referenceTurn(const QImage &image)
{
    QImage source = image;
    // An image without a colour space is taken as sRGB already and skips this step.
    if (source.colorSpace().isValid() && source.colorSpace() != QColorSpace::SRgb) {
        // Colour transforms need unpremultiplied values, and deep images stay at 16 bits a channel
        // so that rounding to 8 bits waits until the end.
        source.convertTo(source.depth() > 32 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
        source.convertToColorSpace(QColorSpace::SRgb);
    }
    source.convertTo(QImage::Format_RGBA8888_Premultiplied);
    // The sides swap here, so row x of the result takes up column x of the source: in a 3 x 5
    // picture pixel (2, 0) lands at (4, 2).
    QImage turned(source.height(), source.width(), QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            std::memcpy(turned.scanLine(x) + 4 * (source.height() - 1 - y), source.constScanLine(y) + 4 * x, 4);
    return turned;
}

struct TurnRow
{
    const char *label;
    QImage::Format format;
    std::optional<QColorSpace::NamedColorSpace> space;
    bool scrambleUnusedByte = false; // RGB32 bytes that should be 0xff but are not
};

class RotateClockwise90Test : public ::testing::TestWithParam<TurnRow>
{
};

TEST_P(RotateClockwise90Test, MatchesAPixelByPixelTurn)
{
    const TurnRow &row = GetParam();
    // Odd sides, single lines, and sides either side of the 64-pixel tiles.
    const QList<QSize> sizes { { 1, 1 }, { 1, 9 }, { 9, 1 }, { 3, 5 }, { 63, 64 }, { 64, 64 }, { 65, 63 }, { 129, 2 }, { 2, 130 }, { 191, 67 } };
    quint32 seed = 1;
    for (const QSize size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        // Each size gets its own seed, so a failure at one size comes back with the same noise.
        QImage image = noiseImage(size, row.format, seed++);
        if (row.space)
            image.setColorSpace(*row.space);
        // Converting to RGB32 fills the unused byte with 0xff, so it is overwritten afterwards;
        // the turn has to give opaque pixels whatever stands there.
        if (row.scrambleUnusedByte)
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.scanLine(y)[4 * x + 3] = uchar(x * 37 + y);
        const QImage expected = referenceTurn(image);
        const QImage turned = engine::rotateClockwise90(image);
        ASSERT_EQ(turned.size(), size.transposed());
        EXPECT_EQ(turned.format(), QImage::Format_RGBA8888_Premultiplied);
        EXPECT_EQ(turned.colorSpace(), QColorSpace(QColorSpace::SRgb));
        // Compares the four stored bytes, alpha included, and stops at the first mismatch instead
        // of reporting thousands.
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x)
                ASSERT_EQ(std::memcmp(turned.constScanLine(y) + 4 * x, expected.constScanLine(y) + 4 * x, 4), 0)
                    << "at " << x << "," << y << ": " << std::hex << turned.pixel(x, y) << " instead of " << expected.pixel(x, y);
    }
}

// Rows with a colour space other than sRGB take the conversion branch of referenceTurn,
// rgba64_display_p3 the 16-bit one. GoogleTest builds test names from the labels, which must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RotateClockwise90Test,
    ::testing::Values(TurnRow { "rgba_premultiplied", QImage::Format_RGBA8888_Premultiplied, std::nullopt },
        TurnRow { "rgba_premultiplied_srgb", QImage::Format_RGBA8888_Premultiplied, QColorSpace::SRgb },
        TurnRow { "rgb32", QImage::Format_RGB32, std::nullopt }, TurnRow { "rgb32_unused_byte_set", QImage::Format_RGB32, std::nullopt, true },
        TurnRow { "argb32_premultiplied", QImage::Format_ARGB32_Premultiplied, QColorSpace::SRgb },
        TurnRow { "argb32", QImage::Format_ARGB32, std::nullopt }, TurnRow { "rgba8888", QImage::Format_RGBA8888, std::nullopt },
        TurnRow { "rgbx8888", QImage::Format_RGBX8888, std::nullopt }, TurnRow { "rgb888", QImage::Format_RGB888, std::nullopt },
        TurnRow { "grayscale8", QImage::Format_Grayscale8, std::nullopt }, TurnRow { "indexed8", QImage::Format_Indexed8, std::nullopt },
        TurnRow { "rgb16", QImage::Format_RGB16, std::nullopt }, TurnRow { "rgba64", QImage::Format_RGBA64, QColorSpace::SRgb },
        TurnRow { "rgb32_display_p3", QImage::Format_RGB32, QColorSpace::DisplayP3 },
        TurnRow { "argb32_premultiplied_adobe_rgb", QImage::Format_ARGB32_Premultiplied, QColorSpace::AdobeRgb },
        TurnRow { "rgba_premultiplied_linear", QImage::Format_RGBA8888_Premultiplied, QColorSpace::SRgbLinear },
        TurnRow { "rgba64_display_p3", QImage::Format_RGBA64, QColorSpace::DisplayP3 }),
    [](const auto &info) { return std::string(info.param.label); });

TEST(RotateClockwise90, APhotoTurnedInBandsMatchesThePixelByPixelTurn)
{
    // Large enough to be shared out in bands, with sides off the tile grid.
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_RGBA8888_Premultiplied, QImage::Format_RGB888 }) {
        SCOPED_TRACE(::testing::Message() << "format " << format);
        // 2001 is 31 x 64 + 17 and 4999 is 78 x 64 + 7, so both sides end in a partial tile.
        const QImage image = noiseImage(QSize(2001, 4999), format, 11);
        const QImage expected = referenceTurn(image);
        const QImage turned = engine::rotateClockwise90(image);
        ASSERT_EQ(turned.size(), QSize(4999, 2001));
        // Counts bad lines rather than asserting on pixels, so a broken band gives one failure
        // that shows its extent.
        int wrongLines = 0;
        for (int y = 0; y < turned.height(); ++y)
            wrongLines += std::memcmp(turned.constScanLine(y), expected.constScanLine(y), size_t(4 * turned.width())) != 0 ? 1 : 0;
        EXPECT_EQ(wrongLines, 0);
    }
}

TEST(RotateClockwise90, KeepsResolutionScaleAndTexts)
{
    for (const QImage::Format format : { QImage::Format_RGBA8888_Premultiplied, QImage::Format_RGB32, QImage::Format_ARGB32 }) {
        SCOPED_TRACE(int(format));
        QImage image = test::solidImage(40, 30, Qt::darkGreen, format);
        // The two values differ so that swapping them along with the sides would be noticed: each
        // stays with its own axis.
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(5670);
        image.setDevicePixelRatio(2);
        image.setText(QStringLiteral("Description"), QStringLiteral("harbour"));
        const QImage turned = engine::rotateClockwise90(image);
        EXPECT_EQ(turned.dotsPerMeterX(), 2835);
        EXPECT_EQ(turned.dotsPerMeterY(), 5670);
        EXPECT_EQ(turned.devicePixelRatio(), 2);
        EXPECT_EQ(turned.text(QStringLiteral("Description")), QStringLiteral("harbour"));
    }
}

TEST(RotateClockwise90, GivesNothingForNothing)
{
    EXPECT_TRUE(engine::rotateClockwise90(QImage()).isNull());
}

TEST(NormalizedForVision, ReturnsASuitableImageItself)
{
    QImage image = test::solidImage(1000, 800, Qt::blue);
    image.setColorSpace(QColorSpace::SRgb);
    const QImage same = engine::normalizedForVision(image, 2400);
    // Equal addresses mean that the pixels are shared, not copied. constBits() matters, since
    // bits() on a non-const image would detach it first.
    EXPECT_EQ(same.constBits(), image.constBits());
}

struct VisionRow
{
    const char *label;
    QSize size;
    QImage::Format format;
    bool srgb;
    double limit;
    QSize expected;
};

class NormalizedForVisionTest : public ::testing::TestWithParam<VisionRow>
{
};

TEST_P(NormalizedForVisionTest, RedrawsInEightBitSrgb)
{
    const VisionRow &row = GetParam();
    QImage image = test::solidImage(row.size.width(), row.size.height(), Qt::darkCyan, row.format);
    if (row.srgb)
        image.setColorSpace(QColorSpace::SRgb);
    const QImage result = engine::normalizedForVision(image, row.limit);
    // A different buffer shows that the image was redrawn even where its size stays the same.
    EXPECT_NE(result.constBits(), image.constBits());
    EXPECT_EQ(result.size(), row.expected);
    EXPECT_EQ(result.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(result.colorSpace(), QColorSpace(QColorSpace::SRgb));
    EXPECT_EQ(result.pixelColor(0, 0).rgb(), QColor(Qt::darkCyan).rgb());
}

// Scaling keeps the proportions but leaves each side at least one pixel: 4800 x 1200 under 2400 is
// halved to 2400 x 600, 5000 x 1 under 100 would give a height of 0.02 and keeps 1, and a limit of
// 0 ends at 1 x 1.
INSTANTIATE_TEST_SUITE_P(Rows, NormalizedForVisionTest,
    ::testing::Values(VisionRow { "sixteen_bit", { 1000, 800 }, QImage::Format_RGBA64, true, 2400, { 1000, 800 } },
        VisionRow { "no_colour_space", { 1000, 800 }, QImage::Format_ARGB32, false, 2400, { 1000, 800 } },
        VisionRow { "too_wide", { 4800, 1200 }, QImage::Format_ARGB32, true, 2400, { 2400, 600 } },
        VisionRow { "never_enlarged", { 300, 200 }, QImage::Format_RGBX64, true, 2400, { 300, 200 } },
        VisionRow { "thin_side_kept", { 5000, 1 }, QImage::Format_ARGB32, true, 100, { 100, 1 } },
        VisionRow { "zero_limit", { 50, 40 }, QImage::Format_ARGB32, true, 0, { 1, 1 } }),
    [](const auto &info) { return std::string(info.param.label); });

TEST(NormalizedForVision, ConvertsAnotherColourSpaceToSrgb)
{
    QImage image = test::solidImage(10, 10, QColor(0, 255, 0), QImage::Format_ARGB32);
    image.setColorSpace(QColorSpace::DisplayP3);
    // The picture is far below the limit, so only its colour space calls for a redraw.
    const QImage result = engine::normalizedForVision(image, 2400);
    EXPECT_EQ(result.colorSpace(), QColorSpace(QColorSpace::SRgb));
    // Display P3's pure green lies outside sRGB: it is clipped, with red and blue gone negative.
    EXPECT_EQ(result.pixelColor(5, 5).green(), 255);
    EXPECT_EQ(result.pixelColor(5, 5).red(), 0);
}

} // namespace
