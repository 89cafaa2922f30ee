// Cell and column edits of DelimitedTable, and writing it back as delimited text.
#include "core/data/delimitedtable.h"

#include <algorithm>

namespace tolvane {

namespace {

void padTo(QStringList &list, qsizetype length)
{
    while (list.size() < length)
        list.append(QString());
}

bool needsQuotes(const QString &field, QChar delimiter, bool loneTabField)
{
    for (const QChar c : field) {
        if (c == delimiter || c == u'\n' || c == u'\r' || c == u'"')
            return true;
        if (loneTabField && c == u',')
            return true;
    }
    return loneTabField && field.isEmpty();
}

} // namespace

QString DelimitedTable::value(qsizetype row, qsizetype column) const
{
    Q_ASSERT(row >= 0 && row < m_rows.size() && column >= 0);
    const QStringList &cells = m_rows.at(row);
    return column < cells.size() ? cells.at(column) : QString();
}

void DelimitedTable::extendRawHeader()
{
    padTo(m_originalHeaders, m_headers.size());
}

void DelimitedTable::recomputeHeaders(qsizetype width)
{
    m_headers = displayNames(m_originalHeaders, width);
}

void DelimitedTable::setValue(const QString &text, qsizetype row, qsizetype column)
{
    if (row < 0 || row >= m_rows.size() || column < 0)
        return;
    if (column >= m_headers.size())
        setHeader(QString(), column);
    QStringList &cells = m_rows[row];
    padTo(cells, column + 1);
    cells[column] = text;
}

void DelimitedTable::setHeader(const QString &name, qsizetype column)
{
    if (column < 0)
        return;
    padTo(m_originalHeaders, column + 1);
    m_originalHeaders[column] = name;
    recomputeHeaders(std::max(m_headers.size(), m_originalHeaders.size()));
}

void DelimitedTable::moveColumn(qsizetype from, qsizetype to)
{
    const qsizetype count = m_headers.size();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    extendRawHeader();
    m_originalHeaders.move(from, to);
    recomputeHeaders(m_originalHeaders.size());
    const qsizetype needed = std::max(from, to) + 1;
    for (QStringList &cells : m_rows) {
        padTo(cells, needed);
        cells.move(from, to);
    }
}

void DelimitedTable::insertColumn(qsizetype at, const QString &name)
{
    at = std::clamp<qsizetype>(at, 0, m_headers.size());
    extendRawHeader();
    m_originalHeaders.insert(at, name);
    recomputeHeaders(m_originalHeaders.size());
    for (QStringList &cells : m_rows) {
        padTo(cells, at);
        cells.insert(at, QString());
    }
}

void DelimitedTable::removeColumn(qsizetype at)
{
    if (m_headers.size() < 2 || at < 0 || at >= m_headers.size())
        return;
    extendRawHeader();
    m_originalHeaders.removeAt(at);
    recomputeHeaders(m_originalHeaders.size());
    for (QStringList &cells : m_rows) {
        if (at < cells.size())
            cells.removeAt(at);
    }
}

void DelimitedTable::appendColumns(qsizetype to, const std::function<QString(qsizetype)> &name)
{
    if (m_headers.size() >= to)
        return;
    extendRawHeader();
    for (qsizetype number = m_headers.size() + 1; number <= to; ++number)
        m_originalHeaders.append(name(number));
    recomputeHeaders(to);
}

QString DelimitedTable::record(const QStringList &fields, std::uint8_t delimiter)
{
    const QChar separator { char16_t(delimiter) };
    const bool loneTabField = fields.size() == 1 && delimiter == tab;
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        const QString &field = fields.at(i);
        if (needsQuotes(field, separator, loneTabField)) {
            QString escaped = field;
            escaped.replace(u'"', QLatin1String("\"\""));
            line += u'"' + escaped + u'"';
        } else {
            line += field;
        }
    }
    return line;
}

QString DelimitedTable::serialized() const
{
    const QLatin1String lineEnd("\r\n");
    QString text;
    if (!m_originalHeaders.isEmpty())
        text += record(m_originalHeaders, m_delimiter) + lineEnd;
    for (const QStringList &cells : m_rows)
        text += record(cells, m_delimiter) + lineEnd;
    return text;
}

} // namespace tolvane
