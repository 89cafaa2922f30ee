/*
 * Paints, measures and edits single-line grid cells. Opening an editor attaches a Session to the
 * line edit; keystrokes go through it to GridTextCellEdit, which keeps the document's dirty flag
 * in step with the text. Tab, Return and Escape arrive in eventFilter, other endings through
 * setModelData, and both lead to finish(), which acts once per editor: it commits or restores,
 * reports the end and queues the move to another cell.
 */
#include "shared-views/textviews/gridtextcell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <utility>

namespace tolvane {

namespace {

// Used on both sides by paint() and sizeHint(), which have to agree or text that fits would be
// elided: a text 50 px wide asks for 66 px.
constexpr int horizontalInset = 8;

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

GridTextCellEdit::GridTextCellEdit(QString value, std::optional<GridDirtyBinding> dirty) : m_value(std::move(value)), m_dirty(std::move(dirty))
{ }

void GridTextCellEdit::textChanged(const QString &text)
{
    if (!m_dirty)
        return;
    // Only the first keystroke stores the flag, before this edit has touched it. With value abc in
    // an unchanged document, typing abcd sets the flag and deleting the d clears it again; in a
    // document that was already dirty it stays set throughout.
    if (!m_wasDirty)
        m_wasDirty = m_dirty->get();
    m_dirty->set(*m_wasDirty || text != m_value);
}

void GridTextCellEdit::restoreDirty()
{
    // Without a keystroke nothing was stored, and the flag is left alone.
    if (m_wasDirty && m_dirty)
        m_dirty->set(*m_wasDirty);
    m_wasDirty.reset();
}

void GridTextCellEdit::cancel()
{
    restoreDirty();
}

std::optional<QString> GridTextCellEdit::end(const QString &text)
{
    if (text != m_value) {
        m_value = text;
        // On a commit the stored flag is dropped, not written back, so the document stays marked
        // as changed. The text also becomes the new value, so calling end() again with it commits
        // nothing.
        m_wasDirty.reset();
        return text;
    }
    restoreDirty();
    return std::nullopt;
}

// The state of one open editor, owned by it.
class GridTextCell::Session : public QObject
{
public:
    // As a child of the line edit the session is destroyed with it. The raw value is read here, so
    // later comparisons are against the text the cell had when the editor opened.
    Session(QLineEdit *editor, const QModelIndex &index, std::optional<GridDirtyBinding> dirty)
        : QObject(editor), index(index), edit(rawValue(index), std::move(dirty))
    {
        setObjectName(name());
    }

    // The session of an editor this delegate made; none for any other object.
    static Session *of(QObject *editor)
    {
        // The name is what makes the cast below valid, so no other direct child of an editor may
        // carry it. A null editor gives a null session, which the callers check.
        QObject *child = editor ? editor->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly) : nullptr;
        return static_cast<Session *>(child);
    }
    static QString name() { return QStringLiteral("tolvane-grid-text-cell-session"); }

    // Follows the cell when rows are inserted or moved, and turns invalid when its row is removed
    // or the model is reset.
    QPersistentModelIndex index;
    GridTextCellEdit edit;
    // Set by eventFilter() just before finish(), which takes it out again.
    std::optional<MoveDirection> pendingMove;
    bool ended = false;
};

GridTextCell::GridTextCell(QObject *parent) : QStyledItemDelegate(parent)
{ }

// Works character by character, so a carriage return followed by a line feed shows two arrows.
QString GridTextCell::displayText(const QString &value)
{
    QString shown;
    shown.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\t')
            shown += u' ';
        else if (isLineBreak(c))
            shown += QStringLiteral(" \u21B5 ");
        else
            shown += c;
    }
    return shown;
}

std::optional<QString> GridTextCell::toolTip(const QString &value)
{
    if (displayText(value) == value)
        return std::nullopt;
    return value;
}

std::optional<GridTextCell::MoveDirection> GridTextCell::moveForKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event.key()) {
    case Qt::Key_Backtab:
        return MoveDirection::previousColumn;
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, so both forms are handled.
    // Ctrl and Meta change nothing here: Ctrl+Return still goes to the next row.
    case Qt::Key_Tab:
        return mods & Qt::ShiftModifier ? MoveDirection::previousColumn : MoveDirection::nextColumn;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods & (Qt::AltModifier | Qt::ShiftModifier))
            return MoveDirection::previousRow;
        return MoveDirection::nextRow;
    default:
        return std::nullopt;
    }
}

bool GridTextCell::isEmphasised(const QStyleOptionViewItem &option)
{
    return (option.state & QStyle::State_Selected) && option.widget && option.widget->hasFocus();
}

QString GridTextCell::rawValue(const QModelIndex &index)
{
    const QVariant edit = index.data(Qt::EditRole);
    // Falls back only when the edit role has no value at all; a valid but empty text stays empty.
    return edit.isValid() ? edit.toString() : index.data(Qt::DisplayRole).toString();
}

void GridTextCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The style then draws only the item's background and state; with the text left in, it would
    // appear twice, once from the style and once from the code below.
    opt.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool emphasised = isEmphasised(option);
    const QVariant styledData = index.data(StyledValueRole);
    const std::optional<GridStyledValue> styled = styledData.canConvert<GridStyledValue>() ? std::optional(styledData.value<GridStyledValue>()) : std::nullopt;
    const QRect rect = option.rect.adjusted(horizontalInset, 0, -horizontalInset, 0);
    painter->save();
    painter->setClipRect(option.rect);
    // A styled cell in an emphasised row takes the other branch: it keeps its own text and font
    // but is drawn in plain white, without its runs.
    if (styled && !emphasised) {
        QTextLayout layout(styled->text, styled->font);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(textOption);
        QList<QTextLayout::FormatRange> formats;
        for (const GridStyledValue::Run &run : styled->runs) {
            QTextLayout::FormatRange range;
            range.start = int(run.start);
            range.length = int(run.length);
            range.format.setForeground(run.color.resolve(option.palette));
            formats.append(range);
        }
        layout.setFormats(formats);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        painter->setPen(styled->color.resolve(option.palette));
        // Centres the line vertically: in a cell 21 px high, a line of 15 px starts 3 px below the
        // top.
        const qreal y = rect.top() + (rect.height() - line.height()) / 2;
        layout.draw(painter, QPointF(rect.left(), y));
    } else {
        const QFont font = styled ? styled->font : opt.font;
        const QString text = styled ? styled->text : displayText(rawValue(index));
        const QFontMetrics metrics(font);
        painter->setFont(font);
        painter->setPen(emphasised ? QColor(Qt::white) : option.palette.color(QPalette::Text));
        painter->drawText(rect, int(opt.displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine,
            metrics.elidedText(text, Qt::ElideRight, rect.width()));
    }
    painter->restore();
}

QSize GridTextCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant styledData = index.data(StyledValueRole);
    if (styledData.canConvert<GridStyledValue>()) {
        const GridStyledValue styled = styledData.value<GridStyledValue>();
        const QFontMetrics metrics(styled.font);
        return { metrics.horizontalAdvance(styled.text) + 2 * horizontalInset, metrics.height() };
    }
    const QFontMetrics metrics(option.font);
    return { metrics.horizontalAdvance(displayText(rawValue(index))) + 2 * horizontalInset, metrics.height() };
}

QWidget *GridTextCell::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (!onCommit)
        return nullptr;
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    QPalette palette = editor->palette();
    // The editor takes the grid's colours and fills its background, so the cell's painted text
    // does not show through.
    palette.setColor(QPalette::Base, parent->palette().color(QPalette::Base));
    palette.setColor(QPalette::Text, parent->palette().color(QPalette::Text));
    editor->setPalette(palette);
    editor->setAutoFillBackground(true);
    auto *session = new Session(editor, index, dirty);
    // textEdited fires for user input but not for setText(), so filling the field in
    // setEditorData() leaves the dirty flag untouched.
    connect(editor, &QLineEdit::textEdited, session, [session](const QString &text) { session->edit.textChanged(text); });
    return editor;
}

void GridTextCell::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    Session *session = Session::of(editor);
    // The view may call this again when the cell's data changes. Once the edit has ended, the
    // field must keep its text.
    if (!line || !session || session->ended)
        return;
    session->pendingMove.reset();
    line->setText(rawValue(index));
    line->selectAll();
}

// Reached when the view commits by itself, for example on loss of focus. After a key has already
// ended the edit, finish() sees the ended session and does nothing.
void GridTextCell::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &) const
{
    // The owner writes the model through onCommit.
    const_cast<GridTextCell *>(this)->finish(qobject_cast<QLineEdit *>(editor), false);
}

void GridTextCell::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect.adjusted(horizontalInset - 2, 0, -(horizontalInset - 2), 0));
}

bool GridTextCell::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Styled cells get the standard tool tip handling, since their raw value is not what they
    // show.
    if (event->type() != QEvent::ToolTip || index.data(StyledValueRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (const std::optional<QString> tip = toolTip(rawValue(index)))
        QToolTip::showText(event->globalPos(), *tip, view, option.rect);
    else
        QToolTip::hideText();
    return true;
}

void GridTextCell::finish(QLineEdit *editor, bool cancelled)
{
    Session *session = Session::of(editor);
    if (!session || session->ended)
        return;
    // Set before any callback runs: a commit can make the view refresh or commit the same editor
    // again, and that nested call must find the edit closed.
    session->ended = true;
    std::optional<MoveDirection> move = std::exchange(session->pendingMove, std::nullopt);
    if (cancelled) {
        session->edit.cancel();
        move.reset();
    } else if (const std::optional<QString> text = session->edit.end(editor->text()); text && onCommit) {
        onCommit(session->index, *text);
    }
    if (onEndEditing)
        onEndEditing();
    // Checked after the callbacks, because either of them may have removed the row.
    if (move && onMove && session->index.isValid()) {
        // The cell is found again by its place: the commit may have reset the
        // model before the move runs, which leaves a persistent index invalid.
        const QModelIndex &index = session->index;
        // The closure owns copies of all it needs, since the editor and session may be gone by the
        // next turn. With the delegate as context, the move is dropped if the delegate is
        // destroyed first. atRoot tells a top-level cell, whose parent index is invalid by nature,
        // from one whose parent row has vanished.
        QTimer::singleShot(0, this,
            [onMove = onMove, model = QPointer<const QAbstractItemModel>(index.model()), row = index.row(), column = index.column(),
                parent = QPersistentModelIndex(index.parent()), atRoot = !index.parent().isValid(), direction = *move] {
                if (!model || (!atRoot && !parent.isValid()))
                    return;
                // Passes the cell that was edited, not its neighbour; onMove works out the target
                // from the direction. If the model has shrunk and the place is gone, nothing
                // happens.
                if (const QModelIndex cell = model->index(row, column, parent); cell.isValid())
                    onMove(cell, direction);
            });
    }
}

bool GridTextCell::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(object);
    Session *session = Session::of(editor);
    if (!session || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        // finish() comes before closeEditor, because closing releases the editor that holds the
        // session.
        finish(editor, true);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return true;
    }
    const std::optional<MoveDirection> move = moveForKey(*key);
    if (!move)
        return QStyledItemDelegate::eventFilter(object, event);
    if (onMove)
        session->pendingMove = move;
    finish(editor, false);
    // NoHint keeps the view from opening a neighbouring editor itself; the queued onMove does that
    // job.
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

} // namespace tolvane
