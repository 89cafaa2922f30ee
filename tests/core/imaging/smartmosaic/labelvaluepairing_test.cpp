#include "core/imaging/smartmosaic/labelvaluepairing.h"

#include "tests/core/imaging/smartmosaic/textlines.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;
using tolvane::test::matchedTexts;
using tolvane::test::rangeOf;
using tolvane::test::reasons;
using tolvane::test::textLine;
using tolvane::test::u8;
using Kind = SmartMosaicLabelKind;
using Category = SmartMosaicCategory;

namespace {

QList<DraftRegion> sameLine(const char *text)
{
    QList<DraftRegion> drafts;
    pairLabelsOnSameLine(textLine(text, 0.1, 0.1, 0.8, 0.04), drafts);
    return drafts;
}

QList<DraftRegion> pair(const QList<SmartMosaicTextLine> &lines)
{
    QList<DraftRegion> drafts;
    pairLabelsAndValues(lines, drafts);
    return drafts;
}

TEST(PairLabelsOnSameLine, PasswordValueAfterTheColon)
{
    const QList<DraftRegion> drafts = sameLine("Password: hunter2abc9");
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].matchedText, u8("hunter2abc9"));
    EXPECT_EQ(drafts[0].category, Category::password);
    EXPECT_DOUBLE_EQ(drafts[0].confidence, 0.87);
    EXPECT_EQ(drafts[0].reason, u8("L2 Label on the same line + Password value"));
    // The box starts after the colon.
    EXPECT_GT(drafts[0].normalizedRect.left(), 0.1 + 0.8 * 0.4);
}

TEST(PairLabelsOnSameLine, FieldSeparators)
{
    EXPECT_EQ(matchedTexts(sameLine("Password: ab|cd12xy")), (QStringList { u8("ab|cd12xy") }));
    EXPECT_EQ(matchedTexts(sameLine("Name: Jane Doe | Phone: +44 20 7946 0958")), (QStringList { u8("Jane Doe"), u8("+44 20 7946 0958") }));
    EXPECT_EQ(matchedTexts(sameLine("Password: ab12cd · Name: Jane Doe")), (QStringList { u8("ab12cd"), u8("Jane Doe") }));
}

TEST(PairLabelsOnSameLine, SecretShapeNamesTheEntropy)
{
    const QList<DraftRegion> drafts = sameLine("Secret: a8Kd93jf02LqZx71MnPw");
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].category, Category::secretKey);
    EXPECT_TRUE(drafts[0].reason.startsWith(u8("L2 Label on the same line + High-entropy key (H=")));
    // Twenty letters of low entropy do not pass.
    EXPECT_TRUE(sameLine("Secret: aaaabbbbaaaabbbbaaaa").isEmpty());
}

struct ShapeRow
{
    const char *label;
    Kind kind;
    const char *value;
    bool accepted;
};

class ValueShapes : public ::testing::TestWithParam<ShapeRow>
{
};

TEST_P(ValueShapes, AcceptOnlyTheShapeTheLabelExpects)
{
    const ShapeRow &row = GetParam();
    QList<DraftRegion> drafts;
    const SmartMosaicTextLine line = textLine(row.value, 0.5, 0.1, 0.3, 0.04);
    classifyValueOnSameLine(row.kind, line.text, { 0, line.text.size() }, line, drafts);
    EXPECT_EQ(drafts.size(), row.accepted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, ValueShapes,
                         ::testing::Values(ShapeRow { "booking_all_caps", Kind::bookingOrTracking, "ABC-DEF", true },
                                           ShapeRow { "booking_lower_case", Kind::bookingOrTracking, "abc-def", false },
                                           ShapeRow { "booking_mixed_digits", Kind::bookingOrTracking, "ab12cd", true },
                                           ShapeRow { "password_long_placeholder", Kind::password, "changeme12345", false },
                                           ShapeRow { "password_short_placeholder", Kind::password, "changeme1234", true },
                                           ShapeRow { "bank_code_with_iban", Kind::bankAux, "DE89 3704 0044 0532 0130 00", false },
                                           ShapeRow { "bank_code_digits", Kind::bankAux, "x 12345678", true },
                                           ShapeRow { "bank_code_bic", Kind::bankAux, "DEUTDEFF", true },
                                           ShapeRow { "phone_date", Kind::phone, "2023-01-15", false },
                                           ShapeRow { "phone_version", Kind::phone, "1.22.333", false },
                                           ShapeRow { "phone_timestamp", Kind::phone, "1700000000", false },
                                           ShapeRow { "phone_number", Kind::phone, "+44 20 7946 0958", true },
                                           ShapeRow { "name", Kind::personName, "Jane Doe", true },
                                           ShapeRow { "name_with_digits", Kind::personName, "Jane 2", false },
                                           ShapeRow { "name_ending_in_id", Kind::personName, "user id", false },
                                           ShapeRow { "name_single_cjk", Kind::personName, "王", true },
                                           ShapeRow { "dob", Kind::dob, "12 Mar 1985", true },
                                           ShapeRow { "address_duration", Kind::address, "2 h 30 min", false },
                                           ShapeRow { "ssn", Kind::ssn, "536-22-8714", true },
                                           ShapeRow { "ssn_invalid_area", Kind::ssn, "666-45-6789", false },
                                           ShapeRow { "interface_word", Kind::personName, "Cancel", false }),
                         [](const ::testing::TestParamInfo<ShapeRow> &info) { return std::string(info.param.label); });

TEST(ValueShapes, BookingAndMessagingConfidenceIsOneUnitAboveEightyFive)
{
    QList<DraftRegion> drafts;
    const SmartMosaicTextLine booking = textLine("ABC123", 0.5, 0.1, 0.3, 0.04);
    classifyValueOnSameLine(Kind::bookingOrTracking, booking.text, { 0, 6 }, booking, drafts);
    const SmartMosaicTextLine account = textLine("jane_doe", 0.5, 0.2, 0.3, 0.04);
    classifyValueOnSameLine(Kind::imAccount, account.text, { 0, 8 }, account, drafts);
    ASSERT_EQ(drafts.size(), 2);
    for (const DraftRegion &draft : drafts) {
        const double expected = 0.8500000000000001;
        EXPECT_EQ(std::memcmp(&draft.confidence, &expected, sizeof expected), 0);
        EXPECT_GT(draft.confidence, 0.85);
    }
}

TEST(PairLabelsAndValues, ValueToTheRightDependsOnTheRowWidth)
{
    const auto row = [](double gap, bool extraCells) {
        QList<SmartMosaicTextLine> lines { textLine("Account number", 0.05, 0.3, 0.2, 0.03), textLine("12345678", 0.25 + gap, 0.3, 0.15, 0.03) };
        if (extraCells) {
            lines.append(textLine("x", 0.9, 0.3, 0.02, 0.03));
        }
        return lines;
    };
    EXPECT_EQ(reasons(pair(row(0.2, false))), (QStringList { u8("L2 Label on the left + Bank code format") }));
    EXPECT_EQ(pair(row(0.45, false)).size(), 1);
    EXPECT_TRUE(pair(row(0.45, true)).isEmpty());
}

TEST(PairLabelsAndValues, ValueBelowTheLabel)
{
    const QList<SmartMosaicTextLine> lines { textLine("Full name", 0.1, 0.3, 0.2, 0.03), textLine("Jane Doe", 0.1, 0.34, 0.2, 0.03) };
    EXPECT_EQ(reasons(pair(lines)), (QStringList { u8("L2 Label above + Contact name") }));
    // A label 1.5 times as tall as the value line pairs with nothing below.
    const QList<SmartMosaicTextLine> tall { textLine("Full name", 0.1, 0.3, 0.2, 0.045), textLine("Jane Doe", 0.1, 0.35, 0.2, 0.03) };
    EXPECT_TRUE(pair(tall).isEmpty());
    // A value with a neighbour on its right is refused.
    QList<SmartMosaicTextLine> crowded = lines;
    crowded.append(textLine("Other", 0.4, 0.34, 0.2, 0.03));
    EXPECT_TRUE(pair(crowded).isEmpty());
}

TEST(PairLabelsAndValues, InterfaceWordIsNoValue)
{
    EXPECT_TRUE(pair({ textLine("Name:", 0.1, 0.3, 0.1, 0.03), textLine("Cancel", 0.1, 0.34, 0.1, 0.03) }).isEmpty());
}

TEST(PairLabelsAndValues, TableHeadingDoesNotPairToTheRight)
{
    QList<SmartMosaicTextLine> lines;
    const char *cells[] = { "Name", "Email", "Phone", "Address", "Status" };
    for (int i = 0; i < 5; ++i)
        lines.append(textLine(cells[i], 0.05 + 0.18 * i, 0.2, 0.1, 0.03));
    const QList<DraftRegion> drafts = pair(lines);
    for (const DraftRegion &draft : drafts)
        EXPECT_FALSE(draft.reason.contains(u8("Label on the left"))) << draft.reason.toStdString();
}

TEST(PairLabelsAndValues, SameLineFindingKeepsTheLineFromTwoDimensionalPairing)
{
    const QList<SmartMosaicTextLine> lines { textLine("Password: hunter2abc9", 0.1, 0.3, 0.3, 0.03), textLine("s3cretpass", 0.1, 0.34, 0.3, 0.03) };
    EXPECT_EQ(matchedTexts(pair(lines)), (QStringList { u8("hunter2abc9") }));
}

} // namespace
