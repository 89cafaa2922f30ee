// Highlighting a generated 4,000-line Python file: the first call (which
// builds the script context) and a warm call, each beside Node.js running the
// same highlight.js on the same input, as a ratio.

#include "core/markdown/markdownassetbundle.h"
#include "core/highlight/sourcehighlighter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using tolvane::SourceHighlighter;

// The text depends on nothing but the block number, so each call returns the same input and the
// figures of both benchmarks and of Node are comparable.
QString pythonSource()
{
    QString text;
    // Checked before each block. A block has 25 lines, so blocks 0 to 159 make exactly 4,000.
    for (int block = 0; text.count(QLatin1Char('\n')) < 4000; ++block) {
        // One arg() call fills every %1: block 7 gets Reader7, "kind 7" and LIMIT = 7 * 1024.
        text += QStringLiteral("class Reader%1(BaseReader):\n"
                               "    \"\"\"Reads records of kind %1.\"\"\"\n"
                               "\n"
                               "    LIMIT = %1 * 1024\n"
                               "\n"
                               "    def __init__(self, path: str, *, strict: bool = False) -> None:\n"
                               "        super().__init__(path)\n"
                               "        self.strict = strict  # fail on the first bad row\n"
                               "        self.rows = []\n"
                               "\n"
                               "    @property\n"
                               "    def size(self) -> int:\n"
                               "        return len(self.rows)\n"
                               "\n"
                               "    def read(self):\n"
                               "        with open(self.path, 'r', encoding='utf-8') as handle:\n"
                               "            for number, line in enumerate(handle, start=1):\n"
                               "                if not line.strip() or line.startswith('#'):\n"
                               "                    continue\n"
                               "                fields = [f.strip() for f in line.split(',')]\n"
                               "                if len(fields) > self.LIMIT and self.strict:\n"
                               "                    raise ValueError(f\"row {number}: too many fields\")\n"
                               "                self.rows.append(tuple(fields))\n"
                               "        return self.rows\n"
                               "\n")
                    .arg(block);
    }
    return text;
}

// Milliseconds; zeros stand for no measurement, which reportAgainstNode() turns into a ratio of 0.
struct NodeTimes
{
    double firstMs = 0;
    double warmMs = 0;
};

// Node evaluates the same highlight.min.js and highlights the same text,
// walking the token tree as the wrapper does.
NodeTimes nodeTimes(const QString &source)
{
    // Node runs once per process and gives both figures. The cache ignores source, which holds as
    // long as every caller passes the same text, as both benchmarks do.
    static std::optional<NodeTimes> cached;
    if (cached)
        return *cached;
    // Zeros are stored before anything can fail, so the early return below is remembered too and
    // the second benchmark does not try again.
    cached = NodeTimes {};
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const std::optional<QUrl> assets = tolvane::MarkdownAssetBundle::assetsDirectoryURL();
    // Holds the input and the script until Node is done; both are deleted when this function
    // returns.
    QTemporaryDir dir;
    if (node.isEmpty() || !assets || !dir.isValid())
        return *cached;
    QFile input(dir.filePath(QStringLiteral("input.py")));
    input.open(QIODevice::WriteOnly);
    input.write(source.toUtf8());
    input.close();
    // "first" covers reading and evaluating the library plus one run; "warm" is the mean of 20
    // further runs. The hljs assignment is joined to the evaluated text so that it runs in the
    // scope of the library's own declaration and run() can reach it. walk() passes the nearest
    // scope down and records four numbers for each scoped piece: "def" at offset 0 gives 0, 3, 1,
    // 1. Unscoped text only moves the offset on.
    const QString script = QStringLiteral(R"JS(
const fs = require('fs');
const [scriptPath, inputPath] = process.argv.slice(2);
const text = fs.readFileSync(inputPath, 'utf8');
function run() {
  const r = hljs.highlight(text, { language: 'python', ignoreIllegals: true });
  const out = []; let offset = 0;
  (function walk(n, s) {
    if (typeof n === 'string') { if (s) out.push(offset, n.length, 1, 1); offset += n.length; return; }
    for (const c of n.children) walk(c, n.scope || s);
  })(r._emitter.rootNode, null);
  return out.length;
}
let t = process.hrtime.bigint();
globalThis.eval(fs.readFileSync(scriptPath, 'utf8') + ';globalThis.hljs = hljs;');
run();
const first = Number(process.hrtime.bigint() - t) / 1e6;
const rounds = 20;
t = process.hrtime.bigint();
for (let i = 0; i < rounds; ++i) run();
const warm = Number(process.hrtime.bigint() - t) / 1e6 / rounds;
console.log(JSON.stringify({ first, warm }));
)JS");
    QFile scriptFile(dir.filePath(QStringLiteral("bench.js")));
    scriptFile.open(QIODevice::WriteOnly);
    scriptFile.write(script.toUtf8());
    scriptFile.close();
    QProcess process;
    // The order matters: Node takes the script for itself, and slice(2) in it leaves the library
    // path, then the input path.
    process.start(node, { scriptFile.fileName(), QDir(assets->toLocalFile()).filePath(QStringLiteral("highlight.min.js")), input.fileName() });
    process.waitForFinished(120000);
    // Output that is not JSON parses to an empty object, whose missing values read as 0, the same
    // as no measurement.
    const QJsonObject result = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    cached = NodeTimes { result.value(QStringLiteral("first")).toDouble(), result.value(QStringLiteral("warm")).toDouble() };
    return *cached;
}

// Takes the sum over all iterations, not one call: 60 ms over 5 iterations is 12 ms, and against
// 10 ms for Node the ratio is 1.2. tokens is the count from the last call.
void reportAgainstNode(benchmark::State &state, double nodeMs, double ourTotalMs, size_t tokens)
{
    const double ourMs = ourTotalMs / double(state.iterations());
    state.counters["node_ms"] = nodeMs;
    state.counters["ratio_vs_node"] = nodeMs > 0 ? ourMs / nodeMs : 0;
    state.counters["tokens"] = double(tokens);
}

void BM_HighlightPythonFirstCall(benchmark::State &state)
{
    const QString source = pythonSource();
    // An object of its own, so work done by another benchmark's highlighter does not warm this
    // one.
    SourceHighlighter highlighter([] { return tolvane::MarkdownAssetBundle::assetsDirectoryURL(); });
    size_t tokens = 0;
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Waited for, so that the clearing is over before the clock starts and cannot run into the
        // measured call. The pause keeps it out of the library's time, and taking start afterwards
        // keeps it out of totalMs.
        highlighter.clearCache().waitForFinished();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // result() blocks until the future is ready, so the time is that of the whole call and not
        // just of handing it over.
        tokens = highlighter.tokens(source, QStringLiteral("python")).result().size();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Node is started only after the loop, outside the timed part, and its first figure is the one
    // that includes loading the library.
    reportAgainstNode(state, nodeTimes(source).firstMs, totalMs, tokens);
}
BENCHMARK(BM_HighlightPythonFirstCall)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HighlightPythonWarmCall(benchmark::State &state)
{
    const QString source = pythonSource();
    SourceHighlighter highlighter([] { return tolvane::MarkdownAssetBundle::assetsDirectoryURL(); });
    // A small text in the same language goes through to the end first, so one-time setup is paid
    // before the loop. It differs from source, so the measured text itself has not been seen yet.
    highlighter.tokens(QStringLiteral("x = 1"), QStringLiteral("python")).waitForFinished();
    size_t tokens = 0;
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tokens = highlighter.tokens(source, QStringLiteral("python")).result().size();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Set against Node's mean of repeated runs, which leaves out loading the library.
    reportAgainstNode(state, nodeTimes(source).warmMs, totalMs, tokens);
}
BENCHMARK(BM_HighlightPythonWarmCall)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes the benchmark flags out of argc and argv, so it must come before the run that obeys
    // them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
