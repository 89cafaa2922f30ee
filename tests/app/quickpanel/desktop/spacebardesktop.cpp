// The space bar in a real Thunar under Xvfb, run by tests/support/desktop-session.sh
// (label "desktop"): the interceptor over the real X11 grab and accessibility
// bus, with a quick panel that only records what it is asked to show.

#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/quickglimpanelcontroller.h"
#include "app/quickpanel/x11interceptorplatform.h"
#include "app/quickpanel/desktopsystempreviewer.h"
#include "platform/previewer/desktoppreviewer.h"
#include "platform/previewer/x11windowrequests.h"
#include "platform/atspi/filemanageraccessibility.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "app/session/documentsession.h"
#include "core/files/pathname.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/support/desktopprobe.h"
#include "tests/support/screencapture.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// The folder that Thunar shows during the run. It is empty when the variable is not set, which the
// fixtures take as the sign to skip.
QString fixture()
{
    return qEnvironmentVariable("DESKTOP_FIXTURE");
}

// Wires the interceptor to the real platform and brings Thunar to the front with its folder open.
// Derived fixtures swap in a real panel or previewer by repointing control and systemPreviewer,
// which must happen before this SetUp() runs.
class SpaceBarDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP() returns from this function, and GoogleTest then leaves out the test body,
        // so nothing below touches a missing display.
        if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        FinderSpaceInterceptor::Services services;
        services.platform = &platform;
        // The pointers are copied here, so repointing control or systemPreviewer afterwards would
        // not reach the interceptor.
        services.control = control;
        services.previewer = systemPreviewer;
        services.scheduler = &QtPanelScheduler::shared();
        services.analytics = analytics.service.get();
        services.guide = &AccessibilityPermissionGuideController::shared();
        services.preference = [this] { return preference; };
        services.setPreference = [this](bool value) { preference = value; };
        interceptor = std::make_unique<FinderSpaceInterceptor>(std::move(services));
        // Trust becomes known some time after construction, so it is awaited first; isTrusted()
        // means little before that.
        ASSERT_TRUE(QTest::qWaitFor([this] { return platform.isTrustKnown(); }, 20000));
        ASSERT_TRUE(platform.isTrusted()) << "X11, XInput 2.2, XTest and the accessibility bus are all here";
        // Set before enabling, so the interceptor reads a preference that is already on.
        preference = true;
        interceptor->setEnabled(true);
        ASSERT_TRUE(interceptor->isTapActive());
        const QString thunar = thunarWindow();
        ASSERT_FALSE(thunar.isEmpty());
        // A busy machine may lose an activation request: ask again until it holds.
        bool active = false;
        for (int attempt = 0; attempt < 10 && !active; ++attempt) {
            xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), thunar });
            // Asks the platform object the interceptor itself uses, not xdotool, so the loop ends
            // when the code under test sees Thunar in front.
            active = QTest::qWaitFor([this] { return platform.frontmost().isFinder(); }, 1000);
        }
        ASSERT_TRUE(active);
        // The window manager hands the keyboard focus over a little after the activation.
        QTest::qWait(500);
        // Thunar titles its window after the folder's path. Comparing the active window's title
        // with this shows both that Thunar is active and that it has not moved to another folder.
        m_folderTitle = QDir::cleanPath(fixture()) + QStringLiteral(" - Thunar");
    }

    // Selects a row in Thunar through the accessibility bus and returns true once reading the
    // selection back gives the same file name, or false after five seconds.
    bool select(const QString &name)
    {
        const qint64 pid = platform.lastFinderWindow().pid;
        return QTest::qWaitFor(
            [&] {
                // Repeated on each poll, as an early request can come before Thunar lists the
                // file. The window title is read anew each time, while the process id stays the
                // same.
                platform::FileManagerAccessibility::shared().selectFile(pid, platform.lastFinderWindow().title, name);
                const auto selected = platform.selectedFinderFileURL(pid);
                return selected && selected->fileName() == name;
            },
            5000);
    }

    // Declared ahead of the interceptor, which is therefore destroyed first and never outlives the
    // platform it points to.
    X11InterceptorPlatform platform;
    // Records calls as strings such as "show notes.txt", which the tests search for. It stays
    // unused when a derived fixture repoints control.
    FakeQuickPanel panel;
    QuickPanelControl *control = &panel;
    FakePreviewer previewer;
    // Starts out at the fake. HandOffDesktop and DyingPreviewerDesktop point it at a real client
    // before the base SetUp() copies it.
    SystemPreviewer *systemPreviewer = &previewer;
    SessionAnalytics analytics;
    bool preference = false;
    std::unique_ptr<FinderSpaceInterceptor> interceptor;
    QString m_folderTitle;
};

// The real panel controller over the same desktop.
class QuickPanelDesktop : public SpaceBarDesktop
{
protected:
    // The controller has to exist before the base SetUp() runs, because the interceptor built
    // there takes its panel from control.
    void SetUp() override
    {
        QuickGlimPanelController::Services services;
        services.finder = &platform;
        services.previewer = systemPreviewer;
        services.scheduler = &QtPanelScheduler::shared();
        services.analytics = analytics.service.get();
        services.isSupported = isQuickPanelSupported;
        services.visibleFrame = [] { return QGuiApplication::primaryScreen()->availableGeometry(); };
        // A plain label stands for the preview, so these tests depend on the panel window and its
        // title, not on rendering a document.
        services.makeContent = [](DocumentSession &, QuickGlimPanelController &) -> QWidget * { return new QLabel(QStringLiteral("preview")); };
        // The interceptor is created later, in the base SetUp(), so the pointer is checked on each
        // call; without one the key counts as not routed.
        services.routeKey = [this](const QKeyEvent &event) { return interceptor && interceptor->routePanelKey(event); };
        services.watchPanelKeys = [this](bool watch) { interceptor->setWatchesPanelKeys(watch); };
        controller = std::make_unique<QuickGlimPanelController>(std::move(services));
        control = controller.get();
        SpaceBarDesktop::SetUp();
    }

    std::unique_ptr<QuickGlimPanelController> controller;
};

TEST_F(QuickPanelDesktop, SpaceShowsThePanelAboveAnActiveThunarAndDownRetitlesIt)
{
    // With the previewer reported as unavailable, what appears after the key press has to come
    // from the panel.
    previewer.available = false;
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeWindowTitle() == m_folderTitle; }, 10000)) << activeWindowTitle().toStdString();
    ASSERT_TRUE(select(QStringLiteral("notes.txt")));
    // Gives the new selection a moment to settle before the key arrives.
    QTest::qWait(300);
    // xdotool sends the key through the X server, so it passes the real grab on its way.
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller->isPanelVisible(); }, 20000));
    QTest::qWait(300);
    EXPECT_EQ(activeWindowTitle(), m_folderTitle) << "Thunar keeps the activation";
    // Thunar's title is the folder's path, so a visible window named exactly after the file can
    // only be the preview.
    EXPECT_FALSE(xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^notes.txt$") }).isEmpty());
    // The picture is optional and is saved only when the variable names a folder.
    const QString shots = qEnvironmentVariable("DESKTOP_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        ScreenCapture().saveScreen(shots + QStringLiteral("/quickpanel-over-thunar.png"));
    // Thunar still has the activation, so the arrow moves its selection on to readme.md, and the
    // panel must follow by changing its title.
    xdotool({ QStringLiteral("key"), QStringLiteral("Down") });
    // How soon the panel follows is the space-press benchmark's to show.
    EXPECT_TRUE(QTest::qWaitFor([this] { return controller->panel()->windowTitle() == QStringLiteral("readme.md"); }, 20000))
        << "the arrow's move reaches the panel";
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    EXPECT_TRUE(QTest::qWaitFor([this] { return !controller->isPanelVisible(); }, 20000)) << "Escape closes the panel";
}

// The real panel and the real previewer client, over the fake previewer program on the session's bus.
class HandOffDesktop : public QuickPanelDesktop
{
protected:
    // Builds from the outside in: the fake program, the client that talks to it, the adapter, and
    // then the panel and interceptor. Each step needs the one before it.
    void SetUp() override
    {
        // Checked here as well as in the base, because a process would otherwise be started before
        // the base got to skip.
        if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        // Connected before the start, so the first line cannot be missed. canReadLine() leaves a
        // half-received line in the buffer until the rest arrives.
        QObject::connect(&fake, &QProcess::readyReadStandardOutput, [this] {
            while (fake.canReadLine())
                fakeCalls << QString::fromUtf8(fake.readLine()).trimmed();
        });
        fake.start(QStringLiteral(FAKE_PREVIEWER), { QStringLiteral("--window") });
        // The program prints this line when it is up. Waiting for it keeps the client from looking
        // at the bus too early.
        ASSERT_TRUE(QTest::qWaitFor([this] { return fakeCalls.contains(QStringLiteral("ready")); }, 10000));
        client = std::make_unique<platform::DesktopPreviewer>();
        // An answer alone is not enough: a non-empty owner means that a running process holds the
        // name.
        ASSERT_TRUE(QTest::qWaitFor([this] { return client->hasAnswered() && !client->owner().isEmpty(); }, 20000));
        desktopPreviewer = std::make_unique<DesktopSystemPreviewer>(*client, platform);
        systemPreviewer = desktopPreviewer.get();
        QuickPanelDesktop::SetUp();
    }

    void TearDown() override
    {
        // TearDown() also runs after a skipped or failed SetUp(), when the process may never have
        // started.
        if (fake.state() != QProcess::NotRunning) {
            fake.kill();
            // Waits for the process to end, so it is gone before the next test starts its own.
            fake.waitForFinished();
        }
    }

    QProcess fake;
    QStringList fakeCalls;
    std::unique_ptr<platform::DesktopPreviewer> client;
    std::unique_ptr<DesktopSystemPreviewer> desktopPreviewer;
};

TEST_F(HandOffDesktop, AnUnknownFileGoesToThePreviewerAndASupportedOneComesBack)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeWindowTitle() == m_folderTitle; }, 10000)) << activeWindowTitle().toStdString();
    ASSERT_TRUE(select(QStringLiteral("notes.txt")));
    QTest::qWait(300);
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller->isPanelVisible(); }, 20000));
    // Thunar's row moves as an arrow would move it; the follow step takes it from there.
    ASSERT_TRUE(select(QStringLiteral("data.bin")));
    // The panel does not handle this file, so the client must ask the previewer for it, and the
    // fake prints the call as a line.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fakeCalls.filter(QStringLiteral("ShowFile")).isEmpty(); }, 20000)) << fakeCalls.join(',').toStdString();
    const QStringList shown = fakeCalls.filter(QStringLiteral("ShowFile"));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("data.bin")));
    // The call carries a parent window handle in its x11: form.
    EXPECT_TRUE(shown[0].contains(QStringLiteral(" x11:"))) << "shown over Thunar's window";
    // Both sides have to agree: the controller is in its handed-off mode and the client has
    // learned that the previewer's window is up.
    EXPECT_TRUE(QTest::qWaitFor([this] { return controller->mode().is(QuickGlimMode::Case::handedOffToSystemQuickLook) && client->isVisible(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !controller->isPanelVisible(); }, 20000)) << "the panel goes once the previewer shows the file";
    // The fake was started with --window, so there is a real window named after the file to find.
    EXPECT_FALSE(xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^data.bin$") }).isEmpty());
    const QString shots = qEnvironmentVariable("DESKTOP_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        ScreenCapture().saveScreen(shots + QStringLiteral("/previewer-over-thunar.png"));

    ASSERT_TRUE(select(QStringLiteral("notes.txt")));
    // Moving back to a file the panel supports has to close the previewer as well as bring the
    // panel back; the two are awaited separately.
    EXPECT_TRUE(QTest::qWaitFor([this] { return fakeCalls.contains(QStringLiteral("Close")); }, 20000)) << fakeCalls.join(',').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return controller->isPanelVisible(); }, 20000)) << "the panel comes back";
    EXPECT_EQ(controller->panel()->windowTitle(), QStringLiteral("notes.txt"));
    EXPECT_EQ(activeWindowTitle(), m_folderTitle);
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    EXPECT_TRUE(QTest::qWaitFor([this] { return !controller->isPanelVisible(); }, 20000));
}

// The desktop's previewer is installed but dies as it starts (the bus answers
// ShowFile with Spawn.ChildSignaled): the space bar goes back to Thunar.
class DyingPreviewerDesktop : public SpaceBarDesktop
{
protected:
    // Registers a service that can be started by name but kills itself, then points a real client
    // at it. All of this comes before the base SetUp(), which copies systemPreviewer.
    void SetUp() override
    {
        if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        // The session bus's data folder, as desktop-session.sh made it beside the fixture (this process has a HOME of its own).
        const QString services = QDir::cleanPath(fixture() + QStringLiteral("/../home/.local/share/dbus-1/services"));
        ASSERT_TRUE(QDir().mkpath(services));
        // The service file makes the name activatable. Its command is a shell that sends itself
        // SIGSEGV, so each activation ends in a crash and no owner appears.
        QFile entry(services + QStringLiteral("/org.example.DyingPreviewer.service"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[D-BUS Service]\nName=org.example.DyingPreviewer\nExec=/bin/sh -c 'kill -SEGV $$'\n");
        entry.close();
        // Makes the bus read its service folders again, so the new name is known before the client
        // asks about it.
        const QDBusMessage reloaded = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
        ASSERT_EQ(reloaded.type(), QDBusMessage::ReplyMessage) << reloaded.errorMessage().toStdString();
        client = std::make_unique<platform::DesktopPreviewer>(QDBusConnection::sessionBus(), QStringLiteral("org.example.DyingPreviewer"));
        // The name counts as available because it can be activated. That it cannot really start
        // comes out only when a file is shown.
        ASSERT_TRUE(QTest::qWaitFor([this] { return client->hasAnswered() && client->isAvailable(); }, 20000));
        desktopPreviewer = std::make_unique<DesktopSystemPreviewer>(*client, platform);
        systemPreviewer = desktopPreviewer.get();
        // A folder the fake panel does not preview: Thunar's own action on it, opening it, shows in its title.
        ASSERT_TRUE(QDir(fixture()).mkpath(QStringLiteral("pack.bin")));
        SpaceBarDesktop::SetUp();
    }

    void TearDown() override { QDir(fixture() + QStringLiteral("/pack.bin")).removeRecursively(); }

    std::unique_ptr<platform::DesktopPreviewer> client;
    std::unique_ptr<DesktopSystemPreviewer> desktopPreviewer;
};

// The key has been held back for a handoff by the time the start fails, so it must be given to
// Thunar afterwards, or the press would be lost.
TEST_F(DyingPreviewerDesktop, SpaceOnAFileThePanelDoesNotShowReachesThunarWhenThePreviewerCannotStart)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeWindowTitle() == m_folderTitle; }, 10000)) << activeWindowTitle().toStdString();
    ASSERT_TRUE(select(QStringLiteral("pack.bin")));
    QTest::qWait(300);
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    // Opening the folder changes Thunar's title to the folder's own path, which proves that the
    // key arrived.
    const QString packTitle = QDir::cleanPath(fixture() + QStringLiteral("/pack.bin")) + QStringLiteral(" - Thunar");
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindowTitle() == packTitle; }, 10000)) << "Thunar opened the folder: " << activeWindowTitle().toStdString();
    // The handoff was begun while the panel was hidden, and the next check makes sure it was ended
    // too and not left pending.
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("handoff pack.bin hidden"))) << panel.calls.join(',').toStdString();
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("endHandoff"))) << panel.calls.join(',').toStdString();
    // Back up for the tests after this one.
    xdotool({ QStringLiteral("key"), QStringLiteral("alt+Up") });
    // Later tests expect the original title, so this one does not end until Thunar is back in the
    // fixture folder.
    EXPECT_TRUE(QTest::qWaitFor([this] { return activeWindowTitle() == m_folderTitle; }, 20000));
}

TEST_F(SpaceBarDesktop, SpaceOnATextFileGoesToThePanelAndThunarOpensNothing)
{
    previewer.available = false;
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeWindowTitle() == m_folderTitle; }, 10000)) << activeWindowTitle().toStdString();
    ASSERT_TRUE(select(QStringLiteral("notes.txt")));
    QTest::qWait(300);
    // The pattern matches any visible window with a title. The same search after the key press
    // must give the same list, so even a window with an unexpected name is noticed.
    const QString windowsBefore = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".") });
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    EXPECT_TRUE(QTest::qWaitFor([this] { return panel.calls.contains(QStringLiteral("show notes.txt")); }, 20000)) << panel.calls.join(',').toStdString();
    // Thunar would need a moment to open something, so comparing at once could pass before the
    // window appeared.
    QTest::qWait(800);
    EXPECT_EQ(xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".") }), windowsBefore)
        << "no window opened";
    EXPECT_EQ(activeWindowTitle(), m_folderTitle);
}

// Thunar shows a name that is not UTF-8 by GLib's display rule with a note;
// the space bar previews the folder's real entry, and Thunar opens nothing.
TEST_F(SpaceBarDesktop, SpaceOnANameThatIsNotUtf8ShowsThatFile)
{
    previewer.available = false;
    // The byte 0xff never occurs in valid UTF-8, so this name cannot pass through a text
    // conversion unchanged.
    const QByteArray odd = QFile::encodeName(fixture()) + "/odd\xff.log";
    QFile file;
    // Created with the raw system call, since a QString path may not carry the odd byte through.
    // QFile takes over the descriptor and closes it.
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    file.write("odd log\n");
    file.close();
    // Runs when the test leaves by a failed assertion too, so the odd entry does not stay in the
    // shared folder.
    const auto removeOdd = qScopeGuard([&odd] { ::unlink(odd.constData()); });
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeWindowTitle() == m_folderTitle; }, 10000)) << activeWindowTitle().toStdString();
    const qint64 pid = platform.lastFinderWindow().pid;
    // Goes from the percent-encoded path to bytes, so %FF comes back as 0xff. Decoding to a
    // QString would lose the byte.
    const auto bytesOf = [](const QUrl &url) { return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()); };
    // Thunar lists the new file once its folder monitor tells it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // select() does not fit here: it expects the selected file's name to equal the text
            // asked for, while Thunar's display text carries a note that is not part of the name.
            platform::FileManagerAccessibility::shared().selectFile(pid, platform.lastFinderWindow().title, QStringLiteral("odd\uFFFD.log (invalid encoding)"));
            const auto selected = platform.selectedFinderFileURL(pid);
            // Compares full paths as bytes, so a selection that merely looks alike on screen does
            // not count.
            return selected && bytesOf(*selected) == odd;
        },
        10000));
    QTest::qWait(300);
    const QString windowsBefore = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".") });
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    // The expected name comes from the same path helpers applied to the raw bytes, so no display
    // form is spelled out here.
    const QString shown = QStringLiteral("show ") + fileName(fileUrlFromNativePath(odd));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.calls.contains(shown); }, 3000)) << panel.calls.join(',').toStdString();
    QTest::qWait(800);
    EXPECT_EQ(xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".") }), windowsBefore)
        << "no window opened";
    EXPECT_EQ(activeWindowTitle(), m_folderTitle);
}

TEST_F(SpaceBarDesktop, SpaceReachesThunarWhileTheGuiThreadIsBlocked)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeWindowTitle() == m_folderTitle; }, 10000)) << activeWindowTitle().toStdString();
    // A folder, because opening it changes Thunar's title and so shows that the key got through.
    ASSERT_TRUE(select(QStringLiteral("sub")));
    QTest::qWait(300);
    // The press has to come from another process, as this thread is about to sleep. It falls about
    // 0.2 s into a sleep of 0.9 s, which leaves some 0.7 s in which nobody here can answer.
    QProcess::startDetached(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("sleep 0.2; xdotool key space") });
    // The GUI thread does not answer; the grab lets the key go on by itself.
    QThread::msleep(900);
    const QString subTitle = QDir::cleanPath(fixture() + QStringLiteral("/sub")) + QStringLiteral(" - Thunar");
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindowTitle() == subTitle; }, 20000)) << activeWindowTitle().toStdString();
    // Lets this thread work off the events that queued up during the sleep, so a belated decision
    // would have had its chance to show the panel.
    QTest::qWait(200);
    EXPECT_TRUE(panel.calls.filter(QStringLiteral("show")).isEmpty()) << "a late decision starts nothing";
}

TEST_F(SpaceBarDesktop, SpaceStillTypesInTheLocationEntry)
{
    // Opens Thunar's location entry, where a space is text and not a request for a preview.
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+l") });
    QTest::qWait(300);
    // The text has a space in the middle, and the pause of 30 ms between keys keeps them apart and
    // in order.
    xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("/tmp/a b") });
    QTest::qWait(300);
    // The entry's content cannot be read directly from here, so it is copied and compared through
    // the clipboard.
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c") });
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == QStringLiteral("/tmp/a b"); }, 20000))
        << QGuiApplication::clipboard()->text().toStdString();
    // Stricter than looking for "show": the panel must not have been called in any way.
    EXPECT_TRUE(panel.calls.isEmpty());
    // Leaves the entry, as later tests use the same Thunar window.
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
}

} // namespace

namespace {

// The real desktop previewer, activated on the session's bus.
TEST(SushiDesktop, ShowFileOpensAWindowNamedAfterTheFileAndCloseRemovesIt)
{
    if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
    // The bus started before the X server: services it starts learn the display here.
    QDBusMessage environment = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    // The bus method takes a string-to-string dictionary. GDK_BACKEND makes the started previewer
    // use X11, where xdotool can find its window.
    QMap<QString, QString> variables { { QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY") }, { QStringLiteral("GDK_BACKEND"), QStringLiteral("x11") } };
    if (qEnvironmentVariableIsSet("XAUTHORITY"))
        variables.insert(QStringLiteral("XAUTHORITY"), qEnvironmentVariable("XAUTHORITY"));
    // Qt can only marshal this map type once it is registered, so this comes before the call is
    // sent.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    environment << QVariant::fromValue(variables);
    const QDBusMessage updated = QDBusConnection::sessionBus().call(environment);
    ASSERT_EQ(updated.type(), QDBusMessage::ReplyMessage) << updated.errorMessage().toStdString();
    // Created after the environment update, so a previewer started on its behalf already knows the
    // display.
    platform::DesktopPreviewer previewer;
    ASSERT_TRUE(QTest::qWaitFor([&] { return previewer.hasAnswered(); }, 20000));
    ASSERT_TRUE(previewer.isAvailable()) << "gnome-sushi is installed (scripts/deps/quickpanel.apt)";
    const auto windowsNamed = [] {
        return xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("notes.txt") });
    };
    previewer.showFile(QUrl::fromLocalFile(fixture() + QStringLiteral("/notes.txt")), 0);
    // The window on the screen and the client's own idea of visibility are awaited separately,
    // since they reach this process by different routes. The same pair is checked after close().
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windowsNamed().isEmpty(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return previewer.isVisible(); }, 20000));
    previewer.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowsNamed().isEmpty(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !previewer.isVisible(); }, 20000));
}

// The accessibility settings start through their desktop file, and the
// guide finds their window by the pid GIO reports, beside which it goes.
TEST(SettingsWindowDesktop, TheStartedSettingsWindowIsFoundByItsPid)
{
    if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
    // The user's own data folder, where desktop files are looked up, so the stub is found under
    // the settings program's name without touching the system.
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile entry(applications + QStringLiteral("/xfce4-accessibility-settings.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Accessibility\nExec=" SETTINGS_WINDOW_STUB "\n");
    entry.close();
    QTemporaryDir reports;
    const QString report = reports.filePath(QStringLiteral("place"));
    // Set before the stub is started, because a child process inherits the environment as it is at
    // that moment.
    qputenv("SETTINGS_STUB_REPORT", report.toLocal8Bit());

    X11InterceptorPlatform platform;
    EXPECT_TRUE(platform.settingsWindows().empty()) << "nothing started yet";
    platform.openAccessibilitySettings();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.settingsProcesses().empty(); }, 10000));
    const qint64 pid = platform.settingsProcesses().front();
    // A new QFileInfo on each poll avoids a cached size. A size above zero means that the stub has
    // been mapped and has written its place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(report).size() > 0; }, 10000));
    QFile placeFile(report);
    ASSERT_TRUE(placeFile.open(QIODevice::ReadOnly));
    // A report such as "120 90 640 480" and a line end gives four parts. The line end stays on the
    // last one, and toInt() ignores trailing white space.
    const QStringList numbers = QString::fromUtf8(placeFile.readAll()).split(QLatin1Char(' '));
    ASSERT_EQ(numbers.size(), 4);
    // The place comes from the stub's report and not from its source, since the window manager may
    // put the window elsewhere.
    const QRect client(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());

    std::vector<QRect> frames;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            frames = platform.settingsWindows();
            return !frames.empty();
        },
        10000));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].contains(client)) << "the frame holds the window and its decorations";
    // The frame may be wider than the window only by its decorations; a bound of 100 pixels rules
    // out a much larger rectangle that merely contains it.
    EXPECT_LT(frames[0].width(), client.width() + 100);
    // Feeds the real frames through the functions that choose the window and work out the guide's
    // place beside it.
    const std::optional<QRect> settings = guideSettingsWindow(frames);
    ASSERT_TRUE(settings);
    QScreen *screen = QGuiApplication::primaryScreen();
    const std::optional<QPoint> origin = guideOriginBeside(*settings, { { screen->geometry(), screen->availableGeometry() } });
    ASSERT_TRUE(origin);
    // The guide starts 12 pixels right of the frame: with x 115 and width 650 that is 777. x +
    // width is used because right() is one less.
    EXPECT_EQ(origin->x(), frames[0].x() + frames[0].width() + 12);

    // Ends the stub's window by process id; its disappearance must then empty the platform's list.
    platform::closeWindowsOfProcess(pid);
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform.settingsWindows().empty(); }, 10000)) << "a closed window is lost";
}

} // namespace
