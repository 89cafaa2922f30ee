/*
 * Shows chosen rows and a column range of a sheet as a grid with movable columns and a row-number
 * ruler. The host passes a SpreadsheetTable to apply(), which picks the cheapest update: rebuild
 * the columns, replace the rows or only sync the selection. SheetModel maps display rows and model
 * columns to sheet cells, and the delegate and both headers paint them. Selection, clicks and menu
 * commands go back through the callbacks in that table, with m_updating muting selection reports
 * during an update. Three column numberings meet here: visual (after dragging), logical (in the
 * model) and sheet (logical plus the first column).
 */
#include "shared-views/office/spreadsheettable.h"

#include "core/base/localization.h"
#include "core/data/delimitedtable.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/data/interactivetableheader.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCache>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

const AdaptiveColor &tableBackground()
{
    return SwissPalette::canvas();
}
const AdaptiveColor &headerBackground()
{
    return SwissPalette::surface();
}
const AdaptiveColor &cellText()
{
    return SwissPalette::secondaryInk();
}
const AdaptiveColor &rowNumberText()
{
    return SwissPalette::mutedInk();
}
const AdaptiveColor &gridLine()
{
    return SwissPalette::hairline();
}

// Reads the Active group explicitly, so the fill stays the same when the window is inactive.
QColor selectionFill(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Highlight);
}

QFont cellFont()
{
    return chromeFont(12.5);
}

// Counts characters as a reader sees them, not UTF-16 units, so an emoji stored as a surrogate
// pair adds 1. The finder returns -1 past the last boundary, which ends the loop; empty text gives
// 0.
int graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The text up to its first line break, with an ellipsis when more follows.
QString firstLine(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029))
            return text.left(i) + QChar(0x2026);
    }
    return text;
}

// The 1-pixel lines on a cell's right and bottom edges. Filled rather than
// stroked: a stroked translucent line takes the slow path, and that was most
// of a grid repaint.
void drawGridEdges(QPainter *painter, const QRect &rect, const QColor &color)
{
    // QRect::right() is left + width - 1, so for a cell at 0 that is 100 wide the line fills pixel
    // 99, inside the cell and clear of its neighbour.
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
}

} // namespace

// The visible cells of the rows and columns the host passed.
class SheetModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // titles holds one entry per column, indexed by logical column, since title() and headerData()
    // look names up by that index. A range that ends before it starts counts as 0 columns.
    void reset(const SpreadsheetTable &value, std::vector<QString> titles)
    {
        beginResetModel();
        m_sheet.emplace(value.sheet);
        m_rows = value.rows;
        m_first = value.firstColumn;
        m_count = std::max(value.endColumn - value.firstColumn, 0);
        m_titles = std::move(titles);
        endResetModel();
    }

    // New rows with the columns, their order and widths left alone.
    void replaceRows(std::shared_ptr<const std::vector<int>> rows)
    {
        // Rows are removed and then inserted instead of resetting the model, so the horizontal
        // header is not set up afresh. Removing them also clears their selection, which apply()
        // restores afterwards from the host's.
        const int old = rowCount();
        if (old > 0) {
            beginRemoveRows({}, 0, old - 1);
            // The rows go between the begin and end calls, so rowCount() already answers 0 when
            // the views hear that the removal is done.
            m_rows.reset();
            endRemoveRows();
        }
        const int count = rows ? int(rows->size()) : 0;
        if (count > 0) {
            beginInsertRows({}, 0, count - 1);
            m_rows = std::move(rows);
            endInsertRows();
        } else {
            // Null or empty rows leave the count at 0, so no insertion is announced.
            m_rows = std::move(rows);
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() || !m_rows ? 0 : int(m_rows->size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_count; }

    // displayRow goes through m_rows while sheetColumn is already the sheet's own: with rows {0,
    // 4, 9}, display row 1 reads sheet row 4. A row out of range gives an empty string.
    QString text(int displayRow, int sheetColumn) const
    {
        if (!m_sheet || !m_rows || displayRow < 0 || displayRow >= int(m_rows->size()))
            return {};
        return (*m_sheet)((*m_rows)[std::size_t(displayRow)], sheetColumn);
    }
    // Unlike text(), this checks nothing: the row must lie below rowCount(), as headerData() makes
    // sure before calling.
    int sheetRow(int displayRow) const { return (*m_rows)[std::size_t(displayRow)]; }
    int first() const { return m_first; }
    const QString &title(int logical) const { return m_titles[std::size_t(logical)]; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // Model columns start at 0, so with a first column of 3, model column 2 reads sheet column
        // 5.
        return text(index.row(), m_first + index.column());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return section >= 0 && section < m_count ? QVariant(m_titles[std::size_t(section)]) : QVariant();
        return section >= 0 && section < rowCount() ? QVariant(QString::number(sheetRow(section) + 1)) : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    std::optional<XLSXParser::Sheet> m_sheet;
    // Zero-based sheet rows in display order, shared with the host and not modified here; null
    // means no rows.
    std::shared_ptr<const std::vector<int>> m_rows;
    int m_first = 0;
    int m_count = 0;
    std::vector<QString> m_titles;
};

namespace {

// One line of text 7 in from both sides, white on a selected row; the grid
// lines on the cell's right and bottom edges.
class SheetCellDelegate : public QStyledItemDelegate
{
public:
    // m_narrowest is computed from m_metrics, and that from m_font, so the members must stay
    // declared in this order. The floor of 1 keeps the division in lineFor() away from zero.
    explicit SheetCellDelegate(QObject *parent)
        : QStyledItemDelegate(parent)
        , m_font(cellFont())
        , m_metrics(m_font)
        , m_narrowest(std::max(1, std::min({ m_metrics.horizontalAdvance(u'i'), m_metrics.horizontalAdvance(u'.'), m_metrics.horizontalAdvance(u' ') })))
    { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QWidget *widget = option.widget;
        const bool selected = option.state & QStyle::State_Selected;
        const QRect rect = option.rect;
        if (selected)
            painter->fillRect(rect, selectionFill(widget));
        // Drawn before the return for empty text, so blank cells keep their grid lines.
        drawGridEdges(painter, rect, gridLine().resolve(widget));
        const QString text = index.data().toString();
        if (text.isEmpty())
            return;
        painter->setFont(m_font);
        painter->setPen(selected ? QColor(Qt::white) : cellText().resolve(widget));
        const QRect textRect = rect.adjusted(7, 0, -7, 0);
        const QString line = lineFor(text, textRect.width());
        // The direction is taken from each line, so an Arabic cell aligns right beside a Latin one
        // that aligns left.
        const Qt::Alignment alignment = (line.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        painter->drawText(textRect, int(alignment) | Qt::TextSingleLine, line);
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return { 128, SpreadsheetGrid::rowHeight }; }

private:
    // A cell's first line cut to a width.
    QString lineFor(const QString &text, int width) const
    {
        // Text and width are both in the key, so a resized column or a new sheet simply misses the
        // cache and nothing has to be invalidated.
        const std::pair<QString, int> key(text, width);
        if (const QString *cached = m_lines.object(key))
            return *cached;
        QString line = firstLine(text);
        // Only text that may not fit is measured for the ellipsis, and of a long
        // line only a head that surely overflows.
        if (line.size() * m_metrics.maxWidth() > width) {
            // At width 114 with a narrowest character of 3, keep is 40: 40 characters need at
            // least 120 and so overflow.
            const qsizetype keep = width / m_narrowest + 2;
            const QString head = line.size() > keep ? line.left(keep) : line;
            const QString elided = m_metrics.elidedText(head, Qt::ElideRight, width);
            // An elided text equal to a shortened head means the head fitted after all; the whole
            // line is then measured so that its cut end is not lost unmarked.
            line = elided != head || head.size() == line.size() ? elided : m_metrics.elidedText(line, Qt::ElideRight, width);
        }
        auto *entry = new QString(std::move(line));
        // The cache owns the entry from here. An insertion costs 1 by default against a capacity
        // of 4096, so the new entry is kept and can still be read for the return.
        m_lines.insert(key, entry);
        return *entry;
    }

    QFont m_font;
    QFontMetrics m_metrics;
    int m_narrowest;
    // Cut lines of recently painted cells: a filter or a scroll back mostly
    // paints cells seen a moment ago.
    mutable QCache<std::pair<QString, int>, QString> m_lines { 4096 };
};

} // namespace

// The column titles: the header colour under every section; the shared
// header fits the column left of a divider double-clicked within 6.
class SheetHeader : public InteractiveTableHeader
{
public:
    explicit SheetHeader(QWidget *parent) : InteractiveTableHeader(parent)
    {
        // Once a column is dragged, visual and logical indexes differ, which is why the grid
        // converts between them through the header.
        setSectionsMovable(true);
        setSortIndicatorShown(false);
        setHighlightSections(false);
        setMinimumSectionSize(62);
        setDefaultAlignment(Qt::AlignCenter);
        setFixedHeight(28);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // Covers the space past the last section as well. The temporary painter ends with this
        // statement, before the base class opens its own on the same viewport.
        QPainter(viewport()).fillRect(viewport()->rect(), headerBackground().resolve(this));
        QHeaderView::paintEvent(event);
    }

    void paintSection(QPainter *painter, const QRect &rect, int logical) const override
    {
        // Sections are drawn with a shared painter, so font and pen are put back at the end.
        painter->save();
        painter->fillRect(rect, headerBackground().resolve(this));
        drawGridEdges(painter, rect, gridLine().resolve(this));
        const QFont font = chromeFont(12, QFont::Medium);
        painter->setFont(font);
        painter->setPen(cellText().resolve(this));
        const QString title = model() ? model()->headerData(logical, Qt::Horizontal).toString() : QString();
        const QRect textRect = rect.adjusted(6, 0, -6, 0);
        painter->drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, QFontMetrics(font).elidedText(title, Qt::ElideRight, textRect.width()));
        painter->restore();
    }
};

// The row-number ruler: 1-based sheet row numbers of the visible rows; a
// click selects that row, Ctrl adds it.
class RowNumbers : public QHeaderView
{
public:
    explicit RowNumbers(SheetTableView *table) : QHeaderView(Qt::Vertical, table), m_table(table)
    {
        setFixedWidth(SpreadsheetGrid::rulerWidth);
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumSectionSize(SpreadsheetGrid::rowHeight);
        setDefaultSectionSize(SpreadsheetGrid::rowHeight);
        setHighlightSections(false);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter(viewport()).fillRect(viewport()->rect(), headerBackground().resolve(this));
        QHeaderView::paintEvent(event);
    }

    void paintSection(QPainter *painter, const QRect &rect, int logical) const override
    {
        painter->save();
        // The selection is looked up while painting, so a change shows only after a repaint;
        // SheetTableView::selectionChanged asks for one.
        const bool selected = m_table->selectionModel() && m_table->selectionModel()->isRowSelected(logical, {});
        painter->fillRect(rect, selected ? selectionFill(this) : headerBackground().resolve(this));
        painter->setFont(chromeFont(11));
        painter->setPen(selected ? QColor(Qt::white) : rowNumberText().resolve(this));
        painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, model() ? model()->headerData(logical, Qt::Vertical).toString() : QString());
        painter->restore();
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // Below the last row this is -1, and a click there leaves the selection alone.
        const int row = logicalIndexAt(event->position().toPoint());
        QAbstractItemModel *items = m_table->model();
        if (row < 0 || !items || items->columnCount() == 0)
            return;
        // Ctrl uses Select, not Toggle, so Ctrl-clicking a selected row keeps it selected.
        const auto command = (event->modifiers() & Qt::ControlModifier) ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
        // The Rows flag widens the one index to the full row. Column 0 must exist for that, hence
        // the check on the column count above.
        m_table->selectionModel()->select(items->index(row, 0), command | QItemSelectionModel::Rows);
    }
    // The empty handlers keep QHeaderView's own dragging and resizing from reacting to the mouse
    // on the ruler.
    void mouseMoveEvent(QMouseEvent *) override { }
    void mouseReleaseEvent(QMouseEvent *) override { }
    void mouseDoubleClickEvent(QMouseEvent *) override { }
    // Passed on to the table's viewport, so the wheel scrolls the rows over the ruler too.
    void wheelEvent(QWheelEvent *event) override { QCoreApplication::sendEvent(m_table->viewport(), event); }

private:
    SheetTableView *m_table;
};

namespace {

// Paints the ruler's corner, titled "sheet.row_number".
class CornerPainter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *corner = static_cast<QWidget *>(watched);
        QPainter painter(corner);
        painter.fillRect(corner->rect(), headerBackground().resolve(corner));
        painter.setPen(gridLine().resolve(corner));
        painter.drawLine(corner->rect().topRight(), corner->rect().bottomRight());
        painter.drawLine(corner->rect().bottomLeft(), corner->rect().bottomRight());
        const QFont font = chromeFont(11, QFont::Medium);
        painter.setFont(font);
        painter.setPen(rowNumberText().resolve(corner));
        painter.drawText(corner->rect(), Qt::AlignCenter | Qt::TextSingleLine,
            QFontMetrics(font).elidedText(localizedString("sheet.row_number"), Qt::ElideRight, corner->width() - 4));
        // Consumes the paint event, or the button would draw itself over the title; other event
        // types passed through above.
        return true;
    }
};

} // namespace

SheetTableView::SheetTableView(QWidget *parent)
    : QTableView(parent), m_copy(new QAction(this)), m_copyWithHeaders(new QAction(this))
{
    // Arrows move among the cells; Tab goes on to the next control.
    setTabKeyNavigation(false);
    // Ctrl+C is the window's Copy, which reaches copy(); without a window menu the key press does.
    m_copyWithHeaders->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    for (QAction *action : { m_copy, m_copyWithHeaders }) {
        // With the widget context the shortcut fires only while the table itself has the focus,
        // leaving the keys free for other controls.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    connect(m_copy, &QAction::triggered, this, [this] {
        if (onCopy)
            onCopy(false);
    });
    connect(m_copyWithHeaders, &QAction::triggered, this, [this] {
        if (onCopy)
            onCopy(true);
    });
}

// Both actions follow the selection; selectionChanged() calls this, so they start disabled and
// switch on with the first selected row.
void SheetTableView::updateActions()
{
    const bool any = selectionModel() && selectionModel()->hasSelection();
    m_copy->setEnabled(any);
    m_copyWithHeaders->setEnabled(any);
}

void SheetTableView::copy()
{
    if (m_copy->isEnabled())
        m_copy->trigger();
}

void SheetTableView::keyPressEvent(QKeyEvent *event)
{
    // Handled before the base class, whose own Copy takes only the current cell. The event counts
    // as handled even when nothing is selected.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    // Escape is taken only when there is a selection to clear; otherwise it goes on to the base
    // class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && selectionModel() && selectionModel()->hasSelection()) {
        clearSelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SheetTableView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!contextMenu) {
        // An ignored event goes on to the parent widget, which may show a menu of its own.
        event->ignore();
        return;
    }
    const int row = rowAt(event->pos().y());
    // A right click on an unselected row selects just that row, while one inside a selection of
    // several rows keeps them all for the command. Below the last row the selection stays as it
    // is.
    if (row >= 0 && model()->columnCount() > 0 && !selectionModel()->isRowSelected(row, {}))
        selectionModel()->select(model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    contextMenu->popup(event->globalPos());
    event->accept();
}

void SheetTableView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    updateActions();
    verticalHeader()->viewport()->update();
}

namespace {

// Gives the selected display rows in ascending order without duplicates, whatever order they were
// clicked in: ranges 4-5, 1-1 and 4-4 give {1, 4, 5}. apply() compares this list with the host's,
// and copySelection() takes its line order from it. No model gives an empty list.
std::vector<int> selectedRows(const QItemSelectionModel *model)
{
    std::vector<int> rows;
    if (!model)
        return rows;
    for (const QItemSelectionRange &range : model->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

SpreadsheetGrid::SpreadsheetGrid(const SpreadsheetTable &value, QWidget *parent)
    : QWidget(parent), m_parent(std::make_unique<SpreadsheetTable>(value)), m_model(new SheetModel(this)), m_table(new SheetTableView(this))
{
    auto *header = new SheetHeader(m_table);
    m_table->setHorizontalHeader(header);
    // The view fits a column to its contents on a divider double-click; the grid fits its own way.
    disconnect(header, &QHeaderView::sectionHandleDoubleClicked, m_table, nullptr);
    m_table->setVerticalHeader(new RowNumbers(m_table));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new SheetCellDelegate(m_table));
    // The delegate draws the lines itself, so the view's own grid stays off.
    m_table->setShowGrid(false);
    m_table->setSortingEnabled(false);
    m_table->setWordWrap(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setCornerButtonEnabled(false);
    // The background is painted in eventFilter() instead.
    m_table->viewport()->setAutoFillBackground(false);
    m_table->setAttribute(Qt::WA_StyledBackground, false);
    m_table->setFocusPolicy(Qt::StrongFocus);
    // Selected rows look the same whether or not the grid has the focus.
    QPalette palette = m_table->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    m_table->setPalette(palette);
    // The corner is a button that QTableView creates as its direct child; the search leaves out
    // buttons deeper down. The painter object belongs to the corner and goes with it.
    if (auto *corner = m_table->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(new CornerPainter(corner));
    m_table->viewport()->installEventFilter(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);

    QPointer<SpreadsheetGrid> self(this);
    m_table->onCopy = [self](bool includeHeaders) {
        if (self)
            self->copySelection(includeHeaders);
    };
    header->onAutoFit = [self](int displayIndex) {
        if (self)
            self->autoFit(displayIndex);
    };
    // setModel() creates the selection model, so this connection has to come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SpreadsheetGrid::reportSelection);
    connect(m_table, &QTableView::clicked, this, &SpreadsheetGrid::columnClicked);
    // The menu is created only here, if a command handler is present at construction; later calls
    // to apply() do not add one.
    if (value.onCommand)
        m_table->contextMenu = m_menu = makeMenu();
    // m_parent already equals value at this point, but the model still has no columns, and that
    // alone makes apply() rebuild.
    apply(value);
}

SpreadsheetGrid::~SpreadsheetGrid() = default;

QHeaderView *SpreadsheetGrid::ruler() const
{
    return m_table->verticalHeader();
}

QHeaderView *SpreadsheetGrid::header() const
{
    return m_table->horizontalHeader();
}

int SpreadsheetGrid::initialColumnWidth(const QString &title)
{
    // 5 characters give 69, raised to 128; 20 give 204; 30 give 294, lowered to 250.
    return std::clamp(9 * graphemeCount(title) + 24, 128, 250);
}

// Flattens a cell to one line for measuring: tabs become spaces and each line break becomes a
// visible return mark, so "a", CR, LF, "b" has one mark between a and b.
QString SpreadsheetGrid::fittingText(const QString &text)
{
    QString flat = text;
    flat.replace(u'\t', u' ');
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < flat.size(); ++i) {
        const QChar c = flat.at(i);
        if (c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029)) {
            pieces.append(flat.mid(start, i - start));
            // Skips the LF of a CR LF pair, which would otherwise count as a second break.
            if (c == u'\r' && i + 1 < flat.size() && flat.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    pieces.append(flat.mid(start));
    return pieces.join(QStringLiteral(" \u21B5 "));
}

void SpreadsheetGrid::apply(const SpreadsheetTable &value)
{
    bool rebuildColumns = true;
    bool reloadRows = true;
    // A reference, not a copy: the comparisons below must be finished before m_parent is
    // overwritten.
    const SpreadsheetTable &old = *m_parent;
    // The same columns, header flag and sheet id keep the user's column order and widths. Then a
    // changed revision replaces the rows, and an equal one touches neither rows nor columns.
    if (m_model->columnCount() > 0 && value.firstColumn == old.firstColumn && value.endColumn == old.endColumn && value.header == old.header
        && value.sheet.id() == old.sheet.id()) {
        rebuildColumns = false;
        reloadRows = value.revision != old.revision;
    }
    *m_parent = value;
    // Replacing rows and restoring the selection both change the selection model; while this is
    // set, reportSelection() does not pass those changes to the host as the user's.
    m_updating = true;
    if (rebuildColumns)
        rebuild();
    else if (reloadRows)
        reload();
    // The host's rows are display rows and must be ascending without duplicates to compare equal
    // with selectedRows(). Without a getter the selection is cleared.
    const std::vector<int> bound = m_parent->selection.get ? m_parent->selection.get() : std::vector<int>();
    if (selectedRows(m_table->selectionModel()) != bound && m_model->columnCount() > 0) {
        QItemSelection selection;
        const int rowCount = m_model->rowCount();
        for (std::size_t i = 0; i < bound.size();) {
            std::size_t j = i;
            // Joins consecutive rows into one range, so {2, 3, 4, 8} becomes 2-4 and 8-8. A run
            // that reaches outside the current rows is not selected.
            while (j + 1 < bound.size() && bound[j + 1] == bound[j] + 1)
                ++j;
            if (bound[i] >= 0 && bound[j] < rowCount)
                selection.select(m_model->index(bound[i], 0), m_model->index(bound[j], m_model->columnCount() - 1));
            i = j + 1;
        }
        m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The same display row may now stand for another sheet row, so the numbers are repainted.
    ruler()->viewport()->update();
    m_updating = false;
}

void SpreadsheetGrid::rebuild()
{
    const SpreadsheetTable &value = *m_parent;
    std::vector<QString> titles;
    for (int c = value.firstColumn; c < value.endColumn; ++c) {
        // With a header, the names come from sheet row 0 whether or not that row is displayed; a
        // blank one falls back to the column's own name.
        const QString text = value.header ? value.sheet(0, c) : QString();
        titles.push_back(text.isEmpty() ? XLSXParser::columnName(c) : text);
    }
    m_model->reset(value, titles);
    // Back to ascending order: the header keeps moved sections across a reset.
    for (int logical = 0; logical < int(titles.size()); ++logical) {
        // Working upwards settles one position per step: for the order {2, 0, 1}, moving 0 to the
        // front gives {0, 2, 1}, and moving 1 to place 1 gives {0, 1, 2}.
        const int visual = header()->visualIndex(logical);
        if (visual != logical)
            header()->moveSection(visual, logical);
    }
    for (int logical = 0; logical < int(titles.size()); ++logical)
        header()->resizeSection(logical, initialColumnWidth(titles[std::size_t(logical)]));
    m_table->scrollToTop();
    m_table->horizontalScrollBar()->setValue(0);
}

void SpreadsheetGrid::reload()
{
    m_model->replaceRows(m_parent->rows);
    m_table->scrollToTop();
    m_table->horizontalScrollBar()->setValue(0);
}

void SpreadsheetGrid::reportSelection()
{
    // Reports only changes that did not come from apply(), which would otherwise echo the host's
    // own value back to it.
    if (m_updating || !m_parent->selection.set)
        return;
    m_parent->selection.set(selectedRows(m_table->selectionModel()));
}

void SpreadsheetGrid::columnClicked(const QModelIndex &index)
{
    if (!index.isValid() || index.column() < 0 || index.column() >= m_model->columnCount() || !m_parent->column.set)
        return;
    // A model index carries the logical column, so a dragged column needs no conversion here, only
    // the offset into the sheet.
    m_parent->column.set(m_model->first() + index.column());
}

std::optional<int> SpreadsheetGrid::sheetColumn(int displayIndex) const
{
    if (displayIndex < 0 || displayIndex >= m_model->columnCount())
        return std::nullopt;
    // With a first column of 3 and logical order {1, 0, 2}, display index 0 is logical 1 and so
    // sheet column 4.
    return m_model->first() + header()->logicalIndex(displayIndex);
}

void SpreadsheetGrid::copySelection(bool includeHeaders)
{
    const std::vector<int> selected = selectedRows(m_table->selectionModel());
    if (selected.empty())
        return;
    std::vector<int> logicals;
    // Walking the visual positions puts the copied columns in the order on screen, for titles and
    // rows alike.
    for (int visual = 0; visual < header()->count(); ++visual)
        logicals.push_back(header()->logicalIndex(visual));
    QStringList lines;
    if (includeHeaders) {
        QStringList titles;
        for (const int logical : logicals)
            titles.append(m_model->title(logical));
        lines.append(DelimitedTable::record(titles, '\t'));
    }
    for (const int row : selected) {
        if (row < 0 || row >= m_model->rowCount())
            continue;
        QStringList fields;
        for (const int logical : logicals)
            fields.append(m_model->text(row, m_model->first() + logical));
        lines.append(DelimitedTable::record(fields, '\t'));
    }
    const QString text = lines.join(u'\n');
    // Returning on empty text leaves the clipboard as it was.
    if (text.isEmpty())
        return;
    // A host handler replaces the clipboard write; it does not come on top of it.
    if (m_parent->onCopy)
        m_parent->onCopy(text);
    else
        QGuiApplication::clipboard()->setText(text);
}

// Takes a visual index and sizes that column to its title or its widest measured cell. A title of
// 80.5 needs 116.5 and a cell of 140.2 needs 166.2, so the column becomes 167.
void SpreadsheetGrid::autoFit(int displayIndex)
{
    if (displayIndex < 0 || displayIndex >= m_model->columnCount())
        return;
    const int logical = header()->logicalIndex(displayIndex);
    const QFontMetricsF metrics(cellFont());
    qreal width = metrics.horizontalAdvance(m_model->title(logical)) + 36;
    // At most 500 rows are measured, so a long sheet does not stall the double-click. The loop
    // also ends once the width reaches 460, the limit it is clamped to anyway.
    const int measured = std::min(500, m_model->rowCount());
    for (int row = 0; row < measured && width < 460; ++row)
        width = std::max(width, metrics.horizontalAdvance(fittingText(m_model->text(row, m_model->first() + logical))) + 26);
    header()->resizeSection(logical, std::clamp(int(std::ceil(width)), 72, 460));
}

QMenu *SpreadsheetGrid::makeMenu()
{
    auto *menu = new QMenu(this);
    // The position of a key is its tag, and the handler decodes it: odd tags mean Markdown, tags
    // from 2 up pass true as the second argument. Tag 3 is thus Markdown with true, so reordering
    // the keys would change what the items do.
    const char *keys[] = { "sheet.copy_csv", "sheet.copy_md", "sheet.export_csv", "sheet.export_md" };
    for (int tag = 0; tag < 4; ++tag) {
        if (tag == 2)
            menu->addSeparator();
        QAction *item = menu->addAction(localizedString(keys[tag]));
        item->setData(tag);
        connect(item, &QAction::triggered, this, [this, tag] {
            // Read when the item is chosen, so the handler from the latest apply() is called.
            if (!m_parent->onCommand)
                return;
            m_parent->onCommand(tag % 2 ? XLSXParser::Format::markdown : XLSXParser::Format::csv, tag >= 2);
        });
    }
    return menu;
}

bool SpreadsheetGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Paint) {
        // Fills the background before the table handles the same paint event. The filter does not
        // consume the event, so the cells are then drawn on top.
        QPainter(m_table->viewport()).fillRect(m_table->viewport()->rect(), tableBackground().resolve(m_table));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tolvane
