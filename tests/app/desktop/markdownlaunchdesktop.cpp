// The Markdown view's spare editor page in the real application: a start
// primes it, after the first window for any other file and at once for a
// Markdown file, whose view then takes it instead of making a page of its own.

#include "tests/support/desktopsession.h"
#include "tests/support/testsupport.h"

#include <QFile>

#include <algorithm>

#include <unistd.h>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

class MarkdownLaunchDesktop : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The view's timing points tell which page each view got.
        qputenv("QT_LOGGING_RULES", "io.brevix.Brevix.Markdown.debug=true");
        // The web engine's sandbox cannot run as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    void SetUp() override
    {
        ASSERT_TRUE(desktop.isReady()) << "no X server with openbox";
        test::writeFile(m_dir + QStringLiteral("/notes.txt"), "Notes for the desktop test\n");
        test::writeFile(m_dir + QStringLiteral("/readme.md"), "# Read me\n\nA paragraph.\n");
        test::writeFile(m_dir + QStringLiteral("/later.md"), "# Later\n\nAnother paragraph.\n");
    }

    QStringList lines() const
    {
        QFile file(m_logFile);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList found;
        for (const QString &line : QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("io.brevix.Brevix.Markdown: ")))
                found << line.mid(27);
        }
        return found;
    }

    bool waitForLine(const QString &start, int count = 1) const
    {
        return DesktopSession::waitFor(
            [&] {
                const QStringList all = lines();
                return std::count_if(all.begin(), all.end(), [&](const QString &line) { return line.startsWith(start); }) >= count;
            },
            30000, 50);
    }

    DesktopSession desktop;
    QString m_dir = test::makeTempDir();
    QString m_logFile = m_dir + QStringLiteral("/brevix.log");
};

TEST_F(MarkdownLaunchDesktop, AnotherFileFirstPrimesTheSpareAfterItsWindowForTheNextMarkdownFile)
{
    desktop.start(brevix, { QStringLiteral("notes.txt") }, m_dir, m_logFile);
    ASSERT_TRUE(waitForLine(QStringLiteral("spare ready"))) << lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines().first(), QStringLiteral("spare loading"));

    int exitCode = -1;
    desktop.run(brevix, { QStringLiteral("later.md") }, &exitCode, m_dir);
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(waitForLine(QStringLiteral("whole document mounted"))) << lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines().contains(QStringLiteral("view made with the ready spare"))) << lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MarkdownLaunchDesktop, AMarkdownFileFirstTakesTheSparePrimedAtLaunch)
{
    desktop.start(brevix, { QStringLiteral("readme.md") }, m_dir, m_logFile);
    ASSERT_TRUE(waitForLine(QStringLiteral("whole document mounted"))) << lines().join(QLatin1Char('\n')).toStdString();
    QStringList seen = lines();
    // Up to the first mount, one page: the one the launch started before the window existed.
    const auto mounted = std::find_if(seen.begin(), seen.end(), [](const QString &line) { return line.startsWith(QLatin1String("whole document mounted")); });
    seen.erase(mounted, seen.end());
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[0], QStringLiteral("spare loading"));
    EXPECT_TRUE(seen.contains(QStringLiteral("view made with the loading spare")) || seen.contains(QStringLiteral("view made with the ready spare")))
        << seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(seen.contains(QStringLiteral("view made with a page of its own")));
    EXPECT_EQ(seen.filter(QStringLiteral("spare loading")).size(), 1) << seen.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace tolvane
