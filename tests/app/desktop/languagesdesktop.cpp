// The real application in its interface languages, in a desktop with Thunar
// and the accessibility bus, run by tests/support/desktop-session.sh: in
// English, German and Arabic the home window, every settings page, a text
// window and the space-bar panel show with no text cut by its widget (the
// application's own check, BREVIX_TEXT_FIT_CHECK, says which), in light and
// in dark, each saved as a screenshot; in every language of the language menu
// the bus names the menu bar, the settings window, its General page and a
// toolbar button in that language, and in Arabic the settings sidebar and the
// toolbar are laid out from the right.

#include "core/base/localization.h"
#include "platform/atspi/filemanageraccessibility.h"
#include "tests/support/desktopprobe.h"
#include "tests/support/screencapture.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRect>
#include <QSettings>
#include <QTest>
#include <QXmlStreamReader>

#include <unistd.h>

#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

using test::visibleWindows;
using test::xdotool;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

#if defined(__SANITIZE_ADDRESS__)
constexpr int slowdown = 4;
#else
constexpr int slowdown = 1;
#endif

QString exactTitle(const QString &title)
{
    return u'^' + QRegularExpression::escape(title) + u'$';
}

// The application's texts in language, by id, from the sources of its string tables.
QHash<QString, QString> textsOf(const QString &language)
{
    QHash<QString, QString> texts;
    const QString suffix = language == QLatin1String("en") ? QStringLiteral(".ts") : u'_' + language + QStringLiteral(".ts");
    QDirIterator files(QStringLiteral(BREVIX_SOURCE_DIR "/app/i18n"), { u'*' + suffix }, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        // "toolbars.ts" holds English; "toolbars_de.ts" is not English's.
        if (language == QLatin1String("en") && QFileInfo(path).completeBaseName().contains(u'_'))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString id;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("message"))
                id = xml.attributes().value(QLatin1String("id")).toString();
            else if (xml.name() == QLatin1String("translation") && !id.isEmpty())
                texts.insert(id, xml.readElementText());
        }
    }
    return texts;
}

// An owned reference to an accessibility object.
struct Object
{
    explicit Object(AtspiAccessible *object = nullptr) : get(object) { }
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    Object(Object &&other) noexcept : get(std::exchange(other.get, nullptr)) { }
    Object &operator=(Object &&other) noexcept
    {
        std::swap(get, other.get);
        return *this;
    }
    ~Object()
    {
        if (get)
            g_object_unref(get);
    }
    explicit operator bool() const { return get != nullptr; }
    AtspiAccessible *get;
};

// One accessible of the application as the bus describes it.
struct Node
{
    AtspiRole role = ATSPI_ROLE_INVALID;
    QString name;
    QRect extents;
    // The window it belongs to, by its accessible name (the title).
    QString window;
    // Its place among its parent's children, and its parent's place in the walk.
    int index = 0;
    int parent = -1;
    Object object;
};

QString nameOf(AtspiAccessible *object)
{
    GError *error = nullptr;
    gchar *name = atspi_accessible_get_name(object, &error);
    g_clear_error(&error);
    QString result = QString::fromUtf8(name);
    g_free(name);
    return result;
}

QRect extentsOf(AtspiAccessible *object)
{
    QRect rect;
    if (AtspiComponent *component = atspi_accessible_get_component_iface(object)) {
        GError *error = nullptr;
        if (AtspiRect *extents = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
            if (!error)
                rect = QRect(extents->x, extents->y, extents->width, extents->height);
            g_free(extents);
        }
        g_clear_error(&error);
        g_object_unref(component);
    }
    return rect;
}

Object applicationOf(qint64 pid)
{
    Object desktop(atspi_get_desktop(0));
    GError *error = nullptr;
    for (int a = 0, apps = desktop ? atspi_accessible_get_child_count(desktop.get, &error) : 0; a < apps; ++a) {
        Object app(atspi_accessible_get_child_at_index(desktop.get, a, &error));
        g_clear_error(&error);
        const guint appPid = app ? atspi_accessible_get_process_id(app.get, &error) : 0;
        g_clear_error(&error);
        if (app && qint64(appPid) == pid)
            return app;
    }
    g_clear_error(&error);
    return Object();
}

// Every accessible of the application's windows, depth first, never into a
// list's or table's cells.
std::vector<Node> walk(qint64 pid)
{
    std::vector<Node> nodes;
    Object app = applicationOf(pid);
    if (!app)
        return nodes;
    std::function<void(AtspiAccessible *, int, const QString &, int)> visit = [&](AtspiAccessible *from, int parent, const QString &window, int depth) {
        GError *error = nullptr;
        const int count = atspi_accessible_get_child_count(from, &error);
        g_clear_error(&error);
        for (int i = 0; i < count && nodes.size() < 5000; ++i) {
            Object child(atspi_accessible_get_child_at_index(from, i, &error));
            g_clear_error(&error);
            if (!child)
                continue;
            Node node;
            node.role = atspi_accessible_get_role(child.get, &error);
            g_clear_error(&error);
            node.name = nameOf(child.get);
            node.extents = extentsOf(child.get);
            node.window = parent < 0 ? node.name : window;
            node.index = i;
            node.parent = parent;
            node.object = std::move(child);
            const int at = int(nodes.size());
            const AtspiRole role = node.role;
            const QString nodeWindow = node.window;
            AtspiAccessible *object = node.object.get;
            nodes.push_back(std::move(node));
            if (depth < 40 && role != ATSPI_ROLE_TABLE && role != ATSPI_ROLE_TREE_TABLE && role != ATSPI_ROLE_LIST && role != ATSPI_ROLE_TREE)
                visit(object, at, nodeWindow, depth + 1);
        }
    };
    visit(app.get, -1, {}, 0);
    return nodes;
}

const Node *find(const std::vector<Node> &nodes, const QString &window, const QString &name, std::initializer_list<AtspiRole> roles = {})
{
    for (const Node &node : nodes) {
        if (node.window == window && node.name == name && node.parent >= 0
            && (roles.size() == 0 || std::find(roles.begin(), roles.end(), node.role) != roles.end()))
            return &node;
    }
    return nullptr;
}

// Acts on the control as a screen reader does: "Press", or for a checkable control "Toggle".
bool press(const Node &node)
{
    AtspiAction *action = atspi_accessible_get_action_iface(node.object.get);
    if (!action)
        return false;
    GError *error = nullptr;
    int chosen = -1;
    for (int i = 0, count = atspi_action_get_n_actions(action, &error); i < count && chosen < 0 && !error; ++i) {
        gchar *name = atspi_action_get_action_name(action, i, &error);
        if (name && (qstrcmp(name, "Press") == 0 || qstrcmp(name, "Toggle") == 0))
            chosen = i;
        g_free(name);
    }
    g_clear_error(&error);
    const bool done = chosen >= 0 && atspi_action_do_action(action, chosen, &error) && !error;
    g_clear_error(&error);
    g_object_unref(action);
    return done;
}

// A settings sidebar row: a checkable button.
const std::initializer_list<AtspiRole> rowRoles { ATSPI_ROLE_PUSH_BUTTON, ATSPI_ROLE_TOGGLE_BUTTON, ATSPI_ROLE_CHECK_BOX };

class LanguagesDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fixture = qEnvironmentVariable("DESKTOP_FIXTURE");
        if (m_fixture.isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        ASSERT_LE(atspi_init(), 1) << "no accessibility bus";
        QDir().mkpath(QStringLiteral(DESKTOP_SCREENSHOT_DIR));
    }

    void TearDown() override { quit(); }

    // Starts the application in language and appearance, its home window shown; its pid.
    qint64 start(const QString &language, const QString &appearance = QStringLiteral("light"))
    {
        quit();
        QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brevix.io/Brevix.conf"), QSettings::IniFormat);
        settings.clear();
        settings.setValue(QStringLiteral("pref.onboarding.completed"), true);
        settings.setValue(QStringLiteral("pref.finderSpaceIntercept"), true);
        settings.setValue(QStringLiteral("pref.appAppearance"), appearance);
        settings.setValue(QStringLiteral("AppleLanguages"), QStringList { language });
        settings.sync();
        m_texts = textsOf(language);
        m_app = std::make_unique<test::SessionProcess>(test::makeTempDir() + QStringLiteral("/brevix.log"), 10000);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BREVIX_TEXT_FIT_CHECK"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        if (geteuid() == 0)
            environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        m_app->setProcessEnvironment(environment);
        m_app->setWorkingDirectory(m_fixture);
        m_app->start(brevix, {});
        if (!QTest::qWaitFor([] { return visibleWindows(QStringLiteral("^Brevix$")).size() == 1; }, 30000 * slowdown))
            return 0;
        // The window is on the bus once its controls are.
        const qint64 pid = m_app->processId();
        if (!QTest::qWaitFor([&] { return walk(pid).size() > 5; }, 10000 * slowdown))
            return 0;
        return pid;
    }

    void quit()
    {
        if (m_app && m_app->isRunning()) {
            m_app->terminate();
            m_app->waitForFinished(10000);
        }
        m_app.reset();
    }

    QString text(const char *id) const { return m_texts.value(QLatin1String(id)); }

    // The application's accessibles once the window holds one named name in one of the roles.
    std::vector<Node> waitForNode(const QString &window, const QString &name, std::initializer_list<AtspiRole> roles) const
    {
        std::vector<Node> nodes;
        (void)QTest::qWaitFor(
            [&] {
                nodes = walk(m_app->processId());
                return find(nodes, window, name, roles) != nullptr;
            },
            10000 * slowdown);
        return nodes;
    }

    QString log() const { return m_app ? m_app->log() : QString(); }

    // The settings window's page titled title: a label of that name outside the sidebar's row of it.
    static const Node *pageHeader(const std::vector<Node> &nodes, const QString &title)
    {
        const Node *row = nullptr;
        for (const Node &node : nodes) {
            if (node.name == title && std::find(rowRoles.begin(), rowRoles.end(), node.role) != rowRoles.end())
                row = &node;
        }
        for (const Node &node : nodes) {
            if (row && node.role == ATSPI_ROLE_LABEL && node.name == title && node.extents.width() > 0 && !row->extents.intersects(node.extents))
                return &node;
        }
        return nullptr;
    }

    std::vector<Node> waitForPage(const QString &title) const
    {
        std::vector<Node> nodes;
        (void)QTest::qWaitFor(
            [&] {
                nodes = walk(m_app->processId());
                return pageHeader(nodes, title) != nullptr;
            },
            10000 * slowdown);
        return nodes;
    }

    // The window titled title, once it shows and has stopped changing.
    QString waitForWindow(const QString &title) const
    {
        QString window;
        if (QTest::qWaitFor([&] { return !(window = visibleWindows(exactTitle(title)).value(0)).isEmpty(); }, 15000 * slowdown)) {
            QImage last;
            (void)QTest::qWaitFor(
                [&] {
                    QTest::qWait(150);
                    QImage now = test::ScreenCapture().window(window);
                    return std::exchange(last, now) == now;
                },
                5000 * slowdown);
        }
        return window;
    }

    void screenshot(const QString &window, const QString &name) const
    {
        test::ScreenCapture().window(window).save(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/languages-") + name + QStringLiteral(".png"));
    }

    // The settings window, opened with its shortcut from the window given.
    QString openSettings(const QString &from) const
    {
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), from });
        xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+comma") });
        return waitForWindow(text("settings.window.title"));
    }

    // The space-bar panel of readme.md over Thunar, or why it did not show.
    std::pair<QString, QString> openPanel() const
    {
        const QString thunarTitle = QDir::cleanPath(m_fixture) + QStringLiteral(" - Thunar");
        // By its title: Thunar also has windows of its own titled "Thunar",
        // and its folder's window may be a while coming back under that title.
        QString thunar;
        (void)QTest::qWaitFor(
            [&] {
                for (const QString &window :
                    xdotool({ QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("Thunar") }).split(u'\n', Qt::SkipEmptyParts)) {
                    if (xdotool({ QStringLiteral("getwindowname"), window }) == thunarTitle)
                        thunar = window;
                }
                return !thunar.isEmpty();
            },
            10000 * slowdown);
        const qint64 pid = qEnvironmentVariableIntValue("DESKTOP_THUNAR_PID");
        if (!platform::FileManagerAccessibility::shared().initialise())
            return { {}, QStringLiteral("no accessibility bus") };
        // The space bar is taken once the application has seen Thunar active; a press before that goes to Thunar.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!thunar.isEmpty() && test::activeWindowTitle() != thunarTitle)
                xdotool({ QStringLiteral("windowactivate"), thunar });
            if (thunar.isEmpty() || !QTest::qWaitFor([&] { return test::activeWindowTitle() == thunarTitle; }, 5000 * slowdown))
                return { {}, QStringLiteral("Thunar (%2, \"%3\", attempt %4) is not the active window but \"%1\"").arg(test::activeWindowTitle(), thunar, thunarTitle).arg(attempt) };
            if (!QTest::qWaitFor([&] { return platform::FileManagerAccessibility::shared().selectFile(pid, thunarTitle, QStringLiteral("readme.md")); },
                    10000 * slowdown))
                return { {}, QStringLiteral("Thunar did not select readme.md") };
            QTest::qWait(500);
            xdotool({ QStringLiteral("key"), QStringLiteral("space") });
            if (QTest::qWaitFor([] { return !visibleWindows(QStringLiteral("^readme\\.md$")).isEmpty(); }, 5000 * slowdown))
                return { waitForWindow(QStringLiteral("readme.md")), {} };
        }
        return { {}, QStringLiteral("no panel after three presses of space") };
    }

    QString m_fixture;
    QHash<QString, QString> m_texts;
    std::unique_ptr<test::SessionProcess> m_app;
};

TEST_F(LanguagesDesktop, EveryWindowShowsItsTextsUncutInEachLanguage)
{
    QStringList cuts;
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ar") }) {
        for (const QString &appearance : { QStringLiteral("light"), QStringLiteral("dark") }) {
            SCOPED_TRACE((language + u' ' + appearance).toStdString());
            const QString run = language + u'-' + appearance;
            const qint64 pid = start(language, appearance);
            ASSERT_NE(pid, 0) << log().toStdString();
            const QString home = visibleWindows(QStringLiteral("^Brevix$")).value(0);
            waitForWindow(QStringLiteral("Brevix"));
            screenshot(home, run + QStringLiteral("-home"));

            const QString settings = openSettings(home);
            ASSERT_FALSE(settings.isEmpty()) << "no settings window titled " << text("settings.window.title").toStdString();
            const std::pair<const char *, const char *> pages[] = { { "settings.space_glim.title", "space" },
                { "settings.default_apps.title", "default-apps" }, { "settings.general.title", "general" } };
            for (const auto &[title, name] : pages) {
                // A loaded machine's bus may refuse an action while the window lays itself out: it is asked again.
                const bool pressed = QTest::qWaitFor(
                    [&] {
                        const std::vector<Node> nodes = waitForNode(text("settings.window.title"), text(title), rowRoles);
                        const Node *row = find(nodes, text("settings.window.title"), text(title), rowRoles);
                        return row && press(*row);
                    },
                    30000 * slowdown);
                ASSERT_TRUE(pressed) << "no sidebar row " << text(title).toStdString();
                EXPECT_TRUE(pageHeader(waitForPage(text(title)), text(title))) << "the page " << text(title).toStdString() << " did not show";
                waitForWindow(text("settings.window.title"));
                screenshot(settings, run + QStringLiteral("-settings-") + QLatin1String(name));
            }
            QProcess::execute(QStringLiteral("wmctrl"), { QStringLiteral("-i"), QStringLiteral("-c"), settings });

            // A text window at its width and at its least.
            QProcess::execute(brevix, { m_fixture + QStringLiteral("/notes.txt") });
            const QString notes = waitForWindow(QStringLiteral("notes.txt"));
            ASSERT_FALSE(notes.isEmpty()) << log().toStdString();
            screenshot(notes, run + QStringLiteral("-text"));
            xdotool({ QStringLiteral("windowsize"), QStringLiteral("--sync"), notes, QStringLiteral("400"), QStringLiteral("400") });
            waitForWindow(QStringLiteral("notes.txt"));
            screenshot(notes, run + QStringLiteral("-text-narrow"));
            QProcess::execute(QStringLiteral("wmctrl"), { QStringLiteral("-i"), QStringLiteral("-c"), notes });

            const auto [panel, why] = openPanel();
            EXPECT_FALSE(panel.isEmpty()) << "the space-bar panel did not show: " << why.toStdString();
            if (!panel.isEmpty()) {
                screenshot(panel, run + QStringLiteral("-panel"));
                xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
            }
            // The check reports a moment after a window lays itself out.
            QTest::qWait(800);
            EXPECT_TRUE(m_app->isRunning()) << log().toStdString();
            for (const QString &line : log().split(u'\n', Qt::SkipEmptyParts)) {
                if (line.startsWith(QLatin1String("brevix: text cut")))
                    cuts << run + QStringLiteral(": ") + line;
            }
            for (const QString &line : test::faultLinesIn(log()))
                ADD_FAILURE() << run.toStdString() << ": " << line.toStdString();
        }
    }
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(u'\n').toStdString();
}

// Every language of the language menu, each started once.
TEST_F(LanguagesDesktop, TheBusNamesTheControlsInTheChosenLanguageAndArabicRunsFromTheRight)
{
    for (const QString &language : offeredInterfaceLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const qint64 pid = start(language);
        ASSERT_NE(pid, 0) << log().toStdString();
        const bool rightToLeft = language == QLatin1String("ar");
        // The language's own words, some of which English's are not ("General" is
        // Spanish too), so that English names cannot pass for them.
        const QHash<QString, QString> english = textsOf(QStringLiteral("en"));
        int differing = 0;
        for (const char *id : { "settings.window.title", "settings.general.title", "action.share", "menu.file" }) {
            EXPECT_FALSE(text(id).isEmpty()) << id;
            differing += text(id) != english.value(QLatin1String(id));
        }
        if (language != QLatin1String("en")) {
            EXPECT_GE(differing, 2);
        }

        // The menu bar of the home window.
        const std::vector<Node> home = waitForNode(QStringLiteral("Brevix"), text("menu.file"), { ATSPI_ROLE_MENU, ATSPI_ROLE_MENU_ITEM });
        EXPECT_TRUE(find(home, QStringLiteral("Brevix"), text("menu.file"), { ATSPI_ROLE_MENU, ATSPI_ROLE_MENU_ITEM }))
            << "no menu " << text("menu.file").toStdString();

        // The settings window by its title, the General page's row and its header.
        const QString settings = openSettings(visibleWindows(QStringLiteral("^Brevix$")).value(0));
        ASSERT_FALSE(settings.isEmpty()) << "no settings window titled " << text("settings.window.title").toStdString();
        std::vector<Node> nodes = waitForNode(text("settings.window.title"), text("settings.general.title"), rowRoles);
        const Node *row = find(nodes, text("settings.window.title"), text("settings.general.title"), rowRoles);
        ASSERT_TRUE(row) << "no sidebar row named " << text("settings.general.title").toStdString();
        ASSERT_TRUE(press(*row));
        nodes = waitForPage(text("settings.general.title"));
        row = find(nodes, text("settings.window.title"), text("settings.general.title"), rowRoles);
        const Node *header = pageHeader(nodes, text("settings.general.title"));
        ASSERT_TRUE(row && header) << "no page header named " << text("settings.general.title").toStdString();
        // The sidebar is on the side a line of the language begins.
        EXPECT_EQ(row->extents.center().x() > header->extents.center().x(), rightToLeft)
            << "sidebar row at x " << row->extents.x() << ", page header at x " << header->extents.x();
        QProcess::execute(QStringLiteral("wmctrl"), { QStringLiteral("-i"), QStringLiteral("-c"), settings });

        // A text window's toolbar: the share button by its name, its row of
        // controls in the order of the language's lines.
        QProcess::execute(brevix, { m_fixture + QStringLiteral("/notes.txt") });
        const QString notes = waitForWindow(QStringLiteral("notes.txt"));
        ASSERT_FALSE(notes.isEmpty()) << log().toStdString();
        nodes = waitForNode(QStringLiteral("notes.txt"), text("action.share"), {});
        const Node *share = find(nodes, QStringLiteral("notes.txt"), text("action.share"));
        ASSERT_TRUE(share) << "no button named " << text("action.share").toStdString();
        std::vector<const Node *> controls;
        for (const Node &node : nodes) {
            if (node.parent == share->parent && node.extents.width() > 0)
                controls.push_back(&node);
        }
        ASSERT_GE(controls.size(), 2u) << "the share button has no siblings";
        EXPECT_EQ(controls.front()->extents.x() > controls.back()->extents.x(), rightToLeft)
            << "first control " << controls.front()->name.toStdString() << " at x " << controls.front()->extents.x() << ", last "
            << controls.back()->name.toStdString() << " at x " << controls.back()->extents.x();
        QProcess::execute(QStringLiteral("wmctrl"), { QStringLiteral("-i"), QStringLiteral("-c"), notes });
        EXPECT_TRUE(m_app->isRunning()) << log().toStdString();
    }
}

} // namespace
} // namespace tolvane
