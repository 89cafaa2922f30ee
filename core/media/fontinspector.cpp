/*
 * Reads the faces of a font from a file or from bytes, then measures, draws and sorts their
 * characters on request. The faces functions check the limits, ask FreeType for the face count and
 * turn each face into a FontFace that carries the font's bytes, so later calls need no file.
 * Drawing goes through FaceOutliner, whose State holds one opened face, the size set on it and a
 * HarfBuzz font: the size is set first, then the text is shaped, then the glyphs are loaded, as
 * each step uses the face's current size. Reading throws on failure, while drawing returns an
 * empty result.
 */
#include "core/media/fontinspector.h"

#include "core/base/cancellationerror.h"
#include "core/files/userfile.h"
#include "core/inspectors/inspectionerror.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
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

// Marked noreturn so that callers can use it as the end of a path, with no return value after it.
[[noreturn]] void unreadable() { throw InspectionError(QStringLiteral("font.unreadable")); }

// Owns one FreeType instance; a failed start leaves handle null, which Face checks. It must
// outlive the faces opened with it, since FT_Done_FreeType destroys those too, so it is declared
// before them wherever both are used.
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

// Owns one opened face, or null when the library, the data or the index is no good. FreeType reads
// from the bytes in place instead of copying them, so data must stay alive and unchanged as long
// as the Face does.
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
    // Each Mac Roman byte becomes one UTF-16 unit, so this leaves room to spare, also for a
    // terminator: 10 bytes get 21 units, count comes back as 10 and the text is cut to that.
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
    // Takes the bytes in pairs, high byte first: 0x00 0x41 gives U+0041. A leftover byte is
    // dropped, so a length of 5 yields two units. Surrogate pairs pass through as two units, which
    // is how QString stores them.
    for (FT_UInt i = 0; i + 1 < length; i += 2)
        text.append(QChar(char16_t((bytes[i] << 8) | bytes[i + 1])));
    return text;
}

// The name record's text: the Windows English Unicode record first, else the Mac Roman English one.
std::optional<QString> sfntName(FT_Face face, FT_UShort nameId)
{
    if (!FT_IS_SFNT(face))
        return std::nullopt;
    // Held back while the scan goes on, because a Windows record may follow the Mac one. It stays
    // empty when neither exists, which keeps a missing name apart from an empty one.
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

qreal strikePixels(const FT_Bitmap_Size &size)
{
    // y_ppem is in 26.6 fixed point, so 768 means 12 pixels. Where it is not given, the strike's
    // height in whole pixels is used.
    return size.y_ppem > 0 ? size.y_ppem / 64.0 : qreal(size.height);
}

// Bitmap-only faces and faces with colour glyphs are drawn as images.
bool drawsImages(FT_Face face)
{
    return !FT_IS_SCALABLE(face) || FT_HAS_COLOR(face);
}

// The strike to draw a size from: the smallest at least as large, else the largest.
int nearestStrike(FT_Face face, qreal pixelSize)
{
    // With strikes of 12, 16 and 24 pixels, a size of 14 picks 16, and 30 picks 24 because nothing
    // is large enough. Equal strikes keep the first, and a face without strikes gives -1.
    int above = -1;
    int largest = -1;
    for (FT_Int i = 0; i < face->num_fixed_sizes; ++i) {
        const qreal pixels = strikePixels(face->available_sizes[i]);
        if (pixels >= pixelSize && (above < 0 || pixels < strikePixels(face->available_sizes[above])))
            above = i;
        if (largest < 0 || pixels > strikePixels(face->available_sizes[largest]))
            largest = i;
    }
    return above >= 0 ? above : largest;
}

// The rendered glyph slot as premultiplied ARGB; mono and grey glyphs in black.
QImage slotImage(const FT_Bitmap &bitmap, bool &isColour)
{
    const int width = int(bitmap.width);
    const int height = int(bitmap.rows);
    // Glyphs without ink, such as a space, end here; image() skips the null result, and the
    // advance is already part of the placement.
    if (width <= 0 || height <= 0 || !bitmap.buffer)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        // Rows lie pitch bytes apart, which can be more than the pixels need because of padding,
        // so width must not be used to step.
        const unsigned char *row = bitmap.buffer + qptrdiff(y) * bitmap.pitch;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (bitmap.pixel_mode) {
            case FT_PIXEL_MODE_MONO:
                // Eight pixels share a byte, leftmost in the highest bit: pixel 10 is in byte 1
                // under the mask 0x20.
                out[x] = (row[x / 8] & (0x80 >> (x % 8))) ? qRgba(0, 0, 0, 255) : 0;
                break;
            case FT_PIXEL_MODE_GRAY: {
                // Scales the grey value to 0 to 255: with 4 levels a value of 1 becomes 85 and 3
                // becomes 255. At least 2 levels are assumed so that the divisor cannot be 0.
                const int levels = std::max(2, int(bitmap.num_grays));
                out[x] = qRgba(0, 0, 0, row[x] * 255 / (levels - 1));
                break;
            }
            case FT_PIXEL_MODE_BGRA:
                // Premultiplied blue, green, red, alpha.
                out[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
                // Only ever set, never cleared, so one colour glyph marks the whole text as
                // coloured for image().
                isColour = true;
                break;
            default:
                return {};
            }
        }
    }
    return image;
}

FontFace readFace(FT_Face face, const QByteArray &data, int index)
{
    FontFace result;
    // QByteArray is implicitly shared, so the faces of a collection refer to one copy of the
    // bytes.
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
    for (FT_Int i = 0; i < face->num_fixed_sizes; ++i) {
        // Rounding can make strikes coincide: 11.9 and 12.2 both become 12, and only one is
        // listed.
        const int pixels = int(std::lround(strikePixels(face->available_sizes[i])));
        if (pixels > 0 && !result.strikes.contains(pixels))
            result.strikes.append(pixels);
    }
    std::sort(result.strikes.begin(), result.strikes.end());
    result.drawsImages = drawsImages(face);
    return result;
}

// Changes the face's active character map, on which FT_Get_Char_Index and the walk in coverage()
// then work.
bool selectUnicode(FT_Face face) { return FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0; }

struct OutlinePen {
    QPainterPath *path;
    QPointF offset;
    // Turns 26.6 units with y up into pixels with y down: the vector (640, 320) at offset (5, 0)
    // becomes (15, -5).
    QPointF point(const FT_Vector *vector) const { return offset + QPointF(vector->x / 64.0, -vector->y / 64.0); }
};

int moveTo(const FT_Vector *to, void *user)
{
    auto *pen = static_cast<OutlinePen *>(user);
    // FreeType does not announce the end of a contour, so each new one closes the one before.
    // Returning 0 from these callbacks lets the decomposition go on.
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

// The order of the members matters: face needs library and data ready, and unicode needs face. On
// destruction the HarfBuzz font goes first, in the destructor's body, because it refers to the
// face; then the members go in reverse.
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
    // The character size set on the face in 26.6, or the strike selected; 0 and -1 for none.
    FT_F26Dot6 size = 0;
    int strike = -1;

    // Sets the face to draw at pixelSize; the factor from the face's pixels to the size's.
    std::optional<qreal> setSize(qreal pixelSize);
    hb_font_t *shaper();
};

std::optional<qreal> FaceOutliner::State::setSize(qreal pixelSize)
{
    const FT_Face handle = face.handle;
    if (FT_IS_SCALABLE(handle)) {
        const FT_F26Dot6 wanted = FT_F26Dot6(std::lround(pixelSize * 64));
        if (wanted != size || strike >= 0) {
            // At 72 dpi a point equals a pixel, so 16.5 pixels is passed as 1056. The width of 0
            // means the same as the height.
            if (FT_Set_Char_Size(handle, 0, wanted, 72, 72) != 0)
                return std::nullopt;
            size = wanted;
            strike = -1;
            // HarfBuzz keeps its own copy of the scale; without this call the advances would still
            // be those of the previous size.
            if (font)
                hb_ft_font_changed(font);
        }
        return 1.0;
    }
    const int chosen = nearestStrike(handle, pixelSize);
    if (chosen < 0)
        return std::nullopt;
    if (chosen != strike) {
        if (FT_Select_Size(handle, chosen) != 0)
            return std::nullopt;
        strike = chosen;
        size = 0;
        if (font)
            hb_ft_font_changed(font);
    }
    // Drawing 32 pixels from a strike of 128 gives 0.25, and 20 from a largest strike of 16 gives
    // 1.25. image() scales glyphs and positions alike by it.
    return pixelSize / strikePixels(handle->available_sizes[chosen]);
}

hb_font_t *FaceOutliner::State::shaper()
{
    // Created on first need, so setSize must have succeeded before. The null argument leaves the
    // face owned by State.
    if (!font)
        font = hb_ft_font_create(face.handle, nullptr);
    return font;
}

namespace {

struct PlacedGlyph
{
    FT_UInt glyph = 0;
    // The glyph's origin from the text's start, in the face's pixels, y down.
    QPointF at;
};

using Shaped = std::vector<PlacedGlyph>;

Shaped shapeWith(hb_font_t *font, const QString &text)
{
    std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t *)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t *>(text.utf16()), int(text.size()), 0, int(text.size()));
    // Script, language and direction are guessed from the text, which is then shaped as a single
    // run with one direction.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t *glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    Shaped shaped;
    shaped.reserve(count);
    QPointF pen;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index and no longer a character. The offset
        // shifts this glyph alone, while the advance moves the pen for the ones after it: 640
        // moves it by 10 pixels.
        shaped.push_back({ glyphs[i].codepoint, pen + QPointF(positions[i].x_offset / 64.0, -positions[i].y_offset / 64.0) });
        pen += QPointF(positions[i].x_advance / 64.0, -positions[i].y_advance / 64.0);
    }
    return shaped;
}

// Faces without OpenType tables (PCF, BDF) are laid out glyph by glyph from the character map.
Shaped layOutByCharacter(FT_Face face, bool unicode, const QString &text)
{
    Shaped shaped;
    QPointF pen;
    for (const char32_t scalar : text.toUcs4()) {
        // Without a Unicode map each character becomes glyph 0, the missing glyph. One that then
        // fails to load keeps its entry but adds no width.
        const FT_UInt glyph = unicode ? FT_Get_Char_Index(face, FT_ULong(scalar)) : 0;
        shaped.push_back({ glyph, pen });
        if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) == 0)
            pen.rx() += face->glyph->advance.x / 64.0;
    }
    return shaped;
}

constexpr int imageSideLimit = 16384;
// Reached before both sides are at their limit: 16384 by 2048 is just allowed, 16384 by 16384 is
// not. At four bytes a pixel the largest image takes 128 MiB.
constexpr qint64 imageAreaLimit = 33554432;
constexpr qreal imageOffsetLimit = 1048576;

} // namespace

FaceOutliner::FaceOutliner(const FontFace &face) : m_state(std::make_unique<State>(face)) { }

FaceOutliner::~FaceOutliner() = default;

QPainterPath FaceOutliner::outline(const QString &text, qreal pixelSize)
{
    QPainterPath path;
    const FT_Face face = m_state->face.handle;
    // Written as !(pixelSize > 0) so that NaN is refused along with zero and negative sizes.
    if (!face || !FT_IS_SCALABLE(face) || text.isEmpty() || !(pixelSize > 0) || pixelSize > 4096)
        return path;
    // HarfBuzz's font reads the size when made; a new size is told to it.
    if (!m_state->setSize(pixelSize))
        return path;
    FT_Outline_Funcs functions {};
    functions.move_to = moveTo;
    functions.line_to = lineTo;
    functions.conic_to = conicTo;
    functions.cubic_to = cubicTo;
    for (const PlacedGlyph &placed : shapeWith(m_state->shaper(), text)) {
        // An embedded bitmap would carry no outline, and hinting would bend the shape to the pixel
        // grid, so both are turned off. A glyph that fails is left out without moving the others.
        if (FT_Load_Glyph(face, placed.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            OutlinePen outlinePen { &path, placed.at };
            FT_Outline_Decompose(&face->glyph->outline, &functions, &outlinePen);
            path.closeSubpath();
        }
    }
    return path;
}

FontImage FaceOutliner::image(const QString &text, qreal pixelSize)
{
    FontImage result;
    const FT_Face face = m_state->face.handle;
    if (!face || !drawsImages(face) || text.isEmpty() || !(pixelSize > 0) || pixelSize > 4096)
        return result;
    const std::optional<qreal> scale = m_state->setSize(pixelSize);
    if (!scale)
        return result;
    // Here the positions are in the face's own pixels, not yet scaled to pixelSize.
    const Shaped shaped = FT_IS_SFNT(face) ? shapeWith(m_state->shaper(), text) : layOutByCharacter(face, m_state->unicode, text);
    // Each glyph rendered in the face's pixels, placed by its bitmap's top left.
    std::vector<std::pair<QImage, QPointF>> pieces;
    QRectF bounds;
    for (const PlacedGlyph &placed : shaped) {
        if (FT_Load_Glyph(face, placed.glyph, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0)
            continue;
        QImage piece = slotImage(face->glyph->bitmap, result.isColour);
        if (piece.isNull())
            continue;
        // bitmap_top counts upwards from the baseline, hence the minus: a glyph at (20, 0) with
        // left 1 and top 12 goes to (21, -12).
        const QPointF at = placed.at + QPointF(face->glyph->bitmap_left, -face->glyph->bitmap_top);
        // Has to come before the move below, which leaves piece without its size.
        bounds |= QRectF(at, piece.size());
        pieces.emplace_back(std::move(piece), at);
    }
    if (pieces.empty())
        return result;
    // Checked before the rectangle becomes integers: a damaged face can place glyphs anywhere.
    const QRectF scaled(bounds.topLeft() * *scale, bounds.size() * *scale);
    if (!(scaled.width() <= imageSideLimit && scaled.height() <= imageSideLimit && scaled.width() * scaled.height() <= imageAreaLimit)
        || !(std::abs(scaled.left()) <= imageOffsetLimit && std::abs(scaled.top()) <= imageOffsetLimit))
        return result;
    // Rounds outwards so that edge pixels are not cut off: a left of -0.3 with a width of 10.5
    // becomes -1 to 11, 12 pixels wide.
    const QRect target = scaled.toAlignedRect();
    QImage image(target.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return result;
    // A new QImage has undefined contents, and the pieces are blended over them.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is moved into the result.
        QPainter painter(&image);
        // Bitmap glyphs keep their pixels crisp when enlarged; colour ones are smoothed.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, result.isColour || *scale < 1);
        // The later scale applies to a point first: at a scale of 0.25, (8, -40) becomes (2, -10),
        // and with the target's top left at (0, -12) it lands on (2, 2).
        painter.translate(-target.topLeft());
        painter.scale(*scale, *scale);
        for (const auto &[piece, at] : pieces)
            painter.drawImage(at, piece);
    }
    result.image = std::move(image);
    result.origin = target.topLeft();
    return result;
}

quint16 FaceOutliner::glyphID(char32_t scalar) const
{
    // unicode is false when the face did not open, so the null handle is not used. The result 0
    // also stands for a character the face lacks.
    if (scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF) || !m_state->unicode)
        return 0;
    return quint16(FT_Get_Char_Index(m_state->face.handle, FT_ULong(scalar)));
}

QPainterPath FontFace::outline(const QString &text, qreal pixelSize) const
{
    // Opens the face afresh for this one call; for many texts, keep one FaceOutliner, which also
    // reuses its size and shaper.
    return FaceOutliner(*this).outline(text, pixelSize);
}

FontImage FontFace::image(const QString &text, qreal pixelSize) const
{
    return FaceOutliner(*this).image(text, pixelSize);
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
        // Keeps the set strictly ascending and free of duplicates, which characters() relies on.
        if (code <= 0x10FFFF && (set.isEmpty() || char32_t(code) > set.constLast()))
            set.append(char32_t(code));
        const FT_ULong next = FT_Get_Next_Char(face.handle, code, &glyph);
        // FreeType sets glyph to 0 at the end of the map. A damaged map that does not move forward
        // would otherwise loop for ever.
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
        // Checked before reading, so a file too large for the quick look is not loaded first.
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
    // Repeated here because callers can pass bytes directly, without going through the URL
    // version.
    if (scope == PreviewScope::quickLook && data.size() > quickLookSizeLimit)
        throw PreviewLimitError();
    const Library library;
    FT_Long count = 0;
    {
        // The index -1 makes FreeType only recognise the format and report the number of faces;
        // the probe is closed before the real faces are opened.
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
    // FreeType takes the bits above the lowest 16 as a named instance, so index 65536 would not
    // mean a further face.
    for (FT_Long i = 0; i < count && i <= 0xFFFF; ++i) {
        throwIfCancelled(stop);
        const Face face(library, data, i);
        // One face that cannot be opened makes the whole file unreadable; no partial list is
        // returned.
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
    // Leaves out what has nothing to show: U+0020 and U+0007 give false, while a format character
    // such as U+00AD still passes.
    return !u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) && u_charType(c) != U_CONTROL_CHAR;
}

FontInspector::Group FontInspector::group(char32_t scalar)
{
    // The category goes before the ranges, so "5" and "$" are numbers and "+" is a symbol although
    // they lie in ASCII. Letters, marks and the rest go on to the ranges: "A" is latin, U+00E9
    // extended.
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
    // Takes whatever is left, so Greek and Cyrillic letters come here as well as Han characters.
    return Group::cjk;
}

std::map<FontInspector::Group, QList<char32_t>> FontInspector::characters(const FontCharacterSet &set, std::stop_token stop)
{
    std::map<Group, QList<char32_t>> groups;
    // The set is ascending, so walking it visits only planes and blocks with members;
    // the stop is checked once per block of 1,024 code points.
    char32_t block = 0xFFFFFFFF;
    for (const char32_t scalar : set) {
        // U+03FF is in block 0 and U+0400 in block 1. The starting value matches no shifted
        // scalar, so the stop is also checked at the first one.
        if ((scalar >> 10) != block) {
            block = scalar >> 10;
            throwIfCancelled(stop);
        }
        if (!isGrouped(scalar))
            continue;
        // The group's entry is created by its first character, so groups without members are
        // absent from the map, and each list stays ascending like the set.
        groups[group(scalar)].append(scalar);
    }
    return groups;
}

} // namespace tolvane
