#include "app/overlays/translationlanguageoption.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using translationlanguage::detect;
using translationlanguage::detectionText;

TEST(TranslationLanguageOption, RawValuesNamesAndOrder)
{
    struct Row
    {
        TranslationLanguageOption option;
        const char *raw;
        const char *name;
    };
    const Row rows[] = {
        { TranslationLanguageOption::zhHans, "zh-Hans", "中文（简体）" },
        { TranslationLanguageOption::english, "en", "English" },
        { TranslationLanguageOption::japanese, "ja", "日本語" },
        { TranslationLanguageOption::korean, "ko", "한국어" },
        { TranslationLanguageOption::french, "fr", "Français" },
        { TranslationLanguageOption::german, "de", "Deutsch" },
        { TranslationLanguageOption::spanish, "es", "Español" },
    };
    ASSERT_EQ(std::size(rows), allTranslationLanguageOptions.size());
    QSet<size_t> hashes;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].raw);
        EXPECT_EQ(allTranslationLanguageOptions[i], rows[i].option);
        EXPECT_EQ(toRaw(rows[i].option), QLatin1String(rows[i].raw));
        EXPECT_EQ(id(rows[i].option), QLatin1String(rows[i].raw));
        EXPECT_EQ(translationLanguageOptionFromRaw(QString::fromLatin1(rows[i].raw)), rows[i].option);
        EXPECT_EQ(displayName(rows[i].option), QString::fromUtf8(rows[i].name));
        EXPECT_EQ(qHash(rows[i].option), qHash(QString::fromLatin1(rows[i].raw)));
        hashes.insert(qHash(rows[i].option));
    }
    EXPECT_EQ(hashes.size(), 7);
    for (const char *raw : { "EN", "zh", "zh-hans", "en-US", " en", "" }) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(translationLanguageOptionFromRaw(QString::fromLatin1(raw)), std::nullopt);
    }
}

TEST(TranslationLanguageOption, DetectionTextDropsWordsWithoutLanguage)
{
    const std::pair<const char *, const char *> rows[] = {
        { "see https://example.com/a?b=c now", "see   now" },
        { "mail anna.b+x@example.co.uk today", "mail   today" },
        { "key sk-abc123XYZ and ghp_0123abc and gho_x and AKIAIOSFODNN7 and aiza00x", "key   and   and   and   and" },
        { "path /usr/local/bin/tool here", "path   here" },
        { "version 1.2.3 on 10.0.0.1 in 2024", "version   on   in" },
        { "HTTPS://EXAMPLE.COM", "HTTPS:" },
        { "  \n trimmed \t\n", "trimmed" },
        { "disk-top and desk", "disk-top and desk" },
    };
    for (const auto &[input, expected] : rows) {
        SCOPED_TRACE(input);
        EXPECT_EQ(detectionText(QString::fromUtf8(input)), QString::fromUtf8(expected));
    }
}

TEST(TranslationLanguageOption, DetectsByScriptCountsThenByTheRecogniser)
{
    struct Row
    {
        const char *name;
        QString text;
        TranslationLanguageOption expected;
    };
    const QString chinese = QStringLiteral("我们今天去公园散步然后吃晚饭");
    const Row rows[] = {
        { "empty", QString(), TranslationLanguageOption::english },
        { "three hiragana in Chinese", chinese + QStringLiteral("ひらが"), TranslationLanguageOption::japanese },
        { "two hiragana in Chinese", chinese + QStringLiteral("ひら"), TranslationLanguageOption::zhHans },
        { "hangul and kana", QStringLiteral("한국어カタカ"), TranslationLanguageOption::japanese },
        { "three hangul", QStringLiteral("한국어"), TranslationLanguageOption::korean },
        { "four han, eight letters", QStringLiteral("我们今天 abcdefgh"), TranslationLanguageOption::zhHans },
        { "four han, nine letters of English", QStringLiteral("我们今天 the weather is lovely today and we are going for a walk along the river"),
            TranslationLanguageOption::english },
        { "Chinese with a long link", QStringLiteral("请访问我们的网站 https://example.com/a-very-long-path/with/many/english/words/in/it"),
            TranslationLanguageOption::zhHans },
        { "Chinese with a path and a token", QStringLiteral("文件在这里 /home/user/documents/report-final-version.txt sk-abcdefghijklmnop"),
            TranslationLanguageOption::zhHans },
        { "traditional chinese", QStringLiteral("這是繁體中文"), TranslationLanguageOption::zhHans },
        { "french", QStringLiteral("Le temps est magnifique aujourd'hui et nous allons nous promener le long de la rivière."),
            TranslationLanguageOption::french },
        { "german", QStringLiteral("Das Wetter ist heute herrlich und wir gehen am Fluss spazieren."), TranslationLanguageOption::german },
        { "spanish", QStringLiteral("El tiempo es precioso hoy y vamos a dar un paseo por la orilla del río."), TranslationLanguageOption::spanish },
        { "only noise", QStringLiteral("https://example.com 42 /tmp/x"), TranslationLanguageOption::english },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(detect(row.text), row.expected);
    }
}

} // namespace
} // namespace tolvane
