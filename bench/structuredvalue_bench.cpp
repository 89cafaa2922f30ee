// Decoding a generated 50 MiB JSON document into the tree, against Python's
// json.load reading the same file in the same run (counters python_MiB_s and
// ratio_vs_python; above 1 means faster than Python) and simdjson's DOM parse
// of the same bytes in a peer program (x_simdjson_dom: our time over its
// time). peak_x_file is the decode's peak resident memory, the input
// included, as a multiple of the file's size; simdjson_peak_x_file the same
// for the peer, its padded copy of the input included.
#include "bench/benchsupport.h"
#include "core/data/structuredvalue.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr qsizetype targetBytes = 50 * 1024 * 1024;

QByteArray generatedJson(qsizetype bytes)
{
    QByteArray text = "[";
    text.reserve(bytes + 512);
    for (qint64 i = 0; text.size() < bytes; ++i) {
        if (i)
            text += ",\n";
        text += "{\"id\":" + QByteArray::number(i) + ",\"name\":\"user " + QByteArray::number(i % 7919)
            + " \\\"quoted\\\" caf\xC3\xA9\",\"score\":" + QByteArray::number(double(i % 1000) / 8.0) + ",\"active\":" + (i % 2 ? "true" : "false")
            + ",\"tags\":[\"a\",\"b/c\",null],\"nested\":{\"z\":" + QByteArray::number(-i) + ",\"a\":1e-3}}";
    }
    return text + "]";
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray text;
    double pythonSeconds = 0;
    double simdjsonSeconds = 0;
    double simdjsonPeakTimesFile = 0;
    double peakTimesFile = 0;

    Fixture()
    {
        text = generatedJson(targetBytes);
        path = dir.filePath(QStringLiteral("document.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        file.close();
        pythonSeconds = tolvane::bench::peerSeconds(QStringLiteral("python3"),
            { QStringLiteral("-c"),
                QStringLiteral("import json, sys, time\n"
                               "start = time.perf_counter()\n"
                               "json.load(sys.stdin)\n"
                               "print(time.perf_counter() - start)\n") },
            path);
        timeSimdjson();
        const qint64 added = tolvane::bench::peakResidentOf([&] {
            benchmark::DoNotOptimize(
                tolvane::StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), tolvane::PreviewScope::application).count());
        });
        peakTimesFile = double(added + text.size()) / double(text.size());
    }

    // The peer prints its best parse time and the peak memory the parse added.
    void timeSimdjson()
    {
        QProcess peer;
        peer.start(QStringLiteral(SIMDJSON_DOM_PEER), { path });
        if (!peer.waitForFinished(600000) || peer.exitCode() != 0)
            return;
        const QList<QByteArray> lines = peer.readAllStandardOutput().trimmed().split('\n');
        if (lines.size() != 2)
            return;
        simdjsonSeconds = lines[0].toDouble();
        simdjsonPeakTimesFile = double(lines[1].toLongLong() + text.size()) / double(text.size());
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

void BM_DecodeJson50MiB(benchmark::State &state)
{
    const Fixture &f = fixture();
    qsizetype records = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const tolvane::StructuredValue value
            = tolvane::StructuredValue::decode(QByteArrayView(f.text), QStringLiteral("json"), tolvane::PreviewScope::application);
        records = value.count().value_or(0);
        benchmark::DoNotOptimize(records);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetBytesProcessed(state.iterations() * f.text.size());
    state.counters["records"] = double(records);
    state.counters["peak_x_file"] = f.peakTimesFile;
    if (f.simdjsonSeconds > 0) {
        state.counters["simdjson_dom_MiB_s"] = double(f.text.size()) / (1024.0 * 1024.0) / f.simdjsonSeconds;
        state.counters["x_simdjson_dom"] = seconds / double(state.iterations()) / f.simdjsonSeconds;
        state.counters["simdjson_peak_x_file"] = f.simdjsonPeakTimesFile;
    }
    if (f.pythonSeconds > 0) {
        state.counters["python_MiB_s"] = double(f.text.size()) / (1024.0 * 1024.0) / f.pythonSeconds;
        state.counters["ratio_vs_python"] = benchmark::Counter(f.pythonSeconds * double(state.iterations()), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(BM_DecodeJson50MiB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
