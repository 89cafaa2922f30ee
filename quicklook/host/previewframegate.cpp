/*
 * Sorts each packet a preview sends into one of three outcomes: post it, treat it as the
 * completion, or drop it. PreviewFrameGate::take() looks at the packet's status, then its kind,
 * then its name; a hand-off must also pass HandoffScope::refusal(), and hand-offs and image
 * requests each need a token from their own bucket. The completion flag and the buckets carry over
 * from packet to packet, so a gate serves one preview for that preview's whole life.
 */
#include "quicklook/host/previewframegate.h"

#include "core/tolvaneconfig.h"

#include "core/ipc/quicklookbridge.h"
#include "core/ipc/quicklookhandoffpayload.h"
#include "core/ipc/sharedappearancestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdlib>
#include <utility>

Q_LOGGING_CATEGORY(lcPreviewFrames, TOLVANE_IDENTIFIER_PREFIX ".quicklook.host.Frames", QtInfoMsg)

namespace tolvane {

namespace {

// Compares whole path components, on cleaned paths: below "/a/b", "/a/b/c" matches but "/a/bc"
// does not, because the character after the prefix is "c" and not a slash. The root has its own
// case, since its slash is already part of the prefix.
bool isAtOrBelow(const QString &path, const QString &folder)
{
    // Every string starts with the empty one, so without this an empty folder would match every
    // absolute path.
    if (folder.isEmpty())
        return false;
    if (path == folder || folder == QLatin1String("/"))
        return true;
    return path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/');
}

// What the links of an existing path lead to; empty when it does not exist.
QString resolved(const QString &path)
{
    // With a null buffer realpath allocates the result, which is freed below; free accepts the
    // null of a failure.
    char *real = ::realpath(QFile::encodeName(path).constData(), nullptr);
    const QString text = real ? QFile::decodeName(real) : QString();
    std::free(real);
    return text;
}

} // namespace

QString HandoffScope::refusal(const QString &object) const
{
    const std::optional<QuickLookHandoffPayload> payload = QuickLookHandoffPayload::fromJson(object.toUtf8());
    if (!payload)
        return QStringLiteral("not a hand-off");
    if (payload->action == QLatin1String("openWeb"))
        return {};
    if (payload->action != QLatin1String("openFile") && payload->action != QLatin1String("edit") && payload->action != QLatin1String("export"))
        return QStringLiteral("an unknown action");
    if (!QDir::isAbsolutePath(payload->target))
        return QStringLiteral("its target is not an absolute path");
    // Both the path the application will open and what it leads to now.
    const QString named = QDir::cleanPath(payload->target);
    const QString real = resolved(named);
    if (real.isEmpty())
        return QStringLiteral("its target does not exist");
    // Tested by name and by what it leads to, so a link in either the target or the folder does
    // not hide that the target is writable. A folder that does not exist is still compared by
    // name.
    for (const QString &folder : writable) {
        const QString clean = QDir::cleanPath(folder);
        const QString realFolder = resolved(clean);
        if (isAtOrBelow(named, clean) || isAtOrBelow(real, clean) || (!realFolder.isEmpty() && isAtOrBelow(real, realFolder)))
            return QStringLiteral("its target is in a folder the preview can write");
    }
    const QString file = QDir::cleanPath(shown);
    const bool folder = QFileInfo(file).isDir();
    const auto inScope = [&](const QString &path) { return path == file || (folder && isAtOrBelow(path, file)); };
    // Both forms must be in scope: a link inside the previewed folder that leads out of it fails
    // on its real path.
    if (file.isEmpty() || !inScope(named) || !inScope(real))
        return QStringLiteral("its target is not the previewed file or an item of it");
    return {};
}

// Both buckets start full. Their initializers call m_clock, which works because m_clock is
// declared before them.
PreviewFrameGate::PreviewFrameGate(HandoffScope scope, Clock clock)
    : m_scope(std::move(scope)),
      m_clock(std::move(clock)),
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
        // Only whole intervals are spent, so the remainder counts towards the next token: with an
        // interval of 500 ms, a refill at 1000 and now at 2250, two tokens are gained and the
        // refill time becomes 2000. A full bucket restarts at now, so idle time is not saved up
        // beyond the burst.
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
    if (frame.name == QuickLookBridge::handoffNotification()) {
        // The scope is checked before the bucket, so a refused hand-off uses up no token.
        if (const QString refusal = m_scope.refusal(frame.object); !refusal.isEmpty()) {
            qCWarning(lcPreviewFrames).noquote() << "Dropped a hand-off from a preview:" << refusal;
            return Action::drop;
        }
        if (!take(m_handoffs, "hand-offs"))
            return Action::drop;
    }
    if (frame.name == QuickLookBridge::imageRequestNotification() && !take(m_imageRequests, "image requests"))
        return Action::drop;
    return Action::post;
}

} // namespace tolvane
