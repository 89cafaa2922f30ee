// Filtered and sorted row order of DelimitedTable, and its JSON and Markdown export.
#include "core/data/delimitedtable.h"

#include "core/data/delimitedtablecell_p.h"

#include "core/base/cancellationerror.h"
#include "core/base/cnumericlocale.h"
#include "core/data/jsonwriter.h"

#include <QCollator>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tolvane {

namespace {

struct NumberKey
{
    qsizetype row = 0;
    double number = 0;
};

struct TextKey
{
    qsizetype row = 0;
    QString text;
};

// A finite floating-point number in the C locale's form covering the whole text.
std::optional<double> numericValue(const QString &text)
{
    if (text.isEmpty() || text.front().isSpace())
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    char *end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, CNumericLocale::cLocale());
    if (end != bytes.constData() + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void checkCancellation(const std::stop_token *token)
{
    if (token)
        throwIfCancelled(*token);
}

// needle lower-cased, or nothing when it is not all ASCII.
QByteArray asciiNeedle(const QString &needle)
{
    for (const QChar c : needle) {
        if (c.unicode() >= 0x80)
            return {};
    }
    return needle.toLatin1();
}

// Whether a read value, lower-cased, holds an ASCII needle: its bytes are
// lower-cased (doubled quotes made single when escaped) and searched. Nothing
// when the value has a character that lower-cases to ASCII from outside it
// (U+0130 and the Kelvin sign); every other character outside ASCII stays
// outside it, so its bytes never take part in a match.
std::optional<bool> asciiContains(QByteArrayView bytes, bool escaped, const QByteArray &needle)
{
    constexpr qsizetype stackSize = 256;
    char stack[stackSize];
    QByteArray heap;
    char *lowered = stack;
    if (bytes.size() > stackSize) {
        heap.resize(bytes.size());
        lowered = heap.data();
    }
    unsigned char seen = 0;
    qsizetype length = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        seen |= c;
        lowered[length++] = char(c | (unsigned(c - 'A') < 26u ? 0x20 : 0));
        if (escaped && c == '"')
            ++i;
    }
    if ((seen & 0x80) && (bytes.contains("\xC4\xB0") || bytes.contains("\xE2\x84\xAA")))
        return std::nullopt;
    return std::string_view(lowered, size_t(length)).find(std::string_view(needle.constData(), size_t(needle.size()))) != std::string_view::npos;
}

// A finite number in the C locale's form covering the whole of bytes.
std::optional<double> numericBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty() || std::strchr(" \t\n\v\f\r", bytes.front()))
        return std::nullopt;
    // from_chars reads the plain decimal forms exactly as strtod does; the
    // rest (a plus sign, hexadecimal, out of range) goes to strtod.
    double value = 0;
    const std::from_chars_result plain = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (plain.ec == std::errc() && plain.ptr == bytes.data() + bytes.size())
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    constexpr qsizetype stackSize = 64;
    char stack[stackSize];
    QByteArray heap;
    char *text = stack;
    if (bytes.size() >= stackSize) {
        heap = bytes.toByteArray();
        text = heap.data();
    } else {
        std::memcpy(stack, bytes.data(), size_t(bytes.size()));
        stack[bytes.size()] = 0;
    }
    char *end = nullptr;
    value = strtod_l(text, &end, CNumericLocale::cLocale());
    if (end != text + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString markdownCell(QString cell)
{
    cell.replace(u'\\', QLatin1String("\\\\"));
    cell.replace(u'|', QLatin1String("\\|"));
    cell.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    cell.replace(u'\r', u'\n');
    cell.replace(u'\n', QLatin1String("<br>"));
    return cell;
}

QString markdownLine(const QStringList &cells)
{
    return QLatin1String("| ") + cells.join(QLatin1String(" | ")) + QLatin1String(" |\n");
}

} // namespace

bool DelimitedTable::cellContains(quint64 cell, const QString &needle, const QByteArray &asciiNeedle) const
{
    if (!asciiNeedle.isEmpty() && !tablecell::isEdited(cell)) {
        if (const std::optional<bool> found = asciiContains(cellBytes(cell), tablecell::isEscaped(cell), asciiNeedle))
            return *found;
    }
    return cellText(cell).toLower().contains(needle);
}

std::optional<double> DelimitedTable::cellNumber(quint64 cell) const
{
    if (tablecell::isEdited(cell))
        return numericValue(m_edited.at(tablecell::editedIndex(cell)));
    // A doubled quote is never part of a number.
    if (tablecell::isEscaped(cell))
        return std::nullopt;
    return numericBytes(cellBytes(cell));
}

std::optional<QList<qsizetype>> DelimitedTable::project(const QString &query, std::optional<Sort> sort, const std::stop_token *token) const
{
    if (query.isEmpty() && !sort)
        return std::nullopt;

    const QString needle = query.toLower();
    const QByteArray ascii = asciiNeedle(needle);
    const quint64 *cells = m_cells.constData();
    const auto matches = [&](qsizetype row) {
        const RowSpan run = span(row);
        for (qsizetype i = 0; i < run.count; ++i) {
            if (cellContains(cells[run.first + i], needle, ascii))
                return true;
        }
        return false;
    };
    QList<qsizetype> kept;
    kept.reserve(needle.isEmpty() ? rowCount() : 0);
    for (qsizetype row = 0; row < rowCount(); ++row) {
        if (row % 1024 == 0)
            checkCancellation(token);
        if (needle.isEmpty() || matches(row))
            kept.append(row);
    }
    if (!sort || sort->column < 0 || sort->column >= m_headers.size())
        return kept;

    // Numeric cells come before text ones when ascending and after them when
    // descending, so each group is sorted on its own.
    std::vector<NumberKey> numbers;
    std::vector<TextKey> texts;
    for (const qsizetype row : kept) {
        const RowSpan run = span(row);
        const quint64 cell = sort->column < run.count ? m_cells.at(run.first + sort->column) : tablecell::empty;
        if (const std::optional<double> number = cellNumber(cell))
            numbers.push_back({ row, *number });
        else
            texts.push_back({ row, cellText(cell) });
    }

    // The C locale has no collation of its own (and Qt ignores numeric mode
    // there), so a C or POSIX session compares as English does.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const bool ascending = sort->ascending;
    std::stable_sort(numbers.begin(), numbers.end(), [&](const NumberKey &x, const NumberKey &y) {
        if (x.row % 1024 == 0)
            checkCancellation(token);
        return ascending ? x.number < y.number : y.number < x.number;
    });
    std::stable_sort(texts.begin(), texts.end(), [&](const TextKey &x, const TextKey &y) {
        if (x.row % 1024 == 0)
            checkCancellation(token);
        return (ascending ? collator.compare(x.text, y.text) : collator.compare(y.text, x.text)) < 0;
    });

    QList<qsizetype> order;
    order.reserve(kept.size());
    const auto appendNumbers = [&] {
        for (const NumberKey &key : numbers)
            order.append(key.row);
    };
    if (ascending)
        appendNumbers();
    for (const TextKey &key : texts)
        order.append(key.row);
    if (!ascending)
        appendNumbers();
    return order;
}

std::optional<QList<qsizetype>> DelimitedTable::projectedRows(const QString &query, std::optional<Sort> sort) const
{
    return project(query, sort, nullptr);
}

std::optional<QList<qsizetype>> DelimitedTable::indices(const QString &query, std::optional<Sort> sort, std::stop_token token) const
{
    return project(query, sort, &token);
}

QString DelimitedTable::exportRows(bool asJSON, const std::optional<QList<qsizetype>> &indices, std::stop_token token) const
{
    QList<qsizetype> chosen;
    if (indices) {
        chosen = *indices;
    } else {
        chosen.reserve(rowCount());
        for (qsizetype row = 0; row < rowCount(); ++row)
            chosen.append(row);
    }

    if (asJSON) {
        QList<qsizetype> columns;
        for (qsizetype column = 0; column < m_headers.size(); ++column)
            columns.append(column);
        std::stable_sort(columns.begin(), columns.end(), [&](qsizetype a, qsizetype b) { return JsonWriter::keyPrecedes(m_headers.at(a), m_headers.at(b)); });
        JsonWriter writer(true);
        writer.beginArray();
        for (const qsizetype row : chosen) {
            checkCancellation(&token);
            writer.beginObject();
            for (const qsizetype column : columns) {
                writer.key(m_headers.at(column));
                writer.string(value(row, column));
            }
            writer.endObject();
        }
        writer.endArray();
        return QString::fromUtf8(writer.utf8());
    }

    QStringList cells(m_headers.size());
    for (qsizetype column = 0; column < m_headers.size(); ++column)
        cells[column] = markdownCell(m_headers.at(column));
    QString text = markdownLine(cells);
    text += markdownLine(QStringList(m_headers.size(), QStringLiteral("---")));
    for (const qsizetype row : chosen) {
        checkCancellation(&token);
        for (qsizetype column = 0; column < m_headers.size(); ++column)
            cells[column] = markdownCell(value(row, column));
        text += markdownLine(cells);
    }
    return text;
}

} // namespace tolvane
