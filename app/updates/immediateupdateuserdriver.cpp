/*
 * Sits between the updater and a standard user driver and decides which update steps become
 * visible. Without an install request, a found update is downloaded silently and the updater's
 * final question is held back in m_pendingReadyReply; beginImmediateInstall later answers it.
 * While m_isPerformingImmediateUpdate is set, progress is passed on to the standard driver and
 * questions are answered with install. The manager is reached only through the hooks, and
 * dismissUpdateInstallation clears the state of a session.
 */
#include "app/updates/immediateupdateuserdriver.h"

#include <QPointer>

namespace tolvane {

using platform::UpdateChoice;

ImmediateUpdateUserDriver::ImmediateUpdateUserDriver(std::unique_ptr<platform::UpdateUserDriver> standardUserDriver, Hooks hooks)
    : m_standard(std::move(standardUserDriver))
    , m_hooks(std::move(hooks))
{
}

// Tries the latest stage first: a held question, then a running download, then any other active
// update. On false the flag stays set, so the check that the manager starts next shows its window.
bool ImmediateUpdateUserDriver::beginImmediateInstall()
{
    m_isPerformingImmediateUpdate = true;
    if (m_pendingReadyReply) {
        // The reply is taken out and the member cleared before the call, so it can't be answered
        // twice if the reply leads back into this object. A moved-from std::function has no
        // guaranteed state, hence the explicit null.
        auto reply = std::move(m_pendingReadyReply);
        m_pendingReadyReply = nullptr;
        reply(UpdateChoice::install);
        return true;
    }
    if (m_downloadCancellation) {
        // The download began silently, so the standard driver learns of it only now, with the
        // cancel function saved at its start.
        m_standard->showDownloadInitiated(m_downloadCancellation);
        m_standard->showUpdateInFocus();
        return true;
    }
    if (m_hasActiveUpdate) {
        m_standard->showUpdateInFocus();
        return true;
    }
    return false;
}

void ImmediateUpdateUserDriver::showUserInitiatedUpdateCheck(std::function<void()> cancel)
{
    if (m_isPerformingImmediateUpdate || (m_hooks.shouldInstallImmediately && m_hooks.shouldInstallImmediately()))
        m_standard->showUserInitiatedUpdateCheck(std::move(cancel));
}

void ImmediateUpdateUserDriver::showUpdateFound(const platform::AppcastItem &, platform::UpdateStage stage, std::function<void(UpdateChoice)> reply)
{
    m_hasActiveUpdate = true;
    // Asked afresh for each found update, replacing a flag left over from an earlier request.
    m_isPerformingImmediateUpdate = m_hooks.shouldInstallImmediately && m_hooks.shouldInstallImmediately();
    // Unless the update is already at the installing stage, the answer is install even without a
    // request, which lets it proceed silently; at that stage the reply is held instead.
    if (m_isPerformingImmediateUpdate || stage != platform::UpdateStage::installing) {
        reply(UpdateChoice::install);
        return;
    }
    m_pendingReadyReply = std::move(reply);
    if (m_hooks.onReadyToInstall)
        m_hooks.onReadyToInstall();
}

void ImmediateUpdateUserDriver::showUpdateNotFound(const platform::UpdateError &, std::function<void()> acknowledge)
{
    acknowledge();
}

void ImmediateUpdateUserDriver::showUpdaterError(const platform::UpdateError &error, std::function<void()> acknowledge)
{
    // Copied before the hook runs, because the manager's driverError switches the flag off and the
    // error window would then not appear.
    const bool immediate = m_isPerformingImmediateUpdate;
    if (m_hooks.onError)
        m_hooks.onError(error);
    if (immediate)
        m_standard->showUpdaterError(error, std::move(acknowledge));
    else
        acknowledge();
}

void ImmediateUpdateUserDriver::showDownloadInitiated(std::function<void()> cancel)
{
    // A copy is kept even when the window is shown, so beginImmediateInstall can open it later.
    m_downloadCancellation = cancel;
    if (m_isPerformingImmediateUpdate)
        m_standard->showDownloadInitiated(std::move(cancel));
}

void ImmediateUpdateUserDriver::showDownloadDidReceiveExpectedContentLength(qint64 bytes)
{
    if (m_isPerformingImmediateUpdate)
        m_standard->showDownloadDidReceiveExpectedContentLength(bytes);
}

void ImmediateUpdateUserDriver::showDownloadDidReceiveData(qint64 bytes)
{
    if (m_isPerformingImmediateUpdate)
        m_standard->showDownloadDidReceiveData(bytes);
}

void ImmediateUpdateUserDriver::showDownloadDidStartExtractingUpdate()
{
    // From here beginImmediateInstall must not reopen the download window; it only brings the
    // active update to the front.
    m_downloadCancellation = nullptr;
    if (m_isPerformingImmediateUpdate)
        m_standard->showDownloadDidStartExtractingUpdate();
}

void ImmediateUpdateUserDriver::showExtractionReceivedProgress(double fraction)
{
    if (m_isPerformingImmediateUpdate)
        m_standard->showExtractionReceivedProgress(fraction);
}

void ImmediateUpdateUserDriver::showReadyToInstallAndRelaunch(std::function<void(UpdateChoice)> reply)
{
    if (m_isPerformingImmediateUpdate) {
        reply(UpdateChoice::install);
        return;
    }
    // The session waits here until beginImmediateInstall answers or a dismissal drops the reply.
    m_pendingReadyReply = std::move(reply);
    if (m_hooks.onReadyToInstall)
        m_hooks.onReadyToInstall();
}

void ImmediateUpdateUserDriver::showInstallingUpdate(bool applicationTerminated, std::function<void()> retryTerminatingApplication)
{
    if (m_hooks.onInstallStarted)
        m_hooks.onInstallStarted();
    // Shown even for an install that nobody requested here, unlike the progress steps above.
    m_standard->showInstallingUpdate(applicationTerminated, std::move(retryTerminatingApplication));
}

void ImmediateUpdateUserDriver::showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledge)
{
    m_isPerformingImmediateUpdate = false;
    m_pendingReadyReply = nullptr;
    m_standard->showUpdateInstalledAndRelaunched(relaunched, std::move(acknowledge));
}

void ImmediateUpdateUserDriver::dismissUpdateInstallation()
{
    // A held reply is dropped without an answer. The next beginImmediateInstall then returns
    // false, and the manager looks for the update again.
    m_hasActiveUpdate = false;
    m_downloadCancellation = nullptr;
    m_pendingReadyReply = nullptr;
    m_isPerformingImmediateUpdate = false;
    m_standard->dismissUpdateInstallation();
}

void ImmediateUpdateUserDriver::showUpdateInFocus()
{
    m_standard->showUpdateInFocus();
}

std::unique_ptr<ImmediateUpdateUserDriver> makeImmediateUpdateUserDriver(
    AppUpdateManager &manager, std::unique_ptr<platform::UpdateUserDriver> standardUserDriver)
{
    // The hooks hold no ownership; once the manager is gone they do nothing, and
    // shouldInstallImmediately answers false.
    const QPointer<AppUpdateManager> weak(&manager);
    ImmediateUpdateUserDriver::Hooks hooks;
    hooks.shouldInstallImmediately = [weak] { return weak && weak->shouldInstallImmediately(); };
    hooks.onReadyToInstall = [weak] {
        if (weak)
            weak->driverReadyToInstall();
    };
    hooks.onInstallStarted = [weak] {
        if (weak)
            weak->driverInstallStarted();
    };
    hooks.onError = [weak](const platform::UpdateError &error) {
        if (weak)
            weak->driverError(error);
    };
    return std::make_unique<ImmediateUpdateUserDriver>(std::move(standardUserDriver), std::move(hooks));
}

} // namespace tolvane
