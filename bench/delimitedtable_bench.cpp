// Parsing a generated 100 MiB CSV with quoted fields, against Python's csv
// module reading the same text in the same run (counters python_MiB_s and
// ratio_vs_python; ratio above 1 means faster than Python), with the peak
// resident memory of the parse, input included, as a multiple of the file's
// size (peak_x_file). On a 1,000,000-row table, projection with a query and a
// numeric sort and writing every row back as CSV, each as a multiple of that
// table's parse time (x_parse).
#include "bench/benchsupport.h"
#include "core/data/delimitedtable.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using tolvane::DelimitedTable;

constexpr qsizetype targetBytes = 100 * 1024 * 1024;
constexpr qint64 millionRows = 1000000;

QByteArray generatedCsv(qsizetype bytes, qint64 rows)
{
    QByteArray text = "id,name,comment,amount,city\n";
    text.reserve(bytes + 256);
    for (qint64 row = 0; text.size() < bytes && row < rows; ++row) {
        text += QByteArray::number(row);
        text += ",\"Surname, Given ";
        text += QByteArray::number(row % 977);
        text += "\",\"said \"\"hello\"\"\nthen left\",";
        text += QByteArray::number(double(row % 10007) / 7.0, 'f', 2);
        text += row % 3 ? ",Z\xC3\xBCrich\n" : ",\"Lyon\"\r\n";
    }
    return text;
}

double secondsOf(const auto &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray text;
    double pythonSeconds = 0;
    double peakTimesFile = 0;

    Fixture()
    {
        text = generatedCsv(targetBytes, DelimitedTable::unlimited);
        path = dir.filePath(QStringLiteral("table.csv"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        file.close();
        pythonSeconds = timePython();
        const qint64 added = tolvane::bench::peakResidentOf([&] { benchmark::DoNotOptimize(DelimitedTable::parse(text, DelimitedTable::comma).rowCount()); });
        peakTimesFile = double(added + text.size()) / double(text.size());
    }

    // Seconds Python's csv module takes over the same text, already in memory.
    double timePython() const
    {
        const QString script = QStringLiteral("import csv, io, sys, time\n"
                                              "data = open(sys.argv[1], encoding='utf-8', newline='').read()\n"
                                              "start = time.perf_counter()\n"
                                              "rows = sum(1 for _ in csv.reader(io.StringIO(data, newline='')))\n"
                                              "print(time.perf_counter() - start)\n");
        return tolvane::bench::peerSeconds(QStringLiteral("python3"), { QStringLiteral("-c"), script, path });
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

struct MillionRows
{
    QByteArray text = generatedCsv(targetBytes * 4, millionRows);
    std::optional<DelimitedTable> table;
    double parseSeconds = 0;

    MillionRows()
    {
        parseSeconds = secondsOf([&] { table = DelimitedTable::parse(text, DelimitedTable::comma); });
        // The best of three, as the other figures are over several iterations.
        for (int i = 0; i < 2; ++i)
            parseSeconds = std::min(parseSeconds, secondsOf([&] { benchmark::DoNotOptimize(DelimitedTable::parse(text, DelimitedTable::comma).rowCount()); }));
    }
};

MillionRows &millionRowTable()
{
    static MillionRows instance;
    return instance;
}

void BM_ParseQuotedCsv100MiB(benchmark::State &state)
{
    const Fixture &f = fixture();
    qsizetype rows = 0;
    for (auto _ : state) {
        const DelimitedTable table = DelimitedTable::parse(f.text, DelimitedTable::comma);
        rows = table.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(state.iterations() * f.text.size());
    state.counters["rows"] = double(rows);
    state.counters["peak_x_file"] = f.peakTimesFile;
    const double mib = double(f.text.size()) / (1024.0 * 1024.0);
    if (f.pythonSeconds > 0) {
        state.counters["python_MiB_s"] = mib / f.pythonSeconds;
        state.counters["ratio_vs_python"] = benchmark::Counter(f.pythonSeconds * double(state.iterations()), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(BM_ParseQuotedCsv100MiB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Runs work over the million-row table and reports its best time against the
// best parse time.
template<typename Work> void againstParse(benchmark::State &state, Work work)
{
    const MillionRows &m = millionRowTable();
    double best = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] { work(*m.table); });
        best = best == 0 ? seconds : std::min(best, seconds);
    }
    state.counters["parse_ms"] = m.parseSeconds * 1000;
    state.counters["x_parse"] = best / m.parseSeconds;
}

void BM_ProjectQuery1MRows(benchmark::State &state)
{
    againstParse(state, [](const DelimitedTable &table) { benchmark::DoNotOptimize(table.projectedRows(QStringLiteral("given 97"), std::nullopt)); });
}
BENCHMARK(BM_ProjectQuery1MRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ProjectNumericSort1MRows(benchmark::State &state)
{
    againstParse(state, [](const DelimitedTable &table) { benchmark::DoNotOptimize(table.projectedRows(QString(), DelimitedTable::Sort { 3, true })); });
}
BENCHMARK(BM_ProjectNumericSort1MRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_SerializeCsv1MRows(benchmark::State &state)
{
    againstParse(state, [](const DelimitedTable &table) { benchmark::DoNotOptimize(table.serialized()); });
}
BENCHMARK(BM_SerializeCsv1MRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
