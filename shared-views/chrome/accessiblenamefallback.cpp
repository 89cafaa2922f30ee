#include "shared-views/chrome/accessiblenamefallback.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTextDocumentFragment>

namespace tolvane {

namespace {

// The name last taken here, to tell it from one the code set.
constexpr char takenName[] = "tolvaneNameFromHelp";

} // namespace

void AccessibleNameFallback::install()
{
    static AccessibleNameFallback *filter = [] {
        auto *created = new AccessibleNameFallback(qApp);
        qApp->installEventFilter(created);
        return created;
    }();
    Q_UNUSED(filter);
}

QString AccessibleNameFallback::plainHelp(const QString &toolTip)
{
    const QString text = Qt::mightBeRichText(toolTip) ? QTextDocumentFragment::fromHtml(toolTip).toPlainText() : toolTip;
    return text.simplified();
}

QString AccessibleNameFallback::nameFor(const QAbstractButton &button)
{
    const QString own = button.accessibleName();
    const QVariant taken = button.property(takenName);
    const bool ownIsTaken = taken.isValid() && taken.toString() == own;
    // A name the code set stays, and so does any name of a button with a text:
    // a name equal to the tooltip may be the code's own.
    if ((!own.isEmpty() && !ownIsTaken) || !button.text().trimmed().isEmpty())
        return own;
    return plainHelp(button.toolTip());
}

QString AccessibleNameFallback::nameForFocused(const QWidget &widget)
{
    const QString own = widget.accessibleName();
    const QVariant taken = widget.property(takenName);
    if (!own.isEmpty() && !(taken.isValid() && taken.toString() == own))
        return own;
    // Only a surface that names nothing of itself, not a control or a text.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(&widget));
    if (!accessible)
        return own;
    const QString current = accessible->text(QAccessible::Name);
    if (!current.isEmpty() && current != own)
        return own;
    const QAccessible::Role role = accessible->role();
    if (role != QAccessible::Client && role != QAccessible::Grouping && role != QAccessible::Pane)
        return own;
    const QWidget *window = widget.window();
    return window && window != &widget ? window->windowTitle() : own;
}

void AccessibleNameFallback::apply(QWidget &widget, const QString &name)
{
    if (name == widget.accessibleName())
        return;
    widget.setProperty(takenName, name);
    widget.setAccessibleName(name);
}

bool AccessibleNameFallback::eventFilter(QObject *watched, QEvent *event)
{
    // Polish comes before a widget first shows; the others when what names it changes.
    const QEvent::Type type = event->type();
    if (type == QEvent::Polish || type == QEvent::ToolTipChange) {
        if (auto *button = qobject_cast<QAbstractButton *>(watched))
            apply(*button, nameFor(*button));
    } else if (type == QEvent::FocusIn) {
        // Before the focus is told to the screen reader, which the widget does once its handlers ran.
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && !qobject_cast<QAbstractButton *>(widget))
            apply(*widget, nameForFocused(*widget));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tolvane
