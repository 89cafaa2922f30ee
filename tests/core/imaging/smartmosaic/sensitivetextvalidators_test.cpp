#include "core/imaging/smartmosaic/sensitivetextvalidators.h"

#include "tests/core/imaging/smartmosaic/qstringprint.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;

namespace {

struct Row
{
    const char *label;
    QString text;
    bool expected;
};

void expectRows(const std::function<bool(QStringView)> &check, std::initializer_list<Row> rows)
{
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(check(row.text), row.expected) << row.text.toStdString();
    }
}

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(SensitiveTextValidators, DigitsOnlyKeepsAsciiDigitsInOrder)
{
    EXPECT_EQ(digitsOnly(u("４１１１ ２２２２")), QString());
    EXPECT_EQ(digitsOnly(u("4111 1111-1111.1111")), QStringLiteral("4111111111111111"));
    EXPECT_EQ(digitsOnly(u("a1/b2 ٣ 3")), QStringLiteral("123"));
}

TEST(SensitiveTextValidators, Luhn)
{
    expectRows(isLuhnValid,
        {
            { "visa_16", u("4111 1111 1111 1111"), true },
            { "visa_13", u("4222222222222"), true },
            { "amex_15", u("3782-822463-10005"), true },
            { "one_digit_changed", u("4111 1111 1111 1112"), false },
            { "sixteen_zeros", u("0000000000000000"), false },
            { "twelve_digits", u("411111111113"), false },
            { "twenty_digits", u("41111111111111111113"), false },
            { "fullwidth_digits_count_for_nothing", u("４１１１１１１１１１１１１１１１"), false },
        });
}

TEST(SensitiveTextValidators, KnownCardPrefixes)
{
    expectRows(hasKnownCardPrefix,
        {
            { "visa_13", u("4222222222222"), true },
            { "visa_16", u("4111111111111111"), true },
            { "visa_19", u("4111111111111111110"), true },
            { "visa_15", u("411111111111111"), false },
            { "mastercard_51", u("5105105105105100"), true },
            { "mastercard_55", u("5555555555554444"), true },
            { "mastercard_56", u("5655555555554444"), false },
            { "mastercard_2221", u("2221000000000009"), true },
            { "mastercard_2720", u("2720990000000000"), true },
            { "mastercard_2721", u("2721000000000000"), false },
            { "discover_6011", u("6011111111111117"), true },
            { "discover_6011_19_digits", u("6011111111111111117"), false },
            { "discover_65", u("6500000000000002"), true },
            { "discover_65_15_digits", u("650000000000002"), false },
            { "discover_644", u("6440000000000000"), true },
            { "discover_649", u("6490000000000000"), true },
            { "discover_643", u("6430000000000000"), false },
            { "jcb_3528", u("3528000000000000"), true },
            { "jcb_3589", u("3589000000000000"), true },
            { "jcb_3590", u("3590000000000000"), false },
            { "amex_37_15", u("378282246310005"), true },
            { "amex_34_15", u("341111111111111"), true },
            { "amex_37_16", u("3782822463100050"), false },
            { "unionpay_16", u("6200000000000005"), true },
            { "unionpay_19", u("6200000000000000005"), true },
            { "unionpay_15", u("620000000000005"), false },
            { "mir_2200", u("2200000000000004"), true },
            { "mir_2204", u("2204000000000000"), true },
            { "mir_2205", u("2205000000000000"), false },
            { "mir_2200_17_digits", u("22000000000000004"), false },
            { "too_long", u("41111111111111111111"), false },
            { "unknown_prefix", u("9111111111111111"), false },
        });
}

TEST(SensitiveTextValidators, IBAN)
{
    expectRows(isValidIBAN,
        {
            { "germany_grouped", u("DE89 3704 0044 0532 0130 00"), true },
            { "germany_one_digit_changed", u("DE89 3704 0044 0532 0130 01"), false },
            { "germany_lower_case", u("de89370400440532013000"), true },
            { "united_kingdom", u("GB82 WEST 1234 5698 7654 32"), true },
            { "france_with_letter", u("FR14 2004 1010 0505 0001 3M02 606"), true },
            { "norway_shortest", u("NO93 8601 1117 947"), true },
            { "belgium", u("BE68 5390 0754 7034"), true },
            { "netherlands", u("NL91 ABNA 0417 1643 00"), true },
            { "switzerland", u("CH93 0076 2011 6238 5295 7"), true },
            { "malta_longest", u("MT84 MALT 0110 0001 2345 MTLC AST0 01S"), true },
            { "germany_too_long", u("DE89 3704 0044 0532 0130 000"), false },
            { "unknown_country", u("XX89 3704 0044 0532 0130 00"), false },
            { "letters_as_check_digits", u("DEAB 3704 0044 0532 0130 00"), false },
            { "too_short", u("NO93 8601 1117 94"), false },
        });
}

TEST(SensitiveTextValidators, MachineReadableZone)
{
    expectRows(isValidMRZ,
        {
            { "passport_name_line", u("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"), true },
            { "passport_number_line", u("L898902C36UTO7408122F1204159ZE184226B<<<<<10"), true },
            { "recognised_fillers", u("P<UTOERIKSSONく«ANNA‹MARIA＜＜＜＜く＜＜＜＜"), true },
            { "spaces_removed", u("P<UTO ERIKSSON<<ANNA<MARIA<<<<<<<"), true },
            { "twenty_five_characters", u("P<UTOERIKSSON<<ANNA<MARIA"), false },
            { "three_fillers", u("L898902C36UTO7408122F1204159ZE184226B<<<"), false },
            { "ninety_one_percent", u("P<UTOERIKSSON<<ANNA<MARIA<<<<<aaa"), false },
            { "ninety_two_percent", u("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<<<aaaa"), true },
            { "plain_sentence", u("The quick brown fox jumps over the lazy dog"), false },
            { "eight_numbers_without_code", u("X1234567<89A<BCDEFGHIJKL<<"), true },
            { "few_digits_no_code", u("XABCDEFG<HIJK<LMNOP<QRSTU<1"), false },
        });
}

TEST(SensitiveTextValidators, CPFAndCNPJ)
{
    expectRows(isValidCPF,
        {
            { "valid", u("111.444.777-35"), true },
            { "valid_bare", u("11144477735"), true },
            { "first_check_wrong", u("111.444.777-45"), false },
            { "second_check_wrong", u("111.444.777-36"), false },
            { "all_equal", u("111.111.111-11"), false },
            { "ten_digits", u("111.444.777-3"), false },
        });
    expectRows(isValidCNPJ,
        {
            { "valid", u("11.222.333/0001-81"), true },
            { "first_check_wrong", u("11.222.333/0001-91"), false },
            { "second_check_wrong", u("11.222.333/0001-82"), false },
            { "all_equal", u("00.000.000/0000-00"), false },
        });
}

TEST(SensitiveTextValidators, ChineseResidentID)
{
    expectRows(isValidChineseResidentID,
        {
            { "published_sample", u("11010519491231002X"), true },
            { "lower_case_x", u("11010519491231002x"), true },
            { "wrong_check_character", u("110105194912310021"), false },
            { "thirtieth_of_february", u("110105194902300020"), false },
            { "year_1899", u("110105189912310020"), false },
            { "year_2036", u("110105203612310020"), false },
            { "seventeen_characters", u("11010519491231002"), false },
            { "x_inside", u("1101051949123100X2"), false },
        });
    // The 29th of February counts in a leap year only: build the check character for each.
    const auto withCheck = [](const QString &first17) {
        static const int weights[] = { 7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2 };
        int sum = 0;
        for (int i = 0; i < 17; ++i)
            sum += (first17[i].unicode() - u'0') * weights[i];
        return first17 + QStringView(u"10X98765432")[sum % 11];
    };
    EXPECT_TRUE(isValidChineseResidentID(withCheck(u("11010520000229001"))));
    EXPECT_FALSE(isValidChineseResidentID(withCheck(u("11010519000229001"))));
    EXPECT_FALSE(isValidChineseResidentID(withCheck(u("11010520010431001"))));
}

TEST(SensitiveTextValidators, CreditCode)
{
    expectRows(isValidCreditCode,
        {
            { "published_sample", u("91350100M000100Y43"), true },
            { "lower_case", u("91350100m000100y43"), true },
            { "wrong_check", u("91350100M000100Y44"), false },
            { "letter_outside_alphabet", u("91350100O000100Y43"), false },
            { "seventeen_characters", u("91350100M000100Y4"), false },
        });
    for (const QChar check : QStringView(u"0123456789ABCDEFGHJKLMNPQRTUWXY")) {
        SCOPED_TRACE(check.toLatin1());
        EXPECT_FALSE(isValidCreditCode(u("21350100M000100Y4") + check));
    }
}

TEST(SensitiveTextValidators, ClassifyIPv4)
{
    const struct
    {
        const char *text;
        IPv4Class expected;
    } rows[] = {
        { "0.0.0.0", { true, true, true } },
        { "0.0.0.1", { true, false, false } },
        { "127.0.0.1", { true, true, true } },
        { "10.1.2.3", { true, false, true } },
        { "169.254.1.1", { true, false, true } },
        { "169.253.1.1", { true, false, false } },
        { "172.16.0.1", { true, false, true } },
        { "172.31.255.255", { true, false, true } },
        { "172.32.0.1", { true, false, false } },
        { "192.168.1.1", { true, false, true } },
        { "8.8.8.8", { true, false, false } },
        { "256.1.1.1", {} },
        { "1.2.3", {} },
        { "1.2.3.4.5", {} },
        { "1..2.3.4", { true, false, false } },
        { "1.2.x.3.4", { true, false, false } },
        { "-1.2.3.4", {} },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(classifyIPv4(u(row.text)), row.expected);
    }
}

TEST(SensitiveTextValidators, PlausibleSSN)
{
    expectRows(isPlausibleSSN,
        {
            { "plausible", u("536-22-1234"), true },
            { "area_000", u("000-12-3456"), false },
            { "area_666", u("666-12-3456"), false },
            { "area_900", u("900-12-3456"), false },
            { "area_999", u("999-12-3456"), false },
            { "area_899", u("899-12-3456"), true },
            { "group_00", u("536-00-1234"), false },
            { "serial_0000", u("536-22-0000"), false },
            { "counting_number", u("123-45-6789"), false },
            { "known_invalid", u("219-09-9999"), false },
            { "wallet_specimen", u("078-05-1120"), false },
            { "eight_digits", u("536-22-123"), false },
        });
}

TEST(SensitiveTextValidators, ABARoutingNumber)
{
    expectRows(isValidABARoutingNumber,
        {
            { "valid_02", u("021000021"), true },
            { "valid_11", u("011000015"), true },
            { "bad_checksum", u("021000022"), false },
            { "prefix_13_with_checksum", u("130000006"), false },
            { "prefix_20_with_checksum", u("200000004"), false },
            { "prefix_80", u("800000006"), true },
            { "ten_digits", u("0210000210"), false },
        });
}

TEST(SensitiveTextValidators, ShannonEntropyCountsGraphemes)
{
    EXPECT_DOUBLE_EQ(shannonEntropy(u("")), 0);
    EXPECT_DOUBLE_EQ(shannonEntropy(u("aaaa")), 0);
    EXPECT_DOUBLE_EQ(shannonEntropy(u("abab")), 1);
    EXPECT_DOUBLE_EQ(shannonEntropy(u("abcd")), 2);
    // Two grapheme clusters of two code points each, and a pair of surrogates.
    EXPECT_DOUBLE_EQ(shannonEntropy(u("e\xCC\x81"
                                      "a\xCC\x81")),
        1);
    EXPECT_DOUBLE_EQ(shannonEntropy(u("😀😀")), 0);
}

TEST(SensitiveTextValidators, PrecededByVersionWord)
{
    const struct
    {
        const char *text;
        int index;
        bool expected;
    } rows[] = {
        { "Version 1.2.3.4", 8, true },
        { "ver. 10.0.0.1", 5, true },
        { "VER\t10.0.0.1", 4, true },
        { "build 1.2.3.4", 6, true },
        { "v1.2.3.4", 1, true },
        { "Kiev 1.2.3.4", 5, true },
        { "host 10.0.0.1", 5, false },
        { "version\n10.0.0.1", 8, false },
        { "", 0, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(isPrecededByVersionWord(u(row.text), row.index), row.expected);
    }
}

TEST(SensitiveTextValidators, PlaceholderValues)
{
    const struct
    {
        const char *value;
        bool distinctive;
        int minimumLength;
        bool expected;
    } rows[] = {
        { "\"changeme\"", false, 6, true },
        { "\"changeme\"", true, 6, true },
        { "ab3todo9xk", false, 6, true },
        { "ab3todo9xk", true, 6, false },
        { "q7Zk2", false, 6, true },
        { "q7Zk2", false, 4, false },
        { "aaaaaa", true, 6, true },
        { "<your_api_key>", true, 6, true },
        { "abcdef", false, 6, true },
        { "abcdef1234567", false, 6, true },
        { "abcdef", true, 6, false },
        { "ababababab", false, 6, true },
        { "ababab", false, 6, false },
        { "abcabcab", false, 6, false },
        { "Xk9pQ2mZ7vL3", false, 6, false },
        { "EXAMPLE-KEY-9", true, 6, true },
        // Six characters by grapheme although the text has more UTF-16 units.
        { "😀😀😀😀😀a", false, 6, false },
        { "😀😀😀😀😀", false, 6, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(isPlaceholderValue(u(row.value), row.distinctive, row.minimumLength), row.expected);
    }
}

TEST(SensitiveTextValidators, IbanLengthTableIsComplete)
{
    EXPECT_EQ(ibanLengths().size(), 68);
    EXPECT_EQ(ibanLengths().value(QStringLiteral("NO")), 15);
    EXPECT_EQ(ibanLengths().value(QStringLiteral("MT")), 31);
    EXPECT_EQ(ibanLengths().value(QStringLiteral("VG")), 24);
    EXPECT_FALSE(ibanLengths().contains(QStringLiteral("US")));
}

} // namespace
