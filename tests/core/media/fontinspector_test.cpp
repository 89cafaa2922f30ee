/*
 * Checks the font reader with fonts installed on the system, with stored fixtures, and with small
 * fonts that an embedded Python script builds through fontTools. Most tests take a path from a
 * constant or makeFont, read it through facesOf and compare the resulting faces with fixed
 * figures, while unreadableKey turns a refusal into a key that can be compared. Bitmap and colour
 * drawing has no fixed figures: freeTypeInk draws the same text with FreeType directly, and the
 * amounts of ink are compared. The tests share constants and helper functions but no changing
 * state, so their order does not matter.
 */
#include "core/media/fontinspector.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

using namespace tolvane;
using Group = FontInspector::Group;

namespace {

// Several tests expect exact figures from these installed files, such as 6253 glyphs and "Version
// 2.37" for DejaVuSans, so another release of the fonts needs new figures there.
const QString dejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString dejaVuBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
const QString dejaVuMono = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

// Builds font files with fontTools: a collection, a copy without some names,
// a collection of many tiny faces, a tiny face with Mac names only, or a WOFF or WOFF2 copy.
const char *const fontScript = R"(
import sys
from fontTools.ttLib import TTFont, TTCollection
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
mode, out = sys.argv[1], sys.argv[2]
def tiny(names, mac=False):
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(['.notdef', 'A'])
    fb.setupCharacterMap({0x41: 'A'})
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0)); pen.lineTo((0, 500)); pen.lineTo((500, 0)); pen.closePath()
    fb.setupGlyf({'.notdef': pen.glyph(), 'A': pen.glyph()})
    fb.setupHorizontalMetrics({'.notdef': (500, 0), 'A': (500, 0)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable(names, windows=not mac, mac=mac)
    fb.setupOS2()
    fb.setupPost()
    return fb.font
if mode == 'ttc':
    c = TTCollection(); c.fonts = [TTFont(p) for p in sys.argv[3:]]; c.save(out)
elif mode == 'nameless':
    f = TTFont(sys.argv[3])
    f['name'].names = [n for n in f['name'].names if n.nameID not in (0, 2, 5, 8, 9)]
    f.save(out)
elif mode == 'many':
    c = TTCollection(); c.fonts = [tiny({'familyName': 'Tiny', 'styleName': 'Regular'})] * int(sys.argv[3]); c.save(out)
elif mode == 'mac':
    tiny({'familyName': 'Tiny', 'styleName': 'Regular', 'designer': 'Zo\u00eb \u2020', 'version': 'Version 1.0'}, mac=True).save(out)
elif mode in ('woff', 'woff2'):
    f = TTFont(sys.argv[3]); f.flavor = mode; f.save(out)
elif mode == 'colr':
    def box(x0, y0, x1, y1):
        pen = TTGlyphPen(None)
        pen.moveTo((x0, y0)); pen.lineTo((x0, y1)); pen.lineTo((x1, y1)); pen.lineTo((x1, y0)); pen.closePath()
        return pen.glyph()
    order = ['.notdef', 'A', 'A.back', 'A.front']
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({0x41: 'A'})
    fb.setupGlyf({'.notdef': TTGlyphPen(None).glyph(), 'A': TTGlyphPen(None).glyph(), 'A.back': box(50, 0, 450, 700), 'A.front': box(150, 200, 350, 500)})
    fb.setupHorizontalMetrics({name: (500, 0) for name in order})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({'familyName': 'Layers', 'styleName': 'Regular'})
    fb.setupOS2()
    fb.setupPost()
    fb.setupCPAL([[(1.0, 0.0, 0.0, 1.0), (0.0, 0.0, 1.0, 1.0)]])
    fb.setupCOLR({'A': [('A.back', 0), ('A.front', 1)]})
    fb.save(out)
)";

// Runs fontScript with the mode as first and the output path as second argument; the rest begin at
// sys.argv[3] and are source fonts or a face count. Mode colr needs none: it builds an A whose own
// outline is empty and whose picture comes from a red and a blue layer. A failed run is recorded
// with EXPECT, which does not stop the test, so the returned path may have no file behind it.
QString makeFont(const QString &mode, const QString &name, const QStringList &arguments = {})
{
    const QString path = test::makeTempDir() + QLatin1Char('/') + name;
    QProcess process;
    // With -c Python puts "-c" itself in sys.argv[0], so mode lands in sys.argv[1] and path in
    // sys.argv[2], as the script expects.
    process.start(QStringLiteral("/usr/bin/python3"), QStringList { QStringLiteral("-c"), QString::fromLatin1(fontScript), mode, path } + arguments);
    // This is also false when the interpreter could not be started, not just when the two minutes
    // run out.
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return path;
}

// Takes no stop token, so the cancellation test calls FontInspector::faces itself.
QList<FontFace> facesOf(const QString &path, PreviewScope scope = PreviewScope::application)
{
    return FontInspector::faces(QUrl::fromLocalFile(path), scope);
}

// Gives the key of the InspectionError that reading raises, or a null string when the file is read
// without one. A test that expects a key therefore also fails if the font is accepted. Exceptions
// of other types pass through to the test.
QString unreadableKey(const QString &path, PreviewScope scope)
{
    try {
        facesOf(path, scope);
    } catch (const InspectionError &error) {
        return error.key();
    }
    return {};
}

TEST(FontInspector, FacesOfSingleFontsAndCollections)
{
    // The script keeps the order of its arguments, so face 0 is the regular font and face 1 the
    // bold one.
    const QString collection = makeFont(QStringLiteral("ttc"), QStringLiteral("dejavu.ttc"), { dejaVuSans, dejaVuBold });
    struct Row {
        const char *name;
        QString path;
        QStringList postScriptNames;
        QStringList styles;
    };
    const Row rows[] = {
        { "single font", dejaVuSans, { QStringLiteral("DejaVuSans") }, { QStringLiteral("Book") } },
        { "DejaVu collection", collection, { QStringLiteral("DejaVuSans"), QStringLiteral("DejaVuSans-Bold") }, { QStringLiteral("Book"), QStringLiteral("Bold") } },
        { "installed collection", QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
          { QStringLiteral("WenQuanYiMicroHei"), QStringLiteral("WenQuanYiMicroHeiMono") }, { QStringLiteral("Regular"), QStringLiteral("Regular") } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // These files are expected to stay within the Quick Look limits, so both scopes must
        // report the same faces.
        for (const PreviewScope scope : { PreviewScope::application, PreviewScope::quickLook }) {
            const QList<FontFace> faces = facesOf(row.path, scope);
            // An assertion and not an expectation, because the loop below uses the face number to
            // index the lists of expected names.
            ASSERT_EQ(faces.size(), row.postScriptNames.size());
            for (int i = 0; i < faces.size(); ++i) {
                EXPECT_EQ(faces[i].index, i);
                EXPECT_EQ(faces[i].postScriptName, row.postScriptNames[i]);
                EXPECT_EQ(faces[i].style, row.styles[i]);
            }
        }
    }
    const FontFace sans = facesOf(dejaVuSans).constFirst();
    EXPECT_EQ(sans.family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(sans.version, QStringLiteral("Version 2.37"));
    EXPECT_EQ(sans.glyphCount, 6253);
    EXPECT_EQ(sans.manufacturer, QStringLiteral("DejaVu fonts team"));
    // A record that the font lacks must give no value at all, which differs from a value holding
    // an empty string.
    EXPECT_FALSE(sans.designer.has_value());
    ASSERT_TRUE(sans.copyright.has_value());
    EXPECT_TRUE(sans.copyright->contains(QStringLiteral("Bitstream")));
    const QList<FontFace> both = facesOf(collection);
    EXPECT_EQ(both[1].family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(both[1].glyphCount, 6196);
    // The second face of a collection maps characters through its own tables.
    EXPECT_NE(both[1].glyphID(U'A'), 0);
    // Face 0 covers 5918 characters, so a reader that used the first face's table for both would
    // show here.
    EXPECT_EQ(both[1].coverage().size(), 5898);
}

TEST(FontInspector, MissingNamesFallBackOrStayAbsent)
{
    const FontFace nameless = facesOf(makeFont(QStringLiteral("nameless"), QStringLiteral("mono.ttf"), { dejaVuMono })).constFirst();
    // Without a subfamily record the style still has to hold some text, unlike the optional fields
    // below. It equals the family here, so the test fixes the text and not which record supplied
    // it.
    EXPECT_EQ(nameless.style, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(nameless.family, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(nameless.version.has_value());
    EXPECT_FALSE(nameless.manufacturer.has_value());
    EXPECT_FALSE(nameless.designer.has_value());
    EXPECT_FALSE(nameless.copyright.has_value());
    // Names stored only as Mac Roman records.
    const FontFace mac = facesOf(makeFont(QStringLiteral("mac"), QStringLiteral("mac.ttf"))).constFirst();
    // Both special characters lie outside ASCII and have different bytes in Mac Roman than in
    // Latin-1: the dagger is 0xA0, which Latin-1 reads as a no-break space. Decoding the record
    // with the wrong table would change the string.
    EXPECT_EQ(mac.designer, QStringLiteral("Zo\u00eb \u2020"));
    EXPECT_EQ(mac.version, QStringLiteral("Version 1.0"));
    // WOFF and WOFF2 wrappers read like the font inside.
    for (const QString &flavor : { QStringLiteral("woff"), QStringLiteral("woff2") }) {
        SCOPED_TRACE(flavor.toStdString());
        // The flavour serves as script mode and as file extension. fontTools needs the brotli
        // module for Python to write the woff2 copy.
        const FontFace woff = facesOf(makeFont(flavor, QStringLiteral("sans.") + flavor, { dejaVuSans })).constFirst();
        EXPECT_EQ(woff.postScriptName, QStringLiteral("DejaVuSans"));
        EXPECT_EQ(woff.glyphCount, 6253);
        // The plain DejaVuSans file also maps A to glyph 36, so unpacking must keep the glyph
        // order as well as the glyph count.
        EXPECT_EQ(woff.glyphID(U'A'), 36);
    }
}

TEST(FontInspector, UnreadableFilesInBothScopes)
{
    const QString folder = test::makeTempDir();
    test::writeFile(folder + QStringLiteral("/text.ttf"), QByteArray("not a font at all\n").repeated(10));
    test::writeFile(folder + QStringLiteral("/empty.otf"));
    QByteArray truncated;
    {
        QFile file(dejaVuSans);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Twelve bytes are just the header of a TrueType file, so this one starts like a real font
        // and ends before its first table record.
        truncated = file.read(12);
    }
    test::writeFile(folder + QStringLiteral("/truncated.ttf"), truncated);
    // The last name is not created above: a file that cannot be opened must give the same key as
    // one that cannot be parsed.
    for (const char *name : { "/text.ttf", "/empty.otf", "/truncated.ttf", "/missing.ttf" }) {
        SCOPED_TRACE(name);
        for (const PreviewScope scope : { PreviewScope::application, PreviewScope::quickLook })
            EXPECT_EQ(unreadableKey(folder + QLatin1String(name), scope), QStringLiteral("font.unreadable"));
    }
}

TEST(FontInspector, QuickLookLimits)
{
    const QString folder = test::makeTempDir();
    const QString atLimit = folder + QStringLiteral("/at.ttf");
    const QString pastLimit = folder + QStringLiteral("/past.ttf");
    // Growing an empty file fills it with zeros, so neither file is a font. The kind of error then
    // tells whether the size or the content was refused.
    for (const auto &[path, size] : { std::pair { atLimit, FontInspector::quickLookSizeLimit }, std::pair { pastLimit, FontInspector::quickLookSizeLimit + 1 } }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    // The limit is inclusive: a file of exactly that size gets as far as its content, and one more
    // byte raises PreviewLimitError instead.
    EXPECT_EQ(unreadableKey(atLimit, PreviewScope::quickLook), QStringLiteral("font.unreadable"));
    EXPECT_THROW(facesOf(pastLimit, PreviewScope::quickLook), PreviewLimitError);
    // In the application scope the same larger file is refused for its content, not for its size.
    EXPECT_EQ(unreadableKey(pastLimit, PreviewScope::application), QStringLiteral("font.unreadable"));

    // The script puts one tiny face into the list as often as the number says, so a high face
    // count still gives a small job. For Quick Look 128 faces are the last accepted count and 129
    // the first refused one.
    const QString full = makeFont(QStringLiteral("many"), QStringLiteral("full.ttc"), { QStringLiteral("128") });
    const QString over = makeFont(QStringLiteral("many"), QStringLiteral("over.ttc"), { QStringLiteral("129") });
    EXPECT_EQ(facesOf(full, PreviewScope::quickLook).size(), 128);
    EXPECT_THROW(facesOf(over, PreviewScope::quickLook), PreviewLimitError);
    const QList<FontFace> all = facesOf(over, PreviewScope::application);
    // Guards constLast below, which must not be called on an empty list. Indexes start at 0, so
    // the last of 129 faces has index 128.
    ASSERT_EQ(all.size(), 129);
    EXPECT_EQ(all.constLast().index, 128);
    EXPECT_EQ(all.constLast().family, QStringLiteral("Tiny"));
}

TEST(FontInspector, GlyphsAndCoverage)
{
    const FontFace sans = facesOf(dejaVuSans).constFirst();
    EXPECT_EQ(sans.glyphID(U'A'), 36);
    // Glyph 0 is the font's .notdef glyph and stands for "this character is not mapped".
    EXPECT_EQ(sans.glyphID(U'\u4E2D'), 0);
    // This character lies above 0xFFFF, so a lookup through a 16-bit character map alone would
    // miss it.
    EXPECT_NE(sans.glyphID(U'\U00010300'), 0);
    // A lone surrogate and the first number after Unicode's last code point, 0x10FFFF, are not
    // characters. They must give 0 like any unmapped character.
    EXPECT_EQ(sans.glyphID(char32_t(0xD800)), 0);
    EXPECT_EQ(sans.glyphID(char32_t(0x110000)), 0);
    const FontCharacterSet coverage = sans.coverage();
    EXPECT_EQ(coverage.size(), 5918);
    // Equal neighbours also pass is_sorted, so a duplicate would show in the exact size above and
    // not here.
    EXPECT_TRUE(std::is_sorted(coverage.begin(), coverage.end()));
    EXPECT_TRUE(coverage.contains(U'\U00010300'));
    EXPECT_FALSE(coverage.contains(U'\u4E2D'));
}

TEST(FontInspector, OutlinesComeFromTheFaceItself)
{
    const FontFace sans = facesOf(dejaVuSans).constFirst();
    // The y axis points down as in Qt's painting, so ink above the baseline has negative
    // coordinates and the top of the letter is the smaller value.
    const QRectF letter = sans.outline(QStringLiteral("H"), 100).boundingRect();
    // DejaVu Sans draws H 72.9 units of 100 high, standing on the baseline.
    EXPECT_NEAR(letter.top(), -72.9, 0.5);
    EXPECT_NEAR(letter.bottom(), 0, 0.5);
    // If the second letter were drawn over the first, the width would stay that of one H.
    EXPECT_GT(sans.outline(QStringLiteral("HH"), 100).boundingRect().width(), 1.5 * letter.width());
    EXPECT_TRUE(sans.outline(QString(), 100).isEmpty());
    EXPECT_TRUE(sans.outline(QStringLiteral("H"), 0).isEmpty());
    // The second face of a collection is the monospaced one: narrow letters take as much room as wide ones.
    const QList<FontFace> wqy = facesOf(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    ASSERT_EQ(wqy.size(), 2);
    // Measures the ink and not the advance, so the empty space beside the outer letters is left
    // out.
    const auto width = [](const FontFace &face, const char *text) { return face.outline(QString::fromLatin1(text), 50).boundingRect().width(); };
    EXPECT_LT(width(wqy[0], "i.i"), 0.6 * width(wqy[0], "WWW"));
    // In the monospaced face three letters have equal advances, but the narrow i leaves more empty
    // space at both ends than W does. The two widths are therefore close and not equal, and 0.6
    // separates this face from the proportional one.
    EXPECT_GT(width(wqy[1], "i.i"), 0.6 * width(wqy[1], "WWW"));
}

TEST(FontInspector, OneOutlinerGivesWhatAFreshFaceGivesAtEverySize)
{
    const FontFace sans = facesOf(dejaVuSans).constFirst();
    // One outliner serves all the sizes below, while sans.outline gives the value to compare with
    // for each size.
    FaceOutliner outliner(sans);
    // Sizes in turn, so that each outline follows one at another size.
    for (const qreal size : { 12.0, 72.0, 12.0, 28.0, 28.0, 44.5 }) {
        EXPECT_EQ(outliner.outline(QStringLiteral("AVA fi"), size), sans.outline(QStringLiteral("AVA fi"), size)) << size;
        EXPECT_EQ(outliner.glyphID(U'A'), sans.glyphID(U'A'));
    }
    EXPECT_TRUE(outliner.outline(QStringLiteral("H"), 0).isEmpty());
    EXPECT_EQ(outliner.glyphID(char32_t(0xD800)), 0);
    // A default FontFace has no font behind it. The outliner must still be constructed and answer
    // with an empty outline and glyph 0, without throwing.
    FaceOutliner broken(FontFace {});
    EXPECT_TRUE(broken.outline(QStringLiteral("H"), 12).isEmpty());
    EXPECT_EQ(broken.glyphID(U'H'), 0);
}

// The ink of an image: its coverage summed, in pixels.
double inkOf(const QImage &image)
{
    // An opaque pixel counts 1 and one with alpha 51 counts 51 / 255 = 0.2, so smoothed edges add
    // their share.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) / 255.0;
    }
    return ink;
}

bool hasColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels are passed over because their colour cannot be seen. Any
            // difference between the channels counts as colour, so black, white and grey ink give
            // false.
            if (qAlpha(pixel) > 0 && (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)))
                return true;
        }
    }
    return false;
}

// Zero ink also stands for a font that FreeType could not open, so the test requires more than 0
// before dividing by it.
struct ReferenceInk
{
    double ink = 0;
    bool coloured = false;
};

// The same text drawn glyph by glyph by FreeType itself: at the size, or
// from the nearest strike with its ink scaled by the area.
ReferenceInk freeTypeInk(const QString &path, const QString &text, int pixelSize)
{
    ReferenceInk result;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return result;
    FT_Face face = nullptr;
    // Opens face 0, the same face that the test takes with constFirst.
    if (FT_New_Face(library, QFile::encodeName(path).constData(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        return result;
    }
    double scale = 1;
    if (FT_IS_SCALABLE(face)) {
        // A width of 0 tells FreeType to use the height for both directions.
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    } else {
        int chosen = 0;
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            // FreeType stores the strike size in 1/64 pixel, so 512 stands for 8 pixels.
            const double pixels = face->available_sizes[i].y_ppem / 64.0;
            const double best = face->available_sizes[chosen].y_ppem / 64.0;
            // Picks the smallest strike that reaches the wanted size, or the largest one if none
            // does. With strikes of 8, 16 and 32 and a size of 12, 16 replaces 8 because 8 is too
            // small, and 32 does not replace 16 because 16 is already large enough.
            if ((pixels >= pixelSize && (best < pixelSize || pixels < best)) || (best < pixelSize && pixels > best))
                chosen = i;
        }
        FT_Select_Size(face, chosen);
        scale = pixelSize / (face->available_sizes[chosen].y_ppem / 64.0);
    }
    // Going through UCS-4 makes an emoji one character; in UTF-16 it would be two surrogates,
    // neither of which has a glyph.
    for (const char32_t scalar : text.toUcs4()) {
        // Without FT_LOAD_COLOR FreeType would not deliver colour bitmaps. A character that fails
        // to load adds no ink.
        if (FT_Load_Char(face, FT_ULong(scalar), FT_LOAD_RENDER | FT_LOAD_COLOR) != 0)
            continue;
        const FT_Bitmap &bitmap = face->glyph->bitmap;
        for (unsigned y = 0; y < bitmap.rows; ++y) {
            // Rows are pitch bytes apart, which can be more than the pixels of a row need.
            const unsigned char *row = bitmap.buffer + y * bitmap.pitch;
            for (unsigned x = 0; x < bitmap.width; ++x) {
                if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                    // One bit per pixel, the highest bit first: x = 10 is tested with 0x20 in byte
                    // 1.
                    result.ink += (row[x / 8] & (0x80 >> (x % 8))) ? 1 : 0;
                } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                    result.ink += row[x] / 255.0;
                } else if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
                    // The bytes are blue, green, red and alpha. Ink comes from alpha alone, and
                    // colour follows the same rule as in hasColour.
                    result.ink += row[4 * x + 3] / 255.0;
                    result.coloured = result.coloured || (row[4 * x + 3] > 0 && (row[4 * x] != row[4 * x + 1] || row[4 * x + 1] != row[4 * x + 2]));
                }
            }
        }
    }
    // Ink is an area, so it grows with the square of the scale: a strike of 8 shown at 40 has
    // scale 5 and 25 times the ink.
    result.ink *= scale * scale;
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return result;
}

// Bitmap and colour glyphs have no outline to fill: they are drawn as images
// whose ink matches FreeType's own drawing of the same text.
TEST(FontInspector, BitmapAndColourFacesDrawTheirGlyphs)
{
    const QString emoji = QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    ASSERT_TRUE(QFile::exists(emoji)) << "fonts-noto-color-emoji is needed";
    const QString layers = makeFont(QStringLiteral("colr"), QStringLiteral("layers.ttf"));
    // The strikes are the bitmap sizes that the face itself stores. The layered font has none,
    // because its layers are outlines that fit any size, yet it too must be drawn as an image.
    const struct
    {
        const char *label;
        QString path;
        QString text;
        int size;
        bool coloured;
        QList<int> strikes;
    } cases[] = {
        { "pcf_at_its_strike", test::fixturePath(QStringLiteral("fonts/tiny.pcf")), QStringLiteral("AB"), 8, false, { 8 } },
        { "pcf_scaled_up", test::fixturePath(QStringLiteral("fonts/tiny.pcf")), QStringLiteral("ABBA"), 40, false, { 8 } },
        { "pcf_gz", test::fixturePath(QStringLiteral("fonts/tiny.pcf.gz")), QStringLiteral("BA"), 24, false, { 8 } },
        { "bdf", test::fixturePath(QStringLiteral("fonts/tiny.bdf")), QStringLiteral("AB"), 32, false, { 8 } },
        { "cbdt_emoji", emoji, QStringLiteral("\U0001F600\U0001F34E"), 64, true, { 109 } },
        { "colr_layers", layers, QStringLiteral("AA"), 64, true, {} },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        const QList<FontFace> faces = facesOf(row.path);
        ASSERT_FALSE(faces.isEmpty());
        const FontFace &face = faces.constFirst();
        EXPECT_TRUE(face.drawsImages);
        EXPECT_EQ(face.strikes, row.strikes);
        EXPECT_TRUE(face.outline(row.text, row.size).boundingRect().isEmpty()) << "there is no outline to draw";
        const FontImage drawn = face.image(row.text, row.size);
        ASSERT_FALSE(drawn.isNull());
        const ReferenceInk reference = freeTypeInk(row.path, row.text, row.size);
        ASSERT_GT(reference.ink, 0);
        // The reference scales a sum, while the image holds resampled pixels with smoothed edges,
        // so they agree to within 20 per cent and not exactly.
        EXPECT_NEAR(inkOf(drawn.image) / reference.ink, 1.0, 0.2);
        EXPECT_EQ(drawn.isColour, row.coloured);
        // isColour is checked against the table above, and the pixels against what FreeType drew,
        // so a wrong flag and wrong pixels fail separately.
        EXPECT_EQ(hasColour(drawn.image), reference.coloured);
        // Every glyph stands on the baseline at the size asked for and the text runs to the right.
        EXPECT_LT(drawn.bounds().top(), 0);
        EXPECT_GT(drawn.bounds().height(), 0.5 * row.size);
        EXPECT_LT(drawn.bounds().height(), 1.5 * row.size);
        // A lower bound that counts characters, not UTF-16 units. Two emoji at 64 must span more
        // than 0.9 x 64 x 1 = 57.6, and ABBA at 40 more than 0.9 x 40 x 3 x 0.4 = 43.2, since
        // plain letters are narrower than their size.
        EXPECT_GT(drawn.bounds().width(), 0.9 * row.size * (row.text.toUcs4().size() - 1) * (row.coloured ? 1.0 : 0.4));
        FaceOutliner outliner(face);
        EXPECT_EQ(outliner.image(row.text, row.size).image, drawn.image) << "an outliner draws as a fresh face";
        EXPECT_TRUE(outliner.image(QString(), row.size).isNull());
    }
    const FontFace sans = facesOf(dejaVuSans).constFirst();
    EXPECT_FALSE(sans.drawsImages);
    EXPECT_TRUE(sans.strikes.isEmpty());
    EXPECT_TRUE(sans.image(QStringLiteral("AB"), 24).isNull()) << "outline faces are drawn from their outlines";
}

// Inputs that once broke a reader: each ends in faces or the reader's error,
// and whatever draws stays within its bounds.
TEST(FontInspector, DamagedFontsReplay)
{
    for (const char *name : { "glyphs-placed-past-any-image.ttf" }) {
        SCOPED_TRACE(name);
        const QString path = test::fixturePath(QStringLiteral("fonts/") + QLatin1String(name));
        // Reading the faces and refusing them with an InspectionError both pass; an exception of
        // another type fails the test.
        try {
            for (const FontFace &face : FontInspector::faces(QUrl::fromLocalFile(path), PreviewScope::quickLook)) {
                (void)face.outline(QStringLiteral("Af\u00e9"), 24);
                const FontImage drawn = face.image(QStringLiteral("Af\u00e9\U0001F600"), 24);
                EXPECT_LE(drawn.image.width(), 16384);
                EXPECT_LE(drawn.image.height(), 16384);
            }
        } catch (const InspectionError &) {
        }
    }
}

TEST(FontInspector, CharacterGroups)
{
    // In these rows cjk also receives a Greek letter and a combining accent, so it holds more than
    // its name says, and numbers includes fractions and currency signs. Spaces, control characters
    // and surrogates belong to no group.
    const struct {
        char32_t scalar;
        std::optional<Group> group;
    } rows[] = {
        { U'A', Group::latin },
        { U'\u00E9', Group::extended },
        { U'\u1E9E', Group::extended },
        { U'\u2C60', Group::extended },
        { U'\uA7FF', Group::extended },
        { U'7', Group::numbers },
        { U'\u00BD', Group::numbers },
        { U'\u20AC', Group::numbers },
        { U'$', Group::numbers },
        { U'_', Group::symbols },
        { U'+', Group::symbols },
        { U'^', Group::symbols },
        { U'\u00B0', Group::symbols },
        { U'\U0001F600', Group::symbols },
        { U'\u03B1', Group::cjk },
        { U'\u0301', Group::cjk },
        { U'\u4E2D', Group::cjk },
        { U' ', std::nullopt },
        { U'\t', std::nullopt },
        { U'\u007F', std::nullopt },
        { U'\u00A0', std::nullopt },
        { char32_t(0xD800), std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(uint32_t(row.scalar));
        const auto groups = FontInspector::characters({ row.scalar });
        if (!row.group) {
            // A character without a group must not leave an empty entry in the map.
            EXPECT_TRUE(groups.empty());
            continue;
        }
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups.begin()->first, *row.group);
        EXPECT_EQ(groups.begin()->second, QList<char32_t> { row.scalar });
    }
    EXPECT_TRUE(FontInspector::characters({}).empty());
    FontCharacterSet ascii;
    for (char32_t c = U'0'; c <= U'z'; ++c) {
        // The range from 0 to z also contains punctuation such as the colon and brackets. Leaving
        // it out keeps 10 digits and 26 + 26 letters, so exactly two groups remain.
        if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
            ascii.append(c);
    }
    const auto asciiGroups = FontInspector::characters(ascii);
    ASSERT_EQ(asciiGroups.size(), 2u);
    EXPECT_EQ(asciiGroups.at(Group::numbers).size(), 10);
    EXPECT_EQ(asciiGroups.at(Group::latin).size(), 52);
    EXPECT_EQ(asciiGroups.at(Group::latin).constFirst(), U'A');
}

TEST(FontInspector, CancellationEndsWithoutAResult)
{
    std::stop_source stop;
    // Stopped before the call, so the outcome does not depend on timing.
    stop.request_stop();
    EXPECT_THROW(FontInspector::faces(QUrl::fromLocalFile(dejaVuSans), PreviewScope::application, stop.get_token()), CancellationError);
    FontCharacterSet plane;
    // Takes in every 16-bit value, surrogates included, which gives the cancelled call below
    // plenty of work to abandon.
    for (char32_t c = 0; c < 0x10000; ++c)
        plane.append(c);
    EXPECT_THROW(FontInspector::characters(plane, stop.get_token()), CancellationError);
    const auto groups = FontInspector::characters(plane);
    qsizetype total = 0;
    for (const auto &[group, scalars] : groups) {
        EXPECT_TRUE(std::is_sorted(scalars.begin(), scalars.end()));
        total += scalars.size();
    }
    EXPECT_GT(total, 60000);
    // The 0x800 surrogates belong to no group, which leaves at most 65536 - 2048 = 63488. The
    // total must be lower still, because spaces and control characters are dropped too.
    EXPECT_LT(total, 0x10000 - 0x800);
}

} // namespace
