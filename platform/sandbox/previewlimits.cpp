#include "platform/sandbox/previewlimits.h"

#include <QFileInfo>
#include <QProcess>

namespace tolvane::platform {

namespace {

QString bothLimits(const char *name, qint64 value)
{
    const QString figure = QString::number(value);
    return QStringLiteral("--") + QLatin1String(name) + QLatin1Char('=') + figure + QLatin1Char(':') + figure;
}

// systemd-run's arguments for a scope with the memory and task bounds, up to the program.
QStringList scopeArguments()
{
    return { QStringLiteral("--user"), QStringLiteral("--scope"), QStringLiteral("--quiet"), QStringLiteral("--collect"),
        QStringLiteral("--property=MemoryMax=") + QString::number(PreviewLimits::memoryBytes), QStringLiteral("--property=MemorySwapMax=0"),
        QStringLiteral("--property=TasksMax=") + QString::number(PreviewLimits::tasks), QStringLiteral("--") };
}

} // namespace

QStringList limitedProgram(const QString &program, const QStringList &programArguments, bool inScope)
{
    // Soft and hard alike, so the preview cannot raise them.
    QStringList arguments { QStringLiteral("/usr/bin/prlimit"), bothLimits("fsize", PreviewLimits::fileBytes) };
    if (!inScope) {
        // Set in the sandbox's own user namespace, where its count starts at nothing.
        arguments << bothLimits("nproc", PreviewLimits::tasks);
    }
    arguments << QStringLiteral("--") << program << programArguments;
    return arguments;
}

QStringList scopeLauncher(const QString &runtimeDirectory)
{
    const QString systemdRun = QStringLiteral("/usr/bin/systemd-run");
    if (runtimeDirectory.isEmpty() || !QFileInfo::exists(runtimeDirectory + QStringLiteral("/systemd/private")) || !QFileInfo(systemdRun).isExecutable())
        return {};
    // Once per process: a manager that cannot make such a scope (its memory or
    // task controller not handed to the user) leaves previews to the limits inside.
    static const bool usable = [&] {
        QProcess probe;
        probe.start(systemdRun, scopeArguments() + QStringList { QStringLiteral("/usr/bin/true") });
        return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }();
    if (!usable)
        return {};
    return QStringList { systemdRun } + scopeArguments();
}

} // namespace tolvane::platform
