#include "platform/previewer/x11windowrequests.h"
#include "platform/workerpool.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace tolvane::platform {

namespace {

// The source a pager gives, which the window manager obeys.
constexpr long pagerSource = 2;

struct DisplayCloser
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// A window that vanished meanwhile only fails its request.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

DisplayPtr openDisplay()
{
    XSetErrorHandler(ignoreErrors);
    return DisplayPtr(XOpenDisplay(nullptr));
}

void sendToRoot(Display *display, Window window, Atom message, long data0, long data1)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = message;
    event.xclient.format = 32;
    event.xclient.data.l[0] = data0;
    event.xclient.data.l[1] = data1;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

std::optional<long> windowPid(Display *display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success && data
        && type == XA_CARDINAL && format == 32 && count == 1)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

// The managed windows, in the window manager's order.
std::vector<Window> clientList(Display *display)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST", False), 0, 4096, False, XA_WINDOW, &type,
            &format, &count, &after, &data)
            == Success
        && data && type == XA_WINDOW && format == 32) {
        const auto *list = reinterpret_cast<const Window *>(data);
        windows.assign(list, list + count);
    }
    if (data)
        XFree(data);
    return windows;
}

// The decorations around a window: left, right, top, bottom; zeros when the window manager sets none.
std::array<long, 4> frameExtents(Display *display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::array<long, 4> extents {};
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL, &type, &format, &count,
            &after, &data)
            == Success
        && data && type == XA_CARDINAL && format == 32 && count == 4) {
        const auto *values = reinterpret_cast<const long *>(data);
        std::copy(values, values + 4, extents.begin());
    }
    if (data)
        XFree(data);
    return extents;
}

} // namespace

std::vector<QRect> windowFramesOfProcesses(const std::vector<qint64> &pids)
{
    DisplayPtr display = openDisplay();
    if (!display || pids.empty())
        return {};
    Display *dpy = display.get();
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    std::vector<QRect> frames;
    for (const Window window : clientList(dpy)) {
        XWindowAttributes attributes {};
        const std::optional<long> pid = windowPid(dpy, window, pidAtom);
        if (!pid || *pid <= 0 || std::find(pids.begin(), pids.end(), qint64(*pid)) == pids.end() || !XGetWindowAttributes(dpy, window, &attributes) || attributes.map_state != IsViewable)
            continue;
        int x = 0;
        int y = 0;
        Window child = None;
        if (!XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &x, &y, &child))
            continue;
        const auto [left, right, top, bottom] = frameExtents(dpy, window);
        frames.emplace_back(int(x - left), int(y - top), int(attributes.width + left + right), int(attributes.height + top + bottom));
    }
    return frames;
}

void findWindowFramesOfProcesses(const std::vector<qint64> &pids, QObject *context, std::function<void(std::vector<QRect>)> done)
{
    // The watcher goes with context, and with it the answer.
    auto *watcher = new QFutureWatcher<std::vector<QRect>>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        if (done)
            done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(workerPool(), windowFramesOfProcesses, pids));
}

int closeWindowsOfProcess(qint64 pid)
{
    DisplayPtr display = openDisplay();
    if (!display || pid <= 0)
        return 0;
    Display *dpy = display.get();
    const Atom clientList = XInternAtom(dpy, "_NET_CLIENT_LIST", False);
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    const Atom closeWindow = XInternAtom(dpy, "_NET_CLOSE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    int closed = 0;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), clientList, 0, 4096, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success
        && data && type == XA_WINDOW && format == 32) {
        const auto *windows = reinterpret_cast<const Window *>(data);
        for (unsigned long i = 0; i < count; ++i) {
            if (windowPid(dpy, windows[i], pidAtom) == pid) {
                sendToRoot(dpy, windows[i], closeWindow, CurrentTime, pagerSource);
                ++closed;
            }
        }
    }
    if (data)
        XFree(data);
    XFlush(dpy);
    return closed;
}

bool activateWindow(quint64 window)
{
    DisplayPtr display = openDisplay();
    if (!display || window == 0)
        return false;
    sendToRoot(display.get(), static_cast<Window>(window), XInternAtom(display.get(), "_NET_ACTIVE_WINDOW", False), pagerSource, CurrentTime);
    XFlush(display.get());
    return true;
}

bool setSticky(quint64 window)
{
    // One connection and its atoms for every call: a show of the window waits for no reply.
    static Display *const dpy = openDisplay().release();
    if (!dpy || window == 0)
        return false;
    static const Atom state = XInternAtom(dpy, "_NET_WM_STATE", False);
    static const Atom sticky = XInternAtom(dpy, "_NET_WM_STATE_STICKY", False);
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; // add
    event.xclient.data.l[1] = static_cast<long>(sticky);
    event.xclient.data.l[3] = pagerSource;
    XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(dpy);
    return true;
}

} // namespace tolvane::platform
