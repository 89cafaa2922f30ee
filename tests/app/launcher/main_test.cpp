// The launcher: a later start forwards with QtCore and QtDBus alone; any other start runs the application.

#include "app/shell/singleinstance.h"
#include "core/files/pathname.h"
#include "core/tolvaneconfig.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The tests claim a name on the session bus. Qt opens that connection once and then shares it, so
// the private bus has to be running before anything asks for the session bus.
void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

namespace tolvane {
namespace {

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

struct Finished
{
    // Stays -1 unless the process exits by itself; a normal exit code lies between 0 and 255, so
    // the two cannot be confused.
    int exitCode = -1;
    QString output;
    // The dynamic loader's report of every object it loaded, and brevix's own messages.
    QString errors;
};

// Runs the program with the loader reporting its files; the event loop keeps running meanwhile.
Finished runBrevix(const QStringList &arguments, const QString &folder, const QString &startupId = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // glibc's loader writes this trace to standard error, where it mixes with the program's own
    // messages.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    if (!startupId.isEmpty())
        environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(brevix, arguments);
    // The wait after this spins the event loop instead of blocking in waitForFinished(), because
    // the service that receives the forwarded request lives in this very process.
    EXPECT_TRUE(process.waitForStarted());
    (void)QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000);
    // A process still alive after 60 seconds is killed. waitForFinished() then collects its end,
    // so the exit status reads as a crash and the result carries -1.
    if (process.state() != QProcess::NotRunning) {
        ADD_FAILURE() << "brevix did not exit";
        process.kill();
        process.waitForFinished();
    }
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromLocal8Bit(process.readAllStandardOutput()),
        QString::fromLocal8Bit(process.readAllStandardError()) };
}

// The libraries among those loaded whose file names start with one of prefixes.
QStringList loaded(const Finished &run, const QStringList &prefixes)
{
    QStringList found;
    // A line holding "file=/opt/lib/libQt6Gui.so.6 [0]" yields "libQt6Gui.so.6": the folder is
    // optional and dropped, the version digits are kept.
    static const QRegularExpression file(QStringLiteral("file=(?:\\S*/)?(lib[^/\\s]+\\.so[.0-9]*)\\s"));
    for (auto match = file.globalMatch(run.errors); match.hasNext();) {
        const QString name = match.next().captured(1);
        for (const QString &prefix : prefixes) {
            // The loader mentions one library on several lines; keeping the first mention lets a
            // test compare with an exact list.
            if (name.startsWith(prefix) && !found.contains(name))
                found << name;
        }
    }
    return found;
}

// These are prefixes, so "libBrevix" also covers libBrevixApp.so. A library so named that the
// launcher itself links would fail the forwarding test.
const QStringList applicationLibraries { QStringLiteral("libQt6Gui"), QStringLiteral("libQt6Widgets"), QStringLiteral("libQt6WebEngine"),
    QStringLiteral("libBrevix"), QStringLiteral("libTolvane") };

class LauncherTest : public ::testing::Test
{
protected:
    ~LauncherTest() override
    {
        // The service goes before its name is given up; left to the member's own destruction it
        // would outlive the name. Releasing the name lets the next test's claim() become owner
        // again.
        m_service.reset();
        QDBusConnection::sessionBus().interface()->unregisterService(SingleInstanceService::busName());
    }

    QString m_dir = test::makeTempDir();
    // Filled by the service's callback while the event loop runs.
    std::vector<OpenRequest> requests;
    std::unique_ptr<SingleInstanceService> m_service;
};

TEST_F(LauncherTest, ALaterStartForwardsWithoutLoadingTheApplication)
{
    // This process must own the name before brevix starts, which makes that start the later one.
    ASSERT_EQ(SingleInstanceService::claim(), SingleInstanceService::Claim::owner);
    m_service = std::make_unique<SingleInstanceService>(QStringList { brevix }, [this](const OpenRequest &request) { requests.push_back(request); });
    ASSERT_TRUE(m_service->start());

    // One relative and one absolute path; neither file is created, so forwarding cannot depend on
    // their existence.
    const Finished run = runBrevix({ QStringLiteral("second.md"), QStringLiteral("/abs/third.md") }, m_dir, QStringLiteral("launcher-7_TIME9"));
    EXPECT_EQ(run.exitCode, 0);
    QTRY_COMPARE(requests.size(), size_t(1));
    // The child sees its working directory with symbolic links resolved, while the temporary path
    // may lead through one.
    const QString folder = QDir(m_dir).canonicalPath();
    EXPECT_EQ(requests.front().urls,
        (QList<QUrl> { QUrl::fromLocalFile(folder + QStringLiteral("/second.md")), QUrl::fromLocalFile(QStringLiteral("/abs/third.md")) }));
    EXPECT_EQ(requests.front().workingDirectory, folder);
    EXPECT_EQ(requests.front().startupId, QStringLiteral("launcher-7_TIME9"));
    // The loader's report is read: the bus library is there, the application's are not.
    EXPECT_EQ(loaded(run, { QStringLiteral("libQt6DBus") }), QStringList { QStringLiteral("libQt6DBus.so.6") });
    EXPECT_EQ(loaded(run, applicationLibraries), QStringList());
}

// A name that is not UTF-8 beside the name it decodes to: the forwarded URL names the first.
TEST_F(LauncherTest, AForwardedNameThatIsNotUtf8NamesItsOwnFile)
{
    ASSERT_EQ(SingleInstanceService::claim(), SingleInstanceService::Claim::owner);
    m_service = std::make_unique<SingleInstanceService>(QStringList { brevix }, [this](const OpenRequest &request) { requests.push_back(request); });
    ASSERT_TRUE(m_service->start());
    const QByteArray folder = QFile::encodeName(QDir(m_dir).canonicalPath());
    // The byte 0xFF cannot occur in UTF-8 and decodes to U+FFFD, which is EF BF BD when encoded
    // again, exactly the second name.
    const QByteArray bad = "report\xff.txt";
    const QByteArray replacement = "report\xef\xbf\xbd.txt";
    for (const QByteArray &name : { bad, replacement })
        test::writeNativeFile(folder + '/' + name, name);

    // The arguments go as raw bytes, since a QString could not carry 0xFF unharmed. The bad name
    // is given both relative and absolute.
    EXPECT_EQ(test::runWithNativeArguments(QFile::encodeName(brevix), { bad, folder + '/' + bad, replacement }, folder), 0);
    QTRY_COMPARE(requests.size(), size_t(1));
    const QList<QUrl> urls = requests.front().urls;
    ASSERT_EQ(urls.size(), 3);
    EXPECT_EQ(nativePath(urls[0]), folder + '/' + bad) << urls[0].toString().toStdString();
    EXPECT_EQ(nativePath(urls[1]), folder + '/' + bad) << urls[1].toString().toStdString();
    EXPECT_EQ(nativePath(urls[2]), folder + '/' + replacement);
}

TEST_F(LauncherTest, WithOptionsTheApplicationRunsInTheSameProgram)
{
    const Finished run = runBrevix({ QStringLiteral("--version") }, m_dir);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.trimmed(), QStringLiteral("Brevix " TOLVANE_VERSION));
    // The counterpart of the forwarding test: the same prefixes do match once the application is
    // loaded.
    EXPECT_TRUE(loaded(run, applicationLibraries).contains(QStringLiteral("libQt6Gui.so.6")));
}

// FFmpeg's codec, container, conversion and filter libraries, libphonenumber and
// libheif (each with the libraries it pulls in) are opened by their first use, not at start.
TEST_F(LauncherTest, TheApplicationStartsWithoutTheLibrariesItOpensOnFirstUse)
{
    const Finished run = runBrevix({ QStringLiteral("--version") }, m_dir);
    EXPECT_EQ(run.exitCode, 0);
    // Without this the empty list below would prove nothing, as a run that loaded no application
    // gives it too.
    ASSERT_TRUE(loaded(run, applicationLibraries).contains(QStringLiteral("libBrevixApp.so")));
    EXPECT_EQ(loaded(run, { QStringLiteral("libavformat"), QStringLiteral("libavcodec"), QStringLiteral("libswscale"), QStringLiteral("libswresample"),
                              QStringLiteral("libavfilter"), QStringLiteral("libphonenumber"), QStringLiteral("libprotobuf"), QStringLiteral("libheif"),
                              QStringLiteral("libx265") }),
        QStringList());
}

} // namespace
} // namespace tolvane
