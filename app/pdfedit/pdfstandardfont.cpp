/*
 * Finds an installed font by PostScript name and keeps its advance widths for two one-byte
 * encodings. PDFStandardFont::open maps the name through the fixed table, asks fontconfig for the
 * file and has FreeType read the advances. Results are kept by requested name in a process-wide
 * table under one mutex, and callers share the finished, constant object.
 */
#include "app/pdfedit/pdfstandardfont.h"

#include <QByteArray>
#include <QHash>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <mutex>

namespace tolvane {

namespace {

struct StandardName
{
    const char *pdf;
    const char *face;
};

constexpr StandardName standardNames[] = {
    { "Helvetica", "NimbusSans-Regular" },
    { "Helvetica-Bold", "NimbusSans-Bold" },
    { "Helvetica-Oblique", "NimbusSans-Italic" },
    { "Helvetica-BoldOblique", "NimbusSans-BoldItalic" },
    { "Times-Roman", "NimbusRoman-Regular" },
    { "Times-Bold", "NimbusRoman-Bold" },
    { "Times-Italic", "NimbusRoman-Italic" },
    { "Times-BoldItalic", "NimbusRoman-BoldItalic" },
    { "Courier", "NimbusMonoPS-Regular" },
    { "Courier-Bold", "NimbusMonoPS-Bold" },
    { "Courier-Oblique", "NimbusMonoPS-Italic" },
    { "Courier-BoldOblique", "NimbusMonoPS-BoldItalic" },
    { "Symbol", "StandardSymbolsPS" },
    { "ZapfDingbats", "D050000L" },
};

// The file and face index fontconfig has for exactly this PostScript name.
std::optional<std::pair<QByteArray, int>> findFace(const QByteArray &postScriptName)
{
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return std::nullopt;
    FcPatternAddString(pattern, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8 *>(postScriptName.constData()));
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;
    std::optional<std::pair<QByteArray, int>> found;
    FcChar8 *matchedName = nullptr;
    FcChar8 *file = nullptr;
    int index = 0;
    // fontconfig always offers some font; only the one asked for counts.
    if (FcPatternGetString(match, FC_POSTSCRIPT_NAME, 0, &matchedName) == FcResultMatch && postScriptName == reinterpret_cast<const char *>(matchedName)
        && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch)
            index = 0;
        // The strings belong to match, so the path is copied before the pattern is destroyed.
        found = std::make_pair(QByteArray(reinterpret_cast<const char *>(file)), index);
    }
    FcPatternDestroy(match);
    return found;
}

} // namespace

QByteArray pdfStandardFontFace(QByteArrayView name)
{
    for (const StandardName &entry : standardNames) {
        if (name == entry.pdf)
            return entry.face;
    }
    return name.toByteArray();
}

std::shared_ptr<const PDFStandardFont> PDFStandardFont::open(QByteArrayView name)
{
    static std::mutex mutex;
    static QHash<QByteArray, std::shared_ptr<const PDFStandardFont>> opened;
    static FT_Library library = nullptr;
    // Held through the whole load: it guards the table and the FreeType library handle, and a
    // second caller for the same name waits and then finds the stored result.
    const std::lock_guard lock(mutex);
    const QByteArray key = name.toByteArray();
    const auto cached = opened.constFind(key);
    if (cached != opened.constEnd())
        return *cached;
    std::shared_ptr<const PDFStandardFont> font;
    // A name with a zero byte would be cut short there as a C string and could match another font,
    // so it is not looked up.
    const std::optional<std::pair<QByteArray, int>> face = key.contains('\0') ? std::nullopt : findFace(pdfStandardFontFace(key));
    // FreeType is started when the first face is found, and the handle is then reused for later
    // ones.
    if (face && (library || FT_Init_FreeType(&library) == 0)) {
        FT_Face handle = nullptr;
        if (FT_New_Face(library, face->first.constData(), face->second, &handle) == 0) {
            auto made = std::make_shared<PDFStandardFont>();
            const double units = handle->units_per_EM;
            for (const PDFTextEncoding encoding : { PDFTextEncoding::windows1252, PDFTextEncoding::macRoman }) {
                std::array<double, 256> &table = encoding == PDFTextEncoding::macRoman ? made->m_macRoman : made->m_windows1252;
                for (int code = 0; code < 256; ++code) {
                    // Stays negative unless a character, a glyph and an advance are all found;
                    // advance() turns that into none.
                    table[code] = -1;
                    const std::optional<char16_t> unit = pdfDecodeByte(encoding, static_cast<unsigned char>(code));
                    const FT_UInt glyph = unit ? FT_Get_Char_Index(handle, *unit) : 0;
                    FT_Fixed advance = 0;
                    // FT_LOAD_NO_SCALE gives font units, which are scaled to a size of 1000: 1139
                    // at 2048 units per em is 556.15, stored as 556. The check on units avoids a
                    // division by zero for faces without an em size.
                    if (glyph != 0 && units > 0 && FT_Get_Advance(handle, glyph, FT_LOAD_NO_SCALE, &advance) == 0)
                        table[code] = std::round(double(advance) * 1000 / units);
                }
            }
            // The tables hold all that is needed later, so the face need not stay open.
            FT_Done_Face(handle);
            font = std::move(made);
        }
    }
    // A null result is stored too, which spares another search for a font that was not found. Once
    // 1024 names are held, further results are returned but not kept.
    if (opened.size() < 1024)
        opened.insert(key, font);
    return font;
}

} // namespace tolvane
