#include "app/shell/fontconfigwarmup.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace tolvane {

void startFontconfigWarmUp()
{
    // Joined at exit; the font database later takes the loaded configuration
    // (or, when it comes first, loads its own).
    static std::jthread worker([] { FcInit(); });
}

} // namespace tolvane
