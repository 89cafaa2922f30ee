// The extension's loader on generated files at its caps, beside a plain
// TextSource::read of the same file: a 1 MiB mixed-script log of 12,000
// lines, a 200 KiB source file, a 2 MiB CSV and a 1 MiB JSON array.
#include "core/text/textsource.h"
#include "quicklook/quicklookdocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using tolvane::QuickLookDocument;
using tolvane::TextSource;

QByteArray fill(qsizetype size, const QList<QByteArray> &lines)
{
    QByteArray out;
    out.reserve(size + 256);
    for (qsizetype i = 0; out.size() < size; ++i)
        out += lines[i % lines.size()];
    out.truncate(size);
    return out;
}

struct Files
{
    QTemporaryDir dir;
    QString log, source, csv, json;

    Files()
    {
        auto write = [&](const QString &name, const QByteArray &bytes) {
            const QString path = dir.filePath(name);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            return path;
        };
        // About 87 bytes a line: 12,000 lines in 1 MiB, Latin, Greek, CJK and emoji mixed.
        log = write(QStringLiteral("mixed.log"),
                    fill(1 << 20,
                         { "2024-05-01 12:00:01 INFO request served in 12 ms path=/api/items/42 ok\n",
                           QByteArray("2024-05-01 12:00:02 WARN \xce\xb1\xce\xb2\xce\xb3 \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e slow query 1500 ms\n"),
                           QByteArray("2024-05-01 12:00:03 ERROR \xf0\x9f\x98\x80 reset by peer, retrying attempt 2\n") }));
        source = write(QStringLiteral("main.cpp"), fill(200 << 10, { "    int value = compute(argument, 42); // a comment\n", "}\n", "namespace x {\n" }));
        csv = write(QStringLiteral("table.csv"), "id,name,amount,date\n" + fill(2 << 20, { "1,Ada Lovelace,1234.50,2024-05-01\n", "2,\"Quoted, name\",-3.25,2024-05-02\n" }));
        QByteArray array = "[";
        for (int i = 0; array.size() < (1 << 20) - 64; ++i)
            array += (i ? ",{\"id\":" : "{\"id\":") + QByteArray::number(i) + ",\"name\":\"item\",\"ok\":true}";
        array += "]";
        json = write(QStringLiteral("array.json"), array);
    }
};

const Files &files()
{
    static const Files generated;
    return generated;
}

void load(benchmark::State &state, const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(QuickLookDocument::load(url));
}

void read(benchmark::State &state, const QString &path, qint64 cap)
{
    const QUrl url = QUrl::fromLocalFile(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextSource::read(url, cap));
}

void BM_LoadLog(benchmark::State &state) { load(state, files().log); }
void BM_ReadLog(benchmark::State &state) { read(state, files().log, QuickLookDocument::logCap); }
void BM_LoadSource(benchmark::State &state) { load(state, files().source); }
void BM_ReadSource(benchmark::State &state) { read(state, files().source, QuickLookDocument::sourceCap); }
void BM_LoadCsv(benchmark::State &state) { load(state, files().csv); }
void BM_ReadCsv(benchmark::State &state) { read(state, files().csv, QuickLookDocument::tableCap); }
void BM_LoadJson(benchmark::State &state) { load(state, files().json); }
void BM_ReadJson(benchmark::State &state) { read(state, files().json, QuickLookDocument::structuredCap); }

// The prefix limiter alone on the decoded log: the one pass over its clusters.
void BM_LimitedPrefixOfTheLog(benchmark::State &state)
{
    const QString text = TextSource::read(QUrl::fromLocalFile(files().log), QuickLookDocument::logCap).decoded().text();
    for (auto _ : state)
        benchmark::DoNotOptimize(QuickLookDocument::limitedPrefix(text, QuickLookDocument::logCap, QuickLookDocument::logLineLimit));
}

} // namespace

BENCHMARK(BM_LoadLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSource)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSource)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitedPrefixOfTheLog)->Unit(benchmark::kMillisecond);
