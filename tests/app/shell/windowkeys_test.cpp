// The keys a user presses first, in real preview windows with their menu bar,
// for every kind of file: Ctrl+F and typing, Escape from the innermost thing
// out, Ctrl+Z and Ctrl+Shift+Z and the Edit menu after one edit, Ctrl+C with a
// selection; and no key sequence claimed twice in a window or in the panel.
// Keys go in through the window system, as typed: shortcuts first, then the
// focused widget and up to the window.

#include "app/image/annotationeditor.h"
#include "app/office/richdocumentpreviewview.h"
#include "app/image/imagecanvas.h"
#include "app/image/imagepreviewmodel.h"
#include "app/image/imagepreviewview.h"
#include "app/image/imagetextviews.h"
#include "app/overlays/livetextimageoverlay.h"
#include "app/preview/previewrootview.h"
#include "app/quickpanel/quickglimpanel.h"
#include "app/quickpanel/quickglimpanelcontroller.h"
#include "app/shell/editcommands.h"
#include "app/shell/previewwindowcontroller.h"
#include "app/textviews/textpreviewstate.h"
#include "shared-views/data/keyboardtableview.h"
#include "shared-views/data/structuredtreeeditor.h"
#include "shared-views/data/structuredtreemodel.h"
#include "shared-views/textviews/codeview.h"
#include "shared-views/textviews/previewsearch.h"
#include "shared-views/textviews/sourcetextview.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/shell/shelltestsupport.h"
#include "tests/app/shell/shortcutclaims.h"
#include "tests/shared-views/office/slidefixtures.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/shared-views/office/sheetfixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// Markdown and HTML files open in web views.
void tolvaneTestBeforeApplication()
{
    // Runs before the application object exists, because Qt WebEngine takes custom URL schemes
    // only before then.
    tolvane::test::prepareWebEngine();
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

namespace tolvane {
namespace {

// A picture with two lines of large black text on white, for Live Text.
QByteArray pictureWithText()
{
    QImage image(900, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    // Sized in pixels and not points, so the text is equally large at any screen resolution.
    font.setPixelSize(72);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The two text boxes span 60 to 180 and 220 to 340, which leaves 40 pixels between them,
    // enough to tell two lines apart.
    painter.drawText(QRect(40, 60, 820, 120), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hello World"));
    painter.drawText(QRect(40, 220, 820, 120), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Brevix Reads"));
    // Drawing has to be finished before the image is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The office fixtures write a file and return its path, while a row must return bytes, so the file
// is read back here.
QByteArray file(const QString &path)
{
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// Typed into the window as the window system delivers it.
void typeInto(QWindow *window, const QString &text)
{
    // Each character is sent as a single Latin-1 byte, so this helper is for plain text such as
    // the ASCII words used here.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
    QCoreApplication::processEvents();
}

// One kind of file: how to write it, and what the Parts give its keys.
struct Kind
{
    // Also the key by which kindNamed() and the tables of the tests find the row.
    const char *name;
    // The names differ from row to row, so all kinds can share one folder. Opening a kind again
    // writes its file afresh.
    QString fileName;
    // A function, so the picture, the deck and the workbook are built when their row is opened and
    // not when the table is made.
    std::function<QByteArray()> bytes;
    // Ctrl+F opens the find bar (false: the row has no find bar).
    bool finds;
    // What typing into the find bar finds.
    QString query;
    // Escapes, after the find bar is gone, until the window closes; 0: it stays open.
    int escapesToClose;
};

// The shared table behind the window and the panel tests. A new row is at once covered by the find
// and Escape test and by both tests for clashing shortcuts.
const QList<Kind> &kinds()
{
    // Built once and kept, so references into it, such as those from kindNamed(), stay valid.
    static const QList<Kind> all = {
        { "text", QStringLiteral("notes.txt"), [] { return QByteArray("alpha beta gamma\nsecond line\n"); }, true, QStringLiteral("beta"), 1 },
        { "source", QStringLiteral("main.cpp"), [] { return QByteArray("int beta = 1;\nint main() { return beta; }\n"); }, true, QStringLiteral("beta"), 1 },
        { "log", QStringLiteral("app.log"),
            [] { return QByteArray("2026-01-02 10:00:00 INFO beta started\n2026-01-02 10:00:01 WARN gamma late\n"); }, true, QStringLiteral("beta"), 1 },
        { "CSV", QStringLiteral("table.csv"), [] { return QByteArray("name,value\nalpha,1\nbeta,2\n"); }, true, QStringLiteral("beta"), 1 },
        { "JSON", QStringLiteral("data.json"), [] { return QByteArray("{\"alpha\": 1, \"beta\": [2, 3]}\n"); }, true, QStringLiteral("beta"), 1 },
        { "env", QStringLiteral(".env"), [] { return QByteArray("ALPHA=1\nBETA=two\n"); }, true, QStringLiteral("BETA"), 1 },
        // The text view has the focus: it keeps Escape (the window's key rules stop at a focused text view).
        { "RTF", QStringLiteral("letter.rtf"), [] { return QByteArray("{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Times;}}\\f0 alpha beta gamma\\par}"); }, true,
            QStringLiteral("beta"), 0 },
        { "Markdown", QStringLiteral("readme.md"), [] { return QByteArray("# Title\n\nalpha beta gamma\n"); }, false, {}, 1 },
        { "HTML", QStringLiteral("page.html"), [] { return QByteArray("<html><body><p>alpha beta gamma</p></body></html>"); }, false, {}, 1 },
        { "image", QStringLiteral("photo.png"), [] { return pictureWithText(); }, false, {}, 1 },
        { "deck", QStringLiteral("deck.pptx"), [] { return file(fixtures::writeDeck(fixtures::titledDeck({ QStringLiteral("First"), QStringLiteral("Second") }))); }, false, {}, 1 },
        // The grid starts with its first cell selected: the first Escape clears the selection.
        { "workbook", QStringLiteral("book.xlsx"),
            [] { return file(fixtures::writeWorkbook({ { "Data", { { "name", "value" }, { "alpha", "1" }, { "beta", "2" } } } })); }, false, {}, 2 },
    };
    return all;
}

// Opens real windows through the fixture's window manager. A test opens a file, sends keys with
// press() and type() or triggers a menu action with menu(), and then reads the session's state.
class WindowKeysTest : public ::testing::Test, public test::ShellFixture
{
protected:
    WindowKeysTest()
    {
        // The application's own Edit commands behind the menu actions.
        menuActions = std::make_unique<AppMenuActions>([this](MenuCommand command, const QUrl &) {
            // Every triggered command is recorded, including those that are not edit commands.
            performed.push_back(command);
            // Commands without a matching edit command end here; the others act on the open
            // windows, as the menu would.
            if (const std::optional<EditCommand> edit = editCommand(command))
                performEditCommand(*edit, windows->controllers());
        });
    }

    // Writes the file, opens it, activates the window and returns once settle() has given the
    // focus to the content. Keys sent earlier could miss the view.
    PreviewWindowController *open(const Kind &kind, bool editing = false)
    {
        const QUrl url = test::writeFile(m_dir + QLatin1Char('/') + kind.fileName, kind.bytes());
        windows->open(url, editing, nullptr, AnalyticsPreviewSource::osOpen);
        // The newest window's controller is taken from the end of the list.
        PreviewWindowController *controller = windows->controllers().back();
        // QApplication::focusWidget() belongs to the active window, so focus and keys mean nothing
        // for this window before it is active.
        QApplication::setActiveWindow(controller->window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(controller->window()));
        settle(controller);
        return controller;
    }

    // Loaded, and the content's main view holding the focus as after a click into it.
    void settle(PreviewWindowController *controller)
    {
        DocumentSession &session = controller->session();
        // Other categories have no text to wait for, so they skip this step.
        if (session.fileInfo() && session.fileInfo()->category == FileCategory::text) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return session.text()->loaded(); }, 10000));
        }
        // A rich document is read on a worker: its find has nothing to search before it arrives.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto views = controller->window()->findChildren<RichDocumentPreviewView *>();
                // all_of is true for an empty list, so files without a rich document view pass at
                // once.
                return std::all_of(views.begin(), views.end(), [](RichDocumentPreviewView *view) { return view->state().document() != nullptr; });
            },
            20000));
        // Gives late layout and focus changes time to finish before the views are measured.
        QTest::qWait(300);
        QWidget *root = controller->window()->centralWidget();
        QWidget *view = nullptr;
        for (QWidget *candidate : root->findChildren<QWidget *>()) {
            // StrongFocus contains the ClickFocus bit and passes; a widget reached by Tab alone
            // does not. Buttons are left out because clicking one would act instead of selecting
            // content.
            if (candidate->isVisible() && (candidate->focusPolicy() & Qt::ClickFocus) && !qobject_cast<QAbstractButton *>(candidate)
                && candidate->width() * candidate->height() > (view ? view->width() * view->height() : 0))
                view = candidate;
        }
        // Without a candidate the focus stays where opening the file put it.
        if (view)
            view->setFocus(Qt::MouseFocusReason);
    }

    // Needs an open window: windowHandle() is null until the native window exists, and the
    // controller is dereferenced. Loops that press keys therefore ask isOpen() first.
    static void press(PreviewWindowController *controller, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(controller->window()->windowHandle(), Qt::Key(key), modifiers);
        // Lets queued work from the key run, so most effects can be checked directly after the
        // call.
        QCoreApplication::processEvents();
    }
    static void type(PreviewWindowController *controller, const QString &text) { typeInto(controller->window()->windowHandle(), text); }
    bool isOpen(PreviewWindowController *controller) const
    {
        // Compares pointers and never dereferences the controller, so it can be asked after the
        // window has closed.
        return std::find(windows->controllers().begin(), windows->controllers().end(), controller) != windows->controllers().end();
    }
    // Triggers the action itself and sends no key, so the menu's path is tested apart from the
    // shortcut's.
    void menu(MenuCommand command) { menuActions->action(command)->trigger(); }

    QString m_dir = test::makeTempDir();
};

// For each kind: Ctrl+F, a query, Escape out of the find bar, then Escapes counted until the
// window closes. The table holds the expected result of each stage.
TEST_F(WindowKeysTest, CtrlFFindsAndEscapeClosesTheInnermostThingFirst)
{
    for (const Kind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        PreviewWindowController *controller = open(kind);
        PreviewSearch &search = *controller->session().search();
        press(controller, Qt::Key_F, Qt::ControlModifier);
        // For kinds without a find bar this checks that Ctrl+F opens none.
        EXPECT_EQ(search.isPresented(), kind.finds) << "Ctrl+F";
        if (kind.finds) {
            // Time for the find field to take the focus; otherwise the letters could go to the
            // content.
            QTest::qWait(100);
            type(controller, kind.query);
            EXPECT_EQ(search.query(), kind.query) << "typing goes into the find field";
            // Waits because the matches may arrive after the last letter.
            EXPECT_TRUE(QTest::qWaitFor([&] { return search.count() > 0; }, 5000)) << "typing finds";
            press(controller, Qt::Key_Escape);
            // The field clears its text first where it keeps the key itself.
            if (search.isPresented() && isOpen(controller))
                press(controller, Qt::Key_Escape);
            // One Escape or two are accepted above. The second is sent only while the bar is still
            // there, since with the bar gone it could close the window.
            EXPECT_FALSE(search.isPresented()) << "Escape closes the find bar";
            ASSERT_TRUE(isOpen(controller)) << "and leaves the window open";
        }
        int escapes = 0;
        // Three presses at most, one more than the largest number in the table, so a window that
        // ignores Escape cannot keep the loop going.
        while (isOpen(controller) && escapes < 3) {
            press(controller, Qt::Key_Escape);
            ++escapes;
            // Whatever the key started settles first.
            QTest::qWait(100);
        }
        // A window still open counts as 0. A text file closes at the first press and gives 1, the
        // workbook gives 2, and the RTF letter survives all three and gives 0.
        EXPECT_EQ(isOpen(controller) ? 0 : escapes, kind.escapesToClose) << "Escapes until the window closes";
        if (isOpen(controller))
            controller->window()->close();
        // Delivers pending deleteLater() requests now, so the closed window's widgets are gone
        // before the next row opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Looks a row up by its exact name; a name that is not in the table gives the first row, the text
// file.
const Kind &kindNamed(const char *name)
{
    for (const Kind &kind : kinds())
        if (qstrcmp(kind.name, name) == 0)
            return kind;
    return kinds().front();
}

// Finds the first visible descendant of the type that accept approves; without accept any visible
// one will do. Hidden pages keep their widgets, which is why visibility is asked. Callers must
// handle null.
template<typename View> View *visibleChild(PreviewWindowController *controller, const std::function<bool(View *)> &accept = {})
{
    for (View *view : controller->window()->findChildren<View *>())
        if (view->isVisible() && (!accept || accept(view)))
            return view;
    return nullptr;
}

// Visible or not, and null until the view has been built, so callers check it or wait for it.
ImagePreviewView *imageView(PreviewWindowController *controller)
{
    return controller->window()->findChild<ImagePreviewView *>();
}

// The Live Text lines over the picture, once the analysis laid them.
QList<PreviewTextLine *> liveTextLines(QWidget *window)
{
    // Polls for up to 30 seconds, since the analysis takes time, and returns an empty list if no
    // line shows up. Callers test for that before taking the first line.
    QList<PreviewTextLine *> lines;
    (void)QTest::qWaitFor([&] {
        // The condition runs many times; without clearing, lines from an earlier round would be
        // kept.
        lines.clear();
        for (PreviewTextLine *line : window->findChildren<PreviewTextLine *>())
            if (line->isVisible())
                lines.append(line);
        return !lines.isEmpty();
    }, 30000);
    return lines;
}

// One edit of a kind in edit mode, and what it changed.
struct EditRow
{
    const char *kind;
    // Optional: it brings the view into a state where the edit is possible, and is empty for kinds
    // that can be edited as soon as they open.
    std::function<void(PreviewWindowController *)> prepare;
    std::function<void(PreviewWindowController *)> edit;
    // The content as a string. Undo and redo are judged by comparing it, so it must change with
    // the edit and be the same again after undo.
    std::function<QString(PreviewWindowController *)> state;
};

CodeView *editableCode(PreviewWindowController *controller)
{
    // A read-only preview may be a CodeView too, so being visible is not enough.
    return visibleChild<CodeView>(controller, [](CodeView *view) { return !view->isReadOnly(); });
}

void typeIntoCode(PreviewWindowController *controller)
{
    CodeView *code = editableCode(controller);
    // Leaves this helper alone and not the calling test, which then stops at its own check that
    // the edit took.
    ASSERT_NE(code, nullptr);
    code->setFocus(Qt::MouseFocusReason);
    // A fixed caret position: the text file begins with "xalpha" after the edit.
    code->moveCursor(QTextCursor::Start);
    typeInto(controller->window()->windowHandle(), QStringLiteral("x"));
}

QString codeText(PreviewWindowController *controller)
{
    CodeView *code = editableCode(controller);
    // Without an editor the same marker comes back before and after the edit, so the caller sees
    // that nothing changed.
    return code ? code->toPlainText() : QStringLiteral("<no editable text>");
}

// Switches the session to the formatted editor, asks for that editor and waits until it is there.
// The CSV, JSON and env rows edit through it instead of the plain text.
void formattedEditor(PreviewWindowController *controller)
{
    DocumentSession &session = controller->session();
    session.text()->setEditing(TextEditMode::formatted, session);
    session.text()->makeEditor();
    (void)QTest::qWaitFor([&] { return session.text()->editor().has_value(); }, 10000);
    QTest::qWait(200);
    // Takes the focus out of any field, so the next shortcut goes to the window and is not handled
    // by a text field first.
    if (QWidget *focus = controller->window()->focusWidget())
        focus->clearFocus();
}

// Asks the session for the text and not a widget, so an edit counts once it has reached the
// document.
QString serialized(PreviewWindowController *controller)
{
    return controller->session().text()->serializedText(false);
}

// One edit for each kind that can be changed here. Each edit has to be a single undo step, because
// the test undoes it with one key press.
const QList<EditRow> &editRows()
{
    static const QList<EditRow> rows = {
        { "text", {}, typeIntoCode, codeText },
        { "source", {}, typeIntoCode, codeText },
        { "log", {}, typeIntoCode, codeText },
        { "CSV", formattedEditor, [](PreviewWindowController *c) { QTest::keyClick(c->window()->windowHandle(), Qt::Key_N, Qt::ControlModifier); },
            serialized },
        { "JSON", formattedEditor,
            [](PreviewWindowController *c) {
                // Renaming a key in the tree, as its inline field commits it.
                StructuredTreeEditor *tree = visibleChild<StructuredTreeEditor>(c);
                ASSERT_NE(tree, nullptr);
                StructuredTreeModel &model = *tree->treeModel();
                // The first child of the top row, which is the key "alpha" in data.json.
                const QModelIndex first = model.index(0, StructuredTreeModel::keyColumn, model.index(0, 0));
                // When the top row has no children the index is invalid and the top row itself is
                // renamed.
                ASSERT_TRUE(model.commitKey(first.isValid() ? first : model.index(0, StructuredTreeModel::keyColumn), QStringLiteral("renamed")));
                // The rename went through the model, so the tree still needs the focus for Ctrl+Z
                // to reach it.
                tree->setFocus(Qt::MouseFocusReason);
            },
            // The tree writes its own layout: compared as data.
            [](PreviewWindowController *c) { return QString::fromUtf8(QJsonDocument::fromJson(serialized(c).toUtf8()).toJson(QJsonDocument::Compact)); } },
        { "env", formattedEditor, [](PreviewWindowController *c) { QTest::keyClick(c->window()->windowHandle(), Qt::Key_N, Qt::ControlModifier); },
            serialized },
        { "RTF", {},
            [](PreviewWindowController *c) {
                // Looks for a writable text view, because a read-only one could be visible as
                // well.
                QTextEdit *text = visibleChild<QTextEdit>(c, [](QTextEdit *view) { return !view->isReadOnly(); });
                ASSERT_NE(text, nullptr);
                text->setFocus(Qt::MouseFocusReason);
                typeInto(c->window()->windowHandle(), QStringLiteral("x"));
            },
            [](PreviewWindowController *c) {
                QTextEdit *text = visibleChild<QTextEdit>(c, [](QTextEdit *view) { return !view->isReadOnly(); });
                return text ? text->toPlainText() : QStringLiteral("<no editable text>");
            } },
        { "image",
            [](PreviewWindowController *c) { (void)QTest::qWaitFor([&] { return imageView(c) && imageView(c)->model().displayedImage(); }, 10000); },
            [](PreviewWindowController *c) {
                // The arrow tool draws with a drag over the picture.
                ImageCanvas *canvas = imageView(c)->canvas();
                // The picture can be smaller than its canvas, so the points are taken from its
                // rectangle. With the picture 600 wide at x = 0, the drag runs from 180 to 360.
                const QRectF picture = canvas->imageRect();
                const QPoint from = (picture.topLeft() + QPointF(picture.width() * 0.3, picture.height() * 0.3)).toPoint();
                const QPoint to = (picture.topLeft() + QPointF(picture.width() * 0.6, picture.height() * 0.6)).toPoint();
                QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
                // Several moves, as a real drag sends them; with the numbers above each is 30
                // pixels and the sixth ends exactly on the end point.
                for (int step = 1; step <= 6; ++step)
                    QTest::mouseMove(canvas, from + (to - from) * step / 6);
                QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
            },
            [](PreviewWindowController *c) { return QString::number(imageView(c)->model().annotations().size()); } },
    };
    return rows;
}

// The state must go before, after, before, after: once by keys and once by menu. Both paths work
// on the same history, so the menu's undo takes back what the key's redo restored.
TEST_F(WindowKeysTest, CtrlZAndCtrlShiftZAndTheEditMenuUndoAndRedoOneEdit)
{
    for (const EditRow &row : editRows()) {
        SCOPED_TRACE(row.kind);
        PreviewWindowController *controller = open(kindNamed(row.kind), true);
        ASSERT_TRUE(controller->session().isEditing());
        if (row.prepare)
            row.prepare(controller);
        // Read after prepare, which may switch the editor, so the comparison sees the edit alone.
        const QString before = row.state(controller);
        row.edit(controller);
        QCoreApplication::processEvents();
        const QString after = row.state(controller);
        // Ends the test if nothing changed, since all four checks below would then pass without
        // proving anything.
        ASSERT_NE(after, before) << "the edit took";

        press(controller, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(row.state(controller), before) << "Ctrl+Z";
        press(controller, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(row.state(controller), after) << "Ctrl+Shift+Z";
        menu(MenuCommand::undo);
        EXPECT_EQ(row.state(controller), before) << "Edit > Undo";
        menu(MenuCommand::redo);
        EXPECT_EQ(row.state(controller), after) << "Edit > Redo";

        // Clears the mark before closing, so the window closes as one with nothing to save.
        controller->session().setHasUnsavedChanges(false);
        controller->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Ctrl+E on a big source file, keys typed while the editor still takes in
// the text, and Ctrl+E again among them: the second press is the window's
// (editing stays on), never a key of the text view that moves the caret, so
// the keys after it follow the ones before.
TEST_F(WindowKeysTest, ASecondCtrlEWhileABigFileComesInIsTheWindowsAndLeavesTheKeysInOrder)
{
    // Lines are added until the text reaches 3 MiB (3145728 bytes), large enough that the editor
    // is still loading when the keys arrive.
    QByteArray bytes;
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i)
        bytes += "static int row" + QByteArray::number(i) + "(void);\n";
    // open() uses the file name and the bytes alone; the find and Escape values have no effect
    // here.
    const Kind big { "big source", QStringLiteral("big.c"), [&] { return bytes; }, false, {}, 0 };
    PreviewWindowController *controller = open(big);
    DocumentSession &session = controller->session();
    press(controller, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(session.isEditing());
    auto *code = controller->window()->findChild<CodeView *>();
    ASSERT_NE(code, nullptr);
    code->setFocus();
    // An empty selection at the very start puts the caret at position 0.
    code->setSelectedRanges({ { 0, 0 } });
    // No waiting between these three steps: a pause could let the load finish, and the case under
    // test would be gone.
    type(controller, QStringLiteral("KEYS"));
    press(controller, Qt::Key_E, Qt::ControlModifier);
    type(controller, QStringLiteral("MORE"));
    auto *source = qobject_cast<SourceTextView *>(code->parentWidget());
    ASSERT_NE(source, nullptr);
    // If loading had already finished, the checks below would not cover the overlap, so the test
    // stops here.
    ASSERT_TRUE(source->isLoading()) << "the keys came before the editor had the whole text";
    EXPECT_TRUE(session.isEditing());
    EXPECT_TRUE(session.hasUnsavedChanges());
    // Eight letters typed from position 0. A caret moved by the second Ctrl+E would end elsewhere.
    EXPECT_EQ(code->textCursor().position(), 8);
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of 3 MiB.
    EXPECT_TRUE(source->currentSource().toUtf8() == "KEYSMORE" + bytes);
    session.setHasUnsavedChanges(false);
    controller->window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Return commits a cell and opens the next one's field, which has nothing to
// undo: Ctrl+Z and Edit > Undo then take back the commit in the table.
TEST_F(WindowKeysTest, UndoRightAfterReturnInATableCellTakesBackThatCell)
{
    // Each pass opens the file anew, and open() writes it again, so both start from the same
    // table.
    for (const bool fromMenu : { false, true }) {
        SCOPED_TRACE(fromMenu ? "Edit > Undo" : "Ctrl+Z");
        PreviewWindowController *controller = open(kindNamed("CSV"), true);
        formattedEditor(controller);
        KeyboardTableView *grid = visibleChild<KeyboardTableView>(controller);
        ASSERT_NE(grid, nullptr);
        const QString before = serialized(controller);
        grid->setFocus(Qt::MouseFocusReason);
        // The cell in column 1 becomes the current one, while the selection covers its whole row.
        grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        press(controller, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr; }, 5000));
        // A QPointer turns null if the committed field is deleted. A new field then counts as
        // different even if it is created at the same address.
        const QPointer<QLineEdit> first = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // The typed word replaces the cell's old text instead of being added to it.
        first->selectAll();
        type(controller, QStringLiteral("changed"));
        press(controller, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            // Requires a second field: the old one could still have the focus just after Return.
            return field && field != first.data();
        }, 5000)) << "the next cell's field is open";
        // The first cell is committed and the second field untouched, so this text differs from
        // the original by one cell.
        const QString after = serialized(controller);
        ASSERT_TRUE(after.contains(QStringLiteral("changed"))) << after.toStdString();
        if (fromMenu)
            menu(MenuCommand::undo);
        else
            press(controller, Qt::Key_Z, Qt::ControlModifier);
        // One undo has to bring the whole text back. It is waited for, as the table may update a
        // little later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return serialized(controller) == before; }, 2000)) << serialized(controller).toStdString();
        controller->session().setHasUnsavedChanges(false);
        controller->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each row selects something once and then copies it twice, by key and by menu. The first copy
// must therefore leave the selection in place.
TEST_F(WindowKeysTest, CtrlCAndEditCopyPutTheFocusedViewsSelectionOnTheClipboard)
{
    struct Row
    {
        const char *kind;
        // Selects something in the focused view; the text it should copy.
        std::function<QString(PreviewWindowController *)> select;
        // True: the copy must include the returned text. False: it must equal it exactly.
        bool contains;
    };
    const Row rows[] = {
        { "text",
            [](PreviewWindowController *c) {
                press(c, Qt::Key_A, Qt::ControlModifier);
                return QStringLiteral("alpha beta gamma\nsecond line\n");
            },
            false },
        { "source",
            [](PreviewWindowController *c) {
                press(c, Qt::Key_A, Qt::ControlModifier);
                return QStringLiteral("int beta = 1;");
            },
            true },
        { "CSV",
            [](PreviewWindowController *c) {
                press(c, Qt::Key_A, Qt::ControlModifier);
                return QStringLiteral("beta");
            },
            true },
        { "log",
            [](PreviewWindowController *c) {
                press(c, Qt::Key_A, Qt::ControlModifier);
                return QStringLiteral("beta");
            },
            true },
        // The outline copies the selected row's value.
        { "JSON",
            [](PreviewWindowController *c) {
                StructuredTreeEditor *tree = visibleChild<StructuredTreeEditor>(c);
                if (!tree)
                    return QStringLiteral("<no tree>");
                const QModelIndex root = tree->model()->index(0, 0);
                // The first child of the top row holds "alpha", whose value is 1. A top row
                // without children is used itself.
                const QModelIndex first = tree->model()->hasChildren(root) ? tree->model()->index(0, 0, root) : root;
                tree->setCurrentIndex(first);
                return QStringLiteral("1");
            },
            false },
        // After Select All, the root's value: the whole document, indented.
        { "JSON",
            [](PreviewWindowController *c) {
                press(c, Qt::Key_A, Qt::ControlModifier);
                // The file has the document on one line, so these line breaks and spaces can come
                // only from the tree's own layout.
                return QStringLiteral("  \"alpha\" : 1,\n  \"beta\" : [");
            },
            true },
        { "RTF",
            [](PreviewWindowController *c) {
                press(c, Qt::Key_A, Qt::ControlModifier);
                return QStringLiteral("beta");
            },
            true },
        { "workbook",
            [](PreviewWindowController *c) {
                press(c, Qt::Key_A, Qt::ControlModifier);
                return QStringLiteral("beta");
            },
            true },
        { "image",
            [](PreviewWindowController *c) {
                const QList<PreviewTextLine *> lines = liveTextLines(c->window());
                if (lines.isEmpty())
                    return QStringLiteral("<no Live Text lines>");
                PreviewTextLine *line = lines.front();
                // Two pixels from the left edge at mid height, so the double-click lands on the
                // beginning of the line.
                QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(2, line->height() / 2));
                // Compared with the line's own text and not with the words drawn, so a misread
                // letter does not matter.
                return line->text();
            },
            false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kind);
        PreviewWindowController *controller = open(kindNamed(row.kind));
        const QString expected = row.select(controller);
        for (const bool fromMenu : { false, true }) {
            SCOPED_TRACE(fromMenu ? "Edit > Copy" : "Ctrl+C");
            // Cleared before each copy, or the result of Ctrl+C would let the menu's check pass as
            // well.
            QApplication::clipboard()->clear();
            if (fromMenu)
                menu(MenuCommand::copy);
            else
                press(controller, Qt::Key_C, Qt::ControlModifier);
            // Read at once: for these views the copy has to be complete when the command returns.
            const QString copied = QApplication::clipboard()->text();
            if (row.contains)
                EXPECT_TRUE(copied.contains(expected)) << copied.toStdString();
            else
                EXPECT_EQ(copied, expected);
        }
        controller->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The text a web view's page shows, once it shows any.
QString pageText(QWebEngineView *view)
{
    // The page delivers its text through a callback, so each try waits for an answer. An answer
    // that is blank, as from a page still loading, leads to another try.
    QString text;
    (void)QTest::qWaitFor([&] {
        bool answered = false;
        view->page()->toPlainText([&](const QString &shown) {
            text = shown;
            answered = true;
        });
        (void)QTest::qWaitFor([&] { return answered; }, 5000);
        return !text.trimmed().isEmpty();
    }, 20000);
    return text;
}

// Checks HTML and Markdown through both paths. A web page handles selecting and copying outside
// this process, so the clipboard is polled and not read once.
TEST_F(WindowKeysTest, SelectAllAndCopyReachWebPagesFromTheKeysAndTheEditMenu)
{
    for (const char *name : { "HTML", "Markdown" }) {
        for (const bool fromMenu : { false, true }) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(fromMenu ? "Edit > Select All, Edit > Copy" : "Ctrl+A, Ctrl+C");
            PreviewWindowController *controller = open(kindNamed(name));
            QWebEngineView *view = visibleChild<QWebEngineView>(controller);
            ASSERT_NE(view, nullptr);
            // The text must be on the page first; Select All on a page still loading would select
            // nothing.
            ASSERT_TRUE(pageText(view).contains(QStringLiteral("alpha beta gamma")));
            QApplication::clipboard()->clear();
            if (fromMenu) {
                menu(MenuCommand::selectAll);
                menu(MenuCommand::copy);
            } else {
                press(controller, Qt::Key_A, Qt::ControlModifier);
                press(controller, Qt::Key_C, Qt::ControlModifier);
            }
            // The page answers from its own process.
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::clipboard()->text().contains(QStringLiteral("alpha beta gamma")); }, 10000))
                << QApplication::clipboard()->text().toStdString();
            controller->window()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// Selects a line, opens its context menu by a right click inside the selection and copies from
// there. The selection has to survive the click, or the menu would have nothing to copy.
TEST_F(WindowKeysTest, ALiveTextContextMenuKeepsTheSelectionItWasOpenedOn)
{
    PreviewWindowController *controller = open(kindNamed("image"));
    const QList<PreviewTextLine *> lines = liveTextLines(controller->window());
    ASSERT_FALSE(lines.isEmpty()) << "no Live Text lines";
    PreviewTextLine *line = lines.front();
    QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(2, line->height() / 2));
    // Confirms that there is a selection to lose.
    ASSERT_TRUE(line->hasSelection());
    const QPoint inside(line->width() / 2, line->height() / 2);
    QTest::mousePress(line, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseRelease(line, Qt::RightButton, Qt::NoModifier, inside);
    // The mouse events go to the widget alone, so the context menu event that a platform sends
    // with a right click is made by hand.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, inside, line->mapToGlobal(inside));
    // sendEvent() returns after the event is handled, so the menu has to open without blocking for
    // the steps below to run.
    QApplication::sendEvent(line, &menuEvent);
    EXPECT_TRUE(line->hasSelection()) << "the right press keeps the selection";
    QMenu *menu = nullptr;
    (void)QTest::qWaitFor([&] { return (menu = QApplication::activePopupWidget() ? qobject_cast<QMenu *>(QApplication::activePopupWidget()) : nullptr); }, 2000);
    ASSERT_NE(menu, nullptr);
    QApplication::clipboard()->clear();
    // front() needs at least one action.
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_TRUE(menu->actions().front()->isEnabled());
    // The first entry is expected to be the one that copies, as the clipboard check at the end
    // shows.
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), line->text());
}

// Works from the inside out: first the open text entry, then the crop, then nothing left to leave.
// Each Escape may end one of them and must keep the window open.
TEST_F(WindowKeysTest, EscapeInTheImageEditorEndsTheTextEntryThenTheCropAndNeverTheWindow)
{
    PreviewWindowController *controller = open(kindNamed("image"), true);
    ImagePreviewView *view = imageView(controller);
    ASSERT_NE(view, nullptr);
    // The canvas can give a useful picture rectangle only once the image is displayed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model().displayedImage() != nullptr; }, 10000));
    const ImagePreviewModel &model = view->model();
    ImageCanvas *canvas = view->canvas();
    const QPoint middle = canvas->imageRect().center().toPoint();

    view->editor().selectTool(ImageEditTool::text);
    // With the text tool, a click on the picture sets the anchor at which the entry opens.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(model.pendingTextAnchor().has_value()) << "a text entry is open";
    // Time for the entry to take the focus before letters are typed.
    QTest::qWait(100);
    type(controller, QStringLiteral("Hi"));
    press(controller, Qt::Key_Escape);
    EXPECT_FALSE(model.pendingTextAnchor().has_value()) << "Escape drops the text entry";
    // The typed "Hi" is dropped and not turned into an annotation.
    EXPECT_TRUE(model.annotations().isEmpty());
    ASSERT_TRUE(isOpen(controller));

    view->editor().selectTool(ImageEditTool::crop);
    // Choosing the crop tool sets a rectangle at once, without a drag.
    ASSERT_TRUE(model.cropRect().has_value());
    press(controller, Qt::Key_Escape);
    EXPECT_FALSE(model.cropRect().has_value()) << "Escape leaves the crop";
    // Passes with no tool selected as well as with another one.
    EXPECT_NE(model.selectedTool(), std::optional(ImageEditTool::crop));
    ASSERT_TRUE(isOpen(controller));

    // Two more presses with nothing open, since a window in preview may need up to two to close.
    press(controller, Qt::Key_Escape);
    press(controller, Qt::Key_Escape);
    EXPECT_TRUE(isOpen(controller)) << "while editing Escape never closes the window";
    controller->session().setHasUnsavedChanges(false);
}

// Opens each kind in both modes and asks shortcutClashes() for sequences claimed more than once. A
// fresh window for each pass keeps one mode's actions out of the other's result.
TEST_F(WindowKeysTest, NoKeySequenceIsClaimedTwiceInAWindowInPreviewOrEditing)
{
    for (const Kind &kind : kinds()) {
        for (const bool editing : { false, true }) {
            SCOPED_TRACE(std::string(kind.name) + (editing ? " editing" : " preview"));
            PreviewWindowController *controller = open(kind, editing);
            // A selection enables what copies it.
            press(controller, Qt::Key_A, Qt::ControlModifier);
            // The lines over the picture are looked for in preview alone. One is selected so that
            // its copy command takes part in the check.
            if (qstrcmp(kind.name, "image") == 0 && !editing) {
                const QList<PreviewTextLine *> lines = liveTextLines(controller->window());
                ASSERT_FALSE(lines.isEmpty()) << "the Live Text lines are part of the window";
                QTest::mouseDClick(lines.front(), Qt::LeftButton, Qt::NoModifier, QPoint(2, lines.front()->height() / 2));
            }
            // Compared with an empty list, so a failure prints the clashing sequences.
            EXPECT_EQ(test::shortcutClashes(controller->window()), QStringList());
            controller->session().setHasUnsavedChanges(false);
            controller->window()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The quick panel over the same content, keys typed into it while it is key.
class PanelKeysTest : public ::testing::Test
{
protected:
    // Builds the controller from fakes that are members of this fixture. It keeps pointers to
    // them, so it has to go first when the test ends.
    PanelKeysTest()
    {
        QuickGlimPanelController::Services services;
        services.finder = &finder;
        services.previewer = &previewer;
        services.scheduler = &scheduler;
        services.analytics = analytics.service.get();
        // Accepts every file, so support for a kind plays no part in these tests.
        services.isSupported = [](const QUrl &) { return true; };
        // A fixed area, so the panel's size does not depend on the screen of the machine.
        services.visibleFrame = [] { return QRect(0, 0, 1440, 900); };
        services.makeContent = [](DocumentSession &session, QuickGlimPanelController &) -> QWidget * {
            return new PreviewRootView(session, true, {}, {});
        };
        controller = std::make_unique<QuickGlimPanelController>(std::move(services));
    }
    ~PanelKeysTest() override
    {
        // Destroyed here and not with the other members, so that widgets left for deferred
        // deletion can be removed while the fakes still exist.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The panel's counterpart to open(): it writes the file, shows it and waits until panel and
    // content are ready. One controller and its panel serve all calls within a test.
    QuickGlimPanel *show(const Kind &kind, bool editing = false)
    {
        const QUrl url = test::writeFile(m_dir + QLatin1Char('/') + kind.fileName, kind.bytes());
        // The fake's selection names the same file that is shown next, so the two agree.
        finder.selection = url;
        controller->show(url, AnalyticsPreviewSource::spaceGlim);
        QuickGlimPanel *panel = controller->panel();
        // The panel maps once its file's text is in, and never takes the focus itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 10000));
        panel->activateWindow();
        // Keys need an active window, and the panel does not become active by being shown.
        QApplication::setActiveWindow(panel);
        EXPECT_TRUE(QTest::qWaitForWindowActive(panel));
        DocumentSession &session = controller->session();
        if (session.fileInfo() && session.fileInfo()->category == FileCategory::text) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return session.text()->loaded(); }, 10000));
        }
        // A rich document is read on a worker: its find has nothing to search before it arrives.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto views = panel->findChildren<RichDocumentPreviewView *>();
                return std::all_of(views.begin(), views.end(), [](RichDocumentPreviewView *view) { return view->state().document() != nullptr; });
            },
            20000));
        // Kinds that cannot be edited stay in preview, and the caller's editing pass then checks
        // the preview again.
        if (editing && session.canEdit())
            session.setEditing(true);
        QTest::qWait(300);
        return panel;
    }

    test::FakeFinder finder;
    test::FakePreviewer previewer;
    test::ManualPanelScheduler scheduler;
    test::SessionAnalytics analytics;
    std::unique_ptr<QuickGlimPanelController> controller;
    QString m_dir = test::makeTempDir();
};

// The same check as for windows, except that the panel stays open and moves from file to file, so
// state left from one pass could reach the next.
TEST_F(PanelKeysTest, NoKeySequenceIsClaimedTwiceInThePanelInPreviewOrEditing)
{
    for (const Kind &kind : kinds()) {
        for (const bool editing : { false, true }) {
            SCOPED_TRACE(std::string(kind.name) + (editing ? " editing" : " preview"));
            QuickGlimPanel *panel = show(kind, editing);
            QTest::keyClick(panel->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            if (qstrcmp(kind.name, "image") == 0 && !editing) {
                const QList<PreviewTextLine *> lines = liveTextLines(panel);
                ASSERT_FALSE(lines.isEmpty()) << "the Live Text lines are part of the panel";
                QTest::mouseDClick(lines.front(), Qt::LeftButton, Qt::NoModifier, QPoint(2, lines.front()->height() / 2));
            }
            EXPECT_EQ(test::shortcutClashes(panel), QStringList());
            controller->session().setHasUnsavedChanges(false);
            // Leaves edit mode after the mark for unsaved changes is cleared, so the next file
            // starts in preview.
            controller->session().setEditing(false);
        }
    }
}

TEST_F(PanelKeysTest, TheWindowsEditKeysWorkInThePanelToo)
{
    // Ctrl+C copies the focused Live Text line.
    QuickGlimPanel *panel = show(kindNamed("image"));
    const QList<PreviewTextLine *> lines = liveTextLines(panel);
    ASSERT_FALSE(lines.isEmpty()) << "no Live Text lines";
    PreviewTextLine *line = lines.front();
    // The double-click selects the line and gives it the focus, so Ctrl+C sent to the panel can
    // find it.
    QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(2, line->height() / 2));
    QApplication::clipboard()->clear();
    QTest::keyClick(panel->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), line->text());

    // Ctrl+Z and Ctrl+Shift+Z step the image editor's history.
    DocumentSession &session = controller->session();
    // Edits the file that is already shown; show() is not called again.
    session.setEditing(true);
    ImagePreviewView *view = panel->findChild<ImagePreviewView *>();
    ASSERT_NE(view, nullptr);
    // The switch to editing can move the picture, so its rectangle is read after this pause.
    QTest::qWait(200);
    ImageCanvas *canvas = view->canvas();
    const QRectF picture = canvas->imageRect();
    const QPoint from = (picture.topLeft() + QPointF(picture.width() * 0.3, picture.height() * 0.3)).toPoint();
    const QPoint to = (picture.topLeft() + QPointF(picture.width() * 0.6, picture.height() * 0.6)).toPoint();
    // The same drag as in the window's image row: from 30 to 60 percent of the picture in both
    // directions, in six moves.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(canvas, from + (to - from) * step / 6);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    // The drag has to leave one annotation. Undo then brings the count to 0 and redo back to 1.
    ASSERT_EQ(view->model().annotations().size(), 1);
    QTest::keyClick(panel->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->model().annotations().size(), 0);
    QTest::keyClick(panel->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view->model().annotations().size(), 1);
    session.setHasUnsavedChanges(false);
}

} // namespace
} // namespace tolvane
