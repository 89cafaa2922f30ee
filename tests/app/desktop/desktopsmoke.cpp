// The application on a real desktop: one window per file, a second start
// handing over to the first, cascading, ignored links, a forged caller, the
// question before unsaved edits are closed away, and a file in a folder the
// user cannot enter.

#include "tests/support/desktopsession.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

class DesktopSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.isReady()) << "no X server with openbox";
        QDir().mkpath(QStringLiteral(DESKTOP_SCREENSHOT_DIR));
        test::writeFile(m_dir + QStringLiteral("/notes.txt"), "Notes for the desktop test\nsecond line\n");
        test::writeFile(m_dir + QStringLiteral("/b.txt"), "bee\n");
    }

    int runBrevix(const QStringList &arguments)
    {
        int exitCode = -1;
        desktop.run(brevix, arguments, &exitCode, m_dir);
        return exitCode;
    }

    bool waitForWindows(const QString &pattern, int count)
    {
        return DesktopSession::waitFor([&] { return desktop.visibleWindows(pattern).size() == count; }, 15000);
    }

    void shoot(const char *name) { desktop.screenshot(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/") + QLatin1String(name) + QStringLiteral(".png")); }

    QString log() const
    {
        QFile file(m_logFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    DesktopSession desktop;
    QString m_dir = test::makeTempDir();
    QString m_logFile = m_dir + QStringLiteral("/brevix.log");
};

TEST_F(DesktopSmoke, OneInstanceOneWindowPerFileCascadedAndGuarded)
{
    desktop.start(brevix, { QStringLiteral("notes.txt") }, m_dir, m_logFile);
    ASSERT_TRUE(waitForWindows(QStringLiteral("^notes\\.txt$"), 1)) << log().toStdString();
    const QString notes = desktop.visibleWindows(QStringLiteral("^notes\\.txt$")).front();
    QThread::msleep(300);
    shoot("1-notes");

    // Again: the running instance raises the same window, no second one.
    EXPECT_EQ(runBrevix({ QStringLiteral("notes.txt") }), 0);
    QThread::msleep(300);
    EXPECT_EQ(desktop.visibleWindows(QStringLiteral("^notes\\.txt$")).size(), 1);
    EXPECT_EQ(desktop.activeWindow(), notes);

    // A second file: a second window, 22 px down and right.
    EXPECT_EQ(runBrevix({ QStringLiteral("b.txt") }), 0);
    ASSERT_TRUE(waitForWindows(QStringLiteral("^b\\.txt$"), 1));
    const QString b = desktop.visibleWindows(QStringLiteral("^b\\.txt$")).front();
    QThread::msleep(300);
    EXPECT_EQ(desktop.geometry(b).topLeft() - desktop.geometry(notes).topLeft(), QPoint(22, 22));
    shoot("2-second-window");

    // Editing a folder is refused silently.
    EXPECT_EQ(runBrevix({ QStringLiteral("tolvane://edit?path=") + m_dir }), 0);
    QThread::msleep(500);
    EXPECT_EQ(desktop.visibleWindows(QStringLiteral(".")).size(), 2);

    // Another program calling Open is logged and dropped.
    int forgedExit = 0;
    desktop.run(QStringLiteral("gdbus"),
        { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), QStringLiteral("io.brevix.Brevix"), QStringLiteral("--object-path"),
            QStringLiteral("/io/brevix/Brevix"), QStringLiteral("--method"), QStringLiteral("io.brevix.Brevix.Open"),
            QStringLiteral("['file://%1/b.txt', 'file:///etc/hostname']").arg(m_dir), QStringLiteral("/"), QString() },
        &forgedExit);
    EXPECT_NE(forgedExit, 0);
    QThread::msleep(300);
    EXPECT_EQ(desktop.visibleWindows(QStringLiteral(".")).size(), 2);
    EXPECT_TRUE(log().contains(QStringLiteral("untrusted sender"))) << log().toStdString();

    // Unsaved edits: closing asks, and cancelling keeps the window.
    EXPECT_EQ(runBrevix({ QStringLiteral("brevix://edit?path=") + m_dir + QStringLiteral("/notes.txt") }), 0);
    QThread::msleep(300);
    desktop.run(QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QStringLiteral("--sync"), notes });
    desktop.run(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QStringLiteral("--window"), notes, QStringLiteral("200"), QStringLiteral("200"), QStringLiteral("click"),
            QStringLiteral("1") });
    desktop.run(QStringLiteral("xdotool"), { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("edited ") });
    QThread::msleep(300);
    desktop.run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("alt+F4") });
    ASSERT_TRUE(waitForWindows(QStringLiteral("^Brevix$"), 1)) << "no unsaved-changes alert";
    QThread::msleep(300);
    shoot("3-unsaved-alert");
    desktop.run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Escape") });
    ASSERT_TRUE(waitForWindows(QStringLiteral("^Brevix$"), 0));
    QThread::msleep(300);
    EXPECT_EQ(desktop.visibleWindows(QStringLiteral("^notes\\.txt$")).size(), 1);
}

TEST_F(DesktopSmoke, APressOnTheTitleRowMovesTheWindowUnderItsMenuBar)
{
    desktop.start(brevix, { QStringLiteral("notes.txt") }, m_dir, m_logFile);
    ASSERT_TRUE(waitForWindows(QStringLiteral("^notes\\.txt$"), 1)) << log().toStdString();
    const QString window = desktop.visibleWindows(QStringLiteral("^notes\\.txt$")).front();
    QThread::msleep(500);
    const QRect before = desktop.geometry(window);
    auto mouse = [this](const QStringList &arguments) { desktop.run(QStringLiteral("xdotool"), arguments); };
    auto moveTo = [&mouse](QPoint at) { mouse({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) }); };

    // The menu bar's File menu, opened for looking.
    moveTo(before.topLeft() + QPoint(72, 10));
    mouse({ QStringLiteral("click"), QStringLiteral("1") });
    QThread::msleep(400);
    shoot("menu-file");
    mouse({ QStringLiteral("key"), QStringLiteral("Escape") });
    QThread::msleep(200);

    // The title row lies under the menu bar, left of the toolbar; dragging it drags the window.
    const QPoint press = before.topLeft() + QPoint(60, 36);
    moveTo(press);
    mouse({ QStringLiteral("mousedown"), QStringLiteral("1") });
    for (int step = 1; step <= 10; ++step) {
        QThread::msleep(30);
        moveTo(press + QPoint(12 * step, 8 * step));
    }
    mouse({ QStringLiteral("mouseup"), QStringLiteral("1") });
    QThread::msleep(400);
    const QRect after = desktop.geometry(window);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_GT(after.x() - before.x(), 60) << before.x() << " -> " << after.x();
    EXPECT_GT(after.y() - before.y(), 40) << before.y() << " -> " << after.y();
    shoot("moved-by-title-row");
}

// Under root the application runs as the unprivileged user, with a HOME and a
// session bus of its own, since root would read the folder anyway.
TEST_F(DesktopSmoke, AFolderTheUserCannotEnterShowsTheAccessViewAndReopensOnceOpenedUp)
{
    const QString base = test::makeUnprivilegedTempDir();
    const QString locked = base + QStringLiteral("/Private Stuff");
    const QString file = locked + QStringLiteral("/report.txt");
    const QString home = base + QStringLiteral("/home");
    ASSERT_TRUE(QDir().mkpath(locked));
    test::writeFile(file, "The report, readable once the folder opens up.\n");
    const test::UnprivilegedUser user = test::unprivilegedUser();
    const bool root = ::geteuid() == 0;
    QStringList arguments = { QStringLiteral("HOME=") + home, QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
        QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local/share"), QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/.cache"),
        QStringLiteral("XDG_STATE_HOME=") + home + QStringLiteral("/.local/state"), QStringLiteral("XDG_RUNTIME_DIR=") + home + QStringLiteral("/runtime"),
        QStringLiteral("dbus-run-session"), QStringLiteral("--"), brevix, file };
    for (const char *folder : { "", "/.config", "/.local/share", "/.cache", "/.local/state", "/runtime" }) {
        const QString path = home + QLatin1String(folder);
        ASSERT_TRUE(QDir().mkpath(path));
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user.uid, user.gid), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0700), 0);
    }
    // The test sees every open of the file, whoever makes it; the watch is
    // made while the folder is open, since a user who is not root cannot
    // reach the file once it is shut.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(file).constData(), IN_OPEN), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    const auto opened = [watch] {
        char buffer[4096];
        return ::read(watch, buffer, sizeof buffer) > 0;
    };

    QString program = QStringLiteral("env");
    if (root) {
        arguments.prepend(program);
        arguments = QStringList { QStringLiteral("--reuid=%1").arg(user.uid), QStringLiteral("--regid=%1").arg(user.gid), QStringLiteral("--clear-groups") }
            + arguments;
        program = QStringLiteral("setpriv");
    }
    desktop.start(program, arguments, base, m_logFile);
    const QString title = QStringLiteral("^report\\.txt$");
    ASSERT_TRUE(waitForWindows(title, 1)) << log().toStdString();
    const QString window = desktop.visibleWindows(title).front();
    QThread::msleep(800);
    const QImage before = desktop.window(window);
    before.save(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/folder-access-denied.png"));
    EXPECT_FALSE(opened()) << "the file was read through a folder the user cannot enter";

    // Opened up: the view's polling reopens the file within about a second.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0755), 0);
    const bool reopened = DesktopSession::waitFor(opened, 20000);
    ::close(watch);
    ASSERT_TRUE(reopened) << log().toStdString();
    QThread::msleep(800);
    const QImage after = desktop.window(window);
    after.save(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/folder-access-reopened.png"));
    ASSERT_FALSE(before.isNull());
    EXPECT_NE(before, after) << "the window still shows what it showed while the folder was closed";
}

} // namespace
} // namespace tolvane
