#pragma once

#include <QString>
#include <QStringList>

namespace tolvane::platform {

// True when the session-bus connection sender (a unique name such as ":1.42")
// belongs to a process running one of executables: the bus tells the process
// id, /proc/PID/exe the running file, compared by device and inode, before and
// after the sender answered a ping. Blocks on bus round trips (up to a few
// seconds): call it off the GUI thread.
bool senderRunsExecutable(const QString &sender, const QStringList &executables);

} // namespace tolvane::platform
