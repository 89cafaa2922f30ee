#pragma once

#include "core/base/rawvalue.h"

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

} // namespace tolvane
