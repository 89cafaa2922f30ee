/*
 * Shows a StructuredTreeModel as a tree and turns mouse, keyboard and search input into calls on
 * that model. The delegate paints and hit-tests the badge, switch and button cells and leaves text
 * cells to its base class, whose commits go straight to the model. Find state arrives through
 * setSearch() and update(): in view mode a query filters the rows, in edit mode it selects matches
 * in the full tree, and match counts travel back to the search object. Model resets drop the
 * expansion, so signals sent after a reset open the root again. Copying is only requested by
 * signal; the clipboard work belongs to the receiver.
 */
#include "shared-views/data/structuredtreeeditor.h"

#include "core/base/localization.h"
#include "shared-views/data/treecells.h"
#include "shared-views/textviews/gridtextcell.h"
#include "shared-views/textviews/previewsearch.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace tolvane {

using Kind = StructuredValue::Kind;

// Text cells are grid text cells: they commit a changed text through the
// model's edits, keep the host's unsaved flag while typing and move between
// a member's key and value on Tab and Shift+Tab. The other cells are painted
// and hit-tested here.
class TreeCellDelegate : public GridTextCell
{
public:
    // The editor is both the QObject parent and the target of the callbacks, so the delegate lives
    // as long as the view it points to. The model is captured as a raw pointer and has to outlive
    // any open cell editor.
    TreeCellDelegate(StructuredTreeModel *model, StructuredTreeEditor *editor) : GridTextCell(editor), m_model(model), m_editor(editor)
    {
        // The bool results of the commits are dropped. A refused or unchanged text leaves the node
        // as it was, and the cell shows the model's text again.
        onCommit = [model](const QModelIndex &index, const QString &text) {
            if (index.column() == StructuredTreeModel::keyColumn)
                model->commitKey(index, text);
            else
                model->commitValue(index, text);
        };
        onMove = [editor](const QModelIndex &index, MoveDirection direction) { editor->cellMoved(index, direction); };
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = GridTextCell::sizeHint(option, index);
        // A fixed height for all rows, which the view's uniform row heights rely on: the view
        // measures one row and uses that height for the rest.
        size.setHeight(30);
        return size;
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = GridTextCell::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // The line edit takes the cell's own font and alignment, so the text keeps its look
            // when editing starts.
            line->setFont(index.data(Qt::FontRole).value<QFont>());
            line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return editor;
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index) override
    {
        // A key's tool tip is its path.
        if (index.column() == StructuredTreeModel::keyColumn)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        return GridTextCell::helpEvent(event, view, option, index);
    }

    // Chooses between the base class's text painting and the cells drawn here. A boolean value is
    // custom only in edit mode without filter rows; otherwise it is painted as text like other
    // scalars.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int column = index.column();
        const StructuredEditNode *node = m_model->nodeAt(index);
        // Filter rows count as view mode even while the model is editing, here and in
        // editorEvent(). Both must use the same test, or a click would hit a control that is not
        // painted.
        const bool editing = m_model->editing() && !m_model->filtered();
        const bool custom = column == StructuredTreeModel::kindColumn || column == StructuredTreeModel::actionsColumn
            || (editing && column == StructuredTreeModel::valueColumn && node && node->kind() == Kind::boolean);
        if (!node || !custom) {
            GridTextCell::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // The style still draws the selection and hover background, but without text. Otherwise
        // the kind's title or the boolean's text would show beneath the badge or the switch.
        background.text.clear();
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
        const bool selected = option.state & QStyle::State_Selected;
        const bool root = !node->parent();
        if (column == StructuredTreeModel::kindColumn) {
            if (editing)
                TreeEditCells::paintKindMenu(*painter, option.rect, node->kind(), option.palette, m_model->isKindMenuEnabled(index));
            else
                TypeBadge::paint(*painter, option.rect, node->kind(), option.palette, selected);
        } else if (column == StructuredTreeModel::valueColumn) {
            TreeEditCells::paintSwitch(*painter, option.rect, node->value().boolValue(), option.palette);
        } else if (editing) {
            TreeEditCells::paintButtons(*painter, option.rect, node->isContainer(), root, option.palette);
        } else if (option.state & QStyle::State_MouseOver) {
            TreeCopyActions::paint(*painter, option.rect, option.palette, selected);
        }
    }

    // Acts on the button release and leaves the other events to the base class. Returning true
    // marks the click as used; a miss falls through to the base class at the end.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return GridTextCell::editorEvent(event, model, option, index);
        const QPoint point = static_cast<QMouseEvent *>(event)->position().toPoint();
        StructuredEditNode *node = m_model->nodeAt(index);
        if (!node)
            return false;
        const bool editing = m_model->editing() && !m_model->filtered();
        switch (index.column()) {
        case StructuredTreeModel::kindColumn:
            if (editing && m_model->isKindMenuEnabled(index)) {
                m_editor->showKindMenu(index, option.rect);
                return true;
            }
            break;
        case StructuredTreeModel::valueColumn:
            if (editing && node->kind() == Kind::boolean && TreeEditCells::switchRect(option.rect).contains(point)) {
                m_model->toggleValue(index);
                return true;
            }
            break;
        case StructuredTreeModel::actionsColumn:
            if (editing) {
                switch (TreeEditCells::hit(option.rect, point, node->isContainer(), !node->parent())) {
                case TreeEditCells::Button::add:
                    m_editor->addChild(index);
                    return true;
                case TreeEditCells::Button::remove:
                    // The row and its node may be gone after this call, so the function returns
                    // without touching node or index again.
                    m_model->removeNode(index);
                    return true;
                case TreeEditCells::Button::none:
                    break;
                }
                // A miss in edit mode must leave the outer switch here, because the copy buttons
                // tested next are not painted in this mode.
                break;
            }
            switch (TreeCopyActions::hit(option.rect, point)) {
            case TreeCopyActions::Button::path:
                Q_EMIT m_editor->copyPathRequested(node->path());
                return true;
            case TreeCopyActions::Button::value:
                // With value copying turned off the click is still consumed; it just requests
                // nothing.
                if (m_editor->isCopyValueEnabled())
                    Q_EMIT m_editor->copyValueRequested(node->shared_from_this());
                return true;
            case TreeCopyActions::Button::none:
                break;
            }
            break;
        default:
            break;
        }
        return GridTextCell::editorEvent(event, model, option, index);
    }

private:
    StructuredTreeModel *m_model;
    StructuredTreeEditor *m_editor;
};

// Wires the view to its model once. The delegate installed here must stay the item delegate, since
// setDirty() casts it back to its concrete type.
StructuredTreeEditor::StructuredTreeEditor(StructuredTreeModel *model, QWidget *parent) : QTreeView(parent), m_model(model)
{
    setModel(model);
    setItemDelegate(new TreeCellDelegate(model, this));
    setUniformRowHeights(true);
    setIndentation(10);
    setMouseTracking(true);
    // Double clicks already mean something else here: edit a cell in edit mode, copy in view mode.
    // Toggling the branch as well would mix the two.
    setExpandsOnDoubleClick(false);
    viewport()->setAttribute(Qt::WA_Hover);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // The kind and the actions keep their width; keys and values share the rest of the view.
    header()->setMinimumSectionSize(72);
    header()->setSectionResizeMode(StructuredTreeModel::keyColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(StructuredTreeModel::kindColumn, QHeaderView::Fixed);
    header()->resizeSection(StructuredTreeModel::kindColumn, 108);
    header()->setSectionResizeMode(StructuredTreeModel::valueColumn, QHeaderView::Stretch);
    // The inline layout has three columns and no actions section, so its width may be set only
    // after this test.
    if (model->columnCount() > StructuredTreeModel::actionsColumn) {
        header()->setSectionResizeMode(StructuredTreeModel::actionsColumn, QHeaderView::Fixed);
        header()->resizeSection(StructuredTreeModel::actionsColumn, 100);
    }

    // An undo or redo step resets the model and the view forgets what was open. Without this the
    // user would be left with a single closed root row.
    connect(model, &StructuredTreeModel::restored, this, [this] { expand(m_model->index(0, 0)); });
    connect(model, &StructuredTreeModel::filterApplied, this, [this] {
        // Filter rows start closed; the root is opened only when the filter has been dropped and
        // the tree is back.
        if (!m_model->filtered())
            expand(m_model->index(0, 0));
        scrollToTop();
    });
    connect(model, &StructuredTreeModel::matchCountChanged, this, &StructuredTreeEditor::publishMatchCount);
    connect(model, &StructuredTreeModel::searchFailed, this, &StructuredTreeEditor::errorReported);
    expand(model->index(0, 0));
}

void StructuredTreeEditor::setDirty(std::optional<GridDirtyBinding> dirty)
{
    // A static cast is enough because the constructor installed a TreeCellDelegate.
    static_cast<TreeCellDelegate *>(itemDelegate())->dirty = std::move(dirty);
}

// Handles Tab and Shift+Tab out of a cell editor. Beginning an edit checks the target's flags, so
// Tab from the key of a container or a boolean opens nothing.
void StructuredTreeEditor::cellMoved(const QModelIndex &index, GridTextCell::MoveDirection direction)
{
    const StructuredEditNode *node = m_model->nodeAt(index);
    if (!node || !m_model->editing())
        return;
    // Tab goes from a key to its value, Shift+Tab from a member's value back to its key.
    if (index.column() == StructuredTreeModel::keyColumn && direction == GridTextCell::MoveDirection::nextColumn) {
        if (m_model->columnCount() > StructuredTreeModel::valueColumn)
            beginEditing(index.siblingAtColumn(StructuredTreeModel::valueColumn));
        return;
    }
    const auto parent = node->parent();
    // Array elements are excluded because their keys are not editable; Shift+Tab from such a value
    // leaves the edit without a new one.
    if (index.column() == StructuredTreeModel::valueColumn && direction == GridTextCell::MoveDirection::previousColumn && parent
        && parent->kind() == Kind::object)
        beginEditing(index.siblingAtColumn(StructuredTreeModel::keyColumn));
}

void StructuredTreeEditor::setSearch(PreviewSearch *search)
{
    // Drops the connections of the previous search, so that its later changes no longer drive this
    // outline.
    if (m_search)
        disconnect(m_search, nullptr, this, nullptr);
    m_search = search;
    if (!search)
        return;
    const auto follow = [this] {
        // The search is held by a QPointer and may have been destroyed, so it is tested before its
        // state is read.
        if (m_search)
            update(m_model->editing(), m_search->query(), m_search->index());
    };
    connect(search, &PreviewSearch::queryChanged, this, follow);
    connect(search, &PreviewSearch::indexChanged, this, follow);
    // Takes over the current query and index at once; the signals report only later changes.
    follow();
}

// The count is captured by value, while the search is looked up when the timer fires. If
// setSearch() ran in between, the count goes to the new search, or nowhere if there is none.
void StructuredTreeEditor::publishMatchCount(int count)
{
    // Published on the next turn, never from inside the update that found them.
    QTimer::singleShot(0, this, [this, count] {
        if (m_search)
            m_search->setMatchCount(count);
    });
}

// Compares the wanted state with the last applied one and does the least work. For example, going
// from match 2 to match 3 of the same query in edit mode only reveals another row, with no new
// walk through the tree.
void StructuredTreeEditor::update(bool editing, const QString &query, int matchIndex)
{
    if (editing == m_model->editing() && query == m_query && matchIndex == m_matchIndex)
        return;
    if (editing != m_model->editing()) {
        m_model->setEditing(editing);
        // Switching the mode clears the model's search. Forgetting the query here makes a
        // non-empty one differ below, so it is applied again in the new mode's way.
        m_query.clear();
        m_matchIndex = 0;
        // The model reports changed data for the top row only, while the cells of all visible rows
        // look different in the other mode.
        viewport()->update();
    }
    if (!editing) {
        const bool changed = query != m_query;
        m_query = query;
        m_matchIndex = matchIndex;
        // Only a new text filters again; the filter rows survive a new index.
        if (changed)
            m_model->filter(query);
        return;
    }
    if (query != m_query) {
        m_query = query;
        m_model->setMatchQuery(query);
        // The index passed in belongs to the old query's matches, so a new text starts at its
        // first match.
        matchIndex = 0;
    }
    m_matchIndex = matchIndex;
    // Matches can be fewer than the index suggests, or none; then nothing is revealed and the
    // selection stays.
    if (matchIndex >= 0 && std::size_t(matchIndex) < m_model->matches().size())
        revealMatch(matchIndex);
}

// Opens the ancestors of a match, then selects it and scrolls to it. The caller has checked the
// range, as at() throws outside it.
void StructuredTreeEditor::revealMatch(int match)
{
    StructuredEditNode *node = m_model->matches().at(std::size_t(match));
    std::vector<StructuredEditNode *> chain;
    for (auto parent = node->parent(); parent; parent = parent->parent())
        chain.push_back(parent.get());
    // The chain was gathered from the inside out, so it is walked backwards. For $.a[2].b the root
    // opens first, then a, then the element.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        expand(m_model->indexOf(*it));
    const QModelIndex row = m_model->indexOf(node);
    if (!row.isValid())
        return;
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(row);
}

// Relies on single selection. The result is the selected row's first column, or an invalid index
// when nothing is selected.
QModelIndex StructuredTreeEditor::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

void StructuredTreeEditor::copyPath(const QModelIndex &index)
{
    if (StructuredEditNode *node = m_model->nodeAt(index))
        Q_EMIT copyPathRequested(node->path());
}

void StructuredTreeEditor::copyValue(const QModelIndex &index)
{
    if (!m_copyValueEnabled)
        return;
    // The signal carries an owning pointer, so a receiver can keep the node even if the tree drops
    // it later.
    if (StructuredEditNode *node = m_model->nodeAt(index))
        Q_EMIT copyValueRequested(node->shared_from_this());
}

void StructuredTreeEditor::copy()
{
    if (const QModelIndex row = selectedRow(); row.isValid())
        copyValue(row);
}

void StructuredTreeEditor::selectAll()
{
    if (m_model->filtered())
        return;
    // The outline selects one row at a time; the root's row stands for all of them.
    if (const QModelIndex root = m_model->index(0, 0); root.isValid())
        selectionModel()->select(root, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The single way into a cell editor from code. Checking the flags here lets callers pass any cell,
// including invalid ones; view mode and filter rows are turned away as not editable.
void StructuredTreeEditor::beginEditing(const QModelIndex &index)
{
    if (!index.isValid() || !(m_model->flags(index) & Qt::ItemIsEditable))
        return;
    setCurrentIndex(index);
    scrollTo(index);
    edit(index);
}

void StructuredTreeEditor::editSelected()
{
    const QModelIndex row = selectedRow();
    if (!row.isValid())
        return;
    const QModelIndex value = row.siblingAtColumn(StructuredTreeModel::valueColumn);
    // Prefers the value and falls back to the key. An object member holding an array opens its
    // key; a boolean inside an array has neither cell editable, so nothing opens.
    beginEditing(m_model->flags(value) & Qt::ItemIsEditable ? value : row.siblingAtColumn(StructuredTreeModel::keyColumn));
}

void StructuredTreeEditor::removeSelected()
{
    const QModelIndex row = selectedRow();
    if (row.isValid())
        m_model->removeNode(row);
}

void StructuredTreeEditor::addToSelection()
{
    // With nothing selected the model answers with the root, so adding works without a selection.
    addChild(m_model->addTarget(selectedRow()));
}

void StructuredTreeEditor::addChild(const QModelIndex &container)
{
    StructuredEditNode *node = m_model->nodeAt(container);
    if (!node)
        return;
    // Read before the model changes; it decides which cell of the new child opens.
    const bool object = node->kind() == Kind::object;
    const QModelIndex child = m_model->addChild(container);
    if (!child.isValid())
        return;
    // Expansion belongs to the first column, while the click came from the actions column. The
    // container must be open before the child can be scrolled to and edited.
    expand(container.siblingAtColumn(StructuredTreeModel::keyColumn));
    // A new member starts with its key, a new element with its value.
    beginEditing(child.siblingAtColumn(object ? StructuredTreeModel::keyColumn : StructuredTreeModel::valueColumn));
}

// Offers the kinds the document can hold, with the current one checked. The menu opens without
// blocking, so the chosen action runs later, when the tree may have changed.
void StructuredTreeEditor::showKindMenu(const QModelIndex &index, const QRect &cell)
{
    StructuredEditNode *node = m_model->nodeAt(index);
    if (!node)
        return;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Kind kind : m_model->kinds()) {
        QAction *action = menu->addAction(StructuredKinds::title(kind));
        action->setCheckable(true);
        action->setChecked(kind == node->kind());
        // A persistent index follows its row through inserts and removals and turns invalid if the
        // row goes; a plain index could point to a dead node by then.
        const QPersistentModelIndex row(index.siblingAtColumn(StructuredTreeModel::keyColumn));
        connect(action, &QAction::triggered, this, [this, row, kind] {
            StructuredEditNode *target = m_model->nodeAt(row);
            if (!row.isValid() || !target || target->kind() == kind)
                return;
            // The branch is closed before the kind changes, because changing it takes the rows
            // below away.
            collapse(row);
            m_model->changeKind(row, kind);
        });
    }
    menu->popup(viewport()->mapToGlobal(cell.bottomLeft()));
}

// Returns null in edit mode and off the rows. The menu is not set to delete itself; the caller
// does that when it shows it, and otherwise the outline owns it as its parent.
QMenu *StructuredTreeEditor::makeContextMenu(const QModelIndex &clicked)
{
    if (m_model->editing() || !clicked.isValid())
        return nullptr;
    auto *menu = new QMenu(this);
    // If the row has gone when an action runs, the index is invalid, nodeAt() gives null and
    // nothing is requested.
    const QPersistentModelIndex row(clicked.siblingAtColumn(StructuredTreeModel::keyColumn));
    menu->addAction(m_model->copyPathTitle(), this, [this, row] { copyPath(row); });
    QAction *value = menu->addAction(localizedString("text.copy_value"), this, [this, row] { copyValue(row); });
    value->setEnabled(m_copyValueEnabled);
    return menu;
}

void StructuredTreeEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeContextMenu(indexAt(event->pos()));
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// In edit mode the base class opens the cell editor through the edit trigger. In view mode a key
// copies its path and the other columns copy the value.
void StructuredTreeEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    if (m_model->editing()) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    if (index.column() == StructuredTreeModel::keyColumn)
        copyPath(index);
    else
        copyValue(index);
    event->accept();
}

// Maps a key to an action without running it, so the same rules serve both the question of who
// owns the key and the later key press. No result means the key is left to others.
std::optional<std::function<void()>> StructuredTreeEditor::command(const QKeyEvent *event)
{
    // While a cell is being edited, Delete, Return and Escape belong to the text; otherwise Delete
    // could remove the row being typed in.
    if (state() == EditingState)
        return std::nullopt;
    // Masks out the keypad modifier, so Enter on the number pad counts as a key without modifiers.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QModelIndex row = selectedRow();
    const bool editing = m_model->editing() && !m_model->filtered();
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_C && row.isValid())
        return [this, row] { copyPath(row); };
    if (mods == Qt::ControlModifier) {
        if (event->key() == Qt::Key_C && row.isValid())
            return [this, row] { copyValue(row); };
        if (event->key() == Qt::Key_N && editing)
            return [this] { addToSelection(); };
        return std::nullopt;
    }
    // The plain keys need a selected row. Without one even Escape is passed on, so the surrounding
    // window can use it.
    if (mods != Qt::NoModifier || !row.isValid())
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (editing)
            return [this] { editSelected(); };
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (editing)
            return [this] { removeSelected(); };
        break;
    case Qt::Key_Escape:
        return [this] { clearSelection(); };
    default:
        break;
    }
    return std::nullopt;
}

bool StructuredTreeEditor::event(QEvent *event)
{
    // The outline's own keys win over a window shortcut on the same sequence.
    if (event->type() == QEvent::ShortcutOverride && command(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QTreeView::event(event);
}

void StructuredTreeEditor::keyPressEvent(QKeyEvent *event)
{
    if (const auto run = command(event)) {
        (*run)();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

} // namespace tolvane
