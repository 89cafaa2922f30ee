#include "app/chrome/reducemotion.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tolvane {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString interfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");

std::optional<bool> boolFromValue(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    if (value.metaType() != QMetaType::fromType<bool>())
        return std::nullopt;
    return value.toBool();
}

} // namespace

ReduceMotion &ReduceMotion::shared()
{
    static ReduceMotion *const reduceMotion = new ReduceMotion(QDBusConnection::sessionBus(), qApp);
    return *reduceMotion;
}

ReduceMotion::ReduceMotion(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    qRegisterMetaType<QDBusVariant>();
    m_bus.connect(
        portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this, SLOT(handleSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << interfaceNamespace << animationsKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        // A change signal that came first is newer than this answer.
        if (reply.isError() || m_answered)
            return;
        if (const std::optional<bool> enabled = boolFromValue(QVariant::fromValue(reply.value())))
            setAnimationsEnabled(*enabled);
    });
}

ReduceMotion::~ReduceMotion()
{
    if (m_bus.isConnected())
        m_bus.disconnect(
            portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this, SLOT(handleSettingChanged(QString, QString, QDBusVariant)));
}

void ReduceMotion::setAnimationsEnabled(bool enabled)
{
    m_answered = true;
    if (m_on == !enabled)
        return;
    m_on = !enabled;
    Q_EMIT changed();
}

void ReduceMotion::handleSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace != interfaceNamespace || key != animationsKey)
        return;
    if (const std::optional<bool> enabled = boolFromValue(value.variant()))
        setAnimationsEnabled(*enabled);
}

} // namespace tolvane
