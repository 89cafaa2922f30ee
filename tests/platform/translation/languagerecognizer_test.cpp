/*
 * Checks which language LanguageRecognizer::dominantLanguage() names for a text, given a list of
 * candidate tags. The first test runs a table of sentences against the shared list of eight tags;
 * the second varies the list to show that the answer stays within it or is absent. Apart from that
 * constant list the tests share no state.
 */
#include "platform/translation/languagerecognizer.h"

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

const QStringList eight = { QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("ja"), QStringLiteral("ko"),
    QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es") };

struct Row
{
    const char *name;
    const char *text;
    // Without a value the row expects no answer at all, as for the empty text.
    std::optional<const char *> expected;
};

TEST(LanguageRecognizer, NamesTheLanguageOfSentencesAmongTheCandidates)
{
    const Row rows[] = {
        { "english", "The weather is lovely today and we are going for a walk along the river.", "en" },
        { "french", "Le temps est magnifique aujourd'hui et nous allons nous promener le long de la rivière.", "fr" },
        { "german", "Das Wetter ist heute herrlich und wir gehen am Fluss spazieren.", "de" },
        { "spanish", "El tiempo es precioso hoy y vamos a dar un paseo por la orilla del río.", "es" },
        { "simplified chinese", "今天天气很好，我们打算沿着河边散步，然后去吃晚饭。", "zh-Hans" },
        { "traditional chinese", "今天天氣很好，我們打算沿著河邊散步，然後去吃晚飯。這個週末我們還要去圖書館。", "zh-Hant" },
        { "japanese", "今日はとても良い天気なので、川沿いを散歩しましょう。", "ja" },
        { "korean", "오늘은 날씨가 정말 좋아서 강을 따라 산책하려고 합니다.", "ko" },
        { "nothing", "", std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The sentences hold non-ASCII characters and go through fromUtf8(); the tags are plain
        // ASCII, so fromLatin1() is enough for them.
        const std::optional<QString> found = LanguageRecognizer::dominantLanguage(QString::fromUtf8(row.text), eight);
        if (row.expected)
            EXPECT_EQ(found, QString::fromLatin1(*row.expected));
        else
            EXPECT_EQ(found, std::nullopt);
    }
}

TEST(LanguageRecognizer, AnswersOnlyWithACandidate)
{
    const QString italian = QStringLiteral("Oggi il tempo è bellissimo e andiamo a fare una passeggiata lungo il fiume con gli amici.");
    EXPECT_EQ(LanguageRecognizer::dominantLanguage(italian, { QStringLiteral("it") }), QStringLiteral("it"));
    const std::optional<QString> restricted = LanguageRecognizer::dominantLanguage(italian, eight);
    // Italian is not among the eight, so no answer passes and so does a candidate from the list; a
    // tag outside the list fails.
    if (restricted) {
        EXPECT_TRUE(eight.contains(*restricted)) << restricted->toStdString();
    }
    const QString french = QStringLiteral("Le temps est magnifique aujourd'hui et nous allons nous promener le long de la rivière.");
    // A lone candidate is not returned by default: French text against Japanese alone gives no
    // answer.
    EXPECT_EQ(LanguageRecognizer::dominantLanguage(french, { QStringLiteral("ja") }), std::nullopt);
}

} // namespace
} // namespace tolvane::platform
