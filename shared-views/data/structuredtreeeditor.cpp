#include "shared-views/data/structuredtreeeditor.h"

#include "shared-views/data/treecells.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tolvane {

namespace {

class TreeCellDelegate : public QStyledItemDelegate
{
public:
    TreeCellDelegate(StructuredTreeModel *model, StructuredTreeEditor *editor) : QStyledItemDelegate(editor), m_model(model), m_editor(editor) { }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(30);
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int column = index.column();
        const bool viewMode = !m_model->editing();
        if (!viewMode || (column != StructuredTreeModel::kindColumn && column != StructuredTreeModel::actionsColumn)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
        const bool selected = option.state & QStyle::State_Selected;
        if (column == StructuredTreeModel::kindColumn) {
            const auto kind = StructuredValue::Kind(index.data(StructuredTreeModel::KindRole).toInt());
            TypeBadge::paint(*painter, option.rect, kind, option.palette, selected);
        } else if (option.state & QStyle::State_MouseOver) {
            TreeCopyActions::paint(*painter, option.rect, option.palette, selected);
        }
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !m_model->editing() && index.column() == StructuredTreeModel::actionsColumn) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            switch (TreeCopyActions::hit(option.rect, mouse->position().toPoint())) {
            case TreeCopyActions::Button::path:
                Q_EMIT m_editor->copyPathRequested(m_model->nodeAt(index)->path());
                return true;
            case TreeCopyActions::Button::value:
                Q_EMIT m_editor->copyValueRequested(m_model->nodeAt(index)->shared_from_this());
                return true;
            case TreeCopyActions::Button::none:
                break;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    StructuredTreeModel *m_model;
    StructuredTreeEditor *m_editor;
};

} // namespace

StructuredTreeEditor::StructuredTreeEditor(StructuredTreeModel *model, QWidget *parent) : QTreeView(parent), m_model(model)
{
    setModel(model);
    setItemDelegate(new TreeCellDelegate(model, this));
    setUniformRowHeights(true);
    setIndentation(10);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    header()->setStretchLastSection(false);
    header()->resizeSection(StructuredTreeModel::keyColumn, 184);
    header()->resizeSection(StructuredTreeModel::kindColumn, 108);
    header()->resizeSection(StructuredTreeModel::valueColumn, 160);
    if (model->columnCount() > StructuredTreeModel::actionsColumn)
        header()->resizeSection(StructuredTreeModel::actionsColumn, 100);

    auto *copyValueAction = new QAction(this);
    copyValueAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copyValueAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyValueAction, &QAction::triggered, this, [this] { copyValue(currentIndex()); });
    addAction(copyValueAction);
    auto *copyPathAction = new QAction(this);
    copyPathAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyPathAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyPathAction, &QAction::triggered, this, [this] { copyPath(currentIndex()); });
    addAction(copyPathAction);

    connect(model, &StructuredTreeModel::restored, this, [this] { expand(m_model->index(0, 0)); });
    connect(model, &StructuredTreeModel::filterApplied, this, [this] {
        if (!m_model->filtered())
            expand(m_model->index(0, 0));
        scrollToTop();
    });
    expand(model->index(0, 0));
}

void StructuredTreeEditor::copyPath(const QModelIndex &index)
{
    if (state() == EditingState || !selectionModel()->isSelected(index.siblingAtColumn(0)))
        return;
    if (StructuredEditNode *node = m_model->nodeAt(index))
        Q_EMIT copyPathRequested(node->path());
}

void StructuredTreeEditor::copyValue(const QModelIndex &index)
{
    if (state() == EditingState || !selectionModel()->isSelected(index.siblingAtColumn(0)))
        return;
    if (StructuredEditNode *node = m_model->nodeAt(index))
        Q_EMIT copyValueRequested(node->shared_from_this());
}

} // namespace tolvane
