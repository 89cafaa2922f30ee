/*
 * Drives a TextPreviewView and its DocumentSession with files written to a temporary directory,
 * and checks which content the view shows and which bytes a save leaves on disk. The session holds
 * the state: opening a file starts the load, setEditing switches the view between preview and
 * editor, and keys sent to the editor's CodeView reach the file through session.save(). Loading
 * and some editors finish later, so the tests wait on a condition before they look at the result.
 * Caret offsets count each line break as one character, whatever the file uses, while the expected
 * results are compared as raw bytes.
 */
#include "app/textviews/textpreviewview.h"

#include "app/data/delimitedtableview.h"
#include "app/data/environmentform.h"
#include "app/session/documentsession.h"
#include "app/textviews/diffview.h"
#include "app/textviews/logpreviewview.h"
#include "app/textviews/textpreviewstate.h"
#include "shared-views/textviews/previewsearch.h"
#include "shared-views/textviews/sourcetextview.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/support/linebreakcases.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

using namespace tolvane;

namespace {

using Content = TextPreviewView::Content;

// Returns the file's bytes with no newline translation, so line breaks can be compared exactly. A
// file that cannot be opened gives an empty array, the same as an empty file; the callers expect
// non-empty content, so either case fails their check.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives each test its own session and directory, since GoogleTest builds a new fixture object per
// test. Within one test the session is shared: opening the next file in a loop reuses it, which is
// why the loops leave editing mode at the end of each round.
class TextPreviewViewTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    // Writes the bytes, opens them in the shared session and returns a shown view once the load
    // has ended, either with text or with an error. The view refers to the fixture's session, so
    // it must be destroyed first; as a local of the test body it is.
    std::unique_ptr<TextPreviewView> open(const QString &name, const QByteArray &bytes)
    {
        const QUrl url = test::writeFile(path(name), bytes);
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        // Stopped for the rest of the test, so that the saves made below are not also followed
        // through the watcher.
        session.fileWatcher().stop();
        auto view = std::make_unique<TextPreviewView>(url, session);
        view->resize(700, 500);
        view->show();
        const auto state = session.text();
        // An EXPECT and not an ASSERT, because ASSERT macros return without a value and cannot be
        // used in a function that returns one. After a timeout the failure is recorded and the
        // view is still handed back. A load error also ends the wait, so callers check the content
        // themselves.
        EXPECT_TRUE(QTest::qWaitFor([&] { return state->loaded() || state->loadError(); }, 10000));
        return view;
    }

    test::SessionAnalytics analytics;
    // Built from the analytics service, so it has to stay declared after analytics: members are
    // constructed in this order and destroyed in reverse.
    DocumentSession session { *analytics.service };

private:
    QString m_dir = test::makeTempDir();
};

// Walks each format through viewing, editing, the raw text where the format offers it, and back to
// viewing. JSON and plist expect the same structured content in both modes, while a CSV goes from
// table to tableEditor to rawEditor and back to table.
TEST_F(TextPreviewViewTest, PicksOneViewByFormatAndEditing)
{
    struct Row
    {
        const char *name;
        QString file;
        QByteArray bytes;
        Content viewing;
        Content editing;
        // Left empty where the row makes no claim about the language; the check is then skipped.
        QString editorLanguage;
    };
    const Row rows[] = {
        { "python", "a.py", "print(1)\n", Content::source, Content::rawEditor, "py" },
        { "log", "a.log", "INFO x\n", Content::log, Content::rawEditor, {} },
        { "diff", "a.diff", "--- a/x\n+++ b/x\n", Content::diff, Content::rawEditor, "diff" },
        { "json", "a.json", "{\"a\": 1}\n", Content::structured, Content::structured, "json" },
        { "plist", "a.plist", "<plist><dict/></plist>\n", Content::structured, Content::structured, "xml" },
        { "csv", "a.csv", "a,b\n1,2\n", Content::table, Content::tableEditor, {} },
        { "env", ".env", "A=1\n", Content::environment, Content::environmentForm, "bash" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto view = open(row.file, row.bytes);
        EXPECT_EQ(view->content(), row.viewing);
        if (!row.editorLanguage.isEmpty()) {
            EXPECT_EQ(TextPreviewView::editorLanguage(*session.text(), session.fileURL()), row.editorLanguage);
        }
        session.setEditing(true);
        EXPECT_EQ(view->content(), row.editing);
        // content() already names the form while contentView() may still be the progress
        // indicator, so the widget's type is what tells that the form has been built.
        if (row.editing == Content::environmentForm) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return qobject_cast<EnvironmentForm *>(view->contentView()) != nullptr; }, 5000))
                << "the form replaces the progress indicator once built";
        }
        if (row.editing == Content::tableEditor) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return qobject_cast<DelimitedTableView *>(view->contentView()) != nullptr; }, 5000))
                << "the grid replaces the progress indicator once the table editor is built";
        }
        // Only formats with an editor title have a choice between a formatted editor and the
        // source. For these, switching the text to source mode must change the view at once, with
        // no wait in between.
        if (editorTitle(session.text()->format())) {
            session.text()->setEditing(TextEditMode::source, session);
            EXPECT_EQ(view->content(), Content::rawEditor) << "the raw text chosen";
        }
        session.setEditing(false);
        EXPECT_EQ(view->content(), row.viewing);
    }
}

// Does its own opening instead of calling open(), which returns only after the load and would be
// too late to see the content being built.
TEST_F(TextPreviewViewTest, TheLoadedTextShowsWithThePaintThatFollowsIt)
{
    const QUrl url = test::writeFile(path(QStringLiteral("notes.txt")), "one\ntwo\n");
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    session.fileWatcher().stop();
    TextPreviewView view(url, session);
    view.resize(700, 500);
    view.show();
    // Guards the rest of the test: if the text were already in place here, the signal connected
    // below would have been missed.
    ASSERT_EQ(view.content(), Content::progress);
    // Whether the text's view was on screen when it was built, not one queued show later.
    std::vector<bool> shownWhenBuilt;
    QObject::connect(&view, &TextPreviewView::contentBuilt, [&] {
        auto *source = view.findChild<SourceTextView *>();
        shownWhenBuilt.push_back(source && source->isVisible());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.text()->loaded(); }, 10000));
    // Expects exactly one entry, so a second build of the content fails just as a hidden view
    // does.
    EXPECT_EQ(shownWhenBuilt, std::vector<bool> { true });
}

// Uses a named pipe as a file that exists but cannot be previewed. Nothing waits between opening
// and checking, so the failure has to be known by the time the view is constructed, and turning
// editing on must not replace it with an editor.
TEST_F(TextPreviewViewTest, FailedLoadShowsTheFailureEvenWhileEditing)
{
    const QString fifo = path(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QUrl url = QUrl::fromLocalFile(fifo);
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    TextPreviewView view(url, session);
    EXPECT_EQ(view.content(), Content::failure);
    EXPECT_NE(qobject_cast<TextPreviewError *>(view.contentView()), nullptr);
    session.setEditing(true);
    EXPECT_EQ(view.content(), Content::failure);
}

// Tab indents the second line by four spaces, and both line breaks must come out as they went in,
// for CRLF and for a lone CR.
TEST_F(TextPreviewViewTest, CrlfFileEditedAndSavedKeepsItsLineBreaks)
{
    struct Row
    {
        const char *name;
        QByteArray bytes;
        QByteArray saved;
    };
    const Row rows[] = {
        { "crlf", "one\r\ntwo\r\n", "one\r\n    two\r\n" },
        { "cr", "one\rtwo\r", "one\r    two\r" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = path(QStringLiteral("%1.txt").arg(row.name));
        auto view = open(QStringLiteral("%1.txt").arg(row.name), row.bytes);
        session.setEditing(true);
        ASSERT_EQ(view->content(), Content::rawEditor);
        auto *source = qobject_cast<SourceTextView *>(view->contentView());
        ASSERT_NE(source, nullptr);
        CodeView &code = source->codeView();
        // Offset 4 is the start of "two" for both rows, because the break after "one" counts as
        // one character in the editor. In the CRLF file the same place is byte 5.
        code.setSelectedRanges({ { 4, 0 } });
        QTest::keyClick(&code, Qt::Key_Tab);
        EXPECT_TRUE(session.hasUnsavedChanges());
        ASSERT_TRUE(session.save());
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), row.saved);
        session.setEditing(false);
    }
}

// A click in the preview places the caret of the editor it turns into: the
// key typed after Ctrl+E lands there, not on the first line.
TEST_F(TextPreviewViewTest, AClickInThePreviewIsWhereEditingTypes)
{
    const QString file = path(QStringLiteral("click.txt"));
    auto view = open(QStringLiteral("click.txt"), "first line\nsecond line\nthird line\n");
    ASSERT_EQ(view->content(), Content::source);
    auto *preview = qobject_cast<SourceTextView *>(view->contentView());
    ASSERT_NE(preview, nullptr);
    CodeView &shown = preview->codeView();
    EXPECT_FALSE(shown.accessibleName().isEmpty()) << "the text has a name for screen readers";
    // The click: on "third", after its "th".
    QTextCursor at(shown.document());
    // The prefix is 11 + 12 + 2 = 25 characters, so the caret belongs between "th" and "ird".
    at.setPosition(int(QByteArrayView("first line\nsecond line\nth").size()));
    const QRect caret = shown.cursorRect(at);
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, QPoint(caret.left() + 1, caret.center().y()));
    // Makes sure the click itself landed on 25, so that a wrong result after the switch can only
    // come from carrying the caret over.
    ASSERT_EQ(shown.textCursor().position(), at.position());

    session.setEditing(true);
    ASSERT_EQ(view->content(), Content::rawEditor);
    // Asked for again after the switch, because the editor is the view's new content and the
    // preview pointer must not be used from here on.
    auto *editor = qobject_cast<SourceTextView *>(view->contentView());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(&editor->codeView(), QStringLiteral("X"));
    ASSERT_TRUE(session.save());
    EXPECT_EQ(readAll(file), QByteArray("first line\nsecond line\nthXird line\n"));
    session.setEditing(false);
}

// Runs each line break case twice, once typing a character inside a line and once adding a line,
// since a new line also has to be given a break of its own. The offsets are worked out on the text
// with plain LF breaks, as the editor counts them, and the expected bytes come with the case.
TEST_F(TextPreviewViewTest, SavingFromTheRawEditorKeepsEveryUntouchedLineBreak)
{
    int file = 0;
    for (const test::LineBreakCase &row : test::lineBreakCases()) {
        SCOPED_TRACE(row.name);
        const QString lf = test::lfForm(QString::fromUtf8(row.bytes));
        struct Edit
        {
            qsizetype at;
            QString keys;
            QByteArray saved;
        };
        const Edit edits[] = { { test::typedOffset(lf), QStringLiteral("X"), row.typed }, { test::newLineOffset(lf), QStringLiteral("\nN"), row.newLine } };
        for (const Edit &edit : edits) {
            // The counter runs across both loops, so each edit starts from a freshly written file
            // and not from the one saved before it.
            const QString name = QStringLiteral("lines%1.txt").arg(++file);
            auto view = open(name, row.bytes);
            session.setEditing(true);
            session.setEditing(false);
            EXPECT_FALSE(session.hasUnsavedChanges()) << "entering and leaving editing changes nothing";
            session.setEditing(true);
            auto *source = qobject_cast<SourceTextView *>(view->contentView());
            ASSERT_NE(source, nullptr);
            CodeView &code = source->codeView();
            code.setSelectedRanges({ { edit.at, 0 } });
            for (const QChar key : edit.keys) {
                // A line break is sent as the Return key, so it takes the editor's own path for
                // starting a line; other characters are typed as text.
                if (key == u'\n')
                    QTest::keyClick(&code, Qt::Key_Return);
                else
                    QTest::keyClicks(&code, QString(key));
            }
            EXPECT_TRUE(session.hasUnsavedChanges());
            ASSERT_TRUE(session.save());
            EXPECT_EQ(readAll(path(name)), edit.saved);
            // The session's idea of the saved text has to match the disk as well, breaks included,
            // because later edits are judged against it.
            EXPECT_EQ(session.text()->savedText().toUtf8(), edit.saved);
            EXPECT_FALSE(session.hasUnsavedChanges());
            // After the save the editor compares against the saved text.
            QTest::keyClicks(&code, QStringLiteral("y"));
            EXPECT_TRUE(session.hasUnsavedChanges());
            QTest::keyClick(&code, Qt::Key_Backspace);
            EXPECT_FALSE(session.hasUnsavedChanges());
            session.setEditing(false);
        }
    }
}

// Switching from the grid to the source must drop the table editor, so the save writes the typed
// source with its quotes and CRLF breaks and not a table written out anew.
TEST_F(TextPreviewViewTest, SourceEditedAfterTheGridSavesTheSourceAsTyped)
{
    const QByteArray bytes = "\"a\",\"b\"\r\n\"1\",\"2\"\r\n";
    auto view = open(QStringLiteral("quoted.csv"), bytes);
    session.setEditing(true);
    ASSERT_EQ(view->content(), Content::tableEditor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.text()->tableEditor() != nullptr; }, 10000));
    session.text()->setEditing(TextEditMode::source, session);
    ASSERT_EQ(view->content(), Content::rawEditor);
    EXPECT_EQ(session.text()->tableEditor(), nullptr) << "the grid does not stay behind the source";
    auto *source = qobject_cast<SourceTextView *>(view->contentView());
    ASSERT_NE(source, nullptr);
    CodeView &code = source->codeView();
    // The first line takes 8 characters with its break, and the second holds the 2 at offset 13.
    // Offset 14 is therefore between the 2 and its closing quote, which gives "2Z" inside the
    // quotes.
    code.setSelectedRanges({ { 14, 0 } });
    QTest::keyClicks(&code, QStringLiteral("Z"));
    EXPECT_TRUE(session.hasUnsavedChanges());
    ASSERT_TRUE(session.save());
    EXPECT_EQ(readAll(path(QStringLiteral("quoted.csv"))), QByteArray("\"a\",\"b\"\r\n\"1\",\"2Z\"\r\n"));
    session.text()->setEditing(TextEditMode::formatted, session);
    EXPECT_EQ(view->content(), Content::tableEditor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.text()->tableEditor() != nullptr; }, 10000)) << "the grid comes back";
    session.setEditing(false);
}

// Guards the cost of typing by counting, not by timing: the two counters must stand still across
// the key presses and the checks for unsaved changes, and only the save may build the text.
TEST_F(TextPreviewViewTest, TypingInTheRawEditorBuildsNoWholeTextUntilItIsNeeded)
{
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "line " + QByteArray::number(i) + " of the file\r\n";
    auto view = open(QStringLiteral("big.txt"), bytes);
    session.setEditing(true);
    auto *source = qobject_cast<SourceTextView *>(view->contentView());
    ASSERT_NE(source, nullptr);
    CodeView &code = source->codeView();
    // Both counters are read after the editor exists, so whatever it took to set it up is not
    // charged to the typing.
    const int reads = source->wholeTextReads();
    const int builds = session.text()->sourceBuilds();
    code.setSelectedRanges({ { 100, 0 } });
    QTest::keyClicks(&code, QStringLiteral("abc"));
    EXPECT_TRUE(session.hasUnsavedChanges());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&code, Qt::Key_Backspace);
    EXPECT_FALSE(session.hasUnsavedChanges()) << "typed back to the saved text";
    QTest::keyClicks(&code, QStringLiteral("Q"));
    EXPECT_EQ(source->wholeTextReads(), reads) << "no key press read the whole document";
    EXPECT_EQ(session.text()->sourceBuilds(), builds);
    ASSERT_TRUE(session.save());
    EXPECT_EQ(session.text()->sourceBuilds(), builds + 1) << "the save built the text once";
    const QByteArray saved = readAll(path(QStringLiteral("big.txt")));
    // The abc was deleted again, so Q is the one byte added, and the count of CRLF pairs shows
    // that none was lost or changed across the 20000 lines.
    EXPECT_EQ(saved.size(), bytes.size() + 1);
    EXPECT_EQ(saved.count("\r\n"), bytes.count("\r\n"));
}

// Edit in a 20 MB file, a click into its first lines and keys typed at
// once, before the editor has taken in the whole text: each key is saved
// where it was typed.
TEST_F(TextPreviewViewTest, KeysTypedRightAfterEditInABigFileAreSavedWhereTheyWereTyped)
{
    QByteArray bytes;
    bytes.reserve(21 * 1024 * 1024);
    for (int i = 0; bytes.size() < 20 * 1024 * 1024; ++i)
        bytes += "int value" + QByteArray::number(i) + " = " + QByteArray::number(i * 7) + "; // a line of a generated source file\n";
    auto view = open(QStringLiteral("generated.cpp"), bytes);
    session.setEditing(true);
    auto *source = qobject_cast<SourceTextView *>(view->contentView());
    ASSERT_NE(source, nullptr);
    // The test means something only while the text is still arriving, so it stops here if the
    // editor is already complete. The same check after the typing covers the keys themselves.
    ASSERT_TRUE(source->isLoading()) << "the editor is still taking in the text";
    CodeView &code = source->codeView();
    // A click at the start of the fourth line, then typing.
    const QTextBlock fourth = code.document()->findBlockByNumber(3);
    const QRect line = code.cursorRect(QTextCursor(fourth));
    QTest::mouseClick(code.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(line.left() + 1, line.center().y()));
    ASSERT_EQ(code.textCursor().position(), fourth.position());
    QTest::keyClicks(&code, QStringLiteral("typed "));
    QTest::keyClick(&code, Qt::Key_Return);
    ASSERT_TRUE(source->isLoading()) << "the keys came before the text was whole";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->isLoading(); }, 120000));
    EXPECT_TRUE(session.hasUnsavedChanges());
    ASSERT_TRUE(session.save());
    QByteArray expected = bytes;
    qsizetype at = 0;
    // Steps past three line breaks to reach the start of the fourth line, the same place as block
    // number 3 in the editor, since blocks count from zero.
    for (int i = 0; i < 3; ++i)
        at = expected.indexOf('\n', at) + 1;
    expected.insert(at, "typed \n");
    const QByteArray saved = readAll(path(QStringLiteral("generated.cpp")));
    EXPECT_EQ(saved.size(), expected.size());
    // Compared inside EXPECT_TRUE so that a failure prints only the first differing offset and not
    // two texts of 20 MB.
    EXPECT_TRUE(saved == expected) << "first difference at " << std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end()).first - saved.begin();
}

// Edit in a big file and keys typed at once, while the editor still takes
// in the text: the unsaved mark shows at once, a save then writes the keys
// with the whole rest of the file, and a close after more keys asks.
TEST_F(TextPreviewViewTest, KeysTypedWhileABigFileComesInAreUnsavedAtOnceSavedAndAskedAbout)
{
    // Supplies the answers for the unsaved changes question, so no real dialog has to be answered,
    // and counts how often it was asked.
    test::ScriptedDialogs dialogs;
    QByteArray bytes;
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i)
        bytes += "static int row" + QByteArray::number(i) + "(void) { return " + QByteArray::number(i) + "; }\n";
    auto view = open(QStringLiteral("rows.c"), bytes);
    session.setEditing(true);
    auto *source = qobject_cast<SourceTextView *>(view->contentView());
    ASSERT_NE(source, nullptr);
    CodeView &code = source->codeView();
    code.setFocus();
    code.setSelectedRanges({ { 0, 0 } });
    QTest::keyClicks(&code, QStringLiteral("LOSTKEYS"));
    ASSERT_TRUE(source->isLoading()) << "the keys came before the editor had the whole text";
    EXPECT_TRUE(session.hasUnsavedChanges()) << "the unsaved mark shows with the first key";
    // Saved right after the check that loading is still going on: the file must hold the typed
    // keys and also the part the editor has not taken in yet.
    ASSERT_TRUE(session.save());
    EXPECT_TRUE(readAll(path(QStringLiteral("rows.c"))) == "LOSTKEYS" + bytes);
    EXPECT_FALSE(session.hasUnsavedChanges());
    // The typing left the caret after LOSTKEYS, so it goes back to the start for MORE to come
    // first in the final file.
    code.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&code, QStringLiteral("MORE"));
    EXPECT_TRUE(session.hasUnsavedChanges());
    dialogs.unsavedAnswers = { DialogProvider::UnsavedAnswer::cancel };
    EXPECT_FALSE(session.confirmDiscardingChanges()) << "a close asks, and cancelling keeps the window";
    EXPECT_EQ(dialogs.unsavedAsked, 1);
    // The second save is made with the whole text in the editor, which checks that the text
    // arriving later neither overwrote the early keys nor repeated any part.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->isLoading(); }, 120000));
    ASSERT_TRUE(session.save());
    EXPECT_TRUE(readAll(path(QStringLiteral("rows.c"))) == "MORELOSTKEYS" + bytes);
}

// Pressing a chip sets a jump holding the offset of that file's header in the diff text, here 42
// for the second file, and marks that chip alone as current.
TEST_F(TextPreviewViewTest, DiffChipsJumpToTheirFiles)
{
    const QByteArray diff = "--- a/one.c\n+++ b/one.c\n@@ -1 +1 @@\n-a\n+b\n--- a/two.c\n+++ b/two.c\n@@ -1 +1 @@\n-c\n+d\n";
    auto view = open(QStringLiteral("change.diff"), diff);
    auto *diffView = qobject_cast<DiffView *>(view->contentView());
    ASSERT_NE(diffView, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return diffView->chips().size() == 2; }, 5000));
    QTest::mouseClick(diffView->chips()[1], Qt::LeftButton);
    ASSERT_TRUE(diffView->jump().has_value());
    EXPECT_EQ(diffView->jump()->offset, diff.indexOf("--- a/two.c"));
    EXPECT_TRUE(diffView->chips()[1]->isCurrent());
    EXPECT_FALSE(diffView->chips()[0]->isCurrent());
    // The second press leads to the same offset, so only the id can tell the two requests apart.
    const QUuid first = diffView->jump()->id;
    QTest::mouseClick(diffView->chips()[1], Qt::LeftButton);
    EXPECT_NE(diffView->jump()->id, first) << "pressing again makes a new request";
}

// Sets the filter, the revealed rows and the match count by hand, then checks that entering
// editing clears all three, since they describe the preview that is being left.
TEST_F(TextPreviewViewTest, ChangingEditingResetsFilterRowsAndMatchCount)
{
    auto view = open(QStringLiteral("x.py"), "abc abc\n");
    session.text()->setFilteringTable(true);
    session.text()->setRevealedRows({ 1 });
    session.search()->setMatchCount(2);
    session.setEditing(true);
    EXPECT_FALSE(session.text()->filteringTable());
    EXPECT_TRUE(session.text()->revealedRows().isEmpty());
    EXPECT_EQ(session.search()->count(), 0);
}

} // namespace
