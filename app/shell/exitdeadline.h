#pragma once

#include <chrono>

namespace tolvane {

// Ends the process with status once bound has passed, whatever it still waits
// for then: a worker stuck in a library call (GIO opening a pipe, say) would
// hold a pool's wait at exit, and so the process, for ever. Armed once, as the
// application quits; a process that ends sooner ends as it would have.
void armExitDeadline(std::chrono::milliseconds bound, int status = 0);

// Long enough for the settings still queued to be written on a slow disk.
constexpr std::chrono::milliseconds exitDeadline = std::chrono::seconds(10);

// Arms the deadline, then quits the application.
void quitWithinDeadline();

} // namespace tolvane
