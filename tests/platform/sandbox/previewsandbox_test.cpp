/*
 * Checks the bubblewrap command line that confines a preview, first as plain argument lists and
 * path answers, then by running programs inside it. One test runs a shell in the sandbox; the
 * parameterised ones run a probe program as root and as an ordinary user, and look up its
 * tab-separated lines in a map. Their fixture prepares the paths, the listening socket and the
 * system call filter. Each test then creates its files, hands them over to the user the sandbox
 * runs as, and only after that starts the probe. Cases the machine cannot run are skipped, not
 * failed.
 */
#include "platform/sandbox/previewlimits.h"
#include "platform/sandbox/previewsandbox.h"
#include "platform/sandbox/seccompfilter.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tolvane;
using namespace tolvane::platform;

TEST(BubblewrapCommand, WritesParentsFirstAndEndsWithTheProgram)
{
    BubblewrapCommand command;
    // The deepest path is added first and its parent last, so arguments kept in the order of the
    // calls would fail the checks on order below.
    command.writable(QStringLiteral("/home/u/.local/share/box")).readOnly(QStringLiteral("/home/u/Downloads")).tmpfs(QStringLiteral("/home/u"), 0700);
    command.setEnvironment(QStringLiteral("HOME"), QStringLiteral("/home/u"));
    const QStringList arguments = command.arguments(QStringLiteral("/usr/bin/true"), { QStringLiteral("--x") });

    for (const char *flag : { "--unshare-all", "--die-with-parent", "--new-session", "--clearenv" })
        EXPECT_TRUE(arguments.contains(QLatin1String(flag))) << flag;
    // HOME has the same value as the tmpfs target, so the check on the word before it also proves
    // that the first match is the mount and not the variable.
    const qsizetype tmpfs = arguments.indexOf(QStringLiteral("/home/u")) - 1;
    const qsizetype downloads = arguments.indexOf(QStringLiteral("/home/u/Downloads"));
    const qsizetype box = arguments.indexOf(QStringLiteral("/home/u/.local/share/box"));
    // The checks below read two places before this index. A missing "/home/u" gives -2 and stops
    // here too, before anything is read out of range.
    ASSERT_GE(tmpfs, 2);
    EXPECT_EQ(arguments[tmpfs], QStringLiteral("--tmpfs"));
    EXPECT_EQ(arguments[tmpfs - 2], QStringLiteral("--perms"));
    EXPECT_EQ(arguments[tmpfs - 1], QStringLiteral("0700"));
    // The tmpfs would hide what was bound into it before.
    EXPECT_LT(tmpfs, downloads);
    EXPECT_LT(downloads, box);
    EXPECT_EQ(arguments[downloads - 1], QStringLiteral("--ro-bind"));
    EXPECT_EQ(arguments[box - 1], QStringLiteral("--bind"));
    // "--" ends bwrap's own options, so "--x" reaches the program instead of being read by bwrap.
    EXPECT_EQ(arguments.mid(arguments.size() - 3), (QStringList { QStringLiteral("--"), QStringLiteral("/usr/bin/true"), QStringLiteral("--x") }));
}

TEST(PreviewSandbox, DisplayAndBusAddressesGiveTheirSocketPaths)
{
    // An empty result means there is no local socket to bind. The screen number is dropped, so
    // ":12.0" gives X12. A display with a host name has no socket here, and text after the number
    // such as "/../../etc" must not lead out of the socket folder.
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
    // Only the path counts: the guid after the comma is cut off. Abstract and TCP addresses name
    // no file, so both give an empty string.
    EXPECT_EQ(unixSocketPath(QStringLiteral("unix:path=/run/user/1000/at-spi/bus_0,guid=ab")), QStringLiteral("/run/user/1000/at-spi/bus_0"));
    EXPECT_EQ(unixSocketPath(QStringLiteral("unix:abstract=/tmp/dbus-x,guid=1")), QString());
    EXPECT_EQ(unixSocketPath(QStringLiteral("tcp:host=localhost,port=1")), QString());
}

// Nothing a preview writes outlives it: no folder is bound writable, and every
// in-memory folder it can write has a size.
TEST(PreviewSandbox, KeepsNothingWrittenAndBoundsEveryFolderItWrites)
{
    PreviewSandboxPaths paths;
    paths.file = QStringLiteral("/srv/docs/notes.md");
    paths.home = QStringLiteral("/home/u");
    // Set outside the home folder, so the tmpfs over the home does not cover it and it needs a
    // sized one of its own.
    paths.dataHome = QStringLiteral("/data/u");
    paths.runtimeDirectory = QStringLiteral("/run/user/1000");
    paths.groupContainer = QStringLiteral("/data/u/group.io.brevix");
    paths.imageCache = paths.groupContainer + QStringLiteral("/ql_img_cache");
    paths.imageStaging = paths.imageCache + QStringLiteral("/0f8fad5b-d9cb-469f-a165-70867728950e");
    const QStringList arguments = previewSandbox(paths).arguments(QStringLiteral("/usr/bin/true"));
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    // The list compares whole arguments, so "--ro-bind" does not count as a match.
    EXPECT_FALSE(arguments.contains(QStringLiteral("--bind")));
    QStringList bounded;
    for (qsizetype i = 0; i < arguments.size() - 1; ++i) {
        if (arguments[i] == QLatin1String("--tmpfs")) {
            // The size option applies to the mount that follows it, so it has to stand directly
            // before "--tmpfs": "--size", a number, "--tmpfs", the folder.
            EXPECT_TRUE(i >= 2 && arguments[i - 2] == QLatin1String("--size") && arguments[i - 1].toLongLong() > 0) << arguments[i + 1].toStdString();
            bounded << arguments[i + 1];
        }
    }
    for (const char *folder : { "/home/u", "/data/u", "/tmp", "/dev/shm", "/run/user/1000" })
        EXPECT_TRUE(bounded.contains(QLatin1String(folder))) << folder;
    // Looks up a variable by name and accepts it only directly after "--setenv", so the same text
    // elsewhere in the command is not taken for a setting. A missing variable gives an empty
    // string.
    const auto value = [&](const char *name) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < arguments.size() && arguments[at - 1] == QLatin1String("--setenv") ? arguments[at + 1] : QString();
    };
    EXPECT_EQ(value("XDG_CONFIG_HOME"), QStringLiteral("/home/u/.config"));
    EXPECT_EQ(value("XDG_CACHE_HOME"), QStringLiteral("/home/u/.cache"));
    EXPECT_EQ(value("XDG_DATA_HOME"), QStringLiteral("/data/u"));
    // The preview's own staging folder stands in for the whole image cache.
    const qsizetype staging = arguments.indexOf(paths.imageStaging);
    ASSERT_GE(staging, 1);
    EXPECT_EQ(arguments[staging - 1], QStringLiteral("--ro-bind"));
    EXPECT_EQ(arguments.value(staging + 1), paths.imageCache);
    // A later mount covers an earlier one, so the staging folder has to follow the group container
    // it lies in.
    EXPECT_GT(staging, arguments.indexOf(paths.groupContainer));
}

// Which folders the preview sees whole, for folders that need no sandbox to tell.
TEST(PreviewSandbox, ShowsWholeOnlyAPlainDocumentFolderOutsideEveryHome)
{
    const QString root = test::makeUnprivilegedTempDir();
    PreviewSandboxPaths paths;
    paths.home = root + QStringLiteral("/home");
    test::writeFile(root + QStringLiteral("/Documents/notes.md"), "notes");
    test::writeFile(root + QStringLiteral("/Music/album/track.txt"), "track");
    // The pipe sits in out/run, below the folder that is asked about, so only a scan that goes
    // into subfolders finds it.
    QDir().mkpath(root + QStringLiteral("/Build/out/run"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + QStringLiteral("/Build/out/run/fifo")).constData(), 0600), 0);
    // Forty nested folders with one plain file at the end. Nothing in them is forbidden, so the
    // refusal comes from depth alone: a tree not scanned to its end counts as not plain.
    QString deep = root + QStringLiteral("/Deep");
    for (int level = 0; level < 40; ++level)
        deep += QStringLiteral("/d");
    test::writeFile(deep + QStringLiteral("/leaf.txt"), "leaf");
    // Binding this folder shows the link itself and not what it points to, so the pipe behind it
    // does not count against the folder.
    QDir().mkpath(root + QStringLiteral("/Linked"));
    const QByteArray target = QFile::encodeName(root + QStringLiteral("/Build"));
    ASSERT_EQ(::symlink(target.constData(), QFile::encodeName(root + QStringLiteral("/Linked/build")).constData()), 0);

    struct Case
    {
        const char *label;
        QString folder;
        bool whole;
    };
    std::vector<Case> cases = {
        { "a document folder", root + QStringLiteral("/Documents"), true },
        { "a folder with plain subfolders", root + QStringLiteral("/Music"), true },
        { "a link to a folder with a pipe is not followed", root + QStringLiteral("/Linked"), true },
        { "a named pipe two levels down", root + QStringLiteral("/Build"), false },
        { "deeper than the scan goes", root + QStringLiteral("/Deep"), false },
        { "the caller's home", paths.home, false },
        { "a folder that is not there", root + QStringLiteral("/Missing"), false },
    };
    // Other users' home folders and the folders above them, as root sees them.
    if (const passwd *superuser = ::getpwuid(0); superuser && QDir::cleanPath(QFile::decodeName(superuser->pw_dir)) != QLatin1String("/")) {
        // Left out where the superuser's home is "/", as that would test the root folder and not a
        // home.
        cases.push_back({ "root's home folder", QDir::cleanPath(QFile::decodeName(superuser->pw_dir)), false });
    }
    // Another user's home, one in /home where there is one.
    QString other;
    ::setpwent();
    while (const passwd *user = ::getpwent()) {
        const QString home = QDir::cleanPath(QFile::decodeName(user->pw_dir));
        // Two slashes are required so that the folder above is not "/" itself: "/home/ann" passes,
        // "/root" does not. The first match is kept until one under /home replaces it, so
        // "/var/lib/x" gives way to "/home/ann", and a later "/home/bob" changes nothing.
        if (home.count(QLatin1Char('/')) >= 2 && (other.isEmpty() || (home.startsWith(QLatin1String("/home/")) && !other.startsWith(QLatin1String("/home/")))))
            other = home;
    }
    ::endpwent();
    if (!other.isEmpty()) {
        cases.push_back({ "another user's home folder", other, false });
        // For "/home/ann" this is "/home": showing it whole would show every home inside it.
        cases.push_back({ "the folder above another user's home", QFileInfo(other).absolutePath(), false });
    }
    for (const Case &c : cases)
        EXPECT_EQ(showsWholeFolder(c.folder, paths), c.whole) << c.label << ": " << c.folder.toStdString();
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
    const QString dataHome = root + QStringLiteral("/home/.local/share");
    test::writeFile(file, "hello");
    test::writeFile(outside, "secret");
    QDir().mkpath(dataHome);

    // A real listener outside the sandbox, so a refused connection comes from the sandbox's
    // separate network and not from a port nobody listens on.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    PreviewSandboxPaths paths;
    paths.file = file;
    paths.dataHome = dataHome;
    paths.home = root + QStringLiteral("/home");
    paths.runtimeDirectory = root + QStringLiteral("/runtime");
    QDir().mkpath(paths.runtimeDirectory);
    // Empty when the session bus has no socket path. The script tests for that first and then
    // reports bus=absent.
    const QString bus = unixSocketPath(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));

    // The arguments after "probe", which becomes $0, are $1 the file, $2 the file outside, $3 its
    // folder, $4 the data home, $5 the bus socket and $6 the port. Each line prints one result
    // either way, so a step that fails does not stop the ones after it. /dev/tcp is a feature of
    // bash, hence bash and not sh.
    const QString script = QStringLiteral(R"(
        cat "$1" >/dev/null 2>&1 && echo file=readable || echo file=blocked
        cat "$2" >/dev/null 2>&1 && echo outside=readable || echo outside=blocked
        touch "$3/new" 2>/dev/null && echo folder=writable || echo folder=readonly
        echo kept > "$4/kept" 2>/dev/null && echo datahome=written || echo datahome=failed
        [ -n "$5" ] && [ -e "$5" ] && echo bus=present || echo bus=absent
        [ -z "$DBUS_SESSION_BUS_ADDRESS" ] && echo busvar=cleared || echo busvar=set
        n=0; for p in /proc/[0-9]*; do n=$((n + 1)); done; echo procs=$n
        (echo x > /dev/tcp/127.0.0.1/$6) 2>/dev/null && echo loopback=reached || echo loopback=refused
    )");
    QProcess shell;
    shell.start(BubblewrapCommand::executable(),
                previewSandbox(paths).arguments(QStringLiteral("/usr/bin/bash"),
                                                { QStringLiteral("-c"), script, QStringLiteral("probe"), file, outside, folder, dataHome, bus, QString::number(server.serverPort()) }));
    ASSERT_TRUE(shell.waitForFinished(30000));
    const QString output = QString::fromUtf8(shell.readAllStandardOutput());
    // The error stream goes into the trace because that is where bwrap says why it did not start.
    SCOPED_TRACE(output.toStdString() + shell.readAllStandardError().toStdString());

    EXPECT_TRUE(output.contains(QLatin1String("file=readable")));
    EXPECT_TRUE(output.contains(QLatin1String("outside=blocked")));
    EXPECT_TRUE(output.contains(QLatin1String("folder=readonly")));
    // The write has to succeed, as programs expect a usable data home. That it went to memory only
    // is shown by the check for "kept" at the end.
    EXPECT_TRUE(output.contains(QLatin1String("datahome=written")));
    EXPECT_TRUE(output.contains(QLatin1String("bus=absent")));
    EXPECT_TRUE(output.contains(QLatin1String("busvar=cleared")));
    // bwrap's own init and the shell: nothing from outside.
    const qsizetype at = output.indexOf(QLatin1String("procs="));
    ASSERT_GE(at, 0);
    // Skips the six characters of "procs=" and reads up to the end of the line, so "procs=2" gives
    // 2.
    EXPECT_LE(output.mid(at + 6).section(QLatin1Char('\n'), 0, 0).toInt(), 2);
    EXPECT_TRUE(output.contains(QLatin1String("loopback=refused")));
    // The same check from the server's side: no connection arrives within 200 milliseconds.
    EXPECT_FALSE(server.waitForNewConnection(200));
    // Nothing written inside is kept on the real file system.
    EXPECT_FALSE(QFile::exists(dataHome + QStringLiteral("/kept")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/new")));
}

// ---- the sandbox from inside, as root and as a normal user ------------------

namespace {

// The user the sandbox is started as, seen from outside. It says nothing about the uid inside.
enum class Identity { root, normalUser };

// A unix socket listening at path, as a bus would; removed with the object.
class ListeningSocket
{
public:
    explicit ListeningSocket(const QString &path) : m_path(path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        // The address was zeroed and the copy stops one byte before the end of sun_path, so the
        // path is terminated however long it is.
        std::memcpy(address.sun_path, encoded.constData(), std::min<size_t>(size_t(encoded.size()), sizeof address.sun_path - 1));
        // Listening is enough without ever accepting: the kernel queues a connection, so a connect
        // succeeds wherever the socket can be reached. Failure aborts the run, because a socket
        // that never existed would pass for one the sandbox hides.
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(m_fd, 1) != 0)
            qFatal("cannot listen at %s", qPrintable(path));
    }
    // Closing a unix socket leaves its file behind, and a later bind at the same path would fail
    // on it.
    ~ListeningSocket()
    {
        ::close(m_fd);
        QFile::remove(m_path);
    }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

// Whether a user without any group of ours can run the program at path.
bool othersCanRun(const QString &path)
{
    struct stat info {};
    // Looks at the execute bit for others only, as the user meant here is neither the owner nor in
    // the group.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
        return false;
    // Every folder on the way needs that bit as well, since for a folder it means permission to
    // pass through. For /build/tests/probe the loop asks about /build/tests and /build and ends at
    // "/".
    for (QString folder = QFileInfo(path).absolutePath(); folder != QLatin1String("/"); folder = QFileInfo(folder).absolutePath()) {
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
            return false;
    }
    return true;
}

// Runs sandbox_probe inside the preview sandbox with the system call filter,
// as root (uid 0 outside) or as the unprivileged test user.
class PreviewSandboxFromInside : public ::testing::TestWithParam<Identity>
{
protected:
    // A skip here leaves out the test body but not TearDown, which then finds the socket pointer
    // and the file names still empty.
    void SetUp() override
    {
        if (!BubblewrapCommand::isUsable())
            GTEST_SKIP() << "bwrap cannot make its namespaces here";
        // A run as root covers both identities, the ordinary one by switching user in
        // probeCommand. A run as anyone else covers only the ordinary one, as the caller.
        if (GetParam() == Identity::root && ::geteuid() != 0)
            GTEST_SKIP() << "the root case needs the test to run as root";
        if (GetParam() == Identity::normalUser && ::geteuid() == 0 && !othersCanRun(QStringLiteral(SANDBOX_PROBE)))
            GTEST_SKIP() << "the unprivileged user cannot reach the probe in this build tree";
        m_filter = previewSeccompProgram();
        ASSERT_FALSE(m_filter.isEmpty());
        m_root = test::makeUnprivilegedTempDir();
        m_paths.home = m_root + QStringLiteral("/home");
        m_paths.runtimeDirectory = m_root + QStringLiteral("/runtime");
        QDir().mkpath(m_paths.home + QStringLiteral("/.local/share"));
        QDir().mkpath(m_paths.runtimeDirectory);
        m_paths.runsAsRoot = GetParam() == Identity::root;
        // The probe's own folder has to be visible inside, or bwrap would have no program to
        // start.
        m_paths.installation = { QFileInfo(QStringLiteral(SANDBOX_PROBE)).absolutePath() };
        // The descriptor number bwrap is told to read the filter from. It must match the target of
        // dup2 in probeCommand.
        m_paths.seccompFd = 4;
        // The process id and the name of the temporary folder keep names in the shared /tmp apart
        // when several runs or tests overlap.
        const QString unique = QString::number(::getpid()) + QLatin1Char('-') + QFileInfo(m_root).fileName();
        m_bus = std::make_unique<ListeningSocket>(QStringLiteral("/tmp/brevix-probe-bus-") + unique);
        // The sandbox is given a whole bus address, guid included, while the tests check the bare
        // socket path.
        m_paths.sessionBus = QStringLiteral("unix:path=") + m_bus->path() + QStringLiteral(",guid=00");
        m_tmpFile = QStringLiteral("/tmp/brevix-probe-") + unique + QStringLiteral(".txt");
        // Lies in the same folder as m_tmpFile, to show that previewing one file in /tmp does not
        // reveal its neighbours.
        m_tmpSibling = QStringLiteral("/tmp/brevix-probe-") + unique + QStringLiteral("-sibling.txt");
        test::writeFile(m_tmpFile, "in tmp");
        test::writeFile(m_tmpSibling, "another's");
    }

    // These three lie directly in /tmp and not below m_root, so they are removed one by one.
    void TearDown() override
    {
        m_bus.reset();
        QFile::remove(m_tmpFile);
        QFile::remove(m_tmpSibling);
    }

    // The normal user's own files are theirs.
    void handOver()
    {
        // Only root running the ordinary user's case has anything to hand over. Otherwise the
        // files already belong to the user who starts the sandbox.
        if (GetParam() != Identity::normalUser || ::geteuid() != 0)
            return;
        const test::UnprivilegedUser user = test::unprivilegedUser();
        // The System flag brings in sockets and pipes, which would be left out of the walk and
        // stay root's without it.
        QDirIterator it(m_root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        // lchown changes a link itself and not the file it points to, so nothing outside the tree
        // changes owner. A failed assertion leaves only this method; the calling test goes on and
        // is marked as failed.
        ASSERT_EQ(::lchown(QFile::encodeName(m_root).constData(), user.uid, user.gid), 0);
        while (it.hasNext())
            ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), user.uid, user.gid), 0);
    }

    // The probe's lines as key → value, for paths.file = file.
    QMap<QString, QString> probe(const QString &file, const QStringList &arguments)
    {
        // Stays set for later runs. A test that calls probeCommand directly has to set it first.
        m_paths.file = file;
        return probeCommand(QStringLiteral(SANDBOX_PROBE), arguments);
    }

    // The lines of program, which runs the probe, as key → value.
    QMap<QString, QString> probeCommand(const QString &inner, const QStringList &arguments)
    {
        QStringList command = previewSandbox(m_paths).arguments(inner, arguments);
        QString program = BubblewrapCommand::executable();
        if (GetParam() == Identity::normalUser && ::geteuid() == 0) {
            const test::UnprivilegedUser user = test::unprivilegedUser();
            // setpriv changes the user before bwrap starts, so the sandbox itself is built without
            // root's rights. The list is put together while program still names bwrap; only then
            // does setpriv take its place.
            command = QStringList { QStringLiteral("--reuid"), QString::number(user.uid), QStringLiteral("--regid"), QString::number(user.gid),
                                    QStringLiteral("--clear-groups"), QStringLiteral("--"), program } + command;
            program = QStringLiteral("/usr/bin/setpriv");
        }
        // Made anew for each run, because bwrap reads the filter program from the descriptor.
        const int filter = readableDescriptor(m_filter);
        EXPECT_GE(filter, 0);
        QProcess process;
        // Runs in the child between fork and exec, where only calls as simple as dup2 are allowed.
        // The number 4 is the one given as seccompFd.
        process.setChildProcessModifier([filter] { ::dup2(filter, 4); });
        process.start(program, command);
        const bool finished = process.waitForFinished(30000);
        ::close(filter);
        // Error output is parsed along with the rest. A message without a tab becomes a key with
        // an empty value and disturbs no lookup.
        m_output = QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(finished) << m_output.toStdString();
        QMap<QString, QString> values;
        // Splits at the first tab only, so a value may hold tabs itself: "Uid", tab, "7", tab, "7"
        // gives the key "Uid" and the value "7", tab, "7". If a key comes twice, the later line
        // wins.
        for (const QString &line : m_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            values.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1));
        return values;
    }

    QByteArray m_filter;
    QString m_root;
    QString m_tmpFile;
    QString m_tmpSibling;
    std::unique_ptr<ListeningSocket> m_bus;
    PreviewSandboxPaths m_paths;
    // The raw text of the last run, kept so that a failing test can show it through SCOPED_TRACE.
    QString m_output;
};

TEST_P(PreviewSandboxFromInside, HasNoCapabilityCannotRemountAndIsFiltered)
{
    const QString file = m_root + QStringLiteral("/Documents/notes.txt");
    test::writeFile(file, "notes");
    handOver();
    const QMap<QString, QString> seen = probe(file, { QStringLiteral("--read"), file, QStringLiteral("--remount"), QFileInfo(file).absolutePath() });
    SCOPED_TRACE(m_output.toStdString());
    EXPECT_EQ(seen.value(QStringLiteral("read ") + file), QStringLiteral("readable"));
    EXPECT_EQ(seen.value(QStringLiteral("CapEff")), QStringLiteral("0000000000000000"));
    EXPECT_EQ(seen.value(QStringLiteral("CapBnd")), QStringLiteral("0000000000000000"));
    // The kernel reports 2 for a process under a filter program and 0 for one without.
    EXPECT_EQ(seen.value(QStringLiteral("Seccomp")), QStringLiteral("2"));
    // The default for a missing line is "ok", so a probe that never reported the remount fails the
    // check instead of passing it.
    EXPECT_NE(seen.value(QStringLiteral("remount"), QStringLiteral("ok")), QStringLiteral("ok")) << "a read-only bind stays read-only";
    if (GetParam() == Identity::root && BubblewrapCommand::canChangeUid()) {
        // The first number is the real uid. The tab at the end stops a longer number that merely
        // starts with the same digits from matching.
        EXPECT_TRUE(seen.value(QStringLiteral("Uid")).startsWith(QString::number(BubblewrapCommand::unprivilegedId) + QLatin1Char('\t')));
    }
    // Pairs each call the probe tries with the result it must report, including the last rows,
    // which have to work. ENOSYS makes a call look absent from the kernel, so programs fall back
    // to another way. A call the probe did not report gives an empty string and fails in either
    // group.
    const std::pair<const char *, const char *> refused[] = {
        { "unshare", "EPERM" }, { "clone-newuser", "EPERM" }, { "mount", "EPERM" }, { "umount2", "EPERM" }, { "keyctl", "EPERM" },
        { "add_key", "EPERM" }, { "request_key", "EPERM" }, { "perf_event_open", "EPERM" }, { "ioctl-tiocsti", "EPERM" },
        { "socket-alg", "EAFNOSUPPORT" }, { "ptrace", "EPERM" },
        // io_uring makes sockets and opens files past the rules on those calls.
        { "io_uring_setup", "ENOSYS" }, { "io_uring_enter", "ENOSYS" }, { "io_uring_register", "ENOSYS" },
        { "socket-vsock", "EAFNOSUPPORT" }, { "socketpair-vsock", "EAFNOSUPPORT" },
        { "personality-read-implies-exec", "EPERM" }, { "personality-no-randomize", "EPERM" }, { "personality-high-bits", "EPERM" },
        { "userfaultfd", "EPERM" }, { "fanotify_init", "EPERM" },
        { "netlink-audit", "EPROTONOSUPPORT" }, { "netlink-netfilter", "EPROTONOSUPPORT" }, { "netlink-xfrm", "EPROTONOSUPPORT" },
        { "netlink-audit-high-bits", "EPROTONOSUPPORT" },
        // What Qt and the web engine use stays.
        { "socketpair-unix", "ok" }, { "personality-query", "ok" }, { "personality-linux", "ok" }, { "netlink-route", "ok" }, { "netlink-uevent", "ok" },
    };
    for (const auto &[call, error] : refused)
        EXPECT_EQ(seen.value(QStringLiteral("call ") + QLatin1String(call)), QLatin1String(error)) << call;
}

// The limits the host starts a preview under hold inside the real vector and its filter.
TEST_P(PreviewSandboxFromInside, RunsUnderItsResourceLimits)
{
    const QString file = m_root + QStringLiteral("/Documents/notes.txt");
    test::writeFile(file, "notes");
    handOver();
    m_paths.file = file;
    const QStringList limited = limitedProgram(QStringLiteral(SANDBOX_PROBE), {}, false);
    // The first entry is the program that sets the limits and the rest are its arguments, ending
    // in the start of the probe. The limits are therefore set inside the sandbox.
    const QMap<QString, QString> seen = probeCommand(limited.constFirst(), limited.mid(1));
    SCOPED_TRACE(m_output.toStdString());
    EXPECT_EQ(seen.value(QStringLiteral("limit Max file size")), QString::number(PreviewLimits::fileBytes));
    EXPECT_EQ(seen.value(QStringLiteral("limit Max processes")), QString::number(PreviewLimits::tasks));
    // JavaScriptCore's reservations would not fit under a data limit that bounds memory: the caller's stays.
    rlimit data {};
    ASSERT_EQ(::getrlimit(RLIMIT_DATA, &data), 0);
    // A child inherits this limit, so the test's own value is what the probe should see. The
    // kernel writes an infinite limit as "unlimited".
    EXPECT_EQ(seen.value(QStringLiteral("limit Max data size")), data.rlim_cur == RLIM_INFINITY ? QStringLiteral("unlimited") : QString::number(data.rlim_cur));
    EXPECT_EQ(seen.value(QStringLiteral("Seccomp")), QStringLiteral("2"));
}

TEST_P(PreviewSandboxFromInside, ReachesTheFileAndOnlyADocumentFolderBesideIt)
{
    // Created before the hand-over so that it changes owner with the other files, and kept until
    // the test ends so that it listens during every run.
    const ListeningSocket agent(m_root + QStringLiteral("/Sockets/agent"));
    // The real session bus of the test run too, when it is a path.
    QStringList buses { m_bus->path() };
    if (const QString real = unixSocketPath(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")); !real.isEmpty())
        buses << real;
    // Sockets are listed only with the System flag. Where the folder is missing the list is empty
    // and adds nothing.
    for (const QFileInfo &x11 : QDir(QStringLiteral("/tmp/.X11-unix")).entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        buses << x11.filePath();

    // One file to preview with the neighbours that must be hidden from it and those that must be
    // visible beside it.
    struct Case
    {
        const char *label;
        QString file;
        QStringList absent;
        QStringList present;
    };
    const QString home = m_paths.home;
    const QString documents = m_root + QStringLiteral("/Documents");
    const std::vector<Case> cases = {
        { "a file in /tmp", m_tmpFile, { m_tmpSibling }, {} },
        { "a file in the home folder", home + QStringLiteral("/page.html"), { home + QStringLiteral("/.ssh/id_rsa"), home + QStringLiteral("/other.txt") }, {} },
        { "a file in a hidden folder of the home", home + QStringLiteral("/.config/app/settings.json"),
          { home + QStringLiteral("/.config/app/token") }, {} },
        { "a file in the runtime folder", m_paths.runtimeDirectory + QStringLiteral("/note.txt"), { m_paths.runtimeDirectory + QStringLiteral("/other.txt") }, {} },
        { "a file in a document folder", documents + QStringLiteral("/notes.md"), {}, { documents + QStringLiteral("/photo.png") } },
        { "a file beside a socket", m_root + QStringLiteral("/Sockets/notes.md"), { m_root + QStringLiteral("/Sockets/other.txt"), agent.path() }, {} },
    };
    // The files of all cases are written before the first run, so one hand-over is enough and each
    // case is tried with the others' files in place.
    for (const Case &c : cases) {
        test::writeFile(c.file, "shown");
        for (const QString &path : c.absent + c.present) {
            // Leaves alone what is already there: the agent socket and the sibling in /tmp were
            // made earlier.
            if (!QFileInfo::exists(path))
                test::writeFile(path, "private");
        }
    }
    handOver();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QStringList arguments { QStringLiteral("--read"), c.file };
        for (const QString &path : c.absent + c.present + buses)
            arguments << QStringLiteral("--reach") << path;
        const QMap<QString, QString> seen = probe(c.file, arguments);
        SCOPED_TRACE(m_output.toStdString());
        EXPECT_EQ(seen.value(QStringLiteral("read ") + c.file), QStringLiteral("readable"));
        // The buses are checked in every case, also for the file in /tmp, where the test's own bus
        // socket is a direct neighbour.
        for (const QString &path : c.absent + buses)
            EXPECT_EQ(seen.value(QStringLiteral("reach ") + path), QStringLiteral("absent")) << path.toStdString();
        for (const QString &path : c.present)
            EXPECT_EQ(seen.value(QStringLiteral("reach ") + path), QStringLiteral("present")) << path.toStdString();
    }
}

// A folder of documents may hold a server's socket further down, or a named
// pipe that a program outside reads: the preview reaches neither.
TEST_P(PreviewSandboxFromInside, ReachesNoSocketOrPipeInsideADocumentFolder)
{
    const QString project = m_root + QStringLiteral("/Projects/app");
    const QString file = project + QStringLiteral("/README.md");
    const QString pipe = project + QStringLiteral("/control");
    test::writeFile(file, "# app");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const ListeningSocket server(project + QStringLiteral("/tmp/sockets/server.sock"));
    handOver();
    // A reader outside, so that a writer inside would get through.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const QMap<QString, QString> seen = probe(file, { QStringLiteral("--read"), file, QStringLiteral("--connect"), server.path(), QStringLiteral("--open-write"), pipe });
    ::close(reader);
    SCOPED_TRACE(m_output.toStdString());
    EXPECT_EQ(seen.value(QStringLiteral("read ") + file), QStringLiteral("readable"));
    // As with the remount, a missing line counts as "ok" and fails. The reason for the refusal is
    // left open, since a hidden path and a forbidden one are equally good here.
    EXPECT_NE(seen.value(QStringLiteral("connect ") + server.path(), QStringLiteral("ok")), QStringLiteral("ok"));
    EXPECT_NE(seen.value(QStringLiteral("open-write ") + pipe, QStringLiteral("ok")), QStringLiteral("ok"));
}

// The accessibility bus is reached only through a proxy's socket in the
// preview's private folder: the host's own bus socket is never bound, nor
// named to the preview.
TEST_P(PreviewSandboxFromInside, BindsNoSocketOfTheHostsBuses)
{
    const QString file = m_root + QStringLiteral("/Documents/notes.txt");
    test::writeFile(file, "notes");
    const ListeningSocket hostBus(m_root + QStringLiteral("/runtime-host/at-spi/bus"));
    // Set before the proxy socket, whose path is built from it.
    m_paths.privateFolder = m_root + QStringLiteral("/private");
    const ListeningSocket proxy(m_paths.privateFolder + QStringLiteral("/accessibility-bus"));
    handOver();
    // An empty reached means that the address must not be passed on and the variable stays unset
    // inside.
    struct Case
    {
        const char *label;
        QString address;
        QString reached;
    };
    const Case cases[] = {
        { "the host's bus", QStringLiteral("unix:path=") + hostBus.path(), QString() },
        { "the proxy", QStringLiteral("unix:path=") + proxy.path(), proxy.path() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        m_paths.accessibilityBus = c.address;
        const QMap<QString, QString> seen = probe(file, { QStringLiteral("--reach"), hostBus.path(), QStringLiteral("--reach"), proxy.path(),
                                                          QStringLiteral("--environment"), QStringLiteral("AT_SPI_BUS_ADDRESS") });
        SCOPED_TRACE(m_output.toStdString());
        EXPECT_EQ(seen.value(QStringLiteral("reach ") + hostBus.path()), QStringLiteral("absent"));
        // Present in both runs because the private folder is shown whichever address is given.
        // Only the variable tells the two cases apart.
        EXPECT_EQ(seen.value(QStringLiteral("reach ") + proxy.path()), QStringLiteral("present"));
        EXPECT_EQ(seen.value(QStringLiteral("environment AT_SPI_BUS_ADDRESS")), c.reached.isEmpty() ? QString() : QStringLiteral("unix:path=") + c.reached);
    }
}

// bwrap once refused to start here: the whole of /etc, then /etc/localtime onto its link.
TEST_P(PreviewSandboxFromInside, ShowsAFileInASystemFolder)
{
    const QString file = QStringLiteral("/etc/hostname");
    if (!QFileInfo(file).isFile())
        GTEST_SKIP() << "this machine has no /etc/hostname";
    handOver();
    const QMap<QString, QString> seen = probe(file, { QStringLiteral("--read"), file, QStringLiteral("--reach"), QStringLiteral("/etc/passwd") });
    SCOPED_TRACE(m_output.toStdString());
    EXPECT_EQ(seen.value(QStringLiteral("read ") + file), QStringLiteral("readable"));
    // A neighbour in the same folder stays hidden, so the file is shown by itself and not through
    // the whole of /etc.
    EXPECT_EQ(seen.value(QStringLiteral("reach /etc/passwd")), QStringLiteral("absent"));
}

// Runs every test of the fixture twice. The generator turns the identity into the suffix "Root" or
// "NormalUser", which can be used to select tests by name.
INSTANTIATE_TEST_SUITE_P(Identities, PreviewSandboxFromInside, ::testing::Values(Identity::root, Identity::normalUser),
                         [](const ::testing::TestParamInfo<Identity> &info) { return info.param == Identity::root ? "Root" : "NormalUser"; });

} // namespace
