#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace tolvane::platform {

// The folder an update replaces as a whole, and where the program lies in it.
struct UpdateInstallation
{
    QString folder;     // absolute
    QString executable; // relative to folder, for example "bin/brevix"

    // The installation of a program at executablePath: the folder above its
    // "bin" folder, else the folder holding it.
    static UpdateInstallation forExecutable(const QString &executablePath);
};

// The marker that `cmake --install` writes into Brevix's folder, relative to
// it: the header line, then the path of every file that installation put
// there (the marker's own among them), relative to the folder, one a line.
inline constexpr auto installationMarkerPath = "share/brevix/installed-files";
inline constexpr auto installationMarkerHeader = "Brevix installation";

// The paths the marker in folder lists; nothing when folder has no marker
// (a missing or unreadable file, a link, another first line).
std::optional<QSet<QString>> installationMarkerFiles(const QString &folder);

// Throws UpdateError installLocationUnsupported when the folder is not a
// folder of its own (a system prefix such as /usr, the home folder, a folder
// without the program or without the installation's marker),
// installLocationNotWritable when the user cannot replace it (the folder or
// its parent is not writable).
void checkInstallLocation(const UpdateInstallation &installation);

// Throws UpdateError installLocationUnsupported when the installation folder
// holds anything that neither its marker nor the marker of stagedApplication
// lists: another program or a user's file that a swap would delete. Blocking:
// it walks the folder.
void checkOwnFolder(const UpdateInstallation &installation, const QString &stagedApplication);

// The new application folder inside staging, where an archive was unpacked:
// its only item, a folder holding an executable file at the installation's
// program path and a marker that lists every file in it. Throws UpdateError
// validationFailed otherwise.
QString stagedApplication(const QString &staging, const UpdateInstallation &installation);

// Copies stagedApplication beside the installation folder, swaps the two in
// one step and removes the old one. Throws UpdateError installFailed (or a
// location error, checkOwnFolder's among them) and leaves the installation as
// it was. Blocking.
void installStagedApplication(const QString &stagedApplication, const UpdateInstallation &installation);

} // namespace tolvane::platform
