/*
 * Checks the export format enum against one table of expected properties. The first test walks the
 * table and the public list of formats side by side, so their order counts too, and the second
 * feeds near misses to the parser.
 */
#include "core/imaging/imageexportformat.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct FormatRow
{
    ImageExportFormat format;
    const char *raw;
    const char *displayName;
    const char *extension;
    const char *mimeType;
    bool quality;
};

const FormatRow formatRows[] = {
    { ImageExportFormat::png, "png", "PNG", "png", "image/png", false },
    { ImageExportFormat::jpeg, "jpeg", "JPEG", "jpg", "image/jpeg", true },
    { ImageExportFormat::heic, "heic", "HEIC", "heic", "image/heic", true },
    { ImageExportFormat::tiff, "tiff", "TIFF", "tiff", "image/tiff", false },
};

TEST(ImageExportFormat, CasesCarryTheirPropertiesInOrder)
{
    // The loop indexes formatRows by the position in the other list, so unequal lengths have to
    // end the test here.
    ASSERT_EQ(std::size(formatRows), allImageExportFormats.size());
    for (size_t i = 0; i < allImageExportFormats.size(); ++i) {
        const FormatRow &row = formatRows[i];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(allImageExportFormats[i], row.format);
        EXPECT_EQ(toRaw(row.format), QLatin1String(row.raw));
        EXPECT_EQ(id(row.format), QLatin1String(row.raw));
        EXPECT_EQ(displayName(row.format), QLatin1String(row.displayName));
        EXPECT_EQ(fileExtension(row.format), QLatin1String(row.extension));
        EXPECT_EQ(utType(row.format), QLatin1String(row.mimeType));
        EXPECT_EQ(supportsQuality(row.format), row.quality);
        EXPECT_EQ(imageExportFormatFromRaw(QString::fromLatin1(row.raw)), row.format);
        // A format hashes like its raw string under the same seed.
        EXPECT_EQ(qHash(row.format, 7), qHash(QString::fromLatin1(row.raw), 7));
    }
}

TEST(ImageExportFormat, RawValuesMatchExactly)
{
    // An extension (jpg) and a display name (PNG) are no raw values, and case and blanks are not
    // forgiven.
    for (const char *raw : { "jpg", "PNG", "Jpeg", "", " png", "tif" }) {
        SCOPED_TRACE(raw);
        EXPECT_FALSE(imageExportFormatFromRaw(QString::fromLatin1(raw)));
    }
}

} // namespace
