// Speed of the search for a signature that runs as a PDF is read: a file of
// 2,000 pages with an annotation each, and a crafted one whose single page
// holds a million annotations, which the search gives up on within its
// budget.
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpagebytes.h"
#include "tests/support/pdfsamples.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// pages pages holding annotations annotations each, none of them signed.
QByteArray annotatedPages(int pages, int annotations)
{
    QList<QByteArray> bodies { "<< /Type /Catalog /Pages 2 0 R >>", {}, pdfsample::stream("0 g 10 10 20 20 re f") };
    QByteArray kids;
    for (int page = 0; page < pages; ++page) {
        QByteArray references;
        const qsizetype pageNumber = bodies.size() + 1;
        for (int i = 0; i < annotations; ++i)
            references += QByteArray::number(pageNumber + 1 + i) + " 0 R ";
        bodies.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 3 0 R /Annots [" + references + "] >>");
        for (int i = 0; i < annotations; ++i)
            bodies.append("<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] >>");
        kids += QByteArray::number(pageNumber) + " 0 R ";
    }
    bodies[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>";
    return pdfsample::assemble(bodies);
}

void BM_SignatureSearch(benchmark::State &state)
{
    const QByteArray bytes = state.range(0) == 0 ? annotatedPages(2000, 1) : annotatedPages(1, 1000000);
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(bytes);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(document && platform::pdfHasSignedField(*document));
        state.counters["search_ms"] = double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["file_mb"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_SignatureSearch)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
