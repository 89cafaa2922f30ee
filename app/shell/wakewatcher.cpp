/*
 * Listens for logind's sleep signal and runs the callback when its flag is false, on waking; true,
 * sent before sleep, is ignored.
 */
#include "app/shell/wakewatcher.h"

#include <QDBusConnection>

namespace tolvane {

WakeWatcher::WakeWatcher(std::function<void()> onWake, QObject *parent)
    : QObject(parent)
    , m_onWake(std::move(onWake))
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    // The slot is matched by its text signature, so renaming it breaks the connection without a
    // compile error.
    m_watching = bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void WakeWatcher::prepareForSleep(bool sleeping)
{
    if (!sleeping && m_onWake)
        m_onWake();
}

} // namespace tolvane
