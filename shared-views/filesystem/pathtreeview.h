#pragma once

#include "shared-views/filesystem/pathtree.h"
#include "shared-views/office/keyedtask.h"

#include <QAbstractListModel>
#include <QListView>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace tolvane {

// The Kind column of a member: "file.link", the upper-cased extension (or
// "—"), or "folder.directory".
QString pathTreeKindText(const ArchiveEntry &entry);
// The Modified column: a compact YYYYMMDD.HHMMSS stamp as a date, with
// hours and minutes from 118 wide; other texts unchanged; "—" without one.
QString pathTreeModifiedText(const std::optional<QString> &modified, double columnWidth);
// The leading indentation of a row's name cell: 15 a level up to 10 levels
// while browsing, none while searching, at most the name width less 96 with
// columns and 164 without.
double pathTreeIndentation(int depth, bool searching, std::optional<double> nameWidth);

// The rows of one filter, as the list shows them.
class PathTreeRowModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<PathTree::Row> rows);
    const std::vector<PathTree::Row> &rows() const { return m_rows; }
    const PathTree::Row *row(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<PathTree::Row> m_rows;
};

// The expandable, searchable list of a path tree: 29-high rows with chevrons,
// icons and indentation, and the Kind, Size and Modified columns when given
// widths. It keeps the folders opened while browsing and those closed during
// a search, recomputes its rows off the GUI thread on every filter change and
// reports clicks on member rows.
class PathTreeView : public QListView
{
    Q_OBJECT

public:
    // The entry of a clicked member row and whether the press was the second of a double click.
    using FileHandler = std::function<void(const ArchiveEntry &, bool doubleClick)>;
    // Fills the context menu of a member row.
    using MenuBuilder = std::function<void(QMenu &, const ArchiveEntry &)>;

    explicit PathTreeView(std::shared_ptr<const PathTree> tree, QWidget *parent = nullptr);

    static constexpr int rowHeight = 29;

    QString query() const { return m_query; }
    // A new query reopens every folder closed during the previous search.
    void setQuery(const QString &query);
    void setColumns(const std::optional<std::array<double, 4>> &columns);
    const std::optional<std::array<double, 4>> &columns() const { return m_columns; }
    void setSelectedPath(const std::optional<QString> &path);
    const std::optional<QString> &selectedPath() const { return m_selected; }
    void setFileHandler(FileHandler handler) { m_onFile = std::move(handler); }
    void setMenuBuilder(MenuBuilder builder) { m_menu = std::move(builder); }

    PathTree::Filter filter() const;
    bool isOpen(const PathTree::Row &row) const;
    const std::vector<PathTree::Row> &shownRows() const { return m_model.rows(); }
    // The click of the row at index, as a press makes it.
    void activateRow(int index, bool doubleClick);
    // The context menu of the row at index; empty for rows without an entry.
    void fillMenu(QMenu &menu, int index) const;

Q_SIGNALS:
    // A computation's rows are on screen.
    void rowsChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void recompute();

    std::shared_ptr<const PathTree> m_tree;
    PathTreeRowModel m_model;
    KeyedTask m_task;
    QString m_query;
    std::optional<QSet<QString>> m_expanded;
    QSet<QString> m_collapsedMatches;
    std::optional<std::array<double, 4>> m_columns;
    std::optional<QString> m_selected;
    FileHandler m_onFile;
    MenuBuilder m_menu;
    std::optional<PathTree::Filter> m_computed;
};

} // namespace tolvane
