#include "core/office/pptxparser.h"

#include "core/office/pptxreader_p.h"
#include "tests/core/office/deckfixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

// The parsed deck is thrown away, so this tells only whether opening worked. The package is
// written outside the lambda, which keeps a failure to write it from being taken for a failure to
// open it.
QString openFailure(const DeckDescription &deck, PreviewScope scope = PreviewScope::application)
{
    const QString path = writeDeck(deck);
    return failureOf([&] { (void)PPTXParser::open(QUrl::fromLocalFile(path), scope); });
}

// Slide i carries the text "s" followed by i, counted from zero, which lets a test recognise a
// slide by its text.
DeckDescription slidesOfText(int count)
{
    DeckDescription deck;
    for (int i = 0; i < count; ++i)
        deck.slides.push_back({ shapeXml(0, 0, 100000, 100000, paragraphXml("s" + QByteArray::number(i))), {}, {}, {}, true });
    return deck;
}

// Either argument may be empty, which leaves that element out of the presentation part altogether.
QByteArray presentationWith(const QByteArray &size, const QByteArray &list)
{
    return "<p:presentation" + deckNamespaces + ">" + list + size + "</p:presentation>";
}

// Gives a single chain of elements, so depth is both the number of levels and the number of
// elements.
QByteArray nested(int depth)
{
    QByteArray xml;
    for (int i = 0; i < depth; ++i)
        xml += "<a:g>";
    for (int i = 0; i < depth; ++i)
        xml += "</a:g>";
    return xml;
}

} // namespace

TEST(PPTXNode, NumbersAreWholeDecimalsWithinSixtyFourBits)
{
    struct Row
    {
        const char *value;
        std::optional<double> expected;
    };
    // As a double, 9223372036854775807 rounds to 9223372036854775808, so the two values could not
    // be told apart after conversion. That the second is refused shows that the range is checked
    // on the whole number first. Signs need at least one digit after them, and spaces, fractions,
    // exponents and hex are refused.
    const Row rows[] = { { "12", 12 }, { "+7", 7 }, { "-3", -3 }, { "0", 0 }, { "9223372036854775807", 9223372036854775807.0 },
        { "9223372036854775808", std::nullopt }, { "1.5", std::nullopt }, { "1e3", std::nullopt }, { " 1", std::nullopt }, { "1 ", std::nullopt },
        { "", std::nullopt }, { "+", std::nullopt }, { "-", std::nullopt }, { "+-1", std::nullopt }, { "0x10", std::nullopt } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        pptx::Node node;
        node.attributes.emplace_back("v", row.value);
        EXPECT_EQ(node.number("v"), row.expected);
        // An absent attribute gives the same empty result as a malformed one, so a caller cannot
        // tell them apart by this method.
        EXPECT_EQ(node.number("w"), std::nullopt);
    }
}

TEST(PPTXNode, PrefixedAttributePrefersRelationshipPrefix)
{
    pptx::Node node;
    // The r prefix wins although it stands last. Without it another prefix will do, but a plain id
    // does not count. The distinction matters for elements like <p:sldId id="256" r:id="rId10"/>,
    // where the plain id is a different value from the relationship id.
    node.attributes = { { "x:id", "other" }, { "id", "plain" }, { "r:id", "rel" } };
    ASSERT_TRUE(node.prefixedAttribute("id"));
    EXPECT_EQ(*node.prefixedAttribute("id"), "rel");
    node.attributes = { { "id", "plain" }, { "rel:id", "other" } };
    ASSERT_TRUE(node.prefixedAttribute("id"));
    EXPECT_EQ(*node.prefixedAttribute("id"), "other");
    node.attributes = { { "id", "plain" } };
    EXPECT_EQ(node.prefixedAttribute("id"), nullptr);
}

TEST(PPTXNode, TreeKeepsLocalNamesAndTextOfTOnly)
{
    // Tags lose their prefix while attributes keep theirs, so x:k has to be asked for in full.
    // Text is kept for t elements alone, with its spaces unchanged and CDATA left out: " two  "
    // and "words " join to " two  words ".
    const pptx::NodePtr root = pptx::parseBytes("<p:a x:k=\"v\"><b>skip</b><a:t> two  <![CDATA[no]]>words </a:t></p:a>", 100, {});
    EXPECT_EQ(root->tag, "a");
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(*root->attribute("x:k"), "v");
    EXPECT_EQ(root->children[0].text, QString());
    EXPECT_EQ(root->children[1].tag, "t");
    EXPECT_EQ(root->children[1].text, QStringLiteral(" two  words "));
}

TEST(PPTXNode, ElementAndDepthLimitsCountExactly)
{
    struct Row
    {
        const char *name;
        QByteArray xml;
        int limit;
        bool opens;
    };
    // The root counts too, so a, b, c and d make four elements.
    const QByteArray fourElements = "<a><b/><c/><d/></a>";
    // The depth rows allow 1000 elements, far more than they use, so that depth alone can refuse
    // them.
    const Row rows[] = { { "at the element limit", fourElements, 4, true }, { "one element over", fourElements, 3, false },
        { "64 levels", nested(64), 1000, true }, { "65 levels", nested(65), 1000, false } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            failureOf([&] { (void)pptx::parseBytes(row.xml, row.limit, {}); }), row.opens ? QStringLiteral("<none>") : QStringLiteral("presentation.invalid"));
    }
}

TEST(PPTXParserModel, DerivedTextsJoinParagraphsRunsAndCells)
{
    using P = PPTXParser;
    P::Paragraph bulleted { { P::Run { QStringLiteral("a") }, P::Run { QStringLiteral("b") } }, QStringLiteral("•") };
    EXPECT_EQ(bulleted.text(), QStringLiteral("• ab"));
    // The bullet and its space are written even when the paragraph has no runs, which gives "2. "
    // with the space at the end.
    P::Paragraph numbered { {}, QStringLiteral("2.") };
    EXPECT_EQ(numbered.text(), QStringLiteral("2. "));

    P::TextBox box;
    // Paragraphs are joined by line breaks and an empty one still takes its place, which gives the
    // blank line between "first" and "last".
    box.paragraphs = { P::Paragraph { { P::Run { QStringLiteral("first") } } }, P::Paragraph {}, P::Paragraph { { P::Run { QStringLiteral("last") } } } };
    EXPECT_EQ(box.text(), QStringLiteral("first\n\nlast"));

    P::Slide slide;
    P::Shape title;
    title.text.paragraphs = { P::Paragraph { { P::Run { QStringLiteral("T") } } } };
    P::Shape filled;
    filled.fill = 0xFF0000;
    P::Table table;
    table.columns = { 0.5, 0.5 };
    table.heights = { 0.5, 0.5 };
    table.rows = { { P::Table::Cell {}, P::Table::Cell {} }, { P::Table::Cell {}, P::Table::Cell {} } };
    // The filled shape has no text and the picture has none to give, so neither adds a line. Cells
    // are joined by tabs and rows by line breaks, so the empty table of two by two gives "\t\n\t",
    // and with the title before it the slide gives "T\n\t\n\t".
    slide.elements = { { QRectF(0, 0, 1, 1), 0, title }, { QRectF(0, 0, 1, 1), 0, filled },
        { QRectF(0, 0, 1, 1), 0, P::Picture { QStringLiteral("ppt/media/a.png") } }, { QRectF(0, 0, 1, 1), 0, table } };
    slide.notes = QStringLiteral("never");
    EXPECT_EQ(slide.text(), QStringLiteral("T\n\t\n\t"));

    P::Slide pictureOnly;
    pictureOnly.elements = { { QRectF(0, 0, 1, 1), 0, P::Picture { QStringLiteral("ppt/media/a.png") } } };
    // Notes stay out of the slide text, even when the slide has nothing else to offer.
    pictureOnly.notes = QStringLiteral("notes");
    EXPECT_EQ(pictureOnly.text(), QString());
}

TEST(PPTXParserOpen, SlideSizeInPoints)
{
    DeckDescription deck = slidesOfText(1);
    // A point has 12700 of these units, so 9144000 becomes 720 and 6858000 becomes 540.
    deck.cx = 9144000;
    deck.cy = 6858000;
    const PPTXParser parsed = openDeck(deck);
    EXPECT_EQ(parsed.size(), QSizeF(720, 540));
    ASSERT_EQ(parsed.slides().size(), 1u);
    EXPECT_EQ(parsed.slides()[0].text(), QStringLiteral("s0"));
}

TEST(PPTXParserOpen, SlideSizeMustBeWholeAndInRange)
{
    struct Row
    {
        const char *name;
        QByteArray size;
        QString failure;
    };
    // Both sides must be whole numbers from 1 to 56000000. The first row takes both ends of the
    // range at once, and a missing side is refused instead of being given a default.
    const Row rows[] = {
        { "largest", "<p:sldSz cx=\"56000000\" cy=\"1\"/>", QStringLiteral("<none>") },
        { "zero width", "<p:sldSz cx=\"0\" cy=\"6858000\"/>", QStringLiteral("presentation.invalid") },
        { "negative height", "<p:sldSz cx=\"9144000\" cy=\"-5\"/>", QStringLiteral("presentation.invalid") },
        { "one over", "<p:sldSz cx=\"56000001\" cy=\"6858000\"/>", QStringLiteral("presentation.invalid") },
        { "fraction", "<p:sldSz cx=\"9144000.5\" cy=\"6858000\"/>", QStringLiteral("presentation.invalid") },
        { "height missing", "<p:sldSz cx=\"9144000\"/>", QStringLiteral("presentation.invalid") },
        { "no size", "", QStringLiteral("presentation.invalid") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeckDescription deck = slidesOfText(1);
        deck.presentation = presentationWith(row.size, "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId10\"/></p:sldIdLst>");
        EXPECT_EQ(openFailure(deck), row.failure);
    }
}

TEST(PPTXParserOpen, SlideListEntries)
{
    const QByteArray size = "<p:sldSz cx=\"9144000\" cy=\"6858000\"/>";
    struct Row
    {
        const char *name;
        QByteArray list;
        QString failure;
    };
    // The two keys separate two faults. A list that is absent or holds no sldId leaves nothing to
    // show and gives presentation.invalid, while an sldId whose relationship cannot be followed to
    // a slide gives office.invalid_links. Elements with other names are skipped, and a prefix
    // other than r is accepted for the id.
    const Row rows[] = {
        { "other names only", "<p:sldIdLst><p:extLst/><p:custShow/></p:sldIdLst>", QStringLiteral("presentation.invalid") },
        { "other names and one slide", "<p:sldIdLst><p:extLst/><p:sldId id=\"256\" r:id=\"rId10\"/></p:sldIdLst>", QStringLiteral("<none>") },
        { "empty list", "<p:sldIdLst/>", QStringLiteral("presentation.invalid") },
        { "no list", "", QStringLiteral("presentation.invalid") },
        { "other prefix", "<p:sldIdLst><p:sldId id=\"256\" rel:id=\"rId10\"/></p:sldIdLst>", QStringLiteral("<none>") },
        { "no id", "<p:sldIdLst><p:sldId id=\"256\"/></p:sldIdLst>", QStringLiteral("office.invalid_links") },
        { "unknown id", "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId99\"/></p:sldIdLst>", QStringLiteral("office.invalid_links") },
        { "names no slide", "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId1\"/></p:sldIdLst>", QStringLiteral("office.invalid_links") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeckDescription deck = slidesOfText(1);
        deck.presentation = presentationWith(size, row.list);
        EXPECT_EQ(openFailure(deck), row.failure);
    }
}

TEST(PPTXParserOpen, SlidesKeepPresentationOrder)
{
    const PPTXParser parsed = openDeck(slidesOfText(3));
    ASSERT_EQ(parsed.slides().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(parsed.slides()[std::size_t(i)].text(), QStringLiteral("s%1").arg(i));
}

TEST(PPTXParserOpen, QuickLookReadsAtMost512Slides)
{
    const QString fits = writeDeck(slidesOfText(512));
    EXPECT_EQ(PPTXParser::open(QUrl::fromLocalFile(fits), PreviewScope::quickLook).slides().size(), 512u);
    // The same file with 513 slides is opened in both scopes, so the refusal comes from the scope
    // and not from the deck.
    const QString over = writeDeck(slidesOfText(513));
    EXPECT_EQ(failureOf([&] { (void)PPTXParser::open(QUrl::fromLocalFile(over), PreviewScope::quickLook); }), QStringLiteral("limit"));
    EXPECT_EQ(PPTXParser::open(QUrl::fromLocalFile(over), PreviewScope::application).slides().size(), 513u);
}

TEST(PPTXParserOpen, PartAndDeckBudgetsPerScope)
{
    const QByteArray padding(1900 * 1024, ' ');
    struct Row
    {
        const char *name;
        int slides;
        int paddingParts;
        QString quickLook;
        QString application;
    };
    // A slide of 3 MiB, or seven of 1.9 MiB each (13.3 MiB together).
    const Row rows[] = { { "one large slide", 1, 2, QStringLiteral("limit"), QStringLiteral("<none>") },
        { "many small slides", 7, 1, QStringLiteral("limit"), QStringLiteral("<none>") },
        { "six small slides", 6, 1, QStringLiteral("<none>"), QStringLiteral("<none>") } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeckDescription deck;
        QByteArray tree = shapeXml(0, 0, 10, 10, paragraphXml("x"));
        for (int i = 0; i < row.paddingParts; ++i)
            tree += "<p:extLst>" + (i == 0 ? padding : QByteArray(1200 * 1024, ' ')) + "</p:extLst>";
        for (int i = 0; i < row.slides; ++i)
            deck.slides.push_back({ tree, {}, {}, {}, true });
        EXPECT_EQ(openFailure(deck, PreviewScope::quickLook), row.quickLook);
        EXPECT_EQ(openFailure(deck, PreviewScope::application), row.application);
    }
}

TEST(PPTXParserOpen, SharedPartsAreChargedOnce)
{
    // Twenty slides share a 1 MiB layout; charged each time they would pass 12 MiB.
    DeckDescription deck = slidesOfText(20);
    // Counted once, the layout leaves most of the budget to the slides, which are tiny here.
    deck.layoutTree = "<p:extLst>" + QByteArray(1024 * 1024, ' ') + "</p:extLst>";
    EXPECT_EQ(openFailure(deck, PreviewScope::quickLook), QStringLiteral("<none>"));
}

TEST(PPTXParserOpen, ElementLimitPerScope)
{
    // The argument is the total for the slide part, so deckOf(30000) adds 29992 empty elements to
    // the 8 that are there already.
    const auto deckOf = [](int elements) {
        // The slide part without the padding holds 8 elements.
        QByteArray tree;
        for (int i = 0; i < elements - 8; ++i)
            tree += "<p:x/>";
        DeckDescription deck;
        deck.slides.push_back({ tree, {}, {}, {}, false });
        return deck;
    };
    EXPECT_EQ(openFailure(deckOf(30000), PreviewScope::quickLook), QStringLiteral("<none>"));
    // Too many elements count as an invalid presentation, while too many bytes or slides give
    // "limit".
    EXPECT_EQ(openFailure(deckOf(30001), PreviewScope::quickLook), QStringLiteral("presentation.invalid"));
    EXPECT_EQ(openFailure(deckOf(30001), PreviewScope::application), QStringLiteral("<none>"));
}

TEST(PPTXParserOpen, NestingDepthIsLimitedInBothScopes)
{
    // sld, cSld and spTree are three levels already.
    const auto deckOf = [](int depth) {
        // The argument is the total depth: deckOf(64) nests 61 elements below the three fixed
        // ones.
        DeckDescription deck;
        deck.slides.push_back({ nested(depth - 3), {}, {}, {}, false });
        return deck;
    };
    for (const PreviewScope scope : { PreviewScope::quickLook, PreviewScope::application }) {
        EXPECT_EQ(openFailure(deckOf(64), scope), QStringLiteral("<none>"));
        EXPECT_EQ(openFailure(deckOf(65), scope), QStringLiteral("presentation.invalid"));
    }
}

TEST(PPTXParserOpen, HostilePackagesFailWithTheirErrors)
{
    // A row breaks the deck in one of two places: change edits the description before the package
    // is written, and tweak edits the finished ZIP members, for faults that a description cannot
    // express.
    struct Row
    {
        const char *name;
        std::function<void(DeckDescription &)> change;
        std::function<void(std::vector<ZipMember> &)> tweak;
        QString failure;
    };
    // Returns a reference so that a row can alter the entry in place. The name has to be that of a
    // member in the package.
    const auto member = [](std::vector<ZipMember> &members, const QByteArray &name) -> ZipMember & {
        return *std::find_if(members.begin(), members.end(), [&](const ZipMember &m) { return m.name == name; });
    };
    // The first slide is small in fact, so "limit" must come from the size declared for it. A link
    // that leads outside the slides folder or the package gives office.invalid_links, while a
    // proper link to a part that does not exist gives presentation.invalid. Rows that add an extra
    // part under a name the deck uses already count on the extra one taking effect. The last row
    // must open, so a layout that points to itself may not send the reader round in a circle.
    const Row rows[] = {
        { "slide declared almost 4 GiB", {}, [&](std::vector<ZipMember> &members) { member(members, "ppt/slides/slide1.xml").centralBytes = 0xFFFFFFF0u; },
            QStringLiteral("limit") },
        { "slide relationship leaves the slides folder",
            [](DeckDescription &deck) {
                deck.extra.push_back({ "ppt/_rels/presentation.xml.rels", relsXml({ { "rId10", "slide", "../ppt/theme/theme1.xml" } }) });
            },
            {}, QStringLiteral("office.invalid_links") },
        { "slide relationship leaves the package",
            [](DeckDescription &deck) {
                deck.extra.push_back({ "ppt/_rels/presentation.xml.rels", relsXml({ { "rId10", "slide", "../../slide1.xml" } }) });
            },
            {}, QStringLiteral("office.invalid_links") },
        { "slide missing",
            [](DeckDescription &deck) {
                deck.extra.push_back({ "ppt/_rels/presentation.xml.rels", relsXml({ { "rId10", "slide", "slides/slide9.xml" } }) });
            },
            {}, QStringLiteral("presentation.invalid") },
        { "layout missing",
            [](DeckDescription &deck) {
                deck.extra.push_back({ "ppt/slides/_rels/slide1.xml.rels", relsXml({ { "rId1", "slideLayout", "../slideLayouts/none.xml" } }) });
            },
            {}, QStringLiteral("presentation.invalid") },
        { "slide not well-formed",
            [](DeckDescription &deck) {
                deck.extra.push_back({ "ppt/slides/slide1.xml", "<p:sld><p:cSld>" });
            },
            {}, QStringLiteral("presentation.invalid") },
        { "slide without spTree",
            [](DeckDescription &deck) {
                deck.extra.push_back({ "ppt/slides/slide1.xml", "<p:sld><p:cSld/></p:sld>" });
            },
            {}, QStringLiteral("presentation.invalid") },
        { "layout names itself as its master",
            [](DeckDescription &deck) {
                deck.extra.push_back({ "ppt/slideLayouts/_rels/slideLayout1.xml.rels", relsXml({ { "rId1", "slideMaster", "slideLayout1.xml" } }) });
            },
            {}, QStringLiteral("<none>") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeckDescription deck = slidesOfText(1);
        // Rows that work on the ZIP members leave change empty, and calling an empty std::function
        // would throw.
        if (row.change)
            row.change(deck);
        // The tweak is handed on even when it is empty, as it is in the rows that use change.
        const QString path = writeDeck(deck, row.tweak);
        EXPECT_EQ(failureOf([&] { (void)PPTXParser::open(QUrl::fromLocalFile(path), PreviewScope::application); }), row.failure);
    }
}

// The stop is requested before either call. The second call parses a well-formed document far
// below its element limit, so nothing but the stop can end it early.
TEST(PPTXParserOpen, CancellationWinsOverTheAbortedParse)
{
    DeckDescription deck = slidesOfText(1);
    const QString path = writeDeck(deck);
    std::stop_source source;
    source.request_stop();
    EXPECT_EQ(
        failureOf([&] { (void)PPTXParser::open(QUrl::fromLocalFile(path), PreviewScope::application, source.get_token()); }), QStringLiteral("cancelled"));
    // A parse the stop aborts reports the cancellation, not a malformed part.
    EXPECT_EQ(failureOf([&] { (void)pptx::parseBytes("<a><b/><b/></a>", 200000, source.get_token()); }), QStringLiteral("cancelled"));
}

TEST(PPTXParserImageData, OnlyMediaMembersWithinTheScopeLimit)
{
    DeckDescription deck = slidesOfText(1);
    // Both opens succeed with this 20 MiB member in the package, so media does not count towards
    // the budgets for opening. Its size matters only when imageData asks for it.
    const QByteArray large(20 * 1024 * 1024, 'x');
    deck.extra.push_back({ "ppt/media/large.bin", large });
    const QString path = writeDeck(deck);
    const PPTXParser quickLook = PPTXParser::open(QUrl::fromLocalFile(path), PreviewScope::quickLook);
    const PPTXParser application = PPTXParser::open(QUrl::fromLocalFile(path), PreviewScope::application);
    // The slide does exist in the package, so the refusal is about its place outside the media
    // folder and not about a missing member.
    EXPECT_EQ(failureOf([&] { (void)quickLook.imageData(QStringLiteral("ppt/slides/slide1.xml")); }), QStringLiteral("office.invalid_links"));
    EXPECT_EQ(failureOf([&] { (void)quickLook.imageData(QStringLiteral("ppt/media/large.bin")); }), QStringLiteral("limit"));
    EXPECT_EQ(application.imageData(QStringLiteral("ppt/media/large.bin")), large);
}

namespace {

// The flat ODP of two slides with titles, bullets and notes.
QByteArray flatPresentation()
{
    // Bullets come as one string parted by '|', so "Revenue up|Costs down" gives two list items.
    // The names and texts are inserted unescaped and must not contain markup characters.
    const auto page = [](const QByteArray &name, const QByteArray &title, const QByteArray &bullets, const QByteArray &notes) {
        QByteArray items;
        for (const QByteArray &bullet : bullets.split('|'))
            items += "<text:list-item><text:p>" + bullet + "</text:p></text:list-item>";
        return "<draw:page draw:name=\"" + name
            + "\" draw:master-page-name=\"Default\" presentation:presentation-page-layout-name=\"AL1T1\">"
              "<draw:frame presentation:class=\"title\" svg:x=\"2cm\" svg:y=\"1cm\" svg:width=\"24cm\" svg:height=\"3cm\"><draw:text-box><text:p>"
            + title
            + "</text:p></draw:text-box></draw:frame>"
              "<draw:frame presentation:class=\"outline\" svg:x=\"2cm\" svg:y=\"5cm\" svg:width=\"24cm\" svg:height=\"9cm\"><draw:text-box><text:list>"
            + items
            + "</text:list></draw:text-box></draw:frame>"
              "<presentation:notes><draw:frame presentation:class=\"notes\" svg:x=\"2cm\" svg:y=\"14cm\" svg:width=\"17cm\" "
              "svg:height=\"10cm\"><draw:text-box><text:p>"
            + notes + "</text:p></draw:text-box></draw:frame></presentation:notes></draw:page>";
    };
    // The page size of 28 by 15.75 cm is checked again after the conversion, so a change here
    // needs the same change in the peer test, as do the titles, bullets and notes passed to page
    // below.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:automatic-styles><style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm" style:print-orientation="landscape"/></style:page-layout></office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="PM1"/></office:master-styles>
<office:body><office:presentation>)"
        + page("one", "Quarterly results", "Revenue up|Costs down", "Speak slowly") + page("two", "Next steps", "Hire|Ship|Rest", "Thank everyone")
        + "</office:presentation></office:body></office:document>";
}

} // namespace

TEST(PPTXParserPeer, DeckWrittenByLibreOffice)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // LibreOffice is optional on a test machine, so its absence skips the test and does not fail
    // it.
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    const QString folder = test::makeTempDir();
    test::writeFile(folder + QStringLiteral("/peer.fodp"), flatPresentation());
    QProcess convert;
    convert.setWorkingDirectory(folder);
    // The profile lies in the temporary folder, which keeps the run apart from the user's own
    // settings and from an instance that is already open on the default profile.
    convert.start(soffice,
        { QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("/profile"), QStringLiteral("--headless"), QStringLiteral("--convert-to"),
            QStringLiteral("pptx"), QStringLiteral("--outdir"), folder, folder + QStringLiteral("/peer.fodp") });
    // Allows three minutes, as a first start also has to create the profile. The wait also returns
    // false when the program could not be started.
    ASSERT_TRUE(convert.waitForFinished(180000));
    // The exit code is not looked at; the output file is the proof that the conversion worked, and
    // the error output explains a missing one.
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/peer.pptx"))) << convert.readAllStandardError().toStdString();

    const PPTXParser deck = PPTXParser::open(QUrl::fromLocalFile(folder + QStringLiteral("/peer.pptx")), PreviewScope::application);
    // Centimetres become points through 2.54 cm and 72 points to the inch, so 28 cm gives about
    // 793.7 and 15.75 cm about 446.5. The tolerance leaves room for rounding by the converter.
    EXPECT_NEAR(deck.size().width(), 28 / 2.54 * 72, 0.5);
    EXPECT_NEAR(deck.size().height(), 15.75 / 2.54 * 72, 0.5);
    ASSERT_EQ(deck.slides().size(), 2u);
    struct Expected
    {
        QString title;
        QStringList bullets;
        QString notes;
    };
    const Expected expected[]
        = { { QStringLiteral("Quarterly results"), { QStringLiteral("Revenue up"), QStringLiteral("Costs down") }, QStringLiteral("Speak slowly") },
              { QStringLiteral("Next steps"), { QStringLiteral("Hire"), QStringLiteral("Ship"), QStringLiteral("Rest") }, QStringLiteral("Thank everyone") } };
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const PPTXParser::Slide &slide = deck.slides()[i];
        // The pointers refer into deck, which outlives them. Paragraphs of the shapes are gathered
        // in slide order, title first, while other kinds of element are passed over.
        std::vector<const PPTXParser::Paragraph *> paragraphs;
        for (const PPTXParser::Element &element : slide.elements) {
            if (const auto *shape = std::get_if<PPTXParser::Shape>(&element.content)) {
                for (const PPTXParser::Paragraph &paragraph : shape->text.paragraphs)
                    paragraphs.push_back(&paragraph);
            }
        }
        // The title plus the bullets make three paragraphs on the first slide and four on the
        // second. An assertion is needed because the checks below index the vector by these
        // counts. The parts are unpacked for the message only if it fails.
        ASSERT_EQ(paragraphs.size(), 1 + std::size_t(expected[i].bullets.size())) << rawParts(folder + QStringLiteral("/peer.pptx"));
        EXPECT_EQ(paragraphs[0]->text(), expected[i].title);
        EXPECT_FALSE(paragraphs[0]->bullet);
        // The peer writes every size on the run.
        EXPECT_EQ(paragraphs[0]->runs.at(0).size, 18);
        // Paragraph 0 is the title, so bullet b is found at index b + 1.
        for (qsizetype b = 0; b < expected[i].bullets.size(); ++b) {
            const PPTXParser::Paragraph &bullet = *paragraphs[std::size_t(b) + 1];
            // This has to stop the test, because the optional is dereferenced in the next lines.
            ASSERT_TRUE(bullet.bullet);
            EXPECT_FALSE(bullet.bullet->isEmpty());
            // The marker itself is up to the converter, so the expected text is built from
            // whatever marker was read, a space and the original words.
            EXPECT_EQ(bullet.text(), *bullet.bullet + QLatin1Char(' ') + expected[i].bullets[b]);
        }
        EXPECT_EQ(slide.notes, expected[i].notes);
    }
}
