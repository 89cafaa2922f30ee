// A generated deck of 300 slides (a title, five bullets, a filled shape, one
// shared 640 x 400 PNG and notes on each): opening it, drawing the first
// slide at 1024 pixels and eight thumbnails at 256, every slide's text, and
// the whole-deck PDF, against LibreOffice converting the same deck to PDF in
// the same run. Counters: seconds and peak resident memory; for the PDF also
// LibreOffice's, with time_ratio and memory_ratio (ours over LibreOffice's).
#include "bench/benchsupport.h"
#include "bench/officefiles.h"
#include "core/office/pptxparser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace tolvane;
using namespace tolvane::fixtures;
using namespace tolvane::bench::office;

namespace {

constexpr double mib = 1024.0 * 1024.0;

struct Peer
{
    double seconds = 0;
    double peakBytes = 0;
};

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    Peer libreOffice;

    Fixture()
    {
        // Text layout needs the GUI application and its fonts.
        static int argc = 1;
        static char name[] = "pptxparser_bench";
        static char *argv[] = { name, nullptr };
        if (!QGuiApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            new QGuiApplication(argc, argv);
        }
        path = dir.filePath(QStringLiteral("deck.pptx"));
        QFile file(path);
        const QByteArray bytes = deckFile();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the deck");
        file.close();
        libreOffice = timeLibreOffice();
    }

    // LibreOffice converting the deck to PDF, warm: after a first conversion
    // that creates its private profile. Its peak is the largest of its processes.
    Peer timeLibreOffice() const
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            return {};
        const QStringList common { QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
            dir.filePath(QStringLiteral("pdf")) };
        QProcess::execute(soffice, common + QStringList { path });
        QElapsedTimer timer;
        timer.start();
        const int status = QProcess::execute(soffice, common + QStringList { path });
        Peer peer;
        peer.seconds = status == 0 ? double(timer.nsecsElapsed()) / 1e9 : 0;
        rusage usage {};
        getrusage(RUSAGE_CHILDREN, &usage);
        peer.peakBytes = double(usage.ru_maxrss) * 1024;
        return peer;
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

// Runs step each iteration and reports its mean seconds and the peak memory.
template<typename Step> void measure(benchmark::State &state, Step step)
{
    double seconds = 0;
    bench::resetPeakResident();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        step();
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    state.counters["seconds"] = seconds / double(state.iterations());
    state.counters["peak_MiB"] = double(bench::residentBytes(true)) / mib;
}

void BM_Open300Slides(benchmark::State &state)
{
    const Fixture &f = fixture();
    measure(state, [&] {
        const PPTXParser deck = PPTXParser::open(QUrl::fromLocalFile(f.path), PreviewScope::application);
        if (deck.slides().size() != std::size_t(slideCount))
            state.SkipWithError("wrong deck");
    });
}
BENCHMARK(BM_Open300Slides)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_FirstSlideAt1024(benchmark::State &state)
{
    const PPTXParser deck = PPTXParser::open(QUrl::fromLocalFile(fixture().path), PreviewScope::application);
    measure(state, [&] { benchmark::DoNotOptimize(deck.render(deck.slides().front(), 1024)); });
}
BENCHMARK(BM_FirstSlideAt1024)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_EightThumbnailsAt256(benchmark::State &state)
{
    const PPTXParser deck = PPTXParser::open(QUrl::fromLocalFile(fixture().path), PreviewScope::application);
    measure(state, [&] {
        for (std::size_t i = 0; i < 8; ++i)
            benchmark::DoNotOptimize(deck.render(deck.slides()[i], 256));
    });
}
BENCHMARK(BM_EightThumbnailsAt256)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_AllSlideTexts(benchmark::State &state)
{
    const PPTXParser deck = PPTXParser::open(QUrl::fromLocalFile(fixture().path), PreviewScope::application);
    measure(state, [&] {
        qsizetype characters = 0;
        for (const PPTXParser::Slide &slide : deck.slides())
            characters += slide.text().size();
        benchmark::DoNotOptimize(characters);
    });
}
BENCHMARK(BM_AllSlideTexts)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_DeckPdf(benchmark::State &state)
{
    const Fixture &f = fixture();
    const PPTXParser deck = PPTXParser::open(QUrl::fromLocalFile(f.path), PreviewScope::application);
    double seconds = 0;
    bench::resetPeakResident();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray pdf = deck.pdf();
        seconds += double(timer.nsecsElapsed()) / 1e9;
        if (!pdf.startsWith("%PDF"))
            state.SkipWithError("no PDF");
    }
    const double mean = seconds / double(state.iterations());
    const double peak = double(bench::residentBytes(true));
    state.counters["seconds"] = mean;
    state.counters["peak_MiB"] = peak / mib;
    if (f.libreOffice.seconds > 0) {
        state.counters["soffice_seconds"] = f.libreOffice.seconds;
        state.counters["soffice_peak_MiB"] = f.libreOffice.peakBytes / mib;
        state.counters["time_ratio"] = mean / f.libreOffice.seconds;
        state.counters["memory_ratio"] = peak / f.libreOffice.peakBytes;
    }
}
BENCHMARK(BM_DeckPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
