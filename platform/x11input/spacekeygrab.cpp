#include "platform/x11input/spacekeygrab.h"

#include "platform/platformlogging.h"

#include <QByteArray>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcKeyGrab, "SpaceKeyGrab")

namespace tolvane::platform {

namespace {

using Clock = std::chrono::steady_clock;

// The thread's own Display must not take the process down on a BadWindow
// from a window that went away between two requests.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

constexpr unsigned countedModifiers = ShiftMask | ControlMask | Mod1Mask | Mod4Mask | Mod5Mask;

// Space and Escape are grabbed with each of these, so that Caps Lock and Num Lock do not matter.
const int lockModifierSets[] = { 0, LockMask, Mod2Mask, LockMask | Mod2Mask };

struct OwnTicket
{
    quint32 keycode;
    Clock::time_point expires;
};

struct PendingPost
{
    quint32 keycode;
    Window window;
    Clock::time_point deadline;
    bool activationSent = false;
};

} // namespace

X11SessionFacts readX11SessionFacts()
{
    X11SessionFacts facts;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        return facts;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return facts;
    facts.isX11 = true;
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) {
        int major = 2, minor = 2;
        facts.hasXInput22 = XIQueryVersion(display, &major, &minor) == Success && (major > 2 || (major == 2 && minor >= 2));
    }
    int major = 0, minor = 0;
    facts.hasXTest = XTestQueryExtension(display, &event, &error, &major, &minor);
    XCloseDisplay(display);
    return facts;
}

struct SpaceKeyGrab::Shared
{
    std::mutex mutex;
    std::condition_variable changed;

    // Set before the thread starts, then the thread's alone.
    Display *display = nullptr;
    int xiOpcode = 0;
    int keyboard = 0;
    int wakeFd = -1;
    KeyCode space = 0;
    KeyCode escape = 0;
    KeyCode arrows[4] = {};

    // Guarded by mutex.
    bool stopping = false;
    bool escapeWanted = false;
    bool arrowsWanted = false;
    quint64 nextTicket = 1;
    quint64 pendingTicket = 0;
    bool claimed = false;
    bool decided = false;
    bool swallow = false;
    std::vector<PendingPost> newPosts;

    // The thread's alone.
    Window active = 0;
    Window grabWindow = 0;
    bool escapeGrabbed = false;
    bool grabActive = false;
    KeyCode grabKey = 0;
    std::vector<PendingPost> posts;
    std::vector<OwnTicket> tickets;
    ActiveWindow lastReported;

    void wake() const
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wakeFd, &one, sizeof one);
    }

    bool isArrow(KeyCode code) const { return std::find(std::begin(arrows), std::end(arrows), code) != std::end(arrows); }

    bool takeTicket(KeyCode code)
    {
        const auto now = Clock::now();
        std::erase_if(tickets, [now](const OwnTicket &ticket) { return ticket.expires < now; });
        const auto it = std::find_if(tickets.begin(), tickets.end(), [code](const OwnTicket &ticket) { return ticket.keycode == code; });
        if (it == tickets.end())
            return false;
        tickets.erase(it);
        return true;
    }
};

SpaceKeyGrab::SpaceKeyGrab(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<GrabbedKey>();
    qRegisterMetaType<ActiveWindow>();
}

SpaceKeyGrab::~SpaceKeyGrab()
{
    stop();
}

SpaceKeyGrab::StartResult SpaceKeyGrab::start()
{
    if (isRunning())
        return StartResult::started;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return StartResult::unavailable;
    auto shared = std::make_shared<Shared>();
    shared->display = XOpenDisplay(nullptr);
    if (!shared->display)
        return StartResult::unavailable;
    Display *display = shared->display;
    int event = 0, error = 0, major = 2, minor = 2;
    if (!XQueryExtension(display, "XInputExtension", &shared->xiOpcode, &event, &error) || XIQueryVersion(display, &major, &minor) != Success
        || (major == 2 && minor < 2)) {
        XCloseDisplay(display);
        return StartResult::unavailable;
    }
    // The master keyboard's own id: a grab on XIAllMasterDevices replays into nowhere.
    int count = 0;
    XIDeviceInfo *devices = XIQueryDevice(display, XIAllMasterDevices, &count);
    for (int i = 0; i < count; ++i) {
        if (devices[i].use == XIMasterKeyboard) {
            shared->keyboard = devices[i].deviceid;
            break;
        }
    }
    XIFreeDeviceInfo(devices);
    if (!shared->keyboard) {
        XCloseDisplay(display);
        return StartResult::unavailable;
    }
    shared->space = XKeysymToKeycode(display, XK_space);
    shared->escape = XKeysymToKeycode(display, XK_Escape);
    const KeySym arrowSyms[] = { XK_Left, XK_Right, XK_Down, XK_Up };
    for (int i = 0; i < 4; ++i)
        shared->arrows[i] = XKeysymToKeycode(display, arrowSyms[i]);
    shared->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (shared->wakeFd < 0 || !shared->space) {
        if (shared->wakeFd >= 0)
            ::close(shared->wakeFd);
        XCloseDisplay(display);
        return StartResult::unavailable;
    }
    XSetErrorHandler(ignoreXError);
    m_spaceKeycode = shared->space;
    m_escapeKeycode = shared->escape;
    m_shared = shared;
    m_thread = std::thread([this] { run(); });
    return StartResult::started;
}

void SpaceKeyGrab::stop()
{
    if (!isRunning())
        return;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    m_shared->changed.notify_all();
    m_shared->wake();
    m_thread.join();
    ::close(m_shared->wakeFd);
    XCloseDisplay(m_shared->display);
    m_shared.reset();
}

void SpaceKeyGrab::setEscapeGrabbed(bool grabbed)
{
    if (!m_shared)
        return;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->escapeWanted = grabbed;
    }
    m_shared->wake();
}

void SpaceKeyGrab::setWatchArrows(bool watch)
{
    if (!m_shared)
        return;
    std::lock_guard lock(m_shared->mutex);
    m_shared->arrowsWanted = watch;
}

bool SpaceKeyGrab::claim(quint64 ticket)
{
    if (!m_shared || !ticket)
        return false;
    std::lock_guard lock(m_shared->mutex);
    if (m_shared->pendingTicket != ticket)
        return false;
    m_shared->claimed = true;
    m_shared->changed.notify_all();
    return true;
}

bool SpaceKeyGrab::decide(quint64 ticket, bool swallow)
{
    if (!m_shared || !ticket)
        return false;
    std::lock_guard lock(m_shared->mutex);
    if (m_shared->pendingTicket != ticket)
        return false;
    m_shared->decided = true;
    m_shared->swallow = swallow;
    m_shared->changed.notify_all();
    return true;
}

void SpaceKeyGrab::postKey(quint32 keycode, quint64 window)
{
    if (!m_shared || !keycode || !window)
        return;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->newPosts.push_back({ keycode, static_cast<Window>(window), Clock::now() + std::chrono::milliseconds(150) });
    }
    m_shared->wake();
}

namespace {

Atom atom(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

std::optional<unsigned long> cardinalProperty(Display *display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format, &items, &after, &data) != Success || !data)
        return std::nullopt;
    std::optional<unsigned long> value;
    if (items == 1 && format == 32)
        value = *reinterpret_cast<unsigned long *>(data);
    XFree(data);
    return value;
}

QString windowTitle(Display *display, Window window)
{
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, atom(display, "_NET_WM_NAME"), 0, 4096, False, atom(display, "UTF8_STRING"), &actualType, &format, &items,
            &after, &data)
            == Success
        && data) {
        const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(items));
        XFree(data);
        return title;
    }
    return {};
}

bool isFileManagerWindow(Display *display, Window window)
{
    XClassHint hint {};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool thunar = (hint.res_class && qstricmp(hint.res_class, "thunar") == 0) || (hint.res_name && qstricmp(hint.res_name, "thunar") == 0);
    if (hint.res_class)
        XFree(hint.res_class);
    if (hint.res_name)
        XFree(hint.res_name);
    return thunar;
}

bool isInside(Display *display, Window window, Window ancestor)
{
    for (int depth = 0; window && depth < 32; ++depth) {
        if (window == ancestor)
            return true;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            return false;
        window = parent;
    }
    return false;
}

} // namespace

void SpaceKeyGrab::run()
{
    Shared &s = *m_shared;
    Display *display = s.display;
    const Window root = DefaultRootWindow(display);
    const Atom activeAtom = atom(display, "_NET_ACTIVE_WINDOW");
    const Atom nameAtom = atom(display, "_NET_WM_NAME");
    const Atom pidAtom = atom(display, "_NET_WM_PID");
    XSelectInput(display, root, PropertyChangeMask);
    {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XIEventMask mask { XIAllMasterDevices, static_cast<int>(sizeof bits), bits };
        XISelectEvents(display, root, &mask, 1);
    }

    auto ungrab = [&] {
        if (!s.grabWindow)
            return;
        XIGrabModifiers mods[4];
        for (int i = 0; i < 4; ++i)
            mods[i] = { lockModifierSets[i], 0 };
        XIUngrabKeycode(display, s.keyboard, s.space, s.grabWindow, 4, mods);
        if (s.escapeGrabbed)
            XIUngrabKeycode(display, s.keyboard, s.escape, s.grabWindow, 4, mods);
        s.grabWindow = 0;
        s.escapeGrabbed = false;
    };
    auto grabKey = [&](KeyCode code, Window window) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_KeyPress);
        XISetMask(bits, XI_KeyRelease);
        XIEventMask mask { s.keyboard, static_cast<int>(sizeof bits), bits };
        XIGrabModifiers mods[4];
        for (int i = 0; i < 4; ++i)
            mods[i] = { lockModifierSets[i], 0 };
        const int failed = XIGrabKeycode(display, s.keyboard, code, window, XIGrabModeSync, XIGrabModeAsync, False, &mask, 4, mods);
        if (failed > 0) {
            qCWarning(lcKeyGrab) << "The server refused the key grab";
            Q_EMIT grabRefused();
        }
    };

    // Moves the grab to the file manager's focused window, or takes it away.
    auto evaluate = [&] {
        const auto activeValue = cardinalProperty(display, root, activeAtom, XA_WINDOW);
        const Window active = activeValue ? static_cast<Window>(*activeValue) : 0;
        if (active != s.active) {
            if (s.active)
                XSelectInput(display, s.active, NoEventMask);
            s.active = active;
            if (active)
                XSelectInput(display, active, PropertyChangeMask | FocusChangeMask);
        }
        ActiveWindow report;
        report.window = active;
        if (active) {
            report.isFileManager = isFileManagerWindow(display, active);
            report.title = windowTitle(display, active);
            report.pid = static_cast<qint64>(cardinalProperty(display, active, pidAtom, XA_CARDINAL).value_or(0));
        }
        Window target = 0;
        if (report.isFileManager) {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(display, &focus, &revert);
            target = focus != None && focus != PointerRoot && focus != root && isInside(display, focus, active) ? focus : active;
        }
        bool escapeWanted = false;
        {
            std::lock_guard lock(s.mutex);
            escapeWanted = s.escapeWanted;
        }
        if (target != s.grabWindow || escapeWanted != s.escapeGrabbed) {
            ungrab();
            if (target) {
                grabKey(s.space, target);
                if (escapeWanted && s.escape)
                    grabKey(s.escape, target);
                s.grabWindow = target;
                s.escapeGrabbed = escapeWanted;
            }
        }
        XFlush(display);
        if (report != s.lastReported) {
            s.lastReported = report;
            Q_EMIT activeWindowChanged(report);
        }
    };

    auto postNow = [&](const PendingPost &post) {
        XTestFakeKeyEvent(display, post.keycode, True, CurrentTime);
        XTestFakeKeyEvent(display, post.keycode, False, CurrentTime);
        s.tickets.push_back({ static_cast<quint32>(post.keycode), Clock::now() + std::chrono::milliseconds(ticketLifetimeMs) });
        XFlush(display);
    };
    auto isFocused = [&](Window window) {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return s.active == window && (focus == window || isInside(display, focus, window));
    };
    // Posts what waits for its window once that window is active; drops what waited too long.
    auto runPosts = [&] {
        const auto now = Clock::now();
        for (auto it = s.posts.begin(); it != s.posts.end();) {
            if (isFocused(it->window)) {
                postNow(*it);
                it = s.posts.erase(it);
            } else if (now > it->deadline) {
                qCInfo(lcKeyGrab) << "Dropped a posted key: its window did not become active";
                it = s.posts.erase(it);
            } else {
                if (!it->activationSent) {
                    XEvent message {};
                    message.xclient.type = ClientMessage;
                    message.xclient.window = it->window;
                    message.xclient.message_type = activeAtom;
                    message.xclient.format = 32;
                    message.xclient.data.l[0] = 2;
                    message.xclient.data.l[1] = CurrentTime;
                    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
                    XFlush(display);
                    it->activationSent = true;
                }
                ++it;
            }
        }
    };

    // Holds the keyboard until the GUI thread claims and decides, or replays.
    auto awaitDecision = [&](GrabbedKey key, Time time) {
        std::unique_lock lock(s.mutex);
        key.ticket = s.nextTicket++;
        s.pendingTicket = key.ticket;
        s.claimed = s.decided = s.swallow = false;
        const auto start = Clock::now();
        lock.unlock();
        Q_EMIT keyEvent(key);
        lock.lock();
        s.changed.wait_until(lock, start + std::chrono::milliseconds(claimTimeoutMs), [&] { return s.claimed || s.decided || s.stopping; });
        if (s.claimed && !s.decided)
            s.changed.wait_until(lock, start + std::chrono::milliseconds(decisionTimeoutMs), [&] { return s.decided || s.stopping; });
        const bool swallow = s.decided && s.swallow;
        if (!s.decided)
            qCInfo(lcKeyGrab) << "No decision in time: the key goes on";
        s.pendingTicket = 0;
        lock.unlock();
        XIAllowEvents(display, s.keyboard, swallow ? XIAsyncDevice : XIReplayDevice, time);
        XFlush(display);
        if (!swallow)
            s.grabActive = false;
    };

    auto handleGeneric = [&](XGenericEventCookie *cookie) {
        if (cookie->extension != s.xiOpcode || !XGetEventData(display, cookie))
            return;
        if (cookie->evtype == XI_RawKeyPress) {
            const auto *raw = static_cast<XIRawEvent *>(cookie->data);
            const KeyCode code = static_cast<KeyCode>(raw->detail);
            bool watch = false;
            {
                std::lock_guard lock(s.mutex);
                watch = s.arrowsWanted;
            }
            if (s.isArrow(code) && !(raw->flags & XIKeyRepeat)) {
                GrabbedKey key { GrabbedKey::Key::arrow, true, code, false, false, s.takeTicket(code), 0, true };
                if (watch)
                    Q_EMIT keyEvent(key);
            }
        } else if (cookie->evtype == XI_KeyPress || cookie->evtype == XI_KeyRelease) {
            const auto *event = static_cast<XIDeviceEvent *>(cookie->data);
            const KeyCode code = static_cast<KeyCode>(event->detail);
            GrabbedKey key;
            key.isPress = cookie->evtype == XI_KeyPress;
            key.keycode = code;
            key.key = code == s.space ? GrabbedKey::Key::space : code == s.escape ? GrabbedKey::Key::escape : GrabbedKey::Key::arrow;
            key.modifiers = (static_cast<unsigned>(event->mods.effective) & countedModifiers) != 0;
            key.autorepeat = event->flags & XIKeyRepeat;
            const bool freezes = key.isPress && !s.grabActive && !key.autorepeat;
            if (key.isPress)
                key.own = s.takeTicket(code);
            if (code != s.space && code != s.escape) {
                // Another key while space is held under an active grab: nothing to decide.
            } else if (freezes) {
                s.grabActive = true;
                s.grabKey = code;
                awaitDecision(key, event->time);
            } else {
                Q_EMIT keyEvent(key);
            }
            if (!key.isPress && code == s.grabKey)
                s.grabActive = false;
        }
        XFreeEventData(display, cookie);
    };

    evaluate();
    const int xfd = ConnectionNumber(display);
    for (;;) {
        {
            std::lock_guard lock(s.mutex);
            if (s.stopping)
                break;
            for (PendingPost &post : s.newPosts)
                s.posts.push_back(post);
            s.newPosts.clear();
        }
        bool reevaluate = false;
        if (s.escapeGrabbed != [&] {
                std::lock_guard lock(s.mutex);
                return s.escapeWanted;
            }())
            reevaluate = true;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == PropertyNotify) {
                if ((event.xproperty.window == root && event.xproperty.atom == activeAtom)
                    || (event.xproperty.window == s.active && (event.xproperty.atom == nameAtom || event.xproperty.atom == XA_WM_NAME)))
                    reevaluate = true;
            } else if (event.type == FocusIn || event.type == FocusOut) {
                reevaluate = true;
            } else if (event.type == GenericEvent) {
                handleGeneric(&event.xcookie);
            }
        }
        if (reevaluate)
            evaluate();
        runPosts();
        // Round trips above may have queued events that the socket no longer shows.
        if (XEventsQueued(display, QueuedAlready) > 0)
            continue;
        int timeout = -1;
        if (!s.posts.empty())
            timeout = 10;
        pollfd fds[2] = { { xfd, POLLIN, 0 }, { s.wakeFd, POLLIN, 0 } };
        if (::poll(fds, 2, timeout) > 0 && (fds[1].revents & POLLIN)) {
            uint64_t drained = 0;
            [[maybe_unused]] const ssize_t read = ::read(s.wakeFd, &drained, sizeof drained);
        }
    }
    ungrab();
    XFlush(display);
}

} // namespace tolvane::platform
