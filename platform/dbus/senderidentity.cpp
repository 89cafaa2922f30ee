#include "platform/dbus/senderidentity.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <optional>
#include <sys/stat.h>

namespace tolvane::platform {

namespace {

constexpr int busCallTimeoutMs = 5000;
// A sender answers a ping from its bus thread at once; one that does not
// within this time is not servicing its connection.
constexpr int pingTimeoutMs = 1000;
const auto busService = QStringLiteral("org.freedesktop.DBus");

std::optional<uint> senderProcessId(const QString &sender)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(busService, QStringLiteral("/org/freedesktop/DBus"), busService, QStringLiteral("GetConnectionUnixProcessID"));
    call << sender;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, busCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;
    bool ok = false;
    const uint pid = reply.arguments().constFirst().toUInt(&ok);
    return ok && pid != 0 ? std::optional<uint>(pid) : std::nullopt;
}

// Whether some code still reads and answers the sender's connection. libdbus
// answers pings itself for every connection it dispatches.
bool answersPing(const QString &sender)
{
    QDBusMessage ping = QDBusMessage::createMethodCall(sender, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    return QDBusConnection::sessionBus().call(ping, QDBus::Block, pingTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

bool runsExecutable(uint pid, const QStringList &executables)
{
    struct stat running;
    if (::stat(QStringLiteral("/proc/%1/exe").arg(pid).toLocal8Bit().constData(), &running) != 0)
        return false;
    for (const QString &path : executables) {
        struct stat candidate;
        if (::stat(path.toLocal8Bit().constData(), &candidate) == 0 && running.st_dev == candidate.st_dev && running.st_ino == candidate.st_ino)
            return true;
    }
    return false;
}

} // namespace

bool senderRunsExecutable(const QString &sender, const QStringList &executables)
{
    if (sender.isEmpty())
        return false;
    const std::optional<uint> pid = senderProcessId(sender);
    if (!pid)
        return false;
    // Executable, ping, executable: a trusted executable that answers was
    // running and servicing the connection; after an exec nothing answers.
    return runsExecutable(*pid, executables) && answersPing(sender) && runsExecutable(*pid, executables);
}

} // namespace tolvane::platform
