#pragma once

#include "core/base/cancellationerror.h"
#include "core/base/tolvaneerror.h"
#include "platform/workerpool.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace tolvane {

// The outcome of one run of background work: a value, or the description of
// the error it threw. Cancelled runs never report.
template<typename T> struct TaskOutcome
{
    std::optional<T> value;
    std::optional<QString> error;
};

// One running piece of background work per key: start() cancels the run in
// flight (its stop token fires) and starts another on the worker pool; a
// result reaches its handler on the GUI thread only while its run is the
// current one and was not cancelled. Destroying the task cancels its run.
class KeyedTask : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~KeyedTask() override { cancel(); }

    // work runs off the GUI thread and may throw; done runs on the GUI
    // thread with what it returned or the description of what it threw.
    template<typename Work, typename Done> void start(Work work, Done done)
    {
        using T = std::invoke_result_t<Work, std::stop_token>;
        cancel();
        m_stop = std::stop_source();
        const quint64 generation = ++m_generation;
        QPointer<KeyedTask> self(this);
        auto shared = std::make_shared<Done>(std::move(done));
        platform::workerPool()->start([self, generation, work = std::move(work), shared, stop = m_stop.get_token()]() mutable {
            auto outcome = std::make_shared<TaskOutcome<T>>();
            bool cancelled = false;
            try {
                outcome->value.emplace(work(stop));
                cancelled = stop.stop_requested();
            } catch (const CancellationError &) {
                cancelled = true;
            } catch (const TolvaneError &error) {
                outcome->error = error.description();
            } catch (const std::exception &error) {
                outcome->error = QString::fromLocal8Bit(error.what());
            }
            if (cancelled)
                return;
            // Posted to the application object: the pointer is only read on the GUI thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, outcome, shared, stop] {
                    if (!self || self->m_generation != generation || stop.stop_requested())
                        return;
                    self->m_stop = std::stop_source(std::nostopstate);
                    (*shared)(std::move(*outcome));
                },
                Qt::QueuedConnection);
        });
    }

    // Stops the run in flight; its result is dropped.
    void cancel()
    {
        ++m_generation;
        m_stop.request_stop();
        m_stop = std::stop_source(std::nostopstate);
    }

    bool isRunning() const { return m_stop.stop_possible(); }

private:
    // Without a stop state while nothing runs.
    std::stop_source m_stop { std::nostopstate };
    quint64 m_generation = 0;
};

} // namespace tolvane
