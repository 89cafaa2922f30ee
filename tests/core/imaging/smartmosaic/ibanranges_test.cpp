#include "core/imaging/smartmosaic/ibanranges.h"

#include "tests/core/imaging/smartmosaic/qstringprint.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct IbanRow
{
    const char *label;
    const char *text;
    std::vector<const char *> ibans;
};

void PrintTo(const IbanRow &row, std::ostream *os)
{
    *os << row.label;
}

class IbanRanges : public ::testing::TestWithParam<IbanRow>
{
};

TEST_P(IbanRanges, FindsWholeValidIbans)
{
    const QString text = u(GetParam().text);
    QStringList found;
    for (const platform::TextRange &range : ibanRanges(text))
        found.append(text.mid(range.start, range.length));
    QStringList expected;
    for (const char *iban : GetParam().ibans)
        expected.append(u(iban));
    EXPECT_EQ(found, expected);
}

const IbanRow ibanRows[] = {
    { "german_groups", "IBAN: DE89 3704 0044 0532 0130 00 (Girokonto)", { "DE89 3704 0044 0532 0130 00" } },
    { "german_one_digit_changed", "IBAN: DE89 3704 0044 0532 0130 01", {} },
    { "two_groups_run_together", "DE89 37040044 0532 0130 00", { "DE89 37040044 0532 0130 00" } },
    { "hyphen_groups", "de89-3704-0044-0532-0130-00", { "de89-3704-0044-0532-0130-00" } },
    { "followed_by_letter", "DE89 3704 0044 0532 0130 00X", {} },
    { "followed_by_digit", "DE89 3704 0044 0532 0130 001", {} },
    { "followed_by_space_and_word", "DE89 3704 0044 0532 0130 00 Berlin", { "DE89 3704 0044 0532 0130 00" } },
    { "slash_inside", "DE89 3704/0044 0532 0130 00", {} },
    { "full_width_digit_inside", "DE89 3704 ００44 0532 0130 00", {} },
    { "second_half_missing", "Account DE89 3704 0044", {} },
    { "unknown_country", "US89 3704 0044 0532 0130 00", {} },
    { "two_in_a_line", "GB82 WEST 1234 5698 7654 32 / NO93 8601 1117 947", { "GB82 WEST 1234 5698 7654 32", "NO93 8601 1117 947" } },
    { "after_wide_characters", "账号：FR14 2004 1010 0505 0001 3M02 606", { "FR14 2004 1010 0505 0001 3M02 606" } },
};

INSTANTIATE_TEST_SUITE_P(IbanRanges, IbanRanges, ::testing::ValuesIn(ibanRows), [](const auto &info) { return std::string(info.param.label); });

TEST(IbanRanges, RangeStartsAtTheCountryLetters)
{
    const QString text = u("😀 DE89 3704 0044 0532 0130 00");
    const QList<platform::TextRange> found = ibanRanges(text);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].start, 3);
    EXPECT_EQ(found[0].length, 27);
}

TEST(IncidentalNumbers, TellsOrdinaryNumbersFromPhoneNumbers)
{
    const struct
    {
        const char *value;
        const char *line;
        qsizetype at;
        bool expected;
    } rows[] = {
        { "000000", "000000", 0, true },
        { "1111111", "id 1111111", 3, true },
        { "11111", "11111", 0, false },
        { "2024-05-01", "2024-05-01", 0, true },
        { " 1920x1080 ", "size 1920x1080 ", 4, true },
        { "v1.2.3", "v1.2.3", 0, true },
        { "1714567890", "t=1714567890", 2, true },
        { "123-45-6789", "123-45-6789", 0, true },
        { "12345678", "$12345678", 1, true },
        { "12345678", "€12345678", 1, true },
        { "12345678", "ab12345678", 2, true },
        { "12345678", "id_12345678", 3, true },
        { "12345678", "Straße12345678", 6, true },
        { "12345678", "12345678", 0, false },
        { "12345678", "tel 12345678", 4, false },
        { "12345678", "tel:12345678", 4, false },
        { "12345678", "+12345678", 1, false },
        { "12345678", "😀12345678", 2, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.line) + " @" + std::to_string(row.at));
        EXPECT_EQ(isIncidentalNumber(u(row.value), u(row.line), row.at), row.expected);
    }
}

} // namespace
