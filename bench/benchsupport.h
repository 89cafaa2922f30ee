#pragma once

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

} // namespace tolvane::bench
