#include "shared-views/chrome/readingcanvastheme.h"

namespace tolvane {

const AdaptiveColor &pageBackground(ReadingCanvasTheme theme)
{
    static const AdaptiveColor sepia { 0xF7F0E2, 0x1E1A16 };
    static const AdaptiveColor green { 0xE3EDCD, 0x151D17 };
    switch (theme) {
    case ReadingCanvasTheme::sepia:
        return sepia;
    case ReadingCanvasTheme::green:
        return green;
    case ReadingCanvasTheme::swiss:
        break;
    }
    return SwissPalette::canvas();
}

const AdaptiveColor &surfaceBackground(ReadingCanvasTheme theme)
{
    static const AdaptiveColor sepia { 0xEDE5D4, 0x27221D };
    static const AdaptiveColor green { 0xD6E4BE, 0x1C261F };
    switch (theme) {
    case ReadingCanvasTheme::sepia:
        return sepia;
    case ReadingCanvasTheme::green:
        return green;
    case ReadingCanvasTheme::swiss:
        break;
    }
    return SwissPalette::surface();
}

} // namespace tolvane
