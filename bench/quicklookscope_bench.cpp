// Quick Look previews of 1 GiB files: the scope's row cap, the first-records
// cut and the value budget keep each preview far under a second. The files are
// generated once and mapped, as the extension maps what it previews.
#include "core/data/delimitedtable.h"
#include "core/data/structuredvalue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 fileBytes = qint64(1) << 30;

struct MappedFile
{
    std::unique_ptr<QFile> file;
    QByteArrayView bytes;
};

MappedFile generated(const QString &path, const QByteArray &head, const QByteArray &unit, const QByteArray &tail)
{
    MappedFile mapped { std::make_unique<QFile>(path), {} };
    if (!mapped.file->open(QIODevice::ReadWrite | QIODevice::Truncate))
        return mapped;
    const QByteArray chunk = unit.repeated(int((4 << 20) / unit.size()));
    mapped.file->write(head);
    while (mapped.file->size() + chunk.size() + tail.size() <= fileBytes)
        mapped.file->write(chunk);
    mapped.file->write(tail);
    mapped.file->flush();
    const qint64 size = mapped.file->size();
    if (uchar *data = mapped.file->map(0, size))
        mapped.bytes = QByteArrayView(reinterpret_cast<const char *>(data), size);
    return mapped;
}

struct Files
{
    QTemporaryDir dir;
    MappedFile csv = generated(dir.filePath(QStringLiteral("big.csv")), "id,name,comment\n", "1,\"Surname, Given\",\"said \"\"hi\"\"\nbye\"\n", "");
    MappedFile json = generated(dir.filePath(QStringLiteral("big.json")), "[", "{\"id\":1,\"name\":\"x, y\",\"tags\":[1,2]},", "{}]");
    MappedFile jsonl = generated(dir.filePath(QStringLiteral("big.jsonl")), "", "{\"id\":1,\"name\":\"x\\ny\",\"tags\":[1,2]}\n", "");
};

Files &files()
{
    static Files instance;
    return instance;
}

void BM_QuickLookTable1GiB(benchmark::State &state)
{
    const QByteArrayView bytes = files().csv.bytes;
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/preview/big.csv"));
    qsizetype rows = 0;
    for (auto _ : state) {
        const tolvane::DelimitedTableReadResult result = tolvane::DelimitedTable::read(bytes, url, state.range(0) != 0, tolvane::PreviewScope::quickLook);
        rows = result.table ? result.table->rows().size() : -1;
    }
    state.counters["file_MiB"] = double(bytes.size()) / (1 << 20);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_QuickLookTable1GiB)->ArgName("initial")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_QuickLookFirstRecords1GiB(benchmark::State &state)
{
    const bool lines = state.range(0) != 0;
    const QByteArrayView bytes = lines ? files().jsonl.bytes : files().json.bytes;
    const QString extension = lines ? QStringLiteral("jsonl") : QStringLiteral("json");
    qsizetype records = 0;
    for (auto _ : state) {
        const std::optional<tolvane::StructuredValue> first = tolvane::StructuredValue::firstRecords(bytes, extension, tolvane::PreviewScope::quickLook);
        records = first ? first->count().value_or(0) : -1;
    }
    state.counters["file_MiB"] = double(bytes.size()) / (1 << 20);
    state.counters["records"] = double(records);
}
BENCHMARK(BM_QuickLookFirstRecords1GiB)->ArgName("jsonl")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A full decode in Quick Look scope stores nothing past the value budget: a
// JSON text is still read to its end, since its syntax errors come first;
// JSON Lines stop at the line that goes over.
void BM_QuickLookDecodeBudget1GiB(benchmark::State &state)
{
    const bool lines = state.range(0) != 0;
    const QByteArrayView bytes = lines ? files().jsonl.bytes : files().json.bytes;
    const QString extension = lines ? QStringLiteral("jsonl") : QStringLiteral("json");
    bool refused = false;
    for (auto _ : state) {
        try {
            (void)tolvane::StructuredValue::decode(bytes, extension, tolvane::PreviewScope::quickLook);
        } catch (const tolvane::PreviewLimitError &) {
            refused = true;
        }
    }
    state.counters["refused"] = refused ? 1 : 0;
}
BENCHMARK(BM_QuickLookDecodeBudget1GiB)->ArgName("jsonl")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
