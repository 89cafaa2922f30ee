/*
 * Edits the rows of an environment file so that changes can be undone. Each change first records a
 * closure holding the old content, then replaces the live rows; the closure exchanges the two, so
 * it serves undo and redo alike. Adding and removing keep a copy of the whole list, typing keeps
 * only the touched entry, and further keystrokes in the same field join the step already recorded.
 */
#include "shared-views/textviews/environmenteditor.h"

#include <QPointer>

#include <memory>

namespace tolvane {

EnvironmentEditor::EnvironmentEditor(QList<EnvironmentEntry> entries, QObject *parent) : QObject(parent), m_document(std::move(entries))
{
    const QPointer<EnvironmentEditor> self(this);
    // After an undo or redo the next keystroke must open a new step, not extend the one just
    // replayed.
    m_history.onRestore = [self] {
        if (self)
            self->m_typing.reset();
    };
}

void EnvironmentEditor::setAddedID(const std::optional<qint64> &id)
{
    if (id == m_addedID)
        return;
    m_addedID = id;
    Q_EMIT addedIDChanged();
}

void EnvironmentEditor::recordWholeDocument()
{
    m_typing.reset();
    // Holds the rows as they are now, so callers record first and modify afterwards.
    auto box = std::make_shared<QList<EnvironmentEntry>>(m_document.rows());
    const QPointer<EnvironmentDocument> document(&m_document);
    m_history.record(QUuid::createUuid(), [document, box] {
        if (!document)
            return;
        QList<EnvironmentEntry> live = document->rows();
        document->setRows(*box);
        *box = std::move(live);
    });
}

void EnvironmentEditor::addRow()
{
    recordWholeDocument();
    m_document.append();
    const QList<EnvironmentEntry> &rows = m_document.rows();
    setAddedID(rows.isEmpty() ? std::nullopt : std::optional(rows.back().id));
}

void EnvironmentEditor::removeRow(qint64 id)
{
    const QList<EnvironmentEntry> &rows = m_document.rows();
    const auto found = std::find_if(rows.cbegin(), rows.cend(), [id](const EnvironmentEntry &entry) { return entry.id == id; });
    if (found == rows.cend())
        return;
    const qsizetype position = found - rows.cbegin();
    recordWholeDocument();
    QList<EnvironmentEntry> changed = m_document.rows();
    changed.removeAt(position);
    m_document.setRows(std::move(changed));
}

void EnvironmentEditor::update(qint64 id, bool isKey, const QString &text)
{
    const QList<EnvironmentEntry> &rows = m_document.rows();
    const auto found = std::find_if(rows.cbegin(), rows.cend(), [id](const EnvironmentEntry &entry) { return entry.id == id; });
    if (found == rows.cend())
        return;
    const qsizetype position = found - rows.cbegin();
    const EnvironmentEntry &entry = *found;
    // Any text on an entry without a value gives it one, so it is a change.
    if (isKey ? entry.label == text : (entry.value && *entry.value == text))
        return;
    // A run lasts while the field is the same and the history still stands on its step's token.
    // Typing a, ab, abc into one key records one step, whose box holds the key before a.
    const bool continues = m_typing && m_typing->id == id && m_typing->key == isKey && m_typing->change == m_history.change();
    if (!continues) {
        auto box = std::make_shared<EnvironmentEntry>(entry);
        const QPointer<EnvironmentDocument> document(&m_document);
        m_history.record(QUuid::createUuid(), [document, box, position] {
            if (!document || position >= document->rows().size())
                return;
            QList<EnvironmentEntry> changed = document->rows();
            // The box now holds the replaced entry with the run's later keystrokes, which is what
            // redo puts back.
            std::swap(changed[position], *box);
            document->setRows(std::move(changed));
        });
        // Read after record(), which has moved the history to the new token.
        m_typing = Typing { id, isKey, m_history.change() };
    }
    QList<EnvironmentEntry> changed = m_document.rows();
    if (isKey)
        changed[position].label = text;
    else
        changed[position].value = text;
    m_document.setRows(std::move(changed));
}

} // namespace tolvane
