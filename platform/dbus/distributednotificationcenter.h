#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

class QDBusMessage;
class QThread;

namespace tolvane::platform {

class NotificationReceiver;

// Distributed notifications carried as D-Bus signals on the session bus. The
// notification "a.b.c" is the signal "c" of the interface "a.b" at the path
// "/a/b/c", with exactly one string argument, its object.
//
// A message is delivered only when the sending connection belongs to a process
// running one of the trusted executables (the bus tells the sender's process id,
// /proc tells its executable, compared by device and inode). Anything else, and
// any message whose arguments are not exactly one string, is logged and dropped.
// Handlers run on the center's own delivery thread, never on the GUI thread.
class DistributedNotificationCenter
{
public:
    using Handler = std::function<void(const QString &object)>;

    struct SignalAddress
    {
        QString path;
        QString interface;
        QString member;
    };

    DistributedNotificationCenter();
    ~DistributedNotificationCenter();
    DistributedNotificationCenter(const DistributedNotificationCenter &) = delete;
    DistributedNotificationCenter &operator=(const DistributedNotificationCenter &) = delete;

    // Sends one notification; false when the name cannot be a signal or no session bus is reachable.
    bool post(const QString &name, const QString &object);

    // Registers handler for name, limited to one object when objectFilter is set.
    // Returns after the bus has taken the match rule, so a reply posted to a
    // message sent after this call cannot be missed. A null token means failure.
    QUuid addObserver(const QString &name, const std::optional<QString> &objectFilter, Handler handler);
    void removeObserver(const QUuid &token);

    // Executables whose messages are accepted; replaces the earlier set.
    void setTrustedExecutables(const QStringList &paths);
    QStringList trustedExecutables() const;

    // Where a notification name lives on the bus; nothing when it is not a valid signal name.
    static std::optional<SignalAddress> signalAddress(const QString &name);

    // Stops the delivery thread; later messages are not delivered. Called before the application object goes away.
    // Within half a second of a post it first waits out the rest of that half
    // second, so that receivers can still identify this process as the sender.
    void shutdown();

private:
    friend class NotificationReceiver;

    struct Observer
    {
        QString name;
        std::optional<QString> objectFilter;
        Handler handler;
    };

    void deliver(const QDBusMessage &message);
    bool isTrustedSender(const QString &sender) const;
    bool ensureSubscribed(const QString &name);

    // Serialises subscriptions, which talk to the bus; m_mutex guards the fields below.
    std::mutex m_subscribeMutex;
    mutable std::mutex m_mutex;
    std::map<QUuid, Observer> m_observers;
    std::set<QString> m_subscribed;
    QStringList m_trusted;
    // Time of the last successful post (steady clock); zero when none.
    std::atomic<std::chrono::steady_clock::duration> m_lastPost { std::chrono::steady_clock::duration::zero() };
    QThread *m_thread = nullptr;
    NotificationReceiver *m_receiver = nullptr;
};

} // namespace tolvane::platform
