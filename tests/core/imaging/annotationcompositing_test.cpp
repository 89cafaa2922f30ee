/*
 * Annotation items are drawn onto small synthetic pictures with renderComposite, and the result is
 * judged by single pixels, by counted rows or by comparison with a second render. Points are given
 * as fractions of the picture, so 0.5 on a 400-wide image means column 200, and the expected
 * pixels follow from that. The helpers at the top build the items and a repeatable noise picture.
 * The tests need no shared state: each makes its own base, renders and reads the result back.
 */
#include "core/imaging/imageprocessingengine.h"

#include "tests/core/imaging/imagingtestsupport.h"

#include <QColorSpace>

#include <gtest/gtest.h>

using namespace tolvane;
namespace engine = tolvane::ImageProcessingEngine;

namespace {

// The defaults give an opaque black stroke of width 4, so a test names only what it varies. For a
// mosaic the lineWidth argument carries the strength instead of a stroke width.
ImageAnnotationItem item(ImageAnnotationKind kind, QList<QPointF> points, double lineWidth = 4, double alpha = 1, QColor color = Qt::black,
    std::optional<QString> text = std::nullopt, ImageMosaicStyle style = ImageMosaicStyle::pixelate)
{
    return ImageAnnotationItem(
        QUuid::createUuid(), kind, color.redF(), color.greenF(), color.blueF(), alpha, lineWidth, std::move(points), std::move(text), style);
}

// The two points are opposite corners of the masked region, and strength travels in the lineWidth
// slot of item().
ImageAnnotationItem mosaic(ImageMosaicStyle style, QPointF from, QPointF to, double strength)
{
    return item(ImageAnnotationKind::mosaic, { from, to }, strength, 1, Qt::black, std::nullopt, style);
}

// Dark rows of a column: the thickness of a horizontal stroke.
int darkRun(const QImage &image, int x)
{
    int run = 0;
    for (int y = 0; y < image.height(); ++y)
        run += qRed(image.pixel(x, y)) < 128 ? 1 : 0;
    return run;
}

// The fixed seed makes each run produce the same picture. Neighbouring pixels differ strongly, so
// a different block size or blur radius changes the output, which a flat picture would hide.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    quint32 state = 99;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The unsigned product wraps modulo 2^32, which is well defined. The colours come from
            // bits 8 to 31, since the lowest bits of such a generator repeat after short cycles.
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgba((state >> 8) & 255, (state >> 16) & 255, (state >> 24) & 255, 255));
        }
    return image;
}

TEST(RenderComposite, NoAnnotationsReturnsTheBaseItself)
{
    const QImage base = test::solidImage(100, 80, Qt::white);
    // Equal buffer addresses prove that no copy was made, where comparing pixels would also accept
    // a copy. constBits() matters here, because bits() would detach a shared image.
    EXPECT_EQ(engine::renderComposite(base, {}).constBits(), base.constBits());
}

TEST(RenderComposite, StrokeWidthGrowsWithTheWidthOnly)
{
    struct Row
    {
        const char *label;
        QSize size;
        int expected;
    };
    // A pen of width 4 comes out 8 thick at unit 2 and 4 thick at unit 1. The 600 x 3000 row is
    // the telling one: its great height must not thicken the stroke.
    const Row rows[] = { { "1600_wide_unit_2", { 1600, 1200 }, 8 }, { "600_wide_tall_unit_1", { 600, 3000 }, 4 }, { "400_wide_unit_1", { 400, 300 }, 4 } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        const QImage out = engine::renderComposite(
            test::solidImage(row.size.width(), row.size.height(), Qt::white), { item(ImageAnnotationKind::pen, { QPointF(0.1, 0.5), QPointF(0.9, 0.5) }) });
        // The middle column crosses the horizontal stroke once. One row of tolerance covers
        // antialiased edge rows that land on either side of the 128 threshold.
        EXPECT_NEAR(darkRun(out, row.size.width() / 2), row.expected, 1);
        EXPECT_EQ(out.format(), QImage::Format_RGBA8888_Premultiplied);
        EXPECT_EQ(out.colorSpace(), QColorSpace(QColorSpace::SRgb));
    }
}

TEST(RenderComposite, HighlightAlwaysDrawsAtItsOwnOpacity)
{
    const QImage base = test::solidImage(400, 300, Qt::white);
    const QList<QPointF> line { QPointF(0.1, 0.5), QPointF(0.9, 0.5) };
    const QImage highlight = engine::renderComposite(base, { item(ImageAnnotationKind::highlight, line, 10, 1.0) });
    const QImage pen = engine::renderComposite(base, { item(ImageAnnotationKind::pen, line, 10, 0.5) });
    // The highlight was given alpha 1.0 but must come out at 0.36: 255 x 0.64 is about 163. The
    // pen, given 0.5, lands near 128, so its own alpha does count.
    EXPECT_NEAR(qRed(highlight.pixel(200, 150)), 255 * (1 - 0.36), 2);
    EXPECT_NEAR(qRed(pen.pixel(200, 150)), 255 * 0.5, 2);
    // One stroke that crosses itself does not get darker where it overlaps.
    const QImage crossing = engine::renderComposite(
        base, { item(ImageAnnotationKind::highlight, { QPointF(0.1, 0.5), QPointF(0.9, 0.5), QPointF(0.9, 0.4), QPointF(0.5, 0.4), QPointF(0.5, 0.6) }, 10) });
    EXPECT_EQ(qRed(crossing.pixel(200, 150)), qRed(highlight.pixel(200, 150)));
    const QImage twoItems = engine::renderComposite(base, { item(ImageAnnotationKind::highlight, line, 10), item(ImageAnnotationKind::highlight, line, 10) });
    // Separate items do blend over each other: 163 x 0.64 is about 104, some 59 darker than one
    // highlight, which leaves room for the margin of 40.
    EXPECT_LT(qRed(twoItems.pixel(200, 150)), qRed(highlight.pixel(200, 150)) - 40);
}

TEST(RenderComposite, ItemsWithTooLittleDrawNothing)
{
    const QImage base = test::solidImage(300, 200, Qt::white);
    // Each entry lacks something needed for drawing: a text or its anchor, a second point, or a
    // finite coordinate or size. The blur strip has both corners but is only 0.002 x 300 = 0.6
    // pixels wide.
    const ImageAnnotationItem nothing[] = {
        item(ImageAnnotationKind::text, { QPointF(0.1, 0.1) }, 2, 1, Qt::black, std::nullopt),
        item(ImageAnnotationKind::text, { QPointF(0.1, 0.1) }, 2, 1, Qt::black, QString()),
        item(ImageAnnotationKind::text, {}, 2, 1, Qt::black, QStringLiteral("text")),
        item(ImageAnnotationKind::arrow, { QPointF(0.5, 0.5) }),
        item(ImageAnnotationKind::rectangle, { QPointF(0.5, 0.5) }),
        item(ImageAnnotationKind::pen, { QPointF(0.5, 0.5) }),
        item(ImageAnnotationKind::mosaic, { QPointF(0.5, 0.5) }),
        mosaic(ImageMosaicStyle::blur, QPointF(0.1, 0.1), QPointF(0.102, 0.9), 20),
        mosaic(ImageMosaicStyle::pixelate, QPointF(std::nan(""), 0.1), QPointF(0.5, 0.9), 20),
        item(ImageAnnotationKind::text, { QPointF(0.1, 0.1) }, std::nan(""), 1, Qt::black, QStringLiteral("text")),
    };
    for (const ImageAnnotationItem &annotation : nothing) {
        SCOPED_TRACE(toRaw(annotation.kind()).toStdString());
        EXPECT_EQ(test::pixelDifference(engine::renderComposite(base, { annotation }), base), 0);
    }
}

TEST(RenderComposite, ArrowWithCoincidentEndsPointsRight)
{
    const QImage out
        = engine::renderComposite(test::solidImage(400, 400, Qt::white), { item(ImageAnnotationKind::arrow, { QPointF(0.5, 0.5), QPointF(0.5, 0.5) }, 2) });
    // Barbs of 14 units reach back to the left at 30 degrees, above and below.
    EXPECT_LT(qRed(out.pixel(200 - 10, 200 - 6)), 128);
    // At 30 degrees a barb is 10 x tan 30, about 5.8 pixels, off the axis when 10 pixels behind
    // the tip. It reaches back 14 x cos 30, about 12 pixels, so both samples lie on it.
    EXPECT_LT(qRed(out.pixel(200 - 10, 200 + 6)), 128);
    EXPECT_EQ(qRed(out.pixel(200 + 8, 200)), 255);
}

TEST(RenderComposite, ArrowHeadIsAnOpenVOfTheScaledBarbLength)
{
    // 1600 wide: unit 2, barbs max(4 x 4.5, 14) x 2 = 36 pixels.
    const QImage out
        = engine::renderComposite(test::solidImage(1600, 400, Qt::white), { item(ImageAnnotationKind::arrow, { QPointF(0.1, 0.5), QPointF(0.5, 0.5) }, 4) });
    // dx is about 31.2 and dy is 18, so the upper barb ends near (768.8, 182).
    const double dx = 36 * std::cos(M_PI / 6);
    const double dy = 36 * std::sin(M_PI / 6);
    EXPECT_LT(qRed(out.pixel(int(800 - dx + 3), int(200 - dy + 2))), 128);
    // This pixel, (760, 176), lies just past the barb's end, so a longer barb would darken it.
    EXPECT_EQ(qRed(out.pixel(int(800 - dx - 8), int(200 - dy - 6))), 255);
    // At column 774 the 8-pixel barb stroke ends near row 190 and the shaft begins at 196, so row
    // 193 falls in the gap that a filled head would cover.
    EXPECT_EQ(qRed(out.pixel(int(800 - dx + 6), 193)), 255) << "the head is not filled";
}

TEST(RenderComposite, MosaicStrengthIsRoundedAndClamped)
{
    const QImage base = noise(400, 300);
    const QPointF a(0.1, 0.1), b(0.9, 0.9);
    struct Row
    {
        const char *label;
        double lineWidth;
        double same;
        double other;
    };
    // Each row's lineWidth must render exactly like same. The value in other is a neighbouring
    // strength, used to show that the match is not trivial.
    const Row rows[] = { { "below_8", 3, 8, 9 }, { "half_rounds_up", 20.5, 21, 20 }, { "above_48", 60, 48, 47 }, { "nan", std::nan(""), 8, 9 } };
    for (const ImageMosaicStyle style : allImageMosaicStyles) {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.label) + " " + toRaw(style).toStdString());
            const QImage out = engine::renderComposite(base, { mosaic(style, a, b, row.lineWidth) });
            EXPECT_EQ(out, engine::renderComposite(base, { mosaic(style, a, b, row.same) }));
            // On 400 x 300 the filters sit at their minimum (block 10, radius 8)
            // below strength 28 and 32, so only stronger rows tell neighbours apart.
            if (row.same > (style == ImageMosaicStyle::blur ? 32 : 28)) {
                // Of these rows only above_48 passes the condition, since 8 and 21 lie under both
                // limits.
                EXPECT_NE(out, engine::renderComposite(base, { mosaic(style, a, b, row.other) }));
            }
        }
    }
}

TEST(RenderComposite, MosaicCornersInAnyOrderMaskTheSameRegion)
{
    const QImage base = noise(300, 200);
    const QImage forward = engine::renderComposite(base, { mosaic(ImageMosaicStyle::pixelate, QPointF(0.2, 0.1), QPointF(0.8, 0.9), 20) });
    const QImage reversed = engine::renderComposite(base, { mosaic(ImageMosaicStyle::pixelate, QPointF(0.8, 0.9), QPointF(0.2, 0.1), 20) });
    EXPECT_EQ(forward, reversed);
    // The region starts at (60, 20), so (10, 10) must keep its base pixel.
    EXPECT_EQ(forward.pixel(10, 10), base.pixel(10, 10));
    EXPECT_NE(test::pixelDifference(forward, base), 0);
}

TEST(RenderComposite, PixelateBlockFollowsStrengthAndLongerSide)
{
    // 400 x 300: strength 48 gives block 400 / 20 = 20; the mask equals a direct pixelation there.
    const QImage base = noise(400, 300);
    // The corners span the whole picture, so no unmasked border disturbs the comparison with
    // makePixelatedImage.
    const QImage out = engine::renderComposite(base, { mosaic(ImageMosaicStyle::pixelate, QPointF(0, 0), QPointF(1, 1), 48) });
    EXPECT_EQ(test::pixelDifference(out, engine::makePixelatedImage(base, 20.0)), 0);
    const QImage weak = engine::renderComposite(base, { mosaic(ImageMosaicStyle::pixelate, QPointF(0, 0), QPointF(1, 1), 8) });
    EXPECT_EQ(test::pixelDifference(weak, engine::makePixelatedImage(base, 10.0)), 0);
}

TEST(RenderComposite, BlurredRegionHasRoundedCornersAndAVeil)
{
    const QImage base = test::halvesImage(400, 300);
    // Region (100, 50)-(300, 250), 200 high: corner radius 6.
    const QImage out = engine::renderComposite(base, { mosaic(ImageMosaicStyle::blur, QPointF(0.25, 1.0 / 6), QPointF(0.75, 5.0 / 6), 20) });
    EXPECT_EQ(out.pixel(100, 50), base.pixel(100, 50)) << "outside the rounded corner";
    // Inside, black is veiled with white at 0.14.
    EXPECT_NEAR(qRed(out.pixel(110, 150)), 255 * 0.14, 3);
    EXPECT_EQ(out.pixel(90, 150), base.pixel(90, 150));
}

TEST(RenderComposite, MosaicsLieUnderEveryStroke)
{
    const QImage base = test::solidImage(400, 300, Qt::white);
    // The pen comes first in the list and the mosaic second. Painting in list order would pixelate
    // the red stroke into the white around it, so pure red at the centre shows that mosaics go
    // first.
    const QList<ImageAnnotationItem> items {
        item(ImageAnnotationKind::pen, { QPointF(0.1, 0.5), QPointF(0.9, 0.5) }, 6, 1, Qt::red),
        mosaic(ImageMosaicStyle::pixelate, QPointF(0.2, 0.2), QPointF(0.8, 0.8), 20),
    };
    const QImage out = engine::renderComposite(base, items);
    EXPECT_EQ(out.pixelColor(200, 150), QColor(Qt::red));
}

TEST(RenderComposite, TextIsDrawnAtItsAnchorWithScaledSize)
{
    const QImage base = test::solidImage(1600, 400, Qt::white);
    const QImage out = engine::renderComposite(base, { item(ImageAnnotationKind::text, { QPointF(0.5, 0.25) }, 2, 1, Qt::blue, QStringLiteral("HH")) });
    int top = -1, bottom = -1, left = -1;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 1600; ++x)
            if (qBlue(out.pixel(x, y)) > 200 && qRed(out.pixel(x, y)) < 60) {
                // Rows are scanned downwards, so the first hit fixes top and the last one bottom,
                // while left needs a minimum over all rows. If no blue pixel is found, top stays
                // -1 and the assertion below stops the test.
                top = top < 0 ? y : top;
                bottom = y;
                left = left < 0 ? x : std::min(left, x);
            }
    // max(5.2 x 2, 16) x 2 = 32-pixel type: capitals about 23 pixels tall, below and right of (800, 100).
    ASSERT_GE(top, 100);
    EXPECT_GE(left, 800);
    EXPECT_LT(left, 810);
    EXPECT_NEAR(bottom - top, 23, 3);
}

TEST(RenderComposite, StopTokenGivesNoImage)
{
    std::stop_source source;
    // The stop is requested before rendering starts, so the outcome does not depend on timing.
    // Cancellation shows up here as a null image, not as an exception.
    source.request_stop();
    EXPECT_TRUE(
        engine::renderComposite(test::solidImage(10, 10, Qt::white), { item(ImageAnnotationKind::pen, { QPointF(0, 0), QPointF(1, 1) }) }, source.get_token())
            .isNull());
}

} // namespace
