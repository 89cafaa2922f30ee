// The slide reader: layout, master and theme of a slide, its palette,
// background and notes, the shape tree with groups, placeholders, pictures
// and tables, and the text bodies with their inherited styles.
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/inspectors/inspectionerror.h"
#include "core/office/pptxreader_p.h"
#include "core/office/symbolfontcharacters.h"

#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace tolvane::pptx {

namespace {

using Slide = PPTXParser::Slide;
using Element = PPTXParser::Element;
using TextBox = PPTXParser::TextBox;
using Paragraph = PPTXParser::Paragraph;
using Run = PPTXParser::Run;
using Shape = PPTXParser::Shape;
using Table = PPTXParser::Table;

constexpr double emuPerPoint = 12700;
// An xfrm's rot is in sixty-thousandths of a degree: 5400000 is 90 degrees.
constexpr double rotationUnits = 60000;
constexpr qint64 tableCellLimit = 200000;

[[noreturn]] void invalid()
{
    throw InspectionError(QStringLiteral("presentation.invalid"));
}

[[noreturn]] void invalidLinks()
{
    throw InspectionError(QStringLiteral("office.invalid_links"));
}

// Follows the first child of each name and gives up at the first gap; it does not go back to try a
// second sibling of the same name. A null node gives null, so callers can pass on the result of an
// earlier lookup unchecked.
const Node *childPath(const Node *node, std::initializer_list<const char *> tags)
{
    for (const char *tag : tags) {
        if (!node)
            return nullptr;
        node = node->firstChild(tag);
    }
    return node;
}

// Looks under nvSpPr alone, so an element without one counts as no placeholder and inherits
// nothing.
const Node *placeholderOf(const Node &shape)
{
    return childPath(&shape, { "nvSpPr", "nvPr", "ph" });
}

// Reads the whole value or nothing: "FF00ZZ" and numbers past 32 bits give none. The length is not
// checked, so "FF" is 0x0000FF.
std::optional<quint32> hexColor(const QByteArray &value)
{
    QByteArrayView digits = value;
    if (digits.startsWith('+'))
        digits = digits.sliced(1);
    if (digits.isEmpty())
        return std::nullopt;
    quint32 color = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), color, 16);
    if (error != std::errc() || last != digits.data() + digits.size())
        return std::nullopt;
    return color;
}

// Fills the slide's colour names in two passes: the theme's scheme first, then the names the
// master's clrMap derives from it, where bg1="dk1" makes bg1 the theme's dk1 colour. Must run
// before anything resolves a schemeClr for the slide.
void buildPalette(const Node *theme, const Node *master, Reader &reader)
{
    // Assigning a new table drops the previous slide's names. dk1 and lt1 stay defined when there
    // is no theme.
    reader.palette = { { "dk1", 0x000000 }, { "lt1", 0xFFFFFF } };
    if (const Node *scheme = childPath(theme, { "themeElements", "clrScheme" })) {
        for (const Node &entry : scheme->children) {
            // A scheme entry holds its colour child just as a fill does, so resolveColor reads
            // both. An entry it cannot read also removes the default of that name.
            if (const std::optional<quint32> color = resolveColor(&entry, reader))
                reader.palette.insert(entry.tag, *color);
            else
                reader.palette.remove(entry.tag);
        }
    }
    static const std::vector<std::pair<QByteArray, QByteArray>> defaultMap = { { "tx1", "dk1" }, { "bg1", "lt1" }, { "tx2", "dk2" }, { "bg2", "lt2" } };
    const Node *map = master ? master->firstChild("clrMap") : nullptr;
    for (const auto &[name, value] : map ? map->attributes : defaultMap) {
        if (const auto found = reader.palette.constFind(value); found != reader.palette.constEnd()) {
            // Copied out first: insert may rehash the table, which would leave found pointing at
            // freed memory.
            const quint32 color = *found;
            reader.palette.insert(name, color);
        } else
            reader.palette.remove(name);
    }
}

// The first of slide, layout and master with a bg decides, even when its colour cannot be
// resolved: the result is then white, and the later levels are not asked.
quint32 background(const std::vector<const Node *> &slides, const Reader &reader)
{
    for (const Node *cSld : slides) {
        const Node *bg = cSld ? cSld->firstChild("bg") : nullptr;
        if (!bg)
            continue;
        const Node *fill = childPath(bg, { "bgPr", "solidFill" });
        if (!fill)
            fill = bg->firstChild("bgRef");
        return resolveColor(fill, reader).value_or(0xFFFFFF);
    }
    return 0xFFFFFF;
}

// An idx on the slide's placeholder decides alone: idx="1" matches a candidate with idx="1",
// whatever the types are. Without one the types are compared, and two placeholders that both lack
// a type match.
bool matches(const Node &slidePlaceholder, const Node &candidate)
{
    const Node *other = placeholderOf(candidate);
    if (!other)
        return false;
    if (const QByteArray *index = slidePlaceholder.attribute("idx")) {
        const QByteArray *otherIndex = other->attribute("idx");
        return otherIndex && *otherIndex == *index;
    }
    const QByteArray *type = slidePlaceholder.attribute("type");
    const QByteArray *otherType = other->attribute("type");
    if (!type || !otherType)
        return !type && !otherType;
    return *type == *otherType;
}

// Takes at most one shape per tree, in the order of trees, so callers that use the first value
// found get the layout's before the master's. The pointers lead into those trees, which must stay
// loaded.
std::vector<const Node *> inheritedShapes(const Node &slidePlaceholder, const std::vector<const Node *> &trees)
{
    std::vector<const Node *> shapes;
    for (const Node *tree : trees) {
        for (const Node &candidate : tree->children) {
            if (matches(slidePlaceholder, candidate)) {
                shapes.push_back(&candidate);
                break;
            }
        }
    }
    return shapes;
}

QString notes(const QString &slidePath, const Relationships &relationships, Reader &reader)
{
    // For slide12.xml without a relationship, mid(5) leaves "12.xml" and the path becomes
    // ppt/notesSlides/notesSlide12.xml. If the archive has no such member, the slide simply has no
    // notes.
    QString path = firstPath(relationships, QStringLiteral("notesSlide"))
                       .value_or(QStringLiteral("ppt/notesSlides/notesSlide") + QFileInfo(slidePath).fileName().mid(5));
    if (!reader.archive.find(path))
        return {};
    const NodePtr root = reader.loadPart(path);
    const Node *tree = childPath(root.get(), { "cSld", "spTree" });
    if (!tree)
        return {};
    QStringList texts;
    for (const Node &shape : tree->children) {
        if (shape.tag != "sp")
            continue;
        if (const Node *placeholder = placeholderOf(shape)) {
            const QByteArray *type = placeholder->attribute("type");
            // Placeholders of another type, such as a slide number, are left out; text in shapes
            // without a placeholder or a type counts as notes.
            if (type && *type != "body" && *type != "obj")
                continue;
        }
        const QString text = parseTextBody(shape.firstChild("txBody"), nullptr, {}, nullptr, 18, reader).text().trimmed();
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QLatin1Char('\n'));
}

// The rectangle of an xfrm in EMU.
std::optional<QRectF> frameOf(const Node *xfrm)
{
    const Node *offset = xfrm ? xfrm->firstChild("off") : nullptr;
    const Node *extent = xfrm ? xfrm->firstChild("ext") : nullptr;
    if (!offset || !extent)
        return std::nullopt;
    const std::optional<double> x = offset->number("x");
    const std::optional<double> y = offset->number("y");
    const std::optional<double> cx = extent->number("cx");
    const std::optional<double> cy = extent->number("cy");
    if (!x || !y || !cx || !cy || *cx <= 0 || *cy <= 0)
        return std::nullopt;
    return QRectF(*x, *y, *cx, *cy);
}

// Maps the group's child coordinates into its rectangle and then through the outer transform. With
// chOff (100, 100), chExt 200 by 200 and a rectangle of 400 by 400 at (1000, 1000), the child
// point (150, 200) becomes (50, 100), then (100, 200), then (1100, 1200).
QTransform groupTransform(const Node &group, const QTransform &current)
{
    const Node *xfrm = childPath(&group, { "grpSpPr", "xfrm" });
    const std::optional<QRectF> rect = frameOf(xfrm);
    const Node *childExtent = xfrm ? xfrm->firstChild("chExt") : nullptr;
    const std::optional<double> chx = childExtent ? childExtent->number("cx") : std::nullopt;
    const std::optional<double> chy = childExtent ? childExtent->number("cy") : std::nullopt;
    // Without a usable rectangle or child extent the children are placed as if they stood outside
    // the group. The test also keeps the divisions below from a zero.
    if (!rect || !chx || !chy || *chx <= 0 || *chy <= 0)
        return current;
    const Node *childOffset = xfrm->firstChild("chOff");
    const double offX = childOffset ? childOffset->number("x").value_or(0) : 0;
    const double offY = childOffset ? childOffset->number("y").value_or(0) : 0;
    // QTransform applies the leftmost factor first, so the order of the product is the order of
    // the steps.
    return QTransform::fromTranslate(-offX, -offY) * QTransform::fromScale(rect->width() / *chx, rect->height() / *chy)
        * QTransform::fromTranslate(rect->x(), rect->y()) * current;
}

// A chart's own part is not drawn: a grey frame says a chart stands there.
Shape chartPlaceholder()
{
    Shape shape;
    shape.fill = 0xF2F2F2;
    shape.stroke = 0xBFBFBF;
    Paragraph paragraph;
    paragraph.alignment = Paragraph::Alignment::center;
    paragraph.runs.push_back({ localizedString("presentation.chart"), 14, false, true, 0x595959 });
    shape.text.paragraphs.push_back(std::move(paragraph));
    shape.text.anchor = TextBox::Anchor::center;
    return shape;
}

Shape readShape(const Node &sp, const Node *placeholder, const std::vector<const Node *> &inherited, const Reader &reader)
{
    Shape shape;
    const Node *properties = sp.firstChild("spPr");
    if (const Node *geometry = childPath(properties, { "prstGeom" })) {
        const QByteArray *preset = geometry->attribute("prst");
        if (preset && *preset == "roundRect")
            shape.geometry = Shape::Geometry::rounded;
        else if (preset && *preset == "ellipse")
            shape.geometry = Shape::Geometry::ellipse;
    }
    const QByteArray *type = placeholder ? placeholder->attribute("type") : nullptr;
    // Titles take titleStyle and 32 points, other placeholders bodyStyle and 18, and the rest
    // otherStyle and 18. The sizes count when neither the run nor a style gives an sz.
    const bool title = type && (*type == "title" || *type == "ctrTitle");
    const Node *masterStyle = nullptr;
    if (reader.masterStyles)
        masterStyle = reader.masterStyles->firstChild(title ? "titleStyle" : placeholder ? "bodyStyle" : "otherStyle");
    std::vector<const Node *> bodies;
    for (const Node *other : inherited) {
        if (const Node *body = other->firstChild("txBody"))
            bodies.push_back(body);
    }
    shape.text = parseTextBody(sp.firstChild("txBody"), nullptr, bodies, masterStyle, title ? 32 : 18, reader);
    shape.fill = resolveColor(childPath(properties, { "solidFill" }), reader);
    shape.stroke = resolveColor(childPath(properties, { "ln", "solidFill" }), reader);
    return shape;
}

std::optional<PPTXParser::Picture> readPicture(const Node &pic, const Relationships &relationships, const Reader &reader)
{
    const Node *blip = childPath(&pic, { "blipFill", "blip" });
    const QByteArray *id = blip ? blip->prefixedAttribute("embed") : nullptr;
    if (!id)
        return std::nullopt;
    // A picture without an embed id was merely left out above, but an id must lead to an image
    // relationship and a stored member under ppt/media/; anything else throws and ends the reading
    // of the slide.
    const auto link = relationships.constFind(QString::fromUtf8(*id));
    if (link == relationships.constEnd() || link->kind != QLatin1String("image") || !link->path.startsWith(QLatin1String("ppt/media/"))
        || !reader.archive.find(link->path))
        invalidLinks();
    return PPTXParser::Picture { link->path };
}

// A value that is missing or below 1 counts as 1, so the sum is positive for a non-empty list.
// Widths of 300 and 100 give 0.75 and 0.25.
std::vector<qreal> fractions(const std::vector<const Node *> &elements, QByteArrayView attribute)
{
    std::vector<qreal> values;
    double sum = 0;
    for (const Node *element : elements) {
        const double value = std::max(element->number(attribute).value_or(1), 1.0);
        values.push_back(value);
        sum += value;
    }
    for (qreal &value : values)
        value /= sum;
    return values;
}

// Lines of text a cell holds, without wrapping, in points: each paragraph's
// lines at 1.2 times its largest run, its spacing after, and the insets.
qreal cellTextHeight(const TextBox &box)
{
    qreal height = box.top + box.bottom;
    for (const Paragraph &paragraph : box.paragraphs) {
        qreal size = 0;
        int lines = 1;
        for (const Run &run : paragraph.runs) {
            size = std::max(size, run.size);
            lines += run.text == u"\n" ? 1 : 0;
        }
        // Two lines at 14 points take 2 * 1.2 * 14 = 33.6; with insets of 3.6 above and below, the
        // cell needs 40.8. A paragraph without runs counts as one line of 14.
        height += lines * 1.2 * (size > 0 ? size : 14) + paragraph.spacingAfter;
    }
    return height;
}

// Row heights as fractions of the table's: each row's h (0 means automatic),
// but never less than the text of its tallest cell.
std::vector<qreal> rowFractions(const std::vector<const Node *> &rows, const std::vector<std::vector<Table::Cell>> &cells)
{
    std::vector<qreal> values;
    double sum = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double value = std::max(rows[r]->number("h").value_or(0), 1.0);
        // A row of 370840 EMU whose cell needs 40.8 points grows to 518160. The table's total
        // height stays as it is, so the other rows get a smaller share. cells must run parallel to
        // rows.
        for (const Table::Cell &cell : cells[r])
            value = std::max(value, double(cellTextHeight(cell.text)) * emuPerPoint);
        values.push_back(value);
        sum += value;
    }
    for (qreal &value : values)
        value /= sum;
    return values;
}

// The level element of each list style, then its defPPr.
std::vector<const Node *> levelProperties(const std::vector<const Node *> &listStyles, int level)
{
    // Levels count from 0 and tags from 1, so level 0 reads lvl1pPr.
    const QByteArray levelTag = "lvl" + QByteArray::number(level + 1) + "pPr";
    std::vector<const Node *> result;
    // Goes style by style rather than through the level elements first: a nearer style's defPPr
    // comes before an inherited style's level element.
    for (const Node *style : listStyles) {
        if (const Node *element = style->firstChild(levelTag))
            result.push_back(element);
        if (const Node *element = style->firstChild("defPPr"))
            result.push_back(element);
    }
    return result;
}

// The first element that writes the attribute decides, the run's own properties before the
// defaults. So b="0" on a run switches off an inherited b="1".
bool booleanProperty(QByteArrayView name, const Node *properties, const std::vector<const Node *> &defaults)
{
    const QByteArray *value = properties ? properties->attribute(name) : nullptr;
    for (auto it = defaults.begin(); !value && it != defaults.end(); ++it)
        value = (*it)->attribute(name);
    return value && (*value == "1" || *value == "true");
}

std::optional<Run> parseRun(const Node &child, const std::vector<const Node *> &defaults, qreal defaultSize, const Reader &reader)
{
    Run run;
    if (child.tag == "r" || child.tag == "fld") {
        if (const Node *text = child.firstChild("t"))
            run.text = text->text;
    } else if (child.tag == "br") {
        run.text = QStringLiteral("\n");
    } else {
        return std::nullopt;
    }
    const Node *properties = child.firstChild("rPr");
    std::optional<double> size = properties ? properties->number("sz") : std::nullopt;
    for (auto it = defaults.begin(); !size && it != defaults.end(); ++it)
        size = (*it)->number("sz");
    // sz is in hundredths of a point, so 1800 is 18, while defaultSize is already in points. The
    // clamp keeps a zero, negative or huge size from reaching the font.
    run.size = std::clamp(size ? *size / 100 : defaultSize, 1.0, 4000.0);

    // The nearest solidFill wins even if its colour cannot be resolved; the text is then in tx1,
    // or black without one, not in the next fill outward.
    const Node *fill = properties ? properties->firstChild("solidFill") : nullptr;
    for (auto it = defaults.begin(); !fill && it != defaults.end(); ++it)
        fill = (*it)->firstChild("solidFill");
    run.bold = booleanProperty("b", properties, defaults);
    run.italic = booleanProperty("i", properties, defaults);
    std::optional<quint32> color = resolveColor(fill, reader);
    if (!color) {
        const auto text = reader.palette.constFind("tx1");
        color = text == reader.palette.constEnd() ? 0x000000 : *text;
    }
    run.color = *color;
    return run;
}

// The automatic numbering of one text body. A count starts at the first
// numbered paragraph and again after any paragraph without a number; only
// there does a startAt set the number, so lists that repeat their startAt on
// every paragraph still count on.
struct Numbering
{
    int running = 0;
    // False before the first number and after a break, the one moment a startAt is heeded: three
    // paragraphs in a row that all say startAt="3" become 3, 4 and 5.
    bool counting = false;
};

// Gathers the property elements that apply, nearest first: the paragraph's own pPr, then those of
// levelProperties. Each setting is then looked up on its own along that list, so the alignment may
// come from the paragraph and the bullet from the master. Paragraphs must be passed in order,
// since numbering carries the count from one to the next.
Paragraph parseParagraph(const Node &p, const std::vector<const Node *> &listStyles, Numbering &numbering, qreal defaultSize, const Reader &reader)
{
    Paragraph paragraph;
    const Node *own = p.firstChild("pPr");
    const double level = own ? own->number("lvl").value_or(0) : 0;
    // Keeps the level within the nine elements lvl1pPr to lvl9pPr, and the conversion to int in
    // range.
    paragraph.level = int(std::clamp(level, 0.0, 8.0));

    std::vector<const Node *> properties;
    if (own)
        properties.push_back(own);
    for (const Node *element : levelProperties(listStyles, paragraph.level))
        properties.push_back(element);
    std::vector<const Node *> defaults;
    for (const Node *element : properties) {
        if (const Node *runDefaults = element->firstChild("defRPr"))
            defaults.push_back(runDefaults);
    }

    for (const Node *element : properties) {
        const QByteArray *align = element->attribute("algn");
        if (!align)
            continue;
        if (*align == "ctr")
            paragraph.alignment = Paragraph::Alignment::center;
        else if (*align == "r")
            paragraph.alignment = Paragraph::Alignment::right;
        else if (*align == "just")
            paragraph.alignment = Paragraph::Alignment::justified;
        // Stops at the first algn written, even one not listed above, which leaves the alignment
        // at its initial value.
        break;
    }

    const Node *bulletSource = nullptr;
    for (const Node *element : properties) {
        // buNone counts as a choice too: it stops the search and so hides a bullet inherited from
        // further out.
        if (element->firstChild("buNone") || element->firstChild("buChar") || element->firstChild("buAutoNum")) {
            bulletSource = element;
            break;
        }
    }
    if (const Node *autoNumber = bulletSource ? bulletSource->firstChild("buAutoNum") : nullptr) {
        const std::optional<double> startAt = autoNumber->number("startAt");
        // Without a startAt the first number is 0 + 1 = 1. A startAt outside 0 to 65535 is treated
        // as missing.
        if (!numbering.counting && startAt && *startAt >= 0 && *startAt <= 65535)
            numbering.running = int(*startAt);
        else
            numbering.running += 1;
        numbering.counting = true;
        paragraph.bullet = QString::number(numbering.running) + QLatin1Char('.');
    } else {
        numbering = {};
        const Node *character = bulletSource ? bulletSource->firstChild("buChar") : nullptr;
        if (const QByteArray *text = character ? character->attribute("char") : nullptr) {
            // Symbol and Wingdings bullets are stored by the font's own codes.
            QString family;
            for (const Node *element : properties) {
                const Node *font = element->firstChild("buFont");
                if (const QByteArray *typeface = font ? font->attribute("typeface") : nullptr) {
                    family = QString::fromUtf8(*typeface);
                    break;
                }
            }
            paragraph.bullet = symbolfont::textInFamily(QString::fromUtf8(*text), family);
        }
    }

    for (const Node *element : properties) {
        const Node *points = childPath(element, { "spcAft", "spcPts" });
        // val is in hundredths of a point, so 600 is 6 points. An element without a readable
        // spcPts is passed over and the next one is tried.
        if (const std::optional<double> value = points ? points->number("val") : std::nullopt) {
            paragraph.spacingAfter = *value / 100;
            break;
        }
    }

    for (const Node &child : p.children) {
        if (std::optional<Run> run = parseRun(child, defaults, defaultSize, reader))
            paragraph.runs.push_back(std::move(*run));
    }
    return paragraph;
}

} // namespace

// Tries srgbClr, then sysClr, then schemeClr. The first two are final when they carry a value,
// even an unreadable one; a scheme name absent from the palette gives none. Scheme names depend on
// buildPalette having run for the current slide.
std::optional<quint32> resolveColor(const Node *fill, const Reader &reader)
{
    if (!fill)
        return std::nullopt;
    if (const Node *rgb = fill->firstChild("srgbClr"); rgb && rgb->attribute("val"))
        return hexColor(*rgb->attribute("val"));
    if (const Node *system = fill->firstChild("sysClr"); system && system->attribute("lastClr"))
        return hexColor(*system->attribute("lastClr"));
    if (const Node *scheme = fill->firstChild("schemeClr"); scheme && scheme->attribute("val")) {
        const auto found = reader.palette.constFind(*scheme->attribute("val"));
        if (found != reader.palette.constEnd())
            return *found;
    }
    return std::nullopt;
}

// The order matters: the chain from layout to master to theme comes first, the palette and master
// styles are set from it, and only then are background and shapes read, since they look colours
// and styles up in reader. That state belongs to one slide at a time, so two slides cannot be read
// at once with the same reader.
Slide loadSlide(const QString &path, Reader &reader)
{
    // Held to the end of the function, because cSld, tree and the nodes below them point into it.
    const NodePtr root = reader.loadPart(path);
    const Node *cSld = root->firstChild("cSld");
    const Node *tree = cSld ? cSld->firstChild("spTree") : nullptr;
    if (!tree)
        invalid();
    const Relationships relationships = OfficeRelationship::relationships(
        path, reader.archive, { QStringLiteral("image"), QStringLiteral("notesSlide"), QStringLiteral("slideLayout") }, reader.stop);

    const std::optional<QString> layoutPath = firstPath(relationships, QStringLiteral("slideLayout"));
    const Node *layout = reader.part(layoutPath);
    // A missing link leaves the later ones null too: without a layout there is no master, theme or
    // inherited text style, and the defaults apply.
    const std::optional<QString> masterPath = layoutPath ? reader.masterPath(*layoutPath) : std::nullopt;
    const Node *master = reader.part(masterPath);
    const Node *theme = reader.part(masterPath ? reader.themePath(*masterPath) : std::nullopt);

    buildPalette(theme, master, reader);
    // Set for every slide, also to null, so that the previous slide's master styles do not carry
    // over.
    reader.masterStyles = master ? master->firstChild("txStyles") : nullptr;

    const Node *layoutSlide = layout ? layout->firstChild("cSld") : nullptr;
    const Node *masterSlide = master ? master->firstChild("cSld") : nullptr;
    Slide slide;
    slide.background = background({ cSld, layoutSlide, masterSlide }, reader);

    std::vector<const Node *> inheritedTrees;
    for (const Node *other : { layoutSlide, masterSlide }) {
        if (const Node *otherTree = other ? other->firstChild("spTree") : nullptr)
            inheritedTrees.push_back(otherTree);
    }
    parseShapeTree(*tree, reader.scale, inheritedTrees, relationships, reader, slide.elements);
    slide.notes = notes(path, relationships, reader);
    return slide;
}

// Flattens the tree: groups vanish, their transforms folded into the frames of their children.
// Elements are appended in document order, which is the order drawSlide paints in, so later ones
// cover earlier ones.
void parseShapeTree(const Node &tree, const QTransform &transform, const std::vector<const Node *> &inheritedTrees, const Relationships &relationships,
    Reader &reader, std::vector<Element> &elements)
{
    for (const Node &child : tree.children) {
        throwIfCancelled(reader.stop);
        if (child.tag == "grpSp") {
            // The depth of this recursion is bounded, as the parser refuses elements nested deeper
            // than 64.
            parseShapeTree(child, groupTransform(child, transform), inheritedTrees, relationships, reader, elements);
            continue;
        }
        const Node *placeholder = placeholderOf(child);
        const std::vector<const Node *> inherited = placeholder ? inheritedShapes(*placeholder, inheritedTrees) : std::vector<const Node *> {};

        const Node *xfrm = childPath(&child, { "spPr", "xfrm" });
        if (!xfrm)
            xfrm = child.firstChild("xfrm");
        // A placeholder without a position of its own stands where the layout puts it, or else
        // where the master does.
        for (auto it = inherited.begin(); !xfrm && it != inherited.end(); ++it)
            xfrm = childPath(*it, { "spPr", "xfrm" });
        const std::optional<QRectF> rect = frameOf(xfrm);
        if (!rect)
            continue;
        const QRectF mapped = transform.mapRect(*rect);
        // Very large numbers, multiplied through nested groups, can overflow to infinity or NaN.
        // Such a slide is refused before the values reach the intersection below.
        if (!std::isfinite(mapped.x()) || !std::isfinite(mapped.y()) || !std::isfinite(mapped.width()) || !std::isfinite(mapped.height()))
            invalid();
        const QRectF frame = mapped.intersected(QRectF(0, 0, 1, 1));
        if (!(frame.width() > 0) || !(frame.height() > 0))
            continue;
        const qreal rotation = xfrm->number("rot").value_or(0) / rotationUnits;

        if (child.tag == "sp") {
            Shape shape = readShape(child, placeholder, inherited, reader);
            if (!shape.text.paragraphs.empty() || shape.fill || shape.stroke)
                elements.push_back({ frame, rotation, std::move(shape) });
        } else if (child.tag == "pic") {
            if (std::optional<PPTXParser::Picture> picture = readPicture(child, relationships, reader))
                elements.push_back({ frame, rotation, std::move(*picture) });
        } else if (child.tag == "graphicFrame") {
            if (const Node *table = childPath(&child, { "graphic", "graphicData", "tbl" }))
                elements.push_back({ frame, rotation, parseTable(*table, reader) });
            else if (childPath(&child, { "graphic", "graphicData", "chart" }))
                elements.push_back({ frame, rotation, chartPlaceholder() });
        }
    }
}

Table parseTable(const Node &tbl, const Reader &reader)
{
    std::vector<const Node *> rows;
    for (const Node &child : tbl.children) {
        if (child.tag == "tr")
            rows.push_back(&child);
    }
    std::vector<const Node *> columns;
    if (const Node *grid = tbl.firstChild("tblGrid")) {
        for (const Node &child : grid->children) {
            if (child.tag == "gridCol")
                columns.push_back(&child);
        }
    }
    // Multiplied in 64 bits, and checked before any cell is read. It also gives fractions and
    // rowFractions at least one entry each, so neither divides by an empty sum.
    if (rows.empty() || columns.empty() || qint64(rows.size()) * qint64(columns.size()) > tableCellLimit)
        invalid();

    Table table;
    for (const Node *row : rows) {
        std::vector<Table::Cell> cells;
        for (const Node &cell : row->children) {
            if (cell.tag != "tc")
                continue;
            // Cells beyond the grid are dropped. A row with fewer cells stays short, and drawTable
            // stops at its end.
            if (cells.size() == columns.size())
                break;
            const Node *properties = cell.firstChild("tcPr");
            cells.push_back({ parseTextBody(cell.firstChild("txBody"), properties, {}, nullptr, 14, reader),
                resolveColor(properties ? properties->firstChild("solidFill") : nullptr, reader) });
        }
        table.rows.push_back(std::move(cells));
    }
    table.columns = fractions(columns, "w");
    table.heights = rowFractions(rows, table.rows);
    return table;
}

// Both lists run nearest first: the body's own element, then the inherited ones, and for list
// styles the master's last. own may be null; the box then has its insets but no paragraphs, and
// drawTextBox draws nothing.
TextBox parseTextBody(
    const Node *own, const Node *cellProperties, const std::vector<const Node *> &inherited, const Node *masterStyle, qreal defaultSize, const Reader &reader)
{
    std::vector<const Node *> bodyProperties;
    std::vector<const Node *> listStyles;
    if (cellProperties) {
        bodyProperties.push_back(cellProperties);
    } else {
        if (const Node *properties = own ? own->firstChild("bodyPr") : nullptr)
            bodyProperties.push_back(properties);
        for (const Node *body : inherited) {
            if (const Node *properties = body->firstChild("bodyPr"))
                bodyProperties.push_back(properties);
        }
    }
    if (const Node *style = own ? own->firstChild("lstStyle") : nullptr)
        listStyles.push_back(style);
    for (const Node *body : inherited) {
        if (const Node *style = body->firstChild("lstStyle"))
            listStyles.push_back(style);
    }
    if (masterStyle)
        listStyles.push_back(masterStyle);

    TextBox box;
    box.anchor = cellProperties ? TextBox::Anchor::center : TextBox::Anchor::top;
    for (const Node *properties : bodyProperties) {
        if (const QByteArray *anchor = properties->attribute("anchor")) {
            if (*anchor == "ctr")
                box.anchor = TextBox::Anchor::center;
            else if (*anchor == "b")
                box.anchor = TextBox::Anchor::bottom;
            break;
        }
    }
    // Looks for each side separately, so a body may set its left inset and inherit the right one.
    // A value of 91440 gives 7.2 points, the same as the fallback for left and right.
    const auto inset = [&](QByteArrayView bodyName, QByteArrayView cellName, qreal fallback) {
        for (const Node *properties : bodyProperties) {
            if (const std::optional<double> value = properties->number(cellProperties ? cellName : bodyName))
                return *value / emuPerPoint;
        }
        return fallback;
    };
    box.left = inset("lIns", "marL", 7.2);
    box.top = inset("tIns", "marT", 3.6);
    box.right = inset("rIns", "marR", 7.2);
    box.bottom = inset("bIns", "marB", 3.6);

    if (own) {
        // One count for the whole body: it runs on across paragraphs and starts afresh in the next
        // text box or cell.
        Numbering numbering;
        for (const Node &child : own->children) {
            if (child.tag == "p")
                box.paragraphs.push_back(parseParagraph(child, listStyles, numbering, defaultSize, reader));
        }
    }
    return box;
}

} // namespace tolvane::pptx
