#include "app/shell/exitdeadline.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tolvane {

Q_LOGGING_CATEGORY(lcExitDeadline, "shell.ExitDeadline")

void armExitDeadline(std::chrono::milliseconds bound, int status)
{
    static std::atomic<bool> armed = false;
    if (armed.exchange(true))
        return;
    // Detached: a process that ends in time takes the thread with it.
    std::thread([bound, status] {
        std::this_thread::sleep_for(bound);
        std::fprintf(stderr, "brevix: work still running %lld ms after quitting; leaving without it\n", static_cast<long long>(bound.count()));
        std::fflush(nullptr);
        std::_Exit(status);
    }).detach();
    qCDebug(lcExitDeadline) << "armed for" << bound.count() << "ms";
}

void quitWithinDeadline()
{
    armExitDeadline(exitDeadline);
    QCoreApplication::quit();
}

} // namespace tolvane
