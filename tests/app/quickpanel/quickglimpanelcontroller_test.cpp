#include "app/quickpanel/quickglimpanelcontroller.h"

#include "app/quickpanel/quickglimpanel.h"
#include "app/session/documentsession.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

class QuickGlimPanelControllerTest : public ::testing::Test
{
protected:
    QuickGlimPanelControllerTest()
    {
        m_dir = makeTempDir();
        for (const char *name : { "a.txt", "b.txt", "c.txt", "notes.txt", "data.bin" })
            writeFile(m_dir + QLatin1Char('/') + QLatin1String(name), "text\n");
        QuickGlimPanelController::Services services;
        services.finder = &finder;
        services.previewer = &previewer;
        services.scheduler = &scheduler;
        services.analytics = analytics.service.get();
        services.isSupported = [](const QUrl &url) { return !url.fileName().endsWith(QLatin1String(".bin")); };
        services.addRecentFile = [this](const QUrl &url) { recent << url.fileName(); };
        services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
        services.watchPanelKeys = [this](bool watch) { watching = watch; };
        controller = std::make_unique<QuickGlimPanelController>(std::move(services));
    }

    QUrl file(const char *name) const { return QUrl::fromLocalFile(m_dir + QLatin1Char('/') + QLatin1String(name)); }

    void select(const char *name) { finder.selection = name ? std::optional(file(name)) : std::nullopt; }

    FakeFinder finder;
    FakePreviewer previewer;
    ManualPanelScheduler scheduler;
    SessionAnalytics analytics;
    QStringList recent;
    bool watching = false;
    std::unique_ptr<QuickGlimPanelController> controller;
    QString m_dir;
};

TEST_F(QuickGlimPanelControllerTest, ShowOpensTheFileSizesThePanelAndRecordsItAtOnce)
{
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    ASSERT_TRUE(controller->panel());
    EXPECT_TRUE(controller->isPanelVisible());
    EXPECT_EQ(controller->mode(), QuickGlimMode::showing(file("notes.txt")));
    EXPECT_EQ(controller->session().fileURL(), file("notes.txt"));
    EXPECT_EQ(controller->panel()->windowTitle(), QStringLiteral("notes.txt"));
    EXPECT_EQ(recent, QStringList { "notes.txt" });
    EXPECT_EQ(controller->panel()->geometry().size(), QSize(780, 540)) << "a text file is a document: min(0.6 W, 780) by min(0.65 H, 540)";
    EXPECT_TRUE(controller->isFollowing());
    EXPECT_TRUE(watching) << "Escape and the arrows are watched while the panel shows";
}

TEST_F(QuickGlimPanelControllerTest, FollowingRecordsOnlyTheFileTheSelectionRestsOn)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    recent.clear();
    for (const char *name : { "a.txt", "b.txt", "c.txt" }) {
        select(name);
        scheduler.advance(QuickGlimPanelController::followIntervalMs);
        EXPECT_EQ(controller->session().fileURL(), file(name));
    }
    EXPECT_TRUE(recent.isEmpty());
    scheduler.advance(QuickGlimPanelController::recentRecordDelayMs);
    EXPECT_EQ(recent, QStringList { "c.txt" });
    EXPECT_EQ(controller->panel()->windowTitle(), QStringLiteral("c.txt"));
}

TEST_F(QuickGlimPanelControllerTest, AnEmptySelectionClosesOnTheSecondTick)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    select(nullptr);
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_TRUE(controller->isPanelVisible()) << "one empty reading is the file manager between two selections";
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_FALSE(controller->isPanelVisible());
    EXPECT_TRUE(controller->mode().is(QuickGlimMode::Case::closed));
    EXPECT_FALSE(controller->isFollowing());
    EXPECT_FALSE(watching);
}

TEST_F(QuickGlimPanelControllerTest, AnotherApplicationInFrontClosesThePanelButThisOneKeepsIt)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    finder.front = { Frontmost::Kind::self, 1 };
    scheduler.advance(QuickGlimPanelController::followIntervalMs * 3);
    EXPECT_TRUE(controller->isPanelVisible());
    finder.front = { Frontmost::Kind::other, 99 };
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_FALSE(controller->isPanelVisible());
}

TEST_F(QuickGlimPanelControllerTest, UnsavedChangesPinThePanelToItsFile)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    controller->session().setHasUnsavedChanges(true);
    controller->show(file("a.txt"), AnalyticsPreviewSource::spaceGlim);
    EXPECT_EQ(controller->session().fileURL(), file("notes.txt"));
    select("b.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_EQ(controller->session().fileURL(), file("notes.txt"));
    controller->dismissPanelPreview();
    EXPECT_TRUE(controller->isPanelVisible());
    controller->session().setHasUnsavedChanges(false);
}

TEST_F(QuickGlimPanelControllerTest, ARenamedFileNeitherClosesNorSwitchesThePanel)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    ASSERT_TRUE(QFile::rename(m_dir + QStringLiteral("/notes.txt"), m_dir + QStringLiteral("/renamed.txt")));
    select(nullptr);
    scheduler.advance(QuickGlimPanelController::followIntervalMs * 3);
    EXPECT_TRUE(controller->isPanelVisible());
    EXPECT_EQ(controller->mode(), QuickGlimMode::showing(file("notes.txt")));
}

TEST_F(QuickGlimPanelControllerTest, AnUnsupportedSelectionGoesToThePreviewerAndASupportedOneComesBack)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    select("data.bin");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_FALSE(controller->isPanelVisible());
    EXPECT_EQ(controller->mode(), QuickGlimMode::handedOff(file("data.bin")));
    EXPECT_EQ(previewer.calls, QStringList { "previewer show data.bin" });
    previewer.visible = true;
    select("a.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_EQ(previewer.calls, (QStringList { "previewer show data.bin", "previewer close" }));
    EXPECT_TRUE(controller->isPanelVisible());
    EXPECT_EQ(controller->mode(), QuickGlimMode::showing(file("a.txt")));
}

TEST_F(QuickGlimPanelControllerTest, AHandOffWhosePreviewerNeverShowsEnds)
{
    controller->enterHandoffState(file("data.bin"), false);
    select("data.bin");
    scheduler.advance(QuickGlimPanelController::handoffUnseenLimitMs + QuickGlimPanelController::followIntervalMs);
    EXPECT_TRUE(controller->mode().is(QuickGlimMode::Case::closed));
    EXPECT_FALSE(controller->isFollowing());
}

TEST_F(QuickGlimPanelControllerTest, PromotionHandsTheFileToAWindowAndClosesThePanel)
{
    QList<QUrl> opened;
    QuickGlimPanelController::Services services;
    services.finder = &finder;
    services.previewer = &previewer;
    services.scheduler = &scheduler;
    services.analytics = analytics.service.get();
    services.isSupported = [](const QUrl &) { return true; };
    services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
    services.openWindow = [&opened](const QUrl &url, bool, AnalyticsPreviewSource) { opened << url; };
    QuickGlimPanelController promoting(std::move(services));
    promoting.show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    const quint64 before = promoting.sessionGeneration();
    promoting.promoteToWindow(true);
    EXPECT_EQ(opened, QList<QUrl> { file("notes.txt") });
    EXPECT_FALSE(promoting.isPanelVisible());
    EXPECT_GT(promoting.sessionGeneration(), before);
    EXPECT_TRUE(promoting.session().fileURL().isEmpty());
}

TEST_F(QuickGlimPanelControllerTest, PromotionSkipsTheQuestionOnlyWhileTheCachedCutoutIsTheSoleChange)
{
    struct Case
    {
        const char *name;
        bool soleCachedChange;
        bool windowShowsFile;
        bool asks;
    };
    const Case cases[] = {
        { "only the cached cut-out", true, false, false },
        { "marks or a crop besides", false, false, true },
        { "a window already shows the file", true, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        dialogs.unsavedAnswers = { DialogProvider::UnsavedAnswer::cancel };
        QList<QUrl> opened;
        QuickGlimPanelController::Services services;
        services.finder = &finder;
        services.previewer = &previewer;
        services.scheduler = &scheduler;
        services.analytics = analytics.service.get();
        services.isSupported = [](const QUrl &) { return true; };
        services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
        services.openWindow = [&opened](const QUrl &url, bool, AnalyticsPreviewSource) { opened << url; };
        services.hasWindow = [&c](const QUrl &) { return c.windowShowsFile; };
        QuickGlimPanelController promoting(std::move(services));
        promoting.show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
        DocumentSession &session = promoting.session();
        session.setHasUnsavedChanges(true);
        session.setImageShowingCutout(true);
        session.setImageCutoutIsSoleCachedChange(c.soleCachedChange);
        promoting.promoteToWindow(false);
        EXPECT_EQ(dialogs.unsavedAsked, c.asks ? 1 : 0);
        EXPECT_EQ(opened.size(), c.asks ? 0 : 1) << "a cancelled question keeps the panel";
        session.setHasUnsavedChanges(false);
    }
}

} // namespace
