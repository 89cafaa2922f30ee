#pragma once

#include "core/text/environmententry.h"

#include <QHash>
#include <QPointer>
#include <QScrollArea>

#include <optional>

class QVBoxLayout;

namespace tolvane {

class DocumentSession;
class EnvironmentEditor;
class TextPreviewState;

// The editing form of an environment file: a key field, a value field, a
// reveal and a remove button for each assignment of the editor's document,
// captions for comment lines. Row widgets live as long as their row id and are
// updated in place, so typing keeps the focused field. GUI thread.
class EnvironmentForm : public QScrollArea
{
    Q_OBJECT

public:
    struct Field
    {
        enum Kind { key, value };
        Kind kind = key;
        qint64 id = 0;
        bool operator==(const Field &) const = default;
    };

    EnvironmentForm(EnvironmentEditor &form, DocumentSession &session, QWidget *parent = nullptr);
    ~EnvironmentForm() override;

    const std::optional<Field> &focused() const { return m_focused; }
    // The row whose masked value is open in plain text.
    const std::optional<qint64> &editingValue() const { return m_editingValue; }
    // The row widget of id; null for a row not shown.
    QWidget *rowWidget(qint64 id) const;
    // Row ids in display order, hidden ones included.
    QList<qint64> rowIDs() const { return m_order; }

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Row;
    friend class Row;

    void syncRows();
    void refreshRows();
    void applyFilter();
    void onFocusChanged(QWidget *old, QWidget *now);
    std::optional<Field> fieldOf(QWidget *widget) const;
    bool isShown(qint64 id) const;
    void setEditingValue(std::optional<qint64> id);
    void toggleRow(qint64 id);
    void focusAdded();

    QPointer<EnvironmentEditor> m_form;
    QPointer<DocumentSession> m_session;
    QPointer<TextPreviewState> m_text;
    QVBoxLayout *m_layout;
    QHash<qint64, Row *> m_rows;
    QList<qint64> m_order;
    std::optional<Field> m_focused;
    std::optional<qint64> m_editingValue;
    int m_reportedCount = -1;
    QMetaObject::Connection m_focusConnection;
};

} // namespace tolvane
