#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tolvane {

// Device width of the HTML preview; the value is the page's layout width in points.
enum class HTMLViewportMode {
    desktop = 1280,
    tablet = 768,
    mobile = 390,
};

inline constexpr std::array allHTMLViewportModes = { HTMLViewportMode::desktop, HTMLViewportMode::tablet, HTMLViewportMode::mobile };

inline constexpr int layoutWidth(HTMLViewportMode mode)
{
    return static_cast<int>(mode);
}

// Exactly 1280, 768 or 390; anything else gives nothing.
std::optional<HTMLViewportMode> htmlViewportModeFromRaw(int width);

// The localised name, in the current language at each call.
QString title(HTMLViewportMode mode);

} // namespace tolvane
