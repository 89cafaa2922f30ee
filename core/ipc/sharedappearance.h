#pragma once

#include "core/base/rawvalue.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tolvane {

// The reading canvas themes that an appearance payload may name.
enum class SharedCanvasTheme {
    swiss,
    sepia,
    green,
};

inline constexpr auto allSharedCanvasThemes = rawvalue::cases<SharedCanvasTheme, 3>();

QString toRaw(SharedCanvasTheme theme);
// Exact, case-sensitive match; anything else gives nothing.
std::optional<SharedCanvasTheme> sharedCanvasThemeFromRaw(QStringView raw);

// The Markdown reading appearance shared by the application and the extension.
struct SharedAppearance
{
    static constexpr int minimumFontSize = 12;
    static constexpr int maximumFontSize = 22;

    QString canvasTheme;
    int fontSize = 15;
    // Seconds since 1970 of the save that produced the value.
    double updatedAt = 0;

    // Theme "swiss", font size 15, updatedAt 0.
    static SharedAppearance defaultValue();

    static int clampedFontSize(qint64 size);

    // "theme:size", the size unclamped, for example "sepia:16".
    QString payloadString() const;

    // Theme and size from a payload; the size is clamped and updatedAt is now.
    static std::optional<SharedAppearance> parsePayload(const QString &payload);

    friend bool operator==(const SharedAppearance &, const SharedAppearance &) = default;
};

} // namespace tolvane
