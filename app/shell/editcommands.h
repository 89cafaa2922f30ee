#pragma once

#include "app/shell/appmenus.h"
#include "shared-views/chrome/editcommandhandler.h"

#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace tolvane {

class PreviewWindowController;

// The Edit menu's item for a menu command; nothing for the others.
std::optional<EditCommand> editCommand(MenuCommand command);
// The command whose Edit menu key the press is (Ctrl+Z, Ctrl+Shift+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A).
std::optional<EditCommand> editCommandForKey(const QKeyEvent &event);

// Whether a widget can do the command now: an EditCommandHandler says so
// itself; a text field needs something to undo or redo, a selection to cut or
// copy, and to be editable for a paste; any other widget can.
bool canPerformEditCommand(EditCommand command, const QWidget &widget);

// The view that owns the focus takes a command: from focus up to its window,
// the first EditCommandHandler, or Qt text field, item view or web view, that
// can do it now (a text field with nothing to undo or no selection to copy
// passes it on); none when no widget can.
QWidget *editCommandTarget(EditCommand command, QWidget *focus);
// Gives the command to that widget; false when there is none.
bool sendEditCommand(EditCommand command, QWidget *focus);

// The Edit menu in the active window: undo and redo step the window's
// structured editor histories first; every command then goes to the view that
// owns the focus, and else to the window's session. False when nothing took it.
bool performEditCommand(EditCommand command, const std::vector<PreviewWindowController *> &controllers);

} // namespace tolvane
