// The input is the data of one stream in a fixed file, under each filter and
// predictor form, and goes to inflatePrefix and inflateAll directly.
#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfinflate.h"
#include "app/pdfedit/pdfreaderror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace tolvane;

namespace {

QByteArray fileWithStream(const QByteArray &entries, const QByteArray &data)
{
    QByteArray out("%PDF-1.4\n");
    const qsizetype first = out.size();
    out += "1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    const qsizetype second = out.size();
    out += "2 0 obj\n<< /Length " + QByteArray::number(data.size()) + ' ' + entries + " >>\nstream\n" + data + "\nendstream\nendobj\n";
    const qsizetype third = out.size();
    out += "3 0 obj\n<< /Predictor 1 >>\nendobj\n";
    const qsizetype xref = out.size();
    out += "xref\n0 4\n0000000000 65535 f \n";
    for (const qsizetype offset : { first, second, third })
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(size));
    static const char *const forms[] = { "", "/Filter null", "/Filter /FlateDecode", "/Filter [/FlateDecode]", "/Filter [/FlateDecode /FlateDecode]",
        "/Filter /FlateDecode /DecodeParms << /Predictor 1 >>", "/Filter /FlateDecode /DecodeParms [<< /Predictor 12 >>]",
        "/Filter /FlateDecode /DecodeParms 3 0 R", "/Filter /FlateDecode /DecodeParms []", "/Filter /ASCIIHexDecode", "/F (x)" };
    for (const char *form : forms) {
        try {
            PDFByteDocument document(fileWithStream(form, data));
            PDFToken token;
            token.kind = PDFToken::Kind::ref;
            token.ref = { 2, 0 };
            const QByteArray decoded = document.streamBytes(*document.resolve(token));
            if (QByteArrayView(form).isEmpty() && decoded != data)
                __builtin_trap();
        } catch (const PDFReadError &) { }
    }
    const auto prefix = inflatePrefix(data);
    const auto all = inflateAll(data);
    if (prefix && (prefix->second < 1 || prefix->second > qint64(size)))
        __builtin_trap();
    if (all && (!prefix || prefix->second != qint64(size) || prefix->first != *all))
        __builtin_trap();
    return 0;
}
