/*
 * Checks which commands the read-only toolbar offers for an opened file or folder, and what those
 * commands do to the session. A table of names drives the category test, which compares the button
 * form and the compact menu form of the same command list. The fixture tests open something, look
 * a command up by id, run its action and read the session back. A command describes the session at
 * the moment it was built, so the tests fetch it again after a change. The presentation tests add
 * a generated deck and a state object shared with the session.
 */
#include "app/toolbars/readonlytoolbar.h"

#include "shared-views/office/presentationstate.h"
#include "tests/app/toolbars/toolbarstestsupport.h"
#include "tests/core/office/deckfixtures.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using test::commandIds;

namespace {

// One row of the category test. Both id lists are compared as whole strings, so a missing,
// additional or reordered command fails the row, and an empty string means that no command is
// expected.
struct CategoryCase
{
    const char *label;
    const char *name; // ending in "/" for a folder
    const char *toolbar;
    // Written the way test::menuIds prints a menu: a dash is a separator and brackets hold a
    // submenu, so copy[copyRichText,copyText] is one entry with two children.
    const char *menu;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a failing
// row; without it the struct would be dumped as raw bytes.
void PrintTo(const CategoryCase &row, std::ostream *os)
{
    *os << row.label;
}

const CategoryCase categoryCases[] = {
    { "folder", "Projects/", "listMode,gridMode", "listMode,gridMode" },
    { "archive", "a.zip", "extractAll", "extractAll" },
    { "disk_image", "disk.dmg", "hash", "hash" },
    { "iso_in_capitals", "DISK.ISO", "hash", "hash" },
    { "application_bundle", "Tool.app/", "", "" },
    { "installer_package", "setup.pkg", "", "" },
    { "spreadsheet", "book.xlsx", "copyCSV,copyMarkdown,export", "copyCSV,copyMarkdown,-,exportCSV,exportMarkdown" },
    { "font", "face.ttf", "installFont,fontBook", "installFont,fontBook" },
    { "rich_document", "letter.rtf", "canvas,copy,exportPDF", "canvas[canvas.swiss,canvas.sepia,canvas.green],copy[copyRichText,copyText],exportPDF" },
    { "presentation_without_state", "deck.pptx", "", "" },
    { "text", "notes.txt", "", "" },
};

class ReadOnlyToolbarCategories : public ::testing::TestWithParam<CategoryCase>
{
};

TEST_P(ReadOnlyToolbarCategories, ShowsTheControlsOfTheCategory)
{
    const CategoryCase &row = GetParam();
    test::ToolbarSession fixture;
    QString name = QString::fromLatin1(row.name);
    QUrl url;
    // A trailing slash asks for a real directory: "Projects/" loses its last character and becomes
    // a folder in a new temporary directory. Info.plist is written into both folder rows, so
    // Projects shows that the plist alone does not make a folder a bundle, while Tool.app with the
    // same content gets no commands.
    if (name.endsWith(QLatin1Char('/'))) {
        const QString dir = test::makeTempDir() + QLatin1Char('/') + name.chopped(1);
        QDir().mkpath(dir);
        test::writeFile(dir + QStringLiteral("/Info.plist"), "<plist/>");
        url = QUrl::fromLocalFile(dir);
    } else {
        url = fixture.write(name, "content");
    }
    fixture.open(url);
    // Without file info the command list is empty, and the rows that expect nothing would then
    // pass for the wrong reason, so the test stops here.
    ASSERT_TRUE(fixture.session.fileInfo());
    EXPECT_EQ(commandIds(readOnlyToolbarCommands(fixture.session, url, false)).join(QLatin1Char(',')), QString::fromLatin1(row.toolbar));
    QMenu menu;
    addCommandsToMenu(menu, readOnlyToolbarCommands(fixture.session, url, true));
    EXPECT_EQ(test::menuIds(menu).join(QLatin1Char(',')), QString::fromLatin1(row.menu));
}

// The label becomes part of the test name, so it has to be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Categories, ReadOnlyToolbarCategories, ::testing::ValuesIn(categoryCases), [](const auto &info) { return std::string(info.param.label); });

TEST(ReadOnlyToolbarEmpty, NothingWithoutFileFacts)
{
    test::ToolbarSession fixture;
    EXPECT_TRUE(readOnlyToolbarCommands(fixture.session, QUrl(), false).empty());
    EXPECT_TRUE(readOnlyToolbarCommands(fixture.session, QUrl(), true).empty());
}

class ReadOnlyToolbarTest : public ::testing::Test
{
protected:
    QUrl openFile(const QString &name)
    {
        const QUrl url = fixture.write(name, "content");
        fixture.open(url);
        return url;
    }

    // Builds a new list on each call, so the result reflects the session as it is now. The command
    // is returned by value because found points into the local list. An unknown id is recorded as
    // a failure and yields a default command; ASSERT_TRUE cannot be used here, since it needs a
    // function returning void.
    ToolbarCommand command(const QUrl &url, const char *id, bool compact = false)
    {
        const ToolbarCommands commands = readOnlyToolbarCommands(session, url, compact);
        const ToolbarCommand *found = test::findCommand(commands, QString::fromLatin1(id));
        EXPECT_TRUE(found) << id;
        return found ? *found : ToolbarCommand();
    }

    test::ToolbarSession fixture;
    // Refers into fixture, so it has to stay declared after it: members are initialised in order
    // of declaration.
    DocumentSession &session = fixture.session;
};

TEST_F(ReadOnlyToolbarTest, FolderSwitchesAndTheReadMe)
{
    const QString dir = test::makeTempDir();
    const QUrl url = QUrl::fromLocalFile(dir);
    fixture.open(url);
    EXPECT_TRUE(command(url, "listMode").active);
    EXPECT_FALSE(command(url, "gridMode").active);
    command(url, "gridMode").action();
    EXPECT_TRUE(session.folderGridMode());
    EXPECT_TRUE(command(url, "gridMode").active);
    // The spy starts after the first switch to the grid, so it counts just the repeated action.
    // Choosing the mode that is already on must not emit the signal.
    QSignalSpy changes(&session, &DocumentSession::folderGridModeChanged);
    command(url, "gridMode").action();
    EXPECT_EQ(changes.count(), 0);

    // The readme switch depends on this flag; the folder row of the table, which leaves it unset,
    // lists just the two modes.
    session.setFolderHasReadme(true);
    command(url, "readme").action();
    EXPECT_TRUE(session.folderShowReadme());
    EXPECT_TRUE(command(url, "readme").active);

    // The menu form marks the active switch with a checkmark.
    QMenu menu;
    addCommandsToMenu(menu, readOnlyToolbarCommands(session, url, true));
    EXPECT_TRUE(menu.findChild<QAction *>(QStringLiteral("gridMode"))->isIconVisibleInMenu());
}

// One command id serves both to start and to cancel: its symbol, label and active state come from
// the computingHash flag, so the button has to be fetched again once the action has set the flag.
TEST_F(ReadOnlyToolbarTest, ChecksumButtonFollowsTheFlag)
{
    const QUrl url = openFile(QStringLiteral("disk.dmg"));
    ToolbarCommand hash = command(url, "hash");
    EXPECT_EQ(hash.symbol, QStringLiteral("number"));
    EXPECT_EQ(hash.label, qtTrId("bundle.hash"));
    hash.action();
    EXPECT_TRUE(session.computingHash());
    hash = command(url, "hash");
    EXPECT_EQ(hash.symbol, QStringLiteral("stop.circle"));
    EXPECT_EQ(hash.label, qtTrId("bundle.cancel_hash"));
    EXPECT_TRUE(hash.active);
}

// installFont needs a ready viewer and no request pending: it is off before setPreviewReady, on
// after it, and off again once its own request is posted. fontBook stays enabled throughout, and
// its request replaces the pending one.
TEST_F(ReadOnlyToolbarTest, RequestCommandsWaitForTheViewerAndTheirAnswer)
{
    const QUrl url = openFile(QStringLiteral("face.ttf"));
    EXPECT_FALSE(command(url, "installFont").enabled);
    EXPECT_TRUE(command(url, "fontBook").enabled) << "never gated";
    session.setPreviewReady(true);
    EXPECT_TRUE(command(url, "installFont").enabled);
    command(url, "installFont").action();
    EXPECT_EQ(session.previewRequest(), std::optional<PreviewRequest>(previewrequest::InstallFont {}));
    EXPECT_FALSE(command(url, "installFont").enabled);
    EXPECT_TRUE(command(url, "fontBook").enabled);
    command(url, "fontBook").action();
    EXPECT_EQ(session.previewRequest(), std::optional<PreviewRequest>(previewrequest::FontBook {}));
}

TEST_F(ReadOnlyToolbarTest, SheetCommandsPostTheirFormats)
{
    const QUrl url = openFile(QStringLiteral("book.xlsx"));
    session.setPreviewReady(true);
    const ToolbarCommand exportMenu = command(url, "export");
    ASSERT_EQ(commandIds(exportMenu.items), (QStringList { "exportCSV", "exportMarkdown" }));
    // Index 1 is exportMarkdown, as the assertion above ensures. The second field of the request
    // tells an export (true) from a copy (false).
    exportMenu.items[1].action();
    EXPECT_EQ(session.previewRequest(), std::optional<PreviewRequest>(previewrequest::Spreadsheet { QStringLiteral("markdown"), true }));
    // Clears the pending request as an answer from the viewer would, so the check below can be met
    // just by what copyCSV posts.
    session.setPreviewRequest(std::nullopt);
    command(url, "copyCSV").action();
    EXPECT_EQ(session.previewRequest(), std::optional<PreviewRequest>(previewrequest::Spreadsheet { QStringLiteral("csv"), false }));
}

TEST_F(ReadOnlyToolbarTest, RichCanvasIsActiveWhileTintedOrOpen)
{
    const QUrl url = openFile(QStringLiteral("letter.rtf"));
    EXPECT_FALSE(command(url, "canvas").active);
    session.setRichCanvas(ReadingCanvasTheme::sepia);
    EXPECT_TRUE(command(url, "canvas").active);
    session.setRichCanvas(ReadingCanvasTheme::swiss);
    // With swiss set, the fourth argument alone, which says that the canvas popover is open, has
    // to make the button active.
    EXPECT_TRUE(test::findCommand(readOnlyToolbarCommands(session, url, false, true), QStringLiteral("canvas"))->active);

    // The menu form picks the canvas.
    const ToolbarCommand picker = command(url, "canvas", true);
    ASSERT_EQ(picker.items.size(), 3u);
    EXPECT_TRUE(picker.items[0].active);
    picker.items[2].action();
    EXPECT_EQ(session.richCanvas(), ReadingCanvasTheme::green);
}

TEST_F(ReadOnlyToolbarTest, ToolbarTogglesTheCanvasPopover)
{
    const QUrl url = openFile(QStringLiteral("letter.rtf"));
    ReadOnlyToolbar toolbar(session, url);
    toolbar.show();
    QAbstractButton *canvas = toolbar.button(QStringLiteral("canvas"));
    ASSERT_TRUE(canvas);
    // The flag must follow the popover in both directions: the click opens it and sets showCanvas,
    // and closing the popover itself, not through the button, has to reset it.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    EXPECT_TRUE(toolbar.showCanvas());
    ASSERT_TRUE(toolbar.canvasPopover());
    toolbar.canvasPopover()->close();
    EXPECT_FALSE(toolbar.showCanvas());
}

class PresentationToolbarTest : public ReadOnlyToolbarTest
{
protected:
    // A deck whose slides have the given notes ("" for none).
    void openDeck(const std::vector<QByteArray> &notes)
    {
        fixtures::DeckDescription deck;
        for (const QByteArray &text : notes) {
            fixtures::SlideSpec slide;
            slide.tree = fixtures::shapeXml(0, 0, 100, 100, fixtures::paragraphXml("Slide"));
            // A slide without text gets no notes shape at all, which is the case where the notes
            // command must be missing. The placeholder marks the shape as the body of the notes
            // page.
            if (!text.isEmpty())
                slide.notes = fixtures::shapeXml(0, 0, 100, 100, fixtures::paragraphXml(text), {}, "<p:ph type=\"body\" idx=\"1\"/>");
            deck.slides.push_back(slide);
        }
        url = QUrl::fromLocalFile(fixtures::writeDeck(deck));
        fixture.open(url);
        // The state is parsed from the same file and shared with the session, so the tests can
        // watch in state what a command changed through the session.
        state = std::make_shared<PresentationState>(PPTXParser::open(url, PreviewScope::application));
        session.setPresentation(state);
    }

    QUrl url;
    std::shared_ptr<PresentationState> state;
};

// Walks a deck of three slides in which just the middle one has notes. At index 0 previous is off
// and notes is missing; at index 1 notes appears between next and copyText; at index 2 next is
// off.
TEST_F(PresentationToolbarTest, SlideButtonsAndNotesFollowTheCurrentSlide)
{
    openDeck({ "", "Say hello", "" });
    ASSERT_EQ(state->deck().slides()[1].notes.trimmed(), QStringLiteral("Say hello"));
    EXPECT_EQ(commandIds(readOnlyToolbarCommands(session, url, false)), (QStringList { "thumbnails", "previous", "next", "copyText", "exportPDF" }));
    EXPECT_FALSE(command(url, "previous").enabled);
    EXPECT_TRUE(command(url, "next").enabled);
    command(url, "next").action();
    EXPECT_EQ(state->index(), 1);
    EXPECT_EQ(commandIds(readOnlyToolbarCommands(session, url, false)), (QStringList { "thumbnails", "previous", "next", "notes", "copyText", "exportPDF" }));
    // The compact form leaves out previous and next but keeps the order of the rest.
    EXPECT_EQ(commandIds(readOnlyToolbarCommands(session, url, true)), (QStringList { "thumbnails", "notes", "copyText", "exportPDF" }));
    command(url, "notes").action();
    EXPECT_TRUE(state->showsNotes());
    command(url, "next").action();
    EXPECT_FALSE(command(url, "next").enabled);
    // The starting value is read rather than assumed, so the check holds whichever way the
    // thumbnails start.
    const bool thumbnails = state->showsThumbnails();
    EXPECT_EQ(command(url, "thumbnails").active, thumbnails);
    command(url, "thumbnails").action();
    EXPECT_EQ(state->showsThumbnails(), !thumbnails);
    EXPECT_EQ(command(url, "thumbnails").active, !thumbnails);
}

// Index 0 is both the first and the last slide here, so both ends of the range apply at once.
TEST_F(PresentationToolbarTest, OneSlideDisablesBothButtons)
{
    openDeck({ "" });
    EXPECT_FALSE(command(url, "previous").enabled);
    EXPECT_FALSE(command(url, "next").enabled);
    EXPECT_FALSE(command(url, "copyText").enabled) << "gated until the viewer is ready";
    session.setPreviewReady(true);
    EXPECT_TRUE(command(url, "copyText").enabled);
    EXPECT_TRUE(command(url, "exportPDF").enabled);
}

} // namespace
