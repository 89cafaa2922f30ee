#include "app/session/relauncher.h"

#include "app/session/appreferences.h"
#include "core/tolvaneconfig.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>

Q_LOGGING_CATEGORY(lcRelaunch, TOLVANE_IDENTIFIER_PREFIX ".Brevix.Relaunch", QtInfoMsg)

namespace tolvane {

RelaunchHooks &relaunchHooks()
{
    static RelaunchHooks hooks;
    return hooks;
}

bool relaunchApplication(const RelaunchHooks &hooks)
{
    if (hooks.canCloseAllDocuments && !hooks.canCloseAllDocuments())
        return false;
    if (hooks.closeQuickPanel)
        hooks.closeQuickPanel();
    // The new process reads the settings this one changed (the interface
    // language, which the preferences' writer may still be writing).
    AppPreferences::waitForSettingsWrites();

    if (hooks.guard && !hooks.guard->releaseName()) {
        qCWarning(lcRelaunch) << "Cannot give up the application's bus name; staying";
        return false;
    }
    const QString program = hooks.program.isEmpty() ? QCoreApplication::applicationFilePath() : hooks.program;
    // Asked before the start: the documents are the ones this process shows.
    const QStringList documents = hooks.openDocuments ? hooks.openDocuments() : QStringList();
    const bool started = hooks.startDetached ? hooks.startDetached(program, documents) : QProcess::startDetached(program, documents);
    if (!started) {
        qCWarning(lcRelaunch) << "The new instance did not start; staying";
        if (hooks.guard && !hooks.guard->reclaimName())
            qCWarning(lcRelaunch) << "Cannot take the application's bus name back";
        return false;
    }
    if (hooks.terminate)
        hooks.terminate();
    else
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

void relaunchApplication()
{
    relaunchApplication(relaunchHooks());
}

} // namespace tolvane
