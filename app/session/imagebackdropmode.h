#pragma once

#include "core/base/rawvalue.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tolvane {

// What the image viewer draws behind the image.
enum class ImageBackdropMode {
    adaptive,
    checkerboard,
    light,
    dark,
};

inline constexpr auto allImageBackdropModes = rawvalue::cases<ImageBackdropMode, 4>();

QString toRaw(ImageBackdropMode mode);
// Exact, case-sensitive match; any other text gives nothing.
std::optional<ImageBackdropMode> imageBackdropModeFromRaw(QStringView raw);

} // namespace tolvane
