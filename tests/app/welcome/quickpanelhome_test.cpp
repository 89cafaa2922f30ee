// The quick panel's root view without a file: its home screen reads the
// shared models and its buttons reach the window manager's commands.
#include "app/chrome/reducemotion.h"
#include "app/preview/previewrootview.h"
#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/quickglimpanelcontroller.h"
#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "app/welcome/welcomehomemodels.h"
#include "app/welcome/welcomehomeview.h"
#include "core/base/localization.h"
#include "core/ipc/sharedappearancestore.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class QuickPanelHomeTest : public ::testing::Test
{
protected:
    QuickPanelHomeTest()
    {
        installTranslations(*qApp);
        ReduceMotion::shared().setAnimationsEnabled(false);
        DialogProvider::setShared(&dialogs);
        QSettings().clear();
        qputenv("XDG_DATA_HOME", test::makeTempDir().toUtf8());
        store = std::make_unique<SharedAppearanceStore>(PreviewScope::application);
        prefs = std::make_unique<AppPreferences>(*store);

        QuickGlimPanelController::Services panel;
        panel.finder = &finder;
        panel.previewer = &previewer;
        panel.scheduler = &scheduler;
        panel.analytics = analytics.service.get();
        panel.isSupported = [](const QUrl &) { return true; };
        panel.addRecentFile = [](const QUrl &) {};
        panel.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
        controller = std::make_unique<QuickGlimPanelController>(std::move(panel));

        FinderSpaceInterceptor::Services space;
        space.platform = &platform;
        space.control = controller.get();
        space.previewer = &previewer;
        space.scheduler = &scheduler;
        space.analytics = analytics.service.get();
        space.guide = &AccessibilityPermissionGuideController::shared();
        space.preference = [this] { return spacePreference; };
        space.setPreference = [this](bool value) {
            spacePreference = value;
            interceptor->setEnabled(value);
        };
        interceptor = std::make_unique<FinderSpaceInterceptor>(std::move(space));
        // The file manager's list view is there unless a test says otherwise.
        EXPECT_TRUE(platform.answerAccessCheck(true));

        commands.showOpenPanel = [this] { calls << QStringLiteral("open panel"); };
        commands.showSettings = [this](std::optional<SettingsTab> tab) { calls << (tab ? QStringLiteral("settings page") : QStringLiteral("settings")); };
        commands.openFinder = [this] { calls << QStringLiteral("file manager"); };

        models.prefs = prefs.get();
        models.interceptor = interceptor.get();
        models.analytics = analytics.service.get();
        models.sendFeedback = [this] { calls << QStringLiteral("feedback"); };
    }

    ~QuickPanelHomeTest() override
    {
        root.reset();
        controller.reset();
        AccessibilityPermissionGuideController::shared().close();
        interceptor.reset();
        AppPreferences::waitForSettingsWrites();
        prefs.reset();
        store.reset();
        QSettings().clear();
        DialogProvider::setShared(nullptr);
        ReduceMotion::shared().setAnimationsEnabled(true);
    }

    // The panel's root view as the application builds it, shown without a file.
    WelcomeHomeView &makeHome()
    {
        root.reset(static_cast<PreviewRootView *>(QuickGlimPanelController::makeRootView(
            controller->session(), *controller, [this]() -> const QuickGlimPanelController::WindowCommands & { return commands; }, &models, nullptr)));
        root->resize(780, 540);
        root->show();
        settle();
        auto *home = root->findChild<WelcomeHomeView *>();
        EXPECT_TRUE(root->isQuickGlimPanel());
        EXPECT_TRUE(root->showsWelcome());
        return *home;
    }
    static void settle()
    {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }
    QUrl file(const QString &name) { return test::writeFile(m_dir + QLatin1Char('/') + name, "content\n"); }
    // A rebuilt part stays hidden until it is deleted: only what shows counts.
    template<typename T> static QList<T *> shown(const WelcomeHomeView &home, const char *name)
    {
        QList<T *> found;
        for (T *child : home.findChildren<T *>(QLatin1String(name)))
            if (child->isVisibleTo(&home))
                found << child;
        return found;
    }
    static QStringList rowNames(const WelcomeHomeView &home)
    {
        QStringList names;
        for (const QLabel *label : shown<QLabel>(home, "recentName"))
            names << label->text();
        return names;
    }
    static void click(const WelcomeHomeView &home, const char *name)
    {
        const QList<QAbstractButton *> buttons = shown<QAbstractButton>(home, name);
        ASSERT_EQ(buttons.size(), 1) << name;
        buttons.front()->click();
    }

    QString m_dir = test::makeTempDir();
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    test::FakeFinder finder;
    test::FakePreviewer previewer;
    test::ManualPanelScheduler scheduler;
    test::FakeInterceptorPlatform platform;
    bool spacePreference = false;
    std::unique_ptr<SharedAppearanceStore> store;
    std::unique_ptr<AppPreferences> prefs;
    std::unique_ptr<QuickGlimPanelController> controller;
    std::unique_ptr<FinderSpaceInterceptor> interceptor;
    QuickGlimPanelController::WindowCommands commands;
    WelcomeHomeModels models;
    std::unique_ptr<PreviewRootView> root;
    QStringList calls;
};

TEST_F(QuickPanelHomeTest, ThePanelsHomeScreenListsTheRecentFilesAndFollowsTheirChanges)
{
    const QUrl first = file(QStringLiteral("first.txt"));
    const QUrl second = file(QStringLiteral("second.txt"));
    prefs->addRecentFile(first);
    prefs->addRecentFile(second);
    WelcomeHomeView &home = makeHome();
    EXPECT_EQ(home.panel(), WelcomeSidebarPanel::recentFiles);
    EXPECT_EQ(rowNames(home), (QStringList { QStringLiteral("second.txt"), QStringLiteral("first.txt") }));

    // Another window's change of the shared list reaches the panel.
    prefs->removeRecentFile(second);
    settle();
    EXPECT_EQ(rowNames(home), QStringList { QStringLiteral("first.txt") });

    // The clear button clears the shared list while the pointer is over the sidebar.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QCoreApplication::sendEvent(home.sidebar(), &enter);
    analytics.takeEvents();
    click(home, "clearRecentsButton");
    settle();
    EXPECT_TRUE(prefs->recentFileURLs().isEmpty());
    EXPECT_EQ(analytics.takeEvents().filter(QStringLiteral("file_action")),
        QStringList { QStringLiteral("event file_action file_command=clear_recent result=success surface=home") });
    EXPECT_NE(home.panel(), WelcomeSidebarPanel::recentFiles);
}

TEST_F(QuickPanelHomeTest, AHomeScreenOutOfSightReadsTheRecentFilesOnceItShows)
{
    const QUrl first = file(QStringLiteral("first.txt"));
    const QUrl second = file(QStringLiteral("second.txt"));
    prefs->addRecentFile(first);
    WelcomeHomeView &home = makeHome();
    const QPointer<QAbstractButton> primary = home.findChild<QAbstractButton *>(QStringLiteral("stagePrimaryButton"));
    ASSERT_TRUE(primary);
    // Hidden, as in a panel between two presses of the space bar: a new recent file builds nothing.
    root->hide();
    prefs->addRecentFile(second);
    settle();
    EXPECT_TRUE(primary) << "the hidden home screen was rebuilt";
    root->show();
    settle();
    EXPECT_EQ(rowNames(home), (QStringList { QStringLiteral("second.txt"), QStringLiteral("first.txt") }));
}

TEST_F(QuickPanelHomeTest, ARecentRowOpensInThePanelAndAStaleOneLeavesTheList)
{
    const QUrl kept = file(QStringLiteral("kept.txt"));
    const QUrl gone = file(QStringLiteral("gone.txt"));
    prefs->addRecentFile(kept);
    prefs->addRecentFile(gone);
    WelcomeHomeView &home = makeHome();
    const auto rowFor = [&home](const QString &name) -> QAbstractButton * {
        for (auto *row : shown<QAbstractButton>(home, "recentFileRow")) {
            if (row->findChild<QLabel *>(QStringLiteral("recentName"))->text() == name)
                return row;
        }
        return nullptr;
    };
    ASSERT_NE(rowFor(QStringLiteral("gone.txt")), nullptr);
    // Gone just before the click, before the watch on the recent files has told.
    ASSERT_TRUE(QFile::remove(gone.toLocalFile()));
    rowFor(QStringLiteral("gone.txt"))->click();
    settle();
    EXPECT_TRUE(controller->session().fileURL().isEmpty());
    EXPECT_EQ(prefs->recentFileURLs(), QList<QUrl> { kept });
    EXPECT_TRUE(root->showsWelcome());

    analytics.takeEvents();
    ASSERT_NE(rowFor(QStringLiteral("kept.txt")), nullptr);
    rowFor(QStringLiteral("kept.txt"))->click();
    settle();
    EXPECT_EQ(controller->session().fileURL(), kept);
    EXPECT_FALSE(root->showsWelcome());
    const QStringList opened = analytics.takeEvents().filter(QStringLiteral("preview_opened"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().contains(QStringLiteral("preview_source=recent"))) << opened.front().toStdString();
    EXPECT_TRUE(opened.front().contains(QStringLiteral("surface=panel"))) << opened.front().toStdString();
}

TEST_F(QuickPanelHomeTest, TheButtonsReachTheWindowManagerTheFeedbackAndTheSpaceBar)
{
    WelcomeHomeView &home = makeHome();
    analytics.takeEvents();
    ASSERT_FALSE(interceptor->isSpacePreviewReady());
    // Enabling the space bar from the stage, then the stage's file-manager action.
    click(home, "stagePrimaryButton");
    settle();
    ASSERT_TRUE(interceptor->isSpacePreviewReady());
    click(home, "stagePrimaryButton");
    click(home, "openFileButton");
    click(home, "feedbackButton");
    click(home, "settingsButton");
    EXPECT_EQ(calls, (QStringList { QStringLiteral("file manager"), QStringLiteral("open panel"), QStringLiteral("feedback"), QStringLiteral("settings") }));
}

// The checklist's space-bar card offers "Allow" or "Turn on" only once the
// access check answered; while it has not, the card says so and a click
// asks for nothing.
TEST_F(QuickPanelHomeTest, TheSpaceCardWaitsForTheAccessCheck)
{
    platform.setTrusted(true);
    WelcomeHomeView &home = makeHome();
    auto capsule = [&home] {
        const QList<QAbstractButton *> items = shown<QAbstractButton>(home, "spaceSetupItem");
        QStringList texts;
        if (items.size() == 1)
            for (const QLabel *label : items.front()->findChildren<QLabel *>())
                texts << label->text();
        return texts;
    };
    const QString checking = qtTrId("welcome.setup.checking");
    const QString allow = qtTrId("welcome.setup.allow");
    const QString enable = qtTrId("welcome.setup.enable");

    EXPECT_TRUE(capsule().contains(checking)) << capsule().join('|').toStdString();
    EXPECT_FALSE(capsule().contains(enable)) << "the bus answered, the check has not";
    click(home, "spaceSetupItem");
    settle();
    EXPECT_EQ(platform.settingsOpened, 0);
    EXPECT_FALSE(spacePreference);

    ASSERT_TRUE(platform.answerAccessCheck(false));
    settle();
    EXPECT_TRUE(capsule().contains(allow)) << capsule().join('|').toStdString();

    // A refresh that came while the first check was on its way asks again
    // after that no; the trust change makes the second answer stale.
    platform.setTrusted(true);
    ASSERT_TRUE(platform.answerAccessCheck(true));
    while (platform.answerAccessCheck(true)) { }
    settle();
    EXPECT_TRUE(capsule().contains(enable)) << capsule().join('|').toStdString();
    click(home, "spaceSetupItem");
    settle();
    EXPECT_TRUE(spacePreference);
    EXPECT_TRUE(interceptor->isSpacePreviewReady());
}

} // namespace
} // namespace tolvane
