#pragma once

#include "app/updates/appupdatemanager.h"
#include "platform/update/updateuserdriver.h"

#include <functional>
#include <memory>

namespace tolvane {

// The updater's user driver: quiet while the application checks and downloads on its own,
// holds a prepared update until the user asks for it, and once an install is requested lets
// the standard driver's windows show the progress and installs without further questions.
// GUI thread.
class ImmediateUpdateUserDriver : public ImmediateInstallDriver, public platform::UpdateUserDriver
{
public:
    struct Hooks
    {
        std::function<bool()> shouldInstallImmediately;
        std::function<void()> onReadyToInstall;
        std::function<void()> onInstallStarted;
        std::function<void(const platform::UpdateError &)> onError;
    };

    ImmediateUpdateUserDriver(std::unique_ptr<platform::UpdateUserDriver> standardUserDriver, Hooks hooks);

    bool beginImmediateInstall() override;
    void setPerformingImmediateUpdate(bool performing) override { m_isPerformingImmediateUpdate = performing; }
    bool isPerformingImmediateUpdate() const { return m_isPerformingImmediateUpdate; }
    bool hasActiveUpdate() const { return m_hasActiveUpdate; }
    bool holdsReadyReply() const { return bool(m_pendingReadyReply); }

    void showUserInitiatedUpdateCheck(std::function<void()> cancel) override;
    void showUpdateFound(const platform::AppcastItem &item, platform::UpdateStage stage, std::function<void(platform::UpdateChoice)> reply) override;
    void showUpdateNotFound(const platform::UpdateError &error, std::function<void()> acknowledge) override;
    void showUpdaterError(const platform::UpdateError &error, std::function<void()> acknowledge) override;
    void showDownloadInitiated(std::function<void()> cancel) override;
    void showDownloadDidReceiveExpectedContentLength(qint64 bytes) override;
    void showDownloadDidReceiveData(qint64 bytes) override;
    void showDownloadDidStartExtractingUpdate() override;
    void showExtractionReceivedProgress(double fraction) override;
    void showReadyToInstallAndRelaunch(std::function<void(platform::UpdateChoice)> reply) override;
    void showInstallingUpdate(bool applicationTerminated, std::function<void()> retryTerminatingApplication) override;
    void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledge) override;
    void dismissUpdateInstallation() override;
    void showUpdateInFocus() override;

private:
    std::unique_ptr<platform::UpdateUserDriver> m_standard;
    Hooks m_hooks;
    bool m_hasActiveUpdate = false;
    bool m_isPerformingImmediateUpdate = false;
    std::function<void(platform::UpdateChoice)> m_pendingReadyReply;
    std::function<void()> m_downloadCancellation;
};

// The driver for manager, with hooks that ask and tell it.
std::unique_ptr<ImmediateUpdateUserDriver> makeImmediateUpdateUserDriver(
    AppUpdateManager &manager, std::unique_ptr<platform::UpdateUserDriver> standardUserDriver);

} // namespace tolvane
