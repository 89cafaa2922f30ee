/*
 * Drives the window manager end to end on Qt's offscreen screen: documents are opened as real
 * files and the tests then look at the resulting controllers, sessions, window titles and
 * positions. The window manager and its surroundings come from the shared shell fixture, whose
 * settings, scripted answers and recorded calls stand in for the user and the desktop. A test
 * usually sets those first, calls into the manager, then checks both the windows and what was
 * recorded. Work that the manager queues or loads in the background has to be let through before
 * its result is checked, by sending posted events, waiting on a condition or running the event
 * loop.
 */
#include "app/shell/windowmanager.h"
#include "app/onboarding/onboardingview.h"

#include "app/quickpanel/panelframe.h"
#include "app/shell/lastwindowpolicy.h"
#include "app/textviews/textpreviewstate.h"
#include "core/files/pathname.h"
#include "tests/app/shell/shelltestsupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {
namespace {

using test::ShellFixture;

// The manager under test, the preferences, the answers and the recorded calls are inherited from
// ShellFixture; this class adds only a folder to keep files in. GoogleTest builds a new fixture
// object for each test, so no window or preference set on it carries over to the next one.
class WindowManagerTest : public ::testing::Test, public ShellFixture
{
protected:
    // Writes the file before returning its URL, so the result can be opened at once. The name is
    // taken relative to m_dir.
    QUrl file(const QString &name, const QByteArray &text = "text\n") { return test::writeFile(m_dir + QLatin1Char('/') + name, text); }
    QString m_dir = test::makeTempDir();
};

TEST_F(WindowManagerTest, OpeningTheSameFileTwiceShowsOneWindowAndSwitchesToEditing)
{
    const QUrl a = file(QStringLiteral("a.txt"));
    windows->open(a, false, nullptr, AnalyticsPreviewSource::osOpen);
    // No folder named sub is created here, so this spelling matches a.txt only if the dots are
    // resolved in the text of the path: /./sub/../a.txt becomes /a.txt.
    const QUrl spelledOtherwise = QUrl::fromLocalFile(m_dir + QStringLiteral("/./sub/../a.txt"));
    windows->open(spelledOtherwise, true, nullptr, AnalyticsPreviewSource::osOpen);

    ASSERT_EQ(windows->controllers().size(), 1u);
    PreviewWindowController *controller = windows->controllers().front();
    EXPECT_EQ(windows->controller(spelledOtherwise), controller);
    EXPECT_EQ(controller->window()->windowTitle(), QStringLiteral("a.txt"));
    EXPECT_TRUE(controller->session().isEditing());
    // Both opens are noted, and the second one under the plain URL rather than the spelling it was
    // asked for.
    EXPECT_EQ(preferences.recent, (QList<QUrl> { a, a }));

    // Through a linked folder it is the same file, in the same window.
    ASSERT_TRUE(QFile::link(m_dir, m_dir + QStringLiteral("-linked")));
    // Unlike the dotted spelling, this path cannot be matched by tidying its text; the link has to
    // be followed on disk to find that it ends at the same a.txt.
    const QUrl throughLink = QUrl::fromLocalFile(m_dir + QStringLiteral("-linked/a.txt"));
    EXPECT_EQ(windows->controller(throughLink), controller);
    windows->open(throughLink, false, nullptr, AnalyticsPreviewSource::osOpen);
    EXPECT_EQ(windows->controllers().size(), 1u);
}

// The manager has to tell files apart by the bytes of their names. Decoding these names to text
// with replacement characters would make several of them look alike, and they would then share a
// window.
TEST_F(WindowManagerTest, NamesThatAreNotUtf8OpenEachItsOwnFileInItsOwnWindow)
{
    // FF and FE never occur in UTF-8, and C3 opens a two-byte sequence that 28, an ordinary
    // bracket, cannot complete. The last name is valid UTF-8: EF BF BD is the replacement
    // character itself, which a lossy decoding of the first name would also produce, so those two
    // would collide.
    const QByteArray names[] = { "report\xFF.txt", "report\xFE.txt", "report\xC3\x28.txt", "report\xEF\xBF\xBD.txt" };
    const QByteArray folder = QFile::encodeName(m_dir) + '/';
    QList<QUrl> urls;
    for (const QByteArray &name : names) {
        // The files are made with POSIX calls because a QString file name could not carry these
        // bytes. O_EXCL makes the call fail if the name already exists, so two names that fell
        // together on disk would stop the test here.
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        // Each file holds the hex of its own name, so the text shown later proves which file was
        // really read.
        const QByteArray text = name.toHex() + "\n";
        ASSERT_EQ(::write(fd, text.constData(), size_t(text.size())), text.size());
        ::close(fd);
        urls << fileUrlFromNativePath(folder + name);
    }
    for (const QUrl &url : urls)
        windows->open(url, false, nullptr, AnalyticsPreviewSource::osOpen);
    // Opening the first file again must find its window by the same bytes, which is why four
    // windows are expected after five calls.
    windows->open(urls[0], false, nullptr, AnalyticsPreviewSource::osOpen);

    ASSERT_EQ(windows->controllers().size(), 4u);
    for (qsizetype i = 0; i < urls.size(); ++i) {
        SCOPED_TRACE(names[i].toHex().toStdString());
        PreviewWindowController *controller = windows->controller(urls[i]);
        ASSERT_TRUE(controller);
        // The shown URL is compared with the one asked for, since the session may work through a
        // link whose path differs.
        EXPECT_EQ(controller->session().shownFileURL(), urls[i]);
        EXPECT_EQ(controller->window()->windowTitle(), displayName(names[i]));
        EXPECT_FALSE(controller->session().errorMessage());
        // The text is loaded in the background, so its source can be compared only once loaded()
        // holds.
        ASSERT_TRUE(test::waitUntil([&] { return controller->session().text()->loaded(); }));
        EXPECT_EQ(controller->session().text()->source(), QString::fromLatin1(names[i].toHex() + "\n"));
    }
    // A relaunch opens each again by its own bytes, not by its link in the scratch folder.
    QList<QUrl> reopened;
    // Strict parsing takes the stored text as it stands and does not repair faulty percent
    // encoding, so a badly written entry cannot pass as equal.
    for (const QString &text : windows->reopenableDocuments())
        reopened << QUrl(text, QUrl::StrictMode);
    EXPECT_EQ(reopened, urls);
}

// A folder whose name is not UTF-8 shows in a window through its link; an
// item opened from it is its own file, by its bytes, in a window of its own.
TEST_F(WindowManagerTest, AFolderWhoseNameIsNotUtf8OpensItsItemsByTheirBytes)
{
    const QByteArray folder = QFile::encodeName(m_dir) + "/dir\xFE";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    for (const QByteArray &name : { QByteArray("inner.txt"), QByteArray("inner\xFF.txt") }) {
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        // Hex takes two characters for a byte, hence twice the name's length; the nine bytes of
        // inner.txt give 18. No newline is written, and the comparison with the loaded text
        // further down expects none.
        ASSERT_EQ(::write(fd, name.toHex().constData(), size_t(name.size() * 2)), name.size() * 2);
        ::close(fd);
    }
    const QUrl folderUrl = fileUrlFromNativePath(folder);
    windows->open(folderUrl, false, nullptr, AnalyticsPreviewSource::osOpen);
    ASSERT_EQ(windows->controllers().size(), 1u);
    // The reference stays good while more windows open, because the list holds pointers to
    // controllers and this window is not closed during the test.
    const DocumentSession &shown = windows->controllers().front()->session();
    ASSERT_TRUE(shown.fileInfo());
    EXPECT_EQ(shown.fileInfo()->category, FileCategory::folder);
    EXPECT_EQ(shown.shownFileURL(), folderUrl);
    // The title is the visible text dir\xFE, with a real backslash: the byte that cannot be
    // decoded is spelled out rather than replaced.
    EXPECT_EQ(windows->controllers().front()->window()->windowTitle(), QStringLiteral("dir\\xFE"));

    for (const QByteArray &name : { QByteArray("inner.txt"), QByteArray("inner\xFF.txt") }) {
        SCOPED_TRACE(name.toHex().toStdString());
        // As the folder's rows name it: below the folder's link.
        const QUrl row = fileUrlFromNativePath(nativePath(shown.fileURL()) + '/' + name);
        // The row's path runs through the link, yet the window is looked up below under the
        // folder's real bytes. The manager therefore has to translate the path back before it
        // decides which window the item belongs to.
        windows->open(row, false, nullptr, AnalyticsPreviewSource::folder);
        const QUrl own = fileUrlFromNativePath(folder + '/' + name);
        PreviewWindowController *controller = windows->controller(own);
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->session().shownFileURL(), own);
        ASSERT_TRUE(test::waitUntil([&] { return controller->session().text()->loaded(); }));
        EXPECT_EQ(controller->session().text()->source(), QString::fromLatin1(name.toHex()));
    }
    // One window for the folder and one for each of the two items: opening an item does not take
    // over the folder's window.
    EXPECT_EQ(windows->controllers().size(), 3u);
}

// A welcome window is a controller whose session has no file. The first document fills it in
// place, so the same controller is still the only one afterwards.
TEST_F(WindowManagerTest, AFileOpensIntoTheEmptyWelcomeWindow)
{
    windows->showHomeWindow();
    ASSERT_EQ(windows->controllers().size(), 1u);
    PreviewWindowController *welcome = windows->controllers().front();
    EXPECT_TRUE(welcome->session().fileURL().isEmpty());
    EXPECT_EQ(welcome->window()->windowTitle(), qtTrId("app.name"));

    const QUrl a = file(QStringLiteral("a.txt"));
    windows->open(a, false, nullptr, AnalyticsPreviewSource::osOpen);
    ASSERT_EQ(windows->controllers().size(), 1u);
    EXPECT_EQ(windows->controllers().front(), welcome);
    EXPECT_EQ(welcome->session().fileURL(), a);
    EXPECT_EQ(welcome->window()->windowTitle(), QStringLiteral("a.txt"));
}

// The first window is centred, each next one is moved 22 pixels right and down, and one that would
// leave the screen starts again at the top left corner.
TEST_F(WindowManagerTest, NewWindowsCascadeAndWrapToTheVisibleFrame)
{
    const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(visible, QRect(0, 0, 800, 800)) << "the rows below assume the offscreen screen";
    preferences.windowSize = QSizeF(700, 700);

    // On 800 by 800 a 700 pixel window is centred at (800 - 700) / 2 = 50. The third ends at 94 +
    // 700 = 794 and still fits; a fourth at 116 would end at 816, so it goes to 0, and the cascade
    // carries on from there with 22.
    const QPoint expected[] = { { 50, 50 }, { 72, 72 }, { 94, 94 }, { 0, 0 }, { 22, 22 } };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        windows->open(file(QStringLiteral("f%1.txt").arg(i)), false, nullptr, AnalyticsPreviewSource::osOpen);
        ASSERT_EQ(windows->controllers().size(), size_t(i + 1));
        // New controllers are appended, so the last in the list belongs to the window just opened.
        QWidget *window = windows->controllers().back()->window();
        EXPECT_EQ(window->pos(), expected[i]);
        EXPECT_EQ(window->size(), QSize(700, 700));
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(WindowManagerTest, TheFirstWindowAfterAllClosedIsCentredAgain)
{
    preferences.windowSize = QSizeF(700, 700);
    windows->open(file(QStringLiteral("a.txt")), false, nullptr, AnalyticsPreviewSource::osOpen);
    windows->open(file(QStringLiteral("b.txt")), false, nullptr, AnalyticsPreviewSource::osOpen);
    // Closing a window takes its controller out of the manager's list, so the loop walks a copy;
    // walking the list itself would have it change underneath.
    for (PreviewWindowController *controller : std::vector(windows->controllers()))
        controller->window()->close();
    EXPECT_TRUE(windows->controllers().empty());

    windows->open(file(QStringLiteral("c.txt")), false, nullptr, AnalyticsPreviewSource::osOpen);
    ASSERT_EQ(windows->controllers().size(), 1u);
    // With no window left the cascade starts over. Had it carried on from b.txt at 72, this window
    // would stand at 94.
    EXPECT_EQ(windows->controllers().front()->window()->pos(), QPoint(50, 50));
}

// Three cases are told apart: an active document window gives its own session, an active window
// without a document gives null, and no active window at all falls back to the last one in the
// list.
TEST_F(WindowManagerTest, FrontSessionFollowsTheActiveWindow)
{
    EXPECT_EQ(windows->frontSession(), nullptr);
    windows->open(file(QStringLiteral("a.txt")), false, nullptr, AnalyticsPreviewSource::osOpen);
    windows->open(file(QStringLiteral("b.txt")), false, nullptr, AnalyticsPreviewSource::osOpen);
    PreviewWindowController *first = windows->controllers()[0];
    PreviewWindowController *second = windows->controllers()[1];

    QApplication::setActiveWindow(first->window());
    EXPECT_EQ(windows->frontSession(), &first->session());
    windows->showSettings();
    QApplication::setActiveWindow(windows->settingsWindow());
    EXPECT_EQ(windows->frontSession(), nullptr) << "the settings window has no session";
    QApplication::setActiveWindow(nullptr);
    // The first window was the document window activated most recently, yet the second is
    // expected: the fallback goes by the order of the list, not by past activation.
    EXPECT_EQ(windows->frontSession(), &second->session()) << "without an active window: the last window";
}

TEST_F(WindowManagerTest, QuittingAsksTheWindowsInOrderAndStopsAtTheFirstRefusal)
{
    for (const char *name : { "a.txt", "b.txt", "c.txt" })
        windows->open(file(QString::fromLatin1(name)), false, nullptr, AnalyticsPreviewSource::osOpen);
    windows->controllers()[0]->session().setHasUnsavedChanges(true);
    windows->controllers()[1]->session().setHasUnsavedChanges(true);

    // The replies are scripted in order: yes for a.txt, no for b.txt. The refusal ends the round,
    // so c.txt does not appear among those asked.
    answers = { true, false };
    EXPECT_FALSE(windows->canCloseAllDocuments());
    EXPECT_EQ(asked, (QStringList { QStringLiteral("a.txt"), QStringLiteral("b.txt") }));

    asked.clear();
    // A new attempt starts again from the first window, and a.txt is asked about once more
    // although it agreed before. c.txt is asked too, though it was never marked as changed.
    answers = { true };
    EXPECT_TRUE(windows->canCloseAllDocuments());
    EXPECT_EQ(asked, (QStringList { QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt") }));
}

TEST_F(WindowManagerTest, ClosingAWindowWithUnsavedChangesAsksAndCancelKeepsIt)
{
    windows->open(file(QStringLiteral("a.txt")), false, nullptr, AnalyticsPreviewSource::osOpen);
    PreviewWindowController *controller = windows->controllers().front();
    controller->session().setHasUnsavedChanges(true);

    answers = { false };
    // QWidget::close() returns false when the close event is refused, which is how the cancel
    // shows up here.
    EXPECT_FALSE(controller->window()->close());
    EXPECT_EQ(windows->controllers().size(), 1u);
    EXPECT_TRUE(controller->window()->isVisible());

    answers = { true };
    EXPECT_TRUE(controller->window()->close());
    EXPECT_TRUE(windows->controllers().empty());
    // One question for each attempt to close, and none is skipped because of the earlier answer.
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(WindowManagerTest, TheHomeWindowIsOnboardingUntilItWasCompleted)
{
    preferences.completedOnboarding = false;
    windows->showHomeWindow();
    ASSERT_NE(windows->onboardingController(), nullptr);
    EXPECT_TRUE(windows->controllers().empty());
    EXPECT_EQ(windows->onboardingController()->window()->size(), QSize(780, 540));

    // Dismissed with the close button: completed, and a welcome window instead.
    windows->onboardingController()->window()->close();
    EXPECT_TRUE(preferences.completedOnboarding);
    QCoreApplication::sendPostedEvents();
    // No event loop runs in this test, so queued events are delivered by hand. Deferred deletions
    // need a call of their own, because a plain sendPostedEvents() outside a running loop leaves
    // them queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows->onboardingController(), nullptr);
    ASSERT_EQ(windows->controllers().size(), 1u);
    EXPECT_TRUE(windows->controllers().front()->session().fileURL().isEmpty());
    // The step is still welcome because no other page was visited, and closing the window is
    // reported as dismissed, whereas the finish paths further down report success.
    EXPECT_TRUE(shellEvents().contains(QStringLiteral("event onboarding_completed origin=onboarding result=dismissed space_state=off step_name=welcome")));
}

// In the application's event loop, where a window closing may be the last one:
// the onboarding's close is not, so a policy that would quit leaves the home
// window up.
TEST_F(WindowManagerTest, ClosingTheOnboardingIsNoLastWindowAndLeavesTheHomeWindow)
{
    preferences.completedOnboarding = false;
    int quits = 0;
    // The third callback only counts, so a decision to quit can be seen without ending the test
    // run.
    LastWindowPolicy policy(*qApp, { [] { return false; }, [] { return false; }, [&] { ++quits; } });
    bool homeShown = false;
    QTimer::singleShot(0, qApp, [&] {
        windows->showHomeWindow();
        ASSERT_NE(windows->onboardingController(), nullptr);
        // The delays set the order inside the loop: show at once, close after 50 ms, look after
        // 300 ms. The gap leaves time for the close and the queued work behind it, including any
        // decision to quit.
        QTimer::singleShot(50, qApp, [&] { windows->onboardingController()->window()->close(); });
        QTimer::singleShot(300, qApp, [&] {
            homeShown = windows->controllers().size() == 1 && windows->controllers().front()->window()->isVisible();
            // The exit code is an arbitrary marker. An ordinary quit ends exec() with 0, so
            // getting 42 back shows that the loop ran on until this timer.
            QCoreApplication::exit(42);
        });
    });
    EXPECT_EQ(QCoreApplication::exec(), 42);
    EXPECT_EQ(quits, 0) << "the onboarding's close counted as the last window closing";
    EXPECT_TRUE(homeShown);
    EXPECT_EQ(windows->onboardingController(), nullptr);
    EXPECT_TRUE(preferences.completedOnboarding);
    // This flag belongs to the whole application, not to the fixture, so it is put back to Qt's
    // default for the tests that run after this one in the same process.
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

// An open document outranks onboarding that is still to be done: the home window is then the one
// already there, and neither onboarding nor a welcome window is added.
TEST_F(WindowManagerTest, WithAWindowOpenTheHomeWindowIsThatWindowEvenBeforeOnboarding)
{
    preferences.completedOnboarding = false;
    windows->open(file(QStringLiteral("a.txt")), false, nullptr, AnalyticsPreviewSource::osOpen);
    windows->showHomeWindow();
    EXPECT_EQ(windows->onboardingController(), nullptr);
    EXPECT_EQ(windows->controllers().size(), 1u);
}

// The argument true asks for onboarding whatever the preference says and is reported as
// origin=replay. With the space preview ready, finishing hands over to the file manager, so no
// welcome window follows.
TEST_F(WindowManagerTest, OnboardingFinishedFromTheMenuReportsSuccessAndOpensNoWindowWhenTheFileManagerTakesOver)
{
    windows->isSpacePreviewReady = [] { return true; };
    windows->spaceState = [] { return AnalyticsSpaceState::ready; };
    windows->showOnboarding(true);
    ASSERT_NE(windows->onboardingController(), nullptr);
    // The step is set on the controller directly, without going through the pages; it is the step
    // named in the completion event.
    windows->onboardingController()->stepChanged(OnboardingStep::defaults);
    windows->onboardingController()->finish();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(workspace.calls, QStringList { QStringLiteral("file manager") });
    EXPECT_TRUE(windows->controllers().empty());
    EXPECT_TRUE(shellEvents().contains(QStringLiteral("event onboarding_completed origin=replay result=success space_state=ready step_name=defaults")));
}

TEST_F(WindowManagerTest, TheOnboardingPagesReportTheirStepAndTheirFinishButtonClosesTheWindow)
{
    preferences.completedOnboarding = false;
    windows->showOnboarding(false);
    ASSERT_NE(windows->onboardingController(), nullptr);
    auto *view = windows->onboardingController()->window()->findChild<OnboardingView *>();
    ASSERT_NE(view, nullptr);
    // The callback is replaced after the window is already up, so the expected events hold only if
    // the state is asked for at each report and not remembered from the opening.
    windows->spaceState = [] { return AnalyticsSpaceState::awaiting; };
    view->flow().go(OnboardingStep::defaults);
    EXPECT_EQ(windows->onboardingController()->lastStep(), OnboardingStep::defaults);
    // Each page shown is reported with the space bar's state at that moment.
    EXPECT_TRUE(shellEvents().contains(QStringLiteral("event onboarding_step_viewed origin=onboarding space_state=awaiting step_name=defaults")));
    windows->spaceState = [] { return AnalyticsSpaceState::off; };
    // On the defaults page the primary button finishes the flow. The state has changed to off
    // since that page was reported, and the completion event must carry the new value.
    view->flow().activatePrimary();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(preferences.completedOnboarding);
    EXPECT_EQ(windows->onboardingController(), nullptr);
    EXPECT_TRUE(shellEvents().contains(QStringLiteral("event onboarding_completed origin=onboarding result=success space_state=off step_name=defaults")));
}

TEST_F(WindowManagerTest, AutomaticOnboardingIsNeverShownOnceCompleted)
{
    preferences.completedOnboarding = true;
    windows->showOnboarding(false);
    EXPECT_EQ(windows->onboardingController(), nullptr);
    // The same call with true gets past the completed preference, so onboarding can be shown again
    // on request.
    windows->showOnboarding(true);
    EXPECT_NE(windows->onboardingController(), nullptr);
}

TEST_F(WindowManagerTest, SettingsOpenOnceAndLogEveryShowingWithItsPage)
{
    // Throws away what was logged so far, because the comparison below is for the exact list of
    // events.
    shellEvents();
    windows->showSettings();
    QWidget *settingsWindow = windows->settingsWindow();
    windows->showSettings();
    windows->showSettings(SettingsTab::defaultApps);
    EXPECT_EQ(windows->settingsWindow(), settingsWindow);
    EXPECT_EQ(settingsWindow->size(), QSize(720, 500));
    EXPECT_EQ(settingsWindow->minimumSize(), QSize(620, 440));
    // Three showings of one window give three events. A call without a page counts as
    // space_settings, and the last one also moves the open window to the default apps page.
    EXPECT_EQ(shellEvents(),
        (QStringList { QStringLiteral("event surface_viewed surface=space_settings"), QStringLiteral("event surface_viewed surface=space_settings"),
            QStringLiteral("event surface_viewed surface=defaults") }));
    EXPECT_EQ(windows->settingsNavigation().tab(), SettingsTab::defaultApps);
}

TEST_F(WindowManagerTest, SettingsVisibilityFollowsTheWindow)
{
    windows->showSettings();
    QWidget *settingsWindow = windows->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settingsWindow));
    EXPECT_TRUE(windows->settingsNavigation().isVisible());
    settingsWindow->close();
    EXPECT_FALSE(windows->settingsNavigation().isVisible());
    windows->showSettings();
    // The same widget pointer is used after close(), so closing has to hide the settings window
    // and not destroy it; showing it again brings back the same object.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settingsWindow));
    EXPECT_TRUE(windows->settingsNavigation().isVisible());
}

// The settings window has no menu bar: Ctrl+W reaches the menus' one Close action, and Escape closes it.
TEST_F(WindowManagerTest, CtrlWAndEscapeCloseTheSettingsWindow)
{
    windows->showSettings();
    QWidget *settingsWindow = windows->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settingsWindow));
    // Shortcuts bound to a window fire only while it is active, so it is made active before the
    // key is sent to its native window.
    QApplication::setActiveWindow(settingsWindow);

    QTest::keyClick(settingsWindow->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    // The check is on the recorded command, exactly one, and not on the window. Two enabled
    // actions sharing Ctrl+W in one window would be ambiguous, and Qt would then trigger neither.
    EXPECT_EQ(performed, std::vector<MenuCommand> { MenuCommand::closeWindow });
    const QList<QAction *> actions = settingsWindow->actions();
    EXPECT_EQ(actions, (QList<QAction *> { menuActions->action(MenuCommand::closeWindow), menuActions->action(MenuCommand::quit) }))
        << "the menus' own actions, no second shortcut";

    // Escape is not among the window's actions listed above, so it works without a menu command
    // and its effect is seen on the window itself.
    QTest::keyClick(settingsWindow->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(settingsWindow->isVisible());
    EXPECT_FALSE(windows->settingsNavigation().isVisible());
}

// Ctrl+Q quits from the settings window as from any other.
TEST_F(WindowManagerTest, CtrlQQuitsFromTheSettingsWindow)
{
    windows->showSettings();
    QWidget *settingsWindow = windows->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settingsWindow));
    QApplication::setActiveWindow(settingsWindow);
    QTest::keyClick(settingsWindow->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(performed, std::vector<MenuCommand> { MenuCommand::quit });
}

TEST_F(WindowManagerTest, FilesFromAScratchFolderStayOutOfTheRecentList)
{
    // Passing a preview directory to open() marks the file as temporary: it is left out of the
    // recent files and of the documents to reopen. The session shares ownership, so the directory
    // object lives at least as long as the session holds it.
    auto scratch = std::make_shared<PreviewDirectory>(QUrl::fromLocalFile(m_dir));
    const QUrl entry = test::writeFile(scratch->url().toLocalFile() + QStringLiteral("/entry.txt"), "entry\n");
    windows->open(entry, false, scratch, AnalyticsPreviewSource::archive);
    EXPECT_TRUE(preferences.recent.isEmpty());
    ASSERT_EQ(windows->controllers().size(), 1u);
    EXPECT_EQ(windows->controllers().front()->session().previewDirectory(), scratch);
    EXPECT_TRUE(windows->reopenableDocuments().isEmpty()) << "its folder goes with this process";
}

TEST_F(WindowManagerTest, TheOpenPanelIsModelessOpensTheChosenFileAndLogsACancel)
{
    const QUrl a = file(QStringLiteral("a.txt"));
    const QUrl b = file(QStringLiteral("b.txt"));
    QFileDialog *panel = nullptr;
    // The panel is reachable only through this signal, as showOpenPanel() returns without waiting
    // for a choice. A modal exec() would block the test at that call.
    QObject::connect(windows.get(), &WindowManager::openPanelShown, [&panel](QWidget *shown) { panel = qobject_cast<QFileDialog *>(shown); });
    shellEvents();

    windows->showOpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->windowModality(), Qt::ApplicationModal);
    panel->reject();
    EXPECT_EQ(shellEvents(),
        (QStringList { QStringLiteral("event file_action file_command=open_panel result=requested"),
            QStringLiteral("event file_action file_command=open_panel result=cancelled") }));

    // Cleared so that the next check proves a second panel was announced and does not pass on the
    // pointer to the rejected one.
    panel = nullptr;
    windows->showOpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->selectUrl(b);
    // The finished signal is emitted directly, so the manager's handler runs with the selection
    // made above and the dialog's own accept step is left out. b.txt is chosen although a.txt lies
    // beside it, so opening merely the first file would be noticed.
    Q_EMIT panel->finished(QDialog::Accepted);
    ASSERT_FALSE(windows->controllers().empty());
    EXPECT_EQ(windows->controllers().front()->session().fileURL(), b);
    EXPECT_EQ(windows->controllers().front()->session().analyticsSource(), AnalyticsPreviewSource::panelPicker);
}

} // namespace
} // namespace tolvane
