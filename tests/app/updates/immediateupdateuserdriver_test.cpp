#include "app/updates/immediateupdateuserdriver.h"

#include <gtest/gtest.h>

using namespace tolvane;
using platform::AppcastItem;
using platform::UpdateChoice;
using platform::UpdateError;
using platform::UpdateErrorCode;
using platform::UpdateStage;

namespace {

// The standard driver's windows, as a list of what would have been shown.
struct StandardWindows : platform::UpdateUserDriver
{
    void showUserInitiatedUpdateCheck(std::function<void()>) override { shown << QStringLiteral("checking"); }
    void showUpdateFound(const AppcastItem &, UpdateStage, std::function<void(UpdateChoice)>) override { shown << QStringLiteral("found"); }
    void showUpdateNotFound(const UpdateError &, std::function<void()>) override { shown << QStringLiteral("not found"); }
    void showUpdaterError(const UpdateError &, std::function<void()> acknowledge) override
    {
        shown << QStringLiteral("error");
        errorAcknowledge = std::move(acknowledge);
    }
    void showDownloadInitiated(std::function<void()> cancel) override
    {
        shown << QStringLiteral("download");
        downloadCancel = std::move(cancel);
    }
    void showDownloadDidReceiveExpectedContentLength(qint64) override { shown << QStringLiteral("length"); }
    void showDownloadDidReceiveData(qint64) override { shown << QStringLiteral("data"); }
    void showDownloadDidStartExtractingUpdate() override { shown << QStringLiteral("extracting"); }
    void showExtractionReceivedProgress(double) override { shown << QStringLiteral("extraction progress"); }
    void showReadyToInstallAndRelaunch(std::function<void(UpdateChoice)>) override { shown << QStringLiteral("ready"); }
    void showInstallingUpdate(bool, std::function<void()>) override { shown << QStringLiteral("installing"); }
    void showUpdateInstalledAndRelaunched(bool, std::function<void()>) override { shown << QStringLiteral("installed"); }
    void dismissUpdateInstallation() override { shown << QStringLiteral("dismiss"); }
    void showUpdateInFocus() override { shown << QStringLiteral("focus"); }

    QStringList shown;
    std::function<void()> downloadCancel;
    std::function<void()> errorAcknowledge;
};

class DriverTest : public ::testing::Test
{
protected:
    DriverTest()
    {
        auto standard = std::make_unique<StandardWindows>();
        windows = standard.get();
        ImmediateUpdateUserDriver::Hooks hooks;
        hooks.shouldInstallImmediately = [this] { return installRequested; };
        hooks.onReadyToInstall = [this] { events << QStringLiteral("ready"); };
        hooks.onInstallStarted = [this] { events << QStringLiteral("install started"); };
        hooks.onError = [this](const UpdateError &error) { events << QStringLiteral("error %1").arg(error.code()); };
        driver = std::make_unique<ImmediateUpdateUserDriver>(std::move(standard), std::move(hooks));
    }

    // Offers an update and returns the choices the driver made for it.
    std::shared_ptr<QList<UpdateChoice>> offer(UpdateStage stage)
    {
        auto choices = std::make_shared<QList<UpdateChoice>>();
        driver->showUpdateFound(AppcastItem{}, stage, [choices](UpdateChoice choice) { choices->append(choice); });
        return choices;
    }

    bool installRequested = false;
    StandardWindows *windows = nullptr;
    std::unique_ptr<ImmediateUpdateUserDriver> driver;
    QStringList events;
};

TEST_F(DriverTest, AQuietCycleShowsNothingAndHoldsTheReadyReply)
{
    driver->showUserInitiatedUpdateCheck([] {});
    const auto found = offer(UpdateStage::notDownloaded);
    driver->showDownloadInitiated([] {});
    driver->showDownloadDidReceiveExpectedContentLength(100);
    driver->showDownloadDidReceiveData(100);
    driver->showDownloadDidStartExtractingUpdate();
    driver->showExtractionReceivedProgress(1.0);
    auto readyChoices = std::make_shared<QList<UpdateChoice>>();
    driver->showReadyToInstallAndRelaunch([readyChoices](UpdateChoice choice) { readyChoices->append(choice); });

    EXPECT_EQ(*found, QList<UpdateChoice>{ UpdateChoice::install });
    EXPECT_TRUE(windows->shown.isEmpty());
    EXPECT_TRUE(readyChoices->isEmpty());
    EXPECT_EQ(events, QStringList{ "ready" });

    // The user acts: the held reply is answered once; a second request finds nothing pending
    // (the framework has not offered anything since).
    installRequested = true;
    EXPECT_TRUE(driver->beginImmediateInstall());
    EXPECT_EQ(*readyChoices, QList<UpdateChoice>{ UpdateChoice::install });
    driver->dismissUpdateInstallation();
    EXPECT_FALSE(driver->beginImmediateInstall());
    EXPECT_EQ(*readyChoices, QList<UpdateChoice>{ UpdateChoice::install });
}

TEST_F(DriverTest, AnUpdatePreparedEarlierIsHeldAtOnceUntilTheUserActs)
{
    const auto choices = offer(UpdateStage::installing);
    EXPECT_TRUE(choices->isEmpty());
    EXPECT_EQ(events, QStringList{ "ready" });
    EXPECT_TRUE(driver->hasActiveUpdate());
    EXPECT_TRUE(driver->beginImmediateInstall());
    EXPECT_EQ(*choices, QList<UpdateChoice>{ UpdateChoice::install });
    // Nothing held any more, but the update is still active: it is brought into focus.
    EXPECT_TRUE(driver->beginImmediateInstall());
    EXPECT_EQ(windows->shown.last(), QStringLiteral("focus"));
}

TEST_F(DriverTest, AnInstallRequestedDuringAQuietDownloadOpensTheProgressWithItsCancellation)
{
    offer(UpdateStage::notDownloaded);
    int cancelled = 0;
    driver->showDownloadInitiated([&cancelled] { ++cancelled; });
    driver->showDownloadDidReceiveData(10);
    EXPECT_TRUE(windows->shown.isEmpty());

    installRequested = true;
    EXPECT_TRUE(driver->beginImmediateInstall());
    EXPECT_EQ(windows->shown, (QStringList{ "download", "focus" }));
    windows->downloadCancel();
    EXPECT_EQ(cancelled, 1);
    // The rest of the download and the unpacking are shown; the ready reply is answered at once.
    driver->showDownloadDidReceiveData(10);
    driver->showDownloadDidStartExtractingUpdate();
    auto ready = std::make_shared<QList<UpdateChoice>>();
    driver->showReadyToInstallAndRelaunch([ready](UpdateChoice choice) { ready->append(choice); });
    EXPECT_EQ(*ready, QList<UpdateChoice>{ UpdateChoice::install });
    EXPECT_EQ(windows->shown, (QStringList{ "download", "focus", "data", "extracting" }));
}

TEST_F(DriverTest, WithNothingActiveBeginReportsNothingToResume)
{
    EXPECT_FALSE(driver->beginImmediateInstall());
    EXPECT_TRUE(driver->isPerformingImmediateUpdate());
}

TEST_F(DriverTest, AUserCheckShowsTheCheckingWindowOnlyWhenAnInstallWasRequested)
{
    driver->showUserInitiatedUpdateCheck([] {});
    EXPECT_TRUE(windows->shown.isEmpty());
    installRequested = true;
    driver->showUserInitiatedUpdateCheck([] {});
    EXPECT_EQ(windows->shown, QStringList{ "checking" });
    // The found update is installed at once and the cycle runs visibly.
    const auto choices = offer(UpdateStage::installing);
    EXPECT_EQ(*choices, QList<UpdateChoice>{ UpdateChoice::install });
    EXPECT_TRUE(driver->isPerformingImmediateUpdate());
    driver->showInstallingUpdate(false, {});
    EXPECT_EQ(events, QStringList{ "install started" });
    EXPECT_EQ(windows->shown.last(), QStringLiteral("installing"));
}

TEST_F(DriverTest, ErrorsGoToTheManagerAndAreShownOnlyDuringAnImmediateInstall)
{
    const UpdateError failure(UpdateErrorCode::downloadFailed, QStringLiteral("update.error.download"));
    int acknowledged = 0;
    offer(UpdateStage::notDownloaded);
    driver->showUpdaterError(failure, [&acknowledged] { ++acknowledged; });
    EXPECT_EQ(acknowledged, 1);
    EXPECT_TRUE(windows->shown.isEmpty());

    installRequested = true;
    offer(UpdateStage::notDownloaded);
    driver->showUpdaterError(failure, [&acknowledged] { ++acknowledged; });
    EXPECT_EQ(windows->shown, QStringList{ "error" });
    EXPECT_EQ(acknowledged, 1);
    windows->errorAcknowledge();
    EXPECT_EQ(acknowledged, 2);
    EXPECT_EQ(events, (QStringList{ "error 2001", "error 2001" }));
}

TEST_F(DriverTest, NoUpdateIsAcknowledgedWithoutAWindow)
{
    int acknowledged = 0;
    driver->showUpdateNotFound(UpdateError(UpdateErrorCode::noUpdateFound, QStringLiteral("update.error.no_update")), [&acknowledged] { ++acknowledged; });
    EXPECT_EQ(acknowledged, 1);
    EXPECT_TRUE(windows->shown.isEmpty());
}

} // namespace
