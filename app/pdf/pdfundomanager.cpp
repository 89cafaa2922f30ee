#include "app/pdf/pdfundomanager.h"

namespace tolvane {

void PDFUndoManager::record(std::function<void()> undo, std::function<void()> redo)
{
    const std::optional<QUuid> before = m_change;
    m_change = QUuid::createUuid();
    m_undo.push_back({ std::move(undo), std::move(redo), before, m_change });
    m_redo.clear();
    Q_EMIT changed();
}

void PDFUndoManager::undo()
{
    if (m_undo.empty())
        return;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    if (step.undo)
        step.undo();
    m_change = step.before;
    m_redo.push_back(std::move(step));
    Q_EMIT changed();
}

void PDFUndoManager::redo()
{
    if (m_redo.empty())
        return;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    if (step.redo)
        step.redo();
    m_change = step.after;
    m_undo.push_back(std::move(step));
    Q_EMIT changed();
}

void PDFUndoManager::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_change.reset();
    m_saved.reset();
    Q_EMIT changed();
}

void PDFUndoManager::markSaved()
{
    markSaved(m_change);
}

void PDFUndoManager::markSaved(const std::optional<QUuid> &written)
{
    m_saved = written;
    Q_EMIT changed();
}

} // namespace tolvane
