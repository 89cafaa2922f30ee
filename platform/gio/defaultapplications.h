#pragma once

#include <QString>

#include <optional>

namespace tolvane::platform {

// An installed application, as the desktop knows it.
struct DesktopApplication
{
    // The desktop file id ("org.gnome.eog.desktop"); empty when the application has none.
    QString id;
    QString name;
};

// The application that opening a file of mimeType starts: the user's or the
// system's default, else the first application that declares the type, looking
// at the type and then its parent types (text/markdown falls back to
// text/plain), as the file manager does. Nothing when no application fits.
std::optional<DesktopApplication> defaultApplicationForType(const QString &mimeType);

// Why one of the files GIO reads by path to find applications (the association
// lists, the desktop entries) is refused as not a file; empty when all are
// sound. A pipe or a device among them would hold the asking thread for ever,
// so each GIO lookup asks this first.
QString standInAmongApplicationFiles();

// Records desktopId as the user's default for mimeType (in mimeapps.list).
// False, with the desktop's error message in error, when that fails.
bool setDefaultApplicationForType(const QString &desktopId, const QString &mimeType, QString *error);

} // namespace tolvane::platform
