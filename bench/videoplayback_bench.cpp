// A 4K H.264 clip at 30 fps played through the Qt player into the
// application's picture (1280 by 720, offscreen), beside mpv on the same clip
// when it is installed (scripts/deps/media.apt): how many seconds of the clip
// play per second (from the start, and from the second second on), how many
// pictures a second are shown, the share of a core taken while paused, and
// the resident memory while playing. The goal: the
// clip plays at its own speed, paused costs under 2 % of a core, and the
// memory stays within 1.5 times mpv's.
//   build/bench/videoplayback_bench
#include "app/audio/mediaplayback.h"
#include "app/audio/qtplatformplayer.h"
#include "app/audio/videoframeview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

using namespace tolvane;

namespace {

constexpr int playMs = 10000;
constexpr int pausedMs = 5000;
constexpr int steadyStartMs = 2000;

QApplication &application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    static int argc = 1;
    static char name[] = "videoplayback_bench";
    static char *argv[] = { name, nullptr };
    static auto *app = new QApplication(argc, argv); // left to the end of the process
    return *app;
}

// Twelve seconds of 4K at 30 fps with sound, once per process; empty when ffmpeg fails.
QString clip()
{
    static const std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    static const QString path = [] {
        const QString made = folder->filePath(QStringLiteral("4k.mp4"));
        const int result = QProcess::execute(QStringLiteral("ffmpeg"),
                                             { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                               QStringLiteral("-i"), QStringLiteral("testsrc2=size=3840x2160:rate=30:duration=12"), QStringLiteral("-f"),
                                               QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:sample_rate=48000:duration=12"),
                                               QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                                               QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"), made });
        return result == 0 ? made : QString();
    }();
    return path;
}

void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Resident memory of a process in MiB, from /proc.
double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// CPU seconds a process has used, from /proc.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

void brevixPlayback(benchmark::State &state)
{
    application();
    const QString path = clip();
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    for (auto _ : state) {
        auto media = std::make_shared<MediaPlayback>(QUrl::fromLocalFile(path), FileCategory::video, nullptr, std::make_unique<QtPlatformPlayer>());
        auto &player = static_cast<QtPlatformPlayer &>(media->player());
        VideoFrameView view;
        view.resize(1280, 720);
        view.show();
        player.setVideoOutput(view.videoSink());
        media->setAutoplay(false);
        media->load();
        QElapsedTimer waited;
        waited.start();
        while (player.itemStatus() != PlatformPlayer::ItemStatus::readyToPlay && waited.elapsed() < 30000)
            spin(50);
        const quint64 before = view.latch().conversions();
        media->togglePlayback();
        QElapsedTimer played;
        played.start();
        double resident = 0;
        // From the second second on, once the start is over: whether it keeps up.
        double steadyFrom = -1;
        quint64 steadyPictures = 0;
        while (played.elapsed() < playMs) {
            spin(100);
            resident = std::max(resident, residentMiB(getpid()));
            if (steadyFrom < 0 && played.elapsed() >= steadyStartMs) {
                steadyFrom = media->playhead();
                steadyPictures = view.latch().conversions();
            }
        }
        const double seconds = double(played.elapsed()) / 1000;
        const double steadySeconds = seconds - steadyStartMs / 1000.0;
        state.counters["clip s per s"] = media->playhead() / seconds;
        state.counters["steady clip s per s"] = (media->playhead() - steadyFrom) / steadySeconds;
        state.counters["steady pictures per s"] = double(view.latch().conversions() - steadyPictures) / steadySeconds;
        state.counters["pictures per s"] = double(view.latch().conversions() - before) / seconds;
        state.counters["playing MiB"] = resident;
        media->togglePlayback();
        spin(1000);
        const double cpu = cpuSeconds(getpid());
        spin(pausedMs);
        state.counters["paused % of a core"] = (cpuSeconds(getpid()) - cpu) * 100 / (pausedMs / 1000.0);
        media->tearDown();
    }
}
BENCHMARK(brevixPlayback)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// mpv decodes and keeps time without a window (--vo=null): its memory while
// playing, the time it takes for the twelve seconds, and its CPU while paused.
void mpvPlayback(benchmark::State &state)
{
    application();
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    const QString path = clip();
    if (mpv.isEmpty() || path.isEmpty()) {
        state.SkipWithError("mpv is not installed");
        return;
    }
    const QStringList common { QStringLiteral("--no-config"), QStringLiteral("--really-quiet"), QStringLiteral("--vo=null"), QStringLiteral("--ao=null") };
    for (auto _ : state) {
        QProcess playing;
        QElapsedTimer played;
        played.start();
        playing.start(mpv, common + QStringList { path });
        playing.waitForStarted();
        double resident = 0;
        while (playing.state() == QProcess::Running && played.elapsed() < 60000) {
            playing.waitForFinished(100);
            resident = std::max(resident, residentMiB(playing.processId()));
        }
        state.counters["clip s per s"] = 12.0 / (double(played.elapsed()) / 1000);
        state.counters["playing MiB"] = resident;

        QProcess paused;
        paused.start(mpv, common + QStringList { QStringLiteral("--pause"), path });
        paused.waitForStarted();
        paused.waitForFinished(1000);
        const double cpu = cpuSeconds(paused.processId());
        paused.waitForFinished(pausedMs);
        state.counters["paused % of a core"] = (cpuSeconds(paused.processId()) - cpu) * 100 / (pausedMs / 1000.0);
        paused.kill();
        paused.waitForFinished();
    }
}
BENCHMARK(mpvPlayback)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
