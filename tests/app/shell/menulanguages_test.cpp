// The menus in every interface language the language menu offers: each title
// is the text of that language's table, Arabic lays the interface out right
// to left, and English is back once the tables are taken away.
#include "app/shell/appmenus.h"
#include "core/base/localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Deletes the translators owned by the application, so one language's tables cannot answer for the
// next.
void removeTranslations()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The texts of one language's menu table, by id, read from its source.
QHash<QString, QString> menuTexts(const QString &language)
{
    // English has the plain file name: "en" reads menus.ts, "ar" reads menus_ar.ts.
    const QString suffix = language == QLatin1String("en") ? QString() : u'_' + language;
    QFile file(QStringLiteral(TOLVANE_FIXTURES_DIR "/../../app/i18n/menus") + suffix + QStringLiteral(".ts"));
    QHash<QString, QString> texts;
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no menu table for " << language.toStdString();
        return texts;
    }
    QXmlStreamReader xml(&file);
    QString id;
    // The id is remembered from each message element until its translation element follows, which
    // is what pairs the two.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("translation"))
            texts.insert(id, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

TEST(MenuLanguages, EveryOfferedLanguageTitlesTheMenusFromItsOwnTable)
{
    const QHash<QString, QString> english = menuTexts(QStringLiteral("en"));
    for (const QString &language : offeredInterfaceLanguages()) {
        SCOPED_TRACE(language.toStdString());
        installTranslations(*qApp, language);
        const QHash<QString, QString> texts = menuTexts(language);
        // Counts the titles really compared. Keys absent from the table are skipped, so without
        // this count an almost empty table would pass.
        int titles = 0;
        int unlikeEnglish = 0;
        for (const MenuModel &menu : mainMenuModel()) {
            for (const MenuEntry &entry : menu.entries) {
                if (entry.titleKey.isEmpty() || entry.titleKey.endsWith(QLatin1String("_fmt")) || !texts.contains(entry.titleKey))
                    continue;
                EXPECT_EQ(entry.title, texts.value(entry.titleKey)) << entry.titleKey.toStdString();
                ++titles;
                // Adds one when the title differs from the English text.
                unlikeEnglish += entry.title != english.value(entry.titleKey);
            }
            if (!menu.titleKey.isEmpty()) {
                EXPECT_EQ(menu.title, texts.value(menu.titleKey)) << menu.titleKey.toStdString();
                ++titles;
                unlikeEnglish += menu.title != english.value(menu.titleKey);
            }
        }
        EXPECT_GT(titles, 10);
        // Some words may be the same in both languages, so more than half must differ, not all: of
        // 41 titles, at least 21.
        if (language != QLatin1String("en")) {
            EXPECT_GT(unlikeEnglish, titles / 2) << "the menus are still in English";
        }
        EXPECT_EQ(QGuiApplication::layoutDirection(), language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // Everything below undoes state of the whole process, the tables, the layout direction and
        // the default locale, so that the next language starts clean.
        removeTranslations();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
    }
}

} // namespace
