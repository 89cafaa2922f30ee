#include "core/highlight/highlightpieces.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Token = SourceHighlighter::Token;

// The colour of every unit of a text, 0 where none: what a view shows.
using Colours = std::vector<quint64>;

quint64 colourOf(const Token &token)
{
    return (quint64(token.light) << 32) | token.dark | (quint64(1) << 63);
}

void paint(Colours &colours, qsizetype from, qsizetype length, const std::vector<Token> &tokens)
{
    std::fill(colours.begin() + from, colours.begin() + from + length, 0);
    for (const Token &token : tokens) {
        const qsizetype start = from + token.range.location;
        const qsizetype end = std::min(start + token.range.length, from + length);
        for (qsizetype at = start; at < end; ++at)
            colours[std::size_t(at)] = colourOf(token);
    }
}

Colours wholeColours(const QString &text, const QString &language)
{
    Colours colours(std::size_t(text.size()), 0);
    paint(colours, 0, text.size(), SourceHighlighter::shared().tokens(text, language).result());
    return colours;
}

// Runs the parts of text through the highlighter, at most parts of them
// (all when negative), painting each into colours.
int runPieces(HighlightPieces &pieces, const QString &text, const QString &language, Colours &colours, int parts = -1)
{
    int run = 0;
    while (parts < 0 || run < parts) {
        const std::optional<HighlightPieces::Request> request = pieces.next();
        if (!request)
            break;
        const QString part = text.sliced(request->range.location, request->range.length);
        const HighlightPieces::Paint painted = pieces.take(SourceHighlighter::shared().piece(part, language, request->limit).result());
        if (painted.range.length > 0)
            paint(colours, painted.range.location, painted.range.length, painted.tokens);
        ++run;
        EXPECT_LT(run, 10000) << "the parts never end";
        if (run >= 10000)
            break;
    }
    return run;
}

QString repeated(const QString &unit, qsizetype atLeast)
{
    QString text;
    for (int i = 0; text.size() < atLeast; ++i)
        text += QString(unit).replace(QStringLiteral("%n"), QString::number(i));
    return text;
}

struct PieceCase
{
    const char *label;
    const char *language;
    QString text;
    // The parts found no place to end or guessed wrong at least once.
    bool retries;
};

void PrintTo(const PieceCase &row, std::ostream *os)
{
    *os << row.label;
}

class HighlightPiecesCases : public ::testing::TestWithParam<PieceCase>
{
};

// Small parts, so every fixture crosses many part ends.
constexpr qsizetype kPiece = 400;
constexpr qsizetype kLookahead = 64;

TEST_P(HighlightPiecesCases, PartsPutTogetherColourAsTheWholeText)
{
    const PieceCase &row = GetParam();
    const QString language = QString::fromUtf8(row.language);
    HighlightPieces pieces(row.text.size(), kPiece, kLookahead);
    Colours colours(std::size_t(row.text.size()), 0);
    const int parts = runPieces(pieces, row.text, language, colours);
    EXPECT_GT(parts, 3);
    EXPECT_TRUE(pieces.isDone());
    EXPECT_EQ(pieces.doneUpTo(), row.text.size());
    const Colours whole = wholeColours(row.text, language);
    ASSERT_EQ(colours.size(), whole.size());
    const auto differ = std::mismatch(colours.begin(), colours.end(), whole.begin());
    EXPECT_TRUE(differ.first == colours.end()) << "first difference at unit " << (differ.first - colours.begin()) << " of " << colours.size();
    if (row.retries) {
        EXPECT_GT(pieces.retries(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HighlightPiecesCases,
    ::testing::Values(
        // Block comments of many lines, each longer than a part's look past its end.
        PieceCase { "c_long_comments", "c",
            repeated(QStringLiteral("int f%n(int a) { return a + %n; }\n/* a comment\n that runs on\n and on, with int and return\n in it, over lines\n"
                                    "%1 */\n"),
                6000)
                .arg(QString(300, u'x')),
            false },
        // The name of a function on the line after its type, indented: the
        // text before the name looks like the top level and is not.
        PieceCase { "c_type_on_its_own_line", "c", repeated(QStringLiteral("static int\n    *name_%n(void) { return %n; }\n"), 6000), true },
        // Strings carried over line ends by a backslash.
        PieceCase { "c_continued_strings", "c", repeated(QStringLiteral("const char *s%n = \"one \\\nint two \\\nreturn three\";\nint x%n = %n;\n"), 6000),
            false },
        PieceCase { "python_triple_quoted", "python",
            repeated(QStringLiteral("def f%n(x):\n    \"\"\"Docs\n    def not_code(): return 1\n    class Nope:\n    \"\"\"\n    return x + %n  # note\n"), 6000),
            false },
        PieceCase { "javascript_template_literals", "javascript",
            repeated(QStringLiteral("const t%n = `line one\nfunction no() { return 1 }\n${value + %n} end`;\nlet n%n = %n;\n"), 6000), false },
        // One comment longer than many parts, and one left open at the end.
        PieceCase { "c_comment_of_many_parts", "c",
            QStringLiteral("int a = 1;\n/*\n") + repeated(QStringLiteral("return int while %n\n"), 3000) + QStringLiteral("*/\nint b = 2;\n")
                + repeated(QStringLiteral("int g%n(void) { return %n; }\n"), 2000) + QStringLiteral("/* open\nint c = 3;\n"),
            true },
        PieceCase { "unknown_language", "no-such-language", repeated(QStringLiteral("plain words %n\n"), 3000), false }),
    [](const auto &info) { return std::string(info.param.label); });

// A change while the parts run: the parts from before it are done again, and
// the end result is the new text's whole colouring.
TEST(HighlightPieces, AnEditWhileThePartsRunColoursAsTheWholeNewText)
{
    const QString language = QStringLiteral("c");
    QString text = repeated(QStringLiteral("int f%n(int a) { return a; }\nchar *s%n = \"text\";\n"), 8000);
    HighlightPieces pieces(text.size(), kPiece, kLookahead);
    Colours colours(std::size_t(text.size()), 0);
    runPieces(pieces, text, language, colours, 8);
    ASSERT_FALSE(pieces.isDone());
    const qsizetype done = pieces.doneUpTo();
    ASSERT_GT(done, 1000);

    // Opening a comment before the parts done turns what follows into comment text.
    const qsizetype at = text.indexOf(u'\n', done / 2) + 1;
    const QString inserted = QStringLiteral("/* opened\n");
    text.insert(at, inserted);
    colours.insert(colours.begin() + at, std::size_t(inserted.size()), 0);
    pieces.edit(at, 0, inserted.size());
    EXPECT_LE(pieces.doneUpTo(), at);
    runPieces(pieces, text, language, colours);
    ASSERT_TRUE(pieces.isDone());
    EXPECT_TRUE(colours == wholeColours(text, language));

    // Closing it again, near the end.
    const qsizetype close = text.size() - 30;
    text.insert(close, QStringLiteral("*/"));
    colours.insert(colours.begin() + close, 2, 0);
    pieces.edit(close, 0, 2);
    runPieces(pieces, text, language, colours);
    EXPECT_TRUE(colours == wholeColours(text, language));

}

// Keys typed in the middle of a text highlighted whole: the parts stop once
// one ends where a part started before, unless the keys changed what follows.
TEST(HighlightPieces, PartsAfterAnEditStopWhereTheTextIsAsBefore)
{
    const QString language = QStringLiteral("c");
    QString text = repeated(QStringLiteral("int f%n(int a) { return a; }\n    char *s%n = \"text\";\n"), 20000);
    HighlightPieces pieces(text.size(), kPiece, kLookahead);
    Colours colours(std::size_t(text.size()), 0);
    const int all = runPieces(pieces, text, language, colours);
    ASSERT_GT(all, 40);
    const auto type = [&](qsizetype at, const QString &typed) {
        text.insert(at, typed);
        colours.insert(colours.begin() + at, std::size_t(typed.size()), 0);
        pieces.edit(at, 0, typed.size());
    };
    const qsizetype middle = text.indexOf(QStringLiteral("return"), text.size() / 2);
    type(middle, QStringLiteral("x"));
    type(middle + 1, QStringLiteral(" "));
    EXPECT_LT(runPieces(pieces, text, language, colours), all / 4);
    EXPECT_TRUE(pieces.isDone());
    EXPECT_TRUE(colours == wholeColours(text, language));

    // A comment opened there turns all that follows into comment.
    type(middle, QStringLiteral("/*"));
    runPieces(pieces, text, language, colours);
    EXPECT_TRUE(colours == wholeColours(text, language));
}

} // namespace
} // namespace tolvane
