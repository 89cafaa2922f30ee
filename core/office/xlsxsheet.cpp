// Queries on a parsed worksheet: cell lookup, row search, CSV and Markdown
// export (RFC 4180 for CSV), and column names.
#include "core/office/xlsxparser.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>

namespace tolvane {

namespace {

constexpr int quickLookRows = 1000;
constexpr int quickLookColumns = 64;
constexpr qint64 maximumExportCells = 5000000;
constexpr qint64 maximumExportBytes = qint64(64) << 20;

[[noreturn]] void exportTooLarge()
{
    throw InspectionError(QStringLiteral("sheet.export_large"));
}

bool isLineBreak(char16_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Bytes of text in UTF-8; a lone surrogate counts as the three bytes of its replacement.
qint64 utf8Size(QStringView text)
{
    qint64 size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            size += 1;
        else if (c < 0x800)
            size += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            size += 4;
            ++i;
        } else
            size += 3;
    }
    return size;
}

QString csvCell(const QString &text)
{
    const bool quoted = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == u',' || c == u'"' || isLineBreak(c.unicode()); });
    if (!quoted)
        return text;
    QString cell = text;
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

QString markdownCell(const QString &text)
{
    QString cell;
    cell.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\')
            cell += QStringLiteral("\\\\");
        else if (c == u'|')
            cell += QStringLiteral("\\|");
        else if (isLineBreak(c.unicode()))
            cell += QStringLiteral("<br>");
        else
            cell += c;
    }
    return cell;
}

// Builds the export text line by line and refuses it once it would pass 64 MiB.
class ExportWriter
{
public:
    explicit ExportWriter(XLSXParser::Format format) : m_format(format) { }

    void line(const std::function<QString(int)> &cellAt, int columns)
    {
        const bool csv = m_format == XLSXParser::Format::csv;
        if (!csv)
            append(QStringLiteral("| "));
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                append(csv ? QStringLiteral(",") : QStringLiteral(" | "));
            const QString text = cellAt(column);
            append(csv ? csvCell(text) : markdownCell(text));
        }
        append(csv ? QStringLiteral("\r\n") : QStringLiteral(" |\n"));
    }

    QString take() { return std::move(m_text); }

private:
    void append(const QString &piece)
    {
        m_bytes += utf8Size(piece);
        if (m_bytes > maximumExportBytes)
            exportTooLarge();
        m_text += piece;
    }

    const XLSXParser::Format m_format;
    QString m_text;
    qint64 m_bytes = 0;
};

// Whether needle occurs in haystack starting and ending on character (grapheme) boundaries.
bool containsWholeCharacters(const QString &haystack, const QString &needle)
{
    qsizetype at = haystack.indexOf(needle);
    if (at < 0)
        return false;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, haystack);
    for (; at >= 0; at = haystack.indexOf(needle, at + 1)) {
        boundaries.setPosition(at);
        if (!boundaries.isAtBoundary())
            continue;
        boundaries.setPosition(at + needle.size());
        if (boundaries.isAtBoundary())
            return true;
    }
    return false;
}

QString foldedForSearch(const QString &text)
{
    return text.toLower().normalized(QString::NormalizationForm_C);
}

} // namespace

XLSXParser::Sheet XLSXParser::Sheet::fromContents(Contents contents, PreviewScope scope)
{
    Sheet sheet;
    sheet.m_id = QUuid::createUuid();
    const bool quickLook = scope == PreviewScope::quickLook;
    sheet.m_rowCount = quickLook ? std::min(contents.height, quickLookRows) : contents.height;
    sheet.m_columnCount = quickLook ? std::min(contents.width, quickLookColumns) : contents.width;
    sheet.m_isComplete = sheet.m_rowCount == contents.height && sheet.m_columnCount == contents.width;
    sheet.m_rows = std::make_shared<const Rows>(std::move(contents.rows));
    return sheet;
}

QString XLSXParser::Sheet::operator()(int row, int column) const
{
    if (!m_rows)
        return {};
    const auto foundRow = std::lower_bound(m_rows->cbegin(), m_rows->cend(), row, [](const Row &r, int index) { return r.index < index; });
    if (foundRow == m_rows->cend() || foundRow->index != row)
        return {};
    const auto &cells = foundRow->cells;
    const auto cell = std::lower_bound(cells.cbegin(), cells.cend(), column, [](const Cell &c, int index) { return c.column < index; });
    return cell == cells.cend() || cell->column != column ? QString() : cell->text;
}

std::vector<int> XLSXParser::Sheet::matchingRows(const QString &text, bool firstRowIsHeader, std::stop_token stop) const
{
    const int first = firstRowIsHeader && m_rowCount > 0 ? 1 : 0;
    std::vector<int> matches;
    if (text.isEmpty()) {
        for (int row = first; row < m_rowCount; ++row)
            matches.push_back(row);
        return matches;
    }
    if (!m_rows)
        return matches;
    const QString needle = foldedForSearch(text);
    for (const Row &row : *m_rows) {
        if (row.index < first)
            continue;
        throwIfCancelled(stop);
        const bool hit = std::any_of(row.cells.cbegin(), row.cells.cend(), [&](const Cell &cell) { return containsWholeCharacters(foldedForSearch(cell.text), needle); });
        if (hit)
            matches.push_back(row.index);
    }
    return matches;
}

QString XLSXParser::Sheet::exportRows(Format format, const std::vector<int> &rows, bool firstRowIsHeader, std::stop_token stop) const
{
    if (qint64(rows.size()) * qint64(m_columnCount) > maximumExportCells)
        exportTooLarge();
    ExportWriter writer(format);
    if (format == Format::markdown) {
        writer.line([&](int column) { return firstRowIsHeader ? (*this)(0, column) : XLSXParser::columnName(column); }, m_columnCount);
        writer.line([](int) { return QStringLiteral("---"); }, m_columnCount);
    }
    for (const int row : rows) {
        throwIfCancelled(stop);
        writer.line([&](int column) { return (*this)(row, column); }, m_columnCount);
    }
    return writer.take();
}

QString XLSXParser::columnName(int index)
{
    QString name;
    for (qint64 value = qint64(index) + 1; value > 0; value = (value - 1) / 26)
        name.prepend(QChar(u'A' + char16_t((value - 1) % 26)));
    return name;
}

} // namespace tolvane
