// Speed of the media and font readers against ffmpeg on the same generated files:
// the waveform of a 10-minute stereo AAC against decoding it to nothing, twelve
// thumbnails of a 10-minute 1080p H.264 against twelve single-frame ffmpeg runs,
// and the grouping of a full plane 0.
#include "core/media/fontinspector.h"
#include "core/media/mediaanalysis.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

constexpr double minutes10 = 600;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

bool runFFmpeg(const QStringList &arguments)
{
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(QStringLiteral("ffmpeg"), QStringList { QStringLiteral("-nostdin"), QStringLiteral("-y") } + arguments);
    return tool.waitForFinished(1800000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

const QString &stereoAac()
{
    static const QString path = [] {
        const QString target = folder().filePath(QStringLiteral("ten-minutes.m4a"));
        if (!runFFmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=330:sample_rate=44100"),
                         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:sample_rate=44100"),
                         QStringLiteral("-filter_complex"), QStringLiteral("amerge=inputs=2"), QStringLiteral("-t"), QString::number(minutes10),
                         QStringLiteral("-c:a"), QStringLiteral("aac"), target }))
            qFatal("cannot make the AAC file");
        return target;
    }();
    return path;
}

const QString &fullHdVideo()
{
    static const QString path = [] {
        const QString target = folder().filePath(QStringLiteral("ten-minutes.mp4"));
        if (!runFFmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=1920x1080:rate=25"),
                         QStringLiteral("-t"), QString::number(minutes10), QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                         QStringLiteral("ultrafast"), QStringLiteral("-g"), QStringLiteral("250"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), target }))
            qFatal("cannot make the H.264 file");
        return target;
    }();
    return path;
}

void BM_WaveformAac10min(benchmark::State &state)
{
    const QUrl url = QUrl::fromLocalFile(stereoAac());
    for (auto _ : state) {
        const QList<float> slots = MediaAnalysis::waveform(url);
        if (slots.size() != MediaAnalysis::waveformSlots)
            state.SkipWithError("wrong waveform");
        benchmark::DoNotOptimize(slots.data());
    }
}

void BM_WaveformAac10minFFmpegNull(benchmark::State &state)
{
    const QString path = stereoAac();
    for (auto _ : state) {
        if (!runFFmpeg({ QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-") }))
            state.SkipWithError("ffmpeg failed");
    }
}

void BM_Thumbnails12FullHd10min(benchmark::State &state)
{
    const QUrl url = QUrl::fromLocalFile(fullHdVideo());
    for (auto _ : state) {
        const QList<QImage> images = MediaAnalysis::videoThumbnails(url, 12, 160);
        if (images.size() != 12)
            state.SkipWithError("wrong thumbnails");
        benchmark::DoNotOptimize(images.data());
    }
}

void BM_Thumbnails12FullHd10minFFmpeg(benchmark::State &state)
{
    const QString path = fullHdVideo();
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) {
            const double time = (i + 0.5) / 12 * minutes10;
            if (!runFFmpeg({ QStringLiteral("-ss"), QString::number(time), QStringLiteral("-i"), path, QStringLiteral("-frames:v"), QStringLiteral("1"),
                             QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-") }))
                state.SkipWithError("ffmpeg failed");
        }
    }
}

void BM_CharactersOfPlane0(benchmark::State &state)
{
    FontCharacterSet plane;
    for (char32_t c = 0; c < 0x10000; ++c)
        plane.append(c);
    for (auto _ : state) {
        const auto groups = FontInspector::characters(plane);
        benchmark::DoNotOptimize(groups.size());
    }
}

} // namespace

BENCHMARK(BM_WaveformAac10min)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WaveformAac10minFFmpegNull)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Thumbnails12FullHd10min)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Thumbnails12FullHd10minFFmpeg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CharactersOfPlane0)->Unit(benchmark::kMillisecond);
