/*
 * Checks that languageNameInItself() gives a language's own name for known tags and hands back the
 * tag when it has no name for it.
 */
#include "platform/translation/localenames.h"

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

TEST(LocaleNames, NamesEachLanguageInItselfCapitalised)
{
    const std::pair<const char *, const char *> rows[] = {
        { "en", "English" },
        { "fr", "Français" },
        { "de", "Deutsch" },
        { "es", "Español" },
        { "ja", "日本語" },
        { "ko", "한국어" },
        { "zh-Hans", "中文（简体）" },
    };
    for (const auto &[tag, name] : rows) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(languageNameInItself(QString::fromLatin1(tag)), QString::fromUtf8(name));
    }
}

TEST(LocaleNames, FallsBackToTheTagWithoutLocaleData)
{
    // In ISO 639, qaa lies in the range kept for private use, so it names no real language.
    EXPECT_EQ(languageNameInItself(QStringLiteral("qaa")), QStringLiteral("qaa"));
    EXPECT_EQ(languageNameInItself(QString()), QString());
}

} // namespace
} // namespace tolvane::platform
