#pragma once

#include "core/data/delimitedtable.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;

namespace tolvane {

class InteractiveTableHeader;
class KeyboardTableView;
class TableEditor;

// A spreadsheet-like grid over one delimited table: a row-number column, one
// column per table column, sortable and movable columns, row selection and
// copy; given a table editor, also in-place edits of cells and headers, paste
// as new rows, row and column commands, all through the editor.
//
// Rows live in two spaces: source rows index the table, display rows are the
// view's rows after filter and sort. Everything that leaves the grid speaks in
// source rows. "Table column" below means a visual column position; column 0
// is always the row numbers.
class DataGrid : public QWidget
{
    Q_OBJECT

public:
    using Sort = DelimitedTable::Sort;
    using IndexSet = QList<qsizetype>;

    // The grid's inputs, replaced as a whole by every update.
    struct Inputs
    {
        explicit Inputs(DelimitedTable table) : table(std::move(table)) { }

        // Shown in read-only mode; its row count takes part in the reload rule.
        DelimitedTable table;
        // Read-only display order as source rows; none is every row in stored order.
        std::optional<QList<qsizetype>> indices;
        // A new value forces a reload.
        qint64 revision = 0;
        // Present: editable mode.
        QPointer<TableEditor> editor;
        // The document's unsaved-changes flag, set while the user types.
        std::function<bool()> isDirty;
        std::function<void(bool)> setDirty;
        std::function<void(const QString &)> copy;
        // The sort binding; absent getter: columns are not sortable.
        std::function<std::optional<Sort>()> sort;
        std::function<void(std::optional<Sort>)> setSort;
        std::function<void(const IndexSet &)> onSelectionChange;
        std::function<void(const QString &)> onError;
    };

    // The table view's model and the target of every grid command.
    class Coordinator : public QAbstractTableModel
    {
    public:
        Coordinator(DataGrid &grid, Inputs inputs);

        enum class Move { nextColumn, previousColumn, nextRow, previousRow };

        // The one rule by which a cell counts as a number: blanks trimmed,
        // currency signs, commas, percent signs and spaces dropped, the rest a
        // finite C-locale number.
        static std::optional<double> numericValue(QStringView text);
        // Width of the row-number column for a table of rowCount rows.
        static int rowNumberWidth(qsizetype rowCount);
        // Cell text as measured and shown on one line: tabs as spaces, lines joined by " ↵ ".
        static QString singleLine(const QString &text);
        // The cell a move after an edit goes to, as (table column, display row).
        static std::optional<std::pair<int, int>> moveTarget(Move move, int column, int row, int columnCount, int rowCount);
        // The delimiter a paste is read with.
        static std::uint8_t pasteDelimiter(const QString &text, std::uint8_t tableDelimiter);

        const Inputs &inputs() const { return m_data; }
        const DelimitedTable &currentTable() const;
        bool isEditable() const { return !m_data.editor.isNull(); }
        const QSet<qsizetype> &numericColumns() const { return m_numericColumns; }
        const QFont &font() const { return m_font; }
        const QFont &rowNumFont() const { return m_rowNumFont; }

        std::optional<qsizetype> sourceRow(qsizetype displayRow) const;
        std::optional<qsizetype> displayRow(qsizetype sourceRow) const;
        // The source column a table column shows; none for the row numbers.
        std::optional<qsizetype> sourceColumn(int tableColumn) const;
        int fitWidth(qsizetype column, const QString &title, qsizetype sampleLimit) const;

        void update(Inputs inputs);
        void reloadIfNeeded(bool force);

        // Commands; each does nothing when its indices are out of range.
        QString copyText(const QList<int> &displayRows, bool withHeaders) const;
        void copySelection(bool withHeaders);
        void copyClickedCell(int row, int tableColumn);
        void copyClickedRows(int row, bool withHeaders);
        void paste(const QString &text);
        void beginEditing(int tableColumn, int row);
        void continueEditing(Move move, qsizetype sourceRow, int tableColumn, int displayRow);
        void moveEditing(int fromColumn, int row, Move move);
        // A cell's edit ended with a move: goes on from the edited row.
        void cellMoved(const QModelIndex &index, Move move);
        void insertColumn(int tableColumn, bool toRight);
        void removeColumn(int tableColumn);
        void autoFit(int tableColumn);
        QMenu *headerMenu(int tableColumn);
        QMenu *rowMenu(int row, int tableColumn);

        // QAbstractTableModel
        int rowCount(const QModelIndex &parent = {}) const override;
        int columnCount(const QModelIndex &parent = {}) const override;
        QVariant data(const QModelIndex &index, int role) const override;
        QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
        Qt::ItemFlags flags(const QModelIndex &index) const override;
        bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    private:
        friend class DataGrid;

        const std::optional<QList<qsizetype>> *displayOrder() const;
        QString title(qsizetype column) const;
        qsizetype dataColumnCount() const;
        void recomputeNumericColumns();
        void rebuildColumns();
        bool columnsMatchTable() const;
        void applySort();
        void applyEditorSelection(bool changed);
        void selectionChanged();
        void sortIndicatorChanged(int section, Qt::SortOrder order);
        void sectionMoved(int logical, int oldVisual, int newVisual);
        // Source columns in displayed order.
        QList<qsizetype> displayedColumns() const;
        int tableColumnOfSource(qsizetype column) const;

        DataGrid &m_grid;
        Inputs m_data;
        qint64 m_lastMutationVersion = -1;
        bool m_updating = false;
        QFont m_font;
        QFont m_rowNumFont;
        QSet<qsizetype> m_numericColumns;
        std::optional<Sort> m_shownSort;
        // What the view shows since the last reload: the display order, the
        // table's row count and the column titles.
        std::optional<QList<qsizetype>> m_shownOrder;
        qsizetype m_shownRowCount = 0;
        QStringList m_shownTitles;
        // The source row of the cell edit being committed.
        std::optional<qsizetype> m_editedSourceRow;
    };

    explicit DataGrid(Inputs inputs, QWidget *parent = nullptr);
    ~DataGrid() override;

    // The update step: stores the inputs and reloads when the revision or the
    // row count of the table input changed, or the editor's version moved.
    void update(Inputs inputs);

    KeyboardTableView *tableView() const { return m_view; }
    InteractiveTableHeader *header() const { return m_header; }
    Coordinator *coordinator() const { return m_coordinator; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColours();

    KeyboardTableView *m_view = nullptr;
    InteractiveTableHeader *m_header = nullptr;
    Coordinator *m_coordinator = nullptr;
};

} // namespace tolvane
