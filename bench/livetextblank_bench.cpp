// What Live Text costs on a picture without text: a 1600 x 1000 colour
// gradient shown in a Live Text view, from configure() until the analysis is
// ready and the quick lines' delay has passed. Reports the process's CPU time
// over that span (goal: under 10 ms once the recognisers are loaded) and the
// same for the thirty-line screenshot of livetext_bench as its peer.

#include "app/overlays/livetextanalysis.h"
#include "app/overlays/livetextimageoverlay.h"
#include "bench/livetextimages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

using namespace tolvane;

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "livetextblank_bench";
    static char *argv[] = { name, nullptr };
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
    return app;
}

double processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

std::shared_ptr<const QImage> gradient()
{
    auto image = std::make_shared<QImage>(1600, 1000, QImage::Format_RGB32);
    for (int y = 0; y < image->height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x)
            line[x] = qRgb(x * 255 / 1599, y * 255 / 999, 160);
    }
    return image;
}

// Waits in an event loop that sleeps between looks, so the wait itself costs next to no CPU.
void waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition() || timer.elapsed() >= timeoutMs)
            loop.quit();
    });
    look.start(50);
    if (!condition())
        loop.exec();
}

// CPU milliseconds of one Live Text run over image, quick lines included.
double liveTextCpuMs(const std::shared_ptr<const QImage> &image, int run)
{
    LiveTextAnalysis analysis;
    const FileInfoSummary source { QUrl::fromLocalFile(QStringLiteral("/tmp/picture-%1.png").arg(run)), QStringLiteral("picture.png"),
        FileCategory::image, 123456, QDateTime::currentDateTimeUtc() };
    QWidget host;
    host.resize(1600, 1000);
    LiveTextImageView view(&host, analysis);
    QCoreApplication::processEvents();
    const double before = processCpuMs();
    view.configure(image, source, QRectF(0, 0, 1600, 1000));
    waitFor([&] { return view.isReady(); }, 30000);
    // The quick lines start after their delay unless the analysis stopped them.
    QElapsedTimer delay;
    delay.start();
    waitFor([&] { return delay.elapsed() > LiveTextImageView::temporaryLinesDelayMs + 150; }, 5000);
    return processCpuMs() - before;
}

void BM_LiveTextCpu(benchmark::State &state, bool text)
{
    application();
    if (!LiveTextAnalysis::isSupported()) {
        state.SkipWithError("no English recognition data");
        return;
    }
    const std::shared_ptr<const QImage> image = text ? bench::textScreenshot() : gradient();
    // Loads the recognisers' module first: the first picture of a process pays for that once.
    liveTextCpuMs(gradient(), 0);
    std::vector<double> runs;
    int run = 1;
    for (auto _ : state) {
        const double ms = liveTextCpuMs(image, run++);
        runs.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(runs.begin(), runs.end());
    state.counters["cpu_ms_median"] = runs[runs.size() / 2];
    if (!text)
        state.counters["goal_ms"] = 10;
}
BENCHMARK_CAPTURE(BM_LiveTextCpu, gradient, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_LiveTextCpu, screenshot_peer, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
