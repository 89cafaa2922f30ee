/*
 * Reads a presentation package into slides and serves their text and picture bytes.
 * PPTXParser::open() parses the presentation part, takes the slide size and order from it, finds
 * each slide's path by relationship Id and gives it to pptx::loadSlide() together with one shared
 * pptx::Reader. The Reader carries what lasts across slides: the remaining XML budget and a cache
 * of parsed parts with their master and theme links. TreeBuilder turns parser events into the Node
 * trees and limits their depth and size. masterPath() and themePath() know a part only after
 * part() has loaded it.
 */
#include "core/office/pptxparser.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/office/officexmlparser.h"
#include "core/office/pptxreader_p.h"
#include "core/text/utf8text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tolvane {

namespace {

constexpr qint64 quickLookPartLimit = 2 * 1024 * 1024;
constexpr qint64 applicationPartLimit = 16 * 1024 * 1024;
// A budget covers the sum of the parts one Reader loads, a part limit a single part: in the Quick
// Look scope six parts of the full 2 MiB use up the 12 MiB.
constexpr qint64 quickLookXmlBudget = 12 * 1024 * 1024;
constexpr qint64 applicationXmlBudget = 128 * 1024 * 1024;
constexpr qint64 quickLookPictureLimit = 12 * 1024 * 1024;
constexpr qint64 applicationPictureLimit = 64 * 1024 * 1024;
constexpr std::size_t quickLookSlides = 512;
constexpr std::size_t depthLimit = 64;
constexpr double largestSlideSide = 56'000'000;
// A slide 12192000 wide comes out as 12192000 / 12700 = 960 points.
constexpr double emuPerPoint = 12700;

const QString presentationPart = QStringLiteral("ppt/presentation.xml");

[[noreturn]] void invalid()
{
    throw InspectionError(QStringLiteral("presentation.invalid"));
}

[[noreturn]] void invalidLinks()
{
    throw InspectionError(QStringLiteral("office.invalid_links"));
}

// Builds one part's tree from the parser's events.
class TreeBuilder : public OfficeXmlParser::Handler
{
public:
    TreeBuilder(int limit, std::stop_token stop) : m_limit(limit), m_stop(std::move(stop)) { }

    void startElement(QByteArrayView name, const OfficeXmlParser::Attributes &attributes) override
    {
        ++m_count;
        // With 64 elements open the next one would be the 65th level and aborts. A stop request
        // also ends the parse through abort(); parseBytes() tells the cases apart afterwards.
        if (m_stack.size() >= depthLimit || m_count > m_limit || m_stop.stop_requested()) {
            abort();
            return;
        }
        pptx::Node *node = nullptr;
        if (m_stack.empty()) {
            m_root = std::make_shared<pptx::Node>();
            node = m_root.get();
        } else {
            // If the container moves earlier siblings as it grows, no pointer in m_stack suffers:
            // those siblings are closed and already popped.
            node = &m_stack.back()->children.emplace_back();
        }
        const QByteArrayView local = OfficeXmlParser::localName(name);
        // A name ending in ":" has its last non-empty part before that colon.
        if (local.isEmpty() && !name.isEmpty()) {
            QByteArrayView trimmed = name;
            // "p:sld:" is cut to "p:sld" and gets the tag "sld".
            while (trimmed.endsWith(':'))
                trimmed.chop(1);
            node->tag = OfficeXmlParser::localName(trimmed).toByteArray();
        } else {
            node->tag = local.toByteArray();
        }
        attributes.forEach([node](QByteArrayView key, QByteArrayView value) { node->attributes.emplace_back(key.toByteArray(), value.toByteArray()); });
        m_stack.push_back(node);
    }

    void endElement(QByteArrayView) override
    {
        if (m_stack.empty())
            return;
        pptx::Node *node = m_stack.back();
        if (node->tag == "t") {
            // Text may have come in several pieces, so it is converted only when the element
            // closes. Clearing the buffer lets the next "t" start empty.
            node->text = utf8Text(m_text);
            m_text.clear();
        }
        m_stack.pop_back();
    }

    void characters(QByteArrayView text) override
    {
        if (!m_stack.empty() && m_stack.back()->tag == "t")
            m_text.append(text);
    }

    pptx::NodePtr root() const { return m_root; }

private:
    const int m_limit;
    const std::stop_token m_stop;
    int m_count = 0;
    std::shared_ptr<pptx::Node> m_root;
    // The open elements, outermost first, as plain pointers into the tree that m_root owns.
    std::vector<pptx::Node *> m_stack;
    // Character data of the open "t" element ("t" never nests anything read).
    QByteArray m_text;
};

qint64 partLimit(PreviewScope scope)
{
    return scope == PreviewScope::quickLook ? quickLookPartLimit : applicationPartLimit;
}

} // namespace

namespace pptx {

// Looks at direct children only and returns the first in document order. Tags have lost their
// prefix, so the wanted name is given without one. The pointer is good only while the tree lives.
const Node *Node::firstChild(QByteArrayView wanted) const
{
    for (const Node &child : children) {
        if (child.tag == wanted)
            return &child;
    }
    return nullptr;
}

// Unlike tags, attribute names keep their prefix, so "id" does not find "r:id".
const QByteArray *Node::attribute(QByteArrayView key) const
{
    for (const auto &[name, value] : attributes) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

// Accepts whole decimal numbers only, with an optional sign: "+5" gives 5. Missing, empty,
// malformed and overflowing values all give nothing, so the caller decides whether that is an
// error.
std::optional<double> Node::number(QByteArrayView key) const
{
    const QByteArray *value = attribute(key);
    if (!value || value->isEmpty())
        return std::nullopt;
    const char *begin = value->constData();
    const char *end = begin + value->size();
    if (*begin == '+')
        ++begin;
    if (begin == end || (*begin == '-' && begin + 1 == end))
        return std::nullopt;
    // from_chars takes a leading "-" but no "+"; "+-1" stays refused.
    if (*begin == '-' && value->startsWith('+'))
        return std::nullopt;
    qint64 number = 0;
    const auto [last, error] = std::from_chars(begin, end, number);
    // "12.5" stops at the "." with last before end and is refused; a number too large for qint64
    // sets error.
    if (error != std::errc() || last != end)
        return std::nullopt;
    return double(number);
}

// Tries the usual "r:" prefix, then takes the first attribute with any prefix before the name. The
// colon is part of the suffix, so in an element with id="256" and r:id="rId2" the plain id is
// passed over and "rId2" is found.
const QByteArray *Node::prefixedAttribute(QByteArrayView name) const
{
    const QByteArray relationship = "r:" + name.toByteArray();
    if (const QByteArray *value = attribute(relationship))
        return value;
    const QByteArray suffix = ':' + name.toByteArray();
    for (const auto &[key, value] : attributes) {
        if (key.endsWith(suffix))
            return &value;
    }
    return nullptr;
}

int nodeLimit(PreviewScope scope)
{
    return scope == PreviewScope::quickLook ? 30000 : 200000;
}

NodePtr parseBytes(QByteArrayView bytes, int limit, std::stop_token stop)
{
    TreeBuilder builder(limit, stop);
    const bool parsed = OfficeXmlParser::parse(bytes, builder);
    // Must come before the test of parsed: TreeBuilder aborts on a stop request, which would
    // otherwise be reported as an invalid presentation. Passing the depth or element limit does
    // end as "presentation.invalid".
    throwIfCancelled(stop);
    if (!parsed || !builder.root())
        invalid();
    return builder.root();
}

NodePtr parsePart(const QString &path, const ZipArchive &archive, std::stop_token stop)
{
    const QByteArray bytes = archive.data(path, partLimit(archive.scope()), stop);
    return parseBytes(bytes, nodeLimit(archive.scope()), stop);
}

Reader::Reader(const ZipArchive &archive, QTransform scale, std::stop_token stop)
    : archive(archive)
    , scale(scale)
    , stop(std::move(stop))
    , remainingXML(archive.scope() == PreviewScope::quickLook ? quickLookXmlBudget : applicationXmlBudget)
{ }

NodePtr Reader::loadPart(const QString &path)
{
    const ZipArchive::Entry *entry = archive.find(path);
    if (!entry || entry->isDirectory)
        invalid();
    // Checked and charged before the part is read. With 3 MiB left, a part of 4 MiB throws, while
    // one of exactly 3 MiB passes and leaves 0. Each call charges again, even for the same path;
    // part() avoids that through its cache.
    if (entry->bytes > remainingXML)
        throw PreviewLimitError();
    remainingXML -= entry->bytes;
    return parsePart(path, archive, stop);
}

// Loads a part at its first request and answers later ones from the cache, at no cost to the
// budget. The returned pointer belongs to the tree held in parts, so callers must not delete it.
// No path gives null, which lets an optional master or theme path be passed straight in.
const Node *Reader::part(const std::optional<QString> &path)
{
    if (!path)
        return nullptr;
    if (const auto cached = parts.constFind(*path); cached != parts.constEnd())
        return cached->get();
    NodePtr node = loadPart(*path);
    parts.insert(*path, node);
    // Recorded with the tree so that masterPath() and themePath() can answer without reading the
    // archive. Other kinds of link are not kept here.
    references.insert(*path, OfficeRelationship::relationships(*path, archive, { QStringLiteral("slideMaster"), QStringLiteral("theme") }, stop));
    return node.get();
}

// A QHash has no fixed iteration order, so the smallest Id is chosen to give the same answer on
// every run. Ids compare as text: "rId10" comes before "rId2".
std::optional<QString> firstPath(const Relationships &relationships, const QString &kind)
{
    std::optional<QString> id;
    std::optional<QString> path;
    for (auto it = relationships.constBegin(); it != relationships.constEnd(); ++it) {
        if (it->kind == kind && (!id || it.key() < *id)) {
            id = it.key();
            path = it->path;
        }
    }
    return path;
}

// A lookup only: nothing is returned both when the part has no master link and when part() has not
// loaded it yet.
std::optional<QString> Reader::masterPath(const QString &path) const
{
    const auto found = references.constFind(path);
    return found == references.constEnd() ? std::nullopt : firstPath(*found, QStringLiteral("slideMaster"));
}

std::optional<QString> Reader::themePath(const QString &path) const
{
    const auto found = references.constFind(path);
    return found == references.constEnd() ? std::nullopt : firstPath(*found, QStringLiteral("theme"));
}

} // namespace pptx

QString pptxmodel::Paragraph::text() const
{
    QString result;
    if (bullet)
        result = *bullet + QLatin1Char(' ');
    for (const Run &run : runs)
        result += run.text;
    return result;
}

QString pptxmodel::TextBox::text() const
{
    QStringList lines;
    // An empty paragraph still adds its line, so "A", "" and "B" come out with a blank line
    // between A and B.
    for (const Paragraph &paragraph : paragraphs)
        lines.append(paragraph.text());
    return lines.join(QLatin1Char('\n'));
}

QString pptxmodel::Slide::text() const
{
    QStringList parts;
    // Elements are taken in drawing order, back to front. A picture matches neither branch and
    // adds nothing.
    for (const Element &element : elements) {
        if (const auto *shape = std::get_if<Shape>(&element.content)) {
            const QString text = shape->text.text();
            if (!text.isEmpty())
                parts.append(text);
        } else if (const auto *table = std::get_if<Table>(&element.content)) {
            QStringList rows;
            for (const auto &row : table->rows) {
                QStringList cells;
                // Empty cells are kept, so "a", "" and "c" are joined by two tabs and the columns
                // stay aligned.
                for (const Table::Cell &cell : row)
                    cells.append(cell.text.text());
                rows.append(cells.join(QLatin1Char('\t')));
            }
            parts.append(rows.join(QLatin1Char('\n')));
        }
    }
    return parts.join(QLatin1Char('\n'));
}

// Slides and archive sit behind shared pointers to const, so copying a parser copies neither.
PPTXParser::PPTXParser(QSizeF size, std::vector<Slide> slides, std::shared_ptr<const ZipArchive> archive)
    : m_size(size), m_slides(std::make_shared<const std::vector<Slide>>(std::move(slides))), m_archive(std::move(archive))
{ }

PPTXParser PPTXParser::open(const QUrl &url, PreviewScope scope, std::stop_token stop)
{
    auto archive = std::make_shared<const ZipArchive>(url.toLocalFile(), scope, stop);
    const pptx::NodePtr presentation = pptx::parsePart(presentationPart, *archive, stop);

    const pptx::Node *slideSize = presentation->firstChild("sldSz");
    if (!slideSize)
        invalid();
    const std::optional<double> cx = slideSize->number("cx");
    const std::optional<double> cy = slideSize->number("cy");
    // Also refuses a missing or unreadable attribute. The lower bound of 1 keeps the divisions by
    // cx and cy below away from zero.
    const auto inRange = [](const std::optional<double> &value) { return value && *value >= 1 && *value <= largestSlideSide; };
    if (!inRange(cx) || !inRange(cy))
        invalid();
    const pptx::Node *slideList = presentation->firstChild("sldIdLst");
    if (!slideList || slideList->children.empty())
        invalid();

    const pptx::Relationships slideLinks = OfficeRelationship::relationships(presentationPart, *archive, { QStringLiteral("slide") }, stop);
    // Maps slide units to fractions of the slide: with cx at 12192000, an x of 6096000 becomes
    // 0.5.
    pptx::Reader reader(*archive, QTransform::fromScale(1.0 / *cx, 1.0 / *cy), stop);

    std::vector<Slide> slides;
    // The order of this list is the presentation order; relationship Ids and member names play no
    // part in it.
    for (const pptx::Node &entry : slideList->children) {
        if (entry.tag != "sldId")
            continue;
        throwIfCancelled(stop);
        // Tested before loading, so in the Quick Look scope the 513th slide throws instead of the
        // deck being cut short.
        if (scope == PreviewScope::quickLook && slides.size() >= quickLookSlides)
            throw PreviewLimitError();
        const QByteArray *id = entry.prefixedAttribute("id");
        if (!id)
            invalidLinks();
        const auto link = slideLinks.constFind(QString::fromUtf8(*id));
        // resolve() has already worked out any "..", so the prefix describes the real member path.
        if (link == slideLinks.constEnd() || !link->path.startsWith(QLatin1String("ppt/slides/")))
            invalidLinks();
        slides.push_back(pptx::loadSlide(link->path, reader));
    }
    // Reached when the list has children but none is a "sldId"; this keeps slides() from ever
    // being empty.
    if (slides.empty())
        invalid();
    return PPTXParser(QSizeF(*cx / emuPerPoint, *cy / emuPerPoint), std::move(slides), std::move(archive));
}

QByteArray PPTXParser::imageData(const QString &path, std::stop_token stop) const
{
    if (!path.startsWith(QLatin1String("ppt/media/")))
        invalidLinks();
    // The limit follows the scope the package was opened with; the caller cannot choose another.
    const qint64 limit = m_archive->scope() == PreviewScope::quickLook ? quickLookPictureLimit : applicationPictureLimit;
    return m_archive->data(path, limit, stop);
}

} // namespace tolvane
