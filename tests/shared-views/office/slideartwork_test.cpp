/*
 * Checks the path from a slide's card on screen to its rendered image. fittedSlideCard places the
 * slide in the space given, slidePixelDimension turns the card into a pixel size in coarse steps,
 * SlideRendering renders at that size in the background, and SlideArtwork is the widget that
 * requests and releases images as it is resized, shown and hidden.
 */
#include "shared-views/office/slideartwork.h"

#include "tests/shared-views/office/slidefixtures.h"
#include "tests/support/testsupport.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(SlidePixelDimension, RoundsTheLongerSideUpToSteps256AndCaps)
{
    struct Row
    {
        const char *name;
        QSizeF card;
        qreal scale;
        int cap;
        int pixels;
    };
    // The longer side times the scale is rounded up to a multiple of 256: 480 × 2 = 960 gives
    // 1024, and 520 × 2 = 1040 gives 1280. An empty card still gets one step, but the cap comes
    // last, so a cap of 100 gives 100.
    for (const Row &row : { Row { "480_at_2x", { 480, 270 }, 2, 4096, 1024 }, Row { "500_at_2x_same_step", { 500, 281 }, 2, 4096, 1024 },
             Row { "520_at_2x_next_step", { 520, 292 }, 2, 4096, 1280 }, Row { "thumbnail_at_2x", { 118, 66.4 }, 2, 4096, 256 },
             Row { "portrait_uses_height", { 100, 700 }, 1, 4096, 768 }, Row { "capped", { 3000, 2000 }, 2, 4096, 4096 },
             Row { "empty_card", { 0, 0 }, 2, 4096, 256 }, Row { "empty_card_small_cap", { 0, 0 }, 2, 100, 100 },
             Row { "exact_step", { 256, 100 }, 1, 4096, 256 } }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(slidePixelDimension(row.card, row.scale, row.cap), row.pixels);
    }
}

TEST(SlidePixelDimension, TheCardKeepsTheSlidesAspectRatio)
{
    // The width is the limit here: 118 × 540 / 960 = 66.375, which fits into 76, and the rest is
    // split evenly above and below.
    const QRectF card = fittedSlideCard({ 960, 540 }, { 0, 0, 118, 76 });
    EXPECT_DOUBLE_EQ(card.width(), 118);
    EXPECT_NEAR(card.height(), 66.375, 1e-9);
    EXPECT_NEAR(card.top(), (76 - 66.375) / 2, 1e-9);
}

TEST(SlideRendering, RendersOnlyWhenTheStepChangesAndDropsItsImageOnRelease)
{
    const PPTXParser deck = fixtures::openDeck(fixtures::titledDeck({ "One" }));
    SlideRendering rendering(deck, 0);
    rendering.request(256);
    // The same size again must not start another render.
    rendering.request(256);
    EXPECT_EQ(rendering.renderCount(), 1);
    ASSERT_TRUE(test::waitUntil([&] { return !rendering.image().isNull(); }, 20000));
    EXPECT_EQ(std::max(rendering.image().width(), rendering.image().height()), 256);
    rendering.request(512);
    EXPECT_EQ(rendering.renderCount(), 2);
    EXPECT_FALSE(rendering.image().isNull()) << "the old image stays until the new one arrives";
    rendering.release();
    EXPECT_TRUE(rendering.image().isNull());
    // A result of the released request must not come back.
    QTest::qWait(300);
    EXPECT_TRUE(rendering.image().isNull());
}

TEST(SlideRendering, AResultForAnOlderSizeIsDropped)
{
    const PPTXParser deck = fixtures::openDeck(fixtures::titledDeck({ "One" }));
    SlideRendering rendering(deck, 0);
    rendering.request(4096);
    // The smaller request is the newest, so its image must stay even if the render at 4096
    // finishes later.
    rendering.request(256);
    ASSERT_TRUE(test::waitUntil([&] { return !rendering.image().isNull(); }, 20000));
    QTest::qWait(500);
    EXPECT_EQ(std::max(rendering.image().width(), rendering.image().height()), 256);
}

TEST(SlideArtwork, AskesForItsStepAndReleasesTheImageWhenHidden)
{
    const PPTXParser deck = fixtures::openDeck(fixtures::titledDeck({ "One" }));
    SlideArtwork artwork(deck, 0, 4096);
    artwork.resize(480, 400);
    artwork.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&artwork));
    // A 480 wide card of a 960 by 540 slide is 270 high. The screen's own scale is used, so the
    // test does not depend on the display.
    const int expected = slidePixelDimension(QSizeF(480, 270), artwork.devicePixelRatioF(), 4096);
    EXPECT_EQ(artwork.rendering().pixelDimension(), expected);
    ASSERT_TRUE(test::waitUntil([&] { return !artwork.rendering().image().isNull(); }, 20000));
    const int renders = artwork.rendering().renderCount();
    // Ten more pixels stay within the same step: at scale 1 both 480 and 490 round up to 512.
    artwork.resize(490, 400);
    EXPECT_EQ(artwork.rendering().renderCount(), renders);
    artwork.hide();
    EXPECT_TRUE(artwork.rendering().image().isNull());
    // Hiding dropped the image, so showing the widget again costs one more render.
    artwork.show();
    EXPECT_EQ(artwork.rendering().renderCount(), renders + 1);
}

TEST(SlideArtwork, ARefusedSlideShowsTheMessageAsTooltip)
{
    fixtures::DeckDescription description = fixtures::oneSlide(fixtures::pictureXml(0, 0, 6000000, 3000000, "rIdPic"));
    description.slides[0].links.push_back({ "rIdPic", "image", "../media/broken.png" });
    // The deck opens in spite of these bytes; the error appears when the slide is rendered.
    description.extra.push_back({ "ppt/media/broken.png", "not a picture" });
    const PPTXParser deck = fixtures::openDeck(description);
    SlideArtwork artwork(deck, 0, 4096);
    artwork.resize(320, 200);
    artwork.show();
    ASSERT_TRUE(test::waitUntil([&] { return artwork.rendering().error().has_value(); }, 20000));
    EXPECT_TRUE(artwork.rendering().image().isNull());
    EXPECT_FALSE(artwork.toolTip().isEmpty());
}

} // namespace
} // namespace tolvane
