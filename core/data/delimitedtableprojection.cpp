// Filtered and sorted row order of DelimitedTable, and its JSON and Markdown export.
#include "core/data/delimitedtable.h"

#include "core/base/cnumericlocale.h"
#include "core/data/jsonwriter.h"
#include "core/base/cancellationerror.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tolvane {

namespace {

struct SortKey
{
    qsizetype row = 0;
    bool numeric = false;
    double number = 0;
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

bool rowMatches(const QStringList &cells, const QString &needle)
{
    return std::any_of(cells.begin(), cells.end(), [&](const QString &cell) { return cell.toLower().contains(needle); });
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

std::optional<QList<qsizetype>> DelimitedTable::project(const QString &query, std::optional<Sort> sort, const std::stop_token *token) const
{
    if (query.isEmpty() && !sort)
        return std::nullopt;

    const QString needle = query.toLower();
    QList<qsizetype> kept;
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (row % 1024 == 0)
            checkCancellation(token);
        if (needle.isEmpty() || rowMatches(m_rows.at(row), needle))
            kept.append(row);
    }
    if (!sort || sort->column < 0 || sort->column >= m_headers.size())
        return kept;

    std::vector<SortKey> keys;
    keys.reserve(size_t(kept.size()));
    for (const qsizetype row : kept) {
        SortKey key { row, false, 0, value(row, sort->column) };
        if (const std::optional<double> number = numericValue(key.text)) {
            key.numeric = true;
            key.number = *number;
        }
        keys.push_back(std::move(key));
    }

    // The C locale has no collation of its own (and Qt ignores numeric mode
    // there), so a C or POSIX session compares as English does.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto before = [&](const SortKey &first, const SortKey &second) {
        if (first.numeric != second.numeric)
            return first.numeric;
        if (first.numeric)
            return first.number < second.number;
        return collator.compare(first.text, second.text) < 0;
    };
    const bool ascending = sort->ascending;
    std::stable_sort(keys.begin(), keys.end(), [&](const SortKey &x, const SortKey &y) {
        if (x.row % 1024 == 0)
            checkCancellation(token);
        return ascending ? before(x, y) : before(y, x);
    });

    QList<qsizetype> order;
    order.reserve(qsizetype(keys.size()));
    for (const SortKey &key : keys)
        order.append(key.row);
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
        chosen.reserve(m_rows.size());
        for (qsizetype row = 0; row < m_rows.size(); ++row)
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
