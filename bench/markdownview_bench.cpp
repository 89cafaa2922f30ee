// The Markdown view on a desktop of its own (Xvfb, openbox, a private session
// bus), on a generated 1 MiB document: cold, "brevix big.md" until the
// window shows the document's first heading; second file, "brevix bigN.md"
// handed to the running instance until its window shows it, for a 1 MiB file
// and for one of a screenful. The window's pixels are read from the X server
// every 10 ms; painted means enough dark text pixels on a mostly light page
// in its top part. Each result's label holds the load average at its end;
// brevix's own timing points go to stderr with
//   export QT_LOGGING_RULES='io.brevix.Brevix.*.debug=true'
//   export QT_MESSAGE_PATTERN='%{time hh:mm:ss.zzz} %{category} %{message}'
//   build/bench/markdownview_bench

#include "tests/support/desktopsession.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace {

using tolvane::test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);
constexpr int pollMs = 10;

// The desktop's environment; the web engine's sandbox cannot run as root.
QProcessEnvironment environment(const DesktopSession &desktop)
{
    QProcessEnvironment env = desktop.environment();
    if (geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return env;
}

// About size bytes of prose, lists, tables and code, with a heading first.
void writeDocument(const QString &path, qsizetype size = 1 << 20)
{
    QByteArray text = "# Benchmark document\n\nFirst paragraph of the benchmark document.\n\n";
    int section = 0;
    while (text.size() < size) {
        ++section;
        text += "## Section " + QByteArray::number(section) + "\n\n";
        text += "Lorem ipsum dolor sit amet, **consectetur** adipiscing elit, sed do *eiusmod* tempor incididunt ut labore et dolore magna "
                "aliqua. Ut enim ad minim veniam, quis nostrud `exercitation` ullamco laboris nisi ut aliquip ex ea commodo consequat.\n\n";
        text += "- first item\n- second item with [a link](https://example.org)\n- third item\n\n";
        text += "| name | value | note |\n|---|---|---|\n| alpha | 1 | one |\n| beta | 2 | two |\n\n";
        text += "```cpp\nint value() {\n    return " + QByteArray::number(section) + ";\n}\n```\n\n";
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

// The desktop's X server, read directly: a screenshot tool takes longer than the poll.
class Screen
{
public:
    explicit Screen(const DesktopSession &desktop)
        : m_connection(xcb_connect(qPrintable(desktop.environment().value(QStringLiteral("DISPLAY"))), nullptr), xcb_disconnect)
    { }

    // True once the window's upper half holds rendered text.
    bool showsText(const QString &window) const
    {
        bool ok = false;
        const xcb_window_t id = window.toUInt(&ok);
        if (!ok || xcb_connection_has_error(m_connection.get()))
            return false;
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(m_connection.get(), xcb_get_geometry(m_connection.get(), id), nullptr), std::free);
        if (!geometry || geometry->depth < 24)
            return false;
        const int width = geometry->width;
        const int height = geometry->height / 2;
        if (height <= 60)
            return false;
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(
                m_connection.get(), xcb_get_image(m_connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, uint16_t(width), uint16_t(height), ~0u), nullptr),
            std::free);
        if (!image || xcb_get_image_data_length(image.get()) < width * height * 4)
            return false;
        // 32 bits a pixel, blue first.
        const uint8_t *data = xcb_get_image_data(image.get());
        // Dark text on a mostly light page; a window not yet drawn reads black.
        int dark = 0;
        int light = 0;
        int all = 0;
        for (int y = 60; y < height; y += 2) {
            for (int x = 0; x < width; x += 2) {
                const uint8_t *p = data + (y * width + x) * 4;
                const int gray = qGray(p[2], p[1], p[0]);
                dark += gray < 90;
                light += gray > 200;
                ++all;
            }
        }
        return dark > 400 && light * 2 > all;
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
};

// The fastest and slowest iteration beside the mean.
struct Spread
{
    double min = 1e9;
    double max = 0;

    double add(double seconds)
    {
        min = std::min(min, seconds);
        max = std::max(max, seconds);
        return seconds;
    }

    void report(benchmark::State &state) const
    {
        state.counters["min_ms"] = min * 1000;
        state.counters["max_ms"] = max * 1000;
    }
};

// The load averages, as uptime shows them.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// A line beside brevix's own timing points.
void note(const char *what, const QString &name)
{
    std::fprintf(stderr, "%s bench %s %s\n", qPrintable(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"))), what, qPrintable(name));
}

double secondsUntilPainted(const DesktopSession &desktop, const QString &name, const QElapsedTimer &since)
{
    const Screen screen(desktop);
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(name) + QLatin1Char('$');
    QString window;
    DesktopSession::waitFor(
        [&] {
            if (window.isEmpty()) {
                const QStringList windows = desktop.visibleWindows(pattern);
                if (windows.isEmpty())
                    return false;
                window = windows.first();
            }
            return screen.showsText(window);
        },
        30000, pollMs);
    const double seconds = since.nsecsElapsed() / 1e9;
    note("painted", name);
    return seconds;
}

void BM_ColdOpenToFirstScreen(benchmark::State &state)
{
    DesktopSession desktop;
    if (!desktop.isReady()) {
        state.SkipWithError("no X server with openbox");
        return;
    }
    QTemporaryDir folder;
    writeDocument(folder.filePath(QStringLiteral("big.md")));
    Spread spread;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment(desktop));
        process.setWorkingDirectory(folder.path());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        note("start", QStringLiteral("big.md"));
        process.start(brevix, { QStringLiteral("big.md") });
        state.SetIterationTime(spread.add(secondsUntilPainted(desktop, QStringLiteral("big.md"), timer)));
        process.terminate();
        process.waitForFinished(5000);
    }
    spread.report(state);
    state.SetLabel("load " + loadAverage().toStdString());
}
BENCHMARK(BM_ColdOpenToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SecondFileToFirstScreen(benchmark::State &state)
{
    DesktopSession desktop;
    if (!desktop.isReady()) {
        state.SkipWithError("no X server with openbox");
        return;
    }
    QTemporaryDir folder;
    writeDocument(folder.filePath(QStringLiteral("big.md")));
    QProcess owner;
    owner.setProcessEnvironment(environment(desktop));
    owner.setWorkingDirectory(folder.path());
    owner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    owner.start(brevix, { QStringLiteral("big.md") });
    secondsUntilPainted(desktop, QStringLiteral("big.md"), QElapsedTimer());
    int n = 0;
    Spread spread;
    for (auto _ : state) {
        const QString name = QStringLiteral("big%1.md").arg(n++);
        writeDocument(folder.filePath(name), state.range(0));
        // A second file comes a few seconds after the first: the spare has loaded by then.
        QThread::sleep(3);
        QProcess process;
        process.setProcessEnvironment(environment(desktop));
        process.setWorkingDirectory(folder.path());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        note("start", name);
        process.start(brevix, { name });
        state.SetIterationTime(spread.add(secondsUntilPainted(desktop, name, timer)));
        process.waitForFinished(5000);
    }
    owner.terminate();
    owner.waitForFinished(5000);
    spread.report(state);
    state.SetLabel("load " + loadAverage().toStdString());
}
// The second file's size: 1 MiB, and one screen, which leaves the window and the page hand-off.
BENCHMARK(BM_SecondFileToFirstScreen)->Arg(1 << 20)->Arg(4096)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("load average before", loadAverage().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
