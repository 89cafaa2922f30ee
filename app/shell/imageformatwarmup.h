#pragma once

#include <thread>

namespace tolvane {

// Qt puts the first picture it reads to every image format plugin before its
// own readers, loading them all; in a start that picture is the first window's
// menu bar arrow, on the GUI thread. This asks the plugins on a worker thread
// instead, while the window is built. Call once the application object exists
// and the start no longer ends early (the command line is read), and keep the
// thread no longer than the application object: it joins when it goes.
[[nodiscard]] std::jthread startImageFormatWarmUp();

// What the worker does: a question about a PNG that loads every image format
// plugin and reads nothing. Any thread.
void warmUpImageFormats();

} // namespace tolvane
