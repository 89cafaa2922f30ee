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

// Installs the compiled string tables embedded under :/i18n into app: the
// English table of every area ("files.qm"), and over it the tables of language
// ("files_de.qm" for "de") where they exist. Each executable calls it once,
// before any text is shown.
void installTranslations(QCoreApplication &app, const QString &language = {});

} // namespace tolvane
