/*
 * Types into the HTML source editor and replaces its text from outside, then checks the colours,
 * the undo history, the cursor and the reported edits. Colouring runs after a text change and ends
 * with colouringFinished, so the tests wait for that signal before they read colours. Colours are
 * read from the text layouts of the blocks, since the document itself must stay without formats.
 * Replacing the text from outside and typing take different paths: typing reports textEdited and
 * can be undone, while a replacement starts a new history.
 */
#include "app/web/htmlsourceeditor.h"

#include "shared-views/chrome/palette.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// The foreground colour the block's layout gives the unit at offset, if any.
std::optional<QColor> colourAt(CodeView &view, int offset)
{
    const QTextBlock block = view.document()->findBlock(offset);
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // Format ranges count from the start of their block, so the document offset is made
        // relative first. In "<b>\n<i>" offset 4 is the start of the second block and becomes 0. A
        // range's end is exclusive.
        const int at = offset - block.position();
        if (at >= range.start && at < range.start + range.length)
            return range.format.foreground().color();
    }
    return std::nullopt;
}

class HTMLSourceEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor.resize(500, 300);
        editor.show();
    }

    HTMLSourceEditor editor;
};

TEST_F(HTMLSourceEditorTest, ColoursLayoutsWithoutTouchingTextOrUndo)
{
    QSignalSpy coloured(&editor, &HTMLSourceEditor::colouringFinished);
    editor.setText(QStringLiteral("<p class=\"a\">\r\n<!-- x\r\n y -->&amp;</p>"));
    ASSERT_TRUE(coloured.wait(5000));
    CodeView &view = editor.codeView();
    const bool dark = isDarkPalette(view.palette());
    // In <p class="a"> the tag's colour starts at 0. The attribute's starts at 2, on the space
    // before its name, and the string's at 9, on the opening quote.
    EXPECT_EQ(colourAt(view, 0), HTMLSourceScan::colour(HTMLSourceScan::Kind::tag, dark));
    EXPECT_EQ(colourAt(view, 2), HTMLSourceScan::colour(HTMLSourceScan::Kind::attribute, dark));
    EXPECT_EQ(colourAt(view, 9), HTMLSourceScan::colour(HTMLSourceScan::Kind::string, dark));
    EXPECT_EQ(colourAt(view, 8), std::nullopt) << "the equals sign stays uncoloured";
    // The comment spans two blocks: both carry its colour.
    const qsizetype comment = view.toPlainText().indexOf(u"<!--");
    // Positions are looked up in the plain text, where a line break is one character as it is in
    // the document. text() gives back the CR LF pairs, so offsets from it would be too large after
    // the first break.
    const qsizetype second = view.toPlainText().indexOf(u" y");
    EXPECT_EQ(colourAt(view, int(comment)), HTMLSourceScan::colour(HTMLSourceScan::Kind::comment, dark));
    EXPECT_EQ(colourAt(view, int(second)), HTMLSourceScan::colour(HTMLSourceScan::Kind::comment, dark));
    // The text keeps no formats and its own line breaks.
    EXPECT_EQ(editor.text(), QStringLiteral("<p class=\"a\">\r\n<!-- x\r\n y -->&amp;</p>"));
    // Setting the text and colouring it must leave nothing to undo, or the user's first undo would
    // revert something they did not do.
    EXPECT_FALSE(view.document()->isUndoAvailable());
}

TEST_F(HTMLSourceEditorTest, TypingReportsTheTextAndColoursOncePerPause)
{
    editor.setText(QStringLiteral("<b>\n"));
    QSignalSpy edited(&editor, &HTMLSourceEditor::textEdited);
    QSignalSpy coloured(&editor, &HTMLSourceEditor::colouringFinished);
    // Waits for the colouring that setText() caused and then clears the spy, so that the count
    // below covers the typing alone.
    ASSERT_TRUE(coloured.wait(5000));
    coloured.clear();
    QTextCursor cursor = editor.codeView().textCursor();
    cursor.movePosition(QTextCursor::End);
    editor.codeView().setTextCursor(cursor);
    editor.codeView().setFocus();
    QTest::keyClicks(&editor.codeView(), QStringLiteral("<i>"));
    // One report for each of the three keys, whereas the colouring waits for a pause and runs once
    // for all of them.
    ASSERT_EQ(edited.size(), 3);
    EXPECT_EQ(edited.last().at(0).toString(), QStringLiteral("<b>\n<i>"));
    ASSERT_TRUE(coloured.wait(5000));
    // Gives a second colouring the chance to show up before the count is checked.
    QTest::qWait(200);
    EXPECT_EQ(coloured.size(), 1);
    // "<b>\n" takes offsets 0 to 3, so 4 is the typed "<".
    EXPECT_TRUE(colourAt(editor.codeView(), 4).has_value());
    EXPECT_TRUE(editor.codeView().document()->isUndoAvailable());
}

TEST_F(HTMLSourceEditorTest, OutsideReplacementClearsUndoAndKeepsTheOffset)
{
    editor.setText(QStringLiteral("0123456789"));
    QTextCursor cursor = editor.codeView().textCursor();
    // Typing the x moves the cursor from 6 to 7. The 12 new characters leave room for that offset,
    // so it stays; "ab" ends at 2, so the cursor is pulled back to there.
    cursor.setPosition(6);
    editor.codeView().setTextCursor(cursor);
    editor.codeView().setFocus();
    QTest::keyClicks(&editor.codeView(), QStringLiteral("x"));
    // Makes sure there is a history at all, so that the check after the replacement has something
    // to disprove.
    ASSERT_TRUE(editor.codeView().document()->isUndoAvailable());
    editor.setText(QStringLiteral("abcdefghijkl"));
    EXPECT_FALSE(editor.codeView().document()->isUndoAvailable());
    EXPECT_EQ(editor.codeView().textCursor().position(), 7);
    editor.setText(QStringLiteral("ab"));
    EXPECT_EQ(editor.codeView().textCursor().position(), 2) << "shorter text: the end";
}

TEST_F(HTMLSourceEditorTest, CompositionHoldsTheBindingAndOutsideText)
{
    editor.setText(QStringLiteral("typed"));
    QSignalSpy edited(&editor, &HTMLSourceEditor::textEdited);
    QTextCursor cursor = editor.codeView().textCursor();
    cursor.movePosition(QTextCursor::End);
    editor.codeView().setTextCursor(cursor);
    // A preedit is text that an input method is still composing. While it is open, a text from
    // outside must not replace the content, and the unfinished characters are not reported as an
    // edit.
    QInputMethodEvent preedit(QStringLiteral("ka"), {});
    QApplication::sendEvent(&editor.codeView(), &preedit);
    editor.setText(QStringLiteral("from disk"));
    // Compares just the first five characters, so it makes no difference whether the plain text
    // includes the preedit.
    EXPECT_EQ(editor.codeView().toPlainText().left(5), QStringLiteral("typed"));
    EXPECT_TRUE(edited.isEmpty());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("か"));
    QApplication::sendEvent(&editor.codeView(), &commit);
    // The commit adds to what was typed, and the text that came from outside during the
    // composition does not take its place afterwards.
    EXPECT_EQ(editor.codeView().toPlainText(), QStringLiteral("typedか"));
    EXPECT_FALSE(editor.codeView().hasMarkedText());
    ASSERT_FALSE(edited.isEmpty());
    EXPECT_EQ(edited.last().at(0).toString(), QStringLiteral("typedか"));
}

} // namespace
} // namespace tolvane
