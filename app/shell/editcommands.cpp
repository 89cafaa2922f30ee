#include "app/shell/editcommands.h"

#include "app/shell/previewwindowcontroller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWebEngineView>
#include <QWidget>

namespace tolvane {

namespace {

// A text field that offers a slot but has nothing for it to do (an empty
// history, no selection) leaves the command to the view around it.
template<typename Edit> bool textEditCan(const Edit &edit, const QByteArray &slot)
{
    const bool selection = edit.textCursor().hasSelection();
    if (slot == "undo")
        return !edit.isReadOnly() && edit.document()->isUndoAvailable();
    if (slot == "redo")
        return !edit.isReadOnly() && edit.document()->isRedoAvailable();
    if (slot == "cut")
        return !edit.isReadOnly() && selection;
    if (slot == "copy")
        return selection;
    if (slot == "paste")
        return !edit.isReadOnly();
    return true;
}

bool canPerform(const QWidget &widget, const QByteArray &slot)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(&widget)) {
        if (slot == "undo")
            return line->isUndoAvailable();
        if (slot == "redo")
            return line->isRedoAvailable();
        if (slot == "cut")
            return !line->isReadOnly() && line->hasSelectedText();
        if (slot == "copy")
            return line->hasSelectedText();
        if (slot == "paste")
            return !line->isReadOnly();
        return true;
    }
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(&widget))
        return textEditCan(*plain, slot);
    if (const auto *rich = qobject_cast<const QTextEdit *>(&widget))
        return textEditCan(*rich, slot);
    return true;
}

QWebEnginePage::WebAction webAction(EditCommand command)
{
    switch (command) {
    case EditCommand::undo:
        return QWebEnginePage::Undo;
    case EditCommand::redo:
        return QWebEnginePage::Redo;
    case EditCommand::cut:
        return QWebEnginePage::Cut;
    case EditCommand::copy:
        return QWebEnginePage::Copy;
    case EditCommand::paste:
        return QWebEnginePage::Paste;
    case EditCommand::selectAll:
        return QWebEnginePage::SelectAll;
    }
    return QWebEnginePage::NoWebAction;
}

// From focus up to its window, the first widget with the slot that can do it,
// or, with webViews, the first web view: the focus of a web view is the
// engine's widget inside it, and its page takes the commands.
QWidget *nearestTarget(const QByteArray &slot, QWidget *focus, bool webViews)
{
    const QByteArray signature = slot + "()";
    for (QWidget *widget = focus; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (webViews && qobject_cast<QWebEngineView *>(widget))
            return widget;
        if (widget->metaObject()->indexOfMethod(signature.constData()) >= 0 && canPerform(*widget, slot))
            return widget;
    }
    return nullptr;
}

} // namespace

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

bool canPerformEditCommand(EditCommand command, const QWidget &widget)
{
    return canPerform(widget, editCommandSlot(command));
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
    return nearestTarget(slot, focus, false);
}

QWidget *editCommandTarget(EditCommand command, QWidget *focus)
{
    return nearestTarget(editCommandSlot(command), focus, true);
}

bool sendEditCommand(EditCommand command, QWidget *focus)
{
    QWidget *target = editCommandTarget(command, focus);
    if (auto *web = qobject_cast<QWebEngineView *>(target)) {
        web->page()->triggerAction(webAction(command));
        return true;
    }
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
