#pragma once

// Golden cases of font widths and of the glyph eraser, over one small file
// with simple, composite and standard fonts and several forms. Included by
// the C-locale test and by the German-locale test.
#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfcontentstreameraser.h"
#include "app/pdfedit/pdffontmetrics.h"
#include "app/pdfedit/pdfreaderror.h"
#include "tests/app/pdfedit/pdffontcases.h"
#include "tests/app/pdfedit/pdftestfiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tolvane::pdfcontenttest {

// Widths from 32 on: 250 for the space, 222 for "l", 500 for the rest.
inline QByteArray simpleWidths()
{
    QByteArray widths = "[";
    for (int code = 32; code <= 122; ++code)
        widths += code == 32 ? "250 " : code == 'l' ? "222 " : "500 ";
    return widths + "]";
}

inline QByteArray formBody(const QByteArray &entries, const QByteArray &content)
{
    return pdftest::streamBody("/Type /XObject /Subtype /Form /BBox [0 0 100 100] " + entries, content);
}

// Object 2 is the page resources, 3 resources whose XObject names collide with
// the first copy's name (the file's Size is 15).
inline QByteArray eraseFile()
{
    return pdftest::buildFile({
        "<< /Type /Catalog >>",
        "<< /Font << /F1 4 0 R /F2 5 0 R /F3 7 0 R >> /XObject << /Fm1 8 0 R /Fm2 9 0 R /Self 10 0 R /Im 11 0 R /Loop 12 0 R >> "
        "/Properties << /P0 13 0 R >> >>",
        "<< /Font << /F1 4 0 R >> /XObject << /Fm1 8 0 R /Glim15 8 0 R /Glim15_ 8 0 R >> >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /ABCDEF+Test /FirstChar 32 /Widths " + simpleWidths() + " >>",
        "<< /Type /Font /Subtype /Type0 /BaseFont /Uni /Encoding /Identity-H /DescendantFonts [6 0 R] >>",
        "<< /Type /Font /Subtype /CIDFontType2 /W [1 [500 600] 10 20 300] >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        formBody("/Resources << /Font << /F1 4 0 R >> >>", "BT /F1 10 Tf (ab) Tj ET"),
        formBody("/Matrix [2 0 0 2 0 0] /Resources << /XObject << /Fm1 8 0 R >> >>", "/Fm1 Do"),
        formBody("/Resources << /XObject << /Self 10 0 R >> >>", "/Self Do"),
        pdftest::streamBody("/Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8", "x"),
        formBody("/Resources << /XObject << /Next 14 0 R >> >>", "/Next Do"),
        "<< /ActualText (Hi) /MCID 0 >>",
        formBody("/Resources << /XObject << /Next 12 0 R >> >>", "/Next Do"),
    });
}

struct EraseRow
{
    const char *name;
    QByteArray content;
    QRectF target;
    QByteArray expected; // the rewritten content
    int count = 0;
    std::string style = {}; // "font size rotation spacing", empty for none
    std::optional<PDFReadErrorCase> error = std::nullopt;
    int resourcesObject = 2;
    QHash<qsizetype, double> sourceSpacing = {};
};

inline std::string styleText(const std::optional<PDFContentStreamEraser::Style> &style)
{
    if (!style)
        return {};
    char buffer[128];
    std::string out = style->font.toStdString() + ' ';
    for (const double value : { style->size, double(style->rotation), style->spacing }) {
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        out += std::string(buffer, written.ptr) + ' ';
    }
    out.pop_back();
    return out;
}

struct EraseOutcome
{
    QByteArray content;
    std::optional<QByteArray> resources;
    PDFContentStreamEraser::Edit edit;
};

inline EraseOutcome eraseIn(
    PDFByteDocument &document, const QByteArray &content, const QRectF &target, int resourcesObject = 2, const QHash<qsizetype, double> &sourceSpacing = {})
{
    PDFToken reference;
    reference.kind = PDFToken::Kind::ref;
    reference.ref = { resourcesObject, 0 };
    EraseOutcome outcome;
    outcome.edit.target = target;
    outcome.edit.pdf = &document;
    outcome.edit.sourceSpacing = sourceSpacing;
    const std::optional<PDFToken> resources = document.resolve(reference);
    std::tie(outcome.content, outcome.resources) = PDFContentStreamEraser::rewrite(content, resources, {}, outcome.edit);
    return outcome;
}

class PDFEraser : public testing::TestWithParam<EraseRow>
{
};

TEST_P(PDFEraser, RemovesExactlyTheGlyphsUnderTheTarget)
{
    const EraseRow &row = GetParam();
    PDFByteDocument document(eraseFile());
    EraseOutcome outcome;
    EXPECT_EQ(errorOf([&] { outcome = eraseIn(document, row.content, row.target, row.resourcesObject, row.sourceSpacing); }), row.error);
    if (row.error)
        return;
    EXPECT_EQ(outcome.content.toStdString(), row.expected.toStdString());
    EXPECT_EQ(outcome.edit.count, row.count);
    EXPECT_EQ(styleText(outcome.edit.style), row.style);
    EXPECT_EQ(outcome.edit.glyphCenters.empty(), !outcome.edit.style);
    EXPECT_FALSE(outcome.resources);
    EXPECT_TRUE(document.updates().empty());
}

const QRectF everywhere(-1000, -1000, 2000, 2000);

INSTANTIATE_TEST_SUITE_P(Operators, PDFEraser,
    testing::Values(EraseRow { "nothingUnderTarget", "BT /F1 10 Tf (Hello) Tj ET q 1 0 0 1 5 5 cm Q", QRectF(500, 500, 10, 10),
                        "BT /F1 10 Tf (Hello) Tj ET q 1 0 0 1 5 5 cm Q" },
        EraseRow { "helloBothL", "BT /F1 10 Tf 0 0 Td (Hello) Tj ET", QRectF(10, 0, 4.44, 10), "BT /F1 10 Tf 0 0 Td  [ <4865> -444.000000 <6F> ] TJ  ET", 1,
            "Test 10 0 0" },
        EraseRow { "allGlyphsOnlyShift", "BT /F1 12 Tf (AB) Tj ET", everywhere, "BT /F1 12 Tf  [  -1000.000000  ] TJ  ET", 1, "Test 12 0 0" },
        EraseRow { "oneStringOfArray", "BT /F1 10 Tf [(Ab) -250 (cd)] TJ ET", QRectF(14, 0, 2, 10), "BT /F1 10 Tf [(Ab) -250   -500.000000 <64> ] TJ ET", 1,
            "Test 10 0 0" },
        EraseRow {
            "apostrophe", "BT /F1 10 Tf 0 20 Td (x) ' ET", QRectF(0, 20, 10, 10), "BT /F1 10 Tf 0 20 Td  T* [  -500.000000  ] TJ  ET", 1, "Test 10 0 0" },
        EraseRow { "apostropheUsesLeading", "BT /F1 10 Tf 12 TL 0 20 Td (x) ' ET", QRectF(0, 8, 10, 10),
            "BT /F1 10 Tf 12 TL 0 20 Td  T* [  -500.000000  ] TJ  ET", 1, "Test 10 0 0" },
        EraseRow { "quotation", "BT /F1 10 Tf 0 20 Td 2.50 1 (x) \" ET", QRectF(0, 20, 10, 10),
            "BT /F1 10 Tf 0 20 Td  2.50 Tw 1 Tc T* [  -600.000000  ] TJ  ET", 1, "Test 10 0 1" },
        EraseRow { "quotationTwoOperands", "BT /F1 10 Tf 1 (x) \" ET", everywhere, "", 0, {}, PDFReadErrorCase::syntax },
        EraseRow { "quotationNotNumber", "BT /F1 10 Tf /a 1 (x) \" ET", everywhere, "", 0, {}, PDFReadErrorCase::syntax },
        EraseRow {
            "wordSpaceOneByte", "BT /F1 10 Tf 5 Tw (a b) Tj ET", QRectF(14, 0, 2, 10), "BT /F1 10 Tf 5 Tw  [ <6120> -500.000000  ] TJ  ET", 1, "Test 10 0 0" },
        EraseRow { "noWordSpaceTwoBytes", "BT /F2 10 Tf 5 Tw <00200001> Tj ET", QRectF(12, 0, 2, 10), "BT /F2 10 Tf 5 Tw  [ <0020> -500.000000  ] TJ  ET", 1,
            "Uni 10 0 0" },
        EraseRow {
            "compositeRangeWidth", "BT /F2 10 Tf [<000F> <0001>] TJ ET", QRectF(5, 0, 1, 10), "BT /F2 10 Tf [<000F>   -500.000000  ] TJ ET", 1, "Uni 10 0 0" },
        EraseRow {
            "sixDecimals", "BT /F1 7 Tf 0.5 Tc (lA) Tj ET", QRectF(0, 0, 1.5, 10), "BT /F1 7 Tf 0.5 Tc  [  -293.428571 <41> ] TJ  ET", 1, "Test 7 0 0.5" },
        EraseRow { "kerningMovesLaterGlyphs", "BT /F1 10 Tf [(a) -1000 (b)] TJ ET", QRectF(17, 0, 1, 10), "BT /F1 10 Tf [(a) -1000   -500.000000  ] TJ ET", 1,
            "Test 10 0 0" },
        EraseRow {
            "horizontalScale", "BT /F1 10 Tf 50 Tz (ab) Tj ET", QRectF(3, 0, 1, 10), "BT /F1 10 Tf 50 Tz  [ <61> -500.000000  ] TJ  ET", 1, "Test 10 0 0" },
        EraseRow { "riseMovesCentre", "BT /F1 10 Tf 20 Ts (a) Tj ET", QRectF(0, 22, 10, 2), "BT /F1 10 Tf 20 Ts  [  -500.000000  ] TJ  ET", 1, "Test 10 0 0" },
        EraseRow { "ctmScalesSize", "2 0 0 2 0 0 cm BT /F1 10 Tf (a) Tj ET", QRectF(4, 5, 2, 2), "2 0 0 2 0 0 cm BT /F1 10 Tf  [  -500.000000  ] TJ  ET", 1,
            "Test 20 0 0" },
        EraseRow { "restoredByQ", "q 2 0 0 2 0 0 cm Q BT /F1 10 Tf (a) Tj ET", QRectF(4, 5, 2, 2), "q 2 0 0 2 0 0 cm Q BT /F1 10 Tf (a) Tj ET" },
        EraseRow {
            "standardFontAdvances", "BT /F3 10 Tf (W ) Tj ET", QRectF(10, 0, 2, 10), "BT /F3 10 Tf  [ <57> -278.000000  ] TJ  ET", 1, "Helvetica 10 0 0" },
        EraseRow { "sizeZeroErasesNothing", "BT /F1 0 Tf (ab) Tj ET", everywhere, "BT /F1 0 Tf (ab) Tj ET" },
        EraseRow { "scaleZeroErasesNothing", "BT /F1 10 Tf 0 Tz (ab) Tj ET", everywhere, "BT /F1 10 Tf 0 Tz (ab) Tj ET" },
        EraseRow { "negativeSize", "BT /F1 -10 Tf (a) Tj ET", QRectF(-3, -3, 1, 1), "BT /F1 -10 Tf  [  -500.000000  ] TJ  ET", 1, "Test 10 0 0" },
        EraseRow { "oddBytesTwoByteFont", "BT /F2 10 Tf <000100> Tj ET", everywhere, "", 0, {}, PDFReadErrorCase::invalidFont },
        EraseRow { "noFont", "BT (a) Tj ET", everywhere, "", 0, {}, PDFReadErrorCase::invalidFont },
        EraseRow { "unknownFont", "BT /F9 10 Tf ET", everywhere, "", 0, {}, PDFReadErrorCase::invalidFont },
        EraseRow { "tfOperands", "BT /F1 Tf ET", everywhere, "", 0, {}, PDFReadErrorCase::invalidFont },
        EraseRow { "tjAfterET", "BT /F1 10 Tf ET (a) Tj", everywhere, "", 0, {}, PDFReadErrorCase::invalidGraphicsState },
        EraseRow { "tjBeforeBT", "(a) Tj", everywhere, "", 0, {}, PDFReadErrorCase::invalidGraphicsState },
        EraseRow { "tjWithoutOperands", "BT /F1 10 Tf Tj ET", everywhere, "", 0, {}, PDFReadErrorCase::invalidGraphicsState },
        EraseRow { "qWithoutSave", "q Q Q", everywhere, "", 0, {}, PDFReadErrorCase::invalidGraphicsState },
        EraseRow { "unbalancedSaveAccepted", "q q Q", everywhere, "q q Q" },
        EraseRow { "badArrayElement", "BT /F1 10 Tf [(a) /x] TJ ET", QRectF(500, 500, 1, 1), "", 0, {}, PDFReadErrorCase::syntax },
        EraseRow { "badCm", "1 0 0 1 0 cm", everywhere, "", 0, {}, PDFReadErrorCase::syntax },
        EraseRow { "badTd", "BT 1 Td ET", everywhere, "", 0, {}, PDFReadErrorCase::syntax },
        EraseRow { "badTc", "BT /x Tc ET", everywhere, "", 0, {}, PDFReadErrorCase::syntax },
        EraseRow { "missingTz", "BT Tz ET", everywhere, "", 0, {}, PDFReadErrorCase::syntax }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Edges, PDFEraser,
    testing::Values(
        EraseRow { "centreOnLeftBottomEdge", "BT /F1 10 Tf (a) Tj ET", QRectF(2.5, 3, 1, 1), "BT /F1 10 Tf  [  -500.000000  ] TJ  ET", 1, "Test 10 0 0" },
        EraseRow { "centreOnRightTopEdge", "BT /F1 10 Tf (a) Tj ET", QRectF(1.5, 2, 1, 1), "BT /F1 10 Tf (a) Tj ET" },
        EraseRow { "overlapWithoutCentre", "BT /F1 10 Tf (a) Tj ET", QRectF(0, 0, 2, 10), "BT /F1 10 Tf (a) Tj ET" },
        EraseRow {
            "rotation90", "BT /F1 10 Tf 0 1 -1 0 0 0 Tm (a) Tj ET", everywhere, "BT /F1 10 Tf 0 1 -1 0 0 0 Tm  [  -500.000000  ] TJ  ET", 1, "Test 10 90 0" },
        EraseRow { "rotation180", "BT /F1 10 Tf -1 0 0 -1 5 5 Tm (a) Tj ET", everywhere, "BT /F1 10 Tf -1 0 0 -1 5 5 Tm  [  -500.000000  ] TJ  ET", 1,
            "Test 10 180 0" },
        EraseRow {
            "rotation270", "BT /F1 10 Tf 0 -1 1 0 0 0 Tm (a) Tj ET", everywhere, "BT /F1 10 Tf 0 -1 1 0 0 0 Tm  [  -500.000000  ] TJ  ET", 1, "Test 10 270 0" },
        EraseRow { "spacingOfStyleScaled", "BT /F1 10 Tf 2 Tc 50 Tz 2 0 0 2 0 0 Tm (a) Tj ET", everywhere,
            "BT /F1 10 Tf 2 Tc 50 Tz 2 0 0 2 0 0 Tm  [  -700.000000  ] TJ  ET", 1, "Test 20 0 2" },
        EraseRow { "recordedSpacingOverrides", "BT /F1 10 Tf (a) Tj (b) Tj (c) Tj 1 Tc (d) Tj ET", QRectF(16, 0, 2, 10),
            "BT /F1 10 Tf (a) Tj (b) Tj (c) Tj 1 Tc  [  -600.000000  ] TJ  ET", 1, "Test 10 0 0.5", std::nullopt, 2, { { 3, 0.5 } } },
        EraseRow { "recordedSpacingOtherIndex", "BT /F1 10 Tf () Tj 1 Tc (d) Tj ET", everywhere, "BT /F1 10 Tf () Tj 1 Tc  [  -600.000000  ] TJ  ET", 1,
            "Test 10 0 1", std::nullopt, 2, { { 0, 0.5 } } },
        EraseRow { "glyphsInTwoOperationsCountTwice", "BT /F1 10 Tf (a) Tj (b) Tj ET", everywhere,
            "BT /F1 10 Tf  [  -500.000000  ] TJ   [  -500.000000  ] TJ  ET", 2, "Test 10 0 0" },
        EraseRow { "actualTextInlineDropped", "/Span <</ActualText (Hi) /Lang (en)>> BDC BT /F1 10 Tf (a) Tj ET EMC", everywhere,
            "/Span << /Lang (en)  >> BDC BT /F1 10 Tf  [  -500.000000  ] TJ  ET EMC", 1, "Test 10 0 0" },
        EraseRow { "actualTextNotErasedKept", "/Span <</ActualText (Hi)>> BDC BT /F1 10 Tf (a) Tj ET EMC", QRectF(500, 500, 1, 1),
            "/Span <</ActualText (Hi)>> BDC BT /F1 10 Tf (a) Tj ET EMC" },
        EraseRow { "actualTextOutsideSequence", "BT /F1 10 Tf (a) Tj ET /Span <</ActualText (Hi)>> BDC EMC", everywhere,
            "BT /F1 10 Tf  [  -500.000000  ] TJ  ET /Span <</ActualText (Hi)>> BDC EMC", 1, "Test 10 0 0" },
        EraseRow { "namedPropertiesInlined", "/Span /P0 BDC BT /F1 10 Tf (a) Tj ET EMC", everywhere,
            "/Span << /MCID 0  >> BDC BT /F1 10 Tf  [  -500.000000  ] TJ  ET EMC", 1, "Test 10 0 0" },
        EraseRow {
            "bmcNothingToDrop", "/Span BMC BT /F1 10 Tf (a) Tj ET EMC", everywhere, "/Span BMC BT /F1 10 Tf  [  -500.000000  ] TJ  ET EMC", 1, "Test 10 0 0" },
        EraseRow { "strayEMC", "EMC", everywhere, "", 0, {}, PDFReadErrorCase::syntax },
        EraseRow { "unclosedBDC", "/Span <<>> BDC", everywhere, "", 0, {}, PDFReadErrorCase::syntax },
        EraseRow { "imageNeverEntered", "/Im Do /Missing Do 5 Do Do", everywhere, "/Im Do /Missing Do 5 Do Do" },
        EraseRow { "inlineImageKept", "BI /W 3 /H 1 /BPC 8 /CS /G ID )(( EI BT /F1 10 Tf (a) Tj ET", everywhere,
            "BI /W 3 /H 1 /BPC 8 /CS /G ID )(( EI BT /F1 10 Tf  [  -500.000000  ] TJ  ET", 1, "Test 10 0 0" },
        EraseRow { "selfDrawingForm", "/Self Do", everywhere, "", 0, {}, PDFReadErrorCase::invalidReference },
        EraseRow { "formLoopThroughAnother", "/Loop Do", everywhere, "", 0, {}, PDFReadErrorCase::invalidReference }),
    [](const auto &info) { return std::string(info.param.name); });

// The decoded content of an object written by the erase.
inline QByteArray writtenContent(const PDFByteDocument &document, qint64 number)
{
    PDFByteDocument written(document.incrementalUpdate());
    PDFToken reference;
    reference.kind = PDFToken::Kind::ref;
    reference.ref = { number, 0 };
    return written.streamBytes(*written.resolve(reference));
}

TEST(PDFEraserForms, EachDrawingThatErasesGetsItsOwnCopy)
{
    PDFByteDocument document(eraseFile());
    const EraseOutcome outcome = eraseIn(document, "/Fm1 Do /Fm1 Do 1 0 0 1 500 500 cm /Fm1 Do", QRectF(0, 0, 100, 100));
    EXPECT_EQ(outcome.content, "/Glim15 Do /Glim16 Do 1 0 0 1 500 500 cm /Fm1 Do");
    ASSERT_TRUE(outcome.resources);
    EXPECT_EQ(outcome.resources->toStdString(),
        "<< /Font << /F1 4 0 R /F2 5 0 R /F3 7 0 R >> /Properties << /P0 13 0 R >> /XObject << /Fm1 8 0 R /Fm2 9 0 R /Self 10 0 R /Im 11 0 R "
        "/Loop 12 0 R /Glim15 15 0 R /Glim16 16 0 R  >> >>");
    EXPECT_EQ(outcome.edit.count, 2);
    EXPECT_EQ(outcome.edit.glyphCenters.size(), 4u);
    EXPECT_EQ(document.updates().size(), 2u);
    EXPECT_EQ(writtenContent(document, 15), "BT /F1 10 Tf  [  -1000.000000  ] TJ  ET");
    EXPECT_EQ(writtenContent(document, 16), "BT /F1 10 Tf  [  -1000.000000  ] TJ  ET");
    // The form that was read stays as it was.
    EXPECT_EQ(writtenContent(document, 8), "BT /F1 10 Tf (ab) Tj ET");
}

TEST(PDFEraserForms, NewNamesPassNamesInUse)
{
    PDFByteDocument document(eraseFile());
    const EraseOutcome outcome = eraseIn(document, "/Fm1 Do", QRectF(0, 0, 100, 100), 3);
    EXPECT_EQ(outcome.content, "/Glim15__ Do");
    ASSERT_TRUE(outcome.resources);
    EXPECT_EQ(outcome.resources->toStdString(), "<< /Font << /F1 4 0 R >> /XObject << /Fm1 8 0 R /Glim15 8 0 R /Glim15_ 8 0 R /Glim15__ 15 0 R  >> >>");
}

TEST(PDFEraserForms, MatrixAppliesBeforeTheHitTestAndNestedCopiesChain)
{
    PDFByteDocument document(eraseFile());
    // The glyph a of Fm1 has its centre at (2.5, 3); drawn by Fm2 at (5, 6).
    const EraseOutcome outcome = eraseIn(document, "/Fm2 Do", QRectF(4, 5, 2, 2));
    EXPECT_EQ(outcome.content, "/Glim16 Do");
    EXPECT_EQ(writtenContent(document, 15), "BT /F1 10 Tf  [  -500.000000 <62> ] TJ  ET");
    EXPECT_EQ(writtenContent(document, 16), "/Glim15 Do");
    ASSERT_EQ(outcome.edit.glyphCenters.size(), 1u);
    EXPECT_EQ(outcome.edit.glyphCenters.front(), QPointF(5, 6));
    EXPECT_EQ(styleText(outcome.edit.style), "Test 20 0 0");
    EXPECT_TRUE(outcome.edit.activeForms.isEmpty());
}

TEST(PDFEraserForms, RecordedSpacingIsNotUsedInsideForms)
{
    PDFByteDocument document(eraseFile());
    const EraseOutcome outcome = eraseIn(document, "2 Tc /Fm1 Do", QRectF(0, 0, 100, 100), 2, { { 0, 0.5 } });
    EXPECT_EQ(styleText(outcome.edit.style), "Test 10 0 2");
}

// Forms 2 .. depth + 1, each drawing the next; the last shows one glyph.
inline QByteArray chainFile(int depth, int drawsPerForm)
{
    QList<QByteArray> bodies { "<< /Type /Catalog >>" };
    QByteArray draws;
    for (int i = 0; i < drawsPerForm; ++i)
        draws += "/N Do ";
    for (int i = 0; i < depth; ++i) {
        const int number = 2 + i;
        if (i + 1 < depth)
            bodies.append(formBody("/Resources << /XObject << /N " + QByteArray::number(number + 1) + " 0 R >> >>", draws));
        else
            bodies.append(formBody("/Resources << /Font << /F1 " + QByteArray::number(number + 1) + " 0 R >> >>", "BT /F1 10 Tf (a) Tj ET"));
    }
    bodies.append("<< /Type /Font /Subtype /Type1 /FirstChar 97 /Widths [500] >>");
    bodies.append("<< /XObject << /N 2 0 R >> >>");
    return pdftest::buildFile(bodies);
}

TEST(PDFEraserForms, SixtyFourFormsNestAndTheSixtyFifthFails)
{
    for (const auto &[depth, error] : { std::pair { 64, std::optional<PDFReadErrorCase>() }, { 65, PDFReadErrorCase::invalidReference } }) {
        SCOPED_TRACE(depth);
        PDFByteDocument document(chainFile(depth, 1));
        EraseOutcome outcome;
        EXPECT_EQ(errorOf([&] { outcome = eraseIn(document, "/N Do", everywhere, depth + 3); }), error);
        if (!error) {
            EXPECT_EQ(outcome.edit.count, 1);
        }
    }
}

TEST(PDFEraserForms, WorkIsBoundedForFormsDrawnOverAndOver)
{
    // Forty forms each drawing the next twice would ask for 2^40 interpretations.
    PDFByteDocument document(chainFile(40, 2));
    EXPECT_EQ(errorOf([&] { eraseIn(document, "/N Do", QRectF(500, 500, 1, 1), 43); }), PDFReadErrorCase::invalidReference);
}

TEST(PDFEraserForms, DecodedBytesAreBoundedAcrossForms)
{
    // A 4 MiB form drawn by a chain that asks for it 128 times.
    const QByteArray big = *zlibCompress(QByteArray(4 * 1024 * 1024, ' '));
    QList<QByteArray> bodies { "<< /Type /Catalog >>" };
    for (int i = 0; i < 7; ++i)
        bodies.append(formBody("/Resources << /XObject << /N " + QByteArray::number(3 + i) + " 0 R >> >>", "/N Do /N Do"));
    bodies.append(formBody("/Filter /FlateDecode", big));
    bodies.append("<< /XObject << /N 2 0 R >> >>");
    PDFByteDocument document(pdftest::buildFile(bodies));
    EXPECT_EQ(errorOf([&] { eraseIn(document, "/N Do", QRectF(500, 500, 1, 1), 10); }), PDFReadErrorCase::compression);
}

TEST(PDFEraserBudget, InlineFlateImagesCountTowardsTheDecodedTotal)
{
    // Each image inflates to 96 MiB; the third passes the 256 MiB total.
    const QByteArray packed = *zlibCompress(QByteArray(96 * 1024 * 1024, 'x'));
    const QByteArray image = "BI /W 1 /H 1 /CS /G /BPC 8 /F /Fl ID " + packed + " EI\n";
    PDFByteDocument document(eraseFile());
    EXPECT_EQ(errorOf([&] { eraseIn(document, image + image, everywhere); }), std::nullopt);
    EXPECT_EQ(errorOf([&] { eraseIn(document, image + image + image, everywhere); }), PDFReadErrorCase::compression);
}

TEST(PDFEraserShift, WritesSixDecimalsWithAPoint)
{
    EXPECT_EQ(PDFContentStreamEraser::shiftNumber(-444), " -444.000000 ");
    EXPECT_EQ(PDFContentStreamEraser::shiftNumber(12.5), " 12.500000 ");
    EXPECT_EQ(PDFContentStreamEraser::shiftNumber(-1e-7), " -0.000000 ");
    EXPECT_EQ(PDFContentStreamEraser::shiftNumber(1e20), " 100000000000000000000.000000 ");
    EXPECT_EQ(pdfReferenceText({ 12, 0 }), "12 0 R");
}

} // namespace tolvane::pdfcontenttest
