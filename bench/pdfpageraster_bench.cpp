// One A4 page of text and figures rastered for translation at 1800 pixels on
// its longer side, which should stay under 150 ms; pages_per_s is reported.
#include "app/overlays/pdfpagetext.h"
#include "platform/pdf/pdfdocument.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// An A4 page of forty lines of text in two columns, a few filled shapes and a rule.
QByteArray a4Page()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    for (int column = 0; column < 2; ++column)
        for (int line = 0; line < 40; ++line)
            painter.drawText(QPointF(40 + column * 270, 120 + line * 16), QStringLiteral("Line %1 of the quarterly report, column %2.").arg(line).arg(column));
    painter.fillRect(QRectF(40, 40, 515, 50), QColor(230, 236, 250));
    painter.setBrush(QColor(200, 60, 60));
    painter.drawEllipse(QRectF(400, 760, 60, 60));
    painter.drawLine(QPointF(40, 750), QPointF(555, 750));
    painter.end();
    return buffer.data();
}

void BM_A4PageRasterAt1800(benchmark::State &state)
{
    int argc = 1;
    char name[] = "pdfpageraster_bench";
    char *argv[] = { name, nullptr };
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    static_cast<void>(app);
    const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(a4Page());
    if (!document) {
        state.SkipWithError("the generated page does not open");
        return;
    }
    QSize size;
    for (auto _ : state) {
        const QImage raster = renderPDFPageImage(*document, 0, 1800);
        size = raster.size();
        benchmark::DoNotOptimize(raster.constBits());
    }
    state.counters["pages_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK(BM_A4PageRasterAt1800)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
