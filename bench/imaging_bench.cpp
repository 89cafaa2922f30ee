// Image engines against their peers on generated inputs: thumbnails of a
// 6000 x 4000 JPEG against djpeg -scale 1/2, encoding it against cjpeg and
// heif-enc, and compositing two mosaic regions against the two filters alone.
// Each of ours reports ratio = its time / the peer's, measured in the same run.
#include "core/imaging/imageprocessingengine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace tolvane;
namespace engine = tolvane::ImageProcessingEngine;

namespace {

QTemporaryDir &folder()
{
    // Made on first use and shared by the benchmarks here; the directory and the generated
    // pictures in it go when the static is destroyed at normal exit.
    static QTemporaryDir dir;
    return dir;
}

// A photo-like picture: gradients, shapes and fine texture, so codecs work as on a real photo.
QImage photoLike(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(1, QColor(230, 190, 120));
    painter.fillRect(image.rect(), sky);
    // A fixed seed and arithmetic that wraps at 32 bits give the same shapes and noise on every
    // run, so timings of different runs concern the same picture.
    quint32 state = 7;
    for (int i = 0; i < 400; ++i) {
        state = state * 1664525u + 1013904223u;
        painter.setBrush(QColor::fromRgb(state | 0xff000000u));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(int(state % quint32(width)), int((state >> 8) % quint32(height))), 20 + int(state % 200), 20 + int((state >> 4) % 200));
    }
    // Painting ends before the rows are written directly, so no painter is active on the image
    // while its scanlines change or when it is returned.
    painter.end();
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so n runs from -8 to 7; the low bits of such a
            // generator repeat after short periods. One n serves all three channels, and the clamp
            // matters because qRgb keeps only the low byte: a red of 3 with n = -8 would become
            // 251 instead of 0.
            const int n = int(state >> 28) - 8;
            const QRgb p = row[x];
            row[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255), std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    return image;
}

const QImage &photo()
{
    static const QImage image = photoLike(6000, 4000);
    return image;
}

// A quality of -1 leaves the choice to the format's writer. A failed write ends the process, so no
// benchmark is timed on a missing input.
void save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        qFatal("cannot write %s", qPrintable(path));
}

// The JPEG every benchmark starts from, tagged as a camera would.
const QString &photoJpeg()
{
    static const QString path = [] {
        const QString target = folder().filePath(QStringLiteral("photo.jpg"));
        save(photo(), target, "jpeg", 90);
        // exiv2 edits the tags of the finished file in place, so it has to follow save();
        // execute() blocks until it ends, and only then is the path handed out.
        QProcess::execute(QStringLiteral("exiv2"),
            { QStringLiteral("-M"), QStringLiteral("set Exif.Image.Make Ascii Bench"), QStringLiteral("-M"),
                QStringLiteral("set Exif.GPSInfo.GPSLatitude Rational 52/1 31/1 0/1"), target });
        return target;
    }();
    return path;
}

// The same pixels without compression, as cjpeg takes PPM input: the peer's time then holds no
// JPEG decoding.
const QString &photoPpm()
{
    static const QString path = [] {
        const QString target = folder().filePath(QStringLiteral("photo.ppm"));
        save(photo(), target, "ppm");
        return target;
    }();
    return path;
}

// Median wall time of a peer program, in seconds; 0 when it is missing or fails.
double peerSeconds(const QString &program, const QStringList &arguments, int runs = 3)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess peer;
        QElapsedTimer timer;
        timer.start();
        peer.start(program, arguments);
        // waitForFinished() also returns false when the program could not be started or runs
        // beyond ten minutes. One bad run discards the earlier ones, so a median is never taken
        // from fewer runs than asked for.
        if (!peer.waitForFinished(600000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0)
            return 0;
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(times.begin(), times.end());
    // Three sorted runs give index 1, the middle one; a single run gives index 0. The times
    // include starting the process.
    return times[times.size() / 2];
}

// Runs work once per iteration and sets its mean against peer. Five iterations of 1.5 s in total
// are 0.3 s each; with a peer of 0.2 s the ratio is 1.5. A peer of 0 means no measurement, so the
// division is skipped and only peer_s is reported.
template<typename Work> void timed(benchmark::State &state, double peer, Work work)
{
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        work();
        total += timer.nsecsElapsed() / 1e9;
    }
    state.counters["peer_s"] = peer;
    if (peer > 0)
        state.counters["ratio"] = total / double(state.iterations()) / peer;
}

void BM_Thumbnail2048(benchmark::State &state)
{
    const QUrl url = QUrl::fromLocalFile(photoJpeg());
    // At 1/2 the peer produces 3000 x 2000 pixels, while the engine is asked for 2048. Writing to
    // /dev/null keeps the disk out of its time. The JPEG itself was already generated for the URL
    // above.
    const double peer = peerSeconds(
        QStringLiteral("djpeg"), { QStringLiteral("-scale"), QStringLiteral("1/2"), QStringLiteral("-outfile"), QStringLiteral("/dev/null"), photoJpeg() });
    timed(state, peer, [&] {
        const QImage image = engine::thumbnail(url, 2048);
        if (image.width() != 2048)
            state.SkipWithError("wrong thumbnail size");
        benchmark::DoNotOptimize(image.constBits());
    });
}
// Wall time is what peerSeconds() measures too, and it includes work done on other threads.
BENCHMARK(BM_Thumbnail2048)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_EncodeJpegWithMetadata(benchmark::State &state)
{
    // 6000 is the photo's own width, so the picture is asked for unreduced. Decoding it here keeps
    // that cost out of the timed encoding.
    const QImage image = engine::thumbnail(QUrl::fromLocalFile(photoJpeg()), 6000);
    const double peer = peerSeconds(
        QStringLiteral("cjpeg"), { QStringLiteral("-quality"), QStringLiteral("90"), QStringLiteral("-outfile"), QStringLiteral("/dev/null"), photoPpm() });
    timed(state, peer, [&] {
        // The 0.9 goes with the peer's quality of 90. The engine is also given the tagged JPEG's
        // URL, whereas the peer's PPM carries no tags.
        const QByteArray bytes = engine::encode(image, ImageExportFormat::jpeg, 0.9, 1.0, false, QUrl::fromLocalFile(photoJpeg()), {});
        benchmark::DoNotOptimize(bytes.constData());
    });
}
BENCHMARK(BM_EncodeJpegWithMetadata)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_EncodeHeicWithMetadata(benchmark::State &state)
{
    const QImage image = engine::thumbnail(QUrl::fromLocalFile(photoJpeg()), 6000);
    const QString out = folder().filePath(QStringLiteral("peer.heic"));
    // One run only, so the median is that run. heif-enc starts from the JPEG, so its time includes
    // decoding, while the engine's image is decoded beforehand.
    const double peer = peerSeconds(QStringLiteral("heif-enc"), { QStringLiteral("-q"), QStringLiteral("90"), QStringLiteral("-o"), out, photoJpeg() }, 1);
    timed(state, peer, [&] {
        const QByteArray bytes = engine::encode(image, ImageExportFormat::heic, 0.9, 1.0, false, QUrl::fromLocalFile(photoJpeg()), {});
        benchmark::DoNotOptimize(bytes.constData());
    });
}
BENCHMARK(BM_EncodeHeicWithMetadata)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

ImageAnnotationItem mosaicItem(ImageMosaicStyle style, QPointF from, QPointF to)
{
    return ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::mosaic, 0, 0, 0, 1, 20, { from, to }, std::nullopt, style);
}

// Strength 20 on a 4000-pixel picture: blur radius 50, pixelate block 4000 / 48.
const QImage &compositeBase()
{
    // Cropped and converted once, then shared, so the filters and the composite work on identical
    // pixels in the same format.
    static const QImage base = photo().copy(0, 0, 4000, 3000).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return base;
}

void BM_TwoFiltersAlone(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::makeBlurredImage(compositeBase(), 50.0).constBits());
        // Written as 4000.0 to get a block of 83.33; integer division would cut it to 83 and no
        // longer match the composite's own value.
        benchmark::DoNotOptimize(engine::makePixelatedImage(compositeBase(), 4000.0 / 48).constBits());
    }
}
BENCHMARK(BM_TwoFiltersAlone)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_RenderCompositeTwoMosaics(benchmark::State &state)
{
    // The peer: the two filter calls the composite makes, timed the same way.
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(engine::makeBlurredImage(compositeBase(), 50.0).constBits());
        benchmark::DoNotOptimize(engine::makePixelatedImage(compositeBase(), 4000.0 / 48).constBits());
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(times.begin(), times.end());
    // One region of each style, so both filters are needed; the rectangles do not overlap.
    const QList<ImageAnnotationItem> items { mosaicItem(ImageMosaicStyle::blur, QPointF(0.1, 0.1), QPointF(0.4, 0.3)),
        mosaicItem(ImageMosaicStyle::pixelate, QPointF(0.5, 0.5), QPointF(0.9, 0.8)) };
    // times[1] is the median of the three sorted runs. A ratio of 1.2 would mean that the
    // composite takes a fifth longer than its two filters.
    timed(state, times[1], [&] { benchmark::DoNotOptimize(engine::renderComposite(compositeBase(), items).constBits()); });
}
BENCHMARK(BM_RenderCompositeTwoMosaics)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The last argument 0 keeps a platform the caller has already set. This must come before the
    // application object, which reads the variable while it is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // Qt has taken its own options out of argv by now, so the benchmark library parses what is
    // left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
