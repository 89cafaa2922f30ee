// A panel and a window that move between a Markdown file and other files, as
// the arrow keys do in the file manager: each move retires the Markdown viewer,
// often while its page still loads or still owes it the mount.

#include "app/markdown/markdownpreviewview.h"
#include "app/preview/filepreviewcontent.h"
#include "app/preview/previewrootview.h"
#include "app/session/documentsession.h"
#include "shared-views/web/markdowneditorpage.h"
#include "shared-views/web/markdowneditorpagepool.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/platform/web/webtestsupport.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

namespace tolvane {
namespace {

// When the view leaves the Markdown file.
enum class Leave {
    // Once the pool's ready spare has been taken: the mount is under way.
    withMountPending,
    // At once, with a page of its own that still loads.
    whileLoading,
    // After the document showed, with a page of its own.
    afterShowing,
};

class MarkdownViewSwitchingTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        const QString dir = test::makeTempDir();
        m_markdown = test::writeFile(dir + QStringLiteral("/README.md"), "# Read me\n\nSome text and a [link](https://example.org).\n");
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(dir + QStringLiteral("/photo.png")));
        m_image = QUrl::fromLocalFile(dir + QStringLiteral("/photo.png"));
        m_text = test::writeFile(dir + QStringLiteral("/notes.txt"), "plain text\n");

        PreviewRootServices services;
        services.reveal = [](const QUrl &) {};
        services.addRecentFile = [](const QUrl &) {};
        services.analytics = m_analytics.service.get();
        m_root = std::make_unique<PreviewRootView>(
            m_session, GetParam(), [] {}, [](std::optional<SettingsTab>) {}, nullptr, nullptr, services);
        m_root->resize(880, 640);
        m_root->show();
    }

    void open(const QUrl &url)
    {
        m_session.open(url, AnalyticsPreviewSource::osOpen, m_root->isQuickGlimPanel() ? AnalyticsSurface::panel : AnalyticsSurface::window);
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }

    MarkdownPreviewView *markdownView() const { return m_root->router() ? qobject_cast<MarkdownPreviewView *>(m_root->router()->viewer()) : nullptr; }

    QUrl m_markdown;
    QUrl m_image;
    QUrl m_text;
    test::ScriptedDialogs m_dialogs;
    test::SessionAnalytics m_analytics;
    DocumentSession m_session { *m_analytics.service };
    std::unique_ptr<PreviewRootView> m_root;
};

TEST_P(MarkdownViewSwitchingTest, LeavingMarkdownAtAnyMomentKeepsTheProcessAndReportsNothing)
{
    MarkdownEditorPagePool &pool = MarkdownEditorPagePool::shared();
    const Leave moments[] = { Leave::withMountPending, Leave::whileLoading, Leave::afterShowing };
    for (int round = 0; round < 12; ++round) {
        const Leave leave = moments[round % 3];
        SCOPED_TRACE(round);
        if (leave == Leave::withMountPending) {
            pool.refill();
            ASSERT_TRUE(test::waitUntil([&] { return pool.hasReadySpare(); }, 20000));
        } else {
            // A page of its own, which reports ready only after this test listens.
            delete pool.take(nullptr, nullptr);
        }
        open(m_markdown);
        MarkdownPreviewView *view = markdownView();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->webView(), nullptr);
        if (leave == Leave::afterShowing) {
            QSignalSpy ready(view->webView(), &UnifiedMarkdownWebView::editorReady);
            ASSERT_TRUE(ready.wait(20000));
        }
        open(round % 2 ? m_image : m_text);
        test::settle(100);
    }
    test::settle(500);
    EXPECT_EQ(m_session.errorMessage(), std::nullopt);

    // The viewer that comes next still shows its document.
    delete pool.take(nullptr, nullptr);
    open(m_markdown);
    ASSERT_NE(markdownView(), nullptr);
    QSignalSpy ready(markdownView()->webView(), &UnifiedMarkdownWebView::editorReady);
    EXPECT_TRUE(ready.wait(20000));
    EXPECT_EQ(m_session.errorMessage(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Hosts, MarkdownViewSwitchingTest, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? std::string("panel") : std::string("window"); });

} // namespace
} // namespace tolvane
