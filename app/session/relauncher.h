#pragma once

#include <QString>

#include <functional>

namespace tolvane {

// The single-instance guard's part in a relaunch: while this process owns the
// application's bus name, a new process would hand its arguments over and exit.
class InstanceNameGuard
{
public:
    virtual ~InstanceNameGuard() = default;
    // Gives up the name; false when it is still owned.
    virtual bool releaseName() = 0;
    // Takes the name again after a failed start.
    virtual bool reclaimName() = 0;
};

// What a relaunch talks to. Unset hooks are skipped; the shell fills them in.
struct RelaunchHooks
{
    // The window manager's question to every open document.
    std::function<bool()> canCloseAllDocuments;
    std::function<void()> closeQuickPanel;
    // Borrowed; none while the application runs without a single-instance guard.
    InstanceNameGuard *guard = nullptr;
    // The documents open now, as URLs the new process opens again.
    std::function<QStringList()> openDocuments;
    // Starts program with arguments as a new, detached process (default QProcess::startDetached).
    std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
    // The normal termination path (default: QCoreApplication::quit, queued).
    std::function<void()> terminate;
    // The executable to start (default: the running one).
    QString program;
};

// The hooks relaunchApplication() uses; the shell installs its own at start-up.
RelaunchHooks &relaunchHooks();

// Starts a new instance and quits once the documents agreed and the start
// succeeded; otherwise the running instance stays, keeping its bus name. True
// when the application is quitting.
bool relaunchApplication(const RelaunchHooks &hooks);
void relaunchApplication();

} // namespace tolvane
