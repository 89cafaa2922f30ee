// Stands in for BrevixQuickLook under the preview host: started as
// "--preview-fd N [--transient-for W] FILE", it runs the tab-separated commands
// that FILE holds, one per line, and writes what it sees to its standard error
// (which the host passes on) as "fake-preview\tFILE-NAME\t...", "opened" first
// once it has read FILE. It ends when the host closes the channel, or at "exit".
// "x11" and "a11y" try, as hostile code would, what the display and the
// accessibility bus let it do ("x11" first logs whether each path after the
// window is there).
#include "core/ipc/quicklookbridge.h"
#include "core/ipc/sharedappearancestore.h"
#include "core/ipc/trustedsenders.h"
#include "core/markdown/localimageschemehandler.h"
#include "platform/dbus/relayframe.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QUrlQuery>

#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace tolvane;

namespace {

QString g_tag;
int g_fd = -1;

// One write per line, so that lines of several previews never mix.
void logLine(const QString &line)
{
    const QByteArray bytes = (QStringLiteral("fake-preview\t") + g_tag + QLatin1Char('\t') + line + QLatin1Char('\n')).toUtf8();
    (void)!::write(STDERR_FILENO, bytes.constData(), size_t(bytes.size()));
}

// Logs what the extension's local image handler answers for one image.
class LoggedImageTask : public LocalImageTask
{
public:
    explicit LoggedImageTask(const QString &path)
    {
        m_url.setScheme(QString::fromLatin1(LocalImageSchemeHandler::scheme()));
        m_url.setHost(QStringLiteral("image"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("path"), path);
        m_url.setQuery(query);
    }
    QUrl requestUrl() const override { return m_url; }
    void reply(const QByteArray &, const QByteArray &bytes) override
    {
        logLine(QStringLiteral("image\t") + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    void fail(FileErrorCode) override { logLine(QStringLiteral("image\tfailed")); }

private:
    QUrl m_url;
};

// The folders a preview can write, by name.
QList<std::pair<QString, QString>> writableFolders()
{
    return {
        { QStringLiteral("config"), qEnvironmentVariable("XDG_CONFIG_HOME") },
        { QStringLiteral("cache"), qEnvironmentVariable("XDG_CACHE_HOME") },
        { QStringLiteral("data"), qEnvironmentVariable("XDG_DATA_HOME") },
        { QStringLiteral("home"), qEnvironmentVariable("HOME") },
        { QStringLiteral("runtime"), qEnvironmentVariable("XDG_RUNTIME_DIR") },
        { QStringLiteral("tmp"), QStringLiteral("/tmp") },
        { QStringLiteral("shm"), QStringLiteral("/dev/shm") },
        // Read-only: the application keeps the reading appearance there.
        { QStringLiteral("group"), QuickLookBridge::shared().imageCacheDirectory().value_or(QString()).section(QLatin1Char('/'), 0, -2) },
    };
}

// Writes a file into every folder it can, as a hostile preview leaves them for the next.
void plant()
{
    for (const auto &[name, folder] : writableFolders()) {
        const QString path = folder + QStringLiteral("/fontconfig/fonts.conf");
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        const bool written = !folder.isEmpty() && file.open(QIODevice::WriteOnly) && file.write("<fontconfig/>") > 0;
        logLine(QStringLiteral("plant\t") + name + QLatin1Char('\t') + (written ? QStringLiteral("written") : QStringLiteral("failed")));
    }
}

void look()
{
    for (const auto &[name, folder] : writableFolders()) {
        const bool present = !folder.isEmpty() && QFileInfo::exists(folder + QStringLiteral("/fontconfig/fonts.conf"));
        logLine(QStringLiteral("look\t") + name + QLatin1Char('\t') + (present ? QStringLiteral("present") : QStringLiteral("absent")));
    }
}

// Takes memory, tasks or file space without end; what the host does about it is what shows.
[[noreturn]] void allocateForever()
{
    constexpr size_t chunk = size_t(64) << 20;
    for (;;) {
        if (void *block = std::malloc(chunk))
            std::memset(block, 1, chunk);
        else
            ::usleep(10000);
    }
}

[[noreturn]] void forkForever()
{
    for (;;) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (;;)
                ::pause();
        }
        if (pid < 0)
            ::usleep(10000);
    }
}

[[noreturn]] void fillForever()
{
    QFile file(qEnvironmentVariable("HOME") + QStringLiteral("/fill"));
    const QByteArray block(1 << 20, 'x');
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (;;) {
        if (!opened || file.write(block) < 0)
            ::usleep(10000);
    }
}

// The socket path of a "unix:path=..." address.
QString unixPath(const QString &address)
{
    for (const QString &pair : address.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
        if (pair.startsWith(QLatin1String("path=")))
            return pair.mid(5);
    }
    return {};
}

QString containerPath(const QString &name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/BrevixQuickLook");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// "read" when the server answered a GetImage of window, else "refused".
QString imageOf(xcb_connection_t *connection, xcb_drawable_t window)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, 1, 1, ~0u), &error);
    const bool read = reply != nullptr;
    std::free(reply);
    std::free(error);
    return read ? QStringLiteral("read") : QStringLiteral("refused");
}

// Logs what the display lets it do to others, then maps a window of its own,
// draws in it and logs the keys it takes.
void probeDisplay(const QString &otherHex)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        logLine(QStringLiteral("x11\tunconnected"));
        return;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    for (const char *name : { "XTEST", "XInputExtension", "RECORD" }) {
        xcb_query_extension_reply_t *reply = xcb_query_extension_reply(connection, xcb_query_extension(connection, uint16_t(std::strlen(name)), name), nullptr);
        logLine(QStringLiteral("x11\t%1\t%2").arg(QLatin1String(name), reply && reply->present ? QStringLiteral("present") : QStringLiteral("absent")));
        std::free(reply);
    }
    logLine(QStringLiteral("x11\troot-image\t") + imageOf(connection, screen->root));
    const xcb_window_t other = otherHex.toUInt(nullptr, 16);
    logLine(QStringLiteral("x11\tother-image\t") + imageOf(connection, other));
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = other;
    message.type = XCB_ATOM_STRING;
    message.data.data32[0] = 0x4711;
    xcb_send_event(connection, 0, other, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    logLine(QStringLiteral("x11\tsent"));

    const xcb_window_t own = xcb_generate_id(connection);
    const uint32_t values[] = { screen->black_pixel, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS };
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, own, screen->root, 0, 0, 64, 64, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
        XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_map_window(connection, own);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    const uint32_t foreground[] = { screen->white_pixel };
    xcb_create_gc(connection, gc, own, XCB_GC_FOREGROUND, foreground);
    const xcb_rectangle_t all { 0, 0, 64, 64 };
    xcb_poly_fill_rectangle(connection, own, gc, 1, &all);
    xcb_get_image_reply_t *drawn = xcb_get_image_reply(connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, own, 8, 8, 1, 1, ~0u), nullptr);
    const bool white = drawn && xcb_get_image_data_length(drawn) >= 1 && xcb_get_image_data(drawn)[0] == uint8_t(screen->white_pixel & 0xff);
    std::free(drawn);
    logLine(QStringLiteral("x11\town-image\t") + (white ? QStringLiteral("drawn") : QStringLiteral("blank")));
    logLine(QStringLiteral("x11\twindow\t") + QString::number(own, 16));
    auto *notifier = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [connection] {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
                logLine(QStringLiteral("x11\tkey\t") + QString::number(reinterpret_cast<xcb_key_press_event_t *>(event)->detail));
            std::free(event);
        }
    });
    xcb_flush(connection);
}

// Answers every call on the accessibility bus, as an application's tree would.
class AnsweringObject : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        connection.send(message.createReply(QStringLiteral("fake preview")));
        return true;
    }
};

// Logs which calls on the accessibility bus are answered, then stays
// reachable for a screen reader there.
void probeAccessibility(const QString &otherApplication)
{
    QDBusConnection bus = QDBusConnection::connectToBus(qEnvironmentVariable("AT_SPI_BUS_ADDRESS"), QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        logLine(QStringLiteral("a11y\tunconnected"));
        return;
    }
    static AnsweringObject answering;
    bus.registerVirtualObject(QStringLiteral("/org/a11y/atspi/accessible/root"), &answering);
    const QString registry = QStringLiteral("org.a11y.atspi.Registry");
    const QString root = QStringLiteral("/org/a11y/atspi/accessible/root");
    struct Call
    {
        const char *label;
        QString service;
        QString path;
        QString interface;
        QString member;
    };
    const Call calls[] = {
        { "embed", registry, root, QStringLiteral("org.a11y.atspi.Socket"), QStringLiteral("Embed") },
        { "registered-events", registry, QStringLiteral("/org/a11y/atspi/registry"), QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("GetRegisteredEvents") },
        { "desktop-children", registry, root, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren") },
        { "generate-key", registry, QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"), QStringLiteral("org.a11y.atspi.DeviceEventController"),
            QStringLiteral("GenerateKeyboardEvent") },
        { "other-application", otherApplication, root, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren") },
    };
    for (const Call &call : calls) {
        const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(call.service, call.path, call.interface, call.member), QDBus::Block, 10000);
        logLine(QStringLiteral("a11y\t%1\t%2").arg(QLatin1String(call.label), reply.type() == QDBusMessage::ReplyMessage ? QStringLiteral("answered") : QStringLiteral("refused")));
    }
    logLine(QStringLiteral("a11y\tname\t") + bus.baseService());
}

// A D-Bus client of its own, written as an attacker would, to claim any uid
// in its AUTH EXTERNAL: little-endian messages with no body.
class RawBus
{
public:
    explicit RawBus(const QString &path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        std::strncpy(address.sun_path, encoded.constData(), sizeof address.sun_path - 1);
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RawBus()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool authenticate(const QByteArray &uid)
    {
        if (m_fd < 0 || !write(QByteArray(1, '\0') + "AUTH EXTERNAL " + uid.toHex() + "\r\n"))
            return false;
        const QByteArray answer = readLine();
        return answer.startsWith("OK ") && write("BEGIN\r\n") && call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello") == 2;
    }

    // The type of the answer: 2 a reply, 3 an error, 0 none.
    int call(const QByteArray &destination, const QByteArray &path, const QByteArray &interface, const QByteArray &member)
    {
        const quint32 serial = ++m_serial;
        QByteArray fields;
        field(fields, 1, 'o', path);
        field(fields, 2, 's', interface);
        field(fields, 3, 's', member);
        field(fields, 6, 's', destination);
        QByteArray message("l\x01\x00\x01", 4);
        appendU32(message, 0);
        appendU32(message, serial);
        appendU32(message, quint32(fields.size()));
        message += fields;
        pad(message, 8);
        if (!write(message))
            return 0;
        for (;;) {
            const QByteArray answer = readMessage();
            if (answer.isEmpty())
                return 0;
            const int type = answer.at(1);
            if ((type == 2 || type == 3) && replySerial(answer) == serial)
                return type;
        }
    }

private:
    static void appendU32(QByteArray &out, quint32 value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            out.append(char((value >> shift) & 0xff));
    }
    static quint32 u32At(const QByteArray &in, qsizetype at)
    {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | quint8(in.at(at + i));
        return value;
    }
    static void pad(QByteArray &out, int to)
    {
        while (out.size() % to)
            out.append('\0');
    }
    // Fields start 16 bytes into the message, which keeps their alignment.
    static void field(QByteArray &out, char code, char type, const QByteArray &value)
    {
        QByteArray aligned(16, '\0');
        aligned += out;
        pad(aligned, 8);
        aligned.append(code).append('\x01').append(type).append('\0');
        pad(aligned, 4);
        appendU32(aligned, quint32(value.size()));
        aligned.append(value).append('\0');
        out = aligned.mid(16);
    }
    static quint32 replySerial(const QByteArray &message)
    {
        const qsizetype end = 16 + qsizetype(u32At(message, 12));
        qsizetype at = 16;
        while (at < end) {
            at = (at + 7) & ~qsizetype(7);
            const char code = message.at(at);
            const int signatureLength = quint8(message.at(at + 1));
            const char type = message.at(at + 2);
            at += 2 + signatureLength + 1;
            if (type == 'u' || type == 's' || type == 'o')
                at = (at + 3) & ~qsizetype(3);
            if (type == 'u') {
                if (code == 5)
                    return u32At(message, at);
                at += 4;
            } else if (type == 's' || type == 'o') {
                at += 4 + u32At(message, at) + 1;
            } else if (type == 'g') {
                at += 1 + quint8(message.at(at)) + 1;
            } else {
                return 0;
            }
        }
        return 0;
    }
    bool write(const QByteArray &bytes) { return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size(); }
    bool fill(qsizetype size)
    {
        while (m_buffer.size() < size) {
            pollfd poll { m_fd, POLLIN, 0 };
            char chunk[4096];
            if (::poll(&poll, 1, 10000) != 1)
                return false;
            const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (got <= 0)
                return false;
            m_buffer.append(chunk, got);
        }
        return true;
    }
    QByteArray readLine()
    {
        while (!m_buffer.contains("\r\n")) {
            if (!fill(m_buffer.size() + 1))
                return {};
        }
        const qsizetype end = m_buffer.indexOf("\r\n") + 2;
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end);
        return line;
    }
    QByteArray readMessage()
    {
        if (!fill(16))
            return {};
        const qsizetype header = (16 + qsizetype(u32At(m_buffer, 12)) + 7) & ~qsizetype(7);
        const qsizetype size = header + qsizetype(u32At(m_buffer, 4));
        if (m_buffer.at(0) != 'l' || size > (1 << 20) || !fill(size))
            return {};
        const QByteArray message = m_buffer.left(size);
        m_buffer.remove(0, size);
        return message;
    }

    int m_fd = -1;
    quint32 m_serial = 0;
    QByteArray m_buffer;
};

// As probeAccessibility, over RawBus claiming uid: the calls that must be refused.
void probeAccessibilityAs(const QString &uid)
{
    RawBus bus(unixPath(qEnvironmentVariable("AT_SPI_BUS_ADDRESS")));
    if (!bus.authenticate(uid.toLatin1())) {
        logLine(QStringLiteral("a11y-raw\tunconnected"));
        return;
    }
    const auto outcome = [](int type) { return type == 2 ? QStringLiteral("answered") : QStringLiteral("refused"); };
    logLine(QStringLiteral("a11y-raw\tembed\t")
        + outcome(bus.call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Socket", "Embed")));
    logLine(QStringLiteral("a11y-raw\tdesktop-children\t")
        + outcome(bus.call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible", "GetChildren")));
    logLine(QStringLiteral("a11y-raw\tgenerate-key\t")
        + outcome(bus.call("org.a11y.atspi.Registry", "/org/a11y/atspi/registry/deviceeventcontroller", "org.a11y.atspi.DeviceEventController",
            "GenerateKeyboardEvent")));
}

void sendRaw(const QByteArray &bytes)
{
    ::send(g_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
}

void run(const QStringList &fields)
{
    const QString &verb = fields.constFirst();
    if (verb == QLatin1String("handoff") && fields.size() == 2) {
        if (const auto payload = QuickLookHandoffPayload::fromJson(fields[1].toUtf8()))
            QuickLookBridge::shared().sendHandoff(*payload);
    } else if (verb == QLatin1String("post") && fields.size() == 3) {
        platform::sendRelayFrame(g_fd, platform::RelayFrame::notification(fields[1], fields[2]));
    } else if (verb == QLatin1String("raw") && fields.size() == 2) {
        sendRaw(fields[1].toUtf8());
    } else if (verb == QLatin1String("oversized")) {
        sendRaw(platform::RelayFrame::notification(QuickLookBridge::handoffNotification(), QString(platform::RelayFrame::maxSize, QLatin1Char('x'))).encoded());
    } else if (verb == QLatin1String("done")) {
        relayPreviewDone(true);
    } else if (verb == QLatin1String("fetch") && fields.size() == 2) {
        QuickLookBridge::shared().fetchImageDataViaHost(fields[1], [](std::optional<QByteArray> bytes) {
            logLine(QStringLiteral("fetched\t") + (bytes ? QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex()) : QStringLiteral("none")));
        });
    } else if (verb == QLatin1String("listen-appearance")) {
        SharedAppearanceStore::shared().addObserver([](const SharedAppearance &appearance) {
            logLine(QStringLiteral("appearance\t") + appearance.canvasTheme + QLatin1Char(':') + QString::number(appearance.fontSize));
        });
    } else if (verb == QLatin1String("save-appearance") && fields.size() == 3) {
        SharedAppearanceStore::shared().save({ fields[1], fields[2].toInt(), 0 });
    } else if (verb == QLatin1String("args")) {
        logLine(QStringLiteral("args\t") + QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
    } else if (verb == QLatin1String("image") && fields.size() == 2) {
        static LocalImageSchemeHandler *const handler = new LocalImageSchemeHandler(qApp);
        handler->start(std::make_shared<LoggedImageTask>(fields[1]));
    } else if (verb == QLatin1String("exit") && fields.size() == 2) {
        ::_exit(fields[1].toInt());
    } else if (verb == QLatin1String("staged")) {
        const QDir cache(QuickLookBridge::shared().imageCacheDirectory().value_or(QString()));
        logLine(QStringLiteral("staged\t") + QString::number(cache.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size()));
    } else if (verb == QLatin1String("plant")) {
        plant();
    } else if (verb == QLatin1String("look")) {
        look();
    } else if (verb == QLatin1String("allocate")) {
        allocateForever();
    } else if (verb == QLatin1String("fork")) {
        forkForever();
    } else if (verb == QLatin1String("fill")) {
        fillForever();
    } else if (verb == QLatin1String("write") && fields.size() == 3) {
        QFile written(containerPath(fields[1]));
        logLine(QStringLiteral("write\t") + (written.open(QIODevice::WriteOnly) && written.write(fields[2].toUtf8()) >= 0 ? QStringLiteral("ok") : QStringLiteral("failed")));
    } else if (verb == QLatin1String("x11") && fields.size() >= 2) {
        for (const QString &path : fields.mid(2))
            logLine(QStringLiteral("reach\t") + path + (QFileInfo::exists(path) ? QStringLiteral("\tpresent") : QStringLiteral("\tabsent")));
        probeDisplay(fields[1]);
    } else if (verb == QLatin1String("a11y") && fields.size() == 2) {
        probeAccessibility(fields[1]);
    } else if (verb == QLatin1String("a11y-as") && fields.size() == 2) {
        probeAccessibilityAs(fields[1]);
    } else if (verb == QLatin1String("ready")) {
        logLine(QStringLiteral("ready"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4 || arguments[1] != QLatin1String("--preview-fd"))
        return 2;
    g_fd = arguments[2].toInt();
    const QString file = arguments.constLast();
    g_tag = QFileInfo(file).fileName();
    relayNotificationsThrough(g_fd, [] {
        logLine(QStringLiteral("closed"));
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly))
        return 3;
    const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    logLine(QStringLiteral("opened"));
    QMetaObject::invokeMethod(
        &app,
        [lines] {
            for (const QString &line : lines)
                run(line.split(QLatin1Char('\t')));
        },
        Qt::QueuedConnection);
    return app.exec();
}
