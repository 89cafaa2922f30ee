/*
 * Shows the tray icon and fills its menu on demand. The menu exists even without a system tray, so
 * refreshMenu works either way, while repaint then does nothing. A badge change goes through
 * setBadge, which redraws the icon from the stored flag.
 */
#include "app/shell/statusitem.h"

#include "app/shell/appmenuactions.h"
#include "app/shell/statusicon.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>

namespace tolvane {

StatusItem::StatusItem(AppMenuActions &actions, Entries entries, QObject *parent)
    : QObject(parent), m_actions(actions), m_entries(std::move(entries)), m_menu(std::make_unique<QMenu>())
{
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] { refreshMenu(); });
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new QSystemTrayIcon(this);
    m_tray->setToolTip(qtTrId("app.name"));
    m_tray->setContextMenu(m_menu.get());
    // Left click opens the same menu as right click.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_menu->popup(QCursor::pos());
    });
    repaint();
    m_tray->show();
}

// Defined here because the header merely forward-declares QMenu, and unique_ptr needs the complete
// type to delete it.
StatusItem::~StatusItem() = default;

void StatusItem::setBadge(bool badge)
{
    // An unchanged badge costs no new image.
    if (badge == m_badge)
        return;
    m_badge = badge;
    repaint();
}

QMenu &StatusItem::refreshMenu()
{
    // An unset entries function counts as an empty list; calling it would throw.
    m_actions.fillMenu(*m_menu, m_entries ? m_entries() : QList<MenuEntry> {});
    return *m_menu;
}

void StatusItem::repaint()
{
    if (!m_tray)
        return;
    const QColor ink = QApplication::palette().color(QPalette::WindowText);
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    m_tray->setIcon(QIcon(QPixmap::fromImage(statusIconImage(m_badge, ink, ratio))));
}

} // namespace tolvane
