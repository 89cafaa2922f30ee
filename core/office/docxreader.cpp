// Two passes: the XML parts become plain paragraphs and tables with their
// styles resolved, then those are written into the document with a cursor
// (tables need their size before they are inserted).
#include "core/office/docxreader.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/ziparchive.h"
#include "core/office/officerelationship.h"
#include "core/office/officexmlparser.h"
#include "core/office/richimage_p.h"
#include "core/text/utf8text.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextList>
#include <QTextLength>
#include <QTextTable>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tolvane {

namespace {

// Limits in bytes, passed along when a part or a picture is taken from the archive: 16 << 20 is 16
// MiB. The scope of the archive picks between the two sizes.
constexpr qint64 quickLookPartLimit = 16 << 20;
constexpr qint64 applicationPartLimit = 64 << 20;
constexpr qint64 quickLookImageLimit = 8 << 20;
constexpr qint64 applicationImageLimit = 32 << 20;
// Builder calls itself once for each level of nested tables, so this also bounds its recursion.
constexpr int maximumTableDepth = 16;
// Counted over the whole document, not for each table.
constexpr qint64 maximumCells = 200000;
constexpr int maximumStyleChain = 64;
// An inch is 914400 EMU and 72 points, and 914400 / 72 = 12700.
constexpr double emuPerPoint = 12700.0;

[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("rich.unreadable"));
}

// One layer of character formatting. An empty field means that this layer says nothing, so the
// value of the layer below shows through; this differs from a field set to false or to an invalid
// colour, which overrides it.
struct RunProps
{
    std::optional<bool> bold, italic, underline, strike;
    std::optional<QColor> colour;
    // w:shd and w:highlight; an invalid colour clears what a style set.
    std::optional<QColor> shading, highlight;
    std::optional<double> points;
    std::optional<QString> font;

    // Lays o over this layer: fields set in o win, the others stay. Callers therefore merge from
    // the most general layer to the most specific one. A new field has to be added here too, or it
    // would be lost between layers.
    void merge(const RunProps &o)
    {
        auto take = [](auto &mine, const auto &theirs) {
            if (theirs)
                mine = theirs;
        };
        take(bold, o.bold);
        take(italic, o.italic);
        take(underline, o.underline);
        take(strike, o.strike);
        take(colour, o.colour);
        take(shading, o.shading);
        take(highlight, o.highlight);
        take(points, o.points);
        take(font, o.font);
    }
};

// One layer of paragraph formatting, with the same rule for empty fields as RunProps. Lengths are
// in points, and first is relative to the left margin, so a hanging indent is negative.
struct ParaProps
{
    std::optional<Qt::Alignment> alignment;
    std::optional<double> left, right, first, before, after;
    std::optional<QString> numId;
    std::optional<int> level;
    std::optional<QColor> shading;

    void merge(const ParaProps &o)
    {
        auto take = [](auto &mine, const auto &theirs) {
            if (theirs)
                mine = theirs;
        };
        take(shading, o.shading);
        take(alignment, o.alignment);
        take(left, o.left);
        take(right, o.right);
        take(first, o.first);
        take(before, o.before);
        take(after, o.after);
        take(numId, o.numId);
        take(level, o.level);
    }
};

struct Style
{
    QString basedOn;
    RunProps run;
    ParaProps para;
};

// Filled by StylesReader and NumberingReader, then only read by Builder. Styles are stored as
// written, each with its parent's id; the inheritance is resolved when a paragraph or run is
// written.
struct Styles
{
    RunProps defaultRun;
    ParaProps defaultPara;
    QString defaultParagraphStyle;
    QHash<QString, Style> styles;
    // (numId, level) to whether the level is a bullet.
    QHash<QString, QString> abstractOfNum;
    // Keyed by the abstract numbering id and then the level. A paragraph names a numId, so a
    // lookup first goes through abstractOfNum.
    QHash<QString, QHash<int, bool>> bulletLevels;
    // Levels whose format is "none": their paragraphs carry no marker.
    QHash<QString, QSet<int>> unmarkedLevels;

    // The ids from the root ancestor down to id; a basedOn loop ends the chain.
    QStringList chain(const QString &id) const
    {
        // If C is based on B and B on A, the result for C is A, B, C, the order in which merge has
        // to be called. If A and B name each other, A gives B, A and stops. An unknown id gives an
        // empty list, and an unknown parent ends the chain at its child.
        QStringList ids;
        QSet<QString> seen;
        for (QString at = id; !at.isEmpty() && !seen.contains(at) && ids.size() < maximumStyleChain;) {
            const auto style = styles.constFind(at);
            if (style == styles.constEnd())
                break;
            seen.insert(at);
            ids.prepend(at);
            at = style->basedOn;
        }
        return ids;
    }
};

// One stretch of a paragraph: either text or, when image holds a relationship id, a picture. props
// has the run's direct formatting alone; runStyle is resolved later by Builder.
struct Inline
{
    QString text;
    RunProps props;
    QString runStyle;
    QString image;
    QSizeF imageSize;
};

struct Paragraph
{
    ParaProps props;
    QString style;
    std::vector<Inline> inlines;
};

// A cell holds blocks and a block may be a table, so the types contain each other. The unique_ptr
// breaks the circle, since it can point to a type that is not complete yet. It also keeps a table
// at one address while the list that owns it grows.
struct Table;
using Block = std::variant<Paragraph, std::unique_ptr<Table>>;
using Blocks = std::vector<Block>;

struct Table
{
    struct Cell
    {
        Blocks blocks;
        // The cell's preferred width (w:tcW), when it gives one.
        std::optional<QTextLength> width;
        std::optional<QColor> shading;
    };
    std::vector<std::vector<Cell>> rows;
    // The table's own w:shd, under every cell that sets none.
    std::optional<QColor> shading;
    // Column widths of the table's grid (w:gridCol), in points.
    std::vector<double> grid;
};

// An element without w:val switches the property on, so its mere presence counts. The value "none"
// is there for underlines, where w:val names a line style and any other name means underlined.
std::optional<bool> toggle(const OfficeXmlParser::Attributes &attributes)
{
    const char *value = attributes.value("w:val");
    if (!value)
        return true;
    const QByteArrayView v(value);
    return !(v == "0" || v == "false" || v == "off" || v == "none");
}

// A twip is a twentieth of a point: "720" gives 36 points. Values are first held to 31680 twips,
// 1584 points, either way. A missing or unreadable number gives nothing, so the layer below keeps
// its say.
std::optional<double> twipsAttribute(const OfficeXmlParser::Attributes &attributes, QByteArrayView name)
{
    const char *value = attributes.value(name);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const double twips = QByteArray(value).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return std::clamp(twips, -31680.0, 31680.0) / 20.0;
}

std::optional<QColor> hexColour(const char *value)
{
    // The length test also turns away "auto", which callers then treat as no colour given.
    if (!value || QByteArrayView(value).size() != 6)
        return std::nullopt;
    const QColor colour(QLatin1Char('#') + QString::fromLatin1(value));
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

// A w:shd: the fill under a pattern of w:color, w:val naming the pattern
// ("clear" shows the fill alone, "solid" the colour alone, "pctN" N percent
// of the colour over the fill). An invalid colour: no shading ("nil", an
// automatic fill under a clear pattern).
QColor shdColour(const OfficeXmlParser::Attributes &attributes)
{
    const QByteArrayView pattern(attributes.value("w:val") ? attributes.value("w:val") : "clear");
    const QColor fill = hexColour(attributes.value("w:fill")).value_or(QColor(Qt::white));
    // Remembered separately because fill has already been replaced by white, which is what a
    // pattern is mixed with when the fill is automatic. Without a pattern an automatic fill has to
    // mean no shading, not white.
    const bool autoFill = !hexColour(attributes.value("w:fill"));
    // An automatic pattern colour is black.
    const QColor ink = hexColour(attributes.value("w:color")).value_or(QColor(Qt::black));
    double share = 0;
    if (pattern == "nil")
        return QColor();
    if (pattern == "solid")
        share = 1;
    else if (pattern.startsWith("pct"))
        share = std::clamp(QByteArray(pattern.sliced(3).data(), pattern.size() - 3).toDouble() / 100, 0.0, 1.0);
    if (share == 0)
        return autoFill ? QColor() : fill;
    // Each channel is a weighted mean. "pct25" with black ink over a white fill has a share of
    // 0.25, so each channel is 0 * 0.25 + 1 * 0.75 = 0.75, a light grey.
    const auto mix = [share](double over, double under) { return over * share + under * (1 - share); };
    return QColor::fromRgbF(float(mix(ink.redF(), fill.redF())), float(mix(ink.greenF(), fill.greenF())), float(mix(ink.blueF(), fill.blueF())));
}

// The sixteen colours of w:highlight; "none" or an unknown name: none.
QColor highlightColour(QByteArrayView name)
{
    static const std::pair<QByteArrayView, quint32> colours[] = { { "black", 0x000000 }, { "blue", 0x0000FF }, { "cyan", 0x00FFFF }, { "green", 0x00FF00 },
        { "magenta", 0xFF00FF }, { "red", 0xFF0000 }, { "yellow", 0xFFFF00 }, { "white", 0xFFFFFF }, { "darkBlue", 0x000080 }, { "darkCyan", 0x008080 },
        { "darkGreen", 0x008000 }, { "darkMagenta", 0x800080 }, { "darkRed", 0x800000 }, { "darkYellow", 0x808000 }, { "darkGray", 0x808080 },
        { "lightGray", 0xC0C0C0 } };
    for (const auto &[known, rgb] : colours) {
        // The table has no alpha bits; this QColor constructor ignores them and makes the colour
        // opaque.
        if (known == name)
            return QColor(QRgb(rgb));
    }
    return QColor();
}

// Reads run and paragraph properties into whichever targets are set; shared
// by the styles part and the document part.
class PropertyReader : public OfficeXmlParser::Handler
{
protected:
    // Returns whether the element was taken. Names that runProperty does not know are offered to
    // the paragraph target, and a target that is null is left out. Subclasses steer where values
    // go by setting and clearing m_run and m_para as elements open and close.
    bool property(QByteArrayView local, const OfficeXmlParser::Attributes &attributes)
    {
        if (m_run && runProperty(local, attributes))
            return true;
        return m_para && paraProperty(local, attributes);
    }

    RunProps *m_run = nullptr;
    ParaProps *m_para = nullptr;

private:
    bool runProperty(QByteArrayView local, const OfficeXmlParser::Attributes &attributes)
    {
        if (local == "b")
            m_run->bold = toggle(attributes);
        else if (local == "i")
            m_run->italic = toggle(attributes);
        else if (local == "u")
            m_run->underline = toggle(attributes);
        else if (local == "strike" || local == "dstrike")
            m_run->strike = toggle(attributes);
        else if (local == "color")
            colour(attributes);
        else if (local == "shd")
            m_run->shading = shdColour(attributes);
        else if (local == "highlight")
            m_run->highlight = highlightColour(attributes.value("w:val") ? QByteArrayView(attributes.value("w:val")) : QByteArrayView("none"));
        else if (local == "sz") {
            // w:sz counts half points, so "24" gives 12 points. The bounds of 2 and 3276 keep the
            // size within 1 to 1638 points.
            if (const char *value = attributes.value("w:val"))
                m_run->points = std::clamp(QByteArray(value).toDouble(), 2.0, 3276.0) / 2.0;
        } else if (local == "rFonts") {
            // One family is kept: the one for ASCII text, or else the one for other Latin text. A
            // font given by theme alone has neither attribute and leaves the field empty.
            const char *font = attributes.value("w:ascii");
            if (!font)
                font = attributes.value("w:hAnsi");
            if (font)
                m_run->font = QString::fromUtf8(font);
        } else
            return false;
        return true;
    }

    void colour(const OfficeXmlParser::Attributes &attributes)
    {
        const char *value = attributes.value("w:val");
        if (!value)
            return;
        const QByteArrayView v(value);
        if (v == "auto" || v.size() != 6) {
            // An invalid colour rather than an empty field: it overrides the colour of a style in
            // merge, and charFormat then sets no foreground at all.
            m_run->colour = QColor();
            return;
        }
        const QColor colour(QLatin1Char('#') + QString::fromLatin1(v));
        m_run->colour = colour.isValid() ? colour : QColor();
    }

    bool paraProperty(QByteArrayView local, const OfficeXmlParser::Attributes &attributes)
    {
        if (local == "jc") {
            const QByteArrayView v(attributes.value("w:val") ? attributes.value("w:val") : "");
            if (v == "center")
                m_para->alignment = Qt::AlignHCenter;
            else if (v == "right" || v == "end")
                m_para->alignment = Qt::AlignRight;
            else if (v == "both" || v == "distribute")
                m_para->alignment = Qt::AlignJustify;
            else
                m_para->alignment = Qt::AlignLeft;
        } else if (local == "ind") {
            // The start and end spellings stand in when left or right is missing. What neither
            // attribute gives stays empty, so a style's indent on that side survives the merge.
            m_para->left = twipsAttribute(attributes, "w:left") ? twipsAttribute(attributes, "w:left") : twipsAttribute(attributes, "w:start");
            m_para->right = twipsAttribute(attributes, "w:right") ? twipsAttribute(attributes, "w:right") : twipsAttribute(attributes, "w:end");
            // A hanging indent wins over a first-line indent. w:hanging="360" gives -18, so the
            // first line starts 18 points left of the others.
            if (const std::optional<double> hanging = twipsAttribute(attributes, "w:hanging"))
                m_para->first = -*hanging;
            else
                m_para->first = twipsAttribute(attributes, "w:firstLine");
        } else if (local == "numId" && attributes.value("w:val")) {
            m_para->numId = QString::fromUtf8(attributes.value("w:val"));
        } else if (local == "ilvl" && attributes.value("w:val")) {
            // Lists have nine levels, counted from 0, hence the bound of 8. Text that is not a
            // number gives level 0.
            m_para->level = std::clamp(QByteArray(attributes.value("w:val")).toInt(), 0, 8);
        } else if (local == "spacing") {
            m_para->before = twipsAttribute(attributes, "w:before");
            m_para->after = twipsAttribute(attributes, "w:after");
        } else if (local == "shd") {
            m_para->shading = shdColour(attributes);
        } else
            return false;
        return true;
    }
};

// The styles part: document defaults and the styles by id.
class StylesReader : public PropertyReader
{
public:
    explicit StylesReader(Styles &styles) : m_styles(styles) { }

    void startElement(QByteArrayView name, const OfficeXmlParser::Attributes &attributes) override
    {
        const QByteArrayView local = OfficeXmlParser::localName(name);
        if (local == "rPrDefault") {
            m_run = &m_styles.defaultRun;
        } else if (local == "pPrDefault") {
            m_para = &m_styles.defaultPara;
        } else if (local == "style") {
            const char *id = attributes.value("w:styleId");
            m_current = id ? QString::fromUtf8(id) : QString();
            // Creates the entry, or adds to it when the id was seen before. m_run and m_para point
            // into the hash, where the next insertion may move entries, so endElement clears them
            // before another style starts. A style without an id lands under the empty key, which
            // chain does not follow.
            Style &style = m_styles.styles[m_current];
            m_run = &style.run;
            m_para = &style.para;
            const char *type = attributes.value("w:type");
            const char *isDefault = attributes.value("w:default");
            if (type && QByteArrayView(type) == "paragraph" && isDefault && (QByteArrayView(isDefault) == "1" || QByteArrayView(isDefault) == "true"))
                m_styles.defaultParagraphStyle = m_current;
        } else if (local == "basedOn" && !m_current.isEmpty()) {
            if (const char *value = attributes.value("w:val"))
                m_styles.styles[m_current].basedOn = QString::fromUtf8(value);
        } else {
            property(local, attributes);
        }
    }

    void endElement(QByteArrayView name) override
    {
        const QByteArrayView local = OfficeXmlParser::localName(name);
        if (local == "style" || local == "rPrDefault" || local == "pPrDefault") {
            // From here on, properties outside these elements have no target and are ignored.
            m_run = nullptr;
            m_para = nullptr;
            m_current.clear();
        }
    }

    void characters(QByteArrayView) override { }

private:
    Styles &m_styles;
    QString m_current;
};

// The numbering part: which list levels are bullets.
class NumberingReader : public OfficeXmlParser::Handler
{
public:
    explicit NumberingReader(Styles &styles) : m_styles(styles) { }

    void startElement(QByteArrayView name, const OfficeXmlParser::Attributes &attributes) override
    {
        const QByteArrayView local = OfficeXmlParser::localName(name);
        const char *value = attributes.value("w:val");
        if (local == "abstractNum") {
            m_abstract = QString::fromUtf8(attributes.value("w:abstractNumId") ? attributes.value("w:abstractNumId") : "");
        } else if (local == "lvl") {
            m_level = QByteArray(attributes.value("w:ilvl") ? attributes.value("w:ilvl") : "0").toInt();
        } else if (local == "numFmt" && value && !m_abstract.isEmpty()) {
            // Relies on m_level, set by the w:lvl around this element, and on m_abstract. Both the
            // bullet flag and the unmarked set are stored by level, and Builder asks the unmarked
            // set first.
            m_styles.bulletLevels[m_abstract][m_level] = QByteArrayView(value) == "bullet";
            if (QByteArrayView(value) == "none")
                m_styles.unmarkedLevels[m_abstract].insert(m_level);
        } else if (local == "num") {
            m_num = QString::fromUtf8(attributes.value("w:numId") ? attributes.value("w:numId") : "");
            // Inside a w:num, levels may appear again as overrides. With m_abstract empty their
            // formats are passed over, so they cannot change the definition read last.
            m_abstract.clear();
        } else if (local == "abstractNumId" && value && !m_num.isEmpty()) {
            m_styles.abstractOfNum[m_num] = QString::fromUtf8(value);
        }
    }
    void endElement(QByteArrayView name) override
    {
        if (OfficeXmlParser::localName(name) == "num")
            m_num.clear();
    }
    void characters(QByteArrayView) override { }

private:
    Styles &m_styles;
    QString m_abstract;
    QString m_num;
    int m_level = 0;
};

// The document part: the body's paragraphs and tables.
class BodyReader : public PropertyReader
{
public:
    // The document's body is the first container. Each open table cell puts its own block list on
    // top, and finished paragraphs and new tables go to the list on top, which is how nested
    // content finds its place.
    explicit BodyReader(const std::stop_token &stop) : m_stop(stop) { m_containers.push_back(&m_body); }

    // Moves the blocks out, so it is meant for one call after parsing.
    Blocks takeBody() { return std::move(m_body); }

    void startElement(QByteArrayView name, const OfficeXmlParser::Attributes &attributes) override
    {
        // Counted for skipped elements too, as endElement finds the end of a skipped subtree by
        // its depth.
        ++m_depth;
        if (m_skipFrom >= 0)
            return;
        const QByteArrayView local = OfficeXmlParser::localName(name);
        if (alternateBranch(local) || skipped(local)) {
            m_skipFrom = m_depth;
            return;
        }
        if (local == "AlternateContent")
            m_alternates.push_back({ m_depth, 0 });
        // The three stages have to be asked in this order: inside paragraph properties, then
        // inside run properties, then content. The same element names occur in more than one of
        // them, and the returns keep an element from being read twice.
        if (m_paragraph && m_inProperties) {
            // This w:rPr formats the paragraph mark, not the text. Since no run target is set
            // here, names such as shd or spacing inside it would be taken for properties of the
            // paragraph, so the subtree is left out.
            if (local == "rPr" && !m_run)
                m_skipFrom = m_depth;
            else
                paragraphProperty(local, attributes);
            return;
        }
        if (m_inRunProperties) {
            if (local == "rStyle")
                m_inline.runStyle = QString::fromUtf8(attributes.value("w:val") ? attributes.value("w:val") : "");
            else
                property(local, attributes);
            return;
        }
        content(local, attributes);
    }

    void endElement(QByteArrayView name) override
    {
        // The depth of the element that closes, equal to the value its start element had.
        const int depth = m_depth--;
        if (m_skipFrom >= 0) {
            // The element that began the skip ends it, but it still returns below: its start was
            // not acted on, so its end must not be either.
            if (depth == m_skipFrom)
                m_skipFrom = -1;
            return;
        }
        const QByteArrayView local = OfficeXmlParser::localName(name);
        if (!m_alternates.empty() && m_alternates.back().depth == depth)
            m_alternates.pop_back();
        if (local == "pPr") {
            m_inProperties = false;
            m_para = nullptr;
        } else if (local == "rPr" && m_inRunProperties) {
            m_inRunProperties = false;
            m_run = nullptr;
        } else if (local == "t") {
            m_capturing = false;
        } else if (local == "r") {
            m_inRun = false;
        } else if (local == "p") {
            endParagraph();
        } else if (local == "tblPr") {
            m_inTableProperties = false;
        } else if (local == "tcPr") {
            m_inCellProperties = false;
        } else if (local == "tc" || local == "tr" || local == "tbl") {
            endTablePart(local);
        }
    }

    void characters(QByteArrayView text) override
    {
        if (m_skipFrom < 0 && m_capturing && m_paragraph)
            appendText(utf8Text(text));
    }

private:
    struct Alternate
    {
        int depth;
        int branches;
    };

    // A second branch of an mc:AlternateContent is skipped.
    bool alternateBranch(QByteArrayView local)
    {
        // Counts direct children only: a Choice further down belongs to another AlternateContent,
        // which has its own entry on top of the stack.
        if (m_alternates.empty() || m_alternates.back().depth != m_depth - 1 || (local != "Choice" && local != "Fallback"))
            return false;
        // The old count is tested, so the first branch gives 0 > 0, false, and is read, and the
        // second gives 1 > 0 and is skipped. Reading both would show the same drawing twice.
        return m_alternates.back().branches++ > 0;
    }

    static bool skipped(QByteArrayView local)
    {
        // Subtrees that are not part of the visible text flow or would disturb the state here:
        // deleted and moved-away text, field instructions, former properties, and text boxes,
        // whose paragraphs would open inside the paragraph that holds them.
        static const QByteArrayView names[] = { "del", "delText", "instrText", "moveFrom", "txbxContent", "textbox", "sectPr", "tblPrChange", "tblGridChange",
            "trPr", "tcPrChange", "footnoteReference", "endnoteReference", "commentReference", "delInstrText", "fldData" };
        return std::find(std::begin(names), std::end(names), local) != std::end(names);
    }

    // Elements not named here, such as hyperlinks or insertions around runs, are simply passed
    // through: their children still arrive and are read as if the wrapper were not there. Table
    // parts are looked at only outside a paragraph.
    void content(QByteArrayView local, const OfficeXmlParser::Attributes &attributes)
    {
        if (local == "p") {
            startParagraph();
        } else if (!m_paragraph) {
            tablePart(local, attributes);
        } else if (local == "pPr") {
            m_inProperties = true;
            m_para = &m_paragraph->props;
        } else if (local == "r") {
            m_inRun = true;
            // Each run starts a new piece even when its formatting equals that of the one before,
            // so text cannot slip into a piece with another run's properties.
            m_appending = false;
            m_inline = Inline {};
        } else if (local == "rPr" && m_inRun) {
            m_inRunProperties = true;
            m_run = &m_inline.props;
        } else if (m_inRun) {
            runContent(local, attributes);
        }
    }

    void runContent(QByteArrayView local, const OfficeXmlParser::Attributes &attributes)
    {
        if (local == "t")
            m_capturing = true;
        else if (local == "tab")
            appendText(QStringLiteral("\t"));
        else if (local == "br" || local == "cr")
            appendText(QString(QChar::LineSeparator));
        else if (local == "noBreakHyphen")
            appendText(QString(QChar(0x2011)));
        else if (local == "softHyphen")
            appendText(QString(QChar(0x00ad)));
        else if (local == "extent")
            extent(attributes);
        else if (local == "blip" || local == "imagedata")
            picture(attributes, local == "blip" ? "r:embed" : "r:id");
    }

    void extent(const OfficeXmlParser::Attributes &attributes)
    {
        const char *cx = attributes.value("cx");
        const char *cy = attributes.value("cy");
        // 914400 EMU give 72 points; each side is held to 0...14400 points. The size waits in
        // m_extent because the element that names the picture comes later in the drawing.
        if (cx && cy)
            m_extent
                = QSizeF(std::clamp(QByteArray(cx).toDouble() / emuPerPoint, 0.0, 14400.0), std::clamp(QByteArray(cy).toDouble() / emuPerPoint, 0.0, 14400.0));
    }

    void picture(const OfficeXmlParser::Attributes &attributes, QByteArrayView idName)
    {
        const char *id = attributes.value(idName);
        if (!id)
            return;
        // Copying m_inline gives the picture the run's formatting and style.
        Inline image = m_inline;
        image.text.clear();
        image.image = QString::fromUtf8(id);
        image.imageSize = m_extent;
        m_paragraph->inlines.push_back(image);
        // Cleared so that a following picture without an extent of its own does not take over this
        // size.
        m_extent = {};
    }

    void appendText(const QString &text)
    {
        std::vector<Inline> &inlines = m_paragraph->inlines;
        // Text, tabs and breaks of one run join into one piece: "a", a tab and "b" become "a\tb".
        // After a picture the last piece has an image, so the text that follows starts a new piece
        // and keeps its place behind it.
        if (m_appending && !inlines.empty() && inlines.back().image.isEmpty()) {
            inlines.back().text += text;
            return;
        }
        Inline piece = m_inline;
        piece.text = text;
        inlines.push_back(piece);
        m_appending = true;
    }

    void paragraphProperty(QByteArrayView local, const OfficeXmlParser::Attributes &attributes)
    {
        const char *value = attributes.value("w:val");
        if (local == "pStyle" && value)
            m_paragraph->style = QString::fromUtf8(value);
        else
            property(local, attributes);
    }

    void startParagraph()
    {
        // One paragraph can be open at a time, and the nested ones of text boxes are skipped
        // earlier. Another one inside it gives up the parse.
        if (m_paragraph) {
            abort();
            return;
        }
        // The stop token is asked at each 4096th paragraph, as the mask lets through counts of
        // 4096, 8192 and so on.
        if ((++m_paragraphs & 0xfff) == 0 && m_stop.stop_requested()) {
            abort();
            return;
        }
        m_paragraph = Paragraph {};
    }

    void endParagraph()
    {
        if (!m_paragraph)
            return;
        // The move leaves the optional engaged, so the reset after it is what marks the paragraph
        // as closed; while it is engaged, content would treat what follows as part of it.
        m_containers.back()->push_back(std::move(*m_paragraph));
        m_paragraph.reset();
        m_inRun = false;
        m_appending = false;
    }

    void tablePart(QByteArrayView local, const OfficeXmlParser::Attributes &attributes)
    {
        if (local == "tbl") {
            // Sixteen nested tables are read; a seventeenth gives up the parse.
            if (int(m_tables.size()) >= maximumTableDepth) {
                abort();
                return;
            }
            auto table = std::make_unique<Table>();
            // The plain pointer is taken before ownership moves into the block list. It stays good
            // because the table itself does not move when that list grows.
            m_tables.push_back(table.get());
            m_containers.back()->push_back(std::move(table));
        } else if (local == "tr" && !m_tables.empty()) {
            m_tables.back()->rows.emplace_back();
        } else if (local == "tc" && !m_tables.empty() && !m_tables.back()->rows.empty()) {
            if (++m_cells > maximumCells) {
                abort();
                return;
            }
            m_tables.back()->rows.back().emplace_back();
            // Until the cell ends, paragraphs and nested tables go into this cell.
            m_containers.push_back(&m_tables.back()->rows.back().back().blocks);
        } else if (local == "gridCol" && !m_tables.empty()) {
            // A column without a usable width still gets an entry, 0, so that the later columns
            // keep their index; columnWidths treats 0 as not given.
            m_tables.back()->grid.push_back(twipsAttribute(attributes, "w:w").value_or(0));
        } else if (local == "tblPr" && !m_tables.empty()) {
            m_inTableProperties = true;
        } else if (local == "tcPr") {
            m_inCellProperties = true;
        } else if (local == "tcW" && currentCell()) {
            currentCell()->width = cellWidth(attributes);
        } else if (local == "shd" && m_inCellProperties && currentCell()) {
            // w:shd occurs in both table and cell properties, so the two flags decide whom it
            // belongs to.
            currentCell()->shading = shdColour(attributes);
        } else if (local == "shd" && m_inTableProperties && !m_tables.empty()) {
            m_tables.back()->shading = shdColour(attributes);
        }
    }

    Table::Cell *currentCell() const
    {
        if (m_tables.empty() || m_tables.back()->rows.empty() || m_tables.back()->rows.back().empty())
            return nullptr;
        return &m_tables.back()->rows.back().back();
    }

    // A w:tcW: twips ("dxa", the default), fiftieths of a percent or a
    // percentage ("pct"); none for "auto", "nil" and nothing usable.
    static std::optional<QTextLength> cellWidth(const OfficeXmlParser::Attributes &attributes)
    {
        const char *type = attributes.value("w:type");
        const QByteArrayView kind = type ? QByteArrayView(type) : QByteArrayView("dxa");
        const char *value = attributes.value("w:w");
        if (!value)
            return std::nullopt;
        bool ok = false;
        if (kind == "pct") {
            const QByteArray text(value);
            // Both "50%" and "2500" give 50 percent, the second as 2500 / 50. Zero, negative and
            // unreadable values give no width, and more than 100 is cut to 100.
            const double percent = text.endsWith('%') ? text.chopped(1).toDouble(&ok) : text.toDouble(&ok) / 50;
            if (ok && percent > 0)
                return QTextLength(QTextLength::PercentageLength, std::min(percent, 100.0));
        } else if (kind == "dxa") {
            const std::optional<double> points = twipsAttribute(attributes, "w:w");
            if (points && *points > 0)
                return QTextLength(QTextLength::FixedLength, *points);
        }
        return std::nullopt;
    }

    void endTablePart(QByteArrayView local)
    {
        // The size test keeps the body, the first container, on the stack whatever end elements
        // arrive.
        if (local == "tc" && m_containers.size() > 1)
            m_containers.pop_back();
        else if (local == "tbl" && !m_tables.empty())
            m_tables.pop_back();
    }

    const std::stop_token &m_stop;
    Blocks m_body;
    std::vector<Blocks *> m_containers;
    std::vector<Table *> m_tables;
    std::vector<Alternate> m_alternates;
    std::optional<Paragraph> m_paragraph;
    Inline m_inline;
    QSizeF m_extent;
    int m_depth = 0;
    // The depth of the element whose subtree is being skipped; -1 when none.
    int m_skipFrom = -1;
    bool m_inProperties = false;
    bool m_inRunProperties = false;
    bool m_inTableProperties = false;
    bool m_inCellProperties = false;
    bool m_inRun = false;
    bool m_capturing = false;
    bool m_appending = false;
    qint64 m_paragraphs = 0;
    qint64 m_cells = 0;
};

// Writes the blocks into a document.
class Builder
{
public:
    Builder(const Styles &styles, const ZipArchive &archive, const QHash<QString, OfficeRelationship> &images, const std::stop_token &stop)
        : m_styles(styles), m_archive(archive), m_images(images), m_stop(stop)
    { }

    void blocks(QTextCursor &cursor, const Blocks &blocks)
    {
        // A new document and a new table cell already have one empty block, and so has the place
        // after a table. The first paragraph there uses that block; inserting one first would
        // leave an empty line.
        bool needsBlock = false;
        for (const Block &block : blocks) {
            throwIfCancelled(m_stop);
            if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
                if (needsBlock)
                    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
                write(cursor, *paragraph);
                needsBlock = true;
            } else {
                const Table &table = *std::get<std::unique_ptr<Table>>(block);
                // A table without rows has nothing to insert and leaves needsBlock as it was, so
                // the paragraphs around it stay apart.
                if (table.rows.empty())
                    continue;
                if (needsBlock)
                    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
                write(cursor, table);
                needsBlock = false;
            }
        }
    }

private:
    // Each column's width: the grid's, else the first cell width a row gives
    // it, else whatever the layout finds.
    static QList<QTextLength> columnWidths(const Table &table, int columns)
    {
        QList<QTextLength> widths;
        for (int c = 0; c < columns; ++c) {
            // Stays at the default, a variable length, when neither the grid nor a row gives a
            // width.
            QTextLength width;
            if (c < int(table.grid.size()) && table.grid[std::size_t(c)] > 0) {
                width = QTextLength(QTextLength::FixedLength, table.grid[std::size_t(c)]);
            } else {
                for (const auto &row : table.rows) {
                    if (c < int(row.size()) && row[std::size_t(c)].width) {
                        width = *row[std::size_t(c)].width;
                        break;
                    }
                }
            }
            widths.append(width);
        }
        return widths;
    }

    void write(QTextCursor &cursor, const Table &table)
    {
        // The widest row sets the number of columns, and 1 is the least, for rows without cells.
        // Shorter rows leave their last cells empty.
        int columns = 1;
        for (const auto &row : table.rows)
            columns = std::max(columns, int(row.size()));
        QTextTableFormat format;
        format.setBorder(0.5);
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setColumnWidthConstraints(columnWidths(table, columns));
        QTextTable *written = cursor.insertTable(int(table.rows.size()), columns, format);
        for (int r = 0; r < int(table.rows.size()); ++r) {
            for (int c = 0; c < int(table.rows[r].size()); ++c) {
                const Table::Cell &source = table.rows[r][c];
                // A cell that sets an invalid colour still counts as having set one: it hides the
                // table's shading and stays without a fill.
                const std::optional<QColor> fill = source.shading ? source.shading : table.shading;
                if (fill && fill->isValid()) {
                    QTextTableCell target = written->cellAt(r, c);
                    QTextCharFormat cellFormat = target.format();
                    cellFormat.setBackground(*fill);
                    target.setFormat(cellFormat);
                }
                QTextCursor cell = written->cellAt(r, c).firstCursorPosition();
                // Recurses for nested tables with a cursor of its own, so the outer cursor keeps
                // its position.
                blocks(cell, source.blocks);
            }
        }
        // Steps from the last cell to the block behind the table, where the caller goes on
        // writing.
        cursor = written->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }

    void write(QTextCursor &cursor, const Paragraph &paragraph)
    {
        const QString style = paragraph.style.isEmpty() ? m_styles.defaultParagraphStyle : paragraph.style;
        // The layers go on from general to specific: document defaults, the style chain from its
        // root, then the paragraph's own properties. base collects the run side of the same styles
        // and is the ground for the runs below.
        ParaProps props = m_styles.defaultPara;
        RunProps base = m_styles.defaultRun;
        for (const QString &id : m_styles.chain(style)) {
            props.merge(m_styles.styles[id].para);
            base.merge(m_styles.styles[id].run);
        }
        props.merge(paragraph.props);
        QTextBlockFormat format;
        format.setAlignment(props.alignment.value_or(Qt::AlignLeft));
        format.setLeftMargin(props.left.value_or(0));
        format.setRightMargin(props.right.value_or(0));
        format.setTextIndent(props.first.value_or(0));
        format.setTopMargin(props.before.value_or(0));
        format.setBottomMargin(props.after.value_or(0));
        // In a list the marker is placed by the text list, so a hanging first line would shift the
        // text a second time. The number "0" means the paragraph is taken out of a list that its
        // style gave it, and keeps its indent.
        if (props.numId && *props.numId != QStringLiteral("0"))
            format.setTextIndent(0);
        if (props.shading && props.shading->isValid())
            format.setBackground(*props.shading);
        cursor.setBlockFormat(format);
        // A new block inherits the list of the one before it.
        if (QTextList *inherited = cursor.currentList())
            inherited->remove(cursor.block());
        list(cursor, props);
        for (const Inline &piece : paragraph.inlines) {
            // Starts again from base for each piece, so nothing carries over from one run to the
            // next; the character style comes next and the direct formatting last.
            RunProps run = base;
            for (const QString &id : m_styles.chain(piece.runStyle))
                run.merge(m_styles.styles[id].run);
            run.merge(piece.props);
            const QTextCharFormat chars = charFormat(run);
            if (!piece.image.isEmpty())
                image(cursor, piece, chars);
            else
                cursor.insertText(piece.text, chars);
        }
    }

    void list(QTextCursor &cursor, const ParaProps &props)
    {
        if (!props.numId || props.numId->isEmpty() || *props.numId == QStringLiteral("0"))
            return;
        const QString numId = *props.numId;
        const int level = props.level.value_or(0);
        // One text list for each pair of number and level, for example "3/0" and "3/1". Paragraphs
        // with the same key join the same list even with other text between them, so the numbering
        // goes on instead of starting again.
        const QString key = numId + u'/' + QString::number(level);
        if (QTextList *existing = m_lists.value(key)) {
            existing->add(cursor.block());
            return;
        }
        const QString abstract = m_styles.abstractOfNum.value(numId);
        // Leaving before createList keeps such a paragraph free of a marker, while its margins
        // still apply.
        if (m_styles.unmarkedLevels.value(abstract).contains(level))
            return;
        // A level with no known format counts as a bullet. All known formats other than bullets
        // become decimal numbers, letters and Roman numerals included.
        const bool bullet = m_styles.bulletLevels.value(abstract).value(level, true);
        QTextListFormat format;
        format.setStyle(bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
        format.setIndent(level + 1);
        m_lists.insert(key, cursor.createList(format));
    }

    static QTextCharFormat charFormat(const RunProps &run)
    {
        QTextCharFormat format;
        format.setFontWeight(run.bold.value_or(false) ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic.value_or(false));
        format.setFontUnderline(run.underline.value_or(false));
        format.setFontStrikeOut(run.strike.value_or(false));
        // 10 points apply when neither the defaults, the styles nor the run give a size.
        format.setFontPointSize(run.points.value_or(10));
        if (run.font && !run.font->isEmpty())
            format.setFontFamilies(QStringList { *run.font });
        if (run.colour && run.colour->isValid())
            format.setForeground(*run.colour);
        // A highlight lies over the run's shading.
        if (run.highlight && run.highlight->isValid())
            format.setBackground(*run.highlight);
        else if (run.shading && run.shading->isValid())
            format.setBackground(*run.shading);
        return format;
    }

    void image(QTextCursor &cursor, const Inline &piece, const QTextCharFormat &format)
    {
        const auto link = m_images.constFind(piece.image);
        // A picture whose relationship or part is missing, or that cannot be decoded below, is
        // left out and the text around it is still written.
        if (link == m_images.constEnd() || !m_archive.find(link->path))
            return;
        const qint64 limit = m_archive.scope() == PreviewScope::quickLook ? quickLookImageLimit : applicationImageLimit;
        const std::optional<QImage> picture = richimage::decode(m_archive.data(link->path, limit, m_stop), m_archive.scope());
        if (picture)
            richimage::insert(cursor, *picture, piece.imageSize, format);
    }

    const Styles &m_styles;
    const ZipArchive &m_archive;
    const QHash<QString, OfficeRelationship> &m_images;
    const std::stop_token &m_stop;
    QHash<QString, QTextList *> m_lists;
};

QByteArray part(const ZipArchive &archive, const QString &path, const std::stop_token &stop)
{
    const qint64 limit = archive.scope() == PreviewScope::quickLook ? quickLookPartLimit : applicationPartLimit;
    return archive.data(path, limit, stop);
}

QString mainPart(const ZipArchive &archive, const std::stop_token &stop)
{
    const QHash<QString, OfficeRelationship> links = OfficeRelationship::relationships(QString(), archive, { QStringLiteral("officeDocument") }, stop);
    // The links come from a hash, so their order is not fixed; the first one whose part exists is
    // taken. A package without a usable link may still have the main part at its usual path.
    for (const OfficeRelationship &link : links)
        if (archive.find(link.path))
            return link.path;
    if (archive.find(QStringLiteral("word/document.xml")))
        return QStringLiteral("word/document.xml");
    unreadable();
}

void parseInto(const ZipArchive &archive, const QString &path, OfficeXmlParser::Handler &handler, const std::stop_token &stop)
{
    const QByteArray bytes = part(archive, path, stop);
    const bool parsed = OfficeXmlParser::parse(bytes, handler);
    // Has to come before the test of parsed: a stop makes the reader give up, and that must be
    // reported as a cancellation, not as an unreadable document.
    throwIfCancelled(stop);
    if (!parsed)
        unreadable();
}

} // namespace

std::unique_ptr<QTextDocument> DocxReader::read(const ZipArchive &archive, std::stop_token stop)
{
    const QString main = mainPart(archive, stop);
    const QHash<QString, OfficeRelationship> links
        = OfficeRelationship::relationships(main, archive, { QStringLiteral("styles"), QStringLiteral("numbering"), QStringLiteral("image") }, stop);
    Styles styles;
    QHash<QString, OfficeRelationship> images;
    // The styles and numbering parts may come in either order, since they fill different fields
    // and are combined only when Builder writes. A document without them is still read, with the
    // defaults. Pictures are just noted here and loaded when their place is reached.
    for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
        if (it->kind == QStringLiteral("image")) {
            images.insert(it.key(), *it);
        } else if (archive.find(it->path) && it->kind == QStringLiteral("styles")) {
            StylesReader reader(styles);
            parseInto(archive, it->path, reader, stop);
        } else if (archive.find(it->path) && it->kind == QStringLiteral("numbering")) {
            NumberingReader reader(styles);
            parseInto(archive, it->path, reader, stop);
        }
    }
    BodyReader body(stop);
    parseInto(archive, main, body, stop);

    auto document = std::make_unique<QTextDocument>();
    // Keeps the many insertions out of the undo history. It is switched on again once the text is
    // complete, and the modified mark that the writing left is cleared, so the caller gets a
    // document that looks untouched.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document.get());
    Builder builder(styles, archive, images, stop);
    builder.blocks(cursor, body.takeBody());
    document->setUndoRedoEnabled(true);
    document->setModified(false);
    return document;
}

} // namespace tolvane
