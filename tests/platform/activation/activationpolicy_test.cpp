/*
 * Checks the activation policy from outside, by asking an X server what state a window carries,
 * and in process, by counting change signals. For the first, a private Xvfb is started, a peer
 * program shows a window on it and prints the window's id, and xprop reads the state while the
 * peer still runs. The second test works on the shared policy object, so its steps depend on the
 * policy left by the step before, and it ends back at regular.
 */
#include "platform/activation/activationpolicy.h"

#include "tests/support/testsupport.h"

#include <QProcess>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

using tolvane::platform::ActivationPolicy;

namespace {

// An Xvfb of the test's own, ended by its pid.
class XServer
{
public:
    XServer()
    {
        // Plain pipe() leaves its descriptors open across exec, which lets Xvfb write to the one
        // named by -displayfd.
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({ QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("640x480x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        m_server.setChildProcessModifier([fd = fds[0]] { ::close(fd); });
        m_server.start();
        ::close(fds[1]);
        if (m_server.waitForStarted(10000)) {
            QByteArray number;
            char c;
            // Xvfb writes the display number it chose and a newline, so "99\n" becomes ":99". The
            // parent's copy of the write end is closed by now: a server that exits early ends the
            // read instead of blocking it, and the display stays empty.
            while (::read(fds[0], &c, 1) == 1 && c != '\n')
                number.append(c);
            if (!number.isEmpty())
                m_display = QStringLiteral(":") + QString::fromLatin1(number);
        }
        ::close(fds[0]);
    }
    ~XServer()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }

    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// The _NET_WM_STATE that a window of the peer carries once shown, as xprop reports it.
QString windowStateUnder(const QString &display, const char *policy)
{
    QProcess peer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    peer.setProcessEnvironment(environment);
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral(TASKBAR_PEER), { QString::fromLatin1(policy) });
    if (!peer.waitForReadyRead(20000))
        return QStringLiteral("no window");
    const QString window = QString::fromLatin1(peer.readLine().trimmed());
    QProcess xprop;
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE") });
    xprop.waitForFinished(10000);
    const QString state = QString::fromUtf8(xprop.readAllStandardOutput());
    // End of input makes the peer's socket notifier quit its event loop. This has to follow xprop,
    // since the window goes away with the peer.
    peer.closeWriteChannel();
    if (!peer.waitForFinished(10000))
        peer.kill();
    return state;
}

TEST(ActivationPolicy, AccessoryWindowsSkipTheTaskbarFromTheirFirstMap)
{
    XServer server;
    if (server.display().isEmpty())
        GTEST_SKIP() << "no Xvfb";
    EXPECT_TRUE(windowStateUnder(server.display(), "accessory").contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
    EXPECT_FALSE(windowStateUnder(server.display(), "regular").contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
}

TEST(ActivationPolicy, ChangesAreAnnouncedOnlyWhenThePolicyChanges)
{
    ActivationPolicy &policy = ActivationPolicy::shared();
    QSignalSpy changes(&policy, &ActivationPolicy::policyChanged);
    policy.setPolicy(ActivationPolicy::Policy::regular);
    // Setting the value already held emits nothing.
    EXPECT_EQ(changes.count(), 0);
    // Offscreen there is no taskbar: the policy is kept and showing a window is unaffected.
    policy.setPolicy(ActivationPolicy::Policy::accessory);
    QWidget window;
    window.show();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(policy.policy(), ActivationPolicy::Policy::accessory);
    policy.setPolicy(ActivationPolicy::Policy::regular);
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
