#pragma once

// Golden cases of font widths: simple and composite fonts, and the standard
// fonts read through the installed URW base fonts. Included by the C-locale
// test and by the German-locale test.
#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfcodepage.h"
#include "app/pdfedit/pdffontmetrics.h"
#include "app/pdfedit/pdfreaderror.h"
#include "tests/app/pdfedit/pdfcontentcases.h"
#include "tests/app/pdfedit/pdftestfiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tolvane::pdfcontenttest {

struct MetricsRow
{
    const char *name;
    QByteArray font; // the font dictionary; object 2 of the file is << /MissingWidth 77 >>, 3 is [500 600]
    std::vector<std::pair<qint64, double>> widths; // code, expected width
    std::string fontName = {};
    int codeSize = 1;
    std::optional<PDFReadErrorCase> error = std::nullopt;
};

class PDFFontWidths : public testing::TestWithParam<MetricsRow>
{
};

TEST_P(PDFFontWidths, FollowTheFontsOwnRules)
{
    const MetricsRow &row = GetParam();
    PDFByteDocument document(pdftest::buildFile({ "<< /Type /Catalog >>", "<< /MissingWidth 77 >>", "[500 600]" }));
    PDFScanner scanner(row.font);
    const PDFToken font = scanner.parseObject();
    std::optional<PDFFontMetrics> metrics;
    EXPECT_EQ(errorOf([&] { metrics.emplace(font, document); }), row.error);
    if (row.error)
        return;
    EXPECT_EQ(metrics->name.toStdString(), row.fontName);
    EXPECT_EQ(metrics->codeSize, row.codeSize);
    for (const auto &[code, width] : row.widths) {
        SCOPED_TRACE(code);
        EXPECT_EQ(metrics->width(code), width);
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, PDFFontWidths,
    testing::Values(MetricsRow { "subsetPrefixDropped", "<< /BaseFont /ABCDEF+Helvetica-Bold /FirstChar 0 /Widths [] >>", {}, "Helvetica-Bold" },
        MetricsRow { "onlyFirstPlusSplits", "<< /BaseFont /A+B+C /FirstChar 0 /Widths [] >>", {}, "B+C" },
        MetricsRow { "leadingPlus", "<< /BaseFont /+X /FirstChar 0 /Widths [] >>", {}, "X" },
        MetricsRow { "noBaseFontWithWidths", "<< /FirstChar 0 /Widths [] >>", { { 5, 0 } }, "" },
        MetricsRow { "simpleWidths", "<< /FirstChar 32 /Widths [250 333] >>", { { 32, 250 }, { 33, 333 }, { 34, 0 }, { 31, 0 } } },
        MetricsRow { "missingWidth", "<< /FirstChar 32 /Widths [250 333] /FontDescriptor 2 0 R >>", { { 34, 77 }, { 32, 250 } } },
        MetricsRow { "missingWidthNotNumber", "<< /FirstChar 32 /Widths [250] /FontDescriptor << /MissingWidth /x >> >>", { { 34, 0 } } },
        MetricsRow { "widthsByReference", "<< /FirstChar 65 /Widths 3 0 R >>", { { 65, 500 }, { 66, 600 } } },
        MetricsRow { "widthNotNumber", "<< /FirstChar 65 /Widths [500 /x 700] >>", { { 65, 500 }, { 66, 0 }, { 67, 700 } } },
        MetricsRow { "firstCharTooLarge", "<< /FirstChar 300 /Widths [1] >>", {}, "", 1, PDFReadErrorCase::invalidFont },
        MetricsRow { "firstCharMissing", "<< /Widths [1] >>", {}, "", 1, PDFReadErrorCase::invalidFont },
        MetricsRow { "firstCharReference", "<< /FirstChar 2 0 R /Widths [1] >>", {}, "", 1, PDFReadErrorCase::invalidFont },
        MetricsRow { "noWidthsNoName", "<< /Subtype /TrueType >>", {}, "", 1, PDFReadErrorCase::invalidFont },
        MetricsRow { "helveticaWinAnsi", "<< /BaseFont /Helvetica >>", { { 'W', 944 }, { ' ', 278 }, { 0x8E, 611 }, { 0x81, 0 }, { 300, 0 } }, "Helvetica" },
        MetricsRow { "helveticaMacRoman", "<< /BaseFont /Helvetica /Encoding /MacRomanEncoding >>", { { 0x8E, 556 }, { 'W', 944 } }, "Helvetica" },
        MetricsRow { "timesBold", "<< /BaseFont /Times-Bold >>", { { 'W', 1000 }, { 'a', 500 } }, "Times-Bold" },
        MetricsRow { "courierOblique", "<< /BaseFont /Courier-Oblique >>", { { 'W', 600 }, { 'i', 600 } }, "Courier-Oblique" },
        MetricsRow { "explicitWidthWins", "<< /BaseFont /Helvetica /FirstChar 87 /Widths [1] >>", { { 'W', 1 }, { 'X', 0 } }, "Helvetica" },
        MetricsRow { "unknownInstalledFontHasNoGlyphs", "<< /BaseFont /NoSuchFontAnywhere >>", { { 'W', 0 } }, "NoSuchFontAnywhere" },
        MetricsRow { "typeZeroW", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [1 [500 600] 10 20 300] /DW 700 >>] >>",
            { { 1, 500 }, { 2, 600 }, { 15, 300 }, { 21, 700 }, { 10, 300 }, { 20, 300 } }, "", 2 },
        MetricsRow {
            "typeZeroNoDW", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [10 20 300] >>] >>", { { 21, 1000 }, { 9, 1000 } }, "", 2 },
        MetricsRow { "typeZeroNotNumberRemoves", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [5 [500 /x 700] 4 8 9] >>] >>",
            { { 5, 500 }, { 6, 9 }, { 7, 700 } }, "", 2 },
        MetricsRow {
            "typeZeroLaterReplaces", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [5 [100] 5 [200]] >>] >>", { { 5, 200 } }, "", 2 },
        MetricsRow {
            "typeZeroLaterRemoves", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [5 [100] 5 [/x]] /DW 3 >>] >>", { { 5, 3 } }, "", 2 },
        MetricsRow { "explicitBeatsEarlierRange", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [1 9 300 5 [100]] >>] >>",
            { { 5, 100 }, { 6, 300 } }, "", 2 },
        MetricsRow { "typeZeroArrayByReference", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [7 3 0 R] >>] >>",
            { { 7, 500 }, { 8, 600 } }, "", 2 },
        MetricsRow { "vertical", "<< /Subtype /Type0 /Encoding /Identity-V /DescendantFonts [<< >>] >>", {}, "", 2, PDFReadErrorCase::invalidFont },
        MetricsRow { "noEncoding", "<< /Subtype /Type0 /DescendantFonts [<< >>] >>", {}, "", 2, PDFReadErrorCase::invalidFont },
        MetricsRow { "emptyDescendants", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [] >>", {}, "", 2, PDFReadErrorCase::invalidFont },
        MetricsRow { "rangeEndBelowStart", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [10 5 300] >>] >>", {}, "", 2,
            PDFReadErrorCase::invalidFont },
        MetricsRow { "codePastLimit", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [70000 [500]] >>] >>", {}, "", 2,
            PDFReadErrorCase::invalidFont },
        MetricsRow {
            "lastElementStarts", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [1] >>] >>", {}, "", 2, PDFReadErrorCase::invalidFont },
        MetricsRow {
            "rangeWithoutWidth", "<< /Subtype /Type0 /Encoding /Identity-H /DescendantFonts [<< /W [1 2] >>] >>", {}, "", 2, PDFReadErrorCase::invalidFont },
        MetricsRow { "unresolvableEntry", "<< /Subtype /Type0 /Encoding 9 0 R >>", {}, "", 2, PDFReadErrorCase::invalidReference }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PDFCodePages, DecodeFixedTables)
{
    EXPECT_EQ(pdfDecodeByte(PDFTextEncoding::windows1252, 0x8E), u'\u017D');
    EXPECT_EQ(pdfDecodeByte(PDFTextEncoding::windows1252, 0x80), u'\u20AC');
    EXPECT_EQ(pdfDecodeByte(PDFTextEncoding::windows1252, 0xE9), u'\u00E9');
    for (const unsigned char undefined : { 0x81, 0x8D, 0x8F, 0x90, 0x9D })
        EXPECT_FALSE(pdfDecodeByte(PDFTextEncoding::windows1252, undefined)) << int(undefined);
    EXPECT_EQ(pdfDecodeByte(PDFTextEncoding::macRoman, 0x8E), u'\u00E9');
    EXPECT_EQ(pdfDecodeByte(PDFTextEncoding::macRoman, 0xDB), u'\u20AC');
    EXPECT_EQ(pdfDecodeByte(PDFTextEncoding::macRoman, 0xFF), u'\u02C7');
    EXPECT_EQ(pdfDecodeByte(PDFTextEncoding::macRoman, 'A'), u'A');
}

} // namespace tolvane::pdfcontenttest
