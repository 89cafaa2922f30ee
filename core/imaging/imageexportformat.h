#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tolvane {

// The formats an edited image can be exported to.
enum class ImageExportFormat { png, jpeg, heic, tiff };

inline constexpr std::array<ImageExportFormat, 4> allImageExportFormats = {
    ImageExportFormat::png,
    ImageExportFormat::jpeg,
    ImageExportFormat::heic,
    ImageExportFormat::tiff,
};

// Raw value and id: "png", "jpeg", "heic", "tiff".
QString toRaw(ImageExportFormat format);
// Exact, case-sensitive match of a raw value ("jpg" is not one).
std::optional<ImageExportFormat> imageExportFormatFromRaw(QStringView raw);

inline QString id(ImageExportFormat format)
{
    return toRaw(format);
}
// Hashes as the raw value does.
inline size_t qHash(ImageExportFormat format, size_t seed = 0)
{
    return qHash(toRaw(format), seed);
}

// "PNG", "JPEG", "HEIC", "TIFF".
QString displayName(ImageExportFormat format);
// "png", "jpg", "heic", "tiff".
QString fileExtension(ImageExportFormat format);
// The format's MIME type name, as the shared MIME database spells it.
QString utType(ImageExportFormat format);
// True for the lossy formats, JPEG and HEIC.
bool supportsQuality(ImageExportFormat format);

} // namespace tolvane
