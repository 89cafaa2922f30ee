#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tolvane::platform {

// Statistical language identification (CLD2), limited to candidate languages.
// Tags are BCP 47: "en", "zh-Hans", "zh-Hant", "ja", "ko", "fr", "de", "es"
// and the other languages CLD2 knows by their two-letter codes. Any thread.
class LanguageRecognizer
{
public:
    // The first of the recogniser's three best guesses that is among the
    // constraints; none when no guess is.
    static std::optional<QString> dominantLanguage(const QString &text, const QStringList &constraints);
};

} // namespace tolvane::platform
