// Speed of writing a file whose branches list each other over and over: a
// 1.5 kB tree that opens as about 64,000 listings of one page, written
// without its first page (every page then its own object), and the mark
// writer's highlight on it afterwards.
#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpagebytes.h"
#include "tests/support/pdfsamples.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

void BM_SharedBranchesWrite(benchmark::State &state)
{
    const QByteArray bytes = pdfsample::sharedBranches(40, 3);
    const std::shared_ptr<platform::PdfDocument> document = platform::PdfDocument::open(bytes, platform::PdfDocument::readerAllocationBudget);
    if (!document) {
        state.SkipWithError("the file did not open");
        return;
    }
    std::vector<platform::PdfPagePlacement> pages;
    for (int i = 1; i < document->pageCount(); ++i)
        pages.push_back({ document, i, document->rotation(i) });
    platform::PdfPageMarks highlight;
    highlight.page = 0;
    highlight.highlights.append({ { QRectF(10, 40, 80, 20) }, Qt::yellow });
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const std::optional<QByteArray> written = platform::pdfWriteDocument(*document, pages);
        state.counters["write_ms"] = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        benchmark::DoNotOptimize(written ? platform::writePdfWithMarks(*written, { highlight }) : QByteArray());
        state.counters["marks_ms"] = double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["pages"] = double(document->pageCount());
}
BENCHMARK(BM_SharedBranchesWrite)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
