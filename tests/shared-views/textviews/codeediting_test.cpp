/*
 * Tests the text-editing rules as plain functions on strings, with no widget involved.
 * lineCommand() and tab() return a step of edits plus an optional selection; run() applies it and
 * yields the new text and selection, which the tables compare. Positions in the edits refer to the
 * text before the step, and the same edits serve apply(), inverse() and mapSelection().
 */
#include "shared-views/textviews/codeediting.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct Result
{
    QString text;
    QList<TextRange> selection;
};

// A selection that comes with the step wins; otherwise the old one is carried through the edits.
// The mapping needs the selection as it was in the text before the edits.
Result run(const CodeEditStep &step, const QString &text, const QList<TextRange> &selection)
{
    const QList<TextRange> after = step.selection ? *step.selection : CodeEditing::mapSelection(selection, step.edits);
    return { CodeEditing::apply(text, step.edits), after };
}

Result command(LineCommand c, const QString &text, const QList<TextRange> &selection, const QString &language = {})
{
    return run(CodeEditing::lineCommand(c, text, selection, language), text, selection);
}

TEST(CodeEditing, TabInsertsSpacesAtEachCaretOrIndentsLines)
{
    struct Row
    {
        const char *name;
        QString text;
        QList<TextRange> selection;
        QString after;
        QList<TextRange> selectionAfter;
    };
    // With two carets the first insertion moves the second: 4 gains 4 from the line above and 4
    // from its own spaces, 12. A selection over two lines grows by the second line's four spaces,
    // from 3 to 7.
    const Row rows[] = {
        { "two_carets_two_lines", "ab\ncd\n", { { 1, 0 }, { 4, 0 } }, "a    b\nc    d\n", { { 5, 0 }, { 12, 0 } } },
        { "selection_in_one_line", "one\ntwo\n", { { 5, 1 } }, "one\n    two\n", { { 9, 1 } } },
        { "selection_over_lines", "a\nb\nc", { { 0, 3 } }, "    a\n    b\nc", { { 4, 7 } } },
        { "caret_after_final_break", "a\n", { { 2, 0 } }, "a\n    ", { { 6, 0 } } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Result result = run(CodeEditing::tab(row.text, row.selection, {}), row.text, row.selection);
        EXPECT_EQ(result.text, row.after);
        EXPECT_EQ(result.selection, row.selectionAfter);
    }
}

TEST(CodeEditing, OutdentRemovesATabOrUpToFourSpaces)
{
    struct Row
    {
        const char *name;
        QString text;
        QString after;
    };
    const Row rows[] = {
        { "tab_then_spaces", "\t  x", "  x" },
        { "six_spaces", "      x", "  x" },
        { "two_spaces", "  x", "x" },
        { "unindented", "x", "x" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(command(LineCommand::outdent, row.text, { { 0, 0 } }).text, row.after);
    }
    EXPECT_TRUE(CodeEditing::lineCommand(LineCommand::outdent, "x\ny", { { 0, 3 } }, {}).edits.isEmpty()) << "nothing to outdent: no edits";

    const QString two = "    a\n\tb\nc";
    EXPECT_EQ(command(LineCommand::outdent, two, { { 2, 6 } }).text, "a\nb\nc") << "every touched line";
}

TEST(CodeEditing, ToggleCommentInPythonKeepsIndentationAndBlankLines)
{
    const QString text = "a\n\n    b\n";
    // Stops short of the final line break. The way back needs a range of its own, since the two
    // markers make the text four characters longer.
    const QList<TextRange> all { { 0, text.size() - 1 } };
    const Result commented = command(LineCommand::toggleComment, text, all, "python");
    EXPECT_EQ(commented.text, "# a\n\n    # b\n");
    const Result back = command(LineCommand::toggleComment, commented.text, { { 0, commented.text.size() - 1 } }, "python");
    EXPECT_EQ(back.text, text);
    EXPECT_TRUE(CodeEditing::lineCommand(LineCommand::toggleComment, "  \n\t\n", { { 0, 4 } }, "python").edits.isEmpty()) << "blank lines only";
}

TEST(CodeEditing, ToggleCommentWithClosingDelimiters)
{
    struct Row
    {
        const char *name;
        QString language;
        QString text;
        QString after;
    };
    // Removing accepts a comment with or without inner spaces, while adding puts them in. Blanks
    // around the text stay outside the comment, and the language name matches in capitals too.
    const Row rows[] = {
        { "css_encloses", "css", "x", "/* x */" },
        { "css_unwraps_without_spaces", "CSS", "/*x*/", "x" },
        { "css_keeps_trailing_blanks", "css", "  a {}  ", "  /* a {} */  " },
        { "html_unwraps", "html", "<!-- p -->", "p" },
        { "empty_comment", "css", "/**/", "" },
        { "sql_dashes", "sql", "select 1", "-- select 1" },
        { "default_slashes", "cpp", "int x;", "// int x;" },
        { "unknown_language_slashes", "", "x", "// x" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(command(LineCommand::toggleComment, row.text, { { 0, 0 } }, row.language).text, row.after);
    }
}

TEST(CodeEditing, MixedCommentedLinesAreAllCommented)
{
    // One uncommented line is enough to make the toggle add, so the line that had a marker gets a
    // second one.
    EXPECT_EQ(command(LineCommand::toggleComment, "// a\nb", { { 0, 6 } }, "swift").text, "// // a\n// b");
}

TEST(CodeEditing, DuplicateCopiesLinesAndSelectsTheCopies)
{
    struct Row
    {
        const char *name;
        QString text;
        QList<TextRange> selection;
        QString after;
        QList<TextRange> selectionAfter;
    };
    // The new selection covers the copy without its line break: in the first row the copy of bb
    // starts at 5 and is 2 long. A last line without a break borrows the text's own kind, so with
    // CRLF the copy starts at 4+2=6. Carets in neighbouring lines copy each line below itself,
    // while one selection over both copies them as a block.
    const Row rows[] = {
        { "middle_line", "a\nbb\nc\n", { { 3, 0 } }, "a\nbb\nbb\nc\n", { { 5, 2 } } },
        { "last_line_lf", "a\nb", { { 3, 0 } }, "a\nb\nb", { { 4, 1 } } },
        { "last_line_crlf", "a\r\nb", { { 4, 0 } }, "a\r\nb\r\nb", { { 6, 1 } } },
        { "crlf_middle_line", "a\r\nb\r\n", { { 0, 0 } }, "a\r\na\r\nb\r\n", { { 3, 1 } } },
        { "empty_text", "", { { 0, 0 } }, "\n", { { 1, 0 } } },
        { "two_carets_one_line", "abc\nd", { { 0, 0 }, { 2, 0 } }, "abc\nabc\nd", { { 4, 3 } } },
        { "adjacent_lines_separately", "a\nb\n", { { 0, 0 }, { 2, 0 } }, "a\na\nb\nb\n", { { 2, 1 }, { 6, 1 } } },
        { "selection_over_two_lines", "x\ny\nz", { { 0, 3 } }, "x\ny\nx\ny\nz", { { 4, 3 } } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Result result = command(LineCommand::duplicate, row.text, row.selection);
        EXPECT_EQ(result.text, row.after);
        EXPECT_EQ(result.selection, row.selectionAfter);
    }
}

TEST(CodeEditing, InverseRestoresTheText)
{
    const QString text = "one\n  two\nthree";
    const QList<TextRange> selection { { 0, 0 }, { 6, 7 } };
    for (const LineCommand c : { LineCommand::indent, LineCommand::outdent, LineCommand::toggleComment, LineCommand::duplicate }) {
        SCOPED_TRACE(int(c));
        const CodeEditStep step = CodeEditing::lineCommand(c, text, selection, "python");
        // An empty step would pass the round trip without testing anything.
        ASSERT_FALSE(step.edits.isEmpty());
        const QString after = CodeEditing::apply(text, step.edits);
        // The inverse is built from the text before the edits, because the removed characters
        // exist just there.
        const QList<CodeEdit> undo = CodeEditing::inverse(text, step.edits);
        EXPECT_EQ(CodeEditing::apply(after, undo), text);
        EXPECT_EQ(CodeEditing::apply(text, CodeEditing::inverse(after, undo)), after) << "the inverse of the inverse redoes";
    }
}

TEST(CodeEditing, MapsPositionsInsideReplacedRangesToTheirStart)
{
    // The first edit shortens the text by 2, the second adds 3. So 3, inside the replaced range,
    // falls back to 2; 5, its end, becomes 3; the caret at 8 lands behind the insertion at
    // 8-2+3=9; and 9 becomes 10.
    const QList<CodeEdit> edits { { { 2, 3 }, "X" }, { { 8, 0 }, "ins" } };
    const QList<TextRange> mapped = CodeEditing::mapSelection({ { 0, 1 }, { 3, 0 }, { 5, 0 }, { 8, 0 }, { 9, 1 } }, edits);
    EXPECT_EQ(mapped, (QList<TextRange> { { 0, 1 }, { 2, 0 }, { 3, 0 }, { 9, 0 }, { 10, 1 } }));
}

} // namespace
