#include "core/ipc/quicklookbridge.h"

#include "core/ipc/trustedsenders.h"
#include "core/tolvaneconfig.h"
#include "tests/core/ipc/ipcpeer/peerprocess.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <signal.h>

using namespace tolvane;
using tolvane::test::PeerProcess;

void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

namespace {

QByteArray pngBytes(QRgb colour, int size = 4)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString sha(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(QuickLookBridge, NotificationNamesComeFromThePrefix)
{
    EXPECT_EQ(QuickLookBridge::handoffNotification(), QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".ql.handoff"));
    EXPECT_EQ(QuickLookBridge::imageRequestNotification(), QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".ql.imageRequest"));
    EXPECT_EQ(QuickLookBridge::imageReadyNotification(), QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".ql.imageReady"));
}

// The application peer hosts, the extension peer sends and fetches; they trust
// each other's executable. The impostor is the same program under another file.
class QuickLookBridgeAcrossProcesses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = tolvane::test::makeTempDir();
        m_cache = m_root + QStringLiteral("/data/" TOLVANE_APP_GROUP_ID "/ql_img_cache");
        m_file = m_root + QStringLiteral("/docs/Ünïcode folder/read me.md");
        tolvane::test::writeFile(m_file, "# Title");
    }

    QStringList env(const char *trusted) const
    {
        return { QStringLiteral("XDG_DATA_HOME=") + m_root + QStringLiteral("/data"), QStringLiteral("XDG_CONFIG_HOME=") + m_root + QStringLiteral("/config"),
            QStringLiteral("TOLVANE_TEST_TRUSTED=") + QString::fromLatin1(trusted) };
    }

    void startHost()
    {
        m_host = std::make_unique<PeerProcess>(QStringLiteral(IPC_PEER_APP), env(IPC_PEER_QUICKLOOK));
        ASSERT_TRUE(m_host->command({ QStringLiteral("host") }));
    }

    std::unique_ptr<PeerProcess> extension() const { return std::make_unique<PeerProcess>(QStringLiteral(IPC_PEER_QUICKLOOK), env(IPC_PEER_APP)); }
    std::unique_ptr<PeerProcess> impostor() const { return std::make_unique<PeerProcess>(QStringLiteral(IPC_PEER_FORGED), env("")); }

    QString handoffJson(const char *action) const { return QString::fromUtf8(QuickLookHandoffPayload { action, m_file, {}, {}, {} }.toJson()); }

    // A genuine hand-off from the extension, once everything sent before it has been handled.
    void expectOnlySentinelAfter(PeerProcess &extension)
    {
        ASSERT_TRUE(extension.command({ QStringLiteral("handoff"), handoffJson("openFile") }));
        const std::optional<QString> line = m_host->takeLine(QStringLiteral("handoff\t"));
        ASSERT_TRUE(line);
        EXPECT_EQ(QuickLookHandoffPayload::fromJson(line->toUtf8()), (QuickLookHandoffPayload { "openFile", m_file, {}, {}, {} }));
        EXPECT_TRUE(m_host->takeAll(QStringLiteral("handoff\t")).isEmpty());
    }

    QString m_root, m_cache, m_file;
    std::unique_ptr<PeerProcess> m_host;
};

TEST_F(QuickLookBridgeAcrossProcesses, HandoffArrivesValidated)
{
    startHost();
    auto sender = extension();
    const QuickLookHandoffPayload sent { "edit", m_file, {}, "sepia", 40 };
    ASSERT_TRUE(sender->command({ QStringLiteral("handoff"), QString::fromUtf8(sent.toJson()) }));
    const std::optional<QString> line = m_host->takeLine(QStringLiteral("handoff\t"));
    ASSERT_TRUE(line);
    EXPECT_EQ(QuickLookHandoffPayload::fromJson(line->toUtf8()), (QuickLookHandoffPayload { "edit", m_file, {}, "sepia", 22 }));
}

TEST_F(QuickLookBridgeAcrossProcesses, SecondHostStartKeepsTheFirst)
{
    startHost();
    ASSERT_TRUE(m_host->command({ QStringLiteral("host"), QStringLiteral("Second") }));
    auto sender = extension();
    expectOnlySentinelAfter(*sender); // one observer pair: a single delivery, to the first callback
    EXPECT_TRUE(m_host->takeAll(QStringLiteral("handoffSecond\t")).isEmpty()) << "the second callback is never called";
}

// The bus can name a sender only while it is connected; a sender that quits at
// once must still be recognised.
TEST_F(QuickLookBridgeAcrossProcesses, HandoffFromASenderThatQuitsAtOnceArrives)
{
    startHost();
    constexpr int senders = 8;
    for (int i = 0; i < senders; ++i)
        extension()->send({ QStringLiteral("handoff"), handoffJson("openFile") }); // and its input closes
    for (int i = 0; i < senders; ++i)
        ASSERT_TRUE(m_host->takeLine(QStringLiteral("handoff\t"))) << "hand-off " << i << " lost";
}

// A process can post, keep its bus socket open across exec and become a
// trusted executable: the pid and the connection stay and the executable now
// matches. The host is stopped until the exec is done, so that its checks see
// the trusted executable; nothing services the inherited connection, and the
// hand-off must be dropped every time.
TEST_F(QuickLookBridgeAcrossProcesses, HandoffFromAProcessThatExecsATrustedOneIsRefused)
{
    startHost();
    auto genuine = extension();
    const pid_t host = pid_t(m_host->processId());
    QStringList forgerEnv = env(IPC_PEER_APP);
    forgerEnv << QStringLiteral("TOLVANE_TEST_EXEC=" IPC_PEER_QUICKLOOK) << QStringLiteral("TOLVANE_TEST_FORGED_NAME=") + QuickLookBridge::handoffNotification()
              << QStringLiteral("TOLVANE_TEST_FORGED_OBJECT=") + handoffJson("edit");
    for (int attempt = 0; attempt < 100; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_EQ(::kill(host, SIGSTOP), 0);
        auto forger = std::make_unique<PeerProcess>(QStringLiteral(IPC_EXEC_FORGER), forgerEnv);
        // Answered by the trusted program the forger has become.
        const bool execed = forger->command({ QStringLiteral("noop") });
        ASSERT_EQ(::kill(host, SIGCONT), 0);
        ASSERT_TRUE(execed);
        // Leave the inherited connection open while the host checks the sender.
        QThread::msleep(100);
        forger.reset();
        expectOnlySentinelAfter(*genuine);
        if (HasFailure())
            break;
    }
}

struct RogueHandoff
{
    const char *label;
    bool fromImpostor;
    const char *verb;
    const char *object; // "@file" is replaced by an existing file's path
};

void PrintTo(const RogueHandoff &row, std::ostream *os)
{
    *os << row.label;
}

const RogueHandoff rogueHandoffs[] = {
    { "impostor_open_file", true, "post", R"({"action":"openFile","target":"@file"})" },
    { "impostor_export", true, "post", R"({"action":"export","target":"@file","format":"pdf"})" },
    { "not_json", false, "post", "openFile @file" },
    { "size_quoted", false, "post", R"({"action":"edit","target":"@file","fontSize":"16"})" },
    { "missing_target", false, "post", R"({"action":"openFile"})" },
    { "unknown_action", false, "post", R"({"action":"launch","target":"@file"})" },
    { "relative_target", false, "post", R"({"action":"openFile","target":"read me.md"})" },
    { "missing_file", false, "post", R"({"action":"openFile","target":"/nonexistent/x.md"})" },
    { "web_file_scheme", false, "post", R"({"action":"openWeb","target":"file:///etc/passwd"})" },
    { "export_bad_format", false, "post", R"({"action":"export","target":"@file","format":"sh"})" },
    { "object_not_string", false, "post-int", "7" },
};

class QuickLookBridgeRogueHandoff : public QuickLookBridgeAcrossProcesses, public ::testing::WithParamInterface<RogueHandoff>
{
};

TEST_P(QuickLookBridgeRogueHandoff, IsDroppedAndTheNextOneArrives)
{
    const RogueHandoff &row = GetParam();
    startHost();
    auto genuine = extension();
    auto forged = impostor();
    PeerProcess &sender = row.fromImpostor ? *forged : *genuine;
    QString object = QString::fromUtf8(row.object);
    object.replace(QLatin1String("@file"), m_file);
    ASSERT_TRUE(sender.command({ QString::fromLatin1(row.verb), QuickLookBridge::handoffNotification(), object }));
    expectOnlySentinelAfter(*genuine);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, QuickLookBridgeRogueHandoff, ::testing::ValuesIn(rogueHandoffs), [](const auto &info) { return std::string(info.param.label); });

class QuickLookImageStaging : public QuickLookBridgeAcrossProcesses
{
protected:
    QString stagedPath(const QString &source) const { return m_cache + QLatin1Char('/') + QuickLookBridge::shared().cacheFileName(source); }

    void stage(const QString &source, const QByteArray &bytes, qint64 ageSeconds) const
    {
        tolvane::test::writeFile(stagedPath(source), bytes);
        QFile file(stagedPath(source));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }

    std::optional<QString> fetch(PeerProcess &extension, const QString &path) const
    {
        if (!extension.command({ QStringLiteral("fetch"), path }))
            return std::nullopt;
        return extension.takeLine(QStringLiteral("fetched\t"));
    }
};

TEST_F(QuickLookImageStaging, ApplicationStagesTheImageForTheExtension)
{
    startHost();
    const QString source = m_root + QStringLiteral("/pictures/Cat.PNG");
    const QByteArray bytes = pngBytes(0xff336699);
    tolvane::test::writeFile(source, bytes);
    auto ext = extension();
    EXPECT_EQ(fetch(*ext, source), sha(bytes));
    EXPECT_EQ(readAll(stagedPath(source)), bytes);
    EXPECT_TRUE(stagedPath(source).endsWith(QLatin1String(".png")));
}

TEST_F(QuickLookImageStaging, FreshCopyIsUsedWithoutAsking)
{
    startHost();
    const QString source = m_root + QStringLiteral("/pictures/a.png");
    tolvane::test::writeFile(source, pngBytes(0xff000000));
    const QByteArray staged = pngBytes(0xffffffff);
    stage(source, staged, 5);
    auto ext = extension();
    EXPECT_EQ(fetch(*ext, source), sha(staged));
    // Had a request gone out, the host would have staged the source by the time this hand-off is handled.
    expectOnlySentinelAfter(*ext);
    EXPECT_EQ(readAll(stagedPath(source)), staged);
}

TEST_F(QuickLookImageStaging, StaleCopyIsReplacedByTheApplication)
{
    startHost();
    const QString source = m_root + QStringLiteral("/pictures/a.png");
    const QByteArray current = pngBytes(0xff00ff00);
    tolvane::test::writeFile(source, current);
    stage(source, pngBytes(0xffff0000), 15);
    auto ext = extension();
    EXPECT_EQ(fetch(*ext, source), sha(current));
}

struct RefusedSource
{
    const char *label;
    bool withStaleCopy;
    bool fromImpostor;
    const char *kind; // "text_named_png", "missing", "valid"
};

void PrintTo(const RefusedSource &row, std::ostream *os)
{
    *os << row.label;
}

const RefusedSource refusedSources[] = {
    { "undecodable_without_copy", false, false, "text_named_png" },
    { "undecodable_with_stale_copy", true, false, "text_named_png" },
    { "missing_source", false, false, "missing" },
    { "impostor_request", false, true, "valid" },
};

class QuickLookImageRefusal : public QuickLookImageStaging, public ::testing::WithParamInterface<RefusedSource>
{
};

TEST_P(QuickLookImageRefusal, LeavesTheCacheAlone)
{
    const RefusedSource &row = GetParam();
    startHost();
    const QString source = m_root + QStringLiteral("/pictures/b.png");
    if (QLatin1String(row.kind) == QLatin1String("text_named_png"))
        tolvane::test::writeFile(source, "just text");
    else if (QLatin1String(row.kind) == QLatin1String("valid"))
        tolvane::test::writeFile(source, pngBytes(0xff0000ff));
    const QByteArray stale = pngBytes(0xff123456);
    if (row.withStaleCopy)
        stage(source, stale, 60);
    auto ext = extension();
    if (row.fromImpostor) {
        auto forged = impostor();
        ASSERT_TRUE(forged->command({ QStringLiteral("post"), QuickLookBridge::imageRequestNotification(), source }));
        expectOnlySentinelAfter(*ext);
    } else {
        EXPECT_EQ(fetch(*ext, source), row.withStaleCopy ? sha(stale) : QStringLiteral("none")) << "after the wait, whatever copy exists";
    }
    EXPECT_EQ(readAll(stagedPath(source)), row.withStaleCopy ? stale : QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Sources, QuickLookImageRefusal, ::testing::ValuesIn(refusedSources), [](const auto &info) { return std::string(info.param.label); });

TEST_F(QuickLookImageStaging, NoApplicationGivesNothingAfterTheWait)
{
    const QString source = m_root + QStringLiteral("/pictures/c.png");
    tolvane::test::writeFile(source, pngBytes(0xff00ffff));
    auto ext = extension();
    EXPECT_EQ(fetch(*ext, source), QStringLiteral("none"));
}

// Even a fresh staged copy, a plain file read, is read on the bridge's thread.
TEST_F(QuickLookImageStaging, FreshCopyCompletesOnAnotherThread)
{
    qputenv("XDG_DATA_HOME", (m_root + QStringLiteral("/data")).toUtf8());
    const QString source = m_root + QStringLiteral("/pictures/fresh.png");
    const QByteArray bytes = pngBytes(0xff0000ff);
    stage(source, bytes, 0);
    QThread *const caller = QThread::currentThread();
    std::atomic<bool> onCaller { false };
    std::atomic<int> calls { 0 };
    std::optional<QByteArray> received;
    QuickLookBridge::shared().fetchImageDataViaHost(source, [&](std::optional<QByteArray> data) {
        onCaller = QThread::currentThread() == caller;
        received = std::move(data);
        ++calls;
    });
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return calls == 1; }, 5000));
    EXPECT_FALSE(onCaller);
    EXPECT_EQ(received, bytes);
}

// This process plays the extension; the application peer's reply comes after the wait is over.
TEST_F(QuickLookImageStaging, ReplyAfterTheTimeOutCallsNothingTwice)
{
    qputenv("XDG_DATA_HOME", (m_root + QStringLiteral("/data")).toUtf8());
    setTrustedSenderExecutables({ QStringLiteral(IPC_PEER_APP) });
    QuickLookBridge &bridge = QuickLookBridge::shared();
    const QString late = m_root + QStringLiteral("/pictures/late.png");
    const QString next = m_root + QStringLiteral("/pictures/next.png");
    std::atomic<int> lateCalls { 0 }, nextCalls { 0 };
    bridge.fetchImageDataViaHost(late, [&](std::optional<QByteArray> bytes) {
        EXPECT_FALSE(bytes);
        ++lateCalls;
    });
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return lateCalls == 1; }, 5000)) << "the time-out completes the fetch";

    PeerProcess app(QStringLiteral(IPC_PEER_APP), env(""));
    ASSERT_TRUE(app.command({ QStringLiteral("post"), QuickLookBridge::imageReadyNotification(), bridge.cacheFileName(late) }));
    bridge.fetchImageDataViaHost(next, [&](std::optional<QByteArray>) { ++nextCalls; });
    ASSERT_TRUE(app.command({ QStringLiteral("post"), QuickLookBridge::imageReadyNotification(), bridge.cacheFileName(next) }));
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return nextCalls == 1; }, 5000));
    EXPECT_EQ(lateCalls, 1);
    setTrustedSenderExecutables({});
}

} // namespace
