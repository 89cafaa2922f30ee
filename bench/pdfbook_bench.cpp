// The longest GUI-thread step of the edits of a 1,000-page book shown in a
// view: deleting its first page, merging a 100-page file after its last, and
// saving it with a highlight on its last page and its first page deleted.
#include "app/pdf/pdfannotationeditor.h"
#include "app/pdf/pdfdocumentview.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "bench/pdfbenchsupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

struct Book
{
    Book()
    {
        analytics = bench::quietAnalytics(dir);
        session = std::make_unique<DocumentSession>(*analytics);
        path = bench::writePdfSample(dir, 1000, QStringLiteral("book.pdf"));
        bench::openPdf(*session, path);
        view = std::make_unique<PDFDocumentView>(*session->pdf());
        session->pdf()->setView(view.get());
        view->resize(900, 700);
        view->show();
        bench::waitFor([&] { return view->tiles().count() > 0; });
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<DocumentSession> session;
    std::unique_ptr<PDFDocumentView> view;
};

double timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_BookGuiSteps(benchmark::State &state)
{
    double deleteMs = 0;
    double mergeMs = 0;
    double saveMs = 0;
    for (auto _ : state) {
        Book book;
        PDFPreviewState &pdf = *book.session->pdf();
        pdf.setPage(0, pdf.pageCount());
        deleteMs = std::max(deleteMs, timed([&] { pdf.deleteCurrentPage(); }));
        const QString other = bench::writePdfSample(book.dir, 100, QStringLiteral("other.pdf"));
        // The files are read on a worker; their pages go in on the GUI thread.
        std::vector<PDFPreviewState::Loaded> loaded = PDFPreviewState::loadAppendable({ other });
        mergeMs = std::max(mergeMs, timed([&] { pdf.appendPages(std::move(loaded)); }));
        pdf.undoManager().undo();
        pdf.editor().addHighlights(std::nullopt, { { pdf.pageCount() - 1, QRectF(72, 72, 200, 14) } });
        saveMs = std::max(saveMs, timed([&] { book.session->save(); }));
        state.SetIterationTime(saveMs / 1000);
    }
    state.counters["delete_ms"] = deleteMs;
    state.counters["merge_ms"] = mergeMs;
    state.counters["save_ms"] = saveMs;
}
BENCHMARK(BM_BookGuiSteps)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
