/*
 * Guesses the language of a text with CLD2 and returns the best guess that the caller allows.
 * Guesses are turned into the tags that callers use before they are compared with the constraints.
 */
#include "platform/translation/languagerecognizer.h"

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>

namespace tolvane::platform {

namespace {

QString tagOf(CLD2::Language language)
{
    const QString code = QString::fromLatin1(CLD2::LanguageCode(language));
    // CLD2 calls Simplified Chinese "zh" and Traditional Chinese "zh-Hant".
    if (code == QLatin1String("zh"))
        return QStringLiteral("zh-Hans");
    return code;
}

} // namespace

std::optional<QString> LanguageRecognizer::dominantLanguage(const QString &text, const QStringList &constraints)
{
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language language3[3] = { CLD2::UNKNOWN_LANGUAGE, CLD2::UNKNOWN_LANGUAGE, CLD2::UNKNOWN_LANGUAGE };
    int percent3[3] = {};
    double scores3[3] = {};
    int textBytes = 0;
    int validPrefix = 0;
    bool reliable = false;
    const CLD2::CLDHints hints { nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE };
    CLD2::ExtDetectLanguageSummaryCheckUTF8(
        utf8.constData(), int(utf8.size()), true, &hints, 0, language3, percent3, scores3, nullptr, &textBytes, &reliable, &validPrefix);
    // The guesses come best first, and unfilled places stay unknown. Percentages, scores and the
    // reliability flag are not consulted. If the guesses are "zh" and "ja" and only "ja" is
    // allowed, "ja" is returned.
    for (const CLD2::Language language : language3) {
        if (language == CLD2::UNKNOWN_LANGUAGE)
            continue;
        const QString tag = tagOf(language);
        if (constraints.contains(tag))
            return tag;
    }
    return std::nullopt;
}

} // namespace tolvane::platform
