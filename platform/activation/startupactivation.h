#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QWindow;

namespace tolvane::platform {

// The X server time a launcher's startup id carries ("<anything>_TIME<decimal>"), or nothing.
std::optional<quint32> startupIdTimestamp(QStringView startupId);

// Answers the launch that startupId names with window: asks the window manager
// to activate it with the launch's time, so that focus-stealing prevention lets
// it to the front, and ends the launch feedback. X11 only; elsewhere, and for
// an unmapped window, it does nothing. GUI thread.
void activateForStartup(QWindow &window, const QString &startupId);

} // namespace tolvane::platform
