/*
 * Turns the menu model into QActions and sends their triggers to one perform callback. The
 * constructor makes a shared action per command, and menus are later filled by looking those
 * actions up, so construction must come first. Recent files and the update entry are the
 * exception: each filled menu gets its own action for them. The newest set is also reachable
 * through a static pointer.
 */
#include "app/shell/appmenuactions.h"

#include "app/shell/editcommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace tolvane {

namespace {

QPointer<AppMenuActions> &currentActions()
{
    static QPointer<AppMenuActions> actions;
    return actions;
}

} // namespace

AppMenuActions *AppMenuActions::current()
{
    return currentActions();
}

AppMenuActions::~AppMenuActions()
{
    // Clears the pointer only if it still names this set, so destroying an older set leaves a
    // newer one current.
    if (currentActions() == this)
        currentActions() = nullptr;
}

AppMenuActions::AppMenuActions(Perform perform, QObject *parent)
    : QObject(parent)
    , m_perform(std::move(perform))
{
    currentActions() = this;
    for (const MenuModel &menu : mainMenuModel()) {
        for (const MenuEntry &entry : menu.entries) {
            if (entry.kind == MenuEntry::Kind::item)
                sharedAction(entry);
        }
    }
    // The status menu's own commands without a main-menu item.
    MenuEntry update;
    update.command = MenuCommand::performUpdate;
    sharedAction(update);
}

// The first entry for a command decides the title and shortcut; a later entry with the same
// command gets the existing action back.
QAction *AppMenuActions::sharedAction(const MenuEntry &entry)
{
    if (QAction *existing = m_actions.value(entry.command))
        return existing;
    auto *action = new QAction(entry.title, this);
    action->setShortcut(entry.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Stops Qt on macOS from moving an action to the application menu because of its text.
    action->setMenuRole(QAction::NoRole);
    const MenuCommand command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] {
        if (m_perform)
            m_perform(command, {});
    });
    m_actions.insert(command, action);
    return action;
}

QMenuBar *AppMenuActions::createMenuBar(QWidget *window) const
{
    auto *bar = new QMenuBar(window);
    for (const MenuModel &model : mainMenuModel()) {
        QMenu *menu = bar->addMenu(model.title);
        menu->setObjectName(model.titleKey.isEmpty() ? QStringLiteral("menu.application") : model.titleKey);
        fillMenu(*menu, model.entries);
    }
    return bar;
}

void AppMenuActions::fillMenu(QMenu &menu, const QList<MenuEntry> &entries) const
{
    // Deletes the actions this menu owns, but merely detaches the shared ones, whose parent is
    // this object.
    menu.clear();
    for (const MenuEntry &entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::separator:
            menu.addSeparator();
            break;
        case MenuEntry::Kind::header: {
            QAction *header = menu.addAction(entry.title);
            header->setEnabled(false);
            break;
        }
        case MenuEntry::Kind::item:
            // A shared action has one text and passes an empty URL, so it could not tell two
            // recent files apart.
            if (entry.command == MenuCommand::openRecent || entry.command == MenuCommand::performUpdate) {
                // Per-menu items: the shortcut-free entries whose text or target changes.
                QAction *item = menu.addAction(entry.title);
                item->setEnabled(entry.enabled);
                const MenuCommand command = entry.command;
                // Copied because the entry may be gone by the time the item is triggered.
                const QUrl url = entry.url;
                connect(item, &QAction::triggered, this, [this, command, url] {
                    if (m_perform)
                        m_perform(command, url);
                });
            } else if (QAction *shared = action(entry.command)) {
                menu.addAction(shared);
            }
            break;
        }
    }
}

bool AppMenuActions::invokeOnFocusWidget(EditCommand command)
{
    // A view's inner widget (a row, a viewport) leaves the command to the view that owns it.
    return sendEditCommand(command, QApplication::focusWidget());
}

} // namespace tolvane
