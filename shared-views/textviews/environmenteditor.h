#pragma once

#include "core/text/environmentdocument.h"
#include "shared-views/textviews/editorhistory.h"

#include <QObject>
#include <QUuid>

#include <optional>

namespace tolvane {

// The editing model of an environment file in the form editor: the document
// with every line as read, and an undo step for each added, removed or
// changed entry. Consecutive keystrokes into one field are one step.
// GUI thread.
class EnvironmentEditor : public QObject
{
    Q_OBJECT

public:
    // The field whose keystrokes the current undo step collects.
    struct Typing
    {
        qint64 id = 0;
        bool key = false;
        // The history token the step produced.
        QUuid change;
    };

    explicit EnvironmentEditor(QList<EnvironmentEntry> entries, QObject *parent = nullptr);

    EnvironmentDocument &document() { return m_document; }
    const EnvironmentDocument &document() const { return m_document; }
    EditorHistory &history() { return m_history; }

    // The entry addRow() appended last, for the form to focus its key.
    const std::optional<qint64> &addedID() const { return m_addedID; }
    void setAddedID(const std::optional<qint64> &id);
    // Written by the form while one of its fields has keyboard focus.
    bool hasFocusedField() const { return m_hasFocusedField; }
    void setHasFocusedField(bool focused) { m_hasFocusedField = focused; }
    const std::optional<Typing> &typing() const { return m_typing; }
    // Ends the typing run: the next keystroke starts a new step.
    void endTyping() { m_typing.reset(); }

    void addRow();
    void removeRow(qint64 id);
    // Sets the key (isKey) or the value of entry id; every keystroke arrives here.
    void update(qint64 id, bool isKey, const QString &text);

Q_SIGNALS:
    void addedIDChanged();

private:
    void recordWholeDocument();

    EnvironmentDocument m_document;
    EditorHistory m_history;
    std::optional<qint64> m_addedID;
    bool m_hasFocusedField = false;
    std::optional<Typing> m_typing;
};

} // namespace tolvane
