// Feeds arbitrary message objects to the decoders of the cross-process channels:
// hand-off JSON, appearance payloads and staged-image names.
#include "core/ipc/imagestaging.h"
#include "core/ipc/quicklookhandoffpayload.h"
#include "core/ipc/sharedappearance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto payload = tolvane::QuickLookHandoffPayload::fromJson(bytes)) {
        // Encoding what was decoded must decode to the same payload.
        if (tolvane::QuickLookHandoffPayload::fromJson(payload->toJson()) != payload)
            __builtin_trap();
    }
    const QString text = QString::fromUtf8(bytes);
    if (const auto appearance = tolvane::SharedAppearance::parsePayload(text)) {
        if (appearance->fontSize < tolvane::SharedAppearance::minimumFontSize || appearance->fontSize > tolvane::SharedAppearance::maximumFontSize)
            __builtin_trap();
    }
    if (tolvane::imageCacheFileName(text).contains(QLatin1Char('/')))
        __builtin_trap();
    return 0;
}
