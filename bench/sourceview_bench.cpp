// The model side of the code view on a generated 100,000-line Python file of
// about 4 MB: the line starts beside `wc -l`, a case-insensitive find of a
// short word beside `grep -o -i -F`, each as ratio_vs_peer (our time over the
// peer's wall time for the same file, process start included), and the first
// highlight window through the highlighter.

#include "bench/benchsupport.h"
#include "core/highlight/sourcehighlighter.h"
#include "core/markdown/markdownassetbundle.h"
#include "core/text/loglines.h"
#include "shared-views/textviews/sourcescan.h"
#include "shared-views/textviews/sourcetextview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tolvane;

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QString text;
};

const Fixture &fixture()
{
    static Fixture *f = [] {
        auto *made = new Fixture;
        QString text;
        text.reserve(4200000);
        for (int i = 0; text.count(u'\n') < 100000 && i < 100000; ++i)
            text += QStringLiteral("    value_%1 = Return(items[%2]) or None\n").arg(i, 6, 10, QLatin1Char('0')).arg(i % 97);
        made->text = text;
        made->path = made->dir.filePath(QStringLiteral("big.py"));
        QFile file(made->path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
        return made;
    }();
    return *f;
}

// The best wall time of three runs of a peer in milliseconds, its output read;
// 0 when it is missing or fails.
double peerMs(const QString &program, const QStringList &arguments)
{
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return 0;
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        // Output goes through a pipe: GNU grep stops at the first match when it writes to /dev/null.
        QProcess peer;
        QElapsedTimer clock;
        clock.start();
        peer.start(executable, arguments);
        if (!peer.waitForFinished(60000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0)
            return 0;
        benchmark::DoNotOptimize(peer.readAllStandardOutput().size());
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        best = i == 0 ? ms : std::min(best, ms);
    }
    return best;
}

template<typename Work> double timedMs(benchmark::State &state, Work &&work)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return total / double(state.iterations());
}

void report(benchmark::State &state, double ourMs, double peer)
{
    state.counters["peer_ms"] = peer;
    state.counters["ratio_vs_peer"] = peer > 0 ? ourMs / peer : 0;
}

void BM_LineStartsVsWc(benchmark::State &state)
{
    const Fixture &f = fixture();
    size_t lines = 0;
    const double ms = timedMs(state, [&] {
        const std::vector<qsizetype> starts = SourceScan::lineStarts(f.text);
        lines = starts.size();
        benchmark::DoNotOptimize(starts.data());
    });
    state.counters["lines"] = double(lines);
    report(state, ms, peerMs(QStringLiteral("wc"), { QStringLiteral("-l"), f.path }));
}
BENCHMARK(BM_LineStartsVsWc)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FindShortWordVsGrep(benchmark::State &state)
{
    const Fixture &f = fixture();
    qsizetype matches = 0;
    const double ms = timedMs(state, [&] {
        const QList<TextRange> found = SourceScan::findMatches(f.text, QStringLiteral("return"));
        matches = found.size();
        benchmark::DoNotOptimize(found.data());
    });
    state.counters["matches"] = double(matches);
    report(state, ms, peerMs(QStringLiteral("grep"), { QStringLiteral("-o"), QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("return"), f.path }));
}
BENCHMARK(BM_FindShortWordVsGrep)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LineEndingMapCrlf(benchmark::State &state)
{
    QString crlf = fixture().text;
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    for (auto _ : state) {
        const LineEndingMap map(crlf);
        benchmark::DoNotOptimize(map.documentText().size());
    }
}
BENCHMARK(BM_LineEndingMapCrlf)->Unit(benchmark::kMillisecond)->Iterations(10);

// The window the view asks for first: the top 60 visible lines and the margin after them.
void BM_FirstHighlightWindow(benchmark::State &state)
{
    const Fixture &f = fixture();
    const qsizetype visibleEnd = SourceScan::lineStarts(f.text)[60];
    const QString window = f.text.left(visibleEnd + SourceTextView::windowMargin);
    SourceHighlighter highlighter([] { return MarkdownAssetBundle::assetsDirectoryURL(); });
    highlighter.tokens(QStringLiteral("x = 1"), QStringLiteral("python")).waitForFinished();
    size_t tokens = 0;
    timedMs(state, [&] { tokens = highlighter.tokens(window, QStringLiteral("python")).result().size(); });
    state.counters["window_units"] = double(window.size());
    state.counters["tokens"] = double(tokens);
}
BENCHMARK(BM_FirstHighlightWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// What following a 200 MiB log holds: the decoded text the state keeps and
// the peak one read adds (its UTF-8 copy and the rows), over the file's size.
void BM_FollowLog200MiBResident(benchmark::State &state)
{
    const qint64 fileSize = qint64(200) << 20;
    QByteArray bytes;
    bytes.reserve(fileSize + 128);
    for (int i = 0; bytes.size() < fileSize; ++i)
        bytes += QByteArrayLiteral("2024-05-01 12:00:01.123 [INFO] request served in 12 ms path=/api/items/") + QByteArray::number(i) + '\n';
    const QString text = QString::fromUtf8(bytes);
    bytes = QByteArray();
    qint64 added = 0;
    size_t rows = 0;
    for (auto _ : state) {
        added = bench::peakResidentOf([&] {
            const LogLines lines = LogLines::read(text, LogLevel::all, {});
            rows = lines.rows.size();
        });
    }
    state.counters["rows"] = double(rows);
    state.counters["resident_over_file"] = double(text.size() * 2 + added) / double(fileSize);
}
BENCHMARK(BM_FollowLog200MiBResident)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
