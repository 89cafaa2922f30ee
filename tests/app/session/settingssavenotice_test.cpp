/*
 * Drives the save notice through three injected functions, one for the active window, one for the
 * page that speaks for itself and one for the saying, so messages are recorded with their window
 * instead of shown. A test sets the active window, reports a change, then reports a write failure
 * by its path or its end by an empty string. The last test connects the notice to the shared
 * preferences and makes a real write fail. Those preferences and their settings file outlive the
 * test, so it waits for pending writes first and undoes its changes at the end.
 */
#include "app/session/settingssavenotice.h"

#include "app/session/appreferences.h"
#include "core/base/localization.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tolvane {
namespace {

struct Said
{
    // Compared by address, to tell which widget the message was meant for.
    QWidget *window;
    QString message;
};

struct NoticeFixture
{
    // The English tables, so that the messages carry their file names.
    NoticeFixture()
    {
        // The static runs the installation once per process, although several tests build a
        // fixture.
        static const bool installed = [] {
            installTranslations(*qApp);
            return true;
        }();
        Q_UNUSED(installed);
    }

    // The lambdas below read these two pointers when they are called, so a test can move the user
    // to another window after the notice is built.
    QWidget *active = nullptr;
    QWidget *generalPage = nullptr;
    std::vector<Said> said;
    SettingsSaveNotice notice { {
        [this] { return active; },
        [this](QWidget *window) { return window == generalPage; },
        [this](QWidget *window, const QString &message) { said.push_back({ window, message }); },
    } };
};

TEST(SettingsSaveNotice, AFailureIsSaidOnceInTheWindowOfTheChange)
{
    NoticeFixture fixture;
    QWidget onboarding;
    QWidget home;
    fixture.active = &onboarding;
    fixture.notice.changeMade();
    fixture.active = &home;
    fixture.notice.writeFailureChanged(QStringLiteral("/config/Brevix.conf"));
    ASSERT_EQ(fixture.said.size(), 1u);
    EXPECT_EQ(fixture.said[0].window, &onboarding) << "said where the change was made, not where the user is now";
    EXPECT_TRUE(fixture.said[0].message.contains(QLatin1String("/config/Brevix.conf"))) << fixture.said[0].message.toStdString();

    // Further failing writes are the same failure; a success and a new failure are news.
    fixture.notice.changeMade();
    // The same path with no success in between: the count stays at 1.
    fixture.notice.writeFailureChanged(QStringLiteral("/config/Brevix.conf"));
    EXPECT_EQ(fixture.said.size(), 1u);
    // The empty path says nothing by itself, but it ends the failure, so the next one is said
    // again. That one goes to home, which was active at the second change.
    fixture.notice.writeFailureChanged(QString());
    EXPECT_EQ(fixture.said.size(), 1u);
    fixture.notice.writeFailureChanged(QStringLiteral("/config/Brevix.conf"));
    ASSERT_EQ(fixture.said.size(), 2u);
    EXPECT_EQ(fixture.said[1].window, &home);
}

TEST(SettingsSaveNotice, AWindowThatWentOrSaysItItselfIsTakenIntoAccount)
{
    NoticeFixture fixture;
    QWidget home;
    {
        // The inner scope destroys this window after the change and before the failure, so the
        // notice has to fall back to the active window instead of the one it remembered.
        QWidget onboarding;
        fixture.active = &onboarding;
        fixture.notice.changeMade();
    }
    fixture.active = &home;
    fixture.notice.writeFailureChanged(QStringLiteral("/config/Brevix.conf"));
    ASSERT_EQ(fixture.said.size(), 1u);
    EXPECT_EQ(fixture.said[0].window, &home) << "the onboarding closed as it ended";

    QWidget settings;
    fixture.generalPage = &settings;
    fixture.active = &settings;
    // Ends the first failure. Without this the next one would be silent as a repeat, and the check
    // would prove nothing about the General page.
    fixture.notice.writeFailureChanged(QString());
    fixture.notice.changeMade();
    fixture.notice.writeFailureChanged(QStringLiteral("/config/Brevix.conf"));
    EXPECT_EQ(fixture.said.size(), 1u) << "the General page says it on its own line";
    // A file set aside is said even in the window that reports write failures itself.
    fixture.notice.fileSetAside(QStringLiteral("/config/Brevix.conf.bad-1"));
    ASSERT_EQ(fixture.said.size(), 2u);
    EXPECT_EQ(fixture.said[1].window, &settings);
    EXPECT_TRUE(fixture.said[1].message.contains(QLatin1String("/config/Brevix.conf.bad-1")));
}

// The onboarding's end goes through the same writer as every other setting:
// when the file cannot be written, the window where it ended hears of it.
TEST(SettingsSaveNotice, TheOnboardingsEndThatCannotBeKeptIsSaidInItsWindow)
{
    AppPreferences &preferences = AppPreferences::shared();
    // Writes left over from earlier tests finish before the fixture is connected.
    AppPreferences::waitForSettingsWrites();
    NoticeFixture fixture;
    // The notice is also the context of both connections, so they end with the fixture while the
    // shared preferences live on.
    QObject::connect(&preferences, &AppPreferences::settingWritten, &fixture.notice, &SettingsSaveNotice::changeMade);
    QObject::connect(&preferences, &AppPreferences::settingsWriteFailureChanged, &fixture.notice,
        [&] { fixture.notice.writeFailureChanged(preferences.settingsWriteFailure()); });
    QWidget onboarding;
    fixture.active = &onboarding;
    // Where the writer puts the new file a folder stands: nothing can be written.
    const QString path = QSettings().fileName();
    // A folder in the way stops root too, which file modes would not. The inner x keeps it from
    // being removed as an empty folder.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".writing/x")));
    // Toggling makes this a real change whatever value was stored.
    preferences.setHasCompletedOnboarding(!preferences.hasCompletedOnboarding());
    // With no active window left, the message can reach the onboarding only through the window
    // remembered at the change.
    fixture.active = nullptr;
    AppPreferences::waitForSettingsWrites();
    // Results queued to this thread are delivered here, before the check.
    QCoreApplication::processEvents();
    ASSERT_EQ(fixture.said.size(), 1u);
    EXPECT_EQ(fixture.said[0].window, &onboarding);
    // With the obstacle gone, the second toggle writes the first value back, so later tests find
    // the setting as it was.
    ASSERT_TRUE(QDir(path + QStringLiteral(".writing")).removeRecursively());
    preferences.setHasCompletedOnboarding(!preferences.hasCompletedOnboarding());
    AppPreferences::waitForSettingsWrites();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace tolvane
