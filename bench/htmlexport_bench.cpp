// Long PNG of a generated page 1280 × 10,000 points (2560 × 20,000 pixels)
// from an HTML preview viewport: the capture's time, the peak memory it adds
// to this process (bands, encoder and the engine's frames of the enlarged
// view), what it still holds afterwards, and the peak of the page's render
// process. Run under Xvfb (HTMLEXPORT_BENCH_OUT=file keeps the PNG):
//   xvfb-run -a build/bench/htmlexport_bench
// Peer (by hand): chromium --headless --hide-scrollbars
//   --force-device-scale-factor=2 --window-size=1280,10000 --screenshot page.html

#include "app/session/documentsession.h"
#include "app/web/htmldocument.h"
#include "app/web/htmlexport.h"
#include "app/web/htmlviewport.h"
#include "bench/benchsupport.h"
#include "platform/web/isolatedwebpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace tolvane {
namespace {

// 10,000 points of text, tables and gradient bands at 1280 wide.
QString writePage(const QString &dir)
{
    // The border-box sizing keeps the padding inside the 500 px, so 20 sections make exactly
    // 10,000. Without it each would be 540 px high and the page 10,800.
    QByteArray html = "<!doctype html><html><head><style>"
                      "html, body { margin: 0; } body { width: 1280px; font: 16px sans-serif; }"
                      "section { height: 500px; padding: 20px; box-sizing: border-box; }"
                      "section:nth-child(odd) { background: linear-gradient(#fff, #dde); }"
                      "td { border: 1px solid #999; padding: 4px; }"
                      "</style></head><body>";
    for (int k = 0; k < 20; ++k) {
        html += "<section><h2>Section " + QByteArray::number(k) + "</h2><p>";
        for (int w = 0; w < 60; ++w)
            html += "The quick brown fox jumps over the lazy dog. ";
        html += "</p><table>";
        for (int r = 0; r < 5; ++r)
            html += "<tr><td>cell " + QByteArray::number(r) + "</td><td>value</td><td>note</td></tr>";
        html += "</table></section>";
    }
    html += "</body></html>";
    const QString path = dir + QStringLiteral("/long.html");
    QFile file(path);
    // A short write ends the run as well, since a truncated page would be measured at the wrong
    // height.
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
        std::abort();
    return path;
}

// VmHWM is the kernel's high-water mark in kB, returned here in bytes. It covers the process's
// whole life, so for the renderer it includes loading the page, not just the capture. 0 means that
// it could not be read.
qint64 peakResidentOfProcess(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return 0;
}

void BM_LongPNGOfATallPage(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writePage(dir.path());
    DocumentSession session;
    session.open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    HTMLDocument &document = *session.htmlDocument();
    HTMLViewport &viewport = document.viewport();
    // Smaller than the page in both directions; the capture below is given its own width of 1280.
    viewport.resize(1000, 700);
    viewport.show();
    document.attach(session);
    QElapsedTimer wait;
    wait.start();
    // No event loop runs here, so loading goes forward only while events are processed by hand,
    // for at most 30 seconds.
    while (!document.isReady() && wait.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!document.isReady()) {
        state.SkipWithError("the page did not load");
        return;
    }
    QSize size;
    qint64 added = 0;
    qint64 retained = 0;
    for (auto _ : state) {
        // Both are written by the callback through references, so they are declared outside the
        // measured lambda and outlive the capture.
        QByteArray png;
        bool done = false;
        QElapsedTimer clock;
        const qint64 before = bench::residentBytes();
        // The highest of the iterations is kept, here and for the retained memory.
        added = std::max(added, bench::peakResidentOf([&] {
            // Started inside the lambda, so that setting up the memory measurement stays out of
            // the time.
            clock.start();
            HTMLPageCapture capture(viewport, HTMLExportAction::savePNG, 1280, [&](QByteArray bytes, std::exception_ptr error) {
                if (!error)
                    png = std::move(bytes);
                // Set on failure too, because the loop below waits for nothing else. A failed
                // capture is told by png staying empty.
                done = true;
            });
            capture.start();
            while (!done)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // UseManualTime makes the library report this value, which it expects in seconds.
            state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        }));
        // The capture is already destroyed at this point but png is still alive, so the encoded
        // bytes count as retained.
        retained = std::max(retained, bench::residentBytes() - before);
        if (png.isEmpty()) {
            state.SkipWithError("the capture failed");
            // Leaves the loop rather than the function, so that the session is still reset at the
            // end.
            break;
        }
        // The PNG's own header: width and height, big-endian, at byte 16.
        if (png.size() > 24)
            size = QSize(int(qFromBigEndian<quint32>(png.constData() + 16)), int(qFromBigEndian<quint32>(png.constData() + 20)));
        // Written after the time and memory were taken. Each iteration overwrites the file, so the
        // last PNG remains.
        if (qEnvironmentVariableIsSet("HTMLEXPORT_BENCH_OUT")) {
            QFile out(qEnvironmentVariable("HTMLEXPORT_BENCH_OUT"));
            if (out.open(QIODevice::WriteOnly))
                out.write(png);
        }
    }
    state.counters["width_px"] = size.width();
    state.counters["height_px"] = size.height();
    state.counters["added_MB"] = double(added) / (1 << 20);
    state.counters["retained_MB"] = double(retained) / (1 << 20);
    // Read before the session is reset, while the viewport and its render process are still there
    // to ask.
    state.counters["renderer_peak_MB"] = double(peakResidentOfProcess(viewport.page().renderProcessPid())) / (1 << 20);
    session.resetState();
}
// Three captures of the one loaded page; loading it is not part of the time.
BENCHMARK(BM_LongPNGOfATallPage)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvane

int main(int argc, char **argv)
{
    // Qt WebEngine needs custom schemes registered, and the shared OpenGL contexts attribute set,
    // before the application object exists.
    tolvane::platform::IsolatedWebPage::registerLocalPageScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium refuses to start as root with its sandbox on, as is common in containers. The
    // variable has to be set before the engine starts.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
