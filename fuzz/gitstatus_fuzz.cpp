// Reads arbitrary bytes as status helper output and as a HEAD file.
#include "core/inspectors/folderscanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)tolvane::FolderScanner::parseStatusOutput(bytes);
    (void)tolvane::FolderScanner::branchFromHead(bytes);
    return 0;
}
