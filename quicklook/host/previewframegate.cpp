#include "quicklook/host/previewframegate.h"

#include "core/tolvaneconfig.h"

#include "core/ipc/quicklookbridge.h"
#include "core/ipc/sharedappearancestore.h"

#include <QLoggingCategory>

#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcPreviewFrames, TOLVANE_IDENTIFIER_PREFIX ".quicklook.host.Frames", QtInfoMsg)

namespace tolvane {

PreviewFrameGate::PreviewFrameGate(Clock clock) : m_clock(std::move(clock)), m_refilledAt(m_clock())
{ }

PreviewFrameGate::Clock PreviewFrameGate::steadyClock()
{
    return [] { return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()); };
}

bool PreviewFrameGate::takeHandoff()
{
    const std::chrono::milliseconds now = m_clock();
    const auto gained = (now - m_refilledAt) / handoffInterval;
    if (gained > 0) {
        m_handoffs = int(std::min<std::chrono::milliseconds::rep>(handoffBurst, m_handoffs + gained));
        m_refilledAt = m_handoffs == handoffBurst ? now : m_refilledAt + gained * handoffInterval;
    }
    if (m_handoffs == 0) {
        if (!m_floodLogged)
            qCWarning(lcPreviewFrames) << "Dropping hand-offs from a preview that sends more than a person asks for";
        m_floodLogged = true;
        return false;
    }
    --m_handoffs;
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
    if (frame.name == QuickLookBridge::handoffNotification() && !takeHandoff())
        return Action::drop;
    return Action::post;
}

} // namespace tolvane
