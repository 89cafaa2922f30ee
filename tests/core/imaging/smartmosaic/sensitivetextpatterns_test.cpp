#include "core/imaging/smartmosaic/sensitivetextpatterns.h"

#include "tests/core/imaging/smartmosaic/qstringprint.h"

#include "platform/textchecking/phonenumberdetector.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QSet>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The text of group of the first match, or nothing.
std::optional<QString> firstCapture(const RegularExpression &pattern, const QString &text, int group)
{
    const std::optional<RegularExpression::Match> match = pattern.firstMatch(text);
    if (!match)
        return std::nullopt;
    const std::optional<TextRange> range = match->group(group);
    if (!range)
        return std::nullopt;
    return text.mid(range->start, range->length);
}

struct PatternRow
{
    const char *label;
    const RegularExpression &(*pattern)();
    const char *text;
    int group;
    // nullptr: no match.
    const char *expected;
};

void PrintTo(const PatternRow &row, std::ostream *os)
{
    *os << row.label;
}

class SensitiveTextPattern : public ::testing::TestWithParam<PatternRow>
{
};

TEST_P(SensitiveTextPattern, FindsItsShape)
{
    const PatternRow &row = GetParam();
    const std::optional<QString> captured = firstCapture(row.pattern(), u(row.text), row.group);
    if (!row.expected)
        EXPECT_FALSE(captured) << captured.value_or(QString()).toStdString();
    else
        EXPECT_EQ(captured.value_or(QStringLiteral("<no match>")), u(row.expected));
}

const PatternRow patternRows[] = {
    { "email_between_colon_and_comma", emailRegex, "Contact:jane.doe+news42@mail.example.org, thanks", 1, "jane.doe+news42@mail.example.org" },
    { "email_not_followed_by_hyphen", emailRegex, "a@b.co-", 1, nullptr },
    { "email_final_label_letters_only", emailRegex, "user@host.c0m", 1, nullptr },
    { "scaled_asset_name", scaledAssetNameRegex, "icon@2x.PNG", 1, "PNG" },
    { "scaled_asset_needs_end", scaledAssetNameRegex, "icon@2x.png.txt", 1, nullptr },
    { "china_mobile_with_country_code", chinaMobileRegex, "+86 138 0013 8000", 0, "+86 138 0013 8000" },
    { "china_mobile_group", chinaMobileRegex, "Tel 13800138000 ok", 1, "13800138000" },
    { "china_mobile_starts_12", chinaMobileRegex, "12800138000", 0, nullptr },
    { "china_mobile_inside_digits", chinaMobileRegex, "913800138000", 0, nullptr },
    { "international_phone", internationalPhoneRegex, "call +44 (20) 7946 0958 now", 1, "+44 (20) 7946 0958" },
    { "international_phone_country_zero", internationalPhoneRegex, "+0 20 7946 0958", 1, nullptr },
    { "international_phone_too_short", internationalPhoneRegex, "+1 23456", 1, nullptr },
    { "card_spaced", cardNumberRegex, "Card 4111 1111 1111 1111 exp", 1, "4111 1111 1111 1111 " },
    { "card_hyphens", cardNumberRegex, "4111-1111-1111-1111", 1, "4111-1111-1111-1111" },
    { "card_inside_twenty_digits", cardNumberRegex, "41111111111111111111", 1, nullptr },
    { "iban_prefix_spaced", ibanPrefixRegex, "IBAN: DE 89 3704 0044", 0, "DE 89" },
    { "iban_prefix_lower_case", ibanPrefixRegex, "de89 3704", 1, "de" },
    { "iban_prefix_after_letter", ibanPrefixRegex, "XDE89 3704", 0, nullptr },
    { "iban_prefix_after_digit", ibanPrefixRegex, "1DE89 3704", 0, nullptr },
    { "cpf", cpfRegex, "CPF 111.444.777-35.", 1, "111.444.777-35" },
    { "cpf_after_digit", cpfRegex, "9111.444.777-35", 1, nullptr },
    { "resident_id", chinaResidentIDRegex, "ID 11010519491231002x", 1, "11010519491231002x" },
    { "resident_id_followed_by_letter", chinaResidentIDRegex, "11010519491231002XA", 1, nullptr },
    { "resident_id_month_13", chinaResidentIDRegex, "110105194913310021", 1, nullptr },
    { "credit_code", creditCodeRegex, "91350100M000100Y43", 1, "91350100M000100Y43" },
    { "credit_code_next_to_capital", creditCodeRegex, "A91350100M000100Y43", 1, nullptr },
    { "vat_germany", vatNumberRegex, "USt DE123456789", 1, "DE123456789" },
    { "vat_swiss", vatNumberRegex, "CHE-123.456.789", 1, "CHE-123.456.789" },
    { "vat_netherlands", vatNumberRegex, "NL123456789B01", 1, "NL123456789B01" },
    { "vat_inside_word", vatNumberRegex, "XDE123456789", 1, nullptr },
    { "cnpj", cnpjRegex, "11.222.333/0001-81", 1, "11.222.333/0001-81" },
    { "cnpj_without_slash", cnpjRegex, "11.222.333.0001-81", 1, nullptr },
    { "china_plate", chinaPlateRegex, "车牌 京A·12345", 1, "京A·12345" },
    { "china_plate_six", chinaPlateRegex, "粤B D12345", 1, "粤B D12345" },
    { "china_plate_too_long", chinaPlateRegex, "京A1234567", 1, nullptr },
    { "private_key_begin_rsa", privateKeyBeginRegex, "-----BEGIN RSA PRIVATE KEY-----", 1, "RSA PRIVATE KEY" },
    { "private_key_begin_plain", privateKeyBeginRegex, "-----BEGIN PRIVATE KEY-----", 1, "PRIVATE KEY" },
    { "private_key_begin_openssh", privateKeyBeginRegex, "-----BEGIN OPENSSH PRIVATE KEY-----", 1, "OPENSSH PRIVATE KEY" },
    { "private_key_begin_public", privateKeyBeginRegex, "-----BEGIN PUBLIC KEY-----", 1, nullptr },
    { "private_key_end", privateKeyEndRegex, "-----END ENCRYPTED PRIVATE KEY-----", 1, "ENCRYPTED PRIVATE KEY" },
    { "private_key_end_lower_case", privateKeyEndRegex, "-----END rsa PRIVATE KEY-----", 1, nullptr },
    { "private_key_end_certificate", privateKeyEndRegex, "-----END CERTIFICATE-----", 1, nullptr },
    { "base64_line", base64LineRegex, "MIIEvQIBADANBgkqhkiG9w0BAQEFAASC+/==", 0, "MIIEvQIBADANBgkqhkiG9w0BAQEFAASC+/==" },
    { "base64_three_pads", base64LineRegex, "QUJD===", 0, nullptr },
    { "base64_with_space", base64LineRegex, "QUJD RUY=", 0, nullptr },
    { "auth_header", authHeaderRegex, "Authorization: Basic dXNlcjpwYXNz", 1, "Basic dXNlcjpwYXNz" },
    { "auth_header_cookie_lower", authHeaderRegex, "set-cookie:  sid=abc123", 1, "sid=abc123" },
    { "auth_header_other", authHeaderRegex, "Content-Type: text/html", 1, nullptr },
    { "query_token", sensitiveQueryRegex, "https://x.io/cb?code=Zx81aa&state=1", 2, "Zx81aa" },
    { "query_name", sensitiveQueryRegex, "a?X-Amz-Signature=abcdef0123", 1, "X-Amz-Signature" },
    { "query_short_value", sensitiveQueryRegex, "a?pin=123", 2, nullptr },
    { "url_credential", urlCredentialRegex, "https://bob:hunter2@example.com/", 1, "hunter2" },
    { "url_credential_short", urlCredentialRegex, "http://bob:ab@example.com/", 1, nullptr },
    { "mac_home", macHomePathRegex, "/Users/jane.doe/Library", 1, "jane.doe" },
    { "mac_home_end", macHomePathRegex, "cd /Users/jd", 1, "jd" },
    { "mac_home_one_character", macHomePathRegex, "/Users/j/", 1, nullptr },
    { "windows_home", windowsHomePathRegex, "c:\\users\\JaneD\\AppData", 1, "JaneD" },
    { "windows_home_at_end", windowsHomePathRegex, "D:\\Users\\jd", 1, "jd" },
    { "windows_home_without_drive", windowsHomePathRegex, "\\Users\\JaneD\\", 1, nullptr },
    { "ipv4", ipv4Regex, "host 192.168.1.20:8080", 1, "192.168.1.20" },
    { "ipv4_after_v", ipv4Regex, "v1.2.3.4", 1, nullptr },
    { "ipv4_after_dot", ipv4Regex, "1.192.168.1.1", 1, nullptr },
    { "ipv4_octet_256", ipv4Regex, "256.1.1.1", 1, nullptr },
    { "ipv4_before_dot", ipv4Regex, "10.0.0.1.", 1, nullptr },
    { "ipv6", ipv6Regex, "addr fe80::1ff:fe23:4567:890a%eth0", 1, "fe80::1ff:fe23:4567:890a" },
    { "ipv6_mapped", ipv6Regex, "::ffff:192.0.2.128", 1, "::ffff:192.0.2.128" },
    { "ipv6_after_word", ipv6Regex, "x_fe80::1", 1, nullptr },
    { "mac_address", macAddressRegex, "ether 00:1A:2b:3C:4d:5E up", 1, "00:1A:2b:3C:4d:5E" },
    { "mac_address_separator", macAddressRegex, "00-1A-2B-3C-4D-5E", 2, "-" },
    { "mac_address_mixed_separators", macAddressRegex, "00:1A-2B:3C:4D:5E", 1, nullptr },
    { "clock_pair", clockPairRegex, "12:30:45:13:00:00", 0, "12:30:45:13:00:00" },
    { "clock_pair_hour_24", clockPairRegex, "24:30:45:13:00:00", 0, nullptr },
    { "china_address", chinaAddressRegex, "地址：北京市朝阳区建国路88号院3号楼1单元", 1, "北京市朝阳区建国路88号院3号楼1单元" },
    { "china_address_no_street", chinaAddressRegex, "北京市朝阳区", 1, nullptr },
    { "currency_negative_dollar", currencyAmountRegex, "-$1,234.56", 0, "-$1,234.56" },
    { "currency_euro_code_before", currencyAmountRegex, "EUR 1.234,56", 0, "EUR 1.234,56" },
    { "currency_euro_sign_after", currencyAmountRegex, "1 234 567,89 €", 0, "1 234 567,89 €" },
    { "currency_zloty", currencyAmountRegex, "99,99 zł", 0, "99,99 zł" },
    { "currency_lower_case_code", currencyAmountRegex, "usd 12.00", 0, "usd 12.00" },
    { "currency_none", currencyAmountRegex, "Total 1,234.56", 0, nullptr },
    { "signed_plus", signedAmountRegex, "Deposit +1,250.00", 1, "+1,250.00" },
    { "signed_minus_sign", signedAmountRegex, "Fee −12,50", 1, "−12,50" },
    { "signed_without_sign", signedAmountRegex, "Deposit 1,250.00", 1, nullptr },
    { "plain_thousands", plainAmountRegex, "Total 12,345", 1, "12,345" },
    // The optional sign's spacing takes the space before the number.
    { "plain_two_decimals", plainAmountRegex, "= 42.50", 1, " 42.50" },
    { "plain_percent", plainAmountRegex, "12.50%", 1, nullptr },
    { "plain_date_like", plainAmountRegex, "2024.05.01", 1, nullptr },
    { "date_iso", dateRegex, "on 2024-05-01.", 0, "2024-05-01" },
    { "date_cjk", dateRegex, "2024年5月1日", 0, "2024年5月1日" },
    { "date_spaces", dateRegex, "DOB 01 05 1990", 0, "01 05 1990" },
    { "date_month_name", dateRegex, "12 sept. 2023", 0, "12 sept. 2023" },
    { "date_none", dateRegex, "version 2", 0, nullptr },
    { "ssn", ssnRegex, "SSN 536-22-1234", 1, "536-22-1234" },
    { "ssn_inside_digits", ssnRegex, "1536-22-1234", 1, nullptr },
    { "sort_code", sortCodeRegex, "Sort 12-34-56", 1, "12-34-56" },
    { "sort_code_longer", sortCodeRegex, "12-34-567", 1, nullptr },
    { "bic_eight", bicRegex, "BIC DEUTDEFF", 1, "DEUTDEFF" },
    { "bic_eleven", bicRegex, "DEUTDEFF500", 1, "DEUTDEFF500" },
    { "bic_lower_case", bicRegex, "deutdeff", 1, nullptr },
    { "nino", ninoRegex, "NI AB 12 34 56 C", 1, "AB 12 34 56 C" },
    { "nino_lower_case", ninoRegex, "ab123456c", 1, "ab123456c" },
    { "nino_bad_prefix", ninoRegex, "DA123456C", 1, nullptr },
    { "env_secret", envSecretRegex, "export STRIPE_SECRET_KEY=\"sk_9a8b7c6d\"", 2, "sk_9a8b7c6d" },
    { "env_secret_name", envSecretRegex, "db_password = hunter22", 1, "db_password" },
    { "env_secret_short", envSecretRegex, "API_KEY=abc", 2, nullptr },
    { "ssh_rsa", sshPublicKeyRegex, "ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQ user@host", 1, "AAAAB3NzaC1yc2EAAAADAQABAAABAQ" },
    { "ssh_ecdsa_521", sshPublicKeyRegex, "ecdsa-sha2-nistp521 AAAAE2VjZHNhLXNoYTItbmlzdHA1MjE=", 1, "AAAAE2VjZHNhLXNoYTItbmlzdHA1MjE=" },
    { "ssh_short_body", sshPublicKeyRegex, "ssh-ed25519 AAAAC3NzaC1lZDI1", 1, nullptr },
    { "numeric_date", numericDateRegex, "2024/5/1", 0, "2024/5/1" },
    { "numeric_date_whole_text_only", numericDateRegex, "on 2024/5/1", 0, nullptr },
    { "dimensions_spaced", dimensionsRegex, "1920 x 1080", 0, "1920 x 1080" },
    { "dimensions_times_sign", dimensionsRegex, "1920×1080", 0, "1920×1080" },
    { "dimensions_one_digit", dimensionsRegex, "9x1080", 0, nullptr },
    { "version_three", versionRegex, "v1.2.3", 0, "v1.2.3" },
    { "version_four", versionRegex, "10.0.19045.1", 0, "10.0.19045.1" },
    { "version_two", versionRegex, "1.2", 0, nullptr },
    { "epoch_seconds", epochTimestampRegex, "1714567890", 0, "1714567890" },
    { "epoch_milliseconds", epochTimestampRegex, "1714567890123", 0, "1714567890123" },
    { "epoch_eleven_digits", epochTimestampRegex, "17145678901", 0, nullptr },
    { "epoch_starts_14", epochTimestampRegex, "1414567890", 0, nullptr },
    { "duration", durationRegex, "took 1h 30min", 0, "1h 30min" },
    { "duration_milliseconds", durationRegex, "2s 500ms", 0, "2s 500ms" },
    { "duration_one_part", durationRegex, "30 min", 0, nullptr },
};

INSTANTIATE_TEST_SUITE_P(
    SensitiveTextPatterns, SensitiveTextPattern, ::testing::ValuesIn(patternRows), [](const auto &info) { return std::string(info.param.label); });

TEST(SensitiveTextPatterns, EveryMemberHasMatchingAndNonMatchingRows)
{
    for (const NamedPattern &named : allPatterns()) {
        SCOPED_TRACE(named.name);
        const auto rowsOf = [&named](bool matching) {
            return std::count_if(std::begin(patternRows), std::end(patternRows),
                [&](const PatternRow &row) { return &row.pattern() == &named.pattern() && (row.expected != nullptr) == matching; });
        };
        EXPECT_GT(rowsOf(true), 0);
        EXPECT_GT(rowsOf(false), 0);
    }
}

TEST(SensitiveTextPatterns, EveryMemberCompilesOnce)
{
    const QList<NamedPattern> patterns = allPatterns();
    EXPECT_EQ(patterns.size(), 40);
    QSet<QString> names;
    for (const NamedPattern &named : patterns) {
        SCOPED_TRACE(named.name);
        names.insert(QString::fromLatin1(named.name));
        EXPECT_EQ(&named.pattern(), &named.pattern());
        EXPECT_FALSE(named.pattern().pattern().isEmpty());
    }
    EXPECT_EQ(names.size(), 40);
    EXPECT_EQ(apiTokenRules().size(), 11);
    ASSERT_EQ(bankAmountRules().size(), 2);
    EXPECT_EQ(bankAmountRules()[0].pattern, &currencyAmountRegex());
    EXPECT_EQ(bankAmountRules()[1].pattern, &signedAmountRegex());
}

TEST(SensitiveTextPatterns, CaseInsensitiveMembersFoldCase)
{
    EXPECT_TRUE(ibanPrefixRegex().hasMatch(u("de89")));
    EXPECT_TRUE(bicRegex().hasMatch(u("DEUTDEFF")));
    EXPECT_FALSE(bicRegex().hasMatch(u("deutdeff")));
    EXPECT_TRUE(durationRegex().hasMatch(u("1H 30MIN")));
}

QStringList g_messages;

void recordMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    g_messages.append(QString::fromLatin1(context.category) + QLatin1Char(' ') + message);
}

// The only test of this program that asks for the address detector: its first use logs.
TEST(SensitiveTextPatterns, MissingAddressDetectorIsLoggedOnce)
{
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    EXPECT_EQ(addressDataDetector(), nullptr);
    EXPECT_EQ(addressDataDetector(), nullptr);
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_messages.size(), 1);
    EXPECT_TRUE(g_messages[0].endsWith(QStringLiteral(".core.SmartMosaic Data detector unavailable: no postal-address parser on this system")))
        << g_messages[0].toStdString();
}

TEST(SensitiveTextPatterns, PhoneDetectorIsPresent)
{
    QString error;
    EXPECT_EQ(makeAddressDataDetector(&error), nullptr);
    EXPECT_FALSE(error.isEmpty());
    ASSERT_NE(phoneDataDetector(), nullptr);
    EXPECT_EQ(phoneDataDetector(), phoneDataDetector());
}

// In a fresh process: without the phone-number module there is no phone
// detector, and its first use says why.
TEST(SensitiveTextPatterns, MissingPhoneModuleIsReportedAsNoDetector)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            tolvane::platform::PhoneNumberDetector::useModuleForTesting(QByteArrayLiteral("/nonexistent/libTolvanePhoneNumbers.so"));
            QString error;
            const bool none = makePhoneDataDetector(&error) == nullptr;
            qInstallMessageHandler(recordMessage);
            const bool noShared = phoneDataDetector() == nullptr && phoneDataDetector() == nullptr;
            qInstallMessageHandler(nullptr);
            const bool reported
                = g_messages.size() == 1 && g_messages[0].contains(QStringLiteral("Data detector unavailable: the phone-number module cannot be loaded"));
            std::exit(none && error.contains(QStringLiteral("/nonexistent/libTolvanePhoneNumbers.so")) && noShared && reported ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
