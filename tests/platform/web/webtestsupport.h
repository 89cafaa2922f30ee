#pragma once

#include "platform/web/isolatedwebpage.h"
#include "platform/web/webengineflags.h"
#include "platform/web/webenginesharecontext.h"
#include "platform/web/webviewgraphics.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <unistd.h>

namespace tolvane::test {

// Before the application object: the page scheme and the engine's switches, its sandbox
// off only where it cannot run (as root).
inline void prepareWebEngine()
{
    platform::IsolatedWebPage::registerLocalPageScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    platform::appendWebEngineFlags({ QStringLiteral("--disable-gpu") });
}

// Before the application object, as the application does it: the page scheme, the
// sandbox off only as root, and the engine's shared OpenGL context deferred.
inline void prepareWebEngineAsTheApplication()
{
    platform::IsolatedWebPage::registerLocalPageScheme();
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    platform::deferWebEngineShareContext();
    platform::avoidOpenGLWithoutGraphicsDevice();
}

// A server on the loopback interface that counts the connections it gets and
// remembers the first bytes of each; it answers nothing.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++m_connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { m_requests += socket->readAll(); });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QString origin() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
    int connections() const { return m_connections; }
    const QByteArray &requests() const { return m_requests; }

private:
    QTcpServer m_server;
    int m_connections = 0;
    QByteArray m_requests;
};

// Runs the event loop for ms, for answers that must not come.
inline void settle(int ms)
{
    waitUntil([] { return false; }, ms);
}

} // namespace tolvane::test
