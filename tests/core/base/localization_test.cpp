#include "core/base/localization.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

void removeTranslations()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

TEST(InstallTranslations, ChosenLanguageGoesOverEnglishWhereItHasATable)
{
    const struct
    {
        const char *label;
        const char *language;
        const char *greeting;
    } rows[] = {
        { "english", "", "Hello" },
        { "german", "de", "Hallo" },
        { "brazilian", "pt-BR", "Olá" },
        { "no_table_yet", "ja", "Hello" },
        { "region_is_not_the_language", "pt", "Hello" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        installTranslations(*qApp, QString::fromLatin1(row.language));
        EXPECT_EQ(localizedString("sample.greeting"), QString::fromUtf8(row.greeting));
        EXPECT_EQ(localizedString("sample.only_english"), QStringLiteral("Only in English")) << "English fills the gaps";
        removeTranslations();
    }
}

} // namespace
