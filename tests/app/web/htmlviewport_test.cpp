/*
 * Checks how a page is laid out at a device's width inside a pane of another width, by choosing a
 * view size and a zoom. The first test covers the arithmetic alone; the others load a page from a
 * temporary folder into a real viewport and change its size or target width. Widget geometry and
 * zoom are checked at once, while what the page itself sees is asked through JavaScript and
 * polled, because the new size reaches it later. During a capture the layout is frozen, and the
 * latest size and target apply once it ends.
 */
#include "app/web/htmlviewport.h"

#include "platform/web/isolatedwebpage.h"
#include "tests/platform/web/webtestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QWebEngineView>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
}

namespace tolvane {
namespace {

TEST(HTMLViewportLayoutTest, ScalesThePageIntoTheWidth)
{
    struct Row
    {
        const char *name;
        double width;
        double target;
        std::optional<HTMLViewportLayout> expected;
    };
    // The zoom is width / target, held between 0.25 and 1: 1000 / 1280 gives 0.78125, while 1500
    // stays at 1. The width is rounded down, but the view gets no narrower than a quarter of the
    // target: 1280 / 4 = 320, and 390 / 4 = 97.5 is rounded up to 98. Under one point there is no
    // layout.
    const Row rows[] = {
        { "narrower than the page", 1000, 1280, HTMLViewportLayout { 1000, 600, 1000.0 / 1280 } },
        { "wider than the page", 1500, 1280, HTMLViewportLayout { 1500, 600, 1 } },
        { "fraction rounded down", 799.6, 768, HTMLViewportLayout { 799, 600, 1 } },
        { "phone", 195, 390, HTMLViewportLayout { 195, 600, 0.5 } },
        { "at the smallest zoom", 320, 1280, HTMLViewportLayout { 320, 600, 0.25 } },
        { "below the smallest zoom the view stays wider", 100, 1280, HTMLViewportLayout { 320, 600, 0.25 } },
        { "one point", 1, 390, HTMLViewportLayout { 98, 600, 0.25 } },
        { "under one point", 0.5, 1280, std::nullopt },
        { "zero", 0, 1280, std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HTMLViewportLayout::compute(row.width, 600, row.target), row.expected);
    }
}

class HTMLViewportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString dir = test::makeTempDir();
        m_url = test::writeFile(dir + QStringLiteral("/page.html"), "<!doctype html><body style='margin:0'>page");
        // The content rules are set before the load, and they are made for the folder in which the
        // page lies.
        m_viewport.page().setContentRules(
            std::make_shared<const platform::LocalContentRules>(platform::LocalContentRules::forRoot(QUrl::fromLocalFile(dir + QLatin1Char('/')), false)));
        m_viewport.resize(1000, 500);
        m_viewport.show();
        // The spy is attached before load(), so that it can't miss the signal.
        QSignalSpy finished(&m_viewport.page(), &QWebEnginePage::loadFinished);
        m_viewport.page().load(m_url);
        ASSERT_TRUE(finished.wait(15000));
    }

    QVariant evaluate(const QString &expression)
    {
        // The result arrives by callback. If none comes within 10 seconds, an invalid QVariant is
        // returned, which toInt() turns into 0 and toBool() into false.
        std::optional<QVariant> result;
        m_viewport.page().evaluateInPage(expression, [&](const QVariant &v) { result = v; });
        test::waitUntil([&] { return result.has_value(); }, 10000);
        return result.value_or(QVariant());
    }

    // innerWidth once the page has seen the latest size.
    int pageWidth(int expected)
    {
        int width = -1;
        // Asks again until the width is right or 5 seconds have passed. It returns the last width
        // seen, so a failing expectation prints what the page really had.
        test::waitUntil([&] { return (width = evaluate(QStringLiteral("innerWidth")).toInt()) == expected; }, 5000);
        return width;
    }

    QUrl m_url;
    HTMLViewport m_viewport;
};

TEST_F(HTMLViewportTest, PageSeesTheModeWidth)
{
    for (const double target : { 1280.0, 768.0, 390.0 }) {
        SCOPED_TRACE(target);
        m_viewport.setTargetWidth(target);
        // At 1000 points a 1280 target is zoomed to 0.78125, and the page sees 1000 / 0.78125 =
        // 1280. The targets 768 and 390 fit without shrinking, so there the page sees the full
        // 1000.
        const HTMLViewportLayout expected = *HTMLViewportLayout::compute(1000, 500, target);
        EXPECT_EQ(m_viewport.webView().geometry(), QRect(0, 0, expected.width, 500));
        EXPECT_DOUBLE_EQ(m_viewport.page().zoomFactor(), expected.zoom);
        EXPECT_EQ(pageWidth(target < 1000 ? 1000 : static_cast<int>(target)), target < 1000 ? 1000 : static_cast<int>(target));
    }
    // A phone page in a narrow pane answers the phone's media queries.
    m_viewport.setTargetWidth(390);
    // 300 is less than 390, so the zoom drops to 300 / 390 and the page still lays itself out 390
    // wide. That is why a query for at most 400 pixels matches.
    m_viewport.resize(300, 500);
    EXPECT_EQ(pageWidth(390), 390);
    EXPECT_TRUE(evaluate(QStringLiteral("matchMedia('(max-width: 400px)').matches")).toBool());
}

// A page as wide as the mode in a narrower window shows its whole width, also
// when it is tall enough for a scroll bar: the bar takes no layout width.
TEST_F(HTMLViewportTest, TheWholePageWidthStaysVisible)
{
    // The second page goes into the same folder as the first, since the content rules from SetUp()
    // were made for that folder.
    const QString dir = QFileInfo(m_url.toLocalFile()).absolutePath();
    const QUrl wide = test::writeFile(dir + QStringLiteral("/wide.html"),
        "<!doctype html><body style='margin:0'><div style='width:1280px;height:3000px;"
        "background:linear-gradient(to right, #FFFFFF 1240px, #0000FF 1240px)'></div>");
    QSignalSpy finished(&m_viewport.page(), &QWebEnginePage::loadFinished);
    m_viewport.page().load(wide);
    ASSERT_TRUE(finished.wait(15000));
    m_viewport.setTargetWidth(1280);
    m_viewport.resize(500, 400);
    test::settle(500);
    // clientWidth leaves out a scroll bar that takes up space, so 1280 here means the bar takes
    // none. The next check makes sure that nothing sticks out sideways.
    EXPECT_GE(evaluate(QStringLiteral("document.documentElement.clientWidth")).toInt(), 1280);
    EXPECT_LE(evaluate(QStringLiteral("document.documentElement.scrollWidth - document.documentElement.clientWidth")).toInt(), 0);
    const QImage image = m_viewport.grab().toImage();
    if (const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR"); !target.isEmpty())
        image.save(target + QStringLiteral("/html-wide-500.png"));
    int blue = 0;
    for (int x = 0; x < image.width(); ++x) {
        // Counts the blue pixels along one row of the image. The blue stripe is the rightmost 40
        // pixels of the page, so it can only be seen if the right edge is visible. White is ruled
        // out by its high red and green.
        const QColor c = image.pixelColor(x, 300);
        blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
    }
    // 40 of 1280 CSS pixels at 500/1280: about 15 pixels.
    EXPECT_GE(blue, 12);
}

TEST_F(HTMLViewportTest, NarrowWindowKeepsTheLayoutWidth)
{
    m_viewport.setTargetWidth(1280);
    // 200 / 1280 would be below the smallest zoom, so the view stays 320 wide and reaches past the
    // window. At 0.25 the page still sees 320 / 0.25 = 1280.
    m_viewport.resize(200, 500);
    EXPECT_EQ(m_viewport.webView().width(), 320);
    EXPECT_DOUBLE_EQ(m_viewport.page().zoomFactor(), 0.25);
    EXPECT_EQ(pageWidth(1280), 1280);
}

TEST_F(HTMLViewportTest, CaptureFreezesFrameAndZoom)
{
    m_viewport.setTargetWidth(1280);
    const QRect frame = m_viewport.webView().geometry();
    // From here on neither the new size nor the new target may move the view or change the zoom,
    // or the page would lay itself out again in the middle of a capture.
    m_viewport.setCapturing(true);
    m_viewport.resize(640, 500);
    m_viewport.setTargetWidth(390);
    EXPECT_EQ(m_viewport.webView().geometry(), frame);
    EXPECT_DOUBLE_EQ(m_viewport.page().zoomFactor(), 1000.0 / 1280);
    // Ending the capture applies both held changes without another resize: 640 points for a 390
    // target gives the full width at zoom 1.
    m_viewport.setCapturing(false);
    EXPECT_EQ(m_viewport.webView().geometry(), QRect(0, 0, 640, 500));
    EXPECT_DOUBLE_EQ(m_viewport.page().zoomFactor(), 1);
}

TEST_F(HTMLViewportTest, BackdropShowsThroughAClearPage)
{
    m_viewport.setBackdrop(QColor(Qt::red));
    test::settle(300);
    const QImage image = m_viewport.grab().toImage();
    // The page sets no background of its own, and this point lies far from the word in its top
    // left corner, so the backdrop's red must come through unchanged.
    EXPECT_EQ(image.pixelColor(900, 400), QColor(Qt::red));
}

} // namespace
} // namespace tolvane
