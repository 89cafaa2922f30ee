/*
 * Gathers the strings a widget tree gives out and searches them for a value, so a test can tell
 * whether a masked value is readable somewhere. exposesText reads the widgets' own properties
 * first, then has collectAccessibleTexts add those of the accessible tree to the same list; one
 * match from either source is enough.
 */
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

namespace tolvane::test {

inline void collectAccessibleTexts(QAccessibleInterface *node, QStringList &texts)
{
    // Ends the branch for a missing interface, be it the root's or a child's.
    if (!node)
        return;
    for (QAccessible::Text kind : { QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help })
        texts << node->text(kind);
    for (int i = 0; i < node->childCount(); ++i)
        collectAccessibleTexts(node->child(i), texts);
}

// Whether value can be read from root other than by looking at its pixels:
// tool tips, accessible texts, label and field contents.
inline bool exposesText(QWidget &root, const QString &value)
{
    QStringList texts;
    QList<QWidget *> widgets = root.findChildren<QWidget *>();
    // findChildren() leaves out the root itself.
    widgets << &root;
    for (QWidget *widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription() << widget->whatsThis();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->text();
        if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
            texts << edit->toPlainText();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
    }
    collectAccessibleTexts(QAccessible::queryAccessibleInterface(&root), texts);
    // A case-sensitive substring match, so a value inside a longer tool tip counts as well.
    for (const QString &text : texts)
        if (text.contains(value))
            return true;
    return false;
}

} // namespace tolvane::test
