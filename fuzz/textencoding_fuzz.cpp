// Arbitrary bytes through detection; whatever is found must encode back to the
// same bytes for the encodings that map one way only.
#include "core/text/textencodingdetector.h"

#include <QByteArray>

#include <cstdlib>

using tolvane::TextEncoding;
using tolvane::TextEncodingDetector;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto decoded = TextEncodingDetector::decode(bytes);
    const TextEncoding encoding = decoded.encoding();
    if (encoding == TextEncoding::utf8 || encoding == TextEncoding::isoLatin1 || encoding == TextEncoding::windows1252
        || encoding == TextEncoding::utf16LittleEndian || encoding == TextEncoding::utf16BigEndian) {
        if (decoded.encode(decoded.text()) != bytes)
            std::abort();
    }
    (void)TextEncodingDetector::decodeLegacyDroppingIncompleteTail(bytes);
    return 0;
}
