// Output of the image viewer on a camera-size photo.
//   build/bench/imageoutput_bench
// File to file: a generated 6000 × 4000 JPEG is decoded, turned a quarter,
// cropped to (0.1, 0.1, 0.8, 0.8) and written as JPEG at quality 0.9; the
// peer is libvips' "vips rot" then "vips crop …[Q=90]", timed in the same run.
// The steps alone (rotate, crop, save) are timed as the GUI thread runs them.
// Export sheet: the 100 % JPEG estimate of a 24 MP composite, and a file-to-
// file export at 50 % as JPEG 0.82 against "vips resize … 0.5".
// Cut-out: the subject mask of the 24 MP photo.

#include "app/image/imagedecoding.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "core/imaging/imageprocessingengine.h"
#include "core/text/filebytes.h"

#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

namespace Engine = tolvane::ImageProcessingEngine;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A photo-like 6000 × 4000 JPEG: noisy gradients with a disc in the middle.
const QString &photoPath()
{
    static const QString path = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        QRandomGenerator noise(7);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int n = int(noise.bounded(48));
                line[x] = qRgb((x / 24 + n) % 256, (y / 16 + n) % 256, ((x + y) / 40 + n) % 256);
            }
        }
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(240, 150, 40));
        painter.drawEllipse(QPointF(3000, 2000), 1200, 1200);
        painter.end();
        const QString file = scratch().filePath(QStringLiteral("photo.jpg"));
        QImageWriter writer(file, "jpeg");
        writer.setQuality(90);
        writer.write(image);
        return file;
    }();
    return path;
}

const QImage &decodedPhoto()
{
    static const QImage image = *tolvane::decodeImageFile(photoPath()).bitmap;
    return image;
}

// Runs the programs one after another; false when one is missing or fails.
bool runPeer(const QList<QStringList> &commands)
{
    for (const QStringList &command : commands) {
        QProcess peer;
        peer.start(command.front(), command.mid(1));
        if (!peer.waitForFinished(600000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0)
            return false;
    }
    return true;
}

bool hasVips()
{
    return !QStandardPaths::findExecutable(QStringLiteral("vips")).isEmpty();
}

void BM_RotateCropSaveJpeg(benchmark::State &state)
{
    const QString out = scratch().filePath(QStringLiteral("out.jpg"));
    for (auto _ : state) {
        const QImage decoded = *tolvane::decodeImageFile(photoPath()).bitmap;
        const QImage turned = Engine::rotateClockwise90(decoded);
        const QImage cropped = Engine::crop(turned, QRectF(0.1, 0.1, 0.8, 0.8));
        tolvane::FileBytes::writeAtomically(out, Engine::encode(cropped, tolvane::ImageExportFormat::jpeg, 0.9, 1.0, false, QUrl::fromLocalFile(photoPath()), {}));
    }
}
BENCHMARK(BM_RotateCropSaveJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_RotateCropSaveJpegVips(benchmark::State &state)
{
    if (!hasVips()) {
        state.SkipWithError("vips is not installed (libvips-tools)");
        return;
    }
    const QString turned = scratch().filePath(QStringLiteral("turned.v"));
    const QString out = scratch().filePath(QStringLiteral("vips-out.jpg"));
    // (0.1, 0.1, 0.8, 0.8) of the turned 4000 × 6000 picture.
    for (auto _ : state) {
        if (!runPeer({ { QStringLiteral("vips"), QStringLiteral("rot"), photoPath(), turned, QStringLiteral("d90") },
                { QStringLiteral("vips"), QStringLiteral("crop"), turned, out + QStringLiteral("[Q=90]"), QStringLiteral("400"), QStringLiteral("600"),
                    QStringLiteral("3200"), QStringLiteral("4800") } })) {
            state.SkipWithError("vips failed");
            return;
        }
    }
}
BENCHMARK(BM_RotateCropSaveJpegVips)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The steps as the GUI thread runs them on an edited 24 MP image.
void BM_Rotate24MP(benchmark::State &state)
{
    const QImage &image = decodedPhoto();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::rotateClockwise90(image));
}
BENCHMARK(BM_Rotate24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Crop24MP(benchmark::State &state)
{
    const QImage &image = decodedPhoto();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::crop(image, QRectF(0.1, 0.1, 0.8, 0.8)));
}
BENCHMARK(BM_Crop24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save24MPJpeg(benchmark::State &state)
{
    const QImage &image = decodedPhoto();
    const QString out = scratch().filePath(QStringLiteral("saved.jpg"));
    for (auto _ : state)
        tolvane::FileBytes::writeAtomically(out, Engine::encode(image, tolvane::ImageExportFormat::jpeg, 0.9, 1.0, false, QUrl::fromLocalFile(photoPath()), {}));
}
BENCHMARK(BM_Save24MPJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

// The export sheet's estimate at 100 % JPEG 0.82 (the 120 ms wait comes on top).
void BM_ExportEstimate24MPJpeg(benchmark::State &state)
{
    const QImage &image = decodedPhoto();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::encode(image, tolvane::ImageExportFormat::jpeg, 0.82, 1.0, true, std::nullopt, {}));
}
BENCHMARK(BM_ExportEstimate24MPJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportHalfJpegFileToFile(benchmark::State &state)
{
    const QString out = scratch().filePath(QStringLiteral("half.jpg"));
    for (auto _ : state) {
        const QImage decoded = *tolvane::decodeImageFile(photoPath()).bitmap;
        tolvane::FileBytes::writeAtomically(out, Engine::encode(decoded, tolvane::ImageExportFormat::jpeg, 0.82, 0.5, true, std::nullopt, {}));
    }
}
BENCHMARK(BM_ExportHalfJpegFileToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_ExportHalfJpegFileToFileVips(benchmark::State &state)
{
    if (!hasVips()) {
        state.SkipWithError("vips is not installed (libvips-tools)");
        return;
    }
    const QString out = scratch().filePath(QStringLiteral("vips-half.jpg"));
    for (auto _ : state) {
        if (!runPeer({ { QStringLiteral("vips"), QStringLiteral("resize"), photoPath(), out + QStringLiteral("[Q=82]"), QStringLiteral("0.5") } })) {
            state.SkipWithError("vips failed");
            return;
        }
    }
}
BENCHMARK(BM_ExportHalfJpegFileToFileVips)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_Cutout24MP(benchmark::State &state)
{
    const tolvane::ImageBitmap image = tolvane::makeImageBitmap(decodedPhoto());
    for (auto _ : state) {
        const auto outcome = tolvane::ImagePreviewModel::generateCutoutImage(image, {});
        if (outcome.kind != tolvane::ImagePreviewModel::CutoutOutcome::Kind::cutout) {
            state.SkipWithError("no cut-out");
            return;
        }
    }
}
BENCHMARK(BM_Cutout24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
