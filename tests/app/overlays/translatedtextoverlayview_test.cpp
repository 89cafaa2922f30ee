/*
 * Checks how translated blocks become cards and how these become pixels. Block rectangles are
 * fractions of the canvas; cards() scales them, leaves out what must not be drawn and sets a line
 * limit, and paint() draws the result in list order, so later cards lie on top. Most tests call
 * these free functions directly, while the others go through the widget, which needs both its
 * blocks and a canvas size before it shows anything.
 */
#include "app/overlays/translatedtextoverlayview.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace tolvane {
namespace {

// Used by block() as the background, with white for the text, so a red pixel shows that the cover
// was painted and not the lettering.
constexpr OverlayRGBColor red { 1, 0, 0 };
constexpr OverlayRGBColor white { 1, 1, 1 };

OverlayTranslationBlock block(const QRectF &rect, const QString &translation, int lines = 1)
{
    return OverlayTranslationBlock(QUuid::createUuid(), rect, QStringLiteral("source"), translation, red, white, lines);
}

// The canvas painted over a transparent image of size.
QImage painted(const QList<TranslatedOverlayCard> &cards, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the transparency checks would read
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    translatedoverlay::paint(painter, cards);
    return image;
}

bool isTransparent(const QImage &image)
{
    // Looks at alpha alone, so a pixel of any colour counts as drawn unless it is fully
    // transparent.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

TEST(TranslatedTextOverlayViewTest, DrawsNothingWhileShowingTheOriginalOrTranslating)
{
    const QList<OverlayTranslationBlock> blocks = { block({ 0.1, 0.1, 0.5, 0.2 }, QStringLiteral("Hola")) };
    struct Row
    {
        const char *name;
        bool showOriginal;
        bool isTranslating;
        bool draws;
    };
    // Either switch is enough to suppress the cards; the single row that draws has both off.
    for (const Row &row : { Row { "translation", false, false, true }, Row { "original", true, false, false }, Row { "translating", false, true, false },
             Row { "both", true, true, false } }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(translatedoverlay::cards(blocks, QSizeF(400, 300), row.showOriginal, row.isTranslating).size(), row.draws ? 1 : 0);
    }
}

TEST(TranslatedTextOverlayViewTest, SkipsBlocksWithoutTranslation)
{
    // The block without a translation comes first, so the check on cards[0] also shows that
    // skipping it leaves no empty card in its place.
    const QList<OverlayTranslationBlock> blocks
        = { block({ 0.1, 0.1, 0.5, 0.2 }, QString()), block({ 0.1, 0.5, 0.5, 0.2 }, QStringLiteral("Adiós")) };
    const QList<TranslatedOverlayCard> cards = translatedoverlay::cards(blocks, QSizeF(400, 300), false, false);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].text, QStringLiteral("Adiós"));
}

// The layout divides by the canvas and by the card's free width: a canvas
// without area, a block off the picture or one without width must draw nothing
// (and, under UBSan, divide by nothing).
TEST(TranslatedTextOverlayViewTest, DegenerateCanvasesAndBlocksDrawNothing)
{
    // NaN compares false with every number, so a guard written as width <= 0 would let it through;
    // these rows need a guard that rejects it explicitly.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row
    {
        const char *name;
        QSizeF canvas;
        QRectF rect;
    };
    for (const Row &row : {
             Row { "zero canvas", QSizeF(0, 0), QRectF(0.1, 0.1, 0.5, 0.2) },
             Row { "zero width", QSizeF(0, 300), QRectF(0.1, 0.1, 0.5, 0.2) },
             Row { "zero height", QSizeF(400, 0), QRectF(0.1, 0.1, 0.5, 0.2) },
             Row { "negative canvas", QSizeF(-400, -300), QRectF(0.1, 0.1, 0.5, 0.2) },
             Row { "nan canvas", QSizeF(nan, 300), QRectF(0.1, 0.1, 0.5, 0.2) },
             Row { "infinite canvas", QSizeF(inf, inf), QRectF(0.1, 0.1, 0.5, 0.2) },
             Row { "block outside", QSizeF(400, 300), QRectF(1.5, 1.5, 0.2, 0.1) },
             Row { "block without width", QSizeF(400, 300), QRectF(0.3, 0.3, 0, 0.2) },
             Row { "block without height", QSizeF(400, 300), QRectF(0.3, 0.3, 0.4, 0) },
             Row { "nan block", QSizeF(400, 300), QRectF(nan, 0.3, 0.4, 0.2) },
         }) {
        SCOPED_TRACE(row.name);
        const QList<TranslatedOverlayCard> cards = translatedoverlay::cards({ block(row.rect, QStringLiteral("Hola mundo")) }, row.canvas, false, false);
        EXPECT_TRUE(cards.isEmpty());
        // The image has its own fixed size because several of the canvases could not be turned
        // into one.
        EXPECT_TRUE(isTransparent(painted(cards, QSize(40, 30))));
    }
}

TEST(TranslatedTextOverlayViewTest, AZeroSizedViewPaintsNothing)
{
    TranslatedTextOverlayView view;
    view.setBlocks({ block({ 0.1, 0.1, 0.5, 0.2 }, QStringLiteral("Hola")) });
    view.setCanvasSize(QSizeF(0, 0));
    EXPECT_EQ(view.size(), QSize(0, 0));
    EXPECT_TRUE(view.cards().isEmpty());
    // There is nothing to compare: the test passes if painting a view without area finishes
    // normally.
    view.grab();
}

TEST(TranslatedTextOverlayViewTest, AllowsOneLineMoreThanTheSourceAndAtLeastTwo)
{
    // The limit is the source's line count plus one, but at least two: 0 would give 1 and is
    // raised to 2, 1 gives 2, and 4 gives 5.
    for (const auto &[count, lines] : { std::pair { 0, 2 }, std::pair { 1, 2 }, std::pair { 2, 3 }, std::pair { 4, 5 } }) {
        SCOPED_TRACE(count);
        EXPECT_EQ(translatedoverlay::maxLines(count), lines);
        const QList<TranslatedOverlayCard> cards
            = translatedoverlay::cards({ block({ 0.1, 0.1, 0.6, 0.3 }, QStringLiteral("Hola"), count) }, QSizeF(400, 300), false, false);
        ASSERT_EQ(cards.size(), 1);
        EXPECT_EQ(cards[0].maxLines, lines);
    }
}

TEST(TranslatedTextOverlayViewTest, ShrinksLongTextDownToFortyFivePercent)
{
    // The floor is 0.45 * 20 = 9, and the arguments after the starting size are the width, the
    // height and the line limit.
    const double start = 20;
    // Fits as it is.
    EXPECT_DOUBLE_EQ(translatedoverlay::fittedFontSize(QStringLiteral("Hola"), start, 300, 40, 2), start);
    // Somewhat long: shrinks, but not below the floor.
    const double shrunk = translatedoverlay::fittedFontSize(QStringLiteral("Esta frase es bastante larga para la tarjeta"), start, 200, 30, 2);
    EXPECT_LT(shrunk, start);
    EXPECT_GE(shrunk, 0.45 * start);
    // Far too long: stops at the floor.
    const double floor = translatedoverlay::fittedFontSize(QString(400, QLatin1Char('x')), start, 50, 10, 2);
    EXPECT_GE(floor, 0.45 * start);
    // The upper bound, 9 / 0.94 or about 9.57, allows for shrinking in steps of 0.94: twelve steps
    // from 20 give about 9.52, and a thirteenth would give about 8.95, below the floor.
    EXPECT_LT(floor, 0.45 * start / 0.94);
    // Nothing to fit into: the starting size.
    EXPECT_DOUBLE_EQ(translatedoverlay::fittedFontSize(QStringLiteral("Hola"), start, 0, 10, 2), start);
}

TEST(TranslatedTextOverlayViewTest, CoversTheSourceInTheSampledColourAndPassesClicksThrough)
{
    TranslatedTextOverlayView view;
    // On the 400 by 300 canvas this block spans x 40 to 360 and y 30 to 120. The point (340, 40)
    // is thus inside it, near the right end that the short text leaves free, and (200, 250) lies
    // below it.
    view.setBlocks({ block({ 0.1, 0.1, 0.8, 0.3 }, QStringLiteral("Hola")) });
    view.setCanvasSize(QSizeF(400, 300));
    EXPECT_EQ(view.size(), QSize(400, 300));
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));

    QImage shown = view.grab().toImage();
    // Inside the cover, away from the text (its right end): the block's background.
    EXPECT_EQ(QColor(shown.pixel(340, 40)).rgb(), QColor(Qt::red).rgb());
    // Outside every block: nothing.
    EXPECT_EQ(qAlpha(view.grab().toImage().convertToFormat(QImage::Format_ARGB32).pixel(200, 250)), 0);

    // The same point that was red must now be transparent, so the switch takes effect on a view
    // that has already been painted.
    view.setShowOriginal(true);
    shown = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(shown.pixel(340, 40)), 0);
}

TEST(TranslatedTextOverlayViewTest, ALaterBlockCoversAnEarlierOne)
{
    // The first block spans x 40 to 240 and y 30 to 120, the second x 120 to 320 and y 60 to 150.
    // They share x 120 to 240 and y 60 to 120, and the point (230, 110) lies in that area, away
    // from the short texts.
    const QList<OverlayTranslationBlock> blocks = {
        block({ 0.1, 0.1, 0.5, 0.3 }, QStringLiteral("uno")),
        OverlayTranslationBlock(QUuid::createUuid(), { 0.3, 0.2, 0.5, 0.3 }, QStringLiteral("a"), QStringLiteral("a"), { 0, 0, 1 }, white, 1),
    };
    const QImage image = painted(translatedoverlay::cards(blocks, QSizeF(400, 300), false, false), QSize(400, 300));
    // Where both lie (and no text): the second block's blue.
    EXPECT_EQ(QColor(image.pixel(230, 110)).rgb(), QColor(Qt::blue).rgb());
}

} // namespace
} // namespace tolvane
