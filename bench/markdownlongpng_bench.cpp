// Long PNG of a generated A4 document at scale 2: time, PNG size and
// the peak memory the export adds, next to the size of the whole bitmap.

#include "core/markdown/markdownlongpng.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QByteArray a4Document(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    const QString paragraph = QStringLiteral("Brevix renders the document to PDF and turns its pages into one tall image. Each band of rows is drawn, "
                                             "converted and compressed before the next one is made, so memory stays small however long the page is. ");
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
        painter.drawText(QRectF(50, 40, 495, 40), QStringLiteral("Chapter %1").arg(page + 1));
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        for (int block = 0; block < 6; ++block)
            painter.drawText(QRectF(50, 100 + block * 110, 495, 100), Qt::TextWordWrap, paragraph.repeated(3));
        painter.fillRect(QRectF(50, 770, 495, 30), QColor(240, 240, 245));
    }
    painter.end();
    return buffer.data();
}

// Reads a "VmXXX:  1234 kB" line of /proc/self/status, in bytes.
double procStatus(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    return 0;
}

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void BM_LongPngA4Pages(benchmark::State &state)
{
    const int pages = int(state.range(0));
    const QByteArray pdf = a4Document(pages);
    QByteArray png;
    resetPeakMemory();
    const double before = procStatus("VmRSS:");
    for (auto _ : state) {
        png.clear(); // the previous image would count towards this export's peak
        png = tolvane::MarkdownLongPNG::encode(pdf, Qt::white);
        benchmark::DoNotOptimize(png.data());
    }
    const double peak = procStatus("VmHWM:");
    constexpr double mib = 1024.0 * 1024.0;
    const double width = 1191; // 595.28 points at scale 2, rounded up
    const double height = pages * 1684.0;
    state.counters["peak_added_MiB"] = (peak - before) / mib;
    state.counters["png_MiB"] = png.size() / mib;
    // What the export needs besides the PNG it returns (whose buffer grows as it is written).
    state.counters["work_MiB"] = (peak - before - double(png.capacity())) / mib;
    state.counters["whole_bitmap_MiB"] = width * height * 4 / mib;
    state.counters["band_MiB"] = width * 4 * 512 / mib;
    state.counters["pages_per_s"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}
// 40 pages beside 10 show that the peak does not grow with the image.
BENCHMARK(BM_LongPngA4Pages)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
