#include "shared-views/textviews/codeview.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>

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
    EXPECT_FALSE(editor.view.apply({ { { 0, 0 }, QStringLiteral("x") } }));
}

TEST(CodeView, CompositionPassesKeysToTheDefaultHandling)
{
    Editor editor(QStringLiteral("ab"));
    editor.select(2, 0);
    QInputMethodEvent preedit(QStringLiteral("k"), {});
    QApplication::sendEvent(&editor.view, &preedit);
    EXPECT_TRUE(editor.view.hasMarkedText());
    editor.key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), QStringLiteral("ab"));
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
    const QStringList lines = { "--- a/x", "+++ b/x", "+added", "-removed", " same", "---" };
    CodeView view(false, QStringLiteral("diff"));
    view.replaceText(lines.join(u'\n'));
    view.resize(500, 300);
    view.show();
    ASSERT_TRUE(view.isDiff());
    const QImage image = view.viewport()->grab().toImage();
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
    EXPECT_EQ(editor.view.matches().constData(), shared.constData()) << "millions of matches are not copied on the GUI thread";
}

TEST(CodeView, RulerWidensWithTheLineCount)
{
    CodeView view(false, {});
    EXPECT_EQ(view.lineNumbers().thickness(), 44);
    view.lineNumbers().setStarts(std::vector<qsizetype>(1000, 0));
    EXPECT_EQ(view.lineNumbers().thickness(), 52);
    EXPECT_EQ(view.viewport()->geometry().left() - view.contentsRect().left(), 52);
}

} // namespace
