// The real application's space-bar panel over a real Thunar, run by
// tests/support/desktop-session.sh: a sample of each kind of the real-file
// corpus lies in Thunar's folder, space shows one file and the arrows walk
// the panel to the end of the list and back to its top. The process stays up, the panel follows each
// arrow, and nothing on stderr signals a fault.

#include "platform/atspi/filemanageraccessibility.h"
#include "tests/support/desktopprobe.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>

#include <unistd.h>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using test::xdotool;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);
const QString corpus = QStringLiteral(BREVIX_CORPUS_DIR);

#if defined(__SANITIZE_ADDRESS__)
constexpr int slowdown = 4;
#else
constexpr int slowdown = 1;
#endif

bool isVisible(const QString &title)
{
    return !xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), u'^' + QRegularExpression::escape(title) + u'$' })
                .isEmpty();
}

class PanelSweepDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = qEnvironmentVariable("DESKTOP_FIXTURE");
        if (m_folder.isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        ASSERT_TRUE(QFileInfo(corpus).isDir()) << "no corpus at " << qPrintable(corpus);
        // Two files of each kind the panel shows, beside the session's own; a
        // file the panel does not show would go to the desktop's previewer.
        QFile::remove(m_folder + QStringLiteral("/data.bin"));
        const QDir dir(corpus);
        for (const QString &kind : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QDir kindDir(dir.filePath(kind));
            // Folders, bundles and RTFD documents are folders themselves.
            for (const QString &name : kindDir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name).mid(0, 2)) {
                ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-R"), kindDir.filePath(name), m_folder + u'/' + name }), 0) << qPrintable(name);
                m_names << name;
            }
        }
        m_names << QStringLiteral("notes.txt") << QStringLiteral("readme.md");
        QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brevix.io/Brevix.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("pref.finderSpaceIntercept"), true);
        settings.sync();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The sanitizers slow every event down alike: the bound scales with them.
        environment.insert(QStringLiteral("BREVIX_GUI_WATCHDOG_MS"), QString::number(250 * slowdown));
        if (geteuid() == 0)
            environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        m_app.setProcessEnvironment(environment);
        // A window that stays open, of a file outside Thunar's folder.
        const QString anchorFolder = test::makeTempDir();
        test::writeFile(anchorFolder + QStringLiteral("/anchor.txt"), "This window stays open while the sweep runs.\n");
        m_app.setWorkingDirectory(anchorFolder);
        m_app.start(brevix, { QStringLiteral("anchor.txt") });
        ASSERT_TRUE(QTest::qWaitFor([] { return isVisible(QStringLiteral("anchor.txt")); }, 30000 * slowdown)) << log().toStdString();
        m_thunarTitle = QDir::cleanPath(m_folder) + QStringLiteral(" - Thunar");
        const QString thunar = test::thunarWindow();
        ASSERT_FALSE(thunar.isEmpty());
        ASSERT_TRUE(test::activateUntilTitled(thunar, m_thunarTitle)) << test::activeWindowTitle().toStdString();
        QTest::qWait(500);
    }

    bool isRunning() { return m_app.isRunning(); }

    QString log(qint64 offset = 0) const { return m_app.log(offset); }

    // The name among the folder's files that the panel shows now.
    QString shownName() const
    {
        for (const QString &name : m_names) {
            if (isVisible(name))
                return name;
        }
        return {};
    }

    QString m_folder;
    QString m_thunarTitle;
    QStringList m_names;
    test::SessionProcess m_app { test::makeTempDir() + QStringLiteral("/brevix.log"), 10000 };
};

TEST_F(PanelSweepDesktop, ThePanelFollowsTheArrowsOverASampleOfEveryKind)
{
    const qint64 pid = qEnvironmentVariableIntValue("DESKTOP_THUNAR_PID");
    std::vector<QString> order = { m_names.begin(), m_names.end() };
    std::sort(order.begin(), order.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Thunar has seen the copied files once it can select the first of them.
    const QString first = order.front();
    ASSERT_TRUE(platform::FileManagerAccessibility::shared().initialise());
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform::FileManagerAccessibility::shared().selectFile(pid, m_thunarTitle, first); }, 10000 * slowdown));
    QTest::qWait(300);
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shownName().isEmpty(); }, 5000 * slowdown)) << log().toStdString();

    QStringList failures;
    QSet<QString> seen { shownName() };
    int passed = 1;
    // Down to the end of Thunar's list, then Up to its top: every file shows
    // once at least, whatever Thunar's order. An arrow that leaves the panel
    // where it was, twice, is the end of the list.
    for (const QString &key : { QStringLiteral("Down"), QStringLiteral("Up") }) {
        int stays = 0;
        QString shown = shownName();
        for (int step = 0; step < 2 * int(order.size()) && stays < 2 && isRunning(); ++step) {
            const qint64 offset = m_app.logSize();
            const QString before = shown;
            xdotool({ QStringLiteral("key"), key });
            QString now;
            const bool moved = QTest::qWaitFor(
                [&] {
                    now = shownName();
                    return (!now.isEmpty() && now != before) || !isRunning();
                },
                (stays ? 1000 : 3000) * slowdown);
            QStringList reasons;
            if (!isRunning()) {
                reasons << (m_app.exitStatus() == QProcess::CrashExit ? QStringLiteral("the application crashed")
                                                                      : QStringLiteral("the application ended (exit %1)").arg(m_app.exitCode()));
            }
            stays = moved ? 0 : stays + 1;
            QTest::qWait(150 * slowdown);
            for (const QString &line : test::faultLinesIn(log(offset)))
                reasons << QStringLiteral("stderr: ") + line;
            if (reasons.isEmpty()) {
                passed += moved;
            } else {
                std::printf("FAILED (panel): %s after %s: %s\n", qPrintable(key), qPrintable(before), qPrintable(reasons.join(QStringLiteral("; "))));
                std::fflush(stdout);
                failures << before;
            }
            if (moved && !now.isEmpty()) {
                seen.insert(now);
                shown = now;
            }
        }
    }
    QStringList missed;
    for (const QString &name : order) {
        if (!seen.contains(name))
            missed << name;
    }
    EXPECT_TRUE(missed.isEmpty()) << "the panel never showed " << qPrintable(missed.join(QStringLiteral(", ")));
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    EXPECT_TRUE(QTest::qWaitFor([this] { return shownName().isEmpty(); }, 3000 * slowdown)) << "Escape closes the panel";
    EXPECT_TRUE(isRunning()) << log().right(3000).toStdString();
    std::printf("%d passed, %d failed\n", passed, int(failures.size()));
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " steps failed; see the lines above";
}

} // namespace
} // namespace tolvane
