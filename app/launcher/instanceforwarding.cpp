#include "app/launcher/instanceforwarding.h"

#include "core/tolvaneconfig.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>
#include <cstdio>

Q_LOGGING_CATEGORY(lcForward, TOLVANE_IDENTIFIER_PREFIX ".Brevix.SingleInstance", QtInfoMsg)

namespace tolvane {

namespace {

bool forwardOn(QDBusConnection bus, const QStringList &uris, const QString &workingDirectory, const QString &startupId, QString *error)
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

QStringList InstanceForwarding::forwardedArguments(const QStringList &arguments, const QString &workingDirectory)
{
    QStringList uris;
    for (const QString &argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid() && (isAppScheme(url.scheme()) || url.isLocalFile())) {
            uris << url.toString(QUrl::FullyEncoded);
            continue;
        }
        const QString path = QDir::isAbsolutePath(argument) ? argument : workingDirectory + QLatin1Char('/') + argument;
        uris << QUrl::fromLocalFile(QDir::cleanPath(path)).toString(QUrl::FullyEncoded);
    }
    return uris;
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
    if (forwardOn(bus, uris, workingDirectory, startupId, error))
        return Delivery::delivered;
    // An owner killed a moment ago can still hold the name when the call is
    // sent; once the bus has seen it go, the name is free or someone else's.
    if (interface->serviceOwner(busName()).value() != owner) {
        qCDebug(lcForward) << "the owner ended before it answered";
        return Delivery::ownerGone;
    }
    return Delivery::refused;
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
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return status;
}

std::optional<int> InstanceForwarding::forwardPlainArguments(const QStringList &arguments, const QString &workingDirectory, const QString &startupId)
{
    const bool plain = std::none_of(arguments.begin(), arguments.end(), [](const QString &a) { return a.startsWith(QLatin1Char('-')); });
    if (!plain)
        return std::nullopt;
    return forwardIfRunning(forwardedArguments(arguments, workingDirectory), workingDirectory, startupId);
}

} // namespace tolvane
