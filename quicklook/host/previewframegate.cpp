#include "quicklook/host/previewframegate.h"

#include "core/tolvaneconfig.h"

#include "core/ipc/quicklookbridge.h"
#include "core/ipc/sharedappearancestore.h"

#include <QLoggingCategory>

#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcPreviewFrames, TOLVANE_IDENTIFIER_PREFIX ".quicklook.host.Frames", QtInfoMsg)

namespace tolvane {

PreviewFrameGate::PreviewFrameGate(Clock clock)
    : m_clock(std::move(clock)),
      m_handoffs { handoffBurst, handoffInterval, handoffBurst, m_clock() },
      m_imageRequests { imageRequestBurst, imageRequestInterval, imageRequestBurst, m_clock() }
{ }

PreviewFrameGate::Clock PreviewFrameGate::steadyClock()
{
    return [] { return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()); };
}

bool PreviewFrameGate::take(Bucket &bucket, const char *what)
{
    const std::chrono::milliseconds now = m_clock();
    const auto gained = (now - bucket.refilledAt) / bucket.interval;
    if (gained > 0) {
        bucket.left = int(std::min<std::chrono::milliseconds::rep>(bucket.burst, bucket.left + gained));
        bucket.refilledAt = bucket.left == bucket.burst ? now : bucket.refilledAt + gained * bucket.interval;
    }
    if (bucket.left == 0) {
        if (!bucket.floodLogged)
            qCWarning(lcPreviewFrames, "Dropping %s from a preview that sends them faster than it may", what);
        bucket.floodLogged = true;
        return false;
    }
    --bucket.left;
    return true;
}

QStringList PreviewFrameGate::postedNames()
{
    return { QuickLookBridge::handoffNotification(), QuickLookBridge::imageRequestNotification(), SharedAppearanceStore::requestSaveNotification() };
}

QStringList PreviewFrameGate::relayedNames()
{
    return { QuickLookBridge::imageReadyNotification(), SharedAppearanceStore::updatedNotification() };
}

PreviewFrameGate::Action PreviewFrameGate::take(const platform::RelayPacket &packet)
{
    using Status = platform::RelayPacket::Status;
    if (packet.status == Status::oversized) {
        qCWarning(lcPreviewFrames) << "Dropped an oversized frame from a preview";
        return Action::drop;
    }
    if (packet.status != Status::frame) {
        qCWarning(lcPreviewFrames) << "Dropped a malformed frame from a preview";
        return Action::drop;
    }
    const platform::RelayFrame &frame = packet.frame;
    if (frame.kind == platform::RelayFrame::Kind::done) {
        if (m_completed) {
            qCWarning(lcPreviewFrames) << "Dropped a second completion from a preview";
            return Action::drop;
        }
        m_completed = true;
        return Action::complete;
    }
    if (!postedNames().contains(frame.name)) {
        qCWarning(lcPreviewFrames) << "Dropped notification" << frame.name << "that a preview may not send";
        return Action::drop;
    }
    if (frame.name == QuickLookBridge::handoffNotification() && !take(m_handoffs, "hand-offs"))
        return Action::drop;
    if (frame.name == QuickLookBridge::imageRequestNotification() && !take(m_imageRequests, "image requests"))
        return Action::drop;
    return Action::post;
}

} // namespace tolvane
