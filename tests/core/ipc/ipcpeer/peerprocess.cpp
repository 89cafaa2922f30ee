#include "tests/core/ipc/ipcpeer/peerprocess.h"

#include "tests/support/testsupport.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace tolvane::test {

PeerProcess::PeerProcess(const QString &program, const QStringList &env)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : env) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, {});
    if (!m_process.waitForStarted(10000))
        ADD_FAILURE() << "cannot start " << program.toStdString();
}

PeerProcess::~PeerProcess()
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

void PeerProcess::readLines()
{
    m_buffer += m_process.readAllStandardOutput();
    qsizetype newline;
    while ((newline = m_buffer.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromUtf8(m_buffer.left(newline)));
        m_buffer.remove(0, newline + 1);
    }
}

void PeerProcess::send(const QStringList &fields)
{
    m_process.write(fields.join(QLatin1Char('\t')).toUtf8() + '\n');
}

bool PeerProcess::command(const QStringList &fields, int timeoutMs)
{
    send(fields);
    return takeLine(QStringLiteral("done\t") + fields.constFirst(), timeoutMs).has_value();
}

std::optional<QString> PeerProcess::takeLine(const QString &prefix, int timeoutMs)
{
    std::optional<QString> found;
    waitUntil(
        [&] {
            readLines();
            for (qsizetype i = 0; i < m_lines.size(); ++i) {
                if (m_lines[i].startsWith(prefix)) {
                    found = m_lines.takeAt(i).mid(prefix.size());
                    return true;
                }
            }
            return m_process.state() == QProcess::NotRunning;
        },
        timeoutMs);
    return found;
}

QStringList PeerProcess::takeAll(const QString &prefix)
{
    readLines();
    QStringList taken;
    for (qsizetype i = 0; i < m_lines.size();) {
        if (m_lines[i].startsWith(prefix))
            taken.append(m_lines.takeAt(i).mid(prefix.size()));
        else
            ++i;
    }
    return taken;
}

} // namespace tolvane::test
