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

// Records desktopId as the user's default for mimeType (in mimeapps.list).
// False, with the desktop's error message in error, when that fails.
bool setDefaultApplicationForType(const QString &desktopId, const QString &mimeType, QString *error);

} // namespace tolvane::platform
