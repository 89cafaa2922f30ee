#include "core/base/localization.h"

#include "core/base/logging.h"

#include <QCoreApplication>
#include <QDirIterator>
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
}

} // namespace tolvane
