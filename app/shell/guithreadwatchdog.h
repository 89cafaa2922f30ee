#pragma once

#include <QObject>

#include <atomic>
#include <pthread.h>
#include <chrono>
#include <thread>

namespace tolvane {

// Reports on stderr each time the GUI thread answers no event for longer than
// a bound: "brevix: GUI thread blocked N ms". Off unless the environment
// variable BREVIX_GUI_WATCHDOG_MS gives the bound; the desktop tests set it.
// With BREVIX_GUI_WATCHDOG_STACKS=1 it also prints where the thread is blocked.
class GuiThreadWatchdog : public QObject
{
public:
    // Starts the watchdog of the running application when the variable asks for it.
    static void startFromEnvironment();

    explicit GuiThreadWatchdog(std::chrono::milliseconds bound, QObject *parent = nullptr);
    ~GuiThreadWatchdog() override;

private:
    void watch(std::stop_token stop);

    const std::chrono::milliseconds m_bound;
    std::atomic<std::chrono::steady_clock::rep> m_lastBeat;
    pthread_t m_guiThread {};
    std::atomic<bool> m_printsStacks = false;
    std::jthread m_thread;
};

} // namespace tolvane
