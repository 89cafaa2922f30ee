// The real application's windows as a screen reader meets them, in a desktop
// with the accessibility bus, run by tests/support/desktop-session.sh (label
// "desktop"): the home window and windows of several kinds are walked on the
// bus, and every button, toggle, menu button and choice they show has a role
// and a name; pressing Tab over and over reaches every one that is enabled,
// and what Tab lands on is something a screen reader can name.

#include "tests/support/desktopprobe.h"
#include "tests/support/pdfsamples.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

using test::visibleWindows;
using test::xdotool;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

#if defined(__SANITIZE_ADDRESS__)
// Code built with the address sanitizer runs slower, so most waits are stretched: 20000 ms becomes
// 80000 ms.
constexpr int slowdown = 4;
#else
constexpr int slowdown = 1;
#endif

// An owned reference to an accessibility object.
struct Object
{
    // Takes over the caller's reference without adding one. A borrowed pointer needs
    // g_object_ref() first, as in FocusEvents::received.
    explicit Object(AtspiAccessible *object = nullptr) : get(object) { }
    // Adds a reference, so that each copy can release its own.
    Object(const Object &other) : get(other.get ? static_cast<AtspiAccessible *>(g_object_ref(other.get)) : nullptr) { }
    // An Object can be built from another but not assigned to, so no reference it holds is ever
    // overwritten.
    Object &operator=(const Object &) = delete;
    // Leaves the source null, so its destructor releases nothing. Being noexcept lets a growing
    // vector move its elements and not copy them.
    Object(Object &&other) noexcept : get(std::exchange(other.get, nullptr)) { }
    ~Object()
    {
        if (get)
            g_object_unref(get);
    }
    explicit operator bool() const { return get != nullptr; }
    // The object's path on its application's connection: the same object, the same path.
    QString path() const { return get ? QString::fromUtf8(ATSPI_OBJECT(get)->path) : QString(); }
    AtspiAccessible *get;
};

// This and the following helpers ask over the bus, where the object may have gone in the meantime.
// Errors are cleared, not reported, so error is null again for the next call.
AtspiRole roleOf(AtspiAccessible *object)
{
    GError *error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    g_clear_error(&error);
    return role;
}

QString roleName(AtspiAccessible *object)
{
    GError *error = nullptr;
    gchar *name = atspi_accessible_get_role_name(object, &error);
    g_clear_error(&error);
    const QString result = QString::fromUtf8(name ? name : "?");
    // The string belongs to the caller and is freed once QString has its copy; g_free() accepts
    // null.
    g_free(name);
    return result;
}

// A failed call and an object without a name both give an empty string.
QString nameOf(AtspiAccessible *object)
{
    GError *error = nullptr;
    gchar *name = atspi_accessible_get_name(object, &error);
    g_clear_error(&error);
    const QString result = QString::fromUtf8(name ? name : "");
    g_free(name);
    return result;
}

QSet<AtspiStateType> statesOf(AtspiAccessible *object)
{
    QSet<AtspiStateType> states;
    AtspiStateSet *set = atspi_accessible_get_state_set(object);
    // Without a state set the object does not count as showing, so collectControls passes it by.
    if (!set)
        return states;
    GArray *list = atspi_state_set_get_states(set);
    for (guint i = 0; list && i < list->len; ++i)
        states.insert(g_array_index(list, AtspiStateType, i));
    // The array and the state set are both owned here; the states were copied out before either is
    // released.
    if (list)
        g_array_free(list, TRUE);
    g_object_unref(set);
    return states;
}

// Skips children that cannot be fetched, so a position in the result need not be the child's index
// on the bus. A failed count leaves the result empty.
std::vector<Object> childrenOf(AtspiAccessible *object)
{
    std::vector<Object> children;
    GError *error = nullptr;
    const int count = atspi_accessible_get_child_count(object, &error);
    g_clear_error(&error);
    for (int i = 0; i < count; ++i) {
        Object child(atspi_accessible_get_child_at_index(object, i, &error));
        g_clear_error(&error);
        if (child)
            children.push_back(std::move(child));
    }
    return children;
}

// The roles of what a user presses or chooses.
bool isControl(AtspiRole role)
{
    switch (role) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
    case ATSPI_ROLE_PUSH_BUTTON_MENU:
    case ATSPI_ROLE_CHECK_BOX:
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_COMBO_BOX:
        return true;
    default:
        return false;
    }
}

// Roles that say nothing of what the focus landed on: its name must.
bool isFiller(AtspiRole role)
{
    return role == ATSPI_ROLE_FILLER || role == ATSPI_ROLE_PANEL || role == ATSPI_ROLE_UNKNOWN || role == ATSPI_ROLE_REDUNDANT_OBJECT
        || role == ATSPI_ROLE_INVALID;
}

// What one walk of the window found. The flags and names are those of that moment, while path is
// what checkWindow compares with the paths Tab reached.
struct Control
{
    Object object;
    QString path;
    QString role;
    QString name;
    bool enabled = false;
    bool focusable = false;
    // The named objects it lies in, outermost first, and its description.
    QString where;
};

// Every control the window shows, outside its menu bar and the content of
// tables, lists and web pages, which are the document's own.
void collectControls(AtspiAccessible *from, int depth, std::vector<Control> &controls, const QString &where = {})
{
    for (Object &child : childrenOf(from)) {
        const QSet<AtspiStateType> states = statesOf(child.get);
        // An object that is not showing is left out together with all that lies below it.
        if (!states.contains(ATSPI_STATE_SHOWING))
            continue;
        const AtspiRole role = roleOf(child.get);
        if (isControl(role)) {
            Control control { child, child.path(), roleName(child.get), nameOf(child.get).trimmed(), states.contains(ATSPI_STATE_ENABLED),
                states.contains(ATSPI_STATE_FOCUSABLE), where };
            GError *error = nullptr;
            // Null is a failure. An empty description is still an allocated string, so it is freed
            // without being added to where.
            if (gchar *description = atspi_accessible_get_description(child.get, &error)) {
                if (*description)
                    control.where += QStringLiteral(" [%1]").arg(QString::fromUtf8(description));
                g_free(description);
            }
            g_clear_error(&error);
            controls.push_back(std::move(control));
            // What lies inside a control, such as the entries of a combo box, is not walked.
            continue;
        }
        // Containers and texts whose contents are not walked. Other objects are entered until
        // depth runs out, which bounds the recursion.
        static const QSet<AtspiRole> leaves { ATSPI_ROLE_MENU_BAR, ATSPI_ROLE_TABLE, ATSPI_ROLE_TREE_TABLE, ATSPI_ROLE_TREE, ATSPI_ROLE_LIST,
            ATSPI_ROLE_LIST_BOX, ATSPI_ROLE_DOCUMENT_WEB, ATSPI_ROLE_DOCUMENT_FRAME, ATSPI_ROLE_TEXT, ATSPI_ROLE_PARAGRAPH };
        if (depth > 0 && !leaves.contains(role)) {
            const QString name = nameOf(child.get);
            // Nameless objects add nothing to the trail: a child in an unnamed panel in one named
            // Tools gets " > Tools".
            collectControls(child.get, depth - 1, controls, name.isEmpty() ? where : where + QStringLiteral(" > ") + name);
        }
    }
}

// The application's window of the given title on the bus.
Object windowOnBus(qint64 pid, const QString &title)
{
    // Goes from the desktop to its applications to their windows. The process id keeps a window of
    // the same title in another application from being taken.
    Object desktop(atspi_get_desktop(0));
    for (Object &app : childrenOf(desktop.get)) {
        GError *error = nullptr;
        const guint appPid = atspi_accessible_get_process_id(app.get, &error);
        g_clear_error(&error);
        if (appPid != pid)
            continue;
        for (Object &window : childrenOf(app.get)) {
            // The whole title has to match. The reference is moved out of the temporary list,
            // which then releases the other windows.
            if (nameOf(window.get) == title)
                return std::move(window);
        }
    }
    // An empty Object, which callers test as false, says that the window is not on the bus yet.
    return Object();
}

// Focus events of the application, in the order they came.
class FocusEvents
{
public:
    // The listener keeps this pointer as its user data, so the object has to stay at its address
    // for as long as it is registered.
    FocusEvents()
    {
        m_listener = atspi_event_listener_new(&FocusEvents::received, this, nullptr);
        GError *error = nullptr;
        m_registered = atspi_event_listener_register(m_listener, "object:state-changed:focused", &error);
        g_clear_error(&error);
    }
    ~FocusEvents()
    {
        GError *error = nullptr;
        // Deregistered under the same event name and before the listener is released, so that no
        // event is delivered to an object that is gone.
        atspi_event_listener_deregister(m_listener, "object:state-changed:focused", &error);
        g_clear_error(&error);
        g_object_unref(m_listener);
    }
    bool isRegistered() const { return m_registered; }
    // Has to follow the start of the application: until then the id is 0 and received() compares
    // events with that.
    void setProcess(qint64 pid) { m_pid = pid; }

    // Waits for the next object the application's focus goes to.
    std::optional<Object> next(int timeoutMs)
    {
        pump();
        // Events are delivered through GLib's main context. Pumping it inside the condition brings
        // them in whichever event loop Qt runs on.
        const bool arrived = QTest::qWaitFor(
            [this] {
                pump();
                return !m_focused.empty();
            },
            timeoutMs);
        // Nothing came in time, which tabOrder takes as a press that moved no focus or as the end
        // of a burst.
        if (!arrived)
            return std::nullopt;
        Object first = std::move(m_focused.front());
        m_focused.pop_front();
        return first;
    }
    void clear()
    {
        // Takes in what is already waiting first; otherwise old events would turn up in the next
        // call of next().
        pump();
        m_focused.clear();
    }

private:
    static void pump()
    {
        // Runs what is ready and returns without blocking.
        while (g_main_context_iteration(nullptr, FALSE)) { }
    }
    static void received(AtspiEvent *event, void *data)
    {
        auto *self = static_cast<FocusEvents *>(data);
        // Losing the focus sends the same event with a detail of 0; only the object that gains it
        // is kept.
        if (event->detail1 == 1 && event->source) {
            GError *error = nullptr;
            const guint pid = atspi_accessible_get_process_id(event->source, &error);
            g_clear_error(&error);
            // The event's source is borrowed, so a reference is added for the Object that will
            // release it.
            if (pid == self->m_pid)
                self->m_focused.emplace_back(static_cast<AtspiAccessible *>(g_object_ref(event->source)));
        }
        // The callback owns the event it is given, so it is freed for ignored events as well.
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    AtspiEventListener *m_listener = nullptr;
    bool m_registered = false;
    qint64 m_pid = 0;
    std::deque<Object> m_focused;
};

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A second of silence as 8 kHz 16-bit mono PCM.
QByteArray wav()
{
    const quint32 samples = 8000;
    // 8000 samples of two bytes each make 16000 bytes.
    const quint32 data = samples * 2;
    QByteArray out;
    // WAV numbers are little-endian, lowest byte first: 8000 is 0x1F40 and is written as 40 1F 00
    // 00.
    const auto u32 = [&out](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out += char((v >> (8 * i)) & 0xff);
    };
    const auto u16 = [&out](quint16 v) {
        out += char(v & 0xff);
        out += char(v >> 8);
    };
    out += "RIFF";
    // The size counts all that follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header and the samples, here 16036.
    u32(36 + data);
    out += "WAVEfmt ";
    // The format chunk has 16 bytes: PCM, one channel, 8000 samples a second, 16000 bytes a
    // second, 2 bytes a sample frame and 16 bits a sample. These have to agree with the data
    // written below.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out += "data";
    u32(data);
    out += QByteArray(data, '\0');
    return out;
}

// A ZIP archive of the given members, written by Python's zipfile.
QByteArray zipped(const QList<std::pair<QString, QByteArray>> &members)
{
    QStringList arguments { QStringLiteral("-c"),
        QStringLiteral("import sys, io, zipfile\n"
                       "b = io.BytesIO()\n"
                       "with zipfile.ZipFile(b, 'w', zipfile.ZIP_DEFLATED) as z:\n"
                       "    a = sys.argv[1:]\n"
                       "    for i in range(0, len(a), 2): z.writestr(a[i], a[i + 1])\n"
                       "sys.stdout.buffer.write(b.getvalue())\n") };
    // Name and content alternate, as the script takes its arguments in pairs. The content travels
    // as a command-line string, so members have to be UTF-8 text without null characters.
    for (const auto &[name, bytes] : members)
        arguments << name << QString::fromUtf8(bytes);
    QProcess python;
    python.start(QStringLiteral("python3"), arguments);
    python.waitForFinished(30000);
    // Empty if python3 could not be started.
    return python.readAllStandardOutput();
}

// A one-paragraph Word document.
QByteArray docx()
{
    // The smallest set of parts that leads a reader to the text: the content types, the package
    // relationship that points at word/document.xml, and the document itself.
    return zipped({ { QStringLiteral("[Content_Types].xml"),
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                        "<Override PartName=\"/word/document.xml\" "
                        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>" },
        { QStringLiteral("_rels/.rels"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"word/document.xml\"/></Relationships>" },
        { QStringLiteral("word/document.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
            "<w:body><w:p><w:r><w:t>A paragraph of a letter.</w:t></w:r></w:p></w:body></w:document>" } });
}

// One kind of file to open. name appears in messages and is matched by BREVIX_ACCESSIBILITY_ONLY;
// file is the name on disk and also the window title that is expected.
struct Kind
{
    const char *name;
    const char *file;
    std::function<QByteArray()> bytes;
    // Also checked in edit mode, whose keys Tab does not type into the file.
    bool edits = false;
};

// The order matters for the first entry, whose window stays open during the whole test. The table
// is static, so entries can be told apart by address.
const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> table {
        { "text", "notes.txt", [] { return QByteArray("Some notes on a line.\nAnd another line.\n"); } },
        { "source", "main.c", [] { return QByteArray("#include <stdio.h>\n\nint main(void)\n{\n    puts(\"hello\");\n    return 0;\n}\n"); } },
        { "markdown", "readme.md", [] { return QByteArray("# Read me\n\nA paragraph with a [link](https://example.invalid/).\n"); } },
        { "csv", "table.csv", [] { return QByteArray("name,count\napples,3\npears,5\n"); } },
        { "json", "data.json", [] { return QByteArray("{\"name\": \"value\", \"list\": [1, 2, 3]}\n"); } },
        { "image", "picture.png",
            [] {
                QImage image(64, 48, QImage::Format_RGB32);
                image.fill(Qt::darkCyan);
                return png(image);
            },
            true },
        { "failed image", "broken.png", [] { return QByteArray("\x89PNG\r\n\x1a\nnot an image"); } },
        { "pdf", "pages.pdf", [] { return pdfsample::document({}); }, true },
        { "audio", "silence.wav", [] { return wav(); } },
        { "html", "page.html",
            [] { return QByteArray("<html><body><h1>Page</h1><p>Text with a <a href=\"https://example.invalid/\">link</a>.</p></body></html>\n"); } },
        { "log", "server.log",
            [] { return QByteArray("2026-01-01 10:00:00 INFO started\n2026-01-01 10:00:01 WARN slow\n2026-01-01 10:00:02 ERROR failed\n"); } },
        { "rtf", "letter.rtf", [] { return QByteArray("{\\rtf1\\ansi A letter with {\\b bold} words.\\par}\n"); } },
        { "docx", "letter.docx", [] { return docx(); } },
        { "archive", "bundle.zip",
            [] {
                return zipped({ { QStringLiteral("inside/notes.txt"), "Some notes\n" } });
            } },
    };
    return table;
}

// Prepares the bus, the settings and a sample file of every kind; the test itself starts the
// application. checkWindow joins the parts: controlsOf lists what a window shows, tabOrder records
// where the focus went, and the two are compared by bus path.
class AccessibilityDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without the desktop session there is neither a display nor a bus to walk, so the test is
        // skipped and does not fail.
        if (qEnvironmentVariableIsEmpty("DESKTOP_FIXTURE") || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        // 0 means initialised now and 1 that it already was; higher values are errors.
        ASSERT_LE(atspi_init(), 1) << "no accessibility bus";
        // A desktop with a screen reader turns accessibility on for every application.
        QProcess::execute(QStringLiteral("dbus-send"),
            { QStringLiteral("--session"), QStringLiteral("--type=method_call"), QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.freedesktop.DBus.Properties.Set"), QStringLiteral("string:org.a11y.Status"), QStringLiteral("string:IsEnabled"),
                QStringLiteral("variant:boolean:true") });
        ASSERT_TRUE(m_focus.isRegistered());
        // Settings of this test's own: no onboarding, so the first window is the home window.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/brevix.io");
        // The settings have to be in place before the test starts the application.
        ASSERT_TRUE(QDir().mkpath(folder));
        test::writeFile(folder + QStringLiteral("/Brevix.conf"), "[General]\npref.onboarding.completed=true\n");
        for (const Kind &kind : kinds())
            test::writeFile(m_dir + u'/' + QLatin1String(kind.file), kind.bytes());
    }

    QString log() const { return m_application.log(); }

    // The window's controls once its toolbar is on the bus.
    std::vector<Control> controlsOf(const QString &title)
    {
        // Controls that come later (the default application's button) have
        // come once two walks a second apart find the same number.
        std::vector<Control> controls;
        size_t before = 0;
        const bool settled = QTest::qWaitFor(
            [&] {
                // Only the number of controls is compared. Walks that find 5, 8 and 8 settle on
                // the third; the first can never settle, as before is 0 then.
                before = controls.size();
                controls.clear();
                // While the window is not on the bus the list stays empty, which counts as not
                // settled.
                if (Object window = windowOnBus(m_application.processId(), title))
                    collectControls(window.get, 40, controls);
                if (controls.empty() || controls.size() != before) {
                    QTest::qWait(1000);
                    return false;
                }
                return true;
            },
            30000 * slowdown);
        // A window that never settled gives an empty list, which checkWindow reports as a failure.
        if (!settled)
            controls.clear();
        return controls;
    }

    // What Tab lands on, pressed until focus comes round to where it began:
    // the paths in order, and what Tab landed on that a screen reader cannot name.
    std::pair<QSet<QString>, QStringList> tabOrder(const QString &window, int presses)
    {
        QSet<QString> reached;
        QStringList unnamed;
        // Keys go to the active window, so it is brought forward before the first Tab.
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
        QTest::qWait(300);
        // Drops the focus events that activating the window caused, so the first path noted comes
        // from a Tab press.
        m_focus.clear();
        QString first;
        // Tab inside a web page moves among its links without telling the bus.
        int silent = 0;
        for (int press = 0; press < presses; ++press) {
            xdotool({ QStringLiteral("key"), QStringLiteral("Tab") });
            const std::optional<Object> focused = m_focus.next(2000 * slowdown);
            if (!focused) {
                // Six presses in a row without an event end the walk. One that moves the focus
                // sets the count back to 0.
                if (++silent == 6)
                    break; // Tab stays where it is
                continue;
            }
            silent = 0;
            // One press can move the focus more than once (into a group, then to its active member).
            std::vector<Object> landed { *focused };
            // Collects further events of the same press until 400 ms go by without one.
            while (std::optional<Object> more = m_focus.next(400 * slowdown))
                landed.push_back(std::move(*more));
            const auto note = [&](const Object &object, const char *how, int step) {
                // Fillers and controls need a name. Any other role, such as a text field's,
                // already tells the user something and passes without one.
                if (const AtspiRole role = roleOf(object.get); (isFiller(role) || isControl(role)) && nameOf(object.get).trimmed().isEmpty())
                    unnamed << QStringLiteral("%1 %2").arg(roleName(object.get), object.path());
                if (qEnvironmentVariableIsSet("BREVIX_ACCESSIBILITY_LIST"))
                    std::printf(
                        "  %s %d: %s \"%s\" %s\n", how, step, qPrintable(roleName(object.get)), qPrintable(nameOf(object.get)), qPrintable(object.path()));
                reached.insert(object.path());
            };
            const QString path = landed.front().path();
            // Back at the first stop, so the round is complete. Only the first object of a press
            // is compared, since that is what was stored in first.
            if (path == first)
                break;
            if (first.isEmpty())
                first = path;
            for (const Object &object : landed)
                note(object, "Tab", press);
            // A group of controls Tab lands on (the deck's page dots) is walked with the arrow keys.
            int inGroup = 0;
            for (const Object &object : landed) {
                // Counts the controls directly below each object landed on, which gives the number
                // of arrow steps needed.
                for (const Object &child : childrenOf(object.get))
                    inGroup += isControl(roleOf(child.get)) ? 1 : 0;
            }
            if (inGroup > 0) {
                // Starts from the group's first member, so that moving right passes all of them.
                xdotool({ QStringLiteral("key"), QStringLiteral("Home") });
                for (int step = 0; step < inGroup; ++step) {
                    // Takes in the events of the key before it. With three members the keys are
                    // Home and three times Right, and the loop after this one takes in those of
                    // the last Right.
                    while (const std::optional<Object> moved = m_focus.next(1000 * slowdown))
                        note(*moved, "arrow", step);
                    xdotool({ QStringLiteral("key"), QStringLiteral("Right") });
                }
                while (const std::optional<Object> moved = m_focus.next(1000 * slowdown))
                    note(*moved, "arrow", inGroup);
            }
        }
        return { reached, unnamed };
    }

    // Every control has a name, and Tab reaches each enabled one.
    void checkWindow(const QString &what, const QString &title)
    {
        SCOPED_TRACE(what.toStdString());
        QStringList windows;
        // Title anchored and escaped, so the dot in notes.txt is no wildcard and longer titles do
        // not match.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(windows = visibleWindows(u'^' + QRegularExpression::escape(title) + u'$')).isEmpty(); }, 10000 * slowdown))
            << "no window " << title.toStdString();
        EXPECT_EQ(windows.size(), 1) << windows.size() << " windows named " << title.toStdString();
        const std::vector<Control> controls = controlsOf(title);
        ASSERT_FALSE(controls.empty()) << "no controls on the accessibility bus\n" << log().toStdString();
        // An upper bound, as the walk normally ends sooner: 12 controls allow 76 presses, which
        // leaves room for stops that are not controls.
        const auto [reached, unnamed] = tabOrder(windows.front(), int(controls.size()) * 3 + 40);
        EXPECT_TRUE(unnamed.isEmpty()) << "Tab lands on what has no name: " << unnamed.join(QStringLiteral(", ")).toStdString();
        for (const Control &control : controls) {
            const QString said = QStringLiteral("%1 \"%2\" in%3").arg(control.role, control.name, control.where);
            EXPECT_FALSE(control.name.isEmpty()) << "a control without a name: " << said.toStdString();
            // A disabled control needs a name too, but Tab is not expected to reach it.
            if (!control.enabled)
                continue;
            EXPECT_TRUE(control.focusable) << "a control that takes no focus: " << said.toStdString();
            // The path is the object's identity on the bus, so two controls with the same name are
            // still told apart.
            EXPECT_TRUE(reached.contains(control.path)) << "Tab never reaches " << said.toStdString();
        }
        if (qEnvironmentVariableIsSet("BREVIX_ACCESSIBILITY_LIST")) {
            for (const Control &control : controls)
                std::printf("%s: %s \"%s\" %s%s in%s\n", qPrintable(what), qPrintable(control.role), qPrintable(control.name),
                    control.enabled ? "enabled" : "disabled", reached.contains(control.path) ? " reached" : "", qPrintable(control.where));
        }
    }

    QString m_dir = test::makeTempDir();
    FocusEvents m_focus;
    test::SessionProcess m_application { test::makeTempDir() + QStringLiteral("/brevix.log") };
};

TEST_F(AccessibilityDesktop, EveryControlOfEveryWindowHasANameAndTabReachesIt)
{
    m_application.setWorkingDirectory(m_dir);
    m_application.start(brevix, {});
    // The id is known only after the start. Focus events are matched against it from here on.
    m_focus.setProcess(m_application.processId());
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows(QStringLiteral("^Brevix$")).size() == 1; }, 20000 * slowdown)) << log().toStdString();
    checkWindow(QStringLiteral("the home window"), QStringLiteral("Brevix"));

    // BREVIX_ACCESSIBILITY_ONLY narrows the kinds after the first to those it matches, to look into one.
    const QRegularExpression only(qEnvironmentVariable("BREVIX_ACCESSIBILITY_ONLY"));
    for (const Kind &kind : kinds()) {
        // The first kind runs whatever the pattern says, because its window keeps the application
        // alive. An unset variable gives an empty pattern, which matches every name.
        if (&kind != &kinds().front() && !only.match(QLatin1String(kind.name)).hasMatch())
            continue;
        const QString title = QLatin1String(kind.file);
        const QString pattern = u'^' + QRegularExpression::escape(title) + u'$';
        // Returns when this second process has ended. The window is then looked for in the process
        // started above, so that one has to be the one that opens the file.
        QProcess::execute(brevix, { m_dir + u'/' + title });
        ASSERT_TRUE(QTest::qWaitFor([&] { return visibleWindows(pattern).size() == 1; }, 20000 * slowdown)) << kind.name << " opened no window\n"
                                                                                                            << log().toStdString();
        checkWindow(QLatin1String(kind.name), title);
        if (kind.edits) {
            // Names of the controls before editing. A set that differs afterwards is the sign that
            // edit mode has come up.
            QSet<QString> preview;
            for (const Control &control : controlsOf(title))
                preview.insert(control.name);
            xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), visibleWindows(pattern).value(0) });
            xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+e") });
            const bool editing = QTest::qWaitFor(
                [&] {
                    QSet<QString> now;
                    // Each poll is a full controlsOf walk that waits for the controls to settle,
                    // so a half-built toolbar is less likely to be compared.
                    for (const Control &control : controlsOf(title))
                        now.insert(control.name);
                    return now != preview;
                },
                20000 * slowdown);
            EXPECT_TRUE(editing) << kind.name << ": Ctrl+E changed no control";
            if (editing)
                checkWindow(QLatin1String(kind.name) + QStringLiteral(" editing"), title);
        }
        // The first file's window stays open: the application ends with its last window.
        if (&kind == &kinds().front())
            continue;
        // Asks each window to close by its id, so no other window with a similar title is touched.
        for (const QString &window : visibleWindows(pattern))
            QProcess::execute(QStringLiteral("wmctrl"), { QStringLiteral("-i"), QStringLiteral("-c"), window });
        EXPECT_TRUE(QTest::qWaitFor([&] { return visibleWindows(pattern).isEmpty(); }, 10000 * slowdown)) << kind.name << ": the window did not close";
        // The first file's window is still open, so an application that has ended here did not end
        // by rule, and further files could not be checked.
        ASSERT_TRUE(m_application.isRunning()) << log().toStdString();
    }
}

} // namespace
} // namespace tolvane
