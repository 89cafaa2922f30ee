#pragma once

#include "platform/dbus/relayframe.h"

#include <QStringList>

#include <chrono>
#include <functional>

namespace tolvane {

// The host's rules for one preview's frames, which are hostile: only the
// notifications a preview may send are posted, its request completes once,
// hand-offs come no faster than a person asks for them and image requests no
// faster than a document's images load (each a burst, then one per interval;
// the rest dropped with one log line), and everything else is logged and
// dropped.
class PreviewFrameGate
{
public:
    // A monotonic time.
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr int handoffBurst = 10;
    static constexpr std::chrono::milliseconds handoffInterval { 500 };
    // As many as the application keeps staged for one preview.
    static constexpr int imageRequestBurst = 64;
    static constexpr std::chrono::milliseconds imageRequestInterval { 250 };

    explicit PreviewFrameGate(Clock clock = steadyClock());

    enum class Action {
        // Post the frame's notification as the host.
        post,
        // The preview's request has completed.
        complete,
        drop,
    };

    Action take(const platform::RelayPacket &packet);
    bool hasCompleted() const { return m_completed; }

    // What a preview may post through the host.
    static QStringList postedNames();
    // What the host passes on to a preview.
    static QStringList relayedNames();

private:
    // A burst, then one per interval.
    struct Bucket
    {
        int burst;
        std::chrono::milliseconds interval;
        int left;
        std::chrono::milliseconds refilledAt;
        bool floodLogged = false;
    };

    static Clock steadyClock();
    bool take(Bucket &bucket, const char *what);

    Clock m_clock;
    bool m_completed = false;
    Bucket m_handoffs;
    Bucket m_imageRequests;
};

} // namespace tolvane
