#pragma once

#include <QString>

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

// Throws UpdateError installLocationUnsupported when the folder is not a
// folder of its own (a system prefix such as /usr, the home folder, a folder
// without the program), installLocationNotWritable when the user cannot
// replace it (the folder or its parent is not writable).
void checkInstallLocation(const UpdateInstallation &installation);

// The new application folder inside staging, where an archive was unpacked:
// its only item, a folder holding an executable file at the installation's
// program path. Throws UpdateError validationFailed otherwise.
QString stagedApplication(const QString &staging, const UpdateInstallation &installation);

// Copies stagedApplication beside the installation folder, swaps the two in
// one step and removes the old one. Throws UpdateError installFailed (or a
// location error) and leaves the installation as it was. Blocking.
void installStagedApplication(const QString &stagedApplication, const UpdateInstallation &installation);

} // namespace tolvane::platform
