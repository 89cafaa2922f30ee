// Frames of the welcome deck, painted offscreen at scale 1 and device pixel
// ratio 2 with the cards' chrome already cached. A steady-state frame (nothing
// moves, the window asks for a repaint) should stay under 4 ms; a frame whose
// lean changes draws the six cards through the new transform.

#include "app/welcome/welcomeherostage.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// Timers that never fire: the deck rests as it is.
class StillScheduler : public HeroScheduler
{
public:
    qint64 now() const override { return 100000; }
    int start(int, std::function<void()>) override { return 1; }
    void stop(int) override { }
};

QApplication &application()
{
    static int argc = 1;
    static char name[] = "welcomehero_bench";
    static char *argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit crashes in the
    // platform's thread cleanup.
    static QApplication *const app = new QApplication(argc, argv);
    return *app;
}

void BM_SteadyStateFrame(benchmark::State &state)
{
    application();
    StillScheduler scheduler;
    WelcomeHeroStage stage(nullptr, nullptr, &scheduler);
    stage.model().setTilt({ qreal(state.range(0)), qreal(state.range(0)) });
    const QSizeF size(460, 272);
    QImage image(QSize(920, 544), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    const auto frame = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        stage.paintStage(painter, size, false, 2);
    };
    frame();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(image.constBits());
    }
}
// Flat and leaning by 2 degrees.
BENCHMARK(BM_SteadyStateFrame)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_LeanChangingFrame(benchmark::State &state)
{
    application();
    StillScheduler scheduler;
    WelcomeHeroStage stage(nullptr, nullptr, &scheduler);
    const QSizeF size(460, 272);
    QImage image(QSize(920, 544), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    int step = 0;
    const auto frame = [&] {
        // The window is not in front here, so the lean is taken at once.
        stage.model().setTilt({ (step % 2) ? 2.0 : 1.5, 1.0 });
        ++step;
        image.fill(Qt::white);
        QPainter painter(&image);
        stage.paintStage(painter, size, false, 2);
    };
    frame();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LeanChangingFrame)->Unit(benchmark::kMillisecond);

} // namespace
