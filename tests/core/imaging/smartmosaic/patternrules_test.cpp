#include "core/imaging/smartmosaic/patternrules.h"

#include "tests/core/imaging/smartmosaic/textlines.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;
using tolvane::test::rangeOf;
using tolvane::test::textLine;
using tolvane::test::u8;
using Category = SmartMosaicCategory;
using tolvane::platform::TextRange;
using Scene = SmartMosaicScene;

namespace {

QList<DraftRegion> rulesOn(const char *text, const QSet<Scene> &scenes = {}, const QList<TextRange> &ibans = {})
{
    QList<DraftRegion> drafts;
    matchPatternRules(textLine(text, 0.1, 0.2, 0.6, 0.04), scenes, ibans, drafts);
    return drafts;
}

struct Expected
{
    Category category;
    double confidence;
    const char *matched;
    const char *reason;
};

struct RuleRow
{
    const char *label;
    const char *text;
    QSet<Scene> scenes;
    std::vector<Expected> expected;
};

void PrintTo(const RuleRow &row, std::ostream *os)
{
    *os << row.label;
}

class PatternRules : public ::testing::TestWithParam<RuleRow>
{
};

TEST_P(PatternRules, FindTheValuesTheirShapeMakesSensitive)
{
    const RuleRow &row = GetParam();
    const QList<DraftRegion> drafts = rulesOn(row.text, row.scenes);
    ASSERT_EQ(drafts.size(), qsizetype(row.expected.size())) << tolvane::test::reasons(drafts).join(u'|').toStdString();
    for (size_t i = 0; i < row.expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drafts[i].category, row.expected[i].category);
        EXPECT_DOUBLE_EQ(drafts[i].confidence, row.expected[i].confidence);
        EXPECT_EQ(drafts[i].matchedText, u8(row.expected[i].matched));
        EXPECT_EQ(drafts[i].reason, u8(row.expected[i].reason));
    }
}

const QSet<Scene> developer { Scene::developerConfig };

INSTANTIATE_TEST_SUITE_P(
    Rows, PatternRules,
    ::testing::Values(
        RuleRow { "scaled asset name", "icon@2x.png", {}, {} },
        RuleRow { "email", "mail jane.doe@example.com now", {}, { { Category::email, 0.95, "jane.doe@example.com", "L1 Email address" } } },
        RuleRow { "short header value", "Authorization: abcde", {}, {} },
        RuleRow { "header value", "Cookie: session=9f8e7d6c5b4a",
                  {},
                  { { Category::httpAuthHeader, 0.94, "session=9f8e7d6c5b4a", "L1 HTTP authentication or cookie header" } } },
        RuleRow { "token", "key ghp_aB3dE5gH7jK9mN1pQ3sT5", {}, { { Category::secretKey, 0.96, "ghp_aB3dE5gH7jK9mN1pQ3sT5", "L1 GitHub Token" } } },
        RuleRow { "short pin parameter", "https://x.test/a?pin=4821", {}, { { Category::urlSensitiveParam, 0.92, "4821", "L1 Sensitive URL parameter value" } } },
        RuleRow { "short token parameter", "https://x.test/a?token=4821", {}, {} },
        RuleRow { "password in URL", "https://bob:Tr0ub4dor77@example.com/",
                  {},
                  { { Category::email, 0.95, "Tr0ub4dor77@example.com", "L1 Email address" },
                    { Category::urlSensitiveParam, 0.94, "Tr0ub4dor77", "L1 Password embedded in URL" } } },
        RuleRow { "shared account path", "/Users/admin/Documents", {}, {} },
        RuleRow { "user path", "/Users/x7q/Documents", {}, { { Category::localPathUsername, 0.90, "x7q", "L1 Username in local path" } } },
        RuleRow { "windows path", "C:\\Users\\marta\\Desktop", {}, { { Category::localPathUsername, 0.90, "marta", "L1 Username in local path" } } },
        RuleRow { "Luhn without prefix", "8000 0000 0000 0002", {}, {} },
        RuleRow { "card", "Card 4111 1111 1111 1111 exp",
                  {},
                  { { Category::creditCard, 0.95, "4111 1111 1111 1111", "L1 Bank or credit card (BIN and Luhn checks passed)" } } },
        RuleRow { "version word", "Version 10.0.0.1", developer, {} },
        RuleRow { "private address outside config", "host 10.0.0.1", {}, {} },
        RuleRow { "private address in config", "host 10.0.0.1", developer,
                  { { Category::ipAddress, 0.85, "10.0.0.1", "L3 Private IP in developer configuration" } } },
        RuleRow { "public address", "host 203.0.113.5", {}, { { Category::ipAddress, 0.88, "203.0.113.5", "L1 Public IPv4 address" } } },
        RuleRow { "loopback", "127.0.0.1 and 0.0.0.0", developer, {} },
        RuleRow { "private IPv6", "fe80::1 fd00::1 ::1 ::", {}, {} },
        RuleRow { "IPv6", "addr 2001:db8::1", {}, { { Category::ipAddress, 0.88, "2001:db8::1", "L1 IPv6 address" } } },
        RuleRow { "clock pair", "12:30:45:13:00:00", {}, {} },
        RuleRow { "clock pair named MAC", "MAC: 12:30:45:13:00:00", {}, { { Category::macAddress, 0.92, "12:30:45:13:00:00", "L1 MAC address" } } },
        RuleRow { "MAC", "00-1A-2B-3C-4D-5E", {}, { { Category::macAddress, 0.92, "00-1A-2B-3C-4D-5E", "L1 MAC address" } } },
        RuleRow { "CPF", "CPF 111.444.777-35", {}, { { Category::cpf, 0.96, "111.444.777-35", "L1 Brazilian CPF (both check digits valid)" } } },
        RuleRow { "resident ID", "11010519491231002X", {}, { { Category::chinaID, 0.97, "11010519491231002X", "L1 Chinese ID (GB 11643 check passed)" } } },
        RuleRow { "VAT", "USt DE123456789", {}, { { Category::taxOrNationalID, 0.92, "DE123456789", "L1 EU VAT number" } } },
        RuleRow { "plate", "车牌 京A12345", {}, { { Category::licensePlate, 0.90, "京A12345", "L1 Chinese license plate" } } },
        RuleRow { "two rules on one text", "https://x.test/?pin=4539148803436467",
                  {},
                  { { Category::urlSensitiveParam, 0.92, "4539148803436467", "L1 Sensitive URL parameter value" },
                    { Category::creditCard, 0.95, "4539148803436467", "L1 Bank or credit card (BIN and Luhn checks passed)" } } }),
    [](const ::testing::TestParamInfo<RuleRow> &info) {
        std::string name = info.param.label;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(PatternRules, MachineReadableZoneSuppressesTheOtherRules)
{
    const char *zone = "P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<";
    const QList<DraftRegion> drafts = rulesOn(zone);
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].category, Category::passportMRZ);
    EXPECT_EQ(drafts[0].normalizedRect, QRectF(0.1, 0.2, 0.6, 0.04));
    EXPECT_EQ(drafts[0].matchedText, u8(zone));
}

TEST(PatternRules, GivenIBANRangesBecomeFindingsWhateverTheText)
{
    const QString text = u8("pay DE89 3704 0044 0532 0130 00 now");
    const TextRange iban = rangeOf(text, "DE89 3704 0044 0532 0130 00");
    const QList<DraftRegion> drafts = rulesOn("pay DE89 3704 0044 0532 0130 00 now", {}, { iban });
    ASSERT_FALSE(drafts.isEmpty());
    EXPECT_EQ(drafts[0].category, Category::iban);
    EXPECT_DOUBLE_EQ(drafts[0].confidence, 0.97);
    EXPECT_EQ(drafts[0].reason, u8("L1 European IBAN (Mod 97 check passed)"));
    // The box lies inside the line's, after "pay ".
    EXPECT_GT(drafts[0].normalizedRect.left(), 0.1);
    EXPECT_LT(drafts[0].normalizedRect.right(), 0.7);
}

TEST(PatternRules, CardBoxCoversTheUntrimmedGroupButTheTextIsTrimmed)
{
    const QList<DraftRegion> drafts = rulesOn("4111 1111 1111 1111 ");
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].matchedText, u8("4111 1111 1111 1111"));
}

} // namespace
