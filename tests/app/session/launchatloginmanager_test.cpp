#include "app/session/launchatloginmanager.h"

#include "app/session/appreferences.h"
#include "core/base/settingsfile.h"
#include "core/files/fileerror.h"
#include "tests/support/standinfile.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// A login item whose platform answers are scripted.
class ScriptedService final : public LoginItemService
{
public:
    LoginItemStatus status() const override { return current; }
    void registerItem() override
    {
        ++registers;
        if (failRegister)
            throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("refused"));
        current = afterRegister;
    }
    void unregisterItem() override
    {
        ++unregisters;
        if (failUnregister)
            throw FileError(FileErrorCode::fileWriteNoPermission);
        current = LoginItemStatus::notRegistered;
    }

    LoginItemStatus current = LoginItemStatus::notRegistered;
    LoginItemStatus afterRegister = LoginItemStatus::enabled;
    bool failRegister = false;
    bool failUnregister = false;
    int registers = 0;
    int unregisters = 0;
};

// The settings file as the preferences' writer leaves it.
bool autoRequestedKeySet()
{
    AppPreferences::waitForSettingsWrites();
    return QSettings().contains(QStringLiteral("pref.launchAtLogin.autoRequested"));
}

// An empty settings file, read again as at start.
void clearSettings()
{
    AppPreferences::waitForSettingsWrites();
    QSettings().clear();
    settingsfile::reload();
}

class LaunchAtLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearSettings();
        m_config = tolvane::test::makeTempDir();
        qputenv("XDG_CONFIG_HOME", m_config.toUtf8());
    }
    void TearDown() override
    {
        clearSettings();
        qputenv("XDG_CONFIG_HOME", (tolvane::test::sandboxHome() + QStringLiteral("/config")).toUtf8());
    }

    QString m_config;
};

TEST_F(LaunchAtLoginTest, TransientLaunchDoesNotRegisterAndALaterProperLaunchDoes)
{
    ScriptedService service;
    bool transient = true;
    {
        LaunchAtLoginManager manager(service, [&] { return transient; });
        manager.autoRegisterIfNeeded();
        EXPECT_EQ(service.registers, 0);
        EXPECT_FALSE(autoRequestedKeySet()) << "a later proper launch may still register";
        EXPECT_EQ(manager.status(), LoginItemStatus::notRegistered);
    }
    transient = false;
    LaunchAtLoginManager manager(service, [&] { return transient; });
    manager.autoRegisterIfNeeded();
    EXPECT_EQ(service.registers, 1);
    EXPECT_EQ(manager.status(), LoginItemStatus::enabled);
    EXPECT_TRUE(LaunchAtLoginManager::autoRequested());

    manager.autoRegisterIfNeeded();
    EXPECT_EQ(service.registers, 1) << "registered once only";
}

TEST_F(LaunchAtLoginTest, UserWhoSwitchedOffIsNeverRegisteredAgain)
{
    ScriptedService service;
    service.current = LoginItemStatus::enabled;
    LaunchAtLoginManager manager(service, [] { return false; });
    manager.setEnabled(false);
    EXPECT_EQ(service.unregisters, 1);
    EXPECT_EQ(manager.status(), LoginItemStatus::notRegistered);
    EXPECT_TRUE(LaunchAtLoginManager::autoRequested());

    LaunchAtLoginManager nextLaunch(service, [] { return false; });
    nextLaunch.autoRegisterIfNeeded();
    EXPECT_EQ(service.registers, 0);
    EXPECT_EQ(nextLaunch.status(), LoginItemStatus::notRegistered);
}

TEST_F(LaunchAtLoginTest, AutomaticOutcomesDecideWhetherToTryAgain)
{
    const struct
    {
        const char *label;
        LoginItemStatus before, after;
        bool fail;
        int registers;
        bool keySet;
    } rows[] = {
        { "already_enabled", LoginItemStatus::enabled, LoginItemStatus::enabled, false, 0, true },
        { "requires_approval", LoginItemStatus::notRegistered, LoginItemStatus::requiresApproval, false, 1, true },
        { "not_found", LoginItemStatus::notRegistered, LoginItemStatus::notFound, false, 1, false },
        { "failed_silently", LoginItemStatus::notRegistered, LoginItemStatus::enabled, true, 1, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        clearSettings();
        ScriptedService service;
        service.current = row.before;
        service.afterRegister = row.after;
        service.failRegister = row.fail;
        LaunchAtLoginManager manager(service, [] { return false; });
        manager.autoRegisterIfNeeded();
        EXPECT_EQ(service.registers, row.registers);
        EXPECT_EQ(LaunchAtLoginManager::autoRequested(), row.keySet);
        EXPECT_FALSE(manager.hasErrorMessage()) << "automatic registration reports nothing";
    }
}

TEST_F(LaunchAtLoginTest, FailedSwitchShowsTheReasonUntilTheNextSwitch)
{
    ScriptedService service;
    service.failRegister = true;
    LaunchAtLoginManager manager(service, [] { return false; });
    QSignalSpy statusChanges(&manager, &LaunchAtLoginManager::statusChanged);
    manager.setEnabled(true);
    EXPECT_TRUE(manager.hasErrorMessage());
    EXPECT_FALSE(manager.errorMessage().isEmpty());
    EXPECT_EQ(manager.status(), LoginItemStatus::notRegistered);
    EXPECT_EQ(statusChanges.count(), 0) << "assigned only when it differs";

    service.failRegister = false;
    manager.setEnabled(true);
    EXPECT_FALSE(manager.hasErrorMessage());
    EXPECT_EQ(manager.status(), LoginItemStatus::enabled);
    EXPECT_EQ(statusChanges.count(), 1);

    service.failUnregister = true;
    manager.setEnabled(false);
    EXPECT_TRUE(manager.hasErrorMessage());
    EXPECT_EQ(manager.status(), LoginItemStatus::enabled) << "the switch shows the real state";
    manager.refresh();
    EXPECT_FALSE(manager.hasErrorMessage()) << "a refresh that finds it enabled clears the message";
}

TEST_F(LaunchAtLoginTest, AutostartEntryOnAndOffInTheUsersConfig)
{
    const QString executable = QStringLiteral("/opt/Brevix Preview/bin/brevix");
    AutostartLoginItemService service(executable);
    const QString entry = m_config + QStringLiteral("/autostart/io.brevix.Brevix.desktop");
    ASSERT_EQ(service.entry().entryPath(), entry);

    LaunchAtLoginManager manager(service, [] { return false; });
    EXPECT_EQ(manager.status(), LoginItemStatus::notRegistered);
    manager.setEnabled(true);
    EXPECT_EQ(manager.status(), LoginItemStatus::enabled);
    ASSERT_TRUE(QFile::exists(entry));

    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), { entry });
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().constData();
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Exec=\"/opt/Brevix Preview/bin/brevix\"\n"));
    file.close();

    // The user hides it in the desktop's own settings.
    tolvane::test::writeFile(entry, "[Desktop Entry]\nType=Application\nName=Brevix\nExec=brevix\nHidden=true\n");
    manager.refresh();
    EXPECT_EQ(manager.status(), LoginItemStatus::notRegistered);

    manager.setEnabled(false);
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_EQ(manager.status(), LoginItemStatus::notRegistered);
}

TEST_F(LaunchAtLoginTest, UnwritableAutostartFolderReportsTheError)
{
    tolvane::test::writeFile(m_config + QStringLiteral("/autostart"), "a file where the folder should be");
    AutostartLoginItemService service(QStringLiteral("/usr/bin/brevix"));
    LaunchAtLoginManager manager(service, [] { return false; });
    manager.setEnabled(true);
    EXPECT_TRUE(manager.hasErrorMessage());
    EXPECT_EQ(manager.status(), LoginItemStatus::notRegistered);
}

// A pipe, a socket or a device where the login entry is: the manager, made
// at start on the GUI thread, reads it without waiting and says why it is off;
// turning it on puts an entry in its place.
TEST_F(LaunchAtLoginTest, AnEntryThatIsNotAFileIsSaidWithoutHoldingTheStart)
{
    for (const tolvane::test::StandIn kind : tolvane::test::allStandIns) {
        SCOPED_TRACE(tolvane::test::standInName(kind));
        AutostartLoginItemService service(QStringLiteral("/usr/bin/brevix"));
        tolvane::test::StandInFile standIn(service.entry().entryPath(), kind);
        ASSERT_TRUE(standIn.isMade());
        LaunchAtLoginManager manager(service, [] { return false; });
        EXPECT_FALSE(standIn.wasWaitedOn()) << "the start waited for the entry";
        EXPECT_EQ(manager.status(), LoginItemStatus::notRegistered);
        EXPECT_TRUE(manager.errorMessage().contains(QLatin1String(tolvane::test::standInName(kind)))) << manager.errorMessage().toStdString();
        manager.setEnabled(true);
        EXPECT_EQ(manager.status(), LoginItemStatus::enabled);
        EXPECT_FALSE(manager.hasErrorMessage());
        QFile::remove(service.entry().entryPath());
    }
}

} // namespace
