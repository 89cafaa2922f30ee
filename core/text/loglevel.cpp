/*
 * Maps each severity to a localisation key and looks up its text; debug leaves the switch and gets
 * its title from the last return.
 */
#include "core/text/loglevel.h"

#include "core/base/localization.h"

namespace tolvane {

QString title(LogLevel level)
{
    switch (level) {
    case LogLevel::all:
        return localizedString("log.all");
    case LogLevel::error:
        return localizedString("log.error");
    case LogLevel::warn:
        return localizedString("log.warn");
    case LogLevel::info:
        return localizedString("log.info");
    case LogLevel::debug:
        break;
    }
    return localizedString("log.debug");
}

} // namespace tolvane
