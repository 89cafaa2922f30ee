// Row access and row edits of DelimitedTable.
#include "core/data/delimitedtable.h"

#include <algorithm>

namespace tolvane {

qsizetype DelimitedTable::rowCount() const
{
    return m_rows.size();
}

QStringList DelimitedTable::row(qsizetype row) const
{
    Q_ASSERT(row >= 0 && row < m_rows.size());
    return m_rows.at(row);
}

void DelimitedTable::replaceRow(qsizetype row, const QStringList &cells)
{
    Q_ASSERT(row >= 0 && row < m_rows.size());
    m_rows[row] = cells;
}

void DelimitedTable::insertRows(qsizetype at, const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return;
    at = std::clamp<qsizetype>(at, 0, m_rows.size());
    m_rows.insert(at, rows.size(), QStringList());
    std::copy(rows.begin(), rows.end(), m_rows.begin() + at);
}

void DelimitedTable::removeRows(qsizetype at, qsizetype count)
{
    const qsizetype first = std::max<qsizetype>(at, 0);
    const qsizetype last = std::min(at + std::max<qsizetype>(count, 0), m_rows.size());
    if (first < last)
        m_rows.remove(first, last - first);
}

} // namespace tolvane
