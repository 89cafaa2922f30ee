#pragma once

#include "core/data/delimitedtable.h"
#include "shared-views/textviews/editorhistory.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>
#include <stop_token>

namespace tolvane {

// The editing model of a delimited table while the data grid edits it: the
// table, the selected rows, the filter and sort with the row projection the
// grid shows, and an undo step for every edit. Columns carry stable
// identities, so the sort stays on its column when columns move.
//
// Structural edits snapshot the whole table (a copy that shares the cells);
// a cell edit snapshots its row only. GUI thread; every setter notifies
// only on change.
class TableEditor : public QObject
{
    Q_OBJECT

public:
    // Row indices into the table, ascending, without repeats.
    using IndexSet = QList<qsizetype>;

    explicit TableEditor(DelimitedTable table, QObject *parent = nullptr);
    ~TableEditor() override;

    const DelimitedTable &table() const { return m_table; }
    // Model rows, not display rows.
    const IndexSet &selection() const { return m_selection; }
    void setSelection(IndexSet rows);
    // Raised at every re-projection.
    qint64 mutationVersion() const { return m_mutationVersion; }
    // The model rows to show in display order; none: every row in file order.
    const std::optional<QList<qsizetype>> &indices() const { return m_indices; }
    // The filter of every re-projection; setting it does not re-project.
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    const QList<int> &columnIDs() const { return m_columnIDs; }
    const std::optional<int> &sortedColumn() const { return m_sortedColumn; }
    bool ascending() const { return m_ascending; }
    EditorHistory &history() { return m_history; }

    // The sort by column position; none when its column has gone.
    std::optional<DelimitedTable::Sort> currentSort() const;
    // Not an undo step.
    void setSort(std::optional<DelimitedTable::Sort> sort);

    // Filters with query off the GUI thread and installs the result unless
    // the table changed meanwhile. done gets null on success (also when the
    // result was dropped for a newer edit), else the error: CancellationError
    // when stop was requested, which installs nothing.
    void refreshIndices(const QString &query, std::stop_token stop = {}, std::function<void(std::exception_ptr)> done = {});

    // Each is one undo step, or nothing when its guard refuses.
    void setHeader(const QString &name, qsizetype column);
    void moveColumn(qsizetype from, qsizetype to);
    void removeColumn(qsizetype at);
    void insertColumn(qsizetype at, const QString &name);
    void setValue(const QString &text, qsizetype row, qsizetype column);
    void deleteSelectedRows();
    void appendRow();
    // Inserts after the last selected row (at the end without a selection);
    // widening adds named columns up to the widest row and pads every row.
    IndexSet insertRows(const QList<QStringList> &rows, bool widening);
    IndexSet duplicateSelectedRows();

Q_SIGNALS:
    void tableChanged();
    void selectionChanged();
    void mutationVersionChanged();
    void indicesChanged();
    void queryChanged();
    void columnIDsChanged();
    void sortedColumnChanged();
    void ascendingChanged();

private:
    struct Snapshot;

    void reproject();
    void prune();
    void assignIndices(std::optional<QList<qsizetype>> indices);
    void assignColumnIDs(QList<int> ids);
    void topUpColumnIDs();
    // Runs change as one recorded structural step.
    void recordStructural(const std::function<void()> &change);
    static IndexSet normalized(IndexSet rows);

    DelimitedTable m_table;
    IndexSet m_selection;
    qint64 m_mutationVersion = 0;
    std::optional<QList<qsizetype>> m_indices;
    QString m_query;
    // One per column, in column order; never reused, as m_nextColumnID only grows.
    QList<int> m_columnIDs;
    int m_nextColumnID = 0;
    std::optional<int> m_sortedColumn;
    bool m_ascending = true;
    EditorHistory m_history;
};

} // namespace tolvane
