// Reads arbitrary bytes as the primary volume descriptor of an ISO 9660 image.
#include "core/inspectors/diskimage.h"

#include "core/base/tolvaneerror.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        (void)tolvane::parseIsoDescriptor(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), qint64(size));
    } catch (const tolvane::TolvaneError &) { }
    return 0;
}
