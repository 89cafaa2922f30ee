#pragma once

#include "platform/update/appcast.h"
#include "platform/update/updateerror.h"

#include <optional>

namespace tolvane::platform {

// What the updater tells its owner; called on the GUI thread.
class SoftwareUpdaterDelegate
{
public:
    virtual ~SoftwareUpdaterDelegate() = default;
    virtual void updaterDidFindValidUpdate(const AppcastItem &item) = 0;
    // error is noUpdateFound.
    virtual void updaterDidNotFindUpdate(const UpdateError &error) = 0;
    virtual void updaterDidFinishUpdateCycle(const std::optional<UpdateError> &error) = 0;
};

// The updater: checks the feed, downloads, verifies, unpacks, installs and
// relaunches. GUI thread only; the work itself never blocks it.
class SoftwareUpdater
{
public:
    virtual ~SoftwareUpdater() = default;
    // None on success.
    virtual std::optional<UpdateError> start() = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool enabled) = 0;
    virtual bool sessionInProgress() const = 0;
    // A check without any window.
    virtual void checkForUpdatesInBackground() = 0;
    // A check the user asked for.
    virtual void checkForUpdates() = 0;
};

// True for the errors that mean the installation folder cannot be updated in place.
inline bool isInstallLocationError(const UpdateError &error)
{
    return error.is(UpdateErrorCode::installLocationUnsupported) || error.is(UpdateErrorCode::installLocationReadOnly)
        || error.is(UpdateErrorCode::installLocationNotWritable) || error.is(UpdateErrorCode::installLocationTranslocated);
}

} // namespace tolvane::platform
