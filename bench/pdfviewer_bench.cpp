// The PDF viewer over generated documents: from the open request to the
// tiles of the first screen of a 500-page file (magenta page 1), frames of a fling through 500
// pages, find (first match and whole run, against pdftotext and a search of
// its output), and the resident memory that 2,000 pages at 200 % add. And a
// whole find in a real book: the corpus's PDFs (scripts/gather-corpus.sh)
// put one after another with qpdf (or pdfunite) until it has 500 pages.
#include "app/pdf/pdfdocumentview.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "bench/pdfbenchsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace tolvane;

namespace {

// pdftotext over a whole file, then a count of a word in its lower-cased text.
struct PeerSearch
{
    double ms = 0;
    int hits = 0;
};

PeerSearch pdftotextSearch(const QString &path, const QByteArray &word, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    process.waitForFinished(timeoutMs);
    const QByteArray text = process.readAllStandardOutput().toLower();
    PeerSearch result;
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
        ++result.hits;
    result.ms = double(clock.nsecsElapsed()) / 1e6;
    return result;
}

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

struct Fixture
{
    Fixture() : analytics(bench::quietAnalytics(dir)) { }

    QTemporaryDir dir;
    std::unique_ptr<AnalyticsService> analytics;
};

void BM_OpenToFirstScreen500Pages(benchmark::State &state)
{
    Fixture fixture;
    QTemporaryDir dir;
    const QString path = bench::writePdfSample(dir, 500, QStringLiteral("big.pdf"), true);
    for (auto _ : state) {
        DocumentSession session(*fixture.analytics);
        const QUrl url = QUrl::fromLocalFile(path);
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        QElapsedTimer timer;
        timer.start();
        PDFPreviewState::open(url, session);
        std::unique_ptr<PDFDocumentView> view;
        const bool shown = bench::waitFor([&] {
            if (!view && session.pdf()->document()) {
                view = std::make_unique<PDFDocumentView>(*session.pdf());
                view->resize(900, 700);
                view->show();
            }
            // Tiles come back in any order: the first screen is shown once every tile it asked for is in.
            return view && view->tiles().count() > 0 && view->pendingTiles() == 0;
        });
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!shown) {
            state.SkipWithError("no tile");
            return;
        }
        const QImage frame = view->viewport()->grab().toImage();
        if (frame.pixelColor(450, 100) != QColor(Qt::magenta)) {
            state.SkipWithError("page 1 is not magenta");
            return;
        }
        state.SetIterationTime(ms / 1000);
        state.counters["first_screen_ms"] = ms;
    }
}
BENCHMARK(BM_OpenToFirstScreen500Pages)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_Fling500Pages(benchmark::State &state)
{
    Fixture fixture;
    QTemporaryDir dir;
    const QString path = bench::writePdfSample(dir, 500, QStringLiteral("big.pdf"), true);
    DocumentSession session(*fixture.analytics);
    bench::openPdf(session, path);
    PDFDocumentView view(*session.pdf());
    view.resize(900, 700);
    view.show();
    QScrollBar *bar = view.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(0);
        double worst = 0;
        double total = 0;
        int frames = 0;
        // 120 px a frame, as a fast fling moves.
        for (int y = 0; y < bar->maximum(); y += 120) {
            QElapsedTimer timer;
            timer.start();
            bar->setValue(y);
            view.viewport()->repaint();
            QCoreApplication::processEvents();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        state.counters["frames"] = frames;
        state.counters["frame_mean_ms"] = total / frames;
        state.counters["frame_worst_ms"] = worst;
    }
}
BENCHMARK(BM_Fling500Pages)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Find500Pages(benchmark::State &state)
{
    Fixture fixture;
    QTemporaryDir dir;
    const QString path = bench::writePdfSample(dir, 500, QStringLiteral("big.pdf"), true);
    DocumentSession session(*fixture.analytics);
    bench::openPdf(session, path);
    PDFPreviewState &pdf = *session.pdf();
    session.search()->setQuery(QStringLiteral("needle"));
    for (auto _ : state) {
        pdf.cancelFind();
        QElapsedTimer timer;
        timer.start();
        pdf.beginFind(true);
        bench::waitFor([&] { return !pdf.matches().isEmpty(); });
        const double first = double(timer.nsecsElapsed()) / 1e6;
        bench::waitFor([&] { return !pdf.isFinding(); });
        const double whole = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(whole / 1000);
        state.counters["first_match_ms"] = first;
        state.counters["whole_run_ms"] = whole;
        state.counters["matches"] = double(pdf.matches().size());

        // The peer: pdftotext over the whole file, then a search of its text.
        const PeerSearch peer = pdftotextSearch(path, "needle", 60000);
        state.counters["pdftotext_grep_ms"] = peer.ms;
        state.counters["pdftotext_hits"] = peer.hits;
    }
}
BENCHMARK(BM_Find500Pages)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The pages of a PDF by qpdf or pdfinfo; 0 when neither can tell.
int pageCount(const QString &path)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), { QStringLiteral("--show-npages"), path });
    if (qpdf.waitForFinished(60000) && qpdf.exitCode() == 0)
        return qpdf.readAllStandardOutput().trimmed().toInt();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { path });
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return 0;
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}

// The corpus's PDFs, in name order and over again, put together until the
// book has at least pages pages; empty when there are none or no tool joins them.
QString writeCorpusBook(QTemporaryDir &dir, int pages, QString &why)
{
    const QDir corpus(QStringLiteral(BREVIX_CORPUS_DIR "/pdf"));
    QStringList parts;
    int total = 0;
    std::vector<std::pair<QString, int>> files;
    for (const QString &name : corpus.entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name)) {
        const int count = pageCount(corpus.filePath(name));
        if (count > 0)
            files.emplace_back(corpus.filePath(name), count);
    }
    if (files.empty()) {
        why = QStringLiteral("no PDFs in %1: run scripts/gather-corpus.sh %2").arg(corpus.path(), QStringLiteral(BREVIX_CORPUS_DIR));
        return {};
    }
    while (total < pages) {
        for (const auto &[path, count] : files) {
            parts << path;
            total += count;
        }
    }
    const QString book = dir.filePath(QStringLiteral("book.pdf"));
    QProcess join;
    if (!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
        join.start(QStringLiteral("qpdf"), QStringList { QStringLiteral("--empty"), QStringLiteral("--pages") } + parts + QStringList { QStringLiteral("--"), book });
    else
        join.start(QStringLiteral("pdfunite"), parts + QStringList { book });
    // qpdf exits 3 on warnings, with the file written.
    if (!join.waitForFinished(300000) || !QFile::exists(book)) {
        why = QStringLiteral("neither qpdf nor pdfunite made the book");
        return {};
    }
    return book;
}

void BM_FindInCorpusBook(benchmark::State &state)
{
    Fixture fixture;
    QTemporaryDir dir;
    QString why;
    const QString path = writeCorpusBook(dir, 500, why);
    if (path.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    DocumentSession session(*fixture.analytics);
    bench::openPdf(session, path);
    PDFPreviewState &pdf = *session.pdf();
    const QString query = QStringLiteral("the");
    session.search()->setQuery(query);
    std::vector<double> ours;
    std::vector<double> peers;
    for (auto _ : state) {
        pdf.cancelFind();
        QElapsedTimer timer;
        timer.start();
        pdf.beginFind(true);
        bench::waitFor([&] { return !pdf.matches().isEmpty(); }, 120000);
        const double first = double(timer.nsecsElapsed()) / 1e6;
        bench::waitFor([&] { return !pdf.isFinding(); }, 600000);
        const double whole = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(whole / 1000);
        ours.push_back(whole);
        state.counters["first_match_ms"] = first;
        state.counters["matches"] = double(pdf.matches().size());

        // The peer: pdftotext over the whole book, then a search of its text.
        const PeerSearch peer = pdftotextSearch(path, "the", 600000);
        peers.push_back(peer.ms);
        state.counters["pdftotext_hits"] = peer.hits;
    }
    std::sort(ours.begin(), ours.end());
    std::sort(peers.begin(), peers.end());
    state.counters["pages"] = double(pdf.pageCount());
    state.counters["whole_run_ms"] = ours[ours.size() / 2];
    state.counters["pdftotext_grep_ms"] = peers[peers.size() / 2];
    state.counters["ratio_vs_peer"] = ours[ours.size() / 2] / peers[peers.size() / 2];
}
BENCHMARK(BM_FindInCorpusBook)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_Resident2000PagesAt200(benchmark::State &state)
{
    Fixture fixture;
    QTemporaryDir dir;
    const QString path = bench::writePdfSample(dir, 2000, QStringLiteral("huge.pdf"), true);
    for (auto _ : state) {
        const double before = residentMiB();
        DocumentSession session(*fixture.analytics);
        bench::openPdf(session, path);
        PDFDocumentView view(*session.pdf());
        view.resize(900, 700);
        view.show();
        view.setScale(2);
        QScrollBar *bar = view.verticalScrollBar();
        double peak = 0;
        for (int y = 0; y < bar->maximum(); y += bar->maximum() / 200) {
            bar->setValue(y);
            bench::waitFor([&] { return view.pendingTiles() == 0; }, 5000);
            peak = std::max(peak, residentMiB() - before);
        }
        state.counters["added_resident_peak_mib"] = peak;
        state.counters["tile_cache_mib"] = double(view.tiles().bytes()) / (1 << 20);
    }
}
BENCHMARK(BM_Resident2000PagesAt200)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
