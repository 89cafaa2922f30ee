#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tolvane {

// What decides whether an executable sits somewhere it should not be registered from.
struct InstallLocationContext
{
    QString userName;
    // The user's Downloads folder.
    QString downloadsFolder;
    // The build tree of this checkout; empty in an installed build.
    QString buildTree;
    // Whether the volume holding a path is mounted read-only; nothing when that cannot be told.
    std::function<std::optional<bool>(const QString &path)> isReadOnlyVolume;
};

// The context of the running process.
InstallLocationContext currentInstallLocationContext();

// statvfs's ST_RDONLY of the volume holding path; nothing when statvfs fails.
std::optional<bool> volumeIsReadOnly(const QString &path);

// True for an executable on removable media (/media/USER/, /run/media/USER/,
// /mnt/), in the Downloads folder, on a read-only volume (an unreadable flag
// counts as a proper location) or in the build tree. Links are resolved first.
bool isTransientInstallLocation(const QString &executablePath, const InstallLocationContext &context);

// The running executable's answer; scripts/run.sh runs from the build tree and never registers.
bool isInTransientInstallLocation();

} // namespace tolvane
