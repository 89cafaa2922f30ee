// The real application in a desktop with Thunar, run by
// tests/support/desktop-session.sh (label "desktop"): with the space bar on
// and no tray, closing its last window leaves it running, and space in
// Thunar still shows the quick panel.

#include "platform/atspi/filemanageraccessibility.h"
#include "tests/support/desktopprobe.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using test::visibleWindows;
using test::xdotool;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

QString fixture()
{
    return qEnvironmentVariable("DESKTOP_FIXTURE");
}

class LastWindowDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        // The application's settings, in this test's own configuration folder: the space bar on.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/brevix.io");
        ASSERT_TRUE(QDir().mkpath(folder));
        test::writeFile(folder + QStringLiteral("/Brevix.conf"), "[General]\npref.finderSpaceIntercept=true\n");
    }

    QString log() const { return m_application.log(); }

    test::SessionProcess m_application { test::makeTempDir() + QStringLiteral("/brevix.log") };
};

TEST_F(LastWindowDesktop, ClosingTheLastWindowKeepsTheApplicationAndTheSpaceBar)
{
    // The interceptor's debug lines tell when the key grab runs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("io.brevix.Brevix.SpaceInterceptor=true"));
    m_application.setProcessEnvironment(environment);
    m_application.setWorkingDirectory(fixture());
    m_application.start(brevix, { QStringLiteral("notes.txt") });
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows(QStringLiteral("^notes\\.txt$")).size() == 1; }, 20000)) << log().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return log().contains(QStringLiteral("Key grab started")); }, 10000)) << log().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("system tray"))) << "no tray on this desktop";

    // Ctrl+W on the only window.
    const QString window = visibleWindows(QStringLiteral("^notes\\.txt$")).front();
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    QTest::qWait(300);
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+w") });
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows(QStringLiteral("^notes\\.txt$")).isEmpty(); }, 10000));
    QTest::qWait(1500);
    ASSERT_EQ(m_application.state(), QProcess::Running) << "the application quit with its last window\n" << log().toStdString();

    // Space on a file in Thunar shows the quick panel, titled after the file.
    const QString thunar = test::thunarWindow();
    ASSERT_FALSE(thunar.isEmpty());
    const QString folderTitle = QDir::cleanPath(fixture()) + QStringLiteral(" - Thunar");
    ASSERT_TRUE(test::activateUntilTitled(thunar, folderTitle));
    const qint64 thunarPid = xdotool({ QStringLiteral("getwindowpid"), thunar }).toLongLong();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            platform::FileManagerAccessibility &accessibility = platform::FileManagerAccessibility::shared();
            if (!accessibility.isInitialised() && !accessibility.initialise())
                return false;
            accessibility.selectFile(thunarPid, folderTitle, QStringLiteral("readme.md"));
            const std::optional<QUrl> selected = accessibility.selectedFilePath(thunarPid, folderTitle);
            return selected && selected->path().endsWith(QLatin1String("/readme.md"));
        },
        5000))
        << thunarPid;
    QTest::qWait(500);
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleWindows(QStringLiteral("^readme\\.md$")).size() == 1; }, 10000)) << log().toStdString();
    EXPECT_EQ(m_application.state(), QProcess::Running);
}

} // namespace
} // namespace tolvane
