// First paint of a 500-page PDF whose page 1 is magenta, from the request to
// magenta pixels on the screen, on a desktop of its own (Xvfb, openbox, a
// private session bus). The root window is read through shared memory every
// 2 ms. Cold: "brevix big.pdf" with no instance running. New window: the same
// command handed to a running instance, whose window is closed with Escape
// after each run. zathura, when it is installed: its cold start, taken in turn
// with Brevix's (one run of each a round, on fresh desktops), so that both see
// the same load; it starts with no configuration and no history of its own,
// showing page 1 fitted in its window, as it does by default. GNOME Sushi,
// when it is installed: its cold start and its switching, a second file shown
// in the window that shows the first.
//   build/bench/pdffirstpaint_bench
// Set BREVIX_PAINT_TRACE=1 to pass the application's start-up timing log on.

#include "bench/desktoppaint.h"
#include "tests/support/pdfsamples.h"

#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace {

using tolvane::bench::alternatedColdRuns;
using tolvane::bench::coldStartRuns;
using tolvane::bench::newWindowRuns;
using tolvane::bench::PaintProgram;
using tolvane::bench::PaintScene;
using tolvane::bench::recordedRuns;
using tolvane::bench::switchRuns;

constexpr int coldRounds = 7;

// BREVIX_PAINT_PROGRAM names another build of the program to time.
const QString brevix = qEnvironmentVariableIsSet("BREVIX_PAINT_PROGRAM") ? qEnvironmentVariable("BREVIX_PAINT_PROGRAM") : QStringLiteral(BREVIX_EXECUTABLE);

bool writePdf(const QString &path, bool magenta)
{
    tolvane::pdfsample::Options options;
    options.pages = 500;
    options.magentaFirstPage = magenta;
    options.width = 612;
    options.height = 792;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(tolvane::pdfsample::document(options)) > 0;
}

// Page 1 of big.pdf is magenta; a sizeable area (about 250 × 250 px) of it counts.
PaintScene scene()
{
    PaintScene scene;
    scene.target = { 0xff00ffu, 0, 8, 1000 };
    scene.prepare = [](const QTemporaryDir &folder) {
        if (!writePdf(folder.filePath(QStringLiteral("big.pdf")), true) || !writePdf(folder.filePath(QStringLiteral("plain.pdf")), false))
            return false;
        QFile note(folder.filePath(QStringLiteral("a.txt")));
        if (note.open(QIODevice::WriteOnly))
            note.write("A short note that keeps the instance running.\n");
        return true;
    };
    scene.file = QStringLiteral("big.pdf");
    scene.missing = "no magenta on the screen";
    return scene;
}

QString zathura()
{
    return QStandardPaths::findExecutable(QStringLiteral("zathura"));
}

// Its configuration, data (history, bookmarks) and cache in empty folders of the run's own.
const QStringList zathuraArguments = { QStringLiteral("--config-dir=zathura/config"), QStringLiteral("--data-dir=zathura/data"),
    QStringLiteral("--cache-dir=zathura/cache") };

// The cold runs of Brevix and zathura, taken in turn once for both benchmarks; Brevix's alone without zathura.
const tolvane::bench::AlternatedRuns &coldRuns()
{
    static const tolvane::bench::AlternatedRuns runs = [] {
        std::vector<PaintProgram> programs { { brevix, {} } };
        if (!zathura().isEmpty())
            programs.push_back({ zathura(), zathuraArguments });
        return alternatedColdRuns(programs, scene(), coldRounds);
    }();
    return runs;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n == 0 ? 0 : n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

void BM_BrevixCold(benchmark::State &state)
{
    const tolvane::bench::AlternatedRuns &runs = coldRuns();
    if (runs.error) {
        state.SkipWithError(runs.error);
        return;
    }
    recordedRuns(state, runs.times[0], scene().missing);
}
BENCHMARK(BM_BrevixCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(coldRounds);

// Its runs alternate with BM_BrevixCold's; ratio is Brevix's median over zathura's.
void BM_ZathuraCold(benchmark::State &state)
{
    if (zathura().isEmpty()) {
        state.SkipWithError("zathura is not installed (apt-get install zathura zathura-pdf-poppler)");
        return;
    }
    const tolvane::bench::AlternatedRuns &runs = coldRuns();
    if (runs.error) {
        state.SkipWithError(runs.error);
        return;
    }
    recordedRuns(state, runs.times[1], scene().missing);
    if (const double peer = median(runs.times[1]); peer > 0)
        state.counters["ratio"] = median(runs.times[0]) / peer;
}
BENCHMARK(BM_ZathuraCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(coldRounds);

void BM_BrevixNewWindow(benchmark::State &state)
{
    newWindowRuns(state, brevix, QStringLiteral("a.txt"), scene());
}
BENCHMARK(BM_BrevixNewWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

QString sushi()
{
    return QStandardPaths::findExecutable(QStringLiteral("sushi"));
}

void BM_SushiCold(benchmark::State &state)
{
    if (sushi().isEmpty()) {
        state.SkipWithError("GNOME Sushi is not installed");
        return;
    }
    coldStartRuns(state, sushi(), scene());
}
BENCHMARK(BM_SushiCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The previewer shows one file at a time: a second request replaces the first in its window.
void BM_SushiSwitch(benchmark::State &state)
{
    if (sushi().isEmpty()) {
        state.SkipWithError("GNOME Sushi is not installed");
        return;
    }
    switchRuns(state, sushi(), QStringLiteral("plain.pdf"), scene());
}
BENCHMARK(BM_SushiSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
