#pragma once

#include "core/text/environmententry.h"

#include <QList>
#include <QObject>
#include <QString>

namespace tolvane {

// The editable form of an environment file: its entries in file order. Lives
// on the GUI thread; rowsChanged() is emitted only when the rows change.
class EnvironmentDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<tolvane::EnvironmentEntry> rows READ rows WRITE setRows NOTIFY rowsChanged)

public:
    explicit EnvironmentDocument(QList<EnvironmentEntry> rows, QObject *parent = nullptr);

    const QList<EnvironmentEntry> &rows() const noexcept { return m_rows; }
    void setRows(QList<EnvironmentEntry> rows);

    // Adds an empty assignment KEY (or KEY_2, KEY_3, ... when taken) on a line of its own.
    void append();

    // The rows' texts joined; the first InvalidKey is passed on.
    QString serialized() const;

Q_SIGNALS:
    void rowsChanged();

private:
    QList<EnvironmentEntry> m_rows;
    // Only grows, so ids never repeat within a document.
    qint64 m_nextID;
    // The first row's terminator, else "\n"; fixed at creation.
    QString m_newline;
};

} // namespace tolvane
