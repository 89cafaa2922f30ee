#include "app/launcher/instanceforwarding.h"

#include "app/shell/singleinstance.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A bus of this test process's own: the tests take and leave the application's name.
void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

namespace tolvane {
namespace {

TEST(InstanceForwardingArguments, BecomeAbsoluteFileOrApplicationURLs)
{
    struct Row
    {
        const char *name;
        QString argument;
        QString uri;
    };
    const Row rows[] = {
        { "relative path", QStringLiteral("sub/../notes.md"), QStringLiteral("file:///work/notes.md") },
        { "absolute path", QStringLiteral("/a b/c.md"), QStringLiteral("file:///a%20b/c.md") },
        { "file URL", QStringLiteral("file:///x/y.md"), QStringLiteral("file:///x/y.md") },
        { "application link", QStringLiteral("brevix://open?path=notes.md"), QStringLiteral("brevix://open?path=notes.md") },
        { "old application link", QStringLiteral("tolvane://edit?path=%2Fx"), QStringLiteral("tolvane://edit?path=%2Fx") },
        { "name with a percent sign", QStringLiteral("100%.md"), QStringLiteral("file:///work/100%25.md") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(InstanceForwarding::forwardedArguments({ row.argument }, QStringLiteral("/work")), QStringList { row.uri });
    }
}

class InstanceForwardingTest : public ::testing::Test
{
protected:
    ~InstanceForwardingTest() override
    {
        m_service.reset();
        QDBusConnection::sessionBus().interface()->unregisterService(InstanceForwarding::busName());
    }

    // This process owns the name and records what reaches it (the launcher's
    // test hands files over from a process of its own).
    void becomeOwner()
    {
        ASSERT_EQ(SingleInstanceService::claim(), SingleInstanceService::Claim::owner);
        m_service = std::make_unique<SingleInstanceService>(
            QStringList { QCoreApplication::applicationFilePath() }, [this](const OpenRequest &request) { requests.push_back(request); });
        ASSERT_TRUE(m_service->start());
    }

    std::vector<OpenRequest> requests;
    std::unique_ptr<SingleInstanceService> m_service;
};

TEST_F(InstanceForwardingTest, NothingIsForwardedWhileNoInstanceRuns)
{
    EXPECT_FALSE(InstanceForwarding::forwardIfRunning({ QStringLiteral("file:///a.md") }, QStringLiteral("/"), {}));
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(InstanceForwarding::busName()).value());
}

TEST_F(InstanceForwardingTest, OptionsAreLeftToTheApplication)
{
    becomeOwner();
    for (const char *option : { "--version", "-h", "--new-option" }) {
        SCOPED_TRACE(option);
        EXPECT_FALSE(InstanceForwarding::forwardPlainArguments({ QStringLiteral("a.md"), QLatin1String(option) }, QStringLiteral("/"), {}));
    }
    QTest::qWait(100);
    EXPECT_TRUE(requests.empty());
}

} // namespace
} // namespace tolvane
