#include "core/imaging/overlaytranslationengine.h"

#include "tests/core/imaging/imagingtestsupport.h"

#include <QColorSpace>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

const OverlayRGBColor yellow { 1, 1, 0 };
const OverlayRGBColor black { 0, 0, 0 };

OverlayTranslationBlock translated(const QRectF &rect, const QString &text, int lines = 1)
{
    return OverlayTranslationBlock(QUuid::createUuid(), rect, QStringLiteral("source"), text, yellow, black, lines);
}

int countColor(const QImage &image, const QRect &area, QRgb color, int tolerance = 8)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(color)) <= tolerance && std::abs(qGreen(p) - qGreen(color)) <= tolerance
                && std::abs(qBlue(p) - qBlue(color)) <= tolerance)
                ++count;
        }
    return count;
}

TEST(RenderOverlay, PaintsCoverAndTextInsideTheCardOnly)
{
    const QImage base = test::solidImage(800, 400, QColor(0, 0, 255));
    const OverlayTranslationBlock block = translated(QRectF(0.25, 0.25, 0.5, 0.25), QStringLiteral("Guten Tag"));
    const QImage out = OverlayTranslationEngine::renderOverlay(base, { block });
    ASSERT_EQ(out.size(), base.size());
    const QRect card = block.layout(QSizeF(800, 400)).card.toAlignedRect();
    EXPECT_GT(countColor(out, card, qRgb(255, 255, 0)), card.width() * card.height() / 2) << "background cover";
    EXPECT_GT(countColor(out, card, qRgb(0, 0, 0), 60), 200) << "translation text";
    // Outside the card the picture is untouched.
    const QRect outside = card.adjusted(-4, -4, 4, 4);
    for (const QPoint p : { outside.topLeft(), outside.bottomRight(), QPoint(10, 10), QPoint(790, 390) })
        EXPECT_EQ(out.pixel(p), qRgb(0, 0, 255));
}

TEST(RenderOverlay, WithoutBlocksCopiesTheImageInSrgb)
{
    QImage base = test::halvesImage(64, 32);
    base = base.convertToFormat(QImage::Format_RGB888);
    const QImage out = OverlayTranslationEngine::renderOverlay(base, {});
    EXPECT_EQ(out.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(out.colorSpace(), QColorSpace(QColorSpace::SRgb));
    EXPECT_EQ(test::pixelDifference(out, base), 0);
}

TEST(DrawBlocks, SkipsWhatHasNothingToDraw)
{
    struct Row
    {
        const char *label;
        QList<OverlayTranslationBlock> blocks;
        QSizeF size;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        { "empty_translation", { translated(QRectF(0.2, 0.2, 0.5, 0.5), QString()) }, QSizeF(200, 200) },
        { "zero_area_size", { translated(QRectF(0.2, 0.2, 0.5, 0.5), QStringLiteral("x")) }, QSizeF(200, 0) },
        { "past_the_edge", { translated(QRectF(1.0, 0.2, 0.3, 0.3), QStringLiteral("x")) }, QSizeF(200, 200) },
        { "zero_width", { translated(QRectF(0.5, 0.2, 0.0, 0.3), QStringLiteral("x")) }, QSizeF(200, 200) },
        { "nan_rect", { translated(QRectF(nan, nan, 0.3, 0.3), QStringLiteral("x")) }, QSizeF(200, 200) },
        { "zero_height", { translated(QRectF(0.2, 0.5, 0.3, 0.0), QStringLiteral("x"), 3) }, QSizeF(200, 200) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        QImage canvas = test::solidImage(200, 200, Qt::blue);
        QPainter painter(&canvas);
        OverlayTranslationEngine::drawBlocks(row.blocks, painter, row.size);
        painter.end();
        EXPECT_EQ(test::pixelDifference(canvas, test::solidImage(200, 200, Qt::blue)), 0);
    }
}

TEST(DrawBlocks, SkipsCardsOutsideTheClipAndRestoresThePainter)
{
    QImage canvas = test::solidImage(400, 400, Qt::blue);
    QPainter painter(&canvas);
    painter.setClipRect(QRect(0, 0, 200, 400));
    painter.translate(0, 0);
    const QTransform before = painter.worldTransform();
    OverlayTranslationEngine::drawBlocks(
        { translated(QRectF(0.6, 0.1, 0.3, 0.1), QStringLiteral("right")), translated(QRectF(0.1, 0.6, 0.3, 0.1), QStringLiteral("left")) }, painter,
        QSizeF(400, 400));
    EXPECT_EQ(painter.worldTransform(), before);
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 200, 400));
    painter.end();
    EXPECT_EQ(countColor(canvas, QRect(200, 0, 200, 400), qRgb(255, 255, 0)), 0);
    EXPECT_GT(countColor(canvas, QRect(0, 200, 200, 200), qRgb(255, 255, 0)), 1000);
}

TEST(DrawBlocks, LongTextStopsShrinkingAndStaysInsideTheCard)
{
    QImage canvas = test::solidImage(400, 200, Qt::blue);
    const OverlayTranslationBlock block = translated(QRectF(0.1, 0.1, 0.3, 0.1), QStringLiteral("word ").repeated(200));
    QPainter painter(&canvas);
    OverlayTranslationEngine::drawBlocks({ block }, painter, QSizeF(400, 200));
    painter.end();
    const QRect card = block.layout(QSizeF(400, 200)).card.toAlignedRect();
    EXPECT_GT(countColor(canvas, card, qRgb(0, 0, 0), 60), 20);
    EXPECT_EQ(countColor(canvas, QRect(0, card.bottom() + 2, 400, 200 - card.bottom() - 2), qRgb(0, 0, 0), 60), 0);
}

} // namespace
