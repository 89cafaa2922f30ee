#pragma once

#include <QUndoStack>
#include <QUuid>

#include <functional>
#include <optional>

namespace tolvane {

// Undo and unsaved-change tracking of a structured editor. Every state of the
// edited document has a token; the document is dirty exactly when the current
// token differs from the one last saved. A new history is clean. The editor
// that records into a history owns it; its closures reach the editor weakly.
// GUI thread only.
class EditorHistory
{
public:
    static constexpr int undoLevels = 100;

    EditorHistory();
    EditorHistory(const EditorHistory &) = delete;
    EditorHistory &operator=(const EditorHistory &) = delete;

    // Records a change that the caller has already applied and that produced
    // the state token. swap must be its own inverse (it exchanges a snapshot
    // with the live state): it runs for undo and again for redo. Outside a
    // group each call is one undo step; inside one, the group is the step.
    void record(const QUuid &token, std::function<void()> swap);

    // A caller's group of changes, undone as one step; groups nest.
    void beginGroup();
    void endGroup();
    int groupingLevel() const { return m_groupingLevel; }

    // The current state was written to disk.
    void markSaved();

    bool isDirty() const { return !m_saved || *m_saved != m_change; }

    // What the Edit menu's Undo and Redo work on.
    QUndoStack &undoManager() { return m_undoStack; }

    const QUuid &change() const { return m_change; }
    const std::optional<QUuid> &saved() const { return m_saved; }
    // Set by the text state when it builds an editor for text that differs
    // from the saved text (nullopt: starts dirty). Reports nothing.
    void setSaved(const std::optional<QUuid> &saved) { m_saved = saved; }

    // Told the dirtiness after every record, undo, redo and save.
    std::function<void(bool dirty)> onDirtyChange;
    // Called before each undo or redo step is applied, so that views over the
    // edited model can let go of what the step replaces.
    std::function<void()> onBeforeRestore;
    // Called after each undo or redo step has been applied.
    std::function<void()> onRestore;

private:
    class Step;
    friend class Step;

    void moveTo(const QUuid &token);

    QUndoStack m_undoStack;
    QUuid m_change;
    std::optional<QUuid> m_saved;
    int m_groupingLevel = 0;
};

} // namespace tolvane
