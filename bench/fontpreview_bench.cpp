// The font viewer, offscreen (QT_QPA_PLATFORM=offscreen), on the corpus's
// fonts (scripts/gather-corpus.sh) and the three largest font files
// installed: from creating the view to its filled specimen and first glyph
// page, then paging forward through the largest group, the longest single
// pass of the event loop (stall_ms) and the most CPU time the GUI thread
// spent in one pass (cpu_ms, which load on the machine does not stretch).
// Goal: under 50 ms each.
#include "app/filesystem/fontpreviewview.h"
#include "app/session/documentsession.h"
#include "shared-views/filesystem/fontspecimen.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

using namespace tolvane;

namespace {

qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Stall
{
    double wallMs = 0;
    double cpuMs = 0;

    void add(qint64 wallNs, qint64 cpuNs)
    {
        wallMs = std::max(wallMs, double(wallNs) / 1e6);
        cpuMs = std::max(cpuMs, double(cpuNs) / 1e6);
    }
};

// Runs start, then the event loop until done holds and for settleMs after,
// so that the paints it caused are counted too.
template<typename Start, typename Done> Stall spin(Start &&start, Done &&done, int settleMs = 250)
{
    Stall stall;
    QElapsedTimer wall;
    wall.start();
    qint64 cpu = threadCpuNs();
    start();
    stall.add(wall.nsecsElapsed(), threadCpuNs() - cpu);
    QElapsedTimer total;
    total.start();
    qint64 doneAt = -1;
    while (total.elapsed() < 60000) {
        if (doneAt < 0 && done())
            doneAt = total.elapsed();
        if (doneAt >= 0 && total.elapsed() - doneAt > settleMs)
            break;
        wall.restart();
        cpu = threadCpuNs();
        QApplication::processEvents(QEventLoop::AllEvents);
        stall.add(wall.nsecsElapsed(), threadCpuNs() - cpu);
        QThread::usleep(200);
    }
    return stall;
}

QStringList fonts()
{
    QStringList paths;
    QDirIterator corpus(QStringLiteral(BREVIX_CORPUS_DIR "/font"), QDir::Files);
    while (corpus.hasNext())
        paths << corpus.next();
    std::sort(paths.begin(), paths.end());
    std::vector<QFileInfo> installed;
    QDirIterator system(QStringLiteral("/usr/share/fonts"), { QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (system.hasNext())
        installed.emplace_back(system.next());
    std::sort(installed.begin(), installed.end(), [](const QFileInfo &a, const QFileInfo &b) { return a.size() > b.size(); });
    QStringList names;
    for (const QString &path : std::as_const(paths))
        names << QFileInfo(path).fileName();
    for (size_t i = 0; i < std::min<size_t>(3, installed.size()); ++i) {
        if (!names.contains(installed[i].fileName()))
            paths << installed[i].filePath();
    }
    return paths;
}

bool filled(const FontPreviewView &view)
{
    if (view.error())
        return true;
    const FontSpecimen *specimen = view.specimen();
    return specimen && specimen->isShaped() && specimen->glyphBrowser() && specimen->glyphBrowser()->pager().shown() == GlyphPager::Shown::browsing
        && specimen->glyphBrowser()->isPageDrawn();
}

void BM_FontViewOpenAndPage(benchmark::State &state, const QString &path)
{
    Stall open;
    Stall paging;
    for (auto _ : state) {
        DocumentSession session;
        std::unique_ptr<FontPreviewView> view;
        open = spin(
            [&] {
                view = std::make_unique<FontPreviewView>(QUrl::fromLocalFile(path), session);
                view->resize(900, 700);
                view->show();
            },
            [&] { return filled(*view); });
        if (view->error()) {
            state.SkipWithError(qPrintable(*view->error()));
            return;
        }
        GlyphBrowser *browser = view->specimen()->glyphBrowser();
        // The group with the most characters, three pages in.
        FontInspector::Group largest = browser->pager().group();
        for (const auto &[group, characters] : browser->pager().groups()) {
            if (characters.size() > browser->pager().groups().at(largest).size())
                largest = group;
        }
        paging = spin(
            [&] {
                browser->setGroup(largest);
                browser->goForward();
                browser->goForward();
            },
            [&] { return browser->isPageDrawn(); });
    }
    state.counters["open_stall_ms"] = open.wallMs;
    state.counters["open_cpu_ms"] = open.cpuMs;
    state.counters["page_stall_ms"] = paging.wallMs;
    state.counters["page_cpu_ms"] = paging.cpuMs;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (const QString &path : fonts()) {
        benchmark::RegisterBenchmark(qPrintable(QFileInfo(path).fileName()), [path](benchmark::State &state) { BM_FontViewOpenAndPage(state, path); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(false);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
