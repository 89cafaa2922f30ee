#pragma once

#include "core/base/rawvalue.h"
#include "core/imaging/imageannotationitem.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <optional>

namespace tolvane {

// The editing tools, in the order of the tool picker.
enum class ImageEditTool {
    arrow,
    rectangle,
    pen,
    highlight,
    mosaic,
    text,
    crop,
};

inline constexpr auto allImageEditTools = rawvalue::cases<ImageEditTool, 7>();

QString toRaw(ImageEditTool tool);
// Exact, case-sensitive match; any other text gives no tool.
std::optional<ImageEditTool> imageEditToolFromRaw(QStringView raw);
inline QString id(ImageEditTool tool)
{
    return toRaw(tool);
}
inline size_t qHash(ImageEditTool tool, size_t seed = 0)
{
    return qHash(toRaw(tool), seed);
}

// "edit.tool." followed by the raw value.
QString titleKey(ImageEditTool tool);
QString symbolName(ImageEditTool tool);
// The kind of mark the tool draws; nothing for crop.
std::optional<ImageAnnotationKind> annotationKind(ImageEditTool tool);

} // namespace tolvane
