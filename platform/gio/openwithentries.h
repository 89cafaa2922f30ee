#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace tolvane::platform {

// An application as its desktop entry describes it.
struct DesktopEntry
{
    // The desktop file id ("org.gnome.eog.desktop").
    QString id;
    // The desktop file's path; empty for an application without one.
    QString path;
    QString displayName;
    // A theme icon name or an icon file's path; empty without an icon.
    QString icon;
    // The program the entry runs (the first word of Exec); empty without one.
    QString executable;
};

// The default application for files of mimeType, if any.
std::optional<DesktopEntry> defaultEntryForType(const QString &mimeType);
// Every application that declares mimeType (or a parent type), as the desktop orders them.
std::vector<DesktopEntry> entriesForType(const QString &mimeType);
// The installed application with a desktop id, if any.
std::optional<DesktopEntry> entryForId(const QString &desktopId);

// Starts the application of the desktop file at path with file: the desktop
// builds the argument vector from its Exec line, no shell runs. False, with
// the desktop's message in error, when it cannot start.
bool launchEntry(const QString &path, const QUrl &file, QString *error);

} // namespace tolvane::platform
