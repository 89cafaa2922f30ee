#include "app/office/spreadsheetpreviewview.h"

#include "app/session/documentsession.h"
#include "app/toolbars/readonlytoolbar.h"
#include "core/base/localization.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/office/spreadsheettable.h"
#include "shared-views/office/worksheettabs.h"
#include "tests/app/office/officetestsupport.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/shared-views/office/grabsupport.h"
#include "tests/shared-views/office/sheetfixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using fixtures::numberedRows;
using fixtures::writeWorkbook;

class SpreadsheetPreviewViewTest : public testing::Test
{
protected:
    std::unique_ptr<SpreadsheetPreviewView> open(const QString &path)
    {
        session.open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        auto view = std::make_unique<SpreadsheetPreviewView>(QUrl::fromLocalFile(path), session);
        view->resize(960, 560);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }

    // The worksheet once its first filter pass has finished.
    WorksheetView *loaded(SpreadsheetPreviewView &view)
    {
        EXPECT_TRUE(test::waitUntil([&] { return view.worksheet() && view.worksheet()->grid() && session.previewReady(); }, 20000));
        return view.worksheet();
    }

    // Types text and waits for its pass.
    void filter(WorksheetView &sheet, const QString &text)
    {
        sheet.searchField()->setQuery(text);
        ASSERT_TRUE(test::waitUntil([&] { return session.previewReady(); }, 20000));
    }

    void request(const PreviewRequest &value)
    {
        session.setPreviewRequest(value);
        ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 20000));
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
};

std::vector<QStringList> regions(int rows)
{
    std::vector<QStringList> table { { "Region", "Units", "Note" } };
    const char *names[] = { "North", "South", "East" };
    for (int i = 1; i < rows; ++i)
        table.push_back({ names[i % 3], QString::number(i * 10), i % 2 ? QStringLiteral("odd") : QString() });
    return table;
}

TEST_F(SpreadsheetPreviewViewTest, ARefusedWorkbookShowsOnlyTheFailure)
{
    const QString path = test::makeTempDir() + QStringLiteral("/broken.xlsx");
    test::writeFile(path, "not a zip");
    auto view = open(path);
    ASSERT_TRUE(test::waitUntil([&] { return view->error().has_value(); }, 20000));
    EXPECT_NE(view->findChild<PreviewFailure *>(), nullptr);
    EXPECT_EQ(view->tabs(), nullptr);
    EXPECT_EQ(view->worksheet(), nullptr);
}

TEST_F(SpreadsheetPreviewViewTest, TheHeaderRowAndTheSearchDecideTheRowsAndTheSize)
{
    auto view = open(writeWorkbook({ { "Data", regions(10) } }));
    WorksheetView *sheet = loaded(*view);
    EXPECT_EQ(sheet->rows().size(), 10u);
    sheet->headerBox()->click();
    ASSERT_TRUE(test::waitUntil([&] { return session.previewReady(); }, 20000));
    EXPECT_EQ(sheet->rows(), (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_EQ(sheet->dimensionsLabel()->text(), localizedString("sheet.dimensions").arg(10).arg(3));
    filter(*sheet, QStringLiteral("north"));
    EXPECT_EQ(sheet->rows(), (std::vector<int> { 3, 6, 9 }));
    EXPECT_EQ(sheet->dimensionsLabel()->text(), localizedString("sheet.dimensions").arg(3).arg(3));
    EXPECT_EQ(sheet->grid()->table()->model()->rowCount(), 3);
    EXPECT_EQ(sheet->grid()->table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Region"));
}

TEST_F(SpreadsheetPreviewViewTest, OnlyTheLastKeystrokesRowsAreShownAndEachPassClearsTheSelection)
{
    auto view = open(writeWorkbook({ { "Data", regions(3000) } }));
    WorksheetView *sheet = loaded(*view);
    sheet->setSelection({ 0, 1 });
    for (const QString &text : { QStringLiteral("s"), QStringLiteral("so"), QStringLiteral("sou"), QStringLiteral("east") })
        sheet->searchField()->setQuery(text);
    EXPECT_FALSE(session.previewReady());
    ASSERT_TRUE(test::waitUntil([&] { return session.previewReady(); }, 20000));
    QTest::qWait(100);
    ASSERT_FALSE(sheet->rows().empty());
    for (const int row : sheet->rows())
        EXPECT_EQ(row % 3, 2) << row;
    EXPECT_TRUE(sheet->selection().empty());
}

TEST_F(SpreadsheetPreviewViewTest, TheEmptyNoticeShowsOnlyOnceAPassFoundNothing)
{
    auto view = open(writeWorkbook({ { "Data", regions(5) } }));
    WorksheetView *sheet = loaded(*view);
    EXPECT_FALSE(sheet->emptyNotice()->isVisible());
    sheet->searchField()->setQuery(QStringLiteral("nowhere"));
    EXPECT_FALSE(sheet->emptyNotice()->isVisible()) << "not while the pass runs";
    ASSERT_TRUE(test::waitUntil([&] { return session.previewReady(); }, 20000));
    EXPECT_TRUE(sheet->emptyNotice()->isVisible());
}

TEST_F(SpreadsheetPreviewViewTest, WideSheetsPageBy128Columns)
{
    struct Row
    {
        const char *name;
        int columns;
        QStringList pages;
    };
    for (const Row &row : { Row { "exactly_128", 128, {} }, Row { "one_more", 129, { QStringLiteral("A–DX"), QStringLiteral("DY–DY") } },
             Row { "three_hundred", 300, { QStringLiteral("A–DX"), QStringLiteral("DY–IV"), QStringLiteral("IW–KN") } } }) {
        SCOPED_TRACE(row.name);
        auto view = open(writeWorkbook({ { "Wide", numberedRows(3, row.columns) } }));
        WorksheetView *sheet = loaded(*view);
        EXPECT_EQ(sheet->pager()->isVisible(), !row.pages.isEmpty());
        for (qsizetype page = 0; page < row.pages.size(); ++page) {
            EXPECT_EQ(sheet->pageRange()->text(), row.pages[page]);
            EXPECT_EQ(sheet->previousButton()->isEnabled(), page > 0);
            EXPECT_EQ(sheet->nextButton()->isEnabled(), page + 1 < row.pages.size());
            EXPECT_EQ(sheet->grid()->table()->model()->columnCount(), std::min(128, row.columns - int(page) * 128));
            sheet->nextButton()->click();
        }
    }
}

TEST_F(SpreadsheetPreviewViewTest, TheSizeSaysRowAndColumnForOne)
{
    struct Row
    {
        const char *name;
        int rows, columns;
        const char *key;
    };
    for (const Row &row : { Row { "one_each", 1, 1, "sheet.dimensions.one_each" }, Row { "one_row", 1, 4, "sheet.dimensions.one_row" },
             Row { "one_column", 5, 1, "sheet.dimensions.one_column" }, Row { "many", 5, 4, "sheet.dimensions" } }) {
        SCOPED_TRACE(row.name);
        auto view = open(writeWorkbook({ { "Data", numberedRows(row.rows, row.columns) } }));
        WorksheetView *sheet = loaded(*view);
        EXPECT_EQ(sheet->dimensionsLabel()->text(), localizedString(row.key).arg(row.rows).arg(row.columns));
    }
}

TEST_F(SpreadsheetPreviewViewTest, TheCellBarShowsTheCurrentCellAndTheSelectionCount)
{
    auto view = open(writeWorkbook({ { "Wide", numberedRows(4, 200) } }));
    WorksheetView *sheet = loaded(*view);
    EXPECT_TRUE(sheet->selectPrompt()->isVisible());
    EXPECT_FALSE(sheet->cellReference()->isVisible());
    filter(*sheet, QStringLiteral("r"));
    sheet->headerBox()->click();
    ASSERT_TRUE(test::waitUntil([&] { return session.previewReady() && sheet->rows().size() == 3; }, 20000));
    sheet->setSelection({ 0 });
    sheet->setColumn(1);
    EXPECT_EQ(sheet->cellReference()->text(), QStringLiteral("B2"));
    EXPECT_EQ(sheet->cellText()->text(), QStringLiteral("r1c1"));
    EXPECT_FALSE(sheet->selectedCount()->isVisible());
    sheet->setSelection({ 0, 2 });
    EXPECT_TRUE(sheet->selectedCount()->isVisible());
    EXPECT_EQ(sheet->selectedCount()->text(), localizedString("sheet.selected").arg(2));
    sheet->showNextPage();
    EXPECT_EQ(sheet->column(), 128);
    EXPECT_EQ(sheet->cellReference()->text(), QStringLiteral("DY2"));
    test::keepGrab(*view, QStringLiteral("sheet-page2-light"));
    view->setPalette(test::darkPalette());
    test::keepGrab(*view, QStringLiteral("sheet-page2-dark"));
}

TEST_F(SpreadsheetPreviewViewTest, CopiesTheTargetRowsWithTheHeaderRowAsTheFormatWants)
{
    const std::vector<QStringList> table { { "h0", "h1" }, { "a", "1" }, { "b", "2" }, { "c", "3" } };
    auto view = open(writeWorkbook({ { "Data", table } }));
    WorksheetView *sheet = loaded(*view);
    sheet->headerBox()->click();
    ASSERT_TRUE(test::waitUntil([&] { return session.previewReady() && sheet->rows().size() == 3; }, 20000));
    const XLSXParser::Sheet &data = *sheet->sheet();
    using F = XLSXParser::Format;
    struct Row
    {
        const char *name;
        std::vector<int> selection;
        F format;
        std::vector<int> rows;
    };
    for (const Row &row : { Row { "csv_all_with_header_row", {}, F::csv, { 0, 1, 2, 3 } }, Row { "csv_selection_without_header", { 0, 2 }, F::csv, { 1, 3 } },
             Row { "markdown_all", {}, F::markdown, { 1, 2, 3 } } }) {
        SCOPED_TRACE(row.name);
        sheet->setSelection(row.selection);
        QGuiApplication::clipboard()->clear();
        request(previewrequest::Spreadsheet { officechrome::formatRawValue(row.format), false });
        EXPECT_EQ(QGuiApplication::clipboard()->text(), data.exportRows(row.format, row.rows, true));
        EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    request(previewrequest::CopyText {});
    request(previewrequest::ExportPDF {});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(SpreadsheetPreviewViewTest, ExportsProposeTheWorkbookAndSheetNameAndWriteOnlyWhenConfirmed)
{
    test::ScriptedChooser chooser;
    const QString folder = test::makeTempDir();
    auto view = open(writeWorkbook({ { "Q1", regions(4) }, { "../../etc/x", regions(2) } }, QStringLiteral("Budget 2024.xlsx")));
    WorksheetView *sheet = loaded(*view);

    chooser.answers = { QString() };
    request(previewrequest::Spreadsheet { QStringLiteral("csv"), true });
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].name, QStringLiteral("Budget 2024-Q1.csv"));
    EXPECT_EQ(chooser.requests[0].mimeTypes, QStringList { QStringLiteral("text/csv") });
    EXPECT_FALSE(session.statusMessage());

    const QString target = folder + QStringLiteral("/out.md");
    chooser.answers = { target };
    request(previewrequest::Spreadsheet { QStringLiteral("markdown"), true });
    EXPECT_EQ(chooser.requests[1].name, QStringLiteral("Budget 2024-Q1.md"));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), sheet->sheet()->exportRows(XLSXParser::Format::markdown, sheet->rows(), false));
    EXPECT_EQ(session.statusMessage(), localizedString("status.exported"));

    view->setIndex(1);
    EXPECT_FALSE(session.previewReady());
    loaded(*view);
    chooser.answers = { QString() };
    request(previewrequest::Spreadsheet { QStringLiteral("csv"), true });
    EXPECT_EQ(chooser.requests[2].name, QStringLiteral("Budget 2024-.._.._etc_x.csv")) << "a sheet name never leads to another folder";
}

TEST_F(SpreadsheetPreviewViewTest, AFailedWriteBecomesTheErrorLine)
{
    test::ScriptedChooser chooser;
    auto view = open(writeWorkbook({ { "Q1", regions(4) } }));
    loaded(*view);
    chooser.answers = { test::makeTempDir() + QStringLiteral("/missing/folder/out.csv") };
    request(previewrequest::Spreadsheet { QStringLiteral("csv"), true });
    EXPECT_TRUE(session.errorMessage().has_value());
    EXPECT_FALSE(session.statusMessage());
}

TEST_F(SpreadsheetPreviewViewTest, ChoosingAnotherTabStartsAFreshWorksheet)
{
    auto view = open(writeWorkbook({ { "One", regions(6) }, { "Two", regions(3) } }));
    WorksheetView *first = loaded(*view);
    filter(*first, QStringLiteral("north"));
    QTest::mouseClick(view->tabs()->buttons()[1], Qt::LeftButton);
    EXPECT_FALSE(session.previewReady());
    EXPECT_EQ(view->index(), 1);
    WorksheetView *second = loaded(*view);
    EXPECT_TRUE(second->query().isEmpty());
    EXPECT_FALSE(second->header());
    EXPECT_EQ(second->page(), 0);
    EXPECT_EQ(second->rows().size(), 3u);
    EXPECT_TRUE(view->tabs()->buttons()[1]->isChosen());
}

// The command of id in the toolbar's commands, submenus included.
const ToolbarCommand *findCommand(const ToolbarCommands &commands, const QString &id)
{
    for (const ToolbarCommand &command : commands) {
        if (command.id == id)
            return &command;
        if (const ToolbarCommand *inner = findCommand(command.items, id))
            return inner;
    }
    return nullptr;
}

TEST_F(SpreadsheetPreviewViewTest, TheToolbarsSheetCommandsReachTheWorksheet)
{
    test::ScriptedChooser chooser;
    const QString path = writeWorkbook({ { "Q1", regions(5) } }, QStringLiteral("Budget.xlsx"));
    auto view = open(path);
    WorksheetView *sheet = loaded(*view);
    ReadOnlyToolbar toolbar(session, QUrl::fromLocalFile(path));
    ASSERT_NE(toolbar.button(QStringLiteral("copyCSV")), nullptr);
    ASSERT_TRUE(toolbar.button(QStringLiteral("copyCSV"))->isEnabled());

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(toolbar.button(QStringLiteral("copyCSV")), Qt::LeftButton);
    EXPECT_TRUE(session.previewRequest().has_value());
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 20000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sheet->sheet()->exportRows(XLSXParser::Format::csv, sheet->rows(), false));
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));

    // The export menu's item goes the same way, through the save panel.
    const QString target = test::makeTempDir() + QStringLiteral("/q1.md");
    chooser.answers = { target };
    const ToolbarCommand *exportMarkdown = findCommand(toolbar.commands(), QStringLiteral("exportMarkdown"));
    ASSERT_NE(exportMarkdown, nullptr);
    exportMarkdown->action();
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 20000));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].name, QStringLiteral("Budget-Q1.md"));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), sheet->sheet()->exportRows(XLSXParser::Format::markdown, sheet->rows(), false));
    EXPECT_EQ(session.statusMessage(), localizedString("status.exported"));
}

TEST_F(SpreadsheetPreviewViewTest, GrabsAFilteredSheetWithASelection)
{
    auto view = open(writeWorkbook({ { "Sales", regions(60) }, { "Costs", regions(4) }, { "Notes", regions(2) } }));
    WorksheetView *sheet = loaded(*view);
    sheet->headerBox()->click();
    ASSERT_TRUE(test::waitUntil([&] { return session.previewReady(); }, 20000));
    filter(*sheet, QStringLiteral("south"));
    sheet->grid()->table()->selectRow(1);
    sheet->setColumn(1);
    EXPECT_EQ(sheet->selection(), std::vector<int> { 1 });
    test::keepGrab(*view, QStringLiteral("sheet-filtered-light"));
    view->setPalette(test::darkPalette());
    test::keepGrab(*view, QStringLiteral("sheet-filtered-dark"));
}

} // namespace
} // namespace tolvane
