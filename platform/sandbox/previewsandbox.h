#pragma once

#include "platform/sandbox/bubblewrap.h"

#include <QString>
#include <QStringList>

namespace tolvane::platform {

// What one sandboxed preview may reach, as absolute paths outside; every path
// keeps its place inside, so hand-off targets agree on both sides.
struct PreviewSandboxPaths
{
    // The previewed file, links resolved. Read-only: with its folder when
    // that is a folder of documents (see showsWholeFolder), else alone.
    QString file;
    // The installation's (or build tree's) bin and lib folders, read-only.
    QStringList installation;
    // Shared with the application, read-only; made before the run.
    QString groupContainer;
    // The preview's own folder of staged images, read-only, seen at
    // imageCache (the group container's image cache, which exists) in place
    // of the cache and every other preview's folder in it; without a staging
    // folder the cache is an empty one.
    QString imageStaging;
    QString imageCache;
    // XDG_DATA_HOME inside when set (the one outside, so that the group
    // container has the same path on both sides); else the home's .local/share.
    QString dataHome;
    // Fresh and bounded in every run (PreviewLimits): HOME with the
    // configuration and cache homes (.config, .cache) in it, the data home
    // when outside it, and XDG_RUNTIME_DIR (mode 0700).
    QString home;
    QString runtimeDirectory;
    // The X server: DISPLAY (":N"), its path socket is bound; XAUTHORITY's
    // file, read-only: the preview's own untrusted authorization
    // (UntrustedDisplayAuthorization), never the user's unless they allowed it.
    QString display;
    QString xauthority;
    // The host's folder for this preview alone (its Xauthority file and its
    // accessibility bus proxy's socket), read-only; none when empty.
    QString privateFolder;
    // AT_SPI_BUS_ADDRESS: the socket of the preview's filtering proxy
    // ("unix:path=..." in privateFolder); no socket of the host's buses is bound.
    QString accessibilityBus;
    // DBUS_SESSION_BUS_ADDRESS: never reachable, so a folder holding its socket is not shown.
    QString sessionBus;
    // Language settings passed on (LANG, LC_ALL, LANGUAGE).
    QStringList environment;
    // The web renderer's own sandbox cannot start for root; and root's
    // preview runs as an unprivileged uid inside where bwrap can give one.
    bool runsAsRoot = false;
    // The descriptor bwrap reads the system call filter from (previewSeccompProgram); -1: none.
    int seccompFd = -1;
};

// The confinement of one preview process: no network, no bus, its own process
// table, a cleared environment, no capability; /usr, fonts and the
// installation read-only; the file (or its folder) read-only; nothing written
// kept: every writable folder is an in-memory one of its own, bounded in size.
BubblewrapCommand previewSandbox(const PreviewSandboxPaths &paths);

// XDG_DATA_HOME inside the sandbox.
QString previewDataHome(const PreviewSandboxPaths &paths);

// Whether the preview may see folder whole: not "/", the home folder or
// any user's home folder or a folder above one, a hidden folder in the home,
// a shared temporary folder (/tmp, /var/tmp, /dev/shm), the runtime folder or
// a folder in it, nor in a system folder (/etc, /var, /run, /proc, /sys,
// /dev, /boot); holding no bus or X socket, and a bounded scan (links not
// followed) finds no socket and no FIFO anywhere below it.
bool showsWholeFolder(const QString &folder, const PreviewSandboxPaths &paths);

// The path of DISPLAY's socket (":1" or ":1.0" gives /tmp/.X11-unix/X1); empty for a remote or odd display.
QString x11SocketPath(const QString &display);
// The socket path of a "unix:path=..." address; empty for anything else.
QString unixSocketPath(const QString &address);

} // namespace tolvane::platform
