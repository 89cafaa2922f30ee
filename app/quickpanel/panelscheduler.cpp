/*
 * Runs actions later on Qt's event loop and supplies the clock to time them by. A timer from
 * start() lives as long as the pointer the caller holds, and destroying it cancels the action; a
 * deferred action has no such handle.
 */
#include "app/quickpanel/panelscheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace tolvane {

namespace {

class QtPanelTimer : public PanelTimer
{
public:
    QtPanelTimer(std::chrono::milliseconds delay, std::function<void()> action, bool repeating)
        : m_action(std::move(action))
    {
        m_timer.setSingleShot(!repeating);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(delay);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A copy: the action may destroy this timer.
            const auto action = m_action;
            // Nothing may touch this object after the call, since the action may have destroyed
            // it.
            action();
        });
        m_timer.start();
    }

private:
    std::function<void()> m_action;
    QTimer m_timer;
};

} // namespace

QtPanelScheduler &QtPanelScheduler::shared()
{
    static QtPanelScheduler scheduler;
    return scheduler;
}

qint64 QtPanelScheduler::now() const
{
    // Started by the first call and shared by all instances, so only differences between readings
    // mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

std::unique_ptr<PanelTimer> QtPanelScheduler::start(std::chrono::milliseconds delay, std::function<void()> action, bool repeating)
{
    return std::make_unique<QtPanelTimer>(delay, std::move(action), repeating);
}

void QtPanelScheduler::defer(std::function<void()> action)
{
    // A zero delay still waits for the event loop, so the action never runs inside the caller.
    // With qApp as context it is dropped once the application object is gone.
    QTimer::singleShot(0, qApp, std::move(action));
}

} // namespace tolvane
