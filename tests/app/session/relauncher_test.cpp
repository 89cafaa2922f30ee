#include "app/session/relauncher.h"

#include "app/session/appreferences.h"
#include "tests/app/session/heldsettingsfile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace tolvane;

namespace {

// A single-instance guard that records what the relaunch asks of it.
class FakeGuard final : public InstanceNameGuard
{
public:
    explicit FakeGuard(QStringList &log) : m_log(log) { }

    bool releaseName() override
    {
        m_log << QStringLiteral("release");
        if (releaseFails)
            return false;
        owned = false;
        return true;
    }
    bool reclaimName() override
    {
        m_log << QStringLiteral("reclaim");
        owned = true;
        return true;
    }

    bool owned = true;
    bool releaseFails = false;

private:
    QStringList &m_log;
};

struct Harness
{
    Harness() : guard(log)
    {
        hooks.canCloseAllDocuments = [this] {
            log << QStringLiteral("ask");
            return documentsAgree;
        };
        hooks.closeQuickPanel = [this] { log << QStringLiteral("close-panel"); };
        hooks.guard = &guard;
        hooks.startDetached = [this](const QString &program, const QStringList &arguments) {
            // The new process can only become the instance when the old one gave the name up.
            log << (guard.owned ? QStringLiteral("start-while-owned") : QStringLiteral("start"));
            started = program;
            startedWith = arguments;
            return startSucceeds;
        };
        hooks.terminate = [this] { log << QStringLiteral("terminate"); };
        hooks.program = QStringLiteral("/opt/brevix/bin/brevix");
    }

    QStringList log;
    FakeGuard guard;
    RelaunchHooks hooks;
    bool documentsAgree = true;
    bool startSucceeds = true;
    QString started;
    QStringList startedWith;
};

TEST(Relaunch, ReleasesTheNameBeforeStartingAndQuitsAfter)
{
    Harness harness;
    EXPECT_TRUE(relaunchApplication(harness.hooks));
    EXPECT_EQ(harness.log, (QStringList { "ask", "close-panel", "release", "start", "terminate" }));
    EXPECT_EQ(harness.started, QStringLiteral("/opt/brevix/bin/brevix"));
    EXPECT_TRUE(harness.startedWith.isEmpty());
}

// A relaunch after a language change brings back the documents that were open, not only a home window.
TEST(Relaunch, TheNewProcessOpensTheDocumentsThatWereOpen)
{
    Harness harness;
    const QStringList documents { QStringLiteral("file:///home/u/notes.md"), QStringLiteral("file:///home/u/a%20b.pdf") };
    harness.hooks.openDocuments = [&] { return documents; };
    EXPECT_TRUE(relaunchApplication(harness.hooks));
    EXPECT_EQ(harness.startedWith, documents);
}

TEST(Relaunch, RefusedByADocumentDoesNothing)
{
    Harness harness;
    harness.documentsAgree = false;
    EXPECT_FALSE(relaunchApplication(harness.hooks));
    EXPECT_EQ(harness.log, QStringList { "ask" });
    EXPECT_TRUE(harness.guard.owned);
}

TEST(Relaunch, FailedStartTakesTheNameBackAndStays)
{
    Harness harness;
    harness.startSucceeds = false;
    EXPECT_FALSE(relaunchApplication(harness.hooks));
    EXPECT_EQ(harness.log, (QStringList { "ask", "close-panel", "release", "start", "reclaim" }));
    EXPECT_TRUE(harness.guard.owned);
}

TEST(Relaunch, NameThatCannotBeReleasedStartsNothing)
{
    Harness harness;
    harness.guard.releaseFails = true;
    EXPECT_FALSE(relaunchApplication(harness.hooks));
    EXPECT_EQ(harness.log, (QStringList { "ask", "close-panel", "release" }));
}

TEST(Relaunch, ChangedLanguageIsOnDiskForTheNewProcess)
{
    Harness harness;
    QSettings().setValue(QStringLiteral("AppleLanguages"), QStringList { QStringLiteral("fr") });
    QString seenByChild;
    harness.hooks.startDetached = [&](const QString &, const QStringList &) {
        seenByChild = QSettings(QSettings().fileName(), QSettings::IniFormat).value(QStringLiteral("AppleLanguages")).toString();
        return true;
    };
    EXPECT_TRUE(relaunchApplication(harness.hooks));
    EXPECT_EQ(seenByChild, QStringLiteral("fr"));
    QSettings().remove(QStringLiteral("AppleLanguages"));
}

// The preferences write in the background: a language chosen there while the
// writer waits on the settings file is on disk before the new process starts.
TEST(Relaunch, ALanguageChosenInThePreferencesIsOnDiskForTheNewProcess)
{
    Harness harness;
    AppPreferences &preferences = AppPreferences::shared();
    AppPreferences::waitForSettingsWrites();
    QString seenByChild;
    harness.hooks.startDetached = [&](const QString &, const QStringList &) {
        seenByChild = QSettings(QSettings().fileName(), QSettings::IniFormat).value(QStringLiteral("AppleLanguages")).toString();
        return true;
    };
    {
        test::HeldSettingsFile held;
        ASSERT_TRUE(held.isHeld());
        preferences.setAppLanguage(AppLanguageOption::de);
        std::thread slowDisk([&held] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            held.release();
        });
        EXPECT_TRUE(relaunchApplication(harness.hooks));
        slowDisk.join();
    }
    EXPECT_EQ(seenByChild, QStringLiteral("de"));
    preferences.setAppLanguage(AppLanguageOption::system);
    AppPreferences::waitForSettingsWrites();
}

TEST(Relaunch, WithoutGuardStartsARealProcess)
{
    // No single-instance guard yet: the default start runs the program detached.
    RelaunchHooks hooks;
    bool terminated = false;
    hooks.terminate = [&] { terminated = true; };
    hooks.program = QStringLiteral("/bin/true");
    EXPECT_TRUE(relaunchApplication(hooks));
    EXPECT_TRUE(terminated);

    hooks.program = QStringLiteral("/no/such/brevix");
    terminated = false;
    EXPECT_FALSE(relaunchApplication(hooks));
    EXPECT_FALSE(terminated);
}

} // namespace
