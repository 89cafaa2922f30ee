/*
 * Supplies UTC wall-clock time and one-shot delays, each backed by a precise QTimer. The returned
 * handle owns the delay, so a caller that wants the action to run has to keep the handle until
 * then.
 */
#include "app/analytics/analyticsclock.h"

#include <QTimer>

namespace tolvane {

namespace {

class QtAnalyticsTimer : public AnalyticsTimer
{
public:
    QtAnalyticsTimer(std::chrono::milliseconds delay, std::function<void()> action) : m_timer(new QTimer)
    {
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(action));
        m_timer->start(delay);
    }

    // Deferred deletion: the action may destroy its own timer while it runs.
    ~QtAnalyticsTimer() override
    {
        // The QTimer outlives this object until the event loop deletes it, so without the stop it
        // could still time out.
        m_timer->stop();
        m_timer->deleteLater();
    }

private:
    QTimer *m_timer;
};

} // namespace

QDateTime SystemAnalyticsClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

std::unique_ptr<AnalyticsTimer> SystemAnalyticsClock::startTimer(std::chrono::milliseconds delay, std::function<void()> action)
{
    return std::make_unique<QtAnalyticsTimer>(delay, std::move(action));
}

} // namespace tolvane
