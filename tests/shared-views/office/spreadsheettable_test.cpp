/*
 * Puts a live SpreadsheetGrid on screen, feeds it synthetic keys, clicks and context-menu events,
 * and checks what comes back through its bindings and callbacks. GridHost holds the state the grid
 * is bound to; a test edits host.value and hands it to apply(), or sends input and reads the host.
 * Selections and model rows are positions in the bound row list, while ruler numbers and copied
 * text refer to rows of the sheet. The host has to outlive the grid, because the bindings point
 * back into it.
 */
#include "shared-views/office/spreadsheettable.h"

#include "tests/shared-views/office/grabsupport.h"
#include "tests/shared-views/office/sheetfixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using fixtures::makeSheet;
using fixtures::numberedRows;

std::shared_ptr<const std::vector<int>> rowsOf(std::vector<int> rows)
{
    return std::make_shared<const std::vector<int>>(std::move(rows));
}

// count is the end of the range, not its length: allRows(5, 2) gives 2, 3, 4, and a start at or
// past the end gives an empty list.
std::vector<int> allRows(int count, int from = 0)
{
    std::vector<int> rows;
    for (int i = from; i < count; ++i)
        rows.push_back(i);
    return rows;
}

// A host that keeps the bound selection and column and counts copies and commands.
class GridHost
{
public:
    // The lambdas capture this, so a copied or moved host would still write into the original. The
    // tests declare the host before the grid, which destroys the grid first.
    explicit GridHost(XLSXParser::Sheet sheet, std::vector<int> rows, bool withCommands = true)
        : value { std::move(sheet), rowsOf(std::move(rows)), QUuid::createUuid(), false, 0, 0, {}, {}, {}, {} }
    {
        value.endColumn = value.sheet.columnCount();
        value.selection = { [this] { return selection; }, [this](std::vector<int> rows) { selection = std::move(rows); } };
        value.column = { [this] { return column; }, [this](int c) { column = c; } };
        value.onCopy = [this](const QString &text) { copies.append(text); };
        if (withCommands)
            value.onCommand = [this](XLSXParser::Format format, bool save) { commands.emplace_back(format, save); };
    }

    SpreadsheetTable value;
    std::vector<int> selection;
    int column = -1;
    QStringList copies;
    std::vector<std::pair<XLSXParser::Format, bool>> commands;
};

class SpreadsheetGridTest : public testing::Test
{
protected:
    // The window must be exposed before positions from visualRect mean anything, and active before
    // the table can take the focus. The waits use EXPECT since ASSERT returns void and would not
    // compile in a function that returns the grid.
    std::unique_ptr<SpreadsheetGrid> show(GridHost &host)
    {
        auto grid = std::make_unique<SpreadsheetGrid>(host.value);
        grid->resize(900, 420);
        grid->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        grid->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        grid->table()->setFocus();
        return grid;
    }

    // Takes model positions, not sheet rows. The ranges go to the selection model in one call, so
    // rows with gaps such as 0 and 2 arrive as one change that replaces the old selection.
    static void selectRows(SpreadsheetGrid &grid, const std::vector<int> &rows)
    {
        QItemSelection selection;
        for (const int row : rows)
            selection.select(grid.table()->model()->index(row, 0), grid.table()->model()->index(row, grid.table()->model()->columnCount() - 1));
        grid.table()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

// The second cell of the title row is empty, so the flag gives Name, B, Total: the letter stands
// in for the blank title alone. Switching the flag off must bring back the letters.
TEST_F(SpreadsheetGridTest, TitlesComeFromTheFirstRowOnlyWithTheHeaderFlagAndFallBackToLetters)
{
    GridHost host(makeSheet({ { QStringLiteral("Name"), QString(), QStringLiteral("Total") }, { "a", "b", "c" } }), { 0, 1 });
    auto grid = show(host);
    auto titles = [&] {
        QStringList out;
        for (int c = 0; c < grid->table()->model()->columnCount(); ++c)
            out.append(grid->table()->model()->headerData(c, Qt::Horizontal).toString());
        return out;
    };
    EXPECT_EQ(titles(), (QStringList { "A", "B", "C" }));
    host.value.header = true;
    grid->apply(host.value);
    EXPECT_EQ(titles(), (QStringList { "Name", "B", "Total" }));
    host.value.header = false;
    grid->apply(host.value);
    EXPECT_EQ(titles(), (QStringList { "A", "B", "C" }));
}

TEST_F(SpreadsheetGridTest, InitialWidthsAreNinePerCharacterPlus24Within128And250)
{
    struct Row
    {
        const char *name;
        QString title;
        int width;
    };
    // The sums are 3*9+24=51, raised to 128; 12*9+24=132, kept; and 30*9+24=294, cut to 250. The
    // last title has 24 code units but 12 visible characters, so counting units would give 240
    // where 132 is expected.
    for (const Row &row : { Row { "three", QStringLiteral("abc"), 128 }, Row { "twelve", QString(12, u'x'), 132 }, Row { "thirty", QString(30, u'x'), 250 },
             Row { "combining_marks_count_once", QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"), 132 } }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SpreadsheetGrid::initialColumnWidth(row.title), row.width);
    }
    GridHost host(makeSheet({ { QStringLiteral("abc"), QString(30, u'y') } }), { 0 });
    host.value.header = true;
    SpreadsheetGrid grid(host.value);
    EXPECT_EQ(grid.header()->sectionSize(0), 128);
    EXPECT_EQ(grid.header()->sectionSize(1), 250);
}

TEST_F(SpreadsheetGridTest, OnlyANewRevisionReloadsAndItKeepsTheUsersColumns)
{
    GridHost host(makeSheet(numberedRows(200, 4)), allRows(200));
    auto grid = show(host);
    QSignalSpy resets(grid->table()->model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(grid->table()->model(), &QAbstractItemModel::rowsInserted);
    grid->header()->moveSection(3, 0);
    grid->header()->resizeSection(1, 300);
    grid->table()->verticalScrollBar()->setValue(400);

    grid->apply(host.value);
    EXPECT_EQ(resets.count() + inserts.count(), 0);
    EXPECT_EQ(grid->table()->verticalScrollBar()->value(), 400);

    host.value.rows = rowsOf({ 5, 6, 7 });
    grid->apply(host.value);
    EXPECT_EQ(resets.count() + inserts.count(), 0) << "same revision: the old rows stay";
    EXPECT_EQ(grid->table()->model()->rowCount(), 200);

    // The new revision makes the grid take the three rows. It has to do so without a model reset,
    // since the moved and resized columns must survive, while the scroll position returns to the
    // top.
    host.value.revision = QUuid::createUuid();
    grid->apply(host.value);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(grid->table()->model()->rowCount(), 3);
    EXPECT_EQ(grid->table()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid->header()->logicalIndex(0), 3);
    EXPECT_EQ(grid->header()->sectionSize(1), 300);

    // Changing the header flag does reset the model, even with the revision unchanged, and the
    // user's order and widths go with it: column 0 is first again and column 1 drops from 300 to
    // its initial 128.
    host.value.header = true;
    grid->apply(host.value);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(grid->header()->logicalIndex(0), 0);
    EXPECT_EQ(grid->header()->sectionSize(1), 128);
}

// The ruler shows the sheet index plus one, so rows 3, 7 and 12 read 4, 8 and 13. The host
// receives positions 0 and 2, and the copy looks them up in the row list to reach sheet rows 3 and
// 12.
TEST_F(SpreadsheetGridTest, TheRulerNumbersSheetRowsAndCopyReadsThem)
{
    GridHost host(makeSheet(numberedRows(14, 2)), { 3, 7, 12 });
    auto grid = show(host);
    QStringList numbers;
    for (int i = 0; i < 3; ++i)
        numbers.append(grid->ruler()->model()->headerData(i, Qt::Vertical).toString());
    EXPECT_EQ(numbers, (QStringList { "4", "8", "13" }));
    EXPECT_EQ(grid->ruler()->width(), 60);
    EXPECT_EQ(grid->ruler()->sectionSize(0), 29);
    selectRows(*grid, { 0, 2 });
    EXPECT_EQ(host.selection, (std::vector<int> { 0, 2 }));
    grid->copySelection(false);
    ASSERT_EQ(host.copies.size(), 1);
    EXPECT_EQ(host.copies[0], QStringLiteral("r3c0\tr3c1\nr12c0\tr12c1"));
}

TEST_F(SpreadsheetGridTest, CopyKeysFollowTheColumnOrderAndPutTitlesFirstWithShift)
{
    GridHost host(makeSheet({ { "h0", "h1", "h2" }, { "a", "b", "c" }, { "d", "e", "f" } }), { 1, 2 });
    host.value.header = true;
    auto grid = show(host);
    QTest::keyClick(grid->table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(host.copies.isEmpty()) << "nothing selected: nothing copied";

    selectRows(*grid, { 1 });
    QTest::keyClick(grid->table(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(grid->table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Moves column 2 to the front, giving the visual order 2, 0, 1. Titles and cells must both
    // follow it, or the copied headings would stand over the wrong values.
    grid->header()->moveSection(2, 0);
    QTest::keyClick(grid->table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(host.copies, (QStringList { "d\te\tf", "h0\th1\th2\nd\te\tf", "h2\th0\th1\nf\td\te" }));
}

// Fields are separated by tabs, so a tab, a quote or a line break inside a field forces quotes
// around it, with inner quotes doubled. The comma in a,b forces none, since it separates nothing
// here.
TEST_F(SpreadsheetGridTest, CopiedFieldsAreQuotedAsDelimitedRecords)
{
    GridHost host(makeSheet({ { "tab\there", "say \"hi\"", "two\nlines" }, { QString(), "a,b", "plain" } }), { 0, 1 });
    auto grid = show(host);
    selectRows(*grid, { 0, 1 });
    grid->copySelection(false);
    ASSERT_EQ(host.copies.size(), 1);
    const QStringList lines = host.copies[0].split(u'\n');
    EXPECT_TRUE(host.copies[0].startsWith(QStringLiteral("\"tab\there\"\t\"say \"\"hi\"\"\"\t\"two\nlines\"")));
    EXPECT_TRUE(host.copies[0].endsWith(QStringLiteral("\ta,b\tplain")));
}

TEST_F(SpreadsheetGridTest, WithoutAnOnCopyTheGridWritesTheClipboard)
{
    GridHost host(makeSheet({ { "x", "y" } }), { 0 });
    host.value.onCopy = nullptr;
    auto grid = show(host);
    // Emptied first so that text left by an earlier copy cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    selectRows(*grid, { 0 });
    grid->copySelection(false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x\ty"));
}

TEST_F(SpreadsheetGridTest, ContextMenuSelectsAnUnselectedRowAndSendsItsCommands)
{
    GridHost host(makeSheet(numberedRows(6, 2)), allRows(6));
    auto grid = show(host);
    QWidget *viewport = grid->table()->viewport();
    const auto rightClick = [&](int row) {
        const QPoint at = grid->table()->visualRect(grid->table()->model()->index(row, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        grid->menu()->hide();
    };
    // A right click inside the selection keeps all of it, so a command can act on several rows;
    // one outside replaces the selection with the row clicked.
    selectRows(*grid, { 1, 2 });
    rightClick(2);
    EXPECT_EQ(host.selection, (std::vector<int> { 1, 2 }));
    rightClick(4);
    EXPECT_EQ(host.selection, (std::vector<int> { 4 }));

    const QList<QAction *> items = grid->menu()->actions();
    QList<QAction *> commands;
    for (QAction *item : items)
        if (!item->isSeparator())
            commands.append(item);
    ASSERT_EQ(commands.size(), 4);
    // The separator splits the commands: triggering them in order reports csv and markdown with
    // save off, then both with save on.
    EXPECT_TRUE(items[2]->isSeparator());
    for (QAction *command : commands)
        command->trigger();
    using F = XLSXParser::Format;
    EXPECT_EQ(host.commands, (std::vector<std::pair<F, bool>> { { F::csv, false }, { F::markdown, false }, { F::csv, true }, { F::markdown, true } }));

    // Without onCommand the grid has no menu at all, and a right click must then leave the
    // selection as it was, here empty.
    GridHost plain(makeSheet(numberedRows(3, 1)), allRows(3), false);
    auto bare = show(plain);
    EXPECT_EQ(bare->menu(), nullptr);
    const QPoint at = bare->table()->visualRect(bare->table()->model()->index(1, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, bare->table()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(bare->table()->viewport(), &event);
    EXPECT_TRUE(plain.selection.empty());
}

TEST_F(SpreadsheetGridTest, EscapeClearsTheSelectionAndRulerClicksSelectRows)
{
    GridHost host(makeSheet(numberedRows(6, 2)), allRows(6));
    auto grid = show(host);
    QWidget *ruler = grid->ruler()->viewport();
    // x 30 is the middle of the 60 wide ruler, and 14 is about half of a 29 high row.
    const auto rowCentre = [&](int row) { return QPoint(30, grid->ruler()->sectionViewportPosition(row) + 14); };
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier, rowCentre(1));
    EXPECT_EQ(host.selection, (std::vector<int> { 1 }));
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::ControlModifier, rowCentre(3));
    EXPECT_EQ(host.selection, (std::vector<int> { 1, 3 }));
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier, rowCentre(4));
    EXPECT_EQ(host.selection, (std::vector<int> { 4 }));
    QTest::keyClick(grid->table(), Qt::Key_Escape);
    EXPECT_TRUE(host.selection.empty());
}

TEST_F(SpreadsheetGridTest, ClickingACellReportsItsSheetColumnAndTheBoundSelectionIsApplied)
{
    GridHost host(makeSheet(numberedRows(4, 300)), allRows(4));
    // Shows columns 128 up to but not including 256. Model column 1 is therefore sheet column
    // 128+1=129, and the first title is the letter name of index 128: 128-26=102 past the single
    // letters, 102=3*26+24, which gives D and Y.
    host.value.firstColumn = 128;
    host.value.endColumn = 256;
    auto grid = show(host);
    const QRect cell = grid->table()->visualRect(grid->table()->model()->index(2, 1));
    QTest::mouseClick(grid->table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(host.column, 129);
    EXPECT_EQ(grid->table()->model()->columnCount(), 128);
    EXPECT_EQ(grid->table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("DY"));

    // Now the change comes from the host's side. Row 2, the one clicked above, must end up
    // unselected, and applying the selection must not write a different one back.
    host.selection = { 0, 3 };
    grid->apply(host.value);
    EXPECT_TRUE(grid->table()->selectionModel()->isRowSelected(0, {}));
    EXPECT_FALSE(grid->table()->selectionModel()->isRowSelected(2, {}));
    EXPECT_TRUE(grid->table()->selectionModel()->isRowSelected(3, {}));
    EXPECT_EQ(host.selection, (std::vector<int> { 0, 3 }));
}

TEST_F(SpreadsheetGridTest, AutoFitMeasuresTitleAndRowsWithin72And460)
{
    const QString longText(400, u'W');
    GridHost host(makeSheet({ { QString(), longText, "one\ntwo", "ab" }, { QString(), QString(), QString(), QString() } }), { 0, 1 });
    auto grid = show(host);
    const QFontMetricsF metrics(chromeFont(12.5));
    // Column 0 has no text in its rows, so its title A decides, with 36 added; cell text gets 26
    // instead. The 400 wide letters of column 1 run into the upper limit of 460.
    grid->autoFit(0);
    EXPECT_EQ(grid->header()->sectionSize(0), std::max(72, int(std::ceil(metrics.horizontalAdvance(QStringLiteral("A")) + 36))));
    grid->autoFit(1);
    EXPECT_EQ(grid->header()->sectionSize(1), 460);
    grid->autoFit(2);
    EXPECT_EQ(grid->header()->sectionSize(2), std::clamp(int(std::ceil(metrics.horizontalAdvance(QStringLiteral("one \u21B5 two")) + 26)), 72, 460));
    grid->autoFit(7);
    grid->autoFit(-1);
    // A tab becomes a space, and each line break, with CR LF taken as one, becomes a mark with a
    // space on both sides. Two breaks in a row therefore leave two spaces between their marks.
    EXPECT_EQ(SpreadsheetGrid::fittingText(QStringLiteral("a\tb\r\nc\u2028d\n\ne")), QStringLiteral("a b \u21B5 c \u21B5 d \u21B5  \u21B5 e"));
}

TEST_F(SpreadsheetGridTest, ADoubleClickNearADividerFitsTheColumnLeftOfIt)
{
    GridHost host(makeSheet({ { QString(200, u'W'), "x" } }), { 0 });
    auto grid = show(host);
    QWidget *header = grid->header()->viewport();
    const int divider = grid->header()->sectionViewportPosition(0) + grid->header()->sectionSize(0);
    // The miss comes first because a fit would move the divider away from the position computed
    // above. Column 0 starts at its initial 128, so that value shows nothing was fitted.
    QTest::mouseDClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(divider + 7, 10));
    EXPECT_EQ(grid->header()->sectionSize(0), 128) << "7 away is an ordinary double-click";
    QTest::mouseDClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(divider - 6, 10));
    EXPECT_EQ(grid->header()->sectionSize(0), 460);
}

TEST_F(SpreadsheetGridTest, CellsAreCutAgainToANewWidthAndKeepTheirEdges)
{
    GridHost host(makeSheet({ { QString(200, u'W'), QString() }, { QString(), QString() } }), { 0, 1 });
    auto grid = show(host);
    QWidget *viewport = grid->table()->viewport();
    // Counts the pixels in a rectangle that differ from the one at (2, 2), which must be plain
    // background with neither text nor edge. right and bottom are exclusive. It also serves the
    // second row, so both rows need the same background.
    auto inkIn = [](const QImage &image, int left, int right, int top, int bottom) {
        const QRgb background = image.pixel(2, 2);
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                ink += image.pixel(x, y) != background;
        return ink;
    };
    const int rowHeight = SpreadsheetGrid::rowHeight;
    struct Width
    {
        const char *name;
        int width;
    };
    // Narrow, wide, narrow again: each paint cuts the text to the column it shows.
    for (const Width &step : { Width { "narrow", 100 }, Width { "wide", 420 }, Width { "narrow_again", 100 } }) {
        SCOPED_TRACE(step.name);
        grid->header()->resizeSection(0, step.width);
        QApplication::processEvents();
        const QImage image = viewport->grab().toImage();
        EXPECT_GT(inkIn(image, step.width / 2, step.width - 8, 6, rowHeight - 6), 0) << "text reaches the column's far half";
        EXPECT_EQ(inkIn(image, step.width + 2, step.width + 120, 6, rowHeight - 6), 0) << "nothing spills into the next column";
        // The second row's first cell is empty: its right edge is the last pixel column of the
        // section, and its bottom edge the last pixel line, 2*rowHeight-1.
        EXPECT_GT(inkIn(image, step.width - 1, step.width, rowHeight + 4, 2 * rowHeight - 4), 0) << "the empty cell keeps its right edge";
        EXPECT_GT(inkIn(image, 10, step.width - 10, 2 * rowHeight - 1, 2 * rowHeight), 0) << "and its bottom edge";
        EXPECT_EQ(inkIn(image, 10, step.width - 10, rowHeight + 4, 2 * rowHeight - 4), 0) << "inside the empty cell";
    }
}

TEST_F(SpreadsheetGridTest, GrabsAFilteredSheetWithASelection)
{
    std::vector<QStringList> rows { { "Region", "Quarter", "Revenue", "Notes" } };
    const char *regions[] = { "North", "South", "East", "West" };
    for (int i = 0; i < 40; ++i)
        rows.push_back({ regions[i % 4], QStringLiteral("Q%1").arg(i % 4 + 1), QString::number(1000 + i * 37), i % 3 ? QString() : QStringLiteral("Checked") });
    GridHost host(makeSheet(rows), {});
    host.value.header = true;
    // The loop starts at 1 to skip the title row. North is at sheet rows 1, 5, 9 up to 37, and the
    // bound selection of 1 and 2 means positions, that is sheet rows 5 and 9.
    std::vector<int> north;
    for (int i = 1; i < int(rows.size()); ++i)
        if (rows[std::size_t(i)][0] == u"North")
            north.push_back(i);
    host.value.rows = rowsOf(north);
    host.selection = { 1, 2 };
    auto grid = show(host);
    test::keepGrab(*grid, QStringLiteral("grid-filtered-light"));
    grid->setPalette(test::darkPalette());
    test::keepGrab(*grid, QStringLiteral("grid-filtered-dark"));
    EXPECT_TRUE(grid->table()->selectionModel()->isRowSelected(2, {}));
}

} // namespace
} // namespace tolvane
