#pragma once

#include <QString>
#include <QStringList>

namespace tolvane::platform {

// Gives the web engine switches through QTWEBENGINE_CHROMIUM_FLAGS, which it
// reads once when it starts: call before the application object exists. What
// the variable holds already is kept; a switch given again takes the new
// value, except the feature lists (--enable-features, --disable-features and
// their blink- forms), whose names are merged.
void appendWebEngineFlags(const QStringList &flags);

// existing with flags appended as appendWebEngineFlags() does.
QString mergedWebEngineFlags(const QString &existing, const QStringList &flags);

// The switches that close the engine's network channels that are not URL
// loads: WebRTC sends no UDP at all (no STUN, no TURN over UDP, no UDP
// candidates), and WebTransport exists in no window, frame or worker.
QStringList networkChannelFlags();

// Scroll bars drawn over the page instead of beside it, so that a page laid
// out at a given width and zoomed into a view keeps its whole width visible.
QStringList pageLayoutFlags();

} // namespace tolvane::platform
