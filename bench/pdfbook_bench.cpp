// The longest GUI-thread step of the edits of a 1,000-page book in the page
// a window shows, its sidebar of thumbnails open: deleting its first page,
// merging a 100-page file after its last, and saving it with a highlight on
// its last page and its first page deleted. A step is one turn of the event
// loop, measured as the longest gap between the turns of a timer without an
// interval, from the operation's start to its end and half a second on.
// BREVIX_PDF_BOOK names a real book to use (made with qpdf --pages from the
// corpus PDFs, say), BREVIX_PDF_MERGE the file to merge.
#include "app/pdf/pdfannotationeditor.h"
#include "app/pdf/pdfdocumentview.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/pdf/pdfpreviewview.h"
#include "app/session/documentsession.h"
#include "bench/pdfbenchsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

QString copiedOrWritten(QTemporaryDir &dir, const char *variable, int pages, const QString &name)
{
    const QString real = qEnvironmentVariable(variable);
    if (real.isEmpty())
        return bench::writePdfSample(dir, pages, name);
    const QString path = dir.filePath(name);
    QFile::copy(real, path);
    return path;
}

struct Book
{
    Book()
    {
        analytics = bench::quietAnalytics(dir);
        session = std::make_unique<DocumentSession>(*analytics);
        path = copiedOrWritten(dir, "BREVIX_PDF_BOOK", 1000, QStringLiteral("book.pdf"));
        const QUrl url = QUrl::fromLocalFile(path);
        session->open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        page = std::make_unique<PDFPreviewView>(url, *session, false);
        page->resize(1100, 800);
        page->show();
        bench::waitFor([&] { return page->documentView() && page->documentView()->tiles().count() > 0; });
        session->setEditing(true);
        session->pdf()->setShowsOutline(false);
        session->pdf()->setSidebarVisible(true);
        bench::waitFor([] { return false; }, 500);
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<DocumentSession> session;
    std::unique_ptr<PDFPreviewView> page;
};

// The longest turn of the event loop, in milliseconds, from start (run in a
// turn of its own) until done holds and half a second more.
double longestStep(const std::function<void()> &start, const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    QTimer::singleShot(0, start);
    bench::waitFor(done, 300000);
    bench::waitFor([] { return false; }, 500);
    return double(longest) / 1e6;
}

void BM_BookGuiSteps(benchmark::State &state)
{
    double deleteMs = 0;
    double mergeMs = 0;
    double saveMs = 0;
    for (auto _ : state) {
        Book book;
        PDFPreviewState &pdf = *book.session->pdf();
        const int pages = pdf.pageCount();
        pdf.setPage(0, pages);
        deleteMs = std::max(deleteMs, longestStep([&] { pdf.deleteCurrentPage(); }, [&] { return pdf.pageCount() == pages - 1; }));

        const QString other = copiedOrWritten(book.dir, "BREVIX_PDF_MERGE", 100, QStringLiteral("other.pdf"));
        // As the page menu's merge: read on a worker, the pages put in after.
        QFutureWatcher<std::vector<PDFPreviewState::Loaded>> read;
        QObject::connect(&read, &QFutureWatcherBase::finished, [&] { pdf.appendPages(read.result()); });
        mergeMs = std::max(mergeMs,
            longestStep([&] { read.setFuture(QtConcurrent::run([other] { return PDFPreviewState::loadAppendable({ other }); })); },
                [&] { return pdf.pageCount() > pages - 1; }));
        pdf.undoManager().undo();
        bench::waitFor([] { return false; }, 500);

        pdf.editor().addHighlights(std::nullopt, { { pdf.pageCount() - 1, QRectF(72, 72, 200, 14) } });
        saveMs = std::max(saveMs, longestStep([&] { book.session->save(); }, [&] { return !book.session->hasUnsavedChanges() && !book.session->isSaving(); }));
        state.SetIterationTime(saveMs / 1000);
    }
    state.counters["delete_ms"] = deleteMs;
    state.counters["merge_ms"] = mergeMs;
    state.counters["save_ms"] = saveMs;
}
BENCHMARK(BM_BookGuiSteps)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
