/*
 * Maps the translation languages to tags and names, and guesses the language of a text. Detection
 * first strips parts that say nothing about language, then counts characters by script, and asks
 * the platform recognizer only when the counts don't decide.
 */
#include "app/overlays/translationlanguageoption.h"

#include "core/base/rawvalue.h"
#include "platform/translation/languagerecognizer.h"
#include "platform/translation/localenames.h"

#include <QRegularExpression>
#include <QStringList>

#include <string_view>

namespace tolvane {

namespace {

// The tags stand in the order of the enumerators; a new language needs its tag at the same
// position.
constexpr std::array<std::string_view, 7> rawValues = { "zh-Hans", "en", "ja", "ko", "fr", "de", "es" };

} // namespace

QString toRaw(TranslationLanguageOption option)
{
    return rawvalue::text(rawValues, option);
}

std::optional<TranslationLanguageOption> translationLanguageOptionFromRaw(QStringView raw)
{
    return rawvalue::match<TranslationLanguageOption>(rawValues, raw);
}

QString displayName(TranslationLanguageOption option)
{
    return platform::languageNameInItself(toRaw(option));
}

namespace translationlanguage {

QString detectionText(const QString &text)
{
    static const QRegularExpression addresses(
        QStringLiteral(R"(https?:\/\/\S+|[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})"), QRegularExpression::UseUnicodePropertiesOption);
    // Token prefixes: language-model API keys, code-hosting personal and OAuth
    // tokens, cloud access-key ids and cloud API keys.
    static const QRegularExpression noise(QStringLiteral(R"(\b(?:sk-|gh[po]_|AKIA|AIza)\S+|\/[A-Za-z0-9._\-\/]+|\b\d+(?:\.\d+)*\b)"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    // Addresses go first: the path pattern in the second pass would otherwise eat a web address
    // from its slashes on and leave the scheme's letters to count as Latin. Each match becomes a
    // space so that the words around it don't join.
    result.replace(addresses, QStringLiteral(" "));
    result.replace(noise, QStringLiteral(" "));
    return result.trimmed();
}

TranslationLanguageOption detect(const QString &text)
{
    const QString examined = detectionText(text);
    int han = 0, kana = 0, hangul = 0, latin = 0;
    for (const char32_t scalar : examined.toUcs4()) {
        if (scalar >= 0x4E00 && scalar <= 0x9FFF)
            ++han;
        else if (scalar >= 0x3040 && scalar <= 0x30FF)
            ++kana;
        else if (scalar >= 0xAC00 && scalar <= 0xD7AF)
            ++hangul;
        else if ((scalar >= U'A' && scalar <= U'Z') || (scalar >= U'a' && scalar <= U'z'))
            ++latin;
    }
    // Kana is tested before Han because Japanese text mixes both.
    if (kana >= 3)
        return TranslationLanguageOption::japanese;
    if (hangul >= 3)
        return TranslationLanguageOption::korean;
    // Han may be outnumbered by Latin up to two to one: 4 Han with 8 Latin letters is Chinese,
    // with 9 the recognizer decides.
    if (han > 3 && han * 2 >= latin)
        return TranslationLanguageOption::zhHans;

    static const QStringList candidates = { QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("ja"),
        QStringLiteral("ko"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es") };
    // When stripping leaves nothing, the recognizer gets the unstripped text.
    const std::optional<QString> dominant = platform::LanguageRecognizer::dominantLanguage(examined.isEmpty() ? text : examined, candidates);
    if (!dominant)
        return TranslationLanguageOption::english;
    // Traditional Chinese is a candidate but has no option of its own, so it maps to the
    // simplified one.
    if (*dominant == QLatin1String("zh-Hant"))
        return TranslationLanguageOption::zhHans;
    return translationLanguageOptionFromRaw(*dominant).value_or(TranslationLanguageOption::english);
}

} // namespace translationlanguage

} // namespace tolvane
