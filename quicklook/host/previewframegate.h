#pragma once

#include "platform/dbus/relayframe.h"

#include <QStringList>

#include <chrono>
#include <functional>

namespace tolvane {

// What one preview's hand-offs may name: the file it shows or, for a
// folder, an item of it, and never anything in a folder the sandbox can
// write (the preview could have put it there). Web links pass: the
// application shows them to the user before it opens one.
struct HandoffScope
{
    // The previewed file or folder, links resolved.
    QString shown;
    // The folders the preview can write, as absolute paths.
    QStringList writable;

    // Why the hand-off object (its JSON) may not be passed on; empty when it may.
    QString refusal(const QString &object) const;
};

// The host's rules for one preview's frames, which are hostile: only the
// notifications a preview may send are posted, its request completes once,
// hand-offs name only what the scope admits and come no faster than a
// person asks for them (a burst, then one per interval; the rest dropped
// with one log line), and everything else is logged and dropped.
class PreviewFrameGate
{
public:
    // A monotonic time.
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr int handoffBurst = 10;
    static constexpr std::chrono::milliseconds handoffInterval { 500 };

    explicit PreviewFrameGate(HandoffScope scope, Clock clock = steadyClock());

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

    const HandoffScope m_scope;
    Clock m_clock;
    bool m_completed = false;
    int m_handoffs = handoffBurst;
    std::chrono::milliseconds m_refilledAt;
    bool m_floodLogged = false;
};

} // namespace tolvane
