/*
 * Exercises a pool that loads a Markdown editor page ahead of time, so that the next view can
 * adopt it instead of loading its own. Tests that open views use the process-wide pool: they mount
 * a view or drain the pool to reach a known state, wait for editorReady, then read the page back
 * by script and compare the number of pages made. Tests of launch timing build a pool of their own
 * and watch when its first page appears. The last test tears the application down in a child
 * process and reports through the exit code.
 */
#include "shared-views/web/markdowneditorpagepool.h"

#include "shared-views/web/markdowneditorpage.h"
#include "shared-views/web/unifiedmarkdownwebview.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/shared-views/web/markdownviewtestsupport.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

// Run by the application object's destructor first; declared by no public header.
void qt_call_post_routines();

// Qt WebEngine takes custom URL schemes only before the application object is constructed, so the
// scheme is registered here; a fixture's SetUp would be too late.
void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

namespace tolvane {
namespace {

// Gathers what a view reports. The callbacks capture this object's address, so a Reports has to be
// declared before its view, to be destroyed after it, and must not be moved or copied in between.
struct Reports
{
    QStringList changed;
    QStringList errors;

    // The slots are filled by position: changed text goes to the second and errors to the fifth. A
    // field added to or moved within MarkdownEditorCallbacks has to be followed here.
    MarkdownEditorCallbacks callbacks()
    {
        return {
            {},
            [this](const QString &text) { changed << text; },
            {},
            {},
            [this](const QString &text) { errors << text; },
        };
    }
};

class MarkdownEditorPagePoolTest : public ::testing::Test
{
protected:
    void SetUp() override { m_dir = test::makeTempDir(); }

    // Only the URL names a path in the test's directory; no file is written, as the text travels
    // in markdownText. Both triggers get new UUIDs, so two sets of values do not share one. Fields
    // not set here keep their defaults until a test changes them.
    MarkdownEditorValues values(const QString &name, const QString &markdown)
    {
        MarkdownEditorValues v;
        v.documentURL = QUrl::fromLocalFile(m_dir + QLatin1Char('/') + name);
        v.markdownText = markdown;
        v.reloadTrigger = QUuid::createUuid();
        v.copyRichTextTrigger = QUuid::createUuid();
        return v;
    }

    // QSignalSpy::wait sees only signals emitted while it waits, so nothing between show() and the
    // wait may run the event loop. A timeout is a non-fatal failure, because ASSERT macros need a
    // function returning void; the caller then gets a view that never reported ready.
    std::unique_ptr<UnifiedMarkdownWebView> show(const MarkdownEditorValues &v, Reports &reports)
    {
        auto view = std::make_unique<UnifiedMarkdownWebView>(v, reports.callbacks());
        view->resize(800, 500);
        view->show();
        QSignalSpy ready(view.get(), &UnifiedMarkdownWebView::editorReady);
        EXPECT_TRUE(ready.wait(20000)) << reports.errors.join(QLatin1Char('\n')).toStdString();
        return view;
    }

    static QJsonValue call(UnifiedMarkdownWebView &view, const QString &body) { return test::callInView(view, body); }

    // Asks for the state instead of waiting for a signal, so a spare that became ready earlier
    // counts as well.
    static bool waitForSpare()
    {
        return test::waitUntil([] { return MarkdownEditorPagePool::shared().hasReadySpare(); }, 20000);
    }

    QString m_dir;
};

// Paragraphs are numbered 0 to 299, so finding "Beta paragraph 299" shows that the text arrived
// down to its end. The title is repeated in each paragraph, which makes a leftover of another
// document easy to find, and the length gives the page room to scroll.
QString longDocument(const QString &title)
{
    QString text = QStringLiteral("# %1\n\n").arg(title);
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("%1 paragraph %2 of words to fill the screen.\n\n").arg(title).arg(i);
    return text;
}

// The two documents differ in title, theme (sepia, green), appearance (dark, light) and font size
// (21, 14), so whatever passes from the first view to the second shows up in one of the checks.
TEST_F(MarkdownEditorPagePoolTest, TheSpareShowsTheNextDocumentOnlyAndIsRefilled)
{
    MarkdownEditorPagePool &pool = MarkdownEditorPagePool::shared();
    Reports firstReports;
    MarkdownEditorValues first = values(QStringLiteral("first.md"), longDocument(QStringLiteral("Alpha")));
    first.canvasTheme = QStringLiteral("sepia");
    first.isDark = true;
    first.fontSize = 21;
    first.isReadonly = false;
    auto one = show(first, firstReports);
    ASSERT_TRUE(waitForSpare()) << "the first mount refills the pool";
    // Read after the refill, so the spare that the second view adopts is already counted. The
    // number has to stay the same until that view has mounted, and be one higher after the next
    // refill.
    const int made = pool.pagesMade();

    // Leave traces in the first page: typed text (an undo history), a scroll position.
    call(*one, QStringLiteral("const c = document.querySelector('.cm-content'); c.focus(); "
                              "window.getSelection().collapse(c.firstChild, 0); return true"));
    // QWebEngineView hands keyboard input to an inner widget, its focus proxy; keys sent to the
    // view itself are the fallback when there is none.
    QTest::keyClicks(one->webView().focusProxy() ? one->webView().focusProxy() : &one->webView(), QStringLiteral("typed "));
    // Waiting for the change report proves that the typing reached the editor; without it the
    // later checks for "typed" could pass with nothing ever typed.
    ASSERT_TRUE(test::waitUntil([&] { return !firstReports.changed.isEmpty(); }, 5000));
    call(*one, QStringLiteral("scrollTo(0, 1500); return scrollY"));
    // Kept as an address to compare with only: the page goes with its view at reset(), so the
    // pointer must not be dereferenced after that.
    const MarkdownEditorPage *firstPage = &one->page();
    one.reset();

    Reports secondReports;
    MarkdownEditorValues second = values(QStringLiteral("second.md"), longDocument(QStringLiteral("Beta")));
    second.canvasTheme = QStringLiteral("green");
    second.fontSize = 14;
    second.isReadonly = false;
    auto two = show(second, secondReports);
    ASSERT_TRUE(two->adoptedSparePage());
    EXPECT_NE(&two->page(), firstPage);
    EXPECT_EQ(pool.pagesMade(), made) << "no new spare loads beside the document's first mount and paint";

    const QString text = call(*two, QStringLiteral("return document.body.textContent")).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("Beta paragraph 299")));
    EXPECT_FALSE(text.contains(QStringLiteral("Alpha")));
    EXPECT_FALSE(text.contains(QStringLiteral("typed")));
    EXPECT_EQ(call(*two, QStringLiteral("return document.documentElement.dataset.theme")).toString(), QStringLiteral("green"));
    // The second values leave isDark at its default, so "light" shows that the first view's dark
    // appearance was not carried over.
    EXPECT_EQ(call(*two, QStringLiteral("return document.documentElement.dataset.appearance")).toString(), QStringLiteral("light"));
    EXPECT_EQ(call(*two, QStringLiteral("return getComputedStyle(document.documentElement).getPropertyValue('--font-size').trim()")).toString(),
        QStringLiteral("14px"));
    EXPECT_EQ(call(*two, QStringLiteral("return scrollY")).toDouble(), 0);

    // Undo reaches back no further than the second document's own text.
    call(*two, QStringLiteral("document.querySelector('.cm-content').focus(); return true"));
    QWidget *target = two->webView().focusProxy() ? two->webView().focusProxy() : &two->webView();
    // Nothing was typed into this document, so undo has no edit of its own to take back; a change
    // that brings in "Alpha" could only come from an inherited history.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    // Change reports come from the page asynchronously. Without this pause the loop below could
    // run over a list that is empty merely because it was read too early.
    test::settle(800);
    for (const QString &reported : secondReports.changed)
        EXPECT_FALSE(reported.contains(QStringLiteral("Alpha")));
    EXPECT_TRUE(firstReports.changed.size() >= 1);
    EXPECT_FALSE(call(*two, QStringLiteral("return document.querySelector('.cm-content').textContent")).toString().contains(QStringLiteral("Alpha")));

    ASSERT_TRUE(waitForSpare()) << "taking the spare refills the pool";
    EXPECT_EQ(pool.pagesMade(), made + 1);
}

// A ready spare is put in place first, so the inline view has one within reach and passes it by.
// The spare still being ready afterwards shows that it was not used up.
TEST_F(MarkdownEditorPagePoolTest, InlineViewsMakePagesOfTheirOwn)
{
    MarkdownEditorPagePool &pool = MarkdownEditorPagePool::shared();
    Reports reports;
    auto warm = show(values(QStringLiteral("warm.md"), QStringLiteral("# Warm\n")), reports);
    ASSERT_TRUE(waitForSpare());

    // An inline view is confined more tightly than the spare: it makes its own page.
    MarkdownEditorValues inner = values(QStringLiteral("inner.md"), QStringLiteral("# Inner\n"));
    inner.isInline = true;
    auto inlineView = show(inner, reports);
    EXPECT_FALSE(inlineView->adoptedSparePage());
    EXPECT_TRUE(pool.hasReadySpare());
    EXPECT_TRUE(reports.errors.isEmpty()) << reports.errors.join(QLatin1Char('\n')).toStdString();
}

// A document opened while the spare still loads takes that page: one page,
// showing its own document once, in its own theme.
TEST_F(MarkdownEditorPagePoolTest, AViewTakesTheSpareWhileItStillLoads)
{
    MarkdownEditorPagePool &pool = MarkdownEditorPagePool::shared();
    Reports reports;
    auto before = show(values(QStringLiteral("before.md"), QStringLiteral("# Before\n\nOlder text.\n")), reports);
    // The spare the launch primes has only just started loading.
    bool wasReady = false;
    // The caller owns the page that take() hands over, and deleting a null pointer does nothing,
    // so this leaves the pool without a spare either way.
    delete pool.take(nullptr, &wasReady);
    // An existing Markdown file in the list makes the pool start its spare at once. The file holds
    // only the heading; the sentence looked for below comes from the view's values.
    pool.primeForLaunch({ test::writeFile(m_dir + QStringLiteral("/early.md"), "# Early\n") });
    // Guards the case under test: from here to the view's construction no events are processed, so
    // the view meets a page that is still loading.
    ASSERT_FALSE(pool.hasReadySpare());
    const int made = pool.pagesMade();

    MarkdownEditorValues v = values(QStringLiteral("early.md"), QStringLiteral("# Early\n\nIts own text.\n"));
    v.canvasTheme = QStringLiteral("sepia");
    v.fontSize = 19;
    // Built by hand and not through show(), because the adoption has to be checked before an event
    // loop gives the page time to finish loading.
    auto view = std::make_unique<UnifiedMarkdownWebView>(v, reports.callbacks());
    EXPECT_TRUE(view->adoptedSparePage());
    EXPECT_EQ(view->findChildren<MarkdownEditorPage *>().size(), 1);
    // Adoption moves the page from the pool's children to the view's. A page left here would mean
    // that the view had made a second one.
    EXPECT_TRUE(pool.findChildren<MarkdownEditorPage *>().isEmpty());
    view->resize(800, 500);
    view->show();
    QSignalSpy ready(view.get(), &UnifiedMarkdownWebView::editorReady);
    ASSERT_TRUE(ready.wait(20000)) << reports.errors.join(QLatin1Char('\n')).toStdString();

    const QString text = call(*view, QStringLiteral("return document.body.textContent")).toString();
    // Exactly one occurrence: a document mounted twice into the same page without clearing it
    // would count two.
    EXPECT_EQ(text.count(QStringLiteral("Its own text.")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("Older text")));
    EXPECT_EQ(call(*view, QStringLiteral("return document.querySelector('#rendered h1').textContent")).toString(), QStringLiteral("Early"));
    EXPECT_EQ(call(*view, QStringLiteral("return document.documentElement.dataset.theme")).toString(), QStringLiteral("sepia"));
    EXPECT_EQ(call(*view, QStringLiteral("return getComputedStyle(document.documentElement).getPropertyValue('--font-size').trim()")).toString(),
        QStringLiteral("19px"));
    // The spy is still connected, so a second, late editorReady within this pause would raise its
    // count to 2.
    test::settle(300);
    EXPECT_EQ(ready.size(), 1) << "mounted once";
    EXPECT_EQ(view->findChildren<MarkdownEditorPage *>().size(), 1);

    // Its first mount refills the pool with a new page.
    ASSERT_TRUE(waitForSpare());
    // made was read after priming and so includes the adopted page; the one more is the refill.
    EXPECT_EQ(pool.pagesMade(), made + 1);
    EXPECT_TRUE(reports.errors.isEmpty()) << reports.errors.join(QLatin1Char('\n')).toStdString();
}

// A view whose web process ends before its document is shown says so once,
// however it came by its page, and a view closed while its page still loads
// leaves the pool able to serve the next one.
TEST_F(MarkdownEditorPagePoolTest, AViewWhoseWebProcessEndsBeforeItShowsSaysSoOnce)
{
    MarkdownEditorPagePool &pool = MarkdownEditorPagePool::shared();
    Reports first;
    auto before = show(values(QStringLiteral("before.md"), QStringLiteral("# Before\n")), first);
    enum class Page { itsOwn, theLoadingSpare, theReadySpare };
    const struct {
        const char *what;
        Page page;
    } rows[] = {
        { "a page of its own", Page::itsOwn },
        { "the loading spare", Page::theLoadingSpare },
        { "the ready spare", Page::theReadySpare },
    };
    // Drains the pool, then sets up the wanted start: no spare for a page of its own, a refill
    // left loading, or a refill waited for. It returns false only when a ready spare was wanted
    // and did not arrive in time.
    const auto prepare = [&](Page page) {
        delete pool.take(nullptr, nullptr);
        if (page != Page::itsOwn)
            pool.refill();
        return page != Page::theReadySpare || waitForSpare();
    };
    // Each a few times: the process may end before the page loads or after.
    for (const auto &row : rows) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(row.what) + ", round " + std::to_string(round));
            ASSERT_TRUE(prepare(row.page));
            Reports reports;
            auto view = std::make_unique<UnifiedMarkdownWebView>(values(QStringLiteral("ended.md"), QStringLiteral("# Ended\n")), reports.callbacks());
            EXPECT_EQ(view->adoptedSparePage(), row.page != Page::itsOwn);
            view->resize(800, 500);
            view->show();
            QSignalSpy ready(view.get(), &UnifiedMarkdownWebView::editorReady);
            auto *page = view->findChild<MarkdownEditorPage *>();
            ASSERT_NE(page, nullptr);
            // Ended the moment it runs, while the page still loads when it loads at all.
            int killed = 0;
            // The check for a positive pid matters: Qt reports 0 while no process runs, and kill()
            // with 0 signals the caller's whole process group, this test included. Only a signal
            // that was delivered counts.
            const auto end = [&killed](qint64 pid) {
                if (pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0)
                    ++killed;
            };
            // The pid is reached by two routes: this signal catches a process that starts from now
            // on, the poll below one that already runs, as a ready spare's does. Both stop after
            // the first kill, so the single error expected later stands for a single ended
            // process.
            QObject::connect(page, &QWebEnginePage::renderProcessPidChanged, page, [&](qint64 pid) {
                if (!killed)
                    end(pid);
            });
            ASSERT_TRUE(test::waitUntil(
                [&] {
                    if (!killed)
                        end(page->renderProcessPid());
                    return killed > 0;
                },
                20000));
            EXPECT_TRUE(test::waitUntil([&] { return !reports.errors.isEmpty(); }, 20000)) << "the view waits for ever";
            // Leaves time for a second report of the same end, which the count below would then
            // show.
            test::settle(300);
            EXPECT_EQ(reports.errors.size(), 1) << reports.errors.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(ready.isEmpty());
        }
    }
    for (const auto &row : rows) {
        // The three delays close the view at different stages of loading, for each way of getting
        // a page. Nothing is asserted inside the loop beyond the setup; the view opened after it
        // shows whether the pool still works.
        for (const int loadingMs : { 0, 50, 300 }) {
            SCOPED_TRACE(std::string(row.what) + " closed after " + std::to_string(loadingMs) + " ms");
            ASSERT_TRUE(prepare(row.page));
            Reports reports;
            auto view = std::make_unique<UnifiedMarkdownWebView>(values(QStringLiteral("closed.md"), QStringLiteral("# Closed\n")), reports.callbacks());
            view->resize(800, 500);
            view->show();
            test::settle(loadingMs);
            view.reset();
        }
    }
    Reports after;
    auto next = show(values(QStringLiteral("after.md"), QStringLiteral("# After\n")), after);
    EXPECT_TRUE(after.errors.isEmpty()) << after.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(waitForSpare());
}

// A view whose content paints after its window's first paint keeps the
// launch's spare back while any of its holds lives.
TEST_F(MarkdownEditorPagePoolTest, HoldsKeepTheLaunchSpareBackUntilTheLastGoes)
{
    // A pool of its own instead of the shared one, so pagesMade() starts at 0 whatever ran before.
    MarkdownEditorPagePool pool;
    std::shared_ptr<void> first = pool.deferLaunchPriming();
    // With no files to open the spare is due only after the first window has painted, which is the
    // moment the hold has to put off.
    pool.primeForLaunch({});
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    test::settle(200);
    EXPECT_EQ(pool.pagesMade(), 0) << "the window painted, the held view did not";
    // Taken before the first hold goes, so that the number of holds never drops to zero in
    // between.
    std::shared_ptr<void> second = pool.deferLaunchPriming();
    first.reset();
    test::settle(100);
    EXPECT_EQ(pool.pagesMade(), 0) << "another hold stands";
    QSignalSpy ready(&pool, &MarkdownEditorPagePool::spareReady);
    second.reset();
    // The state is asked first because the wait sees only a signal that comes during it; a spare
    // already ready would otherwise run into the timeout.
    ASSERT_TRUE(pool.hasReadySpare() || ready.wait(20000));
    EXPECT_EQ(pool.pagesMade(), 1);

    // A hold that outlives its pool lets go of nothing.
    auto gone = std::make_unique<MarkdownEditorPagePool>();
    // The release runs after the pool is destroyed. There is no value to check: the test passes
    // when letting go does not crash.
    std::shared_ptr<void> late = gone->deferLaunchPriming();
    gone.reset();
    late.reset();
}

// Content that paints after its window's first paint (a text view whose file
// loads on a worker) comes before the launch's spare: the spare waits until
// the GUI has painted nothing for a while.
TEST_F(MarkdownEditorPagePoolTest, TheLaunchSpareWaitsWhileTheWindowStillPaints)
{
    MarkdownEditorPagePool pool;
    pool.primeForLaunch({});
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Repaints come about 100 ms apart for some 0.8 s in all. The checks hold only while the
    // pool's quiet time is longer than one such gap, so shortening it there means shortening the
    // pause here.
    for (int i = 0; i < 8; ++i) {
        // repaint() paints at once, whereas update() would only schedule a paint that Qt may merge
        // with others.
        window.repaint();
        test::settle(100);
        ASSERT_EQ(pool.pagesMade(), 0) << "the window painted again " << i << " times";
    }
    QSignalSpy ready(&pool, &MarkdownEditorPagePool::spareReady);
    ASSERT_TRUE(pool.hasReadySpare() || ready.wait(20000));
    EXPECT_EQ(pool.pagesMade(), 1);
}

struct LaunchRow
{
    // Doubles as the test's name suffix, so it may hold only ASCII letters, digits and underscores
    // and has to be unique among the rows.
    const char *name;
    const char *path; // nothing: a start without files
    bool isFolder;
    // Whether the page is made before any window exists.
    bool atOnce;
};

class MarkdownEditorPagePoolLaunchTest : public MarkdownEditorPagePoolTest, public ::testing::WithParamInterface<LaunchRow>
{
};

// A Markdown file being opened starts the spare before its window exists;
// any other start leaves the machine to the first window until it painted.
TEST_P(MarkdownEditorPagePoolLaunchTest, PrimesTheSpareAtLaunch)
{
    MarkdownEditorPagePool pool;
    QList<QUrl> opening;
    if (const char *name = GetParam().path) {
        const QString path = m_dir + QLatin1Char('/') + QLatin1String(name);
        if (GetParam().isFolder)
            ASSERT_TRUE(QDir().mkpath(path));
        else
            test::writeFile(path, "# Launch\n");
        opening << QUrl::fromLocalFile(path);
    }
    pool.primeForLaunch(opening);
    // A repeated call must not start a second page; the counts below stay at 1 at most.
    pool.primeForLaunch(opening);
    // Gives queued work a chance to run before the count is read; the second pass covers events
    // posted during the first.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(pool.pagesMade(), GetParam().atOnce ? 1 : 0);

    QSignalSpy ready(&pool, &MarkdownEditorPagePool::spareReady);
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(pool.hasReadySpare() || ready.wait(20000));
    EXPECT_EQ(pool.pagesMade(), 1);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in LaunchRow's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const LaunchRow &row, std::ostream *out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Starts, MarkdownEditorPagePoolLaunchTest,
    ::testing::Values(LaunchRow { "markdownFile", "notes.md", false, true }, LaunchRow { "textFile", "notes.txt", false, false },
        LaunchRow { "folderNamedLikeMarkdown", "folder.md", true, false }, LaunchRow { "noFiles", nullptr, false, false }),
    [](const ::testing::TestParamInfo<LaunchRow> &info) { return std::string(info.param.name); });

// The application object runs its routines (the web engine's among them)
// before it deletes its children, the pool and its spare page among them.
std::atomic<int> releasedProfileWarnings { 0 };

// qInstallMessageHandler takes a plain function pointer, so the handler cannot capture and counts
// in a namespace-scope variable. That is atomic because Qt may call the handler from several
// threads at once. Other messages are dropped.
void countReleasedProfileWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("Release of profile requested")))
        ++releasedProfileWarnings;
}

// Runs in a child process of its own, which ends the way the application does.
TEST(MarkdownEditorPagePoolDeathTest, TheSpareGoesBeforeTheEngineReleasesItsProfile)
{
    // This style runs the test binary afresh for the child instead of going on from a bare fork,
    // which would keep only the calling thread of a process where the web engine may already have
    // started others.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child repeats the application's end by hand: the post routines first, then the children,
    // with the warnings counted on the way. Its exit code is 2 when no spare became ready,
    // otherwise the number of warnings, so 0 means that none was seen. _Exit skips static
    // destructors and exit handlers, which would otherwise tear things down a second time.
    EXPECT_EXIT(
        {
            MarkdownEditorPagePool::shared().refill();
            if (!test::waitUntil([] { return MarkdownEditorPagePool::shared().hasReadySpare(); }, 20000))
                std::_Exit(2);
            qInstallMessageHandler(countReleasedProfileWarnings);
            qt_call_post_routines();
            qDeleteAll(QCoreApplication::instance()->children());
            std::fflush(stderr);
            std::_Exit(releasedProfileWarnings.load());
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tolvane
