#pragma once

namespace tolvane {

// Loads fontconfig's configuration and font caches on a worker thread, so the
// first window's text does not read them on the GUI thread. Call once, after
// the last change to the environment: the worker reads it while it loads.
void startFontconfigWarmUp();

} // namespace tolvane
