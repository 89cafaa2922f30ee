#include "core/imaging/smartmosaic/scenedetection.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;
using Scene = SmartMosaicScene;

namespace {

QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList result;
    for (const char *text : texts)
        result.append(QString::fromUtf8(text));
    return result;
}

struct SceneRow
{
    const char *label;
    QStringList lines;
    std::optional<bool> hasIBAN;
    QSet<Scene> expected;
};

void PrintTo(const SceneRow &row, std::ostream *os)
{
    *os << row.label;
}

class DetectScenes : public ::testing::TestWithParam<SceneRow>
{
};

TEST_P(DetectScenes, RecognisesScenesFromKeywords)
{
    EXPECT_EQ(detectScenes(GetParam().lines, GetParam().hasIBAN), GetParam().expected);
}

const SceneRow sceneRows[] = {
    { "one_keyword_and_given_iban", lines({ "Kontoauszug", "Betrag 12,00" }), true, { Scene::financialStatement } },
    { "one_keyword_and_found_iban", lines({ "Kontoauszug", "DE89 3704 0044 0532 0130 00" }), std::nullopt, { Scene::financialStatement } },
    { "one_keyword_flag_false_overrides_iban", lines({ "Kontoauszug", "DE89 3704 0044 0532 0130 00" }), false, {} },
    { "one_keyword_without_number", lines({ "Kontoauszug", "Betrag 12,00" }), false, {} },
    { "one_keyword_and_valid_card", lines({ "Invoice", "Card 4111 1111 1111 1111" }), false, { Scene::financialStatement } },
    { "one_keyword_and_luhn_failure", lines({ "Invoice", "Card 4111 1111 1111 1112" }), false, {} },
    { "one_keyword_and_equal_digits", lines({ "Invoice", "Card 4444 4444 4444 4444" }), false, {} },
    { "one_keyword_and_unknown_prefix", lines({ "Invoice", "Card 9111 1111 1111 1119" }), false, {} },
    { "same_keyword_twice", lines({ "Invoice", "invoice" }), false, {} },
    { "two_different_keywords", lines({ "Invoice", "Subtotal 12.00" }), false, { Scene::financialStatement } },
    { "phrase_holds_shorter_keyword", lines({ "Invoice number 42" }), false, {} },
    { "phrase_and_shorter_keyword_elsewhere", lines({ "Invoice number 42", "Invoice" }), false, { Scene::financialStatement } },
    { "latin_keyword_inside_word", lines({ "Nonvat ivat", "Subtotal" }), false, {} },
    { "cjk_keyword_anywhere", lines({ "本月工资单明细", "税额100" }), false, { Scene::financialStatement } },
    { "cyrillic_look_alikes", lines({ "Раssроrt", "Nationality: X" }), false, { Scene::identityDocument } },
    { "split_over_two_lines", lines({ "date of", "birth", "nationality" }), false, {} },
    { "developer_config", lines({ "export OPENAI_API_KEY=abc", "curl -H 'Authorization: x'" }), false, { Scene::developerConfig } },
    { "private_key_phrase", lines({ "-----BEGIN OPENSSH PRIVATE KEY-----", "ssh-ed25519 AAAA" }), false, { Scene::developerConfig } },
    { "all_three", lines({ "Bank statement", "Available balance", "DATABASE_URL=x", ".env", "Passport", "Date of birth" }), false,
        { Scene::financialStatement, Scene::developerConfig, Scene::identityDocument } },
    { "no_lines_even_with_iban", {}, true, {} },
};

INSTANTIATE_TEST_SUITE_P(SceneDetection, DetectScenes, ::testing::ValuesIn(sceneRows), [](const auto &info) { return std::string(info.param.label); });

} // namespace
