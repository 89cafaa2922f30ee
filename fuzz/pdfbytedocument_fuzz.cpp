// Opens the input as a PDF, resolves every listed object and decodes every
// stream dictionary it meets. Only PDFReadError may leave the engine.
#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfreaderror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        PDFByteDocument document(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        const QList<PDFRef> refs = document.offsets().keys();
        for (const PDFRef &ref : refs) {
            PDFToken token;
            token.kind = PDFToken::Kind::ref;
            token.ref = ref;
            try {
                const std::optional<PDFToken> object = document.resolve(token);
                if (object && object->kind == PDFToken::Kind::dictionary)
                    document.streamBytes(*object);
            } catch (const PDFReadError &) { }
        }
    } catch (const PDFReadError &) { }
    return 0;
}
