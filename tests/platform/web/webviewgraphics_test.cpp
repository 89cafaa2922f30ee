#include "platform/web/webviewgraphics.h"

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

struct RendererCase
{
    const char *name;
    const char *renderer;
    bool software;
};

// GL_RENDERER as the drivers report it.
const RendererCase rendererCases[] = {
    { "llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true },
    { "softpipe", "softpipe", true },
    { "classicSwrast", "Software Rasterizer", true },
    { "zinkOnLavapipe", "zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true },
    { "swiftShader", "Google SwiftShader", true },
    { "intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
    // A hardware driver that compiles its shaders with LLVM too.
    { "radeon", "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false },
    { "nvidia", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false },
    { "virgl", "virgl (Mesa Intel(R) UHD Graphics 620)", false },
    { "none", "", false },
};

TEST(WebViewGraphics, TellsSoftwareRasterizersByTheirRendererName)
{
    for (const RendererCase &row : rendererCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isSoftwareRasterizer(row.renderer), row.software);
    }
}

} // namespace
} // namespace tolvane::platform
