#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tolvane {

// The languages on-device translation works between, in picker order.
enum class TranslationLanguageOption { zhHans, english, japanese, korean, french, german, spanish };

inline constexpr std::array<TranslationLanguageOption, 7> allTranslationLanguageOptions = {
    TranslationLanguageOption::zhHans,
    TranslationLanguageOption::english,
    TranslationLanguageOption::japanese,
    TranslationLanguageOption::korean,
    TranslationLanguageOption::french,
    TranslationLanguageOption::german,
    TranslationLanguageOption::spanish,
};

// Raw value and id: the language tag, "zh-Hans", "en", "ja", "ko", "fr", "de", "es".
QString toRaw(TranslationLanguageOption option);
// Exact, case-sensitive match of a raw value ("EN" and "zh" are none).
std::optional<TranslationLanguageOption> translationLanguageOptionFromRaw(QStringView raw);

inline QString id(TranslationLanguageOption option)
{
    return toRaw(option);
}
inline size_t qHash(TranslationLanguageOption option, size_t seed = 0)
{
    return qHash(toRaw(option), seed);
}

// The language's name in itself, capitalised in its own locale ("Français");
// the raw value when the locale data has no name.
QString displayName(TranslationLanguageOption option);

namespace translationlanguage {

// The text the detector examines: without web and e-mail addresses, access
// tokens, file paths and numbers, trimmed.
QString detectionText(const QString &text);

// The language a text is written in; English when nothing tells.
TranslationLanguageOption detect(const QString &text);

} // namespace translationlanguage

} // namespace tolvane
