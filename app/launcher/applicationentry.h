#pragma once

#include <QtGlobal>

// The application's process entry, exported by its module (app/main.cpp) for
// the launcher, which looks it up by applicationEntryName.
extern "C" Q_DECL_EXPORT int brevixApplicationMain(int argc, char **argv);

namespace tolvane {

inline constexpr char applicationEntryName[] = "brevixApplicationMain";
using ApplicationEntry = int (*)(int argc, char **argv);

} // namespace tolvane
