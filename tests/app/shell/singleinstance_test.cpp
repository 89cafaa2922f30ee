/*
 * Checks that one running application owns a D-Bus name and that later starts hand their arguments
 * to it. In some tests this process takes the name itself and collects the requests; in others it
 * starts real application processes and stops, kills or races them. A request travels from the
 * command line of a started process over the bus into the requests list, and in one test on
 * through HandoffDispatcher to a window. Whenever this process is the owner it has to keep running
 * events while a child is alive, or the child's call stays unanswered.
 */
#include "app/shell/singleinstance.h"

#include "app/shell/handoffdispatcher.h"
#include "tests/app/shell/shelltestsupport.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <signal.h>

// Every test process gets a bus of its own, so that parallel tests never share the name.
void tolvaneTestBeforeApplication()
{
    // Has to come before the first use of QDBusConnection::sessionBus(), which connects once and
    // keeps that connection. Started applications join the same bus.
    tolvane::test::startPrivateSessionBus();
}

namespace tolvane {
namespace {

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

struct Finished
{
    // Stays -1 for a process that crashed or had to be killed, so such a run matches neither of
    // the expected codes 0 and 1.
    int exitCode = -1;
    QString standardError;
};

// Runs the application in folder; the event loop keeps running meanwhile.
Finished runBrevix(const QStringList &arguments, const QString &folder, int timeoutMs = 15000)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(brevix, arguments);
    // The wait that follows runs events and does not block in waitForFinished, because this
    // process is often the owner and has to answer the child's call while the child waits for it.
    EXPECT_TRUE(process.waitForStarted());
    (void)QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    // After a timeout the child is killed and reaped, so that it cannot hold the name or make
    // calls during a later test.
    if (process.state() != QProcess::NotRunning) {
        ADD_FAILURE() << "brevix did not exit";
        process.kill();
        process.waitForFinished();
    }
    // An exit code means something only after a normal exit; for a process ended by a signal it is
    // replaced by -1.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromLocal8Bit(process.readAllStandardError()) };
}

class SingleInstanceTest : public ::testing::Test
{
protected:
    // Run one by one in a single process, the tests share a bus: leave the name free.
    ~SingleInstanceTest() override
    {
        // The service goes first, then the name. In a test that never took the name the second
        // call changes nothing, since the bus releases a name only for its owner.
        m_service.reset();
        QDBusConnection::sessionBus().interface()->unregisterService(SingleInstanceService::busName());
    }

    // This process owns the name and trusts only the application's executable.
    void becomeOwner()
    {
        // The name is claimed before the service starts answering at its path. One test below
        // claims without starting and so gets an owner that never replies.
        ASSERT_EQ(SingleInstanceService::claim(), SingleInstanceService::Claim::owner);
        // The list holds the application's executable alone, so a call from this test program is
        // refused too. The callback writes to requests, which is declared before m_service and
        // therefore outlives it.
        m_service = std::make_unique<SingleInstanceService>(QStringList { brevix }, [this](const OpenRequest &request) { requests.push_back(request); });
        ASSERT_TRUE(m_service->start());
    }

    QString m_dir = test::makeTempDir();
    std::vector<OpenRequest> requests;
    std::unique_ptr<SingleInstanceService> m_service;
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsArgumentsOverAndExits)
{
    becomeOwner();
    QDir(m_dir).mkpath(QStringLiteral("sub"));
    // Four forms in one start: a relative path, an absolute path, a link with escaped characters
    // and a file URL.
    const Finished run = runBrevix({ QStringLiteral("sub/../notes.txt"), QStringLiteral("/abs/b.txt"), QStringLiteral("tolvane://edit?path=%2Fx%20y.md"),
                                       QUrl::fromLocalFile(m_dir + QStringLiteral("/c.txt")).toString() },
        m_dir);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // All four arguments have to arrive as one request, not as four.
    QTRY_COMPARE(requests.size(), size_t(1));
    const OpenRequest &request = requests.front();
    // The child reports its folder with symbolic links resolved, so the expected value is the
    // canonical path. The path "sub/../notes.txt" is resolved against it and becomes notes.txt
    // directly in that folder, while the file URL for c.txt keeps m_dir as it was written.
    EXPECT_EQ(request.workingDirectory, QDir(m_dir).canonicalPath());
    EXPECT_EQ(request.urls,
        (QList<QUrl> { QUrl::fromLocalFile(QDir(m_dir).canonicalPath() + QStringLiteral("/notes.txt")), QUrl::fromLocalFile(QStringLiteral("/abs/b.txt")),
            QUrl(QStringLiteral("tolvane://edit?path=%2Fx%20y.md")), QUrl::fromLocalFile(m_dir + QStringLiteral("/c.txt")) }));
}

TEST_F(SingleInstanceTest, ARelativeLinkPathResolvesAgainstTheStartingProcesssFolder)
{
    becomeOwner();
    test::writeFile(m_dir + QStringLiteral("/notes.txt"), "notes\n");
    // Guards the test itself: if both folders were the same, resolving against the wrong one would
    // pass unnoticed.
    ASSERT_NE(QDir::currentPath(), QDir(m_dir).canonicalPath());
    const Finished run = runBrevix({ QStringLiteral("brevix://open?path=notes.txt") }, m_dir);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    QTRY_COMPARE(requests.size(), size_t(1));

    // A separate shell is made here because this fixture has no window manager of its own.
    test::ShellFixture shell;
    HandoffDispatcher dispatcher(*shell.windows, shell.preferences, shell.workspace, *shell.analytics.service);
    // The link still says just "notes.txt"; the dispatcher completes it with the folder sent along
    // in the request, not with this process's current folder.
    dispatcher.openIncomingURLs(requests.front().urls, requests.front().workingDirectory);
    ASSERT_EQ(shell.windows->controllers().size(), 1u);
    EXPECT_EQ(shell.windows->controllers().front()->session().fileURL(), QUrl::fromLocalFile(QDir(m_dir).canonicalPath() + QStringLiteral("/notes.txt")));
}

TEST_F(SingleInstanceTest, ACallFromAnotherProgramIsDropped)
{
    becomeOwner();
    // The call has the same arguments as a real one (URLs, folder, startup id), so the calling
    // program is the only reason left to refuse it.
    const QStringList forged { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), SingleInstanceService::busName(),
        QStringLiteral("--object-path"), SingleInstanceService::objectPath(), QStringLiteral("--method"),
        SingleInstanceService::interfaceName() + QStringLiteral(".Open"), QStringLiteral("['file:///etc/passwd']"), QStringLiteral("/"), QString() };
    QProcess gdbus;
    gdbus.start(QStringLiteral("gdbus"), forged);
    ASSERT_TRUE(gdbus.waitForStarted());
    // Events have to run here, as this same process answers the call.
    EXPECT_TRUE(QTest::qWaitFor([&gdbus] { return gdbus.state() == QProcess::NotRunning; }, 15000));
    EXPECT_NE(gdbus.exitCode(), 0);
    // Tells a refusal apart from other failures, such as a wrong path or method name, which would
    // also give a nonzero exit code.
    EXPECT_TRUE(QString::fromLocal8Bit(gdbus.readAllStandardError()).contains(QStringLiteral("AccessDenied")));

    // Nor from this very test program, which the service does not trust either.
    QString error;
    EXPECT_FALSE(SingleInstanceService::forward({ QStringLiteral("file:///etc/passwd") }, QStringLiteral("/"), {}, &error));
    // Gives a wrongly accepted request time to arrive before the list is checked.
    QTest::qWait(200);
    EXPECT_TRUE(requests.empty());
}

TEST_F(SingleInstanceTest, AnOwnerThatDoesNotServeMakesTheLaterStartFailWithoutASecondInstance)
{
    // The name is owned but nothing answers Open at the path.
    ASSERT_EQ(SingleInstanceService::claim(), SingleInstanceService::Claim::owner);
    const Finished run = runBrevix({ QStringLiteral("a.txt") }, m_dir);
    // A successful handover exits with 0; here the name has an owner but the call fails, so the
    // start reports an error.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("did not answer")));
    // Compares with this connection's unique bus name: the failed start must not have taken the
    // name over.
    EXPECT_EQ(QDBusConnection::sessionBus().interface()->serviceOwner(SingleInstanceService::busName()).value(), QDBusConnection::sessionBus().baseService());
}

TEST_F(SingleInstanceTest, AStartWhoseOwnerIsKilledMidCallOpensTheFileItself)
{
    test::writeFile(m_dir + QStringLiteral("/notes.txt"), "notes\n");
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    QProcess owner;
    owner.setWorkingDirectory(m_dir);
    owner.start(brevix, {});
    ASSERT_TRUE(owner.waitForStarted());
    // A started process does not own the name yet, so this waits until the bus reports its process
    // id as the owner. Stopping it earlier would leave the later start with no owner to call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus->servicePid(SingleInstanceService::busName()).value() == uint(owner.processId()); }, 15000));

    // The owner still holds the name while the later start sends its call; then it is killed.
    ASSERT_EQ(::kill(pid_t(owner.processId()), SIGSTOP), 0);
    QProcess later;
    later.setWorkingDirectory(m_dir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Turns on the debug output that contains "forwarding", the sign that the later start has got
    // as far as its call.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.SingleInstance.debug=true"));
    later.setProcessEnvironment(environment);
    later.start(brevix, { QStringLiteral("notes.txt") });
    ASSERT_TRUE(later.waitForStarted());
    QByteArray standardError;
    // An early exit of the later start ends this wait as well and counts as sent; the check for
    // Running further down catches that case.
    const bool sent = QTest::qWaitFor(
        [&] {
            standardError += later.readAllStandardError();
            return standardError.contains("forwarding") || later.state() == QProcess::NotRunning;
        },
        15000);
    // SIGKILL also ends a stopped process. The bus then drops its name and its pending call. This
    // comes before the check of sent, so that a failure there does not leave the stopped owner
    // behind.
    ASSERT_EQ(::kill(pid_t(owner.processId()), SIGKILL), 0);
    owner.waitForFinished();
    ASSERT_TRUE(sent) << standardError.toStdString();

    // The later start takes the name and stays to show the file itself.
    const bool claimed = QTest::qWaitFor(
        [&] { return later.state() == QProcess::NotRunning || bus->servicePid(SingleInstanceService::busName()).value() == uint(later.processId()); }, 15000);
    standardError += later.readAllStandardError();
    EXPECT_TRUE(claimed);
    EXPECT_EQ(later.state(), QProcess::Running) << standardError.toStdString();
    // This is the message of a start that gives up, as in the test above; here the start has to
    // recover instead.
    EXPECT_FALSE(standardError.contains("did not answer")) << standardError.toStdString();
    // The child is ended and reaped here because the fixture can release only a name held by this
    // process, not one held by a child.
    later.terminate();
    later.waitForFinished();
}

// An owner that holds the name but is stuck (stopped here) answers nothing:
// a later start waits for its answer a while, then runs on its own instead of
// leaving the user with nothing.
TEST_F(SingleInstanceTest, AStartWhoseOwnerDoesNotAnswerRunsOnItsOwn)
{
    test::writeFile(m_dir + QStringLiteral("/notes.txt"), "notes\n");
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    QProcess owner;
    owner.setWorkingDirectory(m_dir);
    owner.start(brevix, {});
    ASSERT_TRUE(owner.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus->servicePid(SingleInstanceService::busName()).value() == uint(owner.processId()); }, 15000));
    ASSERT_EQ(::kill(pid_t(owner.processId()), SIGSTOP), 0);
    // Also runs when an ASSERT leaves the test early. A stopped process does not act on SIGTERM
    // until it is continued, hence SIGKILL.
    const auto killOwner = qScopeGuard([&owner] {
        ::kill(pid_t(owner.processId()), SIGKILL);
        owner.waitForFinished();
    });

    QProcess later;
    later.setWorkingDirectory(m_dir);
    later.start(brevix, { QStringLiteral("notes.txt") });
    ASSERT_TRUE(later.waitForStarted());
    QByteArray standardError;
    // The limit is far longer than in the other tests, because the later start first waits for an
    // answer that never comes.
    const bool onItsOwn = QTest::qWaitFor(
        [&] {
            standardError += later.readAllStandardError();
            return standardError.contains("running on its own") || later.state() == QProcess::NotRunning;
        },
        60000);
    EXPECT_TRUE(onItsOwn) << standardError.toStdString();
    // Leaves time for a process that writes the message and then exits after all to be noticed.
    QTest::qWait(500);
    EXPECT_EQ(later.state(), QProcess::Running) << "exit code " << later.exitCode() << ": " << standardError.toStdString();
    EXPECT_EQ(bus->servicePid(SingleInstanceService::busName()).value(), uint(owner.processId())) << "the stuck owner keeps its name";
    later.terminate();
    later.waitForFinished();
}

TEST_F(SingleInstanceTest, OfTwoSimultaneousStartsExactlyOneStays)
{
    QProcess first;
    QProcess second;
    first.setWorkingDirectory(m_dir);
    second.setWorkingDirectory(m_dir);
    first.start(brevix, {});
    second.start(brevix, {});
    ASSERT_TRUE(first.waitForStarted() && second.waitForStarted());
    // Either process may win the race, so the test waits for whichever exits first and names the
    // two afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.state() == QProcess::NotRunning || second.state() == QProcess::NotRunning; }, 15000));
    // If both have exited, first counts as the loser and second as the winner, and the check for
    // Running below fails.
    QProcess &loser = first.state() == QProcess::NotRunning ? first : second;
    QProcess &winner = &loser == &first ? second : first;
    // The loser exits with 0 because it handed its start to the winner, which is not an error.
    EXPECT_EQ(loser.exitCode(), 0) << loser.readAllStandardError().toStdString();
    QTest::qWait(300);
    EXPECT_EQ(winner.state(), QProcess::Running);
    EXPECT_EQ(QDBusConnection::sessionBus().interface()->servicePid(SingleInstanceService::busName()).value(), uint(winner.processId()));

    // The name is not ours to take while the winner runs, and the relaunch guard can hand it on.
    EXPECT_EQ(SingleInstanceService::claim(), SingleInstanceService::Claim::taken);
    winner.terminate();
    winner.waitForFinished();
}

TEST_F(SingleInstanceTest, TheNameCanBeGivenUpForARelaunchAndTakenBack)
{
    becomeOwner();
    // Only the name is given up; the service object lives on and can take it back.
    EXPECT_TRUE(m_service->releaseName());
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    EXPECT_FALSE(bus->isServiceRegistered(SingleInstanceService::busName()).value());
    EXPECT_TRUE(m_service->reclaimName());
    // The owner is this same connection again, not merely some process that took the name in
    // between.
    EXPECT_EQ(bus->serviceOwner(SingleInstanceService::busName()).value(), QDBusConnection::sessionBus().baseService());

    // Served again: a later start reaches this process.
    const Finished run = runBrevix({ QStringLiteral("/a.txt") }, m_dir);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // The request shows that calls are answered again after the name came back, without a new
    // service being made.
    QTRY_COMPARE(requests.size(), size_t(1));
}

TEST(SingleInstanceRequests, IncomingArgumentsAreCheckedOneByOne)
{
    // Of the six entries only the absolute file URL and the brevix link remain. The web address,
    // the relative file URL, the malformed text and the script URL are dropped one by one without
    // failing the request.
    const std::optional<OpenRequest> request = SingleInstanceService::validatedRequest(
        { QStringLiteral("file:///a.txt"), QStringLiteral("brevix://edit?path=%2Fb"), QStringLiteral("https://example.org"),
            QStringLiteral("file:relative.txt"), QStringLiteral("::not a url"), QStringLiteral("javascript:alert(1)") },
        QStringLiteral("relative/folder"), QStringLiteral("id\nwith a newline"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->urls, (QList<QUrl> { QUrl(QStringLiteral("file:///a.txt")), QUrl(QStringLiteral("brevix://edit?path=%2Fb")) }));
    // A relative folder and a startup id with a line break are emptied, and the rest of the
    // request stays valid.
    EXPECT_TRUE(request->workingDirectory.isEmpty());
    EXPECT_TRUE(request->startupId.isEmpty());

    // Too many entries refuse the whole request; the list is not cut down to a permitted length.
    const QStringList many(300, QStringLiteral("file:///a.txt"));
    EXPECT_FALSE(SingleInstanceService::validatedRequest(many, QStringLiteral("/"), {}));
    // A request without URLs is still valid. Its absolute folder is cleaned, so "/home/u/../x"
    // becomes "/home/x".
    EXPECT_EQ(SingleInstanceService::validatedRequest({}, QStringLiteral("/home/u/../x"), QStringLiteral("launcher-1_TIME42"))->workingDirectory,
        QStringLiteral("/home/x"));
}

} // namespace
} // namespace tolvane
