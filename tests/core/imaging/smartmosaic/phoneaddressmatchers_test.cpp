#include "core/imaging/smartmosaic/phoneaddressmatchers.h"

#include "tests/core/imaging/smartmosaic/qstringprint.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Reports the ranges it is given, whatever the text.
class FakePhoneDetector : public PhoneDataDetector
{
public:
    explicit FakePhoneDetector(QList<TextRange> ranges) : m_ranges(std::move(ranges)) { }
    QList<TextRange> matches(QStringView) const override { return m_ranges; }

private:
    QList<TextRange> m_ranges;
};

class FakeAddressDetector : public AddressDataDetector
{
public:
    explicit FakeAddressDetector(QList<AddressDetectorMatch> found) : m_found(std::move(found)) { }
    QList<AddressDetectorMatch> matches(QStringView) const override { return m_found; }

private:
    QList<AddressDetectorMatch> m_found;
};

TextRange rangeOf(const QString &text, const char *part)
{
    const QString needle = u(part);
    const qsizetype start = text.indexOf(needle);
    EXPECT_GE(start, 0) << part;
    return { start, needle.size() };
}

QStringList texts(const QList<LineFinding> &found)
{
    QStringList result;
    for (const LineFinding &finding : found)
        result.append(finding.matchedText);
    return result;
}

TEST(PhoneMatcher, ChinaMobileWinsTheOverlap)
{
    const QString line = u("手机: +86 138 0013 8000");
    const TextRange number = rangeOf(line, "+86 138 0013 8000");
    const FakePhoneDetector detector({ number });
    const QList<LineFinding> found = matchPhoneNumbers(line, &detector);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].range, number);
    EXPECT_EQ(found[0].category, SmartMosaicCategory::phoneNumber);
    EXPECT_DOUBLE_EQ(found[0].confidence, 0.92);
    EXPECT_EQ(found[0].reason, QStringLiteral("L1 Mainland China mobile number"));
}

TEST(PhoneMatcher, InternationalPatternNeedsNineToFifteenDigits)
{
    const QList<LineFinding> found = matchPhoneNumbers(u("Call +44 20 7946 0958 or +1 555 01"), nullptr);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].matchedText, u("+44 20 7946 0958"));
    EXPECT_DOUBLE_EQ(found[0].confidence, 0.91);
    EXPECT_EQ(found[0].reason, QStringLiteral("L1 International phone number (E.164)"));
}

TEST(PhoneMatcher, DetectorHitsPassTheirFilters)
{
    const struct
    {
        const char *label;
        const char *line;
        const char *hit;
        bool kept;
    } rows[] = {
        { "ten_digits_with_separator", "Office: (650) 253-0000", "(650) 253-0000", true },
        { "ten_digits_without_separator", "Office: 6502530000", "6502530000", false },
        { "eleven_digits_without_separator", "Office: 06502530000", "06502530000", true },
        { "seven_digits", "Office: 253-0000", "253-0000", false },
        { "fourteen_digits", "Ref: 06502530000123", "06502530000123", false },
        { "card_number", "Card 4111 1111 1111 1111", "4111 1111 1111 1111", false },
        { "after_letter_digit_code", "Flight AB12 650-253-0000", "650-253-0000", false },
        { "after_lower_case_code", "Flight ab12 650-253-0000", "650-253-0000", true },
        { "incidental_date", "Date 2024-05-01", "2024-05-01", false },
        { "glued_to_word", "Order#x650-253-0000", "650-253-0000", false },
        { "trimmed_text_untrimmed_range", "Tel  650-253-0000 ", " 650-253-0000 ", true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        const QString line = u(row.line);
        const FakePhoneDetector detector({ rangeOf(line, row.hit) });
        const QList<LineFinding> found = matchPhoneNumbers(line, &detector);
        ASSERT_EQ(found.size(), row.kept ? 1 : 0);
        if (row.kept) {
            EXPECT_EQ(found[0].range, rangeOf(line, row.hit));
            EXPECT_EQ(found[0].matchedText, u(row.hit).trimmed());
            EXPECT_EQ(found[0].reason, QStringLiteral("L1 International phone number (NSDataDetector)"));
            EXPECT_DOUBLE_EQ(found[0].confidence, 0.86);
        }
    }
}

TEST(PhoneMatcher, DetectorRangeInsideASurrogatePairIsSkipped)
{
    const QString line = u("😀 650-253-0000");
    const FakePhoneDetector detector({ { 1, 14 } });
    EXPECT_TRUE(matchPhoneNumbers(line, &detector).isEmpty());
}

TEST(PhoneMatcher, PatternsWorkWithoutDetector)
{
    const QList<LineFinding> found = matchPhoneNumbers(u("13800138000 / +49 30 901820"), nullptr);
    EXPECT_EQ(texts(found), QStringList({ u("13800138000"), u("+49 30 901820") }));
}

TEST(PhoneMatcher, SystemDetectorFindsNumbersAfterAccentedText)
{
    const QString line = u("Téléphone : 01 42 68 53 00");
    const QList<LineFinding> found = matchPhoneNumbers(line, phoneDataDetector());
    // The system detector reads national numbers for the locale's region, so
    // only check that whatever it finds lies on whole characters of the line.
    for (const LineFinding &finding : found)
        EXPECT_EQ(line.mid(finding.range.start, finding.range.length).trimmed(), finding.matchedText);
    const QString international = u("Téléphone : +33 1 42 68 53 00");
    const QList<LineFinding> e164 = matchPhoneNumbers(international, phoneDataDetector());
    ASSERT_EQ(e164.size(), 1);
    EXPECT_EQ(e164[0].range.start, 12);
}

TEST(AddressMatcher, ChineseAddressPattern)
{
    const QString line = u("收货地址：上海市浦东新区世纪大道100号");
    const QList<LineFinding> found = matchStreetAddresses(line, nullptr);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].matchedText, u("上海市浦东新区世纪大道100号"));
    EXPECT_EQ(found[0].range, rangeOf(line, "上海市浦东新区世纪大道100号"));
    EXPECT_EQ(found[0].category, SmartMosaicCategory::physicalAddress);
    EXPECT_DOUBLE_EQ(found[0].confidence, 0.88);
    EXPECT_EQ(found[0].reason, QStringLiteral("L1 Chinese street address"));
}

TEST(AddressMatcher, ShortestChineseAddressIsEightCharacters)
{
    EXPECT_EQ(texts(matchStreetAddresses(u("东莞市南城路1号"), nullptr)), QStringList { u("东莞市南城路1号") });
    EXPECT_TRUE(matchStreetAddresses(u("东莞市南路1号"), nullptr).isEmpty());
    EXPECT_TRUE(matchStreetAddresses(u("北京市东城区"), nullptr).isEmpty());
}

TEST(AddressMatcher, DetectorMatchesNeedStreetAndCityOrPostalCode)
{
    const QString line = u("Ship to 1 Main St, Springfield 12345");
    const TextRange range = rangeOf(line, "1 Main St, Springfield 12345");
    const struct
    {
        const char *label;
        AddressDetectorMatch match;
        bool kept;
    } rows[] = {
        { "street_and_city", { range, u("1 Main St"), u("Springfield"), {} }, true },
        { "street_and_postal_code", { range, u("1 Main St"), {}, u("12345") }, true },
        { "street_only", { range, u("1 Main St"), {}, {} }, false },
        { "city_and_postal_code_only", { range, {}, u("Springfield"), u("12345") }, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        const FakeAddressDetector detector({ row.match });
        const QList<LineFinding> found = matchStreetAddresses(line, &detector);
        ASSERT_EQ(found.size(), row.kept ? 1 : 0);
        if (row.kept) {
            EXPECT_EQ(found[0].matchedText, u("1 Main St, Springfield 12345"));
            EXPECT_EQ(found[0].reason, QStringLiteral("L1 Street address (NSDataDetector)"));
        }
    }
}

TEST(AddressMatcher, SystemHasNoAddressDetector)
{
    EXPECT_EQ(addressDataDetector(), nullptr);
    EXPECT_TRUE(matchStreetAddresses(u("1 Main St, Springfield, IL 62701")).isEmpty());
}

} // namespace
