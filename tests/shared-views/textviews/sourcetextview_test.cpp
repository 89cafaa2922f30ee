/*
 * Drives real SourceTextView widgets with key presses, scroll bars and input method events, then
 * checks the text, the breaks, the colours and the reports that come out. The fixture's make()
 * builds a view whose callbacks fill lists the tests read. Highlighting, search and the rest of a
 * long text arrive through the event loop, so tests create a QSignalSpy before the call that
 * starts the work and wait on it before they read results. Colour tests compare what the block
 * layouts hold with a separate highlight of the whole document.
 */
#include "shared-views/textviews/sourcetextview.h"

#include "shared-views/chrome/palette.h"
#include "shared-views/textviews/previewsearch.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "tests/support/linebreakcases.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// The text is cut to exactly count units, so a test can land right on a size limit. The cut may
// fall inside a line or leave the last block empty.
QString pythonLines(int count)
{
    QString text;
    for (int i = 0; text.size() < count; ++i)
        text += QStringLiteral("def f%1(x):\n    return 'v' + str(x)  # note\n").arg(i, 5, 10, QLatin1Char('0'));
    return text.left(count);
}

// The foreground of every unit of the document, invalid where the text has
// no colour of its own.
std::vector<QRgb> shownColours(CodeView &view)
{
    // characterCount() includes the closing paragraph separator, so the vector is one longer than
    // the text. wholeColours() uses the same size, which lets the two be compared unit by unit.
    std::vector<QRgb> colours(std::size_t(view.document()->characterCount()), 0);
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        // Format ranges in a layout count from the start of their block, so the block's position
        // is added to get document offsets.
        for (const QTextLayout::FormatRange &format : block.layout()->formats()) {
            // A range may carry other properties without a foreground. Its units stay 0, the mark
            // for text with no colour of its own.
            if (!format.format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            for (int at = format.start; at < format.start + format.length; ++at)
                colours[std::size_t(block.position() + at)] = format.format.foreground().color().rgba();
        }
    }
    return colours;
}

// The same for the whole document highlighted at once.
std::vector<QRgb> wholeColours(CodeView &view, const QString &language)
{
    const QString text = view.toPlainText();
    std::vector<QRgb> colours(std::size_t(view.document()->characterCount()), 0);
    // A token carries a light and a dark colour, and the view's palette decides which one is
    // expected.
    const bool dark = isDarkPalette(view.palette());
    // result() blocks until the highlighter has answered, so no event loop is needed here.
    for (const SourceHighlighter::Token &token : SourceHighlighter::shared().tokens(text, language).result()) {
        for (qsizetype at = token.range.location; at < token.range.location + token.range.length; ++at) {
            // A token such as a block comment can run over several lines, but a layout colours
            // only the text of its block, so the breaks must stay 0 on this side too.
            if (text[at] != u'\n')
                colours[std::size_t(at)] = srgbColor(dark ? token.dark : token.light).rgba();
        }
    }
    return colours;
}

// A long C text whose comments and strings run over many lines.
QString cLines(qsizetype count)
{
    // Whole snippets are added until count is reached, so the result is at least that long and
    // ends with a complete snippet.
    QString text;
    for (int i = 0; text.size() < count; ++i) {
        text += QStringLiteral("static int\n    *name_%1(void)\n{\n    return %1;\n}\n").arg(i);
        // The run of 600 letters makes the comment long enough for the end of a highlighted part
        // to fall inside it. The code-like lines in it would be coloured as code if the state from
        // before were lost.
        if (i % 7 == 0)
            text += QStringLiteral("/* a comment over lines\n   int not_code = 1;\n%1\n   return nothing; */\n").arg(QString(600, u'c'));
        // The backslash before the break continues the string, so its second line has the right
        // colour only if the line before is known.
        if (i % 11 == 0)
            text += QStringLiteral("const char *s%1 = \"one \\\nint two\";\n").arg(i);
    }
    return text;
}

// The block must exist, since layout() of an invalid block is null.
bool hasFormats(CodeView &view, int blockNumber)
{
    return !view.document()->findBlockByNumber(blockNumber).layout()->formats().isEmpty();
}

// The lists gather reports from every view a test makes, so tests that loop over rows clear what
// they count. The view gets the address of search, which outlives it because views are locals of
// the test body.
class SourceTextViewTest : public ::testing::Test
{
protected:
    // recordText: every edit also records the whole text, as built on demand.
    std::unique_ptr<SourceTextView> make(const QString &language, bool editable, bool recordText = true)
    {
        // The callback goes through m_current because the view does not exist yet when the lambda
        // is made. A read-only view gets a null callback instead.
        auto view = std::make_unique<SourceTextView>(language, &search,
            editable ? SourceTextView::EditCallback([this, recordText](bool modified) {
                reports.append(modified);
                if (recordText)
                    edits.append(m_current->currentSource());
            })
                     : nullptr,
            [this](const QString &message) { errors.append(message); });
        m_current = view.get();
        // Visible lines and scroll ranges depend on the size of the widget, so it is fixed and the
        // view is shown before any content is set.
        view->resize(600, 400);
        view->show();
        return view;
    }

    PreviewSearch search;
    QStringList edits;
    QList<bool> reports;
    QStringList errors;

private:
    // Not owned. It points to the view made last and is valid only as long as the test keeps that
    // view.
    SourceTextView *m_current = nullptr;
};

// Warnings Qt prints, such as a cursor set past the end of its document.
struct WarningRecorder
{
    // The handler is set for the whole process. While a recorder lives, messages go to record()
    // and are not printed.
    WarningRecorder() { previous = qInstallMessageHandler(&WarningRecorder::record); }
    ~WarningRecorder() { qInstallMessageHandler(previous); }
    // Qt takes a plain function pointer with no object attached, so the function and the list it
    // fills are static.
    static void record(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            warnings().append(message);
    }
    // The list outlives the recorder, so a test clears it before it counts on its content.
    static QStringList &warnings()
    {
        static QStringList list;
        return list;
    }
    QtMessageHandler previous = nullptr;
};

TEST_F(SourceTextViewTest, EditedCrlfAndCrFilesKeepTheirLineBreaks)
{
    struct Row
    {
        const char *name;
        QString source;
        QString saved;
        QString duplicated;
    };
    // In the last column the line "two" is duplicated, and the break that comes with the copy is
    // the file's own kind.
    const Row rows[] = {
        { "crlf", "one\r\ntwo\r\n", "oneX\r\ntwo\r\n", "oneX\r\ntwo\r\ntwo\r\n" },
        { "cr", "one\rtwo\r", "oneX\rtwo\r", "oneX\rtwo\rtwo\r" },
        { "lf", "one\ntwo\n", "oneX\ntwo\n", "oneX\ntwo\ntwo\n" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        edits.clear();
        auto view = make(QString(), true);
        view->setContent(row.source);
        CodeView &code = view->codeView();
        // Two breaks make two lines and an empty last block. A CRLF taken as two breaks would give
        // five blocks.
        EXPECT_EQ(code.document()->blockCount(), 3) << "each break ends one line";
        code.setSelectedRanges({ { 3, 0 } });
        QTest::keyClicks(&code, QStringLiteral("X"));
        ASSERT_FALSE(edits.isEmpty());
        EXPECT_EQ(edits.back(), row.saved);
        // The caller hands the edited text back; nothing is replaced.
        view->setContent(edits.back());
        EXPECT_EQ(code.toPlainText(), QStringLiteral("oneX\ntwo\n"));
        EXPECT_EQ(code.selectedRanges().front(), (TextRange { 4, 0 })) << "the caret stays";
        // In "oneX\ntwo\n" offset 5 is the start of "two", the line that Ctrl+D copies.
        code.setSelectedRanges({ { 5, 0 } });
        QTest::keyClick(&code, Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(edits.back(), row.duplicated);
    }
}

TEST_F(SourceTextViewTest, FindsInTheSourceAndMarksDocumentRanges)
{
    auto view = make(QString(), false);
    view->setContent(QStringLiteral("ab\r\nAB\r\nab"));
    // The spy is set up before the query, so the signal cannot come before anyone listens.
    QSignalSpy found(view.get(), &SourceTextView::findFinished);
    search.setQuery(QStringLiteral("ab"));
    ASSERT_TRUE(found.wait(5000));
    EXPECT_EQ(search.count(), 3);
    // The matches lie at 0, 4 and 8 in the source. One CRLF before the second and two before the
    // third bring them to 3 and 6 in the document.
    EXPECT_EQ(view->codeView().matches(), (QList<TextRange> { { 0, 2 }, { 3, 2 }, { 6, 2 } })) << "each CRLF shifts later matches by one";
    search.setIndex(2);
    EXPECT_EQ(view->codeView().selectedMatch(), 2);
    // An empty query is handled inside setQuery(), so the results are read at once without waiting
    // for a signal.
    search.setQuery(QString());
    EXPECT_EQ(search.count(), 0);
    EXPECT_TRUE(view->codeView().matches().isEmpty()) << "an empty query clears the highlights";
}

TEST_F(SourceTextViewTest, JumpsScrollOncePerRequestAndClampPastTheEnd)
{
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    auto view = make(QString(), false);
    QScrollBar *bar = view->codeView().verticalScrollBar();
    // The offset is taken in the CRLF text, where each of the 200 lines before it has one unit
    // more than in the document.
    const SourceTextView::FileJump first { QUuid::createUuid(), text.indexOf(QStringLiteral("line 200")) };
    view->setContent(text, first);
    EXPECT_EQ(bar->value(), 0) << "a jump present at creation scrolls nothing";
    // Same offset, new id: the id, not the position, makes this a new request.
    const SourceTextView::FileJump second { QUuid::createUuid(), first.offset };
    view->setContent(text, second);
    EXPECT_EQ(bar->value(), 200) << "the CRLF offset maps to line 200";
    bar->setValue(10);
    view->setContent(text, second);
    EXPECT_EQ(bar->value(), 10) << "the same jump scrolls once";
    view->setContent(text, SourceTextView::FileJump { QUuid::createUuid(), first.offset });
    EXPECT_EQ(bar->value(), 200) << "a new id scrolls again";
    view->setContent(text, SourceTextView::FileJump { QUuid::createUuid(), text.size() * 2 });
    EXPECT_EQ(bar->value(), bar->maximum()) << "past the end is clamped";
}

TEST_F(SourceTextViewTest, ShortTextIsHighlightedWholeAndOnce)
{
    auto view = make(QStringLiteral("python"), false);
    QSignalSpy done(view.get(), &SourceTextView::highlightFinished);
    // The length is exactly the limit, the largest text that still has to be highlighted in a
    // single pass.
    const QString text = pythonLines(int(SourceTextView::wholeTextLimit));
    view->setContent(text);
    ASSERT_TRUE(done.wait(30000));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(view->painted(), (TextRange { 0, text.size() }));
    EXPECT_TRUE(hasFormats(view->codeView(), 0));
    // Counting back two avoids the last block, which the cut in pythonLines() may leave empty.
    EXPECT_TRUE(hasFormats(view->codeView(), view->codeView().document()->blockCount() - 2)) << "the last line too";
    view->codeView().verticalScrollBar()->setValue(view->codeView().verticalScrollBar()->maximum());
    // A pass started by scrolling could be queued, so events run before the passes are counted.
    QApplication::processEvents();
    EXPECT_EQ(view->highlightPasses(), 1) << "scrolling a whole-highlighted text starts no pass";
}

TEST_F(SourceTextViewTest, LongTextShowsItsVisibleLinesFirstAndTheRestBehindThem)
{
    auto view = make(QStringLiteral("python"), false);
    QSignalSpy done(view.get(), &SourceTextView::highlightFinished);
    QSignalSpy whole(view.get(), &SourceTextView::wholeTextHighlighted);
    // Well over the limit, so the text is highlighted in parts and some are still open when the
    // first pass is done.
    const QString text = pythonLines(int(SourceTextView::wholeTextLimit) * 8 + 1);
    view->setContent(text);
    ASSERT_TRUE(done.wait(30000));
    CodeView &code = view->codeView();
    EXPECT_TRUE(hasFormats(code, 0)) << "the first screen comes with the first pass";
    EXPECT_LT(view->highlightedUpTo(), text.size());
    EXPECT_TRUE(whole.isEmpty());

    // Scrolled to the end before the parts reach it: the end is coloured next.
    code.verticalScrollBar()->setValue(code.verticalScrollBar()->maximum());
    const int last = code.document()->blockCount() - 2;
    // Progress here has no signal of its own to wait for, so the condition is polled while events
    // run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasFormats(code, last); }, 30000));
    // highlightedUpTo() counts the parts done in order from the start. It is still short of the
    // end while the last lines have colour, which shows that the visible lines went first.
    EXPECT_LT(view->highlightedUpTo(), text.size()) << "before the parts from the start got there";
    ASSERT_TRUE(view->painted().has_value());
    EXPECT_EQ(view->painted()->end(), text.size());

    // wait() needs an emission after it is called. The check above showed that parts are still
    // missing, so the signal is yet to come.
    ASSERT_TRUE(whole.wait(60000));
    EXPECT_EQ(view->highlightedUpTo(), text.size());
    const int passes = view->highlightPasses();
    code.verticalScrollBar()->setValue(code.verticalScrollBar()->maximum() / 2);
    QApplication::processEvents();
    EXPECT_EQ(view->highlightPasses(), passes) << "a whole-highlighted text starts no pass when scrolled";
}

TEST_F(SourceTextViewTest, ReplacingWithEmptyTextWhilePaintingPaintsNothing)
{
    auto view = make(QStringLiteral("python"), false);
    QSignalSpy done(view.get(), &SourceTextView::highlightFinished);
    view->setContent(pythonLines(4000));
    // No events run between the two calls, so the highlight of the first text is still open when
    // the text goes. Its ranges would lie past the end of the empty document.
    view->setContent(QString());
    // The signal must not come, so a passing run spends the full 1500 ms here.
    EXPECT_FALSE(done.wait(1500));
    EXPECT_TRUE(view->codeView().toPlainText().isEmpty());
}

TEST_F(SourceTextViewTest, OutsideChangeDuringCompositionKeepsTheText)
{
    auto view = make(QString(), true);
    view->setContent(QStringLiteral("typed"));
    CodeView &code = view->codeView();
    code.setSelectedRanges({ { 5, 0 } });
    // The preedit string is shown at the caret but is not part of the document until it is
    // committed, so toPlainText() stays "typed".
    QInputMethodEvent preedit(QStringLiteral("ka"), {});
    // sendEvent() delivers at once, so the composition is open when the outside text arrives.
    QApplication::sendEvent(&code, &preedit);
    view->setContent(QStringLiteral("from disk"));
    EXPECT_EQ(code.toPlainText(), QStringLiteral("typed"));
}

TEST_F(SourceTextViewTest, UnknownLanguageShowsPlainText)
{
    auto view = make(QStringLiteral("no-such-language"), false);
    QSignalSpy done(view.get(), &SourceTextView::highlightFinished);
    view->setContent(QStringLiteral("plain words\n"));
    // A language the highlighter does not know still ends in highlightFinished, with no colours
    // and no error message.
    ASSERT_TRUE(done.wait(30000));
    EXPECT_FALSE(hasFormats(view->codeView(), 0));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SourceTextViewTest, EveryLineBreakTheUserDidNotTouchIsKept)
{
    // The table also drives the LineEndingMap tests. Here the same bytes must come out after real
    // key presses, with a fresh view for each of the three edits.
    for (const test::LineBreakCase &row : test::lineBreakCases()) {
        SCOPED_TRACE(row.name);
        const QString source = QString::fromUtf8(row.bytes);
        const QString lf = test::lfForm(source);
        {
            auto view = make(QString(), true);
            view->setContent(source);
            EXPECT_EQ(view->currentSource(), source);
            CodeView &code = view->codeView();
            code.setSelectedRanges({ { test::typedOffset(lf), 0 } });
            QTest::keyClicks(&code, QStringLiteral("X"));
            EXPECT_EQ(view->currentSource().toUtf8(), row.typed);
            EXPECT_TRUE(view->isModified());
            QTest::keyClick(&code, Qt::Key_Backspace);
            EXPECT_EQ(view->currentSource(), source);
            // The state depends on the text, not on the number of edits: a key and its Backspace
            // are two edits that leave the given text.
            EXPECT_FALSE(view->isModified()) << "typed back to the text given";
        }
        {
            auto view = make(QString(), true);
            view->setContent(source);
            CodeView &code = view->codeView();
            code.setSelectedRanges({ { test::newLineOffset(lf), 0 } });
            // Return puts an LF into the document, and the view has to choose which bytes it
            // stands for in the source.
            QTest::keyClick(&code, Qt::Key_Return);
            QTest::keyClicks(&code, QStringLiteral("N"));
            EXPECT_EQ(view->currentSource().toUtf8(), row.newLine);
        }
        {
            // A break joined away and brought back by undo is the break it was.
            auto view = make(QString(), true);
            view->setContent(source);
            CodeView &code = view->codeView();
            // The caret goes one unit past typedOffset, so Backspace removes the unit at that
            // offset.
            code.setSelectedRanges({ { test::typedOffset(lf) + 1, 0 } });
            QTest::keyClick(&code, Qt::Key_Backspace);
            // When typedOffset is the end of the text, no break follows it to be joined, so either
            // state is accepted.
            EXPECT_TRUE(view->isModified() || test::typedOffset(lf) == lf.size());
            code.undoStep();
            EXPECT_EQ(view->currentSource(), source);
            EXPECT_FALSE(view->isModified());
        }
    }
}

TEST_F(SourceTextViewTest, AKeyPressInALargeTextNeverReadsTheWholeText)
{
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("line %1 of a longer file\r\n").arg(i);
    // recordText is off, because recording calls currentSource() for each edit and would itself
    // read the whole text.
    auto view = make(QString(), true, false);
    view->setContent(text);
    // The text comes in by parts, so the load has to end before the count of reads is taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isLoading(); }, 30000));
    CodeView &code = view->codeView();
    const int before = view->wholeTextReads();
    code.setSelectedRanges({ { 5000, 0 } });
    QTest::keyClicks(&code, QStringLiteral("typed"));
    // One report per key: five for the letters and five more for the Backspaces. Only the last of
    // the ten has to be clean.
    ASSERT_EQ(reports.size(), 5);
    EXPECT_TRUE(reports.back());
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&code, Qt::Key_Backspace);
    ASSERT_EQ(reports.size(), 10);
    EXPECT_FALSE(reports.back()) << "typed back: clean, found without reading the whole text";
    EXPECT_EQ(view->wholeTextReads(), before) << "no key press read the whole document";
    QTest::keyClicks(&code, QStringLiteral("!"));
    QString expected = text;
    // The "!" stands just before the caret, hence the minus one. lineEndings() maps the text as
    // given, which fits here because the earlier keys were taken back and nothing before the "!"
    // differs.
    expected.insert(view->lineEndings().toSource(code.textCursor().position() - 1), u'!');
    EXPECT_EQ(view->currentSource(), expected);
    EXPECT_EQ(view->wholeTextReads(), before + 1) << "the whole text is built when asked for";
}

TEST_F(SourceTextViewTest, AVeryLongLineIsShownAndEditedInPieces)
{
    QString line;
    line.reserve(100000);
    for (int i = 0; line.size() < 100000; ++i)
        line += QStringLiteral("{\"k%1\":%1},").arg(i);
    const QString text = line + QStringLiteral("\r\nsecond\r\n");
    auto view = make(QString(), true, false);
    view->setContent(text);
    CodeView &code = view->codeView();
    // The division rounds up, so a last piece shorter than pieceLength is counted. The two further
    // blocks are "second" and the empty one after the final break.
    const int pieces = int((line.size() + SourceTextView::pieceLength - 1) / SourceTextView::pieceLength);
    EXPECT_EQ(code.document()->blockCount(), pieces + 2);
    // A block's length() includes its separator, which is not part of the piece.
    for (int block = 0; block < code.document()->blockCount(); ++block)
        EXPECT_LE(code.document()->findBlockByNumber(block).length() - 1, SourceTextView::pieceLength);
    EXPECT_EQ(code.lineNumbers().numberOf(0), 1);
    EXPECT_EQ(code.lineNumbers().numberOf(1), 0) << "a piece carries no number";
    EXPECT_EQ(code.lineNumbers().numberOf(pieces), 2) << "the line after the long one is line 2";
    EXPECT_EQ(view->currentSource(), text);
    // An offset in the document, ten units into the second piece. One soft break lies before it
    // and has no bytes, so the source offset is one less.
    const qsizetype at = SourceTextView::pieceLength + 10;
    code.setSelectedRanges({ { at, 0 } });
    QTest::keyClicks(&code, QStringLiteral("Z"));
    QString expected = text;
    expected.insert(at - 1, u'Z');
    EXPECT_EQ(view->currentSource(), expected) << "pieces stand for no bytes";
}

TEST_F(SourceTextViewTest, PositionsPastTheEndAreClampedBeforeTheyReachACursor)
{
    auto view = make(QString(), true, false);
    view->setContent(QStringLiteral("short\r\n"));
    CodeView &code = view->codeView();
    // Qt prints a warning when a cursor is set outside its document. The recorder turns such a
    // message into something the test can check.
    WarningRecorder recorder;
    WarningRecorder::warnings().clear();
    // The document is "short\n", six units, so a range from 3 with length 100 ends at 6.
    EXPECT_EQ(code.documentText({ 3, 100 }), QStringLiteral("rt\n"));
    EXPECT_EQ(code.documentText({ 500, 10 }), QString());
    // Position 400 is moved to the end and no text is left there to remove, so "!" is simply
    // appended.
    EXPECT_TRUE(code.apply({ { { 400, 3 }, QStringLiteral("!") } }));
    EXPECT_EQ(code.toPlainText(), QStringLiteral("short\n!"));
    EXPECT_TRUE(WarningRecorder::warnings().isEmpty()) << WarningRecorder::warnings().join(u'\n').toStdString();
}

// A key typed while a long text comes in is part of the text at once: it is
// reported as an edit, and the text as edited holds it and all that is still
// to come, also before the whole text's line breaks are known. One row splits
// a CRLF where the first part ends.
TEST_F(SourceTextViewTest, ALongTextIsEditedAtOnceWhileTheRestComesInBetweenEvents)
{
    QString rows;
    // Three times the limit, so the text is certain to come in by parts.
    for (int i = 0; rows.size() < 3 * SourceTextView::progressiveLimit; ++i)
        rows += QStringLiteral("row %1 of many\r\n").arg(i);
    // The first part's end falls between a CR and its LF.
    const QString breaks = u'x' + QString(QStringLiteral("\r\n")).repeated(SourceTextView::headLength / 2 + 1000) + rows;
    for (const auto &[name, text] : { std::pair("rows", rows), std::pair("crlf at every odd unit", breaks) }) {
        SCOPED_TRACE(name);
        reports.clear();
        auto view = make(QString(), true, false);
        QSignalSpy finished(view.get(), &SourceTextView::loadFinished);
        view->setContent(text);
        CodeView &code = view->codeView();
        EXPECT_TRUE(view->isLoading());
        EXPECT_LT(code.document()->characterCount(), SourceTextView::progressiveLimit) << "only the first part is in at once";
        code.setSelectedRanges({ { 0, 0 } });
        QTest::keyClicks(&code, QStringLiteral("x"));
        // If the load were over already, the checks below would say nothing about typing during
        // it.
        ASSERT_TRUE(view->isLoading());
        EXPECT_EQ(reports, QList<bool> { true }) << "the key is an edit the moment it is typed";
        EXPECT_TRUE(view->isModified());
        // Compared with == inside EXPECT_TRUE, so a failure does not print two very long texts.
        EXPECT_TRUE(view->currentSource() == QStringLiteral("x") + text) << "the text as edited holds the key and the rest to come";
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_FALSE(view->isLoading());
        // The end of the load is not an edit, so the key's own report stays the only one.
        EXPECT_EQ(reports.size(), 1);
        // lineEndings() describes the given text without the typed "x", so the letter is added in
        // front for the comparison.
        EXPECT_TRUE(code.toPlainText() == QStringLiteral("x") + view->lineEndings().documentText());
        EXPECT_TRUE(view->currentSource() == QStringLiteral("x") + text);
        QTest::keyClick(&code, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(view->currentSource() == text) << "what was typed while the text came in is one undo step";
        EXPECT_FALSE(view->isModified());
        QTest::keyClick(&code, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(view->currentSource() == QStringLiteral("x") + text);
        EXPECT_EQ(code.textCursor().position(), 1) << "the caret is where the redone key left it";
        code.setSelectedRanges({ { 0, 0 } });
        QTest::keyClicks(&code, QStringLiteral("y"));
        // The four reports are the "x", its undo, its redo and the "y".
        EXPECT_EQ(reports.size(), 4);
        EXPECT_TRUE(view->currentSource() == QStringLiteral("yx") + text);
    }
}

// Keys typed while a long text comes in land, in order, where the caret was
// for each of them, also when the user moves it between keys.
TEST_F(SourceTextViewTest, KeysTypedWhileALongTextComesInLandAtTheCaretOfTheirMoment)
{
    QString text;
    for (int i = 0; text.size() < 3 * SourceTextView::progressiveLimit; ++i)
        text += QStringLiteral("row %1 of many\r\n").arg(i);
    auto view = make(QString(), true, false);
    QSignalSpy finished(view.get(), &SourceTextView::loadFinished);
    view->setContent(text);
    CodeView &code = view->codeView();
    ASSERT_TRUE(view->isLoading());
    // The space after the number keeps the search from stopping at "row 10" or a later row. Both
    // rows lie near the start, so they are in the part that is in at once.
    const qsizetype second = text.indexOf(QStringLiteral("row 1 "));
    const qsizetype third = text.indexOf(QStringLiteral("row 2 "));
    code.setSelectedRanges({ { view->lineEndings().toDocument(third), 0 } });
    QTest::keyClicks(&code, QStringLiteral("ab"));
    // Takes back the "b", so only "a" stays at the third row.
    QTest::keyClick(&code, Qt::Key_Backspace);
    // This row lies before the one just edited, so the map of the given text still gives its right
    // position.
    code.setSelectedRanges({ { view->lineEndings().toDocument(second), 0 } });
    QTest::keyClicks(&code, QStringLiteral("cd"));
    ASSERT_TRUE(view->isLoading()) << "the keys came before the text was whole";
    ASSERT_TRUE(finished.wait(30000));
    QString expected = text;
    // The later position is filled first, so that the insertion does not move the earlier one.
    expected.insert(third, u'a');
    expected.insert(second, QStringLiteral("cd"));
    EXPECT_EQ(view->currentSource(), expected);
    // The two units added are "cd". The "a" lies behind the caret's row and does not move it.
    EXPECT_EQ(code.textCursor().position(), view->lineEndings().toDocument(second) + 2) << "the caret stays after the last key";
    EXPECT_TRUE(view->isModified());
}

// The colours of a long text put together from its parts are those of the
// text highlighted at once, comments and strings over part ends included.
TEST_F(SourceTextViewTest, ALongTextEndsColouredAsTheWholeTextAtOnce)
{
    auto view = make(QStringLiteral("c"), false);
    QSignalSpy whole(view.get(), &SourceTextView::wholeTextHighlighted);
    const QString text = cLines(SourceTextView::wholeTextLimit * 6);
    view->setContent(text);
    ASSERT_TRUE(whole.wait(60000));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    CodeView &code = view->codeView();
    const std::vector<QRgb> shown = shownColours(code);
    const std::vector<QRgb> expected = wholeColours(code, QStringLiteral("c"));
    // This form of mismatch checks only the end of the first range, so the second must be at least
    // as long. Both vectors have one entry per document unit.
    const auto differ = std::mismatch(shown.begin(), shown.end(), expected.begin());
    EXPECT_TRUE(differ.first == shown.end()) << "first difference at unit " << (differ.first - shown.begin()) << " of " << shown.size();
}

TEST_F(SourceTextViewTest, AMinifiedScriptIsColouredAsAtOnceWithNeighboursOfOneColourInOneRange)
{
    // The highlighter derives the language name from the file name, so the test does not write it
    // out.
    const QString language = SourceHighlighter::language(QUrl::fromLocalFile(QStringLiteral("/tmp/app.min.js")));
    auto view = make(language, false);
    QSignalSpy done(view.get(), &SourceTextView::highlightFinished);
    QString text;
    // The script has no line break at all, and its strings and regular expressions hold quotes,
    // brackets and slashes that are easy to take for one another.
    for (int i = 0; text.size() < 6000; ++i)
        text += QStringLiteral("function f%1(a,b){return typeof a===\"string\"?a+\"[\\u0410-\\u042f]\"+b:/\\.(\\w+)\\/$/.test(b)}var v%1=!0;").arg(i);
    view->setContent(text);
    ASSERT_TRUE(done.wait(30000));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    CodeView &code = view->codeView();
    EXPECT_GT(code.document()->blockCount(), 4) << "the line is shown in pieces";
    // wholeColours() reads toPlainText(), which contains the breaks between pieces, so both sides
    // are coloured with the same cuts.
    EXPECT_TRUE(shownColours(code) == wholeColours(code, language));
    for (QTextBlock block = code.document()->begin(); block.isValid(); block = block.next()) {
        const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
        for (qsizetype i = 1; i < formats.size(); ++i) {
            // Ranges with a gap between them may share a colour. Two that touch and share it
            // should have been one.
            EXPECT_FALSE(formats[i - 1].start + formats[i - 1].length == formats[i].start
                && formats[i - 1].format.foreground() == formats[i].format.foreground())
                << "block " << block.blockNumber() << " range " << i;
        }
    }
}

// Edits while the parts run: what comes after them is done again, and the
// text ends coloured as the edited text at once.
TEST_F(SourceTextViewTest, EditsWhileALongTextIsHighlightedEndColouredAsTheEditedText)
{
    auto view = make(QStringLiteral("c"), true, false);
    QSignalSpy done(view.get(), &SourceTextView::highlightFinished);
    QSignalSpy whole(view.get(), &SourceTextView::wholeTextHighlighted);
    view->setContent(cLines(SourceTextView::wholeTextLimit * 6));
    ASSERT_TRUE(done.wait(30000));
    // If all parts were done by now, the edit below would no longer meet a running highlight.
    ASSERT_TRUE(whole.isEmpty());
    CodeView &code = view->codeView();
    // A comment opened near the start turns the text after it into comment.
    code.setSelectedRanges({ { code.document()->findBlockByNumber(3).position(), 0 } });
    QTest::keyClicks(&code, QStringLiteral("/* "));
    ASSERT_TRUE(whole.wait(60000));
    // The expected colours are made from the current text, so they include the three keys just
    // typed.
    EXPECT_TRUE(shownColours(code) == wholeColours(code, QStringLiteral("c")));
    // And closed again far down.
    whole.clear();
    code.setSelectedRanges({ { code.document()->findBlockByNumber(code.document()->blockCount() / 2).position(), 0 } });
    QTest::keyClicks(&code, QStringLiteral("*/"));
    // The spy was emptied after the first round, and wait() returns true only for an emission that
    // follows, so this one belongs to the second edit.
    ASSERT_TRUE(whole.wait(60000));
    EXPECT_TRUE(shownColours(code) == wholeColours(code, QStringLiteral("c")));
}

// A view closed while its text is highlighted in parts asks for no more.
// Until the highlighter answers, the colours of the line a key changed move
// with its text: keys typed inside a word take its colour, keys before or
// after it do not, a deletion takes its colour away; other lines keep theirs.
TEST_F(SourceTextViewTest, TheEditedLineKeepsItsColoursOnItsTextUntilTheHighlightIsBack)
{
    const QString text = QStringLiteral("x = 1\nwhile True: pass\n");
    // Offset 6, just after "x = 1\n". The row offsets count from here.
    const int line = int(text.indexOf(u'w'));
    struct Row
    {
        const char *name;
        int at;
        int removed;
        QString typed;
    };
    // Offsets in the second line, "while True: pass".
    const Row rows[] = {
        { "inside the word", 2, 0, QStringLiteral("ZZ") },
        { "before the word", 0, 0, QStringLiteral("ZZ") },
        { "after the word", 5, 0, QStringLiteral("ZZ") },
        { "over its end", 3, 3, QString() },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto view = make(QStringLiteral("python"), true, false);
        QSignalSpy done(view.get(), &SourceTextView::highlightFinished);
        view->setContent(text);
        ASSERT_TRUE(done.wait(30000));
        CodeView &code = view->codeView();
        const std::vector<QRgb> before = shownColours(code);
        const QRgb keyword = before[std::size_t(line)];
        // Without a colour on the word, moved and unmoved colours could not be told apart.
        ASSERT_NE(keyword, 0u) << "while is coloured";
        code.setSelectedRanges({ { line + row.at, row.removed } });
        if (row.typed.isEmpty())
            QTest::keyClick(&code, Qt::Key_Delete);
        else
            QTest::keyClicks(&code, row.typed);
        // No events yet: the highlighter's answer cannot have come.
        QString expected = text;
        expected.replace(line + row.at, row.removed, row.typed);
        ASSERT_EQ(code.toPlainText(), expected);
        // The expected colours are the old ones with the same edit applied. For "over its end" the
        // first 9 entries stay, the 3 removed are skipped and the rest follows from 12.
        std::vector<QRgb> moved(before.begin(), before.begin() + line + row.at);
        // "while" is five units long, so a key at 1 to 4 is inside it. At 0 or 5 it touches the
        // word but takes no colour.
        const bool inside = row.at > 0 && row.at < 5;
        moved.insert(moved.end(), std::size_t(row.typed.size()), inside ? keyword : 0u);
        moved.insert(moved.end(), before.begin() + line + row.at + row.removed, before.end());
        EXPECT_TRUE(shownColours(code) == moved);
    }
}

TEST_F(SourceTextViewTest, ClosingStopsTheHighlightOfALongText)
{
    // The highlighter and its count are shared by all views, so the checks below look at
    // differences and not at absolute numbers.
    SourceHighlighter &highlighter = SourceHighlighter::shared();
    auto view = make(QStringLiteral("c"), false);
    QSignalSpy done(view.get(), &SourceTextView::highlightFinished);
    view->setContent(cLines(SourceTextView::wholeTextLimit * 20));
    ASSERT_TRUE(done.wait(30000));
    // Minus one for the closing separator. Parts must still be open, or closing would have nothing
    // to stop.
    ASSERT_LT(view->highlightedUpTo(), view->codeView().document()->characterCount() - 1);
    view.reset();
    const std::uint64_t closed = highlighter.highlightedTexts();
    // A pass already running ends; one queued is dropped; nothing follows.
    highlighter.tokens(QStringLiteral("int x;"), QStringLiteral("c")).waitForFinished();
    const std::uint64_t drained = highlighter.highlightedTexts();
    // The one added is "int x;" itself; no text of the closed view was counted in the meantime.
    EXPECT_EQ(drained, closed + 1);
    // A follow-up request from the closed view would be started by an event, so events get a
    // chance to run before the last count.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    highlighter.tokens(QStringLiteral("int y;"), QStringLiteral("c")).waitForFinished();
    EXPECT_EQ(highlighter.highlightedTexts(), drained + 1);
}

} // namespace
