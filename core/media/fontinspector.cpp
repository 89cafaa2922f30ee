#include "core/media/fontinspector.h"

#include "core/base/cancellationerror.h"
#include "core/files/userfile.h"
#include "core/inspectors/inspectionerror.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_IDS_H

#include <hb-ft.h>
#include <hb.h>

#include <unicode/uchar.h>
#include <unicode/ucnv.h>

namespace tolvane {

namespace {

[[noreturn]] void unreadable() { throw InspectionError(QStringLiteral("font.unreadable")); }

struct Library {
    Library()
    {
        if (FT_Init_FreeType(&handle) != 0)
            handle = nullptr;
    }
    ~Library()
    {
        if (handle)
            FT_Done_FreeType(handle);
    }
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;
    FT_Library handle = nullptr;
};

struct Face {
    Face(const Library &library, const QByteArray &data, FT_Long index)
    {
        if (!library.handle || data.isEmpty()
            || FT_New_Memory_Face(library.handle, reinterpret_cast<const FT_Byte *>(data.constData()), FT_Long(data.size()), index, &handle) != 0)
            handle = nullptr;
    }
    ~Face()
    {
        if (handle)
            FT_Done_Face(handle);
    }
    Face(const Face &) = delete;
    Face &operator=(const Face &) = delete;
    FT_Face handle = nullptr;
};

QString macRoman(const FT_Byte *bytes, FT_UInt length)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, void (*)(UConverter *)> converter(ucnv_open("macintosh", &status), ucnv_close);
    if (U_FAILURE(status))
        return QString::fromLatin1(reinterpret_cast<const char *>(bytes), int(length));
    QString text(int(length) * 2 + 1, Qt::Uninitialized);
    const int32_t count = ucnv_toUChars(converter.get(), reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                                        reinterpret_cast<const char *>(bytes), int32_t(length), &status);
    if (U_FAILURE(status))
        return QString::fromLatin1(reinterpret_cast<const char *>(bytes), int(length));
    text.truncate(count);
    return text;
}

QString utf16BigEndian(const FT_Byte *bytes, FT_UInt length)
{
    QString text;
    text.reserve(int(length / 2));
    for (FT_UInt i = 0; i + 1 < length; i += 2)
        text.append(QChar(char16_t((bytes[i] << 8) | bytes[i + 1])));
    return text;
}

// The name record's text: the Windows English Unicode record first, else the Mac Roman English one.
std::optional<QString> sfntName(FT_Face face, FT_UShort nameId)
{
    if (!FT_IS_SFNT(face))
        return std::nullopt;
    std::optional<QString> mac;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name {};
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != nameId)
            continue;
        if (name.platform_id == TT_PLATFORM_MICROSOFT && (name.encoding_id == TT_MS_ID_UNICODE_CS || name.encoding_id == TT_MS_ID_UCS_4)
            && name.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES)
            return utf16BigEndian(name.string, name.string_len);
        if (!mac && name.platform_id == TT_PLATFORM_MACINTOSH && name.encoding_id == TT_MAC_ID_ROMAN && name.language_id == TT_MAC_LANGID_ENGLISH)
            mac = macRoman(name.string, name.string_len);
    }
    return mac;
}

FontFace readFace(FT_Face face, const QByteArray &data, int index)
{
    FontFace result;
    result.data = data;
    result.index = index;
    if (const char *postScript = FT_Get_Postscript_Name(face))
        result.postScriptName = QString::fromLatin1(postScript);
    result.family = face->family_name ? QString::fromUtf8(face->family_name) : sfntName(face, TT_NAME_ID_FONT_FAMILY).value_or(QString());
    // FreeType leaves the style empty when the name table has no subfamily name.
    if (face->style_name)
        result.style = QString::fromUtf8(face->style_name);
    else
        result.style = sfntName(face, TT_NAME_ID_FULL_NAME).value_or(QString());
    result.version = sfntName(face, TT_NAME_ID_VERSION_STRING);
    result.glyphCount = face->num_glyphs;
    result.designer = sfntName(face, TT_NAME_ID_DESIGNER);
    result.manufacturer = sfntName(face, TT_NAME_ID_MANUFACTURER);
    result.copyright = sfntName(face, TT_NAME_ID_COPYRIGHT);
    result.displayName = sfntName(face, TT_NAME_ID_FULL_NAME);
    return result;
}

bool selectUnicode(FT_Face face) { return FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0; }

struct OutlinePen {
    QPainterPath *path;
    QPointF offset;
    QPointF point(const FT_Vector *vector) const { return offset + QPointF(vector->x / 64.0, -vector->y / 64.0); }
};

int moveTo(const FT_Vector *to, void *user)
{
    auto *pen = static_cast<OutlinePen *>(user);
    pen->path->closeSubpath();
    pen->path->moveTo(pen->point(to));
    return 0;
}

int lineTo(const FT_Vector *to, void *user)
{
    auto *pen = static_cast<OutlinePen *>(user);
    pen->path->lineTo(pen->point(to));
    return 0;
}

int conicTo(const FT_Vector *control, const FT_Vector *to, void *user)
{
    auto *pen = static_cast<OutlinePen *>(user);
    pen->path->quadTo(pen->point(control), pen->point(to));
    return 0;
}

int cubicTo(const FT_Vector *control1, const FT_Vector *control2, const FT_Vector *to, void *user)
{
    auto *pen = static_cast<OutlinePen *>(user);
    pen->path->cubicTo(pen->point(control1), pen->point(control2), pen->point(to));
    return 0;
}

} // namespace

struct FaceOutliner::State {
    State(const FontFace &face) : data(face.data), face(library, data, face.index), unicode(this->face.handle && selectUnicode(this->face.handle)) { }
    ~State()
    {
        if (font)
            hb_font_destroy(font);
    }
    State(const State &) = delete;
    State &operator=(const State &) = delete;

    const Library library;
    // Kept alive here: FreeType reads the face from these bytes.
    const QByteArray data;
    const Face face;
    const bool unicode;
    hb_font_t *font = nullptr;
    FT_F26Dot6 size = 0;
};

FaceOutliner::FaceOutliner(const FontFace &face) : m_state(std::make_unique<State>(face)) { }

FaceOutliner::~FaceOutliner() = default;

QPainterPath FaceOutliner::outline(const QString &text, qreal pixelSize)
{
    QPainterPath path;
    const FT_Face face = m_state->face.handle;
    if (!face || text.isEmpty() || !(pixelSize > 0) || pixelSize > 4096)
        return path;
    const FT_F26Dot6 size = FT_F26Dot6(std::lround(pixelSize * 64));
    if (size != m_state->size) {
        if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0)
            return path;
        m_state->size = size;
        // HarfBuzz's font reads the size when made; a new size is told to it.
        if (m_state->font)
            hb_ft_font_changed(m_state->font);
    }
    if (!m_state->font)
        m_state->font = hb_ft_font_create(face, nullptr);
    std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t *)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t *>(text.utf16()), int(text.size()), 0, int(text.size()));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_state->font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t *glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    FT_Outline_Funcs functions {};
    functions.move_to = moveTo;
    functions.line_to = lineTo;
    functions.conic_to = conicTo;
    functions.cubic_to = cubicTo;
    QPointF pen;
    for (unsigned i = 0; i < count; ++i) {
        if (FT_Load_Glyph(face, glyphs[i].codepoint, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            OutlinePen outlinePen { &path, pen + QPointF(positions[i].x_offset / 64.0, -positions[i].y_offset / 64.0) };
            FT_Outline_Decompose(&face->glyph->outline, &functions, &outlinePen);
            path.closeSubpath();
        }
        pen += QPointF(positions[i].x_advance / 64.0, -positions[i].y_advance / 64.0);
    }
    return path;
}

quint16 FaceOutliner::glyphID(char32_t scalar) const
{
    if (scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF) || !m_state->unicode)
        return 0;
    return quint16(FT_Get_Char_Index(m_state->face.handle, FT_ULong(scalar)));
}

QPainterPath FontFace::outline(const QString &text, qreal pixelSize) const
{
    return FaceOutliner(*this).outline(text, pixelSize);
}

FontCharacterSet FontFace::coverage() const
{
    FontCharacterSet set;
    const Library library;
    const Face face(library, data, index);
    if (!face.handle || !selectUnicode(face.handle))
        return set;
    FT_UInt glyph = 0;
    FT_ULong code = FT_Get_First_Char(face.handle, &glyph);
    while (glyph != 0) {
        if (code <= 0x10FFFF && (set.isEmpty() || char32_t(code) > set.constLast()))
            set.append(char32_t(code));
        const FT_ULong next = FT_Get_Next_Char(face.handle, code, &glyph);
        if (next <= code)
            break;
        code = next;
    }
    return set;
}

quint16 FontFace::glyphID(char32_t scalar) const
{
    return FaceOutliner(*this).glyphID(scalar);
}

QList<FontFace> FontInspector::faces(const QUrl &url, PreviewScope scope, std::stop_token stop)
{
    const QString path = url.toLocalFile();
    if (!url.isLocalFile())
        unreadable();
    QByteArray data;
    try {
        const UserFile file(path);
        if (scope == PreviewScope::quickLook && file.size() > quickLookSizeLimit)
            throw PreviewLimitError();
        data = file.readAll(std::numeric_limits<int>::max() - 1);
    } catch (const FileError &) {
        unreadable();
    }
    return faces(data, scope, stop);
}

QList<FontFace> FontInspector::faces(const QByteArray &data, PreviewScope scope, std::stop_token stop)
{
    if (scope == PreviewScope::quickLook && data.size() > quickLookSizeLimit)
        throw PreviewLimitError();
    const Library library;
    FT_Long count = 0;
    {
        const Face probe(library, data, -1);
        if (!probe.handle)
            unreadable();
        count = probe.handle->num_faces;
    }
    if (count <= 0)
        unreadable();
    if (scope == PreviewScope::quickLook && count > quickLookFaceLimit)
        throw PreviewLimitError();
    QList<FontFace> result;
    for (FT_Long i = 0; i < count && i <= 0xFFFF; ++i) {
        throwIfCancelled(stop);
        const Face face(library, data, i);
        if (!face.handle)
            unreadable();
        result.append(readFace(face.handle, data, int(i)));
    }
    return result;
}

bool FontInspector::isGrouped(char32_t scalar)
{
    if (scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF))
        return false;
    const UChar32 c = UChar32(scalar);
    return !u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) && u_charType(c) != U_CONTROL_CHAR;
}

FontInspector::Group FontInspector::group(char32_t scalar)
{
    switch (u_charType(UChar32(scalar))) {
    case U_DECIMAL_DIGIT_NUMBER:
    case U_LETTER_NUMBER:
    case U_OTHER_NUMBER:
    case U_CURRENCY_SYMBOL:
        return Group::numbers;
    case U_CONNECTOR_PUNCTUATION:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_MATH_SYMBOL:
    case U_MODIFIER_SYMBOL:
    case U_OTHER_SYMBOL:
        return Group::symbols;
    default:
        break;
    }
    if (scalar <= 0x7F)
        return Group::latin;
    if ((scalar >= 0x80 && scalar <= 0x24F) || (scalar >= 0x1E00 && scalar <= 0x1EFF) || (scalar >= 0x2C60 && scalar <= 0x2C7F)
        || (scalar >= 0xA720 && scalar <= 0xA7FF))
        return Group::extended;
    return Group::cjk;
}

std::map<FontInspector::Group, QList<char32_t>> FontInspector::characters(const FontCharacterSet &set, std::stop_token stop)
{
    std::map<Group, QList<char32_t>> groups;
    // The set is ascending, so walking it visits only planes and blocks with members;
    // the stop is checked once per block of 1,024 code points.
    char32_t block = 0xFFFFFFFF;
    for (const char32_t scalar : set) {
        if ((scalar >> 10) != block) {
            block = scalar >> 10;
            throwIfCancelled(stop);
        }
        if (!isGrouped(scalar))
            continue;
        groups[group(scalar)].append(scalar);
    }
    return groups;
}

} // namespace tolvane
