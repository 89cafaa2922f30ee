// Cost of logging one event on the caller's thread: validation, the vocabulary check and the
// enqueue under the dispatcher's lock (delivery runs on the dispatcher's own thread).

#include "app/analytics/analyticsservice.h"
#include "bench/benchanalytics.h"
#include "tests/app/session/inisettingsstore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// Keeps the timers it is given; fire() runs them at once.
class StepClock : public AnalyticsClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    std::unique_ptr<AnalyticsTimer> startTimer(std::chrono::milliseconds, std::function<void()> action) override
    {
        m_actions.push_back(std::move(action));
        return std::make_unique<AnalyticsTimer>();
    }
    void fire()
    {
        auto actions = std::move(m_actions);
        for (auto &action : actions)
            action();
    }

private:
    std::vector<std::function<void()>> m_actions;
};

AnalyticsParameters documentEvent()
{
    return AnalyticsParameters::documentContext(AnalyticsSurface::panel, AnalyticsPreviewSource::spaceGlim, FileCategory::text, QStringLiteral("source"))
        .set(AnalyticsParamKey::feature, QStringLiteral("search"))
        .set(AnalyticsParamKey::result, QStringLiteral("success"))
        .set(AnalyticsParamKey::searchOutcome, QStringLiteral("hit"));
}

void BM_LogDocumentEvent(benchmark::State &state)
{
    QTemporaryDir dir;
    auto clock = std::make_shared<StepClock>();
    AnalyticsEnvironment environment;
    environment.client = std::make_shared<bench::NullAnalyticsClient>();
    environment.clock = clock;
    environment.settings = std::make_shared<tolvane::test::IniSettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
    environment.spacePreview = std::make_shared<SpacePreviewReadinessStandIn>();
    environment.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
    AnalyticsService service(environment);
    service.logAppLaunch();
    clock->fire();

    const AnalyticsParameters parameters = documentEvent();
    for (auto _ : state)
        service.log(AnalyticsEvent::featureUsed, parameters);
    service.waitForDelivery();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogDocumentEvent);

void BM_PacketParams(benchmark::State &state)
{
    const AnalyticsParameters parameters = documentEvent();
    for (auto _ : state)
        benchmark::DoNotOptimize(analyticsPacketParams(parameters));
}
BENCHMARK(BM_PacketParams);

} // namespace
