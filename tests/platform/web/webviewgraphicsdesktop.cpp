// A web view in a real window on Xvfb, whose OpenGL is Mesa's llvmpipe, run by
// tests/support/desktop-session.sh (label "desktop"), set up as the
// application sets up its engine: the view draws with Qt Quick's software
// renderer, its window stays a raster window, and the page reaches the screen.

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
#include <QScreen>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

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
    if (QDir(QStringLiteral("/dev/dri")).isEmpty() && !QFileInfo::exists(QStringLiteral("/dev/nvidiactl"))) {
        const QByteArray maps = mappedFiles();
        EXPECT_FALSE(maps.contains("_dri.so")) << "an OpenGL driver was loaded";
        EXPECT_FALSE(maps.contains("libLLVM")) << "the driver's compiler was loaded";
    }
    delete view;
}

} // namespace
} // namespace tolvane::platform
