/*
 * Tests FileSelectionReader against a fake file manager window served on a private bus. The reader
 * gets a process id and a window title, walks from the registry's desktop through the application
 * to the file table, and reports the file of the selected row through a callback. The fake answers
 * on the test's own thread, so its replies depend on the event loop running, and callbacks are
 * expected after the call has returned. Tests steer the result by editing the tree's nodes, file
 * list and selected row between reads.
 */
#include "platform/atspi/fileselectionreader.h"

#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>

#include <atspi/atspi-constants.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include <unistd.h>

using tolvane::platform::FileSelectionReader;
using tolvane::test::waitUntil;

void tolvaneTestBeforeApplication()
{
    // Later connections take their address from DBUS_SESSION_BUS_ADDRESS, so the bus has to be
    // started before any of them.
    tolvane::test::startPrivateSessionBus();
}

namespace {

// The path of the application's root and of the registry's desktop alike; they differ only in the
// connection that serves them.
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// One node of a fake accessibility tree: what the reader asks of it.
struct Node
{
    // Looking up a path that is not in the tree yields these defaults: unknown role, no name, no
    // children, not active.
    int role = ATSPI_ROLE_UNKNOWN;
    QString name;
    QStringList children;
    bool active = false;
};

// A file manager's window as the accessibility bus shows it: a frame titled
// with its folder, a directory pane, and a tree table of files with a Name
// column (the second). The registry is a second connection, as on a desktop.
class FakeFileManagerTree : public QDBusVirtualObject
{
public:
    explicit FakeFileManagerTree(const QString &folder)
        : m_app(QDBusConnection::connectToBus(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("fake-app")))
        , m_registry(QDBusConnection::connectToBus(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("fake-registry")))
    {
        // A folder /tmp/x gives the title "/tmp/x - Thunar". Tests pass the same string to read,
        // so the frame's name and the requested title agree.
        title = folder + QStringLiteral(" - Thunar");
        // Each node names its children by path, which makes one chain: root, frame, panel, pane,
        // table.
        m_nodes[rootPath] = { ATSPI_ROLE_APPLICATION, QStringLiteral("Thunar"), { QStringLiteral("/a/frame") } };
        m_nodes[QStringLiteral("/a/frame")] = { ATSPI_ROLE_FRAME, title, { QStringLiteral("/a/panel") }, true };
        m_nodes[QStringLiteral("/a/panel")] = { ATSPI_ROLE_PANEL, {}, { QStringLiteral("/a/pane") } };
        m_nodes[QStringLiteral("/a/pane")] = { ATSPI_ROLE_DIRECTORY_PANE, {}, { QStringLiteral("/a/table") } };
        m_nodes[QStringLiteral("/a/table")] = { ATSPI_ROLE_TREE_TABLE, {}, {} };
        // The headers are nobody's children and are reached through GetColumnHeader. Size comes
        // first, so a reader that took column 0 for the name would get a size instead.
        m_nodes[QStringLiteral("/a/header/0")] = { ATSPI_ROLE_TABLE_COLUMN_HEADER, QStringLiteral("Size"), {} };
        m_nodes[QStringLiteral("/a/header/1")] = { ATSPI_ROLE_TABLE_COLUMN_HEADER, QStringLiteral("Name"), {} };
        // One handler serves every path of this connection, so cells need no registration of their
        // own.
        m_app.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath);
        m_registry.registerService(QStringLiteral("org.a11y.atspi.Registry"));
        m_registry.registerVirtualObject(rootPath, &m_desktop);
        // The desktop refers to the application by its unique bus name, which sends the reader's
        // next calls to the other connection.
        m_desktop.app = m_app.baseService();
    }
    ~FakeFileManagerTree() override
    {
        m_app.unregisterObject(QStringLiteral("/"));
        m_registry.unregisterObject(rootPath);
        // Frees the connection names for the next test's tree; connectToBus with a name still in
        // use would hand back the old connection.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-registry"));
    }

    QString introspect(const QString &) const override { return {}; }

    // Called in the thread that created the tree, which is why its members need no lock and why a
    // test has to keep the event loop running while it waits.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        ++requests;
        const QString path = message.path();
        const QString member = message.member();
        const QList<QVariant> args = message.arguments();
        if (member == QLatin1String("Get")) {
            // The arguments of Get are the interface and then the property, so the name is at
            // index 1. The child count is cast to int because a 64-bit size would go out as
            // another D-Bus type.
            const QString property = args.value(1).toString();
            QVariant value;
            if (property == QLatin1String("Name"))
                value = nameOf(path);
            else if (property == QLatin1String("ChildCount"))
                value = int(m_nodes.value(path).children.size());
            else if (property == QLatin1String("NColumns"))
                value = 2;
            return reply(connection, message, { QVariant::fromValue(QDBusVariant(value)) });
        }
        // Cells are not stored as nodes; their role follows from the path prefix alone.
        if (member == QLatin1String("GetRole"))
            return reply(connection, message, { uint(path.startsWith(QLatin1String("/a/cell/")) ? ATSPI_ROLE_TABLE_CELL : m_nodes.value(path).role) });
        if (member == QLatin1String("GetState")) {
            // States travel as bits in two 32-bit words. The active state is bit 1 of the first
            // word, so an active frame answers 2 and 0.
            const uint active = m_nodes.value(path).active ? 1u << ATSPI_STATE_ACTIVE : 0u;
            return reply(connection, message, { QVariant::fromValue(QList<uint> { active, 0u }) });
        }
        // An index out of range yields an empty path, which object() turns into the null
        // reference.
        if (member == QLatin1String("GetChildAtIndex"))
            return reply(connection, message, { object(m_nodes.value(path).children.value(args.value(0).toInt())) });
        if (member == QLatin1String("GetColumnHeader"))
            return reply(connection, message, { object(QStringLiteral("/a/header/%1").arg(args.value(0).toInt())) });
        if (member == QLatin1String("GetSelectedRows")) {
            QList<int> rows;
            // No selection is an empty list, not an error.
            if (selected >= 0)
                rows << selected;
            return reply(connection, message, { QVariant::fromValue(rows) });
        }
        // The cell's path carries its position: row 2, column 1 becomes /a/cell/2/1, and nameOf
        // takes it apart again.
        if (member == QLatin1String("GetAccessibleAt"))
            return reply(connection, message, { object(QStringLiteral("/a/cell/%1/%2").arg(args.value(0).toInt()).arg(args.value(1).toInt())) });
        connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
        return true;
    }

    // Creates an empty node when the path is unknown, so a misspelt path adds a node instead of
    // failing.
    Node &node(const QString &path) { return m_nodes[path]; }
    QHash<QString, Node> &nodes() { return m_nodes; }

    QString title;
    QStringList files;
    // An index into files, or -1 for no selected row.
    int selected = -1;
    int requests = 0;

private:
    // The registry's desktop with a single child: every property reads 1, which serves as the
    // child count, and any index leads to the application's root.
    struct Desktop : QDBusVirtualObject
    {
        QString introspect(const QString &) const override { return {}; }
        bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
        {
            if (message.member() == QLatin1String("Get"))
                return reply(connection, message, { QVariant::fromValue(QDBusVariant(1)) });
            if (message.member() == QLatin1String("GetChildAtIndex"))
                return reply(connection, message, { objectOf(app, rootPath) });
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
            return true;
        }
        QString app;
    };

    static QVariant objectOf(const QString &service, const QString &path)
    {
        // Builds the pair of bus name and object path by hand, signature (so), so no struct type
        // has to be registered with Qt D-Bus.
        QDBusArgument argument;
        argument.beginStructure();
        argument << service << QDBusObjectPath(path);
        argument.endStructure();
        return QVariant::fromValue(argument);
    }

    static bool reply(const QDBusConnection &connection, const QDBusMessage &message, const QList<QVariant> &values)
    {
        connection.send(message.createReply(values));
        return true;
    }

    // An empty string is not a valid object path, so a missing object is sent as the null path.
    QVariant object(const QString &path) const { return objectOf(m_app.baseService(), path.isEmpty() ? QStringLiteral("/org/a11y/atspi/null") : path); }

    QString nameOf(const QString &path) const
    {
        if (path.startsWith(QLatin1String("/a/cell/"))) {
            // The path starts with a slash, so the first part is empty: /a/cell/2/1 splits into
            // "", a, cell, 2, 1, with the row at index 3 and the column at 4. That cell reads
            // c.txt, and the one in column 0 reads 4 KiB.
            const QStringList parts = path.split(QLatin1Char('/'));
            const int row = parts.value(3).toInt();
            return parts.value(4) == QLatin1String("1") ? files.value(row) : QStringLiteral("4 KiB");
        }
        return m_nodes.value(path).name;
    }

    QDBusConnection m_app;
    QDBusConnection m_registry;
    QHash<QString, Node> m_nodes;
    Desktop m_desktop;
};

class FileSelectionReaderTest : public ::testing::Test
{
protected:
    // The folder is declared before the tree, so it exists when the tree takes its title from it.
    FileSelectionReaderTest()
        : folder(tolvane::test::makeTempDir())
        , tree(folder)
    {
        for (const char *name : { "a.txt", "b.txt", "c.txt" }) {
            // The files are really created, since the reader has to find the shown name in the
            // folder. The order added is the row number: a.txt is row 0.
            tolvane::test::writeFile(folder + QLatin1Char('/') + QLatin1String(name), "x");
            tree.files << QLatin1String(name);
        }
    }

    // The answer of one read through reader, waited for with the event loop running.
    std::optional<std::optional<QUrl>> readOnce(FileSelectionReader &reader, qint64 pid)
    {
        // The outer optional tells whether the callback ran, the inner one whether it brought a
        // file. A timeout therefore differs from the answer that nothing is selected.
        std::optional<std::optional<QUrl>> answer;
        reader.read(pid, tree.title, [&](const std::optional<QUrl> &url) { answer = url; });
        EXPECT_FALSE(answer) << "answered later, never during the call";
        waitUntil([&] { return answer.has_value(); }, 10000);
        return answer;
    }

    QString folder;
    FakeFileManagerTree tree;
};

TEST_F(FileSelectionReaderTest, ReadsTheSelectedRowsFileOffTheCallersThread)
{
    FileSelectionReader reader(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")));
    struct Step
    {
        int row;
        std::optional<QUrl> expected;
    };
    // One reader serves all steps. The cleared selection between two rows shows that it does not
    // repeat an earlier file.
    const Step steps[] = {
        { 1, QUrl::fromLocalFile(folder + QStringLiteral("/b.txt")) },
        { 2, QUrl::fromLocalFile(folder + QStringLiteral("/c.txt")) },
        { -1, std::nullopt },
        { 0, QUrl::fromLocalFile(folder + QStringLiteral("/a.txt")) },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.row);
        tree.selected = step.row;
        const auto answer = readOnce(reader, ::getpid());
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, step.expected);
    }
    // Row 0 is still selected and the title still matches, so the empty answer can only come from
    // the process id.
    const auto other = readOnce(reader, ::getpid() + 1);
    ASSERT_TRUE(other);
    EXPECT_FALSE(*other) << "another process's window is not the file manager's";
}

// Thunar shows a name that is not UTF-8 by GLib's display rule and notes it;
// the read answers the folder's real entry of that name, every byte kept.
TEST_F(FileSelectionReaderTest, ARowShownByTheDisplayRuleIsTheRealEntry)
{
    // The byte ff cannot occur in UTF-8, so the file is created and later compared as bytes.
    const QByteArray odd = QFile::encodeName(folder) + "/name\xff.log";
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    tree.files << QStringLiteral("name\uFFFD.log (invalid encoding)");
    // The fixture filled rows 0 to 2, so the name just added is row 3.
    tree.selected = 3;
    FileSelectionReader reader(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")));
    const auto answer = readOnce(reader, ::getpid());
    ASSERT_TRUE(answer);
    // The first check was for an answer at all, this one for a file in it; both must hold before
    // the double dereference below.
    ASSERT_TRUE(*answer);
    EXPECT_EQ(QByteArray::fromPercentEncoding((*answer)->path(QUrl::FullyEncoded).toLatin1()), odd);
}

TEST_F(FileSelectionReaderTest, AReadAskedForDuringAnotherKeepsOnlyTheNewest)
{
    FileSelectionReader reader(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")));
    tree.selected = 1;
    QStringList answers;
    const auto record = [&](const char *label) {
        // An answer without a file is recorded as the label with nothing after the space, so it
        // would show up in the comparison.
        return [&answers, label](const std::optional<QUrl> &url) { answers << QLatin1String(label) + QLatin1Char(' ') + url.value_or(QUrl()).fileName(); };
    };
    // No events are processed between the three calls, so the tree cannot reply and the first read
    // is still under way when the others come in. The second request is then replaced by the third
    // while both wait.
    reader.read(::getpid(), tree.title, record("first"));
    EXPECT_TRUE(reader.isReading());
    reader.read(::getpid(), tree.title, record("dropped"));
    reader.read(::getpid(), tree.title, record("newest"));
    waitUntil([&] { return answers.size() >= 2 && !reader.isReading(); }, 10000);
    // Lets a surplus answer come in before the list is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, (QStringList { "first b.txt", "newest b.txt" }));
}

// The space bar's check: yes only for the file manager's application with a
// window showing its list view; answered later, never during the call.
TEST_F(FileSelectionReaderTest, ChecksTheFileManagersApplicationAndListView)
{
    struct Case
    {
        // Each row alters a tree that is otherwise complete, so its result depends on that one
        // change.
        const char *what;
        std::function<void(FakeFileManagerTree &)> change;
        bool reachable;
    };
    const Case cases[] = {
        { "its window shows the list view", [](FakeFileManagerTree &) { }, true },
        { "the name in any case", [](FakeFileManagerTree &t) { t.node(rootPath).name = QStringLiteral("thunar"); }, true },
        { "a table in the pane", [](FakeFileManagerTree &t) { t.node(QStringLiteral("/a/table")).role = ATSPI_ROLE_TABLE; }, true },
        { "another application", [](FakeFileManagerTree &t) { t.node(rootPath).name = QStringLiteral("mousepad"); }, false },
        { "no window", [](FakeFileManagerTree &t) { t.node(rootPath).children.clear(); }, false },
        { "the icon view", [](FakeFileManagerTree &t) { t.node(QStringLiteral("/a/table")).role = ATSPI_ROLE_LAYERED_PANE; }, false },
        { "no directory pane", [](FakeFileManagerTree &t) { t.node(QStringLiteral("/a/pane")).role = ATSPI_ROLE_PANEL; }, false },
    };
    // A copy to restore from, as the changes would otherwise add up from row to row.
    const QHash<QString, Node> original = tree.nodes();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        tree.nodes() = original;
        row.change(tree);
        // A fresh reader for each row keeps anything learned from the previous tree out of the
        // result.
        FileSelectionReader reader(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")));
        std::optional<bool> answer;
        reader.checkFileManager([&](bool reachable) { answer = reachable; });
        EXPECT_FALSE(answer) << "answered later, never during the call";
        waitUntil([&] { return answer.has_value(); }, 10000);
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, row.reachable);
    }
}

TEST_F(FileSelectionReaderTest, NoAccessibilityBusIsNoFileManager)
{
    // Nothing listens at this address, so the connection fails. The callback must still come, with
    // false, so that the caller is not left waiting.
    FileSelectionReader reader(QStringLiteral("unix:path=/nonexistent/brevix-test-bus"));
    std::optional<bool> answer;
    reader.checkFileManager([&](bool reachable) { answer = reachable; });
    waitUntil([&] { return answer.has_value(); }, 10000);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
}

} // namespace
