// The input is the content stream of the one page of a fixed file with four
// fonts (a simple font with Widths, a standard font without, a Type0 font
// with W) and two forms, one drawing the other. It is erased over the left
// half of the page, then scanned for its text operations. Only PDFReadError
// may leave the engine; the work budget keeps every input short.
#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfcontentstreameraser.h"
#include "app/pdfedit/pdfreaderror.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

using namespace tolvane;

namespace {

QByteArray stream(const QByteArray &entries, const QByteArray &data)
{
    return "<< /Length " + QByteArray::number(data.size()) + ' ' + entries + " >>\nstream\n" + data + "\nendstream";
}

QByteArray fixedFile()
{
    QByteArray widths = "[";
    for (int code = 32; code < 127; ++code)
        widths += QByteArray::number(250 + (code * 37) % 500) + ' ';
    widths += ']';
    const QList<QByteArray> bodies {
        "<< /Type /Catalog >>",
        "<< /Font << /F1 3 0 R /F2 4 0 R /F3 5 0 R /F4 6 0 R >> /XObject << /Fm1 8 0 R /Fm2 9 0 R >> /Properties << /P0 10 0 R >> >>",
        "<< /Type /Font /Subtype /TrueType /BaseFont /ABCDEF+Sample /FirstChar 32 /Widths " + widths + " /FontDescriptor << /MissingWidth 400 >> >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /MacRomanEncoding >>",
        "<< /Type /Font /Subtype /Type0 /BaseFont /Uni /Encoding /Identity-H /DescendantFonts [7 0 R] >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >>",
        "<< /Type /Font /Subtype /CIDFontType2 /DW 900 /W [1 [500 600 700] 10 200 300 300 [250]] >>",
        stream("/Type /XObject /Subtype /Form /BBox [0 0 200 200] /Resources << /Font << /F1 3 0 R /F3 5 0 R >> >>",
            "BT /F1 12 Tf 10 10 Td (Form text) Tj /F3 9 Tf [<00010002> -120 <000A>] TJ ET"),
        stream("/Type /XObject /Subtype /Form /BBox [0 0 400 400] /Matrix [0.5 0 0 0.5 100 50] "
               "/Resources << /XObject << /Inner 8 0 R >> /Font << /F2 4 0 R >> >>",
            "/Inner Do q 2 0 0 2 0 0 cm /Inner Do Q BT /F2 10 Tf (outer) Tj ET"),
        "<< /ActualText (Named) >>",
    };
    QByteArray out("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(bodies.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static const QByteArray file = fixedFile();
    const QByteArray content(reinterpret_cast<const char *>(bytes), qsizetype(size));
    try {
        PDFByteDocument document(file);
        PDFToken reference;
        reference.kind = PDFToken::Kind::ref;
        reference.ref = { 2, 0 };
        PDFContentStreamEraser::Edit edit;
        edit.target = QRectF(0, 0, 306, 792);
        edit.pdf = &document;
        edit.sourceSpacing.insert(0, 0.5);
        const auto [rewritten, resources] = PDFContentStreamEraser::rewrite(content, document.resolve(reference), {}, edit);
        // Nothing erased leaves every byte as it was.
        if (!edit.style && (rewritten != content || resources || edit.count != 0))
            __builtin_trap();
        if (resources)
            PDFByteDocument reread(document.incrementalUpdate());
    } catch (const PDFReadError &) { }
    try {
        PDFContentStreamEraser::textOperations(content);
    } catch (const PDFReadError &) { }
    return 0;
}
