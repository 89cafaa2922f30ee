// Reads arbitrary bytes as PackageInfo or Distribution XML.
#include "core/inspectors/installerpackage.h"

#include "core/base/tolvaneerror.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        (void)tolvane::packagesFromXml(bytes);
    } catch (const tolvane::TolvaneError &) { }
    (void)tolvane::installBytesOf(QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), 64))));
    return 0;
}
