/*
 * Handles clicks on a table's column header. A press stores the current sort, and a double-click
 * while editing puts that sort back before it goes on to auto-fit a column or open a rename field
 * over it. The field reports through callbacks and then deletes itself. The owner's callbacks get
 * visual positions, except onCommit, which gets a source column.
 */
#include "shared-views/data/interactivetableheader.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

namespace tolvane {

namespace {

// Commits on Return and on losing focus, cancels on Escape; either way it goes.
class RenameField : public QLineEdit
{
public:
    RenameField(const QString &title, QWidget *parent) : QLineEdit(title, parent), m_original(title) { }

    std::function<void(const QString &)> onCommit;
    std::function<void(bool)> setDirty;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            finish(false);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            finish(true);
            return;
        }
        QLineEdit::keyPressEvent(event);
        if (text() != m_original && setDirty)
            setDirty(true);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        finish(true);
    }

private:
    // Hiding the field can take its focus away, and focusOutEvent() then calls this again with
    // commit true. Setting m_done first keeps Escape from ending as a commit. The field is deleted
    // later because its own event handler is still running.
    void finish(bool commit)
    {
        if (m_done)
            return;
        m_done = true;
        if (commit && text() != m_original && onCommit)
            onCommit(text());
        hide();
        deleteLater();
    }

    QString m_original;
    bool m_done = false;
};

} // namespace

InteractiveTableHeader::InteractiveTableHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) { }

std::optional<int> InteractiveTableHeader::columnIndex(int x) const
{
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const int right = sectionViewportPosition(logical) + sectionSize(logical);
        // An edge at 100 matches x from 94 to 106. Where two edges are close enough to match, the
        // leftmost visual column wins.
        if (std::abs(right - x) <= 6)
            return visual;
    }
    return std::nullopt;
}

InteractiveTableHeader::SortIndicator InteractiveTableHeader::currentSort() const
{
    if (!isSortIndicatorShown() || sortIndicatorSection() < 0 || sortIndicatorSection() >= count())
        return {};
    return { sortIndicatorSection(), sortIndicatorOrder() };
}

void InteractiveTableHeader::mousePressEvent(QMouseEvent *event)
{
    // The second press of a double-click arrives as mouseDoubleClickEvent(), so this value still
    // holds the sort from before the first click.
    m_sortBeforeClick = currentSort();
    QHeaderView::mousePressEvent(event);
}

void InteractiveTableHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (isEditing && m_sortBeforeClick && currentSort() != *m_sortBeforeClick) {
        const SortIndicator restored = *m_sortBeforeClick;
        setSortIndicator(restored.section, restored.order);
        // Section -1 means there was no sort before the click, which the owner is told separately.
        if (restored.section < 0 && onClearSort)
            onClearSort();
    }
    if (const auto divider = columnIndex(point.x())) {
        if (onAutoFit)
            onAutoFit(*divider);
        event->accept();
        return;
    }
    const int logical = logicalIndexAt(point);
    const int visual = logical < 0 ? -1 : visualIndex(logical);
    // Leaves out the first visual column as well as the -1 for a point outside the sections.
    if (isEditing && visual > 0) {
        beginRename(visual);
        event->accept();
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

void InteractiveTableHeader::contextMenuEvent(QContextMenuEvent *event)
{
    if (!menuProvider)
        return;
    const int logical = logicalIndexAt(event->pos());
    QMenu *menu = menuProvider(logical < 0 ? -1 : visualIndex(logical));
    if (!menu)
        return;
    // popup() returns at once, so the menu has to outlive this method and free itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void InteractiveTableHeader::beginRename(int visual)
{
    if (renameField())
        return;
    const int logical = logicalIndex(visual);
    bool parsed = false;
    const QVariant identifier = model() ? model()->headerData(logical, Qt::Horizontal, Qt::UserRole) : QVariant();
    int sourceColumn = identifier.toString().toInt(&parsed);
    // Without a numeric identifier from the model, visual column 3 maps to source column 2.
    if (!parsed)
        sourceColumn = visual - 1;
    const QString title = model() ? model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString() : QString();

    auto *field = new RenameField(title, viewport());
    QFont font = field->font();
    font.setPixelSize(12);
    field->setFont(font);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setGeometry(sectionViewportPosition(logical), 0, sectionSize(logical), height());
    field->setDirty = setDirty;
    // The source column is fixed when the field opens, while onCommit is looked up at commit time
    // and only if the header still exists.
    field->onCommit = [this, sourceColumn, header = QPointer<InteractiveTableHeader>(this)](const QString &text) {
        if (header && onCommit)
            onCommit(sourceColumn, text);
    };
    m_renameField = field;
    field->show();
    field->selectAll();
    field->setFocus(Qt::MouseFocusReason);
}

} // namespace tolvane
