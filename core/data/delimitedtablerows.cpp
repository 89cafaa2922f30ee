// Row edits of DelimitedTable: runs of cell references go in and out of the
// cell list, and the row starts after them move along.
#include "core/data/delimitedtable.h"

#include <algorithm>

namespace tolvane {

// Overwrites the cells both versions share, then inserts or removes the difference. Going from 2
// cells to 5 overwrites 2, inserts 3 and moves later rows by 3. Edited texts of the old cells stay
// in m_edited until rebuildRows() next runs.
void DelimitedTable::replaceRow(qsizetype row, const QStringList &cells)
{
    Q_ASSERT(row >= 0 && row < rowCount());
    const RowSpan run = span(row);
    QList<quint64> replacement;
    replacement.reserve(cells.size());
    for (const QString &cell : cells)
        replacement.append(editedCell(cell));
    const qsizetype common = std::min(run.count, replacement.size());
    std::copy(replacement.cbegin(), replacement.cbegin() + common, m_cells.begin() + run.first);
    // The zeros only make room; the copy below fills them. When the row shrinks or keeps its
    // length, that copy has nothing left to do.
    if (replacement.size() > run.count)
        m_cells.insert(run.first + common, replacement.size() - common, 0);
    else if (replacement.size() < run.count)
        m_cells.remove(run.first + common, run.count - common);
    std::copy(replacement.cbegin() + common, replacement.cend(), m_cells.begin() + run.first + common);
    const qsizetype shift = replacement.size() - run.count;
    if (shift != 0) {
        for (qsizetype later = row + 1; later < m_rowStarts.size(); ++later)
            m_rowStarts[later] += shift;
    }
}

// A position outside the table is clamped, so the row count or more appends. With starts 0, 2, 5,
// inserting rows of 1 and 2 cells at 1 gives 0, 2, 3, 5, 8.
void DelimitedTable::insertRows(qsizetype at, const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return;
    at = std::clamp<qsizetype>(at, 0, rowCount());
    QList<quint64> added;
    QList<qsizetype> starts;
    starts.reserve(rows.size());
    const qsizetype first = m_rowStarts.at(at);
    for (const QStringList &cells : rows) {
        starts.append(first + added.size());
        for (const QString &cell : cells)
            added.append(editedCell(cell));
    }
    m_cells.insert(first, added.size(), 0);
    std::copy(added.cbegin(), added.cend(), m_cells.begin() + first);
    // Old starts move before the new ones go in, because the new ones already hold their final
    // values.
    for (qsizetype later = at; later < m_rowStarts.size(); ++later)
        m_rowStarts[later] += added.size();
    m_rowStarts.insert(at, starts.size(), 0);
    std::copy(starts.cbegin(), starts.cend(), m_rowStarts.begin() + at);
}

// The range is cut to the existing rows: at -1 with count 3 removes rows 0 and 1.
void DelimitedTable::removeRows(qsizetype at, qsizetype count)
{
    const qsizetype first = std::max<qsizetype>(at, 0);
    const qsizetype last = std::min(at + std::max<qsizetype>(count, 0), rowCount());
    if (first >= last)
        return;
    // Both starts are read before anything is removed. With starts 0, 2, 5, 9, removing row 1
    // drops 3 cells and leaves 0, 2, 6.
    const qsizetype cellsFrom = m_rowStarts.at(first);
    const qsizetype removed = m_rowStarts.at(last) - cellsFrom;
    m_cells.remove(cellsFrom, removed);
    m_rowStarts.remove(first, last - first);
    for (qsizetype later = first; later < m_rowStarts.size(); ++later)
        m_rowStarts[later] -= removed;
}

} // namespace tolvane
