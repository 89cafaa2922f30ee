#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace tolvane::platform {

// One key the grab saw: a grabbed space or Escape on the file manager's
// focused window, or an arrow seen passively on the root.
struct GrabbedKey
{
    enum class Key { space, escape, arrow };

    Key key = Key::space;
    bool isPress = true;
    quint32 keycode = 0;
    // Shift, Control, Mod1, Mod4 or Mod5 held (Lock and Mod2 do not count).
    bool modifiers = false;
    bool autorepeat = false;
    // A key this process posted itself (see postKey()).
    bool own = false;
    // Set on a press that holds the keyboard until decide() answers; 0 when
    // nothing waits (releases, repeats, passive arrows).
    quint64 ticket = 0;
    // Passive arrows cannot be swallowed; they are only reported.
    bool passive = false;
};

// The window the window manager reports active (_NET_ACTIVE_WINDOW).
struct ActiveWindow
{
    quint64 window = 0;
    qint64 pid = 0;
    QString title;
    bool isFileManager = false;

    friend bool operator==(const ActiveWindow &, const ActiveWindow &) = default;
};

// Facts about the X11 session, read once per call (round trips to the
// server, no waiting on anything else).
struct X11SessionFacts
{
    bool isX11 = false;
    bool hasXInput22 = false;
    bool hasXTest = false;
};
X11SessionFacts readX11SessionFacts();

// The space bar in the file manager (Thunar): an XInput 2.2 synchronous
// passive grab of space, and of Escape while asked, on Thunar's focused
// window while Thunar is the active window, never on the root. The grab runs
// on its own thread and Display: a waiting sync grab freezes the whole
// keyboard, so a press whose decision is not claimed within 80 ms is
// replayed. Also posts keys through XTest and watches arrows passively.
//
// Signals are delivered queued to the thread that made the object.
class SpaceKeyGrab : public QObject
{
    Q_OBJECT

public:
    static constexpr int claimTimeoutMs = 80;
    // A claimed decision still never holds the keyboard longer than this.
    static constexpr int decisionTimeoutMs = 250;
    // How long a posted key counts as our own.
    static constexpr int ticketLifetimeMs = 200;

    enum class StartResult { started, unavailable };

    explicit SpaceKeyGrab(QObject *parent = nullptr);
    ~SpaceKeyGrab() override;

    // Opens a Display of its own and starts the thread; unavailable without
    // an X11 display with XInput 2.2.
    StartResult start();
    void stop();
    bool isRunning() const { return m_thread.joinable(); }

    void setEscapeGrabbed(bool grabbed);
    void setWatchArrows(bool watch);

    // Takes the decision over a waiting press; false when it was replayed already.
    bool claim(quint64 ticket);
    // Swallows or replays a claimed press; false when it was replayed already.
    bool decide(quint64 ticket, bool swallow);

    // Activates window (_NET_ACTIVE_WINDOW, source 2) and then posts a press
    // and a release of keycode through XTest, both or neither. The key is
    // dropped when the window does not become active within 150 ms.
    void postKey(quint32 keycode, quint64 window);

    // The space and Escape key codes of the server, 0 until started.
    quint32 spaceKeycode() const { return m_spaceKeycode; }
    quint32 escapeKeycode() const { return m_escapeKeycode; }

Q_SIGNALS:
    void keyEvent(const tolvane::platform::GrabbedKey &key);
    void activeWindowChanged(const tolvane::platform::ActiveWindow &window);
    // The server refused the grab (another client holds it).
    void grabRefused();

private:
    struct Shared;
    void run();

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    quint32 m_spaceKeycode = 0;
    quint32 m_escapeKeycode = 0;
};

} // namespace tolvane::platform

Q_DECLARE_METATYPE(tolvane::platform::GrabbedKey)
Q_DECLARE_METATYPE(tolvane::platform::ActiveWindow)
