#pragma once

// Pieces of the first-paint benchmarks: the root window of an X server read
// through shared memory, polled every 2 ms until a colour shows or goes; the
// runs' times with their median; a desktop of its own (Xvfb, openbox, a
// private session bus) and the three ways of timing a program on it: cold,
// a new window of a running instance, a switch in a previewer's window.
// BREVIX_PAINT_TRACE=1 passes the application's start-up timing log on;
// BREVIX_SETTLE_TRACE=1 prints each change of the screen while a panel
// settles and keeps each changed frame, the first with the target and the
// settled one as temp/settle-*.png.

// Qt's headers before X11's, whose macros (None, Unsorted, ...) clash with them.
#include "tests/support/desktopsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace tolvane::bench {

constexpr int paintPollMs = 2;
constexpr int paintTimeoutMs = 30000;

// What counts as the colour showing: pixels within tolerance of rgb on each
// channel, counted on a grid of step pixels, at least needed of them.
struct PaintTarget
{
    quint32 rgb = 0xff00ffu;
    int tolerance = 0;
    int step = 8;
    int needed = 1000;

    bool matches(quint32 pixel) const
    {
        for (int shift = 0; shift <= 16; shift += 8) {
            if (std::abs(int((pixel >> shift) & 0xffu) - int((rgb >> shift) & 0xffu)) > tolerance)
                return false;
        }
        return true;
    }
};

// The X server's root window, read through a shared-memory image.
class Screen
{
public:
    explicit Screen(const QString &display, PaintTarget target = {}) : m_target(target)
    {
        m_display = XOpenDisplay(display.toLocal8Bit().constData());
        if (!m_display || !XShmQueryExtension(m_display))
            return;
        const int screen = DefaultScreen(m_display);
        m_image = XShmCreateImage(m_display, DefaultVisual(m_display, screen), unsigned(DefaultDepth(m_display, screen)), ZPixmap, nullptr,
            &m_shm, unsigned(DisplayWidth(m_display, screen)), unsigned(DisplayHeight(m_display, screen)));
        if (!m_image || m_image->bits_per_pixel != 32)
            return;
        m_shm.shmid = shmget(IPC_PRIVATE, size_t(m_image->bytes_per_line) * size_t(m_image->height), IPC_CREAT | 0600);
        if (m_shm.shmid < 0)
            return;
        m_shm.shmaddr = m_image->data = static_cast<char *>(shmat(m_shm.shmid, nullptr, 0));
        m_shm.readOnly = 0;
        m_ready = m_shm.shmaddr != reinterpret_cast<char *>(-1) && XShmAttach(m_display, &m_shm);
        XSync(m_display, 0);
        // Removed now, freed once both sides detach.
        shmctl(m_shm.shmid, IPC_RMID, nullptr);
    }
    ~Screen()
    {
        if (m_ready)
            XShmDetach(m_display, &m_shm);
        if (m_shm.shmaddr && m_shm.shmaddr != reinterpret_cast<char *>(-1))
            shmdt(m_shm.shmaddr);
        if (m_image) {
            m_image->data = nullptr;
            XDestroyImage(m_image);
        }
        if (m_display)
            XCloseDisplay(m_display);
    }
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    bool isReady() const { return m_ready; }

    // Whether the target's colour shows on enough of the screen.
    bool showsTarget()
    {
        if (!XShmGetImage(m_display, DefaultRootWindow(m_display), m_image, 0, 0, AllPlanes))
            return false;
        return frameShowsTarget();
    }

    // The first frame after since that shows the target, and the settled one:
    // the last change after which nothing on the screen changes for quietMs,
    // when that frame shows the target. Seconds; negative on timeout.
    struct Frames
    {
        double first = -1;
        double settled = -1;
    };
    Frames framesUntilSettled(const QElapsedTimer &since, int quietMs = 300)
    {
        Frames frames;
        QByteArray last;
        double changed = 0;
        while (since.elapsed() <= paintTimeoutMs) {
            if (XShmGetImage(m_display, DefaultRootWindow(m_display), m_image, 0, 0, AllPlanes)) {
                const double now = double(since.nsecsElapsed()) / 1e9;
                const QByteArrayView frame(m_image->data, qsizetype(m_image->bytes_per_line) * m_image->height);
                if (frame != QByteArrayView(last)) {
                    last = frame.toByteArray();
                    changed = now;
                    if (qEnvironmentVariableIsSet("BREVIX_SETTLE_TRACE")) {
                        std::fprintf(stderr, "frame changed at %.1f ms\n", now * 1000);
                        saveTrace(QStringLiteral("%1").arg(++m_traced, 4, 10, QLatin1Char('0')).toLatin1().constData());
                    }
                }
                const bool shown = frameShowsTarget();
                if (shown && frames.first < 0) {
                    frames.first = now;
                    saveTrace("first");
                }
                if (shown && now - changed >= quietMs / 1000.0) {
                    frames.settled = changed;
                    saveTrace("settled");
                    return frames;
                }
            }
            QThread::msleep(paintPollMs);
        }
        return frames;
    }

private:
    // With BREVIX_SETTLE_TRACE set, the frame in the temp folder as settle-<name>.png.
    void saveTrace(const char *name) const
    {
        if (!qEnvironmentVariableIsSet("BREVIX_SETTLE_TRACE"))
            return;
        const QImage frame(reinterpret_cast<const uchar *>(m_image->data), m_image->width, m_image->height, m_image->bytes_per_line, QImage::Format_RGB32);
        frame.save(QDir::tempPath() + QStringLiteral("/settle-%1.png").arg(QLatin1String(name)));
    }

    bool frameShowsTarget() const
    {
        int found = 0;
        for (int y = 0; y < m_image->height; y += m_target.step) {
            const auto *row = reinterpret_cast<const quint32 *>(m_image->data + qsizetype(y) * m_image->bytes_per_line);
            for (int x = 0; x < m_image->width; x += m_target.step) {
                if (m_target.matches(row[x]) && ++found >= m_target.needed)
                    return true;
            }
        }
        return false;
    }

public:
    // Seconds from since until the colour shows (shown) or is gone (!shown); a negative value on timeout.
    double secondsUntil(bool shown, const QElapsedTimer &since)
    {
        while (showsTarget() != shown) {
            if (since.elapsed() > paintTimeoutMs)
                return -1;
            QThread::msleep(paintPollMs);
        }
        return double(since.nsecsElapsed()) / 1e9;
    }

    // Paints the root window in rgb, the desktop's background behind every window.
    void paintRoot(quint32 rgb)
    {
        const Window root = DefaultRootWindow(m_display);
        XSetWindowBackground(m_display, root, rgb);
        XClearWindow(m_display, root);
        XSync(m_display, 0);
    }

    // A key press and release as the focused window gets them.
    void key(KeySym symbol)
    {
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        XTestFakeKeyEvent(m_display, code, 1, 0);
        XTestFakeKeyEvent(m_display, code, 0, 0);
        XFlush(m_display);
    }

private:
    PaintTarget m_target;
    int m_traced = 0;
    Display *m_display = nullptr;
    XImage *m_image = nullptr;
    XShmSegmentInfo m_shm {};
    bool m_ready = false;
};

inline QElapsedTimer startedTimer()
{
    QElapsedTimer timer;
    timer.start();
    return timer;
}

inline void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// The runs' times; the median goes into the counters once the runs are done.
struct PaintRuns
{
    explicit PaintRuns(benchmark::State &state, const char *missing) : state(state), missing(missing) { }
    ~PaintRuns()
    {
        if (times.empty())
            return;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        state.counters["median_ms"] = (n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2) * 1000;
        state.counters["min_ms"] = times.front() * 1000;
        state.counters["max_ms"] = times.back() * 1000;
    }
    PaintRuns(const PaintRuns &) = delete;
    PaintRuns &operator=(const PaintRuns &) = delete;

    bool record(double seconds)
    {
        if (seconds < 0) {
            state.SkipWithError(missing);
            return false;
        }
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        return true;
    }

    benchmark::State &state;
    const char *missing;
    std::vector<double> times;
};

// A desktop of its own with a folder of the files to show.
struct PaintDesk
{
    // Writes the files into the folder; false when it cannot.
    using Prepare = std::function<bool(const QTemporaryDir &folder)>;

    tolvane::test::DesktopSession desktop;
    std::unique_ptr<Screen> screen;
    QTemporaryDir folder;

    // root: the colour of the desktop's background, when its own would show as the target.
    bool ready(benchmark::State &state, const PaintTarget &target, const Prepare &prepare, std::optional<quint32> root = std::nullopt)
    {
        if (const char *error = setUp(target, prepare, root)) {
            state.SkipWithError(error);
            return false;
        }
        return true;
    }

    // The desktop, its screen and the files; why not, when one of them is missing.
    const char *setUp(const PaintTarget &target, const Prepare &prepare, std::optional<quint32> root = std::nullopt)
    {
        if (!desktop.isReady())
            return "no X server with openbox";
        screen = std::make_unique<Screen>(desktop.environment().value(QStringLiteral("DISPLAY")), target);
        if (!screen->isReady())
            return "no shared-memory images on the X server";
        if (root)
            screen->paintRoot(*root);
        if (!prepare(folder))
            return "the files to show could not be written";
        return nullptr;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = desktop.environment();
        if (qEnvironmentVariableIsSet("BREVIX_PAINT_TRACE"))
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("brevix.startup.timing.debug=true"));
        return environment;
    }

    // Starts program with its arguments and file in the folder, not waiting for it.
    void launch(const QString &program, const QString &file, QProcess &process, const QStringList &arguments = {}) const
    {
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(folder.path());
        if (qEnvironmentVariableIsSet("BREVIX_PAINT_TRACE"))
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments + QStringList { file });
    }

    // Starts program with file and times the request until the colour shows.
    double paint(const QString &program, const QString &file, QProcess &process, const QStringList &arguments = {})
    {
        QElapsedTimer timer;
        timer.start();
        launch(program, file, process, arguments);
        const double seconds = screen->secondsUntil(true, timer);
        if (qEnvironmentVariableIsSet("BREVIX_PAINT_TRACE"))
            std::fprintf(stderr, "request at %lld, colour after %.1f ms\n", timer.msecsSinceReference(), seconds * 1000);
        return seconds;
    }

    // Escape closes the window titled file, brought to the front first; then
    // the screen has none of the colour.
    bool closeFront(const QString &file)
    {
        const QStringList windows = desktop.visibleWindows(QRegularExpression::escape(file));
        if (!windows.isEmpty())
            desktop.run(QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QStringLiteral("--sync"), windows.last() });
        screen->key(XK_Escape);
        return screen->secondsUntil(false, startedTimer()) >= 0;
    }
};

// What a timing shows and where: the colour, the files and the one timed.
struct PaintScene
{
    PaintTarget target;
    PaintDesk::Prepare prepare;
    // The desktop's background, when the X server's own would count as the colour.
    std::optional<quint32> root;
    QString file;
    // The error of a run whose colour never shows.
    const char *missing = "the colour did not show";
};

// A fresh desktop for every run, so no instance of the program is left.
inline void coldStartRuns(benchmark::State &state, const QString &program, const PaintScene &scene)
{
    PaintRuns runs(state, scene.missing);
    for (auto _ : state) {
        PaintDesk desk;
        if (!desk.ready(state, scene.target, scene.prepare, scene.root))
            return;
        QProcess process;
        const double seconds = desk.paint(program, scene.file, process);
        stopProcess(process);
        if (!runs.record(seconds))
            return;
    }
}

// A program to time: its path and the arguments put before the file.
struct PaintProgram
{
    QString path;
    QStringList arguments;
};

// Cold starts of the programs taken in turn, a fresh desktop for each, so that
// all of them see the same load; the order swaps every round. times[i] holds
// program i's runs; error is set when a run fails.
struct AlternatedRuns
{
    std::vector<std::vector<double>> times;
    const char *error = nullptr;
};

inline AlternatedRuns alternatedColdRuns(const std::vector<PaintProgram> &programs, const PaintScene &scene, int rounds)
{
    AlternatedRuns runs;
    runs.times.resize(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t i = round % 2 ? programs.size() - 1 - k : k;
            PaintDesk desk;
            if ((runs.error = desk.setUp(scene.target, scene.prepare, scene.root)))
                return runs;
            QProcess process;
            const double seconds = desk.paint(programs[i].path, scene.file, process, programs[i].arguments);
            stopProcess(process);
            if (seconds < 0) {
                runs.error = scene.missing;
                return runs;
            }
            runs.times[i].push_back(seconds);
        }
    }
    return runs;
}

// Reports runs timed beforehand as the benchmark's iterations.
inline void recordedRuns(benchmark::State &state, const std::vector<double> &times, const char *missing)
{
    PaintRuns runs(state, missing);
    size_t next = 0;
    for (auto _ : state) {
        if (next >= times.size()) {
            state.SkipWithError("fewer runs timed than iterations asked for");
            return;
        }
        runs.record(times[next++]);
    }
}

// The file handed to a running instance, whose first window shows first (it
// keeps the instance up); each new window is closed with Escape after its run.
inline void newWindowRuns(benchmark::State &state, const QString &program, const QString &first, const PaintScene &scene)
{
    PaintRuns runs(state, scene.missing);
    PaintDesk desk;
    if (!desk.ready(state, scene.target, scene.prepare, scene.root))
        return;
    QProcess owner;
    desk.launch(program, first, owner);
    const QString title = QLatin1Char('^') + QRegularExpression::escape(first);
    tolvane::test::DesktopSession::waitFor([&] { return !desk.desktop.visibleWindows(title).isEmpty(); }, paintTimeoutMs, 20);
    QThread::msleep(500);
    // Warmed once with the file itself.
    QProcess warm;
    if (desk.paint(program, scene.file, warm) < 0 || !desk.closeFront(scene.file)) {
        state.SkipWithError("the first window did not show");
        stopProcess(owner);
        return;
    }
    warm.waitForFinished(5000);
    for (auto _ : state) {
        QProcess process;
        const double seconds = desk.paint(program, scene.file, process);
        process.waitForFinished(5000);
        if (!runs.record(seconds) || !desk.closeFront(scene.file))
            break;
        QThread::msleep(100);
    }
    stopProcess(owner);
}

// A previewer that shows one file at a time: away replaces the file in its
// window, then the file comes back and is timed.
inline void switchRuns(benchmark::State &state, const QString &program, const QString &away, const PaintScene &scene)
{
    PaintRuns runs(state, scene.missing);
    PaintDesk desk;
    if (!desk.ready(state, scene.target, scene.prepare, scene.root))
        return;
    QProcess first;
    desk.paint(program, scene.file, first);
    for (auto _ : state) {
        QProcess other;
        desk.launch(program, away, other);
        if (desk.screen->secondsUntil(false, startedTimer()) < 0) {
            state.SkipWithError("the other file did not show");
            return;
        }
        other.waitForFinished(5000);
        QThread::msleep(100);
        QProcess process;
        const double seconds = desk.paint(program, scene.file, process);
        process.waitForFinished(5000);
        if (!runs.record(seconds))
            return;
    }
}

} // namespace tolvane::bench
