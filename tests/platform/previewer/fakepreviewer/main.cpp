// A stand-in for the desktop's previewer on the session bus: owns
// org.gnome.NautilusPreviewer, answers both previewer interfaces and prints
// every call on a line of its own ("ShowFile <uri> <handle> <close>",
// "Close"). --refuse-close answers Close with an error, --never-show never
// turns Visible on, --window shows a real window titled after the file.
// A line "select N" on standard input emits SelectionEvent(N).

#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// Both the virtual object and the two signals sent below use this one path, so a client that
// watches it sees the replies and the signals from the same object.
const QString path = QStringLiteral("/org/gnome/NautilusPreviewer");
const QString v2 = QStringLiteral("org.gnome.NautilusPreviewer2");
const QString v1 = QStringLiteral("org.gnome.NautilusPreviewer");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");

// Flushes after every line because stdout is block-buffered when it goes to a pipe, and a parent
// process waiting for a line would otherwise see nothing until exit.
void print(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Reports a close done on the window itself. Hiding the window sends no close event, so a Close
// over the bus prints no "WindowClosed".
class Window : public QWidget
{
public:
    std::function<void()> closed;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        print(QStringLiteral("WindowClosed"));
        event->accept();
        if (closed)
            closed();
    }
};

class Previewer : public QDBusVirtualObject
{
public:
    bool refuseClose = false;
    bool neverShow = false;
    bool withWindow = false;

    QString introspect(const QString &) const override
    {
        return QStringLiteral("<interface name=\"org.gnome.NautilusPreviewer2\">"
                              "<method name=\"ShowFile\"><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"b\" direction=\"in\"/></method><method name=\"Close\"/>"
                              "<property name=\"Visible\" type=\"b\" access=\"read\"/>"
                              "<signal name=\"SelectionEvent\"><arg type=\"q\"/></signal></interface>");
    }

    // Returning true tells QtDBus that the message has been answered here; false leaves it to
    // QtDBus to answer with an error.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        const QList<QVariant> args = message.arguments();
        if (message.interface() == properties) {
            // Like the real one: Visible cannot be read, only watched.
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("no")));
            return true;
        }
        if (message.interface() != v2 && message.interface() != v1)
            return false;
        // ShowFile with any other number of arguments falls through to the final return false.
        if (member == QLatin1String("ShowFile") && args.size() == 3) {
            print(QStringLiteral("ShowFile %1 %2 %3")
                      .arg(args[0].toString(), args[1].toString().isEmpty() ? QStringLiteral("-") : args[1].toString(),
                          args[2].toBool() ? QStringLiteral("true") : QStringLiteral("false")));
            // The reply goes out before Visible changes, so the caller gets its answer ahead of
            // the PropertiesChanged signal.
            connection.send(message.createReply());
            if (withWindow) {
                if (!m_window) {
                    m_window = new Window;
                    // Like the real one over a parent window: the file manager keeps the activation.
                    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
                    m_window->resize(320, 240);
                    // A window closed by hand turns Visible off just as a Close call does.
                    m_window->closed = [this] { setVisible(false); };
                }
                m_window->setWindowTitle(QUrl(args[0].toString()).fileName());
                m_window->show();
            }
            if (!neverShow)
                setVisible(true);
            return true;
        }
        if (member == QLatin1String("Close")) {
            print(QStringLiteral("Close"));
            // The call has been printed by now, but the window and Visible stay as they were.
            if (refuseClose) {
                connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("refused")));
                return true;
            }
            connection.send(message.createReply());
            if (m_window)
                m_window->hide();
            setVisible(false);
            return true;
        }
        return false;
    }

    // Signals changes only: a second ShowFile while visible, or a Close when nothing was ever
    // turned on, sends nothing.
    void setVisible(bool visible)
    {
        if (visible == m_visible)
            return;
        m_visible = visible;
        QDBusMessage signal = QDBusMessage::createSignal(path, properties, QStringLiteral("PropertiesChanged"));
        signal << v2 << QVariantMap { { QStringLiteral("Visible"), QVariant::fromValue(QDBusVariant(visible)) } } << QStringList();
        QDBusConnection::sessionBus().send(signal);
    }

private:
    Window *m_window = nullptr;
    bool m_visible = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Previewer previewer;
    const QStringList arguments = app.arguments();
    previewer.refuseClose = arguments.contains(QStringLiteral("--refuse-close"));
    previewer.neverShow = arguments.contains(QStringLiteral("--never-show"));
    previewer.withWindow = arguments.contains(QStringLiteral("--window"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered before the name is claimed, so a client that sees the name appear
    // finds the object already there.
    if (!bus.registerVirtualObject(path, &previewer) || !bus.registerService(v1)) {
        print(QStringLiteral("cannot own the name"));
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char line[64] = {};
        const ssize_t read = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (read <= 0) {
            // At end of input the descriptor stays readable and the notifier would fire without
            // end. Switching it off leaves the bus side running.
            input.setEnabled(false);
            return;
        }
        const QString command = QString::fromUtf8(line, read).trimmed();
        if (command.startsWith(QLatin1String("select "))) {
            QDBusMessage signal = QDBusMessage::createSignal(path, v2, QStringLiteral("SelectionEvent"));
            // The cast to quint16 gives the argument the D-Bus type q. "select 38" leaves "38"
            // after seven characters and sends 38; text that is no number, or one above 65535,
            // sends 0.
            signal << QVariant::fromValue(static_cast<quint16>(command.mid(7).toUShort()));
            QDBusConnection::sessionBus().send(signal);
        }
    });
    // Printed once the name is owned and input is watched, so a parent that waits for this line
    // can start calling.
    print(QStringLiteral("ready"));
    return app.exec();
}
