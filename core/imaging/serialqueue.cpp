/*
 * Runs queued functions in order on one worker thread, with a mutex guarding the queue and the
 * stop flag.
 */
#include "core/imaging/serialqueue.h"

namespace tolvane {

// The thread is the last member declared, so the mutex, condition and queue exist before drain
// uses them.
SerialQueue::SerialQueue() : m_thread([this] { drain(); })
{ }

SerialQueue::~SerialQueue()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialQueue::async(std::function<void()> item)
{
    {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(item));
    }
    m_wake.notify_one();
}

void SerialQueue::drain()
{
    for (;;) {
        std::function<void()> item;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_items.empty(); });
            // An empty queue here means stopping; items still queued run first.
            if (m_items.empty())
                return;
            item = std::move(m_items.front());
            m_items.pop_front();
        }
        // Runs unlocked, so an item may itself call async.
        item();
    }
}

} // namespace tolvane
