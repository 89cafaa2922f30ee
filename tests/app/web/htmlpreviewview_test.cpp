/*
 * Checks how an HTML preview frames its page for a device width, and how the source listing, the
 * editor and an export take the page's place or block it. The first test covers the frame
 * arithmetic alone; the others open a temporary page in a document session and build a view on
 * that session's document. Changes are made on the session or its document, and the results are
 * read from the view, the viewport, the pixels or the page's JavaScript. The session must have
 * opened its document before the view is made, and the view goes before the session is reset.
 */
#include "app/web/htmlpreviewview.h"

#include "app/session/documentsession.h"
#include "app/web/htmldocument.h"
#include "app/web/htmlhighlightedsource.h"
#include "app/web/htmlsourceeditor.h"
#include "app/web/htmlviewport.h"
#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/platform/web/webtestsupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <optional>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
}

namespace tolvane {
namespace {

TEST(HTMLPageFrameTest, FramesTheDeviceWhenItFits)
{
    struct Row
    {
        const char *name;
        HTMLViewportMode mode;
        int available;
        HTMLPageFrame expected;
    };
    // A tablet is framed as soon as its 768 points fit, while desktop needs more than its 1280:
    // exactly 1280 stays unframed. An unframed page takes the whole available width, as 767 does
    // in the second row. Desktop keeps corner radius 0 even when framed.
    const Row rows[] = {
        { "tablet exactly fits", HTMLViewportMode::tablet, 768, { true, 14, 768, 1 } },
        { "tablet one short", HTMLViewportMode::tablet, 767, { false, 0, 767, 0 } },
        { "tablet with room", HTMLViewportMode::tablet, 1000, { true, 14, 768, 1 } },
        { "phone with room", HTMLViewportMode::mobile, 391, { true, 14, 390, 1 } },
        { "phone narrow", HTMLViewportMode::mobile, 300, { false, 0, 300, 0 } },
        { "desktop exactly 1280 is not framed", HTMLViewportMode::desktop, 1280, { false, 0, 1280, 0 } },
        { "desktop 1281: framed, square corners", HTMLViewportMode::desktop, 1281, { true, 0, 1280, 1 } },
        { "desktop narrow", HTMLViewportMode::desktop, 900, { false, 0, 900, 0 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HTMLPageFrame::compute(row.mode, row.available), row.expected);
    }
    // 14 points of padding above and below, centred.
    EXPECT_EQ(HTMLPageFrame::compute(HTMLViewportMode::mobile, 500).pageRect(QSize(500, 600)), QRect(55, 14, 390, 572));
    // Without a frame there is no padding either, so the page fills the pane. The framed page
    // above starts at (500 - 390) / 2 = 55 and is 600 - 2 * 14 = 572 high.
    EXPECT_EQ(HTMLPageFrame::compute(HTMLViewportMode::tablet, 767).pageRect(QSize(767, 600)), QRect(0, 0, 767, 600));
}

class HTMLPreviewViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installTranslations(*QCoreApplication::instance());
        const QString dir = test::makeTempDir();
        // The button spans the full width and is 400 pixels high, so a click in the middle of the
        // pane at a height of 200 lands on it. Its handler sets the window.clicked value that
        // pageClicked() reads.
        m_url = test::writeFile(dir + QStringLiteral("/page.html"),
            "<!doctype html>\n<!-- demo -->\n<body style='margin:0;font:16px sans-serif'>\n<h1 style='margin:8px'>Caf\xc3\xa9 &amp; page</h1>\n"
            "<button id=b onclick='window.clicked=1' style='width:100%;height:400px'>b</button>\n");
        m_session = std::make_unique<DocumentSession>(*m_analytics.service);
        m_session->open(m_url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        // The view is built on this document, so setup ends here if the session did not open the
        // file as HTML.
        ASSERT_NE(m_session->htmlDocument(), nullptr);
        m_view = std::make_unique<HTMLPreviewView>(m_session->htmlDocument(), *m_session);
        m_view->resize(1000, 600);
        m_view->show();
        // Loading goes on after show() returns; clicks and scripts need the finished page.
        ASSERT_TRUE(test::waitUntil([&] { return m_session->htmlDocument()->isReady(); }, 15000));
    }

    void TearDown() override
    {
        // The view was given the document and the session, so it is destroyed before resetState()
        // runs on the session.
        m_view.reset();
        m_session->resetState();
    }

    bool pageClicked()
    {
        bool done = false;
        bool clicked = false;
        // The strict comparison gives false while window.clicked is still undefined, so a page
        // that got no click answers with a proper boolean.
        m_session->htmlDocument()->viewport().page().runJavaScript(QStringLiteral("window.clicked === 1"), [&](const QVariant &value) {
            clicked = value.toBool();
            done = true;
        });
        EXPECT_TRUE(test::waitUntil([&] { return done; }, 10000));
        return clicked;
    }

    void clickPage()
    {
        // Takes whichever child widget lies at that point, so the click goes where a user's click
        // would: to the page, or to something that covers it. Sending it straight to the web view
        // would bypass a cover.
        QWidget *target = m_view->webPane().childAt(m_view->webPane().width() / 2, 200);
        ASSERT_NE(target, nullptr);
        // The mouse event needs coordinates of the target widget, not of the pane.
        const QPoint at = target->mapFrom(&m_view->webPane(), QPoint(m_view->webPane().width() / 2, 200));
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        // The page handles input asynchronously, so its handler needs time to run before
        // pageClicked() asks.
        test::settle(300);
    }

    // The session is built on the analytics service and the view on the session. Members are
    // destroyed in reverse order of declaration, so keep these in this order.
    test::SessionAnalytics m_analytics;
    QUrl m_url;
    std::unique_ptr<DocumentSession> m_session;
    std::unique_ptr<HTMLPreviewView> m_view;
};

TEST_F(HTMLPreviewViewTest, FramesThePageForTheMode)
{
    HTMLViewport &viewport = m_session->htmlDocument()->viewport();
    // The window's 1000 points are fewer than desktop's 1280, so there is no frame. For the tablet
    // below, x is (1000 - 768) / 2 = 116 and the height is 600 - 28 = 572. The geometry is read
    // right after the mode is set, so the view must lay itself out within that call.
    EXPECT_EQ(viewport.geometry(), QRect(0, 0, 1000, 600)) << "desktop in a narrower window: edge to edge";
    m_session->setHtmlViewportMode(HTMLViewportMode::tablet);
    EXPECT_EQ(viewport.geometry(), QRect(116, 14, 768, 572));
    EXPECT_EQ(viewport.targetWidth(), 768);
    EXPECT_FALSE(viewport.mask().isEmpty());
    EXPECT_FALSE(viewport.mask().contains(QPoint(0, 0))) << "rounded corner";
    m_session->setHtmlViewportMode(HTMLViewportMode::desktop);
    // Back on desktop the mask has to be removed, or the rounded corners would still cut into the
    // page that now fills the pane.
    EXPECT_TRUE(viewport.mask().isEmpty());
}

TEST_F(HTMLPreviewViewTest, SourceLayerGivesWayToTheEditor)
{
    m_session->setHtmlShowingSource(true);
    ASSERT_NE(m_view->listing(), nullptr);
    EXPECT_TRUE(m_view->webPane().isBlocked());
    // Starting to edit also switches the source display off, so the listing and the editor don't
    // exist together. Ending the edit does not bring the listing back: the session's flag was
    // cleared, not just overruled.
    m_session->setEditing(true);
    EXPECT_FALSE(m_session->htmlShowingSource());
    EXPECT_EQ(m_view->listing(), nullptr);
    ASSERT_NE(m_view->editor(), nullptr);
    EXPECT_GE(m_view->editor()->width(), HTMLPreviewView::editorMinimumWidth);
    m_session->setEditing(false);
    EXPECT_EQ(m_view->editor(), nullptr);
    EXPECT_EQ(m_view->listing(), nullptr);
    EXPECT_FALSE(m_session->htmlShowingSource());
    EXPECT_FALSE(m_view->webPane().isBlocked());
}

TEST_F(HTMLPreviewViewTest, TypingMarksTheSessionDirtyUntilTheTextMatchesAgain)
{
    m_session->setEditing(true);
    ASSERT_NE(m_view->editor(), nullptr);
    CodeView &code = m_view->editor()->codeView();
    EXPECT_EQ(m_view->editor()->text(), m_session->htmlDocument()->source());
    // The cursor moves to the end so that Backspace removes exactly the x typed before it.
    QTextCursor cursor = code.textCursor();
    cursor.movePosition(QTextCursor::End);
    code.setTextCursor(cursor);
    code.setFocus();
    QTest::keyClicks(&code, QStringLiteral("x"));
    EXPECT_TRUE(m_session->hasUnsavedChanges());
    QTest::keyClick(&code, Qt::Key_Backspace);
    // The text equals the document's source again, so the session is clean even though two edits
    // were made. The dirty state depends on the text, not on whether something was typed.
    EXPECT_FALSE(m_session->hasUnsavedChanges());
}

TEST_F(HTMLPreviewViewTest, BlockedPageTakesNoClicks)
{
    // An export blocks the page. The second click, after the export has ended, must arrive; it
    // shows that the first one failed because of the block and not because it missed the button.
    m_session->htmlDocument()->setExporting(true);
    clickPage();
    EXPECT_FALSE(pageClicked());
    m_session->htmlDocument()->setExporting(false);
    clickPage();
    EXPECT_TRUE(pageClicked());
}

// The source layer covers the page in the page colour: nothing of a bright
// red page shows through it, in light and dark.
TEST(HTMLPreviewSourceLayerTest, CoversThePageInThePageColour)
{
    installTranslations(*QCoreApplication::instance());
    test::SessionAnalytics analytics;
    // Text and background are the same red, and the content is larger than the 700 by 500 view, so
    // the page fills the view with red and a gap in the covering layer would show up.
    const QUrl url = test::writeFile(test::makeTempDir() + QStringLiteral("/red.html"),
        "<!doctype html><body style='margin:0;background:#FF0000;color:#FF0000;font:40px sans-serif'>"
        "<div style='height:2000px;width:3000px'>red page</div></body>");
    const std::pair<platform::Appearance::Mode, QColor> modes[] = {
        { platform::Appearance::Mode::light, QColor(0xFF, 0xFF, 0xFF) },
        { platform::Appearance::Mode::dark, QColor(0x11, 0x11, 0x13) },
    };
    for (const auto &[mode, pageColour] : modes) {
        SCOPED_TRACE(mode == platform::Appearance::Mode::dark ? "dark" : "light");
        // The appearance is shared by the whole process. It is set before the session and the view
        // are made, so both start out in the mode under test.
        platform::Appearance::shared().setMode(mode);
        DocumentSession session(*analytics.service);
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        ASSERT_NE(session.htmlDocument(), nullptr);
        {
            // The inner block ends the view's life before resetState() is called on its session,
            // the same order as in the fixture's TearDown().
            HTMLPreviewView view(session.htmlDocument(), session);
            view.resize(700, 500);
            view.show();
            ASSERT_TRUE(test::waitUntil([&] { return session.htmlDocument()->isReady(); }, 15000));
            test::settle(300);
            const auto redPixels = [](const QImage &image) {
                int red = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QColor c = image.pixelColor(x, y);
                        // Adds 1 for a pixel that is close to pure red, which allows for slight
                        // colour shifts. White is not counted because its green and blue are high.
                        red += c.red() > 230 && c.green() < 40 && c.blue() < 40;
                    }
                return red;
            };
            // Proves that the grab captures the page's red at all; without this, zero red pixels
            // later on would mean nothing.
            ASSERT_GT(redPixels(view.grab().toImage()), 1000) << "the page itself shows";
            session.setHtmlShowingSource(true);
            ASSERT_NE(view.listing(), nullptr);
            // The listing exists as soon as the session's flag is set, so the spy can be attached
            // before the event loop runs and the rendering arrives.
            QSignalSpy rendered(view.listing(), &HTMLHighlightedSource::rendered);
            ASSERT_TRUE(rendered.wait(15000));
            test::settle(500);
            const QImage image = view.grab().toImage();
            // Saves the grab when the variable names a folder; the checks below don't depend on
            // it.
            if (const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR"); !target.isEmpty())
                image.save(QStringLiteral("%1/html-source-%2.png").arg(target, mode == platform::Appearance::Mode::dark ? QStringLiteral("dark") : QStringLiteral("light")));
            EXPECT_EQ(redPixels(image), 0);
            // Samples the middle, 40 pixels above the bottom edge, where the short source leaves
            // just the background.
            EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 40), pageColour);
            // A grab paints the widgets in their order; on screen a web view
            // with a clear background is drawn above its siblings, so the
            // listing's own page must be opaque.
            EXPECT_EQ(view.listing()->webView().page()->backgroundColor(), pageColour);
            // An empty optional means that no answer has come yet, so it serves as both result and
            // done flag.
            std::optional<QVariant> background;
            view.listing()->webView().page()->runJavaScript(
                QStringLiteral("getComputedStyle(document.documentElement).backgroundColor"), [&](const QVariant &value) { background = value; });
            ASSERT_TRUE(test::waitUntil([&] { return background.has_value(); }, 10000));
            // Computed styles write an opaque colour as rgb() with decimal numbers: the dark 0x11,
            // 0x11, 0x13 reads "rgb(17, 17, 19)". A transparent root would read as rgba() and fail
            // here.
            EXPECT_EQ(background->toString(), QStringLiteral("rgb(%1, %2, %3)").arg(pageColour.red()).arg(pageColour.green()).arg(pageColour.blue()));
        }
        session.resetState();
    }
    // Puts the shared appearance back to light, so that later tests in the same process don't run
    // in dark mode.
    platform::Appearance::shared().setMode(platform::Appearance::Mode::light);
}

} // namespace
} // namespace tolvane
