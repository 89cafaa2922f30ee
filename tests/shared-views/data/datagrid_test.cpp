/*
 * Tests the data grid from its pure rules up to editing by keyboard and mouse. A harness builds
 * the grid from a parsed table, shows it and records what comes back through the callbacks: copied
 * text, errors, selections and sort writes. Without an editor the grid is read-only and the
 * harness keeps the sort; with one, edits, sorting and selection go through the editor and the
 * grid follows, sometimes only after the event loop has run. Grid column 0 holds the row numbers,
 * so data column c is grid column c + 1, and a displayed row can stand for a different stored row.
 */
#include "shared-views/data/datagrid.h"

#include "core/base/localization.h"
#include "shared-views/data/interactivetableheader.h"
#include "shared-views/data/keyboardtableview.h"
#include "shared-views/textviews/tableeditor.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <clocale>

using namespace tolvane;
using Coordinator = DataGrid::Coordinator;

namespace {

// Parses the text with its first line as the headers, so the data rows count from the second line.
DelimitedTable table(const QByteArray &csv, std::uint8_t delimiter = DelimitedTable::comma)
{
    return DelimitedTable::parse(csv, delimiter);
}

// Builds a header line and then one line per row: numbered(2) gives "n,name", "0,r0" and "1,r1".
// The n column starts at 0, while the row numbers shown by the grid start at 1.
QByteArray numbered(int rows)
{
    QByteArray csv = "n,name\n";
    for (int row = 0; row < rows; ++row)
        csv += QByteArray::number(row) + ",r" + QByteArray::number(row) + "\n";
    return csv;
}

// A grid in a shown window, with what it hands out recorded.
struct GridHarness
{
    explicit GridHarness(DelimitedTable shown, TableEditor *editor = nullptr, bool sortable = true) : inputs(std::move(shown))
    {
        inputs.editor = editor;
        inputs.copy = [this](const QString &text) { copied.append(text); };
        inputs.onError = [this](const QString &message) { errors.append(message); };
        inputs.onSelectionChange = [this](const DataGrid::IndexSet &rows) { selections.append(rows); };
        inputs.isDirty = [this] { return dirty; };
        inputs.setDirty = [this](bool value) { dirty = value; };
        // With an editor the sort is read from it and written to it, so the sort member stays
        // empty and tests must ask the editor. Both ways count the writes.
        if (sortable && editor) {
            inputs.sort = [editor] { return editor->currentSort(); };
            inputs.setSort = [this, editor](std::optional<DataGrid::Sort> value) {
                editor->setSort(value);
                ++sortWrites;
            };
        } else if (sortable) {
            inputs.sort = [this] { return sort; };
            inputs.setSort = [this](std::optional<DataGrid::Sort> value) {
                sort = value;
                ++sortWrites;
            };
        }
        // Built in the body, after all members exist, because the callbacks in the inputs already
        // refer to them.
        grid = std::make_unique<DataGrid>(inputs);
        grid->resize(900, 500);
        grid->show();
        // Uses EXPECT because a gtest ASSERT returns from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }

    Coordinator &coordinator() const { return *grid->coordinator(); }
    KeyboardTableView &view() const { return *grid->tableView(); }
    // Takes grid coordinates: column 0 gives the row number and column 1 the first data column.
    QString cell(int row, int column) const { return coordinator().index(row, column).data().toString(); }

    // Selects full rows in one call, replacing the old selection, so that the selection changes
    // once and not once per row.
    void selectRows(std::initializer_list<int> rows)
    {
        QItemSelection selection;
        for (const int row : rows)
            selection.select(coordinator().index(row, 0), coordinator().index(row, coordinator().columnCount() - 1));
        view().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    DataGrid::Inputs inputs;
    std::unique_ptr<DataGrid> grid;
    QStringList copied;
    QStringList errors;
    QList<DataGrid::IndexSet> selections;
    std::optional<DataGrid::Sort> sort;
    int sortWrites = 0;
    bool dirty = false;
};

// Currency signs, percent signs, commas and spaces are dropped, so "15%" is 15 and "£ 1 000" is
// 1000. What remains must be one finite decimal number: "inf" and "nan" are refused, as are
// "1e999", which overflows, hex, brackets and digits outside ASCII.
TEST(DataGridRules, NumericValueFollowsOneCLocaleRule)
{
    const struct
    {
        const char *text;
        std::optional<double> value;
    } rows[] = {
        { "$1,200", 1200 }, { "15%", 15 }, { " 3.5 ", 3.5 }, { "7", 7 }, { "+5", 5 }, { "-2e3", -2000 }, { "€800", 800 }, { "£ 1 000", 1000 },
        { "¥12", 12 }, { "\n4\t", 4 }, { "n/a", std::nullopt }, { "", std::nullopt }, { "  ", std::nullopt }, { "inf", std::nullopt },
        { "nan", std::nullopt }, { "1e999", std::nullopt }, { "(5)", std::nullopt }, { "1.2.3", std::nullopt }, { "0x10", std::nullopt },
        { "+-1", std::nullopt }, { "+", std::nullopt }, { "$", std::nullopt }, { "٣", std::nullopt },
    };
    const auto check = [&] {
        for (const auto &row : rows) {
            SCOPED_TRACE(row.text);
            EXPECT_EQ(Coordinator::numericValue(QString::fromUtf8(row.text)), row.value);
        }
    };
    check();
    // A German locale changes nothing: the comma stays a thousands separator.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Copied into a string, because a later setlocale call may overwrite the text that the
    // returned pointer refers to.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    // If this locale is not installed, setlocale returns null and changes nothing; the second
    // check then covers only the Qt default locale.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    check();
    // The comma is removed instead of read as a decimal point, so "1,5" is 15 even here.
    EXPECT_EQ(Coordinator::numericValue(u"1,5"), 15);
    // Both locales are global to the process and must be put back, or later tests would run under
    // German rules.
    std::setlocale(LC_NUMERIC, numeric.c_str());
    QLocale::setDefault(previous);
}

// The listed widths fit 20 plus 8 per digit with a minimum of 40: two digits would give 36 and
// stay at 40, three give 44, four give 52 and seven give 76.
TEST(DataGridRules, RowNumberWidthGrowsWithTheDigits)
{
    const std::pair<qsizetype, int> rows[] = { { 0, 40 }, { 1, 40 }, { 99, 40 }, { 100, 44 }, { 999, 44 }, { 1000, 52 }, { 9999, 52 }, { 1000000, 76 } };
    for (const auto &[count, width] : rows) {
        SCOPED_TRACE(count);
        EXPECT_EQ(Coordinator::rowNumberWidth(count), width);
    }
}

// A line break turns into an arrow with a space on both sides. "\r\n" counts as one break, two
// breaks in a row leave two spaces between the arrows, a tab becomes a space and U+2028 counts as
// a break.
TEST(DataGridRules, CellsAreMeasuredOnOneLine)
{
    EXPECT_EQ(Coordinator::singleLine(QStringLiteral("a\nb")), QStringLiteral("a ↵ b"));
    EXPECT_EQ(Coordinator::singleLine(QStringLiteral("a\r\nb")), QStringLiteral("a ↵ b"));
    EXPECT_EQ(Coordinator::singleLine(QStringLiteral("a\n\nb")), QStringLiteral("a ↵  ↵ b"));
    EXPECT_EQ(Coordinator::singleLine(QStringLiteral("a\tb\u2028c")), QStringLiteral("a b ↵ c"));
}

// The last two arguments are the column count with the row numbers included, and the row count.
// With 4 and 5, columns 1 to 3 and rows 0 to 4 can be edited. Tab from (3, 0) wraps to (1, 1),
// never to column 0, and Shift+Tab from (1, 3) goes back to (3, 2).
TEST(DataGridRules, EditingMovesWrapAtRowEndsAndStopAtTheEdges)
{
    using Move = Coordinator::Move;
    using Target = std::optional<std::pair<int, int>>;
    const struct
    {
        const char *name;
        Move move;
        int column, row;
        Target target;
    } rows[] = {
        { "next column", Move::nextColumn, 1, 0, std::pair { 2, 0 } },
        { "tab wraps to the next row", Move::nextColumn, 3, 0, std::pair { 1, 1 } },
        { "tab on the last cell", Move::nextColumn, 3, 4, std::nullopt },
        { "shift-tab wraps back", Move::previousColumn, 1, 3, std::pair { 3, 2 } },
        { "shift-tab on row 0", Move::previousColumn, 1, 0, std::nullopt },
        { "previous column", Move::previousColumn, 3, 2, std::pair { 2, 2 } },
        { "next row", Move::nextRow, 2, 1, std::pair { 2, 2 } },
        { "next row at the end", Move::nextRow, 2, 4, std::nullopt },
        { "previous row", Move::previousRow, 2, 1, std::pair { 2, 0 } },
        { "previous row at the top", Move::previousRow, 2, 0, std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Coordinator::moveTarget(row.move, row.column, row.row, 4, 5), row.target);
    }
    // With only the row-number column, or with no rows, there is no cell to go to, whatever the
    // starting point.
    EXPECT_EQ(Coordinator::moveTarget(Move::nextColumn, 1, 0, 1, 5), std::nullopt);
    EXPECT_EQ(Coordinator::moveTarget(Move::nextColumn, 1, 0, 4, 0), std::nullopt);
}

// A tab outside quotes means tab-separated text, even if the table itself uses commas. A tab
// inside quotes is part of a value and must not switch the delimiter. Without any tab the table's
// own delimiter stays.
TEST(DataGridRules, PasteDelimiterSwitchesToTabsOnlyOutsideQuotes)
{
    EXPECT_EQ(Coordinator::pasteDelimiter(QStringLiteral("a,b"), DelimitedTable::comma), DelimitedTable::comma);
    EXPECT_EQ(Coordinator::pasteDelimiter(QStringLiteral("a\tb"), DelimitedTable::comma), DelimitedTable::tab);
    EXPECT_EQ(Coordinator::pasteDelimiter(QStringLiteral("\"a\tb\",c"), DelimitedTable::comma), DelimitedTable::comma);
    EXPECT_EQ(Coordinator::pasteDelimiter(QStringLiteral("a,b"), DelimitedTable::tab), DelimitedTable::tab);
}

TEST(DataGrid, CellFontsHaveDigitsOfOneWidth)
{
    GridHarness grid(table(numbered(3)));
    // Compares a narrow digit with a wide one. In a proportional font "1111" is often shorter than
    // "8888", and numbers in a column would not line up.
    for (const QFont &font : { grid.coordinator().font(), grid.coordinator().rowNumFont() }) {
        const QFontMetricsF metrics(font);
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QStringLiteral("1111")), metrics.horizontalAdvance(QStringLiteral("8888")));
    }
    EXPECT_EQ(grid.coordinator().font().pixelSize(), 12);
}

// An empty table still has two grid columns, so the header is never without a data column. The
// display title is empty while the user role gives "0".
TEST(DataGrid, EmptyTableShowsTheRowNumbersAndOneUntitledColumn)
{
    GridHarness grid(table(""));
    EXPECT_EQ(grid.coordinator().rowCount(), 0);
    EXPECT_EQ(grid.coordinator().columnCount(), 2);
    EXPECT_EQ(grid.coordinator().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("#"));
    EXPECT_EQ(grid.coordinator().headerData(1, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("0"));
    EXPECT_EQ(grid.coordinator().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
}

// Crossing from 99 to 100 rows shows that the width rule reaches the real header and is not just a
// function on its own.
TEST(DataGrid, ColumnWidthsFollowTheSampledCells)
{
    GridHarness rows99(table(numbered(99)));
    EXPECT_EQ(rows99.grid->header()->sectionSize(0), 40);
    GridHarness rows100(table(numbered(100)));
    EXPECT_EQ(rows100.grid->header()->sectionSize(0), 44);

    QByteArray csv = "Id,Text,Lines\n1," + QByteArray(300, 'w') + ",\"one\ntwo\"\n";
    GridHarness grid(table(csv));
    // Column widths are held between 72 and 460: the short "Id" column is raised to the minimum
    // and the 300 letters are cut to the maximum.
    EXPECT_EQ(grid.grid->header()->sectionSize(1), 72);
    EXPECT_EQ(grid.grid->header()->sectionSize(2), 460);
    const QFontMetricsF metrics(grid.coordinator().font());
    // The cell with a break is measured as one line with the arrow in it, plus 26 of padding. The
    // title gets 36, and the wider of the two wins before the limits apply.
    const int lines = int(std::ceil(metrics.horizontalAdvance(QStringLiteral("one ↵ two")))) + 26;
    EXPECT_EQ(grid.grid->header()->sectionSize(3), std::clamp(std::max(lines, int(std::ceil(metrics.horizontalAdvance(QStringLiteral("Lines")) + 36))), 72, 460));
}

// Empty cells do not count. In the first row 4 of 5 filled cells are numbers, exactly 0.8, which
// is enough; 4 of 6 is about 0.67 and is not. A lone number is too little evidence, and "inf" and
// "nan" are not numbers here.
TEST(DataGrid, NumericColumnsNeedFourFifthsOfTheirSampledValues)
{
    const struct
    {
        const char *name;
        QByteArray column;
        bool numeric;
    } rows[] = {
        { "four of five", "\"$1,200\"\n15%\n 3.5 \n7\nn/a\n\"\"\n", true },
        { "four of six", "\"$1,200\"\n15%\n 3.5 \n7\nn/a\nn/a\n", false },
        { "a single number", "7\n", false },
        { "inf and nan", "inf\nnan\n1\n", false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        GridHarness grid(table("value\n" + row.column));
        // The set holds data columns, so the first one is 0, while the header asks for grid column
        // 1.
        EXPECT_EQ(grid.coordinator().numericColumns().contains(0), row.numeric);
        const auto alignment = grid.coordinator().headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(bool(alignment & Qt::AlignRight), row.numeric);
    }
}

TEST(DataGrid, RowsKeepTheirStoredNumbersAndAStaleOrderShowsNothing)
{
    GridHarness grid(table(numbered(3)));
    DataGrid::Inputs next = grid.inputs;
    // Maps displayed rows to stored ones. Displayed row 0 is stored row 2, so it shows the number
    // 3 and the name "r2". A filter or sort computed for an older table can leave an index like 7
    // behind.
    next.indices = QList<qsizetype> { 2, 0, 7 };
    next.revision = 1;
    grid.grid->update(next);
    ASSERT_EQ(grid.coordinator().rowCount(), 3);
    EXPECT_EQ(grid.cell(0, 0), QStringLiteral("3"));
    EXPECT_EQ(grid.cell(0, 2), QStringLiteral("r2"));
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("1"));
    // Row 7 is past the table: empty, never copied, selected or counted.
    EXPECT_EQ(grid.cell(2, 0), QString());
    EXPECT_EQ(grid.cell(2, 1), QString());
    EXPECT_FALSE(grid.coordinator().flags(grid.coordinator().index(2, 1)) & Qt::ItemIsEditable);
    grid.selectRows({ 0, 2 });
    ASSERT_FALSE(grid.selections.isEmpty());
    // The callback reports stored rows, not displayed ones: displayed row 0 arrives as 2, and the
    // stale row is left out.
    EXPECT_EQ(grid.selections.last(), (DataGrid::IndexSet { 2 }));
    grid.grid->coordinator()->copySelection(false);
    EXPECT_EQ(grid.copied.last(), QStringLiteral("2\tr2"));
}

TEST(DataGrid, CopyFollowsTheDisplayedColumnOrder)
{
    QByteArray csv = "A,B\n";
    for (int row = 0; row < 8; ++row)
        csv += "a" + QByteArray::number(row) + ",b" + QByteArray::number(row) + "\n";
    GridHarness grid(table(csv));
    // In a read-only grid the move changes only the display, so copied text has to follow the
    // visual order while the table keeps its own.
    grid.grid->header()->moveSection(2, 1);
    ASSERT_EQ(grid.grid->header()->logicalIndex(1), 2);
    // Selected in reverse, but the copy below runs from top to bottom: row 2 comes before row 5.
    grid.selectRows({ 5, 2 });
    // Shift adds the title line to the copy.
    QTest::keyClick(&grid.view(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(grid.copied.size(), 1);
    EXPECT_EQ(grid.copied.last(), QStringLiteral("B\tA\nb2\ta2\nb5\ta5"));

    grid.coordinator().copyClickedCell(3, 1);
    EXPECT_EQ(grid.copied.last(), QStringLiteral("b3"));
    // A clicked row outside the selection is copied alone; inside, the whole selection.
    grid.coordinator().copyClickedRows(7, false);
    EXPECT_EQ(grid.copied.last(), QStringLiteral("b7\ta7"));
    grid.coordinator().copyClickedRows(2, true);
    EXPECT_EQ(grid.copied.last(), QStringLiteral("B\tA\nb2\ta2\nb5\ta5"));
}

TEST(DataGrid, KeysActOnTheSelectionOnly)
{
    GridHarness grid(table(numbered(5)));
    grid.view().setFocus();
    // With nothing selected, neither copy shortcut may call the copy callback, as that would
    // replace the user's clipboard with nothing.
    QTest::keyClick(&grid.view(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&grid.view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(grid.copied.isEmpty());

    QTest::keyClick(&grid.view(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid.view().selectionModel()->selectedRows().size(), 5);
    QTest::keyClick(&grid.view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(grid.copied.size(), 1);
    QTest::keyClick(&grid.view(), Qt::Key_Escape);
    EXPECT_FALSE(grid.view().selectionModel()->hasSelection());

    QTest::keyClick(&grid.view(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grid.view().selectionModel()->selectedRows(), (QModelIndexList { grid.coordinator().index(4, 0) }));
    QTest::keyClick(&grid.view(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid.view().selectionModel()->selectedRows(), (QModelIndexList { grid.coordinator().index(0, 0) }));

    GridHarness empty(table("a,b\n"));
    // A table with headers but no rows has nothing to select, so the action is off.
    EXPECT_FALSE(empty.view().canSelectAll());
}

// In a tool window Ctrl+Down is not taken by the grid, so the selection must not jump to the last
// row.
TEST(DataGrid, JumpsToTheEndsAreLeftToThePanelsOwnKeys)
{
    GridHarness grid(table(numbered(5)));
    grid.grid->setWindowFlag(Qt::Tool);
    // Changing a window flag hides the widget, so it has to be shown again.
    grid.grid->show();
    grid.selectRows({ 2 });
    QTest::keyClick(&grid.view(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_NE(grid.view().selectionModel()->selectedRows(), (QModelIndexList { grid.coordinator().index(4, 0) }));
}

TEST(DataGrid, HeaderClicksWriteTheSortAndTheRowNumbersNeverSort)
{
    GridHarness grid(table(numbered(5)));
    InteractiveTableHeader &header = *grid.grid->header();
    // 20 pixels into the section keeps the click clear of the divider, where it would mean
    // resizing.
    const QPoint name(header.sectionViewportPosition(2) + 20, header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, name);
    ASSERT_TRUE(grid.sort);
    // The sort names the data column, 1, while the header's indicator below names the grid column,
    // 2. A first click sorts ascending and a second one descending.
    EXPECT_EQ(*grid.sort, (DataGrid::Sort { 1, true }));
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, name);
    EXPECT_EQ(*grid.sort, (DataGrid::Sort { 1, false }));
    const int writes = grid.sortWrites;
    // Ten pixels from the left edge lies in the row-number column, which is at least 40 wide. The
    // click writes no sort and leaves the indicator where it was.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(10, header.height() / 2));
    EXPECT_EQ(grid.sortWrites, writes);
    EXPECT_EQ(header.sortIndicatorSection(), 2);
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::DescendingOrder);

    // The caller's sort shows on reload.
    DataGrid::Inputs next = grid.inputs;
    // Set after the inputs were copied and still picked up, because the inputs hold a function
    // that reads the sort and not its value.
    grid.sort = DataGrid::Sort { 0, true };
    next.revision = 1;
    grid.grid->update(next);
    EXPECT_EQ(header.sortIndicatorSection(), 1);
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST(DataGrid, DividerDoubleClickAutoFitsTheFirstColumnThere)
{
    QByteArray csv = "a,b,c\n";
    for (int row = 0; row < 100; ++row)
        csv += "x,y,z\n";
    // The wide cell is the 101st row. A sample of 64 rows misses it, so the column starts out
    // narrow.
    csv += "x," + QByteArray(200, 'W') + ",z\n";
    GridHarness grid(table(csv));
    InteractiveTableHeader &header = *grid.grid->header();
    header.resizeSection(2, 90);
    const int edge = header.sectionViewportPosition(2) + header.sectionSize(2);
    // A divider can be grabbed a little past its edge, and there it still belongs to the column on
    // its left: 5 pixels beyond is a hit and 7 is not.
    EXPECT_EQ(header.columnIndex(edge + 5), 2);
    EXPECT_EQ(header.columnIndex(edge + 7), std::nullopt);
    const int writes = grid.sortWrites;
    QTest::mouseDClick(header.viewport(), Qt::LeftButton, {}, QPoint(edge - 2, header.height() / 2));
    // Sampling 500 rows finds the wide cell past the first 64.
    EXPECT_EQ(header.sectionSize(2), 460);
    // The neighbour keeps the width from the first 64 rows, so the double click touched only its
    // own column. The data column here is 2, the grid column 3.
    EXPECT_EQ(header.sectionSize(3), grid.coordinator().fitWidth(2, QStringLiteral("c"), 64));
    // The first press of a double click may pass as a click on the title, so one sort write is
    // tolerated but not two.
    EXPECT_LE(grid.sortWrites - writes, 1);
}

// Tried from both sides: moving the row numbers away, and moving another column in front of them.
// Both times visual position 0 must again hold column 0.
TEST(DataGrid, TheRowNumberColumnNeverMoves)
{
    GridHarness grid(table(numbered(3)));
    InteractiveTableHeader &header = *grid.grid->header();
    header.moveSection(0, 2);
    EXPECT_EQ(header.logicalIndex(0), 0);
    header.moveSection(2, 0);
    EXPECT_EQ(header.logicalIndex(0), 0);
}

// Updating with the same revision leaves the selection alone. A new revision means the rows may be
// different ones, and a read-only grid has no editor to restore the selection from.
TEST(DataGrid, ANewRevisionClearsAReadOnlySelection)
{
    GridHarness grid(table(numbered(4)));
    grid.selectRows({ 1 });
    DataGrid::Inputs same = grid.inputs;
    grid.grid->update(same);
    EXPECT_TRUE(grid.view().selectionModel()->hasSelection());
    same.revision = 1;
    grid.grid->update(same);
    EXPECT_FALSE(grid.view().selectionModel()->hasSelection());
}

class EditableGridTest : public ::testing::Test
{
protected:
    // Declared before the grid, which holds a pointer to it, so the grid is destroyed first.
    TableEditor editor { table("a,b\n1,2\n3,4\n5,6\n") };
    GridHarness grid { editor.table(), &editor };
};

TEST_F(EditableGridTest, PasteAppendsRowsAndSelectsThem)
{
    const struct
    {
        const char *name;
        QString text;
        QList<QStringList> rows;
    } cases[] = {
        { "commas", QStringLiteral("a,b\n1,2"), { { "a", "b" }, { "1", "2" } } },
        { "tabs", QStringLiteral("a\tb\n1\t2"), { { "a", "b" }, { "1", "2" } } },
        { "quoted tab", QStringLiteral("\"x\ty\",z"), { { "x\ty", "z" } } },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Clears what the previous case selected, so that the cases do not influence one another.
        // The table itself keeps growing, hence the count taken afresh.
        editor.setSelection({});
        const qsizetype before = editor.table().rowCount();
        grid.coordinator().paste(row.text);
        ASSERT_EQ(editor.table().rowCount(), before + row.rows.size());
        for (qsizetype at = 0; at < row.rows.size(); ++at)
            EXPECT_EQ(editor.table().row(before + at), row.rows.at(at));
        DataGrid::IndexSet inserted;
        for (qsizetype at = 0; at < row.rows.size(); ++at)
            inserted.append(before + at);
        // The selection holds the new rows only. With 3 rows before and 2 pasted, it is rows 3 and
        // 4.
        EXPECT_EQ(editor.selection(), inserted);
        EXPECT_EQ(grid.view().selectionModel()->selectedRows().size(), row.rows.size());
    }
}

// A pasted row that is wider than the table adds columns instead of losing values; a new column
// gets a title with its number, here 3. Text with an unclosed quote adds nothing and is reported
// once.
TEST_F(EditableGridTest, PasteWidensTheTableAndReportsBadQuotes)
{
    grid.coordinator().paste(QStringLiteral("x,y,z"));
    EXPECT_EQ(editor.table().headers().size(), 3);
    EXPECT_EQ(editor.table().originalHeaders().at(2), localizedString("table.new_column").arg(3));
    EXPECT_EQ(grid.coordinator().columnCount(), 4);

    const qsizetype rows = editor.table().rowCount();
    grid.coordinator().paste(QStringLiteral("\"open,1"));
    EXPECT_EQ(editor.table().rowCount(), rows);
    ASSERT_EQ(grid.errors.size(), 1);
    EXPECT_EQ(grid.errors.first(), DelimitedTable::ParseError().description());
}

TEST_F(EditableGridTest, KeysEditDeleteAndDuplicateThroughTheEditor)
{
    grid.view().setFocus();
    grid.selectRows({ 1 });
    EXPECT_EQ(editor.selection(), (DataGrid::IndexSet { 1 }));
    // The copy goes directly below its source: row 1 is "3,4", and row 2 then holds the same
    // values.
    QTest::keyClick(&grid.view(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(editor.table().rowCount(), 4);
    EXPECT_EQ(editor.table().row(2), (QStringList { "3", "4" }));
    QTest::keyClick(&grid.view(), Qt::Key_Delete);
    EXPECT_EQ(editor.table().rowCount(), 3);
    EXPECT_EQ(grid.coordinator().rowCount(), 3);

    grid.selectRows({ 0 });
    // Shift+Return must not open an editor, only plain Return does.
    QTest::keyClick(&grid.view(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(grid.view().isEditingCell());
    QTest::keyClick(&grid.view(), Qt::Key_Return);
    ASSERT_TRUE(grid.view().isEditingCell());
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("new"));
    // The dirty flag is already set while typing, before the value has been committed to the
    // table.
    EXPECT_TRUE(grid.dirty);
    // Tab commits and goes on to the next cell of the row, in a new field: the
    // committed one may still be closing when the next one opens.
    const QPointer<QLineEdit> committed = field;
    const auto nextField = [&] {
        auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return grid.view().isEditingCell() && focused != nullptr && focused != committed.data() ? focused : nullptr;
    };
    // The editor opens in data column 0, which is grid column 1, so Tab leads to grid column 2 in
    // the same row.
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_TRUE(test::waitUntil([&] { return nextField() != nullptr; }));
    EXPECT_EQ(editor.table().value(0, 0), QStringLiteral("new"));
    EXPECT_EQ(grid.view().currentIndex().column(), 2);
    EXPECT_EQ(grid.view().currentIndex().row(), 0);

    // Return commits and goes down the column.
    field = nextField();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("down"));
    QTest::keyClick(field, Qt::Key_Return);
    // Waits for both conditions, because the current row may change before the next editor is
    // open.
    ASSERT_TRUE(test::waitUntil([&] { return grid.view().isEditingCell() && grid.view().currentIndex().row() == 1; }));
    EXPECT_EQ(editor.table().value(0, 1), QStringLiteral("down"));
    EXPECT_EQ(grid.view().currentIndex().column(), 2);
}

TEST_F(EditableGridTest, RowNumbersNeverEditAndUndoShowsAtOnce)
{
    const QModelIndex number = grid.coordinator().index(0, 0);
    const QRect rect = grid.view().visualRect(number);
    QTest::mouseDClick(grid.view().viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_FALSE(grid.view().isEditingCell());

    editor.setValue(QStringLiteral("changed"), 2, 1);
    // Edits made directly in the editor reach the grid through the event loop, so the test has to
    // wait and cannot read the cell at once. Grid column 2 is data column 1.
    ASSERT_TRUE(test::waitUntil([&] { return grid.cell(2, 2) == QStringLiteral("changed"); }));
    editor.history().undoManager().undo();
    EXPECT_TRUE(test::waitUntil([&] { return grid.cell(2, 2) == QStringLiteral("6"); }));
}

// In an editable grid, dragging a column changes the table and not just the view.
TEST_F(EditableGridTest, ColumnsMoveThroughTheEditorAndTheHeaderMenuFollowsTheMode)
{
    InteractiveTableHeader &header = *grid.grid->header();
    header.resizeSection(1, 150);
    header.moveSection(1, 2);
    EXPECT_EQ(editor.table().originalHeaders(), (QStringList { "b", "a" }));
    // The header's own order is back to normal after the move: the data was reordered instead, so
    // visual and logical positions must agree, or the column would move twice on screen.
    EXPECT_EQ(header.logicalIndex(1), 1);
    EXPECT_EQ(grid.coordinator().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("b"));
    // The width travels with the column: 150 was set on "a", which is now grid column 2.
    EXPECT_EQ(header.sectionSize(2), 150);

    std::unique_ptr<QMenu> menu(grid.coordinator().headerMenu(1));
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (const QAction *action : menu->actions())
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(titles,
        (QStringList { localizedString("table.insert_column_left"), localizedString("table.insert_column_right"), localizedString("table.delete_column"),
            QStringLiteral("-"), localizedString("table.autofit_column") }));
    // The row-number column gets no menu at all, so the caller has to expect null.
    EXPECT_EQ(grid.coordinator().headerMenu(0), nullptr);
    // The second entry inserts to the right of "b", the clicked column, so the new one lands
    // between "b" and "a".
    menu->actions().at(1)->trigger();
    EXPECT_EQ(editor.table().originalHeaders(), (QStringList { "b", localizedString("table.new_column").arg(3), "a" }));

    // Without an editor the entries that change columns are absent, and no separator is left over.
    GridHarness readOnly(table("a,b\n1,2\n"));
    std::unique_ptr<QMenu> plain(readOnly.coordinator().headerMenu(1));
    ASSERT_EQ(plain->actions().size(), 1);
    EXPECT_EQ(plain->actions().first()->text(), localizedString("table.autofit_column"));
}

TEST_F(EditableGridTest, DoubleClickOnATitleRenamesAndTakesBackItsSort)
{
    InteractiveTableHeader &header = *grid.grid->header();
    const QPoint title(header.sectionViewportPosition(1) + 20, header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, title);
    ASSERT_TRUE(editor.currentSort());
    QTest::mouseDClick(header.viewport(), Qt::LeftButton, {}, title);
    // The clicks that lead to a double click also count as title clicks and sort. Renaming undoes
    // that, so the table ends up unsorted and the indicator is gone.
    EXPECT_EQ(editor.currentSort(), std::nullopt);
    EXPECT_EQ(header.sortIndicatorSection(), -1);
    QLineEdit *field = header.renameField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("a"));

    // Same text: nothing committed.
    const qint64 version = editor.mutationVersion();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(editor.mutationVersion(), version);
    // The field closes later than the key press, so the next rename waits until it has gone.
    EXPECT_TRUE(test::waitUntil([&] { return header.renameField() == nullptr; }));

    QTest::mouseDClick(header.viewport(), Qt::LeftButton, {}, title);
    field = header.renameField();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("alpha"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(editor.table().originalHeaders().first(), QStringLiteral("alpha"));
    EXPECT_TRUE(test::waitUntil([&] { return grid.coordinator().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("alpha"); }));

    // The row numbers never rename.
    QTest::mouseDClick(header.viewport(), Qt::LeftButton, {}, QPoint(10, header.height() / 2));
    EXPECT_EQ(header.renameField(), nullptr);
}

// Only the editor's selection is set, and the edit then causes a reload. Unlike a read-only grid,
// the view must come back with row 2 selected.
TEST_F(EditableGridTest, AReloadRestoresTheEditorsSelection)
{
    editor.setSelection({ 2 });
    editor.setValue(QStringLiteral("x"), 0, 0);
    ASSERT_TRUE(test::waitUntil([&] { return grid.view().selectionModel()->hasSelection(); }));
    EXPECT_EQ(grid.view().selectionModel()->selectedRows(), (QModelIndexList { grid.coordinator().index(2, 0) }));
}

} // namespace
