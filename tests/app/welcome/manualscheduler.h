#pragma once

#include "app/welcome/herostagemodel.h"

#include <map>

namespace tolvane::test {

// A clock that moves only when told, firing due timers in order.
class ManualScheduler : public HeroScheduler
{
public:
    qint64 now() const override { return m_now; }

    int start(int milliseconds, std::function<void()> callback) override
    {
        const int handle = ++m_next;
        m_timers.emplace(handle, Timer { m_now + milliseconds, std::move(callback) });
        return handle;
    }

    void stop(int handle) override { m_timers.erase(handle); }

    void advance(qint64 milliseconds)
    {
        const qint64 until = m_now + milliseconds;
        for (;;) {
            auto due = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
                if (it->second.at <= until && (due == m_timers.end() || it->second.at < due->second.at))
                    due = it;
            }
            if (due == m_timers.end())
                break;
            m_now = due->second.at;
            const std::function<void()> callback = std::move(due->second.callback);
            m_timers.erase(due);
            callback();
        }
        m_now = until;
    }

    std::size_t pending() const { return m_timers.size(); }

private:
    struct Timer
    {
        qint64 at;
        std::function<void()> callback;
    };
    qint64 m_now = 1000;
    int m_next = 0;
    std::map<int, Timer> m_timers;
};

} // namespace tolvane::test
