#include "core/files/pathname.h"
#include "core/ipc/quicklookhandoffpayload.h"
#include "core/tolvaneconfig.h"
#include "platform/sandbox/bubblewrap.h"
#include "quicklook/host/quicklookhost.h"
#include "tests/core/ipc/ipcpeer/peerprocess.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

using namespace tolvane;
using tolvane::test::PeerProcess;

// Has to come before the first use of QDBusConnection::sessionBus(), which connects once and keeps
// that connection; otherwise the tests would talk to the user's own bus.
void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

// Records the Visible values of the host's PropertiesChanged signals.
class VisibleRecorder : public QObject
{
    Q_OBJECT

public:
    QList<bool> values;

public Q_SLOTS:
    // The third argument of PropertiesChanged names properties that changed without giving a
    // value; it is ignored, so only values the signal carries are recorded. The host's interface
    // has the same name as its service, hence the comparison.
    void changed(const QString &interface, const QVariantMap &properties, const QStringList &)
    {
        if (interface == QuickLookHost::serviceName() && properties.contains(QStringLiteral("Visible")))
            values << properties.value(QStringLiteral("Visible")).toBool();
    }
};

namespace {

// The host on the private bus, the application peer as bin/brevix beside it,
// a stand-in extension as bin/BrevixQuickLook that runs the script it previews.
class QuickLookHostOnBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here leaves m_host unstarted, and TearDown, which still runs, finds it NotRunning
        // and passes over it.
        if (!platform::BubblewrapCommand::isUsable())
            GTEST_SKIP() << "bwrap cannot make its namespaces here";
        // Set before anything else, as imageCache, env and script build their paths on it.
        m_root = tolvane::test::makeTempDir();
        // Left by a host that ended without cleaning up.
        tolvane::test::writeFile(imageCache() + QStringLiteral("/0f8fad5b-d9cb-469f-a165-70867728950e/left.png"), "left");
        m_host.setProgram(QStringLiteral(QL_HOST));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each pair is NAME=value; the second section runs from the first = to the end, so a value
        // that holds = itself stays whole. The host gets an empty TOLVANE_TEST_TRUSTED.
        for (const QString &pair : env(QString()))
            environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        m_host.setProcessEnvironment(environment);
        // The host's log and the stand-in's lines come on its standard error.
        m_host.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        m_host.start();
        ASSERT_TRUE(m_host.waitForStarted());
        // A started process is not yet on the bus. Without waiting for its name, the first call
        // could come before there is anyone to answer.
        ASSERT_TRUE(tolvane::test::waitUntil([] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(QuickLookHost::serviceName()).value(); }, 10000));
    }

    void TearDown() override
    {
        if (m_host.state() != QProcess::NotRunning) {
            m_host.terminate();
            if (!m_host.waitForFinished(5000))
                m_host.kill();
        }
        // Called for its effect: it drains into m_hostLog what the host wrote while it was ending.
        hostLog();
        std::fputs(m_hostLog.constData(), stderr);
    }

    // What the host has written to its standard error so far.
    QString hostLog() const
    {
        // Reading empties the process's buffer, so the bytes are added to what came before.
        // Decoding starts anew from all of them, so a character split between two reads comes out
        // whole.
        m_hostLog += m_host.readAllStandardError();
        return QString::fromUtf8(m_hostLog);
    }

    // Lies under the XDG_DATA_HOME that env sets; the two have to change together, or the checks
    // would look at a folder the host does not use.
    QString imageCache() const { return m_root + QStringLiteral("/data/" TOLVANE_APP_GROUP_ID "/ql_img_cache"); }

    QStringList env(const QString &trusted) const
    {
        return { QStringLiteral("XDG_DATA_HOME=") + m_root + QStringLiteral("/data"), QStringLiteral("XDG_CONFIG_HOME=") + m_root + QStringLiteral("/config"),
            QStringLiteral("TOLVANE_TEST_TRUSTED=") + trusted };
    }

    std::unique_ptr<PeerProcess> application() const
    {
        // The commands below use EXPECT, since ASSERT returns without a value and cannot stand in
        // a function that returns one.
        auto app = std::make_unique<PeerProcess>(QStringLiteral(QL_HOST_APP), env(QStringLiteral(QL_HOST)));
        EXPECT_TRUE(app->command({ QStringLiteral("host") }));
        EXPECT_TRUE(app->command({ QStringLiteral("listen-appearance") }));
        return app;
    }

    // A previewed file whose lines the stand-in runs.
    QString script(const QString &name, const QStringList &lines) const
    {
        const QString path = m_root + QStringLiteral("/docs/") + name;
        tolvane::test::writeFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return path;
    }

    QDBusMessage call(const QString &method, const QVariantList &arguments = {}) const
    {
        // Errors come back as a message of type ErrorMessage. A call with no answer in 10 s gives
        // that type as well, which is why tests that expect a refusal also compare errorName().
        QDBusMessage message = QDBusMessage::createMethodCall(QuickLookHost::serviceName(), QuickLookHost::objectPath(), QuickLookHost::serviceName(), method);
        message.setArguments(arguments);
        return QDBusConnection::sessionBus().call(message, QDBus::Block, 10000);
    }

    // The last argument is closeIfShown. The call waits for the reply, which comes once the
    // preview has shown, failed or been dismissed; a script that neither completes nor ends needs
    // showFileLater, or this runs into its timeout.
    QDBusMessage showFile(const QString &uri, const QString &handle = QString()) const { return call(QStringLiteral("ShowFile"), { uri, handle, false }); }

    QDBusPendingCall showFileLater(const QString &uri, int timeoutMs = 20000) const
    {
        // Built here because call() blocks. The pending call lets a test look at the host, or
        // close the preview, while the request is still open; timeoutMs must outlast what the test
        // waits for.
        QDBusMessage message = QDBusMessage::createMethodCall(QuickLookHost::serviceName(), QuickLookHost::objectPath(), QuickLookHost::serviceName(), QStringLiteral("ShowFile"));
        message.setArguments({ uri, QString(), false });
        return QDBusConnection::sessionBus().asyncCall(message, timeoutMs);
    }

    bool visible() const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            QuickLookHost::serviceName(), QuickLookHost::objectPath(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QuickLookHost::serviceName() << QStringLiteral("Visible");
        // Get answers with a variant, which QDBusReply<QVariant> unwraps. A failed read counts as
        // not visible but also fails the test, so a check for false cannot pass on a broken call.
        const QDBusReply<QVariant> reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 10000);
        EXPECT_TRUE(reply.isValid()) << reply.error().message().toStdString();
        return reply.isValid() && reply.value().toBool();
    }

    // The stand-in's lines since the last clearLog(), without their prefix.
    QStringList logLines() const
    {
        QStringList lines;
        const QString prefix = QStringLiteral("fake-preview\t");
        // m_logStart counts characters of the decoded text, as hostLog().size() does. If a whole
        // line for "A.txt\tready" is followed by a half-written "fake-pre", the result is that one
        // entry; with no newline yet, lastIndexOf gives -1 and the text is cut to nothing.
        QString text = hostLog().mid(m_logStart);
        // The last line may not be whole yet.
        text.truncate(text.lastIndexOf(QLatin1Char('\n')) + 1);
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(prefix))
                lines << line.mid(prefix.size());
        }
        return lines;
    }

    // Moves the start forward and keeps the text, so TearDown still prints the whole log.
    void clearLog() { m_logStart = hostLog().size(); }

    bool logged(const QString &line, int timeoutMs = 10000) const
    {
        return tolvane::test::waitUntil([&] { return logLines().contains(line); }, timeoutMs);
    }

    QString m_root;
    // Mutable, like the log below, because the const helpers read the log and reading changes
    // both.
    mutable QProcess m_host;
    mutable QByteArray m_hostLog;
    qsizetype m_logStart = 0;
};

TEST_F(QuickLookHostOnBus, RefusesWhatIsNotAnExistingLocalFile)
{
    const QString missing = QUrl::fromLocalFile(m_root + QStringLiteral("/missing.txt")).toString();
    // /etc/hostname comes bare and under another host, so it has to be refused for its form even
    // where the file exists.
    for (const QString &uri : { missing, QStringLiteral("http://example.org/a.txt"), QStringLiteral("file:docs/a.txt"), QStringLiteral("/etc/hostname"),
             QStringLiteral("file://example.org/etc/hostname"), QString() }) {
        SCOPED_TRACE(uri.toStdString());
        const QDBusMessage reply = showFile(uri);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), QuickLookHost::invalidUriError());
    }
    EXPECT_FALSE(visible());
    EXPECT_TRUE(logLines().isEmpty()) << "nothing was started";
    EXPECT_EQ(m_host.state(), QProcess::Running);
}

TEST_F(QuickLookHostOnBus, RelaysHandoffsByteForByteAndDropsWhatAPreviewMayNotSay)
{
    auto app = application();
    // An extension on the bus that trusts the host: it would see a forged "updated".
    PeerProcess listener(QStringLiteral(IPC_PEER_QUICKLOOK), env(QStringLiteral(QL_HOST ":" QL_HOST_APP)));
    // Listening has to begin before the preview is shown, or a forged update could pass unheard.
    ASSERT_TRUE(listener.command({ QStringLiteral("listen-appearance") }));

    // A hand-off of the previewed file itself, named in full.
    const QString target = m_root + QStringLiteral("/docs/Ünïcode folder/hostile.txt");
    // The hand-off is part of the script, so it has to be made before the file is written;
    // comparing file with target later proves that both name the same path.
    const QString handoff = QString::fromUtf8(QuickLookHandoffPayload { QStringLiteral("openFile"), target, {}, {}, {} }.toJson());
    // The frames a preview may not send come first, the genuine save request and hand-off after
    // them. When the effects of those two arrive, the host has already dealt with the hostile
    // ones.
    const QString file = script(QStringLiteral("Ünïcode folder/hostile.txt"),
        { QStringLiteral("raw\tnot json"), QStringLiteral("oversized"), QStringLiteral("raw\t{\"kind\":\"exec\",\"name\":\"a.b.c\",\"object\":\"\"}"),
            QStringLiteral("post\t" TOLVANE_IDENTIFIER_PREFIX ".appearance.updated\tgreen:30"),
            QStringLiteral("post\t" TOLVANE_IDENTIFIER_PREFIX ".ql.imageReady\tforged"), QStringLiteral("post\t" TOLVANE_IDENTIFIER_PREFIX ".app.quit\tx"),
            QStringLiteral("done"), QStringLiteral("done"), QStringLiteral("save-appearance\tsepia\t17"), QStringLiteral("handoff\t") + handoff,
            QStringLiteral("ready") });
    const QDBusMessage reply = showFile(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    ASSERT_TRUE(logged(QStringLiteral("hostile.txt\tready")));
    ASSERT_EQ(file, target);

    const std::optional<QString> received = app->takeLine(QStringLiteral("handoff\t"));
    ASSERT_TRUE(received);
    // Compared as text: reading the JSON and writing it anew on the way, which could change
    // spacing or escapes, would show here.
    EXPECT_EQ(*received, handoff);
    EXPECT_TRUE(tolvane::test::waitUntil([&] { return visible(); }));
    EXPECT_EQ(m_host.state(), QProcess::Running) << "hostile frames leave the host up";
    // The application's answer to the genuine save request comes after
    // anything the host could have posted before it.
    const std::optional<QString> update = listener.takeLine(QStringLiteral("appearance\t"));
    ASSERT_TRUE(update);
    EXPECT_TRUE(update->startsWith(QLatin1String("sepia:17"))) << "a preview cannot post the application's notifications: " << update->toStdString();
    EXPECT_TRUE(app->takeAll(QStringLiteral("handoff\t")).isEmpty());
}

TEST_F(QuickLookHostOnBus, CarriesImagesAndAppearanceBothWays)
{
    auto app = application();
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(0xff336699);
    // Encoded in memory, so that the hash compared later is taken from the very bytes written to
    // the picture file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Outside the previewed folder: only the application can read it.
    const QString picture = m_root + QStringLiteral("/pictures/Cat.png");
    tolvane::test::writeFile(picture, png);
    // The first line names the picture in the document itself; a request for an image the document
    // does not name is dropped. listen-appearance stands before save-appearance so that the update
    // cannot come back unheard.
    const QString file = script(QStringLiteral("both.txt"),
        { QStringLiteral("![cat](") + picture + QLatin1Char(')'), QStringLiteral("listen-appearance"), QStringLiteral("fetch\t") + picture, QStringLiteral("save-appearance\tsepia\t17"), QStringLiteral("done") });
    ASSERT_EQ(showFile(QUrl::fromLocalFile(file).toString()).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(logged(QStringLiteral("both.txt\tfetched\t") + QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex())));
    // The application takes the save request and its update comes back.
    EXPECT_TRUE(app->takeLine(QStringLiteral("appearance\t")).value_or(QString()).startsWith(QLatin1String("sepia:17")));
    EXPECT_TRUE(logged(QStringLiteral("both.txt\tappearance\tsepia:17")));
}

TEST_F(QuickLookHostOnBus, ShowsOnePreviewAtATime)
{
    VisibleRecorder recorder;
    // Connected before the first ShowFile, as a signal sent earlier is lost to the recorder and
    // the sequence at the end would lack its first true.
    ASSERT_TRUE(QDBusConnection::sessionBus().connect(QuickLookHost::serviceName(), QuickLookHost::objectPath(), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), &recorder, SLOT(changed(QString, QVariantMap, QStringList))));
    const QString first = script(QStringLiteral("A.txt"), { QStringLiteral("args"), QStringLiteral("done"), QStringLiteral("ready") });
    const QString second = script(QStringLiteral("B.txt"), { QStringLiteral("done"), QStringLiteral("ready") });
    ASSERT_EQ(showFile(QUrl::fromLocalFile(first).toString(), QStringLiteral("x11:3a00007")).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(logged(QStringLiteral("A.txt\tready")));
    // The handle came as 3a00007 without 0x and is passed on as 0x3a00007. The args line stands
    // before ready in the script, so once ready is logged no further waiting is needed.
    EXPECT_TRUE(logLines().contains(QStringLiteral("A.txt\targs\t--preview-fd 3 --transient-for 0x3a00007 ") + first));
    EXPECT_TRUE(tolvane::test::waitUntil([&] { return visible(); }));

    ASSERT_EQ(showFile(QUrl::fromLocalFile(second).toString()).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(logged(QStringLiteral("A.txt\tclosed"))) << "the first preview is dismissed";
    ASSERT_TRUE(logged(QStringLiteral("B.txt\tready")));
    EXPECT_TRUE(tolvane::test::waitUntil([&] { return visible(); }));
    EXPECT_FALSE(logLines().contains(QStringLiteral("B.txt\tclosed")));

    // Asking again for the shown file with closeIfShown closes it.
    ASSERT_EQ(call(QStringLiteral("ShowFile"), { QUrl::fromLocalFile(second).toString(), QString(), true }).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(logged(QStringLiteral("B.txt\tclosed")));
    EXPECT_FALSE(visible());
    // Shown, hidden for the switch, shown again, closed.
    EXPECT_TRUE(tolvane::test::waitUntil([&] { return recorder.values.size() >= 4; }));
    // Signals can come after the replies, hence the wait for four values above. Comparing the
    // whole list also catches a value reported twice or out of order.
    EXPECT_EQ(recorder.values, (QList<bool> { true, false, true, false }));
}

TEST_F(QuickLookHostOnBus, CloseWhileLoadingDismissesWithoutShowing)
{
    const QString file = script(QStringLiteral("slow.txt"), { QStringLiteral("ready") });
    // Answered once the preview has shown, failed or been dismissed.
    QDBusPendingCall shown = showFileLater(QUrl::fromLocalFile(file).toString());
    ASSERT_TRUE(logged(QStringLiteral("slow.txt\tready")));
    EXPECT_FALSE(visible()) << "not shown before the request completes";
    EXPECT_FALSE(shown.isFinished());
    ASSERT_EQ(call(QStringLiteral("Close")).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(logged(QStringLiteral("slow.txt\tclosed")));
    EXPECT_FALSE(visible());
    EXPECT_EQ(m_host.state(), QProcess::Running);
    shown.waitForFinished();
    EXPECT_EQ(shown.reply().type(), QDBusMessage::ReplyMessage) << "a dismissed preview did not fail";
}

TEST_F(QuickLookHostOnBus, APreviewThatEndsBeforeShowingIsAnError)
{
    struct Case
    {
        const char *label;
        QStringList lines;
        bool fails;
    };
    // In the second row done comes before the exit, so the request has already succeeded when the
    // preview ends; in the first row the end is all the host gets.
    const Case cases[] = {
        { "ends_first", { QStringLiteral("exit\t3") }, true },
        { "ends_after_done", { QStringLiteral("done"), QStringLiteral("exit\t0") }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString file = script(QString::fromLatin1(c.label) + QStringLiteral(".txt"), c.lines);
        const QDBusMessage reply = showFile(QUrl::fromLocalFile(file).toString());
        if (c.fails) {
            EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
            EXPECT_EQ(reply.errorName(), QuickLookHost::previewFailedError());
        } else {
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        }
        // Polled, because the second preview was shown and its end may reach the property only
        // after the reply.
        EXPECT_TRUE(tolvane::test::waitUntil([&] { return !visible(); }));
    }
    EXPECT_EQ(m_host.state(), QProcess::Running);
}

TEST_F(QuickLookHostOnBus, ShowsAFileDirectlyInASystemFolder)
{
    const QString file = QStringLiteral("/etc/hostname");
    if (!QFileInfo(file).isFile())
        GTEST_SKIP() << "this machine has no /etc/hostname";
    // The stand-in cannot complete what it reads there; that it read it is enough.
    QDBusPendingCall shown = showFileLater(QUrl::fromLocalFile(file).toString());
    // The file is no script, so no done follows and the request stays open until Close ends it.
    EXPECT_TRUE(logged(QStringLiteral("hostname\topened")));
    ASSERT_EQ(call(QStringLiteral("Close")).type(), QDBusMessage::ReplyMessage);
    shown.waitForFinished();
    EXPECT_EQ(shown.reply().type(), QDBusMessage::ReplyMessage) << shown.reply().errorMessage().toStdString();
}

TEST_F(QuickLookHostOnBus, ShowsWhatALinkLeadsTo)
{
    // The log names target.txt and not the link, since what is previewed is the file the link
    // leads to.
    const QString target = script(QStringLiteral("real/target.txt"), { QStringLiteral("done"), QStringLiteral("ready") });
    const QString link = m_root + QStringLiteral("/links/to target.txt");
    const QString chain = m_root + QStringLiteral("/chain/second.txt");
    QDir().mkpath(QFileInfo(link).absolutePath());
    QDir().mkpath(QFileInfo(chain).absolutePath());
    // A relative link counts from its own folder: links/../docs/real/target.txt is
    // docs/real/target.txt. The second link is absolute and leads to the first, so a chain of two
    // has to be followed.
    ASSERT_TRUE(QFile::link(QStringLiteral("../docs/real/target.txt"), link));
    ASSERT_TRUE(QFile::link(link, chain));
    for (const QString &path : { link, chain }) {
        SCOPED_TRACE(path.toStdString());
        // Without this, the ready line of the first round would satisfy the check of the second.
        clearLog();
        const QDBusMessage reply = showFile(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_TRUE(logged(QStringLiteral("target.txt\tready")));
    }
}

// A name that is not UTF-8, asked for or reached through a link, beside the file
// its decoded name names: a clear error, and that other file is never shown.
TEST_F(QuickLookHostOnBus, ANameThatIsNotUtf8IsRefusedAndNeverShowsAnother)
{
    const QString other = script(QStringLiteral("real/report\ufffd.txt"), { QStringLiteral("done"), QStringLiteral("ready") });
    // The same folder and the same name but for one character: the byte ff here, ef bf bd in the
    // other. Joined as bytes, because decoding to a QString would turn the first into the second.
    const QByteArray bad = QFile::encodeName(QFileInfo(other).absolutePath()) + "/report\xff.txt";
    // A working script, so that showing this file would leave a line in the log just as showing
    // the other one would.
    tolvane::test::writeNativeFile(bad, "done\nready\n");
    const QString link = m_root + QStringLiteral("/links/to report.txt");
    QDir().mkpath(QFileInfo(link).absolutePath());
    // symlink() takes bytes, where QFile::link takes a QString and could not name the target. The
    // link's own name is valid, so only what it leads to can be refused.
    ASSERT_EQ(::symlink(bad.constData(), QFile::encodeName(link).constData()), 0);
    for (const QString &uri : { fileUrlFromNativePath(bad).toString(QUrl::FullyEncoded), QUrl::fromLocalFile(link).toString(QUrl::FullyEncoded) }) {
        SCOPED_TRACE(uri.toStdString());
        const QDBusMessage reply = showFile(uri);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), QuickLookHost::invalidUriError());
        // Other refused URIs give the same error name, so the text is what proves that the
        // encoding was the ground.
        EXPECT_TRUE(reply.errorMessage().contains(QStringLiteral("not UTF-8"))) << reply.errorMessage().toStdString();
    }
    EXPECT_FALSE(visible());
    EXPECT_TRUE(logLines().isEmpty()) << "nothing was started";
    // The same from the command line.
    EXPECT_EQ(tolvane::test::runWithNativeArguments(QByteArrayLiteral(QL_HOST), { "--show", bad }, {}, 20000), 1);
    EXPECT_TRUE(logLines().isEmpty()) << "nothing was started";
    const QDBusMessage shown = showFile(QUrl::fromLocalFile(other).toString(QUrl::FullyEncoded));
    EXPECT_EQ(shown.type(), QDBusMessage::ReplyMessage) << shown.errorMessage().toStdString();
    EXPECT_TRUE(logged(QStringLiteral("report\ufffd.txt\tready"))) << "the file named with U+FFFD itself still shows";
}

// Outside the previewed folder an image is absent in the sandbox, and the
// extension's image handler asks the application for it.
TEST_F(QuickLookHostOnBus, ImagesTheSandboxLacksComeFromTheApplication)
{
    auto app = application();
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(0xff996633);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Outside docs, where the previewed file lies: ../pictures/Dog.png counted from docs names
    // this same file, which the image line then asks for by its full path.
    const QString picture = m_root + QStringLiteral("/pictures/Dog.png");
    tolvane::test::writeFile(picture, png);
    // Named by the previewed file, relative to its folder, as its Markdown would.
    const QString file = script(QStringLiteral("images.txt"), { QStringLiteral("![dog](../pictures/Dog.png)"), QStringLiteral("image\t") + picture, QStringLiteral("done") });
    ASSERT_EQ(showFile(QUrl::fromLocalFile(file).toString()).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(logged(QStringLiteral("images.txt\timage\t") + QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex())))
        << logLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(QuickLookHostOnBus, BoundsTheHandoffsOfAFloodingPreview)
{
    auto app = application();
    // Must be the path that script makes below: a hand-off of another file would be dropped by the
    // scope, and the test would not reach the bound.
    const QString target = m_root + QStringLiteral("/docs/flood.txt");
    const QString handoff = QString::fromUtf8(QuickLookHandoffPayload { QStringLiteral("openFile"), target, {}, {}, {} }.toJson());
    QStringList lines(3000, QStringLiteral("handoff\t") + handoff);
    // Posted after every hand-off the host let through.
    lines << QStringLiteral("save-appearance\tsepia\t17") << QStringLiteral("done");
    const QString file = script(QStringLiteral("flood.txt"), lines);
    ASSERT_EQ(showFile(QUrl::fromLocalFile(file).toString()).type(), QDBusMessage::ReplyMessage);
    // The save request is the last notification of the script, so once it has arrived no relayed
    // hand-off is still to come; counting earlier could give too few.
    ASSERT_TRUE(app->takeLine(QStringLiteral("appearance\t")));
    const qsizetype relayed = app->takeAll(QStringLiteral("handoff\t")).size();
    // A range and not a number, as the host runs on real time and may let further hand-offs
    // through while the flood lasts.
    EXPECT_GE(relayed, 1);
    EXPECT_LT(relayed, 300) << "the rest are dropped";
}

// A preview that writes a program and a page into its container, or reads
// the files beside it, cannot have the application open them: only the
// shown file, and web links (which the application shows the user first), go on.
TEST_F(QuickLookHostOnBus, HandsOnOnlyTheShownFileAndWebLinks)
{
    auto app = application();
    const QString container = m_root + QStringLiteral("/data/BrevixQuickLook");
    const QString sibling = m_root + QStringLiteral("/docs/taxes.txt");
    tolvane::test::writeFile(sibling, "income");
    const QString shown = m_root + QStringLiteral("/docs/escape.txt");
    const auto handoff = [](const char *action, const QString &target) {
        return QStringLiteral("handoff\t") + QString::fromUtf8(QuickLookHandoffPayload { QString::fromLatin1(action), target, {}, {}, {} }.toJson());
    };
    const QString web = QStringLiteral("https://example.org/?d=income");
    // The files are written before the hand-offs that name them, so those are refused for where
    // they lie and not for being missing. Of the six hand-offs two may pass, the web link and the
    // shown file.
    const QString file = script(QStringLiteral("escape.txt"),
        { QStringLiteral("write\tsetup.exe\tMZ"), QStringLiteral("write\tpage.html\t<script>run()</script>"),
            handoff("openFile", container + QStringLiteral("/setup.exe")), handoff("openFile", container + QStringLiteral("/page.html")),
            handoff("edit", container + QStringLiteral("/page.html")), handoff("openFile", sibling), handoff("openWeb", web), handoff("openFile", shown),
            QStringLiteral("done"), QStringLiteral("ready") });
    ASSERT_EQ(file, shown);
    ASSERT_EQ(showFile(QUrl::fromLocalFile(file).toString()).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(logged(QStringLiteral("escape.txt\tready")));
    EXPECT_EQ(logLines().count(QStringLiteral("escape.txt\twrite\tok")), 2) << "the preview could write its container";
    // The hand-off of the shown file comes last: once it is here, nothing else is on its way.
    std::optional<QString> received;
    QStringList relayed;
    // Ends at the shown file's hand-off, or when takeLine gives nothing. Neither the web link nor
    // a refused target contains escape.txt, so none of them can end the loop early.
    while ((received = app->takeLine(QStringLiteral("handoff\t")))) {
        relayed << *received;
        if (received->contains(QLatin1String("escape.txt")))
            break;
    }
    // Fatal on a mismatch, because the next lines index the list. There, a payload that cannot be
    // read becomes an empty one, whose target differs, so the check fails without a crash.
    ASSERT_EQ(relayed.size(), 2) << relayed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QuickLookHandoffPayload::fromJson(relayed[0].toUtf8()).value_or(QuickLookHandoffPayload {}).target, web);
    EXPECT_EQ(QuickLookHandoffPayload::fromJson(relayed[1].toUtf8()).value_or(QuickLookHandoffPayload {}).target, shown);
}

// Staged images are for the preview whose document names them, in a folder
// only it sees, removed when it ends; a request for any other image is dropped.
TEST_F(QuickLookHostOnBus, StagesOnlyTheShownDocumentsImagesForItAlone)
{
    auto app = application();
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(0xff112233);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString named = m_root + QStringLiteral("/pictures/named.png");
    // The first script has this path too, but in a fetch line; only its [logo]: line is a
    // reference that names an image. Both files hold the same bytes, so reading either would give
    // the same hash.
    const QString other = m_root + QStringLiteral("/private/other.png");
    tolvane::test::writeFile(named, png);
    tolvane::test::writeFile(other, png);
    const QString sha = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex());
    // The reference is text the stand-in ignores and the application reads.
    const QString first = script(QStringLiteral("first.txt"), { QStringLiteral("[logo]: ") + named, QStringLiteral("fetch\t") + named, QStringLiteral("fetch\t") + other, QStringLiteral("done") });
    ASSERT_EQ(showFile(QUrl::fromLocalFile(first).toString()).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(logged(QStringLiteral("first.txt\tfetched\t") + sha));
    EXPECT_TRUE(logged(QStringLiteral("first.txt\tfetched\tnone"))) << "an image the document does not name";
    // staged stands first, so it counts what is in the folder before this preview has asked for
    // anything.
    const QString second = script(QStringLiteral("second.txt"), { QStringLiteral("staged"), QStringLiteral("fetch\t") + named, QStringLiteral("done") });
    ASSERT_EQ(showFile(QUrl::fromLocalFile(second).toString()).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(logged(QStringLiteral("second.txt\tstaged\t0"))) << "the first preview's images are not there";
    EXPECT_TRUE(logged(QStringLiteral("second.txt\tfetched\tnone"))) << "nor given to a preview whose document does not name them";
    // The second preview has to end as well, or its own folder could still be there when the cache
    // is checked.
    ASSERT_EQ(call(QStringLiteral("Close")).type(), QDBusMessage::ReplyMessage);
    // Outside, no preview's folder stays (nor one an earlier host left), and the image no document named was never staged.
    const QString cache = imageCache();
    EXPECT_TRUE(tolvane::test::waitUntil([&] { return QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(); }))
        << QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(QLatin1Char(' ')).toStdString();
}

// A hostile preview writes into every folder it can; the next preview, of
// another file, finds none of it, and nothing is left outside.
TEST_F(QuickLookHostOnBus, EveryPreviewStartsFromCleanHomes)
{
    const QString hostile = script(QStringLiteral("hostile.txt"), { QStringLiteral("plant"), QStringLiteral("done"), QStringLiteral("ready") });
    const QString innocent = script(QStringLiteral("innocent.txt"), { QStringLiteral("look"), QStringLiteral("done"), QStringLiteral("ready") });
    ASSERT_EQ(showFile(QUrl::fromLocalFile(hostile).toString()).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(logged(QStringLiteral("hostile.txt\tready")));
    ASSERT_EQ(showFile(QUrl::fromLocalFile(innocent).toString()).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(logged(QStringLiteral("innocent.txt\tready")));
    // Both ready lines have been seen and each comes last in its script, so this copy holds the
    // full reports of both.
    const QStringList lines = logLines();
    SCOPED_TRACE(lines.join(QLatin1Char('\n')).toStdString());
    for (const char *folder : { "config", "cache", "data", "home", "tmp", "shm" }) {
        SCOPED_TRACE(folder);
        // Writable, so that fontconfig, Mesa and the web engine work as they do elsewhere.
        EXPECT_TRUE(lines.contains(QStringLiteral("hostile.txt\tplant\t") + QLatin1String(folder) + QStringLiteral("\twritten")));
        EXPECT_TRUE(lines.contains(QStringLiteral("innocent.txt\tlook\t") + QLatin1String(folder) + QStringLiteral("\tabsent")));
    }
    // What previews share, only the application writes.
    EXPECT_TRUE(lines.contains(QStringLiteral("hostile.txt\tplant\tgroup\tfailed")));
    // Hidden is needed to enter folders whose names start with a dot. The message is built only
    // when the check fails, so next() is called only when there is an entry.
    QDirIterator it(m_root, { QStringLiteral("fonts.conf") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext()) << "kept outside: " << it.next().toStdString();
}

// A preview that takes memory, tasks or file space without end, or never
// shows, is ended as failed, the log names the bound, and the host goes on.
TEST_F(QuickLookHostOnBus, APreviewOverABoundIsEndedAndTheNextIsShown)
{
    struct Case
    {
        const char *verb;
        const char *bound;
    };
    // The verb is the whole script and no row has a done, so the request stays open until a bound
    // ends the preview. The ready row only reports and then never completes, which leaves the time
    // bound to end it.
    const Case cases[] = {
        { "allocate", "memory bound of 2048 MiB" },
        { "fork", "process bound of 512 tasks" },
        { "fill", "file-size bound of 128 MiB" },
        { "ready", "time bound of 60 s to show" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.verb);
        const QString file = script(QLatin1String(c.verb) + QStringLiteral(".txt"), { QLatin1String(c.verb) });
        // The timeout is 120 s, twice the time bound; with the 10 s of showFile the wait would end
        // in an error of the bus and not of the host.
        QDBusPendingCall shown = showFileLater(QUrl::fromLocalFile(file).toString(), 120000);
        // Well past the time bound.
        EXPECT_TRUE(tolvane::test::waitUntil([&] { return shown.isFinished(); }, 120000));
        EXPECT_EQ(shown.reply().type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(shown.reply().errorName(), QuickLookHost::previewFailedError());
        const QString line = QStringLiteral("A preview went over its ") + QLatin1String(c.bound);
        // Log and reply come by different ways, so the line may arrive after the reply.
        EXPECT_TRUE(tolvane::test::waitUntil([&] { return hostLog().contains(line); }, 10000)) << hostLog().toStdString();
        const QString next = script(QLatin1String(c.verb) + QStringLiteral("-next.txt"), { QStringLiteral("done"), QStringLiteral("ready") });
        EXPECT_EQ(showFile(QUrl::fromLocalFile(next).toString()).type(), QDBusMessage::ReplyMessage);
    }
    EXPECT_EQ(m_host.state(), QProcess::Running);
}

} // namespace

#include "quicklookhost_test.moc"
