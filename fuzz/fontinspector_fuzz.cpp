// Reads arbitrary bytes as a font file in the Quick Look scope: faces, names,
// coverage, glyphs, groups, shaped outlines and drawn bitmap and colour glyphs; only the reader's own errors may come out.
#include "core/media/fontinspector.h"

#include "core/base/previewscope.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QList<tolvane::FontFace> faces = tolvane::FontInspector::faces(bytes, tolvane::PreviewScope::quickLook);
        for (const tolvane::FontFace &face : faces) {
            const tolvane::FontCharacterSet coverage = face.coverage();
            (void)tolvane::FontInspector::characters(coverage);
            for (const char32_t scalar : { U'A', U'\u4E2D', U'\U0001F600', char32_t(0x10FFFF) })
                (void)face.glyphID(scalar);
            (void)face.outline(QStringLiteral("Af\u00e9\u4e2d\u0627\u0644"), 24);
            (void)face.image(QStringLiteral("Af\u00e9\U0001F600"), 24);
        }
    } catch (const tolvane::TolvaneError &) { }
    return 0;
}
