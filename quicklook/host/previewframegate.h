#pragma once

#include "platform/dbus/relayframe.h"

#include <QStringList>

#include <chrono>
#include <functional>

namespace tolvane {

// The host's rules for one preview's frames, which are hostile: only the
// notifications a preview may send are posted, its request completes once,
// hand-offs come no faster than a person asks for them (a burst, then one
// per interval; the rest dropped with one log line), and everything else is
// logged and dropped.
class PreviewFrameGate
{
public:
    // A monotonic time.
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr int handoffBurst = 10;
    static constexpr std::chrono::milliseconds handoffInterval { 500 };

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
    static Clock steadyClock();
    bool takeHandoff();

    Clock m_clock;
    bool m_completed = false;
    int m_handoffs = handoffBurst;
    std::chrono::milliseconds m_refilledAt;
    bool m_floodLogged = false;
};

} // namespace tolvane
