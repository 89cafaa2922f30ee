// Decodes arbitrary bytes as a property list (XML or binary) and writes the
// tree as JSON and as a property list again.
#include "core/data/structuredvalue.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString plist = QStringLiteral("plist");
    try {
        const StructuredValue value = StructuredValue::decode(bytes, plist, PreviewScope::quickLook);
        (void)value.json(true);
        (void)value.matches(QStringLiteral("1"));
        const QString written = value.source(plist);
        (void)StructuredValue::decode(written, plist, PreviewScope::application);
    } catch (const TolvaneError &) { }
    return 0;
}
