// The real application run as root, with no sandbox setting of the caller's:
// its first web views (a Markdown file, then an HTML file) leave it running.

#include "tests/support/desktopsession.h"
#include "tests/support/testsupport.h"

#include <QFile>

#include <unistd.h>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

class RootWebDesktop : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { qputenv("QT_LOGGING_RULES", "io.brevix.Brevix.Markdown.debug=true"); }

    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the web engine refuses its sandbox only as root";
        ASSERT_TRUE(desktop.isReady()) << "no X server with openbox";
        test::writeFile(m_dir + QStringLiteral("/readme.md"), "# Read me\n\nA paragraph.\n");
        test::writeFile(m_dir + QStringLiteral("/page.html"), "<!doctype html><title>Page</title><h1>A page</h1><p>Some text.</p>\n");
    }

    QString log() const
    {
        QFile file(m_logFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    bool waitForWindow(const QString &pattern)
    {
        return DesktopSession::waitFor([&] { return desktop.visibleWindows(pattern).size() == 1; }, 20000);
    }

    DesktopSession desktop;
    QString m_dir = test::makeTempDir();
    QString m_logFile = m_dir + QStringLiteral("/brevix.log");
};

TEST_F(RootWebDesktop, AMarkdownFileAndAnHtmlFileOpenAndTheApplicationStaysUp)
{
    // The application's own start decides: nothing of the caller's turns the sandbox off.
    QProcess &application = desktop.start(QStringLiteral("env"),
        { QStringLiteral("-u"), QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("-u"), QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), brevix,
            QStringLiteral("readme.md") },
        m_dir, m_logFile);
    ASSERT_TRUE(waitForWindow(QStringLiteral("^readme\\.md$"))) << log().toStdString();
    ASSERT_TRUE(DesktopSession::waitFor([&] { return log().contains(QStringLiteral("whole document mounted")); }, 30000)) << log().toStdString();

    int exitCode = -1;
    desktop.run(brevix, { QStringLiteral("page.html") }, &exitCode, m_dir);
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(waitForWindow(QStringLiteral("^page\\.html$"))) << log().toStdString();
    // The web engine's render processes start with the pages: give them the time a refusal takes.
    QThread::msleep(3000);
    EXPECT_EQ(application.state(), QProcess::Running) << log().toStdString();
    EXPECT_EQ(desktop.visibleWindows(QStringLiteral("^(readme\\.md|page\\.html)$")).size(), 2);
    EXPECT_EQ(log().count(QStringLiteral("the web engine's sandbox is off")), 1) << log().toStdString();
}

} // namespace
} // namespace tolvane
