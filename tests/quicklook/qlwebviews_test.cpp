// The extension's web views: a local HTML file confined to its folder, and
// the Markdown preview with its hand-offs and shared appearance.
#include "core/ipc/sharedappearance.h"
#include "core/ipc/sharedappearancestore.h"
#include "platform/web/isolatedwebpage.h"
#include "quicklook/qllocalfilewebview.h"
#include "quicklook/qlmarkdownwebview.h"
#include "quicklook/quicklookrootview.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/web/unifiedmarkdownwebview.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QWebEngineSettings>

#include <gtest/gtest.h>

#include <signal.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

using namespace tolvane;

namespace {

// Every way a page can reach a server or a file outside its folder; the
// title gathers what the reads gave.
QString hostilePage(const QString &origin)
{
    return QStringLiteral(R"(<!doctype html><html><head>
<link rel="stylesheet" href="http://%1/style.css">
<link rel="stylesheet" href="../outside/style.css">
<style>body { background: url(http://%1/bg.png); }</style>
<script src="http://%1/script.js"></script>
</head><body>text
<img src="http://%1/img.png"><img src="file:///etc/passwd">
<script>
fetch('http://%1/fetch').catch(() => {});
const x = new XMLHttpRequest(); x.open('GET', 'http://%1/xhr'); try { x.send(); } catch (e) {}
try { new WebSocket('ws://%1/socket'); } catch (e) {}
async function read(path) { try { const r = await fetch(path); return await r.text(); } catch (e) { return 'refused'; } }
(async () => { document.title = [await read('inside.txt'), await read('../outside/secret.txt'), await read('file:///etc/passwd')].join(','); })();
</script></body></html>)")
        .arg(origin);
}

struct Folder
{
    QString root = test::makeTempDir();
    QString page;

    Folder()
    {
        QDir().mkpath(root + QStringLiteral("/inside"));
        QDir().mkpath(root + QStringLiteral("/outside"));
        test::writeFile(root + QStringLiteral("/outside/secret.txt"), "SECRET");
        test::writeFile(root + QStringLiteral("/inside/inside.txt"), "INSIDE");
    }
    QUrl write(const QString &name, const QByteArray &bytes) { return test::writeFile(root + QStringLiteral("/inside/") + name, bytes); }
};

} // namespace

TEST(QLLocalFileWebView, AHostilePageReachesNothingOutsideItsFolder)
{
    test::LoopbackServer server;
    Folder folder;
    const QUrl url = folder.write(QStringLiteral("hostile.html"), hostilePage(server.origin()).toUtf8());
    QStringList errors;
    QLLocalFileWebView view(url, std::nullopt, [&](const QString &e) { errors << e; });
    view.resize(600, 400);
    view.show();
    EXPECT_TRUE(view.page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled)) << "an HTML page runs its scripts";
    EXPECT_EQ(view.folder(), QUrl::fromLocalFile(QDir(folder.root + QStringLiteral("/inside")).canonicalPath() + QLatin1Char('/')));
    ASSERT_TRUE(test::waitUntil([&] { return view.page()->title().contains(QLatin1Char(',')); }, 15000)) << view.page()->title().toStdString();
    EXPECT_EQ(view.page()->title(), QStringLiteral("INSIDE,refused,refused"));
    test::settle(1000);
    EXPECT_EQ(server.connections(), 0) << server.requests().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST(QLLocalFileWebView, AKilledRendererGivesOneMessageAndNoReload)
{
    Folder folder;
    const QUrl url = folder.write(QStringLiteral("page.html"), "<!doctype html><title>shown</title>x");
    QStringList errors;
    QLLocalFileWebView view(url, std::nullopt, [&](const QString &e) { errors << e; });
    view.show();
    ASSERT_TRUE(test::waitUntil([&] { return view.page()->title() == QLatin1String("shown"); }, 15000));
    QSignalSpy loads(view.page(), &QWebEnginePage::loadStarted);
    QSignalSpy terminated(view.page(), &QWebEnginePage::renderProcessTerminated);
    ASSERT_EQ(::kill(pid_t(view.page()->renderProcessPid()), SIGKILL), 0);
    ASSERT_TRUE(terminated.wait(10000));
    test::settle(1000);
    EXPECT_EQ(errors, QStringList { QStringLiteral("quicklook.load_failed") });
    EXPECT_EQ(loads.count(), 0);
}

TEST(QLLocalFileWebView, TheMarkdownRenderingRunsNoScriptAndIsTitledByTheFile)
{
    Folder folder;
    const QUrl url = folder.write(QStringLiteral("notes.md"), {});
    const QByteArray page = QLLocalFileWebView::markdownPage(QStringLiteral("# Hi\n\n![p](pic.png)\n"), url, QLLocalFileWebView::readAccessFolder(url));
    EXPECT_TRUE(page.contains("<base href=\"" + QLLocalFileWebView::readAccessFolder(url).toEncoded() + "\">"));
    QStringList errors;
    QLLocalFileWebView view(url, QStringLiteral("# Hi\n\n<script>document.title = 'ran'</script>\n"), [&](const QString &e) { errors << e; });
    view.show();
    EXPECT_FALSE(view.page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    ASSERT_TRUE(test::waitUntil([&] { return view.page()->title() == QLatin1String("notes.md"); }, 15000)) << view.page()->title().toStdString();
    test::settle(500);
    EXPECT_EQ(view.page()->title(), QStringLiteral("notes.md"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// ---- Markdown

namespace {

struct MarkdownHarness
{
    SharedAppearanceStore store { PreviewScope::quickLook };
    std::vector<QuickLookHandoffPayload> handoffs;
    QStringList toasts;

    std::unique_ptr<QLMarkdownWebView> make(const QString &path, bool editor)
    {
        FileInfoSummary info;
        info.url = QUrl::fromLocalFile(path);
        info.name = QFileInfo(path).fileName();
        info.fileSizeBytes = 2048;
        QLMarkdownWebView::Services services;
        services.sendHandoff = [this](const QuickLookHandoffPayload &p) { handoffs.push_back(p); };
        services.store = &store;
        services.editorAvailable = editor;
        return std::make_unique<QLMarkdownWebView>(info, QStringLiteral("# Notes\n"), [this](const QString &t) { toasts << t; }, services);
    }
};

} // namespace

TEST(QLMarkdownWebView, LinksGoToTheApplicationOrTheBrowserAndFragmentsDoNothing)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(QUICKLOOK_QM)));
    QCoreApplication::installTranslator(&translator);
    MarkdownHarness harness;
    const QString root = test::makeTempDir();
    auto view = harness.make(root + QStringLiteral("/docs/notes.md"), false);
    struct Case
    {
        const char *name;
        QString href;
        QString action;
        QString target;
    };
    const Case cases[] = {
        { "fragment", QStringLiteral("#top"), {}, {} },
        { "empty", QString(), {}, {} },
        { "web", QStringLiteral("https://example.org/a?b=1"), QStringLiteral("openWeb"), QStringLiteral("https://example.org/a?b=1") },
        { "mail", QStringLiteral("mailto:a@example.org"), QStringLiteral("openWeb"), QStringLiteral("mailto:a@example.org") },
        { "phone", QStringLiteral("tel:+123"), QStringLiteral("openWeb"), QStringLiteral("tel:+123") },
        { "sibling folder", QStringLiteral("../other/readme.md"), QStringLiteral("openFile"), root + QStringLiteral("/other/readme.md") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        harness.handoffs.clear();
        harness.toasts.clear();
        view->openLink(c.href);
        if (c.action.isEmpty()) {
            EXPECT_TRUE(harness.handoffs.empty());
            EXPECT_TRUE(harness.toasts.isEmpty());
            continue;
        }
        ASSERT_EQ(harness.handoffs.size(), 1u);
        EXPECT_EQ(harness.handoffs[0].action, c.action);
        EXPECT_EQ(harness.handoffs[0].target, c.target);
        EXPECT_FALSE(harness.handoffs[0].theme);
        EXPECT_FALSE(harness.handoffs[0].fontSize);
        ASSERT_EQ(harness.toasts.size(), 1);
        if (c.action == QLatin1String("openFile"))
            EXPECT_TRUE(harness.toasts[0].contains(QStringLiteral("readme.md"))) << harness.toasts[0].toStdString();
        else
            EXPECT_EQ(harness.toasts[0], QStringLiteral("Opening the link in the browser"));
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST(QLMarkdownWebView, TheStoredAppearanceIsShownSavesAreClampedAndHandOffsCarryTheViewsValue)
{
    MarkdownHarness harness;
    SharedAppearance stored;
    stored.canvasTheme = QStringLiteral("sepia");
    stored.fontSize = 17;
    harness.store.save(stored);
    const QString path = test::makeTempDir() + QStringLiteral("/notes.md");
    auto view = harness.make(path, false);
    ASSERT_NE(view->basicRendering(), nullptr) << "no editor page: the basic rendering";
    EXPECT_EQ(view->editor(), nullptr);
    view->show();
    EXPECT_TRUE(view->isObserving());
    EXPECT_EQ(view->theme(), ReadingCanvasTheme::sepia);
    EXPECT_EQ(view->fontSize(), 17);
    EXPECT_TRUE(view->appearanceButton()->isActive()) << "a theme other than swiss";

    view->chooseFontSize(30);
    EXPECT_EQ(view->fontSize(), 30) << "the view's own value is not clamped";
    EXPECT_EQ(harness.store.load().fontSize, SharedAppearance::maximumFontSize);
    view->chooseTheme(ReadingCanvasTheme::swiss);
    EXPECT_EQ(harness.store.load().canvasTheme, QStringLiteral("swiss"));
    EXPECT_FALSE(view->appearanceButton()->isActive()) << "the font size alone never marks it";

    harness.toasts.clear();
    view->handOff(std::nullopt);
    QMenu *menu = view->exportButton()->menu();
    ASSERT_EQ(menu->actions().size(), 4);
    menu->actions()[2]->trigger();
    ASSERT_EQ(harness.handoffs.size(), 2u);
    EXPECT_EQ(harness.handoffs[0].action, QStringLiteral("edit"));
    EXPECT_FALSE(harness.handoffs[0].format);
    EXPECT_EQ(harness.handoffs[1].action, QStringLiteral("export"));
    EXPECT_EQ(harness.handoffs[1].format, QStringLiteral("html"));
    for (const QuickLookHandoffPayload &p : harness.handoffs) {
        EXPECT_EQ(p.target, path);
        EXPECT_EQ(p.theme, QStringLiteral("swiss"));
        EXPECT_EQ(p.fontSize, 30);
    }
    EXPECT_EQ(harness.toasts, (QStringList { QStringLiteral("quicklook.opening_editor"), QStringLiteral("quicklook.showing_save_panel") }));

    view->hide();
    EXPECT_FALSE(view->isObserving());
    EXPECT_EQ(QLMarkdownWebView::themeOfName(QStringLiteral("blue")), ReadingCanvasTheme::swiss);
    EXPECT_EQ(QLMarkdownWebView::themeOfName(QStringLiteral("green")), ReadingCanvasTheme::green);
}

TEST(QLMarkdownWebView, WithTheEditorPageTheReadOnlyEphemeralEditorShows)
{
    if (!QLMarkdownWebView::editorPageAvailable())
        GTEST_SKIP() << "no MarkdownAssets beside the framework";
    MarkdownHarness harness;
    auto view = harness.make(test::makeTempDir() + QStringLiteral("/notes.md"), true);
    ASSERT_NE(view->editor(), nullptr);
    EXPECT_EQ(view->basicRendering(), nullptr);
    view->resize(800, 600);
    view->show();
    QSignalSpy ready(view->editor(), &UnifiedMarkdownWebView::editorReady);
    EXPECT_TRUE(ready.count() > 0 || ready.wait(20000));
    view->chooseTheme(ReadingCanvasTheme::green);
    EXPECT_EQ(view->editor()->coordinator().pendingCanvasTheme(), QStringLiteral("green")) << "the page follows the theme";
}
