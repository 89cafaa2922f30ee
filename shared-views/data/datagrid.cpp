/*
 * Shows a delimited table in a Qt table view and, when the inputs carry an editor, sends cell,
 * column, paste and selection changes back to it. The coordinator is the Qt model: it answers the
 * view from the current table, through a row order and row count saved at the last reload. Display
 * rows become source rows through that order. Columns have three numberings: source column,
 * logical section (source plus one, since section 0 holds the row numbers) and visual position
 * after drags. Editor changes reach the screen when reloadIfNeeded() sees a new mutation version,
 * and m_updating keeps the signals raised by that reload from being taken for user actions.
 */
#include "shared-views/data/datagrid.h"

#include "core/base/localization.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/data/interactivetableheader.h"
#include "shared-views/data/keyboardtableview.h"
#include "shared-views/textviews/gridtextcell.h"
#include "shared-views/textviews/tableeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tolvane {

namespace {

constexpr int rowHeight = 26;
// Enforced by the sectionResized handler in the DataGrid constructor, because a header has one
// minimum for all its sections and the row numbers need a smaller one.
constexpr int minimumColumnWidth = 60;
// Below every data column's minimum: the row numbers are narrower.
constexpr int minimumSectionWidth = 40;
// Returned by headerData() under Qt::UserRole for section 0. Data columns return their source
// index as text, such as "0" or "1", so the two cannot collide.
const QString rowNumberIdentifier = QStringLiteral("__row_number__");

// The UI font at the given pixel size, with digits of one width.
QFont tabularDigitsFont(int pixelSize)
{
    // Compares the advance of 1 to 9 with that of 0. Equal widths make the digits of right-aligned
    // numbers line up from row to row.
    const auto tabular = [](const QFont &font) {
        const QFontMetricsF metrics(font);
        const qreal width = metrics.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (!qFuzzyCompare(metrics.horizontalAdvance(QLatin1Char(digit)), width))
                return false;
        }
        return true;
    };
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    if (tabular(font))
        return font;
    // Qt substitutes another family when this one is not installed, so the fallback is measured as
    // well. If neither font has digits of one width, the UI font is used.
    QFont fallback(QStringLiteral("DejaVu Sans"));
    fallback.setPixelSize(pixelSize);
    return tabular(fallback) ? fallback : font;
}

// The characters Unicode treats as forced line breaks: LF, VT, FF, CR, NEL, and the line and
// paragraph separators. CR LF arrives here as two characters, and singleLine() joins them.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

// --- Coordinator: rules -----------------------------------------------------

std::optional<double> DataGrid::Coordinator::numericValue(QStringView text)
{
    // Reads a cell as a number after dropping currency signs, commas, percent signs and spaces: "
    // $1,234.50 " gives 1234.5 and "12%" gives 12, not 0.12. recomputeNumericColumns() uses it to
    // choose a column's alignment; the cell text itself stays as it is.
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QByteArray ascii;
    ascii.reserve(trimmed.size());
    // The dropped characters may stand anywhere and their places are not checked, so "1,2,3" reads
    // as 123.
    for (const QChar c : trimmed) {
        switch (c.unicode()) {
        case u'$':
        case u'¥':
        case u'€':
        case u'£':
        case u',':
        case u'%':
        case u' ':
            continue;
        default:
            // Other non-ASCII characters, digits of other scripts included, make the text no
            // number. This also means the cast to char below loses nothing.
            if (c.unicode() > 0x7F)
                return std::nullopt;
            ascii.append(char(c.unicode()));
        }
    }
    const char *begin = ascii.constData();
    const char *end = begin + ascii.size();
    // from_chars takes no plus sign; a sign after it is no number.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && (*begin == '-' || *begin == '+'))
            return std::nullopt;
    }
    // Text made only of dropped characters or a plus sign, such as "$" or "+", ends here with
    // nothing to parse.
    if (begin == end)
        return std::nullopt;
    double value = 0;
    const auto [pointer, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so the pointer check rejects "12abc".
    // It also accepts "inf" and "nan", which the isfinite check turns away, and it reports an
    // error for a value out of range.
    if (error != std::errc() || pointer != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Allows 8 pixels a digit plus 20 for margins, with a floor of 40: 50 rows give 40, 999 rows give
// 44 and 12345 rows give 60. An empty table counts as one row.
int DataGrid::Coordinator::rowNumberWidth(qsizetype rowCount)
{
    const int digits = int(QString::number(std::max<qsizetype>(rowCount, 1)).size());
    return std::max(40, 8 * std::max(digits, 2) + 20);
}

// Makes cell text fit on one line for display and for measuring: a tab becomes a space and a line
// break becomes a visible arrow, so "a", CR LF, "b" turns into "a ↵ b". Editing and copying use
// the raw value instead.
QString DataGrid::Coordinator::singleLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\t')) {
            line.append(QLatin1Char(' '));
        } else if (isLineBreak(c)) {
            // CR LF is one break.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            line.append(QStringLiteral(" ↵ "));
        } else {
            line.append(c);
        }
    }
    return line;
}

// Finds the next cell to edit. Columns are visual positions and columnCount includes the row
// numbers at position 0, so at least two are needed. With 4 columns and 3 rows, nextColumn from
// column 3, row 0 wraps to column 1, row 1; from column 3, row 2 there is no target.
std::optional<std::pair<int, int>> DataGrid::Coordinator::moveTarget(Move move, int column, int row, int columnCount, int rowCount)
{
    if (columnCount < 2 || rowCount < 1)
        return std::nullopt;
    const int last = columnCount - 1;
    switch (move) {
    case Move::nextColumn:
        if (column < last)
            return std::pair { column + 1, row };
        if (row + 1 < rowCount)
            return std::pair { 1, row + 1 };
        return std::nullopt;
    case Move::previousColumn:
        // Column 1 is the first data column, so a backward move from it wraps to the last column
        // of the row above and never lands on the row numbers.
        if (column >= 2)
            return std::pair { column - 1, row };
        if (row > 0)
            return std::pair { last, row - 1 };
        return std::nullopt;
    case Move::nextRow:
        if (row + 1 < rowCount)
            return std::pair { column, row + 1 };
        return std::nullopt;
    case Move::previousRow:
        if (row > 0)
            return std::pair { column, row - 1 };
        return std::nullopt;
    }
    return std::nullopt;
}

// A tab outside quotes marks the text as tab-separated, as when cells come from another grid. In a
// comma table, a tab between two plain words selects tab, while a tab inside a quoted field keeps
// the comma.
std::uint8_t DataGrid::Coordinator::pasteDelimiter(const QString &text, std::uint8_t tableDelimiter)
{
    if (tableDelimiter == DelimitedTable::tab)
        return DelimitedTable::tab;
    if (!text.contains(QLatin1Char('\t')))
        return tableDelimiter;
    // A doubled quote inside a quoted field flips this twice and so leaves the state unchanged.
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char('\t') && !quoted)
            return DelimitedTable::tab;
    }
    return tableDelimiter;
}

// --- Coordinator: state -----------------------------------------------------

DataGrid::Coordinator::Coordinator(DataGrid &grid, Inputs inputs)
    : QAbstractTableModel(&grid)
    , m_grid(grid)
    , m_data(std::move(inputs))
    , m_font(tabularDigitsFont(12))
    , m_rowNumFont(tabularDigitsFont(11))
{
}

// While there is an editor its table is the one shown, and the table in m_data serves only for the
// row count compared in update().
const DelimitedTable &DataGrid::Coordinator::currentTable() const
{
    return m_data.editor ? m_data.editor->table() : m_data.table;
}

// Returns the address of the optional itself, so the pointer is not null even without an order. An
// empty optional means the rows are shown in source order.
const std::optional<QList<qsizetype>> *DataGrid::Coordinator::displayOrder() const
{
    return &m_shownOrder;
}

// A table without headers still counts as one data column, so the header has a section beside the
// row numbers.
qsizetype DataGrid::Coordinator::dataColumnCount() const
{
    return std::max<qsizetype>(currentTable().headers().size(), 1);
}

QString DataGrid::Coordinator::title(qsizetype column) const
{
    // The bounds check matters for a table without headers: dataColumnCount() still reports one
    // column, and its title is then empty.
    const QStringList &titles = isEditable() ? currentTable().originalHeaders() : currentTable().headers();
    return column >= 0 && column < titles.size() ? titles.at(column) : QString();
}

// Turns a row of the view into a row of the table. With the order {4, 0, 2}, display row 1 is
// source row 0 and display row 3 does not exist. Without an order the two numbers are equal.
std::optional<qsizetype> DataGrid::Coordinator::sourceRow(qsizetype displayRow) const
{
    const qsizetype rows = currentTable().rowCount();
    qsizetype row = displayRow;
    if (m_shownOrder) {
        if (displayRow < 0 || displayRow >= m_shownOrder->size())
            return std::nullopt;
        row = m_shownOrder->at(displayRow);
    }
    // A stale order can name a row the table no longer has: that row is absent.
    if (row < 0 || row >= rows)
        return std::nullopt;
    return row;
}

// The reverse of sourceRow(), found by a linear search. With the order {4, 0, 2}, source row 2 is
// display row 2, and source row 1 has none because it is filtered out.
std::optional<qsizetype> DataGrid::Coordinator::displayRow(qsizetype sourceRow) const
{
    if (!m_shownOrder) {
        // Both limits count: the table may have lost rows since the last reload, or gained rows
        // the view has not been told about.
        if (sourceRow >= 0 && sourceRow < std::min<qsizetype>(currentTable().rowCount(), m_shownRowCount))
            return sourceRow;
        return std::nullopt;
    }
    const qsizetype at = m_shownOrder->indexOf(sourceRow);
    return at < 0 ? std::nullopt : std::optional<qsizetype>(at);
}

// Takes a visual position, not a logical section. If the section of source column 2 has been
// dragged to the first data position, sourceColumn(1) gives 2. The row numbers and positions
// outside the header give nothing.
std::optional<qsizetype> DataGrid::Coordinator::sourceColumn(int tableColumn) const
{
    const QHeaderView *header = m_grid.m_header;
    if (tableColumn < 1 || tableColumn >= header->count())
        return std::nullopt;
    const int logical = header->logicalIndex(tableColumn);
    if (logical < 1)
        return std::nullopt;
    return logical - 1;
}

int DataGrid::Coordinator::tableColumnOfSource(qsizetype column) const
{
    const int visual = m_grid.m_header->visualIndex(int(column + 1));
    // visualIndex() is negative for a section the header does not have; the position the column
    // would hold without drags is used then.
    return visual < 0 ? int(column + 1) : visual;
}

// Lists the source columns from left to right as the user sees them, so copied text follows
// dragged columns.
QList<qsizetype> DataGrid::Coordinator::displayedColumns() const
{
    QList<qsizetype> columns;
    const QHeaderView *header = m_grid.m_header;
    for (int visual = 1; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 1)
            columns.append(logical - 1);
    }
    return columns;
}

// The width is the larger of the title plus 36 and the widest sampled cell plus 26, held between
// 72 and 460. A title of 50 pixels and a widest cell of 100.2 give 86 and 127, so the column gets
// 127.
int DataGrid::Coordinator::fitWidth(qsizetype column, const QString &title, qsizetype sampleLimit) const
{
    const QFontMetricsF metrics(m_font);
    const int header = int(std::ceil(metrics.horizontalAdvance(title) + 36));
    const DelimitedTable &table = currentTable();
    const qsizetype rows = std::min(table.rowCount(), sampleLimit);
    qreal widest = 0;
    // Measuring stops once a cell reaches 440, because 440 plus 26 is already beyond the upper
    // limit of 460 and further rows cannot change the result.
    for (qsizetype row = 0; row < rows && widest < 440; ++row)
        widest = std::max(widest, metrics.horizontalAdvance(singleLine(table.value(row, column))));
    const int cells = int(std::ceil(widest)) + 26;
    return std::clamp(std::max(header, cells), 72, 460);
}

// Looks at the first 64 source rows and marks a column as numeric when at least 80 percent of its
// filled cells are numbers: 4 of 5 pass, 3 of 4 do not. A single filled cell is not enough. data()
// and headerData() align marked columns right.
void DataGrid::Coordinator::recomputeNumericColumns()
{
    m_numericColumns.clear();
    const DelimitedTable &table = currentTable();
    const qsizetype rows = std::min<qsizetype>(table.rowCount(), 64);
    for (qsizetype column = 0; column < dataColumnCount(); ++column) {
        int nonEmpty = 0;
        int numeric = 0;
        for (qsizetype row = 0; row < rows; ++row) {
            const QString text = table.value(row, column).trimmed();
            if (text.isEmpty())
                continue;
            ++nonEmpty;
            if (numericValue(text))
                ++numeric;
        }
        if (nonEmpty > 1 && double(numeric) / nonEmpty >= 0.8)
            m_numericColumns.insert(column);
    }
}

// Tells reloadIfNeeded() whether the header's widths and order still belong to the table's
// columns. A renamed, added or removed column counts as a mismatch, and so does a different title
// order.
bool DataGrid::Coordinator::columnsMatchTable() const
{
    if (m_shownTitles.size() != dataColumnCount())
        return false;
    for (qsizetype column = 0; column < m_shownTitles.size(); ++column) {
        if (m_shownTitles.at(column) != title(column))
            return false;
    }
    return true;
}

// Sizes every section afresh and records the titles for the next columnsMatchTable(). It must run
// after the model reset, when the header has a section for each current column.
void DataGrid::Coordinator::rebuildColumns()
{
    recomputeNumericColumns();
    QHeaderView *header = m_grid.m_header;
    m_shownTitles.clear();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, rowNumberWidth(currentTable().rowCount()));
    for (qsizetype column = 0; column < dataColumnCount(); ++column) {
        const QString name = title(column);
        m_shownTitles.append(name);
        header->setSectionResizeMode(int(column + 1), QHeaderView::Interactive);
        header->resizeSection(int(column + 1), fitWidth(column, name, 64));
    }
}

void DataGrid::Coordinator::update(Inputs inputs)
{
    // Compared before m_data is overwritten, since the old values are gone afterwards. If neither
    // differs, the new callbacks are still taken over, and reloadIfNeeded() can still find a
    // change in the editor.
    const bool force = inputs.revision != m_data.revision || inputs.table.rowCount() != m_data.table.rowCount();
    m_data = std::move(inputs);
    reloadIfNeeded(force);
}

void DataGrid::Coordinator::reloadIfNeeded(bool force)
{
    // Without an editor the stored version is normally 0, so a nonzero one means the grid showed
    // an editor at the last reload and must switch over.
    const bool changed = isEditable() ? m_data.editor->mutationVersion() != m_lastMutationVersion : m_lastMutationVersion != 0;
    if (!force && !changed)
        return;
    // The reset and the restoring steps below raise header and selection signals. Without this
    // flag, selectionChanged(), sectionMoved() and sortIndicatorChanged() would pass them on to
    // the editor and the callbacks.
    m_updating = true;
    m_lastMutationVersion = isEditable() ? m_data.editor->mutationVersion() : 0;

    QHeaderView *header = m_grid.m_header;
    // Widths and order must be read before the reset, during which the header may set up its
    // sections anew. They are kept only if the titles still match.
    const bool match = columnsMatchTable();
    QList<int> widths;
    QList<int> order;
    if (match) {
        for (int logical = 0; logical < header->count(); ++logical)
            widths.append(header->sectionSize(logical));
        for (int visual = 0; visual < header->count(); ++visual)
            order.append(header->logicalIndex(visual));
    }

    beginResetModel();
    // The order and row count change only inside the reset, so rowCount() keeps giving the view
    // the number it knows while the editor already holds more or fewer rows.
    m_shownOrder = isEditable() ? m_data.editor->indices() : m_data.indices;
    m_shownRowCount = currentTable().rowCount();
    endResetModel();

    if (match) {
        recomputeNumericColumns();
        // Starts at 1 because the width of the row numbers depends on the new row count and is
        // worked out below.
        for (int logical = 1; logical < widths.size() && logical < header->count(); ++logical) {
            header->setSectionResizeMode(logical, QHeaderView::Interactive);
            header->resizeSection(logical, widths.at(logical));
        }
        header->setSectionResizeMode(0, QHeaderView::Fixed);
        header->resizeSection(0, rowNumberWidth(currentTable().rowCount()));
        // Restores the order from left to right, so a move takes a section from further right and
        // leaves the finished positions alone. For the saved order {0, 2, 1}, section 2 moves from
        // position 2 to 1 and section 1 is then in place.
        for (int visual = 0; visual < order.size() && visual < header->count(); ++visual) {
            const int from = header->visualIndex(order.at(visual));
            if (from != visual)
                header->moveSection(from, visual);
        }
    } else {
        rebuildColumns();
    }
    // Runs after the reset, and before m_updating is cleared, so the indicator set here is not
    // reported as a click. The editor's selection follows, because a reset clears the view's own
    // selection.
    applySort();
    if (isEditable())
        applyEditorSelection(changed);
    m_updating = false;
}

// Makes the header's arrow follow the sort callback, which holds the actual state. Section -1
// means no arrow. The saved sort lets sortIndicatorChanged() undo a click on the row numbers.
void DataGrid::Coordinator::applySort()
{
    QHeaderView *header = m_grid.m_header;
    const std::optional<Sort> desired = m_data.sort ? m_data.sort() : std::nullopt;
    m_shownSort = desired;
    if (!desired) {
        if (header->sortIndicatorSection() >= 0)
            header->setSortIndicator(-1, Qt::AscendingOrder);
        return;
    }
    const int section = int(desired->column + 1);
    const Qt::SortOrder order = desired->ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    if (header->sortIndicatorSection() != section || header->sortIndicatorOrder() != order)
        header->setSortIndicator(section, order);
}

void DataGrid::Coordinator::applyEditorSelection(bool changed)
{
    const IndexSet &selected = m_data.editor->selection();
    QList<int> rows;
    if (m_shownOrder) {
        for (qsizetype at = 0; at < m_shownOrder->size(); ++at) {
            // binary_search needs the selection in ascending order, which is how
            // selectionChanged() hands it to the editor.
            if (std::binary_search(selected.cbegin(), selected.cend(), m_shownOrder->at(at)))
                rows.append(int(at));
        }
    } else {
        for (const qsizetype row : selected) {
            if (row >= 0 && row < m_shownRowCount)
                rows.append(int(row));
        }
    }
    QItemSelection selection;
    // Joins neighbouring rows into one range: {1, 2, 3, 7} becomes 1 to 3 and 7. This relies on
    // the rows being in ascending order.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i;
        while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) + 1)
            ++j;
        selection.select(index(rows.at(i), 0), index(rows.at(j), columnCount() - 1));
        i = j + 1;
    }
    QItemSelectionModel *model = m_grid.m_view->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    // Scrolls only after the editor changed, to bring the affected rows into view. A reload forced
    // by new inputs alone does not scroll here.
    if (changed && !rows.isEmpty())
        m_grid.m_view->scrollTo(index(rows.first(), 0));
}

// Collects the whole selection anew as source rows rather than following the added and removed
// ranges, so that it stays right when the rows are sorted or filtered.
void DataGrid::Coordinator::selectionChanged()
{
    if (m_updating)
        return;
    IndexSet rows;
    for (const QItemSelectionRange &range : m_grid.m_view->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (const auto source = sourceRow(row))
                rows.append(*source);
        }
    }
    // Sorting and removing repeats makes the list comparable with the editor's selection and fit
    // for the binary search in applyEditorSelection().
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (isEditable() && rows != m_data.editor->selection())
        m_data.editor->setSelection(rows);
    if (m_data.onSelectionChange)
        m_data.onSelectionChange(rows);
}

// Passes a click on a column title to the sort callback, with the section turned into a source
// column: section 3 sorts by column 2. A negative section means the arrow was removed and is not
// passed on.
void DataGrid::Coordinator::sortIndicatorChanged(int section, Qt::SortOrder order)
{
    if (m_updating)
        return;
    if (section == 0) {
        // The row numbers do not sort: put the previous indicator back.
        m_updating = true;
        m_grid.m_header->setSortIndicator(m_shownSort ? int(m_shownSort->column + 1) : -1,
            m_shownSort && !m_shownSort->ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
        m_updating = false;
        return;
    }
    if (section < 0 || !m_data.setSort || !m_data.sort)
        return;
    const Sort sort { section - 1, order == Qt::AscendingOrder };
    m_shownSort = sort;
    m_data.setSort(sort);
}

// Called when the header has already moved the section. A move involving position 0 is undone,
// since the row numbers stay first. Without an editor other moves stand and change only the view.
// With an editor the header is put back and the column is moved in the table itself.
void DataGrid::Coordinator::sectionMoved(int logical, int oldVisual, int newVisual)
{
    if (m_updating)
        return;
    QHeaderView *header = m_grid.m_header;
    const bool guarded = logical == 0 || oldVisual == 0 || newVisual == 0;
    if (!guarded && !isEditable())
        return;
    m_updating = true;
    // Moving the section back raises this same signal again, which m_updating stops at the top.
    header->moveSection(newVisual, oldVisual);
    m_updating = false;
    if (guarded || oldVisual == newVisual)
        return;
    // The titles and widths move with the column, so the columns still match afterwards.
    const qsizetype from = oldVisual - 1;
    const qsizetype to = newVisual - 1;
    QList<int> widths;
    for (int section = 1; section < header->count(); ++section)
        widths.append(header->sectionSize(section));
    // Dragging the first data column to third place gives from 0 and to 2, so the titles A, B, C
    // become B, C, A. Doing this before the reload lets columnsMatchTable() succeed and the widths
    // survive.
    if (from < m_shownTitles.size() && to < m_shownTitles.size() && from < widths.size() && to < widths.size()) {
        m_shownTitles.move(from, to);
        widths.move(from, to);
        for (int column = 0; column < widths.size(); ++column)
            header->resizeSection(column + 1, widths.at(column));
    }
    m_data.editor->moveColumn(from, to);
    reloadIfNeeded(false);
}

// --- Coordinator: commands --------------------------------------------------

QString DataGrid::Coordinator::copyText(const QList<int> &displayRows, bool withHeaders) const
{
    // Builds tab-separated lines from the raw cell values, in the column order on screen. Row
    // numbers are left out, and so are rows the table no longer has.
    const QList<qsizetype> columns = displayedColumns();
    const DelimitedTable &table = currentTable();
    QStringList lines;
    if (withHeaders) {
        QStringList titles;
        for (const qsizetype column : columns)
            titles.append(headerData(int(column + 1), Qt::Horizontal, Qt::DisplayRole).toString());
        lines.append(DelimitedTable::record(titles, DelimitedTable::tab));
    }
    // Lines come out in display order, each row once, however the selection was put together.
    QList<int> rows = displayRows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        const auto source = sourceRow(row);
        if (!source)
            continue;
        QStringList fields;
        for (const qsizetype column : columns)
            fields.append(table.value(*source, column));
        lines.append(DelimitedTable::record(fields, DelimitedTable::tab));
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The list may be unsorted or name a row twice when ranges overlap; copyText() puts that right.
QList<int> selectedDisplayRows(const QItemSelectionModel *model)
{
    QList<int> rows;
    for (const QItemSelectionRange &range : model->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    return rows;
}

} // namespace

void DataGrid::Coordinator::copySelection(bool withHeaders)
{
    const QList<int> rows = selectedDisplayRows(m_grid.m_view->selectionModel());
    if (!rows.isEmpty() && m_data.copy)
        m_data.copy(copyText(rows, withHeaders));
}

// Copies the raw value with its line breaks, not the single line on screen. Row and column are
// checked again because the table may have changed while the menu was open. A click on the row
// numbers has no source column and copies nothing.
void DataGrid::Coordinator::copyClickedCell(int row, int tableColumn)
{
    if (row < 0 || row >= rowCount())
        return;
    const auto column = sourceColumn(tableColumn);
    const auto source = sourceRow(row);
    if (column && source && m_data.copy)
        m_data.copy(currentTable().value(*source, *column));
}

void DataGrid::Coordinator::copyClickedRows(int row, bool withHeaders)
{
    if (row < 0 || row >= rowCount() || !m_data.copy)
        return;
    QList<int> rows = selectedDisplayRows(m_grid.m_view->selectionModel());
    // A click outside the selection copies the clicked row alone; a click inside it copies all
    // selected rows.
    if (!rows.contains(row))
        rows = { row };
    m_data.copy(copyText(rows, withHeaders));
}

// Inserts the text as new rows. Two lines of two cells are decoded as a header and one row, which
// are joined again into two records. An error from decoding or inserting goes to onError, and the
// grid is not reloaded.
void DataGrid::Coordinator::paste(const QString &text)
{
    if (!isEditable() || text.isEmpty())
        return;
    TableEditor *editor = m_data.editor;
    const std::uint8_t delimiter = pasteDelimiter(text, editor->table().delimiter());
    try {
        const DelimitedTable pasted = DelimitedTable::decode(text.toUtf8(), delimiter, DelimitedTable::unlimited, DelimitedTable::unlimited);
        if (pasted.originalHeaders().isEmpty())
            return;
        // The first pasted line is data, not a header.
        QList<QStringList> records { pasted.originalHeaders() };
        for (qsizetype row = 0; row < pasted.rowCount(); ++row)
            records.append(pasted.row(row));
        editor->insertRows(records, true);
    } catch (const TolvaneError &error) {
        if (m_data.onError)
            m_data.onError(error.description());
        return;
    }
    reloadIfNeeded(false);
}

// Takes a visual column and ignores positions outside the grid, so callers may pass a row of -1 or
// one past the end.
void DataGrid::Coordinator::beginEditing(int tableColumn, int row)
{
    QHeaderView *header = m_grid.m_header;
    if (row < 0 || row >= rowCount() || tableColumn < 1 || tableColumn >= header->count())
        return;
    KeyboardTableView *view = m_grid.m_view;
    const QModelIndex target = index(row, header->logicalIndex(tableColumn));
    // The row is selected first, then the current cell is set with NoUpdate so that this step
    // leaves the selection as it is.
    view->selectionModel()->select(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    view->scrollTo(target);
    if (flags(target) & Qt::ItemIsEditable)
        view->edit(target);
}

// A committed value can move its row in the sort order or filter it out. So the grid reloads first
// and then looks the row up by its source number: if it went from display row 2 to 5, nextRow
// opens row 6.
void DataGrid::Coordinator::continueEditing(Move move, qsizetype source, int tableColumn, int oldDisplayRow)
{
    reloadIfNeeded(false);
    if (const auto row = displayRow(source)) {
        moveEditing(tableColumn, int(*row), move);
        return;
    }
    // The edited row was filtered out: stay in place, or go up for backward moves.
    const bool backward = move == Move::previousColumn || move == Move::previousRow;
    // The following row has taken the place of the missing one, so a forward move opens the old
    // position. With old row 4, backward moves open row 3.
    beginEditing(tableColumn, backward ? oldDisplayRow - 1 : oldDisplayRow);
}

void DataGrid::Coordinator::moveEditing(int fromColumn, int row, Move move)
{
    // At the edge of the grid there is no target, and no further cell is opened.
    if (const auto target = moveTarget(move, fromColumn, row, m_grid.m_header->count(), rowCount()))
        beginEditing(target->first, target->second);
}

void DataGrid::Coordinator::insertColumn(int tableColumn, bool toRight)
{
    if (!isEditable())
        return;
    const auto column = sourceColumn(tableColumn);
    if (!column)
        return;
    // The number in the name is the new column count: a table of three columns gets a column
    // numbered 4.
    const QString name = localizedString("table.new_column").arg(currentTable().headers().size() + 1);
    // A column inserted on the left takes the clicked column's index and pushes that one to the
    // right. The titles no longer match afterwards, so the reload sizes all columns anew.
    m_data.editor->insertColumn(toRight ? *column + 1 : *column, name);
    reloadIfNeeded(false);
}

void DataGrid::Coordinator::removeColumn(int tableColumn)
{
    if (!isEditable())
        return;
    if (const auto column = sourceColumn(tableColumn)) {
        m_data.editor->removeColumn(*column);
        reloadIfNeeded(false);
    }
}

void DataGrid::Coordinator::autoFit(int tableColumn)
{
    // Samples up to 500 rows, against 64 when the columns are built, so the result can be wider
    // than the initial width. resizeSection() needs the logical section, not the visual position
    // passed in.
    if (const auto column = sourceColumn(tableColumn)) {
        const int logical = int(*column + 1);
        m_grid.m_header->resizeSection(logical, fitWidth(*column, headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString(), 500));
    }
}

// Returns null for the row numbers, which have no menu. The actions keep the visual position and
// look up the source column when triggered. The menu is a child of the grid and is destroyed with
// it at the latest.
QMenu *DataGrid::Coordinator::headerMenu(int tableColumn)
{
    if (tableColumn <= 0 || tableColumn >= m_grid.m_header->count())
        return nullptr;
    auto *menu = new QMenu(&m_grid);
    if (isEditable()) {
        menu->addAction(localizedString("table.insert_column_left"), this, [this, tableColumn] { insertColumn(tableColumn, false); });
        menu->addAction(localizedString("table.insert_column_right"), this, [this, tableColumn] { insertColumn(tableColumn, true); });
        QAction *remove = menu->addAction(localizedString("table.delete_column"), this, [this, tableColumn] { removeColumn(tableColumn); });
        const DelimitedTable &table = currentTable();
        // Deleting is offered only while either header list has two or more columns, so the last
        // one cannot be removed from here.
        remove->setEnabled(std::max(table.headers().size(), table.originalHeaders().size()) >= 2);
        menu->addSeparator();
    }
    menu->addAction(localizedString("table.autofit_column"), this, [this, tableColumn] { autoFit(tableColumn); });
    return menu;
}

QMenu *DataGrid::Coordinator::rowMenu(int row, int tableColumn)
{
    auto *menu = new QMenu(&m_grid);
    menu->addAction(localizedString("table.copy_cell"), this, [this, row, tableColumn] { copyClickedCell(row, tableColumn); });
    menu->addAction(localizedString("table.copy_row"), this, [this, row] { copyClickedRows(row, false); });
    menu->addAction(localizedString("table.copy_with_headers"), this, [this, row] { copyClickedRows(row, true); });
    return menu;
}

// --- Coordinator: model -----------------------------------------------------

int DataGrid::Coordinator::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Uses the count saved at the last reload, not the live table, because the view must not see a
    // new count outside a model reset.
    return int(m_shownOrder ? m_shownOrder->size() : m_shownRowCount);
}

int DataGrid::Coordinator::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(dataColumnCount() + 1);
}

QVariant DataGrid::Coordinator::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // A row missing from the table since the last reload shows as empty text until the next
        // reload.
        const auto source = sourceRow(index.row());
        if (!source)
            return QString();
        // Shows the position in the table, not on screen: with the order {4, 0, 2} the first line
        // carries the number 5.
        if (column == 0)
            return QString::number(*source + 1);
        const QString value = currentTable().value(*source, column - 1);
        // The display gets one line, while the editing field gets the raw value, so line breaks
        // survive an edit.
        return role == Qt::DisplayRole ? singleLine(value) : value;
    }
    case Qt::TextAlignmentRole:
        if (column == 0 || m_numericColumns.contains(column - 1))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case GridTextCell::StyledValueRole: {
        if (column != 0)
            return {};
        const auto source = sourceRow(index.row());
        if (!source)
            return {};
        GridStyledValue number;
        number.text = QString::number(*source + 1);
        number.font = m_rowNumFont;
        number.color = AdaptiveColor { 0x71717A, 0xA1A1AA };
        return QVariant::fromValue(number);
    }
    case Qt::FontRole:
        return column == 0 ? m_rowNumFont : m_font;
    case Qt::ForegroundRole:
        if (column == 0)
            return dynamicColor(m_grid.m_view->palette(), 0xA1A1AA, 0x71717A);
        return {};
    default:
        return {};
    }
}

QVariant DataGrid::Coordinator::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return section == 0 ? QStringLiteral("#") : title(section - 1);
    case Qt::UserRole:
        return section == 0 ? rowNumberIdentifier : QString::number(section - 1);
    case Qt::TextAlignmentRole:
        if (section == 0 || m_numericColumns.contains(section - 1))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::InitialSortOrderRole:
        return int(Qt::AscendingOrder);
    default:
        return {};
    }
}

Qt::ItemFlags DataGrid::Coordinator::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Row numbers and rows the table no longer has cannot be edited; beginEditing() checks this
    // flag before it opens a cell.
    if (isEditable() && index.column() > 0 && sourceRow(index.row()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DataGrid::Coordinator::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !isEditable() || index.column() < 1)
        return false;
    const auto source = sourceRow(index.row());
    if (!source)
        return false;
    // Remembered before the value is set, because the change may reorder the rows and the display
    // row would then name another one. cellMoved() picks it up.
    m_editedSourceRow = *source;
    m_data.editor->setValue(value.toString(), *source, index.column() - 1);
    return true;
}

void DataGrid::Coordinator::cellMoved(const QModelIndex &index, Move move)
{
    // Starts from the row just committed, and from the cell's index only if there is none. The
    // saved row is then cleared, so it serves a single move.
    const auto source = m_editedSourceRow ? m_editedSourceRow : sourceRow(index.row());
    m_editedSourceRow.reset();
    if (source)
        continueEditing(move, *source, m_grid.m_header->visualIndex(index.column()), index.row());
}

// --- DataGrid ---------------------------------------------------------------

DataGrid::DataGrid(Inputs inputs, QWidget *parent) : QWidget(parent)
{
    // Both are read before the inputs are moved into the coordinator below.
    const bool editable = !inputs.editor.isNull();
    const bool sortable = bool(inputs.sort);
    m_view = new KeyboardTableView(this);
    m_header = new InteractiveTableHeader(m_view);
    m_coordinator = new Coordinator(*this, std::move(inputs));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_view->setHorizontalHeader(m_header);
    // This also creates the selection model, so the selectionChanged connection further down must
    // come after it.
    m_view->setModel(m_coordinator);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setAlternatingRowColors(true);
    m_view->setShowGrid(true);
    m_view->setGridStyle(Qt::SolidLine);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view opens no cell by itself: editing starts through beginEditing(), from Return, a
    // double click or a move out of a cell.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowers the minimum set by the style, which could otherwise make rows taller than rowHeight.
    m_view->verticalHeader()->setMinimumSectionSize(1);
    m_view->verticalHeader()->setDefaultSectionSize(rowHeight);
    auto *cell = new GridTextCell(m_view);
    m_view->setItemDelegate(cell);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);

    m_header->setSectionsMovable(true);
    m_header->setSectionsClickable(sortable);
    m_header->setSortIndicatorShown(sortable);
    m_header->setSortIndicator(-1, Qt::AscendingOrder);
    m_header->setMinimumSectionSize(minimumSectionWidth);
    m_header->setStretchLastSection(false);
    m_header->setHighlightSections(false);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_header->isEditing = editable;

    // The callbacks are stored in the view, the header and the cell delegate. The guarded pointer
    // turns a call into nothing once the coordinator is gone.
    QPointer<Coordinator> coordinator = m_coordinator;
    m_view->onCopy = [coordinator](bool withHeaders) {
        if (coordinator)
            coordinator->copySelection(withHeaders);
    };
    m_header->onAutoFit = [coordinator](int column) {
        if (coordinator)
            coordinator->autoFit(column);
    };
    m_header->menuProvider = [coordinator](int column) -> QMenu * { return coordinator ? coordinator->headerMenu(column) : nullptr; };
    m_header->setDirty = [coordinator](bool dirty) {
        if (coordinator && coordinator->inputs().setDirty)
            coordinator->inputs().setDirty(dirty);
    };
    // Whether the grid can edit is settled here from the first inputs; update() neither installs
    // nor removes these handlers.
    if (editable) {
        // Looked up at each call, since update() can replace the inputs and the editor can be
        // destroyed before the grid.
        const auto editor = [coordinator]() -> TableEditor * { return coordinator ? coordinator->inputs().editor.data() : nullptr; };
        m_view->onDelete = [coordinator, editor] {
            if (TableEditor *table = editor(); table && !table->selection().isEmpty()) {
                table->deleteSelectedRows();
                // Reloads at once; the delayed refresh below then finds the version unchanged and
                // does nothing.
                coordinator->reloadIfNeeded(false);
            }
        };
        m_view->onReturn = [this, coordinator] {
            if (!coordinator || m_header->count() < 2)
                return;
            // Opens the first data column on screen, at visual position 1, in the first row the
            // selection model lists.
            const QModelIndexList rows = m_view->selectionModel()->selectedRows();
            if (!rows.isEmpty())
                coordinator->beginEditing(1, rows.first().row());
        };
        m_view->onDuplicate = [coordinator, editor] {
            if (TableEditor *table = editor(); table && !table->selection().isEmpty()) {
                table->duplicateSelectedRows();
                coordinator->reloadIfNeeded(false);
            }
        };
        m_view->onPaste = [coordinator] {
            const QMimeData *data = QApplication::clipboard()->mimeData();
            if (coordinator && data && data->hasText())
                coordinator->paste(data->text());
        };
        cell->onCommit = [coordinator](const QModelIndex &index, const QString &text) {
            if (coordinator)
                coordinator->setData(index, text, Qt::EditRole);
        };
        cell->dirty = GridDirtyBinding {
            [coordinator] { return coordinator && coordinator->inputs().isDirty && coordinator->inputs().isDirty(); },
            [coordinator](bool dirty) {
                if (coordinator && coordinator->inputs().setDirty)
                    coordinator->inputs().setDirty(dirty);
            },
        };
        cell->onMove = [coordinator](const QModelIndex &index, GridTextCell::MoveDirection direction) {
            if (!coordinator)
                return;
            using Move = Coordinator::Move;
            const Move move = direction == GridTextCell::MoveDirection::nextColumn ? Move::nextColumn
                : direction == GridTextCell::MoveDirection::previousColumn        ? Move::previousColumn
                : direction == GridTextCell::MoveDirection::nextRow               ? Move::nextRow
                                                                                  : Move::previousRow;
            coordinator->cellMoved(index, move);
        };
        m_header->onClearSort = [editor] {
            if (TableEditor *table = editor())
                table->setSort(std::nullopt);
        };
        m_header->onCommit = [editor](int column, const QString &title) {
            if (TableEditor *table = editor())
                table->setHeader(title, column);
        };
        connect(m_view, &QAbstractItemView::doubleClicked, m_coordinator, [this, coordinator](const QModelIndex &index) {
            // beginEditing() expects a visual position, while the index carries the logical
            // section. Position 0, the row numbers, is ignored.
            if (coordinator && index.row() >= 0 && m_header->visualIndex(index.column()) > 0)
                coordinator->beginEditing(m_header->visualIndex(index.column()), index.row());
        });
        // Edits made elsewhere (undo, the toolbar) show two turns later: never
        // inside a running commit, and after the move a committed cell asks
        // for on the next turn (a reset would drop the cell it moves from).
        connect(m_coordinator->inputs().editor, &TableEditor::mutationVersionChanged, m_coordinator, [coordinator] {
            QTimer::singleShot(0, coordinator, [coordinator] {
                QTimer::singleShot(0, coordinator, [coordinator] {
                    // While a cell is being edited the refresh is skipped but not lost: the saved
                    // version stays behind, so the next reloadIfNeeded() still sees the change.
                    if (coordinator && !coordinator->m_grid.m_view->isEditingCell())
                        coordinator->reloadIfNeeded(false);
                });
            });
        });
    }

    connect(m_view, &QWidget::customContextMenuRequested, m_coordinator, [this](const QPoint &point) {
        const QModelIndex index = m_view->indexAt(point);
        if (!index.isValid())
            return;
        QMenu *menu = m_coordinator->rowMenu(index.row(), m_header->visualIndex(index.column()));
        // popup() returns at once, so the menu cannot be deleted here and deletes itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_view->viewport()->mapToGlobal(point));
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, m_coordinator, [this] { m_coordinator->selectionChanged(); });
    connect(m_header, &QHeaderView::sortIndicatorChanged, m_coordinator,
        [this](int section, Qt::SortOrder order) { m_coordinator->sortIndicatorChanged(section, order); });
    connect(m_header, &QHeaderView::sectionMoved, m_coordinator,
        [this](int logical, int oldVisual, int newVisual) { m_coordinator->sectionMoved(logical, oldVisual, newVisual); });
    // Dragging a data column to 45 pixels sets it back to 60. That resize calls this handler
    // again, and 60 passes the check, so it ends there.
    connect(m_header, &QHeaderView::sectionResized, m_coordinator, [this](int logical, int, int size) {
        if (logical > 0 && size < minimumColumnWidth)
            m_header->resizeSection(logical, minimumColumnWidth);
    });
    connect(m_header, &QHeaderView::sectionPressed, m_coordinator, [this] {
        // A column drag ends a running cell edit first, committing it.
        if (m_view->isEditingCell())
            m_view->setFocus(Qt::OtherFocusReason);
    });

    applyColours();
    // Comes last because it uses the header, the view and the selection model. No titles are
    // recorded yet, so this first reload goes through rebuildColumns().
    m_coordinator->reloadIfNeeded(true);
}

DataGrid::~DataGrid() = default;

void DataGrid::update(Inputs inputs)
{
    m_coordinator->update(std::move(inputs));
}

// The colours are written into the style sheet as fixed hex values, so a palette change has no
// effect on them until this runs again from changeEvent().
void DataGrid::applyColours()
{
    const QPalette palette = this->palette();
    const auto hex = [](const QColor &colour) { return colour.name(QColor::HexRgb); };
    m_view->setStyleSheet(QStringLiteral("QTableView { background-color: %1; alternate-background-color: %2; gridline-color: %3; border: none; }")
                              .arg(hex(dynamicColor(palette, 0x111113, 0xFFFFFF)), hex(dynamicColor(palette, 0x18181B, 0xFAFAFA)),
                                  hex(dynamicColor(palette, 0x262629, 0xEBEBED))));
}

void DataGrid::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

} // namespace tolvane
