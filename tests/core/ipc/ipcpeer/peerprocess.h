#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolvane::test {

// A helper program that takes tab-separated commands on its standard input, one
// per line, and reports on its standard output: "done\t<command>" after each
// command, other lines for what it observes. The helper ends when its input closes.
class PeerProcess
{
public:
    // env entries "NAME=value" are added to the test's own environment.
    PeerProcess(const QString &program, const QStringList &env);
    ~PeerProcess();

    // Sends a command (fields joined by tabs) and waits for its "done" line.
    bool command(const QStringList &fields, int timeoutMs = 10000);
    // Sends a command without waiting for it.
    void send(const QStringList &fields);

    // Waits for the next not yet taken line that starts with prefix and returns the rest; empty on time-out.
    std::optional<QString> takeLine(const QString &prefix, int timeoutMs = 10000);

    // Every not yet taken line starting with prefix, without waiting.
    QStringList takeAll(const QString &prefix);

    qint64 processId() const { return m_process.processId(); }

private:
    void readLines();

    QProcess m_process;
    QByteArray m_buffer;
    QStringList m_lines;
};

} // namespace tolvane::test
