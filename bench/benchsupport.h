#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tolvane::bench {

// Runs a peer program that prints the seconds its own work took, and returns
// them; 0 when the peer is missing or fails. inputFile, when given, is its
// standard input.
inline double peerSeconds(const QString &program, const QStringList &arguments, const QString &inputFile = {})
{
    QProcess peer;
    if (!inputFile.isEmpty())
        peer.setStandardInputFile(inputFile);
    peer.start(program, arguments);
    if (!peer.waitForFinished(600000) || peer.exitCode() != 0)
        return 0;
    return peer.readAllStandardOutput().trimmed().toDouble();
}

// Resident memory of this process in bytes: the current figure, or the peak
// since the last resetPeakResident(), from /proc/self/status.
inline qint64 residentBytes(bool peak = false)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray field = peak ? "VmHWM:" : "VmRSS:";
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return 0;
}

inline void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Runs work once and returns the peak resident bytes it added to what the
// process held before.
template<typename Work> qint64 peakResidentOf(Work &&work)
{
    resetPeakResident();
    const qint64 before = residentBytes();
    work();
    return residentBytes(true) - before;
}

} // namespace tolvane::bench
