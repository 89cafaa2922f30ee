/*
 * Drives the table view through a real document session: a test writes a CSV file, opens it, waits
 * until the text state has loaded and then shows a view on that state. The view, the session's
 * search and the state work together, so a query or a sort set on one side is checked on the
 * others. Reading the rest of a table, filtering and counting finish later, which is why most
 * checks wait for a condition first. With a TableEditor passed in, the same view edits, and rows
 * are ordered by the editor instead of the state.
 */
#include "app/data/delimitedtableview.h"

#include "app/data/selectionstatistics.h"
#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "shared-views/data/datagrid.h"
#include "shared-views/data/keyboardtableview.h"
#include "shared-views/textviews/previewsearch.h"
#include "shared-views/textviews/tableeditor.h"
#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using Content = DelimitedTableView::Content;

namespace {

// Row 12 at the default width becomes 12,2, followed by a hundred times the letter m. Each record
// is a little over 100 bytes, so 500 records make about 53 kB and 5000 about 539 kB.
QByteArray records(int count, int width = 100)
{
    QByteArray csv = "id,price,text\n";
    for (int row = 0; row < count; ++row)
        csv += QByteArray::number(row) + "," + QByteArray::number(row % 10) + "," + QByteArray(width, char('a' + row % 26)) + "\n";
    return csv;
}

class DelimitedTableViewTest : public ::testing::Test
{
protected:
    // Has to run before view, which needs a loaded state. The expectation is a non-fatal one
    // because gtest's ASSERT macros can't be used in a function that returns a value.
    std::shared_ptr<TextPreviewState> open(const QString &name, const QByteArray &bytes)
    {
        m_file = m_dir + QLatin1Char('/') + name;
        test::writeFile(m_file, bytes);
        session.open(QUrl::fromLocalFile(m_file), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        // Stopped right after opening, so that a change notice for the file just written can't set
        // off a reload in the middle of a test.
        session.fileWatcher().stop();
        const std::shared_ptr<TextPreviewState> state = session.text();
        EXPECT_TRUE(test::waitUntil([&] { return state->loaded(); }));
        return state;
    }

    // The window is really shown, since isVisible on the status bar is false as long as its parent
    // is hidden. The editor stays the caller's; tests declare it before the view, so that the view
    // is destroyed first.
    std::unique_ptr<DelimitedTableView> view(TextPreviewState &state, TableEditor *editor = nullptr)
    {
        auto shown = std::make_unique<DelimitedTableView>(session.fileURL(), session, state, editor);
        shown->resize(800, 500);
        shown->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
        return shown;
    }

    PreviewSearch &search() { return *session.search(); }

    // Must stay above session, whose initializer uses the service: members are built in the order
    // they are declared and destroyed in reverse.
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };

private:
    QString m_dir = test::makeTempDir();
    QString m_file;
};

TEST_F(DelimitedTableViewTest, ALargeTableShowsItsFirstRecordsThenAllOfThem)
{
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("big.csv"), records(5000));
    // Looked at before any view exists: loaded() is already true with 128 of the 5000 records. The
    // wait for the complete table comes only after a view is shown.
    ASSERT_EQ(state->tableResult()->table->rowCount(), 128);
    const auto shown = view(*state);
    EXPECT_EQ(shown->content(), Content::grid);
    EXPECT_EQ(shown->grid()->coordinator()->rowCount(), 128);
    ASSERT_TRUE(test::waitUntil([&] { return state->tableResult()->table->isComplete(); }));
    EXPECT_EQ(state->tableResult()->table->rowCount(), 5000);
    // The search count and the grid follow the state later, so both are waited for together.
    EXPECT_TRUE(test::waitUntil([&] { return search().count() == 5000 && shown->grid()->coordinator()->rowCount() == 5000; }));
}

TEST_F(DelimitedTableViewTest, ASmallTableIsNotReadTwice)
{
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("small.csv"), records(500));
    // Attached after open has returned, so the first read is not counted and any signal seen here
    // would be a second one.
    QSignalSpy reads(state.get(), &TextPreviewState::tableResultChanged);
    const auto shown = view(*state);
    // That something does not happen can't be waited for with a condition, so the event loop runs
    // for a fixed time in which a second read would show.
    QTest::qWait(100);
    EXPECT_EQ(reads.count(), 0);
    EXPECT_TRUE(test::waitUntil([&] { return search().count() == 500; }));
}

TEST_F(DelimitedTableViewTest, EmptyAndBrokenFilesShowTheirOwnContent)
{
    const std::shared_ptr<TextPreviewState> empty = open(QStringLiteral("empty.csv"), "");
    EXPECT_EQ(view(*empty)->content(), Content::empty);

    TableEditor editor(empty->tableResult()->table.value());
    // The same empty state shows a grid once an editor is passed, so the empty content is only for
    // the view that can't edit.
    const auto editing = view(*empty, &editor);
    EXPECT_EQ(editing->content(), Content::grid);
    EXPECT_EQ(editing->grid()->coordinator()->columnCount(), 2);

    // The quote in the second line is never closed, so the read ends without a table, unlike the
    // empty file, which has one.
    const std::shared_ptr<TextPreviewState> broken = open(QStringLiteral("broken.csv"), "a,b\n\"open,1\n");
    ASSERT_FALSE(broken->tableResult()->table);
    QSignalSpy reads(broken.get(), &TextPreviewState::tableResultChanged);
    EXPECT_EQ(view(*broken)->content(), Content::failed);
    QTest::qWait(50);
    EXPECT_EQ(reads.count(), 0);
}

TEST_F(DelimitedTableViewTest, TheFindTextFiltersAndCountsAndEmptiesTheSelection)
{
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("t.csv"), "name,n\napple,1\nbanana,2\ncherry,3\navocado,4\n");
    const auto shown = view(*state);
    ASSERT_TRUE(test::waitUntil([&] { return search().count() == 4; }));
    // No value means that no filter is set and all rows show, which differs from an empty list,
    // where no row matches.
    EXPECT_EQ(state->previewIndices(), std::nullopt);

    shown->grid()->tableView()->selectRow(1);
    EXPECT_EQ(shown->selectedRows(), (QList<qsizetype> { 1 }));
    EXPECT_TRUE(shown->statusBar()->isVisible());

    // Taken before the query is set, so that the check below can tell one filter run from several.
    const qint64 revision = shown->revision();
    search().setQuery(QStringLiteral("A"));
    // Waits for the indices and for the end of the run, so that the count, the selection and the
    // grid are read in their final state.
    ASSERT_TRUE(test::waitUntil([&] { return state->previewIndices().has_value() && !state->filteringTable(); }));
    // Case is ignored: apple, banana and avocado contain an a, cherry does not. The indices are
    // those of the records in the full table, not of the rows shown.
    EXPECT_EQ(*state->previewIndices(), (QList<qsizetype> { 0, 1, 3 }));
    EXPECT_EQ(search().count(), 3);
    EXPECT_EQ(shown->revision(), revision + 1);
    EXPECT_TRUE(shown->selectedRows().isEmpty());
    EXPECT_FALSE(shown->statusBar()->isVisible());
    EXPECT_EQ(shown->grid()->coordinator()->rowCount(), 3);

    // A header click sorts through the state; the next run orders the rows.
    shown->setSort(DelimitedTable::Sort { 0, false });
    // Descending by name gives banana, avocado, apple, which are records 1, 3 and 0. The query is
    // still set, so cherry stays out.
    ASSERT_TRUE(test::waitUntil([&] { return state->previewIndices() == QList<qsizetype> { 1, 3, 0 }; }));
}

TEST_F(DelimitedTableViewTest, SelectedRowsShowTheirStatistics)
{
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("p.csv"), "item,price\na,10\nb,20\nc,30\n");
    const auto shown = view(*state);
    ASSERT_TRUE(test::waitUntil([&] { return search().count() == 3; }));
    QItemSelection rows;
    const auto *model = shown->grid()->coordinator();
    // Model column 0 comes before the data, so item is column 1 and price is column 2. The range
    // covers the rows a and b in full.
    rows.select(model->index(0, 0), model->index(1, 2));
    shown->grid()->tableView()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(test::waitUntil([&] { return shown->statusBar()->shownStatistics().has_value(); }));
    // From the selected prices 10 and 20: the sum is 30, the mean 15, the smallest 10 and the
    // largest 20. Row c is not part of it.
    EXPECT_EQ(*shown->statusBar()->shownStatistics(), (ColumnStats { QStringLiteral("price"), 30, 15, 10, 20 }));
}

TEST_F(DelimitedTableViewTest, EditingSortsThroughTheEditorWithoutAFilterRun)
{
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("e.csv"), "name,n\nb,2\na,1\nc,3\n");
    TableEditor editor(state->tableResult()->table.value());
    const auto shown = view(*state, &editor);
    ASSERT_TRUE(test::waitUntil([&] { return search().count() == 3; }));
    const qint64 revision = shown->revision();
    shown->setSort(DelimitedTable::Sort { 0, true });
    // Read straight after setSort with no wait, as the editor orders its rows at once: a, b, c are
    // records 1, 0 and 2.
    EXPECT_EQ(editor.indices(), (QList<qsizetype> { 1, 0, 2 }));
    QTest::qWait(50);
    // Sorting in the editor must leave the revision alone; a changed query, further down, raises
    // it by one.
    EXPECT_EQ(shown->revision(), revision);
    EXPECT_TRUE(test::waitUntil([&] { return shown->grid()->coordinator()->index(0, 1).data().toString() == QStringLiteral("a"); }));

    search().setQuery(QStringLiteral("c"));
    ASSERT_TRUE(test::waitUntil([&] { return editor.query() == QStringLiteral("c"); }));
    EXPECT_EQ(shown->revision(), revision + 1);
    EXPECT_TRUE(test::waitUntil([&] { return search().count() == 1; }));
}

// Writes a read-only grid with a selection and its status bar, and an editable
// grid with an open cell editor, to PNG files when BREVIX_GRAB_DIR names a folder.
TEST_F(DelimitedTableViewTest, GrabsForLooking)
{
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the grid";
    installTranslations(*qApp);
    QByteArray csv = "id,city,amount,note\n";
    // Row 3 becomes 4,City 3,37.5 and a quoted note of two lines. The line break inside the quotes
    // does not end the record, so 40 rows are counted below.
    for (int row = 0; row < 40; ++row)
        csv += QByteArray::number(row + 1) + ",City " + QByteArray::number(row % 7) + "," + QByteArray::number(row * 12.5) + ",\"line one\nline two\"\n";
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("grab.csv"), csv);
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        const auto shown = view(*state);
        ASSERT_TRUE(test::waitUntil([&] { return search().count() == 40; }));
        QItemSelection rows;
        const auto *model = shown->grid()->coordinator();
        rows.select(model->index(2, 0), model->index(6, 4));
        shown->grid()->tableView()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
        // Not asserted: the picture is still taken if the statistics don't appear in time.
        test::waitUntil([&] { return shown->statusBar()->shownStatistics().has_value(); });
        shown->grab().save(target + QStringLiteral("/grid-readonly-%1.png").arg(QLatin1String(name)));

        TableEditor editor(state->tableResult()->table.value());
        const auto editing = view(*state, &editor);
        editing->grid()->coordinator()->beginEditing(2, 3);
        // The condition can never hold, so this is a plain pause that lets the cell editor appear
        // before the grab.
        test::waitUntil([] { return false; }, 200);
        editing->grab().save(target + QStringLiteral("/grid-editing-%1.png").arg(QLatin1String(name)));
    }
    // The appearance is shared by the whole process, so it is set back for the tests that run
    // after this one.
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

} // namespace
