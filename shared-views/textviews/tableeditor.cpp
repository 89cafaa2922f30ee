/*
 * Applies edits to a delimited table and keeps the selection, column IDs and row projection in
 * step with it. Structural edits run as closures through recordStructural(), which copies the
 * state, runs the change, re-projects and records a history step that swaps the two states back
 * and forth; setValue() follows the same pattern for one row. Edits and sort changes end in
 * reproject(), which recomputes the indices, prunes the selection and raises the mutation version.
 * refreshIndices() filters on a worker and compares that version to notice that its result is out
 * of date.
 */
#include "shared-views/textviews/tableeditor.h"

#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "platform/workerpool.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

namespace tolvane {

// The state a structural step exchanges with the live editor.
struct TableEditor::Snapshot
{
    DelimitedTable table;
    QList<int> columnIDs;
};

namespace {

// Undo and redo run the same closure alternately; it tells which one it is.
struct Direction
{
    bool undone = false;
    // The first run of a closure is an undo and gets true, the second a redo and gets false, and
    // so on.
    bool flip() { return undone = !undone; }
};

} // namespace

TableEditor::TableEditor(DelimitedTable table, QObject *parent) : QObject(parent), m_table(std::move(table))
{
    const qsizetype columns = m_table.headers().size();
    // IDs start out as positions: three columns get 0, 1 and 2, and the next new column gets 3.
    for (int id = 0; id < columns; ++id)
        m_columnIDs.append(id);
    m_nextColumnID = int(columns);
}

TableEditor::~TableEditor() = default;

// [3, 1, 3] becomes [1, 3]. The binary search in duplicateSelectedRows(), the range scan in
// deleteSelectedRows() and last() in insertRows() rely on this order.
TableEditor::IndexSet TableEditor::normalized(IndexSet rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TableEditor::setSelection(IndexSet rows)
{
    rows = normalized(std::move(rows));
    if (rows == m_selection)
        return;
    m_selection = std::move(rows);
    Q_EMIT selectionChanged();
}

void TableEditor::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
}

// Leaves the selection alone, so both callers follow it with prune().
void TableEditor::assignIndices(std::optional<QList<qsizetype>> indices)
{
    if (indices == m_indices)
        return;
    m_indices = std::move(indices);
    Q_EMIT indicesChanged();
}

void TableEditor::assignColumnIDs(QList<int> ids)
{
    if (ids == m_columnIDs)
        return;
    m_columnIDs = std::move(ids);
    Q_EMIT columnIDsChanged();
}

std::optional<DelimitedTable::Sort> TableEditor::currentSort() const
{
    if (!m_sortedColumn)
        return std::nullopt;
    // The ID of a removed column stays in m_sortedColumn and is just not found here; an undo that
    // brings the column back makes the sort apply again.
    const qsizetype position = m_columnIDs.indexOf(*m_sortedColumn);
    if (position < 0)
        return std::nullopt;
    return DelimitedTable::Sort { position, m_ascending };
}

void TableEditor::setSort(std::optional<DelimitedTable::Sort> sort)
{
    std::optional<int> column;
    // A position out of range clears the sort, just as passing none does.
    if (sort && sort->column >= 0 && sort->column < m_columnIDs.size())
        column = m_columnIDs.at(sort->column);
    const bool ascending = sort ? sort->ascending : true;
    if (column != m_sortedColumn) {
        m_sortedColumn = column;
        Q_EMIT sortedColumnChanged();
    }
    if (ascending != m_ascending) {
        m_ascending = ascending;
        Q_EMIT ascendingChanged();
    }
    reproject();
}

void TableEditor::prune()
{
    // Without a projection every row is shown, so there is nothing to drop.
    if (!m_indices || m_selection.isEmpty())
        return;
    QList<qsizetype> shown = *m_indices;
    std::sort(shown.begin(), shown.end());
    IndexSet kept;
    for (qsizetype row : m_selection) {
        if (std::binary_search(shown.begin(), shown.end(), row))
            kept.append(row);
    }
    setSelection(std::move(kept));
}

void TableEditor::reproject()
{
    assignIndices(m_table.projectedRows(m_query, currentSort()));
    prune();
    // Raised last, so listeners of mutationVersionChanged find the indices and the selection
    // already updated.
    ++m_mutationVersion;
    Q_EMIT mutationVersionChanged();
}

void TableEditor::refreshIndices(const QString &query, std::stop_token stop, std::function<void(std::exception_ptr)> done)
{
    struct Outcome
    {
        std::optional<QList<qsizetype>> indices;
        std::exception_ptr error;
    };
    // Edits, undo steps and setSort() all go through reproject(), so an unchanged version means
    // that the table and sort captured here are still current.
    const qint64 version = m_mutationVersion;
    const std::optional<DelimitedTable::Sort> sort = currentSort();
    auto *watcher = new QFutureWatcher<Outcome>(this);
    // Connected before setFuture(), so a quick worker cannot finish unnoticed. With the editor as
    // context, done is not called once the editor is destroyed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, version, query, stop, done] {
        watcher->deleteLater();
        Outcome outcome = watcher->result();
        // A stop requested after the worker finished still counts as a cancellation, but an error
        // of the worker itself is kept.
        if (!outcome.error && stop.stop_requested())
            outcome.error = std::make_exception_ptr(CancellationError());
        if (!outcome.error && m_mutationVersion == version) {
            // The query becomes current only together with its rows; a failed, stopped or outdated
            // run leaves the old filter in place.
            setQuery(query);
            assignIndices(std::move(outcome.indices));
            prune();
        }
        if (done)
            done(outcome.error);
    });
    // The worker filters its own copy, which shares the cells.
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [table = m_table, query, sort, stop] {
        Outcome outcome;
        // The error travels inside the outcome, so that reading the result in the finished handler
        // does not throw.
        try {
            outcome.indices = table.indices(query, sort, stop);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    }));
}

// Gives IDs to columns the table gained without an explicit ID, as when a widening insert appends
// some. It only adds, so a change that removes or moves columns must update the IDs itself.
void TableEditor::topUpColumnIDs()
{
    if (m_columnIDs.size() >= m_table.headers().size())
        return;
    QList<int> ids = m_columnIDs;
    while (ids.size() < m_table.headers().size())
        ids.append(m_nextColumnID++);
    assignColumnIDs(std::move(ids));
}

void TableEditor::recordStructural(const std::function<void()> &change)
{
    // Taken before the change runs. m_nextColumnID is left out on purpose of uniqueness: undoing
    // an insert does not free its ID, which the redo brings back.
    auto box = std::make_shared<Snapshot>(Snapshot { m_table, m_columnIDs });
    const IndexSet before = m_selection;
    change();
    Q_EMIT tableChanged();
    // Must precede reproject(), which looks up the sorted column's position in the IDs.
    topUpColumnIDs();
    reproject();
    const IndexSet after = m_selection;
    const QPointer<TableEditor> self(this);
    // Shared rather than captured by value, because the closure's own captures are const and the
    // direction has to change between runs.
    auto direction = std::make_shared<Direction>();
    m_history.record(QUuid::createUuid(), [self, box, before, after, direction] {
        const bool undoing = direction->flip();
        if (!self)
            return;
        // After the swap the box holds the state just left, which is what the next run needs.
        std::swap(self->m_table, box->table);
        // Exchanged by hand instead of swapped, so that assignColumnIDs() still sees the old list
        // and notifies.
        QList<int> ids = box->columnIDs;
        box->columnIDs = self->m_columnIDs;
        self->assignColumnIDs(std::move(ids));
        Q_EMIT self->tableChanged();
        // Set before re-projecting, so that prune() can drop restored rows that the present filter
        // hides.
        self->setSelection(undoing ? before : after);
        self->reproject();
    });
}

void TableEditor::setHeader(const QString &name, qsizetype column)
{
    // A table without headers still accepts column 0, which gives it its first header.
    const qsizetype limit = std::max<qsizetype>(m_table.headers().size(), 1);
    if (column < 0 || column >= limit)
        return;
    // Compared with the stored name, not the shown one; a column past the stored names counts as
    // having an empty name.
    const QStringList &stored = m_table.originalHeaders();
    if (name == (column < stored.size() ? stored.at(column) : QString()))
        return;
    recordStructural([&] { m_table.setHeader(name, column); });
}

void TableEditor::moveColumn(qsizetype from, qsizetype to)
{
    const qsizetype count = m_columnIDs.size();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    recordStructural([&] {
        m_table.moveColumn(from, to);
        QList<int> ids = m_columnIDs;
        // The IDs make the same move as the table: [5, 6, 7] moved from 0 to 2 becomes [6, 7, 5],
        // and a sort on ID 5 follows to position 2.
        ids.move(from, to);
        assignColumnIDs(std::move(ids));
    });
}

void TableEditor::removeColumn(qsizetype at)
{
    // The last remaining column cannot be removed.
    if (m_columnIDs.size() < 2 || at < 0 || at >= m_columnIDs.size())
        return;
    recordStructural([&] {
        m_table.removeColumn(at);
        QList<int> ids = m_columnIDs;
        ids.removeAt(at);
        assignColumnIDs(std::move(ids));
    });
}

void TableEditor::insertColumn(qsizetype at, const QString &name)
{
    recordStructural([&] {
        if (m_table.headers().isEmpty())
            m_table.setHeader(QString(), 0);
        const qsizetype position = std::clamp<qsizetype>(at, 0, m_table.headers().size());
        m_table.insertColumn(position, name);
        QList<int> ids = m_columnIDs;
        // The ID list can be shorter than the headers here, because a first header created above
        // gets its ID only in topUpColumnIDs(); the minimum keeps the insertion in range.
        ids.insert(std::min(position, ids.size()), m_nextColumnID++);
        assignColumnIDs(std::move(ids));
    });
}

void TableEditor::setValue(const QString &text, qsizetype row, qsizetype column)
{
    if (row < 0 || row >= m_table.rowCount() || column < 0 || column >= m_table.headers().size())
        return;
    if (m_table.value(row, column) == text)
        return;
    // The whole row as it was before the edit; each undo or redo exchanges it with the live row.
    auto cells = std::make_shared<QStringList>(m_table.row(row));
    const IndexSet before = m_selection;
    m_table.setValue(text, row, column);
    Q_EMIT tableChanged();
    reproject();
    const IndexSet after = m_selection;
    const QPointer<TableEditor> self(this);
    auto direction = std::make_shared<Direction>();
    // The row index is fixed at the time of the edit, so steps recorded later that shift rows have
    // to be undone before this one.
    m_history.record(QUuid::createUuid(), [self, cells, row, before, after, direction] {
        const bool undoing = direction->flip();
        if (!self)
            return;
        const QStringList live = self->m_table.row(row);
        self->m_table.replaceRow(row, *cells);
        *cells = live;
        Q_EMIT self->tableChanged();
        self->setSelection(undoing ? before : after);
        self->reproject();
    });
}

void TableEditor::deleteSelectedRows()
{
    recordStructural([&] {
        // Contiguous ranges from the last to the first keep earlier indices valid.
        qsizetype end = m_selection.size();
        while (end > 0) {
            qsizetype start = end - 1;
            // With [2, 3, 4, 7] selected, the first pass removes one row at 7 and the second walks
            // back from 4 to 2 and removes three rows at 2.
            while (start > 0 && m_selection.at(start - 1) == m_selection.at(start) - 1)
                --start;
            m_table.removeRows(m_selection.at(start), end - start);
            end = start;
        }
        setSelection({});
    });
}

void TableEditor::appendRow()
{
    recordStructural([&] {
        if (m_table.headers().isEmpty())
            m_table.setHeader(QString(), 0);
        const qsizetype row = m_table.rowCount();
        QStringList cells;
        // One empty cell per column, counted after a missing first header was created.
        cells.resize(m_table.headers().size());
        m_table.insertRows(row, { cells });
        setSelection({ row });
    });
}

TableEditor::IndexSet TableEditor::insertRows(const QList<QStringList> &rows, bool widening)
{
    // With rows 1 and 4 of 10 selected the new rows start at 5; two of them get the indices 5 and
    // 6.
    const qsizetype position = m_selection.isEmpty() ? m_table.rowCount() : std::min(m_selection.last() + 1, m_table.rowCount());
    IndexSet inserted;
    for (qsizetype i = 0; i < rows.size(); ++i)
        inserted.append(position + i);
    recordStructural([&] {
        QList<QStringList> added = rows;
        if (widening) {
            qsizetype widest = 0;
            for (const QStringList &cells : rows)
                widest = std::max(widest, cells.size());
            m_table.appendColumns(std::max<qsizetype>(widest, 1), [](qsizetype number) { return localizedString("table.new_column").arg(number); });
            // Read after the columns were added: at a final width of 5, a row of 2 cells gets 3
            // empty ones.
            const qsizetype width = m_table.headers().size();
            for (QStringList &cells : added) {
                while (cells.size() < width)
                    cells.append(QString());
            }
        }
        m_table.insertRows(position, added);
        setSelection(inserted);
    });
    // All the new rows, even those that the filter hid and prune() took out of the selection.
    return inserted;
}

TableEditor::IndexSet TableEditor::duplicateSelectedRows()
{
    QList<qsizetype> order;
    if (m_indices) {
        // Copies follow the display order: with rows shown as 4, 1, 2 and rows 1 and 4 selected,
        // the copies of 4 and 1 land at 5 and 6.
        for (qsizetype row : *m_indices) {
            if (std::binary_search(m_selection.begin(), m_selection.end(), row))
                order.append(row);
        }
    } else {
        order = m_selection;
    }
    if (order.isEmpty())
        return {};
    QList<QStringList> copies;
    copies.reserve(order.size());
    for (qsizetype row : order)
        copies.append(m_table.row(row));
    return insertRows(copies, false);
}

} // namespace tolvane
