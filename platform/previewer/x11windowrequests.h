#pragma once

#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

namespace tolvane::platform {

// Requests to the X11 window manager through the root window, as a pager
// sends them (source 2). Each opens its own connection to the display and
// returns at once; false without a display.

// _NET_CLOSE_WINDOW for every managed window (_NET_CLIENT_LIST) whose
// _NET_WM_PID is pid; the number of windows asked to close.
int closeWindowsOfProcess(qint64 pid);

// The outer frames, in root coordinates with the window manager's
// decorations, of the mapped managed windows whose _NET_WM_PID is one of
// pids, in _NET_CLIENT_LIST order. Waits for the X server: call it off the
// GUI thread.
std::vector<QRect> windowFramesOfProcesses(const std::vector<qint64> &pids);
// The same on a worker thread; done runs on context's thread, unless context is gone.
void findWindowFramesOfProcesses(const std::vector<qint64> &pids, QObject *context, std::function<void(std::vector<QRect>)> done);

// _NET_ACTIVE_WINDOW for window.
bool activateWindow(quint64 window);

// Adds _NET_WM_STATE_STICKY to a mapped window: shown on every desktop.
// Over a connection kept for the process; from one thread only (the GUI thread).
bool setSticky(quint64 window);

} // namespace tolvane::platform
