#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace tolvane::platform {

// What one preview may take. The host ends a preview that goes over the
// memory or process bound, or that has not shown within showWithin; a
// write past the file-size bound ends the writer (SIGXFSZ).
struct PreviewLimits
{
    // The anonymous memory of all its processes together: the scope's
    // MemoryMax where a user manager runs, and the host's own watch.
    static constexpr qint64 memoryBytes = qint64(2) << 30;
    // No data limit (RLIMIT_DATA) stands in for it: JavaScriptCore, which the
    // syntax highlighter loads, reserves up to 128 GiB of writable address
    // space at start and aborts below about 4.3 GiB of it.
    // Tasks (processes and threads) together: TasksMax, RLIMIT_NPROC inside
    // its own user namespace, and the host's watch.
    static constexpr int tasks = 512;
    // Any one file it writes (RLIMIT_FSIZE).
    static constexpr qint64 fileBytes = qint64(128) << 20;
    // Its in-memory folders: the home (with the configuration, cache and data
    // homes), a data home outside it, /tmp, /dev/shm, the runtime folder.
    static constexpr qint64 homeBytes = qint64(256) << 20;
    static constexpr qint64 tmpBytes = qint64(256) << 20;
    static constexpr qint64 sharedMemoryBytes = qint64(256) << 20;
    static constexpr qint64 runtimeBytes = qint64(16) << 20;
    static constexpr std::chrono::seconds showWithin { 60 };
};

// The program and arguments that run program with programArguments under the
// limits, inside the sandbox: prlimit sets the file-size bound, and the
// process bound where no scope holds it.
QStringList limitedProgram(const QString &program, const QStringList &programArguments, bool inScope);

// The program and arguments that start bwrap in a systemd user scope with
// MemoryMax and TasksMax; empty when no user manager runs (no
// $XDG_RUNTIME_DIR/systemd/private), systemd-run is missing, or the manager
// cannot make such a scope (tried once per process, blocking).
QStringList scopeLauncher(const QString &runtimeDirectory);

} // namespace tolvane::platform
