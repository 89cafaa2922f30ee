#pragma once

namespace tolvane {

// Loads fontconfig's configuration and font caches on a worker thread, so the
// first window's text does not read them on the GUI thread. Call once, early.
void startFontconfigWarmUp();

} // namespace tolvane
