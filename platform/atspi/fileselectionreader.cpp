/*
 * Answers questions about the file manager's windows with blocking requests to the accessibility
 * bus, made on a separate thread while the asking thread goes on. FileSelectionReader posts a
 * lambda to m_worker, the lambda runs a method of Worker on that thread, and a second queued call
 * brings the result back to the caller's callback. Worker groups the requests of a question in a
 * Read, whose failed flag turns later requests into no-ops. Between questions Worker keeps its
 * connection, the bus names it found and the views of windows; a failed read drops what it used,
 * so the next one looks it up afresh.
 */
#include "platform/atspi/fileselectionreader.h"

#include "platform/atspi/filemanageraccessibility.h"
#include "platform/platformlogging.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

#include <atspi/atspi-constants.h>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcSelectionReader, "SelectionReader")

namespace tolvane::platform {

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString tableInterface = QStringLiteral("org.a11y.atspi.Table");
const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
// The registry's list of applications and the root of an application both sit at this path; the
// bus name beside it in an Object tells them apart.
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString fileManagerName = QStringLiteral("thunar");

// An accessible object on the bus: its owner's name and its path.
struct Object
{
    QString service;
    QString path;

    // AT-SPI names "no object" by its null path, so a well-formed reply can still convert to
    // false. Test this before sending a request to the object.
    explicit operator bool() const { return !service.isEmpty() && !path.isEmpty() && path != QLatin1String("/org/a11y/atspi/null"); }
};

// findRole does not descend into these roles, yet it still returns one that is wanted, because it
// compares the role first.
bool isTable(int role)
{
    return role == ATSPI_ROLE_TABLE || role == ATSPI_ROLE_TREE_TABLE || role == ATSPI_ROLE_TREE || role == ATSPI_ROLE_LIST;
}

// The requests of one read; the first that fails or times out ends it.
struct Read
{
    QDBusConnection &bus;
    // Once set, call returns an empty list without using the bus, so a file manager that hangs
    // costs one time-out of 80 ms, not one for each request left. Name "" and count 0 then look
    // like real values, so this flag has to be checked before an empty result is taken as an
    // answer.
    bool failed = false;

    QList<QVariant> call(const Object &object, const QString &interface, const QString &method, const QList<QVariant> &arguments = {})
    {
        if (failed)
            return {};
        QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = bus.call(message, QDBus::Block, FileSelectionReader::timeoutMs);
        // A reply without arguments counts as a failure too, so a list returned without a failure
        // has a front element.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            failed = true;
            return {};
        }
        return reply.arguments();
    }

    QVariant property(const Object &object, const QString &interface, const QString &name)
    {
        const QList<QVariant> reply
            = call(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), { interface, name });
        // Get wraps the value in a variant of its own, unwrapped here. After a failure the invalid
        // QVariant becomes "" in name and 0 in childCount.
        return reply.isEmpty() ? QVariant() : reply.front().value<QDBusVariant>().variant();
    }

    // Decodes the structure of bus name and path that AT-SPI uses as a reference; the two fields
    // have to be read in this order, between beginStructure and endStructure.
    Object object(const QList<QVariant> &reply)
    {
        if (failed || reply.isEmpty())
            return {};
        const QDBusArgument argument = reply.front().value<QDBusArgument>();
        Object found;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> found.service >> path;
        argument.endStructure();
        found.path = path.path();
        return found;
    }

    int role(const Object &object)
    {
        const QList<QVariant> reply = call(object, accessibleInterface, QStringLiteral("GetRole"));
        return reply.isEmpty() ? ATSPI_ROLE_INVALID : int(reply.front().toUInt());
    }

    QString name(const Object &object) { return property(object, accessibleInterface, QStringLiteral("Name")).toString(); }

    int childCount(const Object &object) { return property(object, accessibleInterface, QStringLiteral("ChildCount")).toInt(); }

    Object child(const Object &object, int index) { return this->object(call(object, accessibleInterface, QStringLiteral("GetChildAtIndex"), { index })); }

    bool hasState(const Object &object, int state)
    {
        const QList<QVariant> reply = call(object, accessibleInterface, QStringLiteral("GetState"));
        if (reply.isEmpty())
            return false;
        // The states come as a bit set in 32-bit words: state 37 would be bit 5 of word 1 (37 / 32
        // = 1, 37 % 32 = 5). A reply with too few words means that the state is not set.
        const QList<uint> words = qdbus_cast<QList<uint>>(reply.front());
        const int word = state / 32;
        return word < words.size() && (words[word] & (1u << (state % 32)));
    }

    // A cell of several renderers (icon and text) is a container whose children carry the text.
    QString cellText(const Object &cell)
    {
        QString text = name(cell);
        if (!text.isEmpty())
            return text;
        const int count = childCount(cell);
        // At most four children are asked, one level down, and the first name that is not empty
        // wins; this bounds the requests spent on one cell.
        for (int i = 0; i < count && i < 4 && text.isEmpty() && !failed; ++i) {
            if (const Object part = child(cell, i))
                text = name(part);
        }
        return text;
    }

    // Depth-first, last levels first cut off; never into a table, whose rows are thousands of children.
    Object findRole(const Object &from, int wanted, int depth, bool wantUnfocused = false)
    {
        // depth counts the levels below the children of from: with 0 the children are still
        // compared but nothing deeper, so a call with depth 6 reaches seven levels down. A failed
        // count is 0 and skips the loop.
        const int count = childCount(from);
        for (int i = 0; i < count && !failed; ++i) {
            const Object found = child(from, i);
            if (!found)
                continue;
            const int role = this->role(found);
            // With wantUnfocused a focused match is passed over and the search goes on. A failed
            // state request reads as unfocused and returns the object, so the caller still has to
            // look at failed.
            if (role == wanted && (!wantUnfocused || !hasState(found, ATSPI_STATE_FOCUSED)))
                return found;
            if (isTable(role) || depth <= 0)
                continue;
            if (const Object deeper = findRole(found, wanted, depth - 1, wantUnfocused))
                return deeper;
        }
        return {};
    }
};

} // namespace

// The reader's side on its thread: the connection and what it learnt of the file manager's windows.
struct FileSelectionReader::Worker
{
    struct View
    {
        Object frame;
        Object table;
        // Looked up when the window's title first gives no folder, then kept with the view.
        Object location;
        int nameColumn = 0;
    };

    QString address;
    QString connectionName;
    bool connected = false;
    // Process id to the bus name of its application. An entry goes when a read ends in failure,
    // since the process may have ended.
    QHash<qint64, QString> applications;
    QHash<QString, qint64> processes; // by unique bus name, never reused
    // Keyed by process id and frame path, "4711:" followed by the path for process 4711, so two
    // windows of one process keep separate views.
    QHash<QString, View> views;

    ~Worker()
    {
        if (connected)
            QDBusConnection::disconnectFromBus(connectionName);
    }

    // Every question starts here. A failure leaves connected false, so the next question tries
    // again.
    bool connect()
    {
        if (connected)
            return true;
        if (address.isEmpty()) {
            const QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
            const QDBusReply<QString> reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
            if (!reply.isValid() || reply.value().isEmpty())
                return false;
            address = reply.value();
        }
        const QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName);
        if (!bus.isConnected()) {
            qCInfo(lcSelectionReader) << "No accessibility bus:" << bus.lastError().message();
            // connectToBus returns the existing connection for a name already in use, so the
            // failed one is dropped by name to let the next attempt open a new one.
            QDBusConnection::disconnectFromBus(connectionName);
            return false;
        }
        connected = true;
        return true;
    }

    // Walks the registry's applications and asks the bus itself for the process behind each name
    // until one matches pid.
    QString applicationFor(Read &read, qint64 pid)
    {
        if (const QString known = applications.value(pid); !known.isEmpty())
            return known;
        const Object desktop { registryService, rootPath };
        const int count = read.childCount(desktop);
        for (int i = 0; i < count && !read.failed; ++i) {
            const Object app = read.child(desktop, i);
            if (!app)
                continue;
            const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
            // This goes past Read::call, so a name whose process the bus cannot tell is skipped
            // and does not set read.failed.
            const QDBusReply<uint> owner = read.bus.call(QDBusMessage(call) << app.service, QDBus::Block, timeoutMs);
            if (owner.isValid() && qint64(owner.value()) == pid) {
                applications.insert(pid, app.service);
                return app.service;
            }
        }
        return {};
    }

    // The file list of a window's directory pane, or none.
    static Object listViewIn(Read &read, const Object &frame)
    {
        // Starting from the pane keeps a tree or table elsewhere in the window from being taken
        // for the file list. A plain table is tried when the pane has no tree table.
        const Object pane = read.findRole(frame, ATSPI_ROLE_DIRECTORY_PANE, 12);
        Object table = pane ? read.findRole(pane, ATSPI_ROLE_TREE_TABLE, 6) : Object();
        if (pane && !table && !read.failed)
            table = read.findRole(pane, ATSPI_ROLE_TABLE, 6);
        return read.failed ? Object() : table;
    }

    // Looks for the file manager by its name, as no process id is given, and fills no cache of
    // applications or views. One frame with a list view is enough; false also covers a failed
    // connection and a registry that does not answer.
    bool fileManagerReachable()
    {
        if (!connect())
            return false;
        QDBusConnection bus(connectionName);
        Read registry { bus };
        const Object desktop { registryService, rootPath };
        const int count = registry.childCount(desktop);
        for (int i = 0; i < count && !registry.failed; ++i) {
            const Object app = registry.child(desktop, i);
            if (!app)
                continue;
            // Each application on its own: one that does not answer does not hide the others.
            Read read { bus };
            if (read.name(app).compare(fileManagerName, Qt::CaseInsensitive) != 0)
                continue;
            const int windows = read.childCount(app);
            for (int w = 0; w < windows && !read.failed; ++w) {
                const Object frame = read.child(app, w);
                if (frame && read.role(frame) == ATSPI_ROLE_FRAME && listViewIn(read, frame))
                    return true;
            }
        }
        return false;
    }

    // Finds the window, its table and its name column. A nullptr with read.failed unset means that
    // nothing fitted, which the caller treats differently from a failure.
    View *viewFor(Read &read, qint64 pid, const QString &windowTitle)
    {
        const QString service = applicationFor(read, pid);
        if (service.isEmpty())
            return nullptr;
        const Object app { service, rootPath };
        // The frame: the active one, else the one titled like the X window.
        Object frame;
        const int count = read.childCount(app);
        for (int i = 0; i < count && !read.failed && !frame; ++i) {
            const Object child = read.child(app, i);
            if (child && read.role(child) == ATSPI_ROLE_FRAME && (read.hasState(child, ATSPI_STATE_ACTIVE) || read.name(child) == windowTitle))
                frame = child;
        }
        if (!frame || read.failed)
            return nullptr;
        const QString key = QString::number(pid) + QLatin1Char(':') + frame.path;
        // A hit skips the tree search and the header requests. The frame is still looked up for
        // each read, because another window may be active by now.
        if (const auto cached = views.find(key); cached != views.end())
            return &cached.value();
        const Object table = listViewIn(read, frame);
        if (!table)
            return nullptr;
        View view { frame, table, {}, 0 };
        const int columns = read.property(table, tableInterface, QStringLiteral("NColumns")).toInt();
        // Headers "Size" and "Name" would give column 1. cellText is used because a header may
        // keep its label in a child.
        for (int c = 0; c < columns && !read.failed; ++c) {
            const Object header = read.object(read.call(table, tableInterface, QStringLiteral("GetColumnHeader"), { c }));
            if (header && read.cellText(header) == QLatin1String("Name")) {
                view.nameColumn = c;
                break;
            }
        }
        // A table without headers reads its first column.
        read.failed = false;
        // A failure among the header requests was cleared above, so it does not end the read;
        // column 0 is used then. The pointer leads into the hash and holds only until the next
        // insert or erase, so it must not outlive the current read.
        return &views.insert(key, view).value();
    }

    std::optional<Identity> identify(const QString &service, const QString &path)
    {
        if (!connect())
            return std::nullopt;
        QDBusConnection bus(connectionName);
        Read read { bus };
        // value() gives 0 for a name not seen yet. For a known one the process request is saved,
        // and a later event from the same application costs the role request alone.
        qint64 pid = processes.value(service);
        if (pid == 0) {
            const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
            const QDBusReply<uint> owner = bus.call(QDBusMessage(call) << service, QDBus::Block, timeoutMs);
            if (!owner.isValid())
                return std::nullopt;
            pid = owner.value();
            processes.insert(service, pid);
        }
        const int role = read.role({ service, path });
        if (read.failed)
            return std::nullopt;
        return Identity { pid, role };
    }

    // Goes from the window to its view, then to the folder, then to the entry that the first
    // selected row shows. None stands for an empty selection as well as for a failure.
    std::optional<QUrl> selectedFilePath(qint64 pid, const QString &windowTitle)
    {
        if (!connect())
            return std::nullopt;
        QDBusConnection bus(connectionName);
        Read read { bus };
        View *view = viewFor(read, pid, windowTitle);
        if (!view) {
            // Without a failure the window just has no fitting frame or list view, and the
            // application's bus name stays cached; after one it is looked up again next time.
            if (read.failed)
                applications.remove(pid);
            return std::nullopt;
        }
        std::optional<QString> folder = folderFromWindowTitle(windowTitle);
        if (!folder) {
            // The location entry, while nobody types into it.
            if (!view->location)
                view->location = read.findRole(view->frame, ATSPI_ROLE_TEXT, 10, true);
            // The focus is asked here as well, because a cached entry may have gained it since it
            // was found, and its text may then be half typed.
            if (view->location && !read.hasState(view->location, ATSPI_STATE_FOCUSED)) {
                const QList<QVariant> text = read.call(view->location, textInterface, QStringLiteral("GetText"), { 0, -1 });
                const QString path = text.isEmpty() ? QString() : text.front().toString();
                // Text that is not an absolute path gives no folder. cleanPath turns "/home/me/"
                // into "/home/me".
                if (path.startsWith(QLatin1Char('/')))
                    folder = QDir::cleanPath(path);
            }
        }
        std::optional<QUrl> result;
        if (folder && !read.failed) {
            const QList<QVariant> rows = read.call(view->table, tableInterface, QStringLiteral("GetSelectedRows"));
            const QList<int> selected = rows.isEmpty() ? QList<int>() : qdbus_cast<QList<int>>(rows.front());
            if (!selected.isEmpty()) {
                // With rows 3 and 5 selected and the name in column 1, this asks for the cell at
                // (3, 1); the other selected rows are ignored.
                const Object cell = read.object(read.call(view->table, tableInterface, QStringLiteral("GetAccessibleAt"), { selected.front(), view->nameColumn }));
                result = folderEntryShownAs(*folder, cell ? read.cellText(cell) : QString());
            }
        }
        if (read.failed) {
            // The cached view may be gone with its window, the application with its process.
            for (auto it = views.begin(); it != views.end(); ++it) {
                // viewFor hands out no key, so the entry is found by its address. After the erase
                // view dangles and must not be used.
                if (&it.value() == view) {
                    views.erase(it);
                    break;
                }
            }
            applications.remove(pid);
            return std::nullopt;
        }
        return result;
    }
};

FileSelectionReader::FileSelectionReader(const QString &address, QObject *parent)
    : QObject(parent)
    , m_state(std::make_shared<Worker>())
{
    // Written before the thread starts, so these fields need no lock. The bus is first contacted
    // when a question runs connect().
    m_state->address = address;
    // QtDBus connection names are shared by the whole process; the reader's own address in
    // hexadecimal keeps two living readers apart.
    m_state->connectionName = QStringLiteral("tolvane-selection-reader-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    m_thread.setObjectName(QStringLiteral("SelectionReader"));
    m_worker = new QObject;
    // moveToThread demands an object without a parent, so the destructor has to delete it. It does
    // no work itself but makes calls posted to it run on the thread.
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

FileSelectionReader::~FileSelectionReader()
{
    // The worker's state ends on its own thread, where its connection lives.
    QMetaObject::invokeMethod(m_worker, [state = std::move(m_state)]() mutable {
        // Questions queued earlier run before this, with the state still alive because the lambda
        // owns it now. The reset comes before quit, so the connection is closed while the thread's
        // loop still runs.
        state.reset();
        QThread::currentThread()->quit();
    });
    // Blocks until the running and queued questions are through. Answers they post to this object
    // meanwhile are discarded with it.
    m_thread.wait();
    delete m_worker;
}

void FileSelectionReader::read(qint64 pid, const QString &windowTitle, Answer answer)
{
    if (m_reading) {
        // A request already waiting is replaced and its answer never runs: of A, B and C, with B
        // and C asked while A runs, A and C are answered. Callers cannot count on one answer per
        // call.
        m_next = Pending { pid, windowTitle, std::move(answer) };
        return;
    }
    start(pid, windowTitle, std::move(answer));
}

void FileSelectionReader::start(qint64 pid, const QString &windowTitle, Answer answer)
{
    m_reading = true;
    // The state is held weakly, so a queued call does not own it and the destructor decides where
    // it ends.
    QMetaObject::invokeMethod(m_worker, [state = std::weak_ptr(m_state), self = QPointer(this), pid, windowTitle, answer = std::move(answer)] {
        const std::shared_ptr<Worker> worker = state.lock();
        const std::optional<QUrl> path = worker ? worker->selectedFilePath(pid, windowTitle) : std::nullopt;
        // finished has to run on the reader's thread, as it changes m_reading and m_next, which no
        // lock guards.
        QMetaObject::invokeMethod(
            self, [self, path, answer] {
                if (self)
                    self->finished(path, answer);
            },
            Qt::QueuedConnection);
    });
}

// Like checkFileManager, this leaves m_reading and m_next alone: calls are queued one after the
// other and none replaces another.
void FileSelectionReader::identify(const QString &service, const QString &path, IdentityAnswer answer)
{
    // Queued calls to one object run in order, on both threads.
    QMetaObject::invokeMethod(m_worker, [state = std::weak_ptr(m_state), self = QPointer(this), service, path, answer = std::move(answer)] {
        const std::shared_ptr<Worker> worker = state.lock();
        const std::optional<Identity> identity = worker ? worker->identify(service, path) : std::nullopt;
        QMetaObject::invokeMethod(
            self, [self, identity, answer] {
                if (self && answer)
                    answer(identity);
            },
            Qt::QueuedConnection);
    });
}

void FileSelectionReader::checkFileManager(CheckAnswer answer)
{
    QMetaObject::invokeMethod(m_worker, [state = std::weak_ptr(m_state), self = QPointer(this), answer = std::move(answer)] {
        const std::shared_ptr<Worker> worker = state.lock();
        const bool reachable = worker && worker->fileManagerReachable();
        QMetaObject::invokeMethod(
            self, [self, reachable, answer] {
                if (self && answer)
                    answer(reachable);
            },
            Qt::QueuedConnection);
    });
}

void FileSelectionReader::finished(const std::optional<QUrl> &path, const Answer &answer)
{
    m_reading = false;
    if (m_next) {
        // Moved out and cleared before start, so that m_next is free for a request that comes
        // while the new read runs.
        Pending next = std::move(*m_next);
        m_next.reset();
        start(next.pid, next.windowTitle, std::move(next.answer));
    }
    // Runs after the next read has started, so a read asked for from inside the answer waits in
    // m_next, or starts at once when none was waiting.
    if (answer)
        answer(path);
}

} // namespace tolvane::platform
