#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class QSocketNotifier;

namespace tolvane::platform {

// xdg-dbus-proxy between one preview and the accessibility bus, with the
// rules flatpak gives a sandboxed application there: the preview may embed
// and unembed its own tree with the registry, ask which events and listeners
// are registered and notify them, and nothing else; calls into the preview
// (a screen reader reading it) still arrive. It stops with the object, and
// when the host is gone.
class AccessibilityBusProxy : public QObject
{
    Q_OBJECT

public:
    static QString executable();
    // The proxy's arguments: readyFd is written to once it listens at socket.
    static QStringList arguments(const QString &busAddress, const QString &socket, int readyFd);

    // Starts the proxy for the bus at busAddress, listening at socket.
    AccessibilityBusProxy(const QString &busAddress, const QString &socket, QObject *parent = nullptr);
    ~AccessibilityBusProxy() override;

    const QString &socket() const { return m_socket; }
    bool isListening() const { return m_listening; }
    // Whether it listens, has failed or took too long; settled() is emitted once, when it becomes so.
    bool hasSettled() const { return m_settled; }

Q_SIGNALS:
    void settled();

private:
    void settle(bool listening);
    void closeReadyChannel();

    QString m_socket;
    QProcess m_process;
    int m_readyFd = -1;
    QSocketNotifier *m_notifier = nullptr;
    bool m_listening = false;
    bool m_settled = false;
};

} // namespace tolvane::platform
