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
// only rasterise on the processor, and that takes threads: Qt's check of the
// driver for threads (a context made only to read its name, which loads the
// driver and a software rasteriser's compiler) is skipped. Views drawn in
// software then start the engine without loading the driver at all. A
// setting in the environment stands.
void skipOpenGLCheckWithoutGraphicsDevice();

} // namespace tolvane::platform
