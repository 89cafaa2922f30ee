#pragma once

#include <QObject>

#include <functional>

class QGuiApplication;

namespace tolvane {

// What closing the application's last window does. With a status item the
// application stays, to be quit from its menu, its status item or the end of
// the session; without one it stays while the space bar in the file manager
// is on, and otherwise quits with the last window. GUI thread.
class LastWindowPolicy : public QObject
{
    Q_OBJECT

public:
    struct Facts
    {
        // The status item is in the desktop's tray.
        std::function<bool()> hasStatusItem;
        // The user wants the space bar in the file manager.
        std::function<bool()> spaceBarEnabled;
        // Quits as the Quit command does (asking about unsaved changes).
        std::function<void()> quit;
    };

    static bool quitsWithLastWindow(bool hasStatusItem, bool spaceBarEnabled) { return !hasStatusItem && !spaceBarEnabled; }

    // Turns off Qt's own quit on the last window and decides in its place.
    LastWindowPolicy(QGuiApplication &application, Facts facts, QObject *parent = nullptr);

private:
    void lastWindowClosed();

    Facts m_facts;
};

} // namespace tolvane
