// A sender that tries to pass as a trusted one: posts one notification, keeps
// its bus socket open across exec (close-on-exec cleared on every descriptor)
// and execs a trusted executable, which inherits the pid and the connection
// but never services it. Reads TOLVANE_TEST_FORGED_NAME and
// TOLVANE_TEST_FORGED_OBJECT for the post and TOLVANE_TEST_EXEC for the program.
#include "platform/dbus/distributednotificationcenter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto address = tolvane::platform::DistributedNotificationCenter::signalAddress(qEnvironmentVariable("TOLVANE_TEST_FORGED_NAME"));
    const QByteArray program = qgetenv("TOLVANE_TEST_EXEC");
    if (!address || program.isEmpty())
        return 2;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage message = QDBusMessage::createSignal(address->path, address->interface, address->member);
    message << qEnvironmentVariable("TOLVANE_TEST_FORGED_OBJECT");
    if (!bus.send(message))
        return 3;
    // Once the bus answers, it has routed the post to its receivers.
    bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &name : descriptors) {
        const int fd = name.toInt();
        if (fd > 2) {
            const int flags = ::fcntl(fd, F_GETFD);
            if (flags >= 0)
                ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC);
        }
    }
    std::fflush(stdout);
    char *const arguments[] = { const_cast<char *>(program.constData()), nullptr };
    ::execv(program.constData(), arguments);
    return 4;
}
