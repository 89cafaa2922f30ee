/*
 * Turns a DeckDescription into a .pptx file on disk and opens it with PPTXParser. Small functions
 * give XML fragments for shapes, paragraphs, fills and pictures; the caller joins them into the
 * trees of the description, deckParts wraps these in complete parts with their relationships and
 * content types, and writeDeck deflates and zips the result. Fragments are pasted in as they are,
 * without escaping or checking, so a test can also describe a broken deck. The relationship ids
 * are fixed by deckParts, and links a test adds have to stay clear of them.
 */
#pragma once

// Decks for the presentation tests: a package of slides, one layout, one
// master and one theme, each part replaceable, built member by member.

#include "core/office/pptxparser.h"
#include "tests/core/office/officefixtures.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <optional>

namespace tolvane::fixtures {

// Starts with a space because it is pasted straight after an element name, as in "<p:sld" +
// deckNamespaces. The fragment functions use the prefixes a, r and p without declaring them, so
// they parse only inside a root that carries this text.
inline const QByteArray deckNamespaces
    = R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main")";

// One relationship of a part. kind is just the last piece of the type URI, such as "slide" or
// "image"; relsXml puts the common beginning before it. target is relative to the folder of the
// part that owns the link, so a slide reaches its layout through "../slideLayouts/".
struct Link
{
    QByteArray id;
    QByteArray kind;
    QByteArray target;
};

// An empty list still gives a valid part with no relationships in it, which is how a layout
// without a master is written. Duplicate ids are written out as given.
inline QByteArray relsXml(const std::vector<Link> &links)
{
    QByteArray xml
        = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (const Link &link : links)
        xml += "<Relationship Id=\"" + link.id + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + link.kind + "\" Target=\""
            + link.target + "\"/>";
    return xml + "</Relationships>";
}

// A shape at (x, y, cx, cy) EMU; body is the inside of its txBody (none when empty).
inline QByteArray shapeXml(
    qint64 x, qint64 y, qint64 cx, qint64 cy, const QByteArray &body, const QByteArray &extraProperties = {}, const QByteArray &placeholder = {})
{
    QByteArray xml = "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"s\"/><p:cNvSpPr/><p:nvPr>" + placeholder + "</p:nvPr></p:nvSpPr><p:spPr>";
    // A width of 0 or less leaves out the whole xfrm, position included. This makes a placeholder
    // shape that has to take its place from the layout or master.
    if (cx > 0)
        xml += "<a:xfrm><a:off x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) + "\"/><a:ext cx=\"" + QByteArray::number(cx) + "\" cy=\""
            + QByteArray::number(cy) + "\"/></a:xfrm>";
    // The schema wants geometry, fill and line after xfrm, so extra properties go behind it.
    xml += extraProperties + "</p:spPr>";
    // bodyPr is supplied here, so body starts with its paragraphs.
    if (!body.isEmpty())
        xml += "<p:txBody><a:bodyPr/>" + body + "</p:txBody>";
    return xml + "</p:sp>";
}

// A paragraph of one run.
inline QByteArray paragraphXml(const QByteArray &text, const QByteArray &properties = {}, const QByteArray &runProperties = {})
{
    // properties is a whole pPr element and has to stand before the run. runProperties is a whole
    // rPr element that replaces the default one, language included. text goes in raw, so a caller
    // has to write & and < as entities.
    return "<a:p>" + properties + "<a:r>" + (runProperties.isEmpty() ? QByteArray("<a:rPr lang=\"en-US\"/>") : runProperties) + "<a:t>" + text
        + "</a:t></a:r></a:p>";
}

inline QByteArray solidFill(const QByteArray &hex)
{
    return "<a:solidFill><a:srgbClr val=\"" + hex + "\"/></a:solidFill>";
}

struct SlideSpec
{
    // The inside of the slide's spTree.
    QByteArray tree;
    // A bg element inside cSld, or nothing.
    QByteArray background;
    // The inside of the notes slide's spTree, or no notes part.
    std::optional<QByteArray> notes;
    // More relationships of the slide (pictures).
    std::vector<Link> links;
    // When false, the slide gets no relationship to the layout; the layout part itself is still
    // written.
    bool withLayout = true;
};

// The defaults describe a complete package with no slides, so a test sets just what it is about.
// The with... flags drop relationships, not parts, which gives a package whose chain from slide to
// layout to master to theme is cut at one link.
struct DeckDescription
{
    // In EMU, 914400 to the inch: 12192000 / 914400 is 13.33 inches and 6858000 / 914400 is 7.5, a
    // 16:9 slide.
    qint64 cx = 12192000;
    qint64 cy = 6858000;
    std::vector<SlideSpec> slides;
    // The inside of the layout's and master's spTree.
    QByteArray layoutTree;
    QByteArray masterTree;
    // A whole bg element, written before spTree as the schema orders them.
    QByteArray layoutBackground;
    QByteArray masterBackground;
    // The master's clrMap element and txStyles element.
    QByteArray colorMap = R"(<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" hlink="hlink" folHlink="folHlink"/>)";
    // Follows the layout list in the master, the place the schema gives txStyles.
    QByteArray textStyles;
    // The inside of the theme's clrScheme.
    QByteArray colorScheme
        = R"(<a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2>)";
    // When false, the master has no link to the theme, though theme1.xml stays in the package.
    bool withTheme = true;
    // When false, the layout has no link to the master; the presentation part still lists the
    // master.
    bool withMaster = true;
    // Extra or replacing members, added last (a later member of the same name wins).
    std::vector<Part> extra;
    // Replaces the presentation part's whole text when set.
    std::optional<QByteArray> presentation;
};

// The group properties ahead of the tree are required by the schema, so slide.tree holds just the
// shapes. It may be empty.
inline QByteArray slidePart(const SlideSpec &slide)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><p:sld" + deckNamespaces + "><p:cSld>" + slide.background
        + "<p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" + slide.tree
        + "</p:spTree></p:cSld></p:sld>";
}

// Builds the members in two passes over the slides. The first collects what the package-wide parts
// need to know about them, the second writes the slide parts; both number from i + 1, and these
// names have to agree or the links lead nowhere.
inline std::vector<Part> deckParts(const DeckDescription &deck)
{
    std::vector<Part> parts;
    QByteArray types
        = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/><Override PartName="/ppt/presentation.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"/><Override PartName="/ppt/slideLayouts/slideLayout1.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml"/><Override PartName="/ppt/slideMasters/slideMaster1.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml"/><Override PartName="/ppt/theme/theme1.xml" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>)";
    QByteArray list;
    std::vector<Link> presentationLinks;
    // The first slide becomes slide1.xml with slide id 256, the lowest the format allows, and
    // relationship rId10. The second gets slide2.xml, 257 and rId11. Counting from 10 keeps clear
    // of rId1, which belongs to the master.
    for (std::size_t i = 0; i < deck.slides.size(); ++i) {
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        list += "<p:sldId id=\"" + QByteArray::number(qulonglong(256 + i)) + "\" r:id=\"rId" + QByteArray::number(qulonglong(i + 10)) + "\"/>";
        presentationLinks.push_back({ "rId" + QByteArray::number(qulonglong(i + 10)), "slide", "slides/slide" + n + ".xml" });
        types
            += "<Override PartName=\"/ppt/slides/slide" + n + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slide+xml\"/>";
        if (deck.slides[i].notes)
            types += "<Override PartName=\"/ppt/notesSlides/notesSlide" + n
                + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml\"/>";
    }
    presentationLinks.push_back({ "rId1", "slideMaster", "slideMasters/slideMaster1.xml" });
    types += "</Types>";
    parts.emplace_back("[Content_Types].xml", types);
    parts.emplace_back("_rels/.rels", relsXml({ { "rId1", "officeDocument", "ppt/presentation.xml" } }));
    // A replacement text can still refer to rId1 for the master and rId10 onward for the slides,
    // since the relationships below are written either way. It takes the place of the slide size
    // and the slide list too, so cx and cy then have no effect.
    parts.emplace_back("ppt/presentation.xml",
        deck.presentation.value_or("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><p:presentation" + deckNamespaces
            + "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst><p:sldIdLst>" + list + "</p:sldIdLst><p:sldSz cx=\""
            + QByteArray::number(deck.cx) + "\" cy=\"" + QByteArray::number(deck.cy) + "\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/></p:presentation>"));
    parts.emplace_back("ppt/_rels/presentation.xml.rels", relsXml(presentationLinks));
    for (std::size_t i = 0; i < deck.slides.size(); ++i) {
        const SlideSpec &slide = deck.slides[i];
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        parts.emplace_back("ppt/slides/slide" + n + ".xml", slidePart(slide));
        // Works on a copy, because the layout and notes links are added to those of the test. A
        // test's own links should avoid rId1 and rId2, which these two use.
        std::vector<Link> links = slide.links;
        if (slide.withLayout)
            links.push_back({ "rId1", "slideLayout", "../slideLayouts/slideLayout1.xml" });
        // Notes that are set but empty still make a part with an empty tree; only an unset
        // optional makes none. Unlike a slide, the notes tree gets no group properties here.
        if (slide.notes) {
            links.push_back({ "rId2", "notesSlide", "../notesSlides/notesSlide" + n + ".xml" });
            parts.emplace_back("ppt/notesSlides/notesSlide" + n + ".xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><p:notes" + deckNamespaces + "><p:cSld><p:spTree>" + *slide.notes
                    + "</p:spTree></p:cSld></p:notes>");
        }
        parts.emplace_back("ppt/slides/_rels/slide" + n + ".xml.rels", relsXml(links));
    }
    parts.emplace_back("ppt/slideLayouts/slideLayout1.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><p:sldLayout" + deckNamespaces + "><p:cSld>" + deck.layoutBackground
            + "<p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" + deck.layoutTree
            + "</p:spTree></p:cSld></p:sldLayout>");
    parts.emplace_back("ppt/slideLayouts/_rels/slideLayout1.xml.rels",
        relsXml(deck.withMaster ? std::vector<Link> { { "rId1", "slideMaster", "../slideMasters/slideMaster1.xml" } } : std::vector<Link> {}));
    parts.emplace_back("ppt/slideMasters/slideMaster1.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><p:sldMaster" + deckNamespaces + "><p:cSld>" + deck.masterBackground
            + "<p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" + deck.masterTree
            + "</p:spTree></p:cSld>" + deck.colorMap + "<p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" r:id=\"rId1\"/></p:sldLayoutIdLst>" + deck.textStyles
            + "</p:sldMaster>");
    // Master and layout point at each other: the layout names its master, and the master lists the
    // layout through rId1 in sldLayoutIdLst.
    std::vector<Link> masterLinks { { "rId1", "slideLayout", "../slideLayouts/slideLayout1.xml" } };
    if (deck.withTheme)
        masterLinks.push_back({ "rId2", "theme", "../theme/theme1.xml" });
    parts.emplace_back("ppt/slideMasters/_rels/slideMaster1.xml.rels", relsXml(masterLinks));
    parts.emplace_back("ppt/theme/theme1.xml",
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="T"><a:themeElements><a:clrScheme name="C">)"
            + deck.colorScheme
            + R"(</a:clrScheme><a:fontScheme name="F"><a:majorFont><a:latin typeface="Calibri"/><a:ea typeface=""/><a:cs typeface=""/></a:majorFont><a:minorFont><a:latin typeface="Calibri"/><a:ea typeface=""/><a:cs typeface=""/></a:minorFont></a:fontScheme><a:fmtScheme name="M"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:fillStyleLst><a:lnStyleLst><a:ln><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>)");
    // A later member of the same name replaces an earlier one.
    for (const Part &part : deck.extra) {
        // The search also covers extras added earlier in this loop, so of two with one name the
        // last holds. A replaced part keeps its position. Content types are not extended for
        // extras: .xml and .png names fall under the defaults, while another extension needs a
        // replaced [Content_Types].xml.
        const auto same = std::find_if(parts.begin(), parts.end(), [&](const Part &existing) { return existing.first == part.first; });
        if (same != parts.end())
            same->second = part.second;
        else
            parts.push_back(part);
    }
    return parts;
}

// tweak may change the members before they are written (sizes, methods).
inline QString writeDeck(const DeckDescription &deck, const std::function<void(std::vector<ZipMember> &)> &tweak = {})
{
    std::vector<ZipMember> members;
    for (const auto &[name, data] : deckParts(deck))
        members.push_back(deflatedFile(name, data));
    // Runs after compression is set up and before the archive is built, so it can alter what the
    // zip declares about a member.
    if (tweak)
        tweak(members);
    const QString path = test::makeTempDir() + QStringLiteral("/deck.pptx");
    test::writeFile(path, buildZip(members).bytes);
    return path;
}

// Goes through a real file and a file URL, so the zip reading is part of what a test exercises.
inline PPTXParser openDeck(const DeckDescription &deck, PreviewScope scope = PreviewScope::application)
{
    return PPTXParser::open(QUrl::fromLocalFile(writeDeck(deck)), scope);
}

// A deck of one slide holding tree.
inline DeckDescription oneSlide(const QByteArray &tree)
{
    DeckDescription deck;
    // Positional: tree, background, notes, links, withLayout. The third {} is an unset optional,
    // so no notes part is written. A new field in SlideSpec has to go at the end or be added here.
    deck.slides.push_back({ tree, {}, {}, {}, true });
    return deck;
}

// The first slide of a one-slide deck.
inline PPTXParser::Slide readSlide(const QByteArray &tree)
{
    // front() needs at least one slide, so a deck expected to fail belongs with openDeck. The
    // slide is returned by value, as the parser is a temporary.
    return openDeck(oneSlide(tree)).slides().front();
}

// A PNG of width x height pixels of one grey value.
inline QByteArray pngBytes(int width, int height, QColor color = Qt::red)
{
    // Every pixel takes color, red when none is given. The format stores no alpha.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// id has to match a Link of the slide with kind "image", for instance one with target
// "../media/a.png", and the picture itself goes into extra as "ppt/media/a.png". The png content
// type is already declared.
inline QByteArray pictureXml(qint64 x, qint64 y, qint64 cx, qint64 cy, const QByteArray &id)
{
    return "<p:pic><p:nvPicPr><p:cNvPr id=\"3\" name=\"p\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed=\"" + id
        + "\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr><a:xfrm><a:off x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y)
        + "\"/><a:ext cx=\"" + QByteArray::number(cx) + "\" cy=\"" + QByteArray::number(cy)
        + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr></p:pic>";
}

} // namespace tolvane::fixtures
