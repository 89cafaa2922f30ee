#pragma once

// Analytics stand-ins for the benchmarks that need a real AnalyticsService:
// a client that sends nothing and a clock whose timers fire at once.

#include "app/analytics/analyticsclock.h"
#include "platform/analytics/analyticsclient.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace tolvane::bench {

class NullAnalyticsClient : public platform::AnalyticsClient
{
public:
    bool hasConfiguredDefaultInstance() const override { return true; }
    std::optional<platform::AnalyticsClientOptions> createOptions(const QString &) const override { return std::nullopt; }
    void configure(const platform::AnalyticsClientOptions &) override { }
    void logEvent(const QString &, const std::optional<QMap<QString, QString>> &) override { }
    void setUserProperty(const QString &, const QString &) override { }
};

class ImmediateAnalyticsClock : public AnalyticsClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    std::unique_ptr<AnalyticsTimer> startTimer(std::chrono::milliseconds, std::function<void()> action) override
    {
        action();
        return std::make_unique<AnalyticsTimer>();
    }
};

} // namespace tolvane::bench
