#include "shared-views/web/unifiedmarkdownwebview.h"

#include "shared-views/web/markdowneditorpage.h"
#include "shared-views/web/markdowneditorpagepool.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/shared-views/web/markdownviewtestsupport.h"
#include "tests/support/testsupport.h"

#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

namespace tolvane {
namespace {

// A clipboard that keeps what it was given.
class RecordingPasteboard : public platform::Pasteboard
{
public:
    void clearContents() override
    {
        ++clears;
        data.reset();
    }
    bool writeObjects(QMimeData *written) override
    {
        data.reset(written);
        return true;
    }
    int clears = 0;
    std::unique_ptr<QMimeData> data;
};

struct Reports
{
    QStringList changed;
    QStringList links;
    QStringList toasts;
    QStringList errors;
    QList<MarkdownExportFormat> exports;

    MarkdownEditorCallbacks callbacks()
    {
        return {
            [this](UnifiedMarkdownWebView &, MarkdownExportFormat format) { exports << format; },
            [this](const QString &text) { changed << text; },
            [this](const QString &href) { links << href; },
            [this](const QString &text) { toasts << text; },
            [this](const QString &text) { errors << text; },
        };
    }
};

class UnifiedMarkdownWebViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = test::makeTempDir();
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(m_dir + QStringLiteral("/logo.png"), "PNG"));
        m_url = QUrl::fromLocalFile(m_dir + QStringLiteral("/doc.md"));
    }

    void make(const QString &markdown, bool isInline = false, bool readonly = true)
    {
        m_values.documentURL = m_url;
        m_values.markdownText = markdown;
        m_values.isReadonly = readonly;
        m_values.isInline = isInline;
        m_values.reloadTrigger = QUuid::createUuid();
        m_values.copyRichTextTrigger = QUuid::createUuid();
        m_view = std::make_unique<UnifiedMarkdownWebView>(m_values, m_reports.callbacks());
        m_view->setPasteboard(&m_pasteboard);
        m_view->resize(900, 700);
        m_view->show();
        QSignalSpy ready(m_view.get(), &UnifiedMarkdownWebView::editorReady);
        ASSERT_TRUE(ready.wait(20000)) << m_reports.errors.join(QLatin1Char('\n')).toStdString();
    }

    QJsonValue call(const QString &body) { return test::callInView(*m_view, body); }

    QString m_dir;
    QUrl m_url;
    MarkdownEditorValues m_values;
    Reports m_reports;
    RecordingPasteboard m_pasteboard;
    std::unique_ptr<UnifiedMarkdownWebView> m_view;
};

TEST_F(UnifiedMarkdownWebViewTest, RendersTheDocumentWithLocalImages)
{
    make(QStringLiteral(
        "# Title\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n- [x] done\n- [ ] open\n\n```python\ndef f():\n    return 1\n```\n\n![logo](logo.png)\n"));
    EXPECT_EQ(call(QStringLiteral("return document.querySelector('#rendered h1').textContent")).toString(), QStringLiteral("Title"));
    EXPECT_EQ(call(QStringLiteral("return document.querySelectorAll('#rendered td').length")).toInt(), 2);
    EXPECT_EQ(call(QStringLiteral("return document.querySelectorAll('#rendered input[type=checkbox]').length")).toInt(), 2);
    EXPECT_GT(call(QStringLiteral("return document.querySelectorAll('#rendered pre .hljs-keyword').length")).toInt(), 0);
    ASSERT_TRUE(test::waitUntil(
        [&] { return call(QStringLiteral("const i = document.querySelector('#rendered img'); return i ? i.naturalWidth : 0")).toInt() == 40; }, 10000));
    EXPECT_TRUE(
        call(QStringLiteral("return document.querySelector('#rendered img').getAttribute('src')")).toString().startsWith(QStringLiteral("glim-local:")));
    EXPECT_TRUE(m_reports.errors.isEmpty());
}

TEST_F(UnifiedMarkdownWebViewTest, HostileMarkupRunsAndFetchesNothingInline)
{
    test::LoopbackServer server;
    const QString markdown = QStringLiteral("# Hostile\n\n<script>document.title = 'pwned-script'</script>\n\n"
                                            "<img src=\"nothing.png\" onerror=\"document.title = 'pwned-onerror'\">\n\n"
                                            "Inline <img src=x onerror=\"document.title='pwned-inline'\"> tag.\n\n"
                                            "![web](http://%1/badge.png)\n\n<iframe src=\"http://%1/frame\"></iframe>\n\n"
                                            "[script](run.sh) and [entry](evil.desktop)\n")
                                 .arg(server.origin());
    make(markdown, true);
    test::settle(1500);
    EXPECT_FALSE(call(QStringLiteral("return document.title")).toString().startsWith(QStringLiteral("pwned")));
    EXPECT_EQ(call(QStringLiteral("return document.querySelectorAll('#rendered script, #rendered iframe, #rendered [onerror]').length")).toInt(), 0);
    // Scripts of the page itself cannot reach the network either.
    call(QStringLiteral("try { await fetch('http://%1/fetch'); } catch (e) {} return true").arg(server.origin()));
    test::settle(500);
    EXPECT_EQ(server.connections(), 0) << server.requests().constData();

    call(QStringLiteral("document.querySelector('#rendered a[href=\"run.sh\"]').click(); return true"));
    call(QStringLiteral("document.querySelector('#rendered a[href=\"evil.desktop\"]').click(); return true"));
    ASSERT_TRUE(test::waitUntil([&] { return m_reports.links.size() == 2; }));
    EXPECT_EQ(m_reports.links, (QStringList { QStringLiteral("run.sh"), QStringLiteral("evil.desktop") }));
    EXPECT_EQ(m_view->page().url(), m_view->page().editorURL()) << "a click does not navigate";
}

TEST_F(UnifiedMarkdownWebViewTest, TheNormalViewLoadsWebImagesOnly)
{
    test::LoopbackServer server;
    make(QStringLiteral("![badge](http://%1/badge.png)\n").arg(server.origin()));
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().contains("GET /badge.png"); }, 10000));
    const int images = server.connections();
    call(QStringLiteral("try { await fetch('http://%1/fetch'); } catch (e) {} return true").arg(server.origin()));
    test::settle(500);
    EXPECT_FALSE(server.requests().contains("/fetch"));
    EXPECT_EQ(server.connections(), images);
}

TEST_F(UnifiedMarkdownWebViewTest, TheMainFrameStaysOnTheEditorPage)
{
    make(QStringLiteral("text\n"));
    const QUrl editor = m_view->page().editorURL();
    m_view->page().evaluateInPageWorld(QStringLiteral("location.href = 'file:///etc/hostname'"));
    test::settle(800);
    EXPECT_EQ(m_view->page().url(), editor);
    using Request = platform::IsolatedWebPage::NavigationRequest;
    EXPECT_TRUE(MarkdownEditorPage::allowsNavigation(editor, Request { editor, QWebEnginePage::NavigationTypeTyped, true, false }));
    EXPECT_FALSE(MarkdownEditorPage::allowsNavigation(editor, Request { editor, QWebEnginePage::NavigationTypeTyped, false, false }));
    EXPECT_FALSE(MarkdownEditorPage::allowsNavigation(
        editor, Request { QUrl(QStringLiteral("https://example.org/")), QWebEnginePage::NavigationTypeLinkClicked, true, true }));
}

TEST_F(UnifiedMarkdownWebViewTest, EditModeReportsTheWholeTextAfterTyping)
{
    make(QStringLiteral("# Draft\n"), false, false);
    call(QStringLiteral("const c = document.querySelector('.cm-content'); c.focus(); "
                        "window.getSelection().collapse(c.lastChild, c.lastChild.childNodes.length); return true"));
    QWidget *target = m_view->webView().focusProxy() ? m_view->webView().focusProxy() : &m_view->webView();
    QTest::keyClicks(target, QStringLiteral("more"));
    ASSERT_TRUE(test::waitUntil([&] { return !m_reports.changed.isEmpty(); }, 5000));
    EXPECT_TRUE(m_reports.changed.last().contains(QStringLiteral("more")));
    EXPECT_TRUE(m_reports.changed.last().startsWith(QStringLiteral("# Draft")));

    // Switching to read-only keeps the edited text and renders it.
    m_values.isReadonly = true;
    m_view->setValues(m_values);
    ASSERT_TRUE(test::waitUntil([&] { return call(QStringLiteral("return document.body.classList.contains('editing')")).toBool() == false; }, 5000));
}

// The extension's view: read-only, not inline, nothing kept. Typing reaches
// no editor and reports no text.
TEST_F(UnifiedMarkdownWebViewTest, TheReadOnlyEphemeralViewTakesNoTyping)
{
    m_values.ephemeral = true;
    make(QStringLiteral("# Preview\n\nShown as it is.\n"), false, true);
    const QString rendered = QStringLiteral("return document.querySelector('#rendered').textContent");
    const QString before = call(rendered).toString();
    EXPECT_EQ(call(QStringLiteral("return document.querySelector('#rendered h1').textContent")).toString(), QStringLiteral("Preview"));
    EXPECT_FALSE(call(QStringLiteral("return document.body.classList.contains('editing')")).toBool());

    // Put the caret wherever typing could land: an editor if one is there, else the text.
    call(QStringLiteral("const c = document.querySelector('.cm-content') || document.querySelector('#rendered p'); c.focus(); "
                        "window.getSelection().collapse(c.lastChild, c.lastChild.childNodes ? c.lastChild.childNodes.length : 0); return true"));
    QWidget *target = m_view->webView().focusProxy() ? m_view->webView().focusProxy() : &m_view->webView();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::keyClicks(target, QStringLiteral("typed"));
    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClick(target, Qt::Key_Return);
    test::settle(800);
    EXPECT_TRUE(m_reports.changed.isEmpty()) << m_reports.changed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(call(rendered).toString().toStdString(), before.toStdString());
    EXPECT_EQ(call(QStringLiteral("return document.querySelectorAll('.cm-content[contenteditable=true]').length")).toInt(), 0);
    EXPECT_TRUE(m_reports.errors.isEmpty()) << m_reports.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(UnifiedMarkdownWebViewTest, RichAndTableCopiesFillTheClipboard)
{
    make(QStringLiteral("# Copy me\n\n| a | b |\n|---|---|\n| 1 | 2 |\n"));
    m_values.copyRichTextTrigger = QUuid::createUuid();
    m_view->setValues(m_values);
    ASSERT_TRUE(test::waitUntil([&] { return !m_reports.toasts.isEmpty() || !m_reports.errors.isEmpty(); }));
    ASSERT_TRUE(m_reports.errors.isEmpty()) << m_reports.errors.join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(m_pasteboard.data);
    EXPECT_TRUE(m_pasteboard.data->data(QStringLiteral("text/html")).contains("<h1>Copy me</h1>"));
    EXPECT_FALSE(m_pasteboard.data->data(QStringLiteral("text/html")).contains("table-copy"));
    EXPECT_TRUE(m_pasteboard.data->text().contains(QStringLiteral("Copy me")));
    EXPECT_TRUE(m_pasteboard.data->data(QStringLiteral("text/rtf")).startsWith("{\\rtf"));

    m_reports.toasts.clear();
    call(QStringLiteral("document.querySelector('.table-copy').click(); return true"));
    ASSERT_TRUE(test::waitUntil([&] { return !m_reports.toasts.isEmpty(); }));
    EXPECT_EQ(m_pasteboard.data->data(QStringLiteral("text/tab-separated-values")), QByteArray("a\tb\n1\t2"));
    EXPECT_TRUE(m_pasteboard.data->data(QStringLiteral("text/html")).contains("<table>"));
}

// Script calls carry the text as data: no percent sign is read as a placeholder.
TEST_F(UnifiedMarkdownWebViewTest, PercentSignsReachThePageAsWritten)
{
    const QString line = QStringLiteral("Badge ?query=branch%3Amaster, %1, %2F, %% and %L1 stay as written.");
    const QString markdown = QStringLiteral("# %1 and %L1\n\n") + line + QStringLiteral("\n\n| %1 | %L1 |\n|---|---|\n| %2F | %% |\n| %3A | 100% |\n");
    make(markdown, false, false);
    EXPECT_EQ(call(QStringLiteral("return document.querySelector('#rendered h1').textContent")).toString(), QStringLiteral("%1 and %L1"));
    EXPECT_EQ(call(QStringLiteral("return document.querySelector('#rendered p').textContent")).toString(), line);
    EXPECT_EQ(call(QStringLiteral("return Array.from(document.querySelectorAll('#rendered th, #rendered td'), c => c.textContent).join('|')")).toString(),
        QStringLiteral("%1|%L1|%2F|%%|%3A|100%"));
    // Leaving edit mode reports the editor's text: the source, character for character.
    m_values.isReadonly = true;
    m_view->setValues(m_values);
    ASSERT_TRUE(test::waitUntil([&] { return !m_reports.changed.isEmpty(); }, 5000));
    EXPECT_EQ(m_reports.changed.last(), markdown);
    EXPECT_TRUE(m_reports.errors.isEmpty()) << m_reports.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(UnifiedMarkdownWebViewTest, AnEmptyTableCopyKeepsTheClipboard)
{
    make(QStringLiteral("text\n"));
    m_pasteboard.data = std::make_unique<QMimeData>();
    m_pasteboard.data->setText(QStringLiteral("kept"));
    call(QStringLiteral("window.__glimHost.then(h => h.post('glimCopyTable', {})); return true"));
    test::settle(500);
    ASSERT_TRUE(m_pasteboard.data);
    EXPECT_EQ(m_pasteboard.data->text(), QStringLiteral("kept"));
    EXPECT_EQ(m_pasteboard.clears, 0);
    EXPECT_TRUE(m_reports.toasts.isEmpty());
}

} // namespace
} // namespace tolvane

namespace tolvane {
namespace {

TEST(UnifiedMarkdownWebViewLifetimeTest, AViewReplacedBeforeItLoadsLeavesTheNextOneWorking)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    window.resize(600, 400);
    window.show();
    MarkdownEditorValues values;
    values.documentURL = QUrl::fromLocalFile(test::makeTempDir() + QStringLiteral("/a.md"));
    values.markdownText = QStringLiteral("# One\n");
    values.reloadTrigger = QUuid::createUuid();
    for (int i = 0; i < 3; ++i) {
        auto *first = new UnifiedMarkdownWebView(values, {});
        layout->addWidget(first);
        delete first;
    }
    auto *last = new UnifiedMarkdownWebView(values, {});
    layout->addWidget(last);
    QSignalSpy ready(last, &UnifiedMarkdownWebView::editorReady);
    EXPECT_TRUE(ready.wait(20000));

    // As the preview root retires a viewer: out of the stack, hidden, deleted later.
    auto *stack = new QStackedWidget;
    layout->addWidget(stack);
    QPointer<UnifiedMarkdownWebView> current;
    for (int i = 0; i < 6; ++i) {
        if (current) {
            stack->removeWidget(current);
            current->hide();
            current->deleteLater();
        }
        current = new UnifiedMarkdownWebView(values, {});
        stack->addWidget(current);
        stack->setCurrentWidget(current);
        QCoreApplication::processEvents();
    }
    QSignalSpy lastReady(current.data(), &UnifiedMarkdownWebView::editorReady);
    EXPECT_TRUE(lastReady.wait(20000));
}

// A view deleted while its page still owes it answers (the mount a ready
// spare starts at once, a rich copy) hears none of them, not even "destroyed";
// a view whose page still loads owes nothing and goes just as quietly.
TEST(UnifiedMarkdownWebViewLifetimeTest, AViewDeletedWithCallsPendingRunsNoneOfTheirCallbacks)
{
    MarkdownEditorPagePool &pool = MarkdownEditorPagePool::shared();
    MarkdownEditorValues values;
    values.documentURL = QUrl::fromLocalFile(test::makeTempDir() + QStringLiteral("/a.md"));
    values.markdownText = QStringLiteral("# One\n\nSome text.\n");
    values.reloadTrigger = QUuid::createUuid();
    values.copyRichTextTrigger = QUuid::createUuid();
    const struct
    {
        const char *name;
        bool readySpare;
        bool copy;
    } rows[] = {
        { "ready spare, mount pending", true, false },
        { "ready spare, mount and copy pending", true, true },
        { "page still loading", false, false },
        { "page still loading, copy pending", false, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.readySpare) {
            pool.refill();
            ASSERT_TRUE(test::waitUntil([&] { return pool.hasReadySpare(); }, 20000));
        } else {
            delete pool.take(nullptr, nullptr);
        }
        Reports reports;
        auto *view = new UnifiedMarkdownWebView(values, reports.callbacks());
        view->resize(600, 400);
        view->show();
        EXPECT_EQ(view->adoptedSparePage(), row.readySpare);
        if (row.copy) {
            values.copyRichTextTrigger = QUuid::createUuid();
            view->setValues(values);
        }
        delete view;
        test::settle(600);
        EXPECT_TRUE(reports.errors.isEmpty()) << reports.errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(reports.toasts.isEmpty());
        EXPECT_TRUE(reports.changed.isEmpty());
    }
}

} // namespace
} // namespace tolvane
