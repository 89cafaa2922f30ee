/*
 * Checks how FileManagerAccessibility follows keyboard focus from accessibility events, and how
 * file names shown on screen are matched to entries on disk. A fake application and a fake
 * registry sit on a private bus: a test sends focus or window events, the code under test asks the
 * sender for its role, and the answer decides whether a text input has the focus. The fakes, the
 * shared FileManagerAccessibility and the list of askers outlive single tests, so counts continue
 * from one test to the next. The name tests need no bus and work on raw bytes.
 */
#include "platform/atspi/filemanageraccessibility.h"

#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QVariantMap>

#include <atspi/atspi-constants.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using tolvane::platform::FileManagerAccessibility;
using tolvane::test::waitUntil;

void tolvaneTestBeforeApplication()
{
    // Must come first, because the address copied below is the one of the bus started here.
    tolvane::test::startPrivateSessionBus();
    // The accessibility library and the event reader both take the test's bus for the accessibility bus.
    qputenv("AT_SPI_BUS_ADDRESS", qgetenv("DBUS_SESSION_BUS_ADDRESS"));
}

namespace {

// Records who sent each request: answers every request with an error.
class Recorder : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    // Runs on the fake application's thread while tests read the list from theirs, hence the lock.
    // For a received message, service() is the sender's unique bus name.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        {
            const QMutexLocker lock(&mutex);
            senders << message.service();
        }
        // The error is sent at once so that a caller blocked on its request goes on instead of
        // running into a timeout.
        connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
        return true;
    }
    QStringList sent()
    {
        // Returns a copy made under the lock, so the caller can walk it while new requests come
        // in.
        const QMutexLocker lock(&mutex);
        return senders;
    }

private:
    QMutex mutex;
    QStringList senders;
};

// An application on the accessibility bus whose objects send focus and
// window events; it tells the role of each and records who asked.
class FakeApplication : public QDBusVirtualObject
{
public:
    FakeApplication()
        : m_bus(QDBusConnection::connectToBus(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("fake-app")))
        , m_registryBus(QDBusConnection::connectToBus(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("fake-registry")))
    {
        // Answered on a thread of their own: the library's registrations block the GUI thread.
        m_bus.registerVirtualObject(QStringLiteral("/a"), this, QDBusConnection::SubPath);
        m_registryBus.registerService(QStringLiteral("org.a11y.atspi.Registry"));
        // SubPath covers every path below /org, so whatever object of the registry is called, the
        // request ends up in the recorder.
        m_registryBus.registerVirtualObject(QStringLiteral("/org"), &registry, QDBusConnection::SubPath);
        m_thread.start();
        // Qt delivers a call in the thread its object lives in. Moving both objects makes their
        // handleMessage run on m_thread, also while the GUI thread is blocked in the library.
        moveToThread(&m_thread);
        registry.moveToThread(&m_thread);
    }
    ~FakeApplication() override
    {
        m_bus.unregisterObject(QStringLiteral("/a"));
        m_registryBus.unregisterObject(QStringLiteral("/org"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-registry"));
        // The thread has to be finished before its QThread member is destroyed; Qt aborts the
        // program when a running one is.
        m_thread.quit();
        m_thread.wait();
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() != QLatin1String("GetRole")) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
            return true;
        }
        {
            // Noted before the reply goes out, so a test that sees the request counted may still
            // have to wait until its answer is recorded.
            const QMutexLocker lock(&m_mutex);
            m_roleAskers << message.service();
        }
        const QString path = message.path();
        // The path alone decides the role. Paths not named here, such as /a/list, are tree tables,
        // which stand for the file list.
        const uint role = path == QLatin1String("/a/entry") ? ATSPI_ROLE_ENTRY
            : path == QLatin1String("/a/popup")             ? ATSPI_ROLE_WINDOW
            : path == QLatin1String("/a/frame")             ? ATSPI_ROLE_FRAME
                                                            : ATSPI_ROLE_TREE_TABLE;
        connection.send(message.createReply(QList<QVariant> { role }));
        return true;
    }

    void focus(const QString &path) { emitEvent(path, QStringLiteral("Object"), QStringLiteral("StateChanged"), QStringLiteral("focused"), 1); }
    void activate(const QString &path) { emitEvent(path, QStringLiteral("Window"), QStringLiteral("Activate"), {}, 0); }
    void deactivate(const QString &path) { emitEvent(path, QStringLiteral("Window"), QStringLiteral("Deactivate"), {}, 0); }

    QStringList roleAskers()
    {
        const QMutexLocker lock(&m_mutex);
        return m_roleAskers;
    }

    Recorder registry;

private:
    void emitEvent(const QString &path, const QString &kind, const QString &member, const QString &detail, int detail1)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.") + kind, member);
        // The body of an accessibility event, in this order: detail text, two integers, a variant
        // and a property map, which is signature siiva{sv}. Both integers must stay plain int to
        // keep that signature.
        signal << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
        m_bus.send(signal);
    }

    QThread m_thread;
    QDBusConnection m_bus;
    QDBusConnection m_registryBus;
    QMutex m_mutex;
    QStringList m_roleAskers;
};

class FileManagerAccessibilityTest : public ::testing::Test
{
protected:
    // Runs after the members below are set up, so the fake registry already owns its name when the
    // library registers its listeners.
    void SetUp() override { ASSERT_TRUE(accessibility.initialise()); }

    // One for the process: the library registers its listeners once.
    static FakeApplication &fakeApplication()
    {
        // Created on first use and kept until the process ends, because listeners registered with
        // this registry would not be registered again with another.
        static FakeApplication *const instance = new FakeApplication;
        return *instance;
    }

    // Whether every event so far was asked about: one role request each.
    bool asked(qsizetype events)
    {
        // The list of askers grows over the whole process, so events is a running total that
        // includes askedBefore, not the number sent by one test.
        return waitUntil([&] { return app.roleAskers().size() >= events; }, 10000);
    }

    // Members are initialised in the order declared: app has to precede askedBefore, which reads
    // from it.
    FakeApplication &app = fakeApplication();
    FileManagerAccessibility &accessibility = FileManagerAccessibility::shared();
    // The fake application runs inside the test process, so its events are recorded under this
    // process id.
    const qint64 pid = ::getpid();
    const qsizetype askedBefore = app.roleAskers().size();
};

// The accessibility library's own connection runs on the GUI thread: what an
// event came from is asked over the event reader's connection only.
TEST_F(FileManagerAccessibilityTest, AFocusEventIsResolvedOffTheGuiThreadsConnection)
{
    // Starts with the list focused and no text input, so the wait below can end only through the
    // event.
    accessibility.recordFocus(pid, ATSPI_ROLE_TREE_TABLE, false);
    app.focus(QStringLiteral("/a/entry"));
    ASSERT_TRUE(waitUntil([&] { return accessibility.isTextInputFocused(pid); }, 10000)) << "the focus event was recorded";
    const QStringList libraryConnections = app.registry.sent();
    // With an empty list on either side the loop below would pass without comparing anything, so
    // both are required to hold something.
    ASSERT_FALSE(libraryConnections.isEmpty()) << "the library registered its listeners";
    const QStringList askers = app.roleAskers();
    ASSERT_FALSE(askers.isEmpty());
    for (const QString &asker : askers)
        EXPECT_FALSE(libraryConnections.contains(asker)) << qPrintable(asker) << " asked from the GUI thread's connection";
}

// Every event counts, each in its turn: the answers come back in event order.
TEST_F(FileManagerAccessibilityTest, EventsAreRecordedInTheirOrderNoneLost)
{
    struct Case
    {
        const char *name;
        std::function<void()> events;
        qsizetype count;
        bool textFocused;
    };
    const Case cases[] = {
        { "the type-ahead popup opens after the list's focus",
            [&] {
                app.focus(QStringLiteral("/a/list"));
                app.activate(QStringLiteral("/a/popup"));
            },
            2, true },
        { "the popup closes, then the entry takes the focus",
            [&] {
                app.deactivate(QStringLiteral("/a/popup"));
                app.focus(QStringLiteral("/a/entry"));
            },
            2, true },
        { "a burst ending on the list",
            [&] {
                // Ten rounds of two events and a last focus make 21. The entry and the frame
                // alternate, and the final event on the list must decide the result.
                for (int i = 0; i < 10; ++i) {
                    app.focus(QStringLiteral("/a/entry"));
                    app.activate(QStringLiteral("/a/frame"));
                }
                app.focus(QStringLiteral("/a/list"));
            },
            21, false },
    };
    // Runs on through the cases: with 1 request before the test, the totals waited for are 3, 5
    // and 26.
    qsizetype total = askedBefore;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds the opposite of the expected result, so a case cannot pass on what the one before
        // it left behind.
        accessibility.recordFocus(pid, ATSPI_ROLE_TREE_TABLE, !c.textFocused);
        c.events();
        total += c.count;
        ASSERT_TRUE(asked(total));
        // The count above shows that no event was skipped; this waits until the answer to the last
        // one has taken effect.
        EXPECT_TRUE(waitUntil([&] { return accessibility.isTextInputFocused(pid) == c.textFocused; }, 10000));
    }
}

} // namespace

namespace {

using tolvane::platform::folderEntryShownAs;
using tolvane::platform::glibDisplayName;
namespace test = tolvane::test;

TEST(FileManagerDisplayNames, EachInvalidByteIsOneReplacementAsGLibShowsIt)
{
    // Valid sequences come through whole, while each byte of an invalid one gives its own mark. c0
    // af is an overlong form and gives two, ed a0 80 encodes a surrogate and gives three, and the
    // last row is one valid four-byte character followed by a single stray byte.
    const struct {
        QByteArray name;
        QString shown;
    } cases[] = {
        { "plain.txt", QStringLiteral("plain.txt") },
        { "caf\xc3\xa9", QStringLiteral("caf\u00E9") },
        { "name\xff.log", QStringLiteral("name\uFFFD.log") },
        // A cut sequence is replaced byte by byte, where Qt's decoder makes one mark of it.
        { "a\xe6\x97.b", QStringLiteral("a\uFFFD\uFFFD.b") },
        { "\xc0\xaf", QStringLiteral("\uFFFD\uFFFD") },
        { "\xed\xa0\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD") },
        { "\xf0\x9f\x98\x80\xfe", QStringLiteral("\U0001F600\uFFFD") },
    };
    for (const auto &c : cases) {
        // Traced as hex because the names hold bytes that are not valid UTF-8.
        SCOPED_TRACE(c.name.toHex().toStdString());
        EXPECT_EQ(glibDisplayName(c.name), c.shown);
    }
}

TEST(FileManagerDisplayNames, AShownNameFindsTheOneEntryItStandsFor)
{
    const QString folder = test::makeTempDir();
    const QByteArray base = QFile::encodeName(folder);
    // Two groups look alike on screen: the twins differ in one invalid byte, and name with byte ff
    // is shown like the file whose name really contains U+FFFD.
    for (const QByteArray &name : { QByteArray("name\xff.log"), QByteArray("twin\xfe.txt"), QByteArray("twin\xfd.txt"), QByteArray("plain.txt"),
             QByteArray("name\xef\xbf\xbd.log") }) {
        // Created with POSIX open, which takes the name as bytes; going through QString could
        // change the invalid ones.
        const int fd = ::open((base + '/' + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // Undoes the percent encoding to compare bytes: %FF in the URL becomes the single byte ff. No
    // URL gives an empty array, which is what the failing rows expect.
    const auto bytesOf = [](const std::optional<QUrl> &url) { return url ? QByteArray::fromPercentEncoding(url->path(QUrl::FullyEncoded).toLatin1()) : QByteArray(); };
    // The note in brackets, whatever its language, leads to the entry with the invalid byte, and
    // the same name without it to the real U+FFFD. When two entries fit, the answer is none rather
    // than a guess, and names that would lead out of the folder find nothing.
    const struct {
        const char *label;
        QString shown;
        QByteArray expected;
    } cases[] = {
        { "noted", QStringLiteral("name\uFFFD.log (invalid encoding)"), base + "/name\xff.log" },
        { "noted_in_another_language", QStringLiteral("name\uFFFD.log (codificaci\u00F3n no v\u00E1lida)"), base + "/name\xff.log" },
        { "real_replacement_character_is_its_own_name", QStringLiteral("name\uFFFD.log"), base + "/name\xef\xbf\xbd.log" },
        { "plain", QStringLiteral("plain.txt"), base + "/plain.txt" },
        { "two_entries_fit", QStringLiteral("twin\uFFFD.txt (invalid encoding)"), {} },
        { "none_fits", QStringLiteral("gone\uFFFD.txt (invalid encoding)"), {} },
        { "missing", QStringLiteral("missing.txt"), {} },
        { "parent", QStringLiteral(".."), {} },
        { "slash", QStringLiteral("a/b"), {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(bytesOf(folderEntryShownAs(folder, c.shown)), c.expected);
    }
}

} // namespace
