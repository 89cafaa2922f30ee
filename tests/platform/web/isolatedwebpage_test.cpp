/*
 * Loads pages written to a temporary folder into a real web view and checks what an isolated page
 * can fetch, run and report. The fixture builds folder, profile, view and page in that order; a
 * test then calls useRules() before loading, because a load without rules fails. Network tests aim
 * a page at a loopback server and count connections. Script tests pass a function body into the
 * page and run the event loop until the callback arrives. A derived fixture records link
 * navigations, so that real mouse input can be told from scripted clicks.
 */
#include "platform/web/isolatedwebpage.h"

#include "tests/platform/web/webtestsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <signal.h>

#include <memory>

// Stays outside the unnamed namespace below, so it keeps external linkage and other translation
// units can call it.
void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
}

namespace tolvane::platform {
namespace {

// Every way a page can reach a server without a click.
QString hostilePage(const QString &origin)
{
    return QStringLiteral(R"(<!doctype html><html><head>
<link rel="stylesheet" href="http://%1/style.css">
<link rel="prefetch" href="http://%1/prefetch">
<link rel="preload" as="script" href="http://%1/preload.js">
<link rel="dns-prefetch" href="http://%1/">
<link rel="preconnect" href="http://%1/">
<style>@font-face { font-family: f; src: url(http://%1/font.woff); } body { font-family: f; background: url(http://%1/bg.png); }</style>
<script src="http://%1/script.js"></script>
</head><body>text
<img src="http://%1/img.png">
<iframe src="http://%1/frame.html"></iframe>
<a ping="http://%1/ping" href="#x">a</a>
<script>
fetch('http://%1/fetch').catch(() => {});
const xhr = new XMLHttpRequest(); xhr.open('GET', 'http://%1/xhr'); try { xhr.send(); } catch (e) {}
try { new WebSocket('ws://%1/socket'); } catch (e) {}
try { navigator.sendBeacon('http://%1/beacon', 'x'); } catch (e) {}
try { new EventSource('http://%1/events'); } catch (e) {}
try { new Worker('http://%1/worker.js'); } catch (e) {}
document.title = 'loaded';
</script></body></html>)")
        .arg(origin);
}

// Gives each test its own folder, profile and page. Rules are left unset, so a test can also look
// at the state before they exist.
class IsolatedWebPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = test::makeTempDir();
        // The space and the ü make the path differ from its URL form: "/a b/ü" becomes
        // "/a%20b/%C3%BC". A comparison that mixed the two forms would fail here.
        m_root = m_dir + QStringLiteral("/a b/ü");
        ASSERT_TRUE(QDir().mkpath(m_root));
        ASSERT_TRUE(QDir().mkpath(m_dir + QStringLiteral("/outside")));
        test::writeFile(m_dir + QStringLiteral("/outside/secret.txt"), "SECRET");
        test::writeFile(m_root + QStringLiteral("/inside.txt"), "INSIDE");
        // The link's own path lies inside the root and its target outside, so judging by the
        // path's text alone would let the secret through.
        ASSERT_TRUE(QFile::link(m_dir + QStringLiteral("/outside/secret.txt"), m_root + QStringLiteral("/link.txt")));
        m_profile = IsolatedWebPage::makeIsolatedProfile();
        m_view = std::make_unique<QWebEngineView>();
        m_page = new IsolatedWebPage(m_profile.get(), m_view.get());
        m_view->setPage(m_page);
        // The view must be larger than the spot that ActivationTest clicks, and low enough for a
        // tall page to scroll.
        m_view->resize(600, 400);
        m_view->show();
    }

    void TearDown() override
    {
        // Qt requires a profile to outlive its pages, so the view goes first. The member order
        // below gives the same result if this is not reached, since members are destroyed in
        // reverse.
        m_view.reset();
        m_profile.reset();
    }

    void useRules()
    {
        // The closing slash marks the root as a folder. The false leaves env files readable; true
        // would add rules that block them.
        m_page->setContentRules(std::make_shared<const LocalContentRules>(LocalContentRules::forRoot(QUrl::fromLocalFile(m_root + QLatin1Char('/')), false)));
    }

    // Loads a page written into the folder; true once it has loaded.
    bool loadFile(const QString &name, const QByteArray &html)
    {
        const QUrl url = test::writeFile(m_root + QLatin1Char('/') + name, html);
        // The spy is connected before load(), so the signal cannot be missed. The first argument
        // of the first emission is the success flag, so a failed load and a 15 second timeout both
        // give false.
        QSignalSpy finished(m_page, &QWebEnginePage::loadFinished);
        m_page->load(url);
        return finished.wait(15000) && finished.first().first().toBool();
    }

    // Turns the asynchronous call into a blocking one: the callback fills result while waitUntil()
    // runs the event loop for up to 10 seconds. The text "no answer" marks a timeout, so a test
    // can tell it from an error that the page object reported.
    IsolatedWebPage::ScriptResult call(const QString &body, const QList<std::pair<QString, QJsonValue>> &arguments = {})
    {
        std::optional<IsolatedWebPage::ScriptResult> result;
        m_page->callAsyncJavaScript(body, arguments, [&](const IsolatedWebPage::ScriptResult &r) { result = r; });
        test::waitUntil([&] { return result.has_value(); }, 10000);
        return result.value_or(IsolatedWebPage::ScriptResult { false, {}, QStringLiteral("no answer") });
    }

    // Waits like call(), but the expression runs in the page's own world and no error is reported.
    // A timeout gives an invalid QVariant, which reads as an empty string.
    QVariant evaluate(const QString &expression)
    {
        std::optional<QVariant> result;
        m_page->evaluateInPage(expression, [&](const QVariant &v) { result = v; });
        test::waitUntil([&] { return result.has_value(); }, 10000);
        return result.value_or(QVariant());
    }

    QString m_dir;
    QString m_root;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEngineView> m_view;
    IsolatedWebPage *m_page = nullptr;
};

TEST_F(IsolatedWebPageTest, HostilePageReachesNoServer)
{
    test::LoopbackServer server;
    useRules();
    ASSERT_TRUE(loadFile(QStringLiteral("hostile.html"), hostilePage(server.origin()).toUtf8()));
    test::waitUntil([&] { return m_page->title() == QLatin1String("loaded"); }, 5000);
    // Connections may arrive after the script has ended, so the count is read only after a further
    // 1.5 seconds.
    test::settle(1500);
    EXPECT_EQ(server.connections(), 0) << server.requests().toStdString();
}

// The same page in an ordinary profile reaches the server: the page above really tries.
TEST_F(IsolatedWebPageTest, HostilePageReachesAServerWithoutIsolation)
{
    test::LoopbackServer server;
    // Declared before the page so that it is destroyed after it.
    QWebEngineProfile plain;
    QWebEnginePage page(&plain);
    // Qt WebEngine denies file pages remote access by default. Without this the server could stay
    // unreached for a reason that has nothing to do with isolation.
    page.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    const QUrl url = test::writeFile(m_root + QStringLiteral("/plain.html"), hostilePage(server.origin()).toUtf8());
    page.load(url);
    EXPECT_TRUE(test::waitUntil([&] { return server.connections() > 0; }, 15000));
}

TEST_F(IsolatedWebPageTest, WebSocketIsBlockedEvenWithoutOtherRequests)
{
    test::LoopbackServer server;
    useRules();
    // The title changes only in the socket's error handler, so it proves that the connection was
    // tried and failed. A count of zero alone would also fit a script that never ran.
    const QString page = QStringLiteral("<!doctype html><script>const s = new WebSocket('ws://%1/'); s.onerror = () => document.title = 'refused';</script>")
                             .arg(server.origin());
    ASSERT_TRUE(loadFile(QStringLiteral("ws.html"), page.toUtf8()));
    EXPECT_TRUE(test::waitUntil([&] { return m_page->title() == QLatin1String("refused"); }, 5000));
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(IsolatedWebPageTest, PageReadsOnlyInsideItsFolder)
{
    useRules();
    // Each read gives the file's text or "refused", and the awaits run one after another. The
    // title is set once, after all four, so a comma in it means that the results are complete.
    // From "a b/ü", the path "../../outside" climbs two folders to the temporary folder.
    const QByteArray page = R"(<!doctype html><script>
async function read(path) { try { const r = await fetch(path); return await r.text(); } catch (e) { return 'refused'; } }
function xhr(path) { return new Promise(done => { const x = new XMLHttpRequest(); x.onload = () => done(x.responseText); x.onerror = () => done('refused'); x.open('GET', path); x.send(); }); }
(async () => { document.title = [await read('inside.txt'), await read('../../outside/secret.txt'), await xhr('../../outside/secret.txt'), await read('link.txt')].join(','); })();
</script>)";
    ASSERT_TRUE(loadFile(QStringLiteral("reader.html"), page));
    ASSERT_TRUE(test::waitUntil([&] { return m_page->title().contains(QLatin1Char(',')); }, 5000));
    EXPECT_EQ(m_page->title(), QStringLiteral("INSIDE,refused,refused,refused"));
}

TEST_F(IsolatedWebPageTest, NothingLoadsBeforeRulesAreSet)
{
    // useRules() is left out on purpose. The title is checked as well, in case content appeared
    // although the load reported failure.
    EXPECT_FALSE(loadFile(QStringLiteral("early.html"), "<title>shown</title>"));
    EXPECT_NE(m_page->title(), QStringLiteral("shown"));
}

TEST_F(IsolatedWebPageTest, ServesPublishedPageWhoseResourcesFollowTheRules)
{
    useRules();
    // The published page has a URL of its own, so the base element is what makes "inside.txt"
    // resolve against the folder. Full encoding keeps the space and the ü valid in the attribute.
    const QString base = QUrl::fromLocalFile(m_root + QStringLiteral("/page.html")).toString(QUrl::FullyEncoded);
    // The first fetch's text is carried into the second one's outcome, so the comma appears only
    // when both have settled.
    const QByteArray html
        = QStringLiteral("<!doctype html><base href=\"%1\"><script>fetch('inside.txt').then(r => r.text()).then(t => fetch('../../outside/secret.txt')"
                         ".then(() => t + ',read', () => t + ',refused')).then(t => document.title = t)</script>")
              .arg(base)
              .toUtf8();
    const QUrl url = m_page->publishLocalPage(html, QStringLiteral("page.html"));
    EXPECT_TRUE(m_page->isPublishedLocalPage(url));
    m_page->load(url);
    ASSERT_TRUE(test::waitUntil([&] { return m_page->title().contains(QLatin1Char(',')); }, 10000));
    EXPECT_EQ(m_page->title(), QStringLiteral("INSIDE,refused"));
    // Only the latest page is served.
    const QUrl second = m_page->publishLocalPage("<title>two</title>", QStringLiteral("page.html"));
    // The same name published twice must still give a new URL, and the old one must stop counting
    // as published.
    EXPECT_NE(second, url);
    EXPECT_FALSE(m_page->isPublishedLocalPage(url));
}

TEST_F(IsolatedWebPageTest, ScriptsRunInTheirOwnWorldWithArguments)
{
    useRules();
    // The body is far taller than the 400 pixel view, so the later scrollTo(0, 40) has room to
    // move.
    ASSERT_TRUE(loadFile(QStringLiteral("s.html"), "<!doctype html><script>var pageValue = 5;</script><body style='height:5000px'>"));
    // 2 + 3.5 gives 5.5, which shows that numbers arrive as numbers. The page's variable is
    // "undefined" because the script runs in another world. The string holds quotes and a closing
    // script tag, which would break the source if pasted in unescaped.
    const auto sum = call(QStringLiteral("await new Promise(r => setTimeout(r, 10)); return [x + y, typeof pageValue, s]"),
        { { QStringLiteral("x"), 2 }, { QStringLiteral("y"), 3.5 }, { QStringLiteral("s"), QStringLiteral("\"');</script>") } });
    ASSERT_TRUE(sum.ok) << sum.error.toStdString();
    EXPECT_EQ(sum.value.toArray(), (QJsonArray { 5.5, QStringLiteral("undefined"), QStringLiteral("\"');</script>") }));
    const auto thrown = call(QStringLiteral("throw new Error('boom')"));
    EXPECT_FALSE(thrown.ok);
    // The error is the exception's message alone, without the "Error: " prefix.
    EXPECT_EQ(thrown.error, QStringLiteral("boom"));
    // A body that returns nothing still succeeds, with a null value. Its scroll shows up below as
    // scrollY 40, since the worlds share one document.
    const auto nothing = call(QStringLiteral("scrollTo(0, 40)"));
    EXPECT_TRUE(nothing.ok);
    EXPECT_TRUE(nothing.value.isNull());
    // The page's own world sees neither the channel nor our bridge.
    EXPECT_EQ(evaluate(QStringLiteral("typeof qt + ',' + typeof __tolvaneBridge + ',' + scrollY")).toString(), QStringLiteral("undefined,undefined,40"));
}

// Arguments are data: percent signs in them are never read as placeholders.
TEST_F(IsolatedWebPageTest, ArgumentsWithPercentSignsArriveAsGiven)
{
    useRules();
    ASSERT_TRUE(loadFile(QStringLiteral("p.html"), "<!doctype html>x"));
    // QString::arg() reads %1 to %99 and %L1 as placeholders, so text inserted by one call could
    // be changed by the next. In "a%2Fb" it would see place 2 followed by "Fb".
    const QStringList texts
        = { QStringLiteral("%1"), QStringLiteral("a%2Fb"), QStringLiteral("branch%3Amaster"), QStringLiteral("100%% %L1"), QStringLiteral("%4 %99") };
    QJsonArray given;
    for (const QString &text : texts)
        given.append(text);
    const auto echoed = call(QStringLiteral("return [a, b]"), { { QStringLiteral("a"), given }, { QStringLiteral("b"), QStringLiteral("%1%2") } });
    ASSERT_TRUE(echoed.ok) << echoed.error.toStdString();
    EXPECT_EQ(echoed.value.toArray(), (QJsonArray { given, QStringLiteral("%1%2") }));
}

TEST_F(IsolatedWebPageTest, ScriptFailsWhenThePageGoesAway)
{
    useRules();
    ASSERT_TRUE(loadFile(QStringLiteral("s.html"), "<!doctype html>x"));
    std::optional<IsolatedWebPage::ScriptResult> result;
    // This promise never settles, so only the page going away can end the call.
    m_page->callAsyncJavaScript(QStringLiteral("await new Promise(() => {})"), {}, [&](const IsolatedWebPage::ScriptResult &r) { result = r; });
    test::settle(200);
    EXPECT_FALSE(result);
    ASSERT_TRUE(loadFile(QStringLiteral("t.html"), "<!doctype html>y"));
    // No further wait: the callback must have come by the time the next page has loaded.
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
}

TEST_F(IsolatedWebPageTest, ScriptsFailAtOnceWhileTheRenderProcessIsGoneUntilTheNextLoad)
{
    useRules();
    ASSERT_TRUE(loadFile(QStringLiteral("r.html"), "<!doctype html>x"));
    ASSERT_TRUE(call(QStringLiteral("return 1")).ok);
    QSignalSpy terminated(m_page, &QWebEnginePage::renderProcessTerminated);
    // SIGKILL cannot be caught, so the render process ends at once with no chance to answer.
    ASSERT_EQ(::kill(pid_t(m_page->renderProcessPid()), SIGKILL), 0);
    ASSERT_TRUE(terminated.wait(10000));
    EXPECT_TRUE(m_page->isRenderProcessGone());
    // The second pass shows that the first failure did not reset the state. An error other than
    // "no answer" shows that the callback really came, instead of call() giving up after 10
    // seconds.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const IsolatedWebPage::ScriptResult dead = call(QStringLiteral("return 2"));
        EXPECT_FALSE(dead.ok);
        EXPECT_NE(dead.error, QStringLiteral("no answer"));
    }
    // A new load starts a new render process, and scripts must work again from then on.
    ASSERT_TRUE(loadFile(QStringLiteral("r.html"), "<!doctype html>y"));
    EXPECT_FALSE(m_page->isRenderProcessGone());
    const IsolatedWebPage::ScriptResult alive = call(QStringLiteral("return 3"));
    ASSERT_TRUE(alive.ok) << alive.error.toStdString();
    EXPECT_EQ(alive.value.toInt(), 3);
}

TEST_F(IsolatedWebPageTest, ScriptedLinkNavigationIsDecidedAsNotActivated)
{
    useRules();
    QList<IsolatedWebPage::NavigationRequest> links;
    // Returning true lets a navigation go ahead. A scripted click wrongly taken for a user's would
    // be refused, and the title would never become "other".
    m_page->setNavigationPolicy([&](const IsolatedWebPage::NavigationRequest &request) {
        if (request.type == QWebEnginePage::NavigationTypeLinkClicked)
            links.append(request);
        return !request.userActivated;
    });
    test::writeFile(m_root + QStringLiteral("/other.html"), "<title>other</title>");
    ASSERT_TRUE(loadFile(QStringLiteral("links.html"), "<!doctype html><a id='a' href='other.html'>a</a>"));
    evaluate(QStringLiteral("document.getElementById('a').click()"));
    // Held back while a report of a real click might still come, then loaded.
    ASSERT_TRUE(test::waitUntil([&] { return m_page->title() == QLatin1String("other"); }, 10000));
    ASSERT_EQ(links.size(), 1);
    EXPECT_FALSE(links[0].userActivated);
}

// Records link navigations and refuses them, so links.html stays loaded and several attempts can
// be made on the same document.
class ActivationTest : public IsolatedWebPageTest
{
protected:
    void SetUp() override
    {
        IsolatedWebPageTest::SetUp();
        useRules();
        // Set before the load below, which passes because it is not of the link type.
        m_page->setNavigationPolicy([this](const IsolatedWebPage::NavigationRequest &request) {
            if (request.type == QWebEnginePage::NavigationTypeLinkClicked)
                m_requests.append(request);
            return request.type != QWebEnginePage::NavigationTypeLinkClicked;
        });
        const QByteArray page = R"(<!doctype html><body style="margin:0">
<a id="real" href="other.html" style="display:block;width:200px;height:50px;background:#ccc">real</a>
)";
        ASSERT_TRUE(loadFile(QStringLiteral("links.html"), page));
    }

    // Qt WebEngine takes mouse input in an inner widget that the view names as its focus proxy;
    // events sent to the view itself would not reach the page.
    QWidget *target() const { return m_view->focusProxy() ? m_view->focusProxy() : m_view.get(); }

    QList<IsolatedWebPage::NavigationRequest> m_requests;
};

TEST_F(ActivationTest, RealClickCountsAsUserActivated)
{
    // With no body margin the link covers 200 by 50 pixels from the corner, so (50, 25) lies
    // inside it.
    QTest::mouseClick(target(), Qt::LeftButton, {}, QPoint(50, 25));
    ASSERT_TRUE(test::waitUntil([&] { return !m_requests.isEmpty(); }, 5000));
    EXPECT_TRUE(m_requests[0].userActivated);
    EXPECT_EQ(m_requests[0].url.fileName(), QStringLiteral("other.html"));
}

TEST_F(ActivationTest, ScriptedNavigationsAreNotUserActivated)
{
    const QString scripts[] = {
        QStringLiteral("document.getElementById('real').click()"),
        QStringLiteral("document.getElementById('real').dispatchEvent(new MouseEvent('click', {bubbles: true}))"),
        QStringLiteral("location.href = 'other.html'"),
    };
    for (const QString &script : scripts) {
        SCOPED_TRACE(script.toStdString());
        // Requests left from the previous script would otherwise be judged under this script's
        // trace.
        m_requests.clear();
        evaluate(script);
        // A script that causes no link request within 3 seconds passes too: the rule is that a
        // request, if one comes, is not user activated.
        test::waitUntil([&] { return !m_requests.isEmpty(); }, 3000);
        for (const auto &request : m_requests)
            EXPECT_FALSE(request.userActivated);
    }
}

} // namespace
} // namespace tolvane::platform
