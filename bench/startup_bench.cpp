// Start-up of the application on a desktop of its own (Xvfb, openbox, a
// private session bus): cold, "brevix a.txt" until a mapped window titled
// a.txt exists; warm, "brevix bN.txt" handed to the running instance until
// bN.txt's window is mapped. Windows are looked for with xdotool every 5 ms.
//   build/bench/startup_bench

#include "tests/support/desktopsession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using tolvane::test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);
constexpr int pollMs = 5;

void writeText(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("A short note for the start-up benchmark.\n");
}

// Seconds from now until a mapped window named name exists.
double secondsUntilWindow(const DesktopSession &desktop, const QString &name, const QElapsedTimer &since)
{
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(name) + QLatin1Char('$');
    DesktopSession::waitFor([&] { return !desktop.visibleWindows(pattern).isEmpty(); }, 20000, pollMs);
    return since.nsecsElapsed() / 1e9;
}

void BM_ColdStartToWindow(benchmark::State &state)
{
    DesktopSession desktop;
    if (!desktop.isReady()) {
        state.SkipWithError("no X server with openbox");
        return;
    }
    QTemporaryDir folder;
    writeText(folder.filePath(QStringLiteral("a.txt")));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(desktop.environment());
        process.setWorkingDirectory(folder.path());
        QElapsedTimer timer;
        timer.start();
        process.start(brevix, { QStringLiteral("a.txt") });
        state.SetIterationTime(secondsUntilWindow(desktop, QStringLiteral("a.txt"), timer));
        process.terminate();
        process.waitForFinished(5000);
    }
}
BENCHMARK(BM_ColdStartToWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WarmStartToWindow(benchmark::State &state)
{
    DesktopSession desktop;
    if (!desktop.isReady()) {
        state.SkipWithError("no X server with openbox");
        return;
    }
    QTemporaryDir folder;
    writeText(folder.filePath(QStringLiteral("a.txt")));
    QProcess &owner = desktop.start(brevix, { QStringLiteral("a.txt") }, folder.path());
    secondsUntilWindow(desktop, QStringLiteral("a.txt"), QElapsedTimer());
    int n = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("b%1.txt").arg(n++);
        writeText(folder.filePath(name));
        QProcess process;
        process.setProcessEnvironment(desktop.environment());
        process.setWorkingDirectory(folder.path());
        QElapsedTimer timer;
        timer.start();
        process.start(brevix, { name });
        state.SetIterationTime(secondsUntilWindow(desktop, name, timer));
        process.waitForFinished(5000);
    }
    owner.terminate();
    owner.waitForFinished(5000);
}
BENCHMARK(BM_WarmStartToWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
