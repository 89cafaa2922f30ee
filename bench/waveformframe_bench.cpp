// GUI time of one frame of the audio waveform at 1200 x 132 while it plays
// (three fills clipped to the prepared bar path, the playhead, the clock row),
// in preview and in edit mode, and of rebuilding the bar path on a resize.
#include "app/audio/audiowaveform.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace tolvane;

namespace {

QApplication &application()
{
    static int argc = 3;
    static char name[] = "waveformframe_bench";
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    static char *argv[] = { name, platform, offscreen, nullptr };
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
    return app;
}

// A playing model whose position moves a little every frame.
class PlayingModel : public WaveformModel
{
public:
    double position = 0;
    double duration() const override { return 3600; }
    double clipStart() const override { return 600; }
    double clipEnd() const override { return 3000; }
    double playhead() const override { return position; }
    double currentPosition() const override { return position; }
    double speed() const override { return 1; }
    bool exportRunning() const override { return false; }
    bool isPlaying() const override { return true; }
    bool isScrubbing() const override { return false; }
    void scrub(double) override { }
    void endScrub() override { }
    void setClipStart(double) override { }
    void setClipEnd(double) override { }
    void seek(double, double) override { }
    void setSpeed(double) override { }
};

QList<float> peaks()
{
    QList<float> values;
    for (int i = 0; i < 180; ++i)
        values.append(float(std::abs(std::sin(i * 0.21))));
    return values;
}

void frame(benchmark::State &state)
{
    application();
    PlayingModel model;
    AudioWaveform view(model, 12, 2.5);
    view.setEditing(state.range(0) != 0);
    view.resize(1200, 132);
    if (state.range(1) != 0)
        view.setSamples(peaks());
    QImage target(1200, 132, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        model.position = std::fmod(model.position + 1.0 / 60, 3600);
        view.render(&target);
    }
}
// Args: edit mode, with bars (without them the frame is the playhead and the clock row alone).
BENCHMARK(frame)->Args({ 0, 1 })->Args({ 1, 1 })->Args({ 0, 0 })->Unit(benchmark::kMicrosecond);

void rebuild(benchmark::State &state)
{
    application();
    PlayingModel model;
    AudioWaveform view(model, 12, 2.5);
    const QList<float> values = peaks();
    int width = 1200;
    for (auto _ : state) {
        width = width == 1200 ? 1201 : 1200;
        view.resize(width, 132);
        view.setSamples(values);
        benchmark::DoNotOptimize(view.barPath().elementCount());
    }
}
BENCHMARK(rebuild)->Unit(benchmark::kMicrosecond);

} // namespace
