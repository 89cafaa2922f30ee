/*
 * Checks how command line arguments turn into URLs and when they are handed to a running instance
 * over D-Bus. Arguments and working folder are first recovered as raw bytes, then made into
 * absolute, percent-encoded URLs, and only then offered to the owner of the bus name. Bytes are
 * used because a Linux file name need not be valid UTF-8, and decoding it to a QString can lose
 * which file was meant. The fixture's tests share one bus, so each gives the name back at its end.
 */
#include "app/launcher/instanceforwarding.h"

#include "app/shell/singleinstance.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// A bus of this test process's own: the tests take and leave the application's name.
void tolvaneTestBeforeApplication()
{
    // Must come before the first use of QDBusConnection::sessionBus(), which connects once and
    // keeps that connection.
    tolvane::test::startPrivateSessionBus();
}

namespace tolvane {
namespace {

TEST(InstanceForwardingArguments, BecomeAbsoluteFileOrApplicationURLs)
{
    struct Row
    {
        const char *name;
        QByteArray argument;
        QString uri;
    };
    // Relative names are joined to /work and cleaned as text, so "sub/../notes.md" works although
    // no such folder exists, while links pass through unchanged. In the last row C3 announces a
    // two-byte character that "(" does not complete, so the byte is kept as %C3.
    const Row rows[] = {
        { "relative path", "sub/../notes.md", QStringLiteral("file:///work/notes.md") },
        { "absolute path", "/a b/c.md", QStringLiteral("file:///a%20b/c.md") },
        { "file URL", "file:///x/y.md", QStringLiteral("file:///x/y.md") },
        { "application link", "brevix://open?path=notes.md", QStringLiteral("brevix://open?path=notes.md") },
        { "old application link", "tolvane://edit?path=%2Fx", QStringLiteral("tolvane://edit?path=%2Fx") },
        { "name with a percent sign", "100%.md", QStringLiteral("file:///work/100%25.md") },
        { "name with a newline", "two\nlines.md", QStringLiteral("file:///work/two%0Alines.md") },
        { "name that is not UTF-8", "report\xff.txt", QStringLiteral("file:///work/report%FF.txt") },
        { "replacement character", "report\xef\xbf\xbd.txt", QStringLiteral("file:///work/report%EF%BF%BD.txt") },
        { "bytes that are not UTF-8 cleaned", "/a/./b\xfe/../c\xc3(", QStringLiteral("file:///a/c%C3%28") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(InstanceForwarding::forwardedArguments({ row.argument }, QByteArrayLiteral("/work")), QStringList { row.uri });
    }
    EXPECT_EQ(InstanceForwarding::forwardedArguments({ "a.md" }, QByteArrayLiteral("/w\xff")), QStringList { QStringLiteral("file:///w%FF/a.md") })
        << "the working folder keeps its bytes too";
    EXPECT_EQ(InstanceForwarding::forwardedArguments({ "a.md", "/b.md" }, QByteArray()), QStringList { QStringLiteral("file:///b.md") })
        << "without a working folder a relative name is no file at the root";
}

// A working folder deeper than PATH_MAX has its path all the same.
TEST(InstanceForwardingArguments, ADeepWorkingFolderKeepsItsPath)
{
    // The system reports the working folder with symbolic links resolved, so the expected path has
    // to be resolved as well.
    const QByteArray top = QFile::encodeName(QDir(test::makeTempDir()).canonicalPath());
    const QByteArray previous = InstanceForwarding::nativeWorkingDirectory();
    ASSERT_EQ(::chdir(top.constData()), 0);
    // The working folder belongs to the whole process; the guard restores it even when an ASSERT
    // leaves the test early.
    const auto back = qScopeGuard([&] { EXPECT_EQ(::chdir(previous.constData()), 0); });
    const QByteArray component(200, 'd');
    QByteArray deep = top;
    // Goes down one folder at a time, since a single path longer than PATH_MAX is refused by mkdir
    // and chdir. With a limit of 4096 and a top of 20 bytes, 20 levels reach 4040 and the 21st
    // reaches 4241.
    while (deep.size() <= PATH_MAX) {
        ASSERT_EQ(::mkdir(component.constData(), 0700), 0);
        ASSERT_EQ(::chdir(component.constData()), 0);
        deep += '/' + component;
    }
    EXPECT_EQ(InstanceForwarding::nativeWorkingDirectory(), deep);
    EXPECT_EQ(InstanceForwarding::forwardedArguments({ "a.md" }, InstanceForwarding::nativeWorkingDirectory()),
              QStringList { QUrl::fromLocalFile(QString::fromUtf8(deep + "/a.md")).toString(QUrl::FullyEncoded) });
}

// Two files whose names differ only where one holds a byte that is not UTF-8 and
// the other U+FFFD, the character that byte decodes to: each argument's URL names its own.
TEST(InstanceForwardingArguments, ANameThatIsNotUtf8NamesItsOwnFile)
{
    QByteArray bad = "report\xff.txt";
    QByteArray replacement = "report\xef\xbf\xbd.txt";
    QByteArray program = "brevix";
    char *argv[] = { program.data(), bad.data(), replacement.data(), nullptr };
    const QStringList decoded { QString::fromLocal8Bit(bad), QString::fromLocal8Bit(replacement) };
    ASSERT_EQ(decoded[0], decoded[1]) << "decoding loses the byte";
    // Both decoded names are equal, so the text alone cannot tell them apart; the order in argv
    // has to decide which bytes belong to which.
    const QList<QByteArray> native = InstanceForwarding::nativeArguments(decoded, 3, argv);
    EXPECT_EQ(native, (QList<QByteArray> { bad, replacement }));
    const QStringList uris = InstanceForwarding::forwardedArguments(native, "/docs");
    ASSERT_EQ(uris.size(), 2);
    // Compared in encoded form, because decoding the path would lose the byte again. The second
    // name is valid UTF-8 and can be compared as a local file.
    EXPECT_EQ(QUrl(uris[0], QUrl::StrictMode).path(QUrl::FullyEncoded), QStringLiteral("/docs/report%FF.txt"));
    EXPECT_EQ(QUrl(uris[1], QUrl::StrictMode).toLocalFile(), QStringLiteral("/docs/report\ufffd.txt"));
    EXPECT_NE(uris[0], uris[1]);
    // Options the parser took out are skipped; an argument it made up is encoded.
    QByteArray option = "--new-window";
    char *withOption[] = { program.data(), option.data(), bad.data(), nullptr };
    EXPECT_EQ(InstanceForwarding::nativeArguments({ decoded[0], QStringLiteral("x\u00e9") }, 3, withOption), (QList<QByteArray> { bad, "x\xc3\xa9" }));
}

class InstanceForwardingTest : public ::testing::Test
{
protected:
    ~InstanceForwardingTest() override
    {
        // The service ends before the name is released. A name left behind would make the next
        // test find a running instance. For a test that never owned it, the release changes
        // nothing.
        m_service.reset();
        QDBusConnection::sessionBus().interface()->unregisterService(InstanceForwarding::busName());
    }

    // This process owns the name and records what reaches it (the launcher's
    // test hands files over from a process of its own).
    void becomeOwner()
    {
        // The name must be claimed before the service starts to listen on it.
        ASSERT_EQ(SingleInstanceService::claim(), SingleInstanceService::Claim::owner);
        m_service = std::make_unique<SingleInstanceService>(
            QStringList { QCoreApplication::applicationFilePath() }, [this](const OpenRequest &request) { requests.push_back(request); });
        ASSERT_TRUE(m_service->start());
    }

    // Declared before the service, whose callback writes into it, so it also outlives the service.
    std::vector<OpenRequest> requests;
    std::unique_ptr<SingleInstanceService> m_service;
};

TEST_F(InstanceForwardingTest, NothingIsForwardedWhileNoInstanceRuns)
{
    EXPECT_FALSE(InstanceForwarding::forwardIfRunning({ QStringLiteral("file:///a.md") }, QStringLiteral("/"), {}));
    // The attempt must neither claim the name itself nor bring up an owner for it.
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(InstanceForwarding::busName()).value());
}

TEST_F(InstanceForwardingTest, OptionsAreLeftToTheApplication)
{
    becomeOwner();
    for (const char *option : { "--version", "-h", "--new-option" }) {
        SCOPED_TRACE(option);
        // An owner is running, so the refusal comes from the option alone, and it holds back the
        // plain file name beside it too. An option with an unknown name counts as well.
        EXPECT_FALSE(InstanceForwarding::forwardPlainArguments({ "a.md", option }, "/", QStringLiteral("/"), {}));
    }
    // Lets the event loop run, so that a request sent by mistake would have time to arrive;
    // without it the list could be empty merely because nothing had been delivered yet.
    QTest::qWait(100);
    EXPECT_TRUE(requests.empty());
}

} // namespace
} // namespace tolvane
