// The extension's archive, workbook and deck viewers, and the rich text view it shows.
#include "core/inspectors/archiveinspector.h"
#include "core/office/pptxparser.h"
#include "quicklook/qlarchiveview.h"
#include "quicklook/qlofficeviews.h"
#include "quicklook/quicklookrootview.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/filesystem/pathtree.h"
#include "shared-views/filesystem/pathtreeview.h"
#include "shared-views/office/presentationstate.h"
#include "shared-views/office/spreadsheettable.h"
#include "shared-views/office/worksheettabs.h"
#include "shared-views/textviews/readonlytext.h"
#include "tests/shared-views/office/sheetfixtures.h"
#include "tests/shared-views/office/slidefixtures.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

// Goes through a real file on disk, because the inspector reads from a URL. The result is shared
// so that a test can hand the inspector to a view and still read the expected numbers from it.
std::shared_ptr<ArchiveInspector> archiveOf(const std::vector<ZipMember> &members)
{
    const QString path = test::makeTempDir() + QStringLiteral("/a.zip");
    test::writeFile(path, buildZip(members).bytes);
    return std::make_shared<ArchiveInspector>(ArchiveInspector::inspect(QUrl::fromLocalFile(path), PreviewScope::quickLook));
}

// Builds from the entries the inspector already holds, so the rows of the tree and the counts in
// the header describe the same archive.
std::shared_ptr<const PathTree> treeOf(const ArchiveInspector &archive)
{
    return std::make_shared<const PathTree>(PathTree::build(archive.entries(), {}));
}

std::shared_ptr<const XLSXParser> bookOf(const std::vector<SheetTable> &sheets)
{
    return std::make_shared<const XLSXParser>(XLSXParser::open(QUrl::fromLocalFile(writeWorkbook(sheets)), PreviewScope::quickLook));
}

// The worksheet shown once its read has settled.
QLWorksheet *settledWorksheet(QLWorkbookView &view)
{
    QLWorksheet *sheet = view.worksheet();
    // A sheet that has already settled is not waited for: the spy sees only signals emitted after
    // it is made, so the wait would run its full ten seconds and fail.
    if (sheet->stage() == QLWorksheet::Stage::loading) {
        QSignalSpy settled(sheet, &QLWorksheet::settled);
        EXPECT_TRUE(settled.wait(10000));
    }
    // Asks the view again, since the wait runs the event loop. Callers likewise take a new pointer
    // after every setIndex instead of keeping the old one.
    return view.worksheet();
}

} // namespace

// ---- archive

TEST(QLArchiveView, TheHeaderShowsCountsSizesAndTheOpenButtonOnOneLine)
{
    struct Case
    {
        const char *name;
        std::vector<ZipMember> members;
        // Whether the header must have a label for the expanded size.
        bool expandedKnown;
        // Prefixes the count texts must start with; one item and several items use different
        // string keys.
        QString files;
        QString folders;
    };
    // A folder counts once, whether or not it has an entry of its own: "docs/" is listed beside
    // "docs/a.txt" and gives one folder, and "c/d.txt" alone also gives one.
    const Case cases[] = {
        { "one file in one folder", { zipFile("docs/", {}), zipFile("docs/a.txt", "hello") }, true, QStringLiteral("file.one"), QStringLiteral("folder.one") },
        { "several", { zipFile("a.txt", "1"), zipFile("b.txt", "22"), zipFile("c/d.txt", "333") }, true, QStringLiteral("file.count"), QStringLiteral("folder.one") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<ArchiveInspector> archive = archiveOf(c.members);
        int opened = 0;
        QLArchiveView view(archive, treeOf(*archive), [&] { ++opened; });
        view.resize(160, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_EQ(view.header()->height(), QLArchiveView::headerHeight) << "stays one line even when narrow";
        EXPECT_EQ(view.expandedLabel() != nullptr, c.expandedKnown);
        // The expectation above does not stop the test when it fails, so this guard keeps a
        // missing label from being dereferenced.
        if (view.expandedLabel()) {
            EXPECT_EQ(view.expandedLabel()->toolTip(), QStringLiteral("archive.expanded"));
            EXPECT_EQ(view.expandedLabel()->text(), formattedByteCount(*archive->expandedBytes()));
        }
        EXPECT_EQ(view.compressedLabel()->text(), formattedByteCount(archive->archiveBytes()));
        EXPECT_EQ(view.compressedLabel()->toolTip(), QStringLiteral("archive.compressed"));
        EXPECT_TRUE(CountStrip::filesText(int(archive->fileCount())).startsWith(c.files));
        EXPECT_TRUE(CountStrip::foldersText(int(archive->folderCount())).startsWith(c.folders));
        QTest::mouseClick(view.openButton(), Qt::LeftButton);
        EXPECT_EQ(opened, 1);
    }
}

TEST(QLArchiveView, RowsListEverythingOpenNothingAndHaveNoMenuItems)
{
    std::shared_ptr<ArchiveInspector> archive = archiveOf({ zipFile("a.txt", "1"), zipFile("b/c.txt", "2") });
    // Declared before the view, so the counter captured by reference outlives the callback that
    // the view holds.
    int opened = 0;
    QLArchiveView view(archive, treeOf(*archive), [&] { ++opened; });
    view.resize(600, 400);
    view.show();
    PathTreeView *tree = view.tree();
    EXPECT_TRUE(tree->query().isEmpty());
    // The rows may arrive only once events have run. This has to be an assertion, because with no
    // rows the loop below would check nothing and still pass.
    ASSERT_TRUE(test::waitUntil([&] { return !tree->shownRows().empty(); }));
    for (int i = 0; i < int(tree->shownRows().size()); ++i) {
        SCOPED_TRACE(i);
        tree->activateRow(i, true);
        // A new menu for each row, so an item added for one row can't be mistaken for another's.
        QMenu menu;
        tree->fillMenu(menu, i);
        EXPECT_TRUE(menu.actions().isEmpty());
    }
    EXPECT_EQ(opened, 0);
}

// ---- workbook

TEST(QLWorkbookView, AShortenedSheetShowsTheLimitNoticeAndAnEmptyOneTheEmptyState)
{
    // One sheet over the row limit, one without rows and one well under the limit, visited in this
    // order so that each switch also has to clear what the sheet before it showed.
    std::shared_ptr<const XLSXParser> book = bookOf({ { "Big", numberedRows(1200, 3) }, { "Empty", {} }, { "Small", numberedRows(2, 2) } });
    QLWorkbookView view(book, [] { });
    view.resize(700, 500);
    view.show();
    QLWorksheet *sheet = settledWorksheet(view);
    ASSERT_EQ(sheet->stage(), QLWorksheet::Stage::loaded);
    // The cast gives null both for a missing notice and for a widget of another type, so the
    // assertion below covers both.
    auto *notice = qobject_cast<QLNotice *>(sheet->noticeWidget());
    ASSERT_NE(notice, nullptr);
    // 1200 rows of 3 columns are cut to 1000 rows, and the column count stays 3. The grid's model
    // must hold the same 1000 rows that the notice names.
    EXPECT_EQ(notice->message(), QuickLookDocument::tableLimitNotice(1000, 3));
    ASSERT_NE(sheet->grid(), nullptr);
    EXPECT_EQ(sheet->grid()->table()->model()->rowCount(), 1000);
    EXPECT_EQ(sheet->grid()->menu(), nullptr) << "no command handler, no menu";

    view.setIndex(1);
    sheet = settledWorksheet(view);
    auto *empty = qobject_cast<QLUnavailable *>(sheet->content());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->title(), QStringLiteral("table.empty"));
    // The notice of the shortened sheet must not stay behind after the switch.
    EXPECT_EQ(sheet->noticeWidget(), nullptr);

    view.setIndex(2);
    sheet = settledWorksheet(view);
    EXPECT_EQ(sheet->noticeWidget(), nullptr);
    ASSERT_NE(sheet->grid(), nullptr);
    EXPECT_EQ(sheet->grid()->table()->model()->rowCount(), 2);
}

TEST(QLWorkbookView, ADamagedSheetShowsTheFailureWithTheOpenButton)
{
    // Starts from a sound workbook and copies every part except one, so the book still opens with
    // both tabs and only the second sheet's read fails.
    const QString path = writeWorkbook({ { "Good", numberedRows(1, 1) }, { "Bad", numberedRows(1, 1) } });
    // The second sheet's part replaced by text that is not XML.
    QString damaged = test::makeTempDir() + QStringLiteral("/damaged.xlsx");
    {
        const ZipArchive source(path, PreviewScope::application);
        std::vector<ZipMember> members;
        for (const auto &entry : source.entries()) {
            QByteArray data = source.data(entry.path, 1 << 20);
            // The replacement opens three elements and closes none, so an XML reader reaches the
            // end of the data too early.
            if (entry.path.endsWith(QLatin1String("sheet2.xml")))
                data = "<worksheet><sheetData><row>";
            members.push_back(deflatedFile(entry.path.toUtf8(), data));
        }
        test::writeFile(damaged, buildZip(members).bytes);
    }
    auto book = std::make_shared<const XLSXParser>(XLSXParser::open(QUrl::fromLocalFile(damaged), PreviewScope::quickLook));
    int opened = 0;
    QLWorkbookView view(book, [&] { ++opened; });
    view.resize(600, 400);
    view.show();
    settledWorksheet(view);
    view.setIndex(1);
    QLWorksheet *sheet = settledWorksheet(view);
    ASSERT_EQ(sheet->stage(), QLWorksheet::Stage::failed);
    auto *failure = qobject_cast<QLFailure *>(sheet->content());
    ASSERT_NE(failure, nullptr);
    EXPECT_FALSE(failure->description().isEmpty());
    // The failure's own button has to reach the callback that was given to the workbook view.
    QTest::mouseClick(failure->actionButton(), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}

TEST(QLWorkbookView, ASwitchMidLoadShowsOnlyTheNewTabAndTenTabsKeepOneSheet)
{
    // Each sheet holds its own number in its first cell, so the text shown tells which tab it came
    // from.
    std::vector<SheetTable> sheets;
    for (int i = 0; i < 10; ++i)
        sheets.push_back({ "S" + QByteArray::number(i), { { QStringLiteral("sheet %1").arg(i) } } });
    // 64,000 cells make the first read long enough to be still running when the test switches
    // tabs.
    sheets[0].rows = numberedRows(1000, 64);
    std::shared_ptr<const XLSXParser> book = bookOf(sheets);
    QLWorkbookView view(book, [] { });
    view.resize(600, 400);
    view.show();
    // The big first sheet is still being read.
    ASSERT_EQ(view.worksheet()->stage(), QLWorksheet::Stage::loading);
    view.setIndex(3);
    EXPECT_EQ(view.worksheet()->stage(), QLWorksheet::Stage::loading) << "the new tab's spinner at once";
    QLWorksheet *sheet = settledWorksheet(view);
    // Must hold before the cells are dereferenced below.
    ASSERT_TRUE(sheet->sheet());
    EXPECT_EQ((*sheet->sheet())(0, 0), QStringLiteral("sheet 3"));
    // The condition is never true, so this runs events for the full 300 ms and gives a late result
    // of the first sheet time to arrive. The checks after it prove that such a result changes
    // neither the worksheet nor its cells.
    test::waitUntil([] { return false; }, 300);
    EXPECT_EQ(view.worksheet(), sheet);
    EXPECT_EQ((*sheet->sheet())(0, 0), QStringLiteral("sheet 3"));

    for (int i = 0; i < 10; ++i) {
        view.setIndex(i);
        settledWorksheet(view);
    }
    // Objects released with deleteLater go only when this event is delivered. Without the flush,
    // worksheets already replaced could still be counted as live.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QLWorksheet::liveSheets(), 1);
    // Hidden, the cells go; shown again, they are read again.
    view.worksheet()->hide();
    // No events run between hiding and this check, so the cells must be released within the hide
    // itself.
    EXPECT_EQ(QLWorksheet::liveSheets(), 0);
    EXPECT_FALSE(view.worksheet()->sheet());
    view.worksheet()->show();
    sheet = settledWorksheet(view);
    EXPECT_TRUE(sheet->sheet());
    EXPECT_EQ(QLWorksheet::liveSheets(), 1);
}

// ---- presentation

TEST(QLPresentationView, ArrowKeysStepAndStopAtBothEnds)
{
    struct Case
    {
        const char *name;
        QStringList titles;
    };
    const Case cases[] = {
        { "one slide", { QStringLiteral("Only") } },
        { "three slides", { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLPresentationView view(openDeck(titledDeck(c.titles), PreviewScope::quickLook));
        view.resize(640, 480);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
        view.activateWindow();
        // A widget has keyboard focus only while its window is active, so the focus check below
        // depends on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        EXPECT_TRUE(view.hasFocus()) << "the keys work without a click first";
        // The index counts from 0 and the label from 1: with three slides last is 2, and the label
        // goes from (1, 3) to (3, 3).
        const int last = int(c.titles.size()) - 1;
        EXPECT_EQ(view.positionText(), PresentationState::positionLabel(1, last + 1));
        for (const Qt::Key back : { Qt::Key_Left, Qt::Key_Up }) {
            QTest::keyClick(&view, back);
            EXPECT_EQ(view.state().index(), 0);
        }
        EXPECT_FALSE(view.previousButton()->isEnabled());
        // With a single slide last is 0, so both buttons are disabled at once.
        EXPECT_EQ(view.nextButton()->isEnabled(), last > 0);
        // Alternates the two forward keys: with three slides, Right goes to index 1 and Down to
        // index 2. With one slide the loop does not run.
        for (int i = 0; i < last; ++i)
            QTest::keyClick(&view, i % 2 ? Qt::Key_Down : Qt::Key_Right);
        EXPECT_EQ(view.state().index(), last);
        for (const Qt::Key on : { Qt::Key_Right, Qt::Key_Down }) {
            QTest::keyClick(&view, on);
            EXPECT_EQ(view.state().index(), last);
        }
        EXPECT_FALSE(view.nextButton()->isEnabled());
        EXPECT_EQ(view.previousButton()->isEnabled(), last > 0);
        EXPECT_EQ(view.positionText(), PresentationState::positionLabel(last + 1, last + 1));
        // A key that has no meaning here must leave the slide where it is.
        QTest::keyClick(&view, Qt::Key_A);
        EXPECT_EQ(view.state().index(), last);
    }
}

// Installed into a window whose focus is elsewhere, as the root view installs
// its content: the keys step at once.
TEST(QLPresentationView, TakesTheKeysWhenInstalledInAWindow)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(other);
    window.resize(640, 480);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Puts the focus elsewhere first, so that the view has to take it over and can't have it by
    // default.
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());

    auto *view = new QLPresentationView(openDeck(titledDeck({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }), PreviewScope::quickLook), &window);
    layout->addWidget(view, 1);
    // A child added to a window that is already visible stays hidden until it is shown explicitly.
    view->show();
    EXPECT_TRUE(view->hasFocus());
    ASSERT_TRUE(QApplication::focusWidget());
    // Sent to whichever widget has the focus, not to the view directly, so the step also proves
    // that the focus is in the right place.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(view->state().index(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(view->state().index(), 2);
}

// ---- root view

TEST(QuickLookRootView, RichTextShowsInTheReadOnlyViewWithItsInset)
{
    QuickLookDocument document;
    document.info.url = QUrl::fromLocalFile(QStringLiteral("/tmp/file.rtf"));
    document.info.name = QStringLiteral("file.rtf");
    // A second owner is kept here, so the pointer can still be compared after the document has
    // been moved into the root view.
    auto text = std::make_shared<QTextDocument>();
    text->setPlainText(QStringLiteral("Rich"));
    document.content = QuickLookDocument::Rich { text };
    QuickLookRootView root(std::move(document));
    auto *view = qobject_cast<ReadOnlyText *>(root.viewer());
    ASSERT_NE(view, nullptr);
    // Compares identity, not text: the viewer must show this very document and not a copy with
    // equal content.
    EXPECT_EQ(view->coordinator().displayed, text);
    EXPECT_EQ(view->document()->documentMargin(), QuickLookRootView::richInset);
    EXPECT_EQ(view->toPlainText(), QStringLiteral("Rich"));
}
