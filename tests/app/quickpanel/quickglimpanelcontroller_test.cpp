/*
 * Drives the preview panel's controller through fakes: a test sets the file manager's selection,
 * the frontmost application or the previewer's state, advances a manual scheduler, and reads back
 * the mode, the session and the panel. The controller follows the selection in steps, hands
 * unsupported files to the system previewer after a debounce, and reclaims supported ones by
 * polling until the previewer is gone. Changes to the fakes take effect at the next step or poll,
 * so the order of select() and advance() matters. The last tests use a real bus, real events and
 * worker reads, and wait in real time as well.
 */
#include "app/quickpanel/quickglimpanelcontroller.h"

#include "app/audio/mediaplayback.h"
#include "app/quickpanel/desktopsystempreviewer.h"
#include "app/preview/filepreviewcontent.h"
#include "app/preview/previewrootview.h"
#include "app/quickpanel/quickglimpanel.h"
#include "app/session/documentsession.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "app/image/imagecutoutsessioncache.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QImage>

#include <QDir>
#include <QExposeEvent>
#include <QFile>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// A previewer the bus knows how to start, whose program dies at once, as the
// desktop's previewer does when it cannot start.
const QString dyingPreviewer = QStringLiteral("org.example.DyingPreviewer");

} // namespace

// The order counts: the folder, then the service file, then the bus. With the bus started first,
// the dying previewer might not be known as activatable, and the test that relies on it would stop
// at its isAvailable() assertion.
void tolvaneTestBeforeApplication()
{
    // The private bus reads the services folder under XDG_DATA_HOME when it starts.
    const QString services = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/dbus-1/services");
    QDir().mkpath(services);
    // In the shell $$ is its own process id, so the started program kills itself with a
    // segmentation fault before it can claim the bus name. The caller then gets an error instead
    // of a previewer.
    writeFile(services + QLatin1Char('/') + dyingPreviewer + QStringLiteral(".service"),
        "[D-BUS Service]\nName=" + dyingPreviewer.toUtf8() + "\nExec=/bin/sh -c 'kill -SEGV $$'\n");
    startPrivateSessionBus();
}

namespace {

// Holds one controller wired to fakes that the tests change directly. The services keep plain
// pointers to these members, so the fakes are declared before the controller and outlive it on
// destruction.
class QuickGlimPanelControllerTest : public ::testing::Test
{
protected:
    // Leaves openWindow, hasWindow, releaseMemory and makeContent unset; tests that need one of
    // them build a controller of their own on the same fakes. The files must exist on disk first,
    // since the session opens them for real.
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
        // Support is decided by the name alone: data.bin holds the same text as the other files,
        // yet counts as unsupported and triggers the hand-off.
        services.isSupported = [](const QUrl &url) { return !url.fileName().endsWith(QLatin1String(".bin")); };
        services.addRecentFile = [this](const QUrl &url) { recent << url.fileName(); };
        services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
        services.watchPanelKeys = [this](bool watch) { watching = watch; };
        // Read at the time of the call, so a test can flip the member between two shows of the
        // same controller.
        services.reduceMotion = [this] { return reduceMotion; };
        controller = std::make_unique<QuickGlimPanelController>(std::move(services));
    }

    QUrl file(const char *name) const { return QUrl::fromLocalFile(m_dir + QLatin1Char('/') + QLatin1String(name)); }

    // A null name stands for an empty selection, which the controller treats differently from a
    // selected file it cannot show.
    void select(const char *name) { finder.selection = name ? std::optional(file(name)) : std::nullopt; }

    FakeFinder finder;
    FakePreviewer previewer;
    ManualPanelScheduler scheduler;
    SessionAnalytics analytics;
    // File names in the order they were recorded, duplicates included, so a second record of the
    // same file would be seen.
    QStringList recent;
    // The last value the controller passed to watchPanelKeys; it must fall back to false when the
    // panel closes.
    bool watching = false;
    bool reduceMotion = false;
    std::unique_ptr<QuickGlimPanelController> controller;
    QString m_dir;
};

TEST_F(QuickGlimPanelControllerTest, ShowOpensTheFileSizesThePanelAndRecordsItAtOnce)
{
    // The scheduler is not advanced in this test, so everything checked is done by show() itself,
    // before the first follow step. The recent entry in particular must not wait here, unlike for
    // files reached by following.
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
    // Drops the entry show() made at once for notes.txt, so that what comes next stems from
    // following alone.
    recent.clear();
    for (const char *name : { "a.txt", "b.txt", "c.txt" }) {
        select(name);
        scheduler.advance(QuickGlimPanelController::followIntervalMs);
        EXPECT_EQ(controller->session().fileURL(), file(name));
    }
    // By now a.txt has been left for b.txt and b.txt for c.txt. Their pending records must be
    // dropped at each switch; otherwise passing through a folder with the arrow keys would fill
    // the recent list.
    EXPECT_TRUE(recent.isEmpty());
    scheduler.advance(QuickGlimPanelController::recentRecordDelayMs);
    EXPECT_EQ(recent, QStringList { "c.txt" });
    EXPECT_EQ(controller->panel()->windowTitle(), QStringLiteral("c.txt"));
}

// The file manager may spell the shown file otherwise from one read to the
// next (a dotted path, a trailing slash, the file's text-path link): it is still
// the panel's current item, and the panel neither opens it again nor records it.
TEST_F(QuickGlimPanelControllerTest, AnotherSpellingOfTheShownFileIsTheCurrentItem)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    // Lets any record still due for notes.txt come in before the list is cleared, so an entry
    // found later can only come from the other spellings.
    scheduler.advance(QuickGlimPanelController::recentRecordDelayMs);
    recent.clear();
    // The token identifies one load. Comparing it catches a second opening of the same file, which
    // the URL alone would not reveal.
    const QUuid token = controller->session().loadToken();
    // The folder "sub" is never created, so the second spelling matches only if the path is tidied
    // as text; resolving it through the file system would fail.
    for (const QString &spelling : { m_dir + QStringLiteral("/./notes.txt"), m_dir + QStringLiteral("/sub/../notes.txt"), m_dir + QStringLiteral("//notes.txt/") }) {
        SCOPED_TRACE(spelling.toStdString());
        finder.selection = QUrl::fromLocalFile(spelling);
        scheduler.advance(QuickGlimPanelController::followIntervalMs);
        EXPECT_EQ(controller->session().loadToken(), token) << "not opened again";
    }
    scheduler.advance(QuickGlimPanelController::recentRecordDelayMs);
    EXPECT_TRUE(recent.isEmpty());
    // Shows that following was still running, since a stopped follow would also have left the
    // token unchanged.
    select("a.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_EQ(controller->session().fileURL(), file("a.txt")) << "another file is followed";
}

// The follow step never waits on the file manager: it asks, and acts on the answer when it comes.
TEST_F(QuickGlimPanelControllerTest, FollowingReadsTheSelectionWithoutWaitingOnTheFileManager)
{
    // From here a selection read is queued in pendingReads and answered only by answerReads(),
    // which lets the test look at the state between the question and the answer.
    finder.answersLater = true;
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    select("a.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_EQ(controller->session().fileURL(), file("notes.txt")) << "nothing changes before the answer";
    EXPECT_EQ(finder.pendingReads.size(), 1u);
    finder.answerReads();
    EXPECT_EQ(controller->session().fileURL(), file("a.txt"));
    // The hand-off's last look at the selection is a read of its own too.
    select("data.bin");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    finder.answerReads();
    scheduler.advance(QuickGlimPanelController::handoffDebounceMs);
    // The debounce has run out, but the hand-off still waits for its own reading of the selection.
    // Acting without it could send the previewer a file the user has already left.
    EXPECT_FALSE(controller->mode().is(QuickGlimMode::Case::handedOffToSystemQuickLook));
    finder.answerReads();
    EXPECT_EQ(controller->mode(), QuickGlimMode::handedOff(file("data.bin")));
    // The fake counts the two ways of reading apart: selectionReads for those that wait,
    // laterReads for those answered by a callback. The three expected at least are the step to
    // a.txt, the step to data.bin and the last look before the hand-off.
    EXPECT_EQ(finder.selectionReads, 0) << "no read waited on the file manager";
    EXPECT_GE(finder.laterReads, 3);
    finder.answersLater = false;
}

// While the panel shows the selected file and the file manager announces no
// change, the follow steps act on the last reading and read again only at the
// slow fallback; an announced change or another window is read at the next step.
TEST_F(QuickGlimPanelControllerTest, FollowingReadsAgainOnlyAfterAnAnnouncedChange)
{
    using C = QuickGlimPanelController;
    // The change count is optional, and this gives it a value. The increments below dereference
    // it, so it has to be set before them; each increment announces one change.
    finder.changes = 0;
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    scheduler.advance(C::followIntervalMs);
    const int reads = finder.laterReads;
    ASSERT_GE(reads, 1);
    // One step short of the fallback, the longest stretch over which no new reading may happen.
    scheduler.advance(C::followIntervalMs * (C::followFallbackSteps - 1));
    EXPECT_EQ(finder.laterReads, reads) << "nothing was announced";

    // One reason to read again and the number of steps it may take: one step for anything
    // announced or for another window or process, the full fallback count when nothing gives the
    // change away.
    struct Step
    {
        const char *name;
        const char *selected;
        std::function<void()> announce;
        int steps;
    };
    const Step steps[] = {
        { "an announced change", "a.txt", [this] { ++*finder.changes; }, 1 },
        { "a change nobody announced, by the fallback", "b.txt", [] {}, C::followFallbackSteps },
        { "another window of the file manager", "c.txt", [this] { finder.window += 1; }, 1 },
        { "another file manager process", "notes.txt", [this] { finder.front.pid += 1; }, 1 },
    };
    for (const Step &step : steps) {
        // The first step after a fresh reading reads nothing.
        scheduler.advance(C::followIntervalMs);
        select(step.selected);
        step.announce();
        scheduler.advance(C::followIntervalMs * step.steps);
        EXPECT_EQ(controller->session().fileURL(), file(step.selected)) << step.name;
    }
    // Once the selection is gone the steps read every time, to close on the second empty one.
    select(nullptr);
    // A single announcement covers just the first of the two steps. The second empty reading has
    // to come without one, or the panel would stay up until the fallback.
    ++*finder.changes;
    scheduler.advance(C::followIntervalMs * 2);
    EXPECT_FALSE(controller->isPanelVisible());
}

TEST_F(QuickGlimPanelControllerTest, AnEmptySelectionClosesOnTheSecondTick)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    // Two empty readings in a row are needed to close. Closing at the first would make the panel
    // vanish while the file manager moves from one selection to the next.
    select(nullptr);
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_TRUE(controller->isPanelVisible()) << "one empty reading is the file manager between two selections";
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_FALSE(controller->isPanelVisible());
    EXPECT_TRUE(controller->mode().is(QuickGlimMode::Case::closed));
    // Closing must also end the follow steps and the key watch; a watch left on would keep taking
    // Escape and the arrows after the panel is gone.
    EXPECT_FALSE(controller->isFollowing());
    EXPECT_FALSE(watching);
}

TEST_F(QuickGlimPanelControllerTest, AnotherApplicationInFrontClosesThePanelButThisOneKeepsIt)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    // A click into the panel brings this application to the front. That must not count as leaving
    // the file manager, however many steps pass, while any other application closes the panel at
    // the next step.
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
    // From here three ways of losing the file are tried in turn: another show(), a new selection
    // and a dismissal. None of them may replace or close a session that holds unsaved edits.
    controller->session().setHasUnsavedChanges(true);
    controller->show(file("a.txt"), AnalyticsPreviewSource::spaceGlim);
    EXPECT_EQ(controller->session().fileURL(), file("notes.txt"));
    select("b.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_EQ(controller->session().fileURL(), file("notes.txt"));
    controller->dismissPanelPreview();
    EXPECT_TRUE(controller->isPanelVisible());
    // Leaves nothing unsaved for the controller's teardown.
    controller->session().setHasUnsavedChanges(false);
}

TEST_F(QuickGlimPanelControllerTest, ARenamedFileNeitherClosesNorSwitchesThePanel)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    // The missing file is what sets this apart from the plain empty selection, which closes at the
    // second step. Here three empty steps pass, and the panel keeps its file under the old URL.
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
    // Empties the event log, so that the hand-off found further down is the one this selection
    // causes.
    analytics.takeEvents();
    select("data.bin");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_TRUE(controller->isPanelVisible()) << "the hand-off waits for its debounce";
    EXPECT_TRUE(controller->hasPendingHandoff());
    // The sequence is select, one follow step that arms the hand-off, then the debounce that
    // carries it out. Until then the previewer has not been called.
    scheduler.advance(QuickGlimPanelController::handoffDebounceMs);
    EXPECT_EQ(controller->mode(), QuickGlimMode::handedOff(file("data.bin")));
    EXPECT_EQ(previewer.calls, QStringList { "previewer show data.bin" });
    EXPECT_TRUE(controller->isPanelVisible()) << "the panel stays until the previewer shows the file";
    EXPECT_EQ(controller->session().fileURL(), file("data.bin"));
    // The previewer reports itself visible, and the next follow step hides the panel and empties
    // its session. The mode stays handed off, because the controller goes on following the
    // selection on the previewer's behalf.
    previewer.visible = true;
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_FALSE(controller->isPanelVisible());
    EXPECT_TRUE(controller->session().fileURL().isEmpty());
    EXPECT_EQ(controller->mode(), QuickGlimMode::handedOff(file("data.bin")));
    const QStringList yielded = analytics.takeEvents().filter(QStringLiteral("preview_handoff"));
    ASSERT_EQ(yielded.size(), 1);
    for (const char *part : { "handoff_action=yield_system", "surface=panel", "preview_source=space_glim", "transport=local" })
        EXPECT_TRUE(yielded[0].contains(QLatin1String(part))) << part << " in " << yielded[0].toStdString();

    previewer.visible = true;
    select("a.txt");
    // This step only asks the previewer to close and enters the reclaiming mode. Even when the
    // previewer obeys at once, the panel waits for the first poll, which keeps two previews from
    // being on screen together.
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_EQ(previewer.calls, (QStringList { "previewer show data.bin", "previewer close" }));
    EXPECT_TRUE(controller->mode().is(QuickGlimMode::Case::reclaiming));
    EXPECT_FALSE(controller->isPanelVisible()) << "shown only once a poll finds the previewer gone";
    scheduler.advance(QuickGlimPanelController::reclaimPollMs);
    EXPECT_TRUE(controller->isPanelVisible());
    EXPECT_EQ(controller->mode(), QuickGlimMode::showing(file("a.txt")));
    // The source is replaced on the way back: the file is no longer counted as opened with the
    // space bar but as reclaimed from the system previewer.
    EXPECT_EQ(controller->session().analyticsSource(), AnalyticsPreviewSource::systemReclaim);
    const QStringList reclaimed = analytics.takeEvents().filter(QStringLiteral("preview_handoff"));
    ASSERT_EQ(reclaimed.size(), 1);
    EXPECT_TRUE(reclaimed[0].contains(QLatin1String("handoff_action=reclaim")));
    EXPECT_TRUE(reclaimed[0].contains(QLatin1String("file_kind=text")));
}

TEST_F(QuickGlimPanelControllerTest, ComingBackWithinTheDebounceHidesNothing)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    select("data.bin");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    ASSERT_TRUE(controller->hasPendingHandoff());
    select("notes.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    // Returning to the shown file cancels the armed hand-off. The three further debounce spans
    // make sure no timer was left behind that still fires.
    EXPECT_FALSE(controller->hasPendingHandoff());
    scheduler.advance(QuickGlimPanelController::handoffDebounceMs * 3);
    EXPECT_TRUE(controller->isPanelVisible());
    EXPECT_TRUE(previewer.calls.isEmpty());
}

TEST_F(QuickGlimPanelControllerTest, TheDebouncedHandOffChecksTheFactsAgainWhenItFires)
{
    // One fact that changes between arming the hand-off and its firing. Each must stop it on its
    // own, so the rows share the same start and differ in this change alone.
    struct Row
    {
        const char *label;
        std::function<void()> change;
    };
    const Row rows[] = {
        { "another application came to the front", [this] { finder.front = { Frontmost::Kind::other, 7 }; } },
        { "the selection moved on", [this] { select("c.txt"); } },
        { "unsaved changes", [this] { controller->session().setHasUnsavedChanges(true); } },
        { "no previewer on the bus", [this] { previewer.available = false; } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        // The rows share one controller, so what an earlier row changed is undone first. The
        // unsaved flag has to be cleared before show(), since a session with unsaved changes would
        // refuse the new file.
        controller->session().setHasUnsavedChanges(false);
        finder.front = { Frontmost::Kind::finder, FakeFinder::pid };
        previewer.available = true;
        previewer.calls.clear();
        select("notes.txt");
        controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
        // Arming the hand-off directly, rather than through a follow step, starts the debounce at
        // a known moment, with the change placed between the start and the end.
        controller->scheduleHandoff(file("data.bin"), FakeFinder::pid);
        select("data.bin");
        row.change();
        // The debounce fires before the next follow tick could act on the change.
        scheduler.advance(QuickGlimPanelController::handoffDebounceMs);
        EXPECT_FALSE(previewer.calls.contains(QStringLiteral("previewer show data.bin")));
        EXPECT_FALSE(controller->mode().is(QuickGlimMode::Case::handedOffToSystemQuickLook));
    }
    controller->session().setHasUnsavedChanges(false);
}

TEST_F(QuickGlimPanelControllerTest, AnotherUnsupportedFileDuringTheHandOffIsShownWithoutANewGeneration)
{
    // Enters the hand-off without a panel having been shown. The call itself does not ask the
    // previewer for anything: the single call recorded at the end comes from the follow step.
    controller->enterHandoffState(file("data.bin"), true);
    previewer.visible = true;
    const quint64 generation = controller->sessionGeneration();
    writeFile(m_dir + QStringLiteral("/other.bin"), "x");
    select("other.bin");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_EQ(controller->mode(), QuickGlimMode::handedOff(file("other.bin")));
    // A new file within the same hand-off swaps the URL only. There is no debounce either: one
    // follow step is enough, as no panel has to give way.
    EXPECT_EQ(controller->sessionGeneration(), generation);
    EXPECT_EQ(previewer.calls, QStringList { "previewer show other.bin" });
}

TEST_F(QuickGlimPanelControllerTest, APreviewerThatWillNotCloseKeepsTheHandOffAfterThirteenPolls)
{
    // With refusesClose set the fake stays visible after a close request, so every poll finds it
    // still there and the reclaim runs to its limit.
    controller->enterHandoffState(file("data.bin"), true);
    previewer.visible = true;
    previewer.refusesClose = true;
    select("a.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    ASSERT_TRUE(controller->mode().is(QuickGlimMode::Case::reclaiming));
    EXPECT_EQ(previewer.calls.count(QStringLiteral("previewer close")), 1);
    // Polls are counted from zero, hence the + 1. With the second request at the fourth poll the
    // retry index is 3; this line runs 4 polls, and the next advance runs 13 - 3 - 1 = 9, which
    // makes 13 in all.
    scheduler.advance(QuickGlimPanelController::reclaimPollMs * (QuickGlimPanelController::reclaimRetryPoll + 1));
    EXPECT_EQ(previewer.calls.count(QStringLiteral("previewer close")), 2) << "asked once more at the fourth poll";
    scheduler.advance(QuickGlimPanelController::reclaimPollMs * (QuickGlimPanelController::reclaimPolls - QuickGlimPanelController::reclaimRetryPoll - 1));
    EXPECT_FALSE(controller->isPanelVisible()) << "two previews never show at once";
    // Giving up returns to the hand-off with the file that was wanted, a.txt, and not with the one
    // the previewer was first given.
    EXPECT_EQ(controller->mode(), QuickGlimMode::handedOff(file("a.txt")));
    EXPECT_FALSE(controller->isReclaiming());
}

TEST_F(QuickGlimPanelControllerTest, ASupportedFileSelectedDuringTheReclaimIsTheOneShown)
{
    controller->enterHandoffState(file("data.bin"), true);
    previewer.visible = true;
    previewer.refusesClose = true;
    select("a.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    ASSERT_TRUE(controller->mode().is(QuickGlimMode::Case::reclaiming));
    // The reclaiming mode carries the generation it began with. It is saved here to show that
    // changing the target does not start a second reclaim.
    const quint64 generation = controller->mode().generation;
    select("b.txt");
    // Called directly so that one reading of the selection is taken without moving time, which
    // would also let polls run.
    controller->followFinderSelection(FakeFinder::pid);
    EXPECT_EQ(controller->mode(), QuickGlimMode::reclaiming(file("b.txt"), generation));
    // The previewer goes away late. The next poll must then show b.txt, the target as last
    // updated, and not the a.txt that set off the reclaim.
    previewer.visible = false;
    scheduler.advance(QuickGlimPanelController::reclaimPollMs);
    EXPECT_EQ(controller->mode(), QuickGlimMode::showing(file("b.txt")));
}

TEST_F(QuickGlimPanelControllerTest, SwitchingApplicationsDuringTheReclaimCancelsIt)
{
    controller->enterHandoffState(file("data.bin"), true);
    previewer.visible = true;
    previewer.refusesClose = true;
    select("a.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    ASSERT_TRUE(controller->mode().is(QuickGlimMode::Case::reclaiming));
    // The user has left the file manager, so the reclaim ends in the closed mode within one poll
    // span. Showing the panel now would put it over an application it has nothing to do with.
    finder.front = { Frontmost::Kind::other, 7 };
    scheduler.advance(QuickGlimPanelController::reclaimPollMs);
    EXPECT_TRUE(controller->mode().is(QuickGlimMode::Case::closed));
    EXPECT_FALSE(controller->isFollowing());
    EXPECT_FALSE(controller->isPanelVisible());
}

TEST_F(QuickGlimPanelControllerTest, AnUnsupportedFileDuringTheReclaimGoesBackToThePreviewer)
{
    controller->enterHandoffState(file("data.bin"), true);
    previewer.visible = true;
    previewer.refusesClose = true;
    select("a.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    ASSERT_TRUE(controller->mode().is(QuickGlimMode::Case::reclaiming));
    // Drops the close request of the reclaim, so the list at the end holds just what the change of
    // selection causes.
    previewer.calls.clear();
    writeFile(m_dir + QStringLiteral("/other.bin"), "x");
    select("other.bin");
    controller->followFinderSelection(FakeFinder::pid);
    // The reclaim is dropped at once: no time passes between the selection and this check, so
    // neither a debounce nor a poll is involved.
    EXPECT_EQ(controller->mode(), QuickGlimMode::handedOff(file("other.bin")));
    EXPECT_FALSE(controller->isReclaiming());
    EXPECT_EQ(previewer.calls, QStringList { "previewer show other.bin" });
}

TEST_F(QuickGlimPanelControllerTest, AHandOffWhosePreviewerNeverShowsEnds)
{
    controller->enterHandoffState(file("data.bin"), false);
    select("data.bin");
    // The fake previewer stays invisible by default. The extra follow interval lets one more step
    // fall after the limit. With no panel up to take the file back, the hand-off ends closed.
    scheduler.advance(QuickGlimPanelController::handoffUnseenLimitMs + QuickGlimPanelController::followIntervalMs);
    EXPECT_TRUE(controller->mode().is(QuickGlimMode::Case::closed));
    EXPECT_FALSE(controller->isFollowing());
}

TEST_F(QuickGlimPanelControllerTest, APreviewerThatCannotStartLeavesThePanelOnTheFileAndFollowing)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    select("data.bin");
    scheduler.advance(QuickGlimPanelController::followIntervalMs + QuickGlimPanelController::handoffDebounceMs);
    ASSERT_EQ(controller->mode(), QuickGlimMode::handedOff(file("data.bin")));
    // The fake keeps a failure callback for each show request, and failShow() reports the refusal.
    // The panel is still up at that point, since it leaves only once the previewer is seen.
    ASSERT_EQ(previewer.showFailures.size(), 1u);
    previewer.failShow();
    // The mode goes back to showing although data.bin is unsupported: the panel keeps the file it
    // already holds, so the user is not left with nothing.
    EXPECT_EQ(controller->mode(), QuickGlimMode::showing(file("data.bin")));
    EXPECT_TRUE(controller->isPanelVisible());
    EXPECT_EQ(controller->session().fileURL(), file("data.bin"));
    EXPECT_TRUE(controller->isFollowing());
    // The selection still rests on the refused file. Three steps leave time to arm another
    // hand-off and let it fire, so a controller that forgot the refusal would ask the previewer
    // again.
    scheduler.advance(QuickGlimPanelController::followIntervalMs * 3);
    EXPECT_EQ(previewer.calls, QStringList { "previewer show data.bin" }) << "the file the previewer refused is not offered again";
    select("a.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_EQ(controller->mode(), QuickGlimMode::showing(file("a.txt")));
    EXPECT_EQ(controller->session().fileURL(), file("a.txt"));
    EXPECT_TRUE(controller->isPanelVisible());
}

// While the previewer has not shown the file yet, the panel holds it; how that wait ends.
TEST_F(QuickGlimPanelControllerTest, ThePanelWaitingForThePreviewerEndsWithTheRightFile)
{
    // One way for the wait to end: the change, how long it takes to be noticed, and the file the
    // panel is left with.
    struct Row
    {
        const char *label;
        std::function<void()> change;
        qint64 advance;
        std::optional<const char *> shown; // none: the panel is closed
    };
    const Row rows[] = {
        { "the previewer never shows", [] {}, QuickGlimPanelController::handoffUnseenLimitMs + QuickGlimPanelController::followIntervalMs,
            "data.bin" },
        { "a supported file is selected meanwhile", [this] { select("a.txt"); }, QuickGlimPanelController::followIntervalMs, "a.txt" },
        { "the panel is clicked", [this] { finder.front = { Frontmost::Kind::self, 1 }; }, QuickGlimPanelController::followIntervalMs,
            "data.bin" },
        { "another application comes to the front", [this] { finder.front = { Frontmost::Kind::other, 7 }; },
            QuickGlimPanelController::followIntervalMs, std::nullopt },
        { "the space bar closes the hand-off", [this] { controller->endHandoffState(); }, 0, std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        finder.front = { Frontmost::Kind::finder, FakeFinder::pid };
        // Each row sends a new show request that is never answered, so the callbacks kept from the
        // row before are dropped first.
        previewer.showFailures.clear();
        select("notes.txt");
        controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
        select("data.bin");
        scheduler.advance(QuickGlimPanelController::followIntervalMs + QuickGlimPanelController::handoffDebounceMs);
        // The state under test: the mode is already handed off, but the previewer is not visible
        // yet and the panel still holds the file.
        ASSERT_TRUE(controller->panelAwaitsPreviewer());
        row.change();
        scheduler.advance(row.advance);
        EXPECT_FALSE(controller->panelAwaitsPreviewer());
        if (row.shown) {
            EXPECT_EQ(controller->mode(), QuickGlimMode::showing(file(*row.shown)));
            EXPECT_EQ(controller->session().fileURL(), file(*row.shown));
            EXPECT_TRUE(controller->isPanelVisible());
            EXPECT_TRUE(controller->isFollowing());
        } else {
            EXPECT_TRUE(controller->mode().is(QuickGlimMode::Case::closed));
            EXPECT_FALSE(controller->isPanelVisible());
        }
        // Brings each row back to a closed panel, so that the next show() starts afresh whatever
        // the outcome was.
        controller->closePanel(false);
    }
}

TEST_F(QuickGlimPanelControllerTest, AHandOffStartedWithoutThePanelEndsAtThePreviewersRefusal)
{
    controller->enterHandoffState(file("data.bin"), false);
    select("data.bin");
    // Sends the show request directly, since enterHandoffState() sends none. Unlike the refusal
    // with the panel up, there is no panel to fall back on, so following ends as well.
    controller->handOffToSystemQuickLook(file("data.bin"), FakeFinder::pid);
    ASSERT_EQ(previewer.showFailures.size(), 1u);
    previewer.failShow();
    EXPECT_TRUE(controller->mode().is(QuickGlimMode::Case::closed));
    EXPECT_FALSE(controller->isFollowing());
    EXPECT_FALSE(controller->isPanelVisible());

    // A late answer about an earlier hand-off leaves a newer one alone.
    controller->enterHandoffState(file("data.bin"), false);
    controller->followFinderSelection(FakeFinder::pid);
    previewer.visible = true;
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    ASSERT_TRUE(controller->mode().is(QuickGlimMode::Case::handedOffToSystemQuickLook));
    writeFile(m_dir + QStringLiteral("/other.bin"), "x");
    select("other.bin");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    // Exactly one callback is waiting, the one for the step to other.bin; the refusal above used
    // up the first, and selecting data.bin again asked for nothing new.
    ASSERT_EQ(previewer.showFailures.size(), 1u);
    // The newer hand-off names the same file as the request that fails next, so comparing URLs
    // would not tell the late answer from a current one. It has to be recognised as belonging to
    // the earlier hand-off.
    controller->enterHandoffState(file("other.bin"), true);
    previewer.failShow();
    EXPECT_EQ(controller->mode(), QuickGlimMode::handedOff(file("other.bin")));
}

// The memory a closed file left free goes back to the system once the panel has stayed hidden a while.
TEST_F(QuickGlimPanelControllerTest, APanelThatStaysHiddenHandsFreeMemoryBack)
{
    // Declared before the controller, whose callback refers to it, so it is still there while the
    // controller is torn down.
    int releases = 0;
    QuickGlimPanelController::Services services;
    services.finder = &finder;
    services.previewer = &previewer;
    services.scheduler = &scheduler;
    services.analytics = analytics.service.get();
    services.isSupported = [](const QUrl &) { return true; };
    services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
    services.releaseMemory = [&releases] { ++releases; };
    QuickGlimPanelController releasing(std::move(services));
    // Nothing is selected in this test. With this application in front the follow steps leave the
    // panel open all the same, so it closes only where the test says so.
    finder.front = { Frontmost::Kind::self, 1 };
    releasing.show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    scheduler.advance(QuickGlimPanelController::releaseMemoryDelayMs * 2);
    EXPECT_EQ(releases, 0) << "nothing while the panel shows";
    releasing.closePanel(false);
    scheduler.advance(QuickGlimPanelController::releaseMemoryDelayMs / 2);
    releasing.show(file("a.txt"), AnalyticsPreviewSource::spaceGlim);
    // The first close was half a delay before this show, so its release would fall due within this
    // span. The count stays at 0 only if show() cancelled it.
    scheduler.advance(QuickGlimPanelController::releaseMemoryDelayMs);
    EXPECT_EQ(releases, 0) << "shown again before the delay";
    releasing.closePanel(false);
    scheduler.advance(QuickGlimPanelController::releaseMemoryDelayMs);
    EXPECT_EQ(releases, 1);
    // The release runs once and does not repeat while the panel stays hidden.
    scheduler.advance(QuickGlimPanelController::releaseMemoryDelayMs * 3);
    EXPECT_EQ(releases, 1) << "once per close";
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
    // Promotion has to count as a new session: the generation rises and the panel's session is
    // emptied, as the window now owns the file.
    const quint64 before = promoting.sessionGeneration();
    promoting.promoteToWindow(true);
    EXPECT_EQ(opened, QList<QUrl> { file("notes.txt") });
    EXPECT_FALSE(promoting.isPanelVisible());
    EXPECT_GT(promoting.sessionGeneration(), before);
    EXPECT_TRUE(promoting.session().fileURL().isEmpty());
}

TEST_F(QuickGlimPanelControllerTest, PromotionSkipsTheQuestionOnlyWhileTheCachedCutoutIsTheSoleChange)
{
    // The flags and the expected question. A cut-out that is the sole change and already cached
    // goes to the window without asking, but not when a window for the file exists.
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
        // The scripted answer is cancel, so asking shows in two ways: the dialog is counted and no
        // window opens. The dialogs are made anew for each case, which starts the count at 0.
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
        // The flags are set on a text file's session. That is enough, because the choice whether
        // to ask follows these flags and not the kind of file.
        session.setHasUnsavedChanges(true);
        session.setImageShowingCutout(true);
        session.setImageCutoutIsSoleCachedChange(c.soleCachedChange);
        promoting.promoteToWindow(false);
        EXPECT_EQ(dialogs.unsavedAsked, c.asks ? 1 : 0);
        EXPECT_EQ(opened.size(), c.asks ? 0 : 1) << "a cancelled question keeps the panel";
        // The session is cleared before its controller goes out of scope at the end of the case.
        session.setHasUnsavedChanges(false);
    }
}

} // namespace

namespace {

TEST_F(QuickGlimPanelControllerTest, PromotionLogsTheHandOffAndAnEditingStart)
{
    QList<bool> editing;
    QuickGlimPanelController::Services services;
    services.finder = &finder;
    services.previewer = &previewer;
    services.scheduler = &scheduler;
    services.analytics = analytics.service.get();
    services.isSupported = [](const QUrl &) { return true; };
    services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
    services.openWindow = [&editing](const QUrl &, bool edit, AnalyticsPreviewSource) { editing << edit; };
    QuickGlimPanelController promoting(std::move(services));
    promoting.show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    // Without an editable session a missing edit event further down would say nothing about
    // promotion.
    ASSERT_TRUE(promoting.session().canEdit());
    analytics.takeEvents();
    promoting.promoteToWindow(true);
    EXPECT_EQ(editing, QList<bool> { true });
    const QStringList events = analytics.takeEvents();
    const QStringList handoffs = events.filter(QStringLiteral("preview_handoff"));
    const QStringList features = events.filter(QStringLiteral("feature_used"));
    ASSERT_EQ(handoffs.size(), 1);
    ASSERT_EQ(features.size(), 1);
    for (const char *part : { "handoff_action=promote", "surface=panel", "preview_source=space_glim", "file_kind=text", "transport=local" })
        EXPECT_TRUE(handoffs[0].contains(QLatin1String(part))) << part << " in " << handoffs[0].toStdString();
    for (const char *part : { "feature=edit", "surface=window", "result=started", "file_kind=text" })
        EXPECT_TRUE(features[0].contains(QLatin1String(part))) << part << " in " << features[0].toStdString();
    // The order in the log matters too: the file is handed to the window first, and editing starts
    // there, which is why the second event names the window as its surface.
    EXPECT_LT(events.indexOf(handoffs[0]), events.indexOf(features[0]));
}

TEST_F(QuickGlimPanelControllerTest, ClosingTheKeyPanelHandsTheActivationBackToTheFileManager)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    // The activation goes back only if the panel was the active window and the caller asks for it
    // with true. The three closes try one condition, then the other, then both; just the last one
    // activates the file manager.
    controller->closePanel(true);
    EXPECT_EQ(finder.activations, 0) << "the file manager never lost the activation";

    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    // Makes the panel the active window as far as Qt is concerned, without needing a click or a
    // window manager to do it.
    QApplication::setActiveWindow(controller->panel());
    ASSERT_TRUE(controller->panelIsKeyAndNotSearching());
    controller->closePanel(false);
    EXPECT_EQ(finder.activations, 0);

    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    QApplication::setActiveWindow(controller->panel());
    controller->closePanel(true);
    EXPECT_EQ(finder.activations, 1);
}

} // namespace

namespace {

TEST_F(QuickGlimPanelControllerTest, ANewKindGlidesToItsFrameUnlessMotionIsReduced)
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(m_dir + QStringLiteral("/photo.png")));
    for (const bool reduced : { true, false }) {
        SCOPED_TRACE(reduced ? "reduced motion" : "animations on");
        reduceMotion = reduced;
        select("notes.txt");
        controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
        // In the second pass this also shows that a reopened panel starts at the text size and
        // does not glide there from the photo's frame.
        ASSERT_EQ(controller->panel()->geometry().size(), QSize(780, 540));
        select("photo.png");
        scheduler.advance(QuickGlimPanelController::followIntervalMs);
        ASSERT_EQ(controller->session().fileURL(), file("photo.png"));
        // A 4000 by 3000 photo on 1440 by 900: 772 by 620.
        EXPECT_EQ(controller->panel()->targetFrame().size(), QSize(772, 620));
        EXPECT_EQ(controller->panel()->isAnimatingFrame(), !reduced);
        // With animations on, the target is set at once while the real geometry is still on its
        // way; only with reduced motion are the two equal here.
        EXPECT_EQ(controller->panel()->geometry().size() == QSize(772, 620), reduced) << "a reduced-motion panel jumps";
        controller->closePanel(false);
    }
}

// The resizes the session asks for once the panel shows find it already
// sized and placed for the file: it stays where it mapped, with no glide,
// also on the second and third press.
TEST_F(QuickGlimPanelControllerTest, ThePanelStaysWhereItMappedWhenTheFileItShowsAsksForItsSize)
{
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    ASSERT_TRUE(picture.save(m_dir + QStringLiteral("/picture.png")));
    // The files alternate between kinds with different frames: text takes 780 by 540, while the
    // 800 by 600 picture is scaled by 579 / 600 and takes 772 by 620. A frame kept from the
    // previous press would thus be noticed.
    for (const char *name : { "notes.txt", "picture.png", "a.txt" }) {
        SCOPED_TRACE(name);
        select(name);
        controller->show(file(name), AnalyticsPreviewSource::spaceGlim);
        const QRect mapped = controller->panel()->geometry();
        // Runs what is already due, which includes the resizes the session asked for when it
        // opened the file, without letting any time pass.
        scheduler.advance(0);
        EXPECT_FALSE(controller->panel()->isAnimatingFrame());
        EXPECT_EQ(controller->panel()->targetFrame(), mapped);
        controller->closePanel(false);
    }
}

// A video's size is known once its player has probed it: the panel then fits the picture.
TEST_F(QuickGlimPanelControllerTest, AVideoFitsThePanelOnceItsSizeIsKnown)
{
    reduceMotion = true;
    // The content is no film, so no size can be read from it. The test supplies the facts through
    // setVideo() instead and decides when they become known.
    writeFile(m_dir + QStringLiteral("/clip.mp4"), "not really a film");
    select("clip.mp4");
    controller->show(file("clip.mp4"), AnalyticsPreviewSource::spaceGlim);
    ASSERT_TRUE(controller->panel());
    const std::shared_ptr<MediaPlayback> media = controller->session().media();
    ASSERT_TRUE(media) << "a video gets its player model";
    // No size yet: min(maxW, 720) by min(maxH, 480) + 41, with maxW 840 and maxH 620 - 41.
    EXPECT_EQ(controller->panel()->targetFrame().size(), QSize(720, 521));
    media->setVideo(MediaVideoFacts { QSize(1920, 1080), 25, 10 });
    // The new size reaches the panel through the scheduler, so the frame changes only after this
    // call. The height of 513.5 is rounded to 514.
    scheduler.advance(0);
    // 1920 by 1080 scaled by 840 / 1920: 840 by 472.5, and 41 for the title.
    EXPECT_EQ(controller->panel()->targetFrame().size(), QSize(840, 514));
    media->setVideo(MediaVideoFacts { QSize(480, 640), 25, 10 });
    scheduler.advance(0);
    EXPECT_EQ(controller->panel()->targetFrame().size(), QSize(460, 620)) << "a portrait clip: 480 by 640 shrunk to 434 by 579, at least 460 wide";
}

TEST_F(QuickGlimPanelControllerTest, FindTypedIntoThePanelGoesToTheSession)
{
    select("notes.txt");
    controller->show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    ASSERT_FALSE(controller->session().search()->isPresented());
    QKeyEvent find(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    // Sent to the panel itself and handled before the call returns. It must be accepted, or the
    // key would travel on as if nobody had used it.
    QApplication::sendEvent(controller->panel(), &find);
    EXPECT_TRUE(controller->session().search()->isPresented());
    EXPECT_TRUE(find.isAccepted());
}

} // namespace

namespace {

// Uses a real bus and a real process for the previewer, but the manual scheduler for the
// controller. Follow steps happen only through advance(), while the previewer's failure comes in
// through the event loop that waitUntil() runs.
TEST_F(QuickGlimPanelControllerTest, APreviewerOnTheBusThatDiesAtStartLeavesThePanelUp)
{
    platform::DesktopPreviewer bus(QDBusConnection::sessionBus(), dyingPreviewer);
    // Whether the name can be started is asked on the bus and answered later; isAvailable() means
    // something only once that answer is in.
    ASSERT_TRUE(waitUntil([&] { return bus.hasAnswered(); }));
    ASSERT_TRUE(bus.isAvailable()) << "activatable";
    DesktopSystemPreviewer dying(bus, finder);
    QuickGlimPanelController::Services services;
    services.finder = &finder;
    services.previewer = &dying;
    services.scheduler = &scheduler;
    services.analytics = analytics.service.get();
    services.isSupported = [](const QUrl &url) { return !url.fileName().endsWith(QLatin1String(".bin")); };
    services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
    QuickGlimPanelController panel(std::move(services));

    select("notes.txt");
    panel.show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    select("data.bin");
    scheduler.advance(QuickGlimPanelController::followIntervalMs + QuickGlimPanelController::handoffDebounceMs);
    // The failure cannot have arrived yet, as the event loop has not run since the request. The
    // hand-off is therefore still in place here.
    ASSERT_EQ(panel.mode(), QuickGlimMode::handedOff(file("data.bin")));
    // Up to 20 seconds, since the bus has to start a process and notice its death first.
    EXPECT_TRUE(waitUntil([&] { return !panel.mode().is(QuickGlimMode::Case::handedOffToSystemQuickLook); }, 20000));
    EXPECT_EQ(panel.mode(), QuickGlimMode::showing(file("data.bin")));
    EXPECT_TRUE(panel.isPanelVisible());
    select("a.txt");
    scheduler.advance(QuickGlimPanelController::followIntervalMs);
    EXPECT_TRUE(panel.isPanelVisible()) << "the next file comes into the panel";
    EXPECT_EQ(panel.session().fileURL(), file("a.txt"));
}

} // namespace

namespace {

// What the panel's root view holds at the moment the panel maps.
class ShownContent : public QObject
{
public:
    // Adds one entry for each Show event, before the panel handles it: the file name, with "
    // loading" after it while its text is not in, or a word for a panel without a file's view.
    // Returning false passes the event on, so watching does not change what is shown.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *root = watched->findChild<PreviewRootView *>();
            if (!root)
                held << QStringLiteral("nothing");
            else if (root->showsWelcome())
                held << QStringLiteral("home");
            else if (!root->router() || root->router()->kind() == PreviewViewKind::empty)
                held << QStringLiteral("blank");
            else
                held << root->session().fileURL().fileName() + (root->session().text()->loaded() ? QString() : QStringLiteral(" loading"));
        }
        return false;
    }
    QStringList held;
};

TEST(QuickGlimPanelTest, ThePanelsPaintComesAfterTheLayoutsAskedForBeforeIt)
{
    QuickGlimPanel panel;
    auto *column = new QVBoxLayout(&panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QWidget);
    panel.resize(600, 400);
    panel.show();
    // Lets the first show, layout and paint settle, so the only layout outstanding later is the
    // one each pass asks for.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    // A view built while the window waits for its paint: its layout is only asked for.
    auto *view = new QWidget;
    column->addWidget(view);
    view->show();
    // A paint can start from either event. Both are sent straight to the window, so they overtake
    // the layout request still waiting in the event queue; the panel has to carry that layout out
    // first.
    for (const QEvent::Type type : { QEvent::Expose, QEvent::UpdateRequest }) {
        SCOPED_TRACE(int(type));
        // The heights differ so that each pass has a layout pending; with one height the second
        // would find the view already in place. The view sits at the bottom of the 400 high
        // column, so it is expected at y = 300, then at y = 250.
        view->setFixedHeight(type == QEvent::Expose ? 100 : 150);
        if (type == QEvent::Expose) {
            QExposeEvent expose(QRegion(0, 0, 600, 400));
            QCoreApplication::sendEvent(panel.windowHandle(), &expose);
        } else {
            QEvent update(type);
            QCoreApplication::sendEvent(panel.windowHandle(), &update);
        }
        EXPECT_EQ(view->geometry(), QRect(0, 400 - view->height(), 600, view->height())) << "painted before its layout";
    }
}

// Services for a controller with the real root view as its content, which the map tests need to
// see what the panel holds. The fakes are passed by reference and kept as pointers, so they must
// outlive the controller.
QuickGlimPanelController::Services rootViewServices(FakeFinder &finder, FakePreviewer &previewer, ManualPanelScheduler &scheduler, SessionAnalytics &analytics)
{
    QuickGlimPanelController::Services services;
    services.finder = &finder;
    services.previewer = &previewer;
    services.scheduler = &scheduler;
    services.analytics = analytics.service.get();
    services.isSupported = [](const QUrl &) { return true; };
    services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
    services.makeContent = [](DocumentSession &session, QuickGlimPanelController &owner) {
        // Static because the function passed below returns a reference to it, which may be used
        // long after this lambda has returned.
        static const QuickGlimPanelController::WindowCommands none;
        return QuickGlimPanelController::makeRootView(session, owner, []() -> const QuickGlimPanelController::WindowCommands & { return none; }, nullptr, nullptr);
    };
    return services;
}

// The text is read on a worker: the panel maps once it is in, or after a
// while with the body loading, never before.
TEST_F(QuickGlimPanelControllerTest, AWarmTextFileMapsWithItsText)
{
    QuickGlimPanelController warm(rootViewServices(finder, previewer, scheduler, analytics));
    ShownContent shown;
    for (const char *name : { "a.txt", "b.txt" }) {
        SCOPED_TRACE(name);
        warm.show(file(name), AnalyticsPreviewSource::spaceGlim);
        // The panel exists only after the first show(), and it maps later, once the text is in, so
        // the filter is still in time. Installing it again for the second file adds no second
        // entry, since Qt keeps a filter once per object.
        warm.panel()->installEventFilter(&shown);
        // The scheduler stands still here, so the panel can map only because the text arrived, not
        // because the wait ran out.
        ASSERT_TRUE(waitUntil([&] { return warm.isPanelVisible(); }, 10000));
        warm.closePanel(false);
        // Waits until the close has gone through and the session is empty, so the next file starts
        // from a settled panel.
        waitUntil([&] { return !warm.panel()->isVisible() && warm.session().fileURL().isEmpty(); }, 10000);
    }
    // A read that takes long: the panel maps loading.
    warm.show(file("c.txt"), AnalyticsPreviewSource::spaceGlim);
    // The event loop has not run since show(), so the worker's text cannot have been taken in. The
    // map comes from the time limit alone, hence the entry "c.txt loading".
    scheduler.advance(QuickGlimPanelController::textMapWaitMs);
    EXPECT_TRUE(warm.isPanelVisible());
    EXPECT_EQ(shown.held, (QStringList { "a.txt", "b.txt", "c.txt loading" }));
    // One that closes before it mapped leaves nothing to map.
    warm.closePanel(false);
    // Closed while it still waits to map. Both things that could map it are then let through, the
    // time limit by the scheduler and the text by the real wait, and neither may bring the panel
    // up.
    warm.show(file("notes.txt"), AnalyticsPreviewSource::spaceGlim);
    warm.closePanel(false);
    scheduler.advance(QuickGlimPanelController::textMapWaitMs);
    // Its text comes in meanwhile.
    QTest::qWait(300);
    EXPECT_FALSE(warm.isPanelVisible());
    EXPECT_TRUE(warm.session().fileURL().isEmpty());
    EXPECT_EQ(shown.held.size(), 3);
}

TEST_F(QuickGlimPanelControllerTest, ThePanelMapsWithTheRequestedFilesViewOnly)
{
    QuickGlimPanelController warm(rootViewServices(finder, previewer, scheduler, analytics));
    ShownContent shown;
    const auto settle = [] {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    };
    warm.show(file("a.txt"), AnalyticsPreviewSource::spaceGlim);
    ASSERT_TRUE(waitUntil([&] { return warm.isPanelVisible(); }, 10000));
    // Installed after the first map on purpose: a.txt is not recorded, and the list starts with
    // b.txt.
    warm.panel()->installEventFilter(&shown);
    settle();
    // Closed and settled: the hidden panel went back to its home screen.
    warm.closePanel(false);
    settle();
    warm.show(file("b.txt"), AnalyticsPreviewSource::spaceGlim);
    ASSERT_TRUE(waitUntil([&] { return warm.isPanelVisible(); }, 10000));
    // Closed and shown again at once, before the content took in the close.
    warm.closePanel(false);
    // No events run between the close and this show, so the content has not yet dealt with the
    // close. The panel must wait for the view of c.txt and map neither with b.txt nor with a blank
    // body.
    warm.show(file("c.txt"), AnalyticsPreviewSource::spaceGlim);
    ASSERT_TRUE(waitUntil([&] { return warm.isPanelVisible(); }, 10000));
    settle();
    EXPECT_EQ(shown.held, (QStringList { "b.txt", "c.txt" }));
    warm.closePanel(false);
}

} // namespace
