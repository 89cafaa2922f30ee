#pragma once

#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

namespace tolvane {

// The undo and redo of a PDF document's edits: two stacks of closures,
// without a limit. Each step carries the edit-state tokens before and after
// it, so that stepping back to the saved state counts as clean again.
class PDFUndoManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Records a change already applied: undo reverts it, redo applies it
    // again. Clears the redo stack and moves to a new state token.
    void record(std::function<void()> undo, std::function<void()> redo);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // Nothing happens when the stack is empty.
    void undo();
    void redo();
    // Forgets every step (a new document was swapped in).
    void clear();

    // The current state token; none before the first change.
    const std::optional<QUuid> &changeID() const { return m_change; }
    // The token last written to disk; none while nothing was saved.
    const std::optional<QUuid> &savedID() const { return m_saved; }
    void markSaved();
    // A state token written, which may be an earlier one than the current.
    void markSaved(const std::optional<QUuid> &written);
    bool isDirty() const { return m_change != m_saved; }

Q_SIGNALS:
    // After every record, undo, redo, clear and save.
    void changed();

private:
    struct Step
    {
        std::function<void()> undo;
        std::function<void()> redo;
        std::optional<QUuid> before;
        std::optional<QUuid> after;
    };

    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    std::optional<QUuid> m_change;
    std::optional<QUuid> m_saved;
};

} // namespace tolvane
