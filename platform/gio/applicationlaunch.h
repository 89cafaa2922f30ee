#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace tolvane::platform {

// Starts the first installed application of desktopIds (desktop file names,
// "name.desktop") through GIO, without arguments, on a worker thread. done
// runs later on context's thread, unless context is gone, with the pid of
// the started process; none when no entry is installed, the start failed or
// the application was started over D-Bus, which gives no pid.
void launchDesktopApplication(const QStringList &desktopIds, QObject *context, std::function<void(std::optional<qint64> pid)> done);

} // namespace tolvane::platform
