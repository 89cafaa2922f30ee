// A web view in a real window on Xvfb, whose OpenGL is Mesa's llvmpipe, run by
// tests/support/desktop-session.sh (label "desktop"), set up as the
// application sets up its engine: the view draws with Qt Quick's software
// renderer, its window stays a raster window, and the page reaches the screen;
// a video frame becomes a picture. Without a graphics device neither loads the
// OpenGL driver.

#include "platform/web/isolatedwebpage.h"
#include "platform/web/webenginesharecontext.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngineAsTheApplication();
}

namespace tolvane::platform {
namespace {

const QColor pageColour(0x33, 0x66, 0xcc);

// The files this process has mapped.
QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

bool hasGraphicsDevice()
{
    return !QDir(QStringLiteral("/dev/dri")).isEmpty() || QFileInfo::exists(QStringLiteral("/dev/nvidiactl"));
}

TEST(WebViewGraphicsDesktop, AViewOverASoftwareRasterizerDrawsWithoutOpenGL)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/support/desktop-session.sh";
    std::unique_ptr<QWebEngineProfile> profile = IsolatedWebPage::makeIsolatedProfile();
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new QWebEngineView(&window);
    auto *page = new IsolatedWebPage(profile.get(), view);
    view->setPage(page);
    layout->addWidget(view);
    window.resize(400, 300);
    window.show();
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    page->load(page->publishLocalPage(QByteArrayLiteral("<!doctype html><body style=\"margin:0;background:#3366cc\"></body>"), QStringLiteral("page.html")));
    ASSERT_TRUE(loaded.wait(30000));
    ASSERT_TRUE(loaded.first().first().toBool());

    // What the X server shows at the window's centre.
    const auto onScreen = [&window] {
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        return shot.isNull() ? QColor() : shot.pixelColor(shot.rect().center());
    };
    EXPECT_TRUE(test::waitUntil([&] { return onScreen() == pageColour; }, 20000)) << qPrintable(onScreen().name());

    auto *quick = qobject_cast<QQuickWidget *>(view->focusProxy());
    ASSERT_NE(quick, nullptr);
    ASSERT_NE(quick->quickWindow()->rendererInterface(), nullptr);
    EXPECT_EQ(quick->quickWindow()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    // A window with a view drawn through OpenGL is flushed through OpenGL too.
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
    // Without a graphics device nothing asked the OpenGL driver (nor loaded the compiler it brings).
    if (!hasGraphicsDevice()) {
        const QByteArray maps = mappedFiles();
        EXPECT_FALSE(maps.contains("_dri.so")) << "an OpenGL driver was loaded";
        EXPECT_FALSE(maps.contains("libLLVM")) << "the driver's compiler was loaded";
    }
    delete view;
}

// A player's frame made into a picture on a thread of its own, as the media
// thread does: right colours, and without a graphics device no OpenGL driver.
TEST(WebViewGraphicsDesktop, AVideoFrameBecomesAPictureWithoutOpenGL)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/support/desktop-session.sh";
    // Planar 4:2:0 of a flat BT.601 red (Y 81, U 90, V 240, limited range).
    QVideoFrameFormat format(QSize(64, 48), QVideoFrameFormat::Format_YUV420P);
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    format.setColorRange(QVideoFrameFormat::ColorRange_Video);
    QVideoFrame frame(format);
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    const uchar values[3] = { 81, 90, 240 };
    for (int plane = 0; plane < 3; ++plane)
        std::memset(frame.bits(plane), values[plane], std::size_t(frame.mappedBytes(plane)));
    frame.unmap();

    QImage picture;
    std::thread converter([&] { picture = frame.toImage(); });
    converter.join();
    ASSERT_EQ(picture.size(), QSize(64, 48));
    const QColor centre = picture.pixelColor(32, 24);
    EXPECT_GT(centre.red(), 230) << qPrintable(centre.name());
    EXPECT_LT(centre.green(), 25) << qPrintable(centre.name());
    EXPECT_LT(centre.blue(), 25) << qPrintable(centre.name());
    if (!hasGraphicsDevice()) {
        const QByteArray maps = mappedFiles();
        EXPECT_FALSE(maps.contains("_dri.so")) << "an OpenGL driver was loaded";
        EXPECT_FALSE(maps.contains("libLLVM")) << "the driver's compiler was loaded";
    }
}

} // namespace
} // namespace tolvane::platform
