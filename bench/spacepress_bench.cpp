// A warm space press over a real Thunar against GNOME Sushi, run by
// tests/support/desktop-session.sh:
//   tests/support/desktop-session.sh build/bench/spacepress_bench
// The running application with the space bar on: a file is selected in
// Thunar, space is pressed through XTest, and the screen is read through
// shared memory every 2 ms until the panel has settled: the frame after
// which nothing on the screen changes for 300 ms, that frame showing the
// file's ink (the first frame with the ink is reported apart, as *_first_ms);
// Escape closes the panel again. The peer, Sushi kept running, is asked over D-Bus (ShowFile) for
// the same file and timed the same way; its window is closed between runs.
// The two alternate, a new file each run, after one run of each left out.
// Text and Markdown: lines of full blocks, counted as dark ink over a white
// desktop; PNG and PDF: a flat magenta picture and page. A run that fails leaves a screenshot in the temp folder.
// The ink test counts pixels of the file's colour, so a dark panel
// background passes it for text: the first frames say little there, the
// settled one shows the text. BM_BareWindowMapFloor times a bare X window's
// map in the same desktop.

#include "platform/atspi/filemanageraccessibility.h"
#include "tests/support/desktopprobe.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <vector>

#include <unistd.h>

// Qt's headers before X11's, whose macros clash with them.
#include "bench/desktoppaint.h"

namespace {

using namespace tolvane;
using bench::PaintTarget;
using bench::Screen;

constexpr int runs = 7;

struct Kind
{
    const char *name;
    const char *suffix;
    PaintTarget ink;
};

// Dark ink: full blocks drawn in the text colour; magenta: the picture.
const Kind kinds[] = {
    { "text", ".txt", { 0x202020u, 60, 4, 1500 } },
    { "png", ".png", { 0xff00ffu, 8, 8, 1000 } },
    { "pdf", ".pdf", { 0xff00ffu, 8, 8, 1000 } },
    { "markdown", ".md", { 0x202020u, 60, 4, 1500 } },
};

// A one-page PDF filled with magenta, its cross-reference table counted out.
QByteArray magentaPdf()
{
    const QByteArray content = "1 0 1 rg 0 0 612 792 re f\n";
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QString folder()
{
    return qEnvironmentVariable("DESKTOP_FIXTURE");
}

QString thunarTitle()
{
    return QDir::cleanPath(folder()) + QStringLiteral(" - Thunar");
}

// The n-th file of the kind, made in Thunar's folder.
QString makeFile(const Kind &kind, int n)
{
    const QString name = QStringLiteral("%1-%2%3").arg(QLatin1String(kind.name)).arg(n, 2, 10, QLatin1Char('0')).arg(QLatin1String(kind.suffix));
    const QString path = folder() + u'/' + name;
    if (QLatin1String(kind.suffix) == QLatin1String(".png")) {
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(QColor(0xff, 0x00, 0xff));
        picture.save(path);
    } else if (QLatin1String(kind.suffix) == QLatin1String(".pdf")) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(magentaPdf());
    } else {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            const QByteArray line = QString(60, QChar(0x2588)).toUtf8() + '\n';
            // Markdown: a paragraph a line.
            const bool markdown = QLatin1String(kind.suffix) == QLatin1String(".md");
            for (int i = 0; i < 30; ++i)
                file.write(markdown ? line + '\n' : line);
        }
    }
    return name;
}

// The running application, its space bar on, and Thunar in front.
struct Brevix
{
    test::SessionProcess process { QDir::tempPath() + QStringLiteral("/spacepress_bench-brevix.log") };
    qint64 thunarPid = qEnvironmentVariableIntValue("DESKTOP_THUNAR_PID");
    bool ready = false;

    Brevix()
    {
        QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brevix.io/Brevix.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("pref.finderSpaceIntercept"), true);
        settings.setValue(QStringLiteral("pref.appAppearance"), QStringLiteral("light"));
        settings.sync();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (geteuid() == 0)
            environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        // A window that stays open, of a file outside Thunar's folder.
        const QString anchor = QDir::tempPath() + QStringLiteral("/spacepress_bench-anchor");
        QDir().mkpath(anchor);
        QFile note(anchor + QStringLiteral("/anchor.txt"));
        if (note.open(QIODevice::WriteOnly))
            note.write("This window stays open while the benchmark runs.\n");
        note.close();
        process.setWorkingDirectory(anchor);
        process.start(QStringLiteral(BREVIX_EXECUTABLE), { QStringLiteral("anchor.txt") });
        ready = test::DesktopSession::waitFor([] { return !test::visibleWindows(QStringLiteral("^anchor\\.txt$")).isEmpty(); }, 30000)
            && platform::FileManagerAccessibility::shared().initialise();
    }

    bool focusThunar() const { return test::activateUntilTitled(test::thunarWindow(), thunarTitle()); }

    // Seconds from space on the file until its ink first shows and until the
    // panel settles; negative when it never does (-1), the file could not be
    // selected (-2) or ink showed before the press (-3).
    Screen::Frames press(Screen &screen, const QString &name)
    {
        if (!focusThunar()
            || !test::DesktopSession::waitFor([&] { return platform::FileManagerAccessibility::shared().selectFile(thunarPid, thunarTitle(), name); }, 10000))
            return { -2, -2 };
        QThread::msleep(300);
        if (screen.showsTarget())
            return { -3, -3 };
        const QElapsedTimer since = bench::startedTimer();
        screen.key(XK_space);
        const Screen::Frames frames = screen.framesUntilSettled(since);
        screen.key(XK_Escape);
        screen.secondsUntil(false, bench::startedTimer());
        return frames;
    }
};

// GNOME Sushi on the session bus, kept running.
struct Sushi
{
    QDBusConnection bus = QDBusConnection::sessionBus();

    Sushi()
    {
        // The bus started before the X server: the previewer it starts learns the display here.
        QDBusMessage environment = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
        QMap<QString, QString> variables { { QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY") },
            { QStringLiteral("GDK_BACKEND"), QStringLiteral("x11") } };
        if (qEnvironmentVariableIsSet("XAUTHORITY"))
            variables.insert(QStringLiteral("XAUTHORITY"), qEnvironmentVariable("XAUTHORITY"));
        qDBusRegisterMetaType<QMap<QString, QString>>();
        environment << QVariant::fromValue(variables);
        bus.call(environment);
    }

    QDBusMessage call(const QString &method, const QVariantList &arguments) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.NautilusPreviewer"), QStringLiteral("/org/gnome/NautilusPreviewer"),
            QStringLiteral("org.gnome.NautilusPreviewer2"), method);
        message.setArguments(arguments);
        return bus.call(message, QDBus::Block, 20000);
    }

    Screen::Frames show(Screen &screen, const QString &name)
    {
        if (screen.showsTarget())
            return { -3, -3 };
        const QElapsedTimer since = bench::startedTimer();
        if (call(QStringLiteral("ShowFile"), { QUrl::fromLocalFile(folder() + u'/' + name).toString(), QString(), false }).type() == QDBusMessage::ErrorMessage)
            return { -1, -1 };
        const Screen::Frames frames = screen.framesUntilSettled(since);
        call(QStringLiteral("Close"), {});
        screen.secondsUntil(false, bench::startedTimer());
        return frames;
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Brevix *brevix = nullptr;

// range(0): the kind.
void BM_WarmSpacePressAgainstSushi(benchmark::State &state)
{
    const Kind &kind = kinds[state.range(0)];
    state.SetLabel(kind.name);
    if (folder().isEmpty() || !brevix || !brevix->ready) {
        state.SkipWithError("run by tests/support/desktop-session.sh, with the application started");
        return;
    }
    Screen screen(qEnvironmentVariable("DISPLAY"), kind.ink);
    if (!screen.isReady()) {
        state.SkipWithError("no shared-memory screen");
        return;
    }
    // A light desktop behind the windows, so that only ink counts as dark.
    screen.paintRoot(0xffffffu);
    std::vector<QString> names;
    for (int n = 0; n <= runs; ++n)
        names.push_back(makeFile(kind, n));
    // Thunar lists the new files before the first is selected.
    QThread::msleep(1000);
    Sushi sushi;
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> oursFirst;
    std::vector<double> theirsFirst;
    for (auto _ : state) {
        for (int n = 0; n <= runs; ++n) {
            const Screen::Frames brevixFrames = brevix->press(screen, names[size_t(n)]);
            const Screen::Frames sushiFrames = sushi.show(screen, names[size_t(n)]);
            const double brevixSeconds = brevixFrames.settled;
            const double sushiSeconds = sushiFrames.settled;
            if (brevixSeconds < 0 || sushiSeconds < 0) {
                QProcess::execute(QStringLiteral("import"),
                    { QStringLiteral("-window"), QStringLiteral("root"), QDir::tempPath() + QStringLiteral("/spacepress_bench-failed.png") });
                std::fprintf(stderr, "failed at %s: brevix %.3f sushi %.3f\n", qPrintable(names[size_t(n)]), brevixSeconds, sushiSeconds);
                state.SkipWithError(brevixSeconds < 0 ? "the panel never showed the file" : "Sushi never showed the file");
                return;
            }
            // The first of each warms the previewer up.
            if (n > 0) {
                ours.push_back(brevixSeconds);
                theirs.push_back(sushiSeconds);
                oursFirst.push_back(brevixFrames.first);
                theirsFirst.push_back(sushiFrames.first);
            }
        }
        state.SetIterationTime(median(ours));
    }
    state.counters["brevix_median_ms"] = median(ours) * 1000;
    state.counters["brevix_max_ms"] = *std::max_element(ours.begin(), ours.end()) * 1000;
    state.counters["sushi_median_ms"] = median(theirs) * 1000;
    state.counters["brevix_first_ms"] = median(oursFirst) * 1000;
    state.counters["sushi_first_ms"] = median(theirsFirst) * 1000;
    state.counters["ratio"] = median(ours) / median(theirs);
    std::printf("%s: times are to the settled panel (the last change before 300 ms of quiet); *_first_ms is the first frame with the ink, "
                "which for text a dark background also passes. Leaves out: reading the text back from the settled frame\n",
        kind.name);
    state.counters["goal_ratio"] = 0.5;
}
BENCHMARK(BM_WarmSpacePressAgainstSushi)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor under both: a bare X window of the panel's size, filled by the X
// server with the ink's colour, from the map request until it shows on the
// screen (the window manager's reparenting and the server's map, no client paint).
void BM_BareWindowMapFloor(benchmark::State &state)
{
    const Kind &kind = kinds[0];
    if (folder().isEmpty()) {
        state.SkipWithError("run by tests/support/desktop-session.sh");
        return;
    }
    Screen screen(qEnvironmentVariable("DISPLAY"), kind.ink);
    Display *display = XOpenDisplay(qgetenv("DISPLAY").constData());
    if (!screen.isReady() || !display) {
        state.SkipWithError("no shared-memory screen");
        return;
    }
    screen.paintRoot(0xffffffu);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 330, 180, 780, 540, 0, 0, kind.ink.rgb);
    std::vector<double> times;
    for (auto _ : state) {
        for (int n = 0; n <= runs; ++n) {
            const QElapsedTimer since = bench::startedTimer();
            XMapRaised(display, window);
            XFlush(display);
            const double seconds = screen.secondsUntil(true, since);
            XUnmapWindow(display, window);
            XFlush(display);
            screen.secondsUntil(false, bench::startedTimer());
            if (seconds < 0) {
                state.SkipWithError("the window never showed");
                break;
            }
            if (n > 0)
                times.push_back(seconds);
            QThread::msleep(300);
        }
        if (!times.empty())
            state.SetIterationTime(median(times));
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    if (!times.empty())
        state.counters["map_median_ms"] = median(times) * 1000;
}
BENCHMARK(BM_BareWindowMapFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::optional<Brevix> running;
    if (!folder().isEmpty())
        brevix = &running.emplace();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
