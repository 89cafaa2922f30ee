// The space bar in a real Thunar under Xvfb, run by tests/support/desktop-session.sh
// (label "desktop"): the interceptor over the real X11 grab and accessibility
// bus, with a quick panel that only records what it is asked to show.

#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/quickglimpanelcontroller.h"
#include "app/quickpanel/x11interceptorplatform.h"
#include "app/quickpanel/desktopsystempreviewer.h"
#include "platform/previewer/desktoppreviewer.h"
#include "platform/atspi/filemanageraccessibility.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "app/session/documentsession.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

QString fixture()
{
    return qEnvironmentVariable("DESKTOP_FIXTURE");
}

QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString activeTitle()
{
    return xdotool({ QStringLiteral("getactivewindow"), QStringLiteral("getwindowname") });
}

class SpaceBarDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        FinderSpaceInterceptor::Services services;
        services.platform = &platform;
        services.control = control;
        services.previewer = systemPreviewer;
        services.scheduler = &QtPanelScheduler::shared();
        services.analytics = analytics.service.get();
        services.guide = &AccessibilityPermissionGuideController::shared();
        services.preference = [this] { return preference; };
        services.setPreference = [this](bool value) { preference = value; };
        interceptor = std::make_unique<FinderSpaceInterceptor>(std::move(services));
        ASSERT_TRUE(QTest::qWaitFor([this] { return platform.isTrustKnown(); }, 5000));
        ASSERT_TRUE(platform.isTrusted()) << "X11, XInput 2.2, XTest and the accessibility bus are all here";
        preference = true;
        interceptor->setEnabled(true);
        ASSERT_TRUE(interceptor->isTapActive());
        const QString thunar = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("Thunar") })
                                   .section(QLatin1Char('\n'), 0, 0);
        ASSERT_FALSE(thunar.isEmpty());
        // A busy machine may lose an activation request: ask again until it holds.
        bool active = false;
        for (int attempt = 0; attempt < 10 && !active; ++attempt) {
            xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), thunar });
            active = QTest::qWaitFor([this] { return platform.frontmost().isFinder(); }, 1000);
        }
        ASSERT_TRUE(active);
        // The window manager hands the keyboard focus over a little after the activation.
        QTest::qWait(500);
        m_folderTitle = QDir::cleanPath(fixture()) + QStringLiteral(" - Thunar");
    }

    bool select(const QString &name)
    {
        const qint64 pid = platform.lastFinderWindow().pid;
        return QTest::qWaitFor(
            [&] {
                platform::FileManagerAccessibility::shared().selectFile(pid, platform.lastFinderWindow().title, name);
                const auto selected = platform.selectedFinderFileURL(pid);
                return selected && selected->fileName() == name;
            },
            5000);
    }

    X11InterceptorPlatform platform;
    FakeQuickPanel panel;
    QuickPanelControl *control = &panel;
    FakePreviewer previewer;
    SystemPreviewer *systemPreviewer = &previewer;
    SessionAnalytics analytics;
    bool preference = false;
    std::unique_ptr<FinderSpaceInterceptor> interceptor;
    QString m_folderTitle;
};

// The real panel controller over the same desktop.
class QuickPanelDesktop : public SpaceBarDesktop
{
protected:
    void SetUp() override
    {
        QuickGlimPanelController::Services services;
        services.finder = &platform;
        services.previewer = systemPreviewer;
        services.scheduler = &QtPanelScheduler::shared();
        services.analytics = analytics.service.get();
        services.isSupported = isQuickPanelSupported;
        services.visibleFrame = [] { return QGuiApplication::primaryScreen()->availableGeometry(); };
        services.makeContent = [](DocumentSession &, QuickGlimPanelController &) -> QWidget * { return new QLabel(QStringLiteral("preview")); };
        services.routeKey = [this](const QKeyEvent &event) { return interceptor && interceptor->routePanelKey(event); };
        services.watchPanelKeys = [this](bool watch) { interceptor->setWatchesPanelKeys(watch); };
        controller = std::make_unique<QuickGlimPanelController>(std::move(services));
        control = controller.get();
        SpaceBarDesktop::SetUp();
    }

    std::unique_ptr<QuickGlimPanelController> controller;
};

TEST_F(QuickPanelDesktop, SpaceShowsThePanelAboveAnActiveThunarAndDownRetitlesIt)
{
    previewer.available = false;
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeTitle() == m_folderTitle; }, 10000)) << activeTitle().toStdString();
    ASSERT_TRUE(select(QStringLiteral("notes.txt")));
    QTest::qWait(300);
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller->isPanelVisible(); }, 3000));
    QTest::qWait(300);
    EXPECT_EQ(activeTitle(), m_folderTitle) << "Thunar keeps the activation";
    EXPECT_FALSE(xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^notes.txt$") }).isEmpty());
    const QString shots = qEnvironmentVariable("DESKTOP_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QProcess::execute(QStringLiteral("import"), { QStringLiteral("-window"), QStringLiteral("root"), shots + QStringLiteral("/quickpanel-over-thunar.png") });
    xdotool({ QStringLiteral("key"), QStringLiteral("Down") });
    QElapsedTimer retitle;
    retitle.start();
    EXPECT_TRUE(QTest::qWaitFor([this] { return controller->panel()->windowTitle() == QStringLiteral("readme.md"); }, 2000));
    EXPECT_LT(retitle.elapsed(), 300) << "the arrow's follow comes 35 ms after it";
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    EXPECT_TRUE(QTest::qWaitFor([this] { return !controller->isPanelVisible(); }, 3000)) << "Escape closes the panel";
}

// The real panel and the real previewer client, over the fake previewer program on the session's bus.
class HandOffDesktop : public QuickPanelDesktop
{
protected:
    void SetUp() override
    {
        if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
        QObject::connect(&fake, &QProcess::readyReadStandardOutput, [this] {
            while (fake.canReadLine())
                fakeCalls << QString::fromUtf8(fake.readLine()).trimmed();
        });
        fake.start(QStringLiteral(FAKE_PREVIEWER), { QStringLiteral("--window") });
        ASSERT_TRUE(QTest::qWaitFor([this] { return fakeCalls.contains(QStringLiteral("ready")); }, 10000));
        client = std::make_unique<platform::DesktopPreviewer>();
        ASSERT_TRUE(QTest::qWaitFor([this] { return client->hasAnswered() && !client->owner().isEmpty(); }, 5000));
        desktopPreviewer = std::make_unique<DesktopSystemPreviewer>(*client, platform);
        systemPreviewer = desktopPreviewer.get();
        QuickPanelDesktop::SetUp();
    }

    void TearDown() override
    {
        if (fake.state() != QProcess::NotRunning) {
            fake.kill();
            fake.waitForFinished();
        }
    }

    QProcess fake;
    QStringList fakeCalls;
    std::unique_ptr<platform::DesktopPreviewer> client;
    std::unique_ptr<DesktopSystemPreviewer> desktopPreviewer;
};

TEST_F(HandOffDesktop, AnUnknownFileGoesToThePreviewerAndASupportedOneComesBack)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeTitle() == m_folderTitle; }, 10000)) << activeTitle().toStdString();
    ASSERT_TRUE(select(QStringLiteral("notes.txt")));
    QTest::qWait(300);
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller->isPanelVisible(); }, 3000));
    // Thunar's row moves as an arrow would move it; the follow step takes it from there.
    ASSERT_TRUE(select(QStringLiteral("data.bin")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fakeCalls.filter(QStringLiteral("ShowFile")).isEmpty(); }, 3000)) << fakeCalls.join(',').toStdString();
    const QStringList shown = fakeCalls.filter(QStringLiteral("ShowFile"));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("data.bin")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral(" x11:"))) << "shown over Thunar's window";
    EXPECT_FALSE(controller->isPanelVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return controller->mode().is(QuickGlimMode::Case::handedOffToSystemQuickLook) && client->isVisible(); }, 3000));
    EXPECT_FALSE(xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^data.bin$") }).isEmpty());
    const QString shots = qEnvironmentVariable("DESKTOP_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QProcess::execute(QStringLiteral("import"), { QStringLiteral("-window"), QStringLiteral("root"), shots + QStringLiteral("/previewer-over-thunar.png") });

    ASSERT_TRUE(select(QStringLiteral("notes.txt")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return fakeCalls.contains(QStringLiteral("Close")); }, 3000)) << fakeCalls.join(',').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return controller->isPanelVisible(); }, 3000)) << "the panel comes back";
    EXPECT_EQ(controller->panel()->windowTitle(), QStringLiteral("notes.txt"));
    EXPECT_EQ(activeTitle(), m_folderTitle);
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    EXPECT_TRUE(QTest::qWaitFor([this] { return !controller->isPanelVisible(); }, 3000));
}

TEST_F(SpaceBarDesktop, SpaceOnATextFileGoesToThePanelAndThunarOpensNothing)
{
    previewer.available = false;
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeTitle() == m_folderTitle; }, 10000)) << activeTitle().toStdString();
    ASSERT_TRUE(select(QStringLiteral("notes.txt")));
    QTest::qWait(300);
    const QString windowsBefore = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".") });
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    EXPECT_TRUE(QTest::qWaitFor([this] { return panel.calls.contains(QStringLiteral("show notes.txt")); }, 3000)) << panel.calls.join(',').toStdString();
    QTest::qWait(800);
    EXPECT_EQ(xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".") }), windowsBefore)
        << "no window opened";
    EXPECT_EQ(activeTitle(), m_folderTitle);
}

TEST_F(SpaceBarDesktop, SpaceReachesThunarWhileTheGuiThreadIsBlocked)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return activeTitle() == m_folderTitle; }, 10000)) << activeTitle().toStdString();
    ASSERT_TRUE(select(QStringLiteral("sub")));
    QTest::qWait(300);
    QProcess::startDetached(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("sleep 0.2; xdotool key space") });
    // The GUI thread does not answer; the grab lets the key go on by itself.
    QThread::msleep(900);
    const QString subTitle = QDir::cleanPath(fixture() + QStringLiteral("/sub")) + QStringLiteral(" - Thunar");
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeTitle() == subTitle; }, 3000)) << activeTitle().toStdString();
    QTest::qWait(200);
    EXPECT_TRUE(panel.calls.filter(QStringLiteral("show")).isEmpty()) << "a late decision starts nothing";
}

TEST_F(SpaceBarDesktop, SpaceStillTypesInTheLocationEntry)
{
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+l") });
    QTest::qWait(300);
    xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("/tmp/a b") });
    QTest::qWait(300);
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c") });
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == QStringLiteral("/tmp/a b"); }, 3000))
        << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(panel.calls.isEmpty());
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
}

} // namespace

namespace {

// The real desktop previewer, activated on the session's bus.
TEST(SushiDesktop, ShowFileOpensAWindowNamedAfterTheFileAndCloseRemovesIt)
{
    if (fixture().isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "runs in tests/support/desktop-session.sh";
    // The bus started before the X server: services it starts learn the display here.
    QDBusMessage environment = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    QMap<QString, QString> variables { { QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY") }, { QStringLiteral("GDK_BACKEND"), QStringLiteral("x11") } };
    if (qEnvironmentVariableIsSet("XAUTHORITY"))
        variables.insert(QStringLiteral("XAUTHORITY"), qEnvironmentVariable("XAUTHORITY"));
    qDBusRegisterMetaType<QMap<QString, QString>>();
    environment << QVariant::fromValue(variables);
    const QDBusMessage updated = QDBusConnection::sessionBus().call(environment);
    ASSERT_EQ(updated.type(), QDBusMessage::ReplyMessage) << updated.errorMessage().toStdString();
    platform::DesktopPreviewer previewer;
    ASSERT_TRUE(QTest::qWaitFor([&] { return previewer.hasAnswered(); }, 5000));
    ASSERT_TRUE(previewer.isAvailable()) << "gnome-sushi is installed (scripts/deps/quickpanel.apt)";
    const auto windowsNamed = [] {
        return xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("notes.txt") });
    };
    previewer.showFile(QUrl::fromLocalFile(fixture() + QStringLiteral("/notes.txt")), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windowsNamed().isEmpty(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return previewer.isVisible(); }, 5000));
    previewer.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowsNamed().isEmpty(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !previewer.isVisible(); }, 5000));
}

} // namespace
