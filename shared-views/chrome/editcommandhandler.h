#pragma once

namespace tolvane {

// The Edit menu's commands.
enum class EditCommand {
    undo,
    redo,
    cut,
    copy,
    paste,
    selectAll,
};

// What a view offers the Edit menu: the menu and its keys walk from the focus
// up to the window and give a command to the first view that can do it now.
// Every view with edit commands implements it; a view that cannot do one now
// (no selection, nothing to undo) leaves it to the view around it.
class EditCommandHandler
{
public:
    virtual bool canPerformEditCommand(EditCommand command) const = 0;
    // Only called after canPerformEditCommand() said yes.
    virtual void performEditCommand(EditCommand command) = 0;

protected:
    ~EditCommandHandler() = default;
};

} // namespace tolvane
