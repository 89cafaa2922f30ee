#pragma once

#include "shared-views/data/structuredtreemodel.h"

#include <QTreeView>

namespace tolvane {

// The outline of a structured document over a StructuredTreeModel: kind
// badges, and the hovered row's copy buttons in view mode. Ctrl+C copies the
// selected node's value, Ctrl+Shift+C its path, while the outline has the
// focus and no cell is being edited.
class StructuredTreeEditor : public QTreeView
{
    Q_OBJECT

public:
    explicit StructuredTreeEditor(StructuredTreeModel *model, QWidget *parent = nullptr);

    StructuredTreeModel *treeModel() const { return m_model; }

Q_SIGNALS:
    void copyPathRequested(const QString &path);
    void copyValueRequested(const StructuredEditNode::Ptr &node);

private:
    void copyPath(const QModelIndex &index);
    void copyValue(const QModelIndex &index);

    StructuredTreeModel *m_model;
};

} // namespace tolvane
