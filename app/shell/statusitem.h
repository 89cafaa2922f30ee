#pragma once

#include "app/shell/appmenus.h"

#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace tolvane {

class AppMenuActions;

// The status item: a tray icon with the update badge and a menu built afresh each time it
// opens. Without a system tray there is none (exists() is false). GUI thread.
class StatusItem : public QObject
{
    Q_OBJECT

public:
    using Entries = std::function<QList<MenuEntry>()>;

    StatusItem(AppMenuActions &actions, Entries entries, QObject *parent = nullptr);
    ~StatusItem() override;

    bool exists() const { return m_tray != nullptr; }
    bool hasBadge() const { return m_badge; }
    void setBadge(bool badge);
    // Refills the menu from the current entries, as before every opening.
    QMenu &refreshMenu();

private:
    void repaint();

    AppMenuActions &m_actions;
    Entries m_entries;
    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon *m_tray = nullptr;
    bool m_badge = false;
};

} // namespace tolvane
