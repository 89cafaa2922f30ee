/*
 * Runs a TableEditor over small parsed CSV texts and checks the table, the column identities, the
 * selection, the shown rows and the undo history it leaves behind. Edits go in through the
 * editor's own methods, while undo and redo go through the manager inside its history, so both
 * routes must agree on the same state. Row numbers in a selection or in the indices are positions
 * in the file, not on the screen. Filtering also has an asynchronous route, refreshIndices, whose
 * outcome arrives in a callback that the tests wait for.
 */
#include "shared-views/textviews/tableeditor.h"

#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tolvane;

namespace {

using Rows = QList<qsizetype>;

// The first line of the text becomes the headers, so row 0 is the second line. An empty text gives
// a table with no headers at all.
DelimitedTable table(const char *text)
{
    return DelimitedTable::parse(QString::fromUtf8(text), DelimitedTable::comma);
}

// One column of single letters, a to h: rows 0 to 7.
constexpr const char *letters = "c\na\nb\nc\nd\ne\nf\ng\nh\n";

// Every dirtiness report of an editor's history.
struct DirtyLog
{
    // The callback keeps the address of this object, so a log has to stay where it was made for as
    // long as the history may report.
    explicit DirtyLog(TableEditor &editor)
    {
        editor.history().onDirtyChange = [this](bool dirty) { reports.push_back(dirty); };
    }
    std::vector<bool> reports;
};

QStringList cells(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

void undo(TableEditor &editor)
{
    editor.history().undoManager().undo();
}

void redo(TableEditor &editor)
{
    editor.history().undoManager().redo();
}

TEST(TableEditor, HeaderOnAnEmptyTableCreatesTheFirstColumn)
{
    // With no columns, position 1 is refused without an undo step, while position 0 creates a
    // column with identity 0. A single undo leaves the table without headers again.
    TableEditor editor(table(""));
    ASSERT_TRUE(editor.table().headers().isEmpty());
    editor.setHeader(QStringLiteral("b"), 1);
    EXPECT_TRUE(editor.table().headers().isEmpty()) << "only position 0 exists on an empty table";
    EXPECT_FALSE(editor.history().undoManager().canUndo());
    editor.setHeader(QStringLiteral("a"), 0);
    EXPECT_EQ(editor.table().headers(), QStringList { QStringLiteral("a") });
    EXPECT_EQ(editor.columnIDs(), QList<int> { 0 });
    undo(editor);
    EXPECT_TRUE(editor.table().headers().isEmpty());
}

TEST(TableEditor, RenameRecordsOnlyRealChangesAndUndoRestoresTheSelection)
{
    TableEditor editor(table("a,b\n1,2\n3,4\n"));
    DirtyLog log(editor);
    // Column 0 is already called "a", so nothing is recorded.
    editor.setHeader(QStringLiteral("a"), 0);
    EXPECT_FALSE(editor.history().undoManager().canUndo());
    editor.setSelection({ 1 });
    editor.setHeader(QStringLiteral("renamed"), 0);
    // Moves the selection away after the rename, so that the undo has something to restore: row 1,
    // which was selected when the rename happened.
    editor.setSelection({ 0 });
    undo(editor);
    EXPECT_EQ(editor.table().originalHeaders(), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    EXPECT_EQ(editor.selection(), Rows { 1 });
    redo(editor);
    EXPECT_EQ(editor.table().originalHeaders().first(), QStringLiteral("renamed"));
    EXPECT_EQ(editor.selection(), Rows { 1 }) << "redo restores the selection after the change";
    // The rename reports true, the undo false and the redo true. The rename to the same name and
    // the selection changes add no report.
    EXPECT_EQ(log.reports, (std::vector<bool> { true, false, true }));
}

TEST(TableEditor, GuardsRefuseWithoutAStep)
{
    TableEditor one(table("only\n1\n"));
    // Five calls that must change nothing: removing the only column, moving a column onto itself,
    // writing the value already there, then writing to row 1 and to column 1 of a table with one
    // row and one column. The mutation version stays 0 as well as the history.
    one.removeColumn(0);
    one.moveColumn(0, 0);
    one.setValue(QStringLiteral("1"), 0, 0);
    one.setValue(QStringLiteral("x"), 1, 0);
    one.setValue(QStringLiteral("x"), 0, 1);
    EXPECT_EQ(one.table().headers().size(), 1);
    EXPECT_FALSE(one.history().undoManager().canUndo());
    EXPECT_EQ(one.mutationVersion(), 0);
}

TEST(TableEditor, SortFollowsItsColumnByIdentity)
{
    TableEditor editor(table("a,b,c\n1,x,3\n2,y,1\n3,z,2\n"));
    // Column 2 holds 3, 1, 2 from top to bottom, so ascending order shows rows 1, 2, 0.
    editor.setSort(DelimitedTable::Sort { 2, true });
    EXPECT_EQ(editor.indices(), (Rows { 1, 2, 0 }));
    EXPECT_FALSE(editor.history().undoManager().canUndo()) << "sorting is not an undo step";
    // The sort names a position but follows the column's identity. Moving column 2 to the front
    // makes the identities 2, 0, 1 and the sort position 0; the insert before it then takes
    // identity 3 and pushes the sort to position 1.
    editor.moveColumn(2, 0);
    EXPECT_EQ(editor.currentSort(), (DelimitedTable::Sort { 0, true }));
    editor.insertColumn(0, QStringLiteral("new"));
    EXPECT_EQ(editor.currentSort(), (DelimitedTable::Sort { 1, true }));
    EXPECT_EQ(editor.columnIDs(), (QList<int> { 3, 2, 0, 1 }));
    // Position 1 now holds identity 2, the sorted column, so the sort goes away with it.
    editor.removeColumn(1);
    EXPECT_FALSE(editor.currentSort());
    EXPECT_FALSE(editor.indices()) << "no query and no sort: every row in file order";
    undo(editor);
    EXPECT_EQ(editor.currentSort(), (DelimitedTable::Sort { 1, true })) << "undo brings the column back with its identity";
    // This second undo takes back the insert and leaves 2, 0, 1. Position 9 lies past the end, so
    // the next column goes last, and it gets 4 because 3 was already given to the undone column.
    undo(editor);
    editor.insertColumn(9, QStringLiteral("end"));
    EXPECT_EQ(editor.columnIDs(), (QList<int> { 2, 0, 1, 4 })) << "identities are never reused";
}

TEST(TableEditor, EditsDeselectRowsTheFilterHides)
{
    TableEditor editor(table("name\napple\nbanana\napricot\n"));
    editor.setSelection({ 0, 1, 2 });
    editor.setQuery(QStringLiteral("ap"));
    EXPECT_EQ(editor.selection(), (Rows { 0, 1, 2 })) << "setting the query does not re-project";
    // The edit is what applies the waiting query. "apple pie" and "apricot" contain "ap", "banana"
    // does not, so row 1 is hidden and also leaves the selection.
    editor.setValue(QStringLiteral("apple pie"), 0, 0);
    EXPECT_EQ(editor.indices(), (Rows { 0, 2 }));
    EXPECT_EQ(editor.selection(), (Rows { 0, 2 }));
}

TEST(TableEditor, AppendRowOnAnEmptyTableMakesAColumnAndSelectsTheRow)
{
    TableEditor editor(table(""));
    editor.appendRow();
    EXPECT_EQ(editor.table().headers().size(), 1);
    EXPECT_EQ(editor.table().rowCount(), 1);
    EXPECT_EQ(editor.columnIDs(), QList<int> { 0 });
    EXPECT_EQ(editor.selection(), Rows { 0 });
    // One empty header line and one empty row, each closed by CRLF.
    EXPECT_EQ(editor.table().serialized(), QStringLiteral("\r\n\r\n"));
}

TEST(TableEditor, PasteWidensWithNamedColumnsAfterTheLastSelectedRow)
{
    // The string tables are needed only while the insert names its new columns. The names are
    // stored in the table as text, so they stay after the reset.
    std::optional<test::InstalledStringTables> tables(std::in_place);
    TableEditor editor(table("a,b,c\n1,2,3\n4,5,6\n7,8,9\n"));
    editor.setSelection({ 0, 1 });
    // Row 1 is the last selected row, so the new rows become 2 and 3. The widest pasted row has
    // five cells, which adds two columns numbered from 1 by position: 4 and 5. The short row "u"
    // is filled up with empty cells, and the old row 2 moves to 4. One undo takes back rows and
    // columns together.
    const auto inserted = editor.insertRows({ cells({ "p", "q", "r", "s", "t" }), cells({ "u" }) }, true);
    tables.reset();
    EXPECT_EQ(inserted, (Rows { 2, 3 }));
    EXPECT_EQ(editor.selection(), (Rows { 2, 3 }));
    const QString format = QStringLiteral("Column %1");
    EXPECT_EQ(editor.table().originalHeaders(), (QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), format.arg(4), format.arg(5) }));
    EXPECT_EQ(editor.columnIDs(), (QList<int> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(editor.table().row(3), (QStringList { QStringLiteral("u"), QString(), QString(), QString(), QString() }));
    EXPECT_EQ(editor.table().value(4, 0), QStringLiteral("7"));
    undo(editor);
    EXPECT_EQ(editor.table().headers().size(), 3);
    EXPECT_EQ(editor.table().rowCount(), 3);
    EXPECT_EQ(editor.selection(), (Rows { 0, 1 }));
}

TEST(TableEditor, DuplicateCopiesInDisplayOrderAfterTheLastSelectedRow)
{
    TableEditor editor(table("n\n0\n9\n2\n3\n1\n"));
    // The values 0, 9, 2, 3, 1 sort to the row order 0, 4, 2, 3, 1. The copies follow that order,
    // but they are placed by file position: after row 4, the highest one selected.
    editor.setSort(DelimitedTable::Sort { 0, true });
    editor.setSelection({ 1, 4 });
    const auto copies = editor.duplicateSelectedRows();
    EXPECT_EQ(copies, (Rows { 5, 6 }));
    EXPECT_EQ(editor.selection(), (Rows { 5, 6 }));
    EXPECT_EQ(editor.table().value(5, 0), QStringLiteral("1")) << "row 4 shows before row 1 in the sort";
    EXPECT_EQ(editor.table().value(6, 0), QStringLiteral("9"));

    TableEditor hidden(table("n\nx\ny\n"));
    hidden.setQuery(QStringLiteral("y"));
    // setQuery leaves the indices alone, so setting the sort, even to none, is what applies "y"
    // and hides row 0. The selected row is then not on show, and nothing is copied.
    hidden.setSort(std::nullopt);
    ASSERT_EQ(hidden.indices(), Rows { 1 });
    hidden.setSelection({ 0 });
    EXPECT_TRUE(hidden.duplicateSelectedRows().isEmpty());
    EXPECT_FALSE(hidden.history().undoManager().canUndo());
}

TEST(TableEditor, DeleteRemovesEveryRangeAndOneUndoBringsThemBack)
{
    TableEditor editor(table(letters));
    // The rows are given out of order and form two ranges, 2 to 3 and 7, holding c, d and h. Later
    // the undo has to give the selection back in ascending order.
    editor.setSelection({ 7, 2, 3 });
    editor.deleteSelectedRows();
    EXPECT_TRUE(editor.selection().isEmpty());
    ASSERT_EQ(editor.table().rowCount(), 5);
    QStringList left;
    for (qsizetype row = 0; row < editor.table().rowCount(); ++row)
        left.append(editor.table().value(row, 0));
    EXPECT_EQ(left.join(QString()), QStringLiteral("abefg"));
    undo(editor);
    EXPECT_EQ(editor.table().serialized(), table(letters).serialized());
    EXPECT_EQ(editor.selection(), (Rows { 2, 3, 7 }));
}

TEST(TableEditor, CellUndoRestoresAShortRowExactly)
{
    TableEditor editor(table("a,b,c\n1\n"));
    const QString before = editor.table().serialized();
    // The row has one cell, and writing to column 2 fills it up to three. The undo must bring back
    // the single cell, not three with two of them empty, or the serialized text would differ.
    editor.setValue(QStringLiteral("x"), 0, 2);
    EXPECT_EQ(editor.table().row(0).size(), 3);
    undo(editor);
    EXPECT_EQ(editor.table().serialized(), before);
    redo(editor);
    EXPECT_EQ(editor.table().value(0, 2), QStringLiteral("x"));
    // The edit, its undo and its redo each raise the version by one; it never goes back.
    EXPECT_EQ(editor.mutationVersion(), 3);
}

TEST(TableEditor, UndoReprojectsWithTheQueryAFilterInstalled)
{
    TableEditor editor(table("name\napple\nbanana\n"));
    // This step is recorded before the filter exists, so its undo has to use the query installed
    // later, not the one in force at the time of the edit.
    editor.setValue(QStringLiteral("cherry"), 1, 0);
    bool finished = false;
    editor.refreshIndices(QStringLiteral("an"), {}, [&](std::exception_ptr error) {
        EXPECT_FALSE(error);
        finished = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return finished; }));
    EXPECT_EQ(editor.query(), QStringLiteral("an"));
    // Row 1 is "cherry" by now, so nothing matches "an". The result is an empty list, which is
    // different from no indices, where every row shows.
    EXPECT_EQ(editor.indices(), Rows {});
    undo(editor);
    EXPECT_EQ(editor.indices(), Rows { 1 }) << "banana is back and matches the installed query";
}

TEST(TableEditor, AFilterResultAfterAnEditIsDroppedAndACancelledOneReported)
{
    TableEditor editor(table("name\napple\nbanana\n"));
    bool finished = false;
    editor.refreshIndices(QStringLiteral("apple"), {}, [&](std::exception_ptr error) {
        EXPECT_FALSE(error);
        finished = true;
    });
    // Edits while the filter is still under way. Its result belongs to the old rows, so neither
    // query nor indices are installed, yet the callback still runs, without an error. The version
    // is read after the edit, to show that dropping the result does not count as a mutation.
    editor.setValue(QStringLiteral("apple too"), 1, 0);
    const qint64 version = editor.mutationVersion();
    ASSERT_TRUE(test::waitUntil([&] { return finished; }));
    EXPECT_TRUE(editor.query().isEmpty());
    EXPECT_FALSE(editor.indices());
    EXPECT_EQ(editor.mutationVersion(), version);

    std::stop_source stop;
    std::exception_ptr failure;
    finished = false;
    editor.refreshIndices(QStringLiteral("banana"), stop.get_token(), [&](std::exception_ptr error) {
        failure = error;
        finished = true;
    });
    // Unlike a dropped result, a cancelled one reaches the callback as a CancellationError. The
    // query stays empty here too.
    stop.request_stop();
    ASSERT_TRUE(test::waitUntil([&] { return finished; }));
    EXPECT_THROW(std::rethrow_exception(failure), CancellationError);
    EXPECT_TRUE(editor.query().isEmpty());
}

TEST(TableEditor, KeysHaveTextsInBothExecutables)
{
    // The shared views' tables, which both executables load.
    const test::InstalledStringTables tables;
    ASSERT_GT(tables.count(), 0);
    for (const char *key : { "table.new_column", "editor.tree", "editor.table", "editor.form" }) {
        SCOPED_TRACE(key);
        // A key without a text comes back as the key itself, so getting anything else proves that
        // a text was found.
        EXPECT_NE(localizedString(key), QLatin1String(key));
    }
}

TEST(TableEditor, InsertAfterAStaleSelectionLandsAtTheEnd)
{
    TableEditor editor(table("n\n1\n"));
    // The table has only row 0. Inserting after row 5 would mean position 6, so the position is
    // held to the row count, 1.
    editor.setSelection({ 5 });
    const auto inserted = editor.insertRows({ cells({ "x" }) }, false);
    EXPECT_EQ(inserted, Rows { 1 });
    EXPECT_EQ(editor.table().value(1, 0), QStringLiteral("x"));
    EXPECT_EQ(editor.selection(), Rows { 1 });
}

} // namespace
