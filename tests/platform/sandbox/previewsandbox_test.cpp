#include "platform/sandbox/previewsandbox.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::platform;

TEST(BubblewrapCommand, WritesParentsFirstAndEndsWithTheProgram)
{
    BubblewrapCommand command;
    command.writable(QStringLiteral("/home/u/.local/share/box")).readOnly(QStringLiteral("/home/u/Downloads")).tmpfs(QStringLiteral("/home/u"), 0700);
    command.setEnvironment(QStringLiteral("HOME"), QStringLiteral("/home/u"));
    const QStringList arguments = command.arguments(QStringLiteral("/usr/bin/true"), { QStringLiteral("--x") });

    for (const char *flag : { "--unshare-all", "--die-with-parent", "--new-session", "--clearenv" })
        EXPECT_TRUE(arguments.contains(QLatin1String(flag))) << flag;
    const qsizetype tmpfs = arguments.indexOf(QStringLiteral("/home/u")) - 1;
    const qsizetype downloads = arguments.indexOf(QStringLiteral("/home/u/Downloads"));
    const qsizetype box = arguments.indexOf(QStringLiteral("/home/u/.local/share/box"));
    ASSERT_GE(tmpfs, 2);
    EXPECT_EQ(arguments[tmpfs], QStringLiteral("--tmpfs"));
    EXPECT_EQ(arguments[tmpfs - 2], QStringLiteral("--perms"));
    EXPECT_EQ(arguments[tmpfs - 1], QStringLiteral("0700"));
    // The tmpfs would hide what was bound into it before.
    EXPECT_LT(tmpfs, downloads);
    EXPECT_LT(downloads, box);
    EXPECT_EQ(arguments[downloads - 1], QStringLiteral("--ro-bind"));
    EXPECT_EQ(arguments[box - 1], QStringLiteral("--bind"));
    EXPECT_EQ(arguments.mid(arguments.size() - 3), (QStringList { QStringLiteral("--"), QStringLiteral("/usr/bin/true"), QStringLiteral("--x") }));
}

TEST(PreviewSandbox, DisplayAndBusAddressesGiveTheirSocketPaths)
{
    const std::pair<QString, QString> displays[] = {
        { QStringLiteral(":0"), QStringLiteral("/tmp/.X11-unix/X0") },
        { QStringLiteral(":12.0"), QStringLiteral("/tmp/.X11-unix/X12") },
        { QStringLiteral("unix:3"), QStringLiteral("/tmp/.X11-unix/X3") },
        { QStringLiteral("remote:0"), QString() },
        { QStringLiteral(":0/../../etc"), QString() },
        { QString(), QString() },
    };
    for (const auto &[display, socket] : displays)
        EXPECT_EQ(x11SocketPath(display), socket) << display.toStdString();
    EXPECT_EQ(unixSocketPath(QStringLiteral("unix:path=/run/user/1000/at-spi/bus_0,guid=ab")), QStringLiteral("/run/user/1000/at-spi/bus_0"));
    EXPECT_EQ(unixSocketPath(QStringLiteral("unix:abstract=/tmp/dbus-x,guid=1")), QString());
    EXPECT_EQ(unixSocketPath(QStringLiteral("tcp:host=localhost,port=1")), QString());
}

// Runs a shell inside the preview sandbox and reads what it could reach.
TEST(PreviewSandbox, ThePreviewReadsOnlyItsFolderAndReachesNothing)
{
    if (!BubblewrapCommand::isUsable())
        GTEST_SKIP() << "bwrap cannot make its namespaces here";
    const QString root = test::makeUnprivilegedTempDir();
    const QString folder = root + QStringLiteral("/Downloads");
    const QString file = folder + QStringLiteral("/notes.txt");
    const QString outside = root + QStringLiteral("/private/secret.txt");
    const QString container = root + QStringLiteral("/home/.local/share/io.brevix.Brevix.QuickLook");
    test::writeFile(file, "hello");
    test::writeFile(outside, "secret");
    QDir().mkpath(container);

    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    PreviewSandboxPaths paths;
    paths.file = file;
    paths.extensionContainer = container;
    paths.home = root + QStringLiteral("/home");
    paths.runtimeDirectory = root + QStringLiteral("/runtime");
    QDir().mkpath(paths.runtimeDirectory);
    const QString bus = unixSocketPath(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));

    const QString script = QStringLiteral(R"(
        cat "$1" >/dev/null 2>&1 && echo file=readable || echo file=blocked
        cat "$2" >/dev/null 2>&1 && echo outside=readable || echo outside=blocked
        touch "$3/new" 2>/dev/null && echo folder=writable || echo folder=readonly
        echo kept > "$4/kept" 2>/dev/null && echo container=written || echo container=failed
        [ -n "$5" ] && [ -e "$5" ] && echo bus=present || echo bus=absent
        [ -z "$DBUS_SESSION_BUS_ADDRESS" ] && echo busvar=cleared || echo busvar=set
        n=0; for p in /proc/[0-9]*; do n=$((n + 1)); done; echo procs=$n
        (echo x > /dev/tcp/127.0.0.1/$6) 2>/dev/null && echo loopback=reached || echo loopback=refused
    )");
    QProcess shell;
    shell.start(BubblewrapCommand::executable(),
                previewSandbox(paths).arguments(QStringLiteral("/usr/bin/bash"),
                                                { QStringLiteral("-c"), script, QStringLiteral("probe"), file, outside, folder, container, bus, QString::number(server.serverPort()) }));
    ASSERT_TRUE(shell.waitForFinished(30000));
    const QString output = QString::fromUtf8(shell.readAllStandardOutput());
    SCOPED_TRACE(output.toStdString() + shell.readAllStandardError().toStdString());

    EXPECT_TRUE(output.contains(QLatin1String("file=readable")));
    EXPECT_TRUE(output.contains(QLatin1String("outside=blocked")));
    EXPECT_TRUE(output.contains(QLatin1String("folder=readonly")));
    EXPECT_TRUE(output.contains(QLatin1String("container=written")));
    EXPECT_TRUE(output.contains(QLatin1String("bus=absent")));
    EXPECT_TRUE(output.contains(QLatin1String("busvar=cleared")));
    // bwrap's own init and the shell: nothing from outside.
    const qsizetype at = output.indexOf(QLatin1String("procs="));
    ASSERT_GE(at, 0);
    EXPECT_LE(output.mid(at + 6).section(QLatin1Char('\n'), 0, 0).toInt(), 2);
    EXPECT_TRUE(output.contains(QLatin1String("loopback=refused")));
    EXPECT_FALSE(server.waitForNewConnection(200));
    // Kept on the real file system, and nothing else was written.
    EXPECT_TRUE(QFile::exists(container + QStringLiteral("/kept")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/new")));
}
