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
// hand-offs name only what the scope admits and come no faster than a person
// asks for them and image requests no faster than a document's images load
// (each a burst, then one per interval; the rest dropped with one log line),
// and everything else is logged and dropped.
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

    const HandoffScope m_scope;
    Clock m_clock;
    bool m_completed = false;
    Bucket m_handoffs;
    Bucket m_imageRequests;
};

} // namespace tolvane
