/*
 * Lets one process per session bus own a name and take open requests from later starts. A starting
 * process either claims the name or hands its URIs over through InstanceForwarding. In the owner,
 * the endpoint receives Open() on a separate thread, checks the sender and then the arguments, and
 * deliver() queues the accepted request to the service's own thread.
 */
#include "app/shell/singleinstance.h"

#include "app/launcher/instanceforwarding.h"
#include "app/shell/handoffdispatcher.h"
#include "app/shell/singleinstance_p.h"
#include "core/tolvaneconfig.h"
#include "platform/dbus/senderidentity.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QLoggingCategory>
#include <QThread>

#include <cstdio>

Q_LOGGING_CATEGORY(lcInstance, TOLVANE_IDENTIFIER_PREFIX ".Brevix.SingleInstance", QtInfoMsg)

namespace tolvane {

namespace {

// The two limits act differently: 257 URIs reject the whole call, while a startup id of 257
// characters is merely left out of the request.
constexpr qsizetype maximumURLs = 256;
constexpr qsizetype maximumStartupIdLength = 256;

// Accepts space (0x20) through tilde (0x7e), so line breaks, tabs and non-ASCII letters fail. An
// empty string passes.
bool isPrintableAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

} // namespace

QString SingleInstanceService::busName()
{
    return InstanceForwarding::busName();
}

QString SingleInstanceService::objectPath()
{
    return InstanceForwarding::objectPath();
}

QString SingleInstanceService::interfaceName()
{
    return InstanceForwarding::interfaceName();
}

SingleInstanceService::Claim SingleInstanceService::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return Claim::noBus;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = bus.interface()->registerService(busName(), QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    // An error reply counts as having no bus, so taken is returned only when the bus answered and
    // did not grant the name.
    if (!reply.isValid())
        return Claim::noBus;
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? Claim::owner : Claim::taken;
}

QStringList SingleInstanceService::forwardedArguments(const QList<QByteArray> &arguments, const QByteArray &workingDirectory)
{
    return InstanceForwarding::forwardedArguments(arguments, workingDirectory);
}

bool SingleInstanceService::forward(const QStringList &uris, const QString &workingDirectory, const QString &startupId, QString *error)
{
    return InstanceForwarding::forward(uris, workingDirectory, startupId, error);
}

// True tells the caller to carry on running, with or without the name: after an unanswered call or
// three failed rounds it goes on without owning it. exitStatus is written only when the result is
// false.
bool SingleInstanceService::forwardOrClaim(const QStringList &uris, const QString &workingDirectory, const QString &startupId, int *exitStatus)
{
    QString error;
    for (int attempt = 0; attempt < 3; ++attempt) {
        switch (InstanceForwarding::handOver(QDBusConnection::sessionBus(), uris, workingDirectory, startupId, &error)) {
        case InstanceForwarding::Delivery::delivered:
            *exitStatus = 0;
            return false;
        case InstanceForwarding::Delivery::refused:
            std::fprintf(stderr, "brevix: the running instance did not answer: %s\n", qPrintable(error));
            *exitStatus = 1;
            return false;
        case InstanceForwarding::Delivery::unanswered:
            // The stuck one keeps the name; this one runs without the guard.
            std::fprintf(stderr, "brevix: the running instance did not answer (%s); running on its own\n", qPrintable(error));
            return true;
        case InstanceForwarding::Delivery::ownerGone:
            qCInfo(lcInstance) << "The running instance ended before it answered; claiming the name";
            // Only this case leads to another round. If a different start won the name first, the
            // next handOver() goes to that new owner.
            if (claim() == Claim::owner)
                return true;
            break;
        }
    }
    std::fprintf(stderr, "brevix: the name kept changing hands; running on its own\n");
    return true;
}

std::optional<int> SingleInstanceService::forwardIfRunning(const QStringList &uris, const QString &workingDirectory, const QString &startupId)
{
    return InstanceForwarding::forwardIfRunning(uris, workingDirectory, startupId);
}

// Only too many URIs reject the call. An unusable folder, startup id or single URI is skipped and
// the rest kept, so an accepted request may hold no URLs.
std::optional<OpenRequest> SingleInstanceService::validatedRequest(const QStringList &uris, const QString &workingDirectory, const QString &startupId)
{
    if (uris.size() > maximumURLs)
        return std::nullopt;
    OpenRequest request;
    // Relative paths resolve against this folder only when it is an absolute path.
    if (QDir::isAbsolutePath(workingDirectory))
        request.workingDirectory = QDir::cleanPath(workingDirectory);
    if (startupId.size() <= maximumStartupIdLength && isPrintableAscii(startupId))
        request.startupId = startupId;
    for (const QString &text : uris) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid())
            continue;
        if (HandoffDispatcher::isAppScheme(url.scheme()) || (url.isLocalFile() && QDir::isAbsolutePath(url.toLocalFile())))
            request.urls << url;
    }
    return request;
}

SingleInstanceEndpoint::SingleInstanceEndpoint(const QStringList &trustedExecutables, SingleInstanceService &service)
    : m_trusted(trustedExecutables), m_service(service)
{ }

void SingleInstanceEndpoint::Open(const QStringList &uris, const QString &workingDirectory, const QString &startupId)
{
    const QString sender = message().service();
    qCDebug(lcInstance) << "Open call from" << sender;
    if (!platform::senderRunsExecutable(sender, m_trusted)) {
        qCWarning(lcInstance) << "Dropped an Open call from an untrusted sender" << sender;
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Not accepted from this sender"));
        return;
    }
    const std::optional<OpenRequest> request = SingleInstanceService::validatedRequest(uris, workingDirectory, startupId);
    if (!request) {
        qCWarning(lcInstance) << "Dropped an Open call with" << uris.size() << "arguments";
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Too many arguments"));
        return;
    }
    // The request is only queued here, so the call ends without waiting for the handler to open
    // anything.
    m_service.deliver(*request);
}

SingleInstanceService::SingleInstanceService(const QStringList &trustedExecutables, OpenHandler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler)), m_thread(new QThread)
{
    m_thread->setObjectName(QStringLiteral("SingleInstance"));
    auto *endpoint = new SingleInstanceEndpoint(trustedExecutables, *this);
    // The endpoint has no parent because Qt refuses to move an object that has one to another
    // thread.
    endpoint->moveToThread(m_thread);
    m_endpoint = endpoint;
    // Deferred deletion still runs as the thread finishes, so the endpoint is destroyed there and
    // the destructor need not delete it.
    connect(m_thread, &QThread::finished, endpoint, &QObject::deleteLater);
    m_thread->start();
}

SingleInstanceService::~SingleInstanceService()
{
    // Unregistering comes first so that no new calls arrive. wait() then lets a running Open()
    // end, since it still uses this service through m_service; only after that may the thread
    // object be deleted.
    QDBusConnection::sessionBus().unregisterObject(objectPath());
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool SingleInstanceService::start()
{
    // Only slots marked scriptable are exported, and calls run on the thread the endpoint was
    // moved to.
    if (!QDBusConnection::sessionBus().registerObject(objectPath(), m_endpoint, QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcInstance) << "Cannot serve" << objectPath() << QDBusConnection::sessionBus().lastError().message();
        return false;
    }
    return true;
}

void SingleInstanceService::deliver(const OpenRequest &request)
{
    // With this object as context, the lambda runs on its thread and is discarded if the service
    // is destroyed first. The request is captured by value because the one in Open() is gone by
    // then.
    QMetaObject::invokeMethod(
        this,
        [this, request] {
            qCDebug(lcInstance) << "opening" << request.urls.size() << "files";
            if (m_handler)
                m_handler(request);
        },
        Qt::QueuedConnection);
}

bool SingleInstanceService::releaseName()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    bus->unregisterService(busName());
    // Looks at who holds the name now instead of the unregister reply. If another process has
    // already taken it, the owner differs from baseService(), this connection's unique name, and
    // the release counts as done.
    return !bus->isServiceRegistered(busName()).value() || bus->serviceOwner(busName()).value() != QDBusConnection::sessionBus().baseService();
}

bool SingleInstanceService::reclaimName()
{
    // Fails when another process took the name in the meantime, as claim() never displaces an
    // owner.
    return claim() == Claim::owner;
}

} // namespace tolvane
