// The real application opens every file of the real-file corpus in a window
// of its own on a real desktop, then closes it: the process stays up, no alert
// appears, the window shows within a bound and its content is not blank,
// nothing on stderr signals a fault and the GUI thread never blocks past
// 250 ms (four times that in the sanitized build). A sample of each kind is
// shown again in the dark appearance. One PDF has a page deleted and one
// rotated in the window, is saved to a copy and the copy opened again.
// A file that fails prints its path and the reasons; the run ends with
// "N passed, M failed".

#include "tests/support/desktopprobe.h"
#include "tests/support/desktopsession.h"
#include "tests/support/pdfsamples.h"
#include "tests/support/screencapture.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <unistd.h>

#include <optional>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);
const QString corpus = QStringLiteral(BREVIX_CORPUS_DIR);

#if defined(__SANITIZE_ADDRESS__)
constexpr int slowdown = 4;
// The sanitized build shows a sample of each kind in light, to stay within CI's time.
constexpr int lightSample = 3;
#else
constexpr int slowdown = 1;
constexpr int lightSample = 0;
#endif
// From the request to a mapped window, and to content that is not one colour.
constexpr int shownWithinMs = 1000 * slowdown;
constexpr int paintedWithinMs = 6000 * slowdown;
// The window's own rows (title, toolbar) above its content.
constexpr int chromeHeight = 60;

// Kinds whose viewers are still to come: their windows show a stand-in
// until they land, so only the process and the log are checked for them.
const QMap<QString, QString> &kindsNotBuilt()
{
    static const QMap<QString, QString> kinds {};
    return kinds;
}

struct Item
{
    QString kind;
    QString path;
};

std::vector<Item> corpusItems()
{
    std::vector<Item> items;
    // BREVIX_SWEEP_ONLY narrows the sweep to the paths it matches, to look into one failure.
    const QRegularExpression only(qEnvironmentVariable("BREVIX_SWEEP_ONLY"));
    const QDir dir(corpus);
    for (const QString &kind : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir kindDir(dir.filePath(kind));
        for (const QString &name : kindDir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (only.match(kindDir.filePath(name)).hasMatch())
                items.push_back({ kind, kindDir.filePath(name) });
        }
    }
    return items;
}

// A stack as the watchdog printed it, with readable names.
QString demangled(const QString &stack)
{
    QProcess filter;
    filter.start(QStringLiteral("c++filt"), {});
    filter.write(stack.toLocal8Bit());
    filter.closeWriteChannel();
    filter.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(filter.readAllStandardOutput());
    return text.isEmpty() ? stack : text;
}

// The corpus folder's kind ("image-png") to the kind it belongs to ("image").
QString baseKind(const QString &kind)
{
    return kind.section(u'-', 0, 0);
}

// True when the content is not one colour: a few sampled pixels differ from
// the commonest one (a 12-pixel picture in an empty window is enough).
bool showsSomething(const QImage &image)
{
    if (image.height() <= chromeHeight + 8)
        return false;
    QMap<QRgb, qint64> counts;
    qint64 total = 0;
    for (int y = chromeHeight; y < image.height() - 4; y += 2) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 4; x < image.width() - 4; x += 2) {
            ++counts[line[x] & 0xffffff];
            ++total;
        }
    }
    qint64 most = 0;
    for (const qint64 count : counts)
        most = std::max(most, count);
    return total - most >= 16;
}

class WindowSweepDesktop : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The sanitizers slow every event down alike: the bound scales with them.
        qputenv("BREVIX_GUI_WATCHDOG_MS", QByteArray::number(250 * slowdown));
        // A stall prints where the GUI thread was, for the failure's report.
        qputenv("BREVIX_GUI_WATCHDOG_STACKS", "1");
        // The web engine's sandbox cannot run as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(corpus).isDir()) << "no corpus at " << qPrintable(corpus) << ": run scripts/gather-corpus.sh " << qPrintable(corpus);
        ASSERT_TRUE(desktop.isReady()) << "no X server with openbox";
        QDir().mkpath(QStringLiteral(DESKTOP_SCREENSHOT_DIR));
        ASSERT_TRUE(m_screen.isOpen());
        // A window that stays open keeps the application's windows apart from its life.
        test::writeFile(m_dir + QStringLiteral("/anchor.txt"), "This window stays open while the sweep runs.\n");
    }

    void setAppearance(const QString &mode)
    {
        QSettings settings(desktop.home() + QStringLiteral("/.config/brevix.io/Brevix.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("pref.appAppearance"), mode);
        settings.sync();
    }

    bool startApplication()
    {
        // Each start writes a log of its own, so a crash's lines outlive the restart.
        m_logFile = m_dir + QStringLiteral("/brevix-%1.log").arg(++m_starts);
        m_app = &desktop.start(brevix, { QStringLiteral("anchor.txt") }, m_dir, m_logFile);
        QString anchor;
        if (!DesktopSession::waitFor(
                [&] {
                    anchor = desktop.visibleWindows(QStringLiteral("^anchor\\.txt$")).value(0);
                    return !anchor.isEmpty();
                },
                30000 * slowdown))
            return false;
        // The first file opens once the application has painted its first
        // window, as a file the user opens right after the start would.
        DesktopSession::waitFor([&] { return showsSomething(grab(anchor)) || !isRunning(); }, paintedWithinMs, 100);
        return isRunning();
    }

    // Also reaps the process when it has ended.
    bool isRunning() const { return m_app && !m_app->waitForFinished(0) && m_app->state() != QProcess::NotRunning; }

    void quitApplication()
    {
        if (!isRunning())
            return;
        m_app->terminate();
        if (!m_app->waitForFinished(10000)) {
            m_app->kill();
            m_app->waitForFinished();
        }
    }

    QString logSince(qint64 offset) const
    {
        QFile file(m_logFile);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
            return {};
        return QString::fromLocal8Bit(file.readAll());
    }

    qint64 logSize() const { return QFileInfo(m_logFile).size(); }

    // The window's pixels as the screen shows them, without grabbing the server.
    QImage grab(const QString &window) const { return m_screen.window(window); }

    // Opens one file, checks its window and closes it; the reason it failed, or nothing.
    QString sweep(const Item &item, const QString &appearance)
    {
        const QString name = QFileInfo(item.path).fileName();
        const QString title = u'^' + QRegularExpression::escape(name) + u'$';
        const bool built = !kindsNotBuilt().contains(baseKind(item.kind));
        const qint64 offset = logSize();
        QElapsedTimer clock;
        clock.start();
        desktop.run(brevix, { item.path }, nullptr, m_dir);
        QString window;
        const bool shown = DesktopSession::waitFor(
            [&] {
                const QStringList found = desktop.visibleWindows(title);
                window = found.value(0);
                return !window.isEmpty() || !isRunning();
            },
            15000 * slowdown);
        const qint64 shownMs = clock.elapsed();
        QStringList reasons;
        if (!shown || window.isEmpty()) {
            reasons << QStringLiteral("no window");
        } else {
            if (shownMs > shownWithinMs)
                reasons << QStringLiteral("window shown after %1 ms").arg(shownMs);
            if (built) {
                QImage image;
                const bool painted = DesktopSession::waitFor([&] { return showsSomething(image = grab(window)); }, paintedWithinMs, 100);
                if (!painted) {
                    reasons << QStringLiteral("content blank after %1 ms").arg(clock.elapsed());
                    image.save(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/sweep-blank-") + appearance + u'-' + name + QStringLiteral(".png"));
                }
            }
            if (!desktop.visibleWindows(QStringLiteral("^Brevix$")).isEmpty()) {
                reasons << QStringLiteral("an alert is open");
                desktop.run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Escape") });
            }
            desktop.run(QStringLiteral("wmctrl"), { QStringLiteral("-i"), QStringLiteral("-c"), window });
            if (!DesktopSession::waitFor([&] { return desktop.visibleWindows(title).isEmpty(); }, 10000 * slowdown, 50))
                reasons << QStringLiteral("the window did not close");
        }
        if (!isRunning()) {
            reasons << (m_app->exitStatus() == QProcess::CrashExit ? QStringLiteral("the application crashed")
                                                                   : QStringLiteral("the application ended (exit %1)").arg(m_app->exitCode()));
        }
        const QString log = logSince(offset);
        for (const QString &line : test::faultLinesIn(log))
            reasons << QStringLiteral("stderr: ") + line;
        QString failure = reasons.join(QStringLiteral("; "));
        if (const qsizetype stack = log.indexOf(QLatin1String("the blocked GUI thread is at:")); stack >= 0)
            failure += u'\n' + demangled(log.mid(stack, 6000));
        return failure;
    }

    // Where tesseract reads word in the window's top rows, in root coordinates.
    std::optional<QPoint> wordOnScreen(const QString &window, const QString &word)
    {
        const QImage image = grab(window);
        QTemporaryFile file(m_dir + QStringLiteral("/words-XXXXXX.png"));
        if (image.isNull() || !file.open() || !image.copy(0, 0, image.width(), std::min(image.height(), 160)).save(&file, "PNG"))
            return std::nullopt;
        file.close();
        const QStringList rows = desktop
                                     .run(QStringLiteral("tesseract"),
                                         { file.fileName(), QStringLiteral("stdout"), QStringLiteral("--psm"), QStringLiteral("11"), QStringLiteral("tsv") })
                                     .split(u'\n');
        const QRect frame = desktop.geometry(window);
        for (const QString &row : rows) {
            const QStringList cells = row.split(u'\t');
            if (cells.size() == 12 && cells[11].trimmed() == word)
                return frame.topLeft() + QPoint(cells[6].toInt() + cells[8].toInt() / 2, cells[7].toInt() + cells[9].toInt() / 2);
        }
        return std::nullopt;
    }

    // One PDF in edit mode: its first page deleted and the next one rotated
    // through the page menu, saved to a copy through Save As, which then
    // holds two pages, the first turned, and opens again in a window. The
    // reason it failed, or nothing.
    QString pdfPagesStep(const QString &appearance)
    {
        for (const char *tool : { "tesseract", "pdfinfo", "pdftotext" }) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                std::printf("the PDF page step needs %s: left out\n", tool);
                return {};
            }
        }
        pdfsample::Options options;
        options.width = 400;
        options.height = 300;
        const QString path = m_dir + QStringLiteral("/pages.pdf");
        const QString copy = m_dir + QStringLiteral("/pages copy.pdf");
        test::writeFile(path, pdfsample::document(options));
        const qint64 offset = logSize();
        QStringList reasons;
        const auto key = [this](const QStringList &keys) {
            desktop.run(QStringLiteral("xdotool"), QStringList { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40") } + keys);
            QThread::msleep(200);
        };
        desktop.run(brevix, { QStringLiteral("brevix://edit?path=") + path }, nullptr, m_dir);
        QString window;
        DesktopSession::waitFor([&] { return !(window = desktop.visibleWindows(QStringLiteral("^pages\\.pdf$")).value(0)).isEmpty(); }, 15000 * slowdown);
        std::optional<QPoint> pages;
        if (!window.isEmpty()) {
            desktop.run(QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
            DesktopSession::waitFor([&] { return (pages = wordOnScreen(window, QStringLiteral("Pages"))).has_value(); }, paintedWithinMs, 200);
        }
        if (window.isEmpty()) {
            reasons << QStringLiteral("no window");
        } else if (!pages) {
            reasons << QStringLiteral("no Pages menu in the PDF's edit bar");
        } else {
            // The menu opens below its button; its enabled items on the first
            // of three pages are rotate, later and delete.
            const QRect below(pages->x() - 40, pages->y() + 16, 160, 60);
            const auto menu = [&](const QStringList &keys) {
                const QImage before = m_screen.area(below);
                desktop.run(QStringLiteral("xdotool"),
                    { QStringLiteral("mousemove"), QString::number(pages->x()), QString::number(pages->y()), QStringLiteral("click"), QStringLiteral("1") });
                if (!DesktopSession::waitFor([&] { return m_screen.area(below) != before; }, 3000 * slowdown, 20)) {
                    reasons << QStringLiteral("the page menu did not open");
                    return false;
                }
                key(keys);
                return true;
            };
            if (menu({ QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return") }))
                menu({ QStringLiteral("Down"), QStringLiteral("Return") });
            key({ QStringLiteral("ctrl+shift+s") });
            if (!DesktopSession::waitFor([&] { return !desktop.visibleWindows(QStringLiteral("^Save As$")).isEmpty(); }, 10000 * slowdown)) {
                reasons << QStringLiteral("no Save As panel");
            } else {
                key({ QStringLiteral("ctrl+a") });
                desktop.run(QStringLiteral("xdotool"), { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), copy });
                key({ QStringLiteral("Return") });
                if (!DesktopSession::waitFor([&] { return QFileInfo(copy).size() > 0; }, 10000 * slowdown))
                    reasons << QStringLiteral("no copy written");
            }
            if (!desktop.visibleWindows(QStringLiteral("^Brevix$")).isEmpty()) {
                reasons << QStringLiteral("an alert is open");
                key({ QStringLiteral("Escape") });
            }
        }
        for (const QString &shown : desktop.visibleWindows(QStringLiteral("^pages( copy)?\\.pdf$")))
            desktop.run(QStringLiteral("wmctrl"), { QStringLiteral("-i"), QStringLiteral("-c"), shown });
        if (!DesktopSession::waitFor([&] { return desktop.visibleWindows(QStringLiteral("^pages( copy)?\\.pdf$")).isEmpty(); }, 10000 * slowdown, 50))
            reasons << QStringLiteral("the window did not close");
        if (QFileInfo(copy).size() > 0) {
            const QString info
                = desktop.run(QStringLiteral("pdfinfo"), { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), copy });
            if (!QRegularExpression(QStringLiteral("Pages:\\s+2\\n")).match(info).hasMatch())
                reasons << QStringLiteral("the copy does not hold two pages: ") + info;
            if (!QRegularExpression(QStringLiteral("Page\\s+1 rot:\\s+90\\n")).match(info).hasMatch()
                || !QRegularExpression(QStringLiteral("Page\\s+2 rot:\\s+0\\n")).match(info).hasMatch())
                reasons << QStringLiteral("the copy's first page alone is not turned: ") + info;
            const QString text = desktop.run(QStringLiteral("pdftotext"), { copy, QStringLiteral("-") });
            if (text.contains(QStringLiteral("Page 1 needle")) || !text.contains(QStringLiteral("Page 2 needle")))
                reasons << QStringLiteral("the copy keeps the wrong pages: ") + text;
            if (const QString reopened = sweep({ QStringLiteral("pdf"), copy }, appearance); !reopened.isEmpty())
                reasons << QStringLiteral("the copy opened again: ") + reopened;
        }
        if (QFileInfo(path).size() != pdfsample::document(options).size())
            reasons << QStringLiteral("the original changed");
        for (const QString &line : test::faultLinesIn(logSince(offset)))
            reasons << QStringLiteral("stderr: ") + line;
        return reasons.join(QStringLiteral("; "));
    }

    DesktopSession desktop;
    // Read through one connection, closed before the session ends its X server.
    test::ScreenCapture m_screen { desktop.display() };
    QString m_dir = test::makeTempDir();
    QString m_logFile;
    int m_starts = 0;
    QProcess *m_app = nullptr;
};

TEST_F(WindowSweepDesktop, EveryFileOpensInAWindowThatShowsItAndCloses)
{
    const std::vector<Item> items = corpusItems();
    if (qEnvironmentVariableIsEmpty("BREVIX_SWEEP_ONLY")) {
        ASSERT_GE(items.size(), 300u);
    }
    // The first count files of each kind; every file for 0.
    const auto sample = [&items](int count) {
        std::vector<Item> chosen;
        QMap<QString, int> taken;
        for (const Item &item : items) {
            if (count == 0 || taken[item.kind]++ < count)
                chosen.push_back(item);
        }
        return chosen;
    };
    // Light first, every file; then dark, the first two of each kind.
    const std::vector<std::pair<QString, std::vector<Item>>> rounds { { QStringLiteral("light"), sample(lightSample) },
        { QStringLiteral("dark"), sample(2) } };

    int passed = 0;
    QStringList failures;
    for (const auto &[appearance, round] : rounds) {
        setAppearance(appearance);
        ASSERT_TRUE(startApplication()) << logSince(0).toStdString();
        for (const Item &item : round) {
            const QString failure = sweep(item, appearance);
            if (failure.isEmpty()) {
                ++passed;
                continue;
            }
            std::printf("FAILED (%s): %s: %s\n", qPrintable(appearance), qPrintable(item.path), qPrintable(failure));
            std::fflush(stdout);
            failures << item.path;
            if (!isRunning())
                std::printf("  its log ends:\n%s\n", qPrintable(logSince(std::max<qint64>(0, logSize() - 3000))));
            if (!isRunning()) {
                ASSERT_TRUE(startApplication()) << logSince(0).toStdString();
            }
        }
        if (appearance == QLatin1String("light")) {
            QElapsedTimer clock;
            clock.start();
            const QString failure = pdfPagesStep(appearance);
            std::printf("the PDF page step took %lld ms\n", clock.elapsed());
            if (failure.isEmpty()) {
                ++passed;
            } else {
                std::printf("FAILED (%s): the PDF page step: %s\n", qPrintable(appearance), qPrintable(failure));
                failures << QStringLiteral("the PDF page step");
                if (!isRunning()) {
                    ASSERT_TRUE(startApplication()) << logSince(0).toStdString();
                }
            }
        }
        quitApplication();
    }
    std::printf("%d passed, %d failed\n", passed, int(failures.size()));
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " files failed; see the lines above";
}

} // namespace
} // namespace tolvane
