#pragma once

#include "app/chrome/appupdatephase.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QUrl>

namespace tolvane {

// What a menu item does; the application delegate carries each one out.
enum class MenuCommand {
    none,
    openSettings,
    onboarding,
    checkForUpdates,
    sendFeedback,
    quit,
    openFile,
    save,
    saveAs,
    reveal,
    closeWindow,
    undo,
    redo,
    cut,
    copy,
    paste,
    selectAll,
    performUpdate,
    openRecent,
};

// One item of a menu, as data: widgets are built from it.
struct MenuEntry
{
    enum class Kind { item, separator, header };

    Kind kind = Kind::item;
    QString titleKey;
    QString title; // localised
    MenuCommand command = MenuCommand::none;
    QKeySequence shortcut;
    bool enabled = true;
    QUrl url; // openRecent

    static MenuEntry separator() { return { Kind::separator }; }
};

struct MenuModel
{
    QString titleKey; // empty: the application menu, titled with the application's name
    QString title;
    QList<MenuEntry> entries;
};

// The main menu: application, File and Edit. Every shortcut appears once.
QList<MenuModel> mainMenuModel();

// The status item's menu, built afresh at every click: the update entry while the badge shows,
// Open, the six most recent files, settings, update check, feedback and quit.
QList<MenuEntry> statusMenuModel(const AppUpdatePhase &phase, bool showsBadge, const QList<QUrl> &recentFiles);

// How many recent files the status menu lists.
inline constexpr int statusMenuRecentFiles = 6;

} // namespace tolvane
