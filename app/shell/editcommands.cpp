#include "app/shell/editcommands.h"

#include "app/shell/previewwindowcontroller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

namespace tolvane {

const char *editCommandSlot(EditCommand command)
{
    switch (command) {
    case EditCommand::undo:
        return "undo";
    case EditCommand::redo:
        return "redo";
    case EditCommand::cut:
        return "cut";
    case EditCommand::copy:
        return "copy";
    case EditCommand::paste:
        return "paste";
    case EditCommand::selectAll:
        return "selectAll";
    }
    return "";
}

std::optional<EditCommand> editCommand(MenuCommand command)
{
    switch (command) {
    case MenuCommand::undo:
        return EditCommand::undo;
    case MenuCommand::redo:
        return EditCommand::redo;
    case MenuCommand::cut:
        return EditCommand::cut;
    case MenuCommand::copy:
        return EditCommand::copy;
    case MenuCommand::paste:
        return EditCommand::paste;
    case MenuCommand::selectAll:
        return EditCommand::selectAll;
    default:
        return std::nullopt;
    }
}

std::optional<EditCommand> editCommandForKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(event.key())));
    // The menu's own keys, so that a window without the menu bar answers the same ones.
    static const QList<std::pair<QKeySequence, EditCommand>> keys = [] {
        QList<std::pair<QKeySequence, EditCommand>> found;
        for (const MenuModel &menu : mainMenuModel())
            for (const MenuEntry &entry : menu.entries)
                if (const std::optional<EditCommand> command = editCommand(entry.command); command && !entry.shortcut.isEmpty())
                    found.append({ entry.shortcut, *command });
        return found;
    }();
    for (const auto &[sequence, command] : keys)
        if (sequence == pressed)
            return command;
    return std::nullopt;
}

QWidget *commandTarget(const char *slot, QWidget *focus)
{
    const QByteArray signature = QByteArray(slot) + "()";
    for (QWidget *widget = focus; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (widget->metaObject()->indexOfMethod(signature.constData()) >= 0)
            return widget;
    }
    return nullptr;
}

QWidget *editCommandTarget(EditCommand command, QWidget *focus)
{
    return commandTarget(editCommandSlot(command), focus);
}

bool sendEditCommand(EditCommand command, QWidget *focus)
{
    QWidget *target = editCommandTarget(command, focus);
    return target && QMetaObject::invokeMethod(target, editCommandSlot(command));
}

bool performEditCommand(EditCommand command, const std::vector<PreviewWindowController *> &controllers)
{
    QWidget *active = QApplication::activeWindow();
    if (command == EditCommand::undo || command == EditCommand::redo) {
        for (PreviewWindowController *controller : controllers) {
            if (active && controller->window() == active && controller->undo(command == EditCommand::redo))
                return true;
        }
    }
    return sendEditCommand(command, QApplication::focusWidget());
}

} // namespace tolvane
