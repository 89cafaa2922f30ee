/*
 * Checks that a page stays the same object, with the same id and source, while PdfPageDocument
 * hands it out, moves it, detaches it or freezes it. The tests build small documents with
 * openPages and compare shared pointers, so they test identity and not just equal content. An
 * editable page draws only while it is in a living document; a plain one still draws after its
 * document is gone. The last test covers two threads on one page, with the page's monitor held
 * from a removal to the insertion that ends the move.
 */
#include "platform/pdf/pdfpage.h"

#include "tests/support/pdfsamples.h"

#include <QImage>

#include <gtest/gtest.h>

#include <future>
#include <set>
#include <thread>

using namespace tolvane;
using namespace tolvane::platform;

namespace {

// The first page is filled with magenta, so a test can tell from one pixel whether it was drawn.
// With editable false no factory is set and the pages are plain.
std::shared_ptr<PdfPageDocument> openPages(int pages, bool editable = true)
{
    pdfsample::Options options;
    options.pages = pages;
    options.magentaFirstPage = true;
    std::shared_ptr<PdfDocument> engine = PdfDocument::open(pdfsample::document(options));
    EXPECT_TRUE(engine);
    std::shared_ptr<PdfPageDocument> document = PdfPageDocument::create(std::move(engine));
    // Set before a caller can ask for a page, so that the pages it gets come from this factory.
    if (editable)
        document->setPageFactory(&makeEditablePDFPage);
    return document;
}

// White all over: a render that draws nothing leaves white, one of the first page leaves magenta.
// The 40 by 20 pixels fit a page of 200 by 100 at the tests' scale of 0.2.
QImage blankPage()
{
    QImage image(40, 20, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(PdfPage, PagesKeepTheirObjectAndIdWhateverAsksForThem)
{
    const auto document = openPages(3);
    ASSERT_EQ(document->pageCount(), 3);
    const std::shared_ptr<PdfPage> first = document->page(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(document->page(0), first);
    EXPECT_EQ(document->page(0)->pageId(), first->pageId());
    EXPECT_TRUE(dynamic_cast<EditablePDFPage *>(first.get()));
    EXPECT_EQ(first->document(), document);
    EXPECT_EQ(first->sourceIndex(), 0);
    EXPECT_FALSE(document->page(3));
    EXPECT_FALSE(document->page(-1));

    std::set<PdfPage::Id> ids;
    for (int i = 0; i < 3; ++i) {
        ids.insert(document->page(i)->pageId());
        EXPECT_EQ(document->indexOf(*document->page(i)), i);
    }
    // Ids are never handed out twice, also not by another document of the same file.
    const auto again = openPages(3);
    for (int i = 0; i < 3; ++i)
        ids.insert(again->page(i)->pageId());
    // Three ids from each document and none in common: 3 + 3 = 6.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_FALSE(document->indexOf(*again->page(0)));
    EXPECT_EQ(first->pageId(), document->page(0)->pageId());
}

TEST(PdfPage, WithoutAFactoryPagesArePlain)
{
    const auto document = openPages(2, false);
    EXPECT_FALSE(dynamic_cast<EditablePDFPage *>(document->page(1).get()));
    EXPECT_TRUE(document->page(1));
}

TEST(PdfPage, AMovedPageIsTheSameObjectAndKeepsItsSource)
{
    const auto shown = openPages(3);
    const auto other = openPages(1);
    const std::shared_ptr<PdfPage> outgoing = shown->page(1);
    const std::shared_ptr<PdfPage> incoming = other->page(0);
    const PdfPage::Id outgoingId = outgoing->pageId();
    const std::shared_ptr<PdfDocument> outgoingSource = outgoing->source();

    // A swap of page 1 with the other document's page 0, as the viewer does it.
    ASSERT_EQ(PdfPageDocument::movePage(*other, 0, *shown, 1), incoming);
    // The first move left four pages in shown and pushed the outgoing one from index 1 to 2, which
    // is why it is taken from 2 here.
    ASSERT_EQ(PdfPageDocument::movePage(*shown, 2, *other, 0), outgoing);

    EXPECT_EQ(shown->pageCount(), 3);
    EXPECT_EQ(other->pageCount(), 1);
    EXPECT_EQ(shown->page(1), incoming);
    EXPECT_EQ(other->page(0), outgoing);
    EXPECT_EQ(outgoing->pageId(), outgoingId);
    EXPECT_EQ(outgoing->source(), outgoingSource);
    EXPECT_EQ(outgoing->sourceIndex(), 1);
    EXPECT_EQ(outgoing->document(), other);
    EXPECT_EQ(incoming->document(), shown);
    EXPECT_EQ(shown->indexOf(outgoingId), std::nullopt);
    EXPECT_EQ(shown->indexOf(incoming->pageId()), 1);

    // Detached, a page keeps its content and draws nothing until it is in a document again.
    const std::shared_ptr<PdfPage> detached = shown->removePage(0);
    ASSERT_TRUE(detached);
    EXPECT_FALSE(detached->document());
    EXPECT_EQ(shown->pageCount(), 2);
    EXPECT_TRUE(detached->source());
    QImage image = blankPage();
    // The transform takes page point (x, y) to pixel (0.2 x, 0.2 (100 - y)), turning the y axis
    // over: the top left corner (0, 100) of the page lands on pixel (0, 0).
    EXPECT_FALSE(detached->render(image, QTransform::fromScale(0.2, -0.2).translate(0, -100)));
    EXPECT_FALSE(detached->displayList());
    EXPECT_FALSE(other->insertPage(incoming, 0)) << "a page in a document is not inserted elsewhere";
    ASSERT_TRUE(shown->insertPage(detached, 0));
    EXPECT_EQ(shown->page(0), detached);
    EXPECT_TRUE(detached->render(image, QTransform::fromScale(0.2, -0.2).translate(0, -100)));
    // Pixel (20, 10) is the middle of the image, page point (100, 50).
    EXPECT_EQ(image.pixelColor(20, 10).rgb(), QColor(Qt::magenta).rgb());
    EXPECT_TRUE(detached->displayList());
}

// A frozen copy keeps the pages in the order they had, the same objects,
// while the document goes on changing; the pages stay in the document.
TEST(PdfPage, AFrozenCopyKeepsThePagesAsTheyStood)
{
    const auto document = openPages(4);
    const std::shared_ptr<PdfPage> second = document->page(1);
    const std::shared_ptr<PdfPage> removed = document->removePage(0);
    ASSERT_TRUE(removed);
    const auto frozen = document->frozenCopy();
    document->insertPage(removed, 3);
    // The live document now starts with source page 2 and has page 0 back, while the frozen copy
    // must still list sources 1, 2, 3.
    PdfPageDocument::movePage(*document, 0, *document, 2);
    ASSERT_EQ(frozen->pageCount(), 3);
    EXPECT_EQ(frozen->page(0), second);
    EXPECT_EQ(second->document(), document);
    EXPECT_EQ(frozen->engine(), document->engine());
    EXPECT_TRUE(dynamic_cast<EditablePDFPage *>(frozen->page(2).get())) << "pages made later come from the same factory";
    QList<int> sources;
    for (int i = 0; i < frozen->pageCount(); ++i)
        sources << frozen->page(i)->sourceIndex();
    EXPECT_EQ(sources, QList<int>({ 1, 2, 3 }));
    EXPECT_EQ(document->pageCount(), 4);
}

TEST(PdfPage, APageWhoseDocumentWentDrawsNothingAndAPlainOneDrawsAlways)
{
    std::shared_ptr<PdfPage> editable;
    std::shared_ptr<PdfPage> plain;
    {
        const auto document = openPages(1);
        editable = document->page(0);
        const auto plainDocument = openPages(1, false);
        plain = plainDocument->page(0);
        QImage image = blankPage();
        ASSERT_TRUE(editable->render(image, QTransform::fromScale(0.2, -0.2).translate(0, -100)));
    }
    // The pages outlive the block, their documents do not: holding a page does not keep its
    // document alive.
    EXPECT_FALSE(editable->document());
    QImage image = blankPage();
    EXPECT_FALSE(editable->render(image, QTransform::fromScale(0.2, -0.2).translate(0, -100)));
    // The failed render left the image as it was, so the same image serves for the plain page
    // next.
    EXPECT_EQ(image.pixelColor(20, 10).rgb(), QColor(Qt::white).rgb());
    EXPECT_TRUE(plain->render(image, QTransform::fromScale(0.2, -0.2).translate(0, -100)));
    EXPECT_EQ(image.pixelColor(20, 10).rgb(), QColor(Qt::magenta).rgb());
}

TEST(PdfPage, ASnapshotTravelsWithThePage)
{
    const auto shown = openPages(2);
    const auto other = openPages(1);
    auto *page = dynamic_cast<EditablePDFPage *>(other->page(0).get());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->snapshot());
    auto snapshot = std::make_shared<EditablePDFPage::Snapshot>();
    snapshot->data = "%PDF-1.4 one page";
    snapshot->spacing.insert(3, 0.5);
    page->setSnapshot(snapshot);
    PdfPageDocument::movePage(*other, 0, *shown, 0);
    auto *moved = dynamic_cast<EditablePDFPage *>(shown->page(0).get());
    ASSERT_EQ(moved, page);
    ASSERT_TRUE(moved->snapshot());
    EXPECT_EQ(moved->snapshot()->data, "%PDF-1.4 one page");
    EXPECT_EQ(moved->snapshot()->spacing.value(3), 0.5);
}

TEST(PdfPage, AskingForTheDocumentWaitsForAMoveUnderWay)
{
    const auto shown = openPages(1);
    const auto other = openPages(1);
    const std::shared_ptr<PdfPage> page = other->page(0);
    // Declared outside the block on purpose. The future of std::async waits for its thread when
    // destroyed; inside the block it would go before the lock does, and a failed assertion would
    // then wait forever.
    std::future<std::shared_ptr<PdfPageDocument>> asked;
    {
        const std::lock_guard monitor(page->monitor());
        ASSERT_EQ(other->removePage(0), page) << "the monitor is recursive";
        asked = std::async(std::launch::async, [page] { return page->document(); });
        // The asking thread waits on the monitor until the page is in its new document.
        EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
        ASSERT_TRUE(shown->insertPage(page, 1));
    }
    // Only after the block, when the monitor is free; asking for the result while holding it would
    // deadlock. The answer is the new document, never the moment without one.
    EXPECT_EQ(asked.get(), shown);
}
