/*
 * Fills an AppUpdateEnvironment with callbacks that connect the update manager to the network
 * updater, the progress windows, the alerts, the relaunch hooks and the wake watcher. Two of the
 * callbacks share a pointer slot: makeDriver stores the driver there and makeUpdater dereferences
 * it, so makeDriver has to run first. The updater is wrapped so that its automatic-check choice
 * lives in the manager's settings, while starting and checking are passed straight through.
 */
#include "app/updates/systemupdater.h"

#include "app/session/relauncher.h"
#include "app/updates/immediateupdateuserdriver.h"
#include "app/updates/updatewindows.h"
#include "app/shell/wakewatcher.h"
#include "core/base/previewscope.h"
#include "core/inspectors/archiveinspector.h"
#include "platform/update/networkupdater.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace tolvane {

namespace {

// The network updater with its automatic-check choice kept in the manager's
// settings: its own QSettings would write the settings file on the GUI thread.
class StoredChoiceUpdater final : public platform::SoftwareUpdater
{
public:
    StoredChoiceUpdater(std::unique_ptr<platform::SoftwareUpdater> updater, std::shared_ptr<SettingsStore> settings)
        : m_updater(std::move(updater)), m_settings(std::move(settings))
    { }

    std::optional<platform::UpdateError> start() override { return m_updater->start(); }
    bool automaticallyChecksForUpdates() const override
    {
        // A key that was never written reads as an invalid QVariant and counts as enabled; only a
        // stored value that converts to false turns the checks off.
        const QVariant stored = m_settings->value(QLatin1String(platform::NetworkSoftwareUpdater::automaticChecksKey));
        return !stored.isValid() || stored.toBool();
    }
    void setAutomaticallyChecksForUpdates(bool enabled) override
    {
        // The wrapped updater is not told of the change; callers see it through the getter above,
        // which reads the same key.
        m_settings->setValue(QLatin1String(platform::NetworkSoftwareUpdater::automaticChecksKey), enabled);
    }
    bool sessionInProgress() const override { return m_updater->sessionInProgress(); }
    void checkForUpdatesInBackground() override { m_updater->checkForUpdatesInBackground(); }
    void checkForUpdates() override { m_updater->checkForUpdates(); }

private:
    std::unique_ptr<platform::SoftwareUpdater> m_updater;
    std::shared_ptr<SettingsStore> m_settings;
};

} // namespace

void extractUpdateArchive(const QString &archive, const QString &destination)
{
    // fromLocalFile keeps characters such as # and % in a path literal, which parsing the string
    // as a URL would not.
    const ArchiveInspector inspector = ArchiveInspector::inspect(QUrl::fromLocalFile(archive), PreviewScope::application);
    inspector.extract(std::nullopt, QUrl::fromLocalFile(destination));
}

QString updateCacheDirectory()
{
    // Only builds the path; the directory is not created here. GenericCacheLocation adds no
    // application name, hence the explicit folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).filePath(QStringLiteral("Brevix/updates"));
}

void useSystemUpdater(AppUpdateEnvironment &env)
{
    // QCoreApplication must exist by now, or the path is empty. The callbacks capture copies of
    // these values and never env itself, so they may run after this function has returned.
    const platform::UpdateInstallation installation = platform::UpdateInstallation::forExecutable(QCoreApplication::applicationFilePath());
    auto settings = env.settings;
    const QString build = env.manifest.value(QLatin1String("CFBundleVersion")).toString();
    // The driver the updater talks to; makeDriver creates it before makeUpdater runs.
    auto userDriver = std::make_shared<platform::UpdateUserDriver *>(nullptr);

    env.makeDriver = [userDriver](AppUpdateManager &manager) -> std::unique_ptr<ImmediateInstallDriver> {
        // The caller owns the driver; the slot only borrows it, as the UpdateUserDriver base that
        // makeUpdater needs and cannot get from its ImmediateInstallDriver argument.
        auto driver = makeImmediateUpdateUserDriver(manager, std::make_unique<StandardUpdateUserDriver>());
        *userDriver = driver.get();
        return driver;
    };
    env.makeUpdater = [userDriver, installation, settings, build](const platform::UpdateConfiguration &configuration,
                          platform::SoftwareUpdaterDelegate &delegate, ImmediateInstallDriver &) -> std::unique_ptr<platform::SoftwareUpdater> {
        platform::NetworkUpdaterEnvironment updater;
        updater.configuration = configuration;
        updater.currentBuild = build;
        updater.installation = installation;
        updater.cacheDirectory = updateCacheDirectory();
        updater.extract = extractUpdateArchive;
        updater.relaunch = [] {
            // The documents were asked before the install began.
            RelaunchHooks hooks = relaunchHooks();
            // hooks is a copy, so dropping the question here leaves the shared hooks, which
            // env.canCloseAllDocuments asks, as they were.
            hooks.canCloseAllDocuments = nullptr;
            return relaunchApplication(hooks);
        };
        return std::make_unique<StoredChoiceUpdater>(
            std::make_unique<platform::NetworkSoftwareUpdater>(std::move(updater), delegate, **userDriver), settings);
    };
    env.activateApplication = [] {
        if (QWidget *window = QApplication::activeWindow())
            window->activateWindow();
    };
    env.showUpToDateAlert = [](const QString &version) { showUpToDateAlert(version); };
    env.showMoveAlert = [folder = installation.folder] {
        showMoveAlert(folder, [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    };
    env.canCloseAllDocuments = [] {
        const RelaunchHooks &hooks = relaunchHooks();
        // A hook that is not set counts as consent.
        return !hooks.canCloseAllDocuments || hooks.canCloseAllDocuments();
    };
    env.closeQuickPanel = [] {
        if (const RelaunchHooks &hooks = relaunchHooks(); hooks.closeQuickPanel)
            hooks.closeQuickPanel();
    };
    // The lambda holds the manager by reference, so it must not be called once the manager is
    // gone.
    env.watchWake = [](AppUpdateManager &manager) { new WakeWatcher([&manager] { manager.machineDidWake(); }, &manager); };
}

} // namespace tolvane
