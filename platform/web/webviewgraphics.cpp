#include "platform/web/webviewgraphics.h"

#include "platform/platformlogging.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <array>
#include <utility>

namespace tolvane::platform {

namespace {

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcWebGraphics, "WebGraphics")

// Mesa's gallium rasterisers (also under zink on lavapipe), its old classic
// one, and Google's.
constexpr std::array<const char *, 4> softwareRasterizers { "llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader" };

// The renderer of a context like the one the engine shares, or nothing when
// none can be made current.
QByteArray openGLRenderer()
{
    QOpenGLContext context;
    if (const QOpenGLContext *shared = QOpenGLContext::globalShareContext(); shared && shared->isValid()) {
        context.setFormat(shared->format());
        context.setScreen(shared->screen());
    }
    if (!context.create())
        return {};
    QOffscreenSurface surface(context.screen());
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const GLubyte *name = context.functions()->glGetString(GL_RENDERER);
    const QByteArray renderer = name ? QByteArray(reinterpret_cast<const char *>(name)) : QByteArray();
    context.doneCurrent();
    return renderer;
}

// Whether a driver could draw on a graphics processor here: a DRM device
// (Mesa's drivers and the like) or NVIDIA's own. Without one, OpenGL can only
// rasterise on the processor.
bool hasGraphicsDevice()
{
    if (!QDir(QStringLiteral("/dev/dri")).entryList({ QStringLiteral("renderD*"), QStringLiteral("card*") }, QDir::System).isEmpty())
        return true;
    return QFileInfo::exists(QStringLiteral("/dev/nvidiactl"));
}

} // namespace

bool isSoftwareRasterizer(QByteArrayView glRenderer)
{
    const QByteArray name = glRenderer.toByteArray().toLower();
    for (const char *rasterizer : softwareRasterizers) {
        if (name.contains(QByteArray(rasterizer).toLower()))
            return true;
    }
    return false;
}

void chooseWebViewGraphics()
{
    static bool chosen = false;
    if (std::exchange(chosen, true))
        return;
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QMLSCENE_DEVICE") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    // Without a graphics device the answer is known without loading the
    // OpenGL driver (and the compiler a software rasteriser brings along).
    const bool forcedSoftware = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
    QByteArray renderer;
    if (forcedSoftware || !hasGraphicsDevice()) {
        renderer = forcedSoftware ? QByteArrayLiteral("LIBGL_ALWAYS_SOFTWARE") : QByteArrayLiteral("no graphics device");
    } else {
        // Without OpenGL at all Qt Quick falls back to its software renderer by itself.
        renderer = openGLRenderer();
        if (!isSoftwareRasterizer(renderer))
            return;
    }
    // Drawing on the processor through OpenGL only adds a context per view
    // and window, and shader compiles on the GUI thread.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qCInfo(lcWebGraphics) << "web views draw with Qt Quick's software renderer over" << renderer;
}

void avoidOpenGLWithoutGraphicsDevice()
{
    if (hasGraphicsDevice())
        return;
    if (!qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK"))
        qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !qEnvironmentVariableIsSet("QMLSCENE_DEVICE") && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

} // namespace tolvane::platform
