// Parsing a generated 100 MiB CSV with quoted fields, against Python's csv
// module reading the same text in the same run (counters python_MiB_s and
// ratio_vs_python; ratio above 1 means faster than Python).
#include "core/data/delimitedtable.h"
#include "bench/benchsupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype targetBytes = 100 * 1024 * 1024;

QByteArray generatedCsv(qsizetype bytes)
{
    QByteArray text = "id,name,comment,amount,city\n";
    text.reserve(bytes + 256);
    for (qint64 row = 0; text.size() < bytes; ++row) {
        text += QByteArray::number(row);
        text += ",\"Surname, Given ";
        text += QByteArray::number(row % 977);
        text += "\",\"said \"\"hello\"\"\nthen left\",";
        text += QByteArray::number(double(row % 10007) / 7.0, 'f', 2);
        text += row % 3 ? ",Z\xC3\xBCrich\n" : ",\"Lyon\"\r\n";
    }
    return text;
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray text;
    double pythonSeconds = 0;

    Fixture()
    {
        text = generatedCsv(targetBytes);
        path = dir.filePath(QStringLiteral("table.csv"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        file.close();
        pythonSeconds = timePython();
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

void BM_ParseQuotedCsv100MiB(benchmark::State &state)
{
    const Fixture &f = fixture();
    qsizetype rows = 0;
    for (auto _ : state) {
        const tolvane::DelimitedTable table = tolvane::DelimitedTable::parse(QByteArrayView(f.text), tolvane::DelimitedTable::comma);
        rows = table.rows().size();
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(state.iterations() * f.text.size());
    state.counters["rows"] = double(rows);
    const double mib = double(f.text.size()) / (1024.0 * 1024.0);
    if (f.pythonSeconds > 0) {
        state.counters["python_MiB_s"] = mib / f.pythonSeconds;
        state.counters["ratio_vs_python"] = benchmark::Counter(f.pythonSeconds * double(state.iterations()), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(BM_ParseQuotedCsv100MiB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
