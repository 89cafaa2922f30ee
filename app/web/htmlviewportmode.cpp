#include "app/web/htmlviewportmode.h"

#include "core/base/localization.h"

namespace tolvane {

std::optional<HTMLViewportMode> htmlViewportModeFromRaw(int width)
{
    for (HTMLViewportMode mode : allHTMLViewportModes) {
        if (layoutWidth(mode) == width)
            return mode;
    }
    return std::nullopt;
}

QString title(HTMLViewportMode mode)
{
    switch (mode) {
    case HTMLViewportMode::desktop:
        return localizedString("html.desktop");
    case HTMLViewportMode::tablet:
        return localizedString("html.tablet");
    case HTMLViewportMode::mobile:
        return localizedString("html.mobile");
    }
    return {};
}

} // namespace tolvane
