#pragma once

#include <QObject>

#include <functional>

namespace tolvane {

// Tells when the machine woke from sleep: logind's PrepareForSleep(false) on the system bus.
// Without a system bus (as in tests) it never fires. GUI thread.
class WakeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit WakeWatcher(std::function<void()> onWake, QObject *parent = nullptr);

    bool isWatching() const { return m_watching; }

public Q_SLOTS:
    void prepareForSleep(bool sleeping);

private:
    std::function<void()> m_onWake;
    bool m_watching = false;
};

} // namespace tolvane
