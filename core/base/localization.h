#pragma once

#include <QString>

class QCoreApplication;

namespace tolvane {

// Text of a dotted localisation key from the running executable's own string
// tables; the key itself when no table has it.
QString localizedString(const char *key);
QString localizedString(const QString &key);

// The localised text of key, followed by a line feed and detail when detail is not empty.
QString localizedMessage(const char *key, const QString &detail = {});
QString localizedMessage(const QString &key, const QString &detail = {});

// The interface languages there are tables for, English first, as the
// language menu names them ("zh-Hans", "pt-BR").
const QStringList &offeredInterfaceLanguages();

// The interface language of this start: chosen when it is offered, else the
// desktop's (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as gettext reads
// them: "zh_TW" is "zh-Hant", "pt_BR" is "pt-BR"), else English.
QString interfaceLanguage(const QString &chosen, const QByteArray &languageList, const QByteArray &locale);
QString interfaceLanguage(const QString &chosen = {});

// Installs the compiled string tables embedded under :/i18n into app: the
// English table of every area ("files.qm"), and over it the tables of language
// ("files_de.qm" for "de") where they exist. For a language other than
// English it also installs Qt's own tables of it (standard buttons, file
// dialogs), makes its locale the default one for numbers, dates and sizes,
// and lays the interface out right to left where the language is written so.
// Each executable calls it once, before any text is shown.
void installTranslations(QCoreApplication &app, const QString &language = {});

} // namespace tolvane
