// The smart-mosaic detector on a generated 1920 x 1080 screenshot (30 lines, a
// QR code, an EAN-13 and a face), against `tesseract IMG - -l eng+chi_sim` on
// the same image (goal: at most 1.15); the visual channel alone against bare
// detectMultiScale and cv::barcode calls on the same copy (goal: 1.3); codes
// alone against ZXingReader on a single QR code (goal: 1.3); and the text
// engine on 300 lines against the same OCR time (goal: at most 0.05).
#include "core/imaging/imageprocessingengine.h"
#include "core/imaging/smartmosaic/smartmosaictextengine.h"
#include "core/imaging/smartmosaicdetector.h"
#include "platform/vision/barcodedetector.h"
#include "tests/platform/vision/codefixtures.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/barcode.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace {

using namespace tolvane;

// Drawn on the first call and kept for the life of the process, so the detector and the OCR peer
// work on the same pixels. Later calls hand out the same implicitly shared image.
QImage screenshot()
{
    static const QImage image = [] {
        QImage canvas(1920, 1080, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(22);
        painter.setFont(font);
        painter.setPen(QColor(20, 20, 20));
        const char *const templates[] = { "Email: jane.doe%1@example.com", "Password: Hunter%1Secret", "IBAN DE89 3704 0044 0532 0130 00",
                                          "Card 4111 1111 1111 1111 exp 12/%1", "The quick brown fox jumps over the lazy dog %1 times",
                                          "server 203.0.113.%1 port 8080" };
        for (int i = 0; i < 30; ++i)
            painter.drawText(QPoint(60, 50 + i * 33), QString::fromLatin1(templates[i % 6]).replace(QStringLiteral("%1"), QString::number(i)));
        painter.drawImage(QPoint(1300, 60), test::qrCode(QStringLiteral("https://example.com/q?id=42")));
        painter.drawImage(QPoint(1300, 400), test::writtenCode(QStringLiteral("EAN-13"), QStringLiteral("5901234123457"), 300, 120));
        // Scaled into the square that ends at (1720, 1020), below both codes. A photo that cannot
        // be loaded is a null image, and drawing that paints nothing.
        painter.drawImage(QRect(1300, 600, 420, 420), QImage(QStringLiteral(BENCH_FIXTURES_DIR "/imaging/astronaut.jpg")));
        return canvas;
    }();
    return image;
}

// Wall seconds of a peer process, the best of three.
double peerWallSeconds(const QString &program, const QStringList &arguments)
{
    // 0 is also what a failed run returns; setRatio() takes it as no peer figure.
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        QProcess peer;
        QElapsedTimer timer;
        // Started before the process, so program start and loading count as part of the peer's
        // time.
        timer.start();
        peer.start(program, arguments);
        if (!peer.waitForFinished(600000) || peer.exitStatus() != QProcess::NormalExit)
            return 0;
        const double seconds = timer.nsecsElapsed() / 1e9;
        // The first run seeds the minimum, because the initial 0 would win against any real time:
        // 2.1, 1.9 and 2.0 give 1.9.
        best = i == 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

// Measured once per process and shared by BM_Detect and BM_AnalyzeThreeHundredLines, so the slow
// OCR runs happen a single time and both ratios rest on the same figure.
double tesseractSeconds()
{
    static const double seconds = [] {
        // Must outlive the peer runs: its destructor deletes the screenshot they read.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("screen.png"));
        screenshot().save(path);
        return peerWallSeconds(QStringLiteral("tesseract"), { path, QStringLiteral("-"), QStringLiteral("-l"), QStringLiteral("eng+chi_sim") });
    }();
    return seconds;
}

// Both times are in seconds. 0.46 against a peer of 0.40 gives peer_ms 400 and a ratio of 1.15; a
// peer of 0 gives a ratio of 0 instead of a division by zero.
void setRatio(benchmark::State &state, double seconds, double peer)
{
    state.counters["peer_ms"] = peer * 1000;
    state.counters["ratio_to_peer"] = peer > 0 ? seconds / peer : 0;
}

void BM_Detect(benchmark::State &state)
{
    const QImage image = screenshot();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(SmartMosaicDetector::shared().detect(image));
        // Summed by hand because the ratio is worked out in here, where the library's own timing
        // is not at hand.
        total += timer.nsecsElapsed() / 1e9;
    }
    setRatio(state, total / double(state.iterations()), tesseractSeconds());
}
// Real time makes the report use the wall clock, as the peer figure does, and not the CPU time of
// the calling thread.
BENCHMARK(BM_Detect)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_VisualChannel(benchmark::State &state)
{
    // Prepared outside the timed loop and used by both sides, so the ratio leaves out the cost of
    // normalising.
    const QImage copy = ImageProcessingEngine::normalizedForVision(screenshot(), 2400);
    const QSizeF size(copy.width(), copy.height());
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // A new run state for each pass, so nothing recorded in one can carry over to the next.
        SmartMosaicRunState run;
        benchmark::DoNotOptimize(SmartMosaicDetector::detectVisualRegions(copy, run, size));
        total += timer.nsecsElapsed() / 1e9;
    }
    // The bare calls: the same cascade on an equalised grey copy, the barcode locator.
    const QImage grey = copy.convertToFormat(QImage::Format_Grayscale8);
    // The matrix borrows the pixels of grey, which must stay alive and unchanged while view is
    // used. The row stride is passed because QImage pads rows to four bytes: a width of 1921 has a
    // stride of 1924.
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()), size_t(grey.bytesPerLine()));
    // Loaded before the peer's clock starts, so reading the cascade file is not part of its time.
    cv::CascadeClassifier cascade(BENCH_FACE_CASCADE);
    const cv::barcode::BarcodeDetector locator;
    double peer = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        cv::Mat equalised;
        // Only the face cascade reads the equalised copy; the barcode locator below gets the plain
        // grey view. Creating the CLAHE object counts as peer time.
        cv::createCLAHE(2.0, cv::Size(8, 8))->apply(view, equalised);
        std::vector<cv::Rect> faces;
        cascade.detectMultiScale(equalised, faces, 1.1, 5, 0, cv::Size(16, 16));
        std::vector<cv::Point2f> corners;
        locator.detect(view, corners);
        const double seconds = timer.nsecsElapsed() / 1e9;
        // The peer figure is its best of three, while ours is the mean over the iterations.
        peer = i == 0 ? seconds : std::min(peer, seconds);
    }
    setRatio(state, total / double(state.iterations()), peer);
}
BENCHMARK(BM_VisualChannel)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_CodesAlone(benchmark::State &state)
{
    const QImage code = test::qrCode(QStringLiteral("https://example.com/q?id=42"));
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Built inside the timed part, so setting up a request counts as well as performing it.
        platform::vision::BarcodeRequest request;
        request.perform(code);
        benchmark::DoNotOptimize(request.results());
        total += timer.nsecsElapsed() / 1e9;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qr.png"));
    code.save(path);
    // The peer's time includes starting the program and decoding the PNG; ours starts from an
    // image already in memory.
    setRatio(state, total / double(state.iterations()), peerWallSeconds(QStringLiteral("ZXingReader"), { path }));
}
BENCHMARK(BM_CodesAlone)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

QList<SmartMosaicTextLine> threeHundredLines()
{
    const char *const templates[] = { "Email: jane.doe%1@example.com", "Password: Hunter%1Secret", "IBAN DE89 3704 0044 0532 0130 00",
                                      "Card 4111 1111 1111 1111 exp 12/%1", "The quick brown fox jumps over the lazy dog %1 times",
                                      "server 203.0.113.%1 port 8080", "API_KEY=Zx9Lq2Wm8Rt4Kp%1", "Name", "Jane Doe %1", "Total $1,234.%1" };
    QList<SmartMosaicTextLine> lines;
    // Text repeats every 100 lines, but each line has its own box. Even lines sit at x 0.05 to
    // 0.45, odd ones at 0.50 to 0.90. The last box ends at 0.003 * 299 + 0.0025 = 0.8995, so all
    // stay within 0 to 1, and rows of one column, 0.006 apart, do not overlap.
    for (int i = 0; i < 300; ++i)
        lines.append({ QString::fromLatin1(templates[i % 10]).replace(QStringLiteral("%1"), QString::number(i % 100)), QRectF(0.05 + (i % 2) * 0.45, 0.003 * i, 0.4, 0.0025), {} });
    return lines;
}

void BM_AnalyzeThreeHundredLines(benchmark::State &state)
{
    const QList<SmartMosaicTextLine> lines = threeHundredLines();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(SmartMosaicTextEngine::analyze(lines, {}, 1920, 1080));
        total += timer.nsecsElapsed() / 1e9;
    }
    // The peer figure is for OCR of the 30-line screenshot, not of these 300 lines.
    setRatio(state, total / double(state.iterations()), tesseractSeconds());
}
BENCHMARK(BM_AnalyzeThreeHundredLines)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

// Text drawing needs a GUI application.
int main(int argc, char **argv)
{
    // Has to come before the application object, which picks its platform when constructed. The
    // last argument 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
