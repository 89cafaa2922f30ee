#include "app/web/htmldocument.h"

#include "app/session/documentsession.h"
#include "app/web/htmlviewport.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"
#include "platform/web/isolatedwebpage.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/platform/web/webtestsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
}

namespace tolvane {
namespace {

// Delayed work waits here until the test lets it run.
struct ManualClock
{
    struct Entry
    {
        std::chrono::milliseconds delay;
        QPointer<QObject> context;
        std::function<void()> work;
    };

    HTMLDocument::Scheduler scheduler()
    {
        return [this](std::chrono::milliseconds delay, QObject *context, std::function<void()> work) {
            pending.push_back({ delay, context, std::move(work) });
        };
    }

    void runAll()
    {
        const std::vector<Entry> due = std::exchange(pending, {});
        for (const Entry &entry : due) {
            if (entry.context)
                entry.work();
        }
    }

    std::vector<Entry> pending;
};

struct LinkCalls
{
    QList<QUrl> windows;
    QList<QUrl> browser;
    QList<QUrl> asked;
    bool answer = true;
    bool browserWorks = true;

    HTMLLinkOpener opener()
    {
        return HTMLLinkOpener {
            [this](const QUrl &url, AnalyticsPreviewSource) { windows.append(url); },
            [this](const QUrl &url) {
                browser.append(url);
                return browserWorks;
            },
            [this](const QUrl &url, QWidget *) {
                asked.append(url);
                return answer;
            },
        };
    }
};

const QByteArray tallPage = "<!doctype html><body style='margin:0'><div style='height:6000px'>tall</div>";

class HTMLDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installTranslations(*QCoreApplication::instance());
        m_base = test::makeTempDir();
        m_dir = m_base + QStringLiteral("/site");
        ASSERT_TRUE(QDir().mkpath(m_dir));
    }

    void TearDown() override
    {
        if (m_session)
            m_session->resetState();
        m_session.reset();
    }

    QUrl file(const QString &name, const QByteArray &bytes) { return test::writeFile(m_dir + QLatin1Char('/') + name, bytes); }

    // Opens url in a session, shows its viewport and waits for the first page.
    HTMLDocument &open(const QUrl &url, bool waitReady = true)
    {
        m_session = std::make_unique<DocumentSession>(*m_analytics.service);
        m_session->open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        HTMLDocument *document = m_session->htmlDocument().get();
        EXPECT_NE(document, nullptr);
        document->setScheduler(m_clock.scheduler());
        document->setLinkOpener(m_links.opener());
        document->setResponseTimeout(std::chrono::milliseconds(3000));
        document->viewport().resize(800, 600);
        document->viewport().show();
        document->attach(*m_session);
        if (waitReady) {
            EXPECT_TRUE(test::waitUntil([&] { return document->isReady(); }, 15000));
        }
        return *document;
    }

    QVariant evaluate(HTMLDocument &document, const QString &expression)
    {
        std::optional<QVariant> result;
        document.viewport().page().evaluateInPage(expression, [&](const QVariant &v) { result = v; });
        test::waitUntil([&] { return result.has_value(); }, 10000);
        return result.value_or(QVariant());
    }

    void scrollTo(HTMLDocument &document, int y)
    {
        evaluate(document, QStringLiteral("scrollTo(0, %1)").arg(y));
        test::waitUntil([&] { return evaluate(document, QStringLiteral("scrollY")).toInt() == y; }, 5000);
    }

    // The typing pause: lets the reload reach its delay, then ends the delay.
    void pause()
    {
        test::waitUntil([&] { return !m_clock.pending.empty(); }, 2000);
        m_clock.runAll();
    }

    // Waits until a reload has gone through and the document is ready again.
    bool waitForLoads(HTMLDocument &document, int count, int timeoutMs = 15000)
    {
        return test::waitUntil([&] { return document.loadCount() >= count && document.isReady(); }, timeoutMs);
    }

    test::SessionAnalytics m_analytics;
    std::unique_ptr<DocumentSession> m_session;
    ManualClock m_clock;
    LinkCalls m_links;
    QString m_base;
    QString m_dir;
};

TEST_F(HTMLDocumentTest, ShowsTheFileAfterAttaching)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html><title>first</title>hello"));
    EXPECT_EQ(document.loadCount(), 1);
    EXPECT_EQ(document.source(), QStringLiteral("<!doctype html><title>first</title>hello"));
    EXPECT_EQ(document.savedEncoding(), QStringLiteral("UTF-8"));
    EXPECT_FALSE(document.rulesPending());
    EXPECT_TRUE(m_session->saveHandler());
    EXPECT_EQ(document.viewport().page().title(), QStringLiteral("first"));
    // An unstyled page gets a white backdrop.
    EXPECT_TRUE(test::waitUntil([&] { return document.viewport().backdrop() == QColor(Qt::white); }, 5000));
}

TEST_F(HTMLDocumentTest, StyledPageGetsAClearBackdrop)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html><body style='background:#123456'>x"));
    EXPECT_TRUE(test::waitUntil([&] { return document.viewport().backdrop() == QColor(Qt::transparent); }, 5000));
}

TEST_F(HTMLDocumentTest, TypingReloadsOnceAndKeepsTheScrollPosition)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), tallPage));
    scrollTo(document, 1500);
    for (int i = 1; i <= 5; ++i)
        document.edit(QString::fromUtf8(tallPage) + QStringLiteral("<p id='edit'>%1</p>").arg(i));
    EXPECT_TRUE(m_session->hasUnsavedChanges());
    EXPECT_FALSE(document.isReady());
    test::settle(300);
    // Each keystroke cancels the wait of the one before.
    ASSERT_EQ(m_clock.pending.size(), 1u);
    EXPECT_EQ(m_clock.pending.front().delay, HTMLDocument::editDelay);
    EXPECT_EQ(document.loadCount(), 1);
    m_clock.runAll();
    ASSERT_TRUE(waitForLoads(document, 2));
    test::settle(300);
    EXPECT_EQ(document.loadCount(), 2);
    EXPECT_EQ(evaluate(document, QStringLiteral("document.getElementById('edit').textContent")).toString(), QStringLiteral("5"));
    // Scaled pages scroll in device pixels.
    EXPECT_NEAR(evaluate(document, QStringLiteral("scrollY")).toDouble(), 1500, 2);
    EXPECT_EQ(document.viewport().page().url().scheme(), platform::IsolatedWebPage::localPageScheme());
}

TEST_F(HTMLDocumentTest, UndoingEditsReadsTheFileAgain)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html>saved"));
    document.edit(QStringLiteral("<!doctype html>changed"));
    pause();
    ASSERT_TRUE(waitForLoads(document, 2));
    document.edit(QStringLiteral("<!doctype html>saved"));
    EXPECT_FALSE(m_session->hasUnsavedChanges());
    pause();
    ASSERT_TRUE(waitForLoads(document, 3));
    EXPECT_TRUE(document.viewport().page().url().isLocalFile());
}

TEST_F(HTMLDocumentTest, FileChangeReloadsOnlyWhenTheTextDiffers)
{
    const QUrl url = file(QStringLiteral("page.html"), "<!doctype html>one");
    HTMLDocument &document = open(url);
    struct Row
    {
        const char *name;
        QByteArray bytes;
        bool reloads;
    };
    const Row rows[] = {
        { "same bytes", "<!doctype html>one", false },
        { "new text", "<!doctype html>two", true },
        { "same text in another encoding", QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(u"<!doctype html>two"), 36), true },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const int before = document.loadCount();
        test::writeFile(url.toLocalFile(), row.bytes);
        m_session->reloadFromDisk();
        test::settle(800);
        if (row.reloads) {
            EXPECT_TRUE(waitForLoads(document, before + 1));
        }
        EXPECT_EQ(document.loadCount(), before + (row.reloads ? 1 : 0));
        EXPECT_TRUE(document.isReady());
    }
    EXPECT_EQ(document.savedEncoding(), QStringLiteral("UTF-16 LE"));
}

TEST_F(HTMLDocumentTest, StaleFileChangeDoesNothing)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html>one"));
    const quint64 old = m_session->editRevision();
    document.edit(QStringLiteral("<!doctype html>edited"));
    ASSERT_NE(m_session->editRevision(), old);
    pause();
    ASSERT_TRUE(waitForLoads(document, 2));
    document.reload(HTMLDocument::FileChange { old });
    test::settle(500);
    EXPECT_EQ(document.loadCount(), 2);
    EXPECT_EQ(document.source(), QStringLiteral("<!doctype html>edited"));
}

TEST_F(HTMLDocumentTest, ReloadsDuringAnExportRunOnceAfterIt)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html>one"));
    document.setExporting(true);
    document.reload(HTMLDocument::Requested {});
    document.reload(HTMLDocument::Edit {});
    EXPECT_EQ(document.pendingReload(), HTMLDocument::Reload(HTMLDocument::Edit {}));
    test::settle(300);
    EXPECT_EQ(document.loadCount(), 1);
    document.setExporting(false);
    EXPECT_FALSE(document.pendingReload());
    pause();
    ASSERT_TRUE(waitForLoads(document, 2));
    test::settle(300);
    EXPECT_EQ(document.loadCount(), 2);
}

TEST_F(HTMLDocumentTest, SavesInTheEncodingItWasRead)
{
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(u"<p>\u00e9</p>"), 16);
    const QUrl url = file(QStringLiteral("page.html"), utf16);
    HTMLDocument &document = open(url);
    document.edit(QStringLiteral("<p>\u00e9\u00e8</p>"));
    m_session->saveHandler()(url);
    QFile written(url.toLocalFile());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(u"<p>\u00e9\u00e8</p>"), 18));
    EXPECT_EQ(document.savedSource(), document.source());
}

TEST_F(HTMLDocumentTest, SaveThatDoesNotFitTheEncodingChangesNothing)
{
    const QUrl url = file(QStringLiteral("page.html"), "<p>caf\xE9</p>");
    HTMLDocument &document = open(url);
    ASSERT_EQ(document.savedEncoding(), QStringLiteral("ISO-8859-1"));
    document.edit(QStringLiteral("<p>\u65e5\u672c</p>"));
    try {
        m_session->saveHandler()(url);
        FAIL() << "saved";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileWriteInapplicableStringEncoding);
    }
    QFile written(url.toLocalFile());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("<p>caf\xE9</p>"));
    EXPECT_NE(document.savedSource(), document.source());
    EXPECT_EQ(document.url(), url);
}

TEST_F(HTMLDocumentTest, SaveHandlerOfAClosedDocumentWritesNothing)
{
    const QUrl url = file(QStringLiteral("page.html"), "<!doctype html>one");
    open(url);
    const DocumentSession::SaveHandler handler = m_session->saveHandler();
    m_session->resetState();
    const QUrl target = QUrl::fromLocalFile(m_dir + QStringLiteral("/copy.html"));
    try {
        handler(target);
        FAIL() << "saved";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileNoSuchFile);
    }
    EXPECT_FALSE(QFile::exists(target.toLocalFile()));
}

TEST_F(HTMLDocumentTest, SaveAsAnotherFolderRebuildsTheRules)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html>one"));
    ASSERT_TRUE(QDir().mkpath(m_base + QStringLiteral("/other")));
    test::writeFile(m_base + QStringLiteral("/other/data.txt"), "OTHER");
    const QUrl target = QUrl::fromLocalFile(m_base + QStringLiteral("/other/copy.html"));
    document.edit(QStringLiteral("<!doctype html><script>fetch('data.txt').then(r => r.text()).then(t => document.title = t)</script>"));
    m_session->write(target, DocumentWriteMode::saveAs, AnalyticsOutputFormat::html, false);
    EXPECT_EQ(document.url(), target);
    ASSERT_TRUE(test::waitUntil([&] { return document.viewport().page().title() == QLatin1String("OTHER"); }, 15000));
    EXPECT_FALSE(document.rulesPending());
    EXPECT_EQ(document.viewport().page().url(), target);
}

// A page whose name is not UTF-8 is read through a link that lies alone in a
// private folder; its relative references still reach the files beside it.
TEST_F(HTMLDocumentTest, APageWhoseNameIsNotUtf8TakesItsReferencesFromItsOwnFolder)
{
    test::writeFile(m_dir + QStringLiteral("/data.txt"), "BESIDE");
    QImage red(120, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(m_dir + QStringLiteral("/red.png")));
    const QByteArray page = "<!doctype html><img id='i' src='red.png'><script>"
                            "fetch('data.txt').then(r => r.text()).then(t => document.title = t, () => document.title = 'refused')</script>";
    const QByteArray path = QFile::encodeName(m_dir) + "/page\xff.html";
    QFile out;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    ASSERT_EQ(out.write(page), page.size());
    out.close();
    HTMLDocument &document = open(fileUrlFromNativePath(path));
    ASSERT_NE(document.url(), fileUrlFromNativePath(path)) << "read through a link";
    ASSERT_TRUE(test::waitUntil([&] { return document.viewport().page().title() == QLatin1String("BESIDE"); }, 15000))
        << document.viewport().page().title().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return evaluate(document, QStringLiteral("document.getElementById('i').complete")).toBool(); }, 10000));
    EXPECT_EQ(evaluate(document, QStringLiteral("document.getElementById('i').naturalWidth")).toInt(), 120);
}

TEST_F(HTMLDocumentTest, EditedPageReachesNoServer)
{
    test::LoopbackServer server;
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html>one"));
    document.edit(QStringLiteral("<!doctype html><img src='http://%1/i.png'><iframe src='http://%1/f'></iframe><script>"
                                 "fetch('http://%1/fetch').catch(() => {}); try { new WebSocket('ws://%1/s'); } catch (e) {}"
                                 "navigator.sendBeacon('http://%1/b', 'x'); document.title = 'edited'</script>")
                      .arg(server.origin()));
    pause();
    ASSERT_TRUE(waitForLoads(document, 2));
    EXPECT_EQ(document.viewport().page().title(), QStringLiteral("edited"));
    test::settle(1000);
    EXPECT_EQ(server.connections(), 0) << server.requests().toStdString();
}

TEST_F(HTMLDocumentTest, PageFromTextKeepsItsDoctype)
{
    const QUrl base = QUrl::fromLocalFile(QStringLiteral("/tmp/a b/p.html"));
    EXPECT_EQ(HTMLDocument::withBaseURL(QStringLiteral("  <!DOCTYPE html>\n<p>x"), base),
        QStringLiteral("  <!DOCTYPE html><base href=\"file:///tmp/a%20b/p.html\">\n<p>x"));
    EXPECT_EQ(HTMLDocument::withBaseURL(QStringLiteral("<p>x"), base), QStringLiteral("<base href=\"file:///tmp/a%20b/p.html\"><p>x"));
}

// --- Links

class HTMLDocumentLinkTest : public HTMLDocumentTest
{
protected:
    void SetUp() override
    {
        HTMLDocumentTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(m_base + QStringLiteral("/outside")));
        test::writeFile(m_base + QStringLiteral("/outside/secret.html"), "secret");
        file(QStringLiteral("other.html"), "<title>other</title>");
        file(QStringLiteral("blob.zzqq"), QByteArray("\x00\x01\x02\x03", 4));
        ASSERT_TRUE(QFile::link(m_base + QStringLiteral("/outside/secret.html"), m_dir + QStringLiteral("/link.html")));
        const QString page = QStringLiteral(R"(<!doctype html><body style="margin:0">
<a id="other" href="other.html" style="display:block;height:30px">other</a>
<a id="web" href="http://%1/known" style="display:block;height:30px">web</a>
<a id="parent" href="../outside/secret.html" style="display:block;height:30px">parent</a>
<a id="link" href="link.html" style="display:block;height:30px">link</a>
<a id="unknown" href="blob.zzqq" style="display:block;height:30px">unknown</a>
<a id="mail" href="mailto:a@example.org" style="display:block;height:30px">mail</a>
<a id="fragment" href="#end" style="display:block;height:30px">fragment</a>
<a id="rewritten" href="http://%1/shown" style="display:block;height:30px">rewritten</a>
<div style="height:3000px"></div><p id="end">end</p>
<script>document.getElementById('rewritten').addEventListener('mousedown', e => e.target.href = 'http://%1/hid' + 'den');</script>)")
                                 .arg(m_server.origin());
        m_url = file(QStringLiteral("page.html"), page.toUtf8());
        open(m_url);
        m_document = m_session->htmlDocument().get();
        // Unscaled, so that rows sit where the clicks go.
        m_document->viewport().setTargetWidth(800);
        test::waitUntil([&] { return evaluate(*m_document, QStringLiteral("innerWidth")).toInt() == 800; }, 5000);
    }

    void click(int row)
    {
        QWidget *target = m_document->viewport().webView().focusProxy();
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(20, 30 * row + 15));
    }

    test::LoopbackServer m_server;
    QUrl m_url;
    HTMLDocument *m_document = nullptr;
};

TEST_F(HTMLDocumentLinkTest, ClickOnAPageInTheFolderOpensAWindow)
{
    click(0);
    ASSERT_TRUE(test::waitUntil([&] { return !m_links.windows.isEmpty(); }, 5000));
    EXPECT_EQ(m_links.windows, QList<QUrl> { QUrl::fromLocalFile(m_dir + QStringLiteral("/other.html")) });
    EXPECT_EQ(m_document->viewport().page().url(), m_url);
}

TEST_F(HTMLDocumentLinkTest, ClickOnAWebLinkInTheSourceOpensTheBrowser)
{
    click(1);
    ASSERT_TRUE(test::waitUntil([&] { return !m_links.browser.isEmpty(); }, 5000));
    EXPECT_EQ(m_links.browser.first().path(), QStringLiteral("/known"));
    EXPECT_TRUE(m_links.asked.isEmpty());
    EXPECT_EQ(m_server.connections(), 0);
}

TEST_F(HTMLDocumentLinkTest, BrowserThatFailsShowsAnError)
{
    m_links.browserWorks = false;
    click(1);
    ASSERT_TRUE(test::waitUntil([&] { return m_session->errorMessage().has_value(); }, 5000));
    EXPECT_EQ(*m_session->errorMessage(), localizedString("html.link_failed"));
}

TEST_F(HTMLDocumentLinkTest, RewrittenWebLinkAsksFirst)
{
    m_links.answer = false;
    click(7);
    ASSERT_TRUE(test::waitUntil([&] { return !m_links.asked.isEmpty(); }, 5000));
    EXPECT_EQ(m_links.asked.first().path(), QStringLiteral("/hidden"));
    test::settle(200);
    EXPECT_TRUE(m_links.browser.isEmpty());
}

TEST_F(HTMLDocumentLinkTest, LinksOutOfTheFolderAreRefused)
{
    for (const int row : { 2, 3, 4 }) {
        SCOPED_TRACE(row);
        m_session->setStatusMessage(std::nullopt);
        click(row);
        ASSERT_TRUE(test::waitUntil([&] { return m_session->statusMessage().has_value(); }, 5000));
        EXPECT_EQ(*m_session->statusMessage(), localizedString("html.link_blocked"));
    }
    EXPECT_TRUE(m_links.windows.isEmpty());
    EXPECT_EQ(m_document->viewport().page().url(), m_url);
}

TEST_F(HTMLDocumentLinkTest, MailLinkDoesNothingAndFragmentScrolls)
{
    click(5);
    click(6);
    EXPECT_TRUE(test::waitUntil([&] { return evaluate(*m_document, QStringLiteral("scrollY")).toInt() > 1000; }, 5000));
    EXPECT_TRUE(m_links.windows.isEmpty());
    EXPECT_TRUE(m_links.browser.isEmpty());
    EXPECT_EQ(m_document->viewport().page().url().adjusted(QUrl::RemoveFragment), m_url);
}

TEST_F(HTMLDocumentLinkTest, ScriptedNavigationsOpenNothing)
{
    const QString scripts[] = {
        QStringLiteral("document.getElementById('web').click()"),
        QStringLiteral("document.getElementById('other').click()"),
        QStringLiteral("location.href = 'http://%1/script'").arg(m_server.origin()),
        QStringLiteral("window.open('other.html')"),
    };
    for (const QString &script : scripts)
        evaluate(*m_document, script);
    test::settle(1500);
    EXPECT_TRUE(m_links.windows.isEmpty());
    EXPECT_TRUE(m_links.browser.isEmpty());
    EXPECT_TRUE(m_links.asked.isEmpty());
    EXPECT_EQ(m_server.connections(), 0);
}

// --- Bad input

TEST_F(HTMLDocumentTest, InvalidUTF8IsShown)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html><title>bad \xC3\x28 \xFF</title>"));
    EXPECT_EQ(document.savedEncoding(), QStringLiteral("ISO-8859-1"));
    EXPECT_FALSE(m_session->errorMessage());
}

TEST_F(HTMLDocumentTest, LargeEditedPageIsShown)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html>small"));
    document.setResponseTimeout(std::chrono::milliseconds(60000));
    QString big = QStringLiteral("<!doctype html><title>big</title>");
    big += QStringLiteral("<pre>") + QString(QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcde\n")).repeated(5 * 1024 * 1024 / 64)
        + QStringLiteral("</pre>");
    document.edit(big);
    pause();
    // Five megabytes take a while under the sanitizers on a busy machine.
    ASSERT_TRUE(waitForLoads(document, 2, 60000)) << m_session->errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(document.viewport().page().title(), QStringLiteral("big"));
}

TEST_F(HTMLDocumentTest, LoopingScriptGivesAnErrorLine)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html><script>for (;;) {}</script>"), false);
    ASSERT_TRUE(test::waitUntil([&] { return m_session->errorMessage().has_value(); }, 15000));
    EXPECT_EQ(*m_session->errorMessage(), localizedString("html.page_unresponsive"));
    EXPECT_FALSE(document.isReady());
}

TEST_F(HTMLDocumentTest, NavigatingScriptDoesNotHang)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), "<!doctype html><script>setTimeout(() => location.reload(), 10)</script>"), false);
    test::settle(1500);
    document.close();
    EXPECT_TRUE(test::waitUntil([] { return true; }, 100));
}

TEST_F(HTMLDocumentTest, MissingFileGivesAnError)
{
    const QUrl url = file(QStringLiteral("page.html"), "<!doctype html>one");
    m_session = std::make_unique<DocumentSession>(*m_analytics.service);
    m_session->open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    HTMLDocument &document = *m_session->htmlDocument();
    QFile::remove(url.toLocalFile());
    document.attach(*m_session);
    ASSERT_TRUE(test::waitUntil([&] { return m_session->errorMessage().has_value(); }, 10000));
    EXPECT_FALSE(document.isReady());
    EXPECT_EQ(document.loadCount(), 0);
}

TEST_F(HTMLDocumentTest, RenderCrashIsReportedAndReloadStartsAtTheTop)
{
    HTMLDocument &document = open(file(QStringLiteral("page.html"), tallPage));
    scrollTo(document, 1200);
    const qint64 pid = document.viewport().page().renderProcessPid();
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(test::waitUntil([&] { return m_session->errorMessage().has_value(); }, 10000));
    EXPECT_EQ(*m_session->errorMessage(), localizedString("html.render_terminated"));
    EXPECT_FALSE(document.isReady());
    EXPECT_EQ(document.restoring(), QPointF(0, 0));
    m_session->onReloadHTML()();
    ASSERT_TRUE(waitForLoads(document, 2));
    EXPECT_EQ(evaluate(document, QStringLiteral("scrollY")).toInt(), 0);
}

} // namespace
} // namespace tolvane
