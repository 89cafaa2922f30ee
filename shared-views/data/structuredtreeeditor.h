#pragma once

#include "shared-views/chrome/editcommandhandler.h"
#include "shared-views/data/structuredtreemodel.h"
#include "shared-views/textviews/gridtextcell.h"

#include <QPointer>
#include <QTreeView>

#include <functional>
#include <optional>

class QMenu;

namespace tolvane {

class PreviewSearch;

// The outline of a structured document over a StructuredTreeModel. View mode:
// kind badges, the hovered row's copy buttons, a context menu, double clicks
// that copy, and the search as a filter. Edit mode: the kind pop-up, the
// boolean switch, add and delete buttons, and the search as matches selected
// in place. Keys act while the outline has the focus and no cell is being
// edited: Ctrl+C copies the selected node's value (after Select All, the
// root's: the whole document), Ctrl+Shift+C its path; in edit mode Return
// edits, Delete removes, Ctrl+N adds; Escape deselects.
class StructuredTreeEditor : public QTreeView, public EditCommandHandler
{
    Q_OBJECT

public:
    explicit StructuredTreeEditor(StructuredTreeModel *model, QWidget *parent = nullptr);

    StructuredTreeModel *treeModel() const { return m_model; }

    // The find state the outline follows; none: no search.
    void setSearch(PreviewSearch *search);
    // The mode and the search state; nothing happens when all three are unchanged.
    void update(bool editing, const QString &query, int matchIndex);
    // The host's unsaved-changes flag, kept by the text cells while they edit.
    void setDirty(std::optional<GridDirtyBinding> dirty);
    // Whether the host copies values (a quick tree of the first records does not).
    void setCopyValueEnabled(bool enabled) { m_copyValueEnabled = enabled; }
    bool isCopyValueEnabled() const { return m_copyValueEnabled; }

    // Edit-mode commands on the selected row.
    void editSelected();
    void removeSelected();
    void addToSelection();
    // The view-mode context menu for a row.
    QMenu *makeContextMenu(const QModelIndex &clicked);

    bool canPerformEditCommand(EditCommand command) const override { return command == EditCommand::copy || command == EditCommand::selectAll; }
    void performEditCommand(EditCommand command) override { command == EditCommand::copy ? copy() : selectAll(); }

public Q_SLOTS:
    // The window's Copy (the Edit menu; Ctrl+C the outline takes itself): the selected row's value.
    void copy();
    // The window's Select All: the root's row, whose value is the whole
    // document; a filter's rows have no such row, and nothing changes.
    void selectAll() override;

public:
Q_SIGNALS:
    void copyPathRequested(const QString &path);
    void copyValueRequested(const StructuredEditNode::Ptr &node);
    // A view-mode search failed; the description is for the error line.
    void errorReported(const QString &description);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend class TreeCellDelegate;

    std::optional<std::function<void()>> command(const QKeyEvent *event);
    QModelIndex selectedRow() const;
    void copyPath(const QModelIndex &index);
    void copyValue(const QModelIndex &index);
    void revealMatch(int match);
    void beginEditing(const QModelIndex &index);
    void cellMoved(const QModelIndex &index, GridTextCell::MoveDirection direction);
    void addChild(const QModelIndex &container);
    void showKindMenu(const QModelIndex &index, const QRect &cell);
    void publishMatchCount(int count);

    StructuredTreeModel *m_model;
    QPointer<PreviewSearch> m_search;
    QString m_query;
    int m_matchIndex = 0;
    bool m_copyValueEnabled = true;
};

} // namespace tolvane
