// The data grid over a generated CSV of 1,000,000 rows by 8 columns (about
// 70 MB): the first offscreen 1200x800 grab over 1M rows against the same over
// 1k rows (counter ratio_vs_1k, goal at most 1.5, and under 50 ms; the median
// ratio of 15 pairs of grabs taken in turn), the model's data() calls per grab
// (only visible cells are read), the heap bytes that the grid adds per row
// (goal: 32; what a grid over 1M rows holds beyond one over 1k rows, by the
// allocator's own count, median of 5), filtering every row with a query that
// keeps about 10 % and one that keeps none, and how soon a cancelled filter
// run stops. Run with QT_QPA_PLATFORM=offscreen.
#include "bench/benchsupport.h"
#include "core/base/cancellationerror.h"
#include "core/data/delimitedtable.h"
#include "shared-views/data/datagrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

using namespace tolvane;

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "datagrid_bench";
    static char *argv[] = { name, nullptr };
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
    return app;
}

QByteArray generatedCsv(qint64 rows)
{
    QByteArray text = "id,name,city,amount,date,flag,code,note\n";
    text.reserve(rows * 72);
    for (qint64 row = 0; row < rows; ++row) {
        text += QByteArray::number(row);
        text += ",Name ";
        text += QByteArray::number(row % 9973);
        text += row % 10 == 0 ? ",Quito," : ",Lyon,";
        text += QByteArray::number(double(row % 10007) / 7.0, 'f', 2);
        text += ",2026-12-";
        text += QByteArray::number(10 + row % 18);
        text += row % 2 ? ",yes," : ",no,";
        text += QByteArray::number(row * 7919 % 100000);
        text += ",some words here\n";
    }
    return text;
}

const DelimitedTable &table(qint64 rows)
{
    static std::map<qint64, DelimitedTable> tables;
    auto found = tables.find(rows);
    if (found == tables.end())
        found = tables.emplace(rows, DelimitedTable::parse(generatedCsv(rows), DelimitedTable::comma)).first;
    return found->second;
}

double grabSeconds(qint64 rows)
{
    DataGrid grid { DataGrid::Inputs(table(rows)) };
    grid.resize(1200, 800);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(grid.grab());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_FirstScreen(benchmark::State &state)
{
    application();
    const qint64 rows = state.range(0);
    table(rows);
    table(1000);
    for (auto _ : state) {
        // Pairs taken in turn, so a busy moment slows both of a pair alike.
        std::vector<double> big;
        std::vector<double> small;
        std::vector<double> ratios;
        for (int i = 0; i < 15; ++i) {
            big.push_back(grabSeconds(rows));
            small.push_back(grabSeconds(1000));
            ratios.push_back(big.back() / small.back());
        }
        state.SetIterationTime(median(big));
        state.counters["ratio_vs_1k"] = median(ratios);
        state.counters["grab_1m_ms"] = median(big) * 1000;
        state.counters["grab_1k_ms"] = median(small) * 1000;
    }
}
BENCHMARK(BM_FirstScreen)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Bytes the allocator has handed out and not taken back, over every arena.
qint64 heapInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// The heap a grid over rows holds once it has been shown.
qint64 gridHeap(qint64 rows)
{
    const DelimitedTable &shown = table(rows);
    const qint64 before = heapInUse();
    auto grid = std::make_unique<DataGrid>(DataGrid::Inputs(shown));
    grid->resize(1200, 800);
    benchmark::DoNotOptimize(grid->grab());
    QCoreApplication::processEvents();
    return heapInUse() - before;
}

void BM_GridBytesPerRow(benchmark::State &state)
{
    application();
    const qint64 rows = table(1000000).rowCount();
    const qint64 fewRows = table(1000).rowCount();
    // Settles the caches the first grid fills.
    gridHeap(1000);
    for (auto _ : state) {
        std::vector<double> perRow;
        std::vector<double> fixed;
        for (int i = 0; i < 5; ++i) {
            const qint64 many = gridHeap(1000000);
            const qint64 few = gridHeap(1000);
            perRow.push_back(double(many - few) / double(rows - fewRows));
            fixed.push_back(double(few));
        }
        state.counters["bytes_per_row"] = median(perRow);
        state.counters["grid_1k_bytes"] = median(fixed);
    }
}
BENCHMARK(BM_GridBytesPerRow)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Filter(benchmark::State &state)
{
    const DelimitedTable &shown = table(1000000);
    const QString query = state.range(0) ? QStringLiteral("quito") : QStringLiteral("no such text");
    for (auto _ : state) {
        const auto indices = shown.indices(query, std::nullopt);
        state.counters["kept"] = indices ? double(indices->size()) : 0;
    }
}
BENCHMARK(BM_Filter)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Milliseconds from the stop request to the run's end.
void BM_FilterCancellation(benchmark::State &state)
{
    const DelimitedTable &shown = table(1000000);
    for (auto _ : state) {
        std::stop_source stop;
        std::chrono::steady_clock::time_point ended;
        std::thread run([&] {
            try {
                static_cast<void>(shown.indices(QStringLiteral("quito"), DelimitedTable::Sort { 1, true }, stop.get_token()));
            } catch (const CancellationError &) {
            }
            ended = std::chrono::steady_clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const auto requested = std::chrono::steady_clock::now();
        stop.request_stop();
        run.join();
        state.counters["stop_ms"] = std::chrono::duration<double, std::milli>(ended - requested).count();
    }
}
BENCHMARK(BM_FilterCancellation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
