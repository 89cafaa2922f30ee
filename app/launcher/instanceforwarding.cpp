#include "app/launcher/instanceforwarding.h"

#include "core/tolvaneconfig.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcForward, TOLVANE_IDENTIFIER_PREFIX ".Brevix.SingleInstance", QtInfoMsg)

namespace tolvane {

namespace {

bool forwardOn(
    QDBusConnection bus, const QStringList &uris, const QString &workingDirectory, const QString &startupId, QString *error, bool *unanswered = nullptr)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        InstanceForwarding::busName(), InstanceForwarding::objectPath(), InstanceForwarding::interfaceName(), QStringLiteral("Open"));
    call << uris << workingDirectory << startupId;
    qCDebug(lcForward) << "forwarding" << uris.size() << "arguments";
    const QDBusMessage reply = bus.call(call, QDBus::Block, InstanceForwarding::timeoutMs);
    qCDebug(lcForward) << "forward answered";
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    if (error)
        *error = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    if (unanswered) {
        const QString name = reply.errorName();
        *unanswered = name == QLatin1String("org.freedesktop.DBus.Error.NoReply") || name == QLatin1String("org.freedesktop.DBus.Error.Timeout");
    }
    return false;
}

} // namespace

QString InstanceForwarding::busName()
{
    return QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".Brevix");
}

QString InstanceForwarding::objectPath()
{
    return QLatin1Char('/') + busName().replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString InstanceForwarding::interfaceName()
{
    return busName();
}

bool InstanceForwarding::isAppScheme(const QString &scheme)
{
    return scheme == QLatin1String("brevix") || scheme == QLatin1String("tolvane");
}

QStringList InstanceForwarding::forwardedArguments(const QList<QByteArray> &arguments, const QByteArray &workingDirectory)
{
    QStringList uris;
    for (const QByteArray &argument : arguments) {
        if (QByteArrayView(argument).isValidUtf8()) {
            const QUrl url(QString::fromUtf8(argument), QUrl::StrictMode);
            if (url.isValid() && (isAppScheme(url.scheme()) || url.isLocalFile())) {
                uris << url.toString(QUrl::FullyEncoded);
                continue;
            }
        }
        // Without a working folder a relative name names no file (not one at the root).
        if (!argument.startsWith('/') && !workingDirectory.startsWith('/'))
            continue;
        const QByteArray joined = argument.startsWith('/') ? argument : workingDirectory + '/' + argument;
        // Latin-1 maps each byte to one character, so cleaning keeps every byte.
        const QByteArray path = QDir::cleanPath(QString::fromLatin1(joined)).toLatin1();
        if (QByteArrayView(path).isValidUtf8())
            uris << QUrl::fromLocalFile(QString::fromUtf8(path)).toString(QUrl::FullyEncoded);
        else
            uris << QString::fromLatin1(QByteArrayLiteral("file://") + path.toPercentEncoding("/"));
    }
    return uris;
}

QList<QByteArray> InstanceForwarding::nativeArguments(const QStringList &arguments, int argc, char **argv)
{
    QList<QByteArray> native;
    int next = 1;
    for (const QString &argument : arguments) {
        int at = next;
        while (at < argc && QString::fromLocal8Bit(argv[at]) != argument)
            ++at;
        if (at < argc) {
            native << QByteArray(argv[at]);
            next = at + 1;
        } else {
            native << QFile::encodeName(argument);
        }
    }
    return native;
}

QByteArray InstanceForwarding::nativeWorkingDirectory()
{
    // Allocated by the C library, so that a folder deeper than PATH_MAX has its path too.
    char *folder = ::getcwd(nullptr, 0);
    const QByteArray path = folder ? QByteArray(folder) : QByteArray();
    std::free(folder);
    return path;
}

bool InstanceForwarding::forward(const QStringList &uris, const QString &workingDirectory, const QString &startupId, QString *error)
{
    return forwardOn(QDBusConnection::sessionBus(), uris, workingDirectory, startupId, error);
}

InstanceForwarding::Delivery InstanceForwarding::handOver(
    QDBusConnection bus, const QStringList &uris, const QString &workingDirectory, const QString &startupId, QString *error)
{
    QDBusConnectionInterface *interface = bus.interface();
    const QString owner = interface ? interface->serviceOwner(busName()).value() : QString();
    if (owner.isEmpty())
        return Delivery::ownerGone;
    bool unanswered = false;
    if (forwardOn(bus, uris, workingDirectory, startupId, error, &unanswered))
        return Delivery::delivered;
    // An owner killed a moment ago can still hold the name when the call is
    // sent; once the bus has seen it go, the name is free or someone else's.
    if (interface->serviceOwner(busName()).value() != owner) {
        qCDebug(lcForward) << "the owner ended before it answered";
        return Delivery::ownerGone;
    }
    return unanswered ? Delivery::unanswered : Delivery::refused;
}

std::optional<int> InstanceForwarding::forwardIfRunning(const QStringList &uris, const QString &workingDirectory, const QString &startupId)
{
    const auto name = QStringLiteral("brevix-forward");
    std::optional<int> status;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(busName()).value()) {
            QString error;
            switch (handOver(bus, uris, workingDirectory, startupId, &error)) {
            case Delivery::delivered:
                status = 0;
                break;
            case Delivery::ownerGone:
                break;
            case Delivery::refused:
                std::fprintf(stderr, "brevix: the running instance did not answer: %s\n", qPrintable(error));
                status = 1;
                break;
            case Delivery::unanswered:
                std::fprintf(stderr, "brevix: the running instance did not answer (%s); starting a new one\n", qPrintable(error));
                break;
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return status;
}

std::optional<int> InstanceForwarding::forwardPlainArguments(
    const QList<QByteArray> &arguments, const QByteArray &nativeWorkingDirectory, const QString &workingDirectory, const QString &startupId)
{
    const bool plain = std::none_of(arguments.begin(), arguments.end(), [](const QByteArray &a) { return a.startsWith('-'); });
    if (!plain)
        return std::nullopt;
    return forwardIfRunning(forwardedArguments(arguments, nativeWorkingDirectory), workingDirectory, startupId);
}

} // namespace tolvane
