#pragma once

#include <QLockFile>
#include <QSettings>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tolvane::test {

// Holds the settings file's lock file, as another process writing or a slow
// disk would, and lets go after a long while so that a read that waits for the
// writer fails the test instead of hanging it.
class HeldSettingsFile
{
public:
    HeldSettingsFile() : m_lock(QSettings().fileName() + QStringLiteral(".lock"))
    {
        m_held = m_lock.lock();
        m_valve = std::thread([this] {
            std::unique_lock guard(m_mutex);
            if (!m_done.wait_for(guard, std::chrono::seconds(20), [this] { return m_finished; })) {
                m_released = true;
                m_lock.unlock();
            }
        });
    }
    ~HeldSettingsFile() { release(); }

    bool isHeld() const { return m_held && !m_released; }
    void release()
    {
        {
            std::lock_guard guard(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_valve.joinable())
            m_valve.join();
        m_lock.unlock();
    }

private:
    QLockFile m_lock;
    bool m_held = false;
    std::atomic<bool> m_released = false;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_valve;
};

} // namespace tolvane::test
