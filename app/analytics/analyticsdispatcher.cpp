/*
 * Collects events and user properties under a mutex and passes them to the client on a one-thread
 * pool, with the lock released during client calls. Each producer changes the shared state, learns
 * from it whether a drain is due, and starts one after unlocking. The drainScheduled flag keeps at
 * most one drain queued or running. It is cleared under the same lock that finds the queues empty,
 * so work added around that moment is either taken by the old drain or starts a new one.
 */
#include "app/analytics/analyticsdispatcher.h"

#include "app/analytics/analyticslogging.h"
#include "platform/analytics/analyticsclient.h"

#include <QMap>

namespace tolvane {

bool AnalyticsDispatcher::State::claimDrain()
{
    // Before configuration the flag stays clear, which leaves the first drain for markConfigured
    // to claim, covering whatever has piled up by then.
    if (!configured || drainScheduled)
        return false;
    drainScheduled = true;
    return true;
}

bool AnalyticsDispatcher::State::enqueue(QueuedAnalyticsPacket packet)
{
    if (permanentlyDisabled)
        return false;
    // A full queue keeps its older packets and refuses the new one: with 128 waiting, the 129th
    // only raises droppedCount.
    if (pendingQueue.size() >= maxQueueCapacity) {
        ++droppedCount;
        return false;
    }
    pendingQueue.push_back(std::move(packet));
    return claimDrain();
}

bool AnalyticsDispatcher::State::setUserProperty(AnalyticsUserProperty property, const QString &value)
{
    if (permanentlyDisabled)
        return false;
    const auto sent = lastSentUserProperties.find(property);
    if (sent != lastSentUserProperties.end() && sent->second == value) {
        // The client already holds this value: an older pending change would only overwrite it.
        pendingUserProperties.erase(property);
        return false;
    }
    pendingUserProperties[property] = value;
    return claimDrain();
}

std::optional<AnalyticsDispatcher::Batch> AnalyticsDispatcher::State::takeBatch()
{
    if (permanentlyDisabled) {
        drainScheduled = false;
        return std::nullopt;
    }
    Batch batch;
    for (const auto &[property, value] : pendingUserProperties) {
        const auto sent = lastSentUserProperties.find(property);
        if (sent != lastSentUserProperties.end() && sent->second == value)
            continue;
        // Recorded as sent when taken, before the client is called, so setting the same value
        // again during delivery is already recognised as a duplicate.
        lastSentUserProperties[property] = value;
        batch.properties.emplace_back(property, value);
    }
    pendingUserProperties.clear();
    batch.packets.swap(pendingQueue);
    batch.droppedCount = std::exchange(droppedCount, 0);
    if (batch.properties.empty() && batch.packets.empty()) {
        drainScheduled = false;
        return std::nullopt;
    }
    // The flag stays set here: the drain loop comes back for another batch, and producers must not
    // start a second drain meanwhile.
    return batch;
}

AnalyticsDispatcher::AnalyticsDispatcher(std::shared_ptr<platform::AnalyticsClient> client) : m_client(std::move(client))
{
    // A single thread makes batches reach the client in the order they were taken.
    m_queue.setMaxThreadCount(1);
    m_queue.setThreadPriority(QThread::LowPriority);
}

AnalyticsDispatcher::~AnalyticsDispatcher()
{
    // The drain uses this object through a raw pointer. The mutex and state are declared after the
    // pool and so are destroyed before it, which makes the wait in the pool's own destructor too
    // late.
    m_queue.waitForDone();
}

void AnalyticsDispatcher::enqueue(QueuedAnalyticsPacket packet)
{
    bool needsDrain = false;
    {
        std::lock_guard lock(m_mutex);
        needsDrain = m_state.enqueue(std::move(packet));
    }
    if (needsDrain)
        scheduleDrain();
}

void AnalyticsDispatcher::setUserProperty(AnalyticsUserProperty property, const QString &value)
{
    bool needsDrain = false;
    {
        std::lock_guard lock(m_mutex);
        needsDrain = m_state.setUserProperty(property, value);
    }
    if (needsDrain)
        scheduleDrain();
}

void AnalyticsDispatcher::markConfigured()
{
    bool needsDrain = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_state.configured || m_state.permanentlyDisabled)
            return;
        m_state.configured = true;
        if (!m_state.drainScheduled) {
            m_state.drainScheduled = true;
            needsDrain = true;
        }
    }
    if (needsDrain)
        scheduleDrain();
}

void AnalyticsDispatcher::disablePermanently()
{
    std::lock_guard lock(m_mutex);
    m_state.permanentlyDisabled = true;
    m_state.pendingQueue.clear();
    m_state.pendingUserProperties.clear();
}

void AnalyticsDispatcher::waitForDelivery()
{
    m_queue.waitForDone();
}

void AnalyticsDispatcher::scheduleDrain()
{
    m_queue.start([this] { drain(); });
}

void AnalyticsDispatcher::drain()
{
    for (;;) {
        std::optional<Batch> batch;
        {
            std::lock_guard lock(m_mutex);
            batch = m_state.takeBatch();
        }
        if (!batch)
            return;
        for (const auto &[property, value] : batch->properties)
            m_client->setUserProperty(value, toRaw(property));
        for (const QueuedAnalyticsPacket &packet : batch->packets)
            send(packet);
        if (batch->droppedCount >= 1)
            qCDebug(lcAnalytics, "Dropped %ld queued analytics packets", long(batch->droppedCount));
    }
}

void AnalyticsDispatcher::send(const QueuedAnalyticsPacket &packet)
{
    if (packet.params.empty()) {
        m_client->logEvent(toRaw(packet.event), std::nullopt);
        return;
    }
    QMap<QString, QString> parameters;
    for (const auto &[key, value] : packet.params)
        parameters.insert(key, value);
    m_client->logEvent(toRaw(packet.event), parameters);
}

} // namespace tolvane
