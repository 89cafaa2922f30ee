// The quick panel's own share of the space-bar road, with the desktop
// faked: showing a text file on the hidden panel (what the space bar waits
// for before the panel is ordered front), one follow tick that finds the
// selection unchanged (seven a second while the panel shows), how often such
// ticks read the selection, and the follow step that moves the panel to the
// next file (an arrow in the file manager).
// The file manager's selection and the previewer answer at once here.

#include "app/quickpanel/quickglimpanel.h"
#include "app/quickpanel/quickglimpanelcontroller.h"
#include "app/session/documentsession.h"
#include "app/analytics/analyticsservice.h"
#include "bench/benchanalytics.h"
#include "tests/app/session/inisettingsstore.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// Timers that never fire by themselves: the benchmark calls the steps.
class StillScheduler : public PanelScheduler
{
public:
    qint64 now() const override { return 0; }
    std::unique_ptr<PanelTimer> start(std::chrono::milliseconds, std::function<void()>, bool) override { return std::make_unique<PanelTimer>(); }
    void defer(std::function<void()> action) override { action(); }
};

class Finder : public FinderEnvironment
{
public:
    Frontmost frontmost() const override { return { Frontmost::Kind::finder, 1 }; }
    std::optional<QUrl> selectedFinderFileURL(qint64) override
    {
        ++reads;
        return selection;
    }
    bool isTextInputFocused(qint64) override { return false; }
    std::optional<qint64> postKeyToFinder(quint32) override { return 1; }
    std::optional<quint64> selectionChangeCount() const override { return changes; }
    std::optional<QUrl> selection;
    // None: the file manager announces no changes.
    std::optional<quint64> changes;
    int reads = 0;
};

class Previewer : public SystemPreviewer
{
public:
    bool isAvailable() const override { return true; }
    bool isVisible() const override { return false; }
    void showFile(const QUrl &, std::function<void()>) override { }
    void close() override { }
};

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "quickpanel_bench";
    static char *argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
}

struct Fixture
{
    Fixture()
    {
        ensureApplication();
        AnalyticsEnvironment environment;
        environment.client = std::make_shared<bench::NullAnalyticsClient>();
        environment.clock = std::make_shared<bench::ImmediateAnalyticsClock>();
        environment.settings = std::make_shared<tolvane::test::IniSettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
        environment.spacePreview = std::make_shared<SpacePreviewReadinessStandIn>();
        environment.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
        analytics = std::make_unique<AnalyticsService>(environment);
        analytics->logAppLaunch();
        for (const char *name : { "a.txt", "b.txt" }) {
            QFile file(dir.filePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(4096, 'x'));
            files << QUrl::fromLocalFile(file.fileName());
        }
        QuickGlimPanelController::Services services;
        services.finder = &finder;
        services.previewer = &previewer;
        services.scheduler = &scheduler;
        services.analytics = analytics.get();
        services.isSupported = isQuickPanelSupported;
        services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
        controller = std::make_unique<QuickGlimPanelController>(std::move(services));
    }

    void drain() { QCoreApplication::processEvents(); }

    QTemporaryDir dir;
    QList<QUrl> files;
    std::unique_ptr<AnalyticsService> analytics;
    Finder finder;
    Previewer previewer;
    StillScheduler scheduler;
    std::unique_ptr<QuickGlimPanelController> controller;
};

void BM_ShowOnTheHiddenPanel(benchmark::State &state)
{
    Fixture fixture;
    for (auto _ : state) {
        fixture.controller->show(fixture.files[0], AnalyticsPreviewSource::spaceGlim);
        state.PauseTiming();
        fixture.controller->closePanel(false);
        fixture.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowOnTheHiddenPanel)->Unit(benchmark::kMicrosecond);

void BM_FollowTickWithTheSameSelection(benchmark::State &state)
{
    Fixture fixture;
    fixture.finder.selection = fixture.files[0];
    fixture.controller->show(fixture.files[0], AnalyticsPreviewSource::spaceGlim);
    fixture.drain();
    for (auto _ : state)
        fixture.controller->followFinderSelection(1);
}
BENCHMARK(BM_FollowTickWithTheSameSelection)->Unit(benchmark::kMicrosecond);

// Reads of the file manager's selection a second while the panel shows the
// selected file and nothing changes, polled (announced = 0) and with the
// changes announced (announced = 1).
void BM_SelectionReadsWhileUnchanged(benchmark::State &state)
{
    Fixture fixture;
    if (state.range(0))
        fixture.finder.changes = 0;
    fixture.finder.selection = fixture.files[0];
    fixture.controller->show(fixture.files[0], AnalyticsPreviewSource::spaceGlim);
    fixture.drain();
    fixture.finder.reads = 0;
    qint64 steps = 0;
    for (auto _ : state) {
        fixture.controller->followFinderSelection(1);
        ++steps;
    }
    const double seconds = double(steps) * QuickGlimPanelController::followIntervalMs / 1000;
    state.counters["reads_per_second"] = fixture.finder.reads / seconds;
}
BENCHMARK(BM_SelectionReadsWhileUnchanged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FollowStepToTheNextFile(benchmark::State &state)
{
    Fixture fixture;
    fixture.controller->show(fixture.files[0], AnalyticsPreviewSource::spaceGlim);
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        fixture.finder.selection = fixture.files[index];
        fixture.controller->followFinderSelection(1);
        state.PauseTiming();
        fixture.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FollowStepToTheNextFile)->Unit(benchmark::kMicrosecond);

} // namespace
