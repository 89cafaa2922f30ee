// Feeds arbitrary bytes, as a binary property list, to the object-table
// measure and then to the decoder (libplist behind it). A list that passes
// the measure must parse quickly, and a decoded tree must hold as many values
// as the measure counted.
#include "core/data/binarypropertylistcheck.h"
#include "core/data/structuredvalue.h"

#include <QByteArray>

using namespace tolvane;

namespace {

quint64 valueCount(const StructuredValue &value)
{
    quint64 count = 1;
    if (value.kind() == StructuredValue::Kind::array) {
        for (const StructuredValue &element : value.elements())
            count += valueCount(element);
    } else if (value.kind() == StructuredValue::Kind::object) {
        for (const auto &member : value.members())
            count += valueCount(member.second);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Most inputs get the signature, so that the fuzzer spends its time on tables.
    QByteArray bytes = QByteArray("bplist00") + QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    if (size > 0 && data[0] == 0)
        bytes = QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    const std::optional<BinaryPropertyListShape> shape = measureBinaryPropertyList(bytes);
    try {
        const StructuredValue value = StructuredValue::decode(QByteArrayView(bytes), QStringLiteral("plist"), PreviewScope::application);
        if (bytes.startsWith("bplist00") && (!shape || valueCount(value) != shape->values))
            __builtin_trap();
    } catch (const TolvaneError &) { }
    return 0;
}
