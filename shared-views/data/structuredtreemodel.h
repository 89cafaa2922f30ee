#pragma once

#include "shared-views/data/structurededitnode.h"

#include <QAbstractItemModel>
#include <QString>

#include <optional>
#include <stop_token>
#include <vector>

namespace tolvane {

// The outline of a structured document over its edit nodes: the internal
// pointer of an index is its node. Counting rows builds no nodes; a node's
// children are built when an index below it is first asked for. Every change
// goes through the root's history, and every structural change through the
// model's insert, remove or reset notifications, so that no index outlives
// its node. In view mode a search filters the outline down to its matches;
// in edit mode it collects matches in place. GUI thread.
class StructuredTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column {
        keyColumn,
        kindColumn,
        valueColumn,
        actionsColumn,
    };
    enum Role {
        // The node's StructuredValue::Kind as an int.
        KindRole = Qt::UserRole + 1,
    };

    // fileExtension in lower case; inline drops the actions column.
    StructuredTreeModel(StructuredEditNode::Ptr root, QString fileExtension, bool inlineLayout, bool editing, QObject *parent = nullptr);
    ~StructuredTreeModel() override;

    const StructuredEditNode::Ptr &root() const { return m_root; }
    const QString &fileExtension() const { return m_fileExtension; }
    // The kind menu's entries.
    const std::vector<StructuredValue::Kind> &kinds() const { return m_kinds; }
    StructuredEditNode *nodeAt(const QModelIndex &index) const;
    // The index of a node shown in the outline (column 0); invalid otherwise.
    QModelIndex indexOf(const StructuredEditNode *node) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // --- Modes and search

    bool editing() const { return m_editing; }
    // Switches the mode; a shown filter is cleared, matches are dropped.
    void setEditing(bool editing);
    // Menu title of the copy-path command for this document.
    QString copyPathTitle() const;
    bool isKindMenuEnabled(const QModelIndex &index) const;

    // View mode: filters the outline to the nodes of the rebuilt document
    // whose key or scalar text holds query, searched off the GUI thread; an
    // empty query clears the filter at once. A newer call or a mode change
    // drops a running search.
    void filter(const QString &query);
    bool isFiltering() const { return m_filtering.has_value(); }
    const std::optional<std::vector<StructuredEditNode::Ptr>> &filtered() const { return m_filtered; }

    // Edit mode: the nodes whose key or display text holds query, in tree
    // order (builds the nodes it walks); an empty query clears them.
    void setMatchQuery(const QString &query);
    const std::vector<StructuredEditNode *> &matches() const { return m_matches; }

    // --- Edits (edit mode); each is one undo step of the root's history.

    bool commitKey(const QModelIndex &index, const QString &text);
    bool commitValue(const QModelIndex &index, const QString &text);
    bool toggleValue(const QModelIndex &index);
    bool changeKind(const QModelIndex &index, StructuredValue::Kind kind);
    // Appends to a container; answers the new child's index.
    QModelIndex addChild(const QModelIndex &container);
    // The container that an add command for the selected row goes to: the
    // row itself, else its parent; the root when nothing is selected.
    QModelIndex addTarget(const QModelIndex &selected) const;
    bool removeNode(const QModelIndex &index);

Q_SIGNALS:
    // After a search or filter: how many rows or matches it found.
    void matchCountChanged(int count);
    // A view-mode search could not rebuild or search the document.
    void searchFailed(const QString &description);
    // A filter was shown or cleared.
    void filterApplied();
    // Undo or redo rebuilt the outline.
    void restored();

private:
    void applyFilter(std::optional<std::vector<StructuredEditNode::Ptr>> rows);
    void cancelFilter();
    void record(const StructuredEditNode::Ptr &node, StructuredEditNode::Snapshot snapshot);
    void refreshMatches();
    // mayHoldMatches false: nothing below an unbuilt node matches, so only
    // the node itself is tested.
    void collectMatches(StructuredEditNode &node, std::vector<StructuredEditNode *> &into, bool mayHoldMatches = true) const;
    StructuredEditNode::Ptr shared(const QModelIndex &index) const;
    bool isShown(const StructuredEditNode *node) const;
    void installHistoryHooks();

    StructuredEditNode::Ptr m_root;
    QString m_fileExtension;
    bool m_inline;
    bool m_editing;
    std::vector<StructuredValue::Kind> m_kinds;
    std::optional<std::vector<StructuredEditNode::Ptr>> m_filtered;
    std::optional<std::stop_source> m_filtering;
    quint64 m_filterGeneration = 0;
    QString m_matchQuery;
    std::vector<StructuredEditNode *> m_matches;
};

} // namespace tolvane
