#include "app/shell/editcommands.h"

#include "app/session/documentsession.h"
#include "app/shell/previewwindowcontroller.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWebEngineView>
#include <QWidget>

namespace tolvane {

namespace {

// A text field that has nothing for a command to do (an empty history, no
// selection) leaves it to the view around it.
template<typename Edit> bool textEditCan(const Edit &edit, EditCommand command)
{
    const bool selection = edit.textCursor().hasSelection();
    switch (command) {
    case EditCommand::undo:
        return !edit.isReadOnly() && edit.document()->isUndoAvailable();
    case EditCommand::redo:
        return !edit.isReadOnly() && edit.document()->isRedoAvailable();
    case EditCommand::cut:
        return !edit.isReadOnly() && selection;
    case EditCommand::copy:
        return selection;
    case EditCommand::paste:
        return !edit.isReadOnly();
    case EditCommand::selectAll:
        return true;
    }
    return false;
}

bool lineEditCan(const QLineEdit &line, EditCommand command)
{
    switch (command) {
    case EditCommand::undo:
        return line.isUndoAvailable();
    case EditCommand::redo:
        return line.isRedoAvailable();
    case EditCommand::cut:
        return !line.isReadOnly() && line.hasSelectedText();
    case EditCommand::copy:
        return line.hasSelectedText();
    case EditCommand::paste:
        return !line.isReadOnly();
    case EditCommand::selectAll:
        return true;
    }
    return false;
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

template<typename Edit> void performOnTextEdit(Edit &edit, EditCommand command)
{
    switch (command) {
    case EditCommand::undo:
        edit.undo();
        break;
    case EditCommand::redo:
        edit.redo();
        break;
    case EditCommand::cut:
        edit.cut();
        break;
    case EditCommand::copy:
        edit.copy();
        break;
    case EditCommand::paste:
        edit.paste();
        break;
    case EditCommand::selectAll:
        edit.selectAll();
        break;
    }
}

// Qt's own widgets cannot implement EditCommandHandler; this one stands in
// for the text fields, the item and spin boxes' Select All and the web views,
// whose page takes every command (the focus of a web view is the engine's
// widget inside it).
class BuiltInHandler final : public EditCommandHandler
{
public:
    // Null when the widget is none of those.
    static std::optional<BuiltInHandler> of(QWidget *widget)
    {
        if (qobject_cast<QWebEngineView *>(widget) || qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget)
            || qobject_cast<QTextEdit *>(widget) || qobject_cast<QAbstractItemView *>(widget) || qobject_cast<QAbstractSpinBox *>(widget))
            return BuiltInHandler(*widget);
        return std::nullopt;
    }

    bool canPerformEditCommand(EditCommand command) const override
    {
        if (qobject_cast<const QWebEngineView *>(&m_widget))
            return true;
        if (const auto *line = qobject_cast<const QLineEdit *>(&m_widget))
            return lineEditCan(*line, command);
        if (const auto *plain = qobject_cast<const QPlainTextEdit *>(&m_widget))
            return textEditCan(*plain, command);
        if (const auto *rich = qobject_cast<const QTextEdit *>(&m_widget))
            return textEditCan(*rich, command);
        return command == EditCommand::selectAll;
    }

    void performEditCommand(EditCommand command) override
    {
        if (auto *web = qobject_cast<QWebEngineView *>(&m_widget))
            web->page()->triggerAction(webAction(command));
        else if (auto *line = qobject_cast<QLineEdit *>(&m_widget))
            performOnTextEdit(*line, command);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(&m_widget))
            performOnTextEdit(*plain, command);
        else if (auto *rich = qobject_cast<QTextEdit *>(&m_widget))
            performOnTextEdit(*rich, command);
        else if (auto *items = qobject_cast<QAbstractItemView *>(&m_widget))
            items->selectAll();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(&m_widget))
            spin->selectAll();
    }

private:
    explicit BuiltInHandler(QWidget &widget)
        : m_widget(widget)
    { }

    QWidget &m_widget;
};

// A view's own handler comes before Qt's commands of the widget it derives from.
bool canPerformOn(QWidget &widget, EditCommand command, bool *handles)
{
    if (auto *handler = dynamic_cast<EditCommandHandler *>(&widget)) {
        *handles = true;
        return handler->canPerformEditCommand(command);
    }
    const std::optional<BuiltInHandler> builtIn = BuiltInHandler::of(&widget);
    *handles = builtIn.has_value();
    return builtIn && builtIn->canPerformEditCommand(command);
}

} // namespace

bool canPerformEditCommand(EditCommand command, const QWidget &widget)
{
    bool handles = false;
    const bool can = canPerformOn(const_cast<QWidget &>(widget), command, &handles);
    return !handles || can;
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

QWidget *editCommandTarget(EditCommand command, QWidget *focus)
{
    for (QWidget *widget = focus; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        bool handles = false;
        if (canPerformOn(*widget, command, &handles))
            return widget;
    }
    return nullptr;
}

bool sendEditCommand(EditCommand command, QWidget *focus)
{
    QWidget *target = editCommandTarget(command, focus);
    if (!target)
        return false;
    if (auto *handler = dynamic_cast<EditCommandHandler *>(target))
        handler->performEditCommand(command);
    else if (std::optional<BuiltInHandler> builtIn = BuiltInHandler::of(target))
        builtIn->performEditCommand(command);
    return true;
}

bool performEditCommand(EditCommand command, const std::vector<PreviewWindowController *> &controllers)
{
    QWidget *active = QApplication::activeWindow();
    PreviewWindowController *front = nullptr;
    for (PreviewWindowController *controller : controllers) {
        if (active && controller->window() == active)
            front = controller;
    }
    if (front && (command == EditCommand::undo || command == EditCommand::redo) && front->undo(command == EditCommand::redo))
        return true;
    if (sendEditCommand(command, QApplication::focusWidget()))
        return true;
    return front && front->session().performEditCommand(command, front->window());
}

} // namespace tolvane
