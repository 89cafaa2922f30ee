#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace tolvane {

// A pending delay of an AnalyticsClock; destroying it cancels the action.
class AnalyticsTimer
{
public:
    virtual ~AnalyticsTimer() = default;
};

// Time as the analytics facade sees it: wall-clock time for stored time stamps and monotonic
// delays for its debounce and fallback. Tests replace it with a clock they move by hand.
class AnalyticsClock
{
public:
    virtual ~AnalyticsClock() = default;

    virtual QDateTime now() const = 0;
    // Runs action on the calling thread's event loop once delay has passed, unless the returned
    // timer is destroyed first (also from inside action).
    [[nodiscard]] virtual std::unique_ptr<AnalyticsTimer> startTimer(std::chrono::milliseconds delay, std::function<void()> action) = 0;
};

// The system clock and Qt's monotonic timers.
class SystemAnalyticsClock : public AnalyticsClock
{
public:
    QDateTime now() const override;
    std::unique_ptr<AnalyticsTimer> startTimer(std::chrono::milliseconds delay, std::function<void()> action) override;
};

} // namespace tolvane
