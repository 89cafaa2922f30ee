#pragma once

#include "shared-views/chrome/palette.h"

#include <QFont>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QLineEdit;
class QKeyEvent;

namespace tolvane {

// Text shown in its own font and colours instead of a cell's raw value (row
// numbers, log lines). Colours resolve against the painting view's palette.
struct GridStyledValue
{
    struct Run
    {
        qsizetype start = 0;
        qsizetype length = 0;
        AdaptiveColor color;
        bool operator==(const Run &) const = default;
    };
    QString text;
    QFont font;
    AdaptiveColor color;
    // Colours over parts of text, painted over color in order.
    QList<Run> runs;
    bool operator==(const GridStyledValue &) const = default;
};

// The two-way unsaved-changes flag of the document a cell edits.
struct GridDirtyBinding
{
    std::function<bool()> get;
    std::function<void(bool)> set;
};

// The bookkeeping of one in-place edit of a cell: keeps the dirty flag in step
// with the typed text and decides whether the end of the edit commits.
class GridTextCellEdit
{
public:
    GridTextCellEdit(QString value, std::optional<GridDirtyBinding> dirty);

    const QString &value() const { return m_value; }
    // The flag before the first keystroke of this edit; none before it.
    std::optional<bool> wasDirty() const { return m_wasDirty; }

    // Every keystroke, with the field's text.
    void textChanged(const QString &text);
    // Escape: the flag returns to what it was.
    void cancel();
    // The edit ended with text: the text to commit when it differs from the
    // value (which then takes it), else none and the flag returns.
    std::optional<QString> end(const QString &text);

private:
    void restoreDirty();

    QString m_value;
    std::optional<GridDirtyBinding> m_dirty;
    std::optional<bool> m_wasDirty;
};

// The cell of the data grids and the log table: shows one text on a single
// line (tabs as spaces, line breaks as " ↵ ", the raw text as tool tip when
// they differ) or a styled value from StyledValueRole, and, given onCommit,
// edits the raw text (Qt::EditRole, else Qt::DisplayRole) in a line edit.
// Tab, Shift+Tab, Return, Shift+Return and Alt+Return end the edit and ask
// onMove for the neighbouring cell on the next event-loop turn; Escape cancels.
// The owner decides what a commit and a move mean. GUI thread.
class GridTextCell : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum class MoveDirection {
        nextColumn,
        previousColumn,
        nextRow,
        previousRow,
    };

    // Holds a GridStyledValue.
    static constexpr int StyledValueRole = Qt::UserRole + 0x4754;

    explicit GridTextCell(QObject *parent = nullptr);

    // Called with the cell and its new text when an edit ends with a change;
    // none: cells do not edit.
    std::function<void(const QModelIndex &, const QString &)> onCommit;
    std::optional<GridDirtyBinding> dirty;
    // Called when an edit ends, committed or cancelled.
    std::function<void()> onEndEditing;
    // The move after an edit; none: Tab and Return only end the edit.
    std::function<void(const QModelIndex &, MoveDirection)> onMove;

    // What a cell shows for a raw value.
    static QString displayText(const QString &value);
    // The tool tip of a raw value: the value when the shown text differs.
    static std::optional<QString> toolTip(const QString &value);
    // The move a key asks for while editing; none for other keys.
    static std::optional<MoveDirection> moveForKey(const QKeyEvent &event);
    // A selected row in a focused view.
    static bool isEmphasised(const QStyleOptionViewItem &option);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index) override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    class Session;

    static QString rawValue(const QModelIndex &index);
    // Ends the editor's edit once: commits or restores, then schedules the move.
    void finish(QLineEdit *editor, bool cancelled);
};

} // namespace tolvane

Q_DECLARE_METATYPE(tolvane::GridStyledValue)
