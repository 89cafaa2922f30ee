/*
 * Reads delimited UTF-8 text in one forward pass and builds a table whose cells are packed
 * references into the bytes rather than strings. The read and parse overloads lead to the private
 * decode, which drives a RecordParser record by record: the parser fills the table's cell list
 * while decode notes where each row ends. The header's cells are taken out again once its names
 * are known, so data rows start at cell 0. When reading stops, decode settles which bytes the
 * table keeps. readText picks the limits and turns parse and cancellation exceptions into a
 * result.
 */
#include "core/data/delimitedtable.h"

#include "core/data/delimitedtablecell_p.h"

#include "core/base/cancellationerror.h"
#include "core/base/logging.h"
#include "core/text/utf8text.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>

TOLVANE_CORE_LOGGING_CATEGORY(lcDelimitedTable, "DelimitedTable")

namespace tolvane {

namespace {

constexpr char quote = '"';
constexpr char lineFeed = '\n';
constexpr char carriageReturn = '\r';
constexpr qsizetype initialSliceThreshold = 512 * 1024;
constexpr qint64 initialSliceRows = 128;
constexpr qint64 quickLookRows = 1000;
constexpr qint64 quickLookColumns = 64;
constexpr qsizetype reserveAfterRows = 4096;

// Walks the bytes of one text, record by record, appending a reference per
// kept field to the table's cell list.
class RecordParser
{
public:
    // The parser borrows the text and both lists, so all three must outlive it.
    RecordParser(QByteArrayView text, char delimiter, qint64 columnLimit, QList<quint64> &cells, QStringList &edited)
        : m_data(text.data()), m_size(text.size()), m_delimiter(delimiter), m_columnLimit(columnLimit), m_cells(cells), m_edited(edited)
    { }

    bool atEnd() const { return m_pos >= m_size; }
    bool droppedField() const { return m_dropped; }
    qsizetype position() const { return m_pos; }
    // Cells read so far, the pending batch included.
    qsizetype cellCount() const { return m_cells.size() + m_pending; }

    // Moves the pending batch into the table's cell list.
    void flush()
    {
        if (m_pending == 0)
            return;
        const qsizetype at = m_cells.size();
        m_cells.resize(at + m_pending);
        std::memcpy(m_cells.data() + at, m_batch, size_t(m_pending) * sizeof(quint64));
        m_pending = 0;
    }

    // Reads one record and the line break after it; returns its field count.
    qsizetype readRecord()
    {
        qsizetype count = 0;
        for (;;) {
            // Fields past the limit are still scanned, since a quoted one may contain delimiters
            // and line breaks that must not end the record. With a limit of 64, a record of 70
            // fields returns 64.
            const bool keep = qint64(count) < m_columnLimit;
            readField(keep);
            if (keep)
                ++count;
            else
                m_dropped = true;
            // A delimiter promises another field, even an empty one: "a," at the end of the text
            // gives two fields. A blank line gives one empty field.
            if (atEnd() || m_data[m_pos] != m_delimiter)
                break;
            ++m_pos;
        }
        endRecord();
        return count;
    }

private:
    // A dropped field (keep false) is only skipped over.
    void readField(bool keep)
    {
        // A quote opens a quoted field only as its first byte; in a"b" the quotes are ordinary
        // text.
        if (!atEnd() && m_data[m_pos] == quote) {
            readQuotedField(keep);
            return;
        }
        const qsizetype start = m_pos;
        m_pos = tablecell::findFieldEnd(m_data, m_pos, m_size, m_delimiter);
        if (keep)
            append(start, m_pos - start, false);
    }

    // Finds the closing quote by stepping over doubled ones. For "a""b",c at offset 0, the quote
    // at 2 is followed by another, so the search resumes at 4 and ends at 5: start 1, length 4,
    // marked as escaped. Line breaks before the closing quote belong to the value.
    void readQuotedField(bool keep)
    {
        const qsizetype start = m_pos + 1;
        qsizetype cursor = start;
        bool escaped = false;
        for (;;) {
            const qsizetype at = tablecell::findQuote(m_data, cursor, m_size);
            if (at >= m_size)
                throw DelimitedTable::ParseError();
            if (at + 1 < m_size && m_data[at + 1] == quote) {
                escaped = true;
                cursor = at + 2;
                continue;
            }
            m_pos = at + 1;
            if (keep)
                append(start, at - start, escaped);
            return;
        }
    }

    void append(qsizetype start, qsizetype length, bool escaped)
    {
        // A reference has room for a length up to 16,777,215 bytes and a 38-bit offset; values
        // beyond either are stored as text.
        if (length <= tablecell::maximumLength && start <= tablecell::maximumOffset) [[likely]] {
            if (m_pending == batchSize)
                flush();
            m_batch[m_pending++] = tablecell::source(start, length, escaped);
        } else {
            appendLong(start, length, escaped);
        }
    }

    void appendLong(qsizetype start, qsizetype length, bool escaped)
    {
        const QByteArrayView raw(m_data + start, length);
        // Pending cells must reach the list first, or this cell would land ahead of fields read
        // before it.
        flush();
        m_cells.append(tablecell::edited(m_edited.size()));
        m_edited.append(utf8Text(escaped ? QByteArrayView(tablecell::unescaped(raw)) : raw));
    }

    // CR LF, a lone CR and a lone LF each count as one break. An unquoted field stops at a
    // delimiter, a break or the end, so the throw is reached after a closing quote, as in "a"b.
    void endRecord()
    {
        if (atEnd())
            return;
        const char byte = m_data[m_pos];
        if (byte == lineFeed) {
            ++m_pos;
        } else if (byte == carriageReturn) {
            ++m_pos;
            if (!atEnd() && m_data[m_pos] == lineFeed)
                ++m_pos;
        } else {
            throw DelimitedTable::ParseError();
        }
    }

    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    char m_delimiter;
    qint64 m_columnLimit;
    bool m_dropped = false;
    QList<quint64> &m_cells;
    QStringList &m_edited;
    // Cells go to the list in batches: appending one at a time costs more
    // than the scan.
    static constexpr qsizetype batchSize = 1024;
    quint64 m_batch[batchSize];
    qsizetype m_pending = 0;
};

} // namespace

// Sizes the cell and row lists for the whole text from what the first rows
// took, so they need not grow (and be copied) while a large text is read.
void DelimitedTable::reserveForRest(DelimitedTable &table, qsizetype read, qsizetype size, qint64 limit)
{
    // No estimate is made for a limited read, or once more than a quarter of the text has been
    // read.
    if (limit != unlimited || read <= 0 || size < read * 4)
        return;
    // Extrapolates with 5% to spare: if 4,096 rows took a tenth of the text, the scale is 10.5 and
    // the 4,097 row starts reserve 43,018 + 1,024 entries.
    const double scale = double(size) / double(read) * 1.05;
    table.m_cells.reserve(qsizetype(double(table.m_cells.size()) * scale) + 1024);
    table.m_rowStarts.reserve(qsizetype(double(table.m_rowStarts.size()) * scale) + 1024);
}

DelimitedTable DelimitedTable::decode(
    QByteArrayView utf8, const QByteArray *owner, std::uint8_t delimiter, qint64 limit, qint64 columnLimit, std::stop_token token)
{
    DelimitedTable table;
    table.m_delimiter = delimiter;
    // Empty text gives a complete table without headers or rows.
    if (utf8.isEmpty())
        return table;

    RecordParser parser(utf8, char(delimiter), columnLimit, table.m_cells, table.m_edited);
    qsizetype widest = 0;
    bool haveHeader = false;
    for (;;) {
        if (table.rowCount() % 1024 == 0)
            throwIfCancelled(token);
        const qsizetype first = parser.cellCount();
        const qsizetype count = parser.readRecord();
        widest = std::max(widest, count);
        if (!haveHeader) {
            parser.flush();
            haveHeader = count > 0;
            // Lends the caller's bytes without a copy so the header cells can be resolved. The
            // table must not leave this function with them; m_text is replaced at the end.
            table.m_text = QByteArray::fromRawData(utf8.data(), utf8.size());
            table.m_originalHeaders.clear();
            for (qsizetype i = first; i < first + count; ++i)
                table.m_originalHeaders.append(table.cellText(table.m_cells.at(i)));
            // The first row start is 0, so the header's cells must go before data is read. No data
            // cell exists yet, so clearing m_edited breaks no index.
            table.m_cells.resize(first);
            table.m_edited.clear();
        } else {
            // Stores the row's end, which is also the next row's start: rows of 2 and 3 cells give
            // 0, 2, 5. Pending cells are counted, so no flush is needed here.
            table.m_rowStarts.append(first + count);
        }
        // A limit of 0 stops right after the header. A final line break adds no empty row, because
        // the parser is then at the end.
        if (qint64(table.rowCount()) >= limit || parser.atEnd())
            break;
        if (table.rowCount() == reserveAfterRows) {
            // The estimate uses the list's size, so pending cells must be in it.
            parser.flush();
            reserveForRest(table, parser.position(), utf8.size(), limit);
        }
    }
    parser.flush();
    // A row limit reached exactly at the end of the text still leaves the table complete.
    table.m_isComplete = parser.atEnd() && !parser.droppedField();
    // Using the widest record gives names to the extra columns of rows longer than the header.
    table.m_headers = displayNames(table.m_originalHeaders, widest);
    // Keep the caller's bytes when most of them are in the table, else a copy
    // of the part that was read.
    const qsizetype used = parser.position();
    // Offsets count from the first byte, which owner and utf8 share, so they hold for either
    // choice. An owner of 1,000 bytes is shared once 500 are read; below that, the part read is
    // copied.
    if (owner && used >= owner->size() / 2)
        table.m_text = *owner;
    else
        table.m_text = QByteArray(utf8.data(), used);
    return table;
}

DelimitedTable DelimitedTable::decode(QByteArrayView utf8, std::uint8_t delimiter, qint64 limit, qint64 columnLimit, std::stop_token token)
{
    return decode(utf8, nullptr, delimiter, limit, columnLimit, std::move(token));
}

DelimitedTable DelimitedTable::decode(const QByteArray &utf8, std::uint8_t delimiter, qint64 limit, qint64 columnLimit, std::stop_token token)
{
    return decode(QByteArrayView(utf8), &utf8, delimiter, limit, columnLimit, std::move(token));
}

DelimitedTable DelimitedTable::parse(const QByteArray &utf8, std::uint8_t delimiter, qint64 limit, std::stop_token token)
{
    return decode(QByteArrayView(utf8), &utf8, delimiter, limit, unlimited, std::move(token));
}

DelimitedTable DelimitedTable::parse(QByteArrayView utf8, std::uint8_t delimiter, qint64 limit, std::stop_token token)
{
    return decode(utf8, delimiter, limit, unlimited, std::move(token));
}

DelimitedTable DelimitedTable::parse(const QString &text, std::uint8_t delimiter, qint64 limit, std::stop_token token)
{
    // The temporary is a QByteArray, so the table can share its bytes and keep them alive.
    return parse(text.toUtf8(), delimiter, limit, std::move(token));
}

DelimitedTableReadResult DelimitedTable::read(QByteArrayView utf8, const QUrl &url, bool initial, PreviewScope scope, std::stop_token token)
{
    return readText(utf8, nullptr, url, initial, scope, std::move(token));
}

DelimitedTableReadResult DelimitedTable::read(const QByteArray &utf8, const QUrl &url, bool initial, PreviewScope scope, std::stop_token token)
{
    return readText(QByteArrayView(utf8), &utf8, url, initial, scope, std::move(token));
}

DelimitedTableReadResult DelimitedTable::readText(
    QByteArrayView utf8, const QByteArray *owner, const QUrl &url, bool initial, PreviewScope scope, std::stop_token token)
{
    // The suffix is compared without case, so DATA.TSV means tabs; other suffixes, or none, mean
    // commas.
    const bool tabs = QFileInfo(url.path()).suffix().toLower() == QLatin1String("tsv");
    qint64 rowLimit = unlimited;
    // The size rule comes first: a large initial read under quick look gets 128 rows, not 1,000,
    // while the column limit still applies.
    if (initial && utf8.size() > initialSliceThreshold)
        rowLimit = initialSliceRows;
    else if (scope == PreviewScope::quickLook)
        rowLimit = quickLookRows;
    const qint64 columnLimit = scope == PreviewScope::quickLook ? quickLookColumns : unlimited;

    DelimitedTableReadResult result;
    try {
        result.table = decode(utf8, owner, tabs ? tab : comma, rowLimit, columnLimit, std::move(token));
    } catch (const ParseError &error) {
        qCDebug(lcDelimitedTable) << "Table read failed:" << url.toLocalFile();
        result.error = std::make_shared<const ParseError>(error);
    } catch (const CancellationError &error) {
        result.error = std::make_shared<const CancellationError>(error);
    }
    return result;
}

DelimitedTableReadResult DelimitedTable::read(const QString &text, const QUrl &url, bool initial, PreviewScope scope, std::stop_token token)
{
    return read(text.toUtf8(), url, initial, scope, std::move(token));
}

QStringList DelimitedTable::displayNames(const QStringList &rawHeaders, qsizetype width)
{
    // With no width to cover, the raw names pass through without numbering or suffixes.
    if (width == 0)
        return rawHeaders;
    QStringList names;
    names.reserve(std::max(width, rawHeaders.size()));
    QSet<QString> taken;
    const qsizetype count = std::max(width, rawHeaders.size());
    for (qsizetype column = 0; column < count; ++column) {
        const QString raw = column < rawHeaders.size() ? rawHeaders.at(column) : QString();
        const QString base = raw.isEmpty() ? QStringLiteral("#%1").arg(column + 1) : raw;
        QString name = base;
        // Counts up until the name is free, which also steps past raw names that look suffixed:
        // "a", "a (2)", "a" ends in "a (3)". With width 4, "a", "", "a" becomes "a", "#2", "a
        // (2)", "#4".
        for (qint64 k = 2; taken.contains(name); ++k)
            name = QStringLiteral("%1 (%2)").arg(base, QString::number(k));
        taken.insert(name);
        names.append(name);
    }
    return names;
}

} // namespace tolvane
