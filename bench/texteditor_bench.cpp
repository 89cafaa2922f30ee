// The text state's formatted editor of a table: makeEditor() of a generated
// 50 MiB CSV against DelimitedTable::parse alone in the same run, on the GUI
// thread and on a pool thread as makeEditor() runs it (counters
// ratio_vs_parse and ratio_vs_pool_parse, 1.2 or below is the goal), a filter through
// TableEditor::refreshIndices over 1,000,000 rows, and the memory of 100
// undoable row deletions on a 200,000-row table (counters cell_text_MiB and
// allocated_MiB_per_deletion: a deletion may copy the row list, never the cells).
#include "app/textviews/textpreviewstate.h"
#include "core/data/delimitedtable.h"
#include "shared-views/textviews/tableeditor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

#include <chrono>

#include <malloc.h>

using namespace tolvane;

namespace {

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "texteditor_bench";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

QString generatedCsv(qsizetype bytes)
{
    QByteArray text = "id,name,comment,amount,city\n";
    text.reserve(bytes + 256);
    for (qint64 row = 0; text.size() < bytes; ++row) {
        text += QByteArray::number(row);
        text += ",\"Surname, Given ";
        text += QByteArray::number(row % 977);
        text += "\",\"said \"\"hello\"\" then left\",";
        text += QByteArray::number(double(row % 10007) / 7.0, 'f', 2);
        text += row % 3 ? ",Z\xC3\xBCrich\n" : ",\"Lyon\"\r\n";
    }
    return QString::fromUtf8(text);
}

const QString &csv50()
{
    static const QString text = generatedCsv(50 * 1024 * 1024);
    return text;
}

QString rowsCsv(qsizetype rows)
{
    QByteArray text = "id,word,amount\n";
    for (qsizetype row = 0; row < rows; ++row) {
        text += QByteArray::number(row);
        text += row % 5 ? ",alpha" : ",needle";
        text += ',';
        text += QByteArray::number(row % 977);
        text += '\n';
    }
    return QString::fromUtf8(text);
}

double parseSeconds(const QString &text)
{
    QElapsedTimer clock;
    clock.start();
    const DelimitedTable table = DelimitedTable::parse(text, DelimitedTable::comma);
    benchmark::DoNotOptimize(table.rowCount());
    return double(clock.nsecsElapsed()) / 1e9;
}

void BM_ParseAlone(benchmark::State &state)
{
    const QString &text = csv50();
    for (auto _ : state)
        state.SetIterationTime(parseSeconds(text));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_ParseAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same parse on a pool thread, where makeEditor() runs it.
double poolParseSeconds(const QString &text)
{
    return QtConcurrent::run([&text] { return parseSeconds(text); }).result();
}

void BM_ParseAloneOnThePool(benchmark::State &state)
{
    const QString &text = csv50();
    for (auto _ : state)
        state.SetIterationTime(poolParseSeconds(text));
}
BENCHMARK(BM_ParseAloneOnThePool)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MakeEditor(benchmark::State &state)
{
    application();
    const QString &text = csv50();
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/nonexistent/table.csv"));
    double editorSeconds = 0;
    double parse = 0;
    double poolParse = 0;
    for (auto _ : state) {
        parse += parseSeconds(text);
        poolParse += poolParseSeconds(text);
        auto preview = std::make_unique<TextPreviewState>(url);
        preview->setSource(text);
        QElapsedTimer clock;
        clock.start();
        preview->makeEditor();
        while (!preview->editor())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        editorSeconds += seconds;
        state.SetIterationTime(seconds);
        // Free this table before the next run, not while it parses.
        preview.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["ratio_vs_parse"] = editorSeconds / parse;
    state.counters["ratio_vs_pool_parse"] = editorSeconds / poolParse;
}
BENCHMARK(BM_MakeEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefreshIndicesMillionRows(benchmark::State &state)
{
    application();
    TableEditor editor(DelimitedTable::parse(rowsCsv(1000000), DelimitedTable::comma));
    editor.setSort(DelimitedTable::Sort { 2, true });
    for (auto _ : state) {
        bool done = false;
        QElapsedTimer clock;
        clock.start();
        editor.refreshIndices(QStringLiteral("needle"), {}, [&](std::exception_ptr) { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(editor.indices());
    }
    state.counters["shown_rows"] = double(editor.indices() ? editor.indices()->size() : 0);
}
BENCHMARK(BM_RefreshIndicesMillionRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Bytes the allocator has handed out and not taken back: unlike the resident
// size, memory freed by an earlier benchmark does not hide new allocations.
double allocatedBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

void BM_RowDeletionSnapshots(benchmark::State &state)
{
    application();
    constexpr qsizetype rows = 200000;
    QByteArray text = "id,text\n";
    for (qsizetype row = 0; row < rows; ++row)
        text += QByteArray::number(row) + ",a cell with some forty characters of text\n";
    const double cellText = double(text.size()) * 2; // UTF-16 in the cells
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<TableEditor>(DelimitedTable::parse(QByteArrayView(text), DelimitedTable::comma));
        const double before = allocatedBytes();
        state.ResumeTiming();
        for (int deletion = 0; deletion < 100; ++deletion) {
            editor->setSelection({ qsizetype(deletion) * 7 });
            editor->deleteSelectedRows();
        }
        state.PauseTiming();
        state.counters["allocated_MiB_per_deletion"] = (allocatedBytes() - before) / 100 / (1024 * 1024);
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["cell_text_MiB"] = cellText / (1024 * 1024);
}
BENCHMARK(BM_RowDeletionSnapshots)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
