/*
 * Measures what a preview's process tree uses by reading /proc, and names the bound that a
 * measurement or an exit code shows to be passed. previewUsage() takes the sample that
 * exceededBound() judges, while boundOfExit() needs only the exit code. Nothing is kept between
 * calls.
 */
#include "quicklook/host/previewwatch.h"

#include "platform/sandbox/previewlimits.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

#include <csignal>

namespace tolvane {

namespace {

QByteArray readProcFile(const QString &path)
{
    // Not a user path: the kernel's own files of the preview's processes.
    QFile file(path);
    // A process can end between being listed and being read; its file then reads as empty and its
    // figures come out as 0.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return file.read(16384);
}

// The parent pid in /proc/PID/stat, after the command's closing parenthesis.
pid_t parentOf(const QByteArray &stat)
{
    // The command may itself hold spaces and parentheses, so the last one is searched for. From
    // "42 (a) b) S 17 1" the rest is "S 17 1", whose second field, 17, is the parent.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    return fields.size() > 1 ? pid_t(fields[1].toLong()) : 0;
}

// A "Name:   value kB" line of /proc/PID/status.
qint64 statusValue(const QByteArray &status, const QByteArray &name)
{
    // The name is matched with the newline before it, so that it is found only at the start of a
    // line; callers put a newline in front of the text so that the first line can match too.
    // "Threads: 7" gives 7, "RssAnon: 12 kB" gives 12288, and a missing name gives 0.
    const qsizetype at = status.indexOf('\n' + name + ':');
    if (at < 0)
        return 0;
    const qsizetype end = status.indexOf('\n', at + 1);
    QByteArray value = status.mid(at + name.size() + 2, end < 0 ? -1 : end - at - name.size() - 2).trimmed();
    const bool kilobytes = value.endsWith(" kB");
    if (kilobytes)
        value.chop(3);
    const qint64 figure = value.trimmed().toLongLong();
    return kilobytes ? figure * 1024 : figure;
}

QString mebibytes(qint64 bytes)
{
    return QString::number(bytes >> 20) + QStringLiteral(" MiB");
}

} // namespace

PreviewUsage previewUsage(pid_t root)
{
    // One pass over /proc gives each process's parent; the walk from root below then needs no
    // further search for children.
    QHash<pid_t, QList<pid_t>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toLong(&number));
        if (!number || pid <= 0)
            continue;
        if (const pid_t parent = parentOf(readProcFile(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"))); parent > 0)
            children[parent] << pid;
    }
    PreviewUsage usage;
    QList<pid_t> pending { root };
    while (!pending.isEmpty()) {
        const pid_t pid = pending.takeLast();
        const QString folder = QStringLiteral("/proc/") + QString::number(pid);
        const QByteArray status = '\n' + readProcFile(folder + QStringLiteral("/status"));
        // Its share of pages a fork still shares with its parent, so that forks are not counted again and again.
        const QByteArray rollup = '\n' + readProcFile(folder + QStringLiteral("/smaps_rollup"));
        usage.anonymousBytes += rollup.contains("\nPss_Anon:") ? statusValue(rollup, "Pss_Anon") : statusValue(status, "RssAnon");
        // A process whose status can no longer be read still counts as one task.
        usage.tasks += int(std::max<qint64>(1, statusValue(status, "Threads")));
        pending << children.value(pid);
    }
    return usage;
}

std::optional<QString> exceededBound(const PreviewUsage &usage)
{
    using platform::PreviewLimits;
    // Memory must be above its bound, but tasks count as soon as they reach theirs. When both
    // apply, memory is the one named.
    if (usage.anonymousBytes > PreviewLimits::memoryBytes)
        return QStringLiteral("memory bound of ") + mebibytes(PreviewLimits::memoryBytes);
    if (usage.tasks >= PreviewLimits::tasks)
        return QStringLiteral("process bound of ") + QString::number(PreviewLimits::tasks) + QStringLiteral(" tasks");
    return std::nullopt;
}

std::optional<QString> boundOfExit(int exitCode)
{
    if (exitCode == 128 + SIGXFSZ)
        return QStringLiteral("file-size bound of ") + mebibytes(platform::PreviewLimits::fileBytes);
    return std::nullopt;
}

} // namespace tolvane
