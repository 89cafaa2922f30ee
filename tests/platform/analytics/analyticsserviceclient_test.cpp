/*
 * Exercises the analytics client's options parsing, its local sink file and its HTTPS endpoint.
 * The client takes the path of a settings file, so the tests write settings and environment first,
 * then construct it, and call configure() before the events they expect to see. The fixture gives
 * each test its own folder and clears the sink variable before and after, because the environment
 * wins over the settings. Sink output is read back as one JSON object per line, while the network
 * test listens on a local TCP port and looks at the first byte sent.
 */
#include "platform/analytics/analyticsserviceclient.h"

#include "tests/app/session/heldsettingsfile.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane::platform;
using tolvane::test::makeTempDir;
using tolvane::test::waitUntil;
using tolvane::test::writeFile;

namespace {

const AnalyticsClientOptions options { QStringLiteral("app"), QStringLiteral("sender"), QStringLiteral("io.brevix.Brevix") };

struct OptionsCase
{
    const char *label;
    // With nullopt no file is written at all, which is a different case from a file with unusable
    // content.
    std::optional<QByteArray> content;
    bool created;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OptionsCase. Failures then show the label instead of the raw bytes of the struct.
void PrintTo(const OptionsCase &row, std::ostream *os)
{
    *os << row.label;
}

class AnalyticsClientOptionsFile : public testing::TestWithParam<OptionsCase>
{
};

TEST_P(AnalyticsClientOptionsFile, NeedsEveryEntryAsANonEmptyString)
{
    const QString path = makeTempDir() + QStringLiteral("/AnalyticsService-Info.json");
    if (GetParam().content)
        writeFile(path, *GetParam().content);
    const auto created = AnalyticsServiceClient().createOptions(path);
    // An assertion that stops the test: the checks below would mean nothing if acceptance itself
    // were wrong. Rows that are rightly refused have no value to look into.
    ASSERT_EQ(created.has_value(), GetParam().created);
    if (created) {
        EXPECT_EQ(created->applicationId, QStringLiteral("a"));
        EXPECT_EQ(created->senderId, QStringLiteral("s"));
        EXPECT_EQ(created->bundleId, QStringLiteral("io.brevix.Brevix"));
    }
}

// The labels become test names, so they may hold only letters, digits and underscores. The
// numeric_app_id row shows that a JSON number is refused, not converted to "1".
INSTANTIATE_TEST_SUITE_P(Files, AnalyticsClientOptionsFile,
    testing::Values(OptionsCase { "complete", R"({"APP_ID": "a", "SENDER_ID": "s", "BUNDLE_ID": "io.brevix.Brevix"})", true },
        OptionsCase { "missing_file", std::nullopt, false }, OptionsCase { "not_json", QByteArray("APP_ID=a"), false },
        OptionsCase { "array", QByteArray("[]"), false },
        OptionsCase { "empty_sender", R"({"APP_ID": "a", "SENDER_ID": "", "BUNDLE_ID": "io.brevix.Brevix"})", false },
        OptionsCase { "numeric_app_id", R"({"APP_ID": 1, "SENDER_ID": "s", "BUNDLE_ID": "io.brevix.Brevix"})", false },
        OptionsCase { "no_bundle_id", R"({"APP_ID": "a", "SENDER_ID": "s"})", false }),
    [](const auto &info) { return std::string(info.param.label); });

class AnalyticsServiceClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = makeTempDir();
        settingsFile = m_dir + QStringLiteral("/settings.ini");
        qunsetenv(AnalyticsServiceClient::sinkFileEnvironment);
        // Keeps a proxy configured on the machine from taking the connection meant for the local
        // server.
        qputenv("no_proxy", "127.0.0.1");
    }
    void TearDown() override { qunsetenv(AnalyticsServiceClient::sinkFileEnvironment); }

    // The temporary QSettings writes its change to disk when it is destroyed at the end of the
    // statement, so a client constructed next finds the value in the file.
    void setSetting(const char *key, const QString &value) { QSettings(settingsFile, QSettings::IniFormat).setValue(QLatin1String(key), value); }

    QString path(const char *name) const { return m_dir + QLatin1Char('/') + QLatin1String(name); }

    static QList<QJsonObject> records(const QString &file)
    {
        QFile sink(file);
        QList<QJsonObject> objects;
        // A sink that was never created reads as no records, so a size check fails cleanly.
        if (!sink.open(QIODevice::ReadOnly))
            return objects;
        // Text that ends in a newline leaves an empty last piece: "a\nb\n" splits into three, of
        // which two count. A line that is not a JSON object still counts, as an empty object, so
        // stray output shows up in the size.
        for (const QByteArray &line : sink.readAll().split('\n')) {
            if (!line.isEmpty())
                objects.append(QJsonDocument::fromJson(line).object());
        }
        return objects;
    }

    QString settingsFile;

private:
    QString m_dir;
};

TEST_F(AnalyticsServiceClientTest, SinkRecordsEventsAndPropertiesAsJsonLines)
{
    setSetting(AnalyticsServiceClient::sinkFileSetting, path("sink.jsonl"));
    AnalyticsServiceClient client(settingsFile);
    client.logEvent(QStringLiteral("before"), std::nullopt);
    EXPECT_FALSE(client.hasConfiguredDefaultInstance());
    client.configure(options);
    EXPECT_TRUE(client.hasConfiguredDefaultInstance());
    // The value comes first and the property name second, as the record checked below confirms.
    client.setUserProperty(QStringLiteral("yes"), QStringLiteral("space_ready"));
    client.logEvent(QStringLiteral("app_launch"), QMap<QString, QString> { { QStringLiteral("launch_kind"), QStringLiteral("first") } });
    client.logEvent(QStringLiteral("update_available"), std::nullopt);

    const auto lines = records(path("sink.jsonl"));
    // Four calls were made, but the one before configure() is dropped and not queued for later.
    // Stopping here on a mismatch also protects the indexing that follows.
    ASSERT_EQ(lines.size(), 3) << "nothing is recorded before configuration";
    EXPECT_EQ(lines[0].value(QStringLiteral("type")).toString(), QStringLiteral("user_property"));
    EXPECT_EQ(lines[0].value(QStringLiteral("name")).toString(), QStringLiteral("space_ready"));
    EXPECT_EQ(lines[0].value(QStringLiteral("value")).toString(), QStringLiteral("yes"));
    EXPECT_EQ(lines[1].value(QStringLiteral("type")).toString(), QStringLiteral("event"));
    EXPECT_EQ(lines[1].value(QStringLiteral("name")).toString(), QStringLiteral("app_launch"));
    EXPECT_EQ(lines[1].value(QStringLiteral("parameters")).toObject(), (QJsonObject { { QStringLiteral("launch_kind"), QStringLiteral("first") } }));
    // An event logged with nullopt leaves the key out instead of writing an empty object.
    EXPECT_FALSE(lines[2].contains(QStringLiteral("parameters")));
    EXPECT_TRUE(QDateTime::fromString(lines[2].value(QStringLiteral("time")).toString(), Qt::ISODateWithMs).isValid());
}

TEST_F(AnalyticsServiceClientTest, EnvironmentChoosesTheSinkOverTheSetting)
{
    setSetting(AnalyticsServiceClient::sinkFileSetting, path("setting.jsonl"));
    qputenv(AnalyticsServiceClient::sinkFileEnvironment, path("environment.jsonl").toLocal8Bit());
    AnalyticsServiceClient client(settingsFile);
    client.configure(options);
    client.logEvent(QStringLiteral("app_launch"), std::nullopt);
    EXPECT_EQ(records(path("environment.jsonl")).size(), 1);
    // The losing file must not even be created, so the sinks are alternatives and do not both
    // receive the event.
    EXPECT_FALSE(QFile::exists(path("setting.jsonl")));
}

// A pipe where the settings file should be is not read: reading it would
// hold the start until something wrote into it.
TEST_F(AnalyticsServiceClientTest, APipeInTheSettingsFilesPlaceIsNotWaitedFor)
{
    // Opening a FIFO for reading blocks until a writer appears, which is how a client that reads
    // its settings unchecked would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile).constData(), 0600), 0);
    qputenv(AnalyticsServiceClient::sinkFileEnvironment, path("sink.jsonl").toLocal8Bit());
    tolvane::test::SettingsFileValve valve([this] {
        // With O_NONBLOCK this open fails at once when nobody is reading the pipe. If a reader is
        // blocked on it, the open succeeds and frees that reader, and the close then gives it end
        // of file, so a failing client cannot hang the test.
        const int writer = ::open(QFile::encodeName(settingsFile).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    });
    AnalyticsServiceClient client(settingsFile);
    EXPECT_FALSE(valve.hasOpened()) << "the client waited for the pipe";
    valve.release();
    client.configure(options);
    client.logEvent(QStringLiteral("app_launch"), std::nullopt);
    EXPECT_EQ(records(path("sink.jsonl")).size(), 1) << "the sink from the environment still applies";
}

TEST_F(AnalyticsServiceClientTest, UnwritableSinkIsIgnored)
{
    // The parent folder does not exist and the client is expected not to create it; configuring
    // and logging must still go through.
    setSetting(AnalyticsServiceClient::sinkFileSetting, path("missing-folder/sink.jsonl"));
    AnalyticsServiceClient client(settingsFile);
    client.configure(options);
    client.logEvent(QStringLiteral("app_launch"), std::nullopt);
    EXPECT_TRUE(client.hasConfiguredDefaultInstance());
    EXPECT_FALSE(QFile::exists(path("missing-folder/sink.jsonl")));
}

struct EndpointCase
{
    const char *label;
    const char *setting;
    const char *accepted;
};

void PrintTo(const EndpointCase &row, std::ostream *os)
{
    *os << row.label;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class AnalyticsClientEndpoint : public AnalyticsServiceClientTest, public testing::WithParamInterface<EndpointCase>
{
};

TEST_P(AnalyticsClientEndpoint, TakesOnlyHttpsUrls)
{
    setSetting(AnalyticsServiceClient::endpointSetting, QString::fromLatin1(GetParam().setting));
    AnalyticsServiceClient client(settingsFile);
    client.configure(options);
    EXPECT_EQ(client.endpoint(), QUrl(QString::fromLatin1(GetParam().accepted)));
}

// QUrl lowercases the scheme when it parses, so the HTTPS row is accepted and compares equal to
// its lower-case form. The no_host row shows that the right scheme is not enough by itself.
INSTANTIATE_TEST_SUITE_P(Settings, AnalyticsClientEndpoint,
    testing::Values(EndpointCase { "none", "", "" }, EndpointCase { "https", "https://stats.example.org/collect", "https://stats.example.org/collect" },
        EndpointCase { "http", "http://stats.example.org/collect", "" }, EndpointCase { "ftp", "ftp://stats.example.org/", "" },
        EndpointCase { "upper_case_scheme", "HTTPS://stats.example.org/", "https://stats.example.org/" }, EndpointCase { "no_host", "https:///collect", "" },
        EndpointCase { "relative", "/collect", "" }, EndpointCase { "file", "file:///tmp/collect", "" }),
    [](const auto &info) { return std::string(info.param.label); });

// Runs the event loop for ms milliseconds.
void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // processEvents() returns as soon as nothing is pending, so the elapsed time ends the loop,
    // not a number of rounds.
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(AnalyticsServiceClientTest, PostsOnlyOverTls)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The scheme is left out so that both halves of the test aim at the same port, which the
    // system picked in listen().
    const QString address = QStringLiteral("://127.0.0.1:") + QString::number(server.serverPort()) + QStringLiteral("/collect");

    {
        setSetting(AnalyticsServiceClient::endpointSetting, QStringLiteral("http") + address);
        AnalyticsServiceClient client(settingsFile);
        client.configure(options);
        client.logEvent(QStringLiteral("app_launch"), std::nullopt);
        // That nothing connects can only be seen by waiting; the loop has to run, or a request
        // already queued would go unnoticed.
        spin(300);
        EXPECT_FALSE(server.hasPendingConnections()) << "a plain-http endpoint is never contacted";
    }

    setSetting(AnalyticsServiceClient::endpointSetting, QStringLiteral("https") + address);
    AnalyticsServiceClient client(settingsFile);
    client.configure(options);
    client.logEvent(QStringLiteral("app_launch"), std::nullopt);
    // The system accepts the connection on the listening port without any TLS on this side.
    // nextPendingConnection() returns null when none is waiting, hence the stop on failure.
    ASSERT_TRUE(waitUntil([&server] { return server.hasPendingConnections(); }));
    QTcpSocket *socket = server.nextPendingConnection();
    ASSERT_TRUE(waitUntil([socket] { return socket->bytesAvailable() > 0; }));
    // In TLS the client speaks first, and 0x16 is the record type of its handshake. A plain POST
    // would start with 'P', 0x50. Peeking is enough, as the handshake is never answered.
    EXPECT_EQ(socket->peek(1).at(0), char(0x16)) << "the first bytes are a TLS handshake, not a plain request";
}

} // namespace
