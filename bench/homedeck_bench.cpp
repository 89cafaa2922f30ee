// The home window's deck as the user has it: the real application on an X
// server of its own (Xvfb and openbox), its home window shown at its usual
// size and then maximised, and the process's CPU time over whole cycles of the
// deck's animation, as a share of one core. Goal: under 10 %. Then the same
// window minimised, where the deck runs nothing: the share left is the rest
// of the application at rest.

#include "tests/support/desktopsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

#include <ctime>

#include <unistd.h>

namespace {

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

// Seconds of CPU the process used so far (user and system), from /proc.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command's name, which may hold spaces, in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

// The share of one core the process uses over seconds of wall time.
double cpuShare(qint64 pid, double seconds)
{
    const double before = cpuSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    QThread::msleep(static_cast<unsigned long>(seconds * 1000));
    const double after = cpuSeconds(pid);
    if (before < 0 || after < 0)
        return -1;
    return (after - before) / (double(wall.nsecsElapsed()) / 1e9);
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// maximised: the window is made as large as the screen before measuring.
void homeDeckCpu(benchmark::State &state, bool maximised)
{
    for (auto _ : state) {
        tolvane::test::DesktopSession desktop;
        if (!desktop.isReady()) {
            state.SkipWithError("no X server with openbox");
            return;
        }
        // The onboarding is done: the start shows the home window.
        const QString config = desktop.home() + QStringLiteral("/.config/brevix.io");
        QDir().mkpath(config);
        QFile settings(config + QStringLiteral("/Brevix.conf"));
        if (!settings.open(QIODevice::WriteOnly) || settings.write("[General]\npref.onboarding.completed=true\n") < 0) {
            state.SkipWithError("cannot write the settings");
            return;
        }
        settings.close();
        QProcess &app = desktop.start(brevix, {}, desktop.home());
        QString window;
        if (!waitFor(
                [&] {
                    const QStringList windows = desktop.visibleWindows(QStringLiteral("Brevix"));
                    window = windows.isEmpty() ? QString() : windows.last();
                    return !window.isEmpty();
                },
                30000)) {
            state.SkipWithError("the home window did not show");
            return;
        }
        if (maximised)
            desktop.run(QStringLiteral("xdotool"), { QStringLiteral("windowsize"), window, QStringLiteral("100%"), QStringLiteral("100%") });
        // Past the start's own work, then whole cycles of the deck.
        QThread::sleep(3);
        const double share = cpuShare(app.processId(), 12);
        if (share < 0) {
            state.SkipWithError("the process's CPU time could not be read");
            return;
        }
        desktop.run(QStringLiteral("xdotool"), { QStringLiteral("windowminimize"), window });
        QThread::sleep(1);
        const double hidden = cpuShare(app.processId(), 5);
        state.counters["cpu_percent"] = 100 * share;
        state.counters["goal_percent"] = 10;
        state.counters["minimised_cpu_percent"] = hidden < 0 ? -1 : 100 * hidden;
    }
}

void BM_HomeDeckUsualSize(benchmark::State &state)
{
    homeDeckCpu(state, false);
}

void BM_HomeDeckMaximised(benchmark::State &state)
{
    homeDeckCpu(state, true);
}

BENCHMARK(BM_HomeDeckUsualSize)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HomeDeckMaximised)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
