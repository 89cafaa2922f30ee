#include "core/base/localization.h"

#include "core/base/logging.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

TOLVANE_CORE_LOGGING_CATEGORY(lcLocalization, "Localization")

namespace tolvane {

QString localizedString(const char *key)
{
    return qtTrId(key);
}

QString localizedString(const QString &key)
{
    const QByteArray utf8 = key.toUtf8();
    return qtTrId(utf8.constData());
}

QString localizedMessage(const char *key, const QString &detail)
{
    const QString text = localizedString(key);
    return detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
}

QString localizedMessage(const QString &key, const QString &detail)
{
    const QString text = localizedString(key);
    return detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
}

const QStringList &offeredInterfaceLanguages()
{
    static const QStringList languages { QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("ja"),
        QStringLiteral("ko"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("pt-BR"), QStringLiteral("it"),
        QStringLiteral("ar"), QStringLiteral("ru"), QStringLiteral("nl"), QStringLiteral("tr"), QStringLiteral("pl"), QStringLiteral("vi") };
    return languages;
}

namespace {

// One POSIX locale name or LANGUAGE entry ("zh_TW.UTF-8", "pt_BR@euro",
// "de") to the offered language it asks for, or nothing.
QString offeredLanguageOf(QByteArrayView name)
{
    QByteArray plain = name.toByteArray();
    for (const char end : { '.', '@' }) {
        if (const qsizetype at = plain.indexOf(end); at >= 0)
            plain.truncate(at);
    }
    plain.replace('-', '_');
    const QList<QByteArray> parts = plain.split('_');
    const QByteArray language = parts.value(0).toLower();
    const QByteArray rest = parts.size() > 1 ? parts.mid(1).join('_').toUpper() : QByteArray();
    if (language.isEmpty() || language == "c" || language == "posix")
        return {};
    if (language == "zh") {
        // Traditional where the region or the script says so.
        const bool traditional = rest.contains("HANT") || rest == "TW" || rest == "HK" || rest == "MO";
        return traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    }
    if (language == "pt")
        return QStringLiteral("pt-BR");
    const QString code = QString::fromLatin1(language);
    return offeredInterfaceLanguages().contains(code) ? code : QString();
}

} // namespace

QString interfaceLanguage(const QString &chosen, const QByteArray &languageList, const QByteArray &locale)
{
    if (offeredInterfaceLanguages().contains(chosen))
        return chosen;
    // gettext reads LANGUAGE only when a locale other than C is set.
    const QString fromLocale = offeredLanguageOf(locale);
    const QByteArray localeName = locale.split('.').value(0).split('@').value(0);
    if (!localeName.isEmpty() && localeName != "C" && localeName != "POSIX") {
        for (const QByteArray &entry : languageList.split(':')) {
            if (const QString language = offeredLanguageOf(entry); !language.isEmpty())
                return language;
        }
    }
    return fromLocale.isEmpty() ? QStringLiteral("en") : fromLocale;
}

QString interfaceLanguage(const QString &chosen)
{
    QByteArray locale;
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = qgetenv(name);
        if (!locale.isEmpty())
            break;
    }
    return interfaceLanguage(chosen, qgetenv("LANGUAGE"), locale);
}

void installTranslations(QCoreApplication &app, const QString &language)
{
    QStringList base, chosen;
    QDirIterator it(QStringLiteral(":/i18n"), {QStringLiteral("*.qm")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileInfo().completeBaseName();
        const qsizetype underscore = name.indexOf(QLatin1Char('_'));
        if (underscore < 0)
            base << path;
        else if (!language.isEmpty() && name.mid(underscore + 1) == language)
            chosen << path;
    }
    // The table installed last is asked first: the chosen language goes over English.
    for (const QString &path : base + chosen) {
        auto *translator = new QTranslator(&app);
        if (translator->load(path)) {
            QCoreApplication::installTranslator(translator);
        } else {
            qCWarning(lcLocalization) << "Cannot load string table" << path;
            delete translator;
        }
    }
    if (language.isEmpty() || language == QLatin1String("en"))
        return;
    const QLocale locale(language);
    QLocale::setDefault(locale);
    // Qt's own texts: "qtbase_zh_TW.qm" for zh-Hant, found through the locale's names.
    const QString qtTables = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *module : { "qtbase", "qtmultimedia", "qtwebengine" }) {
        auto *translator = new QTranslator(&app);
        if (translator->load(locale, QLatin1String(module), QStringLiteral("_"), qtTables))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    if (qobject_cast<QGuiApplication *>(&app))
        QGuiApplication::setLayoutDirection(locale.textDirection());
}

} // namespace tolvane
