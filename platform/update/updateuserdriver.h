#pragma once

#include "platform/update/appcast.h"
#include "platform/update/updateerror.h"

#include <functional>

namespace tolvane::platform {

// The user's answer to a found or prepared update.
enum class UpdateChoice { install, dismiss };

// How far a found update already is: installing means it was downloaded,
// verified and unpacked earlier in this run and waits to be installed.
enum class UpdateStage { notDownloaded, installing };

// Every piece of user interface of an update cycle, as the updater asks for it.
// The updater calls these on the GUI thread; a reply or acknowledgement may be
// called later, at most once. Callbacks the updater hands over stay valid while
// the updater lives (they do nothing once the cycle they belong to has ended).
class UpdateUserDriver
{
public:
    virtual ~UpdateUserDriver() = default;
    virtual void showUserInitiatedUpdateCheck(std::function<void()> cancel) = 0;
    virtual void showUpdateFound(const AppcastItem &item, UpdateStage stage, std::function<void(UpdateChoice)> reply) = 0;
    virtual void showUpdateNotFound(const UpdateError &error, std::function<void()> acknowledge) = 0;
    virtual void showUpdaterError(const UpdateError &error, std::function<void()> acknowledge) = 0;
    virtual void showDownloadInitiated(std::function<void()> cancel) = 0;
    virtual void showDownloadDidReceiveExpectedContentLength(qint64 bytes) = 0;
    virtual void showDownloadDidReceiveData(qint64 bytes) = 0;
    virtual void showDownloadDidStartExtractingUpdate() = 0;
    virtual void showExtractionReceivedProgress(double fraction) = 0;
    virtual void showReadyToInstallAndRelaunch(std::function<void(UpdateChoice)> reply) = 0;
    virtual void showInstallingUpdate(bool applicationTerminated, std::function<void()> retryTerminatingApplication) = 0;
    virtual void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledge) = 0;
    virtual void dismissUpdateInstallation() = 0;
    virtual void showUpdateInFocus() = 0;
};

} // namespace tolvane::platform
