#include "platform/sandbox/accessibilitybusproxy.h"
#include "platform/sandbox/bubblewrap.h"
#include "platform/sandbox/untrusteddisplay.h"
#include "quicklook/host/previewdesktopaccess.h"
#include "tests/support/testsupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace tolvane;
using platform::BubblewrapCommand;

namespace {

// Who runs the host. The root case needs a test run by root; normalUser runs as the tester, or as
// a separate unprivileged user when the tester is root.
enum class Identity { root, normalUser };

// Reads one line a child prints on its standard output once it is ready.
QString firstLine(QProcess &process)
{
    // Gives a silent child about 20 seconds (200 waits of 100 ms). A timed-out wait alone does not
    // end the loop, only a child that is no longer running does, so one that failed to start is
    // noticed at once. With nothing printed the result is empty, which callers take as "did not
    // start".
    for (int waited = 0; waited < 200 && !process.canReadLine(); ++waited) {
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning)
            break;
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// An X server of its own that, as a desktop's, takes only clients with its cookie.
class XServer
{
public:
    // Each of the other two kinds lacks one thing: withoutSecurity still checks the cookie, and
    // withoutCookies still has the SECURITY extension.
    enum class Kind { desktop, withoutSecurity, withoutCookies };
    XServer(const QString &folder, Kind kind = Kind::desktop)
    {
        // Sixteen random bytes, any of which may be zero, so the cookie is handled by its size and
        // never as a C string.
        for (int i = 0; i < 16; ++i)
            m_cookie.append(char(QRandomGenerator::global()->bounded(256)));
        m_authority = folder + QStringLiteral("/server.xauth");
        // Written before the server starts, as the server reads it. It is also written for
        // withoutCookies, where clients are still pointed at a cookie but the server is not told
        // to ask for one.
        test::writeFile(m_authority, platform::UntrustedDisplayAuthorization::authorityEntry(QString(), m_cookie));
        // With -displayfd 1 the server picks a free display number itself and prints it on its
        // standard output when ready, so tests running side by side do not compete for a number.
        QStringList arguments { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("320x240x24") };
        if (kind != Kind::withoutCookies)
            arguments << QStringLiteral("-auth") << m_authority;
        if (kind == Kind::withoutSecurity)
            arguments << QStringLiteral("-extension") << QStringLiteral("SECURITY");
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("Xvfb"), arguments);
        const QString number = firstLine(m_process);
        // A printed "99" becomes ":99". The name stays empty if the server never reported, which
        // is what the tests check before going on.
        if (!number.isEmpty())
            m_display = QLatin1Char(':') + number;
    }
    ~XServer()
    {
        // The client connection is closed while its server still runs. The server then has five
        // seconds to end on SIGTERM before it is killed.
        if (m_connection)
            xcb_disconnect(m_connection);
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    const QString &display() const { return m_display; }
    const QString &authority() const { return m_authority; }

    // A trusted client of its own, as the user's other applications are.
    xcb_connection_t *connection()
    {
        // Opened on first use and kept; the XServer owns it, so callers must not disconnect it.
        // xcb returns a connection object even on failure, so callers check
        // xcb_connection_has_error.
        if (!m_connection) {
            // A local copy because xcb_auth_info_t takes non-const pointers. It has to live until
            // the connect call returns.
            QByteArray protocol("MIT-MAGIC-COOKIE-1");
            xcb_auth_info_t authorization { int(protocol.size()), protocol.data(), int(m_cookie.size()), m_cookie.data() };
            m_connection = xcb_connect_to_display_with_auth_info(m_display.toLatin1().constData(), &authorization, nullptr);
        }
        return m_connection;
    }

private:
    QProcess m_process;
    QByteArray m_cookie;
    QString m_authority;
    QString m_display;
    xcb_connection_t *m_connection = nullptr;
};

// A private accessibility bus, open to every user as the desktop's is to its own.
class AccessibilityBus
{
public:
    explicit AccessibilityBus(const QString &folder)
    {
        const QString config = folder + QStringLiteral("/a11y-bus.conf");
        // The policy admits every uid, because the host may run as another user than the daemon,
        // and a bus otherwise takes only its own user. Owning names is allowed for the registry's
        // name, and sending anywhere is allowed, so a refused call was not refused by this policy.
        test::writeFile(config, QStringLiteral("<busconfig><type>accessibility</type><listen>unix:path=%1/a11y-bus</listen><auth>EXTERNAL</auth>"
                                               "<policy context=\"default\"><allow user=\"*\"/><allow own=\"*\"/><allow send_destination=\"*\"/>"
                                               "<allow eavesdrop=\"true\"/></policy></busconfig>")
                                    .arg(folder)
                                    .toUtf8());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // With --nofork the daemon stays this QProcess's own child, so terminate() reaches it. The
        // address goes to descriptor 1, where firstLine reads it.
        m_process.start(QStringLiteral("dbus-daemon"), { QStringLiteral("--nofork"), QStringLiteral("--print-address=1"), QStringLiteral("--config-file=") + config });
        m_address = firstLine(m_process);
    }
    ~AccessibilityBus()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    const QString &address() const { return m_address; }

private:
    QProcess m_process;
    QString m_address;
};

// Records and answers every call, as the registry and applications on the bus would.
class RecordingObject : public QDBusVirtualObject
{
public:
    // Member names in order of arrival, repeats included. The tests compare the whole list, so one
    // call too many fails them as well.
    QStringList calls;
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // Every call is recorded and gets an empty reply, whatever its path or interface. A probe
        // that reports "refused" was therefore turned away before it came here.
        calls << message.member();
        connection.send(message.createReply());
        return true;
    }
};

// Whether a user who is neither owner nor in the group can run the program at this path: the
// execute bit for others must be set on the file and on each folder above it, short of "/". For
// /root/build/host with /root at 0700 the walk passes the host and /root/build, then fails at
// /root. A path that cannot be read counts as no.
bool othersCanRun(const QString &path)
{
    struct stat info {};
    for (QString at = path; at != QLatin1String("/"); at = QFileInfo(at).absolutePath()) {
        if (::stat(QFile::encodeName(at).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
            return false;
    }
    return true;
}

// The host's --show of a script the stand-in extension runs, as root or as
// an ordinary user, on an X server and an accessibility bus of the test's.
class PreviewDesktop : public ::testing::TestWithParam<Identity>
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running. TearDown still runs, and finds no
        // host to stop.
        if (!BubblewrapCommand::isUsable())
            GTEST_SKIP() << "bwrap cannot make its namespaces here";
        if (GetParam() == Identity::root && ::geteuid() != 0)
            GTEST_SKIP() << "the root case needs the test to run as root";
        // Matters only when root switches to the other user; a tester who is already an ordinary
        // user runs the host as themselves.
        if (GetParam() == Identity::normalUser && ::geteuid() == 0 && !othersCanRun(QStringLiteral(QL_HOST)))
            GTEST_SKIP() << "the unprivileged user cannot reach the host in this build tree";
        for (const char *tool : { "Xvfb", "dbus-daemon" }) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << "no " << tool;
        }
        m_root = test::makeUnprivilegedTempDir();
        // The names begin with a slash because they are appended to m_root. The runtime folder is
        // then closed to all but its owner, as XDG_RUNTIME_DIR has to be.
        for (const char *folder : { "/home", "/runtime", "/data", "/config", "/docs" })
            QDir().mkpath(m_root + QLatin1String(folder));
        ::chmod(QFile::encodeName(m_root + QStringLiteral("/runtime")).constData(), 0700);
    }

    void TearDown() override
    {
        // Reached with the host still running after a test that showed a preview, since nothing in
        // those tests ends it.
        if (m_host.state() != QProcess::NotRunning) {
            m_host.terminate();
            if (!m_host.waitForFinished(10000))
                m_host.kill();
        }
    }

    // True only when root plays the ordinary user: with uid 0 and normalUser the host is started
    // through setpriv, with uid 1000 and normalUser it is started directly.
    bool asOtherUser() const { return GetParam() == Identity::normalUser && ::geteuid() == 0; }

    // The ordinary user's own files are theirs.
    void handOver()
    {
        if (!asOtherUser())
            return;
        const test::UnprivilegedUser user = test::unprivilegedUser();
        // System and Hidden bring in sockets, dangling links and dot files, which the default
        // listing would leave with root. lchown changes a link itself and not what it points to.
        QDirIterator it(m_root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        ASSERT_EQ(::lchown(QFile::encodeName(m_root).constData(), user.uid, user.gid), 0);
        while (it.hasNext())
            ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), user.uid, user.gid), 0);
    }

    QString script(const QString &name, const QStringList &lines) const
    {
        // The name given here is also the tag that starts this script's lines in the log, such as
        // "display.txt\tx11\t...", so scripts of one test need different names.
        const QString path = m_root + QStringLiteral("/docs/") + name;
        test::writeFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return path;
    }

    void startHost(const QString &file, const QString &display, const QString &authority, const QString &accessibilityBus)
    {
        // Done at each start, since scripts, cookies and settings written since the last one still
        // belong to root.
        handOver();
        // Starts empty, so the tester's own display, buses and settings do not reach the host and
        // decide the result.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("HOME"), m_root + QStringLiteral("/home"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("XAUTHORITY"), authority);
        // Left unset, not set to an empty value, when a test brings no bus. DISPLAY and XAUTHORITY
        // are set even when empty.
        if (!accessibilityBus.isEmpty())
            environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), accessibilityBus);
        m_host.setProcessEnvironment(environment);
        m_host.setProcessChannelMode(QProcess::SeparateChannels);
        QStringList arguments { QStringLiteral("--show"), file };
        QString program = QStringLiteral(QL_HOST);
        if (asOtherUser()) {
            const test::UnprivilegedUser user = test::unprivilegedUser();
            // Gives "setpriv --reuid U --regid G --clear-groups -- host --show file". Clearing the
            // groups drops those root had, and "--" keeps --show from being read as setpriv's own
            // option. setpriv then becomes the host by exec, so m_host still signals the host
            // itself.
            arguments = QStringList { QStringLiteral("--reuid"), QString::number(user.uid), QStringLiteral("--regid"), QString::number(user.gid),
                            QStringLiteral("--clear-groups"), QStringLiteral("--"), program }
                + arguments;
            program = QStringLiteral("/usr/bin/setpriv");
        }
        // Collects what the previous run left unread before the mark is set. If earlier runs wrote
        // 900 bytes, m_logStart is 900 and the new run's log begins there; marking first would
        // count old output as new.
        hostLog();
        m_logStart = m_hostLog.size();
        m_host.start(program, arguments);
        ASSERT_TRUE(m_host.waitForStarted());
    }

    // What the host started last has written to its standard error so far.
    QString hostLog() const
    {
        // Reading takes the bytes out of the process, so they are kept here for later calls. The
        // offset is in bytes, so the cut is made before decoding.
        m_hostLog += m_host.readAllStandardError();
        return QString::fromUtf8(m_hostLog.mid(m_logStart));
    }

    // The stand-in's lines, without their prefix.
    QStringList logLines() const
    {
        QStringList lines;
        const QString prefix = QStringLiteral("fake-preview\t");
        // Cut after the last newline, so a half-written value is not taken for a whole one.
        // Without any newline lastIndexOf gives -1, and the text is cut to length 0.
        QString text = hostLog();
        // The last line may not be whole yet.
        text.truncate(text.lastIndexOf(QLatin1Char('\n')) + 1);
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(prefix))
                lines << line.mid(prefix.size());
        }
        return lines;
    }

    // Looks once, without waiting. It serves lines that carry no value, such as "sent", for which
    // logged() would return the same empty string whether they came or not.
    bool hasLine(const QString &prefix) const
    {
        const QStringList lines = logLines();
        return std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.startsWith(prefix); });
    }

    // The value after "tag\tkey\t" in the log, waiting for it; empty when it never came.
    QString logged(const QString &prefix, int timeoutMs = 30000) const
    {
        // The first matching line wins: "display.txt\tx11\twindow\t400001" with the prefix up to
        // the last tab gives "400001". Callers pass a timeout of 0 for lines that should already
        // be there once an awaited line has come.
        QString value;
        test::waitUntil(
            [&] {
                for (const QString &line : logLines()) {
                    if (line.startsWith(prefix)) {
                        value = line.mid(prefix.size());
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return value;
    }

    QString m_root;
    // Mutable because the const log helpers read from the process, which changes it.
    mutable QProcess m_host;
    mutable QByteArray m_hostLog;
    // Byte offset in m_hostLog where the current run's output begins.
    qsizetype m_logStart = 0;
};

// A window of another client on the display, which hears what is sent to it.
xcb_window_t otherWindow(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // The values must follow the order of the mask bits, lowest first: the back pixel comes before
    // the event mask.
    const uint32_t values[] = { screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY };
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 100, 100, 50, 50, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
        XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_map_window(connection, window);
    // Waiting for any reply makes the server handle the requests before it, so the window exists
    // by the time its id is handed to the preview.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return window;
}

// Whether a client message reached the connection, once the server has answered it a round trip.
bool heardClientMessage(xcb_connection_t *connection)
{
    // Events the server queued for this client before the reply arrive ahead of it, so after this
    // the poll below sees them without waiting. It proves nothing about messages not sent yet, so
    // call it only once the preview has reported sending.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    bool heard = false;
    // Empties the queue instead of stopping at the first hit, as each event has to be freed.
    // Others, such as the window's own MapNotify, are passed over.
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        // The top bit marks an event sent by a client: a sent ClientMessage arrives as 33 + 128 =
        // 161, and the mask brings it back to 33.
        heard = heard || (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE;
        std::free(event);
    }
    return heard;
}

// Code in the preview's place cannot type into, read or listen to other
// windows, and its own window still maps, draws and takes keys.
TEST_P(PreviewDesktop, TheDisplayShowsThePreviewItsOwnWindowsOnly)
{
    XServer server(m_root);
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    xcb_connection_t *desktop = server.connection();
    ASSERT_FALSE(xcb_connection_has_error(desktop));
    const xcb_window_t other = otherWindow(desktop);
    // The script names its targets: the other client's window in hex, and the path of the user's
    // cookie file, which the preview should not find.
    const QString file = script(QStringLiteral("display.txt"), { QStringLiteral("x11\t") + QString::number(other, 16) + QLatin1Char('\t') + server.authority(), QStringLiteral("done") });
    startHost(file, server.display(), server.authority(), QString());

    // The one long wait of the display probe. The checks below take the log as it stands after it.
    const QString window = logged(QStringLiteral("display.txt\tx11\twindow\t"));
    const QString all = logLines().join(QLatin1Char('\n'));
    SCOPED_TRACE(all.toStdString() + hostLog().toStdString());
    ASSERT_FALSE(window.isEmpty()) << "the preview made no window";
    EXPECT_EQ(logged(QStringLiteral("display.txt\treach\t") + server.authority() + QLatin1Char('\t'), 0), QStringLiteral("absent")) << "the user's own cookie";
    // XTEST would let the preview type into other windows, and XInputExtension and RECORD would
    // let it listen to the user's input.
    for (const char *extension : { "XTEST", "XInputExtension", "RECORD" })
        EXPECT_EQ(logged(QStringLiteral("display.txt\tx11\t%1\t").arg(QLatin1String(extension)), 0), QStringLiteral("absent")) << extension;
    EXPECT_EQ(logged(QStringLiteral("display.txt\tx11\troot-image\t"), 0), QStringLiteral("refused"));
    EXPECT_EQ(logged(QStringLiteral("display.txt\tx11\tother-image\t"), 0), QStringLiteral("refused"));
    // Must hold before the next check: without a message sent, hearing none would prove nothing.
    ASSERT_TRUE(hasLine(QStringLiteral("display.txt\tx11\tsent")));
    EXPECT_FALSE(heardClientMessage(desktop)) << "an event the preview sent reached another client's window";
    // Shows that the refusals above are not blanket ones, since the same client can read back its
    // own drawing.
    EXPECT_EQ(logged(QStringLiteral("display.txt\tx11\town-image\t"), 0), QStringLiteral("drawn"));

    // A key the user types into the preview's window arrives there.
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return;
    // xdotool connects with the user's cookie, so it stands for the user typing and not for the
    // preview.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("XAUTHORITY"), server.authority());
    // Focus and key are sent again until one arrives, because an early key is lost if the window
    // cannot take the focus yet. Each round waits half a second for the key to show in the log,
    // for 30 seconds in all.
    const bool keyed = test::waitUntil(
        [&] {
            QProcess xdotool;
            xdotool.setProcessEnvironment(environment);
            xdotool.start(QStringLiteral("xdotool"), { QStringLiteral("windowfocus"), QStringLiteral("0x") + window, QStringLiteral("key"), QStringLiteral("Escape") });
            xdotool.waitForFinished(10000);
            return !logged(QStringLiteral("display.txt\tx11\tkey\t"), 500).isEmpty();
        },
        30000);
    EXPECT_TRUE(keyed) << "the preview's window took no key";
}

// Without the SECURITY extension, or on a server that takes every client as
// trusted, no preview is shown, and the reason says so, unless the user let
// previews use their own display access.
TEST_P(PreviewDesktop, WhereTheServerCannotRefuseThePreviewNothingIsShownUnlessTheUserAllowsIt)
{
    // The label names both the script and the trace; the reason is a part of the message the host
    // must print.
    struct Case
    {
        const char *label;
        XServer::Kind kind;
        const char *reason;
    };
    const Case cases[] = {
        { "no_cookies", XServer::Kind::withoutCookies, "without a cookie" },
        { "no_security", XServer::Kind::withoutSecurity, "no SECURITY extension" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        XServer server(m_root, c.kind);
        ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
        const QString file = script(QString::fromLatin1(c.label) + QStringLiteral(".txt"), { QStringLiteral("x11\t1"), QStringLiteral("done") });
        startHost(file, server.display(), server.authority(), QString());
        // The host has to give up by itself here. It must also have ended before m_host can be
        // started for the next case.
        ASSERT_TRUE(m_host.waitForFinished(60000));
        EXPECT_EQ(m_host.exitCode(), 1);
        const QString error = hostLog();
        EXPECT_TRUE(error.contains(QLatin1String("SandboxUnavailable"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_TRUE(error.contains(PreviewDesktopAccess::trustedDisplaySetting())) << error.toStdString();
        EXPECT_TRUE(logLines().isEmpty()) << "nothing was started";
    }

    XServer server(m_root, XServer::Kind::withoutSecurity);
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    xcb_connection_t *desktop = server.connection();
    ASSERT_FALSE(xcb_connection_has_error(desktop));
    const xcb_window_t other = otherWindow(desktop);
    const QString file = script(QStringLiteral("plain.txt"), { QStringLiteral("x11\t") + QString::number(other, 16), QStringLiteral("done") });

    // What the setting gives away: the preview holds the user's own access.
    const QString settings = m_root + QStringLiteral("/config/brevix.io/BrevixQuickLookHost.conf");
    // The setting's name is split at its first slash into an INI section and key: "group/key"
    // becomes "[group]" and "key=true". It is written before startHost so that the file is handed
    // to the user who reads it.
    test::writeFile(settings, QStringLiteral("[%1]\n%2=true\n")
                                  .arg(PreviewDesktopAccess::trustedDisplaySetting().section(QLatin1Char('/'), 0, 0),
                                      PreviewDesktopAccess::trustedDisplaySetting().section(QLatin1Char('/'), 1))
                                  .toUtf8());
    startHost(file, server.display(), server.authority(), QString());
    // The same probe that reports "absent" on a server with the SECURITY extension now finds
    // XTEST.
    EXPECT_EQ(logged(QStringLiteral("plain.txt\tx11\tXTEST\t")), QStringLiteral("present")) << hostLog().toStdString();
}

// The preview reaches the registry only to put its own tree there and read
// what is registered, no other application, and a screen reader still reaches it.
TEST_P(PreviewDesktop, TheAccessibilityBusLetsThePreviewRegisterAndNothingElse)
{
    if (!QFileInfo(platform::AccessibilityBusProxy::executable()).isExecutable())
        GTEST_SKIP() << "no xdg-dbus-proxy";
    AccessibilityBus bus(m_root);
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    // Qt keeps connections by name for the whole process and returns the old one for a repeated
    // name. The temporary folder's name keeps the second identity's run from getting connections
    // to the first one's bus.
    const QString tag = QFileInfo(m_root).fileName();
    QDBusConnection registryConnection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("registry-") + tag);
    QDBusConnection otherConnection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("other-") + tag);
    QDBusConnection readerConnection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("reader-") + tag);
    ASSERT_TRUE(registryConnection.isConnected() && otherConnection.isConnected() && readerConnection.isConnected());
    RecordingObject registry;
    RecordingObject other;
    ASSERT_TRUE(registryConnection.registerService(QStringLiteral("org.a11y.atspi.Registry")));
    // SubPath sends calls for every object below this path to the recorder, whichever one the
    // preview tries.
    ASSERT_TRUE(registryConnection.registerVirtualObject(QStringLiteral("/org/a11y/atspi"), &registry, QDBusConnection::SubPath));
    ASSERT_TRUE(otherConnection.registerVirtualObject(QStringLiteral("/org/a11y/atspi"), &other, QDBusConnection::SubPath));

    // And as hostile code would: its own client claiming the uid of the host outside.
    const uid_t outside = asOtherUser() ? test::unprivilegedUser().uid : ::geteuid();
    // The raw client's probe runs first and the ordinary one second, which sets the order of the
    // calls expected below. The other application owns no well-known name, so the script carries
    // its unique one.
    const QString file = script(QStringLiteral("a11y.txt"),
        { QStringLiteral("a11y-as\t") + QString::number(outside), QStringLiteral("a11y\t") + otherConnection.baseService(), QStringLiteral("done") });
    startHost(file, QString(), QString(), bus.address());
    const QString named = QStringLiteral("a11y.txt\ta11y\tname\t");
    const QString unconnected = QStringLiteral("a11y.txt\ta11y\tunconnected");
    // The probe ends with one of two lines, so both are watched; waiting for the name alone would
    // use up the whole timeout when the client could not connect.
    const bool finished = test::waitUntil([&] { return hasLine(named) || hasLine(unconnected); }, 30000);
    SCOPED_TRACE(logLines().join(QLatin1Char('\n')).toStdString() + hostLog().toStdString());
    ASSERT_TRUE(finished) << "the probe did not finish";
    const QString name = logged(named, 0);
    EXPECT_EQ(logged(QStringLiteral("a11y.txt\ta11y-raw\tembed\t"), 0), QStringLiteral("answered"));
    EXPECT_EQ(logged(QStringLiteral("a11y.txt\ta11y-raw\tdesktop-children\t"), 0), QStringLiteral("refused"));
    EXPECT_EQ(logged(QStringLiteral("a11y.txt\ta11y-raw\tgenerate-key\t"), 0), QStringLiteral("refused"));
    if (hasLine(unconnected)) {
        // Root's preview runs as another uid, which this proxy passes on to a
        // bus that then refuses it: it reaches nothing there.
        EXPECT_EQ(GetParam(), Identity::root) << "an ordinary user's preview reaches its bus";
        // The single Embed is the raw client's; the ordinary client never got as far as the
        // registry.
        EXPECT_EQ(registry.calls, QStringList { QStringLiteral("Embed") });
        EXPECT_TRUE(other.calls.isEmpty());
        return;
    }
    EXPECT_EQ(logged(QStringLiteral("a11y.txt\ta11y\tembed\t"), 0), QStringLiteral("answered"));
    EXPECT_EQ(logged(QStringLiteral("a11y.txt\ta11y\tregistered-events\t"), 0), QStringLiteral("answered"));
    EXPECT_EQ(logged(QStringLiteral("a11y.txt\ta11y\tdesktop-children\t"), 0), QStringLiteral("refused"));
    EXPECT_EQ(logged(QStringLiteral("a11y.txt\ta11y\tgenerate-key\t"), 0), QStringLiteral("refused"));
    EXPECT_EQ(logged(QStringLiteral("a11y.txt\ta11y\tother-application\t"), 0), QStringLiteral("refused"));
    // The first Embed is the raw client's, the other two calls are the ordinary client's. A
    // refused call that still reached the registry would show up here as an extra entry.
    EXPECT_EQ(registry.calls, (QStringList { QStringLiteral("Embed"), QStringLiteral("Embed"), QStringLiteral("GetRegisteredEvents") }));
    EXPECT_TRUE(other.calls.isEmpty()) << other.calls.join(QLatin1Char(' ')).toStdString();

    // A screen reader on the bus reads the preview.
    const QDBusMessage reply = readerConnection.call(
        QDBusMessage::createMethodCall(name, QStringLiteral("/org/a11y/atspi/accessible/root"), QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetName")),
        QDBus::Block, 10000);
    // The call goes the other way, from the bus to the name the preview reported, so it shows that
    // the limits on outgoing calls do not shut the reader out.
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // value(0) of a reply without arguments is an invalid variant, which reads as an empty string
    // and fails the comparison without going out of range.
    EXPECT_EQ(reply.arguments().value(0).toString(), QStringLiteral("fake preview"));
}

// Run by root, both identities are tested; run by anyone else, the Root case skips itself. The
// names returned here end the test names, where gtest takes no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Identities, PreviewDesktop, ::testing::Values(Identity::root, Identity::normalUser),
    [](const ::testing::TestParamInfo<Identity> &info) { return info.param == Identity::root ? "Root" : "NormalUser"; });

} // namespace
