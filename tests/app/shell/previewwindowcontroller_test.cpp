/*
 * Opens preview windows, sends them real Qt key events and checks the effect on the session, the
 * preferences and the shared menu actions. The fixture joins GoogleTest with ShellFixture, whose
 * recorders (asked, performed, preferences) tell a test what a window passed on. The path is
 * usually the same: open a file through the window manager, take the newest controller, activate
 * its window, then wait for exposure or for loaded content before sending keys. The waits matter
 * because content arrives only after the open call has returned. One test leaves the recorders
 * aside and works on the process-wide AppPreferences and the settings file behind it.
 */
#include "app/shell/previewwindowcontroller.h"

#include "app/pdf/pdfpreviewstate.h"
#include "app/quickpanel/panelframe.h"
#include "app/session/appreferences.h"
#include "app/shell/shellpreferences.h"
#include "core/ipc/sharedappearancestore.h"
#include "shared-views/textviews/codeview.h"
#include "shared-views/textviews/tableeditor.h"
#include "tests/app/session/heldsettingsfile.h"
#include "tests/app/shell/shelltestsupport.h"
#include "tests/support/pdfsamples.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// GoogleTest builds a new fixture for each test, so the recorders start empty and no window
// carries over: the ShellFixture destructor closes the manager and flushes deferred deletions.
class PreviewWindowControllerTest : public ::testing::Test, public test::ShellFixture
{
protected:
    PreviewWindowController *openWindow(const QByteArray &text = "first line\nsecond line\n")
    {
        // The new controller is picked up as the last entry of controllers(), so nothing else may
        // be opened in between. The returned pointer is borrowed from the manager's list; a test
        // that closes the window should go on to check the list, not the pointer.
        windows->open(test::writeFile(m_dir + QStringLiteral("/notes.txt"), text), false, nullptr, AnalyticsPreviewSource::osOpen);
        PreviewWindowController *controller = windows->controllers().back();
        QApplication::setActiveWindow(controller->window());
        // EXPECT instead of ASSERT, because the ASSERT macros return without a value and so do not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
        return controller;
    }

    QString m_dir = test::makeTempDir();
};

TEST_F(PreviewWindowControllerTest, TheWindowShowsTheFileAndItsTextReadOffTheGuiThread)
{
    PreviewWindowController *controller = openWindow();
    QWidget *root = controller->window()->centralWidget();
    // The view may not exist yet when the window is exposed, so its creation is polled with events
    // running.
    QTRY_VERIFY(root->findChild<CodeView *>() != nullptr);
    CodeView *text = root->findChild<CodeView *>();
    // A second wait is needed: the view can be there before the text has reached it, and a single
    // comparison would race with the load.
    QTRY_COMPARE(text->toPlainText(), QStringLiteral("first line\nsecond line\n"));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(controller->window()->windowTitle(), QStringLiteral("notes.txt"));
    EXPECT_EQ(controller->session().previewWindow(), controller->window());
}

TEST_F(PreviewWindowControllerTest, EditsInTheTextMarkTheDocumentUnsavedAndEscapeThenStaysOpen)
{
    PreviewWindowController *controller = openWindow();
    QTRY_VERIFY(controller->session().text()->loaded());
    controller->session().setEditing(true);
    ASSERT_TRUE(controller->session().isEditing());
    // Editing builds an editable code view in place of the read-only one.
    CodeView *text = controller->window()->centralWidget()->findChild<CodeView *>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->isReadOnly());
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("x"));
    EXPECT_TRUE(controller->session().hasUnsavedChanges());

    // Leaving edit mode must keep the unsaved mark. Escape then reaches the confirmation hook with
    // an empty answers queue, which counts as cancel, so the window stays. Had the mark been lost,
    // the hook would return true and the count would fall from 1 to 0.
    controller->session().setEditing(false);
    QTest::keyClick(controller->window(), Qt::Key_Escape);
    EXPECT_EQ(windows->controllers().size(), 1u) << "unsaved changes keep Escape from closing";
}

TEST_F(PreviewWindowControllerTest, EscapeClosesAWindowWithNothingUnsaved)
{
    PreviewWindowController *controller = openWindow();
    QTest::keyClick(controller->window(), Qt::Key_Escape);
    EXPECT_TRUE(windows->controllers().empty());
    // The hook records the file name before it looks at the unsaved mark, so the one entry proves
    // it was called even though it had nothing to discard.
    EXPECT_EQ(asked, QStringList { QStringLiteral("notes.txt") }) << "closing still asks the session";
}

TEST_F(PreviewWindowControllerTest, ASettledResizeIsRememberedForTheNextWindow)
{
    PreviewWindowController *controller = openWindow();
    // Lets size changes caused by showing the window settle first, so that the resize below is the
    // only one being measured.
    QTest::qWait(PreviewWindow::resizeSettleMs + 100);
    controller->window()->resize(640, 420);
    // No events have run since the resize, so a delayed store cannot have happened yet.
    EXPECT_EQ(preferences.windowSize, std::nullopt) << "stored only once resizing settled";
    QTest::qWait(PreviewWindow::resizeSettleMs + 200);
    EXPECT_EQ(preferences.windowSize, QSizeF(640, 420));

    windows->open(test::writeFile(m_dir + QStringLiteral("/b.txt"), "b"), false, nullptr, AnalyticsPreviewSource::osOpen);
    // Checked without a wait: the stored 640 by 420 has to be applied while the window is being
    // opened, not by a later resize.
    EXPECT_EQ(windows->controllers().back()->window()->size(), QSize(640, 420));
}

TEST_F(PreviewWindowControllerTest, ResizingInFullScreenStoresNothing)
{
    PreviewWindowController *controller = openWindow();
    QTest::qWait(PreviewWindow::resizeSettleMs + 100);
    controller->window()->showFullScreen();
    // Waits longer than the settle time, since a wrongly stored full-screen size would only turn
    // up after it.
    QTest::qWait(PreviewWindow::resizeSettleMs + 200);
    EXPECT_EQ(preferences.windowSize, std::nullopt);
}

// A window resized, and another opened, while the writer waits on the
// settings file: the GUI thread neither writes nor reads the file, and the
// size is there at the next start.
TEST_F(PreviewWindowControllerTest, TheSizeIsKeptInMemoryWhileTheSettingsWriterWaitsAndReadBackAtTheNextStart)
{
    // Hides the fixture's recording preferences of the same name: from here on the real shared
    // object is under test, and shell passes its values to the controllers.
    AppPreferences &preferences = AppPreferences::shared();
    AppShellPreferences shell(preferences);
    // Builds controllers directly, because the fixture's manager is tied to the recording
    // preferences. The caller owns the result; shell is declared earlier and therefore outlives
    // both windows.
    const auto open = [&](const QString &name) {
        return std::make_unique<PreviewWindowController>(
            test::writeFile(m_dir + u'/' + name, "text\n"), false, AnalyticsPreviewSource::osOpen, [] {}, [](std::optional<SettingsTab>) {},
            PreviewSessionHooks {}, shell, *analytics.service);
    };
    // The object is shared by the whole process, so a size left behind by something else must fail
    // here and not blur the later checks.
    ASSERT_EQ(preferences.standaloneWindowSize(), std::nullopt);
    // Finishes earlier writes before the file is taken, so that the next write is the one that has
    // to wait.
    AppPreferences::waitForSettingsWrites();
    test::HeldSettingsFile held;
    ASSERT_TRUE(held.isHeld());
    // An unrelated setting gives the writer something to get stuck on before the window size comes
    // along.
    preferences.setAppearanceMode(AppAppearanceMode::dark);
    // Lets the writer reach the file.
    QThread::msleep(200);

    const auto first = open(QStringLiteral("a.txt"));
    first->window()->show();
    QTest::qWait(PreviewWindow::resizeSettleMs + 100);
    first->window()->resize(700, 500);
    // The resize settles and the size is stored; events run as they would after it.
    QTest::qWait(PreviewWindow::resizeSettleMs + 200);
    const auto second = open(QStringLiteral("b.txt"));
    // Taken while the file is still held, so 700 by 500 can only have come from memory. The
    // comparison waits until after the release.
    const QSize opened = second->window()->size();
    EXPECT_TRUE(held.isHeld()) << "the GUI thread waited for the settings file";
    held.release();

    EXPECT_EQ(preferences.standaloneWindowSize(), QSizeF(700, 500));
    EXPECT_EQ(opened, QSize(700, 500));
    AppPreferences::waitForSettingsWrites();
    // With the writes finished, the value is checked twice: raw through a separate QSettings, then
    // through a second AppPreferences that has to load it.
    EXPECT_EQ(userSizeFromStored(QSettings().value(sizeDefaultsKey(PreviewSizeKind::standalone))), QSizeF(700, 500));
    const AppPreferences next(SharedAppearanceStore::shared());
    EXPECT_EQ(next.standaloneWindowSize(), QSizeF(700, 500)) << "read back at the next start";
}

TEST_F(PreviewWindowControllerTest, OnlyTheActiveWindowTakesItsShortcuts)
{
    PreviewWindowController *first = openWindow();
    windows->open(test::writeFile(m_dir + QStringLiteral("/b.txt"), "b"), false, nullptr, AnalyticsPreviewSource::osOpen);
    QApplication::setActiveWindow(windows->controllers().back()->window());
    // The key goes to the first window while the second is active. Neither has unsaved changes, so
    // a wrongly accepted Escape would close one and leave 1.
    QTest::keyClick(first->window(), Qt::Key_Escape);
    EXPECT_EQ(windows->controllers().size(), 2u);
}

TEST_F(PreviewWindowControllerTest, EveryWindowCarriesAMenuBarOverTheOneSetOfActions)
{
    PreviewWindowController *first = openWindow();
    windows->open(test::writeFile(m_dir + QStringLiteral("/b.txt"), "b"), false, nullptr, AnalyticsPreviewSource::osOpen);
    PreviewWindowController *second = windows->controllers().back();
    ASSERT_NE(first, second);
    // A set keeps an action once however many menus list it: a shared Save gives size 1, a Save
    // per window would give 2.
    QSet<QAction *> saveActions;
    for (PreviewWindowController *controller : { first, second }) {
        QMenuBar *bar = controller->window()->findChild<QMenuBar *>();
        ASSERT_NE(bar, nullptr);
        QStringList titles;
        for (QAction *menu : bar->actions()) {
            titles << menu->text();
            for (QAction *item : menu->menu()->actions()) {
                if (item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S))
                    saveActions.insert(item);
            }
        }
        EXPECT_EQ(titles, (QStringList{ qtTrId("app.name"), qtTrId("menu.file"), qtTrId("menu.edit") }));
    }
    EXPECT_EQ(saveActions.size(), 1);

    // The key sequence reaches the one action of the active window, once.
    QApplication::setActiveWindow(second->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(second->window()));
    // The Shift variant goes first. The exact two-entry list shows that it does not also trigger
    // plain save, and that the second menu bar does not make a command run twice.
    QTest::keyClick(second->window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(second->window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(performed, (std::vector<MenuCommand>{ MenuCommand::saveAs, MenuCommand::save }));
}

TEST_F(PreviewWindowControllerTest, CtrlNAppendsATableRowAndCtrlZTakesItBack)
{
    windows->open(test::writeFile(m_dir + QStringLiteral("/t.csv"), "a,b\n1,2\n3,4\n"), false, nullptr, AnalyticsPreviewSource::osOpen);
    PreviewWindowController *controller = windows->controllers().back();
    QApplication::setActiveWindow(controller->window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    DocumentSession &session = controller->session();
    QTRY_VERIFY(session.text()->loaded());
    session.setEditing(true);
    ASSERT_TRUE(session.isEditing());
    // Session editing is already on; the text is now switched to its formatted mode and asked for
    // an editor. The table editor is polled for, as it may not be there at once.
    session.text()->setEditing(TextEditMode::formatted, session);
    session.text()->makeEditor();
    QTRY_VERIFY(session.text()->tableEditor() != nullptr);
    TableEditor &table = *session.text()->tableEditor();
    const qsizetype rows = table.table().rowCount();
    // An open search with the query "3" is set up so that the test can see the new row close the
    // search and clear the query.
    session.search()->setPresented(true);
    table.setQuery(QStringLiteral("3"));
    // Without a focused widget the keys are handled by the window, not by a text field with an
    // undo of its own.
    if (QWidget *focus = controller->window()->focusWidget())
        focus->clearFocus();

    QTest::keyClick(controller->window(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(table.table().rowCount(), rows + 1);
    EXPECT_FALSE(session.search()->isPresented());
    EXPECT_TRUE(table.query().isEmpty());

    QTest::keyClick(controller->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(table.table().rowCount(), rows);
    QTest::keyClick(controller->window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(table.table().rowCount(), rows + 1);
}

TEST_F(PreviewWindowControllerTest, CtrlZUndoesAPDFStateChangeAndShiftRedoesIt)
{
    windows->open(test::writeFile(m_dir + QStringLiteral("/doc.pdf"), pdfsample::document({})), false, nullptr, AnalyticsPreviewSource::osOpen);
    PreviewWindowController *controller = windows->controllers().back();
    QApplication::setActiveWindow(controller->window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    DocumentSession &session = controller->session();
    // Both the state and its document have to exist before the reference below is taken.
    QTRY_VERIFY(session.pdf() && session.pdf()->document());
    PDFPreviewState &pdf = *session.pdf();
    pdf.setPaper(PDFPaper::sepia);
    // The change is already applied when it is recorded. The first closure is the undo and sets
    // swiss, the second is the redo and sets sepia.
    pdf.undoManager().record([&pdf] { pdf.setPaper(PDFPaper::swiss); }, [&pdf] { pdf.setPaper(PDFPaper::sepia); });
    EXPECT_TRUE(session.hasUnsavedChanges());

    // Keys go to the focused widget: the document view once it shows.
    QTRY_VERIFY(controller->window()->focusWidget() != nullptr);
    QWidget *focus = controller->window()->focusWidget();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pdf.paper(), PDFPaper::swiss);
    // Undoing the only recorded change brings the document back to its saved state, so the unsaved
    // mark goes as well.
    EXPECT_FALSE(session.hasUnsavedChanges());
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pdf.paper(), PDFPaper::sepia);
    // The same undo called directly: false asks for undo, not redo, and the result tells that
    // there was something to undo.
    EXPECT_TRUE(controller->undo(false));
    EXPECT_EQ(pdf.paper(), PDFPaper::swiss);
}

} // namespace
} // namespace tolvane
