/*
 * Turns key presses and edit commands on a table into callbacks or selection changes. A single
 * lookup, command(), maps a key event to a function. event() only asks whether there is one, to
 * claim the key ahead of window shortcuts, and keyPressEvent() runs it. Both skip the lookup while
 * a cell editor is open, so typing reaches the editor.
 */
#include "shared-views/data/keyboardtableview.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace tolvane {

KeyboardTableView::KeyboardTableView(QWidget *parent) : QTableView(parent)
{
    // Arrows move among the cells; Tab goes on to the next control.
    setTabKeyNavigation(false);
}

bool KeyboardTableView::canCopy() const
{
    return selectionModel() && selectionModel()->hasSelection();
}

bool KeyboardTableView::canPaste() const
{
    // Without a paste callback the clipboard is not even read.
    if (!onPaste)
        return false;
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

bool KeyboardTableView::canSelectAll() const
{
    return model() && model()->rowCount() > 0;
}

void KeyboardTableView::performEditCommand(EditCommand command)
{
    if (command == EditCommand::copy)
        copy();
    else if (command == EditCommand::paste)
        paste();
    else if (command == EditCommand::selectAll)
        selectAll();
}

void KeyboardTableView::copy()
{
    if (onCopy && canCopy())
        onCopy(false);
}

void KeyboardTableView::paste()
{
    // Only the callback is checked here, not the clipboard, so onPaste can run when canPaste() is
    // false.
    if (onPaste)
        onPaste();
}

void KeyboardTableView::selectAll()
{
    if (canSelectAll())
        QTableView::selectAll();
}

bool KeyboardTableView::inPanel() const
{
    return window()->windowType() == Qt::Tool;
}

// Selects the whole row, then moves the current cell with NoUpdate so that the move leaves the
// selection as it is. The row must exist; the callers check that there is at least one.
void KeyboardTableView::selectAlone(int row)
{
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index);
}

std::optional<std::function<void()>> KeyboardTableView::command(const QKeyEvent *event)
{
    if (!model())
        return std::nullopt;
    // Dropping other modifier bits matters for the keypad: its Enter carries KeypadModifier and
    // would otherwise fail the NoModifier test below.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    const bool selected = canCopy();
    const int rows = model()->rowCount();

    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // The key is claimed whenever something is selected, even if no copy callback is
        // installed; the function then does nothing.
        if (key == Qt::Key_C && selected)
            return [this] {
                if (onCopy)
                    onCopy(true);
            };
        return std::nullopt;
    }
    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_A:
            if (rows > 0)
                return [this] { QTableView::selectAll(); };
            break;
        case Qt::Key_C:
            if (selected)
                return [this] {
                    if (onCopy)
                        onCopy(false);
                };
            break;
        case Qt::Key_V:
            if (onPaste)
                return [this] { onPaste(); };
            break;
        case Qt::Key_D:
            if (selected && onDuplicate)
                return [this] { onDuplicate(); };
            break;
        case Qt::Key_Up:
            // In a tool window this key is not claimed and goes to the base view.
            if (!inPanel() && rows > 0)
                return [this] { selectAlone(0); };
            break;
        case Qt::Key_Down:
            if (!inPanel() && rows > 0)
                return [this, rows] { selectAlone(rows - 1); };
            break;
        default:
            break;
        }
        return std::nullopt;
    }
    if (mods != Qt::NoModifier)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selected && onReturn)
            return [this] { onReturn(); };
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (selected && onDelete)
            return [this] { onDelete(); };
        break;
    case Qt::Key_Escape:
        // With nothing selected, Escape is left unclaimed, so a window shortcut on it can still
        // act.
        if (selected)
            return [this] { clearSelection(); };
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool KeyboardTableView::event(QEvent *event)
{
    // Keys this view handles itself win over a window shortcut on the same sequence.
    if (event->type() == QEvent::ShortcutOverride && state() != EditingState && command(static_cast<QKeyEvent *>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press, which
        // keyPressEvent() then runs.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void KeyboardTableView::keyPressEvent(QKeyEvent *event)
{
    if (state() != EditingState) {
        if (const auto run = command(event)) {
            (*run)();
            event->accept();
            return;
        }
        // The base view would copy the current cell even without a selection.
        if (event->matches(QKeySequence::Copy)) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

} // namespace tolvane
