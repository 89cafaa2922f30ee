#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

namespace tolvane {

// A pending delay of a PanelScheduler; destroying it cancels the action.
class PanelTimer
{
public:
    virtual ~PanelTimer() = default;
};

// Delays and monotonic time of the space-bar road; tests move it by hand.
class PanelScheduler
{
public:
    virtual ~PanelScheduler() = default;

    // Monotonic milliseconds.
    virtual qint64 now() const = 0;
    // Runs action on the GUI thread's event loop after delay (every delay
    // when repeating) until the returned timer is destroyed, also from inside action.
    [[nodiscard]] virtual std::unique_ptr<PanelTimer> start(std::chrono::milliseconds delay, std::function<void()> action, bool repeating = false) = 0;
    // Runs action on the next turn of the event loop.
    virtual void defer(std::function<void()> action) = 0;
};

// QTimer and QElapsedTimer.
class QtPanelScheduler : public PanelScheduler
{
public:
    static QtPanelScheduler &shared();

    qint64 now() const override;
    std::unique_ptr<PanelTimer> start(std::chrono::milliseconds delay, std::function<void()> action, bool repeating = false) override;
    void defer(std::function<void()> action) override;
};

} // namespace tolvane
