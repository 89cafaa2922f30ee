// The office viewers on the generated 1,000,000-cell workbook and 300-slide
// deck, offscreen (QT_QPA_PLATFORM=offscreen):
// - from creating the spreadsheet viewer to the first paint of a filled grid
//   (goal: 0.3 × LibreOffice's CSV conversion of the same file);
// - one filter keystroke: the longest single stretch the GUI thread is busy
//   until the new rows are painted (goal: under 16 ms);
// - scrolling the grid to the last row and back, painted each way;
// - scrolling the 300-slide rail end to end: resident memory at the top and
//   at the bottom of the rail and the thumbnails holding images.
#include "app/office/presentationpreviewview.h"
#include "app/office/spreadsheetpreviewview.h"
#include "app/session/documentsession.h"
#include "bench/benchsupport.h"
#include "bench/officefiles.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/office/spreadsheettable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace tolvane;
using namespace tolvane::bench::office;

namespace {

constexpr double mib = 1024.0 * 1024.0;

QApplication &application()
{
    static int argc = 1;
    static char name[] = "officeviews_bench";
    static char *argv[] = { name, nullptr };
    // Never destroyed: tearing the web engine down in the exit handlers crashes.
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

struct Files
{
    QTemporaryDir dir;
    QString workbook = dir.filePath(QStringLiteral("million.xlsx"));
    QString deck = dir.filePath(QStringLiteral("deck300.pptx"));

    Files()
    {
        for (const auto &[path, bytes] : { std::pair { workbook, workbookFile() }, std::pair { deck, deckFile() } }) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(path));
        }
    }
};

Files &files()
{
    static Files instance;
    return instance;
}

// Counts paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until done holds; returns the longest single pass of
// the dispatcher in ms (the longest time the GUI thread could not react).
template<typename Done> double spinUntil(Done done, int timeoutMs = 120000)
{
    QElapsedTimer total;
    total.start();
    double longest = 0;
    while (!done() && total.elapsed() < timeoutMs) {
        QElapsedTimer pass;
        pass.start();
        QApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, double(pass.nsecsElapsed()) / 1e6);
        QThread::usleep(100);
    }
    return longest;
}

struct OpenSheet
{
    DocumentSession session;
    SpreadsheetPreviewView view { QUrl::fromLocalFile(files().workbook), session };
    PaintCounter counter;

    OpenSheet()
    {
        view.resize(1280, 800);
        view.show();
    }
    SpreadsheetGrid *grid() const { return view.worksheet() ? view.worksheet()->grid() : nullptr; }
};

void BM_WorkbookToFirstPaintedGrid(benchmark::State &state)
{
    application();
    files();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        OpenSheet sheet;
        bool watching = false;
        spinUntil([&] {
            if (!watching && sheet.grid() && sheet.session.previewReady()) {
                sheet.grid()->table()->viewport()->installEventFilter(&sheet.counter);
                sheet.grid()->table()->viewport()->update();
                watching = true;
            }
            return sheet.counter.paints > 0;
        });
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!sheet.grid() || sheet.grid()->table()->model()->rowCount() != rowCount)
            state.SkipWithError("grid not filled");
    }
}
BENCHMARK(BM_WorkbookToFirstPaintedGrid)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_FilterKeystroke(benchmark::State &state)
{
    application();
    OpenSheet sheet;
    spinUntil([&] { return sheet.grid() && sheet.session.previewReady(); });
    sheet.grid()->table()->viewport()->installEventFilter(&sheet.counter);
    const QStringList queries { QStringLiteral("7"), QStringLiteral("77"), QStringLiteral("7") , QString() };
    int n = 0;
    double worst = 0;
    for (auto _ : state) {
        const QString query = queries[n++ % queries.size()];
        const int paints = sheet.counter.paints;
        QElapsedTimer timer;
        timer.start();
        sheet.view.worksheet()->searchField()->setQuery(query);
        double longest = double(timer.nsecsElapsed()) / 1e6;
        longest = std::max(longest, spinUntil([&] { return sheet.session.previewReady() && sheet.counter.paints > paints; }));
        worst = std::max(worst, longest);
        state.SetIterationTime(longest / 1e3);
    }
    state.counters["worst_gui_ms"] = worst;
    // What one paint of the whole grid costs, for comparison.
    QElapsedTimer paint;
    paint.start();
    sheet.grid()->repaint();
    state.counters["grid_paint_ms"] = double(paint.nsecsElapsed()) / 1e6;
    paint.restart();
    sheet.grid()->table()->model()->rowCount();
    sheet.view.worksheet()->searchField()->repaint();
    state.counters["field_paint_ms"] = double(paint.nsecsElapsed()) / 1e6;
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond)->Iterations(8)->UseManualTime();

void BM_ScrollToLastRowAndBack(benchmark::State &state)
{
    application();
    OpenSheet sheet;
    spinUntil([&] { return sheet.grid() && sheet.session.previewReady(); });
    QScrollBar *bar = sheet.grid()->table()->verticalScrollBar();
    QWidget *viewport = sheet.grid()->table()->viewport();
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->maximum());
        viewport->repaint();
        const double down = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        bar->setValue(0);
        viewport->repaint();
        const double up = double(timer.nsecsElapsed()) / 1e6;
        worst = std::max({ worst, down, up });
        state.SetIterationTime((down + up) / 1e3);
    }
    state.counters["worst_step_ms"] = worst;
}
BENCHMARK(BM_ScrollToLastRowAndBack)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void BM_DeckRailEndToEnd(benchmark::State &state)
{
    application();
    for (auto _ : state) {
        DocumentSession session;
        PresentationPreviewView view(QUrl::fromLocalFile(files().deck), session);
        view.resize(1280, 800);
        view.show();
        spinUntil([&] { return view.deckView() != nullptr; });
        SlideRail *rail = view.deckView()->rail();
        spinUntil([&] { return rail->imageCount() > 0 && rail->imageCount() == int(rail->renderedRows().size()); });
        const double top = double(bench::residentBytes()) / mib;
        const int topImages = rail->imageCount();
        QElapsedTimer timer;
        timer.start();
        QScrollBar *bar = rail->verticalScrollBar();
        double worst = 0;
        for (int value = 0; value <= bar->maximum(); value += 60) {
            bar->setValue(value);
            worst = std::max(worst, spinUntil([] { return true; }));
            QElapsedTimer paint;
            paint.start();
            rail->viewport()->repaint();
            worst = std::max(worst, double(paint.nsecsElapsed()) / 1e6);
        }
        bar->setValue(bar->maximum());
        spinUntil([&] { return rail->imageCount() > 0 && rail->imageCount() == int(rail->renderedRows().size()); });
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["rss_top_MiB"] = top;
        state.counters["rss_bottom_MiB"] = double(bench::residentBytes()) / mib;
        // What of that the allocator merely keeps for reuse.
        malloc_trim(0);
        state.counters["rss_bottom_trimmed_MiB"] = double(bench::residentBytes()) / mib;
        state.counters["images_top"] = topImages;
        state.counters["images_bottom"] = rail->imageCount();
        state.counters["worst_step_ms"] = worst;
    }
}
BENCHMARK(BM_DeckRailEndToEnd)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace
