/*
 * Exercises AppPreferences against a real settings file, the shared appearance store and, in the
 * last tests, a second process. A setter changes the value in memory, queues the write for a
 * writer and runs its effect, so a test must let the writer finish before it looks at the file.
 * make() plays the start of the application and reads what is stored at that moment. Tests that
 * hold or stall the settings file show that reads are answered from memory, and the peer process
 * plays the extension that changes the appearance from outside.
 */
#include "app/session/appreferences.h"

#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/session/settingsstore.h"
#include "core/base/settingsfile.h"
#include "app/welcome/welcomehomelayout.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "core/ipc/sharedappearancestore.h"
#include "core/ipc/trustedsenders.h"
#include "core/tolvaneconfig.h"
#include "platform/activation/activationpolicy.h"
#include "platform/appearance/appearance.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/session/heldsettingsfile.h"
#include "tests/core/ipc/ipcpeer/peerprocess.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <unistd.h>

using namespace tolvane;
using tolvane::test::HeldSettingsFile;
using tolvane::test::PeerProcess;
using tolvane::test::StalledSettingsFile;

// Has to come before the first connection to the session bus, since a connection stays with the
// bus it was opened on.
void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

namespace {

// Waits for the queued writes first, or the value could be the one from before the change. An
// absent key gives an invalid QVariant, which toBool() reads as false, so a test for a stored
// false must ask storedContains() as well. Not to be called while a test holds the settings file,
// because the wait cannot end then.
QVariant stored(const char *key)
{
    AppPreferences::waitForSettingsWrites();
    return QSettings().value(QString::fromLatin1(key));
}

// Tells a key stored as false or as an empty list apart from a key that is not there.
bool storedContains(const QString &key)
{
    AppPreferences::waitForSettingsWrites();
    return QSettings().contains(key);
}

// Writes through a QSettings of its own and past the preferences, the way an earlier run or
// another program would leave a value. An instance that already exists is not told.
void store(const char *key, const QVariant &value)
{
    QSettings().setValue(QString::fromLatin1(key), value);
}

// Fresh settings and a fresh group container for every test; this process is the application.
class AppPreferencesTest : public ::testing::Test
{
protected:
    // The order matters: the settings are emptied and the data folder is named before the store is
    // built, and the preferences are left to make() so that a test can store values first.
    void SetUp() override
    {
        // A desktop where the space-bar grab can run, so that switching it on sticks.
        static tolvane::test::FakeInterceptorPlatform desktop;
        // The interceptor is shared by the whole process and gets a pointer, so the fake desktop
        // is static and outlives the single test.
        FinderSpaceInterceptor::useSharedPlatform(&desktop);
        QSettings().clear();
        m_data = tolvane::test::makeTempDir();
        // Set before the store is built, so that its appearance.json lands in this test's own
        // folder and not in the user's.
        qputenv("XDG_DATA_HOME", m_data.toUtf8());
        m_store = std::make_unique<SharedAppearanceStore>(PreviewScope::application);
    }

    // Queued writes must land before the settings are cleared, or a late one would put a key into
    // the next test's settings. The preferences go before the store they were built on.
    void TearDown() override
    {
        AppPreferences::waitForSettingsWrites();
        m_preferences.reset();
        m_store.reset();
        QSettings().clear();
    }

    // A second call builds the new instance before the old one is destroyed, and references to the
    // old one end there. Tests that play a restart therefore reset m_preferences first.
    AppPreferences &make()
    {
        m_preferences = std::make_unique<AppPreferences>(*m_store);
        return *m_preferences;
    }

    QString m_data;
    // Declared before m_preferences, so that the preferences are also destroyed first when the
    // fixture itself goes.
    std::unique_ptr<SharedAppearanceStore> m_store;
    std::unique_ptr<AppPreferences> m_preferences;
};

// The path is taken from two levels above the fixtures folder. A file that cannot be opened gives
// an empty string, so callers check for text or for a match before they go on.
QString sourceFile(const QString &relative)
{
    QFile file(QStringLiteral(TOLVANE_FIXTURES_DIR "/../../") + relative);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The README tells how to choose light or dark by hand: with the key and the
// file the preferences themselves read, and a settings file in the form Qt reads.
TEST_F(AppPreferencesTest, TheReadmeChoosesDarkTheWayThePreferencesReadIt)
{
    const QString readme = sourceFile(QStringLiteral("README.md"));
    ASSERT_FALSE(readme.isEmpty());
    make().setAppearanceMode(AppAppearanceMode::dark);
    AppPreferences::waitForSettingsWrites();
    QSettings().sync();
    QString written;
    // Looks the key up by its value instead of naming it here, so the README is held against what
    // the preferences really wrote. This works because the settings were cleared and no other key
    // holds the text dark.
    for (const QString &key : QSettings().allKeys()) {
        if (QSettings().value(key).toString() == u"dark")
            written = key;
    }
    ASSERT_FALSE(written.isEmpty());
    const QString line = written + QStringLiteral("=dark");
    ASSERT_TRUE(readme.contains(line)) << line.toStdString();

    // The lines as the README gives them, in a settings file of their own.
    const int block = readme.indexOf(QStringLiteral("[General]\n"));
    // indexOf() gives -1 when the block is missing, and mid() with a negative position would start
    // from the beginning of the text.
    ASSERT_GE(block, 0);
    const QString example = QStringLiteral("[General]\n") + line + QLatin1Char('\n');
    // simplified() turns each run of white space into one space, so indentation in the README does
    // not matter: both sides begin with the group header, a space and the key line.
    ASSERT_TRUE(readme.mid(block).simplified().startsWith(QString(example).simplified()));
    const QString path = m_data + QStringLiteral("/example.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(example.toUtf8());
    file.close();
    // The key is asked for without a group, because QSettings keeps keys that have none under
    // [General] in an ini file.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(written).toString(), QStringLiteral("dark"));
}

// The README's `cmake --install DIR` installs the folder scripts/run.sh builds.
TEST(Readme, InstallsFromTheFolderTheRunScriptBuilds)
{
    const QString readme = sourceFile(QStringLiteral("README.md"));
    // Takes the first argument given to the build script. The pattern stops at a slash or a space,
    // so a plain folder name is captured.
    const QRegularExpressionMatch built
        = QRegularExpression(QStringLiteral("scripts/build\\.sh\\s+([\\w.-]+)")).match(sourceFile(QStringLiteral("scripts/run.sh")));
    ASSERT_TRUE(built.hasMatch());
    int installs = 0;
    for (const QRegularExpressionMatch &match : QRegularExpression(QStringLiteral("cmake --install ([\\w.-]+)")).globalMatch(readme)) {
        ++installs;
        EXPECT_EQ(match.captured(1), built.captured(1));
    }
    // Without this count the test would pass when the README has no install command at all, as the
    // loop would never run.
    EXPECT_GT(installs, 0);
}

TEST_F(AppPreferencesTest, FirstLaunchReadsDefaultsAndWritesOnlyTheRecentList)
{
    AppPreferences &preferences = make();
    EXPECT_FALSE(preferences.hasCompletedOnboarding());
    EXPECT_FALSE(preferences.finderSpaceInterceptEnabled());
    EXPECT_FALSE(preferences.hideDockIcon());
    EXPECT_EQ(preferences.appearanceMode(), AppAppearanceMode::system);
    EXPECT_EQ(preferences.appLanguage(), AppLanguageOption::system);
    EXPECT_EQ(preferences.launchedLanguage(), AppLanguageOption::system);
    EXPECT_EQ(preferences.markdownCanvasTheme(), ReadingCanvasTheme::swiss);
    EXPECT_EQ(preferences.markdownFontSize(), 15);
    EXPECT_TRUE(preferences.recentFileURLs().isEmpty());
    EXPECT_FALSE(preferences.isApplyingExternalSync());
    AppPreferences::waitForSettingsWrites();
    const QSettings settings;
    // Reading a default must not turn it into a stored choice, so the pruned recent list, here an
    // empty one, is the single key written at creation.
    EXPECT_EQ(settings.allKeys(), QStringList { QStringLiteral("pref.recentFilePaths") });
    EXPECT_TRUE(settings.value(QStringLiteral("pref.recentFilePaths")).toStringList().isEmpty());
}

// One settings file and what the preferences make of it. An invalid QVariant means that the key is
// left out, so a row can test a missing key as well as a malformed value.
struct StoredRow
{
    const char *label;
    QVariant onboarding, intercept, hideDock, appearance;
    bool expectOnboarding, expectIntercept, expectHideDock;
    AppAppearanceMode expectAppearance;
};

// GoogleTest finds this overload by the argument's type and prints the label, not the raw bytes of
// the row.
void PrintTo(const StoredRow &row, std::ostream *os)
{
    *os << row.label;
}

const StoredRow storedRows[] = {
    { "all_set", true, true, true, QStringLiteral("dark"), true, true, true, AppAppearanceMode::dark },
    { "light", false, QVariant(), QVariant(), QStringLiteral("light"), false, false, false, AppAppearanceMode::light },
    { "dark_capitalised", QVariant(), QVariant(), QVariant(), QStringLiteral("Dark"), false, false, false, AppAppearanceMode::system },
    { "unknown_mode", QVariant(), QVariant(), QVariant(), QStringLiteral("sepia"), false, false, false, AppAppearanceMode::system },
    { "mode_not_text", QVariant(), QVariant(), QVariant(), QStringList { QStringLiteral("dark"), QStringLiteral("x") }, false, false, false,
        AppAppearanceMode::system },
    { "malformed_booleans", QStringLiteral("yes please"), QStringList { QStringLiteral("a"), QStringLiteral("b") }, 2.5, QVariant(), false, false, false,
        AppAppearanceMode::system },
};

class AppPreferencesStored : public AppPreferencesTest, public ::testing::WithParamInterface<StoredRow>
{
};

TEST_P(AppPreferencesStored, ReadsOrFallsBack)
{
    const StoredRow &row = GetParam();
    const std::pair<const char *, QVariant> values[] = { { "pref.onboarding.completed", row.onboarding }, { "pref.finderSpaceIntercept", row.intercept },
        { "pref.hideDockIcon", row.hideDock }, { "pref.appAppearance", row.appearance } };
    for (const auto &[key, value] : values) {
        if (value.isValid())
            store(key, value);
    }
    QSettings().sync();
    // The spies are in place before the preferences exist, so an effect run by the constructor
    // would be counted. The all_set row is the telling one: it stores true and dark throughout,
    // yet neither the interceptor, the policy nor the appearance may move.
    QSignalSpy interceptRequests(&FinderSpaceInterceptor::shared(), &FinderSpaceInterceptor::enabledRequested);
    QSignalSpy policyChanges(&platform::ActivationPolicy::shared(), &platform::ActivationPolicy::policyChanged);
    const bool darkBefore = platform::Appearance::shared().isDark();

    AppPreferences &preferences = make();
    EXPECT_EQ(preferences.hasCompletedOnboarding(), row.expectOnboarding);
    EXPECT_EQ(preferences.finderSpaceInterceptEnabled(), row.expectIntercept);
    EXPECT_EQ(preferences.hideDockIcon(), row.expectHideDock);
    EXPECT_EQ(preferences.appearanceMode(), row.expectAppearance);
    EXPECT_EQ(interceptRequests.count(), 0) << "creation applies nothing";
    EXPECT_EQ(policyChanges.count(), 0);
    EXPECT_EQ(platform::Appearance::shared().isDark(), darkBefore);
}

// The label becomes part of the test's name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Values, AppPreferencesStored, ::testing::ValuesIn(storedRows), [](const auto &info) { return std::string(info.param.label); });

// The file holds sizes 30 and 9, both outside the 12 to 22 that the store keeps to when it saves,
// and both must come through as they are. Green with a capital is no known theme and gives swiss.
TEST_F(AppPreferencesTest, ThemeAndSizeComeFromTheSharedAppearanceUnclamped)
{
    const struct
    {
        const char *label;
        const char *file;
        ReadingCanvasTheme theme;
        int size;
    } rows[] = {
        { "known_theme", R"({"canvasTheme":"sepia","fontSize":30,"updatedAt":5})", ReadingCanvasTheme::sepia, 30 },
        { "unknown_theme", R"({"canvasTheme":"Green","fontSize":9,"updatedAt":5})", ReadingCanvasTheme::swiss, 9 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        tolvane::test::writeFile(m_data + QStringLiteral("/" TOLVANE_APP_GROUP_ID "/appearance.json"), row.file);
        // Decoys: green and 20 differ from what both rows expect, so a read of these keys would
        // show.
        store("pref.markdownCanvasTheme", QStringLiteral("green"));
        store("pref.markdownFontSize", 20);
        // The store from SetUp() serves both rows, so it has to see that the file was replaced,
        // although updatedAt is 5 in both.
        AppPreferences &preferences = make();
        EXPECT_EQ(preferences.markdownCanvasTheme(), row.theme) << "the pref. copies are never read";
        EXPECT_EQ(preferences.markdownFontSize(), row.size);
        m_preferences.reset();
    }
}

TEST_F(AppPreferencesTest, RecentFilesAreStandardisedAndPrunedAtCreation)
{
    const QString folder = tolvane::test::makeTempDir();
    tolvane::test::writeFile(folder + QStringLiteral("/a.txt"), "a");
    tolvane::test::writeFile(folder + QStringLiteral("/b, c.md"), "b");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    QFile::link(folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/link.txt"));
    // Five entries go in and three come out: the parent step and the doubled slash are tidied
    // away, and the missing file and the empty path are dropped. The link stays as an entry of its
    // own beside its target. The comma in one name matters because an ini file separates list
    // items with commas.
    store("pref.recentFilePaths",
        QStringList { folder + QStringLiteral("/sub/../a.txt"), folder + QStringLiteral("/missing.txt"), folder + QStringLiteral("//b, c.md"), QString(),
            folder + QStringLiteral("/link.txt") });

    AppPreferences &preferences = make();
    const QList<QUrl> expected = { QUrl::fromLocalFile(folder + QStringLiteral("/a.txt")), QUrl::fromLocalFile(folder + QStringLiteral("/b, c.md")),
        QUrl::fromLocalFile(folder + QStringLiteral("/link.txt")) };
    EXPECT_EQ(preferences.recentFileURLs(), expected) << "order kept, links not resolved";
    EXPECT_EQ(stored("pref.recentFilePaths").toStringList(),
        (QStringList { folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/b, c.md"), folder + QStringLiteral("/link.txt") }));
}

// A running instance drops a recent file deleted or renamed meanwhile, without
// waiting for a click on it or the next start.
TEST_F(AppPreferencesTest, ARecentFileDeletedOrRenamedLeavesTheListAtOnce)
{
    const QString folder = tolvane::test::makeTempDir();
    const QString kept = folder + QStringLiteral("/kept.txt");
    const QString deleted = folder + QStringLiteral("/deleted.txt");
    const QString renamed = folder + QStringLiteral("/renamed.txt");
    for (const QString &path : { kept, deleted, renamed })
        tolvane::test::writeFile(path, "x");
    AppPreferences &preferences = make();
    for (const QString &path : { kept, deleted, renamed })
        preferences.addRecentFile(QUrl::fromLocalFile(path));
    ASSERT_EQ(preferences.recentFileURLs().size(), 3);

    ASSERT_TRUE(QFile::remove(deleted));
    // A renamed file counts as gone: the list does not follow it to its new name.
    ASSERT_TRUE(QFile::rename(renamed, folder + QStringLiteral("/elsewhere.txt")));
    // The list shrinks while events run, which qWaitFor() does as it waits, for at most 20
    // seconds. A plain read straight after the removal could still see three entries.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preferences.recentFileURLs().size() == 1; }, 20000));
    EXPECT_EQ(preferences.recentFileURLs(), QList<QUrl> { QUrl::fromLocalFile(kept) });
}

TEST_F(AppPreferencesTest, SingleStoredPathSurvivesTheSettingsFile)
{
    // The ini format gives back a one-element list as a plain string.
    const QString path = tolvane::test::makeTempDir() + QStringLiteral("/only, one.txt");
    tolvane::test::writeFile(path, "x");
    {
        AppPreferences &preferences = make();
        preferences.addRecentFile(QUrl::fromLocalFile(path));
        m_preferences.reset();
    }
    // The instance is gone and the file is synced, so the next make() has to rely on what was
    // stored. The comma in the name shows that the plain string is not split into two paths.
    QSettings().sync();
    EXPECT_EQ(make().recentFileURLs(), QList<QUrl> { QUrl::fromLocalFile(path) });
}

TEST_F(AppPreferencesTest, RecentListKeepsTenDistinctPathsNewestFirst)
{
    AppPreferences &preferences = make();
    const QString folder = tolvane::test::makeTempDir();
    auto url = [&](int i) { return QUrl::fromLocalFile(folder + QStringLiteral("/f%1.txt").arg(i)); };
    // Eleven files, f0 to f10, against a limit of ten: f0 falls off, f10 is first and f1 last.
    // None of them exists on disk, so adding a path does not check for the file; that happens when
    // the list is pruned at creation.
    for (int i = 0; i < 11; ++i)
        preferences.addRecentFile(url(i));
    ASSERT_EQ(preferences.recentFileURLs().size(), 10);
    EXPECT_EQ(preferences.recentFileURLs().constFirst(), url(10));
    EXPECT_EQ(preferences.recentFileURLs().constLast(), url(1)) << "the oldest fell off";

    // There is no folder x, so the parent step has to be removed from the text of the path and not
    // by asking the file system.
    preferences.addRecentFile(QUrl::fromLocalFile(folder + QStringLiteral("/x/../f5.txt")));
    EXPECT_EQ(preferences.recentFileURLs().size(), 10);
    EXPECT_EQ(preferences.recentFileURLs().constFirst(), url(5)) << "moved to the front, written without the parent step";
    EXPECT_EQ(preferences.recentFileURLs().count(url(5)), 1);
    EXPECT_EQ(stored("pref.recentFilePaths").toStringList().constFirst(), folder + QStringLiteral("/f5.txt"));

    QSignalSpy changes(&preferences, &AppPreferences::recentFileURLsChanged);
    // The key is removed behind the preferences' back to make the rewrite visible. If removing an
    // unlisted file did nothing, the stored list would stay empty instead of holding ten paths.
    QSettings().remove(QStringLiteral("pref.recentFilePaths"));
    preferences.removeRecentFile(QUrl::fromLocalFile(folder + QStringLiteral("/not-listed.txt")));
    EXPECT_EQ(preferences.recentFileURLs().size(), 10);
    EXPECT_EQ(stored("pref.recentFilePaths").toStringList().size(), 10) << "the key is rewritten anyway";
    EXPECT_EQ(changes.count(), 0);

    preferences.removeRecentFile(QUrl::fromLocalFile(folder + QStringLiteral("/./f5.txt")));
    EXPECT_FALSE(preferences.recentFileURLs().contains(url(5)));
    EXPECT_EQ(changes.count(), 1);

    preferences.clearRecentFiles();
    EXPECT_TRUE(preferences.recentFileURLs().isEmpty());
    // Clearing stores an empty list and keeps the key.
    EXPECT_TRUE(storedContains(QStringLiteral("pref.recentFilePaths")));
    EXPECT_TRUE(stored("pref.recentFilePaths").toStringList().isEmpty());
}

// A file whose name is not UTF-8 is listed by its own bytes, comes back from
// the store as that file (never as the one whose name holds U+FFFD in its
// place), and is one entry whatever URL it is opened by again: its private
// text-path link, a percent-encoded or dotted spelling, a linked folder.
TEST_F(AppPreferencesTest, ANameThatIsNotUtf8IsListedByItsBytesAsOneEntryUnderEveryUrl)
{
    const QByteArray folder = QFile::encodeName(tolvane::test::makeTempDir());
    // The byte 0xff cannot occur in UTF-8, so no QString holds this name exactly, and decoding it
    // gives U+FFFD. The second path really has that character in its name.
    const QByteArray badBytes = folder + "/report\xff.txt";
    const QString replacement = QString::fromUtf8(folder) + QStringLiteral("/report\ufffd.txt");
    // Both files exist side by side, so mixing them up would lead to a real but wrong file and not
    // merely to a missing one.
    for (const QByteArray &path : { badBytes, QFile::encodeName(replacement) })
        tolvane::test::writeNativeFile(path, path);
    ASSERT_EQ(::symlink(folder.constData(), (folder + "-link").constData()), 0);
    const QUrl bad = fileUrlFromNativePath(badBytes);
    const QUrl other = QUrl::fromLocalFile(replacement);
    ASSERT_NE(bad, other);
    // Kept until the end of the test, because its URL serves both as a spelling to add and later
    // as the one to remove.
    const std::unique_ptr<TextPathLink> link = TextPathLink::create(bad);
    ASSERT_TRUE(link);

    AppPreferences &preferences = make();
    preferences.addRecentFile(other);
    preferences.addRecentFile(bad);
    EXPECT_EQ(preferences.recentFileURLs(), (QList<QUrl> { bad, other }));
    const struct {
        const char *label;
        QUrl url;
    } spellings[] = {
        { "its_link", link->url() },
        { "dotted", fileUrlFromNativePath(folder + "/./sub/../report\xff.txt") },
        { "linked_folder", fileUrlFromNativePath(folder + "-link/report\xff.txt") },
        { "lower_case_escape", QUrl::fromEncoded("file://" + QUrl::toPercentEncoding(QString::fromLatin1(folder), "/") + "/report%ff.txt") },
    };
    for (const auto &row : spellings) {
        SCOPED_TRACE(row.label);
        // Puts the other file in front first, so the next call has to move the existing entry back
        // up. A spelling that is not recognised would show as a third entry or as a different URL
        // at the front.
        preferences.addRecentFile(other);
        preferences.addRecentFile(row.url);
        EXPECT_EQ(preferences.recentFileURLs(), (QList<QUrl> { bad, other })) << "one entry, by its own bytes";
    }
    // The row shows the byte as a written-out escape, so the user can tell this file from the one
    // with the replacement character.
    EXPECT_EQ(recentFileRowText(preferences.recentFileURLs().constFirst()).name, QStringLiteral("report\\xFF.txt"));

    preferences.removeRecentFile(link->url());
    EXPECT_EQ(preferences.recentFileURLs(), QList<QUrl> { other }) << "removing the one does not remove the other";
    preferences.addRecentFile(bad);
    m_preferences.reset();
    QSettings().sync();
    EXPECT_EQ(make().recentFileURLs(), (QList<QUrl> { bad, other })) << "the store keeps every byte";

    // Removed by its bytes, because QFile takes a QString and could not name this file.
    ASSERT_EQ(::unlink(badBytes.constData()), 0);
    // Asks through m_preferences, since the instance behind the preferences reference ended with
    // the reset above.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_preferences->recentFileURLs() == QList<QUrl> { other }; }, 20000)) << "a deleted one leaves at once";
}

// Each setter does three things that are checked apart: it stores the key even for an unchanged
// value, it passes the value on to the part of the system it controls, and it emits its own signal
// only when the value differs from before.
TEST_F(AppPreferencesTest, EveryAssignmentWritesAndRunsItsEffectButNotifiesOnlyOnChange)
{
    AppPreferences &preferences = make();
    QSignalSpy interceptRequests(&FinderSpaceInterceptor::shared(), &FinderSpaceInterceptor::enabledRequested);
    QSignalSpy interceptChanges(&preferences, &AppPreferences::finderSpaceInterceptEnabledChanged);
    QSignalSpy hideChanges(&preferences, &AppPreferences::hideDockIconChanged);
    QSignalSpy policyChanges(&platform::ActivationPolicy::shared(), &platform::ActivationPolicy::policyChanged);

    preferences.setFinderSpaceInterceptEnabled(false);
    EXPECT_EQ(interceptRequests.count(), 1) << "the same value is passed on again";
    EXPECT_EQ(interceptRequests.at(0).at(0).toBool(), false);
    EXPECT_EQ(interceptChanges.count(), 0);
    EXPECT_EQ(stored("pref.finderSpaceIntercept").toBool(), false);
    EXPECT_TRUE(storedContains(QStringLiteral("pref.finderSpaceIntercept")));
    preferences.setFinderSpaceInterceptEnabled(true);
    EXPECT_EQ(interceptRequests.count(), 2);
    EXPECT_EQ(interceptChanges.count(), 1);
    EXPECT_TRUE(FinderSpaceInterceptor::shared().isEnabled());

    preferences.setHideDockIcon(false);
    EXPECT_TRUE(storedContains(QStringLiteral("pref.hideDockIcon")));
    EXPECT_EQ(hideChanges.count(), 0);
    // The setter passes its value on here too, but the policy emits only on a real change and is
    // regular already.
    EXPECT_EQ(policyChanges.count(), 0) << "the policy already matches";
    preferences.setHideDockIcon(true);
    EXPECT_EQ(platform::ActivationPolicy::shared().policy(), platform::ActivationPolicy::Policy::accessory);
    EXPECT_EQ(policyChanges.count(), 1);
    preferences.setHideDockIcon(false);
    EXPECT_EQ(platform::ActivationPolicy::shared().policy(), platform::ActivationPolicy::Policy::regular);

    preferences.setHasCompletedOnboarding(true);
    EXPECT_EQ(stored("pref.onboarding.completed").toBool(), true);

    QSignalSpy modeChanges(&preferences, &AppPreferences::appearanceModeChanged);
    preferences.setAppearanceMode(AppAppearanceMode::dark);
    EXPECT_EQ(stored("pref.appAppearance").toString(), QStringLiteral("dark"));
    // The effect is there when the setter returns, without running the event loop.
    EXPECT_TRUE(platform::Appearance::shared().isDark());
    preferences.setAppearanceMode(AppAppearanceMode::system);
    EXPECT_EQ(stored("pref.appAppearance").toString(), QStringLiteral("system"));
    // Back on system the forced dark must be lifted. This counts on a desktop that is not dark
    // itself.
    EXPECT_FALSE(platform::Appearance::shared().isDark());
    // Two changes, from system to dark and back again.
    EXPECT_EQ(modeChanges.count(), 2);

    // A fresh instance reads back what was written.
    m_preferences.reset();
    AppPreferences &again = make();
    EXPECT_TRUE(again.finderSpaceInterceptEnabled());
    EXPECT_TRUE(again.hasCompletedOnboarding());
    EXPECT_FALSE(again.hideDockIcon());
}

TEST_F(AppPreferencesTest, GuiReadsReturnWhileTheWriterWaitsOnTheSettingsFile)
{
    AppPreferences &first = make();
    // Written after the first instance was made and not through it, so that the end of the test
    // can tell whether the writer merges its keys into the file or replaces the whole file.
    store("pref.onboarding.completed", true);
    AppPreferences::waitForSettingsWrites();
    HeldSettingsFile held;
    ASSERT_TRUE(held.isHeld());
    // Four changes are queued while the writer cannot finish, and each setter has to return at
    // once.
    first.setAppearanceMode(AppAppearanceMode::dark);
    first.setAppLanguage(AppLanguageOption::ja);
    first.setMarkdownCanvasTheme(ReadingCanvasTheme::sepia);
    first.setMarkdownFontSize(19);
    // Lets the writer reach the file.
    QThread::msleep(200);

    // What is read goes into locals while the file is held, and most expectations wait until it is
    // released. A call of stored() in between would wait for a writer that cannot go on.
    const bool onboarding = QSettings().value(QStringLiteral("pref.onboarding.completed")).toBool();
    // A second instance sees the queued values too, so they live in memory shared within the
    // process and not in the first instance alone.
    const AppPreferences second(*m_store);
    const AppLanguageOption language = currentAppLanguage();
    const SharedAppearance shared = m_store->load();
    EXPECT_TRUE(held.isHeld()) << "a change or a read waited for the writer";
    EXPECT_FALSE(QFile::exists(m_data + QStringLiteral("/" TOLVANE_APP_GROUP_ID "/appearance.json"))) << "written before the settings queued first";
    held.release();

    EXPECT_TRUE(onboarding);
    EXPECT_TRUE(second.hasCompletedOnboarding());
    EXPECT_EQ(second.appearanceMode(), AppAppearanceMode::dark) << "a queued change is read back before it is on disk";
    EXPECT_EQ(language, AppLanguageOption::ja);
    EXPECT_EQ(second.markdownCanvasTheme(), ReadingCanvasTheme::sepia);
    EXPECT_EQ(second.markdownFontSize(), 19);
    EXPECT_EQ(shared.payloadString(), QStringLiteral("sepia:19"));
    EXPECT_EQ(stored("pref.appAppearance").toString(), QStringLiteral("dark"));
    EXPECT_EQ(stored("AppleLanguages").toStringList(), QStringList { QStringLiteral("ja") });
    EXPECT_EQ(stored("shared.appearance.fontSize").toInt(), 19);
    EXPECT_TRUE(stored("pref.onboarding.completed").toBool()) << "the writer keeps what others wrote";
    // The store of the fixture has just answered before its file existed, so a fresh one is asked.
    const SharedAppearanceStore fresh(PreviewScope::application);
    EXPECT_EQ(fresh.load().payloadString(), QStringLiteral("sepia:19")) << "the shared file holds it";
}

// After start the GUI thread reads every setting from memory, also those that
// nothing wrote in this run and those the file does not hold.
TEST_F(AppPreferencesTest, AfterStartNoReadOpensTheSettingsFile)
{
    store("pref.onboarding.completed", true);
    store("AppleLanguages", QStringList { QStringLiteral("de") });
    QSettings().sync();
    make();
    // Creation itself writes the recent list. That has to be finished before the file is stalled,
    // so that whatever opens the file afterwards is a read.
    AppPreferences::waitForSettingsWrites();

    StalledSettingsFile stalled;
    ASSERT_TRUE(stalled.isStalled());
    const std::shared_ptr<SettingsStore> settings = applicationSettings();
    const bool onboarding = settings->boolValue(QStringLiteral("pref.onboarding.completed"));
    // A key that is not stored must be known as absent from memory; falling back to the file for
    // it would open the file.
    const bool absent = settings->contains(QStringLiteral("pref.launchAtLogin.autoRequested"));
    const AppLanguageOption language = currentAppLanguage();
    EXPECT_TRUE(stalled.isStalled()) << "a read opened the settings file";
    stalled.release();

    EXPECT_TRUE(onboarding);
    EXPECT_FALSE(absent);
    EXPECT_EQ(language, AppLanguageOption::de);
}

// Collects the settings file's warnings, from whichever thread logs them.
class PreferenceWarnings
{
public:
    // The handler is set for the whole process. Only one object may exist at a time: a second
    // would save handle() itself as the previous handler, and each message would then call it
    // without end.
    PreferenceWarnings() { s_previous = qInstallMessageHandler(&PreferenceWarnings::handle); }
    ~PreferenceWarnings() { qInstallMessageHandler(s_previous); }

    // Hands over the lines collected so far and empties the list in one step under the lock, so
    // the next call gives only warnings logged after this one.
    static QStringList take()
    {
        QMutexLocker guard(&s_mutex);
        return std::exchange(s_lines, {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Picks warnings by the end of their category and not by their text, so a reworded message
        // still counts.
        if (type == QtWarningMsg && QByteArrayView(context.category).endsWith(".Settings")) {
            QMutexLocker guard(&s_mutex);
            s_lines << message;
        }
        // Passed on after the lock is released, so the earlier handler never runs while s_mutex is
        // held, and nothing is hidden from the normal log.
        s_previous(type, context, message);
    }

    // Static because Qt takes a plain function without an object to go with it. The mutex is
    // needed since the writer may log from its own thread while a test takes the lines.
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};

TEST_F(AppPreferencesTest, AWriteThatCannotLandIsSaidAndLoggedOnceUntilOneLands)
{
    PreferenceWarnings warnings;
    AppPreferences &preferences = make();
    QSignalSpy failures(&preferences, &AppPreferences::settingsWriteFailureChanged);
    // Lets the write made at creation land first, so that it does not count as one of the failures
    // below.
    AppPreferences::waitForSettingsWrites();
    ASSERT_TRUE(preferences.settingsWriteFailure().isEmpty());
    // Where the writer puts the new file a folder stands: nothing can be written.
    const QString path = QSettings().fileName();
    // The x inside keeps the folder from being empty, so it cannot be swept away by a plain rmdir
    // or replaced by a rename.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".writing/x")));

    preferences.setAppearanceMode(AppAppearanceMode::light);
    AppPreferences::waitForSettingsWrites();
    preferences.setHideDockIcon(true);
    AppPreferences::waitForSettingsWrites();
    // The failure is reported to this thread through the event loop, so events have to run before
    // the signals are counted. Two writes failed by then, yet one signal and one warning are
    // expected.
    QCoreApplication::processEvents();
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(preferences.settingsWriteFailure(), path);
    EXPECT_EQ(warnings.take().size(), 1);
    EXPECT_FALSE(storedContains(QStringLiteral("pref.appAppearance"))) << "nothing claims to be kept";

    ASSERT_TRUE(QDir(path + QStringLiteral(".writing")).removeRecursively());
    // The mode is light already. This works as a retry because a setter writes an unchanged value
    // as well.
    preferences.setAppearanceMode(AppAppearanceMode::light);
    AppPreferences::waitForSettingsWrites();
    QCoreApplication::processEvents();
    // The second signal tells that the failure is over, which is why the path is empty now.
    EXPECT_EQ(failures.count(), 2);
    EXPECT_TRUE(preferences.settingsWriteFailure().isEmpty());
    EXPECT_TRUE(warnings.take().isEmpty());
    EXPECT_EQ(stored("pref.appAppearance").toString(), QStringLiteral("light"));
}

TEST_F(AppPreferencesTest, FontSizeIsStoredAsGivenAndSharedClamped)
{
    AppPreferences &preferences = make();
    // The preferences keep and store the size as given, while the shared store limits it to 12 to
    // 22: 30 is shared as 22 and 3 as 12.
    const struct
    {
        int given, shared;
    } rows[] = { { 30, 22 }, { 12, 12 }, { 22, 22 }, { 3, 12 } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.given);
        preferences.setMarkdownFontSize(row.given);
        EXPECT_EQ(preferences.markdownFontSize(), row.given);
        EXPECT_EQ(stored("pref.markdownFontSize").toInt(), row.given);
        EXPECT_EQ(m_store->load().fontSize, row.shared);
    }
    preferences.setMarkdownCanvasTheme(ReadingCanvasTheme::green);
    EXPECT_EQ(stored("pref.markdownCanvasTheme").toString(), QStringLiteral("green"));
    const SharedAppearance shared = m_store->load();
    EXPECT_EQ(shared.canvasTheme, QStringLiteral("green"));
    // The last size given was 3. Changing only the theme saves that size along with it, limited to
    // 12 once more.
    EXPECT_EQ(shared.fontSize, 12) << "theme and size are saved together";
    EXPECT_GT(shared.updatedAt, 0);
}

TEST_F(AppPreferencesTest, ExternalChangeIsAppliedWithoutWritingBack)
{
    AppPreferences &preferences = make();
    // Saving sets a new time, so an unchanged updatedAt later shows that nothing was saved.
    const double before = m_store->load().updatedAt;
    QSignalSpy themeChanges(&preferences, &AppPreferences::markdownCanvasThemeChanged);
    QSignalSpy sizeChanges(&preferences, &AppPreferences::markdownFontSizeChanged);

    // No theme is called plaid, so it falls back to swiss, which is the current theme already. The
    // size goes from 15 to 18, and so only the size signal is emitted.
    preferences.applySharedAppearance({ QStringLiteral("plaid"), 18, 0 });
    EXPECT_EQ(preferences.markdownCanvasTheme(), ReadingCanvasTheme::swiss);
    EXPECT_EQ(preferences.markdownFontSize(), 18);
    EXPECT_EQ(themeChanges.count(), 0);
    EXPECT_EQ(sizeChanges.count(), 1);

    // Beyond the limit of 22 on purpose: this path takes the size as it comes, and the limit
    // applies when the store saves.
    preferences.applySharedAppearance({ QStringLiteral("sepia"), 40, 0 });
    EXPECT_EQ(preferences.markdownCanvasTheme(), ReadingCanvasTheme::sepia);
    EXPECT_EQ(preferences.markdownFontSize(), 40) << "taken as received";
    EXPECT_FALSE(preferences.isApplyingExternalSync());

    AppPreferences::waitForSettingsWrites();
    const QSettings settings;
    EXPECT_FALSE(settings.contains(QStringLiteral("pref.markdownFontSize")));
    EXPECT_FALSE(settings.contains(QStringLiteral("pref.markdownCanvasTheme")));
    EXPECT_EQ(m_store->load().updatedAt, before) << "nothing saved to the store";

    // The next own change saves the whole appearance again.
    preferences.setMarkdownFontSize(16);
    // Sepia came from outside and was not saved by these preferences, so the store can have it
    // only because a size change saves the theme from memory too.
    EXPECT_EQ(m_store->load().canvasTheme, QStringLiteral("sepia"));
}

TEST(AppLanguage, CurrentLanguageReadsTheFirstCodeExactly)
{
    // Only the first code counts, and it has to match exactly. With en-GB before en the answer is
    // system, not the second entry, and an empty first text does not let de through either.
    const struct
    {
        const char *label;
        QVariant languages;
        AppLanguageOption expected;
    } rows[] = {
        { "pt_BR_then_en", QStringList { QStringLiteral("pt-BR"), QStringLiteral("en") }, AppLanguageOption::ptBR },
        { "pt_only", QStringList { QStringLiteral("pt") }, AppLanguageOption::system },
        { "regional_code", QStringList { QStringLiteral("en-GB"), QStringLiteral("en") }, AppLanguageOption::system },
        { "single_code", QStringList { QStringLiteral("zh-Hant") }, AppLanguageOption::zhHant },
        { "case_differs", QStringList { QStringLiteral("ZH-hant") }, AppLanguageOption::system },
        { "empty_text", QStringList { QString(), QStringLiteral("de") }, AppLanguageOption::system },
        { "empty_list", QStringList {}, AppLanguageOption::system },
        { "number", 7, AppLanguageOption::system },
        { "absent", QVariant(), AppLanguageOption::system },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        // The absent row stores nothing, so without this it would see the code left by the row
        // before it.
        QSettings().remove(QStringLiteral("AppleLanguages"));
        if (row.languages.isValid())
            store("AppleLanguages", row.languages);
        // The value goes to disk here and from there into memory with the reload.
        // currentAppLanguage() answers from memory, so without both steps a row could be judged by
        // an earlier one's value.
        QSettings().sync();
        // As the file is read at start.
        settingsfile::reload();
        EXPECT_EQ(currentAppLanguage(), row.expected);
    }
    QSettings().remove(QStringLiteral("AppleLanguages"));
}

TEST_F(AppPreferencesTest, LanguageChoiceActsAtTheNextLaunch)
{
    store("AppleLanguages", QStringList { QStringLiteral("de") });
    AppPreferences &preferences = make();
    EXPECT_EQ(preferences.launchedLanguage(), AppLanguageOption::de);
    EXPECT_EQ(preferences.appLanguage(), AppLanguageOption::de);

    preferences.setAppLanguage(AppLanguageOption::ja);
    EXPECT_EQ(stored("AppleLanguages").toStringList(), QStringList { QStringLiteral("ja") });
    EXPECT_EQ(currentAppLanguage(), AppLanguageOption::ja);
    // Choosing system removes the key and stores no code for it. The language in use was fixed
    // when the preferences were created, so it stays de through both changes, while
    // currentAppLanguage() follows the stored choice at once.
    preferences.setAppLanguage(AppLanguageOption::system);
    EXPECT_FALSE(storedContains(QStringLiteral("AppleLanguages")));
    EXPECT_EQ(preferences.launchedLanguage(), AppLanguageOption::de) << "the running process keeps its language";
}

TEST(AppPreferenceValues, RawValuesAndNamesAreExact)
{
    // The loop below checks only what the list holds, so the count is what notices an option
    // missing from it.
    EXPECT_EQ(allAppLanguageOptions.size(), 17u);
    for (AppLanguageOption option : allAppLanguageOptions) {
        SCOPED_TRACE(toRaw(option).toStdString());
        EXPECT_EQ(appLanguageOptionFromRaw(toRaw(option)), option);
        EXPECT_FALSE(displayName(option).isEmpty());
    }
    EXPECT_EQ(toRaw(AppLanguageOption::system), QString());
    EXPECT_EQ(toRaw(AppLanguageOption::zhHans), QStringLiteral("zh-Hans"));
    EXPECT_EQ(toRaw(AppLanguageOption::ptBR), QStringLiteral("pt-BR"));
    EXPECT_EQ(displayName(AppLanguageOption::ptBR), QStringLiteral("Português (Brasil)"));
    EXPECT_EQ(displayName(AppLanguageOption::vi), QStringLiteral("Tiếng Việt"));
    // Raw values are matched by case here too, and an unknown one gives no value instead of
    // falling back to system; the fallback is left to the reader of the setting.
    EXPECT_EQ(appLanguageOptionFromRaw(u"PT-BR"), std::nullopt);
    for (AppAppearanceMode mode : allAppAppearanceModes)
        EXPECT_EQ(appAppearanceModeFromRaw(toRaw(mode)), mode);
    EXPECT_EQ(appAppearanceModeFromRaw(u"Light"), std::nullopt);
}

// The extension peer on the private bus; this process is the application.
class AppPreferencesAcrossProcesses : public AppPreferencesTest
{
protected:
    // The base comes first, because the peer is given m_data as its data folder and so shares one
    // appearance.json with this process. Each side is also told the other's executable, so that
    // both accept the sender of a change.
    void SetUp() override
    {
        AppPreferencesTest::SetUp();
        setTrustedSenderExecutables({ QStringLiteral(IPC_PEER_QUICKLOOK) });
        m_extension = std::make_unique<PeerProcess>(QStringLiteral(IPC_PEER_QUICKLOOK),
            QStringList { QStringLiteral("XDG_DATA_HOME=") + m_data, QStringLiteral("TOLVANE_TEST_TRUSTED=") + QCoreApplication::applicationFilePath() });
        // The peer has to be listening before a test changes anything, or it could miss the first
        // message. A failure here keeps the test body from running.
        ASSERT_TRUE(m_extension->command({ QStringLiteral("listen-appearance") }));
    }

    // The peer goes first, while the store and its folder are still in use. The list of accepted
    // senders belongs to the whole process, so it is emptied for the tests that follow.
    void TearDown() override
    {
        m_extension.reset();
        setTrustedSenderExecutables({});
        AppPreferencesTest::TearDown();
    }

    std::unique_ptr<PeerProcess> m_extension;
};

TEST_F(AppPreferencesAcrossProcesses, ExtensionChangeReachesThePreferencesOnTheGuiThread)
{
    AppPreferences &preferences = make();
    // Optional, so that a signal that never came is not mistaken for one from the wrong thread.
    std::optional<bool> onGuiThread;
    // Connected without a receiver object, so the lambda runs directly in the thread that emits,
    // which is what the test wants to know.
    QObject::connect(&preferences, &AppPreferences::markdownFontSizeChanged, [&] { onGuiThread = QThread::currentThread() == qApp->thread(); });
    ASSERT_TRUE(m_extension->command({ QStringLiteral("save-appearance"), QStringLiteral("sepia"), QStringLiteral("40") }));
    // The extension asked for 40 and 22 arrives, because the store limits the size when it saves.
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return preferences.markdownFontSize() == 22; }));
    EXPECT_EQ(preferences.markdownCanvasTheme(), ReadingCanvasTheme::sepia);
    EXPECT_EQ(onGuiThread, true);
    EXPECT_FALSE(storedContains(QStringLiteral("pref.markdownFontSize"))) << "not written back";

    // The store echoes the change once; the preferences add no second save.
    EXPECT_EQ(m_extension->takeLine(QStringLiteral("appearance\t")), QStringLiteral("sepia:22"));
    // The condition is never true, so this waits out its full time and gives a second save the
    // chance to show up.
    tolvane::test::waitUntil([] { return false; }, 300);
    EXPECT_TRUE(m_extension->takeAll(QStringLiteral("appearance\t")).isEmpty());
}

TEST_F(AppPreferencesAcrossProcesses, ApplicationChangeReachesTheExtension)
{
    AppPreferences &preferences = make();
    preferences.setMarkdownCanvasTheme(ReadingCanvasTheme::green);
    // Theme and size travel together, so the default size 15 comes along with the new theme. The
    // size 30 set next reaches the extension as 22.
    EXPECT_EQ(m_extension->takeLine(QStringLiteral("appearance\t")), QStringLiteral("green:15"));
    preferences.setMarkdownFontSize(30);
    EXPECT_EQ(m_extension->takeLine(QStringLiteral("appearance\t")), QStringLiteral("green:22"));
}

TEST_F(AppPreferencesAcrossProcesses, ChangeArrivingAfterThePreferencesWentIsDropped)
{
    make();
    const QString file = m_data + QStringLiteral("/" TOLVANE_APP_GROUP_ID "/appearance.json");
    ASSERT_TRUE(m_extension->command({ QStringLiteral("save-appearance"), QStringLiteral("green"), QStringLiteral("19") }));
    // Without running the event loop: the store writes the file, then queues the hop to this thread.
    for (int i = 0; i < 500 && !QFile(file).exists(); ++i)
        QThread::msleep(10);
    // The file appears before the call to this thread is queued, so its existence alone is not
    // enough; the pause leaves time for the queueing.
    QThread::msleep(200);
    // Destroyed while the call is still waiting, as no events have run since the save. Processing
    // them afterwards must not reach the preferences that are gone, while the store still gives
    // the new size.
    m_preferences.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_store->load().fontSize, 19);
}

} // namespace
