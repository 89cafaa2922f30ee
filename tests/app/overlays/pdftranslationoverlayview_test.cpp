#include "app/overlays/pdftranslationoverlayview.h"

#include "app/pdf/pdfpagelayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using O = TranslationLanguageOption;

class FakeSource : public PDFTranslationOverlaySource
{
public:
    bool showOriginal() const override { return original; }
    std::optional<std::pair<O, O>> languages() const override { return pair; }
    const PDFPageTranslationCache &pageCache() const override { return cache; }
    QList<VisiblePage> visiblePages() const override { return pages; }
    PDFPaper paper() const override { return tint; }

    bool original = false;
    PDFPaper tint = PDFPaper::swiss;
    std::optional<std::pair<O, O>> pair = std::pair { O::english, O::spanish };
    PDFPageTranslationCache cache;
    QList<VisiblePage> pages;
};

// A view that counts the presses that reach it.
class FakePDFView : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

class PDFTranslationOverlayViewTest : public ::testing::Test
{
protected:
    PDFTranslationOverlayViewTest()
    {
        view.resize(500, 400);
        // Two pages side by side; only the first has blocks for English to Spanish.
        source.pages = { { 0, QRectF(20, 20, 200, 300) }, { 1, QRectF(260, 20, 200, 300) } };
        source.cache.insert({ 0, O::english, O::spanish },
            { OverlayTranslationBlock(QUuid::createUuid(), QRectF(0.1, 0.1, 0.8, 0.2), QStringLiteral("Hello"), QStringLiteral("Hola"), { 0, 0.5, 0 }, { 1, 1, 1 },
                1) });
        overlay->attach(&source, &view);
        view.show();
    }

    QColor pixel(int x, int y) { return QColor(view.grab().toImage().pixel(x, y)); }

    FakeSource source;
    FakePDFView view;
    PDFTranslationOverlayView *overlay = new PDFTranslationOverlayView;
};

TEST_F(PDFTranslationOverlayViewTest, DrawsCachedPagesForTheCurrentPairOnly)
{
    const QRectF all(0, 0, 500, 400);
    ASSERT_EQ(overlay->pagesToDraw(all).size(), 1);
    EXPECT_EQ(overlay->pagesToDraw(all)[0].rect, QRectF(20, 20, 200, 300));

    struct Row
    {
        const char *name;
        std::function<void()> change;
    };
    for (const Row &row : {
             Row { "show original", [this] { source.original = true; } },
             Row { "no translation", [this] { source.pair.reset(); } },
             Row { "other pair", [this] { source.pair = std::pair { O::english, O::french }; } },
         }) {
        SCOPED_TRACE(row.name);
        FakeSource saved = source;
        row.change();
        EXPECT_TRUE(overlay->pagesToDraw(all).isEmpty());
        source = saved;
    }
    // A dirty rectangle off the page redraws nothing there.
    EXPECT_TRUE(overlay->pagesToDraw(QRectF(300, 50, 50, 50)).isEmpty());
}

TEST_F(PDFTranslationOverlayViewTest, PaintsAtThePagesPositionAndPassesClicksThrough)
{
    EXPECT_EQ(overlay->parentWidget(), &view);
    EXPECT_EQ(overlay->geometry(), view.rect());
    // The block covers 10-90 % across and 10-30 % down of the first page: right of the text, its green.
    EXPECT_EQ(pixel(20 + 170, 20 + 60).rgb(), QColor::fromRgbF(0, 0.5, 0).rgb());
    // The second page has no blocks.
    EXPECT_NE(pixel(260 + 170, 20 + 60).rgb(), QColor::fromRgbF(0, 0.5, 0).rgb());

    // The pages move (scrolling): the overlay follows on refresh.
    source.pages[0].rect.translate(0, 40);
    overlay->refresh();
    EXPECT_EQ(pixel(20 + 170, 20 + 100).rgb(), QColor::fromRgbF(0, 0.5, 0).rgb());

    // Through the window, so the press goes to whatever widget lies there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 100));
    EXPECT_EQ(view.presses, 1);
    view.resize(600, 450);
    EXPECT_EQ(overlay->geometry(), view.rect());
}

TEST_F(PDFTranslationOverlayViewTest, TheBlocksTakeTheReadingTint)
{
    const QColor green = QColor::fromRgbF(0, 0.5, 0);
    for (const PDFPaper paper : { PDFPaper::night, PDFPaper::sepia }) {
        SCOPED_TRACE(int(paper));
        source.tint = paper;
        overlay->refresh();
        const QColor expected = tinted(green, pdfPaperTable(paper));
        ASSERT_NE(expected.rgb(), green.rgb());
        const QColor shown = pixel(20 + 170, 20 + 60);
        EXPECT_NEAR(shown.red(), expected.red(), 2);
        EXPECT_NEAR(shown.green(), expected.green(), 2);
        EXPECT_NEAR(shown.blue(), expected.blue(), 2);
    }
    // Under Night a white card with black text turns dark with light text.
    const QList<OverlayTranslationBlock> night = pdfTintedBlocks(
        { OverlayTranslationBlock(QUuid::createUuid(), QRectF(0, 0, 1, 1), QStringLiteral("a"), QStringLiteral("b"), { 1, 1, 1 }, { 0, 0, 0 }, 1) },
        PDFPaper::night);
    EXPECT_LT(night[0].backgroundColor().g, 0.5);
    EXPECT_GT(night[0].textColor().g, 0.5);
}

} // namespace
} // namespace tolvane
