/*
 * Shows HTML source in a real web view and checks the line numbers, the highlighted markup and the
 * signals that report success or failure. Rendering is asynchronous, so the tests give the listing
 * a source, show it, and wait on a signal spy for rendered or failed. The tests that look inside
 * the page then read its elements by id through JavaScript. The failure tests pass their own
 * assets folder to the constructor instead of using the default one.
 */
#include "app/web/htmlhighlightedsource.h"

#include "core/markdown/markdownassetbundle.h"
#include "tests/platform/web/webtestsupport.h"

#include <QSignalSpy>
#include <QWebEngineView>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
}

namespace tolvane {
namespace {

class HTMLHighlightedSourceTest : public ::testing::Test
{
protected:
    // The listing on the framework's page, loaded.
    std::unique_ptr<HTMLHighlightedSource> make(const QString &source)
    {
        // Callers attach their signal spies after this returns, so rendered must arrive in a later
        // turn of the event loop. A signal sent from within show() would be missed, and the wait
        // would time out.
        auto listing = std::make_unique<HTMLHighlightedSource>();
        listing->setSource(source);
        listing->resize(600, 400);
        listing->show();
        return listing;
    }

    // The page's text of element id.
    QString elementText(HTMLHighlightedSource &listing, const char *id)
    {
        QString text;
        bool done = false;
        // The answer comes through a callback, so the function has to keep the event loop running
        // until done is set. After 10 seconds without an answer the expectation fails and the text
        // stays empty.
        listing.webView().page()->runJavaScript(QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(id)), [&](const QVariant &value) {
            text = value.toString();
            done = true;
        });
        EXPECT_TRUE(test::waitUntil([&] { return done; }, 10000));
        return text;
    }
};

TEST_F(HTMLHighlightedSourceTest, NumbersTheLines)
{
    // Without an assets folder no row could render, so the test stops here instead of waiting 15
    // seconds to fail.
    ASSERT_TRUE(MarkdownAssetBundle::assetsDirectoryURL().has_value());
    struct Row
    {
        const char *name;
        QString source;
        int lines;
    };
    // The number of lines is the number of breaks plus one: no text gives 1, and two LF breaks
    // give 3. In the CR LF row the breaks are CR LF, CR and LF, three in all, so 4 lines. U+2028
    // does not count as a break.
    const Row rows[] = {
        { "empty", QString(), 1 },
        { "one line", QStringLiteral("<p>a</p>"), 1 },
        { "trailing break adds a number", QStringLiteral("<p>\n</p>\n"), 3 },
        { "CR LF, CR and LF each break once", QStringLiteral("a\r\nb\rc\nd"), 4 },
        { "script text stays text", QStringLiteral("</script><script>throw 1</script>\u2028x"), 1 },
        { "percent signs stay text", QStringLiteral("<a href=\"?q=%1%2F%3A\">%% %L1</a>"), 1 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto listing = make(row.source);
        QSignalSpy rendered(listing.get(), &HTMLHighlightedSource::rendered);
        QSignalSpy failed(listing.get(), &HTMLHighlightedSource::failed);
        ASSERT_TRUE(rendered.wait(15000));
        EXPECT_EQ(rendered.first().at(0).toInt(), row.lines);
        EXPECT_TRUE(failed.isEmpty());
        // The numbers form one text with LF between them and none at the end. For three lines,
        // "1\n2\n3" splits into three parts and ends with "3".
        const QString numbers = elementText(*listing, "lines");
        EXPECT_EQ(numbers.split(u'\n').size(), row.lines);
        EXPECT_TRUE(numbers.endsWith(QString::number(row.lines)));
        // The page's text keeps LF breaks only.
        EXPECT_EQ(elementText(*listing, "source"), QString(row.source).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
    }
}

TEST_F(HTMLHighlightedSourceTest, HighlightsTheMarkup)
{
    auto listing = make(QStringLiteral("<a href=\"x\">&amp;</a>"));
    QSignalSpy rendered(listing.get(), &HTMLHighlightedSource::rendered);
    ASSERT_TRUE(rendered.wait(15000));
    bool done = false;
    QString html;
    // Reads innerHTML rather than textContent, because the highlighter's class names stand in the
    // markup and the plain text would drop them.
    listing->webView().page()->runJavaScript(QStringLiteral("document.getElementById('source').innerHTML"), [&](const QVariant &value) {
        html = value.toString();
        done = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return done; }, 10000));
    EXPECT_TRUE(html.contains(QStringLiteral("hljs-tag")));
    EXPECT_TRUE(html.contains(QStringLiteral("hljs-attr")));
}

TEST_F(HTMLHighlightedSourceTest, ChangesBeforeLoadingRenderOnceWithTheLatest)
{
    // Both sources are set before the view is shown, so the first is replaced before it can be
    // drawn. The one signal must carry 3, the line count of the second source.
    auto listing = std::make_unique<HTMLHighlightedSource>();
    QSignalSpy rendered(listing.get(), &HTMLHighlightedSource::rendered);
    listing->setSource(QStringLiteral("a"));
    listing->setSource(QStringLiteral("a\nb\nc"));
    listing->show();
    ASSERT_TRUE(rendered.wait(15000));
    // Leaves time for a surplus rendering to arrive; without the pause the count of one could be
    // checked too early.
    test::settle(300);
    ASSERT_EQ(rendered.size(), 1);
    EXPECT_EQ(rendered.first().at(0).toInt(), 3);
    // Once the page has loaded, a new source renders again without another show().
    listing->setSource(QStringLiteral("x\ny"));
    ASSERT_TRUE(rendered.wait(10000));
    EXPECT_EQ(rendered.last().at(0).toInt(), 2);
}

TEST_F(HTMLHighlightedSourceTest, FailuresAreReported)
{
    const QString empty = test::makeTempDir();
    struct Row
    {
        const char *name;
        std::optional<QUrl> folder;
    };
    // The first row has no folder to load from, the second an existing but empty one. Both must
    // end in failed with a message that isn't empty, and without rendered.
    const Row rows[] = {
        { "no assets folder", std::nullopt },
        { "folder without the page", QUrl::fromLocalFile(empty + QLatin1Char('/')) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        HTMLHighlightedSource listing(row.folder);
        QSignalSpy failed(&listing, &HTMLHighlightedSource::failed);
        QSignalSpy rendered(&listing, &HTMLHighlightedSource::rendered);
        listing.setSource(QStringLiteral("<p>"));
        listing.show();
        ASSERT_TRUE(failed.wait(15000));
        EXPECT_FALSE(failed.first().at(0).toString().isEmpty());
        EXPECT_TRUE(rendered.isEmpty());
    }
}

TEST_F(HTMLHighlightedSourceTest, APageWithoutHighlighterFails)
{
    const QString dir = test::makeTempDir();
    // The page has the two elements that the tests above read, lines and source, but no script.
    // The file is there to be loaded, so what is missing is the highlighter alone.
    test::writeFile(dir + QStringLiteral("/html_source.html"), "<!doctype html><pre id=lines></pre><code id=source></code>");
    HTMLHighlightedSource listing(QUrl::fromLocalFile(dir));
    QSignalSpy failed(&listing, &HTMLHighlightedSource::failed);
    listing.setSource(QStringLiteral("<p>"));
    listing.show();
    ASSERT_TRUE(failed.wait(15000));
}

} // namespace
} // namespace tolvane
