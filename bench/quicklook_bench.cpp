// ShowFile to a mapped preview window on a desktop of its own (Xvfb, openbox,
// a private session bus), windows looked for with xdotool every 5 ms: the
// Brevix preview host for a text, an HTML and a Markdown file, each preview a
// fresh sandboxed process, and a second file of the same folder while the
// first is shown; the peer is GNOME Sushi's ShowFile, cold (its process ended
// before each call) and warm (running). A case whose window never appears
// reports an error. First paint: ShowFile of a 1.5 MB HTML page and a 1 MiB
// Markdown file until the window, read from the screen without grabbing the
// server, shows ink below its toolbar, polled alike for both previewers (Sushi cold).
//   build/bench/quicklook_bench

#include "tests/support/desktopsession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include <signal.h>

namespace {

using tolvane::test::DesktopSession;

constexpr int pollMs = 5;
constexpr int windowTimeoutMs = 20000;

struct Previewer
{
    QString service;
    QString path;
    QString interface;
};

const Previewer brevixHost { QStringLiteral("io.brevix.QuickLook"), QStringLiteral("/io/brevix/QuickLook"), QStringLiteral("io.brevix.QuickLook") };
const Previewer sushi { QStringLiteral("org.gnome.NautilusPreviewer"), QStringLiteral("/org/gnome/NautilusPreviewer"), QStringLiteral("org.gnome.NautilusPreviewer2") };

const char *const kindNames[] = { "text", "html", "markdown" };
const char *const kindSuffixes[] = { ".txt", ".html", ".md" };
const char *const kindTexts[] = {
    "A short note for the preview benchmark.\n",
    "<!doctype html><html><body><h1>Title</h1><p>A short page for the preview benchmark.</p></body></html>\n",
    "# Title\n\nA short *Markdown* note for the preview benchmark.\n\n- one\n- two\n",
};

// One desktop, its bus and the Brevix host for the whole run.
struct Bench
{
    std::unique_ptr<DesktopSession> desktop = std::make_unique<DesktopSession>();
    // One connection for the first-paint poll, closed before the desktop ends.
    tolvane::test::ScreenCapture screen { desktop->display() };
    std::optional<QDBusConnection> bus;
    QProcess *host = nullptr;
    QTemporaryDir folder;
    int serial = 0;

    Bench()
    {
        if (!desktop->isReady())
            return;
        bus = QDBusConnection::connectToBus(desktop->environment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("quicklook_bench"));
        host = &desktop->start(QStringLiteral(BREVIX_QUICKLOOK_HOST), {});
        DesktopSession::waitFor([this] { return bus->interface()->isServiceRegistered(brevixHost.service).value(); }, 10000);
    }

    bool isReady() const { return bus && bus->isConnected() && bus->interface()->isServiceRegistered(brevixHost.service).value(); }

    QString newFile(int kind)
    {
        const QString path = folder.filePath(QStringLiteral("%1-%2%3").arg(QLatin1String(kindNames[kind])).arg(++serial).arg(QLatin1String(kindSuffixes[kind])));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(kindTexts[kind]);
        return path;
    }

    QDBusMessage call(const Previewer &previewer, const QString &method, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(previewer.service, previewer.path, previewer.interface, method);
        message.setArguments(arguments);
        return bus->call(message, QDBus::Block, windowTimeoutMs);
    }

    // Seconds from ShowFile until the file's window is mapped; nothing when it never is.
    std::optional<double> showFile(const Previewer &previewer, const QString &path)
    {
        const QString pattern = QLatin1Char('^') + QRegularExpression::escape(QFileInfo(path).fileName());
        QElapsedTimer timer;
        timer.start();
        const QDBusMessage reply = call(previewer, QStringLiteral("ShowFile"), { QUrl::fromLocalFile(path).toString(), QString(), false });
        if (reply.type() == QDBusMessage::ErrorMessage)
            return std::nullopt;
        if (!DesktopSession::waitFor([&] { return !desktop->visibleWindows(pattern).isEmpty(); }, windowTimeoutMs, pollMs))
            return std::nullopt;
        return timer.nsecsElapsed() / 1e9;
    }

    // A large file of the kind (0 HTML of 1.5 MB, 1 Markdown of 1 MiB).
    QString newLargeFile(int kind)
    {
        const QString path = folder.filePath(QStringLiteral("large-%1%2").arg(++serial).arg(kind == 0 ? QStringLiteral(".html") : QStringLiteral(".md")));
        const qint64 size = kind == 0 ? 1500 * 1000 : 1 << 20;
        QByteArray text = kind == 0 ? QByteArray("<!doctype html><html><body><h1>Large page</h1>\n") : QByteArray("# Large note\n\n");
        const QByteArray paragraph = kind == 0 ? QByteArray("<p>A paragraph of the large preview benchmark page, long enough to wrap.</p>\n")
                                               : QByteArray("A paragraph of the large *Markdown* benchmark note, long enough to wrap.\n\n");
        while (text.size() + paragraph.size() < size)
            text += paragraph;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    }

    // Whether the window shows at least 200 dark pixels below its top 60.
    bool showsInk(const QString &window)
    {
        const QImage image = screen.window(window);
        int dark = 0;
        for (int y = 60; y < image.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(line[x]) < 96;
        }
        return dark >= 200;
    }

    // Seconds from ShowFile until the window shows ink; nothing when it never does.
    std::optional<double> firstPaint(const Previewer &previewer, const QString &path)
    {
        const QString pattern = QLatin1Char('^') + QRegularExpression::escape(QFileInfo(path).fileName());
        QElapsedTimer timer;
        timer.start();
        const QDBusMessage reply = call(previewer, QStringLiteral("ShowFile"), { QUrl::fromLocalFile(path).toString(), QString(), false });
        if (reply.type() == QDBusMessage::ErrorMessage)
            return std::nullopt;
        QString window;
        if (!DesktopSession::waitFor(
                [&] {
                    const QStringList windows = desktop->visibleWindows(pattern);
                    window = windows.value(0);
                    return !window.isEmpty() && showsInk(window);
                },
                windowTimeoutMs, pollMs))
            return std::nullopt;
        return timer.nsecsElapsed() / 1e9;
    }

    void endSushi()
    {
        const auto pid = bus->interface()->servicePid(sushi.service);
        if (pid.isValid() && pid.value() > 0) {
            ::kill(pid_t(pid.value()), SIGTERM);
            DesktopSession::waitFor([this] { return !bus->interface()->isServiceRegistered(sushi.service).value(); }, 5000);
        }
    }
};

Bench &bench()
{
    static Bench *const shared = new Bench;
    return *shared;
}

void BM_BrevixShowFile(benchmark::State &state)
{
    Bench &b = bench();
    if (!b.isReady()) {
        state.SkipWithError("no desktop or no preview host");
        return;
    }
    const int kind = int(state.range(0));
    state.SetLabel(kindNames[kind]);
    for (auto _ : state) {
        const std::optional<double> seconds = b.showFile(brevixHost, b.newFile(kind));
        b.call(brevixHost, QStringLiteral("Close"), {});
        if (!seconds) {
            state.SkipWithError("no preview window");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(BM_BrevixShowFile)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// A second text file of the same folder while the first is shown.
void BM_BrevixShowSecondFile(benchmark::State &state)
{
    Bench &b = bench();
    if (!b.isReady()) {
        state.SkipWithError("no desktop or no preview host");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool first = b.showFile(brevixHost, b.newFile(0)).has_value();
        state.ResumeTiming();
        const std::optional<double> seconds = b.showFile(brevixHost, b.newFile(0));
        b.call(brevixHost, QStringLiteral("Close"), {});
        if (!first || !seconds) {
            state.SkipWithError("no preview window");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(BM_BrevixShowSecondFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// The peer: range(0) the kind, range(1) 1 for warm (Sushi kept running).
void BM_SushiShowFile(benchmark::State &state)
{
    Bench &b = bench();
    if (!b.isReady()) {
        state.SkipWithError("no desktop");
        return;
    }
    const int kind = int(state.range(0));
    const bool warm = state.range(1) == 1;
    state.SetLabel(QStringLiteral("%1 %2").arg(QLatin1String(kindNames[kind]), warm ? QStringLiteral("warm") : QStringLiteral("cold")).toStdString());
    if (warm && !b.showFile(sushi, b.newFile(kind))) {
        state.SkipWithError("Sushi shows no window");
        return;
    }
    for (auto _ : state) {
        if (!warm)
            b.endSushi();
        const std::optional<double> seconds = b.showFile(sushi, b.newFile(kind));
        if (!seconds) {
            state.SkipWithError("Sushi shows no window");
            return;
        }
        state.SetIterationTime(*seconds);
    }
    b.endSushi();
}
BENCHMARK(BM_SushiShowFile)->ArgsProduct({ { 0, 1, 2 }, { 0, 1 } })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// range(0): 0 the large HTML page, 1 the large Markdown file.
void BM_BrevixFirstPaint(benchmark::State &state)
{
    Bench &b = bench();
    if (!b.isReady()) {
        state.SkipWithError("no desktop or no preview host");
        return;
    }
    state.SetLabel(state.range(0) == 0 ? "html 1.5 MB" : "markdown 1 MiB");
    for (auto _ : state) {
        const std::optional<double> seconds = b.firstPaint(brevixHost, b.newLargeFile(int(state.range(0))));
        b.call(brevixHost, QStringLiteral("Close"), {});
        if (!seconds) {
            state.SkipWithError("the preview never painted");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(BM_BrevixFirstPaint)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

// The peer, cold.
void BM_SushiFirstPaint(benchmark::State &state)
{
    Bench &b = bench();
    if (!b.isReady()) {
        state.SkipWithError("no desktop");
        return;
    }
    state.SetLabel(state.range(0) == 0 ? "html 1.5 MB cold" : "markdown 1 MiB cold");
    for (auto _ : state) {
        b.endSushi();
        const std::optional<double> seconds = b.firstPaint(sushi, b.newLargeFile(int(state.range(0))));
        if (!seconds) {
            state.SkipWithError("Sushi never painted");
            return;
        }
        state.SetIterationTime(*seconds);
    }
    b.endSushi();
}
BENCHMARK(BM_SushiFirstPaint)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
