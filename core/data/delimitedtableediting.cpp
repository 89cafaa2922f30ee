// Cell access and edits of DelimitedTable, and writing it back as delimited text.
#include "core/data/delimitedtable.h"

#include "core/data/delimitedtablecell_p.h"
#include "core/text/utf8text.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace tolvane {

namespace {

// Only lengthens: a list that already has length cells or more is left as it is.
void padTo(QList<quint64> &cells, qsizetype length)
{
    if (cells.size() < length)
        cells.resize(length, tablecell::empty);
}

void padTo(QStringList &list, qsizetype length)
{
    while (list.size() < length)
        list.append(QString());
}

// loneTabField marks a record that holds a single field in a tab-delimited table. Such a field is
// also quoted when it holds a comma or is empty, so an empty one is written as "" and not as a
// blank line.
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

QString quotedField(const QString &field, QChar separator, bool loneTabField)
{
    if (!needsQuotes(field, separator, loneTabField))
        return field;
    // With a comma as separator, a"b becomes "a""b": inner quotes are doubled before the outer
    // pair is added, so that the outer pair stays single.
    QString escaped = field;
    escaped.replace(u'"', QLatin1String("\"\""));
    return u'"' + escaped + u'"';
}

// The same rule over a value's UTF-8 bytes; the characters it looks for are ASCII.
// readable: how many bytes from the value's start may be read.
bool bytesNeedQuotes(QByteArrayView value, qsizetype readable, bool escaped, char delimiter, bool loneTabField)
{
    // An escaped value still holds doubled quotes, which only read back as single ones inside a
    // quoted field.
    if (escaped || tablecell::needsQuoting(value.data(), value.size(), readable, delimiter))
        return true;
    return loneTabField && (value.isEmpty() || value.contains(','));
}

// Collects the UTF-8 of read cells and decodes it into the text in runs;
// edited cells go straight in as text, so they are written exactly as given.
class SerializedText
{
public:
    // expected: about as many UTF-8 bytes as the whole text will take.
    explicit SerializedText(qsizetype expected)
    {
        m_text.reserve(expected);
        // The buffer keeps its full size all the time; m_used tells how much of it is filled.
        m_pending.resize(runSize);
    }

    // Room for at least count more bytes at the returned cursor.
    char *reserve(qsizetype count)
    {
        // The returned cursor is good only until the next reserve(), appendText() or take(), since
        // each of these may empty or reallocate the buffer. Bytes written at it count only once
        // advance() is called with the end cursor.
        if (m_pending.size() - m_used < count) {
            flush();
            if (m_pending.size() < count)
                m_pending.resize(count);
        }
        return m_pending.data() + m_used;
    }
    void advance(char *cursor) { m_used = cursor - m_pending.constData(); }
    void appendText(const QString &text)
    {
        // Pending bytes come earlier in the output than this text, so they must be decoded first.
        flush();
        m_text += text;
    }
    QString take()
    {
        flush();
        return std::move(m_text);
    }

private:
    static constexpr qsizetype runSize = 256 * 1024;

    void flush()
    {
        if (m_used == 0)
            return;
        // A run ends at a field boundary, so no character is split.
        const qsizetype start = m_text.size();
        // UTF-8 never decodes to more UTF-16 units than it has bytes (a four-byte character gives
        // two units), so m_used units are enough; the surplus is cut off after decoding.
        m_text.resize(start + m_used);
        QChar *end = m_decoder.appendToBuffer(m_text.data() + start, QByteArrayView(m_pending.constData(), m_used));
        m_text.truncate(end - m_text.constData());
        m_used = 0;
    }

    QString m_text;
    QByteArray m_pending;
    qsizetype m_used = 0;
    // Stateless: runs stand alone; a leading byte-order mark stays a character.
    QStringDecoder m_decoder { QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom };
};

} // namespace

// A cell is one number that either refers to a text in m_edited or to bytes of the read text;
// every reader has to ask isEdited() before it treats the number as one or the other.
QString DelimitedTable::cellText(quint64 cell) const
{
    if (tablecell::isEdited(cell))
        return m_edited.at(tablecell::editedIndex(cell));
    const QByteArrayView raw = cellBytes(cell);
    if (raw.isEmpty())
        return QString();
    // Decoding stays in the same expression as unescaped(), because a view of a temporary is valid
    // only until the expression ends.
    return utf8Text(tablecell::isEscaped(cell) ? QByteArrayView(tablecell::unescaped(raw)) : raw);
}

// Each call adds a new slot, even for a text that is already there, so the caller has to store the
// returned reference in a cell.
quint64 DelimitedTable::editedCell(const QString &text)
{
    m_edited.append(text);
    return tablecell::edited(m_edited.size() - 1);
}

// Rows may have fewer cells than there are headers; a column past the row's end reads as an empty
// string. The row itself must exist, which is checked only in builds with assertions.
QString DelimitedTable::value(qsizetype row, qsizetype column) const
{
    Q_ASSERT(row >= 0 && row < rowCount() && column >= 0);
    const RowSpan cells = span(row);
    return column < cells.count ? cellText(m_cells.at(cells.first + column)) : QString();
}

QStringList DelimitedTable::row(qsizetype row) const
{
    const RowSpan run = span(row);
    QStringList cells;
    cells.reserve(run.count);
    for (qsizetype i = 0; i < run.count; ++i)
        cells.append(cellText(m_cells.at(run.first + i)));
    return cells;
}

QList<QStringList> DelimitedTable::rows() const
{
    QList<QStringList> all;
    all.reserve(rowCount());
    for (qsizetype i = 0; i < rowCount(); ++i)
        all.append(row(i));
    return all;
}

// Every cell becomes an edited one, so the read text can go. m_rowStarts has one entry more than
// there are rows: rows of 2 and 3 cells give 0, 2, 5, and row i runs from entry i up to entry i +
// 1. The headers are not touched.
void DelimitedTable::setRows(const QList<QStringList> &rows)
{
    m_text.clear();
    m_cells.clear();
    m_rowStarts = { 0 };
    m_edited.clear();
    for (const QStringList &cells : rows) {
        for (const QString &cell : cells)
            m_cells.append(editedCell(cell));
        m_rowStarts.append(m_cells.size());
    }
}

// Calls change once for each row, in order, with a copy of the row's cells that it may lengthen,
// shorten or reorder. The new lists are built on the side and replace the old ones only at the
// end, since the loop reads old cells and old edited indexes down to the last row.
void DelimitedTable::rebuildRows(const std::function<void(QList<quint64> &)> &change)
{
    QList<quint64> cells;
    cells.reserve(m_cells.size());
    QStringList edited;
    QList<qsizetype> starts { 0 };
    starts.reserve(m_rowStarts.size());
    QList<quint64> scratch;
    for (qsizetype row = 0; row < rowCount(); ++row) {
        const RowSpan run = span(row);
        scratch.clear();
        for (qsizetype i = 0; i < run.count; ++i)
            scratch.append(m_cells.at(run.first + i));
        change(scratch);
        for (quint64 cell : std::as_const(scratch)) {
            // Drop edited texts no cell refers to any more.
            if (tablecell::isEdited(cell)) {
                // The text moves to a new slot, so the reference is renumbered: if the only edited
                // cell left refers to slot 7, it refers to slot 0 afterwards.
                edited.append(m_edited.at(tablecell::editedIndex(cell)));
                cell = tablecell::edited(edited.size() - 1);
            }
            cells.append(cell);
        }
        starts.append(cells.size());
    }
    m_cells = std::move(cells);
    m_rowStarts = std::move(starts);
    m_edited = std::move(edited);
}

// m_headers can be wider than m_originalHeaders. Column edits call this first, so that a column
// number means the same place in both.
void DelimitedTable::extendRawHeader()
{
    padTo(m_originalHeaders, m_headers.size());
}

void DelimitedTable::recomputeHeaders(qsizetype width)
{
    m_headers = displayNames(m_originalHeaders, width);
}

// A row or column that is negative, or a row past the end, is ignored. A column past the headers
// widens the table, and a short row is filled with empty cells up to the column.
void DelimitedTable::setValue(const QString &text, qsizetype row, qsizetype column)
{
    if (row < 0 || row >= rowCount() || column < 0)
        return;
    if (column >= m_headers.size())
        setHeader(QString(), column);
    const RowSpan run = span(row);
    // Setting column 4 in a row of 2 cells adds 4 + 1 - 2 = 3 cells, and the start of each later
    // row, with the closing entry, goes up by 3.
    if (column >= run.count) {
        // The row grows in place; the rows after it move along.
        const qsizetype added = column + 1 - run.count;
        m_cells.insert(run.first + run.count, added, tablecell::empty);
        for (qsizetype later = row + 1; later < m_rowStarts.size(); ++later)
            m_rowStarts[later] += added;
    }
    // Taken after the insertion, which may reallocate m_cells. editedCell() below appends to
    // m_edited only, so the reference stays valid.
    quint64 &cell = m_cells[run.first + column];
    // An edited cell keeps its slot, so editing one cell again and again
    // does not pile up texts.
    if (tablecell::isEdited(cell))
        m_edited[tablecell::editedIndex(cell)] = text;
    else
        cell = editedCell(text);
}

void DelimitedTable::setHeader(const QString &name, qsizetype column)
{
    if (column < 0)
        return;
    padTo(m_originalHeaders, column + 1);
    m_originalHeaders[column] = name;
    // The larger of the two widths is used, so naming an early column does not drop display names
    // to its right.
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
    // Both positions must exist in a row before its cells can move: going from 1 to 3 pads a row
    // of 2 cells to 4.
    const qsizetype needed = std::max(from, to) + 1;
    rebuildRows([&](QList<quint64> &cells) {
        padTo(cells, needed);
        cells.move(from, to);
    });
}

void DelimitedTable::insertColumn(qsizetype at, const QString &name)
{
    at = std::clamp<qsizetype>(at, 0, m_headers.size());
    extendRawHeader();
    m_originalHeaders.insert(at, name);
    recomputeHeaders(m_originalHeaders.size());
    rebuildRows([&](QList<quint64> &cells) {
        // A row that ends before the new column is filled up first: with at 3, a row of 1 cell
        // grows to 3 and then gets the new cell as its fourth.
        padTo(cells, at);
        cells.insert(at, tablecell::empty);
    });
}

void DelimitedTable::removeColumn(qsizetype at)
{
    // The last remaining column cannot be removed.
    if (m_headers.size() < 2 || at < 0 || at >= m_headers.size())
        return;
    extendRawHeader();
    m_originalHeaders.removeAt(at);
    recomputeHeaders(m_originalHeaders.size());
    rebuildRows([&](QList<quint64> &cells) {
        // A row that ends before this column has nothing to remove and must not be padded.
        if (at < cells.size())
            cells.removeAt(at);
    });
}

// Only the headers grow; rows stay short, and value() gives empty strings for the new columns.
// Names are asked for by one-based number: with 2 headers and to 4, name is called with 3 and 4.
void DelimitedTable::appendColumns(qsizetype to, const std::function<QString(qsizetype)> &name)
{
    if (m_headers.size() >= to)
        return;
    extendRawHeader();
    for (qsizetype number = m_headers.size() + 1; number <= to; ++number)
        m_originalHeaders.append(name(number));
    recomputeHeaders(to);
}

// Returns the line without a line end. Fields are taken as plain text, so quotes in them must not
// be doubled beforehand.
QString DelimitedTable::record(const QStringList &fields, std::uint8_t delimiter)
{
    const QChar separator { char16_t(delimiter) };
    const bool loneTabField = fields.size() == 1 && delimiter == tab;
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += quotedField(fields.at(i), separator, loneTabField);
    }
    return line;
}

// Each line ends in CR LF, the last one too. The header line comes from the original headers, not
// the display names, and is left out when there are none.
QString DelimitedTable::serialized() const
{
    const QLatin1String lineEnd("\r\n");
    // A delimiter outside ASCII is a character of its own in the text, not a
    // byte of the UTF-8: those tables go through record().
    if (m_delimiter >= 0x80) {
        QString text;
        if (!m_originalHeaders.isEmpty())
            text += record(m_originalHeaders, m_delimiter) + lineEnd;
        for (qsizetype i = 0; i < rowCount(); ++i)
            text += record(row(i), m_delimiter) + lineEnd;
        return text;
    }
    // An estimate: a cell may add a delimiter and two quotes, a row its line end. Edited texts and
    // newly doubled quotes are not counted, and the text grows if they need more.
    SerializedText text(m_text.size() + 3 * m_cells.size() + 2 * rowCount());
    if (!m_originalHeaders.isEmpty())
        text.appendText(record(m_originalHeaders, m_delimiter) + lineEnd);
    const char delimiter = char(m_delimiter);
    const quint64 *cells = m_cells.constData();
    const qsizetype *starts = m_rowStarts.constData();
    for (qsizetype row = 0; row < rowCount(); ++row) {
        const qsizetype first = starts[row];
        const qsizetype count = starts[row + 1] - first;
        const bool loneTabField = count == 1 && m_delimiter == tab;
        for (qsizetype i = 0; i < count; ++i) {
            const quint64 cell = cells[first + i];
            if (tablecell::isEdited(cell)) {
                // The delimiter goes in as text too; appendText() first flushes the cells before
                // it, which keeps the order.
                if (i > 0)
                    text.appendText(QString(QChar(char16_t(m_delimiter))));
                text.appendText(quotedField(m_edited.at(tablecell::editedIndex(cell)), QChar(char16_t(m_delimiter)), loneTabField));
                continue;
            }
            // A quoted value's quotes are doubled in the text already; an
            // unquoted one's get doubled here.
            const QByteArrayView raw = cellBytes(cell);
            const bool escaped = tablecell::isEscaped(cell);
            // Twice the size covers a value made only of quotes, 3 the delimiter and the enclosing
            // quotes, and the rest is slack. A value of 5 bytes reserves 29.
            char *out = text.reserve(2 * raw.size() + 3 + 16);
            if (i > 0)
                *out++ = delimiter;
            // Counts from the value's start to the end of the whole read text, not just to the end
            // of the value.
            const qsizetype readable = m_text.size() - tablecell::offset(cell);
            const bool quoted = bytesNeedQuotes(raw, readable, escaped, delimiter, loneTabField);
            if (quoted)
                *out++ = '"';
            if (quoted && !escaped)
                out = tablecell::doubledQuotes(raw, out);
            else
                out = tablecell::copyValue(raw, readable, out);
            if (quoted)
                *out++ = '"';
            text.advance(out);
        }
        // A row without cells still gets its line end and so becomes a blank line.
        char *out = text.reserve(2);
        *out++ = '\r';
        *out++ = '\n';
        text.advance(out);
    }
    return text.take();
}

} // namespace tolvane
