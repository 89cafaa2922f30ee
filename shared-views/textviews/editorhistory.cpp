#include "shared-views/textviews/editorhistory.h"

#include <QUndoCommand>

namespace tolvane {

// One recorded change: undo runs the swap and returns to the token before it,
// redo runs it again and goes forward to the token it produced.
class EditorHistory::Step : public QUndoCommand
{
public:
    Step(EditorHistory &history, std::function<void()> swap, QUuid before, QUuid after)
        : m_history(history), m_swap(std::move(swap)), m_before(before), m_after(after)
    { }

    void undo() override { apply(m_before); }

    void redo() override
    {
        // QUndoStack::push runs redo at once, but the caller has already made the change.
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        apply(m_after);
    }

private:
    void apply(const QUuid &token)
    {
        if (m_history.onBeforeRestore)
            m_history.onBeforeRestore();
        if (m_swap)
            m_swap();
        m_history.moveTo(token);
        if (m_history.onRestore)
            m_history.onRestore();
    }

    EditorHistory &m_history;
    std::function<void()> m_swap;
    const QUuid m_before;
    const QUuid m_after;
    bool m_pushed = true;
};

EditorHistory::EditorHistory() : m_change(QUuid::createUuid()), m_saved(m_change)
{
    m_undoStack.setUndoLimit(undoLevels);
}

void EditorHistory::record(const QUuid &token, std::function<void()> swap)
{
    m_undoStack.push(new Step(*this, std::move(swap), m_change, token));
    moveTo(token);
}

void EditorHistory::beginGroup()
{
    m_undoStack.beginMacro(QString());
    ++m_groupingLevel;
}

void EditorHistory::endGroup()
{
    Q_ASSERT(m_groupingLevel > 0);
    m_undoStack.endMacro();
    --m_groupingLevel;
}

void EditorHistory::markSaved()
{
    m_saved = m_change;
    if (onDirtyChange)
        onDirtyChange(false);
}

void EditorHistory::moveTo(const QUuid &token)
{
    m_change = token;
    if (onDirtyChange)
        onDirtyChange(isDirty());
}

} // namespace tolvane
