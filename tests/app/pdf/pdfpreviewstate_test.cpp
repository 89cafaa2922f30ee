#include "app/pdf/pdfpreviewstate.h"

#include "app/pdf/pdfpendingline.h"
#include "app/pdf/pdfthumbnails.h"
#include "app/pdfedit/pdfsavepass.h"
#include "app/preview/previewheaderfacts.h"
#include "core/files/fileerror.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"
#include "tests/app/toolbars/toolbarstestsupport.h"
#include "tests/support/pdfoutlinesample.h"
#include "tests/support/pdfsamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Records where find sends the view.
class RevealingView final : public PreviewPDFView
{
public:
    QString selectionString() const override { return {}; }
    void copy() override { }
    void selectAll() override { }
    void revealArea(int page, const QRectF &area) override { reveals.append({ page, area }); }

    QList<std::pair<int, QRectF>> reveals;
};

class PDFPreviewStateTest : public ::testing::Test
{
protected:
    PDFPreviewState &openSample(const pdfsample::Options &options = {})
    {
        url = fixture.write(QStringLiteral("doc.pdf"), pdfsample::document(options));
        fixture.open(url);
        PDFPreviewState::open(url, session);
        EXPECT_TRUE(session.pdf());
        EXPECT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
        session.pdf()->setView(&view);
        return *session.pdf();
    }

    bool waitForFind()
    {
        return test::waitUntil([this] { return !session.pdf()->isFinding(); });
    }

    test::ToolbarSession fixture;
    DocumentSession &session = fixture.session;
    RevealingView view;
    QUrl url;
};

TEST_F(PDFPreviewStateTest, OpensOnAWorkerAndFeedsTheHeader)
{
    pdfsample::Options options;
    options.pages = 12;
    PDFPreviewState &pdf = openSample(options);
    ASSERT_TRUE(pdf.document());
    EXPECT_FALSE(pdf.failed());
    EXPECT_EQ(pdf.pageCount(), 12);
    EXPECT_EQ(pdf.pageIndex(), 0);
    const HeaderFactsInput input = headerFactsInput(session);
    ASSERT_TRUE(input.pdfPage);
    EXPECT_EQ(input.pdfPage->second, 12);
}

TEST_F(PDFPreviewStateTest, UnreadableLockedAndPagelessFilesFail)
{
    pdfsample::Options none;
    none.pages = 0;
    const std::pair<const char *, QByteArray> rows[] = {
        { "not a PDF", "plain text, nothing more" },
        { "header only", "%PDF-1.4\n%%EOF\n" },
        { "no pages", pdfsample::document(none) },
    };
    for (const auto &[name, bytes] : rows) {
        SCOPED_TRACE(name);
        DocumentSession own(*fixture.analytics.service);
        const QUrl file = fixture.write(QStringLiteral("bad.pdf"), bytes);
        own.open(file, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        own.fileWatcher().stop();
        PDFPreviewState::open(file, own);
        ASSERT_TRUE(own.pdf());
        EXPECT_TRUE(test::waitUntil([&] { return own.pdf()->failed(); }));
        EXPECT_FALSE(own.pdf()->document());
    }
}

TEST_F(PDFPreviewStateTest, AFailedReloadKeepsTheShownDocumentAndReportsTheError)
{
    PDFPreviewState &pdf = openSample();
    const std::shared_ptr<platform::PdfDocument> shown = pdf.document();
    ASSERT_TRUE(shown);
    {
        QFile file(url.toLocalFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("broken");
    }
    session.setErrorMessage(std::nullopt);
    PDFPreviewState::open(url, session);
    EXPECT_TRUE(test::waitUntil([this] { return session.errorMessage().has_value(); }));
    EXPECT_EQ(session.pdf().get(), &pdf);
    EXPECT_EQ(pdf.document(), shown);
    EXPECT_FALSE(pdf.failed());
    EXPECT_EQ(*session.errorMessage(), PDFPreviewState::PDFError(PDFPreviewState::PDFError::read).description());
}

TEST_F(PDFPreviewStateTest, AReloadSwapsTheDocumentAndKeepsThePage)
{
    pdfsample::Options options;
    options.pages = 6;
    PDFPreviewState &pdf = openSample(options);
    pdf.setPage(4, 6);
    options.pages = 5;
    fixture.write(QStringLiteral("doc.pdf"), pdfsample::document(options));
    const std::shared_ptr<platform::PdfDocument> old = pdf.document();
    QSignalSpy replaced(&pdf, &PDFPreviewState::documentReplaced);
    PDFPreviewState::open(url, session);
    EXPECT_EQ(pdf.document(), old) << "the old document shows until the new one is read";
    EXPECT_TRUE(test::waitUntil([&] { return replaced.count() == 1; }));
    EXPECT_NE(pdf.document(), old);
    EXPECT_EQ(pdf.pageCount(), 5);
    EXPECT_EQ(pdf.pageIndex(), 4);
}

TEST_F(PDFPreviewStateTest, PagesAreEditableWrappersWithIdsOfTheirOwn)
{
    pdfsample::Options options;
    options.pages = 4;
    PDFPreviewState &pdf = openSample(options);
    ASSERT_TRUE(pdf.pages());
    EXPECT_EQ(pdf.pages()->engine(), pdf.document());
    QSet<platform::PdfPage::Id> ids;
    for (int i = 0; i < 4; ++i) {
        const std::shared_ptr<platform::PdfPage> page = pdf.page(i);
        ASSERT_TRUE(page);
        EXPECT_TRUE(dynamic_cast<platform::EditablePDFPage *>(page.get()));
        EXPECT_EQ(pdf.page(i), page) << "the same wrapper every time";
        EXPECT_EQ(pdf.indexOfPage(*page), i);
        ids.insert(page->pageId());
    }
    EXPECT_EQ(ids.size(), 4);
    EXPECT_FALSE(pdf.page(4));

    // A reload shows other pages: none of them has an id seen before.
    const std::shared_ptr<platform::PdfPage> old = pdf.page(0);
    QSignalSpy replaced(&pdf, &PDFPreviewState::documentReplaced);
    PDFPreviewState::open(url, session);
    ASSERT_TRUE(test::waitUntil([&] { return replaced.count() == 1; }));
    EXPECT_FALSE(pdf.indexOfPage(*old));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(ids.contains(pdf.page(i)->pageId()));
}

TEST_F(PDFPreviewStateTest, ASwappedPageTakesThePlaceAndTheOutgoingOneGoesToTheSource)
{
    pdfsample::Options options;
    options.pages = 3;
    PDFPreviewState &pdf = openSample(options);
    options.pages = 1;
    options.width = 300;
    auto source = platform::PdfPageDocument::create(platform::PdfDocument::open(pdfsample::document(options)));
    const std::shared_ptr<platform::PdfPage> incoming = source->page(0);
    const std::shared_ptr<platform::PdfPage> outgoing = pdf.page(1);
    QSignalSpy swapped(&pdf, &PDFPreviewState::pageSwapped);

    pdf.swapPage(1, incoming, *source);
    ASSERT_EQ(swapped.count(), 1);
    EXPECT_EQ(swapped.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(pdf.page(1), incoming);
    EXPECT_EQ(pdf.indexOfPage(*incoming), 1);
    EXPECT_EQ(source->page(0), outgoing);
    EXPECT_EQ(source->pageCount(), 1);
    EXPECT_EQ(pdf.pages()->pageCount(), 3);
    EXPECT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(incoming->document(), pdf.pages());
    EXPECT_EQ(outgoing->document(), source);
    EXPECT_FALSE(pdf.isSwappingPage());
    EXPECT_NEAR(pdf.pageGeometry()[1].size.width(), 300, 1e-6) << "the incoming page's own size";

    // Nothing to do: the page is there already, or there is no page at the index.
    pdf.swapPage(1, incoming, *source);
    pdf.swapPage(7, outgoing, *source);
    EXPECT_EQ(swapped.count(), 0);

    // The same call with the outgoing page undoes the swap.
    pdf.swapPage(1, outgoing, *source);
    EXPECT_EQ(pdf.page(1), outgoing);
    EXPECT_EQ(source->page(0), incoming);
    EXPECT_NEAR(pdf.pageGeometry()[1].size.width(), 200, 1e-6);
}

TEST_F(PDFPreviewStateTest, ASwapWhileFindingFindsAgainWithoutMovingTheView)
{
    pdfsample::Options options;
    options.pages = 3;
    PDFPreviewState &pdf = openSample(options);
    session.search()->setQuery(QStringLiteral("needle"));
    pdf.beginFind(true);
    ASSERT_TRUE(waitForFind());
    ASSERT_EQ(pdf.matches().size(), 5);
    view.reveals.clear();
    options.pages = 1;
    options.text = false;
    auto source = platform::PdfPageDocument::create(platform::PdfDocument::open(pdfsample::document(options)));
    pdf.swapPage(1, source->page(0), *source);
    ASSERT_TRUE(waitForFind());
    EXPECT_EQ(pdf.matches().size(), 2) << "page 2 has no text now";
    EXPECT_TRUE(view.reveals.isEmpty());
}

TEST_F(PDFPreviewStateTest, UndoKnowsTheSavedStateWithoutALimit)
{
    PDFPreviewState &pdf = openSample();
    int value = 0;
    auto change = [&](int to) {
        const int from = value;
        value = to;
        pdf.undoManager().record([&value, from] { value = from; }, [&value, to] { value = to; });
    };
    EXPECT_FALSE(pdf.canUndo());
    EXPECT_FALSE(session.hasUnsavedChanges());
    change(1);
    EXPECT_TRUE(session.hasUnsavedChanges());
    pdf.markSaved();
    EXPECT_FALSE(session.hasUnsavedChanges());
    change(2);
    EXPECT_TRUE(session.hasUnsavedChanges());
    pdf.undoManager().undo();
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(session.hasUnsavedChanges()) << "back at the saved state";
    pdf.undoManager().undo();
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(session.hasUnsavedChanges()) << "before the saved state";
    pdf.undoManager().redo();
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_TRUE(pdf.canRedo());
    change(3);
    EXPECT_FALSE(pdf.canRedo()) << "a new change drops the redo steps";

    for (int i = 0; i < 150; ++i)
        change(100 + i);
    int steps = 0;
    while (pdf.canUndo()) {
        pdf.undoManager().undo();
        ++steps;
    }
    EXPECT_EQ(steps, 152);
    EXPECT_EQ(value, 0);
}

TEST_F(PDFPreviewStateTest, FindStreamsMatchesFromEveryPageIgnoringCase)
{
    pdfsample::Options options;
    options.pages = 40;
    PDFPreviewState &pdf = openSample(options);
    session.search()->setQuery(QStringLiteral("NEEDLE"));
    pdf.cancelFind();
    pdf.beginFind(true);
    ASSERT_TRUE(waitForFind());
    // One on every page, two more on page 2.
    EXPECT_EQ(pdf.matches().size(), 42);
    EXPECT_EQ(session.search()->count(), 42);
    EXPECT_EQ(pdf.activeMatch(), 0);
    ASSERT_FALSE(view.reveals.isEmpty());
    EXPECT_EQ(view.reveals.front().first, 0);
    for (qsizetype i = 1; i < pdf.matches().size(); ++i)
        EXPECT_LE(pdf.matches()[i - 1].page, pdf.matches()[i].page);

    session.search()->advance(2);
    pdf.showCurrentMatch();
    EXPECT_EQ(pdf.activeMatch(), 2);
    EXPECT_EQ(view.reveals.back().first, 1);
    const qsizetype reveals = view.reveals.size();
    session.search()->setIndex(42);
    pdf.showCurrentMatch();
    EXPECT_EQ(pdf.activeMatch(), 2) << "an index beyond the matches changes nothing";
    EXPECT_EQ(view.reveals.size(), reveals);

    pdf.cancelFind();
    EXPECT_TRUE(pdf.matches().isEmpty());
    EXPECT_EQ(pdf.activeMatch(), -1);
    EXPECT_EQ(session.search()->count(), 0);
}

// A page tree that claims two billion pages over one opens as that one page
// for everything the viewer shows: the page list, thumbnails and find.
TEST_F(PDFPreviewStateTest, AForgedPageCountOpensAsThePagesTheFileHolds)
{
    QFile forged(test::fixturePath(QStringLiteral("pdf/page-count-of-two-billion-over-one-page.pdf")));
    ASSERT_TRUE(forged.open(QIODevice::ReadOnly));
    url = fixture.write(QStringLiteral("forged.pdf"), forged.readAll());
    fixture.open(url);
    PDFPreviewState::open(url, session);
    ASSERT_TRUE(session.pdf());
    ASSERT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
    PDFPreviewState &pdf = *session.pdf();
    pdf.setView(&view);
    ASSERT_TRUE(pdf.document());
    EXPECT_EQ(pdf.pageCount(), 1);
    ASSERT_TRUE(pdf.pages());
    EXPECT_EQ(pdf.pages()->pageCount(), 1);
    EXPECT_EQ(pdf.pageGeometry().size(), 1);
    EXPECT_EQ(PDFThumbnails(pdf).rowCount(), 1);
    session.search()->setQuery(QStringLiteral("real"));
    pdf.cancelFind();
    pdf.beginFind(true);
    ASSERT_TRUE(waitForFind());
    EXPECT_EQ(pdf.matches().size(), 1);
}

TEST_F(PDFPreviewStateTest, EmptyOrAbsentQueriesAndCancelledRuns)
{
    pdfsample::Options options;
    options.pages = 200;
    PDFPreviewState &pdf = openSample(options);
    session.search()->setQuery(QString());
    pdf.beginFind(true);
    EXPECT_FALSE(pdf.isFinding());

    session.search()->setQuery(QStringLiteral("no such word"));
    pdf.beginFind(true);
    ASSERT_TRUE(waitForFind());
    EXPECT_EQ(session.search()->count(), 0);
    EXPECT_TRUE(pdf.matches().isEmpty());

    // A cancelled run posts nothing more.
    session.search()->setQuery(QStringLiteral("needle"));
    pdf.beginFind(true);
    pdf.cancelFind();
    QTest::qWait(100);
    EXPECT_TRUE(pdf.matches().isEmpty());
    EXPECT_EQ(session.search()->count(), 0);
}

TEST_F(PDFPreviewStateTest, ADocumentSwapFindsAgainWithoutMovingTheView)
{
    PDFPreviewState &pdf = openSample();
    session.search()->setQuery(QStringLiteral("needle"));
    pdf.beginFind(true);
    ASSERT_TRUE(waitForFind());
    view.reveals.clear();
    PDFPreviewState::open(url, session);
    ASSERT_TRUE(test::waitUntil([&] { return pdf.documentRevision() == 2 && !pdf.isFinding(); }));
    EXPECT_EQ(pdf.matches().size(), 5);
    EXPECT_EQ(pdf.activeMatch(), -1);
    EXPECT_TRUE(view.reveals.isEmpty());
    EXPECT_FALSE(pdf.revealFirstMatch());
}

} // namespace
} // namespace tolvane

namespace tolvane {
namespace {

// The first text on each shown page ("Page <n> needle" gives n), in order.
QList<int> shownPages(PDFPreviewState &pdf)
{
    QList<int> numbers;
    for (int i = 0; i < pdf.pages()->pageCount(); ++i) {
        const std::shared_ptr<platform::PdfPage> page = pdf.page(i);
        const QString text = page->source()->pageText(page->sourceIndex())->text;
        const qsizetype at = text.indexOf(QStringLiteral("Page "));
        numbers.append(at < 0 ? 0 : text.mid(at + 5, 2).trimmed().toInt());
    }
    return numbers;
}

TEST_F(PDFPreviewStateTest, RotateMoveAndDeleteAreOneUndoStepEach)
{
    pdfsample::Options options;
    options.pages = 5;
    PDFPreviewState &pdf = openSample(options);
    QSignalSpy rearranged(&pdf, &PDFPreviewState::pagesRearranged);
    const std::shared_ptr<platform::PdfPage> third = pdf.page(2);

    struct Step
    {
        const char *name;
        int startPage;
        std::function<void()> operation;
        QList<int> pages;
        int shown;
    };
    const std::vector<Step> steps {
        { "move later", 2, [&] { pdf.moveCurrentPage(+1); }, { 1, 2, 4, 3, 5 }, 3 },
        { "move earlier", 2, [&] { pdf.moveCurrentPage(-1); }, { 1, 3, 2, 4, 5 }, 1 },
        { "delete the third", 2, [&] { pdf.deleteCurrentPage(); }, { 1, 2, 4, 5 }, 2 },
        { "delete the last", 4, [&] { pdf.deleteCurrentPage(); }, { 1, 2, 3, 4 }, 3 },
        { "rotate", 2, [&] { pdf.rotateCurrentPage(); }, { 1, 2, 3, 4, 5 }, 2 },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        pdf.setPage(step.startPage, pdf.pageCount());
        const int revision = pdf.pagesRevision();
        rearranged.clear();
        step.operation();
        EXPECT_EQ(shownPages(pdf), step.pages);
        EXPECT_EQ(pdf.pageIndex(), step.shown);
        EXPECT_EQ(pdf.pageCount(), step.pages.size());
        EXPECT_EQ(pdf.pageGeometry().size(), step.pages.size());
        EXPECT_EQ(pdf.pagesRevision(), revision + 1);
        EXPECT_EQ(rearranged.count(), 1);
        EXPECT_TRUE(pdf.canUndo());
        EXPECT_TRUE(session.hasUnsavedChanges());

        pdf.undoManager().undo();
        EXPECT_EQ(shownPages(pdf), QList<int>({ 1, 2, 3, 4, 5 }));
        EXPECT_EQ(pdf.pageIndex(), step.startPage);
        EXPECT_EQ(pdf.pagesRevision(), revision + 2);
        EXPECT_EQ(pdf.page(2), third) << "the same wrapper is back";
        EXPECT_EQ(pdf.page(2)->source()->rotation(2), 0);
        EXPECT_FALSE(pdf.canUndo());
        EXPECT_FALSE(session.hasUnsavedChanges());

        pdf.undoManager().redo();
        EXPECT_EQ(shownPages(pdf), step.pages);
        EXPECT_EQ(pdf.pageIndex(), step.shown);
        pdf.undoManager().undo();
    }
}

TEST_F(PDFPreviewStateTest, FourRotationsComeBackAndTheShownSizeTurns)
{
    pdfsample::Options options;
    options.pages = 2;
    PDFPreviewState &pdf = openSample(options);
    pdf.setPage(1, 2);
    const std::shared_ptr<platform::PdfPage> page = pdf.page(1);
    for (int turn = 1; turn <= 4; ++turn) {
        pdf.rotateCurrentPage();
        EXPECT_EQ(page->source()->rotation(page->sourceIndex()), (90 * turn) % 360);
        const QSizeF size = pdf.pageGeometry()[1].size;
        EXPECT_NEAR(size.width(), turn % 2 ? 100 : 200, 1e-6) << turn;
    }
    pdf.undoManager().undo();
    EXPECT_EQ(page->source()->rotation(page->sourceIndex()), 270);
}

TEST_F(PDFPreviewStateTest, LimitsChangeNothingAndMakeNoStep)
{
    pdfsample::Options options;
    options.pages = 1;
    PDFPreviewState &pdf = openSample(options);
    QSignalSpy rearranged(&pdf, &PDFPreviewState::pagesRearranged);
    pdf.deleteCurrentPage();
    pdf.moveCurrentPage(-1);
    pdf.moveCurrentPage(+1);
    pdf.appendPages({});
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(rearranged.count(), 0);
    EXPECT_FALSE(pdf.canUndo());
}

TEST_F(PDFPreviewStateTest, AppendingTakesEveryFileOrNone)
{
    pdfsample::Options options;
    options.pages = 5;
    PDFPreviewState &pdf = openSample(options);
    pdf.setPage(1, 5);
    QStringList paths;
    for (const int pages : { 2, 1, 4 }) {
        pdfsample::Options other;
        other.pages = pages;
        other.width = 300;
        paths << fixture.write(QStringLiteral("add%1.pdf").arg(pages), pdfsample::document(other)).toLocalFile();
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) {
        const QString locked = QFileInfo(paths[0]).dir().filePath(QStringLiteral("locked.pdf"));
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"),
            { QStringLiteral("--encrypt"), QStringLiteral("user-secret"), QStringLiteral("owner-secret"), QStringLiteral("256"), QStringLiteral("--"), paths[0],
                locked });
        ASSERT_TRUE(qpdf.waitForFinished(20000));
        ASSERT_EQ(qpdf.exitCode(), 0);
        EXPECT_THROW(PDFPreviewState::loadAppendable({ paths[0], locked }), PDFPreviewState::PDFError);
    }
    EXPECT_THROW(PDFPreviewState::loadAppendable({ paths[0], QStringLiteral("/nonexistent/x.pdf") }), PDFPreviewState::PDFError);
    EXPECT_EQ(pdf.pageCount(), 5);

    // Read as the merge's worker reads them; their notes come with them.
    std::vector<PDFPreviewState::Loaded> read = PDFPreviewState::loadAppendable(paths);
    const int annotationReads = platform::pdfAnnotationReadsOnThisThread();
    pdf.appendPages(std::move(read));
    EXPECT_EQ(platform::pdfAnnotationReadsOnThisThread(), annotationReads) << "the files' notes were read where their pages went in";
    EXPECT_EQ(shownPages(pdf), QList<int>({ 1, 2, 3, 4, 5, 1, 2, 1, 1, 2, 3, 4 }));
    EXPECT_EQ(pdf.pageIndex(), 5);
    ASSERT_EQ(pdf.pageGeometry().size(), 12);
    EXPECT_NEAR(pdf.pageGeometry()[11].size.width(), 300, 1e-6);
    pdf.undoManager().undo();
    EXPECT_EQ(shownPages(pdf), QList<int>({ 1, 2, 3, 4, 5 }));
    EXPECT_EQ(pdf.pageIndex(), 1);
    EXPECT_FALSE(pdf.canUndo());
}

TEST_F(PDFPreviewStateTest, APageOperationFindsAgainAndShowsTheFirstMatch)
{
    pdfsample::Options options;
    options.pages = 3;
    PDFPreviewState &pdf = openSample(options);
    session.search()->setQuery(QStringLiteral("Page 3"));
    pdf.beginFind(false);
    ASSERT_TRUE(waitForFind());
    ASSERT_EQ(pdf.matches().size(), 1);
    EXPECT_EQ(pdf.matches()[0].page, 2);
    view.reveals.clear();
    pdf.setPage(2, 3);
    pdf.moveCurrentPage(-1);
    ASSERT_TRUE(waitForFind());
    ASSERT_EQ(pdf.matches().size(), 1);
    EXPECT_EQ(pdf.matches()[0].page, 1);
    ASSERT_FALSE(view.reveals.isEmpty());
    EXPECT_EQ(view.reveals.first().first, 1);
}

TEST_F(PDFPreviewStateTest, TheCurrentPageExportsAsAPngOfAtMost4096Pixels)
{
    struct Case
    {
        double width;
        double height;
        int rotate;
        QSize size;
    };
    const Case cases[] = {
        { 612, 792, 0, QSize(1836, 2376) },
        { 2000, 1000, 0, QSize(4096, 2048) },
        { 612, 792, 90, QSize(2376, 1836) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rotate);
        pdfsample::Options options;
        options.pages = 1;
        options.width = c.width;
        options.height = c.height;
        options.rotate = c.rotate;
        PDFPreviewState &pdf = openSample(options);
        const QString path = fixture.write(QStringLiteral("page.png"), "old").toLocalFile();
        pdf.exportCurrentPage(path);
        QImage image(path, "png");
        EXPECT_EQ(image.size(), c.size);
        EXPECT_FALSE(pdf.canUndo());
        session.setPdf(nullptr);
    }
    EXPECT_EQ(PDFPreviewState::exportFileName(QUrl::fromLocalFile(QStringLiteral("/d/Report.pdf")), 2), QStringLiteral("Report_p3.png"));
    EXPECT_EQ(PDFPreviewState::exportFileName(QUrl::fromLocalFile(QStringLiteral("/d/a.b.pdf")), 2), QStringLiteral("a.b_p3.png"));
}

TEST_F(PDFPreviewStateTest, AnExportIntoAMissingFolderFailsAndWritesNothing)
{
    PDFPreviewState &pdf = openSample();
    EXPECT_THROW(pdf.exportCurrentPage(QStringLiteral("/nonexistent-folder/page.png")), FileError);
}

TEST_F(PDFPreviewStateTest, TheSavedFileHasThePagesAsShown)
{
    pdfsample::Options options;
    options.pages = 5;
    PDFPreviewState &pdf = openSample(options);
    pdf.setPage(2, 5);
    pdf.deleteCurrentPage();
    pdf.rotateCurrentPage();
    pdf.moveCurrentPage(-1);
    pdfsample::Options other;
    other.pages = 2;
    pdf.appendPages(PDFPreviewState::loadAppendable({ fixture.write(QStringLiteral("add.pdf"), pdfsample::document(other)).toLocalFile() }));
    const QByteArray saved = pdfSavedData(*pdf.pages(), {});
    EXPECT_FALSE(saved.contains("Page 3 needle")) << "the deleted page is gone";
    const std::unique_ptr<platform::PdfDocument> reopened = platform::PdfDocument::open(saved);
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->pageCount(), 6);
    const QStringList texts { "Page 1", "Page 4", "Page 2", "Page 5", "Page 1", "Page 2" };
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(reopened->pageText(i)->text.contains(texts[i])) << i;
        EXPECT_EQ(reopened->rotation(i), i == 1 ? 90 : 0) << i;
    }
}

// The outline as "title@page" in depth-first order, nesting by dashes.
QString outlineText(PDFPreviewState &pdf, const PDFOutline &node, int depth = 0)
{
    QStringList parts;
    for (int i = 0; i < node.numberOfChildren(); ++i) {
        const PDFOutline *child = node.childAtIndex(i);
        const std::optional<int> page = child->destinationPage() ? pdf.indexOfPage(*child->destinationPage()) : std::nullopt;
        parts << QString(depth, QLatin1Char('-')) + child->label().value_or(QString()) + QLatin1Char('@')
                + (page ? QString::number(*page) : QStringLiteral("none"));
        const QString below = outlineText(pdf, *child, depth + 1);
        if (!below.isEmpty())
            parts << below;
    }
    return parts.join(QLatin1Char(' '));
}

TEST_F(PDFPreviewStateTest, TheOutlineFollowsDeletedMovedAndSwappedPages)
{
    url = fixture.write(QStringLiteral("outlined.pdf"),
        pdfsample::outlinedDocument(
            5, { { "One", 0, 0 }, { "Three", 0, 2 }, { "Three A", 1, 2, true }, { "Three B", 1, 3 }, { "Deep", 2, 2 }, { "Five", 0, 4 } }));
    fixture.open(url);
    PDFPreviewState::open(url, session);
    ASSERT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
    PDFPreviewState &pdf = *session.pdf();
    const QString before = QStringLiteral("One@0 Three@2 -Three A@2 -Three B@3 --Deep@2 Five@4");
    ASSERT_EQ(outlineText(pdf, *pdf.outline()), before);

    pdf.setPage(2, 5);
    pdf.deleteCurrentPage();
    EXPECT_EQ(outlineText(pdf, *pdf.outline()), QStringLiteral("One@0 Three B@2 Five@3"));
    pdf.undoManager().undo();
    EXPECT_EQ(outlineText(pdf, *pdf.outline()), before);
    pdf.undoManager().redo();
    EXPECT_EQ(outlineText(pdf, *pdf.outline()), QStringLiteral("One@0 Three B@2 Five@3"));
    pdf.undoManager().undo();

    pdf.setPage(4, 5);
    pdf.moveCurrentPage(-1);
    EXPECT_EQ(outlineText(pdf, *pdf.outline()), QStringLiteral("One@0 Three@2 -Three A@2 -Three B@4 --Deep@2 Five@3"));
    pdf.undoManager().undo();

    pdfsample::Options options;
    options.pages = 1;
    auto source = platform::PdfPageDocument::create(platform::PdfDocument::open(pdfsample::document(options)));
    const std::shared_ptr<platform::PdfPage> outgoing = pdf.page(2);
    pdf.swapPage(2, source->page(0), *source);
    EXPECT_EQ(outlineText(pdf, *pdf.outline()), before) << "the entries lead to the incoming page";
    EXPECT_NE(pdf.outline()->childAtIndex(1)->destinationPage(), outgoing);
    pdf.swapPage(2, outgoing, *source);
    EXPECT_EQ(pdf.outline()->childAtIndex(1)->destinationPage(), outgoing);
}

} // namespace
} // namespace tolvane

namespace tolvane {
namespace {

TEST_F(PDFPreviewStateTest, APendingLineIsTentativeUntilCommitted)
{
    pdfsample::Options options;
    options.pages = 2;
    PDFPreviewState &pdf = openSample(options);
    const std::shared_ptr<PDFPreviewState> shared = session.pdf();
    const std::shared_ptr<platform::PdfPage> original = pdf.page(1);
    const QByteArray before = pdfSavedData(*pdf.pages(), {});

    PDFPendingLine line(shared);
    const std::optional<PDFTextLine::Found> found = PDFTextLine::textLine(original, QPointF(20, 74));
    ASSERT_TRUE(found);
    ASSERT_TRUE(line.begin(*found, original));
    EXPECT_TRUE(line.isPending());
    EXPECT_EQ(pdf.page(1), found->erased.page);
    EXPECT_FALSE(pdf.canUndo()) << "nothing is recorded while pending";
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_FALSE(line.begin(*found, original)) << "one line at a time";

    // Escape: the very same page is back and the file is written as before.
    line.cancel();
    EXPECT_FALSE(line.isPending());
    EXPECT_EQ(pdf.page(1), original);
    EXPECT_FALSE(pdf.canUndo());
    EXPECT_EQ(pdfSavedData(*pdf.pages(), {}), before);

    const std::optional<PDFTextLine::Found> again = PDFTextLine::textLine(original, QPointF(20, 74));
    ASSERT_TRUE(again);
    ASSERT_TRUE(line.begin(*again, original));
    ASSERT_TRUE(line.commit());
    EXPECT_FALSE(line.commit());
    EXPECT_TRUE(pdf.canUndo());
    EXPECT_TRUE(session.hasUnsavedChanges());
    const QByteArray saved = pdfSavedData(*pdf.pages(), {});
    const std::unique_ptr<platform::PdfDocument> reopened = platform::PdfDocument::open(saved);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->pageText(1)->text.contains(QStringLiteral("Page 2 needle")));
    EXPECT_TRUE(reopened->pageText(1)->text.contains(QStringLiteral("NEEDLE")));
    pdf.undoManager().undo();
    EXPECT_EQ(pdf.page(1), original);
    pdf.undoManager().redo();
    EXPECT_EQ(pdf.page(1), again->erased.page);
}

} // namespace
} // namespace tolvane
