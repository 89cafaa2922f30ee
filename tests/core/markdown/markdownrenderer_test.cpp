/*
 * Pins the exact HTML that the Markdown converter returns, plus its escaping and the page built
 * around the body. Two tables of rows feed parameterized suites: one pairs Markdown with the whole
 * expected output, the other lists addresses that run through both a link test and an image test.
 * Single tests cover images nested in links, the local image scheme, escaping order, the page's
 * head and style, and calls from several threads. Expected strings are compared whole, so a change
 * in a newline or an attribute's order fails a row.
 */
#include "core/markdown/markdownrenderer.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tolvane;

namespace {

struct BlockCase
{
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only ASCII letters, digits and underscores.
    const char *label;
    QString markdown;
    QString html;
};

// googletest finds this overload through the type's namespace, so it must stay beside the struct.
// Without it a failing row would be described by the raw bytes of its members.
void PrintTo(const BlockCase &row, std::ostream *os)
{
    *os << row.label;
}

// Blocks are joined by one newline with none after the last, while lines of one paragraph are
// joined by <br>. Near-identical inputs mark the borders between rules: "para\n---" ends the
// paragraph and gives a rule, "para\n___" stays one paragraph, and "___" alone is a rule again.
const BlockCase blockCases[] = {
    { "empty", QString(), QString() },
    { "hash_tag_is_paragraph", QStringLiteral("#tag"), QStringLiteral("<p>#tag</p>") },
    { "seven_marks_is_paragraph", QStringLiteral("####### x"), QStringLiteral("<p>####### x</p>") },
    { "tab_after_marks_is_paragraph", QStringLiteral("#\tx"), QStringLiteral("<p>#\tx</p>") },
    { "level_one_heading", QStringLiteral("# Word"), QStringLiteral("<h1>Word</h1>") },
    { "closing_marks_stay", QStringLiteral("###   Title ##"), QStringLiteral("<h3>Title ##</h3>") },
    { "paragraph_then_rule", QStringLiteral("para\n---"), QStringLiteral("<p>para</p>\n<hr>") },
    { "underscores_join_paragraph", QStringLiteral("para\n___"), QStringLiteral("<p>para<br>___</p>") },
    { "underscores_alone_are_rule", QStringLiteral("___"), QStringLiteral("<hr>") },
    { "four_dashes_are_text", QStringLiteral("----"), QStringLiteral("<p>----</p>") },
    { "table", QStringLiteral("a | b\n--- | ---\nc | d\n\nafter"),
        QStringLiteral("<table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>c</td><td>d</td></tr></tbody></table>\n<p>after</p>") },
    { "table_without_body", QStringLiteral("a | b\n---"), QStringLiteral("<table><thead><tr><th>a</th><th>b</th></tr></thead><tbody></tbody></table>") },
    { "table_rows_not_padded", QStringLiteral("|a|b|\n|:-|-:|\n|c|\nnext"),
        QStringLiteral("<table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>c</td></tr></tbody></table>\n<p>next</p>") },
    { "table_start_inside_paragraph", QStringLiteral("a\nb | c\n--- | ---"), QStringLiteral("<p>a<br>b | c<br>--- | ---</p>") },
    { "fence_with_language", QStringLiteral("```js\nx < 1\n```"), QStringLiteral("<pre><code class=\"language-js\">x &lt; 1</code></pre>") },
    { "unclosed_fence_has_no_class", QStringLiteral("```js\nx < 1"), QStringLiteral("<pre><code>x &lt; 1</code></pre>") },
    { "unclosed_empty_fence", QStringLiteral("para\n```js"), QStringLiteral("<p>para</p>") },
    { "empty_fence", QStringLiteral("```\n```"), QStringLiteral("<pre><code></code></pre>") },
    { "fence_keeps_lines_raw", QStringLiteral("```\n  **a**\n# b\n```x"), QStringLiteral("<pre><code>  **a**\n# b</code></pre>") },
    { "fence_language_escaped", QStringLiteral("``` a\"b\n```"), QStringLiteral("<pre><code class=\"language-a&quot;b\"></code></pre>") },
    { "ticked_box", QStringLiteral("- [x] done"), QStringLiteral("<ul><li><input type=\"checkbox\" checked disabled>done</li></ul>") },
    { "empty_box", QStringLiteral("* [ ] todo"), QStringLiteral("<ul><li><input type=\"checkbox\" disabled>todo</li></ul>") },
    { "mixed_markers_one_list", QStringLiteral("- a\n  * b\n+ c"), QStringLiteral("<ul><li>a</li><li>b</li><li>c</li></ul>") },
    { "blank_line_splits_list", QStringLiteral("- a\n\n- b"), QStringLiteral("<ul><li>a</li></ul>\n<ul><li>b</li></ul>") },
    { "indented_ordered_item", QStringLiteral("1. one\n   2. two"), QStringLiteral("<ol><li>one</li><li>two</li></ol>") },
    { "numbers_dropped", QStringLiteral("5. five\n9. nine"), QStringLiteral("<ol><li>five</li><li>nine</li></ol>") },
    { "arabic_indic_digits", QStringLiteral(u"\u0663. three"), QStringLiteral("<ol><li>three</li></ol>") },
    { "han_numeral", QStringLiteral(u"三. three"), QStringLiteral("<ol><li>three</li></ol>") },
    { "decimal_number_is_text", QStringLiteral("3.14 is pi"), QStringLiteral("<p>3.14 is pi</p>") },
    { "number_and_point_alone", QStringLiteral("1."), QStringLiteral("<p>1.</p>") },
    { "quote_with_empty_line", QStringLiteral("> a\n>\n>b"), QStringLiteral("<blockquote><p>a<br><br>b</p></blockquote>") },
    { "quote_holds_no_blocks", QStringLiteral("> # h\n> - i\nafter"), QStringLiteral("<blockquote><p># h<br>- i</p></blockquote>\n<p>after</p>") },
    { "tags_escaped", QStringLiteral("<b>x</b>"), QStringLiteral("<p>&lt;b&gt;x&lt;/b&gt;</p>") },
    { "strong_em_del", QStringLiteral("**s** *e* ~~d~~"), QStringLiteral("<p><strong>s</strong> <em>e</em> <del>d</del></p>") },
    { "code_span_not_protected", QStringLiteral("`**x**`"), QStringLiteral("<p><code><strong>x</strong></code></p>") },
    { "emphasis_inside_word", QStringLiteral("a*b*c"), QStringLiteral("<p>a<em>b</em>c</p>") },
    { "underscores_no_emphasis", QStringLiteral("_a_ \\*"), QStringLiteral("<p>_a_ \\*</p>") },
    { "image_before_link", QStringLiteral("![alt](p.png) and ![](q.png)"),
        QStringLiteral("<p><img src=\"p.png\" alt=\"alt\"> and <img src=\"q.png\" alt=\"\"></p>") },
    { "link", QStringLiteral("[x](https://a.b/c)"), QStringLiteral("<p><a href=\"https://a.b/c\">x</a></p>") },
    { "title_joins_address", QStringLiteral("[x](u \"t\")"), QStringLiteral("<p><a href=\"u &quot;t&quot;\">x</a></p>") },
    { "paragraph_lines_break", QStringLiteral("  a  \nb"), QStringLiteral("<p>a<br>b</p>") },
    { "paragraph_ends_at_heading_mark", QStringLiteral("a\n#b"), QStringLiteral("<p>a</p>\n<p>#b</p>") },
    { "paragraph_ends_at_ordered_item", QStringLiteral("a\n1. b"), QStringLiteral("<p>a</p>\n<ol><li>b</li></ol>") },
    { "carriage_returns", QStringLiteral("a\r\nb\rc"), QStringLiteral("<p>a<br>b<br>c</p>") },
    { "unicode_spaces_trimmed", QStringLiteral(u"\u00A0\u3000x\u2003"), QStringLiteral("<p>x</p>") },
};

// Holds no state; it only ties the suite to its row type.
class MarkdownBlocks : public ::testing::TestWithParam<BlockCase>
{
};

TEST_P(MarkdownBlocks, ConvertsToHtml)
{
    // Both sides become UTF-8 std::string so that googletest prints a mismatch as readable text.
    EXPECT_EQ(MarkdownRenderer::convertMarkdownToHTML(GetParam().markdown).toStdString(), GetParam().html.toStdString());
}

// The lambda names each case after its label, so one row can be run by a filter such as
// MarkdownRenderer/MarkdownBlocks.ConvertsToHtml/han_numeral.
INSTANTIATE_TEST_SUITE_P(MarkdownRenderer, MarkdownBlocks, ::testing::ValuesIn(blockCases), [](const auto &info) { return std::string(info.param.label); });

struct LinkCase
{
    const char *label;
    // Goes between the parentheses unescaped. The first closing parenthesis ends an address, which
    // is why the script rows read "alert(1" without one.
    QString target;
    // True expects a working tag; false expects the whole Markdown source to remain as escaped
    // text, with the address still visible.
    bool live;
};

void PrintTo(const LinkCase &row, std::ostream *os)
{
    *os << row.label;
}

// What counts is a scheme before the first slash: "a/b:c" has none and is accepted, while "c:\x"
// reads as an unlisted scheme and is refused. Letter case, leading spaces or a tab inside the word
// must not hide a scheme, as browsers ignore them too. "javascript&colon;x" is accepted because
// escaping turns its ampersand into "&amp;", so a browser sees no colon there.
const LinkCase linkCases[] = {
    { "http", QStringLiteral("http://example.org/a?b=1&c=2"), true },
    { "https_upper_case", QStringLiteral("HTTPS://example.org"), true },
    { "mailto", QStringLiteral("mailto:someone@example.org"), true },
    { "file", QStringLiteral("file:///tmp/a.txt"), true },
    { "relative_path", QStringLiteral("docs/guide.md"), true },
    { "parent_path", QStringLiteral("../x.png"), true },
    { "anchor", QStringLiteral("#section-2"), true },
    { "protocol_relative", QStringLiteral("//example.org/x"), true },
    { "colon_after_slash", QStringLiteral("a/b:c"), true },
    { "javascript", QStringLiteral("javascript:alert(1"), false },
    { "javascript_mixed_case", QStringLiteral("JaVaScRiPt:alert(1"), false },
    { "javascript_leading_space", QStringLiteral("  javascript:x"), false },
    { "javascript_with_tab", QStringLiteral("java\tscript:x"), false },
    { "vbscript", QStringLiteral("vbscript:x"), false },
    { "data", QStringLiteral("data:text/html;base64,PHNjcmlwdD4="), false },
    { "drive_letter", QStringLiteral("c:\\x"), false },
    { "entity_is_not_a_colon", QStringLiteral("javascript&colon;x"), true },
};

class MarkdownLinks : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(MarkdownLinks, OnlySafeTargetsBecomeLinks)
{
    const QString markdown = QStringLiteral("see [text](") + GetParam().target + QStringLiteral(") now");
    const QString html = MarkdownRenderer::convertMarkdownToHTML(markdown);
    // The expected text is escaped by the renderer's own function, so "b=1&c=2" is awaited as
    // "b=1&amp;c=2". Whether that function is right is checked separately in EscapesInOrder.
    const QString escapedTarget = MarkdownRenderer::escapeHTML(GetParam().target);
    if (GetParam().live)
        EXPECT_EQ(html, QStringLiteral("<p>see <a href=\"") + escapedTarget + QStringLiteral("\">text</a> now</p>"));
    else
        EXPECT_EQ(html, QStringLiteral("<p>see [text](") + escapedTarget + QStringLiteral(") now</p>"));
}

// Covers the image test below as well, since googletest pairs tests with rows when it registers
// them, not where the macro stands. The 17 rows thus give 34 cases, and a new row must hold for
// links and images alike.
INSTANTIATE_TEST_SUITE_P(MarkdownRenderer, MarkdownLinks, ::testing::ValuesIn(linkCases), [](const auto &info) { return std::string(info.param.label); });

// Image sources pass the link filter, and the local-image scheme besides.
TEST_P(MarkdownLinks, OnlySafeSourcesBecomeImages)
{
    const QString markdown = QStringLiteral("see ![alt](") + GetParam().target + QStringLiteral(") now");
    const QString html = MarkdownRenderer::convertMarkdownToHTML(markdown);
    const QString escapedTarget = MarkdownRenderer::escapeHTML(GetParam().target);
    // A refused image must keep its "![alt](" intact; the link step must not pick up the
    // "[alt](...)" part that remains.
    if (GetParam().live)
        EXPECT_EQ(html, QStringLiteral("<p>see <img src=\"") + escapedTarget + QStringLiteral("\" alt=\"alt\"> now</p>"));
    else
        EXPECT_EQ(html, QStringLiteral("<p>see ![alt](") + escapedTarget + QStringLiteral(") now</p>"));
}

TEST(MarkdownRenderer, LocalImageSchemeIsAnImageSourceOnly)
{
    // Has no character that escaping changes, so it can stand unaltered in the expected HTML.
    const QString source = QStringLiteral("glim-local:///tmp/a.png");
    EXPECT_EQ(MarkdownRenderer::convertMarkdownToHTML(QStringLiteral("![a](") + source + u')'),
        QStringLiteral("<p><img src=\"") + source + QStringLiteral("\" alt=\"a\"></p>"));
    EXPECT_EQ(MarkdownRenderer::convertMarkdownToHTML(QStringLiteral("[a](") + source + u')'), QStringLiteral("<p>[a](") + source + QStringLiteral(")</p>"));
}

TEST(MarkdownRenderer, ImageMarkupNeverEndsUpInsideHref)
{
    // The image is replaced first; its quotation marks must not become the
    // end of a link's href and open attributes of the input's choosing.
    const QString html = MarkdownRenderer::convertMarkdownToHTML(QStringLiteral("[t](![a](x onmouseover=alert(1)))"));
    EXPECT_FALSE(html.contains(QLatin1String("<a "))) << html.toStdString();
    // Of the three closing parentheses the first ends the image source, giving "x
    // onmouseover=alert(1", and the other two stay as text after the tag. The outer brackets stay
    // text too.
    EXPECT_EQ(html, QStringLiteral("<p>[t](<img src=\"x onmouseover=alert(1\" alt=\"a\">))</p>"));
    // An image inside the link text is fine.
    EXPECT_EQ(MarkdownRenderer::convertMarkdownToHTML(QStringLiteral("[![a](p.png)](https://x)")),
        QStringLiteral("<p><a href=\"https://x\"><img src=\"p.png\" alt=\"a\"></a></p>"));
}

TEST(MarkdownRenderer, EscapesInOrder)
{
    // The ampersand has to be replaced first; otherwise "<" would become "&lt;" and then
    // "&amp;lt;". The apostrophe stays as it is, so escaped text fits only attributes in double
    // quotes, as the converter writes them.
    EXPECT_EQ(MarkdownRenderer::escapeHTML(u"a&b<c>d\"e'f"), QStringLiteral("a&amp;b&lt;c&gt;d&quot;e'f"));
    // Text that is already escaped is escaped again, so callers must apply this exactly once.
    EXPECT_EQ(MarkdownRenderer::escapeHTML(u"&amp;"), QStringLiteral("&amp;amp;"));
}

TEST(MarkdownRenderer, PageWrapsBodyWithHeadAndStyle)
{
    // The arguments are the Markdown, the plain-text title and the compact switch. Empty Markdown
    // still gives a full page, with an empty line between the main tags.
    const QString page = MarkdownRenderer::renderHTMLDocument(QString(), QStringLiteral("a & <b>"), false);
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>a &amp; &lt;b&gt;</title>\n<style>\n:root {")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("\n</style>\n</head>\n<body>\n<main>\n\n</main>\n</body>\n</html>")));
    EXPECT_TRUE(page.contains(QStringLiteral("@media (prefers-color-scheme: dark)")));
    // This padding occurs only in the compact rules, so it serves as their marker here and below.
    EXPECT_FALSE(page.contains(QStringLiteral("padding: 9px 14px 16px")));

    const QString compact = MarkdownRenderer::renderHTMLDocument(QStringLiteral("# T"), QStringLiteral("t"), true);
    EXPECT_TRUE(compact.contains(QStringLiteral("padding: 9px 14px 16px")));
    EXPECT_TRUE(compact.endsWith(QStringLiteral("<main>\n<h1>T</h1>\n</main>\n</body>\n</html>")));
    // Among CSS rules of equal specificity the later one wins, so the compact rules must follow
    // the base ones to override them.
    EXPECT_LT(compact.indexOf(QStringLiteral("accent-color")), compact.indexOf(QStringLiteral("padding: 9px 14px 16px")));
}

TEST(MarkdownRenderer, RendersFromSeveralThreadsAlike)
{
    QString markdown;
    for (int i = 0; i < 200; ++i)
        markdown += QStringLiteral("# H%1\n- **b** [l](https://x/%1) `c` ~~d~~\n\n").arg(i);
    const QString expected = MarkdownRenderer::convertMarkdownToHTML(markdown);
    // Sized before any thread starts: each thread writes only its own element, and the vector must
    // not reallocate meanwhile.
    std::vector<QString> results(4);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it while the threads run.
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = MarkdownRenderer::convertMarkdownToHTML(markdown); });
    // Joining makes the results visible to this thread before they are compared; destroying a
    // thread still joinable would end the process.
    for (std::thread &thread : threads)
        thread.join();
    for (const QString &result : results)
        EXPECT_EQ(result, expected);
}

} // namespace
