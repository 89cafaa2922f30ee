/*
 * Answers HTTP requests on the loopback address from a table of routes, so that network code can
 * be tested without leaving the machine. The constructor makes a certificate if TLS is wanted,
 * sets up the matching server and listens; each connection then goes to serve(), which reads one
 * request, notes its path and writes the routed response. Everything is driven by signals, so the
 * owner's thread must run its event loop for an answer to go out.
 */
#include "tests/platform/update/loopbackhttps.h"

#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace tolvane::test {

namespace {

QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // Copies the bytes, since the buffer still belongs to the BIO and goes with it.
    return QByteArray(data, int(size));
}

// A self-signed P-256 certificate for 127.0.0.1 and localhost, valid for an hour.
std::pair<QByteArray, QByteArray> makeCertificate()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    if (!key || !cert)
        throw std::runtime_error("certificate");
    // Version numbers count from zero, so 2 means X.509 v3, which extensions need.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Starts a minute in the past so that the certificate is already valid when it is first
    // checked.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    for (const auto &[nid, value] : { std::pair{ NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost" }, std::pair{ NID_basic_constraints, "critical,CA:TRUE" } }) {
        X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        if (!extension)
            throw std::runtime_error("extension");
        X509_add_ext(cert.get(), extension, -1);
        // X509_add_ext() stores a copy, so the original is freed here.
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("sign");
    const std::unique_ptr<BIO, decltype(&BIO_free)> certBio(BIO_new(BIO_s_mem()), &BIO_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(certBio.get(), cert.get());
    PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return { bioBytes(certBio.get()), bioBytes(keyBio.get()) };
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LoopbackServer::LoopbackServer(bool tls)
    : m_tls(tls)
{
    if (tls) {
        const auto [certificate, key] = makeCertificate();
        m_certificate = QSslCertificate(certificate, QSsl::Pem);
        m_key = QSslKey(key, QSsl::Ec, QSsl::Pem);
        auto *server = new QSslServer(this);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(m_certificate);
        configuration.setPrivateKey(m_key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(configuration);
        m_server = server;
    } else {
        m_server = new QTcpServer(this);
    }
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // Several connections may be waiting when the slot runs, so the queue is emptied each
        // time.
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
    // Without a port argument the system picks a free one, which url() reads back while the server
    // listens.
    if (!m_server->listen(QHostAddress::LocalHost))
        throw std::runtime_error("listen");
}

LoopbackServer::~LoopbackServer() = default;

QUrl LoopbackServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(m_tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server->serverPort());
    url.setPath(path);
    return url;
}

void LoopbackServer::close()
{
    m_server->close();
}

QSslConfiguration LoopbackServer::clientConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({ m_certificate });
    return configuration;
}

void LoopbackServer::serve(QTcpSocket *socket)
{
    socket->setParent(this);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        // Request headers can arrive in several pieces; nothing is answered before the blank line
        // that ends them.
        if (!buffer->contains("\r\n\r\n"))
            return;
        // "GET /appcast.xml HTTP/1.1" splits into three parts, and the middle one is the key into
        // the routes.
        const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
        const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
        buffer->clear();
        m_requests << path;
        // Looked up when the request arrives, so the last route() call for a path before that
        // moment wins.
        const LoopbackResponse response = m_routes.value(path, LoopbackResponse{ 404, "missing" });
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reason(response.status) + "\r\n";
        // Announces the full body even when half is sent, which lets the client notice that bytes
        // are missing. Of 1001 bytes, 500 would go out.
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n";
        if (!response.location.isEmpty())
            head += "Location: " + response.location + "\r\n";
        head += "\r\n";
        socket->write(head);
        const bool half = response.hangUpHalfway || response.stallHalfway;
        socket->write(half ? response.body.left(response.body.size() / 2) : response.body);
        // Leaves before the disconnect below, so the client keeps waiting for the rest.
        if (response.stallHalfway)
            return;
        if (response.hangUpHalfway) {
            // abort() drops unsent data, so flush() first hands over what it can.
            socket->flush();
            socket->abort();
            return;
        }
        // Unlike abort(), this closes after the pending bytes are written.
        socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

} // namespace tolvane::test
