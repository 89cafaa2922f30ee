// Splitting and level classification of a generated 100 MiB log.
#include "core/text/loglines.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

using tolvane::LogLevel;
using tolvane::LogLines;

QString generatedLog(const char *terminator)
{
    const char *const lines[] = {
        "2024-05-01 12:00:01.123 [INFO] request served in 12 ms path=/api/items/42",
        "2024-05-01 12:00:01.456 [DEBUG] cache hit for key user:1234 after lookup",
        "2024-05-01 12:00:02.001 [WARN] slow query took 1500 ms on table orders",
        "2024-05-01 12:00:02.777 [ERROR] connection reset by peer, retrying (attempt 2)",
        "2024-05-01 12:00:03.000 worker heartbeat ok, queue depth 17, no level word",
    };
    QByteArray bytes;
    const qsizetype size = qsizetype(100) << 20;
    bytes.reserve(size + 128);
    for (size_t i = 0; bytes.size() < size; ++i) {
        bytes += lines[i % std::size(lines)];
        bytes += terminator;
    }
    return QString::fromUtf8(bytes);
}

const QString &hundredMiBLog()
{
    static const QString text = generatedLog("\n");
    return text;
}

// Old Mac line ends: no LF anywhere in the text.
const QString &hundredMiBCarriageReturnLog()
{
    static const QString text = generatedLog("\r");
    return text;
}

void run(benchmark::State &state, LogLevel level, const QString &query, const QString &text = hundredMiBLog())
{
    size_t rows = 0;
    for (auto _ : state) {
        const LogLines lines = LogLines::read(text, level, query);
        rows = lines.rows.size();
        benchmark::DoNotOptimize(lines.width);
    }
    state.counters["rows"] = double(rows);
    state.SetBytesProcessed(state.iterations() * qint64(100) * 1024 * 1024);
}

void BM_LogLines100MiB_All(benchmark::State &state)
{
    run(state, LogLevel::all, {});
}
BENCHMARK(BM_LogLines100MiB_All)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LogLines100MiB_ErrorFilter(benchmark::State &state)
{
    run(state, LogLevel::error, {});
}
BENCHMARK(BM_LogLines100MiB_ErrorFilter)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LogLines100MiB_Query(benchmark::State &state)
{
    run(state, LogLevel::all, QStringLiteral("Retrying"));
}
BENCHMARK(BM_LogLines100MiB_Query)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LogLines100MiB_CarriageReturns(benchmark::State &state)
{
    run(state, LogLevel::all, {}, hundredMiBCarriageReturnLog());
}
BENCHMARK(BM_LogLines100MiB_CarriageReturns)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
