/*
 * Drives a HandoffDispatcher with real files in a temporary folder and checks which windows open,
 * which analytics events are recorded and what reaches the desktop through the workspace. The
 * fixture builds the dispatcher on its own windows, preferences, workspace and analytics, so a
 * test hands in a URL or payload and then reads those shared objects back. openIncomingURLs and
 * handleAppURL take the requester's folder along with the URL, while dispatchHandoff takes a
 * payload and its transport. Reading shellEvents also empties it, so where it is called decides
 * which events a check sees.
 */
#include "app/shell/handoffdispatcher.h"

#include "core/files/pathname.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/app/shell/shelltestsupport.h"
#include "tests/platform/web/webtestsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

// Markdown files open in the editor web view.
void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
    // Qt WebEngine accepts custom URL schemes only before the application object exists, so this
    // cannot move into a fixture.
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

namespace tolvane {
namespace {

using test::ShellFixture;

// ShellFixture is a base, not a member, so the objects the dispatcher is given are built before it
// and outlive it.
class HandoffDispatcherTest : public ::testing::Test, public ShellFixture
{
protected:
    HandoffDispatcherTest() : dispatcher(*windows, preferences, workspace, *analytics.service)
    {
        QDir(m_dir).mkpath(QStringLiteral("folder"));
        test::writeFile(m_dir + QStringLiteral("/notes.txt"), "notes\n");
        test::writeFile(m_dir + QStringLiteral("/readme.md"), "# Title\n");
        // The extension and the bytes are meant to match no known kind: the event for this file
        // says file_kind=unknown.
        test::writeFile(m_dir + QStringLiteral("/blob.zzqx"), QByteArray(64, '\x01'));
        // Throws away whatever building the fixture recorded, so that a test's first read holds
        // its own events alone.
        shellEvents();
    }

    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }
    QUrl appURL(const QString &text) const
    {
        // The folder is percent-encoded with only its slashes kept, because it lands inside a
        // query: a folder "/tmp/a&b" becomes "/tmp/a%26b" and does not end the path item early.
        return QUrl(QString(text).replace(QStringLiteral("$DIR"), QString::fromUtf8(QUrl::toPercentEncoding(m_dir, "/"))));
    }
    // Names the open windows in controller order, with " editing" added for a session in edit
    // mode, so one list comparison checks the count, the files and the mode.
    QStringList openFiles() const
    {
        QStringList names;
        for (PreviewWindowController *controller : windows->controllers())
            names << controller->session().fileURL().fileName() + (controller->session().isEditing() ? QStringLiteral(" editing") : QString());
        return names;
    }

    // Has to be initialised before the constructor body runs, since that writes the test files
    // into it.
    QString m_dir = test::makeTempDir();
    HandoffDispatcher dispatcher;
};

// An optional single sign and ASCII digits must make up the whole text, and the value must fit an
// int; everything else gives no value, not zero or a clamped number.
TEST(HandoffDispatcherParsing, DecimalIntegersAreStrict)
{
    const struct
    {
        const char *text;
        // The smallest int is written as -2147483647 - 1 in the rows because 2147483648 is no int
        // literal, so negating it would not give an int.
        std::optional<int> value;
    } rows[] = {
        { "16", 16 },
        { "+16", 16 },
        { "-3", -3 },
        { "007", 7 },
        { "2147483647", 2147483647 },
        { "-2147483648", -2147483647 - 1 },
        { "2147483648", std::nullopt },
        { "99999999999999999999", std::nullopt },
        { "", std::nullopt },
        { "+", std::nullopt },
        { " 16", std::nullopt },
        { "16 ", std::nullopt },
        { "1e2", std::nullopt },
        { "0x10", std::nullopt },
        { "16.0", std::nullopt },
        { "+-1", std::nullopt },
        { "١٦", std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        // The text is decoded as UTF-8 for the sake of the last row, whose Arabic-Indic digits
        // count as digits in Unicode but are refused here.
        EXPECT_EQ(HandoffDispatcher::parseDecimalInteger(QString::fromUtf8(row.text)), row.value);
    }
}

// A value comes back percent-decoded, and an item that is empty, bare or absent gives nullopt, so
// callers need no separate check for an empty string.
TEST(HandoffDispatcherParsing, FirstQueryValueTakesTheFirstItemWithAValue)
{
    const QUrl url(QStringLiteral("brevix://edit?path=%2Fa%20b&path=%2Fc&empty=&bare&theme=sepia"));
    // Two items are called path; "%2Fa%20b" comes first and decodes to "/a b", so "/c" is not
    // looked at.
    EXPECT_EQ(HandoffDispatcher::firstQueryValue(QStringLiteral("path"), url), QStringLiteral("/a b"));
    EXPECT_EQ(HandoffDispatcher::firstQueryValue(QStringLiteral("empty"), url), std::nullopt);
    EXPECT_EQ(HandoffDispatcher::firstQueryValue(QStringLiteral("bare"), url), std::nullopt);
    // Item names are compared with their case: "Theme" does not find "theme".
    EXPECT_EQ(HandoffDispatcher::firstQueryValue(QStringLiteral("Theme"), url), std::nullopt);
    EXPECT_EQ(HandoffDispatcher::firstQueryValue(QStringLiteral("path"), QUrl(QStringLiteral("brevix://edit"))), std::nullopt);
    EXPECT_EQ(HandoffDispatcher::exportFormatFromHandoffName(u"pdf"), MarkdownExportFormat::pdf);
    // Format names keep their case too, which the export test below relies on when it sends "PDF".
    EXPECT_EQ(HandoffDispatcher::exportFormatFromHandoffName(u"PDF"), std::nullopt);
}

// The host "edit" asks for editing, while an unrelated host or none at all just opens the file. A
// request that opens no window records no event either.
TEST_F(HandoffDispatcherTest, AppURLsOpenEditOrDoNothing)
{
    const struct
    {
        const char *name;
        const char *url;
        // Written as openFiles reports them, so "notes.txt editing" stands for one window in edit
        // mode.
        QStringList windows;
        QStringList events;
    } rows[] = {
        { "other host opens the file, ignores theme", "brevix://anything?path=$DIR/notes.txt&theme=sepia", { "notes.txt" },
            { "event preview_handoff file_kind=text handoff_action=open_file transport=url" } },
        { "no host opens the file", "tolvane:?path=$DIR/notes.txt", { "notes.txt" },
            { "event preview_handoff file_kind=text handoff_action=open_file transport=url" } },
        { "edit of a text file", "brevix://edit?path=$DIR/notes.txt", { "notes.txt editing" },
            { "event preview_handoff file_kind=text handoff_action=edit transport=url" } },
        { "two path items: the first counts", "brevix://edit?path=$DIR/readme.md&path=$DIR/notes.txt", { "readme.md editing" },
            { "event preview_handoff file_kind=markdown handoff_action=edit transport=url" } },
        { "edit of a folder does nothing", "tolvane://edit?path=$DIR/folder", {}, {} },
        { "edit with a relative path does nothing", "tolvane://edit?path=notes.txt", {}, {} },
        { "edit of a missing file does nothing", "brevix://edit?path=$DIR/missing.txt", {}, {} },
        { "no path does nothing", "brevix://edit?theme=sepia", {}, {} },
        { "an empty path does nothing", "brevix://open?path=", {}, {} },
        { "export of a missing file does nothing", "brevix://export?path=$DIR/missing.md&format=pdf", {}, {} },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        dispatcher.openIncomingURLs({ appURL(QString::fromUtf8(row.url)) }, m_dir);
        EXPECT_EQ(openFiles(), row.windows);
        EXPECT_EQ(shellEvents(), row.events);
        // Loops over a copy of the list, since closing a window may take its controller out of the
        // original. The windows must be gone before the next row, which compares the complete
        // list.
        for (PreviewWindowController *controller : std::vector(windows->controllers()))
            controller->window()->close();
    }
}

TEST_F(HandoffDispatcherTest, RelativePathsResolveAgainstTheRequestersFolderOnly)
{
    const QString elsewhere = QDir::currentPath();
    // If both folders were the same, a path resolved against the process's current folder would
    // pass unnoticed.
    ASSERT_NE(elsewhere, m_dir);
    dispatcher.openIncomingURLs({ QUrl(QStringLiteral("brevix://open?path=notes.txt")) }, m_dir);
    ASSERT_EQ(openFiles(), QStringList { QStringLiteral("notes.txt") });
    // openFiles gives bare file names, so the full URL is what shows the folder that was used.
    EXPECT_EQ(windows->controllers().front()->session().fileURL(), QUrl::fromLocalFile(path(QStringLiteral("notes.txt"))));

    // Without an absolute folder of the requester a relative path goes nowhere.
    dispatcher.openIncomingURLs({ QUrl(QStringLiteral("brevix://open?path=readme.md")) }, QString());
    // This folder is not empty but is relative itself, so it cannot anchor the path any more than
    // the empty one above.
    dispatcher.openIncomingURLs({ QUrl(QStringLiteral("brevix://open?path=readme.md")) }, QStringLiteral("relative/dir"));
    EXPECT_EQ(openFiles(), QStringList { QStringLiteral("notes.txt") });
}

// Font sizes 12 and 22 are taken while 11 and 23 are dropped, and "Sepia" fails for its capital.
// The two settings are judged apart: "theme=green&fontSize=23" sets the theme and leaves the size
// alone.
TEST_F(HandoffDispatcherTest, ThemeAndFontSizeAreTakenOnlyWithinTheirValues)
{
    const struct
    {
        const char *query;
        std::optional<ReadingCanvasTheme> theme;
        std::optional<int> fontSize;
    } rows[] = {
        { "theme=sepia&fontSize=16", ReadingCanvasTheme::sepia, 16 },
        { "theme=Sepia&fontSize=11", std::nullopt, std::nullopt },
        { "theme=green&fontSize=23", ReadingCanvasTheme::green, std::nullopt },
        { "fontSize=12", std::nullopt, 12 },
        { "fontSize=+22", std::nullopt, 22 },
        { "fontSize=sixteen", std::nullopt, std::nullopt },
        { "fontSize=16px", std::nullopt, std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.query);
        // Both are cleared for each row, otherwise a refused value could not be told from one left
        // over by the row before.
        preferences.theme.reset();
        preferences.fontSize.reset();
        dispatcher.handleAppURL(appURL(QStringLiteral("brevix://edit?path=$DIR/readme.md&") + QString::fromUtf8(row.query)), m_dir);
        EXPECT_EQ(preferences.theme, row.theme);
        EXPECT_EQ(preferences.fontSize, row.fontSize);
    }
}

TEST_F(HandoffDispatcherTest, WebLinksOpenOnlyForHttpSchemesAndOnlyOnceTheUserAgreed)
{
    QList<QUrl> asked;
    std::function<void(bool)> answer;
    // The prompt keeps the callback instead of answering at once, which lets the test look at the
    // state while the question is still open.
    dispatcher.setLinkPrompt([&](const QUrl &url, std::function<void(bool)> answered) {
        asked << url;
        answer = std::move(answered);
    });
    const struct
    {
        const char *target;
        bool opens;
    } rows[] = {
        { "HTTPS://example.org/a", true },
        { "http://example.org", true },
        { "ftp://example.org/f", false },
        { "mailto:a@example.org", false },
        { "not a url", false },
        { "", false },
        { "javascript:alert(1)", false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.target);
        workspace.calls.clear();
        asked.clear();
        dispatcher.dispatchHandoff({ QStringLiteral("openWeb"), QString::fromUtf8(row.target) }, HandoffTransport::ipc);
        EXPECT_TRUE(workspace.calls.isEmpty()) << "nothing opens before the user saw the address";
        EXPECT_TRUE(shellEvents().isEmpty());
        // Stops the test on a mismatch, because the code below reads the first asked address and
        // calls the stored answer.
        ASSERT_EQ(asked.size(), row.opens ? 1 : 0);
        if (!row.opens)
            continue;
        EXPECT_EQ(asked.front(), QUrl(QString::fromUtf8(row.target)));
        // One question at a time: a flood of links is not a flood of boxes.
        dispatcher.dispatchHandoff({ QStringLiteral("openWeb"), QStringLiteral("https://example.org/?d=more") }, HandoffTransport::ipc);
        EXPECT_EQ(asked.size(), 1);
        // Empties answer before calling it, so the ASSERT_TRUE after the loop can pass only if the
        // prompt was called anew.
        std::exchange(answer, nullptr)(true);
        // One call, for the first link: the one sent while the question was open was dropped, not
        // queued.
        EXPECT_EQ(workspace.calls, QStringList { QStringLiteral("url ") + QUrl(QString::fromUtf8(row.target)).toString() });
        EXPECT_EQ(shellEvents(), row.opens ? QStringList { QStringLiteral("event preview_handoff handoff_action=open_web transport=ipc") } : QStringList());
    }
    // A link the user declined is not opened, and the next one is asked again.
    dispatcher.dispatchHandoff({ QStringLiteral("openWeb"), QStringLiteral("https://example.org/declined") }, HandoffTransport::ipc);
    ASSERT_TRUE(answer);
    std::exchange(answer, nullptr)(false);
    // The last row cleared the calls and opened nothing, so an entry here could come only from the
    // declined link.
    EXPECT_TRUE(workspace.calls.isEmpty());
    dispatcher.dispatchHandoff({ QStringLiteral("openWeb"), QStringLiteral("https://example.org/next") }, HandoffTransport::ipc);
    EXPECT_EQ(asked.value(asked.size() - 1), QUrl(QStringLiteral("https://example.org/next")));
    EXPECT_TRUE(windows->controllers().empty());
}

TEST_F(HandoffDispatcherTest, APreviewsFilesOpenInTheApplicationNeverInTheirDefaultApplication)
{
    dispatcher.dispatchHandoff({ QStringLiteral("openFile"), path(QStringLiteral("blob.zzqx")) }, HandoffTransport::ipc);
    EXPECT_TRUE(workspace.calls.isEmpty()) << "the desktop's handler could run it";
    EXPECT_EQ(openFiles(), QStringList { QStringLiteral("blob.zzqx") });
    EXPECT_EQ(shellEvents(), QStringList { QStringLiteral("event preview_handoff file_kind=unknown handoff_action=open_file transport=ipc") });

    // Asking to edit a file of unknown kind changes nothing: no second window appears and the
    // first gets no " editing".
    dispatcher.dispatchHandoff({ QStringLiteral("edit"), path(QStringLiteral("blob.zzqx")) }, HandoffTransport::ipc);
    EXPECT_EQ(openFiles(), QStringList { QStringLiteral("blob.zzqx") });
    EXPECT_TRUE(workspace.calls.isEmpty());

    dispatcher.dispatchHandoff({ QStringLiteral("openFile"), path(QStringLiteral("notes.txt")) }, HandoffTransport::ipc);
    EXPECT_EQ(openFiles(), (QStringList { QStringLiteral("blob.zzqx"), QStringLiteral("notes.txt") }));

    dispatcher.dispatchHandoff({ QStringLiteral("delete"), path(QStringLiteral("readme.md")) }, HandoffTransport::ipc);
    // dispatchHandoff is given no requester's folder, so a relative target has nothing to resolve
    // against and is ignored, like the unknown action above.
    dispatcher.dispatchHandoff({ QStringLiteral("openFile"), QStringLiteral("notes.txt") }, HandoffTransport::ipc);
    EXPECT_EQ(windows->controllers().size(), 2u);
}

TEST_F(HandoffDispatcherTest, ExportStartsInTheWindowAfterTheDelayOnlyForAKnownFormat)
{
    QStringList exported;
    // Sends one export request, then hooks the session of the window it opened. The hook can come
    // after the dispatch only because the export waits for exportDelayMs; an immediate one would
    // be missed.
    auto request = [&](const QString &format) {
        QuickLookHandoffPayload payload { QStringLiteral("export"), path(QStringLiteral("readme.md")) };
        payload.format = format;
        dispatcher.dispatchHandoff(payload, HandoffTransport::url);
        // Holds for the second request as well, which means it reuses the window of the first.
        ASSERT_EQ(windows->controllers().size(), 1u);
        windows->controllers().front()->session().setOnExportMarkdown([&exported](MarkdownExportFormat f) { exported << toRaw(f); });
    };

    request(QStringLiteral("pdf"));
    EXPECT_TRUE(exported.isEmpty()) << "not before the viewer had its time";
    // qWait keeps the event loop running so that the delayed export can fire; the extra 200 ms is
    // slack for a slow machine.
    QTest::qWait(HandoffDispatcher::exportDelayMs + 200);
    EXPECT_EQ(exported, QStringList { QStringLiteral("pdf") });

    request(QStringLiteral("PDF"));
    QTest::qWait(HandoffDispatcher::exportDelayMs + 200);
    // Still the single entry of the first request: "PDF" names no format, so the second wait
    // brings no export.
    EXPECT_EQ(exported, QStringList { QStringLiteral("pdf") });
    // The events were not read in between, so both requests show here: the one with the unknown
    // format is recorded although it exports nothing.
    EXPECT_EQ(shellEvents(),
        (QStringList { QStringLiteral("event preview_handoff file_kind=markdown handoff_action=export transport=url"),
            QStringLiteral("event preview_handoff file_kind=markdown handoff_action=export transport=url") }));
}

TEST_F(HandoffDispatcherTest, FileURLsHandedOverOpenWithTheSystemSource)
{
    // The web address in the same list is skipped without stopping the file: it opens no window
    // and does not reach the desktop.
    dispatcher.openIncomingURLs({ QUrl::fromLocalFile(path(QStringLiteral("notes.txt"))), QUrl(QStringLiteral("https://example.org")) }, m_dir);
    ASSERT_EQ(openFiles(), QStringList { QStringLiteral("notes.txt") });
    EXPECT_EQ(windows->controllers().front()->session().analyticsSource(), AnalyticsPreviewSource::osOpen);
    EXPECT_TRUE(workspace.calls.isEmpty());
}

// A handed-over name that is not UTF-8 keeps its bytes: its window refuses it
// and never opens the file whose name holds U+FFFD in its place.
TEST_F(HandoffDispatcherTest, AFileURLThatIsNotUtf8NeverOpensAnotherFile)
{
    // U+FFFD is what decoding puts in place of the invalid byte 0xFF, so a lossy conversion of the
    // name below would arrive at exactly this file.
    const QString other = path(QStringLiteral("report\ufffd.txt"));
    test::writeFile(other, "the other file\n");
    // The "/sub/.." part makes the path need tidying, a step where a detour through QString could
    // lose the raw byte.
    const QByteArray bad = QFile::encodeName(m_dir) + "/sub/../report\xff.txt";
    test::writeNativeFile(QFile::encodeName(m_dir) + "/report\xff.txt", "its own text\n");
    dispatcher.openIncomingURLs({ fileUrlFromNativePath(bad) }, m_dir);
    EXPECT_FALSE(openFiles().contains(QStringLiteral("report\ufffd.txt"))) << openFiles().join(QLatin1Char('|')).toStdString();
    // The recent files are checked as well, since a wrong entry there would lead to the other file
    // later.
    EXPECT_FALSE(preferences.recent.contains(QUrl::fromLocalFile(other)));
    for (PreviewWindowController *controller : windows->controllers())
        EXPECT_NE(controller->session().fileURL(), QUrl::fromLocalFile(other));
}

} // namespace
} // namespace tolvane
