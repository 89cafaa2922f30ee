/*
 * Pins down the geometry of marks with plain numbers: which canvas points hit a mark, how large
 * its box is and where its ends can be grabbed. Marks hold fractions of the picture, and the
 * functions scale them by the size shown on the canvas. Text also needs the picture's size in
 * pixels, because its font is set in units of the picture and then scaled to the screen. Limits
 * are mostly tested in pairs, one point just inside and one just outside.
 */
#include "app/image/annotationgeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvane {
namespace {

namespace ag = annotationgeometry;

// At the default width of 2.2 the fixed minimum distances decide a hit, not the line width.
ImageAnnotationItem item(ImageAnnotationKind kind, QList<QPointF> points, double lineWidth = 2.2, std::optional<QString> text = std::nullopt)
{
    return ImageAnnotationItem(QUuid::createUuid(), kind, 0.93, 0.26, 0.26, 1, lineWidth, std::move(points), std::move(text), ImageMosaicStyle::pixelate);
}

// With 1000 points a side, a fraction of 0.1 is 100 points, so a row's distances can be read off
// directly.
const QSizeF canvas(1000, 1000);
// The picture the canvas shows, at one pixel a point.
const QSize pixels(1000, 1000);

struct HitRow
{
    const char *name;
    ImageAnnotationKind kind;
    QList<QPointF> points;
    double lineWidth;
    QPointF point;
    QSizeF size;
    bool hit;
};

TEST(AnnotationGeometryTest, HitTestsFollowEachKindsTolerance)
{
    // The stroke lies at y = 500 from x = 100 to 900. Its rows fit a tolerance of max(12, width /
    // 2 + 4): width 3.8 gives 5.9 and falls back to 12, width 20 gives 14. At least two points are
    // needed; two equal ones still count as a segment.
    const QList<QPointF> pen { { 0.1, 0.5 }, { 0.9, 0.5 } };
    // From (100, 100) to (400, 300). A rectangle is hit near its outline, so marks under its
    // middle stay reachable. In the 20 × 20 one below, the centre is 10 from each edge and
    // therefore within reach.
    const QList<QPointF> rect300x200 { { 0.1, 0.1 }, { 0.4, 0.3 } };
    // An arrow is hit up to 14 from its shaft. A mosaic is hit over its whole area, grown by 6:
    // its right edge moves from 200 to 206, where 205 hits and 206 does not. QRectF::contains also
    // accepts points on the edge and would not pass that row.
    const HitRow rows[] = {
        { "pen 12 from the stroke, width 3.8", ImageAnnotationKind::pen, pen, 3.8, { 500, 512 }, canvas, true },
        { "pen 12.5 from the stroke", ImageAnnotationKind::pen, pen, 3.8, { 500, 512.5 }, canvas, false },
        { "pen width 20: tolerance 14", ImageAnnotationKind::pen, pen, 20, { 500, 514 }, canvas, true },
        { "pen width 20: 14.5 misses", ImageAnnotationKind::pen, pen, 20, { 500, 514.5 }, canvas, false },
        { "highlight past the end, within 12 of it", ImageAnnotationKind::highlight, pen, 2.2, { 911, 500 }, canvas, true },
        { "pen with one point", ImageAnnotationKind::pen, { { 0.5, 0.5 } }, 3.8, { 500, 500 }, canvas, false },
        { "degenerate pen segment measures to its start", ImageAnnotationKind::pen, { { 0.5, 0.5 }, { 0.5, 0.5 } }, 3.8, { 511, 500 }, canvas, true },
        { "rectangle centre lets clicks through", ImageAnnotationKind::rectangle, rect300x200, 2.2, { 250, 200 }, canvas, false },
        { "rectangle 10 inside the left edge", ImageAnnotationKind::rectangle, rect300x200, 2.2, { 110, 200 }, canvas, true },
        { "rectangle 12 outside the left edge", ImageAnnotationKind::rectangle, rect300x200, 2.2, { 88, 200 }, canvas, true },
        { "rectangle 13 outside the left edge", ImageAnnotationKind::rectangle, rect300x200, 2.2, { 87, 200 }, canvas, false },
        { "small rectangle is hit at its centre", ImageAnnotationKind::rectangle, { { 0.1, 0.1 }, { 0.12, 0.12 } }, 2.2, { 110, 110 }, canvas, true },
        { "arrow 14 off its shaft", ImageAnnotationKind::arrow, { { 0.1, 0.1 }, { 0.5, 0.1 } }, 2.2, { 300, 114 }, canvas, true },
        { "arrow 15 off its shaft", ImageAnnotationKind::arrow, { { 0.1, 0.1 }, { 0.5, 0.1 } }, 2.2, { 300, 115 }, canvas, false },
        { "arrow with one point", ImageAnnotationKind::arrow, { { 0.1, 0.1 } }, 2.2, { 100, 100 }, canvas, false },
        { "mosaic: bounds grown by 6", ImageAnnotationKind::mosaic, { { 0.1, 0.1 }, { 0.2, 0.2 } }, 26, { 205, 150 }, canvas, true },
        { "mosaic: maximum edge of the grown bounds is outside", ImageAnnotationKind::mosaic, { { 0.1, 0.1 }, { 0.2, 0.2 } }, 26, { 206, 150 }, canvas, false },
        { "points scale with a non-square canvas", ImageAnnotationKind::arrow, { { 0.1, 0.5 }, { 0.9, 0.5 } }, 2.2, { 200, 100 }, QSizeF(400, 200), true },
    };
    for (const HitRow &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ag::annotationHit(item(row.kind, row.points, row.lineWidth), row.point, row.size, row.size.toSize()), row.hit);
    }
}

TEST(AnnotationGeometryTest, TextWithoutTextStillHasMinimumBoundsThatHit)
{
    const ImageAnnotationItem empty = item(ImageAnnotationKind::text, { { 0.5, 0.5 } }, 2.2);
    // With no characters to measure, the box falls back to a minimum size, so a blank text can
    // still be found. (530, 515) is 30 and 15 in from the anchor and hits; (490, 490) is 10
    // outside and misses.
    const QRectF bounds = ag::annotationBounds(empty, canvas, pixels);
    EXPECT_EQ(bounds.topLeft(), QPointF(500, 500));
    EXPECT_GE(bounds.width(), 36);
    EXPECT_GE(bounds.height(), 22);
    EXPECT_TRUE(ag::annotationHit(empty, { 530, 515 }, canvas, pixels));
    EXPECT_FALSE(ag::annotationHit(empty, { 490, 490 }, canvas, pixels));
}

TEST(AnnotationGeometryTest, ATextsBoxFollowsThePictureItIsOn)
{
    const ImageAnnotationItem longer = item(ImageAnnotationKind::text, { { 0.1, 0.1 } }, 6.0, QStringLiteral("A longer caption"));
    const QRectF full = ag::annotationBounds(longer, canvas, pixels);
    const QRectF box = ag::textBox(longer, canvas, pixels);
    EXPECT_GT(box.width(), 200);
    EXPECT_DOUBLE_EQ(full.width(), std::max(box.width() + 6, 36.0));
    // The same picture shown at half its size: the text shrinks with it.
    const QRectF half = ag::textBox(longer, canvas / 2, pixels);
    // The box need not begin at the anchor, so its offset is checked apart: the anchor goes from
    // 100 to 50, and the distance from anchor to box must halve with it.
    EXPECT_EQ(half.topLeft(), QPointF(50, 50) + (box.topLeft() - QPointF(100, 100)) / 2);
    EXPECT_NEAR(half.width(), box.width() / 2, 1e-9);
    EXPECT_NEAR(half.height(), box.height() / 2, 1e-9);
    EXPECT_GE(ag::paintedBounds(longer, canvas / 2, pixels).right(), half.right());
}

TEST(AnnotationGeometryTest, FontSizesAndArrowHeadsFollowTheLineWidth)
{
    struct Row
    {
        double width;
        qreal font;
        qreal head;
    } rows[] = { { 2.2, 16, 14 }, { 3.8, 19.76, 17.1 }, { 6.0, 31.2, 27 } };
    // The rows fit 5.2 × width with a floor of 16 for the font, and 4.5 × width with a floor of 14
    // for the head. Width 3.8 gives 19.76 and 17.1; width 2.2 would give 11.44 and 9.9 and takes
    // both floors.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.width);
        EXPECT_NEAR(ag::textFontSize(row.width), row.font, 1e-9);
        // In reference units: a picture 1600 wide doubles them; shown at half size, they halve again.
        EXPECT_NEAR(ag::textFontSize(row.width, QSizeF(800, 600), QSize(1600, 1200)), row.font, 1e-9);
        // A picture narrower than 800 is not scaled down: at 400 pixels wide the font keeps its
        // size here, and doubles below where 400 pixels are spread over 800 points.
        EXPECT_NEAR(ag::textFontSize(row.width, QSizeF(400, 300), QSize(400, 300)), row.font, 1e-9);
        EXPECT_NEAR(ag::textFontSize(row.width, QSizeF(800, 600), QSize(400, 300)), 2 * row.font, 1e-9) << "zoomed in twice";
        EXPECT_NEAR(ag::arrowHeadLength(row.width), row.head, 1e-9);
    }
    // The head's barbs end L behind the tip, 30° either side of the shaft.
    const QPainterPath path = ag::arrowPath(item(ImageAnnotationKind::arrow, { { 0.1, 0.1 }, { 0.5, 0.1 } }, 6.0), canvas);
    // The path's box leaves the pen width out. As sin 30° is 0.5, barbs of 27 reach 13.5 to either
    // side of the shaft, from 86.5 to 113.5.
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.right(), 500, 1e-6);
    EXPECT_NEAR(bounds.top(), 100 - 27 * std::sin(M_PI / 6), 1e-6);
    EXPECT_NEAR(bounds.bottom(), 100 + 27 * std::sin(M_PI / 6), 1e-6);
}

TEST(AnnotationGeometryTest, BoundsOfEachKind)
{
    struct Row
    {
        const char *name;
        ImageAnnotationItem mark;
        QRectF bounds;
    } rows[] = {
        { "rectangle drawn backwards", item(ImageAnnotationKind::rectangle, { { 0.4, 0.3 }, { 0.1, 0.1 } }), QRectF(100, 100, 300, 200) },
        { "arrow grown by 8", item(ImageAnnotationKind::arrow, { { 0.1, 0.1 }, { 0.5, 0.1 } }), QRectF(92, 92, 416, 16) },
        { "pen padded by max(w/2, 8)", item(ImageAnnotationKind::pen, { { 0.1, 0.1 }, { 0.3, 0.1 } }, 20), QRectF(90, 90, 220, 20) },
        { "short pen is at least 12", item(ImageAnnotationKind::pen, { { 0.1, 0.1 }, { 0.1, 0.1 } }, 2.2), QRectF(92, 92, 16, 16) },
        { "rectangle with one point", item(ImageAnnotationKind::rectangle, { { 0.2, 0.3 } }), QRectF(200, 300, 0, 0) },
        { "rectangle without points", item(ImageAnnotationKind::rectangle, {}), QRectF() },
    };
    // Padding goes on both sides: at width 20 it is 10, so a stroke 200 long gets 220 × 20. At
    // width 2.2 it is 8, and a stroke without extent becomes 16 × 16. A rectangle that lacks
    // points gives an empty box and does not fail.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ag::annotationBounds(row.mark, canvas, pixels), row.bounds);
    }
}

TEST(AnnotationGeometryTest, TopAnnotationAndEndHandles)
{
    const ImageAnnotationItem below = item(ImageAnnotationKind::rectangle, { { 0.1, 0.1 }, { 0.3, 0.3 } });
    const ImageAnnotationItem above = item(ImageAnnotationKind::rectangle, { { 0.1, 0.1 }, { 0.3, 0.3 } });
    // Both marks cover the same place, so only their order tells them apart: the later one in the
    // list lies on top and has to be found first.
    EXPECT_EQ(ag::topAnnotation({ below, above }, { 100, 200 }, canvas, pixels)->id(), above.id());
    EXPECT_FALSE(ag::topAnnotation({ below, above }, { 600, 600 }, canvas, pixels));

    // Handles sit on the two stored points, (100, 100) and (300, 300), and reach 13 points. In the
    // overlap case further down, x = 104 is 4 from the start and only 1 from the end, and the
    // start still wins.
    struct Row
    {
        const char *name;
        QPointF point;
        int expected; // 0 none, 1 start, 2 end
    } rows[] = {
        { "13 from the first point", { 113, 100 }, 1 },
        { "13.1 from the first point", { 113.1, 100 }, 0 },
        { "near the last point", { 300, 290 }, 2 },
        { "the other corners have no handles", { 300, 100 }, 0 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<CanvasDragSession> session = ag::resizeSession(below, row.point, canvas);
        const int got = !session ? 0 : std::holds_alternative<CanvasDragSession::ResizingStart>(session->value) ? 1 : 2;
        EXPECT_EQ(got, row.expected);
    }
    // Both ends in reach: the first wins. Pens have no handles.
    EXPECT_TRUE(std::holds_alternative<CanvasDragSession::ResizingStart>(
        ag::resizeSession(item(ImageAnnotationKind::arrow, { { 0.1, 0.1 }, { 0.105, 0.1 } }), { 104, 100 }, canvas)->value));
    // The press is exactly on the stroke's first point, so it is the kind and not the distance
    // that rules a handle out.
    EXPECT_FALSE(ag::resizeSession(item(ImageAnnotationKind::pen, { { 0.1, 0.1 }, { 0.3, 0.3 } }), { 100, 100 }, canvas));
}

} // namespace
} // namespace tolvane
