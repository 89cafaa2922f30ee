#pragma once

#include "core/text/loglevel.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace tolvane {

class LogTable;

// One level chip of the log view's bar: the level's title on a capsule that
// is filled while the chip is selected.
class QLLogChip : public QAbstractButton
{
    Q_OBJECT

public:
    QLLogChip(LogLevel level, QWidget *parent = nullptr);

    LogLevel level() const { return m_level; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LogLevel m_level;
};

// The extension's read-only log: a row of level chips (all, error, warn,
// info, debug) over the log table, which lists the lines of the chosen level.
// GUI thread.
class QLLogView : public QWidget
{
    Q_OBJECT

public:
    QLLogView(QString source, std::function<void(const QString &)> copy, QWidget *parent = nullptr);

    LogLevel level() const { return m_level; }
    void setLevel(LogLevel level);

    const QList<QLLogChip *> &chips() const { return m_chips; }
    LogTable &table() const { return *m_table; }

private:
    QString m_source;
    LogLevel m_level = LogLevel::all;
    QList<QLLogChip *> m_chips;
    LogTable *m_table;
};

} // namespace tolvane
