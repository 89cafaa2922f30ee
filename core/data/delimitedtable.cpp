#include "core/data/delimitedtable.h"

#include "core/base/cancellationerror.h"
#include "core/base/logging.h"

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

// Walks the bytes of one text, record by record.
class RecordParser
{
public:
    RecordParser(QByteArrayView text, char delimiter, qint64 columnLimit)
        : m_data(text.data()), m_size(text.size()), m_delimiter(delimiter), m_columnLimit(columnLimit)
    { }

    bool atEnd() const { return m_pos >= m_size; }
    bool droppedField() const { return m_dropped; }

    // Reads one record and the line break after it.
    QStringList readRecord(qsizetype widest)
    {
        QStringList record;
        record.reserve(widest);
        for (;;) {
            const bool keep = qint64(record.size()) < m_columnLimit;
            QString field = readField(keep);
            if (keep)
                record.append(std::move(field));
            else
                m_dropped = true;
            if (atEnd() || m_data[m_pos] != m_delimiter)
                break;
            ++m_pos;
        }
        endRecord();
        return record;
    }

private:
    // A dropped field (keep false) is only skipped over.
    QString readField(bool keep)
    {
        if (!atEnd() && m_data[m_pos] == quote)
            return readQuotedField(keep);
        const qsizetype start = m_pos;
        while (m_pos < m_size) {
            const char byte = m_data[m_pos];
            if (byte == m_delimiter || byte == lineFeed || byte == carriageReturn)
                break;
            ++m_pos;
        }
        return keep ? QString::fromUtf8(m_data + start, m_pos - start) : QString();
    }

    QString readQuotedField(bool keep)
    {
        const qsizetype start = m_pos + 1;
        qsizetype cursor = start;
        bool escaped = false;
        for (;;) {
            const void *found = cursor < m_size ? std::memchr(m_data + cursor, quote, size_t(m_size - cursor)) : nullptr;
            if (!found)
                throw DelimitedTable::ParseError();
            const qsizetype at = static_cast<const char *>(found) - m_data;
            if (at + 1 < m_size && m_data[at + 1] == quote) {
                escaped = true;
                cursor = at + 2;
                continue;
            }
            m_pos = at + 1;
            if (!keep)
                return {};
            QString value = QString::fromUtf8(m_data + start, at - start);
            if (escaped)
                value.replace(QLatin1String("\"\""), QLatin1String("\""));
            return value;
        }
    }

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
};


} // namespace

DelimitedTable DelimitedTable::decode(QByteArrayView utf8, std::uint8_t delimiter, qint64 limit, qint64 columnLimit, std::stop_token token)
{
    DelimitedTable table;
    table.m_delimiter = delimiter;
    if (utf8.isEmpty())
        return table;

    RecordParser parser(utf8, char(delimiter), columnLimit);
    qsizetype widest = 0;
    bool haveHeader = false;
    for (;;) {
        if (table.m_rows.size() % 1024 == 0)
            throwIfCancelled(token);
        QStringList record = parser.readRecord(widest);
        widest = std::max(widest, record.size());
        if (!haveHeader) {
            haveHeader = !record.isEmpty();
            table.m_originalHeaders = std::move(record);
        } else {
            table.m_rows.append(std::move(record));
        }
        if (qint64(table.m_rows.size()) >= limit || parser.atEnd())
            break;
    }
    table.m_isComplete = parser.atEnd() && !parser.droppedField();
    table.m_headers = displayNames(table.m_originalHeaders, widest);
    return table;
}

DelimitedTable DelimitedTable::parse(QByteArrayView utf8, std::uint8_t delimiter, qint64 limit, std::stop_token token)
{
    return decode(utf8, delimiter, limit, unlimited, std::move(token));
}

DelimitedTable DelimitedTable::parse(const QString &text, std::uint8_t delimiter, qint64 limit, std::stop_token token)
{
    return parse(QByteArrayView(text.toUtf8()), delimiter, limit, std::move(token));
}

DelimitedTableReadResult DelimitedTable::read(QByteArrayView utf8, const QUrl &url, bool initial, PreviewScope scope, std::stop_token token)
{
    const bool tabs = QFileInfo(url.path()).suffix().toLower() == QLatin1String("tsv");
    qint64 rowLimit = unlimited;
    if (initial && utf8.size() > initialSliceThreshold)
        rowLimit = initialSliceRows;
    else if (scope == PreviewScope::quickLook)
        rowLimit = quickLookRows;
    const qint64 columnLimit = scope == PreviewScope::quickLook ? quickLookColumns : unlimited;

    DelimitedTableReadResult result;
    try {
        result.table = decode(utf8, tabs ? tab : comma, rowLimit, columnLimit, std::move(token));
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
    const QByteArray utf8 = text.toUtf8();
    return read(QByteArrayView(utf8), url, initial, scope, std::move(token));
}

QStringList DelimitedTable::displayNames(const QStringList &rawHeaders, qsizetype width)
{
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
        for (qint64 k = 2; taken.contains(name); ++k)
            name = QStringLiteral("%1 (%2)").arg(base, QString::number(k));
        taken.insert(name);
        names.append(name);
    }
    return names;
}

} // namespace tolvane
