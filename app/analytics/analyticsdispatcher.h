#pragma once

#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsuserproperty.h"

#include <QString>
#include <QThreadPool>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tolvane {

namespace platform {
class AnalyticsClient;
}

// One logged event waiting for delivery; params are (key raw value, value) in the order walked.
struct QueuedAnalyticsPacket
{
    AnalyticsEvent event = AnalyticsEvent::appLaunch;
    std::vector<std::pair<QString, QString>> params;

    friend bool operator==(const QueuedAnalyticsPacket &, const QueuedAnalyticsPacket &) = default;
};

// Queues what the facade logs and hands it to the analytics client on a private serial thread, so
// no caller ever waits for the client. Holds everything back until the client is configured.
class AnalyticsDispatcher
{
public:
    static constexpr std::size_t maxQueueCapacity = 128;

    // What one drain hands to the client: user properties first, then the packets in queue order.
    struct Batch
    {
        std::vector<std::pair<AnalyticsUserProperty, QString>> properties;
        std::vector<QueuedAnalyticsPacket> packets;
        int droppedCount = 0;
    };

    // Only ever touched under the dispatcher's lock.
    struct State
    {
        bool configured = false;
        bool permanentlyDisabled = false;
        std::vector<QueuedAnalyticsPacket> pendingQueue;
        std::map<AnalyticsUserProperty, QString> pendingUserProperties;
        std::map<AnalyticsUserProperty, QString> lastSentUserProperties;
        bool drainScheduled = false;
        int droppedCount = 0;

        // Each answers whether the caller must schedule a drain (and has marked one scheduled).
        bool enqueue(QueuedAnalyticsPacket packet);
        bool setUserProperty(AnalyticsUserProperty property, const QString &value);
        // Takes everything deliverable; none (and no drain scheduled any more) when there is nothing.
        std::optional<Batch> takeBatch();

    private:
        bool claimDrain();
    };

    explicit AnalyticsDispatcher(std::shared_ptr<platform::AnalyticsClient> client);
    // Waits for a running drain to finish.
    ~AnalyticsDispatcher();

    AnalyticsDispatcher(const AnalyticsDispatcher &) = delete;
    AnalyticsDispatcher &operator=(const AnalyticsDispatcher &) = delete;

    void enqueue(QueuedAnalyticsPacket packet);
    void setUserProperty(AnalyticsUserProperty property, const QString &value);
    void markConfigured();
    // Drops everything queued; from now on nothing is queued or delivered.
    void disablePermanently();
    // Blocks until no drain is queued or running.
    void waitForDelivery();

private:
    void scheduleDrain();
    void drain();
    void send(const QueuedAnalyticsPacket &packet);

    const std::shared_ptr<platform::AnalyticsClient> m_client;
    QThreadPool m_queue;
    std::mutex m_mutex;
    State m_state;
};

} // namespace tolvane
