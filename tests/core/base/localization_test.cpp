#include "core/base/localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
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

// The language of a start: the chosen one when offered, else the desktop's
// as gettext reads it, else English.
TEST(InterfaceLanguage, TheChoiceThenTheDesktopThenEnglish)
{
    const struct
    {
        const char *label;
        const char *chosen;
        const char *languageList;
        const char *locale;
        const char *expected;
    } rows[] = {
        { "chosen", "de", "", "fr_FR.UTF-8", "de" },
        { "chosen_script", "zh-Hant", "", "", "zh-Hant" },
        { "system_locale", "", "", "de_DE.UTF-8", "de" },
        { "taiwan", "", "", "zh_TW.UTF-8", "zh-Hant" },
        { "hong_kong", "", "", "zh_HK", "zh-Hant" },
        { "mainland", "", "", "zh_CN.UTF-8", "zh-Hans" },
        { "brazil", "", "", "pt_BR.UTF-8", "pt-BR" },
        { "modifier", "", "", "ca_ES@valencia", "en" },
        { "not_offered", "", "", "sv_SE.UTF-8", "en" },
        { "c_locale", "", "", "C.UTF-8", "en" },
        { "list_first_offered", "", "sv:fr:de", "sv_SE.UTF-8", "fr" },
        { "list_ignored_under_c", "", "fr", "C", "en" },
        { "list_with_regions", "", "zh_TW:en", "en_US.UTF-8", "zh-Hant" },
        { "unknown_choice", "xx", "", "ja_JP.UTF-8", "ja" },
        { "nothing", "", "", "", "en" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(interfaceLanguage(QString::fromLatin1(row.chosen), row.languageList, row.locale), QLatin1String(row.expected));
    }
    EXPECT_EQ(offeredInterfaceLanguages().size(), 16);
}

// Arabic lays the interface out right to left and takes Arabic numbers;
// German also brings Qt's own German texts.
TEST(InstallTranslations, TheLanguageSetsTheLocaleTheDirectionAndQtsOwnTexts)
{
    installTranslations(*qApp, QStringLiteral("ar"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(QLocale().language(), QLocale::Arabic);
    removeTranslations();

    installTranslations(*qApp, QStringLiteral("de"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    else
        ADD_FAILURE() << "Qt's German tables are not installed (qt6-translations-l10n)";
    removeTranslations();
    QLocale::setDefault(QLocale::c());
}

} // namespace
