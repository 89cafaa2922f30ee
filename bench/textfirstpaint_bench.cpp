// First paint of a 100-line text file, from the request to its text on the
// screen, on a desktop of its own (Xvfb, openbox, a private session bus). The
// lines are full blocks, so the text shows as a large dark area; the root
// window is read through shared memory every 2 ms. Cold: "brevix note.txt"
// with no instance running. New window: the same command handed to a running
// instance, whose window is closed with Escape after each run. Mousepad and
// GNOME Sushi, when they are installed: their cold start.
//   build/bench/textfirstpaint_bench
// Set BREVIX_PAINT_TRACE=1 to pass the application's start-up timing log on.

#include "bench/desktoppaint.h"

#include <QFile>
#include <QStandardPaths>

namespace {

using tolvane::bench::coldStartRuns;
using tolvane::bench::newWindowRuns;
using tolvane::bench::PaintScene;

// BREVIX_PAINT_PROGRAM names another build of the program to time.
const QString brevix = qEnvironmentVariableIsSet("BREVIX_PAINT_PROGRAM") ? qEnvironmentVariable("BREVIX_PAINT_PROGRAM") : QStringLiteral(BREVIX_EXECUTABLE);

bool writeText(const QString &path, int lines, bool blocks)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += blocks ? QByteArray("\u2588").repeated(40) + '\n' : QByteArrayLiteral("A short note that keeps the instance running.\n");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Dark ink on at least about 200 × 200 px: the blocks of the first screen of
// lines, not a title bar or the window's frame.
PaintScene scene()
{
    PaintScene scene;
    scene.target = { 0x000000u, 0x50, 8, 600 };
    scene.root = 0xffffffu;
    scene.prepare = [](const QTemporaryDir &folder) {
        return writeText(folder.filePath(QStringLiteral("note.txt")), 100, true) && writeText(folder.filePath(QStringLiteral("a.txt")), 1, false);
    };
    scene.file = QStringLiteral("note.txt");
    scene.missing = "no text on the screen";
    return scene;
}

void BM_BrevixCold(benchmark::State &state)
{
    coldStartRuns(state, brevix, scene());
}
BENCHMARK(BM_BrevixCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_BrevixNewWindow(benchmark::State &state)
{
    newWindowRuns(state, brevix, QStringLiteral("a.txt"), scene());
}
BENCHMARK(BM_BrevixNewWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void peerColdRuns(benchmark::State &state, const QString &name, const char *missing)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        state.SkipWithError(missing);
        return;
    }
    coldStartRuns(state, program, scene());
}

void BM_MousepadCold(benchmark::State &state)
{
    peerColdRuns(state, QStringLiteral("mousepad"), "Mousepad is not installed");
}
BENCHMARK(BM_MousepadCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_SushiCold(benchmark::State &state)
{
    peerColdRuns(state, QStringLiteral("sushi"), "GNOME Sushi is not installed");
}
BENCHMARK(BM_SushiCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace
