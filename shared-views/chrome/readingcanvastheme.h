#pragma once

#include "core/base/rawvalue.h"
#include "shared-views/chrome/palette.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace tolvane {

// The reading themes of rich and Markdown documents; the raw values are those
// of the shared reading appearance.
enum class ReadingCanvasTheme {
    swiss,
    sepia,
    green,
};

inline constexpr auto allReadingCanvasThemes = rawvalue::cases<ReadingCanvasTheme, 3>();

inline constexpr std::array<std::string_view, 3> readingCanvasThemeRawValues = { "swiss", "sepia", "green" };

inline QString toRaw(ReadingCanvasTheme theme)
{
    return rawvalue::text(readingCanvasThemeRawValues, theme);
}

inline std::optional<ReadingCanvasTheme> readingCanvasThemeFromRaw(QStringView raw)
{
    return rawvalue::match<ReadingCanvasTheme>(readingCanvasThemeRawValues, raw);
}

// The page colour of the theme; swiss hands out SwissPalette::canvas() itself.
const AdaptiveColor &pageBackground(ReadingCanvasTheme theme);
// The secondary surface colour; swiss hands out SwissPalette::surface() itself.
const AdaptiveColor &surfaceBackground(ReadingCanvasTheme theme);

} // namespace tolvane
