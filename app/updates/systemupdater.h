#pragma once

#include "app/updates/appupdatemanager.h"

namespace tolvane {

// Gives the manager the real updater (platform/update), the immediate-install driver over the
// updater's own windows, the alerts, and logind's wake signal.
void useSystemUpdater(AppUpdateEnvironment &environment);

// Unpacks an update archive into destination with the framework's archive reader: members
// that would leave destination, links and special files are refused. Blocking.
void extractUpdateArchive(const QString &archive, const QString &destination);

// $XDG_CACHE_HOME/Brevix/updates
QString updateCacheDirectory();

} // namespace tolvane
