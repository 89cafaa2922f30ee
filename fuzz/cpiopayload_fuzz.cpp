// Reads arbitrary bytes as a cpio payload, whole and in small pieces, and as
// a pbzx stream; only the readers' own errors may come out.
#include "core/inspectors/installerpackage.h"

#include "core/base/tolvaneerror.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (qsizetype piece : { qsizetype(3), qsizetype(4096) }) {
        try {
            tolvane::CpioNameReader reader([](const QByteArray &) { });
            for (qsizetype at = 0; at < bytes.size(); at += piece)
                reader.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
        } catch (const tolvane::TolvaneError &) { }
    }
    try {
        tolvane::CpioNameReader reader([](const QByteArray &) { });
        tolvane::PbzxDecoder decoder([&reader](QByteArrayView out) { reader.feed(out); });
        decoder.feed(bytes);
    } catch (const tolvane::TolvaneError &) { }
    return 0;
}
