#pragma once

#include "app/shell/appmenus.h"

#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace tolvane {

class PreviewWindowController;

// The Edit menu's commands.
enum class EditCommand {
    undo,
    redo,
    cut,
    copy,
    paste,
    selectAll,
};

// The slot a view offers for the command: "undo", "redo", "cut", "copy", "paste", "selectAll".
const char *editCommandSlot(EditCommand command);
// The Edit menu's item for a menu command; nothing for the others.
std::optional<EditCommand> editCommand(MenuCommand command);
// The command whose Edit menu key the press is (Ctrl+Z, Ctrl+Shift+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A).
std::optional<EditCommand> editCommandForKey(const QKeyEvent &event);

// Whether a widget can do the command now: a text field needs something to
// undo or redo, a selection to cut or copy, and to be editable for a paste;
// any other widget can.
bool canPerformEditCommand(EditCommand command, const QWidget &widget);

// The view that owns the focus takes a command: from focus up to its window,
// the first widget with the slot (no arguments) that can do it now (a text
// field with nothing to undo or no selection to copy passes it on); none when
// no widget has one.
QWidget *commandTarget(const char *slot, QWidget *focus);
// The same for an edit command, where a web view takes every one.
QWidget *editCommandTarget(EditCommand command, QWidget *focus);
// Calls the command's slot on that widget, or triggers the page's action of a
// web view; false when there is none.
bool sendEditCommand(EditCommand command, QWidget *focus);

// The Edit menu in the active window: undo and redo step the window's
// structured editor histories first; every command then goes to the view that
// owns the focus. False when nothing took it.
bool performEditCommand(EditCommand command, const std::vector<PreviewWindowController *> &controllers);

} // namespace tolvane
