/*
 * Drives page translation of an open PDF with a fake recogniser and a recording session, so that a
 * test decides when a translation is answered. Control runs from toggleTranslation() through the
 * collector, which turns a page into text blocks, to a batch recorded by the session; answerEach()
 * then delivers the texts, and the page's blocks land in the cache the overlay draws from. A test
 * therefore waits for a batch before it answers that batch by index. The last three tests do
 * without the fakes and use the real collection, one of them with the system's translator too.
 */
#include "app/overlays/pdfpagetranslation.h"

#include "app/overlays/overlaybatchtranslator.h"
#include "app/pdf/pdfpreviewstate.h"
#include "core/files/fileerror.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"
#include "platform/workerpool.h"
#include "tests/app/overlays/recordingtranslationsession.h"
#include "tests/app/pdf/pdfsidebartestsupport.h"

#include <QPainter>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTest>

#include <atomic>
#include <thread>

namespace tolvane {
namespace {

// The translated text is left empty and the block gets a fresh id, so a test can tell a filled
// block from an unfilled one and follow one block through the pairing.
OverlayTranslationBlock block(const QString &text)
{
    return OverlayTranslationBlock(QUuid::createUuid(), QRectF(0.1, 0.1, 0.5, 0.1), text, QString(), {}, {}, 1);
}

// Call openPages() before waitForBatch(), which dereferences session.pdf(). The destructor body
// runs before the members are destroyed, so waiting there keeps the counters alive for a collector
// that still holds this.
class PDFPageTranslationTest : public test::PDFStateFixture
{
protected:
    // A collection still running uses this fixture's counters: it ends first.
    ~PDFPageTranslationTest() override { platform::workerPool()->waitForDone(); }

    PDFPreviewState &openPages(int pages)
    {
        PDFPreviewState &pdf = openBytes(pdfsample::outlinedDocument(pages, {}));
        PDFPageTranslation &translation = pdf.translation();
        // Translators made here share one session, so an index into translations->calls counts
        // batches over the whole test and does not restart with another translator.
        translation.setTranslatorFactory([this] { return std::make_shared<OverlayBatchTranslator>(translations); });
        // A fake recogniser: one block "text of page <n>", after a delay, counting its runs.
        translation.setCollector([this](platform::PdfPage &shown, std::stop_token) {
            // The index is zero-based while the text is one-based: index 0 yields "text of page
            // 1".
            const int page = shown.sourceIndex();
            ++collections;
            // Stored before the delay and before the failure check, so a page that fails or turns
            // out blank is still recorded as visited.
            collected.store(page);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Thrown on the worker, so the failing-page test also covers how an exception gets
            // from there to recognitionError().
            if (page == failingPage)
                throw FileError(FileErrorCode::fileReadCorruptFile);
            if (page == blankPage)
                return QList<OverlayTranslationBlock>();
            return QList<OverlayTranslationBlock>({ block(QStringLiteral("text of page %1").arg(page + 1)) });
        });
        return pdf;
    }

    // Waits until the page's text is collected and its batch asked of the session.
    bool waitForBatch(qsizetype calls)
    {
        // The count is a running total: waitForBatch(2) means two batches since the fixture was
        // built, not two more. Checking isRecognizing() as well makes sure the collection has
        // ended before the test goes on.
        return test::waitUntil([&] { return translations->calls.size() >= calls && !session.pdf()->translation().isRecognizing(); });
    }

    std::shared_ptr<test::RecordingTranslationSession> translations = std::make_shared<test::RecordingTranslationSession>();
    // Atomic because the collector writes them on a worker while the test reads them.
    std::atomic<int> collections = 0;
    std::atomic<int> collected = -1;
    // A page index, with -1 matching no page. This and blankPage are plain ints read by the
    // collector, so set them before starting the collection that should see them, not while one is
    // running.
    int failingPage = -1;
    int blankPage = -1;
};

QString upper(const QString &text)
{
    return text.toUpper();
}

TEST(PDFPageTranslationBlocks, PairsBlocksAndTextsByPosition)
{
    const QList<OverlayTranslationBlock> blocks = { block(QStringLiteral("a")), block(QStringLiteral("b")), block(QStringLiteral("c")) };
    const QList<OverlayTranslationBlock> out = PDFPageTranslation::translatedBlocks(blocks, { QStringLiteral("A"), QStringLiteral("B") });
    // Three blocks meet two texts, so the result stops at the shorter list and block "c" is
    // dropped.
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].translatedText(), QStringLiteral("A"));
    EXPECT_EQ(out[1].translatedText(), QStringLiteral("B"));
    EXPECT_EQ(out[1].sourceText(), QStringLiteral("b"));
    // The id must survive the pairing; translating a block does not make it a new one.
    EXPECT_EQ(out[1].id(), blocks[1].id());
}

TEST_F(PDFPageTranslationTest, TranslatesTheSelectionIntoTheDrawerLineByLine)
{
    PDFPreviewState &pdf = openPages(3);
    view.selection = QStringLiteral("  \n\t ");
    pdf.toggleTranslation();
    EXPECT_TRUE(pdf.overlayTranslator()) << "white space is no selection: the page is translated";
    EXPECT_FALSE(pdf.drawerTranslator());

    view.selection = QStringLiteral("first line\n\nsecond line\n");
    // Switched off first, so that the later check of translating() proves that opening the drawer
    // turns it on again.
    pdf.translation().setTranslating(false);
    pdf.toggleTranslation();
    ASSERT_TRUE(pdf.drawerTranslator());
    EXPECT_NE(pdf.drawerTranslator(), pdf.overlayTranslator());
    // The text is split at line breaks and the empty lines are dropped: the double break and the
    // trailing one add no entries.
    EXPECT_EQ(pdf.drawerTranslator()->input(), QStringList({ "first line", "second line" }));
    EXPECT_TRUE(pdf.translation().translating());
    EXPECT_TRUE(pdf.overlayTranslator()) << "the overlay keeps running";

    // Without a selection the toggle acts on the overlay again, and as that is running, it ends.
    // The drawer survives because it has its own translator; a shared one closes with the overlay,
    // as a later test shows.
    view.selection.clear();
    pdf.toggleTranslation();
    EXPECT_FALSE(pdf.overlayTranslator());
    EXPECT_TRUE(pdf.drawerTranslator()) << "a drawer of its own stays open";
}

TEST_F(PDFPageTranslationTest, CollectsOnAWorkerTranslatesAndCachesThePage)
{
    PDFPreviewState &pdf = openPages(3);
    // The overlay takes page positions from the visible pages, so without this entry there would
    // be no rectangle to draw page 0 in.
    view.visible = { { 0, QRectF(0, 0, 200, 100) } };
    pdf.toggleTranslation();
    ASSERT_TRUE(pdf.overlayTranslator());
    auto *overlay = pdf.translation().overlayView();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->source(), &pdf.translation());
    EXPECT_TRUE(pdf.translation().isRecognizing());
    ASSERT_TRUE(waitForBatch(1));
    EXPECT_EQ(collected.load(), 0);
    EXPECT_EQ(translations->calls[0].requests.first().sourceText, QStringLiteral("text of page 1"));
    EXPECT_TRUE(overlay->pagesToDraw(QRectF(0, 0, 500, 500)).isEmpty()) << "nothing cached before the translation";

    // The answer runs the callback within this call, so the cache can be checked straight away
    // without waiting.
    translations->answerEach(0, upper);
    const std::optional<QList<OverlayTranslationBlock>> cached = pdf.translation().cachedBlocks(*pdf.page(0));
    ASSERT_TRUE(cached);
    ASSERT_EQ(cached->size(), 1);
    EXPECT_EQ(cached->first().translatedText(), QStringLiteral("TEXT OF PAGE 1"));
    const auto drawn = overlay->pagesToDraw(QRectF(0, 0, 500, 500));
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn.first().blocks.first().translatedText(), QStringLiteral("TEXT OF PAGE 1"));

    // The blocks are cached at this point, so an empty result comes from the switch and not from a
    // missing translation.
    pdf.translation().setShowOriginal(true);
    EXPECT_TRUE(overlay->pagesToDraw(QRectF(0, 0, 500, 500)).isEmpty());
    pdf.translation().setShowOriginal(false);
}

TEST_F(PDFPageTranslationTest, CollectsOnlyThePageTheReaderStopsOnAndShowsAPageSeenBeforeAtOnce)
{
    PDFPreviewState &pdf = openPages(8);
    pdf.toggleTranslation();
    ASSERT_TRUE(waitForBatch(1));
    translations->answerEach(0, upper);
    // Reset once the first page is done, so the count below covers just the page changes that
    // follow.
    collections = 0;

    // The loop does not return to the event loop between pages, so each change arrives before the
    // debounce of the one before can run out. Of pages 1 to 5, page 5 alone is collected.
    for (int page = 1; page <= 5; ++page)
        pdf.setPage(page, 8);
    ASSERT_TRUE(waitForBatch(2));
    EXPECT_EQ(collections.load(), 1) << "the debounce lets only the last page through";
    EXPECT_EQ(collected.load(), 5);
    EXPECT_EQ(pdf.translation().activePage(), pdf.page(5));
    translations->answerEach(1, upper);

    pdf.setPage(0, 8);
    // Checked without waiting: a cached page has to show its texts within setPage(), and the
    // unchanged counts of batches and collections confirm that no work was started for it.
    EXPECT_FALSE(pdf.translation().isRecognizing()) << "a cached page is not collected again";
    EXPECT_EQ(pdf.overlayTranslator()->output(), QStringList({ "TEXT OF PAGE 1" }));
    EXPECT_EQ(translations->calls.size(), 2);
    EXPECT_EQ(collections.load(), 1);
}

TEST_F(PDFPageTranslationTest, AMovedPageKeepsItsTranslationAndItsNeighbourShowsNone)
{
    PDFPreviewState &pdf = openPages(3);
    pdf.toggleTranslation();
    ASSERT_TRUE(waitForBatch(1));
    translations->answerEach(0, upper);
    // Held across the move so that the page object itself can be compared afterwards, not just its
    // index.
    const std::shared_ptr<platform::PdfPage> first = pdf.page(0);
    // Moving index 0 to 2 turns the order A, B, C into B, C, A. The cache goes by the page's id,
    // so the translation of A is found at index 2 and B, now at index 0, has none.
    ASSERT_TRUE(platform::PdfPageDocument::movePage(*pdf.pages(), 0, *pdf.pages(), 2));
    EXPECT_FALSE(pdf.translation().cachedBlocks(*pdf.page(0))) << "the page now at index 0 was never translated";
    ASSERT_TRUE(pdf.translation().cachedBlocks(*pdf.page(2)));
    EXPECT_EQ(pdf.page(2), first);

    // Both positions are visible, so a cache that went by index would draw at y 0 instead of y
    // 220.
    view.visible = { { 0, QRectF(0, 0, 200, 100) }, { 2, QRectF(0, 220, 200, 100) } };
    const auto drawn = pdf.translation().overlayView()->pagesToDraw(QRectF(0, 0, 500, 500));
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn.first().rect, QRectF(0, 220, 200, 100)) << "drawn where the translated page stands now";
}

TEST_F(PDFPageTranslationTest, ABlankOrFailingPageReportsAndRetries)
{
    PDFPreviewState &pdf = openPages(3);
    blankPage = 0;
    pdf.toggleTranslation();
    ASSERT_TRUE(test::waitUntil([&] { return pdf.translation().recognitionError().has_value(); }));
    EXPECT_EQ(*pdf.translation().recognitionError(), qtTrId("pdf.no_text"));
    // A page without text stops before the session, and as nothing is cached for it, a later
    // attempt collects it again.
    EXPECT_TRUE(translations->calls.isEmpty());
    EXPECT_FALSE(pdf.translation().cachedBlocks(*pdf.page(0)));

    failingPage = 1;
    pdf.translation().translatePage(pdf.page(1), false);
    EXPECT_FALSE(pdf.translation().recognitionError()) << "cleared as collection restarts";
    ASSERT_TRUE(test::waitUntil([&] { return pdf.translation().recognitionError().has_value(); }));
    EXPECT_EQ(*pdf.translation().recognitionError(), FileError(FileErrorCode::fileReadCorruptFile).description());

    failingPage = -1;
    // The failed page is still the active one, so this retries page 1. Neither the blank nor the
    // failed attempt sent a batch, which is why the wait is for the first.
    pdf.translation().translatePage(pdf.translation().activePage(), false);
    ASSERT_TRUE(waitForBatch(1));
    EXPECT_FALSE(pdf.translation().recognitionError());
}

TEST_F(PDFPageTranslationTest, ALanguageChangeEmptiesTheCacheAndTheActivePageIsStoredUnderTheNewPair)
{
    PDFPreviewState &pdf = openPages(3);
    pdf.toggleTranslation();
    ASSERT_TRUE(waitForBatch(1));
    translations->answerEach(0, upper);
    ASSERT_TRUE(pdf.translation().cachedBlocks(*pdf.page(0)));
    // The cache is emptied and the second batch is sent inside this call, so both are checked
    // without waiting.
    pdf.overlayTranslator()->setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
    EXPECT_TRUE(pdf.translation().pageCache().isEmpty());
    ASSERT_EQ(translations->calls.size(), 2);
    translations->answerEach(1, [](const QString &) { return QStringLiteral("texto"); });
    // The key joins the page's id with both languages, so translations of one page into different
    // languages cannot be mistaken for each other.
    const auto key = PDFPageTranslationKey { pdf.page(0)->pageId(), TranslationLanguageOption::english, TranslationLanguageOption::spanish };
    ASSERT_TRUE(pdf.translation().pageCache().contains(key));
    EXPECT_EQ(pdf.translation().pageCache().value(key).first().translatedText(), QStringLiteral("texto"));
}

TEST_F(PDFPageTranslationTest, AnEditEndsTheOverlayAndEndingKeepsTheDrawerSwitches)
{
    PDFPreviewState &pdf = openPages(3);
    pdf.toggleTranslation();
    ASSERT_TRUE(waitForBatch(1));
    translations->answerEach(0, upper);
    // Handing the drawer the overlay's own translator is what makes it shared, and so makes it
    // close when the overlay ends.
    pdf.translation().showDrawerTranslation(pdf.overlayTranslator());
    EXPECT_TRUE(pdf.translation().drawerSharesOverlay());
    // Both switches are moved before the edit so that the checks can tell them apart:
    // showOriginal() goes back to false, while translating() stays as set.
    pdf.translation().setTranslating(false);
    pdf.translation().setShowOriginal(true);
    // A QPointer turns null when the widget is destroyed, which lets the test see the deletion
    // without touching a dead object.
    QPointer<PDFTranslationOverlayView> overlay = pdf.translation().overlayView();

    // Recording an undo step is what counts as an edit here; the two empty callbacks change
    // nothing in the document.
    pdf.undoManager().record([] {}, [] {});
    EXPECT_FALSE(pdf.overlayTranslator());
    EXPECT_FALSE(pdf.drawerTranslator()) << "the shared drawer closes";
    EXPECT_TRUE(pdf.translation().pageCache().isEmpty());
    EXPECT_FALSE(pdf.translation().activePage());
    EXPECT_FALSE(pdf.translation().showOriginal());
    EXPECT_FALSE(pdf.translation().translating()) << "the drawer's switch is left as it was";
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isHidden());
    // The overlay is hidden at once but destroyed through a deferred delete, which has to be
    // delivered explicitly because no event loop runs at this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull()) << "the overlay is removed";
}

TEST_F(PDFPageTranslationTest, LogsStartAndOneSuccessPerRun)
{
    PDFPreviewState &pdf = openPages(3);
    // Discards what opening the document logged, so that the list below starts with the toggle.
    fixture.analytics.takeEvents();
    pdf.toggleTranslation();
    ASSERT_TRUE(waitForBatch(1));
    translations->answerEach(0, upper);
    pdf.setPage(1, 3);
    ASSERT_TRUE(waitForBatch(2));
    translations->answerEach(1, upper);
    QStringList features;
    for (const QString &event : fixture.analytics.takeEvents()) {
        // An event with some other result is added whole, so that a failed comparison shows its
        // text.
        if (event.startsWith(QStringLiteral("event feature_used")) && event.contains(QStringLiteral("feature=pdf_translate")))
            features << (event.contains(QStringLiteral("result=started")) ? QStringLiteral("started")
                    : event.contains(QStringLiteral("result=success"))    ? QStringLiteral("success")
                                                                          : event);
    }
    // Two pages were translated but one success is logged: a run lasts from the toggle on and is
    // not counted by page.
    EXPECT_EQ(features, QStringList({ "started", "success" }));
    EXPECT_EQ(session.analyticsLastFeature(), AnalyticsFeature::pdfTranslate);
}

// The machine's collection and translator: with Spanish chosen, the page in
// view and then the next one get Spanish overlays.
TEST_F(PDFPageTranslationTest, TranslatesPagesIntoSpanishWithTheMachinesTranslator)
{
    // Opened without openPages(), so the fake collector and the recording session are not
    // installed.
    PDFPreviewState &pdf = openBytes(pdfsample::outlinedDocument(2, {}));
    if (platform::TranslationSession::system()->status(QStringLiteral("en"), QStringLiteral("es")) != platform::LanguageAvailabilityStatus::installed)
        GTEST_SKIP() << "no English to Spanish translation on this machine";
    pdf.toggleTranslation();
    ASSERT_TRUE(pdf.overlayTranslator());
    ASSERT_TRUE(test::waitUntil([&] { return !pdf.translation().isRecognizing(); }, 30000));
    pdf.overlayTranslator()->setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
    ASSERT_TRUE(test::waitUntil([&] { return pdf.translation().cachedBlocks(*pdf.page(0)).has_value(); }, 30000));
    const QList<OverlayTranslationBlock> first = *pdf.translation().cachedBlocks(*pdf.page(0));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().translatedText(), QStringLiteral("Página 1"));

    pdf.setPage(1, 2);
    ASSERT_TRUE(test::waitUntil([&] { return pdf.translation().cachedBlocks(*pdf.page(1)).has_value(); }, 30000));
    EXPECT_EQ(pdf.translation().cachedBlocks(*pdf.page(1))->first().translatedText(), QStringLiteral("Página 2")) << "the next page keeps the pair";
}

// A page that is only a picture of the words "Hello world", as a scanner makes it.
QByteArray scannedDocument()
{
    // At 600 by 300 the picture has the 2:1 shape of the 200 by 100 page, so it is scaled evenly,
    // three pixels to a unit.
    QImage picture(600, 300, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&picture);
        QFont font = painter.font();
        font.setPixelSize(72);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Hello world"));
    }
    QByteArray pixels;
    // Copied row by row because QImage may pad its scan lines, while the PDF image expects exactly
    // 600 bytes a row, 180000 in all.
    for (int y = 0; y < picture.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width());
    // The references such as "5 0 R" follow the order of this list, so inserting an object means
    // renumbering them. The page content just draws the image, which leaves no text layer to read
    // the words from.
    return pdfsample::assemble({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /XObject << /Im1 5 0 R >> >> /Contents 4 0 R >>",
        pdfsample::stream("q 200 0 0 100 0 0 cm /Im1 Do Q\n"),
        "<< /Type /XObject /Subtype /Image /Width 600 /Height 300 /ColorSpace /DeviceGray /BitsPerComponent 8 /Length " + QByteArray::number(pixels.size())
            + " >>\nstream\n" + pixels + "\nendstream",
    });
}

TEST(PDFPageTranslationCollect, RecognisesTheTextOfAScannedPage)
{
    const auto pages = platform::PdfPageDocument::create(platform::PdfDocument::open(scannedDocument()));
    ASSERT_TRUE(pages->engine());
    const QList<OverlayTranslationBlock> blocks = PDFPageTranslation::collectPage(*pages->page(0), {});
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks.first().sourceText(), QStringLiteral("Hello world"));
}

// The real collection: the text layer of a text page, nothing on a blank one.
TEST(PDFPageTranslationCollect, ReadsBlocksFromTheTextLayer)
{
    // The last argument makes the page at index 1 blank, so one document covers both cases.
    const auto pages = platform::PdfPageDocument::create(platform::PdfDocument::open(pdfsample::outlinedDocument(2, {}, { 1 })));
    ASSERT_TRUE(pages->engine());
    const QList<OverlayTranslationBlock> blocks = PDFPageTranslation::collectPage(*pages->page(0), {});
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks.first().sourceText(), QStringLiteral("Page 1"));
    EXPECT_TRUE(PDFPageTranslation::collectPage(*pages->page(1), {}).isEmpty()) << "a blank page is recognised to nothing";
}

} // namespace
} // namespace tolvane
