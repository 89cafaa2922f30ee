#include "core/media/fontinspector.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tolvane;
using Group = FontInspector::Group;

namespace {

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
)";

QString makeFont(const QString &mode, const QString &name, const QStringList &arguments = {})
{
    const QString path = test::makeTempDir() + QLatin1Char('/') + name;
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), QStringList { QStringLiteral("-c"), QString::fromLatin1(fontScript), mode, path } + arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return path;
}

QList<FontFace> facesOf(const QString &path, PreviewScope scope = PreviewScope::application)
{
    return FontInspector::faces(QUrl::fromLocalFile(path), scope);
}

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
        for (const PreviewScope scope : { PreviewScope::application, PreviewScope::quickLook }) {
            const QList<FontFace> faces = facesOf(row.path, scope);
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
    EXPECT_FALSE(sans.designer.has_value());
    ASSERT_TRUE(sans.copyright.has_value());
    EXPECT_TRUE(sans.copyright->contains(QStringLiteral("Bitstream")));
    const QList<FontFace> both = facesOf(collection);
    EXPECT_EQ(both[1].family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(both[1].glyphCount, 6196);
    // The second face of a collection maps characters through its own tables.
    EXPECT_NE(both[1].glyphID(U'A'), 0);
    EXPECT_EQ(both[1].coverage().size(), 5898);
}

TEST(FontInspector, MissingNamesFallBackOrStayAbsent)
{
    const FontFace nameless = facesOf(makeFont(QStringLiteral("nameless"), QStringLiteral("mono.ttf"), { dejaVuMono })).constFirst();
    EXPECT_EQ(nameless.style, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(nameless.family, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(nameless.version.has_value());
    EXPECT_FALSE(nameless.manufacturer.has_value());
    EXPECT_FALSE(nameless.designer.has_value());
    EXPECT_FALSE(nameless.copyright.has_value());
    // Names stored only as Mac Roman records.
    const FontFace mac = facesOf(makeFont(QStringLiteral("mac"), QStringLiteral("mac.ttf"))).constFirst();
    EXPECT_EQ(mac.designer, QStringLiteral("Zo\u00eb \u2020"));
    EXPECT_EQ(mac.version, QStringLiteral("Version 1.0"));
    // WOFF and WOFF2 wrappers read like the font inside.
    for (const QString &flavor : { QStringLiteral("woff"), QStringLiteral("woff2") }) {
        SCOPED_TRACE(flavor.toStdString());
        const FontFace woff = facesOf(makeFont(flavor, QStringLiteral("sans.") + flavor, { dejaVuSans })).constFirst();
        EXPECT_EQ(woff.postScriptName, QStringLiteral("DejaVuSans"));
        EXPECT_EQ(woff.glyphCount, 6253);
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
        truncated = file.read(12);
    }
    test::writeFile(folder + QStringLiteral("/truncated.ttf"), truncated);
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
    for (const auto &[path, size] : { std::pair { atLimit, FontInspector::quickLookSizeLimit }, std::pair { pastLimit, FontInspector::quickLookSizeLimit + 1 } }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    EXPECT_EQ(unreadableKey(atLimit, PreviewScope::quickLook), QStringLiteral("font.unreadable"));
    EXPECT_THROW(facesOf(pastLimit, PreviewScope::quickLook), PreviewLimitError);
    EXPECT_EQ(unreadableKey(pastLimit, PreviewScope::application), QStringLiteral("font.unreadable"));

    const QString full = makeFont(QStringLiteral("many"), QStringLiteral("full.ttc"), { QStringLiteral("128") });
    const QString over = makeFont(QStringLiteral("many"), QStringLiteral("over.ttc"), { QStringLiteral("129") });
    EXPECT_EQ(facesOf(full, PreviewScope::quickLook).size(), 128);
    EXPECT_THROW(facesOf(over, PreviewScope::quickLook), PreviewLimitError);
    const QList<FontFace> all = facesOf(over, PreviewScope::application);
    ASSERT_EQ(all.size(), 129);
    EXPECT_EQ(all.constLast().index, 128);
    EXPECT_EQ(all.constLast().family, QStringLiteral("Tiny"));
}

TEST(FontInspector, GlyphsAndCoverage)
{
    const FontFace sans = facesOf(dejaVuSans).constFirst();
    EXPECT_EQ(sans.glyphID(U'A'), 36);
    EXPECT_EQ(sans.glyphID(U'\u4E2D'), 0);
    EXPECT_NE(sans.glyphID(U'\U00010300'), 0);
    EXPECT_EQ(sans.glyphID(char32_t(0xD800)), 0);
    EXPECT_EQ(sans.glyphID(char32_t(0x110000)), 0);
    const FontCharacterSet coverage = sans.coverage();
    EXPECT_EQ(coverage.size(), 5918);
    EXPECT_TRUE(std::is_sorted(coverage.begin(), coverage.end()));
    EXPECT_TRUE(coverage.contains(U'\U00010300'));
    EXPECT_FALSE(coverage.contains(U'\u4E2D'));
}

TEST(FontInspector, OutlinesComeFromTheFaceItself)
{
    const FontFace sans = facesOf(dejaVuSans).constFirst();
    const QRectF letter = sans.outline(QStringLiteral("H"), 100).boundingRect();
    // DejaVu Sans draws H 72.9 units of 100 high, standing on the baseline.
    EXPECT_NEAR(letter.top(), -72.9, 0.5);
    EXPECT_NEAR(letter.bottom(), 0, 0.5);
    EXPECT_GT(sans.outline(QStringLiteral("HH"), 100).boundingRect().width(), 1.5 * letter.width());
    EXPECT_TRUE(sans.outline(QString(), 100).isEmpty());
    EXPECT_TRUE(sans.outline(QStringLiteral("H"), 0).isEmpty());
    // The second face of a collection is the monospaced one: narrow letters take as much room as wide ones.
    const QList<FontFace> wqy = facesOf(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    ASSERT_EQ(wqy.size(), 2);
    const auto width = [](const FontFace &face, const char *text) { return face.outline(QString::fromLatin1(text), 50).boundingRect().width(); };
    EXPECT_LT(width(wqy[0], "i.i"), 0.6 * width(wqy[0], "WWW"));
    EXPECT_GT(width(wqy[1], "i.i"), 0.6 * width(wqy[1], "WWW"));
}

TEST(FontInspector, OneOutlinerGivesWhatAFreshFaceGivesAtEverySize)
{
    const FontFace sans = facesOf(dejaVuSans).constFirst();
    FaceOutliner outliner(sans);
    // Sizes in turn, so that each outline follows one at another size.
    for (const qreal size : { 12.0, 72.0, 12.0, 28.0, 28.0, 44.5 }) {
        EXPECT_EQ(outliner.outline(QStringLiteral("AVA fi"), size), sans.outline(QStringLiteral("AVA fi"), size)) << size;
        EXPECT_EQ(outliner.glyphID(U'A'), sans.glyphID(U'A'));
    }
    EXPECT_TRUE(outliner.outline(QStringLiteral("H"), 0).isEmpty());
    EXPECT_EQ(outliner.glyphID(char32_t(0xD800)), 0);
    FaceOutliner broken(FontFace {});
    EXPECT_TRUE(broken.outline(QStringLiteral("H"), 12).isEmpty());
    EXPECT_EQ(broken.glyphID(U'H'), 0);
}

TEST(FontInspector, CharacterGroups)
{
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
    stop.request_stop();
    EXPECT_THROW(FontInspector::faces(QUrl::fromLocalFile(dejaVuSans), PreviewScope::application, stop.get_token()), CancellationError);
    FontCharacterSet plane;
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
    EXPECT_LT(total, 0x10000 - 0x800);
}

} // namespace
