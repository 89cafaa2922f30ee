/*
 * Compares the editor page's rendering of Markdown with that of the cmark-gfm command. Examples
 * are cut out of two reference texts, each is rendered by both sides, and the page brings both
 * results into one normal form before they are compared as strings. Every test gets one read-only
 * view from the fixture and mounts its texts into it one after the other. Two more tests check
 * front matter against fixed HTML and, on request, save a picture of the page. The comparison
 * needs gzip, cmark-gfm and its packaged text on the machine.
 */
#include "shared-views/web/unifiedmarkdownwebview.h"

#include "shared-views/web/markdowneditorpage.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/shared-views/web/markdownviewtestsupport.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <memory>

// Custom URL schemes have to be known to Qt WebEngine before the application object is
// constructed, so this cannot move into the fixture.
void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

namespace tolvane {
namespace {

// file and number together are the key into knownDifferences; section serves the choice of
// examples and the failure message.
struct ReferenceExample
{
    QString file;
    int number;
    QString section;
    QString markdown;
};

// The examples of a CommonMark reference text whose section or
// extension tag is wanted, numbered as that text numbers them.
QList<ReferenceExample> referenceExamples(const QString &file, const QByteArray &text, const QStringList &sections, const QStringList &extensions)
{
    // The reference texts fence their examples with 32 backticks, so shorter fences inside an
    // example remain part of its Markdown.
    const QString fence = QString(32, QLatin1Char('`'));
    QList<ReferenceExample> examples;
    QString section;
    int number = 0;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // Only lines outside examples get here, because the loops below consume each example
        // whole. A "# foo" inside an example therefore does not change the section.
        if (line.startsWith(QLatin1Char('#'))) {
            static const QRegularExpression heading(QStringLiteral("^#{1,6} +(.*)$"));
            if (const auto match = heading.match(line); match.hasMatch())
                section = match.captured(1).trimmed();
            continue;
        }
        if (!line.startsWith(fence + QStringLiteral(" example")))
            continue;
        // Counted before the filter, so unwanted examples still take a number. Counting only the
        // wanted ones would shift the keys in knownDifferences.
        ++number;
        // " example" is 8 characters, and one more skips the space after it: in a line ending in "
        // example autolink" the tag starts at 32 + 9 = 41. Without a tag the line is 40 long, and
        // mid() past the end gives an empty string.
        const QString extension = line.mid(fence.size() + 9).trimmed();
        QString markdown;
        // The Markdown runs up to a line with a lone dot. The HTML after it is skipped, since the
        // expected result comes from running cmark-gfm.
        for (++i; i < lines.size() && lines[i] != QLatin1String("."); ++i)
            markdown += lines[i] + QLatin1Char('\n');
        while (i < lines.size() && lines[i] != fence)
            ++i;
        // An example without a tag can be chosen by its section only. The texts write a tab as a
        // visible arrow (U+2192), which is turned back into a real tab, so "→foo" is rendered as
        // an indented line.
        if (sections.contains(section) || (!extension.isEmpty() && extensions.contains(extension)))
            examples.append({ file, number, section, markdown.replace(QChar(0x2192), QLatin1Char('\t')) });
    }
    return examples;
}

// Returns standard output only, and nothing when the program cannot be started. Closing the write
// channel gives the program its end of input; cmark-gfm reads standard input to the end and would
// otherwise wait until the timeout.
QByteArray run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

// Differences between markdown-it and cmark-gfm that are not the page's:
// versions of the reference texts and the two parsers' own readings.
const std::map<std::pair<QString, int>, const char *> knownDifferences = {
    { { QStringLiteral("commonmark"), 602 }, "linkify-it finds no address with a + before the @ inside angle brackets" },
    { { QStringLiteral("gfm"), 630 }, "linkify-it takes a + in the domain of an address" },
};

class MarkdownReferenceTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on a page
    // that has mounted once.
    void SetUp() override
    {
        MarkdownEditorValues values;
        values.documentURL = QUrl::fromLocalFile(test::makeTempDir() + QStringLiteral("/doc.md"));
        values.markdownText = QStringLiteral("# start\n");
        values.isReadonly = true;
        values.reloadTrigger = QUuid::createUuid();
        m_view = std::make_unique<UnifiedMarkdownWebView>(values, MarkdownEditorCallbacks {});
        m_view->resize(900, 700);
        m_view->show();
        QSignalSpy ready(m_view.get(), &UnifiedMarkdownWebView::editorReady);
        ASSERT_TRUE(ready.wait(20000));
    }

    // The page's rendering of markdown and cmark-gfm's HTML through the same
    // allow-list, both in one normal form.
    std::pair<QString, QString> compare(const QString &markdown, const QString &expected)
    {
        std::optional<platform::IsolatedWebPage::ScriptResult> result;
        // Both texts are passed as named arguments, so quotes and backslashes in them need no
        // escaping. normal() takes out the page's copy elements, table wrappers and loading
        // attributes, then folds white space: "<p>a\nb</p>\n" becomes "<p>a b</p>". Space next to
        // a tag is dropped as well, so a difference in that space alone does not count.
        m_view->page().callInPage(QStringLiteral(R"JS(
const normal = html => {
    const template = document.createElement('template');
    template.innerHTML = html;
    for (const node of template.content.querySelectorAll('.table-copy')) node.remove();
    for (const node of template.content.querySelectorAll('div.table-wrap')) node.replaceWith(...node.childNodes);
    for (const node of template.content.querySelectorAll('img')) node.removeAttribute('loading');
    return template.innerHTML.replace(/\s+/g, ' ').replace(/\s*(<[^>]+>)\s*/g, '$1').trim();
};
await window.GlimEditor.mount(markdown, true, '/');
return { ours: normal(window.GlimEditor.getRenderedHTML()), expected: normal(window.GlimEditor.sanitizeHTML(expected)) };
)JS"),
            { { QStringLiteral("markdown"), markdown }, { QStringLiteral("expected"), expected } },
            m_view.get(), [&](const platform::IsolatedWebPage::ScriptResult &r) { result = r; });
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }, 15000));
        // The error takes the place of the rendering, with an empty string as its counterpart, so
        // a script that failed shows its message in the caller's comparison.
        if (!result || !result->ok)
            return { result ? result->error : QStringLiteral("no answer"), QString() };
        const QJsonValue value = result->value;
        return { value[QStringLiteral("ours")].toString(), value[QStringLiteral("expected")].toString() };
    }

    std::unique_ptr<UnifiedMarkdownWebView> m_view;
};

TEST_F(MarkdownReferenceTest, HTMLBlocksAutolinksAndStrikethroughRenderAsCmarkGfm)
{
    // The build has to define COMMONMARK_EXAMPLES as a string literal holding the path of the
    // text.
    QFile commonMark(QStringLiteral(COMMONMARK_EXAMPLES));
    ASSERT_TRUE(commonMark.open(QIODevice::ReadOnly));
    // This text is filtered by section, the other by extension tag; the empty list switches the
    // other filter off.
    QList<ReferenceExample> examples = referenceExamples(QStringLiteral("commonmark"), commonMark.readAll(), { QStringLiteral("HTML blocks"), QStringLiteral("Autolinks") }, {});
    const QByteArray gfm = run(QStringLiteral("gzip"), { QStringLiteral("-dc"), QStringLiteral("/usr/share/doc/cmark-gfm/spec.txt.gz") });
    ASSERT_FALSE(gfm.isEmpty());
    examples += referenceExamples(QStringLiteral("gfm"), gfm, {}, { QStringLiteral("autolink"), QStringLiteral("strikethrough") });
    // If the format of a text changed, the parser could find few examples or none, and the loop
    // would pass without comparing much.
    ASSERT_GT(examples.size(), 60);
    // README layouts that wrap Markdown in raw HTML.
    examples += {
        { QStringLiteral("readme"), 1, QStringLiteral("details"), QStringLiteral("<details>\n<summary>More</summary>\n\n*Hidden* text.\n\n- one\n\n</details>\n") },
        { QStringLiteral("readme"), 2, QStringLiteral("centred header"),
            QStringLiteral("<div align=\"center\">\n\n# Title\n\n[![badge](https://img.example/b.svg)](https://example.org)\n\n</div>\n\nAfter.\n") },
    };
    int compared = 0;
    for (const ReferenceExample &example : examples) {
        // Without --unsafe cmark-gfm leaves raw HTML out, and the HTML block examples would have
        // nothing to compare. The page applies its allow-list to this output afterwards. The two
        // extensions are the ones whose examples were picked.
        const QByteArray cmark = run(QStringLiteral("/usr/bin/cmark-gfm"),
            { QStringLiteral("--unsafe"), QStringLiteral("-e"), QStringLiteral("autolink"), QStringLiteral("-e"), QStringLiteral("strikethrough") }, example.markdown.toUtf8());
        const auto [ours, expected] = compare(example.markdown, QString::fromUtf8(cmark));
        const auto known = knownDifferences.find({ example.file, example.number });
        SCOPED_TRACE(QStringLiteral("%1 example %2 (%3):\n%4").arg(example.file).arg(example.number).arg(example.section, example.markdown).toStdString());
        if (known != knownDifferences.end()) {
            // A listed difference has to be a real one: once both sides agree the test fails,
            // which is the sign to remove the entry. Such examples are not counted as compared.
            EXPECT_NE(ours, expected) << "no longer differs: " << known->second;
            continue;
        }
        EXPECT_EQ(ours.toStdString(), expected.toStdString());
        ++compared;
    }
    EXPECT_GT(compared, 50);
    std::printf("%d examples compared, %zu known differences\n", compared, knownDifferences.size());
}

// Front matter shows as a table of its keys and values, or as a YAML code
// block when it is not one "key: value" a line; never as a heading.
TEST_F(MarkdownReferenceTest, FrontMatterIsATableOrACodeBlock)
{
    struct Case
    {
        const char *name;
        const char *markdown;
        const char *expected;
    };
    // The last row shows why the position matters: after "text" the first --- is a rule, and
    // "title: x" with --- under it is an ordinary second-level heading. In the second row "tags:"
    // has a nested list and no value on its line, so the block stays YAML.
    const Case cases[] = {
        { "pairs", "---\ntitle: systemd.unit\nSPDX-License-Identifier: 'LGPL-2.1-or-later'\n---\n\n# Body\n",
            "<div class=\"table-wrap\"><table class=\"front-matter\"><thead><tr><th>title</th><th>SPDX-License-Identifier</th></tr></thead>"
            "<tbody><tr><td>systemd.unit</td><td>LGPL-2.1-or-later</td></tr></tbody></table></div><h1>Body</h1>" },
        { "nested", "---\ntags:\n  - a\n---\ntext\n", "<pre class=\"front-matter\"><code class=\"language-yaml\">tags:\n  - a\n</code></pre><p>text</p>" },
        { "not at the start", "text\n\n---\ntitle: x\n---\n", "<p>text</p><hr><h2>title: x</h2>" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<platform::IsolatedWebPage::ScriptResult> result;
        // Removes only line breaks that stand between two tags. Those inside the YAML block follow
        // text, as in "- a\n</code>", and so remain to be compared. The table wrapper is kept
        // here, unlike in compare(), and belongs to the expected HTML.
        m_view->page().callInPage(QStringLiteral("await window.GlimEditor.mount(markdown, true, '/');\n"
                                                 "return window.GlimEditor.getRenderedHTML().replace(/>\\n+</g, '><').trim();"),
            { { QStringLiteral("markdown"), QString::fromUtf8(c.markdown) } }, m_view.get(), [&](const platform::IsolatedWebPage::ScriptResult &r) { result = r; });
        // Both checks are fatal because the lines after them read the result, which is empty until
        // the page has answered.
        ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }, 15000));
        ASSERT_TRUE(result->ok) << result->error.toStdString();
        EXPECT_EQ(result->value.toString().toStdString(), c.expected);
    }
}

// Makes a picture for a person to look at and judges nothing about the layout itself; without the
// variable it counts as skipped, not passed.
TEST_F(MarkdownReferenceTest, GrabsForLooking)
{
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at README layouts";
    const QString readme = QStringLiteral("---\ntitle: systemd.unit\nSPDX-License-Identifier: LGPL-2.1-or-later\n---\n\n"
                                          "<div align=\"center\">\n\n# Centred title\n\nA *centred* line.\n\n</div>\n\n"
                                          "<details>\n<summary>More</summary>\n\n- hidden **item**\n\n</details>\n\n"
                                          "Visit www.commonmark.org, ~old~ and ~~older~~.\n\n| left | centre | right |\n|:--|:-:|--:|\n| a | b | c |\n");
    // The page alone, on the light host of this test; the application's view test grabs dark.
    for (const char *appearance : { "light" }) {
        std::optional<platform::IsolatedWebPage::ScriptResult> result;
        // The details element is opened because a closed one would hide the list inside it from
        // the picture.
        m_view->page().callInPage(QStringLiteral("window.setAppearance(appearance); await window.GlimEditor.mount(markdown, true, '/'); "
                                                 "document.querySelector('details').open = true; return true;"),
            { { QStringLiteral("markdown"), readme }, { QStringLiteral("appearance"), QString::fromLatin1(appearance) } },
            m_view.get(), [&](const platform::IsolatedWebPage::ScriptResult &r) { result = r; });
        ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }, 15000));
        // The script's answer says that the document is mounted, not that it is painted; the pause
        // lets the view draw before it is grabbed.
        test::settle(600);
        m_view->grab().save(QStringLiteral("%1/markdown-readme-%2.png").arg(target, QString::fromLatin1(appearance)));
    }
}

} // namespace
} // namespace tolvane
