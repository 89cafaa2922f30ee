#pragma once

#include <QDBusMessage>
#include <QObject>

namespace tolvane::platform {

class DistributedNotificationCenter;

// Lives on the center's delivery thread; Qt DBus calls its slot there.
class NotificationReceiver : public QObject
{
    Q_OBJECT

public:
    explicit NotificationReceiver(DistributedNotificationCenter &center) : m_center(center) { }

public Q_SLOTS:
    void deliver(const QDBusMessage &message);
    void acknowledged();

private:
    DistributedNotificationCenter &m_center;
};

} // namespace tolvane::platform
