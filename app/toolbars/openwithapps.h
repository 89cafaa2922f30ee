#pragma once

#include "platform/gio/openwithentries.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tolvane {

// Which applications can open a file, in the order the open-with menu shows
// them, and which one is its default. A desktop entry stands for an
// application: its file is the URL, its desktop id the identifier. Nothing
// is cached; every call asks the desktop again. The entry lookups run on any
// thread; what makes icons (applications, defaultApplication, application)
// runs on the GUI thread.
struct OpenWithApps
{
    struct Application
    {
        // The desktop file's URL.
        QUrl url;
        QString name;
        QIcon icon;
        bool isDefault = false;
        QString id;
    };

    // What the lists are made from; the desktop's (GIO) unless a test replaces it.
    struct Workspace
    {
        std::function<std::optional<platform::DesktopEntry>(const QString &mimeType)> defaultEntry;
        std::function<std::vector<platform::DesktopEntry>(const QString &mimeType)> entries;
        std::function<std::optional<platform::DesktopEntry>(const QString &id)> entryForId;
        // The program that runs this application; entries that run it are left out.
        QString ownExecutable;
    };
    static Workspace systemWorkspace();

    // Offered for folders beside what the desktop lists: the desktop's file
    // manager, terminals and editors; ids not installed are skipped.
    static const std::array<const char *, 10> folderApplicationIdentifiers;
    // This application's own desktop id, never listed.
    static constexpr const char *ownDesktopId = "io.brevix.Brevix.desktop";

    // The type the desktop looks applications up by: inode/directory for folders.
    static QString contentType(const QUrl &url);

    // An admitted desktop entry, before its icon is made.
    struct Choice
    {
        platform::DesktopEntry entry;
        bool isDefault = false;
        // The picture of an icon given by its file, read with the entry: null
        // for a themed icon and for a file that is not a readable image.
        QImage iconImage;
    };

    // Default first, then the rest by name (numbers by value, case ignored), stable. Any thread.
    static std::vector<Choice> choices(const QUrl &url, const Workspace &workspace = systemWorkspace());
    // The default application's entry, else the first of choices. Any thread.
    static std::optional<Choice> defaultChoice(const QUrl &url, const Workspace &workspace = systemWorkspace());
    // The application of a choice, with its icon from the theme or its read picture. GUI thread.
    static Application application(const Choice &choice);

    // Default first, then the rest by name (numbers by value, case ignored), stable.
    static std::vector<Application> applications(const QUrl &url, const Workspace &workspace = systemWorkspace());
    static std::optional<Application> defaultApplication(const QUrl &url, const Workspace &workspace = systemWorkspace());
};

} // namespace tolvane
