// First paint of an HTML preview, polled by screenshots: the first run in
// the process (the engine starts cold) and later documents in fresh viewports,
// beside a bare web view of the engine on the same files. Only the first
// benchmark of a process is cold, so run each cold one on its own, under Xvfb:
//   xvfb-run -a build/bench/htmlpreview_bench --benchmark_filter='Cold$'
//   xvfb-run -a build/bench/htmlpreview_bench --benchmark_filter=BareViewCold
//   xvfb-run -a build/bench/htmlpreview_bench --benchmark_filter=Second
// Peer figures (GNOME Sushi on the same pages) are measured by hand.

#include "app/session/documentsession.h"
#include "app/web/htmldocument.h"
#include "app/web/htmlviewport.h"
#include "platform/web/isolatedwebpage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace tolvane {
namespace {

// A page whose whole body paints one colour, padded to about size bytes.
QString writePage(const QString &dir, const QString &name, qsizetype size)
{
    QByteArray html = "<!doctype html><style>html, body { margin: 0; background: rgb(200, 30, 40); }</style><body><h1>page</h1><pre>";
    const QByteArray line = "The quick brown fox jumps over the lazy dog, again and again.\n";
    while (html.size() < size)
        html += line;
    html += "</pre>";
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
        std::abort();
    return path;
}

// Seconds from opening the file until a screenshot shows the page.
double firstPaintSeconds(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    DocumentSession session;
    session.open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    HTMLDocument &document = *session.htmlDocument();
    HTMLViewport &viewport = document.viewport();
    viewport.resize(1000, 700);
    viewport.show();
    document.attach(session);
    while (clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QImage shot = viewport.webView().grab().toImage();
        if (!shot.isNull() && shot.width() > 500 && shot.pixelColor(500, 650) == QColor(200, 30, 40))
            break;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    session.resetState();
    return seconds;
}

// The same for a bare web view in the default profile, loading the file itself.
double bareFirstPaintSeconds(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    QWebEngineView view;
    view.resize(1000, 700);
    view.show();
    view.load(QUrl::fromLocalFile(path));
    while (clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QImage shot = view.grab().toImage();
        if (!shot.isNull() && shot.width() > 500 && shot.pixelColor(500, 650) == QColor(200, 30, 40))
            break;
    }
    return clock.nsecsElapsed() / 1e9;
}

QTemporaryDir &pages()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_FirstPaintCold(benchmark::State &state)
{
    static const QString path = writePage(pages().path(), QStringLiteral("cold.html"), 4000);
    for (auto _ : state)
        state.SetIterationTime(firstPaintSeconds(path));
}
// The engine starts once per process: only the first iteration is cold.
BENCHMARK(BM_FirstPaintCold)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareViewCold(benchmark::State &state)
{
    static const QString path = writePage(pages().path(), QStringLiteral("cold.html"), 4000);
    for (auto _ : state)
        state.SetIterationTime(bareFirstPaintSeconds(path));
}
BENCHMARK(BM_BareViewCold)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareViewSecond(benchmark::State &state)
{
    const QString path = writePage(pages().path(), QStringLiteral("bare%1.html").arg(state.range(0)), state.range(0));
    bareFirstPaintSeconds(path);
    for (auto _ : state)
        state.SetIterationTime(bareFirstPaintSeconds(path));
}
BENCHMARK(BM_BareViewSecond)->Arg(4000)->Arg(1500000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstPaintSecondDocument(benchmark::State &state)
{
    const QString path = writePage(pages().path(), QStringLiteral("page%1.html").arg(state.range(0)), state.range(0));
    firstPaintSeconds(path);
    for (auto _ : state)
        state.SetIterationTime(firstPaintSeconds(path));
}
BENCHMARK(BM_FirstPaintSecondDocument)->Arg(4000)->Arg(1500000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvane

int main(int argc, char **argv)
{
    tolvane::platform::IsolatedWebPage::registerLocalPageScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
