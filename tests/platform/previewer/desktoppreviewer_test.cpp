/*
 * Runs DesktopPreviewer against a private session bus, with a separate fake program playing the
 * previewer. Calls reach the fake over the bus and come back to the test as lines on its standard
 * output, while commands go to it through standard input. The tests wait on conditions with
 * waitUntil, since replies, signals and process output arrive asynchronously. The bus and its one
 * activatable service have to be set up before a test connects.
 */
#include "platform/previewer/desktoppreviewer.h"

#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

using tolvane::platform::DesktopPreviewer;
using tolvane::platform::PreviewerDirection;
using tolvane::test::waitUntil;

namespace {

// A previewer the bus knows how to start, whose program dies at once, as
// gnome-sushi does when it cannot start (the bus answers Spawn.ChildSignaled).
const QString dyingService = QStringLiteral("org.example.DyingPreviewer");

} // namespace

// The service file is written first and the bus started last, so that the bus finds the dying
// service as activatable. QDBusConnection::sessionBus() connects on first use and keeps that
// connection, so this has to come before any use of it.
void tolvaneTestBeforeApplication()
{
    // The private bus reads the services folder under XDG_DATA_HOME when it starts.
    const QString services = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/dbus-1/services");
    QDir().mkpath(services);
    // The shell replaces $$ with its own process id, so it kills itself with SIGSEGV before
    // anything can claim the name.
    tolvane::test::writeFile(services + QLatin1Char('/') + dyingService + QStringLiteral(".service"),
        "[D-BUS Service]\nName=" + dyingService.toUtf8() + "\nExec=/bin/sh -c 'kill -SEGV $$'\n");
    tolvane::test::startPrivateSessionBus();
}

namespace {

// The fake previewer program, its printed calls collected line by line.
class FakePreviewer
{
public:
    // Blocks until the program prints "ready" or 15 seconds pass. A timeout only leaves ready
    // false; connectedPreviewer turns that into a test failure.
    explicit FakePreviewer(const QStringList &options = {})
    {
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            // Output can arrive in pieces, so an unfinished line stays in the process's buffer
            // until its newline comes.
            while (process.canReadLine())
                lines << QString::fromUtf8(process.readLine()).trimmed();
        });
        process.start(QStringLiteral(FAKE_PREVIEWER), options);
        ready = waitUntil([this] { return lines.contains(QStringLiteral("ready")); }, 15000);
        // Dropped so that lines holds just the calls, which tests count and compare as a whole.
        lines.removeAll(QStringLiteral("ready"));
    }
    // Members are destroyed in reverse order, lines before process, so the process has to end
    // here, while its output handler can still append to lines.
    ~FakePreviewer() { stop(); }

    // May be called twice: a test can stop the fake early, and the destructor then returns at the
    // first check.
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished();
    }

    void send(const QByteArray &command) { process.write(command + '\n'); }

    QProcess process;
    QStringList lines;
    bool ready = false;
};

// A previewer client whose bus has answered, with the owner known.
std::unique_ptr<DesktopPreviewer> connectedPreviewer(const FakePreviewer &fake)
{
    auto previewer = std::make_unique<DesktopPreviewer>();
    EXPECT_TRUE(fake.ready);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns one. A failure is recorded and the test goes on with the
    // previewer as it is.
    EXPECT_TRUE(waitUntil([&] { return previewer->hasAnswered() && !previewer->owner().isEmpty(); }, 10000));
    return previewer;
}

TEST(DesktopPreviewer, ShowFileNamesTheParentWindowAndVisibleFollowsTheAnnouncements)
{
    FakePreviewer fake;
    auto previewer = connectedPreviewer(fake);
    EXPECT_TRUE(previewer->isAvailable());
    EXPECT_FALSE(previewer->isVisible());
    // The space and the '#' both need encoding: a bare space would break the split below, and a
    // bare '#' would start a URL fragment and cut the path to "/a b".
    const QString path = tolvane::test::makeTempDir() + QStringLiteral("/a b#1.bin");
    previewer->showFile(QUrl::fromLocalFile(path), 0x2a00003);
    ASSERT_TRUE(waitUntil([&] { return previewer->isVisible(); }));
    // Guards the index below as well as checking that one show makes exactly one call.
    ASSERT_EQ(fake.lines.size(), 1);
    const QStringList call = fake.lines[0].split(QLatin1Char(' '));
    ASSERT_EQ(call.size(), 4) << "the URI is encoded: no bare space in it";
    EXPECT_EQ(call[0], QStringLiteral("ShowFile"));
    EXPECT_EQ(QUrl(call[1]).toLocalFile(), path);
    // The window id 0x2a00003 travels as hexadecimal digits without the 0x prefix.
    EXPECT_EQ(call[2], QStringLiteral("x11:2a00003"));
    EXPECT_EQ(call[3], QStringLiteral("false")) << "a second call replaces the file instead of closing";

    previewer->close();
    ASSERT_TRUE(waitUntil([&] { return !previewer->isVisible(); }));
    EXPECT_EQ(fake.lines.last(), QStringLiteral("Close"));
}

TEST(DesktopPreviewer, ARefusedCloseAsksTheWindowManagerToCloseTheOwnersWindows)
{
    FakePreviewer fake({ QStringLiteral("--refuse-close") });
    auto previewer = connectedPreviewer(fake);
    QList<qint64> closedPids;
    // Replaces the closer with one that only records the process id, so the fallback can be
    // observed without a window manager.
    previewer->setWindowCloser([&](qint64 pid) { closedPids << pid; });
    previewer->close();
    ASSERT_TRUE(waitUntil([&] { return !closedPids.isEmpty(); }));
    // The id has to be that of the process owning the bus name, which here is the fake itself, and
    // it is asked for once.
    EXPECT_EQ(closedPids, QList<qint64> { fake.process.processId() });
    EXPECT_EQ(fake.lines, QStringList { "Close" });
}

TEST(DesktopPreviewer, AnAcceptedCloseNeedsNoFallback)
{
    FakePreviewer fake;
    auto previewer = connectedPreviewer(fake);
    int fallbacks = 0;
    previewer->setWindowCloser([&](qint64) { ++fallbacks; });
    previewer->close();
    ASSERT_TRUE(waitUntil([&] { return fake.lines.contains(QStringLiteral("Close")); }));
    // A round trip after the reply: the fallback would have been asked for by now.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    // The blocking call above does not run the event loop, so whatever arrived meanwhile is
    // handled here, before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(fallbacks, 0);
}

TEST(DesktopPreviewer, SignalsCountOnlyFromTheNamesOwner)
{
    FakePreviewer fake({ QStringLiteral("--never-show") });
    auto previewer = connectedPreviewer(fake);
    QList<PreviewerDirection> directions;
    QObject::connect(previewer.get(), &DesktopPreviewer::selectionEvent, [&](PreviewerDirection direction) { directions << direction; });

    // A second connection under its own name gets its own unique bus name, so its signals carry a
    // different sender than the fake's while path, interface and member match.
    QDBusConnection impostor = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));
    ASSERT_TRUE(impostor.isConnected());
    QDBusMessage visible = QDBusMessage::createSignal(
        QLatin1String(DesktopPreviewer::objectPath), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    visible << QLatin1String(DesktopPreviewer::interfaceName) << QVariantMap { { QStringLiteral("Visible"), QVariant::fromValue(QDBusVariant(true)) } }
            << QStringList();
    impostor.send(visible);
    QDBusMessage selection = QDBusMessage::createSignal(
        QLatin1String(DesktopPreviewer::objectPath), QLatin1String(DesktopPreviewer::interfaceName), QStringLiteral("SelectionEvent"));
    selection << QVariant::fromValue(quint16(5));
    impostor.send(selection);
    // The bus handles one connection's messages in order, so this reply means both forged signals
    // have been passed on before the fake is told to send its own.
    impostor.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));

    fake.send("select 3");
    ASSERT_TRUE(waitUntil([&] { return !directions.isEmpty(); }));
    // Comparing the whole list shows that the fake's 3 arrived as down and that the impostor's 5,
    // sent earlier, added no entry.
    EXPECT_EQ(directions, QList<PreviewerDirection> { PreviewerDirection::down });
    // Nothing here calls showFile, so a visible state would mean the impostor's signal had been
    // believed.
    EXPECT_FALSE(previewer->isVisible());
    QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));
}

TEST(DesktopPreviewer, APreviewerThatQuitsIsNoLongerVisible)
{
    FakePreviewer fake;
    auto previewer = connectedPreviewer(fake);
    previewer->showFile(QUrl::fromLocalFile(QStringLiteral("/tmp/x.bin")), 0);
    ASSERT_TRUE(waitUntil([&] { return previewer->isVisible(); }));
    // A killed process cannot announce that it is hidden, so the client has to learn it from the
    // bus name losing its owner.
    fake.stop();
    EXPECT_TRUE(waitUntil([&] { return !previewer->isVisible() && previewer->owner().isEmpty(); }));
}

TEST(DesktopPreviewer, APreviewerThatCannotStartReportsTheFailedShow)
{
    // connectedPreviewer does not fit here: it waits for an owner, and this name never gets one.
    // Availability rests on the service file alone, and showFile makes the bus try to start the
    // program.
    DesktopPreviewer previewer(QDBusConnection::sessionBus(), dyingService);
    ASSERT_TRUE(waitUntil([&] { return previewer.hasAnswered(); }));
    ASSERT_TRUE(previewer.isAvailable()) << "activatable";
    bool failed = false;
    previewer.showFile(QUrl::fromLocalFile(QStringLiteral("/tmp/x.bin")), 0, [&] { failed = true; });
    EXPECT_TRUE(waitUntil([&] { return failed; }, 20000));
    EXPECT_FALSE(previewer.isVisible());
}

TEST(DesktopPreviewer, AShownFileReportsNoFailure)
{
    FakePreviewer fake;
    auto previewer = connectedPreviewer(fake);
    bool failed = false;
    previewer->showFile(QUrl::fromLocalFile(QStringLiteral("/tmp/x.bin")), 0, [&] { failed = true; });
    ASSERT_TRUE(waitUntil([&] { return previewer->isVisible(); }));
    // A round trip after the reply: a failure would have been reported by now.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(failed);
}

TEST(DesktopPreviewer, ANameNobodyOwnsOrActivatesIsUnavailable)
{
    DesktopPreviewer previewer(QDBusConnection::sessionBus(), QStringLiteral("org.example.NoSuchPreviewer"));
    // Without this wait, a false below could just mean that the bus had not answered yet.
    ASSERT_TRUE(waitUntil([&] { return previewer.hasAnswered(); }));
    EXPECT_FALSE(previewer.isAvailable());
}

} // namespace
