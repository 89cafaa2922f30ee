#pragma once

#include "app/shell/appmenus.h"
#include "shared-views/chrome/editcommandhandler.h"

#include <QHash>
#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tolvane {

// The application's one set of menu actions: every window's menu bar and the status menu share
// them, so each key sequence belongs to exactly one QAction. GUI thread.
class AppMenuActions : public QObject
{
    Q_OBJECT

public:
    using Perform = std::function<void(MenuCommand command, const QUrl &url)>;

    explicit AppMenuActions(Perform perform, QObject *parent = nullptr);
    ~AppMenuActions() override;

    // The newest set while it lives (the application makes one), so that other controls, such as the
    // toolbar's save buttons, trigger these actions instead of binding the same keys again.
    static AppMenuActions *current();

    QAction *action(MenuCommand command) const { return m_actions.value(command); }
    // A menu bar for one window, from the main menu model over the shared actions.
    QMenuBar *createMenuBar(QWidget *window) const;
    // Replaces the menu's items with entries; recent files and the update entry get their own
    // actions, owned by the menu.
    void fillMenu(QMenu &menu, const QList<MenuEntry> &entries) const;

    // Gives an edit command to the first widget from the focused one up to its window
    // that can do it now; false when none can.
    static bool invokeOnFocusWidget(EditCommand command);

private:
    QAction *sharedAction(const MenuEntry &entry);

    Perform m_perform;
    QHash<MenuCommand, QAction *> m_actions;
};

} // namespace tolvane
