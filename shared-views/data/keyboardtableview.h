#pragma once

#include "shared-views/chrome/editcommandhandler.h"
#include <QPointer>
#include <QTableView>

#include <functional>
#include <optional>

namespace tolvane {

// A table view that turns the grid's keyboard commands into callbacks:
// copy (with or without a header line), paste, duplicate, delete, Return,
// Escape and the jumps to the first and last row. It knows nothing of the
// table model; the grid installs the callbacks.
class KeyboardTableView : public QTableView, public EditCommandHandler
{
    Q_OBJECT

public:
    explicit KeyboardTableView(QWidget *parent = nullptr);

    std::function<void(bool withHeaders)> onCopy;
    std::function<void()> onDelete;
    std::function<void()> onReturn;
    std::function<void()> onDuplicate;
    std::function<void()> onPaste;

    // Whether the Edit menu's Copy, Paste and Select All apply here.
    bool canCopy() const;
    bool canPaste() const;
    bool canSelectAll() const;
    // A cell editor is open.
    bool isEditingCell() const { return state() == EditingState; }

    bool canPerformEditCommand(EditCommand command) const override
    {
        return command == EditCommand::copy || command == EditCommand::paste || command == EditCommand::selectAll;
    }
    void performEditCommand(EditCommand command) override;

public Q_SLOTS:
    void copy();
    void paste();
    void selectAll() override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The command a key press stands for, or none when the table's own
    // handling gets it. Decides on key() and the four modifiers only.
    std::optional<std::function<void()>> command(const QKeyEvent *event);
    bool inPanel() const;
    void selectAlone(int row);
};

} // namespace tolvane
