#pragma once

#include "shared-views/chrome/editcommandhandler.h"
#include "core/office/xlsxparser.h"
#include "shared-views/chrome/chromestyle.h"

#include <QHeaderView>
#include <QTableView>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace tolvane {

// What the host shows in the grid; it hands a fresh value to apply() whenever
// one of its parts changes.
struct SpreadsheetTable
{
    XLSXParser::Sheet sheet;
    // Sheet rows in display order: display row i shows sheet row rows[i].
    std::shared_ptr<const std::vector<int>> rows;
    // Change token of rows: a new one makes the grid reload them.
    QUuid revision;
    // Sheet row 0 gives the column titles.
    bool header = false;
    // The sheet columns [first, end) shown, one grid column each.
    int firstColumn = 0;
    int endColumn = 0;
    // Selected display rows (positions in rows), ascending.
    Binding<std::vector<int>> selection;
    // The sheet column of the last clicked cell.
    Binding<int> column;
    // Receives copied text; without it the grid writes the clipboard itself.
    std::function<void(const QString &)> onCopy;
    // Copy or export commands of the context menu; without it there is no menu.
    std::function<void(XLSXParser::Format, bool save)> onCommand;
};

class SheetModel;
class SheetHeader;
class RowNumbers;

// The grid's table: copy keys, Escape, the context menu's selection rule.
class SheetTableView : public QTableView, public EditCommandHandler
{
    Q_OBJECT

public:
    explicit SheetTableView(QWidget *parent = nullptr);

    // Called with whether the titles come first.
    std::function<void(bool includeHeaders)> onCopy;
    QMenu *contextMenu = nullptr;
    QAction *copyAction() const { return m_copy; }
    QAction *copyWithHeadersAction() const { return m_copyWithHeaders; }
    // Enables the copy keys while rows are selected.
    void updateActions();

    bool canPerformEditCommand(EditCommand command) const override { return command == EditCommand::copy || command == EditCommand::selectAll; }
    void performEditCommand(EditCommand command) override { command == EditCommand::copy ? copy() : selectAll(); }

public Q_SLOTS:
    // The window's Copy (Ctrl+C, the Edit menu): the selected rows, without titles.
    void copy();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    QAction *m_copy;
    QAction *m_copyWithHeaders;
};

// A read-only grid of one worksheet: a 60-wide ruler of sheet row numbers,
// column titles, single-line cells, row selection, copy as tab-separated
// text, a context menu of copy and export commands, and auto-fit on a
// double-click of a column divider. It shows only the rows and columns the
// host passes; filtering and paging belong to the host. GUI thread only.
class SpreadsheetGrid : public QWidget
{
    Q_OBJECT

public:
    explicit SpreadsheetGrid(const SpreadsheetTable &value, QWidget *parent = nullptr);
    ~SpreadsheetGrid() override;

    // Rebuilds the columns when the range, the header flag or the sheet
    // changed (or there are none yet); else reloads the rows only on a new
    // revision. Then selects the bound rows when the table's differ.
    void apply(const SpreadsheetTable &value);
    const SpreadsheetTable &value() const { return *m_parent; }

    // Copies the selected rows in the table's column order.
    void copySelection(bool includeHeaders);
    // Fits the column at display index to its title and first 500 rows.
    void autoFit(int displayIndex);
    // The sheet column of the grid column at display index; none out of range.
    std::optional<int> sheetColumn(int displayIndex) const;

    SheetTableView *table() const { return m_table; }
    QHeaderView *ruler() const;
    QHeaderView *header() const;
    QMenu *menu() const { return m_menu; }

    // 9 × characters + 24, within 128 ... 250.
    static int initialColumnWidth(const QString &title);
    // Tabs as spaces, line breaks as " ↵ ".
    static QString fittingText(const QString &text);

    static constexpr int rowHeight = 29;
    static constexpr int rulerWidth = 60;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void reload();
    void reportSelection();
    void columnClicked(const QModelIndex &index);
    QMenu *makeMenu();

    std::unique_ptr<SpreadsheetTable> m_parent;
    SheetModel *m_model;
    SheetTableView *m_table;
    QMenu *m_menu = nullptr;
    bool m_updating = false;
};

} // namespace tolvane
