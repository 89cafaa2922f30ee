// The code view over a C file of 100,000 lines (packaged headers put
// together), off-screen at 900x700: from the content being set to the first
// painted screen whose visible lines are highlighted. BM_FirstScreenFromANewProcess
// times what a user who runs the program on the file waits for: from the
// start of a new process (which prepares the highlighter as the
// application's start does) to that screen, and to the same view's plain
// screen in another new process (plain_new_process_ms), first run each, and
// coloured again in a process that builds the script context only when the
// first text asks for it (unprepared_new_process_ms); medians of five runs
// each, alternating. The coloured child also says where its time goes, each
// step as ms from the parent's start of it: main entered, the application
// object made, the content set, the script context ready, the first pass of
// colours back, the first paint of the coloured screen (painted, which is the
// figure given for each process: the first paint showing the text, coloured
// when asked) and the child's own repaint after it noticed (shown).
// BM_FirstHighlightedScreen gives the warmed median in one process
// (first_screen_ms, goal 50 ms; its first run is cold_ms), beside the same
// view showing it plain (peer_ms and ratio_vs_peer), and until the whole text
// carries its colours (whole_text_ms), beside one highlight of the whole text
// at once (at_once_ms); with the longest the GUI thread spent on one round
// of events meanwhile, the parts highlighted again (retries) and the resident
// memory the highlighted view added. Run with QT_QPA_PLATFORM=offscreen.
#include "bench/benchsupport.h"
#include "core/highlight/sourcehighlighter.h"
#include "shared-views/textviews/sourcetextview.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace tolvane;

constexpr int kLines = 100000;

// Sorted headers of /usr/include, one after another, cut at kLines lines;
// generated functions and comments where there are too few.
const QString &cSource()
{
    static const QString text = [] {
        QString made;
        int lines = 0;
        const QStringList names = QDir(QStringLiteral("/usr/include")).entryList({ QStringLiteral("*.h") }, QDir::Files, QDir::Name);
        for (int round = 0; lines < kLines && round < 8 && !names.isEmpty(); ++round) {
            for (const QString &name : names) {
                QFile file(QDir(QStringLiteral("/usr/include")).filePath(name));
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                    made += line + u'\n';
                    if (++lines == kLines)
                        return made;
                }
            }
        }
        for (; lines < kLines; lines += 6)
            made += QStringLiteral("/* step %1\n   of the table */\nstatic int\nstep_%1(int value)\n{\n    return value * %1; }\n").arg(lines);
        return made;
    }();
    return text;
}

bool firstScreenColoured(SourceTextView &view)
{
    CodeView &code = view.codeView();
    const TextRange visible = code.visibleRange();
    for (QTextBlock block = code.document()->findBlock(int(visible.location)); block.isValid() && block.position() < visible.end(); block = block.next()) {
        if (!block.layout()->formats().isEmpty())
            return true;
    }
    return false;
}

// Handles events as they come until done() holds; false after ms. longest
// grows to the longest the GUI thread spent on one round of events.
template<typename Done> bool waitFor(Done &&done, int ms, double &longest)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the wait now and then when nothing else comes.
    QTimer tick;
    tick.start(100);
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        // The wait itself is not work: only what follows the first event counts.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QElapsedTimer round;
        round.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, double(round.nsecsElapsed()) / 1e6);
    }
    return true;
}

struct Run
{
    bool ok = true;
    double firstScreenMs = 0;
    double wholeMs = 0;
    double setContentMs = 0;
    double firstPassMs = 0;
    double longestRoundMs = 0;
    double residentAddedMiB = 0;
    int retries = 0;
};

// One view from setContent to its first painted screen, coloured when language is given.
Run open(const QString &language, bool untilWhole)
{
    SourceTextView view(language, nullptr, nullptr, nullptr);
    view.resize(900, 700);
    view.show();
    QCoreApplication::processEvents();
    bool whole = false;
    QObject::connect(&view, &SourceTextView::wholeTextHighlighted, [&] { whole = true; });
    QElapsedTimer clock;
    clock.start();
    Run run;
    QObject::connect(&view, &SourceTextView::highlightFinished, [&] {
        if (run.firstPassMs == 0)
            run.firstPassMs = double(clock.nsecsElapsed()) / 1e6;
    });
    view.setContent(cSource());
    run.setContentMs = double(clock.nsecsElapsed()) / 1e6;
    const qint64 before = bench::residentBytes();
    if (!language.isEmpty())
        run.ok = waitFor([&] { return firstScreenColoured(view); }, 60000, run.longestRoundMs);
    view.repaint();
    QCoreApplication::processEvents();
    run.firstScreenMs = double(clock.nsecsElapsed()) / 1e6;
    if (untilWhole) {
        run.ok = run.ok && waitFor([&] { return whole; }, 600000, run.longestRoundMs);
        run.wholeMs = double(clock.nsecsElapsed()) / 1e6;
        run.residentAddedMiB = double(bench::residentBytes() - before) / (1 << 20);
        run.retries = view.highlightRetries();
    }
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_FirstHighlightedScreen(benchmark::State &state)
{
    static bool cold = true;
    const QString language = QStringLiteral("c");
    std::vector<double> ours;
    std::vector<double> plain;
    std::vector<double> whole;
    std::vector<double> longest;
    std::vector<double> setContent;
    std::vector<double> firstPass;
    std::vector<double> resident;
    for (auto _ : state) {
        const Run first = open(language, true);
        if (!first.ok) {
            state.SkipWithError("the text was never highlighted");
            return;
        }
        if (std::exchange(cold, false)) {
            // In a process that has already run the other benchmark: not what a new process shows.
            state.counters["cold_ms"] = first.firstScreenMs;
            continue;
        }
        ours.push_back(first.firstScreenMs);
        whole.push_back(first.wholeMs);
        longest.push_back(first.longestRoundMs);
        setContent.push_back(first.setContentMs);
        firstPass.push_back(first.firstPassMs);
        resident.push_back(first.residentAddedMiB);
        state.counters["retries"] = first.retries;
        plain.push_back(open(QString(), false).firstScreenMs);
    }
    state.counters["first_screen_ms"] = median(ours);
    state.counters["whole_text_ms"] = median(whole);
    state.counters["gui_longest_round_ms"] = median(longest);
    state.counters["set_content_ms"] = median(setContent);
    state.counters["first_pass_ms"] = median(firstPass);
    state.counters["resident_added_mib"] = median(resident);
    state.counters["peer_ms"] = median(plain);
    state.counters["ratio_vs_peer"] = median(plain) > 0 ? median(ours) / median(plain) : 0;
    std::printf("first_screen_ms is the median of warmed runs in one process: it leaves out the process start and the highlighter's "
                "script context (first_screen_new_process_ms has both)\n");
    state.counters["lines"] = double(cSource().count(u'\n'));
    state.counters["units"] = double(cSource().size());
}
BENCHMARK(BM_FirstHighlightedScreen)->Unit(benchmark::kMillisecond)->Iterations(8);

// The whole text through the highlighter in one call.
void BM_WholeTextAtOnce(benchmark::State &state)
{
    SourceHighlighter &highlighter = SourceHighlighter::shared();
    highlighter.tokens(QStringLiteral("int x;"), QStringLiteral("c")).waitForFinished();
    std::vector<double> times;
    size_t tokens = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        tokens = highlighter.tokens(cSource(), QStringLiteral("c")).result().size();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["at_once_ms"] = median(times);
    state.counters["tokens"] = double(tokens);
}
BENCHMARK(BM_WholeTextAtOnce)->Unit(benchmark::kMillisecond)->Iterations(3);

// Nanoseconds of the clock both processes share.
qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Notes when a paint of the widget it watches starts while shows() holds.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<bool()> shows) : m_shows(std::move(shows)) { }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && at == 0 && m_shows())
            at = monotonicNs();
        return QObject::eventFilter(watched, event);
    }
    qint64 at = 0;

private:
    std::function<bool()> m_shows;
};

// One new process showing its first screen of file, coloured when language is given.
struct ChildRun
{
    // Negative when the child failed.
    double ms = -1;
    // Its steps, in ms from the parent's start of it.
    std::map<std::string, double> phases;
};

ChildRun newProcess(const QString &file, const QString &language, bool prepare = true)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--first-screen-child"), file, language, prepare ? QStringLiteral("prepare") : QString(), QString::number(started) });
    ChildRun run;
    QByteArray output;
    while (child.waitForReadyRead(60000)) {
        output += child.readAll();
        if (output.contains("shown\n"))
            break;
    }
    const double ms = double(monotonicNs() - started) / 1e6;
    child.waitForFinished(60000);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return run;
    output += child.readAll();
    run.ms = ms;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "phase")
            run.phases[words[1].toStdString()] = words[2].toDouble();
    }
    // The screen as painted, not the child's own repaint after it noticed.
    if (const auto painted = run.phases.find("painted"); painted != run.phases.end())
        run.ms = painted->second;
    return run;
}

void BM_FirstScreenFromANewProcess(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big100k.c"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(cSource().toUtf8()) < 0) {
        state.SkipWithError("the file could not be written");
        return;
    }
    out.close();
    constexpr int rounds = 5;
    std::vector<double> coloured;
    std::vector<double> plain;
    std::vector<double> unprepared;
    std::map<std::string, std::vector<double>> phases;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            const ChildRun runs[] = { newProcess(file, QStringLiteral("c")), newProcess(file, QString()), newProcess(file, QStringLiteral("c"), false) };
            if (runs[0].ms < 0 || runs[1].ms < 0 || runs[2].ms < 0) {
                state.SkipWithError("a child did not show its screen");
                return;
            }
            coloured.push_back(runs[0].ms);
            plain.push_back(runs[1].ms);
            unprepared.push_back(runs[2].ms);
            for (const auto &[name, ms] : runs[0].phases)
                phases[name].push_back(ms);
        }
    }
    state.counters["first_screen_new_process_ms"] = median(coloured);
    state.counters["plain_new_process_ms"] = median(plain);
    state.counters["ratio_vs_plain"] = median(coloured) / median(plain);
    state.counters["unprepared_new_process_ms"] = median(unprepared);
    for (const auto &[name, values] : phases)
        state.counters["phase_" + name + "_ms"] = median(values);
    std::printf("first screen from a new process: %.0f ms coloured, %.0f ms plain (our own view, no colours), medians of %d. Left out: the window, its "
                "toolbar and the session's load of the file, which both share; %s\n",
        median(coloured), median(plain), rounds,
        QStandardPaths::findExecutable(QStringLiteral("mousepad")).isEmpty() ? "mousepad is not installed, so its plain screen is not measured"
                                                                            : "mousepad is not timed here");
}
BENCHMARK(BM_FirstScreenFromANewProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

// The child of BM_FirstScreenFromANewProcess: prints "shown" once the first
// screen of file is painted, coloured when language is given, after each of
// its steps as "phase <name> <ms since the parent started it>".
int firstScreenChild(int argc, char **argv)
{
    const qint64 started = std::strtoll(argv[5], nullptr, 10);
    const auto since = [started](qint64 ns) { return double(ns - started) / 1e6; };
    const auto phase = [&](const char *name, qint64 ns) { std::printf("phase %s %.1f\n", name, since(ns)); };
    const qint64 entered = monotonicNs();
    QApplication app(argc, argv);
    const qint64 application = monotonicNs();
    std::atomic<qint64> contextReady { 0 };
    // As the application's start does, unless told not to.
    if (std::strcmp(argv[4], "prepare") == 0)
        SourceHighlighter::shared().prepare().then(QtFuture::Launch::Sync, [&contextReady] { contextReady = monotonicNs(); });
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QString language = QString::fromLocal8Bit(argv[3]);
    SourceTextView view(language, nullptr, nullptr, nullptr);
    view.resize(900, 700);
    view.show();
    qint64 firstPass = 0;
    QObject::connect(&view, &SourceTextView::highlightFinished, [&firstPass] {
        if (firstPass == 0)
            firstPass = monotonicNs();
    });
    // The first paint of the text, coloured when asked: what the screen shows first.
    PaintWatch painted([&] { return !view.codeView().document()->isEmpty() && (language.isEmpty() || firstScreenColoured(view)); });
    view.codeView().viewport()->installEventFilter(&painted);
    view.setContent(QString::fromUtf8(file.readAll()));
    const qint64 contentSet = monotonicNs();
    double longest = 0;
    if (!language.isEmpty() && !waitFor([&] { return firstScreenColoured(view); }, 60000, longest))
        return 2;
    view.repaint();
    QCoreApplication::processEvents();
    const qint64 shown = monotonicNs();
    phase("main", entered);
    phase("application", application);
    phase("content_set", contentSet);
    if (contextReady)
        phase("context_ready", contextReady);
    if (firstPass)
        phase("first_pass", firstPass);
    if (painted.at)
        phase("painted", painted.at);
    phase("shown", shown);
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 6 && std::strcmp(argv[1], "--first-screen-child") == 0)
        return firstScreenChild(argc, argv);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
