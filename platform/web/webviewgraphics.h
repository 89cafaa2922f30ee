#pragma once

#include <QByteArrayView>

namespace tolvane::platform {

// True for the name (GL_RENDERER) of an OpenGL that rasterises on the
// processor, such as Mesa's llvmpipe.
bool isSoftwareRasterizer(QByteArrayView glRenderer);

// Chooses, once, how web views draw. Over an OpenGL that rasterises on the
// processor, Qt Quick's software renderer draws them: a view then makes no
// OpenGL context and compiles no shaders on the GUI thread when first shown,
// its window stays a raster window, and the engine composites in its own
// threads. A scene graph backend named in the environment stands. GUI thread;
// call before the first web engine profile or view exists.
void chooseWebViewGraphics();

} // namespace tolvane::platform
