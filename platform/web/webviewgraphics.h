#pragma once

#include <QByteArrayView>

namespace tolvane::platform {

// True for the name (GL_RENDERER) of an OpenGL that rasterises on the
// processor, such as Mesa's llvmpipe.
bool isSoftwareRasterizer(QByteArrayView glRenderer);

// Chooses, once, how web views draw. Over an OpenGL that rasterises on the
// processor (always so without a graphics device, where the driver is not
// even loaded to ask), Qt Quick's software renderer draws them: a view then makes no
// OpenGL context and compiles no shaders on the GUI thread when first shown,
// its window stays a raster window, and the engine composites in its own
// threads. A scene graph backend named in the environment stands. GUI thread;
// call before the first web engine profile or view exists.
void chooseWebViewGraphics();

// Before the application object. Without a graphics device, OpenGL here can
// only rasterise on the processor, so nothing is drawn through it: Qt's check
// of the driver for threads (a context made only to read its name) is skipped,
// and widgets stay raster (Qt::AA_ForceRasterWidgets), which also has video
// frames converted to pictures on the processor rather than through an OpenGL
// context of each converting thread. The driver, and the compiler a software
// rasteriser brings along, are then never loaded. Settings in the environment stand.
void avoidOpenGLWithoutGraphicsDevice();

} // namespace tolvane::platform
