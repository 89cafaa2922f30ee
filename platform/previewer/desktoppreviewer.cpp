#include "platform/previewer/desktoppreviewer.h"

#include "platform/platformlogging.h"
#include "platform/previewer/x11windowrequests.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>

namespace tolvane::platform {

namespace {

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcPreviewer, "Previewer")

const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");
const QString busInterface = QStringLiteral("org.freedesktop.DBus");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QDBusMessage busCall(const QString &method)
{
    return QDBusMessage::createMethodCall(busService, busPath, busInterface, method);
}

} // namespace

DesktopPreviewer::DesktopPreviewer(const QDBusConnection &bus, const QString &service, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_service(service)
    , m_windowCloser([](qint64 pid) { closeWindowsOfProcess(pid); })
{
    qRegisterMetaType<PreviewerDirection>();
    if (!m_bus.isConnected())
        return;
    m_watcher = new QDBusServiceWatcher(m_service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &DesktopPreviewer::handleOwnerChanged);
    // Any sender here: fromOwner() checks each signal against the owner we track.
    m_bus.connect(QString(), QLatin1String(objectPath), propertiesInterface, QStringLiteral("PropertiesChanged"), this,
        SLOT(handlePropertiesChanged(QDBusMessage)));
    m_bus.connect(QString(), QLatin1String(objectPath), QLatin1String(interfaceName), QStringLiteral("SelectionEvent"), this,
        SLOT(handleSelectionEvent(QDBusMessage)));

    QDBusMessage owner = busCall(QStringLiteral("GetNameOwner"));
    owner << m_service;
    watch(owner, [this](QDBusPendingCallWatcher &call) {
        const QDBusPendingReply<QString> reply = call;
        ++m_answers;
        // An owner change seen meanwhile is newer than this answer.
        if (!reply.isError() && m_owner.isEmpty())
            setOwner(reply.value());
    });
    watch(busCall(QStringLiteral("ListActivatableNames")), [this](QDBusPendingCallWatcher &call) {
        const QDBusPendingReply<QStringList> reply = call;
        ++m_answers;
        const bool activatable = !reply.isError() && reply.value().contains(m_service);
        if (activatable != m_activatable) {
            m_activatable = activatable;
            Q_EMIT availabilityChanged();
        }
    });
}

DesktopPreviewer::~DesktopPreviewer() = default;

void DesktopPreviewer::watch(const QDBusMessage &call, std::function<void(QDBusPendingCallWatcher &)> done)
{
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        done(*watcher);
        watcher->deleteLater();
    });
}

void DesktopPreviewer::showFile(const QUrl &url, quint64 parentWindow, std::function<void()> failed)
{
    if (!m_bus.isConnected()) {
        if (failed)
            QMetaObject::invokeMethod(this, std::move(failed), Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, QLatin1String(objectPath), QLatin1String(interfaceName), QStringLiteral("ShowFile"));
    const QString handle = parentWindow ? QStringLiteral("x11:") + QString::number(parentWindow, 16) : QString();
    call << QString::fromUtf8(url.toEncoded()) << handle << false;
    watch(call, [failed = std::move(failed)](QDBusPendingCallWatcher &reply) {
        if (!reply.isError())
            return;
        qCInfo(lcPreviewer) << "Previewer refused ShowFile:" << reply.error().name();
        if (failed)
            failed();
    });
}

void DesktopPreviewer::close()
{
    if (!m_bus.isConnected())
        return;
    const QDBusMessage call = QDBusMessage::createMethodCall(m_service, QLatin1String(objectPath), QLatin1String(interfaceName), QStringLiteral("Close"));
    watch(call, [self = QPointer(this)](QDBusPendingCallWatcher &reply) {
        if (!reply.isError() || !self)
            return;
        qCInfo(lcPreviewer) << "Previewer refused Close:" << reply.error().name() << "-> asking the window manager";
        self->closeWindowsOfOwner();
    });
}

void DesktopPreviewer::closeWindowsOfOwner()
{
    if (m_owner.isEmpty())
        return;
    QDBusMessage call = busCall(QStringLiteral("GetConnectionUnixProcessID"));
    call << m_owner;
    watch(call, [this](QDBusPendingCallWatcher &reply) {
        const QDBusPendingReply<uint> pid = reply;
        if (pid.isError() || pid.value() == 0)
            return;
        if (m_windowCloser)
            m_windowCloser(static_cast<qint64>(pid.value()));
        Q_EMIT closeFellBack();
    });
}

bool DesktopPreviewer::fromOwner(const QDBusMessage &message) const
{
    return !m_owner.isEmpty() && message.service() == m_owner;
}

void DesktopPreviewer::handlePropertiesChanged(const QDBusMessage &message)
{
    const QList<QVariant> args = message.arguments();
    if (!fromOwner(message) || args.size() < 2 || args[0].toString() != QLatin1String(interfaceName))
        return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(args[1]);
    const auto visible = changed.constFind(QStringLiteral("Visible"));
    if (visible != changed.constEnd()) {
        const QVariant value = visible->canConvert<QDBusVariant>() ? visible->value<QDBusVariant>().variant() : *visible;
        setVisible(value.toBool());
    }
}

void DesktopPreviewer::handleSelectionEvent(const QDBusMessage &message)
{
    const QList<QVariant> args = message.arguments();
    if (!fromOwner(message) || args.size() != 1 || !args[0].canConvert<quint16>())
        return;
    const quint16 direction = args[0].value<quint16>();
    if (direction > static_cast<quint16>(PreviewerDirection::right))
        return;
    Q_EMIT selectionEvent(static_cast<PreviewerDirection>(direction));
}

void DesktopPreviewer::handleOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner)
{
    Q_UNUSED(oldOwner)
    if (name == m_service)
        setOwner(newOwner);
}

void DesktopPreviewer::setOwner(const QString &owner)
{
    if (owner == m_owner)
        return;
    m_owner = owner;
    // A new owner has shown nothing yet, and a vanished one shows nothing any more.
    setVisible(false);
    const bool owned = !owner.isEmpty();
    if (owned != m_owned) {
        m_owned = owned;
        Q_EMIT availabilityChanged();
    }
}

void DesktopPreviewer::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    Q_EMIT visibilityChanged(visible);
}

} // namespace tolvane::platform
