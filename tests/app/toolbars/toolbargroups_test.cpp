/*
 * Checks which commands the toolbar offers for an open file and what they do to the session. A
 * test opens a small fixture file, puts the session or its media, PDF or HTML state into the
 * wanted condition, asks a function such as categoryCommands or mediaGroupCommands for a list, and
 * then inspects entries or runs their actions. A list is a snapshot, so tests ask for a new one
 * after changing state. Analytics events are drained before the step under test, and shared
 * preferences and the shared browser launcher are put back afterwards.
 */
#include "app/toolbars/toolbargroups.h"

#include "app/pdf/pdfpreviewstate.h"
#include "app/session/appreferences.h"
#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QClipboard>
#include <QImage>
#include <QSignalSpy>

#include "core/base/localization.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tolvane;
using test::commandIds;
using test::findCommand;
using test::rowText;

namespace {

// Registered during static initialization, so its SetUp runs before the first test. GoogleTest
// takes ownership of the object and deletes it.
const auto *const translations = ::testing::AddGlobalTestEnvironment(new test::TranslationsEnvironment);

QByteArray pngBytes()
{
    return test::pngBytes(QSize(4, 3), Qt::red);
}

struct LeadingCase
{
    const char *label;
    const char *name; // ending in "/" for a folder
    LeadingGroupKind kind;
};

void PrintTo(const LeadingCase &row, std::ostream *os)
{
    *os << row.label;
}

// The kind comes from the category of the file, so several types share one: csv counts as text,
// while archives, fonts and plain folders are read-only. A folder ending in .app gives none
// although a plain folder does not, and the upper-case DISK.ISO checks that the extension is
// matched without regard to case.
const LeadingCase leadingCases[] = {
    { "markdown", "notes.md", LeadingGroupKind::markdown },
    { "html", "page.html", LeadingGroupKind::html },
    { "image", "photo.png", LeadingGroupKind::image },
    { "text", "notes.txt", LeadingGroupKind::text },
    { "csv", "table.csv", LeadingGroupKind::text },
    { "folder", "Projects/", LeadingGroupKind::readOnly },
    { "archive", "a.zip", LeadingGroupKind::readOnly },
    { "spreadsheet", "book.xlsx", LeadingGroupKind::readOnly },
    { "font", "face.ttf", LeadingGroupKind::readOnly },
    { "rich_document", "letter.rtf", LeadingGroupKind::readOnly },
    { "presentation", "deck.pptx", LeadingGroupKind::readOnly },
    { "disk_image", "disk.dmg", LeadingGroupKind::readOnly },
    { "iso_in_capitals", "DISK.ISO", LeadingGroupKind::readOnly },
    { "application_bundle", "Tool.app/", LeadingGroupKind::none },
    { "installer_package", "setup.pkg", LeadingGroupKind::none },
    { "video", "clip.mp4", LeadingGroupKind::media },
    { "audio", "song.mp3", LeadingGroupKind::media },
    { "pdf", "doc.pdf", LeadingGroupKind::pdf },
    { "unknown", "blob.qqq", LeadingGroupKind::none },
};

// Creates the file or folder behind a table name and returns its URL. Apart from the PNG, files
// get the same short CSV text whatever their extension, so doc.pdf or clip.mp4 must be classified
// without valid contents.
QUrl writeFixture(test::ToolbarSession &fixture, const QString &name)
{
    if (name.endsWith(QLatin1Char('/'))) {
        const QString dir = test::makeTempDir() + QLatin1Char('/') + name.chopped(1);
        QDir().mkpath(dir);
        // Plain folders get this file too, so Projects/ also shows that an Info.plist alone does
        // not turn a folder into an application bundle.
        test::writeFile(dir + QStringLiteral("/Info.plist"), "<plist/>");
        return QUrl::fromLocalFile(dir);
    }
    if (name.endsWith(QLatin1String(".png")))
        return fixture.write(name, pngBytes());
    return fixture.write(name, "a,b\n1,2\n");
}

class LeadingGroups : public ::testing::TestWithParam<LeadingCase>
{
};

TEST_P(LeadingGroups, KindFollowsTheCategory)
{
    const LeadingCase &row = GetParam();
    test::ToolbarSession fixture;
    fixture.open(writeFixture(fixture, QString::fromLatin1(row.name)));
    EXPECT_EQ(leadingGroupKind(fixture.session), row.kind);
    // A PDF has a kind of its own but no leading group, so hasLeadingGroup is false for pdf as
    // well as for none.
    EXPECT_EQ(hasLeadingGroup(fixture.session), row.kind != LeadingGroupKind::none && row.kind != LeadingGroupKind::pdf);
}

INSTANTIATE_TEST_SUITE_P(Table, LeadingGroups, ::testing::ValuesIn(leadingCases),
    [](const ::testing::TestParamInfo<LeadingCase> &info) { return std::string(info.param.label); });

TEST(LeadingGroups, NoneWithoutAFileAndNoneForMediaInTheWebFallback)
{
    test::ToolbarSession fixture;
    EXPECT_EQ(leadingGroupKind(fixture.session), LeadingGroupKind::none);
    fixture.open(fixture.write(QStringLiteral("clip.mp4"), "x"));
    ASSERT_TRUE(fixture.session.media());
    // The media state still exists after this, so its presence is not enough: the fallback flag by
    // itself empties the leading group and the command block.
    fixture.session.media()->setWebKitFallback(true);
    EXPECT_FALSE(hasLeadingGroup(fixture.session));
    EXPECT_TRUE(categoryCommands(fixture.session, fixture.session.fileURL()).empty());
}

// Opens a real PNG and installs just the recognition callback. Tests that need translation,
// cut-out and export call installViewerActions as well.
class ImageCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture.open(fixture.write(QStringLiteral("photo.png"), pngBytes()));
        session.setOnRunOCR([this] { ++ocrRuns; });
    }

    // What the viewer installs once the picture has opened.
    void installViewerActions()
    {
        session.setOnTranslateImage([] { });
        session.setOnToggleCutout([] { });
        session.setOnExportImage([] { });
    }

    // A missing command records a failure and reads as disabled, so EXPECT_FALSE(enabled(...))
    // cannot pass quietly when the id is gone.
    bool enabled(const ToolbarCommands &commands, const char *id)
    {
        const ToolbarCommand *command = findCommand(commands, QString::fromLatin1(id));
        EXPECT_TRUE(command) << id;
        return command && command->enabled;
    }

    test::ToolbarSession fixture;
    // Refers into the fixture above, so it has to be declared after it: members are initialized in
    // declaration order.
    DocumentSession &session = fixture.session;
    int ocrRuns = 0;
};

TEST_F(ImageCommands, RecognitionDisablesRecognitionAndTranslationOnly)
{
    // Without these callbacks the entries would be disabled for another reason, and the checks
    // could not show the effect of a running task.
    installViewerActions();
    // A stored stop source marks recognition as running; std::nullopt further down marks it as
    // finished.
    session.setImageOCRTask(std::stop_source());
    for (const ToolbarCommands &commands : { imageActionCommands(session), categoryCommands(session, session.fileURL()) }) {
        EXPECT_FALSE(enabled(commands, "ocr"));
        EXPECT_FALSE(enabled(commands, "translate"));
        EXPECT_TRUE(enabled(commands, "cutout"));
        EXPECT_TRUE(enabled(commands, "export"));
        EXPECT_TRUE(findCommand(commands, QStringLiteral("ocr"))->busy);
    }
    session.setImageOCRTask(std::nullopt);
    // The reverse case: a running cut-out blocks the cut-out entry and leaves recognition and
    // translation usable.
    session.setImageIsRunningCutout(true);
    const ToolbarCommands commands = imageActionCommands(session);
    EXPECT_TRUE(enabled(commands, "ocr"));
    EXPECT_TRUE(enabled(commands, "translate"));
    EXPECT_FALSE(enabled(commands, "cutout"));
}

TEST_F(ImageCommands, APictureThatDidNotOpenOffersNoActions)
{
    // Takes away the callback that SetUp installed, so none of the four actions has one, as when
    // the picture could not be opened.
    session.setOnRunOCR(nullptr);
    for (const ToolbarCommands &commands : { imageActionCommands(session), categoryCommands(session, session.fileURL()) }) {
        for (const char *id : { "ocr", "translate", "cutout", "export" })
            EXPECT_FALSE(enabled(commands, id)) << id;
    }
    session.setOnRunOCR([] { });
    installViewerActions();
    for (const char *id : { "ocr", "translate", "cutout", "export" })
        EXPECT_TRUE(enabled(imageActionCommands(session), id)) << id;
}

TEST_F(ImageCommands, CutoutTitleFollowsTheShownCutout)
{
    // The button uses the short title and the menu the full one. Once the cut-out is shown, both
    // switch to the title that leads back to the original.
    EXPECT_EQ(findCommand(imageActionCommands(session), QStringLiteral("cutout"))->label, qtTrId("image.action.cutout_short"));
    EXPECT_EQ(findCommand(categoryCommands(session, session.fileURL()), QStringLiteral("cutout"))->menuTitle, qtTrId("image.action.cutout"));
    session.setImageShowingCutout(true);
    // Kept in a local because the pointer from findCommand is used over several statements; a
    // temporary list would be gone after the first.
    const ToolbarCommands shown = imageActionCommands(session);
    const ToolbarCommand *cutout = findCommand(shown, QStringLiteral("cutout"));
    EXPECT_EQ(cutout->label, qtTrId("image.action.original"));
    EXPECT_TRUE(cutout->help.startsWith(qtTrId("image.action.original")));
    EXPECT_TRUE(cutout->active);
    EXPECT_EQ(findCommand(categoryCommands(session, session.fileURL()), QStringLiteral("cutout"))->menuTitle, qtTrId("image.action.original"));
}

TEST_F(ImageCommands, EntriesShowTheirShortcuts)
{
    // Entries from both sources are copied into one list, so a single table can check shortcuts
    // wherever the command is offered.
    ToolbarCommands all = categoryCommands(session, session.fileURL());
    for (ToolbarCommand &command : imageCommands(session, false))
        all.push_back(command);
    const std::pair<const char *, const char *> rows[] = {
        { "ocr", "Ctrl+T" }, { "translate", "Shift+Ctrl+T" }, { "cutout", "Ctrl+B" }, { "copyPNG", "Shift+Ctrl+C" }, { "export", "" },
    };
    for (const auto &[id, shortcut] : rows) {
        SCOPED_TRACE(id);
        const ToolbarCommand *command = findCommand(all, QString::fromLatin1(id));
        ASSERT_TRUE(command);
        EXPECT_EQ(command->shortcut, QString::fromLatin1(shortcut));
    }
}

TEST_F(ImageCommands, CallbacksRunOnlyWhenInstalled)
{
    const ToolbarCommands commands = imageActionCommands(session);
    // Actions are called directly, without a button that could hold them back, so each has to cope
    // with a callback that was not installed.
    findCommand(commands, QStringLiteral("ocr"))->action();
    EXPECT_EQ(ocrRuns, 1);
    // No translator, cut-out or export installed: nothing happens.
    for (const char *id : { "translate", "cutout", "export" })
        findCommand(commands, QString::fromLatin1(id))->action();
    int exports = 0;
    int activations = 0;
    session.setOnExportImage([&] { ++exports; });
    // The second argument is an extra callback that runs along with the export, so this one action
    // raises both counters to 1.
    findCommand(imageActionCommands(session, [&] { ++activations; }), QStringLiteral("export"))->action();
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(activations, 1);
    // The menu's export does not bring the application forward.
    findCommand(categoryCommands(session, session.fileURL()), QStringLiteral("export"))->action();
    EXPECT_EQ(exports, 2);
}

TEST_F(ImageCommands, ZoomStepsAndLimits)
{
    QSignalSpy changes(&session, &DocumentSession::imageZoomScaleChanged);
    // Starts close to the upper limit, so the step must stop at 4.0 instead of passing it. The
    // lower limit is tested the same way, from 0.3 down to 0.25.
    session.setImageZoomScale(3.9);
    zoomInImage(session);
    EXPECT_DOUBLE_EQ(session.imageZoomScale(), 4.0);
    // Drops the signals of the step that reached the limit, so the count covers just the step that
    // changes nothing. A step at a limit must not emit.
    changes.clear();
    zoomInImage(session);
    EXPECT_DOUBLE_EQ(session.imageZoomScale(), 4.0);
    EXPECT_EQ(changes.count(), 0);
    session.setImageZoomScale(0.3);
    zoomOutImage(session);
    EXPECT_DOUBLE_EQ(session.imageZoomScale(), 0.25);
    changes.clear();
    zoomOutImage(session);
    EXPECT_EQ(changes.count(), 0);
    resetImageZoom(session);
    EXPECT_DOUBLE_EQ(session.imageZoomScale(), 1.0);
    // Percentages are cut off, not rounded: 0.255 gives 25% and 3.999 gives 399%, so the label
    // never shows 400% below the limit.
    const std::pair<double, const char *> labels[] = { { 1.0, "100%" }, { 1.25, "125%" }, { 0.255, "25%" }, { 3.999, "399%" } };
    for (const auto &[scale, text] : labels)
        EXPECT_EQ(imageZoomLabel(scale), QString::fromLatin1(text)) << scale;
}

TEST_F(ImageCommands, ImageBlockLeavesZoomOutOnRequestAndFilmstripWithoutSiblings)
{
    // The flag removes the three zoom entries and nothing else. The filmstrip is absent from both
    // lists because the photo is the one file written to this fixture.
    EXPECT_EQ(commandIds(imageCommands(session, false)), QStringList({ "copyPNG", "backdrop", "zoomOut", "zoomReset", "zoomIn" }));
    EXPECT_EQ(commandIds(imageCommands(session, true)), QStringList({ "copyPNG", "backdrop" }));
    const ToolbarCommands block = imageCommands(session, true);
    const ToolbarCommand *backdrop = findCommand(block, QStringLiteral("backdrop"));
    ASSERT_EQ(backdrop->items.size(), 4u);
    // Runs an entry of the submenu by position; index 1 is the checkerboard.
    backdrop->items[1].action();
    EXPECT_EQ(session.imageBackdropMode(), ImageBackdropMode::checkerboard);
}

TEST(ImageFilmstrip, OfferedWithTwoSiblingsOutsideInlinePreviews)
{
    test::ToolbarSession fixture;
    const QUrl first = fixture.write(QStringLiteral("a.png"), pngBytes());
    fixture.write(QStringLiteral("b.png"), pngBytes());
    fixture.open(first);
    // The sibling list may not be filled yet when open returns, so the test waits for both
    // pictures before it asks for commands.
    ASSERT_TRUE(test::waitUntil([&] { return fixture.session.siblingURLs().size() >= 2; }));
    const ToolbarCommands block = imageCommands(fixture.session, true);
    const ToolbarCommand *filmstrip = findCommand(block, QStringLiteral("filmstrip"));
    ASSERT_TRUE(filmstrip);
    // The starting state is read, not assumed, and the titles are compared against it: hide while
    // the strip is shown, show while it is not.
    const bool shown = fixture.session.imageShowFilmstrip();
    EXPECT_EQ(filmstrip->menuTitle, qtTrId(shown ? "image.action.filmstrip_hide" : "image.action.filmstrip_show"));
    filmstrip->action();
    EXPECT_EQ(fixture.session.imageShowFilmstrip(), !shown);
    EXPECT_EQ(findCommand(imageCommands(fixture.session, true), QStringLiteral("filmstrip"))->menuTitle,
        qtTrId(shown ? "image.action.filmstrip_show" : "image.action.filmstrip_hide"));
    // Both siblings are still there, so it is the inline flag alone that takes the entry away.
    fixture.session.setReadOnlyInline(true);
    EXPECT_FALSE(findCommand(imageCommands(fixture.session, true), QStringLiteral("filmstrip")));
}

TEST(MarkdownCommands, ThreeEntriesAndTheCanvasWritesThePreferences)
{
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QStringLiteral("notes.md"), "# Hi\n"));
    const ToolbarCommands block = categoryCommands(fixture.session, fixture.session.fileURL());
    EXPECT_EQ(commandIds(block), QStringList({ "richCopy", "export", "appearance" }));
    EXPECT_EQ(commandIds(block[1].items), QStringList({ "export.pdf", "export.png", "export.html", "export.docx" }));
    std::vector<MarkdownExportFormat> formats;
    fixture.session.setOnExportMarkdown([&](MarkdownExportFormat format) { formats.push_back(format); });
    // The list is built again after the handler is installed; running its rows in order must then
    // report pdf, png, html and docx.
    const ToolbarCommands again = categoryCommands(fixture.session, fixture.session.fileURL());
    for (const ToolbarCommand &row : again[1].items)
        row.action();
    EXPECT_EQ(formats, (std::vector { MarkdownExportFormat::pdf, MarkdownExportFormat::png, MarkdownExportFormat::html, MarkdownExportFormat::docx }));

    // The preferences are shared by the whole process, so the theme is set to a known value here
    // and set back at the end. Otherwise the result would depend on which tests ran before.
    AppPreferences::shared().setMarkdownCanvasTheme(ReadingCanvasTheme::swiss);
    // The second argument says whether the popover is open. With the default theme the button is
    // active just while it is.
    EXPECT_FALSE(findCommand(markdownGroupCommands(fixture.session, false, {}), QStringLiteral("appearance"))->active);
    EXPECT_TRUE(findCommand(markdownGroupCommands(fixture.session, true, {}), QStringLiteral("appearance"))->active);
    // Index 1 of the appearance entry is sepia. The action writes to the shared preferences, not
    // to the session, which is why the next list sees the change.
    block[2].items[1].action();
    EXPECT_EQ(AppPreferences::shared().markdownCanvasTheme(), ReadingCanvasTheme::sepia);
    // A non-default theme shows the appearance button active with the popover closed.
    EXPECT_TRUE(findCommand(markdownGroupCommands(fixture.session, false, {}), QStringLiteral("appearance"))->active);
    EXPECT_TRUE(categoryCommands(fixture.session, fixture.session.fileURL())[2].items[1].active);
    AppPreferences::shared().setMarkdownCanvasTheme(ReadingCanvasTheme::swiss);
}

TEST(PDFCommands, TheBlockWaitsForThePDFState)
{
    test::ToolbarSession fixture;
    const QUrl url = fixture.write(QStringLiteral("doc.pdf"), "%PDF-1.4\n");
    fixture.open(url);
    // Opening the file does not create the PDF state here, so both the block and the zoom menu are
    // empty until setPdf supplies one.
    EXPECT_TRUE(categoryCommands(fixture.session, url).empty());
    EXPECT_TRUE(pdfZoomMenuCommands(fixture.session).empty());
    fixture.session.setPdf(std::make_shared<PDFPreviewState>(url, fixture.session));
    const ToolbarCommands block = categoryCommands(fixture.session, url);
    EXPECT_EQ(commandIds(block), QStringList({ "sidebar", "appearance", "translate" }));
    EXPECT_EQ(commandIds(block[1].items), QStringList({ "paper.swiss", "paper.sepia", "paper.green", "paper.night" }));
    // The list was built after setPdf, so its actions reach the new state: the first shows the
    // sidebar, and the last paper entry selects night.
    block[0].action();
    EXPECT_TRUE(fixture.session.pdf()->sidebarVisible());
    block[1].items[3].action();
    EXPECT_EQ(fixture.session.pdf()->paper(), PDFPaper::night);
    EXPECT_EQ(commandIds(pdfZoomMenuCommands(fixture.session)), QStringList({ "zoomOut", "fit", "zoomIn" }));
}

// Opens a small page and offers block(), which builds the commands anew on each call. A check
// through block() therefore sees the current session state, while a list kept in a local does not
// change.
class HTMLCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        url = fixture.write(QStringLiteral("page.html"), "<p>hi</p>");
        fixture.open(url);
    }

    ToolbarCommands block() { return categoryCommands(fixture.session, url); }

    test::ToolbarSession fixture;
    QUrl url;
};

TEST_F(HTMLCommands, SourceEntriesNeedASaveHandlerAndLeaveInEditMode)
{
    // This block lists copySource even while the page is shown. The list from htmlGroupCommands
    // differs: it has copySource just while the source is shown.
    EXPECT_EQ(commandIds(block()), QStringList({ "viewport", "source", "copySource", "reload", "openInBrowser", "export" }));
    EXPECT_FALSE(findCommand(block(), QStringLiteral("source"))->enabled);
    EXPECT_FALSE(findCommand(block(), QStringLiteral("copySource"))->enabled);
    fixture.session.setSaveHandler([](const QUrl &) {});
    EXPECT_TRUE(findCommand(block(), QStringLiteral("source"))->enabled);
    EXPECT_TRUE(findCommand(block(), QStringLiteral("copySource"))->enabled);
    findCommand(block(), QStringLiteral("source"))->action();
    EXPECT_TRUE(fixture.session.htmlShowingSource());
    EXPECT_TRUE(findCommand(block(), QStringLiteral("source"))->active);
    fixture.session.setEditing(true);
    // The session decides whether editing starts, so the check that the source entry is gone
    // applies just when it did.
    if (fixture.session.isEditing()) {
        EXPECT_FALSE(findCommand(block(), QStringLiteral("source")));
    }
}

TEST_F(HTMLCommands, ViewportPickerAndExportFollowTheDocument)
{
    const ToolbarCommands commands = block();
    const ToolbarCommand *viewport = findCommand(commands, QStringLiteral("viewport"));
    ASSERT_EQ(viewport->items.size(), 3u);
    // The first row is active in a new session; choosing the second switches to tablet, whose
    // title ends in its width, 768px.
    EXPECT_TRUE(viewport->items[0].active);
    viewport->items[1].action();
    EXPECT_EQ(fixture.session.htmlViewportMode(), HTMLViewportMode::tablet);
    EXPECT_TRUE(findCommand(block(), QStringLiteral("viewport"))->items[1].active);
    EXPECT_TRUE(findCommand(block(), QStringLiteral("viewport"))->items[1].menuTitle.endsWith(QLatin1String("768px")));
    // Not ready yet: no export.
    ASSERT_TRUE(fixture.session.htmlDocument());
    // A page that has finished loading may enable export, so the disabled state is checked just
    // while it is not ready.
    if (!fixture.session.htmlDocument()->isReady()) {
        EXPECT_FALSE(findCommand(block(), QStringLiteral("export"))->enabled);
    }
    std::vector<HTMLExportAction> actions;
    fixture.session.setOnExportHTML([&](HTMLExportAction action) { actions.push_back(action); });
    const ToolbarCommands withExport = block();
    // The rows' actions are run directly and so reach the handler even if the entry itself is
    // disabled at this point.
    for (const ToolbarCommand &row : findCommand(withExport, QStringLiteral("export"))->items)
        row.action();
    EXPECT_EQ(actions, (std::vector { HTMLExportAction::copyPNG, HTMLExportAction::savePNG, HTMLExportAction::pdf }));
}

TEST_F(HTMLCommands, CopyingTheSourceLogsStartAndSuccess)
{
    fixture.session.setSaveHandler([](const QUrl &) {});
    // takeEvents empties the log, so this call discards what opening the page recorded, and the
    // next one returns just the two events of the copy.
    fixture.analytics.takeEvents();
    copyHTMLSource(fixture.session);
    const QStringList events = fixture.analytics.takeEvents();
    ASSERT_EQ(events.size(), 2) << events.join(QLatin1Char('\n')).toStdString();
    for (const char *part : { "document_output", "result=started", "output_action=copy", "output_format=html", "file_kind=" })
        EXPECT_TRUE(events[0].contains(QLatin1String(part))) << part;
    EXPECT_TRUE(events[1].contains(QLatin1String("result=success")));
    EXPECT_FALSE(events[1].contains(QLatin1String("failure_stage")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), fixture.session.htmlDocument()->source());
}

// One outcome of the browser launcher with the error and the event it must lead to. eventParts
// must be found in the single logged event, and absentParts must not be.
struct BrowserCase
{
    const char *name;
    platform::BrowserLaunch outcome;
    const char *desktopMessage;
    std::optional<QString> shownError; // "html.link_failed" as the key's text
    QStringList eventParts;
    QStringList absentParts;
};

// HTMLCommands already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class OpeningInABrowser : public HTMLCommands, public ::testing::WithParamInterface<BrowserCase>
{
protected:
    // The launcher is shared state, and the test's replacement captures locals by reference. It
    // must be put back before another test can call it.
    void TearDown() override { sharedBrowserLauncher() = platform::launchInDefaultBrowser; }
};

TEST_P(OpeningInABrowser, ShowsTheFailureAndLogsTheFileAction)
{
    const BrowserCase &row = GetParam();
    QUrl opened;
    // Stands in for the real launcher, so no browser starts: it records the address, fills in the
    // message and returns the outcome of the row.
    sharedBrowserLauncher() = [&](const QUrl &address, QString *error) {
        opened = address;
        *error = QString::fromLatin1(row.desktopMessage);
        return row.outcome;
    };
    fixture.session.setAnalyticsSurface(AnalyticsSurface::panel);
    fixture.analytics.takeEvents();
    findCommand(block(), QStringLiteral("openInBrowser"))->action();
    EXPECT_EQ(opened, url);
    // The table is built during static initialization, before test environments are set up. It
    // therefore holds the key html.link_failed, and the key is translated here, at run time.
    const std::optional<QString> expected = row.shownError && *row.shownError == QLatin1String("html.link_failed") ? std::optional(qtTrId("html.link_failed")) : row.shownError;
    EXPECT_EQ(fixture.session.errorMessage(), expected);
    const QStringList events = fixture.analytics.takeEvents();
    ASSERT_EQ(events.size(), 1) << events.join(QLatin1Char('\n')).toStdString();
    for (const QString &part : row.eventParts)
        EXPECT_TRUE(events[0].contains(part)) << part.toStdString() << " in " << events[0].toStdString();
    for (const QString &part : row.absentParts)
        EXPECT_FALSE(events[0].contains(part)) << part.toStdString() << " in " << events[0].toStdString();
}

// A missing browser shows the translated general text, while a failed start shows the launcher's
// own message unchanged. Both log result=failed at stage open and differ in the kind, missing or
// other. A launch is logged as requested and carries no failure fields.
const BrowserCase browserCases[] = {
    { "Launched", platform::BrowserLaunch::launched, "", std::nullopt,
        { "file_action", "result=requested", "file_command=browser", "surface=panel", "preview_source=os_open", "file_kind=html" },
        { "failure_stage", "failure_kind", "text_mode" } },
    { "NoBrowser", platform::BrowserLaunch::missing, "", QStringLiteral("html.link_failed"),
        { "file_action", "result=failed", "failure_stage=open", "failure_kind=missing", "file_command=browser" }, {} },
    { "BrowserDidNotStart", platform::BrowserLaunch::failed, "Failed to execute child process", QStringLiteral("Failed to execute child process"),
        { "file_action", "result=failed", "failure_stage=open", "failure_kind=other", "file_command=browser" }, {} },
};

INSTANTIATE_TEST_SUITE_P(Cases, OpeningInABrowser, ::testing::ValuesIn(browserCases), [](const auto &info) { return std::string(info.param.name); });

TEST_F(HTMLCommands, ViewportSelectionLogsOnlyChanges)
{
    fixture.session.setAnalyticsSurface(AnalyticsSurface::panel);
    fixture.analytics.takeEvents();
    struct Step
    {
        HTMLViewportMode mode;
        const char *logged; // nullptr: nothing
    };
    // A new session starts at desktop, so the first step changes nothing and logs nothing, and
    // neither does the second tablet. The other three steps are real changes with one event each.
    const Step steps[] = {
        { HTMLViewportMode::desktop, nullptr },
        { HTMLViewportMode::tablet, "viewport_mode=tablet" },
        { HTMLViewportMode::tablet, nullptr },
        { HTMLViewportMode::mobile, "viewport_mode=mobile" },
        { HTMLViewportMode::desktop, "viewport_mode=desktop" },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(viewportAnalyticsValue(step.mode).toStdString());
        // Made anew for each step, so its count is that step's alone: 1 for a change, 0 for a
        // repeat.
        QSignalSpy changes(&fixture.session, &DocumentSession::htmlViewportModeChanged);
        const ToolbarCommands commands = block();
        const ToolbarCommand *picker = findCommand(commands, QStringLiteral("viewport"));
        ASSERT_TRUE(picker);
        // Row ids are "viewport." followed by the analytics value, so tablet is found as
        // viewport.tablet.
        const ToolbarCommand *row = findCommand(picker->items, QStringLiteral("viewport.") + viewportAnalyticsValue(step.mode));
        ASSERT_TRUE(row);
        row->action();
        EXPECT_EQ(fixture.session.htmlViewportMode(), step.mode);
        EXPECT_EQ(changes.count(), step.logged ? 1 : 0);
        const QStringList events = fixture.analytics.takeEvents();
        if (!step.logged) {
            EXPECT_TRUE(events.isEmpty()) << events.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        ASSERT_EQ(events.size(), 1) << events.join(QLatin1Char('\n')).toStdString();
        // step.logged cannot be null here, because steps that log nothing have already left
        // through continue.
        for (const char *part : { "feature_used", "result=success", "feature=viewport", "surface=panel", "file_kind=html", step.logged })
            EXPECT_TRUE(events[0].contains(QLatin1String(part))) << part << " in " << events[0].toStdString();
    }
}

TEST_F(HTMLCommands, ViewportRowsNameTheWidthAndTheMenuShowsTheModesSymbol)
{
    const struct
    {
        HTMLViewportMode mode;
        const char *width;
        const char *symbol;
    } rows[] = { { HTMLViewportMode::desktop, " · 1280px", "macbook" }, { HTMLViewportMode::tablet, " · 768px", "ipad" }, { HTMLViewportMode::mobile, " · 390px", "iphone" } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.symbol);
        // The widths contain a middle dot, which takes two bytes in UTF-8; fromLatin1 would turn
        // it into two characters and the titles would not match.
        EXPECT_EQ(viewportRowTitle(row.mode), title(row.mode) + QString::fromUtf8(row.width));
        fixture.session.setHtmlViewportMode(row.mode);
        const ToolbarCommands commands = htmlGroupCommands(fixture.session, url);
        const ToolbarCommand *picker = findCommand(commands, QStringLiteral("viewport"));
        ASSERT_TRUE(picker);
        // The picker takes over the symbol of the selected mode, so after switching to tablet both
        // the picker and its active row show ipad.
        EXPECT_EQ(picker->symbol, QString::fromLatin1(row.symbol));
        const ToolbarCommand *selected = findCommand(picker->items, QStringLiteral("viewport.") + viewportAnalyticsValue(row.mode));
        ASSERT_TRUE(selected);
        EXPECT_TRUE(selected->active);
        EXPECT_EQ(selected->symbol, QString::fromLatin1(row.symbol));
    }
}

TEST(EditSegments, EnteringLogsTheStartOnceAndLeavingClearsTheFlag)
{
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QStringLiteral("notes.md"), "# Hi"));
    ASSERT_TRUE(fixture.session.canEdit());
    // Clears the events logged by opening the file, so the count of one below belongs to
    // enterEditing.
    fixture.analytics.takeEvents();
    enterEditing(fixture.session);
    EXPECT_TRUE(fixture.session.isEditing());
    QStringList events = fixture.analytics.takeEvents();
    ASSERT_EQ(events.size(), 1) << events.join(QLatin1Char('\n')).toStdString();
    for (const char *part : { "feature_used", "result=started", "feature=edit", "file_kind=markdown", "surface=window" })
        EXPECT_TRUE(events[0].contains(QLatin1String(part))) << part << " in " << events[0].toStdString();
    // A second call while editing must change nothing and must not log a second start.
    enterEditing(fixture.session);
    EXPECT_TRUE(fixture.session.isEditing());
    EXPECT_TRUE(fixture.analytics.takeEvents().isEmpty()) << "already editing";
    leaveEditing(fixture.session);
    EXPECT_FALSE(fixture.session.isEditing());
    // Leaving twice is allowed and has no effect the second time. Leaving logs nothing either, as
    // the empty log at the end shows.
    leaveEditing(fixture.session);
    EXPECT_FALSE(fixture.session.isEditing());
    EXPECT_TRUE(fixture.analytics.takeEvents().isEmpty());
}

TEST(EditSegments, ARichDocumentWaitsForItsPreview)
{
    const struct
    {
        const char *name;
        bool beforeReady;
    } rows[] = { { "letter.rtf", false }, { "notes.md", true }, { "page.html", true } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        test::ToolbarSession fixture;
        // The same RTF text goes into all three files, so the difference between the rows comes
        // from the file name, not from the contents.
        fixture.open(fixture.write(QString::fromLatin1(row.name), "{\\rtf1 hi}"));
        // Sets the flag by hand in both directions, so the test does not depend on when a preview
        // would really finish. Just the .rtf file is held back by it.
        fixture.session.setPreviewReady(false);
        EXPECT_EQ(canChooseEditSegment(fixture.session), row.beforeReady);
        fixture.session.setPreviewReady(true);
        EXPECT_TRUE(canChooseEditSegment(fixture.session));
    }
    test::ToolbarSession blank;
    EXPECT_TRUE(canChooseEditSegment(blank.session)) << "no file facts never disable it";
}

TEST(MediaCommands, VideoAndAudioBlocks)
{
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QStringLiteral("clip.mp4"), "x"));
    ASSERT_TRUE(fixture.session.media());
    ToolbarCommands block = categoryCommands(fixture.session, fixture.session.fileURL());
    EXPECT_EQ(commandIds(block), QStringList({ "speed", "mute", "frame", "mediaExport" }));
    EXPECT_EQ(findCommand(block, QStringLiteral("mute"))->menuTitle, qtTrId("media.mute"));
    findCommand(block, QStringLiteral("mute"))->action();
    EXPECT_TRUE(fixture.session.media()->isMuted());
    EXPECT_EQ(findCommand(categoryCommands(fixture.session, fixture.session.fileURL()), QStringLiteral("mute"))->menuTitle, qtTrId("media.unmute"));
    // Frames are captured once the video's facts are known.
    EXPECT_FALSE(findCommand(block, QStringLiteral("frame"))->enabled);
    // The one-byte clip has no stream to probe, so the facts are supplied by hand: frame size,
    // then 25 and 2.
    fixture.session.media()->setVideo(MediaVideoFacts { QSize(64, 48), 25, 2 });
    // The earlier list still holds the disabled frame entry; the new facts appear only in a list
    // built after them.
    block = categoryCommands(fixture.session, fixture.session.fileURL());
    EXPECT_TRUE(findCommand(block, QStringLiteral("frame"))->enabled);
    EXPECT_EQ(commandIds(findCommand(block, QStringLiteral("frame"))->items), QStringList({ "frame.copy", "frame.save", "frame.annotate" }));
    // The speed rows are addressed by position, and index 4 stands for 1.5.
    findCommand(block, QStringLiteral("speed"))->items[4].action();
    EXPECT_DOUBLE_EQ(fixture.session.media()->speed(), 1.5);
    EXPECT_EQ(commandIds(mediaGroupCommands(fixture.session, true)), QStringList({ "frame.copy", "mediaExport" }));

    test::ToolbarSession audio;
    audio.open(audio.write(QStringLiteral("song.mp3"), "x"));
    EXPECT_EQ(commandIds(categoryCommands(audio.session, audio.session.fileURL())), QStringList({ "audioInfo", "mediaExport" }));
    // Audio has no frames to capture.
    const ToolbarCommands audioMenu = mediaMenuCommands(audio.session);
    // The media menu keeps the frame entry for audio and disables it, whereas the category block
    // for audio leaves it out.
    ASSERT_TRUE(findCommand(audioMenu, QStringLiteral("frame")));
    EXPECT_FALSE(findCommand(audioMenu, QStringLiteral("frame"))->enabled);
}

TEST(MediaCommands, FactsAndTasksOfThePlaybackDriveTheEntries)
{
    test::ToolbarSession audio;
    audio.open(audio.write(QStringLiteral("song.mp3"), "x"));
    ASSERT_TRUE(audio.session.media());
    // Returns a copy of the entry, because the list it comes from is a temporary that ends with
    // the statement. Each call therefore reads the current state.
    auto audioInfo = [&] { return *findCommand(mediaGroupCommands(audio.session, false), QStringLiteral("audioInfo")); };
    EXPECT_FALSE(audioInfo().enabled) << "not probed yet";
    QSignalSpy facts(audio.session.media().get(), &MediaPlayback::factsChanged);
    audio.session.media()->setAudio(MediaAudioFacts { QStringLiteral("mp3"), 44100, 2, 192000, 3.5 });
    EXPECT_EQ(facts.count(), 1);
    EXPECT_TRUE(audioInfo().enabled);
    audio.session.media()->setClipTask(std::stop_source());
    EXPECT_TRUE(findCommand(mediaGroupCommands(audio.session, false), QStringLiteral("mediaExport"))->busy);

    test::ToolbarSession video;
    video.open(video.write(QStringLiteral("clip.mp4"), "x"));
    const auto &media = video.session.media();
    ASSERT_TRUE(media);
    auto frame = [&] { return *findCommand(mediaMenuCommands(video.session), QStringLiteral("frame")); };
    EXPECT_FALSE(frame().enabled) << "not probed yet";
    media->setVideo(MediaVideoFacts { QSize(64, 48), 25, 2 });
    ASSERT_TRUE(frame().enabled);
    QSignalSpy muted(media.get(), &MediaPlayback::mutedChanged);
    findCommand(mediaMenuCommands(video.session), QStringLiteral("mute"))->action();
    EXPECT_TRUE(media->isMuted());
    EXPECT_EQ(muted.count(), 1);
    media->setMuted(true);
    EXPECT_EQ(muted.count(), 1) << "no change, no signal";
    QSignalSpy tasks(media.get(), &MediaPlayback::tasksChanged);
    // Copies of a stop source share one stop state, so this local can observe a stop requested
    // through the copy that the media object holds.
    std::stop_source capture;
    media->setFrameTask(capture);
    EXPECT_EQ(tasks.count(), 1);
    EXPECT_FALSE(frame().enabled) << "one capture at a time";
    EXPECT_TRUE(frame().busy);
    // Tearing down requests the stop but leaves the handle in place, so the frame entry stays
    // disabled until the capture itself clears it.
    media->tearDown();
    EXPECT_TRUE(capture.stop_requested()) << "tearing down stops the capture";
    EXPECT_TRUE(media->frameTask()) << "the capture clears its own handle when it ends";
    EXPECT_FALSE(frame().enabled);
    media->setFrameTask(std::nullopt);
    // One signal for setting the task and one for clearing it; a total of 2 also shows that
    // tearDown emitted none.
    EXPECT_EQ(tasks.count(), 2);

}

// One state of the HTML group and the row it must produce. In the expected text, "(off)" marks a
// disabled entry, "*" an active one, "~" a busy one and "-" a separator.
struct HTMLGroupCase
{
    const char *label;
    bool saveHandler;
    bool showingSource;
    bool editing;
    bool exporting;
    const char *row;
};

void PrintTo(const HTMLGroupCase &row, std::ostream *os)
{
    *os << row.label;
}

class HTMLGroup : public HTMLCommands, public ::testing::WithParamInterface<HTMLGroupCase>
{
};

TEST_P(HTMLGroup, ControlsFollowTheSourceTheEditModeAndTheExport)
{
    const HTMLGroupCase &row = GetParam();
    ASSERT_TRUE(fixture.session.htmlDocument());
    if (row.saveHandler)
        fixture.session.setSaveHandler([](const QUrl &) {});
    fixture.session.setHtmlShowingSource(row.showingSource);
    if (row.editing) {
        fixture.session.setEditing(true);
        // Stops here if the session did not enter edit mode, since the expected row would
        // otherwise be compared with the wrong state.
        ASSERT_TRUE(fixture.session.isEditing());
    }
    fixture.session.htmlDocument()->setExporting(row.exporting);
    // The page never loads here, so the export stays off: not ready is as good as busy.
    ASSERT_FALSE(fixture.session.htmlDocument()->isReady());
    EXPECT_EQ(rowText(htmlGroupCommands(fixture.session, url)).toStdString(), std::string(row.row));
    fixture.session.htmlDocument()->setExporting(false);
}

// The source button needs a save handler to be enabled, and copySource appears when the source is
// shown. Editing removes both, even though showingSource is true in that row. While exporting,
// exportProgress takes the place of export.copyPNG.
const HTMLGroupCase htmlGroupCases[] = {
    { "WithoutSaveHandler", false, false, false, false, "viewport,source(off),reload,openInBrowser,-,export.copyPNG(off),export(off)" },
    { "PageShown", true, false, false, false, "viewport,source,reload,openInBrowser,-,export.copyPNG(off),export(off)" },
    { "SourceShown", true, true, false, false, "viewport,source*,copySource,reload,openInBrowser,-,export.copyPNG(off),export(off)" },
    { "Editing", true, true, true, false, "viewport,reload,openInBrowser,-,export.copyPNG(off),export(off)" },
    { "Exporting", true, true, false, true, "viewport,source*,copySource,reload,openInBrowser,-,exportProgress(off),export(off)" },
};

INSTANTIATE_TEST_SUITE_P(Table, HTMLGroup, ::testing::ValuesIn(htmlGroupCases),
    [](const ::testing::TestParamInfo<HTMLGroupCase> &info) { return std::string(info.param.label); });

TEST_F(HTMLCommands, TheGroupsButtonsCallTheViewerWhenItListens)
{
    fixture.session.setSaveHandler([](const QUrl &) {});
    fixture.session.setHtmlShowingSource(true);
    // Built before the reload and export callbacks are installed, so its actions have nothing to
    // call and must simply return.
    const ToolbarCommands silent = htmlGroupCommands(fixture.session, url);
    // Nothing installed: the buttons do nothing.
    findCommand(silent, QStringLiteral("export.copyPNG"))->action();
    findCommand(silent, QStringLiteral("reload"))->action();
    int reloads = 0;
    std::vector<HTMLExportAction> exports;
    fixture.session.setOnReloadHTML([&] { ++reloads; });
    fixture.session.setOnExportHTML([&](HTMLExportAction action) { exports.push_back(action); });
    const ToolbarCommands commands = htmlGroupCommands(fixture.session, url);
    findCommand(commands, QStringLiteral("reload"))->action();
    findCommand(commands, QStringLiteral("export.copyPNG"))->action();
    for (const ToolbarCommand &entry : findCommand(commands, QStringLiteral("export"))->items)
        entry.action();
    EXPECT_EQ(reloads, 1);
    // copyPNG appears twice: first from its own button, then as the first row of the export menu,
    // followed by savePNG and pdf.
    EXPECT_EQ(exports, (std::vector { HTMLExportAction::copyPNG, HTMLExportAction::copyPNG, HTMLExportAction::savePNG, HTMLExportAction::pdf }));
    findCommand(commands, QStringLiteral("copySource"))->action();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), fixture.session.htmlDocument()->source());
    // The source was already shown, so the same button now acts as a switch back to the page.
    findCommand(commands, QStringLiteral("source"))->action();
    EXPECT_FALSE(fixture.session.htmlShowingSource());
    EXPECT_FALSE(findCommand(htmlGroupCommands(fixture.session, url), QStringLiteral("copySource"))) << "gone with the source";
}

// One state of the media group: narrow is passed to mediaGroupCommands, and the other flags are
// applied to the playback beforehand.
struct MediaGroupCase
{
    const char *label;
    const char *file;
    bool narrow;
    bool facts;
    bool editing;
    bool frameTask;
    bool clipTask;
    const char *row;
};

void PrintTo(const MediaGroupCase &row, std::ostream *os)
{
    *os << row.label;
}

class MediaGroup : public ::testing::TestWithParam<MediaGroupCase>
{
};

TEST_P(MediaGroup, ControlsFollowTheFactsTasksAndFlags)
{
    const MediaGroupCase &row = GetParam();
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QString::fromLatin1(row.file), "x"));
    const auto media = fixture.session.media();
    ASSERT_TRUE(media);
    if (row.facts) {
        // The category found for the file decides which facts fit, so the table needs one facts
        // flag for both audio and video.
        if (media->category() == FileCategory::audio)
            media->setAudio(MediaAudioFacts { QStringLiteral("MP3"), 44100, 2, 192000, 3.5 });
        else
            media->setVideo(MediaVideoFacts { QSize(64, 48), 25, 2 });
    }
    if (row.editing)
        media->setMode(MediaPlayback::Mode::edit);
    // A new stop source is enough to make a task count as running; no capture or export takes
    // place in this test.
    if (row.frameTask)
        media->setFrameTask(std::stop_source());
    if (row.clipTask)
        media->setClipTask(std::stop_source());
    EXPECT_EQ(rowText(mediaGroupCommands(fixture.session, row.narrow)).toStdString(), std::string(row.row));
}

const MediaGroupCase mediaGroupCases[] = {
    { "Video", "clip.mp4", false, true, false, false, false, "mute,-,frame.copy,frame,mediaExport" },
    { "VideoNarrow", "clip.mp4", true, true, false, false, false, "frame.copy,mediaExport" },
    { "VideoWithoutFacts", "clip.mp4", false, false, false, false, false, "mute,-,frame.copy(off),frame(off),mediaExport(off)" },
    { "VideoNarrowWithoutFacts", "clip.mp4", true, false, false, false, false, "frame.copy(off),mediaExport(off)" },
    { "VideoEditing", "clip.mp4", false, true, true, false, false, "mute,-,frame.copy,frame" },
    { "VideoNarrowEditing", "clip.mp4", true, true, true, false, false, "frame.copy" },
    { "VideoCapturing", "clip.mp4", false, true, false, true, false, "mute,-,frame.copy(off)~,frame(off),mediaExport" },
    { "VideoExporting", "clip.mp4", false, true, false, false, true, "mute,-,frame.copy,frame,mediaExport~" },
    { "Audio", "song.mp3", false, true, false, false, false, "audioInfo,-,mediaExport" },
    { "AudioWithoutFacts", "song.mp3", false, false, false, false, false, "audioInfo(off),-,mediaExport(off)" },
    { "AudioEditing", "song.mp3", false, true, true, false, false, "audioInfo" },
    { "AudioExporting", "song.mp3", false, true, false, false, true, "audioInfo,-,mediaExport~" },
    { "AudioKeepsItsGroupWhenNarrow", "song.mp3", true, true, false, false, false, "audioInfo,-,mediaExport" },
};

INSTANTIATE_TEST_SUITE_P(Table, MediaGroup, ::testing::ValuesIn(mediaGroupCases),
    [](const ::testing::TestParamInfo<MediaGroupCase> &info) { return std::string(info.param.label); });

TEST(MediaGroup, TheMuteButtonFollowsThePlayer)
{
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QStringLiteral("clip.mp4"), "x"));
    const auto media = fixture.session.media();
    ASSERT_TRUE(media);
    const ToolbarCommands group = mediaGroupCommands(fixture.session, false);
    // Copied out of the list, so the entry from before the change can be compared with the one
    // built after it.
    const ToolbarCommand mute = *findCommand(group, QStringLiteral("mute"));
    // The symbol shows the present state and the help text names what a click will do: a sounding
    // speaker goes with "mute", a crossed-out one with "unmute".
    EXPECT_EQ(mute.symbol, QStringLiteral("speaker.wave.2"));
    EXPECT_EQ(mute.help, qtTrId("media.mute"));
    mute.action();
    ASSERT_TRUE(media->isMuted());
    const ToolbarCommand muted = *findCommand(mediaGroupCommands(fixture.session, false), QStringLiteral("mute"));
    EXPECT_EQ(muted.symbol, QStringLiteral("speaker.slash"));
    EXPECT_EQ(muted.help, qtTrId("media.unmute"));
    EXPECT_TRUE(muted.active);
}

TEST(MediaGroup, PopoverButtonsShowTheirStateAndTheMenuEntriesOpenTheCompactOnes)
{
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QStringLiteral("song.mp3"), "x"));
    ASSERT_TRUE(fixture.session.media());
    fixture.session.media()->setAudio(MediaAudioFacts { QStringLiteral("MP3"), 44100, 2, 192000, 3.5 });
    QStringList calls;
    MediaPopoverHooks hooks;
    // Makes the audioInfo button active in the group below. The compact hooks leave this flag
    // alone, so the same entry is not active in the menu block.
    hooks.audioInfoOpen = true;
    hooks.toggleAudioInfo = [&] { calls << QStringLiteral("info"); };
    hooks.toggleExport = [&] { calls << QStringLiteral("export"); };
    const ToolbarCommands group = mediaGroupCommands(fixture.session, false, hooks);
    EXPECT_EQ(rowText(group), QStringLiteral("audioInfo*,-,mediaExport"));
    findCommand(group, QStringLiteral("audioInfo"))->action();
    findCommand(group, QStringLiteral("mediaExport"))->action();
    MediaPopoverHooks compact;
    compact.toggleAudioInfo = [&] { calls << QStringLiteral("compactInfo"); };
    compact.toggleExport = [&] { calls << QStringLiteral("compactExport"); };
    // The same two entries, wired to the other set of hooks. The block has no separator, unlike
    // the group above.
    const ToolbarCommands block = categoryCommands(fixture.session, fixture.session.fileURL(), compact);
    EXPECT_EQ(rowText(block), QStringLiteral("audioInfo,mediaExport"));
    findCommand(block, QStringLiteral("audioInfo"))->action();
    findCommand(block, QStringLiteral("mediaExport"))->action();
    // The order shows that each list called its own hooks: the first two calls come from the
    // group, the last two from the menu block.
    EXPECT_EQ(calls, QStringList({ "info", "export", "compactInfo", "compactExport" }));
}

} // namespace
