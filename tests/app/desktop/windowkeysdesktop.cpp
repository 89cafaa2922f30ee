// The first keys a user presses, in the real application on a real desktop,
// typed with xdotool: Ctrl+F opens the find bar of a text file, so the first
// Escape closes the bar and only the second closes the window; Ctrl+A and
// Ctrl+C put the text on the desktop's clipboard (read back with xclip), from
// a text file and from web pages (HTML and the Markdown preview).

#include "tests/support/desktopsession.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

class WindowKeysDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.isReady()) << "no X server with openbox";
        test::writeFile(m_dir + QStringLiteral("/notes.txt"), "alpha beta gamma\nsecond line\n");
    }

    bool waitForWindows(const QString &pattern, int count, int timeoutMs = 15000)
    {
        return DesktopSession::waitFor([&] { return desktop.visibleWindows(pattern).size() == count; }, timeoutMs);
    }
    QString openWindow(const QString &name, const QString &pattern)
    {
        desktop.start(brevix, { name }, m_dir, m_logFile);
        if (!waitForWindows(pattern, 1))
            return {};
        const QString window = desktop.visibleWindows(pattern).front();
        desktop.run(QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
        QThread::msleep(800);
        return window;
    }
    void key(const QString &keys)
    {
        desktop.run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), keys });
        QThread::msleep(400);
    }
    QString clipboard() const { return desktop.run(QStringLiteral("xclip"), { QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard") }); }

    DesktopSession desktop;
    QString m_dir = test::makeTempDir();
    QString m_logFile = m_dir + QStringLiteral("/brevix.log");
};

TEST_F(WindowKeysDesktop, FindBarEscapeThenWindowEscapeAndCopyToTheClipboard)
{
    const QString pattern = QStringLiteral("^notes\\.txt$");
    const QString window = openWindow(QStringLiteral("notes.txt"), pattern);
    ASSERT_FALSE(window.isEmpty());
    // Into the text, as a click would.
    const QRect frame = desktop.geometry(window);
    desktop.click(frame.center());

    key(QStringLiteral("ctrl+a"));
    key(QStringLiteral("ctrl+c"));
    EXPECT_EQ(clipboard(), QStringLiteral("alpha beta gamma\nsecond line\n"));

    key(QStringLiteral("ctrl+f"));
    desktop.run(QStringLiteral("xdotool"), { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("beta") });
    QThread::msleep(300);
    // Escape in the find field closes the bar, not the window.
    key(QStringLiteral("Escape"));
    EXPECT_EQ(desktop.visibleWindows(pattern).size(), 1) << "Escape closed the find bar and left the window open";
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitForWindows(pattern, 0, 5000)) << "with nothing open, Escape closes the window";
}

TEST_F(WindowKeysDesktop, SelectAllAndCopyInWebPagesReachTheClipboard)
{
    const std::pair<QString, QByteArray> pages[] = {
        { QStringLiteral("manual.html"), "<html><body><h1>Manual</h1><p>delta epsilon zeta</p></body></html>" },
        { QStringLiteral("readme.md"), "# Readme\n\ndelta epsilon zeta\n" },
    };
    for (const auto &[name, bytes] : pages) {
        SCOPED_TRACE(name.toStdString());
        test::writeFile(m_dir + u'/' + name, bytes);
        const QString pattern = QStringLiteral("^%1$").arg(QRegularExpression::escape(name));
        const QString window = openWindow(name, pattern);
        ASSERT_FALSE(window.isEmpty());
        desktop.click(desktop.geometry(window).center());
        // The page may still be loading: the keys go again until its text is copied.
        EXPECT_TRUE(DesktopSession::waitFor(
            [&] {
                key(QStringLiteral("ctrl+a"));
                key(QStringLiteral("ctrl+c"));
                return clipboard().contains(QStringLiteral("delta epsilon zeta"));
            },
            30000))
            << clipboard().toStdString();
        key(QStringLiteral("Escape"));
        EXPECT_TRUE(waitForWindows(pattern, 0, 5000));
    }
}

} // namespace
} // namespace tolvane
