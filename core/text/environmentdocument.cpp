/*
 * Holds the entries of an environment file for editing and joins them back to text. append() works
 * on a copy and hands it to setRows(), which compares, stores and emits rowsChanged(). The id
 * counter and the newline for added rows start from the entries passed at construction.
 */
#include "core/text/environmentdocument.h"

#include <algorithm>

namespace tolvane {

namespace {

QString documentNewline(const QList<EnvironmentEntry> &rows)
{
    for (const EnvironmentEntry &row : rows) {
        if (!row.newline.isEmpty())
            return row.newline;
    }
    return QStringLiteral("\n");
}

} // namespace

// m_rows is declared first, so it is already filled when size and newline are read from it.
EnvironmentDocument::EnvironmentDocument(QList<EnvironmentEntry> rows, QObject *parent)
    : QObject(parent), m_rows(std::move(rows)), m_nextID(m_rows.size()), m_newline(documentNewline(m_rows))
{ }

void EnvironmentDocument::setRows(QList<EnvironmentEntry> rows)
{
    if (rows == m_rows)
        return;
    m_rows = std::move(rows);
    Q_EMIT rowsChanged();
}

void EnvironmentDocument::append()
{
    QList<EnvironmentEntry> rows = m_rows;
    // A last row without a terminator would run together with the new one: A=1 and KEY= would join
    // to A=1KEY=.
    if (!rows.isEmpty() && rows.back().newline.isEmpty())
        rows.back().newline = m_newline;
    const auto taken
        = [&rows](const QString &key) { return std::any_of(rows.cbegin(), rows.cend(), [&key](const EnvironmentEntry &row) { return row.label == key; }); };
    QString key = QStringLiteral("KEY");
    for (int suffix = 2; taken(key); ++suffix)
        key = QStringLiteral("KEY_%1").arg(suffix);
    EnvironmentEntry entry;
    entry.id = m_nextID++;
    entry.label = key;
    entry.value = QString();
    entry.separator = QStringLiteral("=");
    entry.newline = m_newline;
    rows.append(std::move(entry));
    setRows(std::move(rows));
}

QString EnvironmentDocument::serialized() const
{
    QString text;
    for (const EnvironmentEntry &row : m_rows)
        text += row.serialized();
    return text;
}

} // namespace tolvane
