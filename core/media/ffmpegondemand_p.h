#pragma once

// Whether FFmpeg's libraries opened on demand (ffmpegondemand.cpp) can be
// used. Hidden: each library built with that file answers for its own copy.

namespace tolvane::mediaio {

// The file name of the first of the libraries that cannot be loaded or lacks
// a function that is forwarded to it, or null when all of them can be used.
// Opens them; logs each failure once.
[[gnu::visibility("hidden")]] const char *unavailableLibrary();

} // namespace tolvane::mediaio
