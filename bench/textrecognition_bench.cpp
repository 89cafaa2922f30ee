// Text recognition against the tesseract program with the same languages, in
// the same run: a 1920 x 1080 screenshot of eight lines (engine warm, and the
// first call on a fresh thread), and a dense 2400 x 1500 page of forty lines;
// block building of 200 lines against that page's recognition. Each reports
// ratio = its time / the peer's; rss_mb is the process size after the ten-
// language engine started. The program runs on one OpenMP thread, as ours does.
#include "core/imaging/overlaytranslationengine.h"
#include "core/imaging/textrecognition_p.h"
#include "tests/support/textimages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace tolvane;
namespace engine = tolvane::ImageProcessingEngine;

namespace {

// Joined with + as tesseract's -l option takes them. Just the peer receives this string;
// recognizeTextLines() is called without a language argument.
const QString tenLanguages = QStringLiteral("chi_sim+chi_tra+eng+jpn+kor+deu+fra+spa+por+ita");

// Created on first use and removed with its files when the static is destroyed at exit.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString saved(const QImage &image, const QString &name)
{
    const QString path = folder().filePath(name);
    if (!image.save(path, "png"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Drawn once, on the first call. The benchmarks make that call while preparing the peer's file, so
// drawing stays out of the timed work.
const QImage &screenshot()
{
    static const QImage image = test::screenshotPicture().image;
    return image;
}

const QImage &densePage()
{
    static const QImage image = test::densePagePicture().image;
    return image;
}

// Median wall time of whole tesseract processes, start-up and model loading included. One failed
// run discards the rest and gives 0, which timed() takes as no peer. Runs must be at least 1: with
// 3 the sorted index is 1, with 1 it is 0.
double peerSeconds(const QString &image, const QString &languages, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess peer;
        // The program on one OpenMP thread, its fastest here, as ours runs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
        peer.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        peer.start(QStringLiteral("tesseract"), { image, QStringLiteral("-"), QStringLiteral("-l"), languages, QStringLiteral("--oem"), QStringLiteral("1") });
        if (!peer.waitForFinished(600000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0)
            return 0;
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// Times each call of work by hand, so the benchmark must be registered with UseManualTime(). A
// peer of 0 leaves the ratio out rather than dividing by it. The mean is returned for a later
// benchmark to use as its own peer.
template<typename Work> double timed(benchmark::State &state, double peer, Work work)
{
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = total / double(state.iterations());
    state.counters["peer_s"] = peer;
    if (peer > 0)
        state.counters["ratio"] = mean / peer;
    return mean;
}

std::size_t recognizeLines(const QImage &image)
{
    return engine::recognizeTextLines(image).size();
}

void BM_RecognizeTextLinesWarm(benchmark::State &state)
{
    const double peer = peerSeconds(saved(screenshot(), QStringLiteral("screenshot.png")), tenLanguages, 3);
    // This untimed call starts the engine on this thread; it has to come before the memory reading
    // and the timed loop.
    recognizeLines(screenshot());
    state.counters["rss_mb"] = residentMegabytes();
    timed(state, peer, [] { benchmark::DoNotOptimize(recognizeLines(screenshot())); });
}
BENCHMARK(BM_RecognizeTextLinesWarm)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_RecognizeTextLinesFirstCall(benchmark::State &state)
{
    const double peer = peerSeconds(saved(screenshot(), QStringLiteral("screenshot.png")), tenLanguages, 3);
    // Engines belong to their thread: a new thread starts a new one.
    timed(state, peer, [] { std::thread([] { benchmark::DoNotOptimize(recognizeLines(screenshot())); }).join(); });
}
BENCHMARK(BM_RecognizeTextLinesFirstCall)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

void BM_EnglishRequestWarm(benchmark::State &state)
{
    const double peer = peerSeconds(saved(screenshot(), QStringLiteral("screenshot.png")), QStringLiteral("eng"), 3);
    const auto once = [] {
        const auto request = platform::vision::makeTextRecognitionRequest();
        request->recognitionLanguages = { QStringLiteral("en-US") };
        request->perform(screenshot());
        benchmark::DoNotOptimize(request->results()->size());
    };
    // Warms up with the same request, so the timed runs leave out first-use costs.
    once();
    timed(state, peer, once);
}
BENCHMARK(BM_EnglishRequestWarm)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// Carries the dense page's mean time from BM_RecognizeDensePage to BM_BuildBlocks200Lines. It
// stays 0 when a filter skips the first, and the second then reports no ratio; their order of
// registration matters.
double &denseSeconds()
{
    static double seconds = 0;
    return seconds;
}

void BM_RecognizeDensePage(benchmark::State &state)
{
    const double peer = peerSeconds(saved(densePage(), QStringLiteral("dense.png")), tenLanguages, 1);
    // Warms the engine on the screenshot, so the single timed run is the first recognition of the
    // dense page here.
    recognizeLines(screenshot());
    denseSeconds() = timed(state, peer, [] { benchmark::DoNotOptimize(recognizeLines(densePage())); });
}
BENCHMARK(BM_RecognizeDensePage)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_BuildBlocks200Lines(benchmark::State &state)
{
    QList<OverlayTranslationEngine::InputLine> lines;
    for (int i = 0; i < 200; ++i) {
        const double column = (i % 4) * 0.25;
        const double row = (i / 4) * 0.02;
        lines.append({ QStringLiteral("line %1 of the page").arg(i), QRectF(column + 0.01, row, 0.22, 0.015) });
    }
    timed(state, denseSeconds(), [&] { benchmark::DoNotOptimize(OverlayTranslationEngine::buildBlocks(lines, densePage()).size()); });
}
BENCHMARK(BM_BuildBlocks200Lines)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    // Must precede QGuiApplication, which picks its platform plugin when constructed. The last
    // argument 0 keeps a value the caller has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
