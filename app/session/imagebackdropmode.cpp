/*
 * Converts backdrop modes to raw text and back through one table in the enumerators' order, so
 * both directions use the same spellings.
 */
#include "app/session/imagebackdropmode.h"

#include <string_view>

namespace tolvane {

namespace {

constexpr std::array<std::string_view, 4> rawValues = { "adaptive", "checkerboard", "light", "dark" };

} // namespace

QString toRaw(ImageBackdropMode mode)
{
    return rawvalue::text(rawValues, mode);
}

std::optional<ImageBackdropMode> imageBackdropModeFromRaw(QStringView raw)
{
    return rawvalue::match<ImageBackdropMode>(rawValues, raw);
}

} // namespace tolvane
