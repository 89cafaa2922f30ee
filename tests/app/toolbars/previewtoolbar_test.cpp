/*
 * Builds preview toolbars over real sessions and checks what their numbered arrangements offer,
 * how one is chosen for the room available, and how the rows follow the session. The helpers write
 * a small file, open it and supply stub services; the tests then change the session and look up
 * rows and buttons by arrangement and id. Arrangement 1 is preferred while it fits, and higher
 * numbers serve less room by moving commands into the overflow menu. Some session changes show at
 * once, others only after a flush or a turn of the event loop, so the order of these steps
 * matters.
 */
#include "app/toolbars/previewtoolbar.h"

#include "app/pdf/pdfpreviewstate.h"
#include "app/shell/appmenuactions.h"
#include "app/toolbars/mediapopovers.h"
#include "app/toolbars/toolbargroups.h"
#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include "core/base/localization.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Registered while static objects are built, so before the tests run; the test library owns the
// environment and deletes it. The variable is there only to make the call.
const auto *const translations = ::testing::AddGlobalTestEnvironment(new test::TranslationsEnvironment);

QByteArray pngBytes()
{
    return test::pngBytes(QSize(40, 30), Qt::darkGreen);
}

// Stub services: the default application is a fixed entry, so the open-with button does not depend
// on what is installed on the machine.
PreviewToolbarServices quietServices(bool panel = false)
{
    PreviewToolbarServices services;
    services.isQuickGlimPanel = panel;
    services.defaultApplication = [](const QUrl &) {
        return std::optional(OpenWithApps::Application { QUrl::fromLocalFile(QStringLiteral("/apps/viewer.desktop")), QStringLiteral("Viewer"), QIcon(), true, QString() });
    };
    // The promote closure goes only to a panel, since its presence is what makes the row build its
    // promote button.
    if (panel)
        services.onPromoteToWindow = [] {};
    return services;
}

void openFixture(test::ToolbarSession &fixture, const QString &name)
{
    // Default contents for every name without a branch below. The PDF, video, archive and unknown
    // files hold this table text too, so a difference between their sessions can come only from
    // the name.
    QByteArray content = "a,b,c\n1,2,3\n4,5,6\n";
    if (name.endsWith(QLatin1String(".png")))
        content = pngBytes();
    else if (name.endsWith(QLatin1String(".md")))
        content = "# Title\n\nText.\n";
    const QUrl url = fixture.write(name, content);
    fixture.open(url);
    if (name.endsWith(QLatin1String(".pdf")))
        fixture.session.setPdf(std::make_shared<PDFPreviewState>(url, fixture.session));
    // The image view installs its actions once the image has opened.
    if (name.endsWith(QLatin1String(".png")))
        fixture.session.setOnExportImage([] {});
    // Text is loaded after open returns, so rows built at once could be those of a document still
    // loading.
    if (fixture.session.fileInfo() && fixture.session.fileInfo()->category == FileCategory::text)
        test::waitUntil([&] { return fixture.session.text()->loaded(); });
}

// Gathers ids depth first. A submenu adds its own id as well as those of its items, and the set
// makes an id found in two places count once.
void collect(const ToolbarCommands &commands, QSet<QString> &ids)
{
    for (const ToolbarCommand &command : commands) {
        if (command.kind == ToolbarCommand::Kind::separator)
            continue;
        ids.insert(command.id);
        collect(command.items, ids);
    }
}

// Every command a user reaches in one arrangement: the row's buttons and the overflow menu.
QSet<QString> reachable(PreviewToolbarRow &row)
{
    QSet<QString> ids;
    for (const CommandRow *commands : row.findChildren<CommandRow *>())
        collect(commands->commands(), ids);
    // Adds buttons built outside the command lists; one without an object name cannot be matched
    // and is left out.
    for (const QAbstractButton *button : row.findChildren<QAbstractButton *>()) {
        if (!button->objectName().isEmpty())
            ids.insert(button->objectName());
    }
    collect(row.overflowCommands(), ids);
    return ids;
}

// Eleven files, each run as a window and as a panel, give 22 cases for every test of the
// parameterised suite.
const char *const categoryFiles[] = { "photo.png", "doc.pdf", "table.csv", "notes.md", "page.html", "clip.mp4", "song.mp3", "notes.txt", "a.zip",
    "letter.rtf", "blob.qqq" };

class ToolbarPerCategory : public ::testing::TestWithParam<std::tuple<const char *, bool>>
{
};

TEST_P(ToolbarPerCategory, ANarrowWindowLosesRoomNeverACommand)
{
    const auto [file, panel] = GetParam();
    test::ToolbarSession fixture;
    openFixture(fixture, QString::fromLatin1(file));
    PreviewToolbar toolbar(fixture.session, quietServices(panel));
    toolbar.flush();
    // The widest arrangement is the reference. Only ids missing from a narrower one count as an
    // error; it may well have ids of its own.
    const QSet<QString> widest = reachable(*toolbar.row(1));
    // The edit capsule's segments are the window's, never the panel's.
    for (int arrangement = 2; arrangement <= toolbarArrangementCount; ++arrangement) {
        SCOPED_TRACE(arrangement);
        const QSet<QString> here = reachable(*toolbar.row(arrangement));
        QStringList missing;
        for (const QString &id : widest) {
            if (!here.contains(id))
                missing << id;
        }
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(',')).toStdString();
    }
}

TEST_P(ToolbarPerCategory, TheFirstArrangementThatFitsIsShown)
{
    const auto [file, panel] = GetParam();
    test::ToolbarSession fixture;
    openFixture(fixture, QString::fromLatin1(file));
    PreviewToolbar toolbar(fixture.session, quietServices(panel));
    toolbar.flush();
    int previous = 1;
    // Narrows from 1400 to 400. The deductions add up to 124, so the room offered goes from 1276
    // down to 276.
    for (int width = 1400; width >= 400; width -= 50) {
        SCOPED_TRACE(width);
        // The header's room: its width less insets, spacing and the title's minimum.
        const int room = width - 14 - 14 - 8 - 88;
        toolbar.setAvailableWidth(room);
        const int shown = toolbar.currentArrangement();
        EXPECT_GE(shown, previous);
        previous = shown;
        // The last arrangement is shown when nothing fits, so it alone may be wider than the room.
        if (shown < toolbarArrangementCount) {
            EXPECT_LE(toolbar.arrangementWidth(shown), room);
        }
        // Each arrangement passed over has to be too wide, otherwise the choice was not the first
        // that fits.
        for (int earlier = 1; earlier < shown; ++earlier)
            EXPECT_GT(toolbar.arrangementWidth(earlier), room) << earlier;
        EXPECT_TRUE(toolbar.currentRow()->isVisibleTo(&toolbar));
        EXPECT_EQ(toolbar.sizeHint().width(), toolbar.arrangementWidth(shown));
    }
    // Resizing chooses among measured rows: nothing is built or measured again.
    const int builds = toolbar.buildCount();
    const int measures = toolbar.measureCount();
    // Sweeps 101 rooms from 300 to 1300. Both counts were read after the rows were built and
    // measured once, so a change here would mean that a mere resize does that work again.
    for (int room = 300; room <= 1300; room += 10)
        toolbar.setAvailableWidth(room);
    EXPECT_EQ(toolbar.buildCount(), builds);
    EXPECT_EQ(toolbar.measureCount(), measures);
    // The sweep ends at 1300, which has to be enough room for the widest arrangement of every file
    // in the table.
    EXPECT_EQ(toolbar.currentArrangement(), 1);
}

// Every control of every arrangement is, to the keyboard and to a screen
// reader, a push button, toggle or menu button with a name and a place in the
// Tab order; what is no control (a label, a row's own background) has no
// mouse handling to miss.
TEST_P(ToolbarPerCategory, EveryControlIsANamedButtonInTheTabOrder)
{
    const auto [file, panel] = GetParam();
    test::ToolbarSession fixture;
    openFixture(fixture, QString::fromLatin1(file));
    PreviewToolbar toolbar(fixture.session, quietServices(panel));
    toolbar.flush();
    const QList<QAccessible::Role> buttonRoles { QAccessible::Button, QAccessible::CheckBox, QAccessible::ButtonMenu, QAccessible::ButtonDropDown };
    // Counts what was really checked, so that a filter that skips everything cannot let the test
    // pass.
    int controls = 0;
    for (int arrangement = 1; arrangement <= toolbarArrangementCount; ++arrangement) {
        PreviewToolbarRow &row = *toolbar.row(arrangement);
        for (QWidget *widget : row.findChildren<QWidget *>()) {
            // Measured against the row, not the screen: the toolbar has not been shown, so plain
            // visibility would be false throughout.
            if (!widget->isVisibleTo(&row))
                continue;
            // A button's inner parts are that button; a plain QWidget (a divider,
            // a spacer) and a label take no input; containers hold the controls.
            bool insideButton = false;
            // Climbs to the row; a button anywhere on the way up makes the widget part of that
            // button.
            for (QWidget *up = widget->parentWidget(); up && up != &row; up = up->parentWidget())
                insideButton = insideButton || qobject_cast<QAbstractButton *>(up);
            const bool button = qobject_cast<QAbstractButton *>(widget);
            const bool container = !widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
            // The meta object is compared exactly, so a subclass with its own Q_OBJECT macro is
            // still checked. One without the macro shares QWidget's meta object and is skipped
            // like a plain widget.
            if (insideButton || (!button && (container || widget->metaObject() == &QWidget::staticMetaObject)))
                continue;
            const QString what = QStringLiteral("%1 %2 in arrangement %3")
                                     .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                                     .arg(arrangement);
            SCOPED_TRACE(what.toStdString());
            if (qobject_cast<QLabel *>(widget))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            EXPECT_TRUE(buttonRoles.contains(accessible->role())) << "role " << int(accessible->role());
            EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty());
            // A disabled control still needs a role and a name, but not a place in the Tab order.
            if (widget->isEnabled()) {
                EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus);
            }
            ++controls;
        }
    }
    EXPECT_GT(controls, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ToolbarPerCategory, ::testing::Combine(::testing::ValuesIn(categoryFiles), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<const char *, bool>> &info) {
        std::string name = std::get<0>(info.param);
        // Test names allow only letters, digits and underscores: a.zip as a panel becomes
        // a_zip_panel. The cast is needed because isalnum is undefined for a negative char.
        for (char &c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name + (std::get<1>(info.param) ? "_panel" : "_window");
    });

TEST(PreviewToolbar, PanelRowsHaveTheOpenInWindowButtonAndNoEditCapsule)
{
    test::ToolbarSession fixture;
    ASSERT_TRUE(fixture.openText(QStringLiteral("notes.txt"), "hello\n"));
    // The file can be edited, so a missing edit capsule below comes from the panel and not from
    // the file.
    ASSERT_TRUE(fixture.session.canEdit());
    PreviewToolbar panel(fixture.session, quietServices(true));
    PreviewToolbar window(fixture.session, quietServices(false));
    for (int arrangement = 1; arrangement <= toolbarArrangementCount; ++arrangement) {
        SCOPED_TRACE(arrangement);
        EXPECT_FALSE(panel.row(arrangement)->editCapsule());
        ASSERT_TRUE(panel.row(arrangement)->promoteButton());
        EXPECT_EQ(panel.row(arrangement)->promoteButton()->text(), qtTrId("mode.edit"));
        EXPECT_TRUE(window.row(arrangement)->editCapsule());
        EXPECT_FALSE(window.row(arrangement)->promoteButton());
    }
    // Without a promote closure there is no button.
    PreviewToolbarServices bare = quietServices(true);
    bare.onPromoteToWindow = {};
    PreviewToolbar unpromoted(fixture.session, bare);
    EXPECT_FALSE(unpromoted.row(1)->promoteButton());
}

TEST(PreviewToolbar, SavePillOnlyWhileUnsavedAndItTriggersTheSharedSave)
{
    test::ToolbarSession fixture;
    ASSERT_TRUE(fixture.openText(QStringLiteral("notes.txt"), "hello\n"));
    int saves = 0;
    PreviewToolbarServices services = quietServices();
    services.save = [&] { ++saves; };
    PreviewToolbar toolbar(fixture.session, services);
    // The pill exists in the row from the start and is only hidden, which is why it can appear
    // later without a new build.
    EXPECT_FALSE(toolbar.row(1)->saveButton()->isVisibleTo(toolbar.row(1)));
    const int narrower = toolbar.arrangementWidth(1);
    const int builds = toolbar.buildCount();
    // No flush follows: pill and measured width have to change within this call, and the pill in
    // every arrangement, not just the shown one.
    fixture.session.setHasUnsavedChanges(true);
    for (int arrangement = 1; arrangement <= toolbarArrangementCount; ++arrangement)
        EXPECT_TRUE(toolbar.row(arrangement)->saveButton()->isVisibleTo(toolbar.row(arrangement))) << arrangement;
    // The pill's room is measured at once, without building the rows again.
    EXPECT_GT(toolbar.arrangementWidth(1), narrower);
    EXPECT_EQ(toolbar.buildCount(), builds);
    fixture.session.setHasUnsavedChanges(false);
    EXPECT_EQ(toolbar.arrangementWidth(1), narrower);
    fixture.session.setHasUnsavedChanges(true);
    toolbar.row(6)->saveButton()->click();
    EXPECT_EQ(saves, 1);
    // The pill binds no key itself.
    EXPECT_TRUE(toolbar.row(1)->saveButton()->shortcut().isEmpty());
}

TEST(PreviewToolbar, DeletedFileDisablesOpenWithAndPromote)
{
    test::ToolbarSession fixture;
    const QUrl url = fixture.write(QStringLiteral("a.txt"), "x");
    fixture.open(url);
    QFile::remove(url.toLocalFile());
    // The session is told by hand that the file is gone, and records it later, hence the wait. The
    // toolbar is built only then, so it has to read the state at construction.
    fixture.session.handleFileEvent(FileChangeEvent::deleted, url);
    ASSERT_TRUE(test::waitUntil([&] { return fixture.session.externalChange().has_value(); }));
    PreviewToolbar toolbar(fixture.session, quietServices(true));
    EXPECT_FALSE(toolbar.row(1)->openWithButton()->isEnabled());
    EXPECT_FALSE(toolbar.row(1)->promoteButton()->isEnabled());
}

TEST(PreviewToolbar, OpenWithFromThePanelClosesItOnlyForTheSameFile)
{
    test::ToolbarSession fixture;
    const QUrl url = fixture.write(QStringLiteral("a.txt"), "x");
    fixture.open(url);
    int closes = 0;
    PreviewToolbarServices services = quietServices(true);
    services.onCloseQuickGlim = [&] { ++closes; };
    // Atomic, so the launch closure may be called on another thread while the test changes the
    // value.
    std::atomic<bool> succeed = true;
    services.launch = [&](const QUrl &, const QUrl &, QString *error) {
        const bool ok = succeed;
        if (!ok)
            *error = QStringLiteral("no");
        return ok;
    };
    PreviewToolbar toolbar(fixture.session, services);
    OpenWithButton *open = toolbar.row(1)->openWithButton();
    ASSERT_TRUE(open->hasPrimary());
    // Aims at the primary part; the middle of the whole widget could fall on another part of the
    // button.
    QTest::mouseClick(open, Qt::LeftButton, {}, open->primaryRect().center());
    EXPECT_TRUE(test::waitUntil([&] { return closes == 1; }, 20000));
    succeed = false;
    // The rows may have been built again meanwhile.
    open = toolbar.row(1)->openWithButton();
    QTest::mouseClick(open, Qt::LeftButton, {}, open->primaryRect().center());
    EXPECT_TRUE(test::waitUntil([&] { return fixture.session.errorMessage() == QStringLiteral("no"); }, 20000));
    // The refused launch leaves the panel open: the count stays at the 1 from the launch that
    // worked.
    EXPECT_EQ(closes, 1);
}

// An image that did not open has nothing to zoom or edit: its zoom and the
// edit segment are off, and Ctrl+E leaves it in the preview.
TEST(PreviewToolbar, AFailedImageOffersNoZoomAndNoEditing)
{
    test::ToolbarSession fixture;
    const QUrl url = fixture.write(QStringLiteral("broken.png"), "\x89PNG\r\n\x1a\nnot an image");
    // Opened directly and not through openFixture, which would also set the export action that
    // tells the toolbar that the image has opened.
    fixture.open(url);
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    // The layout hands the toolbar to the window, which deletes it. The window is declared after
    // the fixture and so goes first, while the session still exists.
    auto *toolbar = new PreviewToolbar(fixture.session, quietServices());
    column->addWidget(toolbar);
    window.resize(1000, 80);
    window.show();
    toolbar->flush();
    for (const char *zoom : { "zoomIn", "zoomOut", "zoomReset" }) {
        SCOPED_TRACE(zoom);
        QAbstractButton *button = toolbar->row(1)->ownRows().value(0)->button(QString::fromLatin1(zoom));
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isEnabled());
    }
    auto *edit = toolbar->row(1)->findChild<QAbstractButton *>(QStringLiteral("mode.edit"));
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->isEnabled());
    QApplication::setActiveWindow(&window);
    // Where the platform cannot activate a window the shortcut would not fire, so only this part
    // is left out.
    if (QTest::qWaitForWindowActive(&window)) {
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        EXPECT_FALSE(fixture.session.isEditing());
    }

    // Once the image opens, both come back.
    fixture.session.setOnExportImage([] {});
    toolbar->flush();
    EXPECT_TRUE(toolbar->row(1)->ownRows().value(0)->button(QStringLiteral("zoomIn"))->isEnabled());
    EXPECT_TRUE(toolbar->row(1)->findChild<QAbstractButton *>(QStringLiteral("mode.edit"))->isEnabled());
}

// Rows built again while shown (a failed image's actions going) are measured
// as they now stand, so the row chosen fits its room and no label is cut.
TEST(PreviewToolbar, RowsBuiltAgainWhileShownAreMeasuredAsTheyStand)
{
    test::ToolbarSession fixture;
    const QUrl url = fixture.write(QStringLiteral("broken.png"), "\x89PNG\r\n\x1a\nnot an image");
    fixture.open(url);
    fixture.session.setOnRunOCR([] {});
    fixture.session.setOnTranslateImage([] {});
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *toolbar = new PreviewToolbar(fixture.session, quietServices());
    column->addWidget(toolbar, 0, Qt::AlignLeft);
    window.resize(1400, 80);
    window.show();
    toolbar->flush();
    // The condition below flips from one room to the next: 1300 leaves 0 and sets both actions,
    // 1290 leaves 10 and clears them, and so on through 71 rooms.
    for (int room = 1300; room >= 600; room -= 10) {
        toolbar->setAvailableWidth(room);
        // The image failed: its actions go and its rows are built again.
        fixture.session.setOnRunOCR(room % 20 ? DocumentSession::Action() : DocumentSession::Action([] {}));
        fixture.session.setOnTranslateImage(room % 20 ? DocumentSession::Action() : DocumentSession::Action([] {}));
        // No flush here: the deferred rebuild, and whatever it queues in turn, must settle through
        // the event loop alone.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const int shown = toolbar->currentArrangement();
        // The stored width is compared with what the row asks for now; a measure left from before
        // the rebuild could differ.
        EXPECT_EQ(toolbar->arrangementWidth(shown), toolbar->currentRow()->sizeHint().width()) << room << " arrangement " << shown;
    }
}

TEST(PreviewToolbar, OverflowButtonShowsTheArrangementsMenu)
{
    test::ToolbarSession fixture;
    openFixture(fixture, QStringLiteral("photo.png"));
    PreviewToolbar toolbar(fixture.session, quietServices());
    QMenu menu;
    toolbar.row(6)->overflowButton()->fillMenu(menu);
    const QStringList ids = test::menuIds(menu);
    EXPECT_EQ(ids.first(), QStringLiteral("ocr"));
    EXPECT_TRUE(ids.contains(QStringLiteral("zoomIn")));
    // Fills the same menu a second time. The zoomIn entry of arrangement 6 must be gone, so
    // filling replaces the entries and does not append.
    toolbar.row(1)->overflowButton()->fillMenu(menu);
    EXPECT_FALSE(test::menuIds(menu).contains(QStringLiteral("zoomIn")));
    // The stub services set up nothing about updates, so the button has no dot.
    EXPECT_FALSE(toolbar.row(1)->overflowButton()->dotColour());
}

TEST(PreviewToolbar, UpdateDotIsAmberOnlyInFailureLikePhases)
{
    const QColor amber(0xA1, 0x5B, 0x08);
    QWidget light;
    EXPECT_EQ(updateDotColour(AppUpdatePhase::requiresApplicationsFolder()).resolve(&light), amber);
    EXPECT_EQ(updateDotColour(AppUpdatePhase::retryableFailure({}, {})).resolve(&light), amber);
    EXPECT_NE(updateDotColour(AppUpdatePhase::available({}, false)).resolve(&light), amber);
    EXPECT_NE(updateDotColour(AppUpdatePhase::installing({})).resolve(&light), amber);
}

TEST(PreviewToolbar, ImageRowFollowsTheSessionLive)
{
    test::ToolbarSession fixture;
    openFixture(fixture, QStringLiteral("photo.png"));
    PreviewToolbar toolbar(fixture.session, quietServices());
    toolbar.flush();
    // This pointer is used to the end of the test, which works because the changes below update
    // the row in place; the build count at the end confirms it.
    CommandRow *group = toolbar.row(1)->ownRows().value(0);
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->button(QStringLiteral("zoomIn")));
    EXPECT_FALSE(toolbar.row(2)->ownRows().value(0)->button(QStringLiteral("zoomIn")));
    group->button(QStringLiteral("zoomIn"))->click();
    // The first step takes the scale to 1.25, which the reset button shows as 125% after the
    // flush.
    EXPECT_DOUBLE_EQ(fixture.session.imageZoomScale(), 1.25);
    const int builds = toolbar.buildCount();
    toolbar.flush();
    EXPECT_EQ(group->button(QStringLiteral("zoomReset"))->text(), QStringLiteral("125%"));
    // While the session holds an OCR task, the button is disabled rather than removed.
    fixture.session.setImageOCRTask(std::stop_source());
    toolbar.flush();
    EXPECT_FALSE(group->button(QStringLiteral("ocr"))->isEnabled());
    EXPECT_EQ(toolbar.buildCount(), builds);
}

// Counts the shared menu commands.
struct MenuCounts
{
    QHash<MenuCommand, int> counts;
};

TEST(PreviewToolbarShortcuts, EverySequenceHasOneOwnerAtEveryWidth)
{
    test::ToolbarSession fixture;
    openFixture(fixture, QStringLiteral("photo.png"));
    int cutouts = 0;
    int copies = 0;
    fixture.session.setOnToggleCutout([&] { ++cutouts; });
    fixture.session.setOnCopyImagePNG([&] { ++copies; });
    // Keeps the save pill visible for the click at the end of each pass.
    fixture.session.setHasUnsavedChanges(true);

    MenuCounts menu;
    // The menu bar in the window owns the save, save as, reveal and settings keys; the toolbar
    // brings only its own, so both have to be present to find a clash.
    AppMenuActions actions([&](MenuCommand command, const QUrl &) { ++menu.counts[command]; });
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setMenuBar(actions.createMenuBar(&window));
    auto *toolbar = new PreviewToolbar(fixture.session, quietServices());
    column->addWidget(toolbar);
    window.resize(1400, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        GTEST_SKIP() << "no active window on this platform";
    toolbar->flush();

    // The toolbar binds the image's two keys and the edit segment's Ctrl+E; Ctrl+T and Shift+Ctrl+T are the window's key handling.
    QList<QKeySequence> bound;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Menu and menu bar actions are left out, so the list holds what the other widgets of this
        // window bind.
        if (widget->window() != &window || qobject_cast<QMenu *>(widget))
            continue;
        for (QAction *action : widget->actions()) {
            if (!action->shortcut().isEmpty() && !qobject_cast<QMenuBar *>(widget))
                bound << action->shortcut();
        }
    }
    for (const QKeySequence &sequence : { QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::Key_S),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) })
        EXPECT_FALSE(bound.contains(sequence)) << sequence.toString().toStdString();
    // Exactly one: with two actions on the same sequence Qt finds it ambiguous and triggers
    // neither.
    EXPECT_EQ(bound.count(QKeySequence(Qt::CTRL | Qt::Key_E)), 1);
    EXPECT_TRUE(window.findChildren<QShortcut *>().isEmpty());

    // At 2000 the first arrangement shows and at 10 the sixth, so the keys are tried both with the
    // full row and with the most collapsed one.
    for (const int room : { 2000, 10 }) {
        SCOPED_TRACE(room);
        toolbar->setAvailableWidth(room);
        EXPECT_EQ(toolbar->currentArrangement(), room > 100 ? 1 : 6);
        QCoreApplication::processEvents();
        // Starts from zero for each room, so that the checks below can ask for exactly one call.
        menu.counts.clear();
        cutouts = copies = 0;
        QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
        EXPECT_EQ(cutouts, 1);
        EXPECT_EQ(copies, 1);
        EXPECT_EQ(menu.counts.value(MenuCommand::save), 1);
        EXPECT_EQ(menu.counts.value(MenuCommand::saveAs), 1);
        EXPECT_EQ(menu.counts.value(MenuCommand::reveal), 1);
        EXPECT_EQ(menu.counts.value(MenuCommand::openSettings), 1);
        // The save pill goes through the same action.
        ASSERT_TRUE(toolbar->currentRow()->saveButton()->isVisibleTo(toolbar));
        // The key press gave 1 and this click makes it 2. It arrives through the menu action,
        // since the stub services set no save closure.
        toolbar->currentRow()->saveButton()->click();
        EXPECT_EQ(menu.counts.value(MenuCommand::save), 2);
    }
}

// Ctrl+E enters editing wherever the edit segment can be chosen; HTML and media
// toggle through the window's key handling, and the panel has no segment.
TEST(PreviewToolbarShortcuts, CtrlEEntersEditingWhereTheEditSegmentCanBeChosen)
{
    const struct {
        const char *name;
        const char *file;
        bool panel;
        bool enters;
    } rows[] = {
        { "Markdown", "notes.md", false, true },
        { "CSV", "table.csv", false, true },
        { "image", "photo.png", false, true },
        { "HTML is the window's", "page.html", false, false },
        { "the panel has no edit segment", "notes.md", true, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        test::ToolbarSession fixture;
        openFixture(fixture, QString::fromLatin1(row.file));
        // Editing is possible for each file, so a row that does not enter shows who owns the key
        // and not a file that cannot be edited.
        ASSERT_TRUE(fixture.session.canEdit());
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *toolbar = new PreviewToolbar(fixture.session, quietServices(row.panel));
        column->addWidget(toolbar);
        window.resize(1400, 80);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            GTEST_SKIP() << "no active window on this platform";
        toolbar->flush();
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(fixture.session.isEditing(), row.enters);
        // Pressed again it stays in edit mode.
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(fixture.session.isEditing(), row.enters);
    }
}

TEST(PreviewToolbarShortcuts, CtrlEWaitsForARichDocumentsPreview)
{
    test::ToolbarSession fixture;
    openFixture(fixture, QStringLiteral("letter.rtf"));
    ASSERT_EQ(fixture.session.fileInfo()->category, FileCategory::richDocument);
    ASSERT_TRUE(fixture.session.canEdit());
    fixture.session.setPreviewReady(false);
    // No window is shown, so the test reads the state of the action behind the key and presses
    // nothing.
    PreviewToolbar toolbar(fixture.session, quietServices());
    toolbar.flush();
    EXPECT_FALSE(toolbar.editAction()->isEnabled());
    fixture.session.setPreviewReady(true);
    toolbar.flush();
    EXPECT_TRUE(toolbar.editAction()->isEnabled());
}

TEST(PreviewToolbar, HTMLRowSwapsCopyPNGForProgressAndShowsCopySourceWithTheSource)
{
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QStringLiteral("page.html"), "<p>hi</p>"));
    ASSERT_TRUE(fixture.session.htmlDocument());
    fixture.session.setSaveHandler([](const QUrl &) {});
    PreviewToolbar toolbar(fixture.session, quietServices());
    toolbar.flush();
    // The command row itself survives the rebuilds below; only its buttons are replaced, so the
    // group is kept and each button is looked up by id again.
    CommandRow *group = toolbar.row(1)->ownRows().value(0);
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->button(QStringLiteral("export.copyPNG")));
    EXPECT_FALSE(group->button(QStringLiteral("exportProgress")));
    EXPECT_FALSE(group->button(QStringLiteral("copySource")));

    // The document's own signal rebuilds the row, without a flush.
    fixture.session.htmlDocument()->setExporting(true);
    ASSERT_TRUE(test::waitUntil([&] { return group->button(QStringLiteral("exportProgress")) != nullptr; }));
    // The indicator takes the place of the copy button under an id of its own, so the row can find
    // it like a button.
    EXPECT_TRUE(qobject_cast<MiniProgressIndicator *>(group->button(QStringLiteral("exportProgress"))));
    EXPECT_FALSE(group->button(QStringLiteral("export.copyPNG")));
    EXPECT_FALSE(group->button(QStringLiteral("export"))->isEnabled());
    fixture.session.htmlDocument()->setExporting(false);
    ASSERT_TRUE(test::waitUntil([&] { return group->button(QStringLiteral("export.copyPNG")) != nullptr; }));
    EXPECT_FALSE(group->button(QStringLiteral("exportProgress")));

    fixture.session.setHtmlShowingSource(true);
    ASSERT_TRUE(test::waitUntil([&] { return group->button(QStringLiteral("copySource")) != nullptr; }));
    fixture.session.setHtmlShowingSource(false);
    ASSERT_TRUE(test::waitUntil([&] { return group->button(QStringLiteral("copySource")) == nullptr; }));
    // The viewport menu shows its mode's symbol, not a text.
    auto *viewport = qobject_cast<CommandMenuButton *>(group->button(QStringLiteral("viewport")));
    ASSERT_TRUE(viewport);
    EXPECT_EQ(viewport->label(), CommandMenuButton::Label::symbol);
    EXPECT_EQ(viewport->symbol(), QStringLiteral("macbook"));
}

TEST(PreviewToolbar, MediaPopoversOpenUnderTheirButtonsWithTheReopenGuard)
{
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QStringLiteral("song.mp3"), "x"));
    ASSERT_TRUE(fixture.session.media());
    fixture.session.media()->setAudio(MediaAudioFacts { QStringLiteral("MP3"), 44100, 2, 128000, 3 });
    // A clock moved by hand. Both states read it by reference, so time for the reopen guard passes
    // only where the test adds to it.
    PopoverToggleState::Clock::time_point now(std::chrono::seconds(100));
    auto clock = [&now] { return now; };
    PreviewToolbarServices services = quietServices();
    services.audioInfoPopover = std::make_shared<PopoverToggleState>(clock);
    services.compactAudioInfoPopover = std::make_shared<PopoverToggleState>(clock);
    PreviewToolbar toolbar(fixture.session, services);
    toolbar.flush();
    PreviewToolbarRow *row = toolbar.row(1);
    CommandRow *group = row->ownRows().value(0);
    ASSERT_TRUE(group);
    QAbstractButton *info = group->button(QStringLiteral("audioInfo"));
    ASSERT_TRUE(info && info->isEnabled());

    info->click();
    // The popover is deleted after closing; the guarded pointer turns null then and lets the test
    // wait for it.
    QPointer<QWidget> popover = row->mediaPopover(MediaPopover::audioInfo);
    ASSERT_TRUE(popover);
    EXPECT_TRUE(popover->isVisible());
    EXPECT_TRUE(popover->findChild<AudioInfoPopover *>());
    toolbar.flush();
    // Fetched again because the flush may have replaced the button, which would leave the earlier
    // pointer dangling.
    auto *active = qobject_cast<GhostButton *>(group->button(QStringLiteral("audioInfo")));
    ASSERT_TRUE(active);
    EXPECT_TRUE(active->isActive()) << "the button shows its open popover";

    // Closed by a click outside; the same click reaching the button does not reopen it.
    popover->close();
    ASSERT_TRUE(test::waitUntil([&] { return popover.isNull(); }));
    // 100 ms after closing, the toggle is refused. Another 200 ms make 300, and it opens, so the
    // guard lasts longer than 100 ms and at most 300.
    now += std::chrono::milliseconds(100);
    row->toggleMediaPopover(MediaPopover::audioInfo);
    EXPECT_FALSE(row->mediaPopover(MediaPopover::audioInfo));
    now += std::chrono::milliseconds(200);
    row->toggleMediaPopover(MediaPopover::audioInfo);
    ASSERT_TRUE(row->mediaPopover(MediaPopover::audioInfo));
    // A press while it shows closes it.
    row->toggleMediaPopover(MediaPopover::audioInfo);
    ASSERT_TRUE(test::waitUntil([&] { return row->mediaPopover(MediaPopover::audioInfo) == nullptr; }));

    // The overflow menu's entry opens the compact one at once, under the more button.
    row->toggleMediaPopover(MediaPopover::compactAudioInfo);
    QPointer<QWidget> compact = row->mediaPopover(MediaPopover::compactAudioInfo);
    ASSERT_TRUE(compact);
    compact->close();
    ASSERT_TRUE(test::waitUntil([&] { return compact.isNull(); }));
    // The clock has not moved since the compact popover closed, so a guard would have refused this
    // call.
    row->toggleMediaPopover(MediaPopover::compactAudioInfo);
    EXPECT_TRUE(row->mediaPopover(MediaPopover::compactAudioInfo)) << "no guard from the menu";
}

} // namespace
