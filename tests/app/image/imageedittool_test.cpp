/*
 * Pins the strings, title keys, symbol name and annotation kinds tied to the image edit tools. One
 * table in picker order drives the round trip between tool and raw string; the other tests check
 * single values.
 */
#include "app/image/imageedittool.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(ImageEditTool, RawValuesRoundTripInPickerOrder)
{
    const char *expected[] = { "arrow", "rectangle", "pen", "highlight", "mosaic", "text", "crop" };
    // The loop below indexes expected by the tool count, so a differing size has to end the test
    // before it reads past the array.
    ASSERT_EQ(allImageEditTools.size(), std::size(expected));
    for (std::size_t i = 0; i < allImageEditTools.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        const ImageEditTool tool = allImageEditTools[i];
        EXPECT_EQ(toRaw(tool), QLatin1String(expected[i]));
        EXPECT_EQ(imageEditToolFromRaw(toRaw(tool)), tool);
        EXPECT_EQ(titleKey(tool), QStringLiteral("edit.tool.") + QLatin1String(expected[i]));
    }
    EXPECT_EQ(allImageEditTools.back(), ImageEditTool::crop);
}

TEST(ImageEditTool, OtherSpellingsGiveNoTool)
{
    // Matching is exact: letter case, a trailing blank or line end and the empty string all count.
    for (const char *raw : { "Arrow", "", "arrow ", "crop\n", "eraser" }) {
        SCOPED_TRACE(raw);
        EXPECT_FALSE(imageEditToolFromRaw(QString::fromLatin1(raw)));
    }
}

TEST(ImageEditTool, TheMarkingToolsDrawTheirKindAndCropNone)
{
    EXPECT_EQ(annotationKind(ImageEditTool::highlight), ImageAnnotationKind::highlight);
    EXPECT_EQ(annotationKind(ImageEditTool::text), ImageAnnotationKind::text);
    EXPECT_FALSE(annotationKind(ImageEditTool::crop));
    EXPECT_EQ(symbolName(ImageEditTool::mosaic), QStringLiteral("squareshape.split.3x3"));
}

} // namespace
} // namespace tolvane
