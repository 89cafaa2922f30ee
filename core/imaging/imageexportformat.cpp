/*
 * Maps each export format to its raw value, display name, file extension and MIME type through
 * four parallel tables, and matches raw text back to a format. The tables list their entries in
 * the enumerators' own order, so a new format needs an entry at the same position in each.
 */
#include "core/imaging/imageexportformat.h"

#include "core/base/rawvalue.h"

#include <string_view>

namespace tolvane {

namespace {

constexpr std::array<std::string_view, 4> rawValues = { "png", "jpeg", "heic", "tiff" };
constexpr std::array<std::string_view, 4> displayNames = { "PNG", "JPEG", "HEIC", "TIFF" };
// JPEG alone differs from its raw value here ("jpg" against "jpeg"), so an extension can't replace
// a raw value.
constexpr std::array<std::string_view, 4> extensions = { "png", "jpg", "heic", "tiff" };
constexpr std::array<std::string_view, 4> mimeTypes = { "image/png", "image/jpeg", "image/heic", "image/tiff" };

} // namespace

QString toRaw(ImageExportFormat format)
{
    return rawvalue::text(rawValues, format);
}

std::optional<ImageExportFormat> imageExportFormatFromRaw(QStringView raw)
{
    return rawvalue::match<ImageExportFormat>(rawValues, raw);
}

QString displayName(ImageExportFormat format)
{
    return rawvalue::text(displayNames, format);
}

QString fileExtension(ImageExportFormat format)
{
    return rawvalue::text(extensions, format);
}

QString utType(ImageExportFormat format)
{
    return rawvalue::text(mimeTypes, format);
}

bool supportsQuality(ImageExportFormat format)
{
    return format == ImageExportFormat::jpeg || format == ImageExportFormat::heic;
}

} // namespace tolvane
