#pragma once

#include "shared-views/chrome/editcommandhandler.h"
#include "core/text/loglines.h"
#include "shared-views/chrome/palette.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <stop_token>

class QLabel;

namespace tolvane {

class GridTextCell;

// The rows of one completed log read, one column, each row's text styled by
// its level with a leading time stamp dimmed. Styles are built per request.
class LogLinesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit LogLinesModel(QObject *parent = nullptr);

    const LogLines &lines() const { return m_lines; }
    void setLines(LogLines lines);
    const QFont &font() const { return m_font; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The colour of a row of level.
    static const AdaptiveColor &colour(LogLevel level);
    // The length of a time stamp at the very start of text; 0 without one.
    static qsizetype timestampPrefixLength(const QString &text);

private:
    LogLines m_lines;
    QFont m_font;
};

// The table of a log: plain, no header, fixed 21-px rows, several rows
// selectable; Ctrl+C copies the selected rows, Escape clears the selection,
// the context menu copies the clicked line. Follows the last row when asked.
class LogTableView : public QTableView, public EditCommandHandler
{
    Q_OBJECT

public:
    explicit LogTableView(QWidget *parent = nullptr);

    LogLinesModel &lines() { return *m_model; }
    // New rows of a completed read; the column widens to the longest row.
    void showLines(LogLines lines);
    bool followTail() const { return m_followTail; }
    void setFollowTail(bool follow);
    // The selected rows' texts in row order, joined by LF.
    QString selectionText() const;
    // The context menu's copy for a clicked row: the selection when the
    // clicked row is one of several selected, else that row alone.
    std::optional<QString> clickedLineText(int row) const;

    // Receives text to put on the pasteboard.
    std::function<void(const QString &)> onCopy;

    bool canPerformEditCommand(EditCommand command) const override { return command == EditCommand::copy || command == EditCommand::selectAll; }
    void performEditCommand(EditCommand command) override { command == EditCommand::copy ? copy() : selectAll(); }

public Q_SLOTS:
    // The window's Copy (the Edit menu; Ctrl+C the table takes itself): the selected rows.
    void copy() { copySelection(); }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyCanvas();
    bool isCopyKey(const QKeyEvent &event) const;
    void copySelection();
    void fitColumn();
    void scrollToLastRowIfFollowing();

    LogLinesModel *m_model;
    GridTextCell *m_cell;
    bool m_followTail = false;
    bool m_applyingPalette = false;
    int m_previousHeight = 0;
};

// A log shown as a table: reads the rows of source through LogLines off the
// GUI thread whenever source, level or query change, dropping stale reads,
// and shows "file.empty" when a read yields no rows. GUI thread.
class LogTable : public QWidget
{
    Q_OBJECT

public:
    explicit LogTable(QWidget *parent = nullptr);
    ~LogTable() override;

    // Restarts the read when the filter changed.
    void setFilter(const QString &source, LogLevel level, const QString &query);
    void setFollowTail(bool follow) { m_table->setFollowTail(follow); }

    // Receives the row count after each read.
    std::function<void(int)> countChanged;
    void setCopy(std::function<void(const QString &)> copy) { m_table->onCopy = std::move(copy); }

    LogTableView &table() { return *m_table; }
    // Completed reads so far.
    int version() const { return m_version; }

Q_SIGNALS:
    void readFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeEmptyLabel();

    LogTableView *m_table;
    QLabel *m_empty;
    bool m_hasFilter = false;
    QString m_source;
    LogLevel m_level = LogLevel::all;
    QString m_query;
    int m_version = 0;
    std::uint64_t m_generation = 0;
    std::stop_source m_stop;
};

} // namespace tolvane
