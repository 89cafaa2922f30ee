// Prints the preview scope this process decides from its embedded manifest.
#include "core/base/previewscope.h"

#include <cstdio>

int main()
{
    std::puts(tolvane::currentPreviewScope() == tolvane::PreviewScope::quickLook ? "quickLook" : "application");
    return 0;
}
