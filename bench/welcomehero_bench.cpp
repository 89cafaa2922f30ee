// Frames of the welcome deck, painted offscreen at scale 1 and device pixel
// ratio 2 with the cards' chrome already cached. A steady-state frame (nothing
// moves, the window asks for a repaint) should stay under 4 ms; a frame whose
// lean changes draws the six cards through the new transform.
//
// The running deck: a window in front shows the stage for some seconds of its
// own cycle, and the process's CPU time per second of animation and the gaps
// between painted frames while it moves are counted. Beside it, in the same
// run, six cached pixmaps moved and faded by a bare QPropertyAnimation in the
// same window size give the floor. Goal: under 10 % of one core and no gap
// over 33 ms.

#include "app/welcome/welcomeherostage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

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

// How long each running case is watched.
constexpr int watchedMs = 12000;

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Paints of one widget while moving() holds: the gaps between consecutive
// ones and how long runs of them lasted.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget &widget, std::function<bool()> moving) : m_moving(std::move(moving)) { widget.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        const qint64 now = m_clock.nsecsElapsed();
        if (!m_moving()) {
            m_last = -1;
            return false;
        }
        if (m_last >= 0) {
            const double gap = double(now - m_last) / 1e6;
            m_maxGapMs = std::max(m_maxGapMs, gap);
            m_gapSumMs += gap;
            m_movingMs += gap;
            ++m_gaps;
        }
        m_last = now;
        return false;
    }

    // Nothing moves now: the next paint starts a new run.
    void rest()
    {
        if (!m_moving())
            m_last = -1;
    }

    double maxGapMs() const { return m_maxGapMs; }
    double meanGapMs() const { return m_gaps ? m_gapSumMs / m_gaps : 0; }
    double movingSeconds() const { return m_movingMs / 1000; }
    int frames() const { return m_gaps; }

private:
    std::function<bool()> m_moving;
    QElapsedTimer m_clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    qint64 m_last = -1;
    double m_maxGapMs = 0;
    double m_gapSumMs = 0;
    double m_movingMs = 0;
    int m_gaps = 0;
};

// Shows window in front, runs the event loop for watchedMs and reports the
// CPU per second of movement and the frame gaps as counters.
void watch(benchmark::State &state, QWidget &window, QWidget &painted, std::function<bool()> moving)
{
    window.resize(460, 272);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QElapsedTimer settle;
    settle.start();
    const auto inFront = [&window] {
        const QWindow *handle = window.windowHandle();
        return handle && handle->isExposed() && QGuiApplication::focusWindow() == handle;
    };
    while (settle.elapsed() < 2000 && !inFront())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (auto _ : state) {
        FrameWatch frames(painted, moving);
        // A pause between two runs is no gap between frames.
        QTimer rests;
        QObject::connect(&rests, &QTimer::timeout, &frames, &FrameWatch::rest);
        rests.start(100);
        QEventLoop loop;
        QTimer::singleShot(watchedMs, &loop, &QEventLoop::quit);
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        loop.exec();
        const double cpu = processCpuSeconds() - cpuBefore;
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["cpu_share"] = cpu / seconds;
        state.counters["moving_share"] = frames.movingSeconds() / seconds;
        // All the CPU of the run counted against the seconds something moved: an upper bound.
        state.counters["cpu_per_moving_s"] = frames.movingSeconds() > 0 ? cpu / frames.movingSeconds() : 0;
        state.counters["frames"] = frames.frames();
        state.counters["mean_gap_ms"] = frames.meanGapMs();
        state.counters["max_gap_ms"] = frames.maxGapMs();
    }
    window.hide();
}

void BM_RunningDeck(benchmark::State &state)
{
    application();
    QWidget window;
    auto *stage = new WelcomeHeroStage(nullptr, &window);
    stage->setGeometry(0, 0, 460, 272);
    watch(state, window, *stage, [stage] { return stage->isAnimationRunning(); });
}
BENCHMARK(BM_RunningDeck)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The floor: six cached card pixmaps slid across and faded by a property
// animation, then resting, over and over.
class PixmapDeck : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress)

public:
    PixmapDeck()
    {
        for (int i = 0; i < 6; ++i) {
            QPixmap card(QSize(220, 150) * 2);
            card.setDevicePixelRatio(2);
            card.fill(Qt::transparent);
            QPainter painter(&card);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor::fromHsv(i * 60, 90, 240));
            painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
            painter.drawRoundedRect(QRectF(0.5, 0.5, 219, 149), 14, 14);
            m_cards.push_back(card);
        }
    }
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress)
    {
        m_progress = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < int(m_cards.size()); ++i) {
            const qreal spread = (i - 2.5) * 34 * m_progress;
            painter.save();
            painter.translate(width() / 2.0 + spread, height() / 2.0 + i * 2);
            painter.rotate((i - 2.5) * 3 * m_progress);
            painter.setOpacity(0.55 + 0.45 * (i == 5 ? 1 : m_progress));
            painter.drawPixmap(QPointF(-110, -75), m_cards[i]);
            painter.restore();
        }
    }

private:
    std::vector<QPixmap> m_cards;
    qreal m_progress = 0;
};

void BM_PixmapAnimationFloor(benchmark::State &state)
{
    application();
    PixmapDeck deck;
    // A 1.8 s move every 3.8 s, as the deck runs.
    QSequentialAnimationGroup cycle;
    auto *move = new QPropertyAnimation(&deck, "progress");
    move->setDuration(1800);
    move->setStartValue(0.0);
    move->setEndValue(1.0);
    cycle.addAnimation(move);
    cycle.addPause(2000);
    cycle.setLoopCount(-1);
    cycle.start();
    watch(state, deck, deck, [move] { return move->state() == QAbstractAnimation::Running; });
    cycle.stop();
}
BENCHMARK(BM_PixmapAnimationFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

#include "welcomehero_bench.moc"
