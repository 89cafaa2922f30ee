// The real application opens every file of the real-file corpus in a window
// of its own on a real desktop, then closes it: the process stays up, no alert
// appears, the window shows and its content is not blank, nothing on stderr
// signals a fault and the GUI thread never blocks past 250 ms of its own
// (four times that in the sanitized build; time spent waiting for a processor
// or for the X server does not count). A sample of each kind is
// shown again in the dark appearance. A file that another reader on the
// machine opens (pdfinfo, ffprobe, bsdtar, fc-query, Python's readers) must
// not show the failure view. One file of each kind is also looked at in both
// appearances at its normal width and at 500 px, or as near as the window's
// least width comes (text readable on its background, no empty squares where
// symbols belong), and given a few keys (Ctrl+A and Ctrl+C copy its text,
// Ctrl+F opens the find bar, Page Down and Ctrl+End show the same lines and
// numbers as a wheel scroll to that place).
// One PDF has a page deleted and one rotated in the window, is saved to
// a copy and the copy opened again.
// A file that fails prints its path and the reasons; the run ends with
// "N passed, M failed".

#include "tests/support/desktopprobe.h"
#include "tests/support/desktopsession.h"
#include "tests/support/grabchecks.h"
#include "tests/support/pdfsamples.h"
#include "tests/support/peertools.h"
#include "tests/support/screencapture.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

#include <unistd.h>

#include <optional>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);
// BREVIX_SWEEP_CORPUS sweeps another folder of kind folders, such as files made to break a check.
const QString corpus = qEnvironmentVariableIsEmpty("BREVIX_SWEEP_CORPUS") ? QStringLiteral(BREVIX_CORPUS_DIR) : qEnvironmentVariable("BREVIX_SWEEP_CORPUS");

#if defined(__SANITIZE_ADDRESS__)
constexpr int slowdown = 4;
// The sanitized build shows a sample of each kind in light, to stay within CI's time.
constexpr int lightSample = 3;
#else
constexpr int slowdown = 1;
constexpr int lightSample = 0;
#endif
// From the request to a mapped window, and to content that is not one colour.
// Bounds on waiting for an outcome, not speeds, which the benchmarks show:
// long enough for a machine under full load.
constexpr int paintedWithinMs = 20000 * slowdown;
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
    // Every pixel counts: a picture of 14 by 7 pixels, drawn at its size,
    // falls between the samples of a sparser grid.
    QHash<QRgb, qint64> counts;
    qint64 total = 0;
    for (int y = chromeHeight; y < image.height() - 4; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 4; x < image.width() - 4; ++x) {
            ++counts[line[x] & 0xffffff];
            ++total;
        }
    }
    qint64 most = 0;
    for (const qint64 count : std::as_const(counts))
        most = std::max(most, count);
    return total - most >= 32;
}

// The line the failure view writes when it shows (enabled for the sweep).
const QLatin1String failureViewLine("Showing the failure view:");

// A reader of another project that opens the file, as "pdfinfo"; empty when
// none of them reads its kind or the reader refuses it.
QString peerThatOpens(const QString &kind, const QString &path)
{
    const QString python = QStringLiteral(
        "import sys, json, csv, plistlib, zipfile\n"
        "p, k = sys.argv[1], sys.argv[2]\n"
        "if k == 'json': json.load(open(p, encoding='utf-8'))\n"
        "elif k == 'jsonl': [json.loads(l) for l in open(p, encoding='utf-8') if l.strip()]\n"
        "elif k == 'plist': plistlib.load(open(p, 'rb'))\n"
        "elif k == 'csv': list(csv.reader(open(p, encoding='utf-8', newline='')))\n"
        "elif k == 'docx': __import__('docx').Document(p)\n"
        "elif k == 'xlsx': __import__('openpyxl').load_workbook(p, read_only=True)\n"
        "elif k in ('pptx', 'odt'): zipfile.ZipFile(p).testzip()\n"
        "else: sys.exit(3)\n");
    const QString base = baseKind(kind);
    std::pair<QString, QStringList> reader;
    if (base == QLatin1String("pdf"))
        reader = { QStringLiteral("pdfinfo"), { path } };
    else if (base == QLatin1String("audio") || base == QLatin1String("video"))
        reader = { QStringLiteral("ffprobe"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_format"), path } };
    else if (base == QLatin1String("archive") || kind == QLatin1String("bundle-iso") || kind == QLatin1String("bundle-pkg"))
        reader = { QStringLiteral("bsdtar"), { QStringLiteral("-tf"), path } };
    else if (base == QLatin1String("font"))
        reader = { QStringLiteral("fc-query"), { path } };
    else
        reader = { QStringLiteral("python3"), { QStringLiteral("-c"), python, path, base } };
    const std::optional<std::pair<int, QByteArray>> result = test::runTool(reader.first, reader.second);
    return result && result->first == 0 ? reader.first : QString();
}

// Kinds whose windows show text, for the copy check.
bool showsText(const QString &kind)
{
    static const QStringList kinds { QStringLiteral("markdown"), QStringLiteral("html"), QStringLiteral("source"), QStringLiteral("text"),
        QStringLiteral("log"), QStringLiteral("diff"), QStringLiteral("csv"), QStringLiteral("json"), QStringLiteral("jsonl"), QStringLiteral("plist"),
        QStringLiteral("env"), QStringLiteral("docx"), QStringLiteral("odt"), QStringLiteral("rtf"), QStringLiteral("doc"), QStringLiteral("rtfd") };
    return kinds.contains(baseKind(kind));
}

// Kinds whose windows let Ctrl+A and Ctrl+C copy their text: every kind that
// shows text, PDF and the spreadsheets too.
bool copiesText(const QString &kind)
{
    static const QStringList more { QStringLiteral("pdf"), QStringLiteral("xlsx") };
    return showsText(kind) || more.contains(baseKind(kind));
}

// Whether the contrast of the window's text is the view's to keep: text the
// view colours itself, and documents, whose shading is read and whose colours
// the dark reading makes readable, in both appearances. A web page shows its
// own colours in both: nothing recolours it, and a page that paints no
// background of its own gets white behind it (a page of dark scheme in the
// dark, the window's surface), as in a browser, so the contrast of its text is
// its author's.
bool keepsContrast(const QString &kind)
{
    static const QStringList documents { QStringLiteral("docx"), QStringLiteral("odt"), QStringLiteral("rtf"), QStringLiteral("doc"),
        QStringLiteral("rtfd") };
    if (documents.contains(baseKind(kind)))
        return true;
    return showsText(kind) && baseKind(kind) != QLatin1String("html");
}

// Kinds whose windows open their find bar on Ctrl+F: text of every sort and PDF.
bool hasFind(const QString &kind)
{
    static const QStringList kinds { QStringLiteral("source"), QStringLiteral("text"), QStringLiteral("log"), QStringLiteral("diff"),
        QStringLiteral("csv"), QStringLiteral("json"), QStringLiteral("jsonl"), QStringLiteral("plist"), QStringLiteral("env"), QStringLiteral("pdf") };
    return kinds.contains(baseKind(kind));
}

// Kinds shown in the code view, with its line-number ruler.
// A minified script is one line that wraps: Page Down and the wheel move
// through it by wrapped rows, with no line numbers to check, and under the
// sanitizers its late colours make the two grabs differ now and then.
bool showsCode(const QString &kind)
{
    if (kind == QLatin1String("source-minified"))
        return false;
    return baseKind(kind) == QLatin1String("source") || baseKind(kind) == QLatin1String("text");
}

class WindowSweepDesktop : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The sanitizers slow every event down alike: the bound scales with them.
        // A bound set outside is kept: a low one lists each file's longer steps.
        if (qEnvironmentVariableIsEmpty("BREVIX_GUI_WATCHDOG_MS"))
            qputenv("BREVIX_GUI_WATCHDOG_MS", QByteArray::number(250 * slowdown));
        // A stall prints where the GUI thread was, for the failure's report.
        if (qEnvironmentVariableIsEmpty("BREVIX_GUI_WATCHDOG_STACKS"))
            qputenv("BREVIX_GUI_WATCHDOG_STACKS", "1");
        // The failure view says when it shows.
        qputenv("QT_LOGGING_RULES", "*.Brevix.PreviewFailure.info=true");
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

    void key(const QString &keys) const
    {
        desktop.run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), keys });
    }
    // Waits until the window's grab has not changed for a moment; the last grab.
    QImage settled(const QString &window, int timeoutMs = 3000) const
    {
        QImage last = grab(window);
        DesktopSession::waitFor(
            [&] {
                QThread::msleep(120);
                QImage now = grab(window);
                const bool same = now == last;
                last = std::move(now);
                return same;
            },
            timeoutMs, 0);
        return last;
    }

    // Asks for a size and waits until the window takes it, or as near as its
    // minimum lets it come.
    void resize(const QString &window, int width, int height) const
    {
        const QRect before = desktop.geometry(window);
        desktop.run(QStringLiteral("xdotool"), { QStringLiteral("windowsize"), window, QString::number(width), QString::number(height) });
        DesktopSession::waitFor([&] { return desktop.geometry(window) != before; }, 1000, 50);
    }

    // The window at its width and at 500 px: text reads at 3:1 on its
    // background at least, and no filled square lacks its symbol.
    QStringList looks(const Item &item, const QString &window, const QString &appearance)
    {
        QStringList reasons;
        const QString name = QFileInfo(item.path).fileName();
        const QRect frame = desktop.geometry(window);
        for (const int width : { frame.width(), 500 }) {
            if (width != frame.width())
                resize(window, width, frame.height());
            const QImage image = settled(window);
            if (width == frame.width())
                m_showsText = test::textTiles(image, chromeHeight).size() >= 5;
            QStringList found;
            if (keepsContrast(item.kind)) {
                const std::vector<test::TextTile> faint = test::faintTextTiles(image, chromeHeight);
                if (faint.size() >= 3) {
                    found << QStringLiteral("%1 text tiles read under 3:1 at %2 px, the first at (%3, %4) with %5:1")
                                 .arg(faint.size())
                                 .arg(image.width())
                                 .arg(faint.front().rect.x())
                                 .arg(faint.front().rect.y())
                                 .arg(faint.front().contrast, 0, 'f', 2);
                }
            }
            const std::vector<QRect> squares = test::emptySquares(image, chromeHeight);
            for (const QRect &square : squares)
                found << QStringLiteral("an empty %1 px square at (%2, %3) at %4 px").arg(square.width()).arg(square.x()).arg(square.y()).arg(image.width());
            if (!found.isEmpty())
                image.save(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/sweep-looks-%1-%2-%3.png").arg(appearance).arg(image.width()).arg(name));
            reasons << found;
        }
        // New windows take the size of the last one.
        resize(window, frame.width(), frame.height());
        return reasons;
    }

    // A few keys: Page Down and Ctrl+End in the code view show what a wheel
    // scroll to the same place shows; Ctrl+F opens the find bar; Ctrl+A and
    // Ctrl+C put text on the clipboard.
    QStringList keys(const Item &item, const QString &window)
    {
        QStringList reasons;
        if (!copiesText(item.kind) && !hasFind(item.kind))
            return reasons;
        desktop.run(QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
        const QRect frame = desktop.geometry(window);
        const QPoint centre = frame.center() + QPoint(0, chromeHeight / 2);
        desktop.click(centre);
        const auto content = [&](const QImage &image) { return image.copy(0, chromeHeight, image.width(), image.height() - chromeHeight); };
        if (showsCode(item.kind)) {
            for (const QString &move : { QStringLiteral("Next"), QStringLiteral("ctrl+End") }) {
                key(QStringLiteral("ctrl+Home"));
                const QImage before = content(settled(window));
                key(move);
                DesktopSession::waitFor([&] { return content(grab(window)) != before; }, 1500, 50);
                const QImage moved = content(settled(window));
                if (moved == before)
                    continue; // the file fits in the window
                // Up a wheel step and back down: the same place, reached by the scroll bar.
                desktop.run(QStringLiteral("xdotool"), { QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("4"), QStringLiteral("sleep"), QStringLiteral("0.15"), QStringLiteral("click"), QStringLiteral("5") });
                const QImage wheeled = content(settled(window));
                if (wheeled != moved) {
                    reasons << QStringLiteral("after %1 the view differs from a wheel scroll to the same place").arg(move);
                    moved.save(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/sweep-keys-%1-%2.png").arg(move, QFileInfo(item.path).fileName()));
                }
            }
        }
        if (hasFind(item.kind)) {
            const QImage beforeFind = settled(window);
            key(QStringLiteral("ctrl+f"));
            if (!DesktopSession::waitFor([&] { return grab(window) != beforeFind; }, 20000, 50))
                reasons << QStringLiteral("Ctrl+F showed no find bar");
            key(QStringLiteral("Escape"));
            desktop.click(centre);
        }
        // A document without text (an empty template) has nothing to copy; an
        // environment file shows its values masked.
        if (!copiesText(item.kind) || !m_showsText || baseKind(item.kind) == QLatin1String("env"))
            return reasons;
        // A PDF whose letters are drawn as shapes has no text to copy: its peer finds none either.
        if (baseKind(item.kind) == QLatin1String("pdf")
            && desktop.run(QStringLiteral("pdftotext"), { item.path, QStringLiteral("-") }).trimmed().isEmpty())
            return reasons;
        desktop.run(QStringLiteral("xclip"), { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i"), QStringLiteral("/dev/null") });
        // A page may still be loading, and a selection of every page's text
        // takes a while on a loaded machine: the keys go again every few
        // seconds, not so often that each press starts the selection anew.
        QElapsedTimer pressed;
        const bool copied = DesktopSession::waitFor(
            [&] {
                if (!pressed.isValid() || pressed.elapsed() > 3000) {
                    key(QStringLiteral("ctrl+a"));
                    key(QStringLiteral("ctrl+c"));
                    pressed.start();
                }
                return !desktop.run(QStringLiteral("xclip"), { QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard") }).trimmed().isEmpty();
            },
            20000, 200);
        if (!copied)
            reasons << QStringLiteral("Ctrl+A and Ctrl+C left the clipboard empty");
        // Ctrl+A may have selected the text; the click drops the selection.
        desktop.click(centre);
        return reasons;
    }

    // Opens one file, checks its window and closes it; the reason it failed, or nothing.
    QString sweep(const Item &item, const QString &appearance, bool lookAt = false, bool pressKeys = false)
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
        QStringList reasons;
        if (!shown || window.isEmpty()) {
            reasons << QStringLiteral("no window");
        } else {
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
            QElapsedTimer added;
            added.start();
            if (built && lookAt && isRunning())
                reasons << looks(item, window, appearance);
            if (built && pressKeys && isRunning())
                reasons << keys(item, window);
            m_lookAndKeyMs += added.elapsed();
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
        if (const qsizetype failed = log.indexOf(failureViewLine); failed >= 0) {
            if (const QString peer = peerThatOpens(item.kind, item.path); !peer.isEmpty())
                reasons << QStringLiteral("the failure view (%1) for a file %2 opens").arg(log.mid(failed, 200).section(u'\n', 0, 0), peer);
        }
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
    // Whether the window looked at last shows text at its normal width.
    bool m_showsText = false;
    // Time spent in looks() and keys(), reported at the end.
    qint64 m_lookAndKeyMs = 0;
};

TEST_F(WindowSweepDesktop, EveryFileOpensInAWindowThatShowsItAndCloses)
{
    const std::vector<Item> items = corpusItems();
    if (qEnvironmentVariableIsEmpty("BREVIX_SWEEP_ONLY") && qEnvironmentVariableIsEmpty("BREVIX_SWEEP_CORPUS")) {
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
        // One file of each kind is looked at and given keys: the first, or for
        // code the largest under 200 kB, which has pages to scroll through.
        QMap<QString, QString> chosen;
        for (const Item &item : round) {
            const qint64 size = QFileInfo(item.path).size();
            const QString &current = chosen[item.kind];
            if (current.isEmpty() || (showsCode(item.kind) && size <= 200'000 && size > QFileInfo(current).size()))
                chosen[item.kind] = item.path;
        }
        for (const Item &item : round) {
            const bool representative = chosen.value(item.kind) == item.path;
            const QString failure = sweep(item, appearance, representative, representative && appearance == QLatin1String("light"));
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
    std::printf("%d passed, %d failed; %.1f s of it looking at windows and pressing keys\n", passed, int(failures.size()), m_lookAndKeyMs / 1000.0);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " files failed; see the lines above";
}

} // namespace
} // namespace tolvane
