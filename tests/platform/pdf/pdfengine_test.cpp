/*
 * Runs PdfDocument end to end: bytes go into open(), and the document then answers for links,
 * text, search and outline or hands out display lists that the static render() draws into a
 * QImage. The bytes come from generated samples, a hand-assembled file, Qt's PDF writer, the qpdf
 * tool and stored fixtures. The threaded tests share one document between workers that draw and
 * callers that read text. A PdfCookie passed through several calls lets another thread stop them,
 * while a work limit given to open() makes costly pages fail. A failure is remembered for the page
 * and a stop is not, so the order of calls matters wherever both are checked.
 */
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdflinkpolicy.h"

#include "tests/support/pdfsamples.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

namespace tolvane::platform {
namespace {

// Three pages give the in-document link a target: the link test expects it at index 2, the last
// page counting from zero.
QByteArray hostile()
{
    pdfsample::Options options;
    options.pages = 3;
    options.hostileLinks = true;
    return pdfsample::document(options);
}

TEST(PdfEngineLinks, OnlyPagesAndWebAndMailLinksAreFollowed)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(hostile());
    ASSERT_TRUE(document);
    const QList<PdfDocument::Link> links = document->links(0);
    // The count is asserted, not just expected, because the loop below indexes seven entries and
    // would run past the end of a shorter list.
    ASSERT_EQ(links.size(), 7);
    // Sorted by position: the sample lays its links out left to right.
    QList<PdfDocument::Link> sorted = links;
    // Sorting by the left edge ties each link to its row in the expected table, whatever order
    // links() returns them in.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.area.left() < b.area.left(); });
    const PdfLinkAction expected[] = { PdfLinkAction::goToPage, PdfLinkAction::openExternal, PdfLinkAction::openExternal, PdfLinkAction::none,
        PdfLinkAction::none, PdfLinkAction::none, PdfLinkAction::none };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Both traces appear in a failure message; without them all seven checks would report the
        // same source line and nothing would tell which link was wrong.
        SCOPED_TRACE(sorted[i].uri.toStdString());
        EXPECT_EQ(pdfLinkAction(sorted[i]), expected[i]);
    }
    EXPECT_EQ(sorted[0].page, 2);
    // Shown coordinates: y downward from the top of the page.
    EXPECT_NEAR(sorted[0].area.top(), 75, 0.5);
    // Top at 75 and bottom at 95 make the area 20 high with top above bottom, so a rectangle left
    // in PDF's upward y would miss both values.
    EXPECT_NEAR(sorted[0].area.bottom(), 95, 0.5);
}

TEST(PdfEngineLinks, UriRules)
{
    // The rows pin three rules: the scheme is matched without regard to case, an accepted scheme
    // still needs something behind it (a host for http, an address for mailto), and whatever is
    // not web or mail is refused, relative names and bare fragments included.
    const struct
    {
        const char *uri;
        PdfLinkAction action;
    } cases[] = {
        { "http://example.org/", PdfLinkAction::openExternal },
        { "HTTPS://example.org/x?y", PdfLinkAction::openExternal },
        { "mailto:a@example.org", PdfLinkAction::openExternal },
        { "mailto:", PdfLinkAction::none },
        { "http:///nohost", PdfLinkAction::none },
        { "file:///etc/passwd", PdfLinkAction::none },
        { "javascript:alert(1)", PdfLinkAction::none },
        { "JavaScript:alert(1)", PdfLinkAction::none },
        { "ftp://example.org/", PdfLinkAction::none },
        { "smb://host/share", PdfLinkAction::none },
        { "other.pdf", PdfLinkAction::none },
        { "", PdfLinkAction::none },
        { "#page=2", PdfLinkAction::none },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.uri);
        // Only the uri is set, so the link keeps its default page and the answer must come from
        // the uri alone.
        PdfDocument::Link link;
        link.uri = QString::fromUtf8(c.uri);
        EXPECT_EQ(pdfLinkAction(link), c.action);
    }
}

TEST(PdfEngineSearch, FoldsCaseAndCountsEveryHit)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(pdfsample::document({}));
    ASSERT_TRUE(document);
    // The query is in capitals here and in small letters on the next page, so both directions of
    // case folding are tried against the sample text.
    EXPECT_EQ(document->search(0, QStringLiteral("NEEDLE")).size(), 1);
    EXPECT_EQ(document->search(1, QStringLiteral("needle")).size(), 3);
    EXPECT_EQ(document->search(1, QStringLiteral("absent")).size(), 0);
    // An empty query finds nothing rather than matching at every position.
    EXPECT_EQ(document->search(1, QString()).size(), 0);
    // The default sample has three pages, so index 7 is out of range; the search must give an
    // empty list instead of failing hard.
    EXPECT_EQ(document->search(7, QStringLiteral("needle")).size(), 0);
}

TEST(PdfEngineSearch, ManyHitsOnOnePageAreAllFound)
{
    // 40 lines of 20 words: more hits than one fixed buffer of quads holds.
    QByteArray content = "BT /F1 4 Tf 5 595 Td 5 TL\n";
    // Each pass adds one text line of 20 words, 40 x 20 = 800 hits in all. T* moves down by the
    // leading of 5, so the baselines run from 595 to 595 - 39 x 5 = 400 and the whole text stays
    // inside the 600 point page.
    for (int line = 0; line < 40; ++line) {
        QByteArray text;
        for (int word = 0; word < 20; ++word)
            text += "ab ";
        content += "(" + text + ") Tj T*\n";
    }
    content += "ET";
    // The objects are numbered by their place in this list, starting at 1, and refer to each other
    // by those numbers: the page is fourth, hence "4 0 R" in Kids, and the content is fifth.
    // Inserting or moving an entry means renumbering the references.
    const QByteArray file = pdfsample::assemble({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [4 0 R] /Count 1 >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 600] /Resources << /Font << /F1 3 0 R >> >> /Contents 5 0 R >>",
        pdfsample::stream(content) });
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(file);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->search(0, QStringLiteral("ab")).size(), 800);
}

TEST(PdfEngineOpen, PasswordsAndPagelessFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    {
        // The inner scope closes the file before qpdf reads it; otherwise part of the sample could
        // still sit in the write buffer.
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdfsample::document({}));
    }
    // Runs qpdf on the plain sample and returns the encrypted bytes. The checks are EXPECT because
    // ASSERT returns without a value and so cannot be used in a lambda that returns one. If qpdf
    // is not installed, the wait fails and so does the test.
    auto encrypt = [&](const QString &user, const QString &name) {
        const QString out = dir.filePath(name);
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), { QStringLiteral("--encrypt"), user, QStringLiteral("owner-secret"), QStringLiteral("256"),
                                             QStringLiteral("--"), plain, out });
        EXPECT_TRUE(qpdf.waitForFinished(20000));
        EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardError().toStdString();
        QFile file(out);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // An empty user password means that a reader needs no password to open the file, although its
    // content is encrypted. Page count and search show that it was really decrypted.
    const std::unique_ptr<PdfDocument> ownerOnly = PdfDocument::open(encrypt(QString(), QStringLiteral("owner.pdf")));
    ASSERT_TRUE(ownerOnly) << "a file with only an owner password opens";
    EXPECT_EQ(ownerOnly->pageCount(), 3);
    EXPECT_EQ(ownerOnly->search(0, QStringLiteral("needle")).size(), 1);
    EXPECT_FALSE(PdfDocument::open(encrypt(QStringLiteral("user-secret"), QStringLiteral("user.pdf")))) << "locked";

    pdfsample::Options none;
    none.pages = 0;
    const std::unique_ptr<PdfDocument> empty = PdfDocument::open(pdfsample::document(none));
    // Either outcome is accepted for a file without pages: open() may refuse it, or give a
    // document that counts zero pages.
    if (empty) {
        EXPECT_EQ(empty->pageCount(), 0);
    }
    EXPECT_FALSE(PdfDocument::open("not a pdf at all"));
}

TEST(PdfEngineThreads, DisplayListsDrawOnWorkersWhileTheDocumentIsBusy)
{
    pdfsample::Options options;
    options.pages = 8;
    options.magentaFirstPage = true;
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(pdfsample::document(options));
    ASSERT_TRUE(document);
    // Qt applies the left factor first, so y becomes -y and then 100 - y: the list's bottom edge
    // lands at the foot of the 100 pixel image.
    const QTransform scale = QTransform::fromScale(1, -1) * QTransform::fromTranslate(0, 100);
    auto draw = [&](int page) {
        QImage image(200, 100, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::white);
        const std::shared_ptr<PdfDocument::DisplayList> list = document->displayList(page);
        // A failed draw gives a null image, which differs from the reference and is therefore
        // counted as a mismatch in the workers.
        if (!list || !PdfDocument::render(*list, image, scale))
            return QImage();
        return image;
    };
    // Drawn before any worker starts, so the image the others are compared with comes from an
    // undisturbed engine.
    const QImage reference = draw(0);
    ASSERT_FALSE(reference.isNull());
    EXPECT_EQ(reference.pixelColor(100, 90), QColor(Qt::magenta));

    // Atomic because three workers may add to it at the same moment.
    std::atomic<int> mismatches = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t)
        workers.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                // Even sums of t and round draw page 0, which is compared; odd sums draw one of
                // pages 1 to 7 to keep other lists in play. In round 9, worker 1 draws page 0
                // while worker 0 draws page 1 + 9 % 7 = 3.
                const QImage image = draw((t + round) % 2 == 0 ? 0 : 1 + round % 7);
                if ((t + round) % 2 == 0 && image != reference)
                    ++mismatches;
            }
        });
    // Meanwhile this thread reads text and searches through all eight pages of the same document,
    // so its calls overlap with the building and drawing of lists.
    for (int round = 0; round < 40; ++round) {
        document->pageText(round % 8);
        document->search(round % 8, QStringLiteral("needle"));
    }
    // The joins come before the count is read, and before the document and the lambda, which the
    // workers hold by reference, go out of scope.
    for (auto &worker : workers)
        worker.join();
    EXPECT_EQ(mismatches, 0);
}

// Pages of dense text, each in a font of its own that the writer embeds:
// drawing them renders glyphs through the font engine, and the fonts of
// pages not drawn at the moment are held only by the engine's store.
QByteArray pagesOfManyFonts(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one painter unit is one point, and with no margins the origin is the
    // corner of the page, so the coordinates below are plain points on a 300 by 400 page.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(QSizeF(300, 400), QPageSize::Point));
    QPainter painter(&writer);
    const QStringList families
        = { QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Nimbus Roman"),
              QStringLiteral("Nimbus Sans"), QStringLiteral("URW Bookman"), QStringLiteral("URW Gothic"), QStringLiteral("C059"), QStringLiteral("P052") };
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ÀÉÎÕÜ àéîõü ;:!?");
    for (int page = 0; page < pages; ++page) {
        // The writer starts with its first page open, so a new one is begun only from the second
        // page on; otherwise the file would open with a blank page.
        if (page > 0)
            writer.newPage();
        // Nine families in four styles make 36 different fonts, one for each page of the test
        // below. Page 20 takes family 20 % 9 = 2 at size 5; 20 / 9 = 2 is even, so it is not bold,
        // and 2 / 2 = 1 is odd, so it is italic.
        QFont font(families[page % families.size()]);
        font.setPointSizeF(5 + page % 4);
        font.setBold(page / families.size() % 2 == 1);
        font.setItalic(page / families.size() / 2 % 2 == 1);
        painter.setFont(font);
        // Baselines from 8 to 393 in steps of 7 give 56 lines a page.
        for (int y = 8; y < 400; y += 7)
            painter.drawText(QPointF(2, y), line);
    }
    // Ending the painter finishes the PDF, so it must happen before the buffer is read.
    painter.end();
    return buffer.data();
}

// Draws stopped at random times, on many workers at once, while the font
// engine renders glyphs: every round ends, and the document draws whole after.
TEST(PdfEngineThreads, StopsAtAnyTimeNeverHangTheEngine)
{
    constexpr int pages = 36;
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(pagesOfManyFonts(pages));
    ASSERT_TRUE(document);
    ASSERT_EQ(document->pageCount(), pages);
    constexpr int workers = 6;
    constexpr int rounds = 120;
    std::mutex mutex;
    std::condition_variable finished;
    int done = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < workers; ++t)
        threads.emplace_back([&, t] {
            // A fixed seed for each worker repeats its pages, scales and delays on every run; only
            // the interleaving of the threads varies.
            std::mt19937 random(unsigned(1000 + t));
            for (int round = 0; round < rounds; ++round) {
                const int page = int(random() % pages);
                // A scale of its own each time: the glyphs are rendered anew.
                const double scale = 0.5 + double(random() % 3000) / 1000;
                // One cookie serves the list, the drawing and the text of a round, so the stop
                // takes effect in whichever of them is running when it comes.
                PdfCookie cookie;
                // From 0 to just under 40 milliseconds, so a stop can fall before the work, within
                // it or after it.
                const auto delay = std::chrono::microseconds(random() % 40000);
                std::thread stopper([&cookie, delay] {
                    std::this_thread::sleep_for(delay);
                    cookie.abort();
                });
                // The scale lies between 0.5 and 3.499, so images run from 150 by 200 to 1049 by
                // 1399 pixels.
                QImage image(int(300 * scale), int(400 * scale), QImage::Format_RGBA8888_Premultiplied);
                image.fill(Qt::white);
                // Results are not checked here, since a stop may rightly make any of these calls
                // fail; what counts is that they return.
                if (const auto list = document->displayList(page, &cookie))
                    PdfDocument::render(*list, image, *document->displayTransform(page) * QTransform::fromScale(scale, scale), &cookie);
                document->pageText(page, &cookie);
                // Must come before the round ends: the stopper holds a reference to this round's
                // cookie, and destroying a thread that was not joined terminates the program.
                stopper.join();
            }
            // The count changes under the mutex the waiter uses, so the last worker's signal
            // cannot slip in between the waiter's check and its sleep.
            const std::lock_guard guard(mutex);
            ++done;
            finished.notify_all();
        });
    bool allDone = false;
    {
        std::unique_lock lock(mutex);
        // Returns the condition's final value, so false means that three minutes passed with at
        // least one worker still not done.
        allDone = finished.wait_for(lock, std::chrono::minutes(3), [&] { return done == workers; });
    }
    if (!allDone) {
        // The workers wait on the engine for ever: nothing can join them.
        ADD_FAILURE() << done << " of " << workers << " workers finished their rounds";
        // _Exit skips the usual cleanup, so buffered output is flushed first or the failure
        // message might be lost. Leaving the test normally would destroy threads not yet joined,
        // which terminates the program.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    for (std::thread &thread : threads)
        thread.join();
    // Nothing was left held or broken.
    for (int page = 0; page < pages; page += 7) {
        // A step of 7 samples pages 0, 7, 14, 21, 28 and 35. No cookie is passed from here on, so
        // a failure cannot be put down to a stop.
        QImage image(300, 400, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::white);
        const auto list = document->displayList(page);
        ASSERT_TRUE(list) << page;
        EXPECT_TRUE(PdfDocument::render(*list, image, *document->displayTransform(page))) << page;
        const auto text = document->pageText(page);
        ASSERT_TRUE(text) << page;
        EXPECT_TRUE(text->text.contains(QStringLiteral("quick brown fox"))) << page;
    }
}

TEST(PdfEngineThreads, AnAbortedCookieStopsTheDrawing)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(pdfsample::document({}));
    ASSERT_TRUE(document);
    const std::shared_ptr<PdfDocument::DisplayList> list = document->displayList(0);
    ASSERT_TRUE(list);
    QImage image(200, 100, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    PdfCookie cookie;
    // Drawing first with a cookie not yet aborted shows that the list itself is good, so the
    // failure below comes from the abort alone.
    EXPECT_TRUE(PdfDocument::render(*list, image, QTransform(), &cookie));
    cookie.abort();
    EXPECT_TRUE(cookie.aborted());
    EXPECT_FALSE(PdfDocument::render(*list, image, QTransform(), &cookie));
}

// A tiling pattern whose cells are far below a pixel, filling the page: the
// engine steps through billions of cells without allocating on the way.
TEST(PdfEngineWork, APatternOfCountlessCellsFailsAfterItsWork)
{
    QFile file(test::fixturePath(QStringLiteral("pdf/tiling-pattern-of-tiny-cells.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(file.readAll());
    ASSERT_TRUE(document);
    QImage image(200, 200, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    // The transform is there even for a page whose drawing fails.
    const QTransform toImage = *document->displayTransform(0);
    EXPECT_FALSE(document->renderPage(0, image, toImage)) << "the page shows its failure";
    // Building the list may fail already, which is accepted; if a list does come back, drawing it
    // must fail.
    if (const auto list = document->displayList(0)) {
        EXPECT_FALSE(PdfDocument::render(*list, image, toImage));
    }
}

// One Type3 glyph whose content draws forms nested eleven deep, each drawing
// the next four times: without a bound the engine works on it for minutes.
TEST(PdfEngineWork, APageThatNeverEndsFailsAfterItsWork)
{
    QFile file(test::fixturePath(QStringLiteral("pdf/type3-glyph-of-nested-forms.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A small bound keeps the test short; an ordinary page stays well within it.
    constexpr quint64 limit = 500'000;
    // Makes sure the bound used here is really tighter than the default, should the default ever
    // be lowered.
    ASSERT_LT(limit, PdfDocument::defaultWorkLimit);
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(bytes, 0, limit);
    ASSERT_TRUE(document);
    QImage image(200, 200, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    const QTransform toImage = *document->displayTransform(0);
    EXPECT_FALSE(document->renderPage(0, image, toImage)) << "the page shows its failure";
    if (const auto list = document->displayList(0)) {
        EXPECT_FALSE(PdfDocument::render(*list, image, toImage));
    }
    // The page has already failed above and stays failed, so this and the search cannot show that
    // text alone reaches the bound; the next test but one tries that on a fresh document.
    EXPECT_FALSE(document->pageText(0));
    EXPECT_TRUE(document->search(0, QStringLiteral("a")).isEmpty());
    // The bound is per call: the document still answers.
    EXPECT_EQ(document->mediaBox(0), QRectF(0, 0, 200, 200));

    // The counterpart: under the same small bound an ordinary page must draw and give its text, so
    // the failures above are due to the page and not to the limit being too low for anything.
    const std::unique_ptr<PdfDocument> plain = PdfDocument::open(pdfsample::document({}), 0, limit);
    QImage page(200, 100, QImage::Format_RGBA8888_Premultiplied);
    EXPECT_TRUE(plain->renderPage(0, page, QTransform()));
    ASSERT_TRUE(plain->pageText(0));
    EXPECT_TRUE(plain->pageText(0)->text.contains(QStringLiteral("needle")));

    // An aborted cookie stops the text too.
    PdfCookie cookie;
    ASSERT_TRUE(plain->pageText(0, &cookie));
    cookie.abort();
    EXPECT_FALSE(plain->pageText(0, &cookie));
    // A stopped search looks the same as one without hits, an empty list. The search repeated
    // without the cookie proves that the word is there and that the stop left no mark.
    EXPECT_TRUE(plain->search(0, QStringLiteral("needle"), &cookie).isEmpty());
    EXPECT_FALSE(plain->search(0, QStringLiteral("needle")).isEmpty());
}

// A Type3 glyph whose procedure shows the same glyph twice at half its size:
// the engine stops the nesting at its depth and the page is drawn, the
// glyph's square filled, within the ordinary work bound; its text reads.
TEST(PdfEngineWork, AGlyphThatDrawsItselfIsDrawn)
{
    QFile file(test::fixturePath(QStringLiteral("pdf/type3-glyph-that-draws-itself.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(file.readAll(), PdfDocument::readerAllocationBudget);
    ASSERT_TRUE(document);
    // At one pixel per point on a page 300 high, the first glyph's square spans x 20 to 70 and y
    // 100 to 150 from the bottom. Its middle, (45, 125), is shown at (45, 300 - 125) = (45, 175),
    // the pixel tested below.
    QImage image(300, 300, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    ASSERT_TRUE(document->renderPage(0, image, *document->displayTransform(0)));
    // The first of four glyphs of 50 points at (20, 100), in shown pixels.
    EXPECT_EQ(image.pixelColor(45, 175), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    // Cutting off the nesting does not count as a failure of the page.
    EXPECT_FALSE(document->pageFailed(0));
    EXPECT_TRUE(document->pageText(0));
}

// A page that failed is remembered by its document, each call for it then
// failing without the engine; a page whose work was stopped is not, nor are
// the other pages.
TEST(PdfEngineWork, APageThatFailedStaysFailedAndAStoppedOneDoesNot)
{
    QFile file(test::fixturePath(QStringLiteral("pdf/type3-glyph-of-nested-forms.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    const std::unique_ptr<PdfDocument> failing = PdfDocument::open(page, 0, 500'000);
    ASSERT_TRUE(failing);
    EXPECT_FALSE(failing->pageFailed(0));
    // The stopped calls have to come before the first real failure: once the page is marked as
    // failed, an empty result would no longer say anything about the cookie.
    PdfCookie stopped;
    stopped.abort();
    EXPECT_FALSE(failing->displayList(0, &stopped));
    EXPECT_FALSE(failing->pageText(0, &stopped));
    EXPECT_FALSE(failing->pageFailed(0)) << "a stop is no failure";
    // The same call without a cookie now runs into the bound, and this is what marks the page; the
    // text, search and drawing after it are refused for that reason.
    EXPECT_FALSE(failing->displayList(0));
    EXPECT_TRUE(failing->pageFailed(0));
    EXPECT_FALSE(failing->pageText(0));
    EXPECT_TRUE(failing->search(0, QStringLiteral("a")).isEmpty());
    QImage image(200, 200, QImage::Format_RGBA8888_Premultiplied);
    EXPECT_FALSE(failing->renderPage(0, image, QTransform()));
    EXPECT_EQ(failing->mediaBox(0), QRectF(0, 0, 200, 200)) << "the page's box is still read";
    // The failure is the document's: the same bytes open anew without it.
    EXPECT_FALSE(PdfDocument::open(page, 0, 500'000)->pageFailed(0));

    // A failed text fails the drawing too; a drawn list no longer draws.
    const std::unique_ptr<PdfDocument> other = PdfDocument::open(page, 0, 500'000);
    // Text goes first on a fresh document, so the mark comes from reading text and not from an
    // earlier drawing.
    EXPECT_FALSE(other->pageText(0));
    EXPECT_TRUE(other->pageFailed(0));
    EXPECT_FALSE(other->displayList(0));

    pdfsample::Options options;
    options.pages = 3;
    const std::unique_ptr<PdfDocument> plain = PdfDocument::open(pdfsample::document(options), 0, 500'000);
    // The list is built before the stop, then refused with the aborted cookie and drawn again
    // without it, which shows that a stop spoils neither the list nor its page.
    const auto list = plain->displayList(1);
    ASSERT_TRUE(list);
    PdfCookie cookie;
    cookie.abort();
    EXPECT_FALSE(PdfDocument::render(*list, image, QTransform(), &cookie));
    EXPECT_FALSE(plain->search(1, QStringLiteral("needle"), &cookie).size());
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(plain->pageFailed(index)) << index;
    EXPECT_TRUE(PdfDocument::render(*list, image, QTransform()));
}

TEST(PdfEngineOutline, WalksTheOutline)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(pdfsample::document({}));
    ASSERT_TRUE(document);
    // The default sample yields no outline entries, so this covers the empty case: an empty result
    // and no error.
    EXPECT_TRUE(document->outline().isEmpty());
}

} // namespace
} // namespace tolvane::platform
