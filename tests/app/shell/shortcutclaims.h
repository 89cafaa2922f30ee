#pragma once

// Which key sequences two enabled actions or shortcuts of one window would
// claim at once: for every widget that can hold the focus, the actions and
// QShortcuts whose context is live for it (window-wide, on the widget, or on
// an ancestor of it), as Qt's shortcut map matches them.

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

namespace tolvane::test {

namespace detail {

// A menu counts while it hangs from a visible menu bar of window (through any submenus).
inline bool menuIsLive(const QMenu *menu, const QWidget *window, int depth = 0)
{
    if (!menu || depth > 8)
        return false;
    for (QObject *owner : menu->menuAction()->associatedObjects()) {
        if (auto *bar = qobject_cast<QMenuBar *>(owner); bar && bar->window() == window && bar->isVisible())
            return true;
        if (menuIsLive(qobject_cast<QMenu *>(owner), window, depth + 1))
            return true;
    }
    return false;
}

inline bool contextIsLive(Qt::ShortcutContext context, const QWidget *owner, const QWidget *focus)
{
    switch (context) {
    case Qt::WidgetShortcut:
        return owner == focus;
    case Qt::WidgetWithChildrenShortcut:
        return owner == focus || owner->isAncestorOf(focus);
    case Qt::WindowShortcut:
    case Qt::ApplicationShortcut:
        return true;
    }
    return false;
}

inline QString describe(const QObject *object, const QWidget *owner)
{
    QString text;
    if (const auto *action = qobject_cast<const QAction *>(object))
        text = action->text().split(QLatin1Char('\t')).front();
    if (text.isEmpty())
        text = object->objectName();
    return QStringLiteral("%1 \"%2\" on %3").arg(QLatin1String(object->metaObject()->className()), text, QLatin1String(owner->metaObject()->className()));
}

} // namespace detail

// One line per key sequence and focus with more than one live claimer: "Ctrl+C: QAction "Copy" on QMenu, QAction "Copy" on PreviewTextLine".
inline QStringList shortcutClashes(QWidget *window)
{
    struct Claim
    {
        QObject *object;
        QWidget *owner;
        Qt::ShortcutContext context;
        QList<QKeySequence> keys;
    };
    QList<Claim> claims;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget->window() != window && !qobject_cast<QMenu *>(widget))
            continue;
        const auto *menu = qobject_cast<const QMenu *>(widget);
        if (menu ? !detail::menuIsLive(menu, window) : (!widget->isVisible() || !widget->isEnabled()))
            continue;
        for (QAction *action : widget->actions()) {
            if (action->isEnabled() && !action->shortcuts().isEmpty() && !action->menu())
                claims.append({ action, widget, menu ? Qt::WindowShortcut : action->shortcutContext(), action->shortcuts() });
        }
    }
    for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        auto *owner = qobject_cast<QWidget *>(shortcut->parent());
        if (owner && shortcut->isEnabled() && owner->isVisible() && owner->isEnabled() && !shortcut->keys().isEmpty())
            claims.append({ shortcut, owner, shortcut->context(), shortcut->keys() });
    }

    QStringList clashes;
    for (QWidget *focus : std::as_const(widgets)) {
        if (focus != window && (focus->window() != window || !focus->isVisible() || !focus->isEnabled() || focus->focusPolicy() == Qt::NoFocus))
            continue;
        QMap<QString, QSet<QObject *>> live;
        QMap<QString, QStringList> names;
        for (const Claim &claim : std::as_const(claims)) {
            if (!detail::contextIsLive(claim.context, claim.owner, focus))
                continue;
            for (const QKeySequence &key : claim.keys) {
                const QString text = key.toString(QKeySequence::PortableText);
                if (!live[text].contains(claim.object)) {
                    live[text].insert(claim.object);
                    names[text].append(detail::describe(claim.object, claim.owner));
                }
            }
        }
        for (auto it = live.cbegin(); it != live.cend(); ++it) {
            if (it.value().size() > 1) {
                const QString line = it.key() + QStringLiteral(": ") + names.value(it.key()).join(QStringLiteral(", "));
                if (!clashes.contains(line))
                    clashes.append(line);
            }
        }
    }
    return clashes;
}

} // namespace tolvane::test
