#include "app/shell/guithreadwatchdog.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace tolvane {

namespace {

std::chrono::steady_clock::rep now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

} // namespace

void GuiThreadWatchdog::startFromEnvironment()
{
    bool ok = false;
    const int bound = qEnvironmentVariableIntValue("BREVIX_GUI_WATCHDOG_MS", &ok);
    if (ok && bound > 0)
        new GuiThreadWatchdog(std::chrono::milliseconds(bound), QCoreApplication::instance());
}

GuiThreadWatchdog::GuiThreadWatchdog(std::chrono::milliseconds bound, QObject *parent) : QObject(parent), m_bound(bound), m_lastBeat(now())
{
    auto *beat = new QTimer(this);
    beat->setTimerType(Qt::PreciseTimer);
    beat->setInterval(std::max<int>(5, int(bound.count() / 10)));
    connect(beat, &QTimer::timeout, this, [this] { m_lastBeat.store(now(), std::memory_order_relaxed); });
    beat->start();
    m_thread = std::jthread([this](std::stop_token stop) { watch(stop); });
}

GuiThreadWatchdog::~GuiThreadWatchdog()
{
    m_thread.request_stop();
    m_thread.join();
}

void GuiThreadWatchdog::watch(std::stop_token stop)
{
    using namespace std::chrono;
    const auto step = std::max(milliseconds(2), m_bound / 20);
    steady_clock::rep stalledSince = 0;
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(step);
        const steady_clock::rep last = m_lastBeat.load(std::memory_order_relaxed);
        const auto silent = steady_clock::duration(now() - last);
        if (silent > m_bound) {
            stalledSince = last;
        } else if (stalledSince) {
            // The beat is back: the stall ended at this beat.
            const auto blocked = duration_cast<milliseconds>(steady_clock::duration(last - stalledSince));
            std::fprintf(stderr, "brevix: GUI thread blocked %lld ms\n", static_cast<long long>(blocked.count()));
            std::fflush(stderr);
            stalledSince = 0;
        }
    }
}

} // namespace tolvane
