#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStringList>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace tolvane::test {

// What the server answers for one path.
struct LoopbackResponse
{
    int status = 200;
    QByteArray body;
    QByteArray location; // for redirects
    // Announce the whole body, send half of it and hang up.
    bool hangUpHalfway = false;
    // Send half of the body and keep the connection open.
    bool stallHalfway = false;
};

// A tiny HTTP/1.1 server on 127.0.0.1, over TLS with a certificate made for this test (or
// plain when tls is false). Serves one request per connection. GUI thread.
class LoopbackServer : public QObject
{
    Q_OBJECT

public:
    explicit LoopbackServer(bool tls = true);
    ~LoopbackServer() override;

    QUrl url(const QString &path) const;
    void route(const QString &path, LoopbackResponse response) { m_routes.insert(path, std::move(response)); }
    // Paths asked for, in order.
    const QStringList &requests() const { return m_requests; }
    // Stops listening: later connections are refused.
    void close();
    // A client configuration that trusts this server's certificate and nothing else.
    QSslConfiguration clientConfiguration() const;

private:
    void serve(QTcpSocket *socket);

    QTcpServer *m_server = nullptr;
    bool m_tls = true;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QString, LoopbackResponse> m_routes;
    QStringList m_requests;
};

} // namespace tolvane::test
