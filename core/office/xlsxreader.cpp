// The streaming reader behind every XML part of a workbook package: sheet
// entries of the workbook part, the shared-string table, and the cells of a
// worksheet (ECMA-376 Part 1, 18.3 and 18.4).
#include "core/office/xlsxparser.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/office/officexmlparser.h"
#include "core/text/utf8text.h"

#include <algorithm>
#include <optional>

namespace tolvane {

namespace {

constexpr qint64 quickLookPartLimit = 12 << 20;
constexpr qint64 applicationPartLimit = 128 << 20;
constexpr qint64 maximumCells = 2000000;
constexpr std::size_t quickLookStrings = 100000;
constexpr std::size_t applicationStrings = 2000000;
constexpr std::size_t quickLookSheetEntries = 256;
constexpr int maximumRowNumber = 1048576;
constexpr int maximumColumnNumber = 16384;
constexpr int quickLookLastRow = 999;
constexpr int quickLookLastColumn = 63;
// Larger than every bound a parsed number is checked against.
constexpr qint64 clampedNumber = qint64(1) << 40;

// An optional sign followed by at least one decimal digit; larger magnitudes
// come back clamped, which every range check refuses.
std::optional<qint64> decimalOf(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), clampedNumber);
    }
    return negative ? -value : value;
}

// Sorts items by key, keeping the last of items with equal keys.
template<typename T, typename Key>
void keepLastPerKey(std::vector<T> &items, Key key)
{
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) { return key(a) < key(b); });
    auto out = items.begin();
    for (auto it = items.begin(); it != items.end(); ++it) {
        const auto next = std::next(it);
        if (next != items.end() && key(*next) == key(*it))
            continue;
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    items.erase(out, items.end());
}

} // namespace

// Fills one Contents value from the events of one part; one reader per read.
class XLSXParser::Reader : public OfficeXmlParser::Handler
{
public:
    Reader(const std::vector<QString> &shared, PreviewScope scope, const std::stop_token &stop)
        : m_shared(shared)
        , m_scope(scope)
        , m_stop(stop)
    {
    }

    void startElement(QByteArrayView name, const OfficeXmlParser::Attributes &attributes) override
    {
        const QByteArrayView local = OfficeXmlParser::localName(name);
        if (local == "c")
            startCell(attributes);
        else if (local == "v")
            capture(Capture::value);
        else if (local == "t")
            capture(m_inInline ? Capture::inlineText : Capture::value);
        else if (local == "is")
            m_inInline = m_hasInline = true;
        else if (local == "f")
            capture(Capture::formula);
        else if (local == "row")
            startRow(attributes);
        else if (local == "si")
            m_value.clear();
        else if (local == "rPh")
            m_phonetic = true;
        else if (local == "sheet")
            addSheetEntry(attributes);
    }

    void endElement(QByteArrayView name) override
    {
        const QByteArrayView local = OfficeXmlParser::localName(name);
        if (local == "c")
            endCell();
        else if (local == "v" || local == "t" || local == "f")
            m_capturing = Capture::none;
        else if (local == "is")
            m_inInline = false;
        else if (local == "row")
            endRow();
        else if (local == "si")
            endSharedString();
        else if (local == "rPh")
            m_phonetic = false;
    }

    void characters(QByteArrayView text) override
    {
        if (m_capturing == Capture::value)
            m_value.append(text);
        else if (m_capturing == Capture::inlineText)
            m_inline.append(text);
        else if (m_capturing == Capture::formula)
            m_formula.append(text);
    }

    Contents finish()
    {
        if (!m_rowsAscending)
            keepLastPerKey(m_output.rows, [](const Row &row) { return row.index; });
        return std::move(m_output);
    }

private:
    enum class Capture { none, value, formula, inlineText };

    bool quickLook() const { return m_scope == PreviewScope::quickLook; }

    void capture(Capture what)
    {
        if (!m_phonetic)
            m_capturing = what;
    }

    void addSheetEntry(const OfficeXmlParser::Attributes &attributes)
    {
        if (quickLook() && m_output.names.size() >= quickLookSheetEntries) {
            abort();
            return;
        }
        const char *name = attributes.value("name");
        const char *id = attributes.value("r:id");
        if (!id)
            id = attributes.value("id");
        if (name && id)
            m_output.names.emplace_back(QString::fromUtf8(name), QString::fromUtf8(id));
    }

    void startRow(const OfficeXmlParser::Attributes &attributes)
    {
        qint64 number = 0;
        if (const char *reference = attributes.value("r")) {
            m_inferRow = false;
            const std::optional<qint64> parsed = decimalOf(QByteArrayView(reference));
            if (!parsed) {
                abort();
                return;
            }
            number = *parsed;
        } else {
            m_inferRow = true;
            number = qint64(m_row) + 2;
        }
        if (number < 1 || number > maximumRowNumber) {
            abort();
            return;
        }
        m_row = int(number - 1);
        m_column = -1;
        m_cells.clear();
        m_output.height = std::max(m_output.height, int(number));
    }

    void startCell(const OfficeXmlParser::Attributes &attributes)
    {
        if (++m_cellCount > maximumCells || m_stop.stop_requested()) {
            abort();
            return;
        }
        if (const char *reference = attributes.value("r")) {
            if (!takeReference(QByteArrayView(reference)))
                return;
        } else {
            ++m_column;
        }
        if (m_column < 0 || m_column >= maximumColumnNumber) {
            abort();
            return;
        }
        m_output.width = std::max(m_output.width, m_column + 1);
        m_value.clear();
        m_formula.clear();
        m_inline.clear();
        m_inInline = m_hasInline = false;
        const char *type = attributes.value("t");
        m_type = type ? QByteArray(type) : QByteArray();
    }

    // A reference such as B7: capital letters for the column, then the row
    // number, which must be the current row's. False after aborting.
    bool takeReference(QByteArrayView reference)
    {
        qsizetype i = 0;
        int columnNumber = 0;
        for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
            columnNumber = columnNumber * 26 + (reference[i] - 64);
            if (columnNumber > maximumColumnNumber) {
                abort();
                return false;
            }
        }
        const std::optional<qint64> number = decimalOf(reference.sliced(i));
        if (!number || *number < 1 || *number > maximumRowNumber) {
            abort();
            return false;
        }
        if (m_inferRow && m_column == -1) {
            m_row = int(*number - 1);
            m_output.height = std::max(m_output.height, int(*number));
        } else if (*number != qint64(m_row) + 1) {
            abort();
            return false;
        }
        m_column = columnNumber - 1;
        return true;
    }

    void endCell()
    {
        if (quickLook() && (m_row > quickLookLastRow || m_column > quickLookLastColumn))
            return;
        QString text;
        if (m_type == "inlineStr" && m_hasInline) {
            // The inline string, not a cached value beside it.
            text = utf8Text(m_inline);
        } else if (m_value.isEmpty() && !m_formula.isEmpty()) {
            text = u'=' + QString::fromUtf8(m_formula);
        } else if (m_type == "s") {
            const std::optional<qint64> index = decimalOf(m_value);
            if (!index || *index < 0 || *index >= qint64(m_shared.size())) {
                abort();
                return;
            }
            text = m_shared[std::size_t(*index)];
        } else if (m_type == "b") {
            text = m_value == "1" || m_value == "true" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else {
            text = utf8Text(m_value.isEmpty() ? m_inline : m_value);
        }
        if (!text.isEmpty())
            m_cells.push_back(Cell { m_column, std::move(text) });
    }

    void endRow()
    {
        if (m_cells.empty())
            return;
        const bool ascending = std::adjacent_find(m_cells.begin(), m_cells.end(), [](const Cell &a, const Cell &b) { return a.column >= b.column; })
            == m_cells.end();
        if (!ascending)
            keepLastPerKey(m_cells, [](const Cell &cell) { return cell.column; });
        if (!m_output.rows.empty() && m_output.rows.back().index >= m_row)
            m_rowsAscending = false;
        m_output.rows.push_back(Row { m_row, m_cells });
    }

    void endSharedString()
    {
        const std::size_t limit = quickLook() ? quickLookStrings : applicationStrings;
        if (m_stop.stop_requested() || m_output.strings.size() >= limit) {
            abort();
            return;
        }
        m_output.strings.push_back(utf8Text(m_value));
    }

    const std::vector<QString> &m_shared;
    const PreviewScope m_scope;
    const std::stop_token m_stop;
    Contents m_output;
    // Index of the current row; -1 before the first.
    int m_row = -1;
    // Index of the current cell in its row; -1 before the row's first cell.
    int m_column = -1;
    // Cell elements met in the whole part.
    qint64 m_cellCount = 0;
    // The current row element had no row number of its own.
    bool m_inferRow = false;
    QByteArray m_type;
    // Character data of value and text elements, as UTF-8.
    QByteArray m_value;
    QByteArray m_formula;
    // Text of the current cell's inline string (<is>).
    QByteArray m_inline;
    bool m_inInline = false;
    bool m_hasInline = false;
    Capture m_capturing = Capture::none;
    bool m_phonetic = false;
    // The current row's cells in document order until the row ends.
    std::vector<Cell> m_cells;
    // Rows were stored with strictly ascending indices so far.
    bool m_rowsAscending = true;
};

XLSXParser::Contents XLSXParser::readSheet(const QString &path, const std::vector<QString> &shared, const ZipArchive &archive, std::stop_token stop)
{
    const qint64 limit = archive.scope() == PreviewScope::quickLook ? quickLookPartLimit : applicationPartLimit;
    Reader reader(shared, archive.scope(), stop);
    bool parsed = false;
    {
        const QByteArray bytes = archive.data(path, limit, stop);
        parsed = OfficeXmlParser::parse(bytes, reader);
    }
    throwIfCancelled(stop);
    if (!parsed)
        throw InspectionError(QStringLiteral("sheet.invalid"));
    return reader.finish();
}

} // namespace tolvane
