#include "shared-views/filesystem/pathtreeview.h"

#include "core/files/fileinfosummary.h"
#include "core/files/pathname.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyledItemDelegate>

namespace tolvane {

namespace {

const QString dash = QStringLiteral("\u2014");

// Paints one row from the view's state.
class PathTreeDelegate : public QStyledItemDelegate
{
public:
    explicit PathTreeDelegate(PathTreeView *view) : QStyledItemDelegate(view), m_view(view) { }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return { 100, PathTreeView::rowHeight + 1 }; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *model = static_cast<const PathTreeRowModel *>(index.model());
        const PathTree::Row *row = model->row(index.row());
        if (!row)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(option.rect).adjusted(9, 0, -9, -1);
        if (m_view->selectedPath() == row->path) {
            QPainterPath shape;
            shape.addRoundedRect(box, 6, 6);
            painter->fillPath(shape, SwissPalette::hairline().resolve(m_view));
        }
        const QColor ink = SwissPalette::secondaryInk().resolve(m_view);
        const QRectF content = box.adjusted(9, 0, -9, 0);
        const auto &columns = m_view->columns();
        const bool searching = !m_view->query().isEmpty();
        const std::optional<double> nameWidth = columns ? std::optional<double>((*columns)[0]) : std::nullopt;
        const double indent = pathTreeIndentation(row->depth, searching, nameWidth);
        double x = content.left() + indent;
        const double cellRight = nameWidth ? content.left() + *nameWidth - 18 : content.right();
        if (row->directory)
            Symbols::paint(*painter, QRectF(x, content.top(), 12, content.height()), m_view->isOpen(*row) ? "chevron.down"_sym : "chevron.right"_sym, 10, ink);
        x += 12 + 7;
        const QString icon = row->entry && row->entry->isLink ? "link"_sym
            : row->entry && row->entry->hasRefusedName        ? "exclamationmark.triangle"_sym
            : row->directory                                  ? "folder"_sym
                                                              : "doc"_sym;
        Symbols::paint(*painter, QRectF(x, content.top(), 16, content.height()), icon, 13, ink);
        x += 16 + 7;
        const QFont font = chromeFont(12.5, row->directory ? QFont::Medium : QFont::Normal);
        painter->setFont(font);
        painter->setPen(ink);
        const QRectF label(x, content.top(), std::max(0.0, cellRight - x), content.height());
        const QString text = QFontMetricsF(font).elidedText(singleLineName(searching ? row->path : row->name), Qt::ElideMiddle, label.width());
        painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text);
        if (columns && row->entry) {
            painter->setFont(chromeFont(11.5));
            double left = content.left() + (*columns)[0];
            const std::array<QString, 3> cells { pathTreeKindText(*row->entry),
                row->entry->bytes ? formattedByteCount(*row->entry->bytes) : dash, pathTreeModifiedText(row->entry->modified, (*columns)[3]) };
            const std::array<Qt::Alignment, 3> align { Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight };
            for (int i = 0; i < 3; ++i) {
                const double width = (*columns)[std::size_t(i) + 1];
                const QRectF cell(left + 12, content.top(), std::max(0.0, width - 12), content.height());
                painter->drawText(cell, align[std::size_t(i)] | Qt::AlignVCenter, QFontMetricsF(painter->font()).elidedText(cells[std::size_t(i)], Qt::ElideRight, cell.width()));
                left += width;
            }
        }
        painter->restore();
    }

private:
    PathTreeView *m_view;
};

} // namespace

QString pathTreeKindText(const ArchiveEntry &entry)
{
    if (entry.isLink)
        return qtTrId("file.link");
    if (entry.hasRefusedName)
        return qtTrId("archive.refused_name");
    if (entry.isDirectory)
        return qtTrId("folder.directory");
    const QString suffix = QFileInfo(entry.name()).suffix();
    return suffix.isEmpty() ? dash : suffix.toUpper();
}

QString pathTreeModifiedText(const std::optional<QString> &modified, double columnWidth)
{
    if (!modified)
        return dash;
    const QString &text = *modified;
    if (text.size() != 15 || text.at(8) != QLatin1Char('.'))
        return text;
    QString shown = text.mid(0, 4) + QLatin1Char('-') + text.mid(4, 2) + QLatin1Char('-') + text.mid(6, 2);
    if (columnWidth >= 118)
        shown += QLatin1Char(' ') + text.mid(9, 2) + QLatin1Char(':') + text.mid(11, 2);
    return shown;
}

double pathTreeIndentation(int depth, bool searching, std::optional<double> nameWidth)
{
    const double indentation = searching ? 0.0 : double(std::min(depth, 10)) * 15.0;
    const double limit = nameWidth ? *nameWidth - 96.0 : 164.0;
    return std::max(0.0, std::min(indentation, limit));
}

void PathTreeRowModel::setRows(std::vector<PathTree::Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const PathTree::Row *PathTreeRowModel::row(int index) const
{
    return index >= 0 && std::size_t(index) < m_rows.size() ? &m_rows[std::size_t(index)] : nullptr;
}

int PathTreeRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PathTreeRowModel::data(const QModelIndex &index, int role) const
{
    const PathTree::Row *shown = row(index.row());
    if (!shown)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return shown->name;
    case Qt::ToolTipRole:
        return shown->tooltip();
    default:
        return {};
    }
}

PathTreeView::PathTreeView(std::shared_ptr<const PathTree> tree, QWidget *parent)
    : QListView(parent), m_tree(tree ? std::move(tree) : std::make_shared<const PathTree>()), m_task(this)
{
    setModel(&m_model);
    setItemDelegate(new PathTreeDelegate(this));
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    recompute();
}

void PathTreeView::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    m_collapsedMatches.clear();
    recompute();
}

void PathTreeView::setColumns(const std::optional<std::array<double, 4>> &columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    viewport()->update();
}

void PathTreeView::setSelectedPath(const std::optional<QString> &path)
{
    if (path == m_selected)
        return;
    m_selected = path;
    viewport()->update();
}

PathTree::Filter PathTreeView::filter() const
{
    return { m_query, m_expanded ? *m_expanded : m_tree->defaultExpanded(), m_collapsedMatches };
}

bool PathTreeView::isOpen(const PathTree::Row &row) const
{
    if (!m_query.isEmpty())
        return !m_collapsedMatches.contains(row.path);
    return m_expanded ? m_expanded->contains(row.path) : m_tree->defaultExpanded().contains(row.path);
}

void PathTreeView::activateRow(int index, bool doubleClick)
{
    const PathTree::Row *row = m_model.row(index);
    if (!row)
        return;
    if (!row->directory) {
        if (row->entry && m_onFile) {
            // The handler may replace this view's rows; it gets its own copy.
            const ArchiveEntry entry = *row->entry;
            m_onFile(entry, doubleClick);
        }
        return;
    }
    const QString path = row->path;
    if (m_query.isEmpty()) {
        QSet<QString> expanded = m_expanded ? *m_expanded : m_tree->defaultExpanded();
        if (!expanded.remove(path))
            expanded.insert(path);
        m_expanded = std::move(expanded);
    } else if (!m_collapsedMatches.remove(path)) {
        m_collapsedMatches.insert(path);
    }
    viewport()->update();
    recompute();
}

void PathTreeView::fillMenu(QMenu &menu, int index) const
{
    const PathTree::Row *row = m_model.row(index);
    if (row && row->entry && m_menu)
        m_menu(menu, *row->entry);
}

void PathTreeView::recompute()
{
    const PathTree::Filter next = filter();
    if (m_computed == next)
        return;
    m_computed = next;
    std::shared_ptr<const PathTree> tree = m_tree;
    QPointer<PathTreeView> self(this);
    m_task.start([tree, next](std::stop_token stop) { return tree->rows(next, stop); },
        [self](TaskOutcome<std::vector<PathTree::Row>> outcome) {
            if (!self || !outcome.value)
                return;
            self->m_model.setRows(std::move(*outcome.value));
            Q_EMIT self->rowsChanged();
        });
}

void PathTreeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        activateRow(index.row(), false);
}

void PathTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        activateRow(index.row(), true);
}

void PathTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void PathTreeView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void PathTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillMenu(*menu, index.row());
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(event->globalPos());
}

void PathTreeView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (!m_model.rows().empty())
        return;
    QPainter painter(viewport());
    painter.setPen(SwissPalette::mutedInk().resolve(this));
    painter.setFont(chromeFont(12.5));
    painter.drawText(viewport()->rect(), Qt::AlignCenter, qtTrId("folder.empty"));
}

} // namespace tolvane
