// Live Text on a generated 1600 x 1000 screenshot of thirty lines, with the
// machine's recogniser: the first selectable lines should come within 2.5 s
// and the analysis within 5 s; a paint with the lines laid over should stay
// under 16 ms; a second view of the same file must not analyse again
// (analyses counts them).
#include "app/overlays/livetextanalysis.h"
#include "app/overlays/livetextimageoverlay.h"
#include "bench/livetextimages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "livetext_bench";
    static char *argv[] = { name, nullptr };
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
    return app;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

void BM_LiveTextScreenshot(benchmark::State &state)
{
    application();
    if (!LiveTextAnalysis::isSupported()) {
        state.SkipWithError("no English recognition data");
        return;
    }
    const std::shared_ptr<const QImage> image = bench::textScreenshot();
    double firstLines = 0, ready = 0, paintMs = 0;
    int analyses = 0;
    for (auto _ : state) {
        LiveTextAnalysis analysis;
        const FileInfoSummary source { QUrl::fromLocalFile(QStringLiteral("/tmp/screenshot.png")), QStringLiteral("screenshot.png"), FileCategory::image,
            123456, QDateTime::currentDateTimeUtc() };
        QWidget host;
        host.resize(1600, 1000);
        host.show();
        LiveTextImageView view(&host, analysis);
        QElapsedTimer timer;
        timer.start();
        view.configure(image, source, QRectF(0, 0, 1600, 1000));
        if (!waitFor([&] { return !view.lines().isEmpty(); }, 20000)) {
            state.SkipWithError("no lines came");
            return;
        }
        firstLines = timer.elapsed() / 1000.0;
        waitFor([&] { return view.isReady(); }, 30000);
        ready = timer.elapsed() / 1000.0;

        QPixmap canvas(host.size());
        QElapsedTimer paint;
        paint.start();
        for (int i = 0; i < 10; ++i)
            host.render(&canvas);
        paintMs = paint.elapsed() / 10.0;

        LiveTextImageView second(&host, analysis);
        second.configure(bench::textScreenshot(), source, QRectF(0, 0, 1600, 1000));
        waitFor([] { return false; }, 200);
        analyses = analysis.analysesStarted();
        state.SetIterationTime(ready);
    }
    state.counters["first_lines_s"] = firstLines;
    state.counters["ready_s"] = ready;
    state.counters["paint_ms"] = paintMs;
    state.counters["analyses"] = analyses;
}
BENCHMARK(BM_LiveTextScreenshot)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(2);

} // namespace
