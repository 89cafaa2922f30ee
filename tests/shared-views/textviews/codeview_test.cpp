/*
 * Exercises CodeView as a running editor: keys go in through QTest, and text, selection, undo
 * history and painted pixels come out. Editor wraps a shown view whose text came through
 * replaceText(), so its tests start with an empty undo history. Diff shading is judged by pixel
 * colour. The ruler is judged by comparing the screen with a fresh painting, which needs a window
 * that is really exposed.
 */
#include "shared-views/textviews/codeview.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <functional>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct Editor
{
    explicit Editor(const QString &text, const QString &language = QStringLiteral("python"), bool editable = true) : view(editable, language)
    {
        view.replaceText(text);
        view.resize(500, 300);
        view.show();
    }
    void select(qsizetype start, qsizetype length) { view.setSelectedRanges({ { start, length } }); }
    TextRange selection() const { return view.selectedRanges().front(); }
    QString text() const { return view.toPlainText(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&view, key, modifiers); }

    CodeView view;
};

TEST(CodeView, DuplicateIsOneUndoStepThatRestoresTheSelection)
{
    Editor editor(QStringLiteral("a\nbb\nc"));
    editor.select(3, 0);
    editor.key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), QStringLiteral("a\nbb\nbb\nc"));
    EXPECT_EQ(editor.selection(), (TextRange { 5, 2 })) << "the copy is selected without its line break";
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), QStringLiteral("a\nbb\nc"));
    EXPECT_EQ(editor.selection(), (TextRange { 3, 0 }));
    editor.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor.text(), QStringLiteral("a\nbb\nbb\nc"));
    EXPECT_EQ(editor.selection(), (TextRange { 5, 2 }));
}

TEST(CodeView, CommandsStaySeparateFromTyping)
{
    Editor editor(QStringLiteral("x"));
    editor.select(1, 0);
    QTest::keyClicks(&editor.view, QStringLiteral("yz"));
    editor.key(Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), QStringLiteral("# xyz"));
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), QStringLiteral("xyz")) << "one undo takes back the command only";
}

TEST(CodeView, TabAndShiftTabIndentAndOutdent)
{
    Editor editor(QStringLiteral("one\ntwo"));
    // Runs from 1 to 6, so it covers both lines in part; whole lines are indented all the same.
    editor.select(1, 5);
    editor.key(Qt::Key_Tab);
    EXPECT_EQ(editor.text(), QStringLiteral("    one\n    two"));
    editor.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor.text(), QStringLiteral("one\ntwo"));
    editor.select(0, 0);
    editor.key(Qt::Key_Tab);
    EXPECT_EQ(editor.text(), QStringLiteral("    one\ntwo")) << "a caret gets four spaces, no tab";
    EXPECT_EQ(editor.selection(), (TextRange { 4, 0 }));
}

TEST(CodeView, OnlyExactlyControlRunsCommands)
{
    struct Row
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Each pair adds one modifier to a working shortcut, so a check that merely finds Control
    // among the modifiers would let them through.
    const Row rows[] = {
        { "ctrl_shift_d", Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier },
        { "ctrl_alt_slash", Qt::Key_Slash, Qt::ControlModifier | Qt::AltModifier },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Editor editor(QStringLiteral("line"));
        editor.select(0, 0);
        editor.key(row.key, row.modifiers);
        EXPECT_FALSE(editor.text().contains(QStringLiteral("lineline")));
        EXPECT_FALSE(editor.text().contains(u'#'));
    }
}

TEST(CodeView, ReadOnlyIgnoresCommands)
{
    Editor editor(QStringLiteral("line"), QStringLiteral("python"), false);
    editor.select(0, 0);
    editor.key(Qt::Key_D, Qt::ControlModifier);
    editor.key(Qt::Key_Slash, Qt::ControlModifier);
    editor.key(Qt::Key_Tab);
    EXPECT_EQ(editor.text(), QStringLiteral("line"));
    // Calls apply() directly as well, so the refusal does not rest on key handling; the false
    // result tells the caller that nothing was inserted.
    EXPECT_FALSE(editor.view.apply({ { { 0, 0 }, QStringLiteral("x") } }));
}

TEST(CodeView, CompositionPassesKeysToTheDefaultHandling)
{
    Editor editor(QStringLiteral("ab"));
    editor.select(2, 0);
    // The composed k is preedit text and not yet part of the document, so the text stays ab until
    // the commit. Ctrl+D must not duplicate the line meanwhile.
    QInputMethodEvent preedit(QStringLiteral("k"), {});
    QApplication::sendEvent(&editor.view, &preedit);
    EXPECT_TRUE(editor.view.hasMarkedText());
    editor.key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), QStringLiteral("ab"));
    // An event with a commit string and no preedit text ends the composition.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("k"));
    QApplication::sendEvent(&editor.view, &commit);
    EXPECT_FALSE(editor.view.hasMarkedText());
    EXPECT_EQ(editor.text(), QStringLiteral("abk"));
}

TEST(CodeView, ReportsEditsButNotOutsideReplacements)
{
    Editor editor(QStringLiteral("a"));
    int edits = 0;
    QObject::connect(&editor.view, &CodeView::edited, [&] { ++edits; });
    editor.view.replaceText(QStringLiteral("b"));
    EXPECT_EQ(edits, 0);
    editor.select(1, 0);
    QTest::keyClicks(&editor.view, QStringLiteral("c"));
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(editor.view.document()->isUndoAvailable());
    editor.view.replaceText(QStringLiteral("z"));
    EXPECT_FALSE(editor.view.document()->isUndoAvailable()) << "an outside replacement empties the history";
}

// Counts tinted pixels on one pixel line. It looks at the right half, beyond the short test lines,
// and stops 20 before the edge. A pixel counts when its green or red exceeds both other channels
// by more than 8, so neutral greys do not.
int bandPixels(const QImage &image, int y, bool green)
{
    int count = 0;
    for (int x = image.width() / 2; x < image.width() - 20; ++x) {
        const QColor c = image.pixelColor(x, y);
        count += green ? (c.green() > c.red() + 8 && c.green() > c.blue() + 8) : (c.red() > c.green() + 8 && c.red() > c.blue() + 8);
    }
    return count;
}

TEST(CodeView, ShadesDiffLinesButNotFileHeaders)
{
    // Three signs followed by a space mark a file header and stay unshaded; the last line has no
    // space and must count as a removed line.
    const QStringList lines = { "--- a/x", "+++ b/x", "+added", "-removed", " same", "---" };
    CodeView view(false, QStringLiteral("diff"));
    view.replaceText(lines.join(u'\n'));
    view.resize(500, 300);
    view.show();
    ASSERT_TRUE(view.isDiff());
    const QImage image = view.viewport()->grab().toImage();
    // cursorRect gives viewport coordinates, which fit the picture because it was taken from the
    // viewport.
    const auto midY = [&](int line) { return view.cursorRect(QTextCursor(view.document()->findBlockByNumber(line))).center().y(); };
    EXPECT_EQ(bandPixels(image, midY(0), false), 0) << "--- header";
    EXPECT_EQ(bandPixels(image, midY(1), true), 0) << "+++ header";
    EXPECT_GT(bandPixels(image, midY(2), true), 100);
    EXPECT_GT(bandPixels(image, midY(3), false), 100);
    EXPECT_EQ(bandPixels(image, midY(4), false) + bandPixels(image, midY(4), true), 0);
    EXPECT_GT(bandPixels(image, midY(5), false), 100) << "three minus signs without a space are red";
}

TEST(CodeView, SelectingAMatchOutOfRangeChangesNothing)
{
    Editor editor(QStringLiteral("aa bb aa"), QStringLiteral("python"), false);
    editor.view.setMatches({ { 0, 2 }, { 6, 2 } });
    // Starts from match 1, not 0, so a fallback to the first match or to none would show. With two
    // matches, 2 is the first index past the end.
    editor.view.selectMatch(1);
    for (const int k : { 2, -1, 5 }) {
        editor.view.selectMatch(k);
        EXPECT_EQ(editor.view.selectedMatch(), 1);
    }
}

TEST(CodeView, SelectingAMatchNeverCopiesTheMatchList)
{
    Editor editor(QStringLiteral("aa bb aa"), QStringLiteral("python"), false);
    // The find hands over a list it still shares with its result store.
    const QList<TextRange> shared { { 0, 2 }, { 6, 2 } };
    editor.view.setMatches(shared);
    editor.view.selectMatch(1);
    EXPECT_EQ(editor.view.selectedMatch(), 1);
    // Compares addresses, not contents. QList shares its storage until a non-const access detaches
    // it, so equal pointers prove that neither setMatches() nor selectMatch() left the view with a
    // copy.
    EXPECT_EQ(editor.view.matches().constData(), shared.constData()) << "millions of matches are not copied on the GUI thread";
}

TEST(CodeView, RulerWidensWithTheLineCount)
{
    CodeView view(false, {});
    EXPECT_EQ(view.lineNumbers().thickness(), 44);
    // Just the number of entries matters here: 1000 lines need a fourth digit. The viewport's left
    // margin must grow with the ruler, or the ruler would cover the text.
    view.lineNumbers().setStarts(std::vector<qsizetype>(1000, 0));
    EXPECT_EQ(view.lineNumbers().thickness(), 52);
    EXPECT_EQ(view.viewport()->geometry().left() - view.contentsRect().left(), 52);
}

// The ruler as the window shows it now, against what it paints for the text's position.
QImage rulerOnScreen(CodeView &view)
{
    // Lets pending paints reach the window before the screen is read.
    QCoreApplication::processEvents();
    const QPixmap window = view.screen()->grabWindow(view.window()->winId());
    return window.copy(QRect(view.lineNumbers().mapTo(view.window(), QPoint(0, 0)), view.lineNumbers().size())).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage rulerPainted(CodeView &view)
{
    // grab() renders the ruler afresh, whatever the window shows at the moment, so a missed
    // repaint appears as a difference from rulerOnScreen(). Both convert to the same format
    // without alpha so that the comparison sees colours alone.
    return view.lineNumbers().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(CodeView, TheRulerFollowsTheTextWhereverAMoveComesFrom)
{
    QString text;
    for (int i = 1; i <= 3000; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    const qsizetype far = text.indexOf(QStringLiteral("line 2500\n"));
    const struct
    {
        const char *name;
        std::function<void(CodeView &)> move;
    } rows[] = {
        { "ctrl_end", [](CodeView &view) { QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier); } },
        { "page_down", [](CodeView &view) { QTest::keyClick(&view, Qt::Key_PageDown); } },
        { "find_jump",
            [far](CodeView &view) {
                view.setMatches({ { 0, 4 }, { far, 4 } });
                view.selectMatch(1);
            } },
        { "go_to_line", [far](CodeView &view) { view.scrollToOffset(far); } },
        { "caret_to_a_far_line",
            [far](CodeView &view) {
                view.setSelectedRanges({ { far, 0 } });
                view.ensureCursorVisible();
            } },
    };
    for (const bool editable : { true, false }) {
        for (const auto &row : rows) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(editable ? "editable" : "read-only");
            Editor editor(text, QStringLiteral("python"), editable);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.view));
            editor.view.setFocus();
            const QImage before = rulerOnScreen(editor.view);
            // Screen and fresh painting must agree before the move; otherwise a difference
            // afterwards would say nothing about scrolling.
            ASSERT_EQ(before, rulerPainted(editor.view));
            row.move(editor.view);
            // Without a real move a stale ruler would still match, so the test stops here. The
            // next check makes sure that the painted numbers changed as well.
            ASSERT_GT(editor.view.cursorForPosition(QPoint(1, 1)).blockNumber(), 0) << "the text moved";
            EXPECT_NE(rulerPainted(editor.view), before);
            EXPECT_EQ(rulerOnScreen(editor.view), rulerPainted(editor.view)) << "the window shows the numbers of the lines beside them";
        }
    }
}

} // namespace
