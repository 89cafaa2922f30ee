/*
 * Maps each editing tool to its stored text, title key, symbol and kind of mark. The title key is
 * built from the stored text, so changing a text also changes the translation that is looked up.
 * The symbol and the mark come from switches over the enumerators.
 */
#include "app/image/imageedittool.h"

#include <array>
#include <string_view>

namespace tolvane {

namespace {

// One text for each enumerator, in the order of ImageEditTool; the header's qHash hashes these
// texts too.
constexpr std::array<std::string_view, 7> rawValues = { "arrow", "rectangle", "pen", "highlight", "mosaic", "text", "crop" };

} // namespace

QString toRaw(ImageEditTool tool)
{
    return rawvalue::text(rawValues, tool);
}

std::optional<ImageEditTool> imageEditToolFromRaw(QStringView raw)
{
    return rawvalue::match<ImageEditTool>(rawValues, raw);
}

QString titleKey(ImageEditTool tool)
{
    // The mosaic tool gives "edit.tool.mosaic".
    return QStringLiteral("edit.tool.") + toRaw(tool);
}

QString symbolName(ImageEditTool tool)
{
    // With no default label, compilers can warn when a new tool has no symbol.
    switch (tool) {
    case ImageEditTool::arrow:
        return QStringLiteral("arrow.up.right");
    case ImageEditTool::rectangle:
        return QStringLiteral("rectangle");
    case ImageEditTool::pen:
        return QStringLiteral("pencil.tip");
    case ImageEditTool::highlight:
        return QStringLiteral("highlighter");
    case ImageEditTool::mosaic:
        return QStringLiteral("squareshape.split.3x3");
    case ImageEditTool::text:
        return QStringLiteral("t.square");
    case ImageEditTool::crop:
        return QStringLiteral("crop");
    }
    return {};
}

std::optional<ImageAnnotationKind> annotationKind(ImageEditTool tool)
{
    switch (tool) {
    case ImageEditTool::arrow:
        return ImageAnnotationKind::arrow;
    case ImageEditTool::rectangle:
        return ImageAnnotationKind::rectangle;
    case ImageEditTool::pen:
        return ImageAnnotationKind::pen;
    case ImageEditTool::highlight:
        return ImageAnnotationKind::highlight;
    case ImageEditTool::mosaic:
        return ImageAnnotationKind::mosaic;
    case ImageEditTool::text:
        return ImageAnnotationKind::text;
    case ImageEditTool::crop:
        // Cropping changes the image's frame and leaves no mark.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace tolvane
