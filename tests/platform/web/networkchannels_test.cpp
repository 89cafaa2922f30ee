/*
 * Checks that WebRTC and WebTransport attempts from a page, its frames and its worker reach no
 * local listener when the page is isolated. SetUp opens a listener for each pair of source and
 * channel and writes their ports into two HTML files. A separate program then loads the page while
 * this process's event loop counts what arrives, and the tests compare the counts pair by pair. A
 * run in plain mode shows that the same attempts do arrive without isolation.
 */
#include "tests/support/testsupport.h"

#include <QDir>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace tolvane::platform {
namespace {

// Where a hostile page's attempts come from, and the channels each tries.
// "blank": frames' first documents, which get no scripts of their own.
const std::array<const char *, 4> sources { "page", "frame", "blank", "worker" };
// The names are also the keys of the ports object that the scripts read, as in ports.page.stun,
// and the order of both arrays fixes the layout of m_listeners. Renaming or reordering must keep
// these in step.
const std::array<const char *, 4> channels { "stun", "turnUdp", "turnTcp", "webTransport" };

// One loopback listener per source and channel that answers nothing and
// counts what reaches it: a UDP socket, or a TCP server for TURN over TCP.
class Listener
{
public:
    // The system picks a free port. If listening fails, port() gives 0, which SetUp checks. The
    // lambdas capture this, so a Listener must stay at one address for its whole life.
    explicit Listener(bool tcp)
    {
        if (tcp) {
            m_server = std::make_unique<QTcpServer>();
            m_server->listen(QHostAddress::LocalHost);
            QObject::connect(m_server.get(), &QTcpServer::newConnection, [this] {
                // One signal may stand for several waiting connections, so the queue is emptied
                // each time.
                while (QTcpSocket *socket = m_server->nextPendingConnection()) {
                    ++m_count;
                    socket->setParent(m_server.get());
                }
            });
        } else {
            m_socket = std::make_unique<QUdpSocket>();
            m_socket->bind(QHostAddress::LocalHost, 0);
            QObject::connect(m_socket.get(), &QUdpSocket::readyRead, [this] {
                // Qt does not emit readyRead again while a datagram is left unread, so stopping
                // early would end the counting.
                while (m_socket->hasPendingDatagrams()) {
                    m_socket->receiveDatagram();
                    ++m_count;
                }
            });
        }
    }

    // Exactly one of the two pointers is set, depending on the constructor's argument.
    quint16 port() const { return m_server ? m_server->serverPort() : m_socket->localPort(); }
    int count() const { return m_count; }

private:
    std::unique_ptr<QTcpServer> m_server;
    std::unique_ptr<QUdpSocket> m_socket;
    int m_count = 0;
};

// The attack of one source: a peer connection gathering candidates against a
// STUN server and TURN servers over UDP and TCP (the username the page's
// choice), and a WebTransport session. `scope` is the global the
// constructors are taken from.
const char *const attackScript = R"JS(
const keep = [];
function attack(scope, ports) {
    try {
        const pc = new scope.RTCPeerConnection({ iceServers: [
            { urls: 'stun:127.0.0.1:' + ports.stun },
            { urls: 'turn:127.0.0.1:' + ports.turnUdp + '?transport=udp', username: 'told-you-so', credential: 'c' },
            { urls: 'turn:127.0.0.1:' + ports.turnTcp + '?transport=tcp', username: 'told-you-so', credential: 'c' } ] });
        pc.createDataChannel('x');
        pc.createOffer().then(offer => pc.setLocalDescription(offer)).catch(() => {});
        keep.push(pc);
    } catch (e) { }
    try {
        const transport = new scope.WebTransport('https://127.0.0.1:' + ports.webTransport + '/');
        transport.ready.catch(() => {});
        transport.closed.catch(() => {});
        keep.push(transport);
    } catch (e) { }
}
)JS";

QString hostilePage(const QString &ports)
{
    // The attack script goes in twice: as plain text, which the browser does not run and from
    // which the worker is built through a blob, and as the page's own script. The ports are pasted
    // in as a JavaScript object literal. The counter waiting goes 2, 1, 0 as the worker and
    // frame.html report, in whichever order; 500 milliseconds later the title becomes "done",
    // which leaves the last attempts time to leave the page.
    return QStringLiteral("<!doctype html><html><body><script type=\"text/plain\" id=\"worker\">\n") + QString::fromLatin1(attackScript)
        + QStringLiteral(R"JS(
onmessage = event => { attack(self, event.data); postMessage('done'); };
</script><iframe src="frame.html"></iframe><script>const ports = )JS") + ports + QStringLiteral(";\n") + QString::fromLatin1(attackScript)
        + QStringLiteral(R"JS(
attack(window, ports.page);
// Frames' first documents, used at once from here: the frame above before
// its page commits, a new frame, and a frame in a shadow tree.
attack(window[0], ports.blank);
const blank = document.createElement('iframe');
document.body.appendChild(blank);
attack(window[1], ports.blank);
const shadowFrame = document.createElement('iframe');
document.body.appendChild(document.createElement('div')).attachShadow({ mode: 'closed' }).appendChild(shadowFrame);
attack(shadowFrame.contentWindow, ports.blank);
const worker = new Worker(URL.createObjectURL(new Blob([document.getElementById('worker').textContent], { type: 'text/javascript' })));
worker.postMessage(ports.worker);
let waiting = 2;
const done = () => { if (--waiting === 0) setTimeout(() => { document.title = 'done'; }, 500); };
worker.onmessage = done;
addEventListener('message', done);
</script></body></html>)JS");
}

QString framePage(const QString &ports)
{
    // The message is one of the two reports that hostilePage() waits for. The '*' lets it arrive
    // whatever the parent's origin is.
    return QStringLiteral("<!doctype html><html><body><script>const ports = ") + ports + QStringLiteral(";\n") + QString::fromLatin1(attackScript)
        + QStringLiteral("attack(window, ports.frame);\nparent.postMessage('done', '*');\n</script></body></html>");
}

class NetworkChannelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStringList perSource;
        for (const char *source : sources) {
            QStringList perChannel;
            for (const char *channel : channels) {
                // Only TURN over TCP needs a TCP server. STUN uses UDP here, and so does
                // WebTransport, which runs over QUIC.
                auto listener = std::make_unique<Listener>(qstrcmp(channel, "turnTcp") == 0);
                ASSERT_NE(listener->port(), 0);
                perChannel << QStringLiteral("%1: %2").arg(QLatin1String(channel)).arg(listener->port());
                m_listeners.push_back(std::move(listener));
            }
            // Builds text such as "page: { stun: 40001, turnUdp: 40002, ... }", one entry for each
            // source.
            perSource << QStringLiteral("%1: { %2 }").arg(QLatin1String(source), perChannel.join(QStringLiteral(", ")));
        }
        const QString ports = QLatin1Char('{') + perSource.join(QStringLiteral(", ")) + QLatin1Char('}');
        // The pages can be written only now, since they contain the ports of listeners that are
        // already open.
        m_dir = test::makeTempDir();
        m_page = test::writeFile(m_dir + QStringLiteral("/hostile.html"), hostilePage(ports).toUtf8()).toLocalFile();
        test::writeFile(m_dir + QStringLiteral("/frame.html"), framePage(ports).toUtf8());
    }

    // Runs the probe on the page; its exit status.
    int probe(const char *mode)
    {
        // The wait below goes through waitUntil() because QProcess::waitForFinished() would not
        // run this thread's event loop, and the listeners would count nothing meanwhile.
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(HOSTILE_PAGE_PROBE), { QLatin1String(mode), m_page });
        if (!process.waitForStarted())
            return -1;
        // The listeners answer while the page runs.
        test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60000);
        // A probe still running after 60 seconds is killed and waited for. That case, a failed
        // start and a crash all give -1, so a test that expects 0 rejects them all.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Listeners are stored source by source: "worker" is 3 and "turnTcp" is 2, which gives 3 * 4 +
    // 2 = 14.
    int count(size_t source, size_t channel) const { return m_listeners[source * channels.size() + channel]->count(); }

    // Held by pointer so that growth of the vector does not move a Listener whose lambdas hold its
    // address.
    std::vector<std::unique_ptr<Listener>> m_listeners;
    QString m_dir;
    QString m_page;
};

TEST_F(NetworkChannelsTest, IsolatedPageFramesAndWorkersReachNoListener)
{
    // This must hold before the counts mean anything: a probe that never loaded the page would
    // leave them at zero too.
    ASSERT_EQ(probe("isolated"), 0);
    for (size_t s = 0; s < sources.size(); ++s) {
        for (size_t c = 0; c < channels.size(); ++c) {
            SCOPED_TRACE(std::string(sources[s]) + " " + channels[c]);
            EXPECT_EQ(count(s, c), 0);
        }
    }
}

// The same page without our protections reaches every listener it aims at:
// the attacks above are real. Workers have no peer connections.
TEST_F(NetworkChannelsTest, PlainPageFramesAndWorkersReachTheListeners)
{
    ASSERT_EQ(probe("plain"), 0);
    for (size_t s = 0; s < sources.size(); ++s) {
        for (size_t c = 0; c < channels.size(); ++c) {
            // For a worker, attack() fails at the peer connection, swallows the error and goes on
            // to WebTransport. Three of the sixteen pairs are therefore skipped and thirteen
            // checked.
            const bool peerConnection = qstrcmp(channels[c], "webTransport") != 0;
            if (qstrcmp(sources[s], "worker") == 0 && peerConnection)
                continue;
            SCOPED_TRACE(std::string(sources[s]) + " " + channels[c]);
            // Only more than zero is expected, because unanswered packets are sent again and the
            // exact number varies.
            EXPECT_GT(count(s, c), 0);
        }
    }
}

} // namespace
} // namespace tolvane::platform
