/*
 * Runs xdg-dbus-proxy as a child process with a fixed filter and reports once whether it came to
 * listen. The constructor makes a socket pair: the child gets one end as descriptor 3, and a
 * notifier watches the other. That notifier, a failed start and a timer all end in settle(), where
 * the first to arrive decides and the rest are ignored. The destructor closes the kept end to stop
 * the proxy, and kills it if that takes too long.
 */
#include "platform/sandbox/accessibilitybusproxy.h"

#include "platform/platformlogging.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcAccessibilityProxy, "AccessibilityBusProxy")

namespace tolvane::platform {

namespace {

// The descriptor number of the ready channel in the proxy.
constexpr int proxyReadyFd = 3;
constexpr int stopDelayMs = 1000;
// A proxy that neither listens nor ends by then holds no preview back.
constexpr int settleDelayMs = 5000;

} // namespace

QString AccessibilityBusProxy::executable()
{
    return QStringLiteral("/usr/bin/xdg-dbus-proxy");
}

QStringList AccessibilityBusProxy::arguments(const QString &busAddress, const QString &socket, int readyFd)
{
    const QString registry = QStringLiteral("org.a11y.atspi.Registry");
    const QString root = QStringLiteral("@/org/a11y/atspi/accessible/root");
    const QString registryPath = QStringLiteral("@/org/a11y/atspi/registry");
    const QString controller = QStringLiteral("org.a11y.atspi.DeviceEventController.");
    const QString controllerPath = QStringLiteral("@/org/a11y/atspi/registry/deviceeventcontroller");
    // Options after the address and socket apply to that one proxy. Without --filter the rules
    // below would restrict nothing.
    QStringList arguments { QStringLiteral("--fd=") + QString::number(readyFd), busAddress, socket, QStringLiteral("--filter"), QStringLiteral("--sloppy-names") };
    const QString calls[] = {
        QStringLiteral("org.a11y.atspi.Socket.Embed") + root,
        QStringLiteral("org.a11y.atspi.Socket.Unembed") + root,
        QStringLiteral("org.a11y.atspi.Registry.GetRegisteredEvents") + registryPath,
        controller + QStringLiteral("GetKeystrokeListeners") + controllerPath,
        controller + QStringLiteral("GetDeviceEventListeners") + controllerPath,
        controller + QStringLiteral("NotifyListenersSync") + controllerPath,
        controller + QStringLiteral("NotifyListenersAsync") + controllerPath,
    };
    // The first rule reads
    // --call=org.a11y.atspi.Registry=org.a11y.atspi.Socket.Embed@/org/a11y/atspi/accessible/root:
    // bus name, then method, then object path.
    for (const QString &call : calls)
        arguments << QStringLiteral("--call=") + registry + QLatin1Char('=') + call;
    for (const char *signal : { "EventListenerRegistered", "EventListenerDeregistered" })
        arguments << QStringLiteral("--broadcast=") + registry + QStringLiteral("=org.a11y.atspi.Registry.") + QLatin1String(signal) + registryPath;
    return arguments;
}

AccessibilityBusProxy::AccessibilityBusProxy(const QString &busAddress, const QString &socket, QObject *parent) : QObject(parent), m_socket(socket)
{
    int channel[2];
    // Close-on-exec keeps both ends out of unrelated children; the modifier below lifts it for
    // this child alone.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) {
        qCWarning(lcAccessibilityProxy) << "Cannot make the accessibility proxy's channel";
        // Queued, so settled() comes after the constructor has returned and the owner could
        // connect to it.
        QMetaObject::invokeMethod(this, [this] { settle(false); }, Qt::QueuedConnection);
        return;
    }
    m_readyFd = channel[0];
    const int child = channel[1];
    m_process.setProgram(executable());
    m_process.setArguments(arguments(busAddress, socket, proxyReadyFd));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, so it makes plain system calls only. dup2() clears
    // close-on-exec on the copy, say from 12 to 3, but from 3 to 3 it changes nothing, hence the
    // fcntl().
    m_process.setChildProcessModifier([child] {
        if (child == proxyReadyFd)
            ::fcntl(child, F_SETFD, 0);
        else
            ::dup2(child, proxyReadyFd);
    });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(lcAccessibilityProxy) << "The accessibility proxy did not start:" << m_process.errorString();
            QMetaObject::invokeMethod(this, [this] { settle(false); }, Qt::QueuedConnection);
        }
    });
    m_notifier = new QSocketNotifier(qintptr(m_readyFd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // A wakeup with nothing to read returns and keeps waiting; 1 means the ready byte, 0 the
        // end of the channel.
        const ssize_t got = ::recv(m_readyFd, &byte, 1, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // A byte once it listens; the end of the channel when it ended first.
        m_notifier->setEnabled(false);
        if (got != 1)
            qCWarning(lcAccessibilityProxy) << "The accessibility proxy ended before it listened";
        settle(got == 1);
    });
    // Never cancelled: when the wait is already over, settle() ignores it.
    QTimer::singleShot(settleDelayMs, this, [this] {
        if (!m_settled)
            qCWarning(lcAccessibilityProxy) << "The accessibility proxy is not listening yet; the preview starts without waiting for it";
        settle(false);
    });
    // The child's end is closed here once start() has handed it on; an open copy in this process
    // would hide the proxy's end from the notifier.
    m_process.start();
    ::close(child);
}

AccessibilityBusProxy::~AccessibilityBusProxy()
{
    // The end of the channel stops it.
    closeReadyChannel();
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(stopDelayMs)) {
        m_process.kill();
        m_process.waitForFinished(stopDelayMs);
    }
}

void AccessibilityBusProxy::closeReadyChannel()
{
    // The notifier goes first, so it never watches a closed or reused descriptor number.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_readyFd >= 0)
        ::close(m_readyFd);
    m_readyFd = -1;
}

void AccessibilityBusProxy::settle(bool listening)
{
    if (m_settled)
        return;
    m_settled = true;
    // Set before the signal, so a slot reads the final result. A ready byte after the timeout no
    // longer changes it.
    m_listening = listening;
    Q_EMIT settled();
}

} // namespace tolvane::platform
