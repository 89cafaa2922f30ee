/*
 * Checks the on-screen PDF view from its arithmetic up to real mouse and key input. The first
 * tests call the page layout, tile cutting, tile cache and paper tint directly, without a window.
 * The fixture tests write a PDF, let a session read it in the background, show a view on it and
 * then compare pixels, scroll positions and state. Reading and drawing finish later than the calls
 * that start them, so each step waits on a condition before it looks at the result. The last two
 * tests drive the whole preview page, which opens the file by itself.
 */
#include "app/pdf/pdfdocumentview.h"

#include "app/pdf/pdfpreviewstate.h"
#include "app/pdf/pdfpreviewview.h"
#include "platform/pdf/pdfpage.h"
#include "shared-views/chrome/inspectionviews.h"
#include "tests/app/toolbars/toolbarstestsupport.h"
#include "tests/support/pdfsamples.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(PDFPageLayout, PlacesPagesInAColumnAndFindsThem)
{
    // At scale 2 the pages measure 200x400, 600x200 and 200x400. The widest one plus its margins
    // exceeds the width of 400 given to the layout, so the document takes its width from that page
    // and the narrower ones are centred on it: page 0 starts at x = m + 200.
    PDFPageLayout layout;
    layout.setPages({ QSizeF(100, 200), QSizeF(300, 100), QSizeF(100, 200) });
    layout.layout(2, 400);
    const double m = PDFPageLayout::margin;
    const double s = PDFPageLayout::spacing;
    EXPECT_EQ(layout.pageRect(0), QRectF((2 * m + 600 - 200) / 2, m, 200, 400));
    EXPECT_EQ(layout.pageRect(1).top(), m + 400 + s);
    EXPECT_EQ(layout.documentSize(), QSizeF(600 + 2 * m, m + 400 + s + 200 + s + 400 + m));
    // Each y belongs to some page: the top margin counts as page 0, a gap as the page above it,
    // and a y past the end as the last page. Page 1 begins exactly where the gap ends.
    const struct
    {
        double y;
        int page;
    } rows[] = { { 0, 0 }, { m, 0 }, { m + 400 + s / 2, 0 }, { m + 400 + s, 1 }, { 10000, 2 } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.y);
        EXPECT_EQ(layout.pageAt(row.y), row.page);
    }
    // pagesIn is stricter than pageAt: page 0 ends at m + 400, so a range starting at m + 405
    // leaves it out although pageAt would still answer 0 inside the gap.
    EXPECT_EQ(layout.pagesIn(m + 405, m + 500), std::pair(1, 1)) << "the gap after page 0 is not page 0";
    EXPECT_EQ(layout.pagesIn(0, 10000), std::pair(0, 2));
    EXPECT_DOUBLE_EQ(layout.fitWidthScale(300 + 2 * m), 1.0);
    EXPECT_DOUBLE_EQ(PDFPageLayout::zoomedIn(1), 1.25);
    // 9 * 1.25 would be 11.25, so the step stops at the upper bound of 10; the step down from 0.11
    // stops at 0.1 in the same way. A scale that is not a number becomes 1 and does not spread
    // into the layout.
    EXPECT_DOUBLE_EQ(PDFPageLayout::zoomedIn(9), 10);
    EXPECT_DOUBLE_EQ(PDFPageLayout::zoomedOut(0.11), 0.1);
    EXPECT_DOUBLE_EQ(PDFPageLayout::clampScale(std::nan("")), 1);
}

TEST(PDFTiles, CoverOnlyTheWantedPartInPiecesOfAtMost512)
{
    const QList<QRect> all = pdfTilesFor(QSize(1100, 1300), QRect(0, 0, 1100, 1300));
    // 1100 splits into 512 + 512 + 76 and 1300 into 512 + 512 + 276, giving three columns by three
    // rows. The last tile holds the two remainders.
    EXPECT_EQ(all.size(), 9);
    for (const QRect &tile : all) {
        EXPECT_LE(tile.width(), pdfTileSize);
        EXPECT_LE(tile.height(), pdfTileSize);
    }
    EXPECT_EQ(all.back(), QRect(1024, 1024, 76, 276));
    // A page of a million points at any zoom: only the screen is cut.
    const QList<QRect> huge = pdfTilesFor(QSize(2000000, 2000000), QRect(1000000, 1000000, 800, 600));
    // With tiles counted from the page's corner, pixels 1000000 to 1000799 touch columns 1953 and
    // 1954, and the rows come out alike, so about four tiles are enough. The number must follow
    // the wanted rectangle and not the page size.
    EXPECT_LE(huge.size(), 6);
    EXPECT_TRUE(pdfTilesFor(QSize(100, 100), QRect(200, 200, 10, 10)).isEmpty());
}

TEST(PDFTiles, TheCacheDropsTheLeastRecentlyUsedBeyondItsBudget)
{
    // The budget is given in bytes, so it is measured from a real image of the tile size: room for
    // exactly three.
    const qsizetype tileBytes = QImage(512, 512, QImage::Format_RGBA8888_Premultiplied).sizeInBytes();
    PDFTileCache cache(3 * tileBytes);
    auto tile = [] { return QImage(512, 512, QImage::Format_RGBA8888_Premultiplied); };
    for (int i = 0; i < 3; ++i)
        cache.insert({ i, 1000, 0, 0 }, tile());
    // A find counts as a use. Afterwards page 1 is the oldest entry, so inserting page 3 pushes
    // out page 1 and not page 0, which was inserted first.
    EXPECT_FALSE(cache.find({ 0, 1000, 0, 0 }).isNull()) << "touches page 0";
    cache.insert({ 3, 1000, 0, 0 }, tile());
    EXPECT_EQ(cache.count(), 3);
    EXPECT_LE(cache.bytes(), cache.budget());
    EXPECT_TRUE(cache.find({ 1, 1000, 0, 0 }).isNull()) << "the least recently used went";
    EXPECT_FALSE(cache.find({ 0, 1000, 0, 0 }).isNull());
    cache.insert({ 3, 1000, 0, 0 }, tile());
    EXPECT_EQ(cache.bytes(), 3 * tileBytes) << "a replaced tile is counted once";
}

TEST(PDFPaperTint, AppliesTheMatrixInLinearLight)
{
    // White shows the paper's own colour, and swiss leaves a colour as it is. Night turns the
    // scale round: black becomes nearly white and white becomes dark. One step of tolerance a
    // channel absorbs rounding.
    const struct
    {
        PDFPaper paper;
        QColor in;
        QColor out;
    } rows[] = {
        { PDFPaper::swiss, QColor(12, 130, 250), QColor(12, 130, 250) },
        { PDFPaper::sepia, Qt::white, QColor(247, 240, 226) },
        { PDFPaper::green, Qt::white, QColor(227, 237, 205) },
        // 0.815 in linear light is 233 in sRGB (208 if the matrix ran on sRGB values).
        { PDFPaper::night, Qt::black, QColor(233, 234, 234) },
        { PDFPaper::night, Qt::white, QColor(33, 39, 45) },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.paper));
        const QColor out = tinted(row.in, pdfPaperTable(row.paper));
        EXPECT_NEAR(out.red(), row.out.red(), 1);
        EXPECT_NEAR(out.green(), row.out.green(), 1);
        EXPECT_NEAR(out.blue(), row.out.blue(), 1);
    }
}

// Each test calls open() first and show() with the state it returns. The view refers to a state
// held by the session, so it is declared after the fixture and is destroyed before it.
class PDFDocumentViewTest : public ::testing::Test
{
protected:
    PDFPreviewState &open(const pdfsample::Options &options)
    {
        url = fixture.write(QStringLiteral("doc.pdf"), pdfsample::document(options));
        fixture.open(url);
        PDFPreviewState::open(url, session);
        // The document is read in the background and stays null until then. This is an EXPECT
        // because a gtest ASSERT returns without a value and cannot stand in a function that
        // returns one.
        EXPECT_TRUE(test::waitUntil([this] { return session.pdf()->document() != nullptr; }));
        return *session.pdf();
    }

    PDFDocumentView &show(PDFPreviewState &state)
    {
        view = std::make_unique<PDFDocumentView>(state);
        // The state gets a plain pointer; the fixture keeps ownership of the view.
        state.setView(view.get());
        view->resize(800, 600);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // No pending tiles alone could also mean that none were asked for yet, so at least one
        // finished tile is required too.
        EXPECT_TRUE(test::waitUntil([this] { return view->pendingTiles() == 0 && view->tiles().count() > 0; }));
        return *view;
    }

    // Grabbing paints the viewport into a picture together with its child widgets, so this reads
    // what a user would see and not just the cached tiles.
    QColor pixelAt(const QPoint &point) { return view->viewport()->grab().toImage().pixelColor(point); }

    test::ToolbarSession fixture;
    DocumentSession &session = fixture.session;
    QUrl url;
    std::unique_ptr<PDFDocumentView> view;
};

TEST_F(PDFDocumentViewTest, DrawsTheFirstPageAndOnlyWhatIsNearTheScreen)
{
    pdfsample::Options options;
    options.pages = 500;
    options.magentaFirstPage = true;
    PDFPreviewState &state = open(options);
    PDFDocumentView &shown = show(state);
    EXPECT_TRUE(shown.autoScales());
    // Fit width: the page fills the width between the margins.
    EXPECT_NEAR(shown.layout().pageRect(0).width(), shown.viewport()->width() - 2 * PDFPageLayout::margin, 1);
    // The window is 800 wide and the page is fitted to it, so x 400 is mid-page and y 40 lies a
    // little below its top edge.
    EXPECT_EQ(pixelAt(QPoint(400, 40)), QColor(Qt::magenta));
    EXPECT_EQ(state.pageCount(), 500);
    EXPECT_EQ(state.pageIndex(), 0);
    EXPECT_LE(shown.tiles().count(), 40) << "only the screen and one ahead";

    QTest::keyClick(&shown, Qt::Key_PageDown);
    EXPECT_EQ(shown.verticalScrollBar()->value(), shown.verticalScrollBar()->pageStep());
    QTest::keyClick(&shown, Qt::Key_End);
    EXPECT_EQ(shown.verticalScrollBar()->value(), shown.verticalScrollBar()->maximum());
    // Page indexes start at 0, so the last of 500 pages is 499. The jump passes hundreds of pages,
    // and the tiles must still fit the budget once drawing has settled.
    EXPECT_EQ(state.pageIndex(), 499);
    EXPECT_TRUE(test::waitUntil([&] { return shown.pendingTiles() == 0; }));
    EXPECT_LE(shown.tiles().bytes(), shown.tiles().budget());
}

TEST_F(PDFDocumentViewTest, ASwappedPageShowsAtOnceUnderAShieldThatGoesOnceItIsDrawn)
{
    pdfsample::Options options;
    options.pages = 3;
    options.magentaFirstPage = true;
    PDFPreviewState &state = open(options);
    show(state);
    ASSERT_EQ(pixelAt(QPoint(400, 40)), QColor(Qt::magenta));
    // A one-page file whose objects are numbered in list order, 1 to 4, as the references between
    // them expect. It is filled with pure green, which cannot be mistaken for the magenta page it
    // replaces.
    const QByteArray green = pdfsample::assemble({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>", pdfsample::stream("0 1 0 rg 0 0 200 100 re f") });
    auto source = platform::PdfPageDocument::create(platform::PdfDocument::open(green));
    const std::shared_ptr<platform::PdfPage> incoming = source->page(0);
    // The old page is kept before the swap, because afterwards the state's page 0 is the incoming
    // one. It is needed to swap back below.
    const std::shared_ptr<platform::PdfPage> outgoing = state.page(0);

    state.swapPage(0, incoming, *source);
    // The shield shows the incoming page before any tile of it is back.
    QPointer<PDFPageShield> shield = view->pageShield();
    ASSERT_TRUE(shield);
    EXPECT_TRUE(shield->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage picture = shield->snapshot().toImage();
    // The snapshot is stored in device pixels, so the point is scaled by the picture's pixel ratio
    // before it is looked up.
    EXPECT_EQ(picture.pixelColor(QPoint(400, 40) * picture.devicePixelRatio()).rgb(), QColor(Qt::green).rgb());
    EXPECT_TRUE(test::waitUntil([&] { return !shield; })) << "gone once the page is drawn";
    EXPECT_EQ(pixelAt(QPoint(400, 40)).rgb(), QColor(Qt::green).rgb());

    // A scroll dismisses a shield at once.
    state.swapPage(0, outgoing, *source);
    shield = view->pageShield();
    ASSERT_TRUE(shield);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 5);
    // Dismissing happens in two stages: the shield is hidden and the view lets go of it at once,
    // while the object itself is deleted later.
    EXPECT_TRUE(shield->dismissed());
    EXPECT_TRUE(shield->isHidden());
    EXPECT_FALSE(view->pageShield());
    // Deletion through the event queue happens when the DeferredDelete event is delivered, so the
    // wait sends those events itself and does not depend on the event loop reaching them.
    EXPECT_TRUE(test::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view->pendingTiles() == 0 && !shield;
    }));
    EXPECT_EQ(pixelAt(QPoint(400, 40)).rgb(), QColor(Qt::magenta).rgb());
}

TEST_F(PDFDocumentViewTest, ZoomStepsAndMirrorsTheScale)
{
    PDFPreviewState &state = open({});
    PDFDocumentView &shown = show(state);
    shown.setScale(1);
    shown.zoomIn();
    // Setting a scale by hand ends the automatic fit; it must be asked for again, as at the end of
    // this test.
    EXPECT_FALSE(shown.autoScales());
    EXPECT_DOUBLE_EQ(shown.scale(), 1.25);
    EXPECT_DOUBLE_EQ(state.scale(), 1.25);
    // From 1.25 the tenth further step already reaches the bound of 10, so the rest check that the
    // scale stays there. The sixty steps down do the same for 0.1.
    for (int i = 0; i < 40; ++i)
        shown.zoomIn();
    EXPECT_DOUBLE_EQ(shown.scale(), 10);
    for (int i = 0; i < 60; ++i)
        shown.zoomOut();
    EXPECT_DOUBLE_EQ(shown.scale(), 0.1);
    shown.setAutoScales(true);
    // The sample page is 200 points wide, so the fitted scale is the width between the margins
    // divided by 200.
    EXPECT_NEAR(shown.scale(), (shown.viewport()->width() - 2 * PDFPageLayout::margin) / 200.0, 0.01);
}

TEST_F(PDFDocumentViewTest, TheNightPaperDarkensThePage)
{
    pdfsample::Options options;
    // Without text the page is plain white, so the sampled point cannot fall on a glyph.
    options.text = false;
    PDFPreviewState &state = open(options);
    PDFDocumentView &shown = show(state);
    EXPECT_EQ(pixelAt(QPoint(400, 100)), QColor(Qt::white));
    state.setPaper(PDFPaper::night);
    ASSERT_TRUE(test::waitUntil([&] { return shown.pendingTiles() == 0 && shown.tiles().count() > 0; }));
    const QColor dark = pixelAt(QPoint(400, 100));
    // White under the night paper is 33, 39, 45, the same row as in the tint table above; the
    // drawn page gets a slightly wider tolerance.
    EXPECT_NEAR(dark.red(), 33, 2);
    EXPECT_NEAR(dark.blue(), 45, 2);
}

TEST_F(PDFDocumentViewTest, TheSurroundFollowsTheAppearance)
{
    PDFPreviewState &state = open({});
    PDFDocumentView &shown = show(state);
    shown.setScale(1);
    // At scale 1 the page is only 200 wide and centred in a window of 800, so x 10 lies well
    // outside it.
    const QPoint outside(10, 300);
    EXPECT_EQ(pixelAt(outside), QColor(0xF4, 0xF4, 0xF5));
    QPalette dark = shown.palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Text, Qt::white);
    shown.setPalette(dark);
    // The expected colour differs from the Base colour set above in its blue part, 0x1B against
    // 0x18, so the surround is not simply the palette's Base. It is no tile, so no wait is needed
    // before the grab.
    EXPECT_EQ(pixelAt(outside), QColor(0x18, 0x18, 0x1B));
}

// Records what reaches the desktop's URL handlers.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // QDesktopServices calls the handler by its name, so this has to stay a slot called open that
    // takes a QUrl. The class therefore needs Q_OBJECT and the moc include at the end of the file.
    void open(const QUrl &url) { urls.append(url); }
};

TEST_F(PDFDocumentViewTest, LinksMoveTheViewOrOpenWebAndMailOnly)
{
    pdfsample::Options options;
    options.pages = 30;
    options.hostileLinks = true;
    PDFPreviewState &state = open(options);
    UrlRecorder recorder;
    // The schemes that must not be opened are registered as well, so an attempt to open one would
    // show up in the recorder and not start a program on the desktop.
    const char *schemes[] = { "http", "https", "mailto", "file", "javascript", "ftp" };
    for (const char *scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    PDFDocumentView &shown = show(state);
    shown.setScale(1);
    shown.verticalScrollBar()->setValue(0);
    // Links are read in the background; a click before they arrive would hit nothing and the
    // counts below would mean little.
    ASSERT_TRUE(test::waitUntil([&] { return shown.hasLinks(0); }));
    const QRectF page = shown.layout().pageRect(0);
    // Slots 1 to 6 left to right: https, mailto, file, javascript, Launch, GoToR.
    for (int slot = 1; slot < 7; ++slot) {
        // Slot 1 is clicked at x 45 and slot 6 at x 170, all at y 85. With scale 1 and no
        // scrolling, page points are viewport pixels from the page's corner.
        const QPoint at = (page.topLeft() + QPointF(20 + 25 * slot, 85)).toPoint();
        QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, at);
    }
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_EQ(recorder.urls[0], QUrl(QStringLiteral("https://example.org/a")));
    EXPECT_EQ(recorder.urls[1], QUrl(QStringLiteral("mailto:someone@example.org")));
    EXPECT_EQ(shown.verticalScrollBar()->value(), 0) << "no link moved the view";
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, (page.topLeft() + QPointF(20, 85)).toPoint());
    EXPECT_EQ(state.pageIndex(), 29) << "the internal link goes to the last page";
    // URL handlers belong to the whole process, while the recorder lives on this test's stack, so
    // they are taken off again.
    for (const char *scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

TEST_F(PDFDocumentViewTest, ADragSelectsTheTextUnderIt)
{
    PDFPreviewState &state = open({});
    PDFDocumentView &shown = show(state);
    shown.setScale(2);
    shown.verticalScrollBar()->setValue(0);
    ASSERT_TRUE(test::waitUntil([&] { return shown.hasLinks(0); }));
    const QRectF page = shown.layout().pageRect(0);
    // "Page 1 needle" sits at x 10, baseline 30 points from the top, 12 points high.
    auto at = [&](double x, double y) { return (page.topLeft() + QPointF(x, y) * 2).toPoint(); };
    // x 54 falls on the first letter of "needle" and y 26 is 4 points above the baseline. x 140
    // lies right of the text, so the selection runs to the end of the line.
    QTest::mousePress(shown.viewport(), Qt::LeftButton, {}, at(54, 26));
    // A drag reports no button for the move itself but the left one as held down, so the event is
    // built by hand with exactly that pair.
    QMouseEvent move(QEvent::MouseMove, QPointF(at(140, 26)), shown.viewport()->mapToGlobal(QPointF(at(140, 26))), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(shown.viewport(), &move);
    QTest::mouseRelease(shown.viewport(), Qt::LeftButton, {}, at(140, 26));
    EXPECT_EQ(shown.selectionString(), QStringLiteral("needle"));
    // A click elsewhere clears it.
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, at(150, 80));
    EXPECT_TRUE(shown.selectionString().isEmpty());
}

// Pages whose text takes the engine long to read: each shows ops short
// strings, from one compressed stream all pages share.
QByteArray slowTextPages(int pages, int ops)
{
    // Each string is moved up by 0.001 points from the start of the one before. With 50000 strings
    // the text climbs from y 10 to y 60 and stays on the 100 point page.
    QByteArray content = "BT /F1 2 Tf 10 10 Td ";
    for (int i = 0; i < ops; ++i)
        content += "(ab) Tj 0 0.001 Td ";
    content += "ET";
    // qCompress puts a four-byte length before the zlib data. FlateDecode expects the bare zlib
    // stream, so those bytes are cut off.
    const QByteArray packed = qCompress(content).mid(4);
    QList<QByteArray> bodies;
    QByteArray kids;
    // Catalog, page tree, font and content stream are objects 1 to 4, so the pages start at 5. The
    // order in which the bodies are appended below must match these numbers.
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(5 + i) + " 0 R ";
    bodies << "<< /Type /Catalog /Pages 2 0 R >>";
    bodies << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " /MediaBox [0 0 200 100] >>";
    bodies << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    bodies << "<< /Length " + QByteArray::number(packed.size()) + " /Filter /FlateDecode >>\nstream\n" + packed + "\nendstream";
    for (int i = 0; i < pages; ++i)
        bodies << "<< /Type /Page /Parent 2 0 R /Resources << /Font << /F1 3 0 R >> >> /Contents 4 0 R >>";
    return pdfsample::assemble(bodies);
}

TEST_F(PDFDocumentViewTest, ClosingNeverWaitsForThePagesText)
{
    url = fixture.write(QStringLiteral("slow.pdf"), slowTextPages(8, 50000));
    fixture.open(url);
    PDFPreviewState::open(url, session);
    ASSERT_TRUE(test::waitUntil([this] { return session.pdf()->document() != nullptr; }));
    PDFPreviewState &state = *session.pdf();
    QElapsedTimer reading;
    reading.start();
    // Reading one page here, on the test's own thread, gives the yardstick for the close further
    // down, measured on the same machine under the same load.
    ASSERT_TRUE(state.document()->pageText(0));
    const qint64 onePage = reading.elapsed();
    ASSERT_GT(onePage, 250) << "the sample must keep the engine busy";

    // show() is not used, because it waits until the tiles are done and this test needs work still
    // running when the view goes.
    view = std::make_unique<PDFDocumentView>(state);
    state.setView(view.get());
    view->resize(800, 600);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // Every page's text on the workers, with links and tiles.
    view->selectAll();
    // A short pause lets the workers begin, so the close meets reads in progress and not just
    // queued ones.
    QTest::qWait(20);
    QElapsedTimer closing;
    closing.start();
    view.reset();
    // A bound on waiting, not a speed: the work left runs for several pages'
    // time, so a close that waited for it takes longer than one page, under
    // any load alike.
    EXPECT_LT(closing.elapsed(), onePage) << "one page's text takes " << onePage << " ms";
}

TEST_F(PDFDocumentViewTest, ThePageShowsTheFailureForAnUnreadableFile)
{
    url = fixture.write(QStringLiteral("bad.pdf"), "%PDF-1.4\nnothing\n");
    fixture.open(url);
    // The preview page starts the reading itself, so the session has a PDF state right after
    // construction, and the failure arrives later.
    PDFPreviewView page(url, session, false);
    ASSERT_TRUE(session.pdf());
    EXPECT_TRUE(test::waitUntil([&] { return page.failed(); }));
    EXPECT_NE(page.findChild<PreviewFailure *>(), nullptr);
    EXPECT_EQ(page.documentView(), nullptr);
}

TEST_F(PDFDocumentViewTest, ThePageFindsTheQueryAfterTypingStops)
{
    pdfsample::Options options;
    options.pages = 10;
    url = fixture.write(QStringLiteral("doc.pdf"), pdfsample::document(options));
    fixture.open(url);
    PDFPreviewView page(url, session, false);
    page.resize(600, 400);
    page.show();
    ASSERT_TRUE(test::waitUntil([&] { return page.documentView() != nullptr; }));
    PDFPreviewState &state = *session.pdf();
    // The three queries follow each other without the event loop running between them, so no
    // search can start before the last one is set.
    session.search()->setQuery(QStringLiteral("n"));
    session.search()->setQuery(QStringLiteral("ne"));
    session.search()->setQuery(QStringLiteral("NEEDLE"));
    EXPECT_FALSE(state.isFinding()) << "the find waits for the typing to stop";
    // The ten pages hold twelve matches, found in lower case although the query is in capitals.
    // The count alone could be reached while the search is still running, so its end is awaited
    // too.
    EXPECT_TRUE(test::waitUntil([&] { return session.search()->count() == 12 && !state.isFinding(); }));
    EXPECT_EQ(state.activeMatch(), 0);
    session.search()->advance(1);
    EXPECT_EQ(state.activeMatch(), 1);
    session.search()->setQuery(QString());
    // An empty query clears count and matches at once, without the pause used for typing.
    EXPECT_EQ(session.search()->count(), 0);
    EXPECT_TRUE(state.matches().isEmpty());
}

} // namespace
} // namespace tolvane

#include "pdfdocumentview_test.moc"
