// Decodes arbitrary bytes as JSON in both scopes; writing a decoded tree,
// reading it again and writing it once more must give the same text. Every eighth input is also repeated past
// half a mebibyte and cut with firstRecords.
#include "core/data/structuredvalue.h"

#include <cstdlib>

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView text(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString json = QStringLiteral("json");
    for (const PreviewScope scope : { PreviewScope::application, PreviewScope::quickLook }) {
        try {
            const StructuredValue value = StructuredValue::decode(text, json, scope);
            const QString written = value.json(data[0] & 1);
            if (StructuredValue::decode(written, json, PreviewScope::application).json(data[0] & 1) != written)
                std::abort();
            (void)value.matches(QStringLiteral("a"));
            (void)value.source(QStringLiteral("jsonl"));
        } catch (const TolvaneError &) { }
    }
    if ((data[0] & 7) == 7 && !text.isEmpty()) {
        const QByteArray unit = text.toByteArray() + ',';
        const QByteArray big = '[' + unit.repeated(600 * 1024 / unit.size() + 1);
        try {
            (void)StructuredValue::firstRecords(QByteArrayView(big), json, PreviewScope::quickLook);
        } catch (const TolvaneError &) { }
    }
    return 0;
}
