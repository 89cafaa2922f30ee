/*
 * Checks how SourceHighlighter picks a language from a path and turns a text into coloured ranges
 * with highlight.js and a light and a dark style sheet. Highlighting calls return futures, which
 * the tests mostly pass through await to get the tokens or the error. The table tests use the
 * shared highlighter with the real assets. The SourceHighlighterAssets tests build highlighters
 * over a temporary folder with the real script and small sheets written by hand, so they can
 * change or leave out the sheets and see when the assets are read.
 */
#include "core/highlight/sourcehighlighter.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/markdown/markdownassetbundle.h"
#include "core/highlight/highlighterror.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Token = SourceHighlighter::Token;

// Waits in waitUntil first, so a call that hangs is reported after 30 seconds. The result is taken
// afterwards: QFuture::result rethrows an exception stored in the future, which is how the error
// tests below get to see it.
std::vector<Token> await(QFuture<std::vector<Token>> future)
{
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 30000));
    return future.result();
}

// --- language(for:) ---------------------------------------------------------

struct LanguageCase
{
    const char *label;
    const char *path;
    // Empty where the path gives no language.
    const char *language;
};

// Googletest finds this by argument type and prints the label for a failing row; without it the
// struct would be dumped as bytes.
void PrintTo(const LanguageCase &row, std::ostream *os)
{
    *os << row.label;
}

class SourceHighlighterLanguage : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(SourceHighlighterLanguage, FollowsNameThenExtension)
{
    EXPECT_EQ(SourceHighlighter::language(QUrl::fromLocalFile(QString::fromUtf8(GetParam().path))), QString::fromUtf8(GetParam().language));
}

// Some rows fix the limits. Dockerfile.dev goes by its extension, because only the whole name
// Dockerfile is special; .env gives nothing, because its leading point starts no extension;
// x.tar.gz counts only the last part, gz. An extension without a mapping comes back in lower case,
// as README.TXT gives txt and a.py gives py.
INSTANTIATE_TEST_SUITE_P(Rows, SourceHighlighterLanguage,
    ::testing::Values(LanguageCase { "dockerfile", "/p/Dockerfile", "dockerfile" }, LanguageCase { "dockerfile_upper", "/p/DOCKERFILE", "dockerfile" },
        LanguageCase { "dockerfile_dev", "/p/Dockerfile.dev", "dev" }, LanguageCase { "makefile", "/p/Makefile", "makefile" },
        LanguageCase { "gnumakefile", "/p/GNUmakefile", "" }, LanguageCase { "gemfile", "/p/Gemfile", "ruby" },
        LanguageCase { "vagrantfile", "/p/Vagrantfile", "ruby" }, LanguageCase { "npmrc", "/p/.npmrc", "ini" },
        LanguageCase { "procfile", "/p/Procfile", "yaml" }, LanguageCase { "gitignore", "/p/.gitignore", "bash" },
        LanguageCase { "zshrc", "/home/u/.zshrc", "bash" }, LanguageCase { "header", "/p/a.h", "cpp" }, LanguageCase { "hpp", "/p/a.HPP", "cpp" },
        LanguageCase { "vue", "/p/App.vue", "xml" }, LanguageCase { "svelte", "/p/App.svelte", "xml" }, LanguageCase { "terraform", "/p/main.tf", "hcl" },
        LanguageCase { "patch", "/p/fix.patch", "diff" }, LanguageCase { "upper_txt", "/p/README.TXT", "txt" }, LanguageCase { "no_extension", "/p/notes", "" },
        LanguageCase { "python", "/p/a.py", "py" }, LanguageCase { "last_extension", "/p/x.tar.gz", "gz" }, LanguageCase { "hidden_other", "/p/.env", "" },
        LanguageCase { "trailing_point", "/p/name.", "" }, LanguageCase { "toml", "/p/Cargo.toml", "toml" }),
    [](const auto &info) { return std::string(info.param.label); });

// --- real highlight.js and GitHub styles ------------------------------------

struct ColourCase
{
    const char *label;
    // May be a short name such as py, yml or rs, as language() returns for a file.
    const char *language;
    const char *text;
    const char *fragment; // the first occurrence is expected to be exactly one token
    quint32 light;
    quint32 dark;
};

void PrintTo(const ColourCase &row, std::ostream *os)
{
    *os << row.label;
}

class SourceHighlighterColours : public ::testing::TestWithParam<ColourCase>
{
};

// In each pair the first value is the light colour and the second the dark one, both as 0xRRGGBB.
constexpr quint32 kKeyword[2] = { 0xd73a49, 0xff7b72 };
constexpr quint32 kString[2] = { 0x032f62, 0xa5d6ff };
constexpr quint32 kComment[2] = { 0x6a737d, 0x8b949e };
constexpr quint32 kNumber[2] = { 0x005cc5, 0x79c0ff };
constexpr quint32 kTitle[2] = { 0x6f42c1, 0xd2a8ff };
constexpr quint32 kBuiltIn[2] = { 0xe36209, 0xffa657 };
// Shares its light value with kNumber and differs only in the dark one, so a row with this pair
// needs both checks to tell the two apart.
constexpr quint32 kSection[2] = { 0x005cc5, 0x1f6feb };

TEST_P(SourceHighlighterColours, ColoursTheFragment)
{
    const ColourCase &row = GetParam();
    const QString text = QString::fromUtf8(row.text);
    const QString fragment = QString::fromUtf8(row.fragment);
    const qsizetype at = text.indexOf(fragment);
    ASSERT_GE(at, 0);
    const std::vector<Token> tokens = await(SourceHighlighter::shared().tokens(text, QString::fromUtf8(row.language)));
    // Looks for a token that starts exactly at the fragment. A longer token that began earlier and
    // covered it would not be found, and the length check below catches one that runs on past its
    // end.
    const auto hit = std::find_if(tokens.begin(), tokens.end(), [&](const Token &t) { return t.range.location == at; });
    ASSERT_NE(hit, tokens.end()) << "no token starts at " << at;
    EXPECT_EQ(hit->range.length, fragment.size());
    EXPECT_EQ(hit->light, row.light) << std::hex << hit->light;
    EXPECT_EQ(hit->dark, row.dark) << std::hex << hit->dark;
}

// Keys in JSON and YAML expect the number pair, since the sheets give both the same colours. The
// YAML fragment includes the colon because the token does.
INSTANTIATE_TEST_SUITE_P(Rows, SourceHighlighterColours,
    ::testing::Values(ColourCase { "python_keyword", "py", "def area(r):\n    return 3.14 * r * r\n", "def", kKeyword[0], kKeyword[1] },
        ColourCase { "python_function_title", "python", "def area(r):\n    pass\n", "area", kTitle[0], kTitle[1] },
        ColourCase { "python_number", "python", "x = 42\n", "42", kNumber[0], kNumber[1] },
        ColourCase { "python_comment", "python", "x = 1  # note\n", "# note", kComment[0], kComment[1] },
        ColourCase { "cpp_string", "cpp", "#include <cstdio>\nint main() { std::puts(\"hi\"); return 0; }\n", "\"hi\"", kString[0], kString[1] },
        ColourCase { "cpp_keyword", "cpp", "int main() { return 0; }\n", "return", kKeyword[0], kKeyword[1] },
        ColourCase { "swift_keyword", "swift", "func greet() -> String { return \"a\" }\n", "func", kKeyword[0], kKeyword[1] },
        ColourCase { "json_key", "json", "{\"name\": \"brevix\", \"size\": 3}\n", "\"name\"", kNumber[0], kNumber[1] },
        ColourCase { "json_string_value", "json", "{\"name\": \"brevix\"}\n", "\"brevix\"", kString[0], kString[1] },
        ColourCase { "yaml_key", "yml", "server:\n  port: 8080\n", "server:", kNumber[0], kNumber[1] },
        ColourCase { "toml_section", "toml", "[package]\nname = \"brevix\"\n", "[package]", kSection[0], kSection[1] },
        ColourCase { "shell_builtin", "sh", "#!/bin/sh\necho \"$HOME\"\n", "echo", kBuiltIn[0], kBuiltIn[1] },
        ColourCase { "sql_keyword", "sql", "SELECT name FROM users WHERE id = 1;\n", "SELECT", kKeyword[0], kKeyword[1] },
        ColourCase { "rust_keyword", "rs", "fn main() { let x = 5; }\n", "fn", kKeyword[0], kKeyword[1] },
        ColourCase { "go_string", "go", "package main\nfunc main() { println(\"go\") }\n", "\"go\"", kString[0], kString[1] },
        ColourCase { "dockerfile_keyword", "dockerfile", "FROM debian:12\nRUN echo hi # done\n", "FROM", kKeyword[0], kKeyword[1] },
        ColourCase { "dockerfile_comment", "dockerfile", "FROM debian:12\n# base image\n", "# base image", kComment[0], kComment[1] },
        ColourCase { "hcl_keyword", "hcl", "resource \"aws_s3_bucket\" \"b\" {}\n", "resource", kKeyword[0], kKeyword[1] },
        ColourCase { "proto_comment", "proto", "syntax = \"proto3\"; // version\nmessage A {}\n", "// version", kComment[0], kComment[1] },
        ColourCase { "proto_keyword", "proto", "message A { string name = 1; }\n", "message", kKeyword[0], kKeyword[1] }),
    [](const auto &info) { return std::string(info.param.label); });

TEST(SourceHighlighter, TokensAreOrderedDisjointAndInsideTheText)
{
    QString text;
    for (int i = 0; i < 50; ++i)
        text += QStringLiteral("class C%1(Base):\n    \"\"\"Doc.\"\"\"\n    def m(self, x=%1):\n        return f\"{x!r}\" + 'a' # c\n").arg(i);
    const std::vector<Token> tokens = await(SourceHighlighter::shared().tokens(text, QStringLiteral("python")));
    // More than six tokens for each of the 50 repeats, so the loop below has something to check.
    ASSERT_GT(tokens.size(), 300u);
    qsizetype end = 0;
    for (const Token &token : tokens) {
        // Starting no earlier than the end of the token before proves order and disjointness in
        // one comparison.
        EXPECT_GE(token.range.location, end);
        EXPECT_GT(token.range.length, 0);
        end = token.range.location + token.range.length;
    }
    // The ends only grow, so checking the last one covers the tokens before it.
    EXPECT_LE(end, text.size());
}

TEST(SourceHighlighter, CountsRangesInUtf16CodeUnits)
{
    const QString text = QStringLiteral("# \U0001F600 smile\nx = 7\n");
    const std::vector<Token> tokens = await(SourceHighlighter::shared().tokens(text, QStringLiteral("python")));
    ASSERT_EQ(tokens.size(), 2u);
    // The comment is # and a space, the emoji as a surrogate pair, a space and the five letters of
    // smile: 2 + 2 + 1 + 5 = 10 units. Counted in code points it would be 9, and the 7 after it
    // would start at 14 and not at 15.
    EXPECT_EQ(tokens[0].range, (Token::Range { 0, 10 })) << "the emoji counts two";
    EXPECT_EQ(tokens[1].range, (Token::Range { text.indexOf(QLatin1Char('7')), 1 }));
    EXPECT_EQ(tokens[1].range.location, 15);
}

TEST(SourceHighlighter, GivesNothingForUnknownLanguagesOrEmptyText)
{
    // No language, a language the highlighter does not know, and no text: each gives an empty
    // result and not an error.
    for (const auto &[text, language] : { std::pair { "let x = 1", "" }, std::pair { "let x = 1", "no-such-language" }, std::pair { "", "python" } }) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(await(SourceHighlighter::shared().tokens(QString::fromUtf8(text), QString::fromUtf8(language))).empty());
    }
}

TEST(SourceHighlighter, StopsWhenCancelledBeforeTheCall)
{
    std::stop_source source;
    source.request_stop();
    // The stop was requested before the call, so the outcome does not depend on how fast the work
    // runs.
    EXPECT_THROW(await(SourceHighlighter::shared().tokens(QStringLiteral("x = 1"), QStringLiteral("python"), source.get_token())), CancellationError);
}

TEST(SourceHighlighter, KeepsTheGuiThreadFree)
{
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("def f%1(a, b=2):\n    return [a * b for _ in range(%1)]  # line\n").arg(i);
    // A highlighter of its own has no context yet, so the call has to build one as well as work
    // through the 3000 functions.
    SourceHighlighter highlighter([] { return MarkdownAssetBundle::assetsDirectoryURL(); });
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // The timer belongs to this thread and fires only while its events are handled. If the
    // highlighting ran here, hardly a tick would be counted.
    timer.start(1);
    const QFuture<std::vector<Token>> future = highlighter.tokens(text, QStringLiteral("python"));
    EXPECT_FALSE(future.isFinished()) << "tokens() returned only after the work";
    ASSERT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 30000));
    EXPECT_GT(ticks, 3) << "the GUI thread's events kept running meanwhile";
    EXPECT_FALSE(future.result().empty());
}

// --- script context and style sheets, over a folder of our own --------------

class SourceHighlighterAssets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = test::makeTempDir();
        const std::optional<QUrl> real = MarkdownAssetBundle::assetsDirectoryURL();
        ASSERT_TRUE(real);
        // Copies the script only. The sheets are left to each test, and the one about missing
        // files relies on their absence. A failed assertion in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(QFile::copy(QDir(real->toLocalFile()).filePath(QStringLiteral("highlight.min.js")), m_dir + QStringLiteral("/highlight.min.js")));
    }

    void writeStyles(const QByteArray &light, const QByteArray &dark)
    {
        test::writeFile(m_dir + QStringLiteral("/hljs-github-light.min.css"), light);
        test::writeFile(m_dir + QStringLiteral("/hljs-github-dark.min.css"), dark);
    }

    QUrl folder() const { return QUrl::fromLocalFile(m_dir); }

    QString m_dir;
};

TEST_F(SourceHighlighterAssets, BuildsColourTablesFromMinifiedRules)
{
    // The light sheet mixes rules that count with forms that are passed over. Number, comment and
    // built_in have no dark rule here, so a light rule taken by mistake could also show up as the
    // error the next test expects.
    writeStyles(".hljs{color:#000000}.hljs-keyword,.hljs-string{color:#111111}.hljs-meta .hljs-number{color:#222222}"
                ".hljs-comment{font-style:italic;color:#333333}.hljs-number{color:#abc}.hljs-title.function_{color:#444444}"
                ".hljs-title:hover{color:#555555}.hljs-built_in{color: #666666}",
        ".hljs-keyword{color:#aaaaaa}.hljs-string{color:#bbbbbb}.hljs-title.function_{color:#cccccc}.hljs-keyword{color:#dddddd}");
    SourceHighlighter highlighter([this] { return folder(); });
    const QString text = QStringLiteral("def f():\n    return len('x') + 42  # c\n");
    const std::vector<Token> tokens = await(highlighter.tokens(text, QStringLiteral("python")));
    const std::vector<Token> expected = {
        { { 0, 3 }, 0x111111, 0xdddddd }, // def: the later dark rule wins
        { { 4, 1 }, 0x444444, 0xcccccc }, // f: title.function
        { { text.indexOf(QLatin1String("return")), 6 }, 0x111111, 0xdddddd },
        { { text.indexOf(QLatin1String("'x'")), 3 }, 0x111111, 0xbbbbbb }, // one group gives both keys the colour
    };
    // No tokens for the number (descendant selector, three-digit colour), the
    // comment (colour not first), len (space before the colour).
    EXPECT_EQ(tokens, expected);
}

TEST_F(SourceHighlighterAssets, FailsWhenTheDarkSheetLacksAScope)
{
    // The light sheet colours a keyword and the dark one does not. A token carries both colours,
    // so the def in the text raises an error and is not given half a pair.
    writeStyles(".hljs-keyword{color:#111111}", ".hljs-string{color:#222222}");
    SourceHighlighter highlighter([this] { return folder(); });
    EXPECT_THROW(await(highlighter.tokens(QStringLiteral("def f(): pass"), QStringLiteral("python"))), HighlightError);
    EXPECT_TRUE(await(highlighter.tokens(QStringLiteral("f(1)"), QStringLiteral("no-such"))).empty()) << "the context survives";
}

TEST_F(SourceHighlighterAssets, ReadsAssetsAgainOnlyAfterClearCache)
{
    writeStyles(".hljs-keyword{color:#111111}", ".hljs-keyword{color:#222222}");
    SourceHighlighter highlighter([this] { return folder(); });
    const QString text = QStringLiteral("def f(): pass");
    EXPECT_EQ(await(highlighter.tokens(text, QStringLiteral("python"))).at(0).light, 0x111111u);
    // Changes the files under a highlighter that has already read them; the next call must still
    // give the old colour.
    writeStyles(".hljs-keyword{color:#333333}", ".hljs-keyword{color:#444444}");
    EXPECT_EQ(await(highlighter.tokens(text, QStringLiteral("python"))).at(0).light, 0x111111u) << "one context serves later calls";
    highlighter.clearCache();
    const std::vector<Token> fresh = await(highlighter.tokens(text, QStringLiteral("python")));
    EXPECT_EQ(fresh.at(0).light, 0x333333u);
    EXPECT_EQ(fresh.at(0).dark, 0x444444u);
}

// A context prepared ahead is the one the first text uses: the assets are
// read once, by the preparation, and a second preparation builds nothing.
TEST_F(SourceHighlighterAssets, PreparingBuildsTheContextTheFirstTextUses)
{
    writeStyles(".hljs-keyword{color:#111111}", ".hljs-keyword{color:#222222}");
    // Counts how often the highlighter asks where the assets are, which stands for how often it
    // builds a context.
    int located = 0;
    SourceHighlighter highlighter([this, &located] {
        ++located;
        return std::optional<QUrl>(folder());
    });
    // waitForFinished blocks this thread without running its events, so the preparation has to
    // finish without help from the GUI thread.
    highlighter.prepare().waitForFinished();
    EXPECT_EQ(located, 1);
    EXPECT_EQ(highlighter.highlightedTexts(), 0u) << "preparing highlights nothing";
    highlighter.prepare().waitForFinished();
    EXPECT_EQ(await(highlighter.tokens(QStringLiteral("def f(): pass"), QStringLiteral("python"))).at(0).light, 0x111111u);
    EXPECT_EQ(located, 1) << "the first text found its context built";
}

TEST_F(SourceHighlighterAssets, ReportsMissingFilesAndTriesAgainNextTime)
{
    SourceHighlighter highlighter([this] { return folder(); });
    // Written out as try and catch, since EXPECT_THROW would check the type of the error but not
    // its code.
    try {
        await(highlighter.tokens(QStringLiteral("x"), QStringLiteral("python")));
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileReadNoSuchFile);
    }
    // The sheets appear only now and the cache is not cleared, so this passes only if the failed
    // attempt was not kept.
    writeStyles(".hljs-number{color:#010203}", ".hljs-number{color:#040506}");
    const std::vector<Token> tokens = await(highlighter.tokens(QStringLiteral("x = 1"), QStringLiteral("python")));
    EXPECT_EQ(tokens, (std::vector<Token> { { { 4, 1 }, 0x010203, 0x040506 } }));
}

TEST(SourceHighlighterErrors, MissingFolderIsAHighlightError)
{
    // With no folder at all there is no file to name, so the error is a HighlightError and not the
    // FileError that a missing sheet gives.
    SourceHighlighter highlighter([] { return std::nullopt; });
    try {
        await(highlighter.tokens(QStringLiteral("x"), QStringLiteral("python")));
        FAIL() << "no error";
    } catch (const HighlightError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("text.highlight_failed"));
    }
}

} // namespace
} // namespace tolvane
