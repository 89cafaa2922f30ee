#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <pthread.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace tolvane {

// Reports on stderr each time the GUI thread answers no event for longer than
// a bound: "brevix: GUI thread blocked N ms". Off unless the environment
// variable BREVIX_GUI_WATCHDOG_MS gives the bound; the desktop tests set it.
// With BREVIX_GUI_WATCHDOG_STACKS=1 it also prints where the thread is blocked.
// A stall inside a platform::KnownGuiThreadStall is reported by its reason,
// "brevix: GUI thread busy N ms starting the web engine", and not as a block.
//
// Only the part of a stall that is the application's own counts against the
// bound: the time the thread stood ready to run while other programs had the
// processors (its run-queue wait, from the kernel) and the time it waited for
// the X server's reply (sampled from its stack while it stalls) are taken
// off. A stall whose own part stays under the bound is reported as
// "brevix: GUI thread slowed N ms (M ms waiting for a processor, K ms for the
// X server)", which no test counts as a fault.
class GuiThreadWatchdog : public QObject
{
public:
    // Takes each report line, on the watchdog's thread.
    using Report = std::function<void(const std::string &line)>;

    // Starts the watchdog of the running application when the variable asks for it.
    static void startFromEnvironment();

    // Reports on stderr when report is empty. Made on the thread it watches.
    explicit GuiThreadWatchdog(std::chrono::milliseconds bound, QObject *parent = nullptr, Report report = {});
    ~GuiThreadWatchdog() override;

    // Where a sampled stack waits: the shared objects of its frames, innermost
    // first, past the sampling frames themselves.
    enum class StackWait { ownWork, xServer };
    static StackWait classifyStack(const std::vector<std::string_view> &objects);

    // The thread's time spent ready to run but not running, from
    // /proc/self/task/<tid>/schedstat; 0 where the kernel does not say.
    static std::chrono::nanoseconds runQueueWait(pid_t thread);

private:
    void watch(std::stop_token stop);
    // Signals the watched thread for its stack and says where it waits;
    // nothing when it did not answer in time. Keeps a stack of its own work in keep.
    std::optional<StackWait> sampleStack(std::vector<void *> *keep);

    const std::chrono::milliseconds m_bound;
    std::atomic<std::chrono::steady_clock::rep> m_lastBeat;
    pthread_t m_guiThread {};
    pid_t m_guiThreadId = 0;
    std::atomic<bool> m_printsStacks = false;
    const Report m_report;
    std::jthread m_thread;
};

} // namespace tolvane
