// The real application's home window in a desktop with Thunar, run by
// tests/support/desktop-session.sh (label "desktop"): a file dragged with the
// pointer from Thunar's list view onto the home screen opens in that window.
// The file's row is found on the accessibility bus, since Thunar run as root
// shows a warning bar above the rows.

#include "tests/support/desktopprobe.h"
#include "tests/support/screencapture.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QRect>
#include <QStandardPaths>
#include <QTest>

#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tolvane {
namespace {

using test::visibleWindows;
using test::xdotool;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);
const QString homeTitle = QStringLiteral("^Brevix$");

QString fixture()
{
    return qEnvironmentVariable("DESKTOP_FIXTURE");
}

// An owned reference to an accessibility object.
struct Object
{
    explicit Object(AtspiAccessible *object = nullptr) : get(object) { }
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    Object(Object &&other) noexcept : get(std::exchange(other.get, nullptr)) { }
    ~Object()
    {
        if (get)
            g_object_unref(get);
    }
    explicit operator bool() const { return get != nullptr; }
    AtspiAccessible *get;
};

AtspiRole roleOf(AtspiAccessible *object)
{
    GError *error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    g_clear_error(&error);
    return role;
}

QString nameOf(AtspiAccessible *object)
{
    GError *error = nullptr;
    gchar *name = atspi_accessible_get_name(object, &error);
    g_clear_error(&error);
    QString result = QString::fromUtf8(name);
    g_free(name);
    return result;
}

int childCount(AtspiAccessible *object)
{
    GError *error = nullptr;
    const int count = atspi_accessible_get_child_count(object, &error);
    g_clear_error(&error);
    return std::max(count, 0);
}

Object childAt(AtspiAccessible *object, int index)
{
    GError *error = nullptr;
    Object child(atspi_accessible_get_child_at_index(object, index, &error));
    g_clear_error(&error);
    return child;
}

// A cell of an icon and a text is a container whose children carry the text.
QString cellText(AtspiAccessible *cell)
{
    QString text = nameOf(cell);
    for (int i = 0, count = childCount(cell); text.isEmpty() && i < count && i < 4; ++i) {
        if (Object child = childAt(cell, i))
            text = nameOf(child.get);
    }
    return text;
}

// Depth first, never into a table's thousands of cells.
Object findRole(AtspiAccessible *from, std::initializer_list<AtspiRole> wanted, int depth)
{
    for (int i = 0, count = childCount(from); i < count; ++i) {
        Object child = childAt(from, i);
        if (!child)
            continue;
        const AtspiRole role = roleOf(child.get);
        if (std::find(wanted.begin(), wanted.end(), role) != wanted.end())
            return child;
        if (depth > 0 && role != ATSPI_ROLE_TREE_TABLE && role != ATSPI_ROLE_TABLE) {
            if (Object found = findRole(child.get, wanted, depth - 1))
                return found;
        }
    }
    return Object();
}

// Where the row named name of the list view of process pid is on the screen.
std::optional<QRect> rowOnScreen(qint64 pid, const QString &name)
{
    Object desktop(atspi_get_desktop(0));
    if (!desktop)
        return std::nullopt;
    for (int a = 0, apps = childCount(desktop.get); a < apps; ++a) {
        Object app = childAt(desktop.get, a);
        GError *error = nullptr;
        const guint appPid = app ? atspi_accessible_get_process_id(app.get, &error) : 0;
        g_clear_error(&error);
        if (!app || qint64(appPid) != pid)
            continue;
        // The folder's list, not the side pane's places.
        Object pane = findRole(app.get, { ATSPI_ROLE_DIRECTORY_PANE }, 16);
        Object table = pane ? findRole(pane.get, { ATSPI_ROLE_TREE_TABLE, ATSPI_ROLE_TABLE }, 8) : Object();
        if (!table)
            return std::nullopt;
        AtspiTable *cells = atspi_accessible_get_table_iface(table.get);
        if (!cells)
            return std::nullopt;
        std::optional<QRect> found;
        int nameColumn = 0;
        for (int c = 0, columns = atspi_table_get_n_columns(cells, &error); c < columns && !error; ++c) {
            Object header(atspi_table_get_column_header(cells, c, &error));
            if (header && cellText(header.get) == QLatin1String("Name")) {
                nameColumn = c;
                break;
            }
        }
        g_clear_error(&error);
        for (int row = 0, rows = atspi_table_get_n_rows(cells, &error); row < rows && !error && !found; ++row) {
            Object cell(atspi_table_get_accessible_at(cells, row, nameColumn, &error));
            if (!cell || error || cellText(cell.get) != name)
                continue;
            if (AtspiComponent *component = atspi_accessible_get_component_iface(cell.get)) {
                if (AtspiRect *extents = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
                    if (!error && extents->width > 0 && extents->height > 0)
                        found = QRect(extents->x, extents->y, extents->width, extents->height);
                    g_free(extents);
                }
                g_object_unref(component);
            }
        }
        g_clear_error(&error);
        g_object_unref(cells);
        return found;
    }
    return std::nullopt;
}

class HomeDropDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        ASSERT_LE(atspi_init(), 1) << "no accessibility bus";
        // Settings of this test's own: no onboarding, so the first window is the home window.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/brevix.io");
        ASSERT_TRUE(QDir().mkpath(folder));
        test::writeFile(folder + QStringLiteral("/Brevix.conf"), "[General]\npref.onboarding.completed=true\n");
        QDir().mkpath(QStringLiteral(DESKTOP_SCREENSHOT_DIR));
    }

    QString log() const { return m_application.log(); }

    test::SessionProcess m_application { test::makeTempDir() + QStringLiteral("/brevix.log") };
};

TEST_F(HomeDropDesktop, AFileDraggedFromThunarOntoTheHomeScreenOpensInThatWindow)
{
    m_application.setWorkingDirectory(fixture());
    m_application.start(brevix, {});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows(homeTitle).size() == 1; }, 20000)) << log().toStdString();
    const QString home = visibleWindows(homeTitle).front();
    const QString thunar = test::thunarWindow();
    ASSERT_FALSE(thunar.isEmpty());
    const qint64 thunarPid = xdotool({ QStringLiteral("getwindowpid"), thunar }).toLongLong();

    // Thunar on the left, the home window on the right, side by side.
    xdotool({ QStringLiteral("windowsize"), QStringLiteral("--sync"), thunar, QStringLiteral("520"), QStringLiteral("600") });
    xdotool({ QStringLiteral("windowmove"), QStringLiteral("--sync"), thunar, QStringLiteral("20"), QStringLiteral("60") });
    xdotool({ QStringLiteral("windowmove"), QStringLiteral("--sync"), home, QStringLiteral("550"), QStringLiteral("60") });
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), thunar });
    QTest::qWait(800);
    const QRect target = test::windowGeometry(home);
    ASSERT_GT(target.width(), 0);

    std::optional<QRect> row;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (row = rowOnScreen(thunarPid, QStringLiteral("notes.txt"))).has_value(); }, 10000))
        << "no row for notes.txt on the accessibility bus";
    ASSERT_FALSE(test::windowGeometry(home).intersects(*row)) << "the row lies under the home window";

    // Press on the row's name, move past the drag threshold in steps, hover over the home screen, release.
    const QPoint from(row->left() + std::min(row->width() / 2, 40), row->center().y());
    const QPoint to = target.center();
    QStringList press { QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()), QStringLiteral("sleep"), QStringLiteral("0.2"),
        QStringLiteral("mousedown"), QStringLiteral("1") };
    constexpr int steps = 24;
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        press << QStringLiteral("sleep") << QStringLiteral("0.04") << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y());
    }
    xdotool(press);
    // A few small moves over the target: the drop site answers the motion it was sent last.
    for (int i = 0; i < 4; ++i) {
        xdotool({ QStringLiteral("mousemove"), QString::number(to.x() + (i % 2 ? 6 : -6)), QString::number(to.y()) });
        QTest::qWait(150);
    }
    QTest::qWait(400);
    test::ScreenCapture().saveScreen(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/home-drop-hover.png"));
    xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });

    EXPECT_TRUE(QTest::qWaitFor([] { return visibleWindows(QStringLiteral("^notes\\.txt$")).size() == 1; }, 10000))
        << "the dropped file did not open\n" << log().toStdString();
    EXPECT_TRUE(visibleWindows(homeTitle).isEmpty()) << "the file opens in the home window itself";
    EXPECT_EQ(m_application.state(), QProcess::Running) << log().toStdString();
}

} // namespace
} // namespace tolvane
