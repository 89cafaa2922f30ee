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

// The view that owns the focus takes a command: from focus up to its window,
// the first widget with the slot (no arguments); none when no widget has one.
QWidget *commandTarget(const char *slot, QWidget *focus);
QWidget *editCommandTarget(EditCommand command, QWidget *focus);
// Calls the command's slot on that widget; false when there is none.
bool sendEditCommand(EditCommand command, QWidget *focus);

// The Edit menu in the active window: undo and redo step the window's
// structured editor histories first; every command then goes to the view that
// owns the focus. False when nothing took it.
bool performEditCommand(EditCommand command, const std::vector<PreviewWindowController *> &controllers);

} // namespace tolvane
