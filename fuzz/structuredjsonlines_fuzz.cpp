// Decodes arbitrary bytes as JSON Lines; writing a decoded file, reading it
// again and writing it once more must give the same text.
#include "core/data/structuredvalue.h"

#include <cstdlib>

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString jsonl = QStringLiteral("jsonl");
    try {
        const StructuredValue value = StructuredValue::decode(text, jsonl, PreviewScope::quickLook);
        const QString written = value.source(jsonl);
        if (StructuredValue::decode(written, jsonl, PreviewScope::application).source(jsonl) != written)
            std::abort();
    } catch (const TolvaneError &) { }
    return 0;
}
