#pragma once

// Golden cases of the content-stream layer: the operation reader, inline
// images and the text-operation scan. Included by the C-locale test and by
// the German-locale test, which must give the same results.
#include "app/pdfedit/pdfinflate.h"
#include "app/pdfedit/pdfoperation.h"
#include "app/pdfedit/pdfreaderror.h"
#include "app/pdfedit/pdfscanner.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>

namespace tolvane::pdfcontenttest {

inline std::optional<PDFReadErrorCase> errorOf(auto &&work)
{
    try {
        work();
    } catch (const PDFReadError &error) {
        return error.errorCase();
    }
    return std::nullopt;
}

// Each operation as "name(operand kinds)@start-end", joined by spaces.
inline std::string operationsOf(const QByteArray &content)
{
    PDFScanner scanner(content, 0, false);
    std::string out;
    while (const std::optional<PDFOperation> operation = scanner.nextOperation()) {
        if (!out.empty())
            out += ' ';
        out += operation->name.toStdString() + '(';
        for (const PDFToken &operand : operation->operands)
            out += "wnsadr"[int(operand.kind)];
        out += ")@" + std::to_string(operation->start) + '-' + std::to_string(operation->end);
    }
    return out;
}

struct OperationRow
{
    const char *name;
    QByteArray content;
    std::string expected;
    std::optional<PDFReadErrorCase> error = std::nullopt;
};

class PDFOperationReader : public testing::TestWithParam<OperationRow>
{
};

TEST_P(PDFOperationReader, ReadsOperationsWithTheirRanges)
{
    const OperationRow &row = GetParam();
    std::string got;
    EXPECT_EQ(errorOf([&] { got = operationsOf(row.content); }), row.error);
    if (!row.error) {
        EXPECT_EQ(got, row.expected);
    }
}

const QByteArray grayImage = QByteArray("BI /W 2 /H 2 /BPC 8 /CS /G ID ")
    + QByteArray("\x01"
                 "EI\x02",
        4)
    + " EI";

INSTANTIATE_TEST_SUITE_P(Streams, PDFOperationReader,
    testing::Values(OperationRow { "rectangle", "0 0 612 792 re f", "re(wwww)@0-14 f()@15-16" },
        OperationRow { "markedContent", "/Span <</ActualText (x)>> BDC", "BDC(nd)@0-29" }, OperationRow { "sixOperands", "1 0 0 1 0 0 cm", "cm(wwwwww)@0-14" },
        OperationRow { "keywordIsOperator", "true", "true()@0-4" }, OperationRow { "nullEndsOperation", "1 null 2", "null(w)@0-6" },
        OperationRow { "infinityIsOperator", "1 inf", "inf(w)@0-5" }, OperationRow { "referenceIsOperation", "1 0 R", "R(ww)@0-5" },
        OperationRow { "leftoverOperandsDropped", "q 1 2 (x)", "q()@0-1" }, OperationRow { "commentsPassed", "% a\rq %b\n Q", "q()@4-5 Q()@10-11" },
        OperationRow { "exponentIsNumber", "1e2 .5 -3. Tz", "Tz(www)@0-13" }, OperationRow { "arrayAndString", "[(a) -2 <41>] TJ", "TJ(a)@0-16" },
        OperationRow { "unbalancedString", "(abc Tj", "", PDFReadErrorCase::syntax },
        OperationRow { "danglingDictionary", "<< /A 1 BDC", "", PDFReadErrorCase::syntax },
        OperationRow { "inlineImageOneOperation", "q " + grayImage + " Q", "q()@0-1 BI()@2-39 Q()@40-41" }),
    [](const auto &info) { return std::string(info.param.name); });

struct NumberRow
{
    PDFToken::Kind kind;
    QByteArray text;
    std::optional<double> expected;
};

TEST(PDFNumberValue, ReadsCLocaleLiteralsOnly)
{
    const NumberRow rows[] = {
        { PDFToken::Kind::word, "12.5", 12.5 },
        { PDFToken::Kind::word, "-.5", -0.5 },
        { PDFToken::Kind::word, "+3", 3 },
        { PDFToken::Kind::word, "4.", 4 },
        { PDFToken::Kind::word, "1e3", 1000 },
        { PDFToken::Kind::word, "12,5", std::nullopt },
        { PDFToken::Kind::word, "1.5x", std::nullopt },
        { PDFToken::Kind::word, "inf", std::nullopt },
        { PDFToken::Kind::word, "nan", std::nullopt },
        { PDFToken::Kind::word, "1e999", std::nullopt },
        { PDFToken::Kind::word, "-", std::nullopt },
        { PDFToken::Kind::name, "12", std::nullopt },
        { PDFToken::Kind::string, "12", std::nullopt },
    };
    for (const NumberRow &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        PDFToken token;
        token.kind = row.kind;
        token.text = row.text;
        EXPECT_EQ(token.numberValue(), row.expected);
    }
}

TEST(PDFAffineTransform, ReadsSixNumbersAndAppliesLeftFirst)
{
    PDFScanner scanner("2 0 0 2 10 20 cm 0 1 -1 0 0 0 cm 1 2 cm", 0, false);
    const PDFAffine scale = affineTransform(scanner.nextOperation()->operands);
    const PDFAffine turn = affineTransform(scanner.nextOperation()->operands);
    EXPECT_EQ(scale, (PDFAffine { 2, 0, 0, 2, 10, 20 }));
    // Scale first, then turn: (1, 0) -> (12, 20) -> (-20, 12).
    EXPECT_EQ((scale * turn).map(1, 0), QPointF(-20, 12));
    EXPECT_EQ(scale.translated(1, 1).map(0, 0), QPointF(12, 22));
    const std::vector<PDFToken> two = scanner.nextOperation()->operands;
    EXPECT_EQ(errorOf([&] { affineTransform(two); }), PDFReadErrorCase::syntax);
}

struct ImageRow
{
    const char *name;
    QByteArray image; // from "BI" on
    qsizetype end = -1; // just past "EI"
    std::optional<PDFReadErrorCase> error = std::nullopt;
};

class PDFInlineImage : public testing::TestWithParam<ImageRow>
{
};

TEST_P(PDFInlineImage, EndsJustPastEI)
{
    const ImageRow &row = GetParam();
    const QByteArray content = row.image + "\nQ";
    PDFScanner scanner(content, 0, false);
    std::optional<PDFOperation> operation;
    EXPECT_EQ(errorOf([&] { operation = scanner.nextOperation(); }), row.error);
    if (row.error)
        return;
    ASSERT_TRUE(operation);
    EXPECT_EQ(operation->name, "BI");
    EXPECT_EQ(operation->end, row.end);
    const std::optional<PDFOperation> next = scanner.nextOperation();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->name, "Q");
}

inline QByteArray flateImage()
{
    const QByteArray packed = *zlibCompress(QByteArray(300, 'E') + "EI");
    return "BI /W 10 /H 10 /CS /RGB /BPC 8 /F /Fl ID\n" + packed + " EI";
}

inline QByteArray jpegImage()
{
    // SOI, an APP0 segment holding the bytes EI, scan data with a stuffed FF, EOI.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x04"
                          "EI"
                          "\x12\xFF\x00\x34\xFF\xD9",
        14);
    return "BI /W 1 /H 1 /CS /G /BPC 8 /F /DCT ID " + jpeg + " EI";
}

INSTANTIATE_TEST_SUITE_P(Images, PDFInlineImage,
    testing::Values(ImageRow { "grayDataHoldsEI", grayImage, 37 },
        ImageRow { "rgbNeedsTwelveBytes", "BI /W 2 /H 2 /BPC 8 /CS /RGB ID " + QByteArray(12, 'x') + " EI", 47 },
        ImageRow { "rgbTooShort", "BI /W 2 /H 2 /BPC 8 /CS /RGB ID " + QByteArray(4, 'x') + " EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "maskOneBytePerRow", "BI /W 2 /H 2 /IM true ID xy EI", 30 },
        ImageRow { "maskIgnoresColourSpace", "BI /W 2 /H 2 /IM true /CS /ICCBased ID xy EI", 44 },
        ImageRow { "fullNames", "BI /Width 2 /Height 1 /BitsPerComponent 4 /ColorSpace /DeviceCMYK ID abcd EI", 76 },
        ImageRow { "abbreviationWins", "BI /W 1 /Width 4 /H 1 /BPC 8 /CS /G ID x EI", 43 },
        ImageRow { "indexedArray", "BI /W 3 /H 1 /BPC 8 /CS [/I /RGB 1 <00>] ID abc EI", 50 },
        ImageRow { "iccBased", "BI /W 2 /H 2 /BPC 8 /CS /ICCBased ID abcd EI", -1, PDFReadErrorCase::unsupportedStream },
        ImageRow { "namedColourSpace", "BI /W 2 /H 2 /BPC 8 /CS /CS0 ID abcd EI", -1, PDFReadErrorCase::unsupportedStream },
        ImageRow { "noColourSpace", "BI /W 2 /H 2 /BPC 8 ID abcd EI", -1, PDFReadErrorCase::unsupportedStream },
        ImageRow { "zeroWidth", "BI /W 0 /H 2 /BPC 8 /CS /G ID abcd EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "bitsOutOfRange", "BI /W 1 /H 1 /BPC 17 /CS /G ID abcd EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "realWidth", "BI /W 1.0 /H 1 /BPC 8 /CS /G ID a EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "missingHeight", "BI /W 1 /BPC 8 /CS /G ID a EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "hugeWidthNoOverflow", "BI /W 144115188075855871 /H 1 /BPC 16 /CS /CMYK ID a EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "widthPastLimit", "BI /W 144115188075855872 /H 1 /BPC 1 /CS /G ID a EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "hugeHeight", "BI /W 1 /H 9223372036854775807 /BPC 8 /CS /G ID a EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "crLfAfterID", "BI /W 1 /H 1 /BPC 8 /CS /G ID\r\n\n EI", 35 },
        ImageRow { "dataRightAfterID", "BI /W 1 /H 1 /BPC 8 /CS /G IDx EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "noIDAtAll", "BI /W 1 /H 1 5 x EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "explicitLengthWithFilter", "BI /L 10 /F /LZW ID 0123456789 EI", 33 },
        ImageRow { "realLengthPassedOver", "BI /L 10.0 /W 1 /H 1 /BPC 8 /CS /G ID x EI", 42 },
        ImageRow { "negativeLength", "BI /L -1 ID x EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "lengthPastEnd", "BI /L 99 ID x EI", -1, PDFReadErrorCase::syntax }, ImageRow { "hexEndsAtBracket", "BI /F /AHx ID 41 42> EI", 23 },
        ImageRow { "hexWithoutEnd", "BI /F /AHx ID 41 42 EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "ascii85ChainEndsAtMarker", "BI /F [/A85 /Fl] ID 9jqo^~> EI", 30 },
        ImageRow { "ascii85WithoutEnd", "BI /F /A85 ID 9jqo^ EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "runLength", "BI /F /RL ID " + QByteArray("\x01\x41\x42\x80", 4) + " EI", 20 },
        ImageRow { "runLengthRepeat", "BI /F /RunLengthDecode ID " + QByteArray("\xFE\x41\x80", 3) + " EI", 32 },
        ImageRow { "runLengthWithoutEnd", "BI /F /RL ID " + QByteArray("\x01\x41\x42", 3) + " EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "lzwUnsupported", "BI /F /LZW ID x EI", -1, PDFReadErrorCase::unsupportedStream },
        ImageRow { "filterNumber", "BI /F 3 ID x EI", -1, PDFReadErrorCase::unsupportedStream },
        ImageRow { "flateEndsWhereInflaterStops", flateImage(), flateImage().size() },
        ImageRow { "flateBroken", "BI /F /Fl ID xxxxxx EI", -1, PDFReadErrorCase::compression },
        ImageRow { "jpegSegmentsSkipped", jpegImage(), jpegImage().size() },
        ImageRow { "jpegBroken", "BI /F /DCT ID \xFF\xD8\xFF\xE0\x00\x40 EI", -1, PDFReadErrorCase::syntax },
        ImageRow { "noSpaceBeforeEI", "BI /W 1 /H 1 /BPC 8 /CS /G ID xEI", -1, PDFReadErrorCase::syntax },
        ImageRow { "notEI", "BI /W 1 /H 1 /BPC 8 /CS /G ID x EIQ", -1, PDFReadErrorCase::syntax },
        ImageRow { "endsAfterData", "BI /W 1 /H 1 /BPC 8 /CS /G ID x", -1, PDFReadErrorCase::syntax }),
    [](const auto &info) { return std::string(info.param.name); });

// The shown texts, their ranges, the ActualText ranges and the spacings of one stream.
inline std::string scanOf(const QByteArray &content)
{
    const PDFTextOperations scan = PDFContentStreamEraser::textOperations(content);
    std::string out;
    for (std::size_t i = 0; i < scan.texts.size(); ++i) {
        char spacing[64];
        const auto written = std::to_chars(spacing, spacing + sizeof spacing, scan.spacings[i].second);
        *written.ptr = 0;
        out += scan.texts[i].toStdString() + '@' + std::to_string(scan.ranges[i].start) + '-' + std::to_string(scan.ranges[i].end) + '#'
            + std::to_string(scan.spacings[i].first) + '~' + spacing + ' ';
    }
    for (const auto &[index, range] : scan.actualTexts)
        out += "A" + std::to_string(index) + '=' + std::to_string(range.start) + '-' + std::to_string(range.end) + ' ';
    return out;
}

struct ScanRow
{
    const char *name;
    QByteArray content;
    std::string expected;
    std::optional<PDFReadErrorCase> error = std::nullopt;
};

class PDFTextOperationScan : public testing::TestWithParam<ScanRow>
{
};

TEST_P(PDFTextOperationScan, ListsShownTexts)
{
    const ScanRow &row = GetParam();
    std::string got;
    EXPECT_EQ(errorOf([&] { got = scanOf(row.content); }), row.error);
    if (!row.error) {
        EXPECT_EQ(got, row.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, PDFTextOperationScan,
    testing::Values(ScanRow { "arrayConcatenated", "BT [(A) 120 (B)] TJ ET", "AB@3-19#0~0 " }, ScanRow { "emptyTextCounted", "() Tj (x) Tj", "x@6-12#1~0 " },
        ScanRow { "allFourOperators", "BT (a) Tj [(b)] TJ (c) ' 1 2 (d) \" ET", "a@3-9#0~0 b@10-18#1~0 c@19-24#2~0 d@25-34#3~2 " },
        ScanRow { "quotationWrongCountKeepsSpacing", "3 Tc 1 (d) \" ", "d@5-12#0~3 " },
        ScanRow { "spacingScaled", "2 Tc BT 2 0 0 2 0 0 Tm (x) Tj", "x@23-29#0~4 " },
        ScanRow { "spacingHalfScale", "2 Tc 50 Tz BT 2 0 0 2 0 0 Tm (x) Tj", "x@29-35#0~2 " },
        ScanRow { "ctmCounts", "2 Tc 3 0 0 3 0 0 cm BT (x) Tj", "x@23-29#0~6 " },
        ScanRow { "restoredByQ", "q 2 Tc 50 Tz 3 0 0 3 0 0 cm Q BT (x) Tj", "x@33-39#0~0 " },
        ScanRow { "unbalancedQIgnored", "Q 1 Tc BT (x) Tj", "x@10-16#0~1 " }, ScanRow { "badTcIsZero", "2 Tc /x Tc BT (x) Tj", "x@14-20#0~0 " },
        ScanRow { "badTzIsOne", "2 Tc 50 Tz Tz BT (x) Tj", "x@17-23#0~2 " },
        ScanRow { "actualTextOne", "/Span <</ActualText (hi)>> BDC BT (x) Tj ET EMC", "x@34-40#0~0 A0=20-24 " },
        ScanRow { "actualTextTwo", "/Span <</ActualText (hi)>> BDC BT (x) Tj (y) Tj ET EMC", "x@34-40#0~0 y@41-47#1~0 " },
        ScanRow { "actualTextHexString", "(a) Tj /Span <</ActualText <FEFF>>> BDC (x) Tj EMC", "a@0-6#0~0 x@40-46#1~0 A1=27-33 " },
        ScanRow { "actualTextNotString", "/Span <</ActualText 5>> BDC (x) Tj EMC", "x@28-34#0~0 " },
        ScanRow { "namedPropertiesNotLooked", "/Span /P0 BDC (x) Tj EMC", "x@14-20#0~0 " },
        ScanRow { "nestedMarkedContent", "/Span <</ActualText (o)>> BDC /X BMC (x) Tj EMC EMC", "x@37-43#0~0 A0=20-23 " },
        ScanRow { "strayEMCIgnored", "EMC (x) Tj", "x@4-10#0~0 " }, ScanRow { "noOperands", "BT Tj ET", "", PDFReadErrorCase::syntax },
        ScanRow { "badMatrix", "1 0 0 1 0 cm", "", PDFReadErrorCase::syntax }, ScanRow { "badTm", "BT 1 0 0 1 0 /x Tm", "", PDFReadErrorCase::syntax },
        ScanRow { "numberShownIsEmpty", "5 Tj (x) Tj", "x@5-11#1~0 " },
        ScanRow { "inlineImagePassed", "BI /W 1 /H 1 /BPC 8 /CS /G ID T EI (x) Tj", "x@35-41#0~0 " }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace tolvane::pdfcontenttest
