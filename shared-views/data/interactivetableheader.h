#pragma once

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>

class QMenu;

namespace tolvane {

// The grid's column header: the per-column context menu, auto-fit on a
// double-click at a divider, renaming a column by double-clicking it while
// editing, and taking back the sort that such a double-click's first click made.
// Column indices here are visual positions.
class InteractiveTableHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit InteractiveTableHeader(QWidget *parent = nullptr);

    bool isEditing = false;
    std::function<void(bool)> setDirty;
    std::function<void(int sourceColumn, const QString &title)> onCommit;
    std::function<void(int column)> onAutoFit;
    std::function<QMenu *(int column)> menuProvider;
    std::function<void()> onClearSort;

    // The first visual column whose right edge lies within 6 px of x, or none.
    std::optional<int> columnIndex(int nearHeaderEdge) const;
    // The open rename field, if any.
    QLineEdit *renameField() const { return m_renameField && m_renameField->isVisible() ? m_renameField.data() : nullptr; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct SortIndicator
    {
        int section = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
        bool operator==(const SortIndicator &) const = default;
    };
    SortIndicator currentSort() const;
    void beginRename(int visual);

    std::optional<SortIndicator> m_sortBeforeClick;
    QPointer<QLineEdit> m_renameField;
};

} // namespace tolvane
