#include "core/office/pptxparser.h"

#include "core/base/localization.h"
#include "tests/core/office/deckfixtures.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

using P = PPTXParser;

// Slide size in EMU, 12700 to the point, so 960 by 540 points. Both numbers divide evenly by the
// 2, 4, 5 and 10 used below, so a position such as W / 10 is exactly a tenth of the slide. Tests
// that leave the deck's size alone also count on its width being W.
constexpr qint64 W = 12192000;
constexpr qint64 H = 6858000;

// Returns a reference into slide, so a caller that keeps it must keep the slide in a variable too.
// An index past the end or an element that is not a shape throws, which fails the test instead of
// reading a wrong element.
const P::Shape &shapeAt(const P::Slide &slide, std::size_t index = 0)
{
    return std::get<P::Shape>(slide.elements.at(index).content);
}

// Same lifetime rule as shapeAt: the table lives inside slide, which is why the table tests name
// the slide before they take the reference.
const P::Table &tableAt(const P::Slide &slide, std::size_t index = 0)
{
    return std::get<P::Table>(slide.elements.at(index).content);
}

// A kept shape (outlined) filled with the colour element fill.
QByteArray filledWith(const QByteArray &fill)
{
    // The outline is there because a shape with neither fill, outline nor text is dropped. Without
    // it, the rows that expect no colour would find no element to look at, and shapeAt would
    // throw.
    return shapeXml(0, 0, 100, 100, {}, "<a:solidFill>" + fill + "</a:solidFill><a:ln><a:solidFill><a:srgbClr val=\"010101\"/></a:solidFill></a:ln>");
}

// Empty attributes give a placeholder with neither type nor idx, which is a case of its own when
// placeholders are matched.
QByteArray placeholder(const QByteArray &attributes)
{
    return "<p:ph " + attributes + "/>";
}

// Allows for rounding, since frames come out of divisions and group scaling. A failure here is
// reported at these lines and not at the caller's, so the caller's SCOPED_TRACE is what tells
// which row went wrong.
void expectRect(const QRectF &actual, const QRectF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

// The children may contain further groups, which is how the nested cases are made. An empty xfrm
// would leave the group without a transform.
QByteArray group(const QByteArray &xfrm, const QByteArray &children)
{
    return "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"4\" name=\"g\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>" + xfrm + "</p:grpSpPr>" + children
        + "</p:grpSp>";
}

// x, y, cx and cy say where the group lies in its parent; child holds the optional chOff and
// chExt, the space its children are measured in. A child coordinate c lands at x + (c - chOff) *
// cx / chExt, so a group W wide with a chExt of W / 2 doubles its children.
QByteArray groupXfrm(qint64 x, qint64 y, qint64 cx, qint64 cy, const QByteArray &child)
{
    return "<a:xfrm><a:off x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) + "\"/><a:ext cx=\"" + QByteArray::number(cx) + "\" cy=\""
        + QByteArray::number(cy) + "\"/>" + child + "</a:xfrm>";
}

// The frame's own size is fixed, because the tests look at column widths and row heights as shares
// of their sums and not at the frame.
QByteArray tableXml(const QByteArray &grid, const QByteArray &rows)
{
    return "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"5\" name=\"t\"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>"
           "<p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1000\" cy=\"1000\"/></p:xfrm><a:graphic><a:graphicData uri=\"t\"><a:tbl><a:tblGrid>"
        + grid + "</a:tblGrid>" + rows + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
}

QByteArray repeat(const QByteArray &xml, int count)
{
    QByteArray result;
    for (int i = 0; i < count; ++i)
        result += xml;
    return result;
}

// The paragraphs of the first shape of a deck whose master body style is bodyStyle.
std::vector<P::Paragraph> bodyParagraphs(const QByteArray &body, const QByteArray &bodyStyle = {})
{
    // The body placeholder is what makes the text take its defaults from bodyStyle; a shape
    // without a placeholder would take them from otherStyle. The paragraphs are returned by value,
    // so they outlast the parser, a temporary in the return statement.
    DeckDescription deck = oneSlide(shapeXml(0, 0, 100, 100, body, {}, placeholder("type=\"body\" idx=\"1\"")));
    deck.textStyles = "<p:txStyles><p:titleStyle/><p:bodyStyle>" + bodyStyle + "</p:bodyStyle><p:otherStyle/></p:txStyles>";
    return shapeAt(openDeck(deck).slides().front()).text.paragraphs;
}

// A paragraph without a bullet shows as "-", which keeps the list as long as the paragraphs. For
// that reason no row should use "-" as a real bullet: the two would look the same.
QStringList bulletsOf(const std::vector<P::Paragraph> &paragraphs)
{
    QStringList bullets;
    for (const P::Paragraph &paragraph : paragraphs)
        bullets.append(paragraph.bullet.value_or(QStringLiteral("-")));
    return bullets;
}

} // namespace

TEST(PPTXSlidePalette, ColoursResolveThroughThemeAndMap)
{
    struct Row
    {
        const char *name;
        // Applied to the finished deck before it is opened. An empty function means the fixture's
        // default deck is used as it is, hence the check before the call.
        std::function<void(DeckDescription &)> change;
        QByteArray fill;
        // Empty means the colour cannot be resolved and the shape has no fill, which is different
        // from black, 0x000000.
        std::optional<quint32> expected;
    };
    // Each entry has a colour of its own, so a lookup that ends at the wrong entry shows up in the
    // compared value.
    const QByteArray themed
        = R"(<a:dk1><a:srgbClr val="111111"/></a:dk1><a:lt1><a:srgbClr val="EEEEEE"/></a:lt1><a:dk2><a:srgbClr val="222222"/></a:dk2><a:lt2><a:srgbClr val="DDDDDD"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2>)";
    // The inner lambda captures the scheme by value, because it is stored in a row and called long
    // after this parameter is gone.
    const auto withScheme = [](QByteArray scheme) { return [scheme](DeckDescription &deck) { deck.colorScheme = scheme; }; };
    const auto noTheme = [](DeckDescription &deck) { deck.withTheme = false; };
    // Without a theme, tx1 and bg1 still give black and white, but tx2 gives nothing. With a theme
    // whose dk1 cannot be read, tx1 gives nothing either: the black default does not step in for a
    // broken entry. Modifiers such as lumMod leave the base colour as it is, so accent1 stays
    // 0x4472C4. Hexadecimal values are read as 32-bit numbers: FF112233 fits and keeps its top
    // byte, while 1FFFFFFFF needs 33 bits and is refused. A srgbClr without val is passed over for
    // the next colour element.
    const Row rows[] = {
        { "no theme, tx1", noTheme, "<a:schemeClr val=\"tx1\"/>", 0x000000 },
        { "no theme, bg1", noTheme, "<a:schemeClr val=\"bg1\"/>", 0xFFFFFF },
        { "no theme, tx2", noTheme, "<a:schemeClr val=\"tx2\"/>", std::nullopt },
        { "no master, default map", [](DeckDescription &deck) { deck.withMaster = false; }, "<a:schemeClr val=\"tx1\"/>", 0x000000 },
        { "theme dk2 through tx2", withScheme(themed), "<a:schemeClr val=\"tx2\"/>", 0x222222 },
        { "bg1 mapped to dk1",
            [themed](DeckDescription &deck) {
                deck.colorScheme = themed;
                // Swaps the usual pairs, so that bg1 has to pass through the map: bg1 to dk1 to
                // 0x111111. Going straight to lt1 would give 0xEEEEEE.
                deck.colorMap = R"(<p:clrMap bg1="dk1" tx1="lt1" bg2="lt2" tx2="dk2"/>)";
            },
            "<a:schemeClr val=\"bg1\"/>", 0x111111 },
        { "sysClr lastClr", withScheme(R"(<a:dk1><a:sysClr val="windowText" lastClr="123456"/></a:dk1>)"), "<a:schemeClr val=\"dk1\"/>", 0x123456 },
        { "sysClr without lastClr removes dk1", withScheme(R"(<a:dk1><a:sysClr val="windowText"/></a:dk1>)"), "<a:schemeClr val=\"dk1\"/>", std::nullopt },
        { "and tx1 with it", withScheme(R"(<a:dk1><a:sysClr val="windowText"/></a:dk1>)"), "<a:schemeClr val=\"tx1\"/>", std::nullopt },
        { "modifiers ignored", {}, "<a:schemeClr val=\"accent1\"><a:lumMod val=\"75000\"/></a:schemeClr>", 0x4472C4 },
        { "placeholder colour", {}, "<a:schemeClr val=\"phClr\"/>", std::nullopt },
        { "eight digits keep the high byte", {}, "<a:srgbClr val=\"FF112233\"/>", 0xFF112233 },
        { "plus sign", {}, "<a:srgbClr val=\"+00FF00\"/>", 0x00FF00 },
        { "not hexadecimal", {}, "<a:srgbClr val=\"GG0000\"/>", std::nullopt },
        { "too large", {}, "<a:srgbClr val=\"1FFFFFFFF\"/>", std::nullopt },
        { "srgb without val falls through", {}, "<a:srgbClr/><a:schemeClr val=\"accent2\"/>", 0xED7D31 },
        { "hsl not read", {}, "<a:hslClr hue=\"0\" sat=\"0\" lum=\"0\"/>", std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeckDescription deck = oneSlide(filledWith(row.fill));
        if (row.change)
            row.change(deck);
        EXPECT_EQ(shapeAt(openDeck(deck).slides().front()).fill, row.expected);
    }
}

TEST(PPTXSlideBackground, FirstBackgroundElementDecides)
{
    struct Row
    {
        const char *name;
        QByteArray slide;
        QByteArray layout;
        QByteArray master;
        // Not optional, unlike a shape's fill: a slide without a usable background is white.
        quint32 expected;
    };
    const QByteArray solidRed = "<p:bg><p:bgPr>" + solidFill("FF0000") + "<a:effectLst/></p:bgPr></p:bg>";
    // The search stops at the first background element, whether or not it yields a colour. A slide
    // with its own gradient therefore comes out white and does not show the layout's red. With
    // bgRef the colour is taken from the child element; the idx plays no part in the expected
    // values.
    const Row rows[] = {
        { "none anywhere", {}, {}, {}, 0xFFFFFF },
        { "slide's own", solidRed, {}, {}, 0xFF0000 },
        { "layout's", {}, solidRed, {}, 0xFF0000 },
        { "own gradient over the layout's solid", "<p:bg><p:bgPr><a:gradFill/></p:bgPr></p:bg>", solidRed, {}, 0xFFFFFF },
        { "master bgRef to bg1", {}, {}, "<p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"bg1\"/></p:bgRef></p:bg>", 0xFFFFFF },
        { "master bgRef to accent1", {}, {}, "<p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"accent1\"/></p:bgRef></p:bg>", 0x4472C4 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeckDescription deck;
        // The second member is the slide's own background. The layout's and master's backgrounds
        // belong to the deck and are set separately below.
        deck.slides.push_back({ {}, row.slide, {}, {}, true });
        deck.layoutBackground = row.layout;
        deck.masterBackground = row.master;
        EXPECT_EQ(openDeck(deck).slides().front().background, row.expected);
    }
}

TEST(PPTXSlideNotes, BodyTextsTrimmedAndJoined)
{
    // The slide's thumbnail on a notes page: a placeholder of type sldImg without a text body,
    // which must add nothing to the notes, not even an empty line.
    const QByteArray image = "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"i\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"sldImg\"/></p:nvPr></p:nvSpPr><p:spPr/></p:sp>";
    // An empty ph makes a plain text box, whose text counts as notes just as a body placeholder's
    // does.
    const auto notesShape = [](const QByteArray &ph, const QByteArray &body) {
        return "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"n\"/><p:cNvSpPr/><p:nvPr>" + ph + "</p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/>" + body
            + "</p:txBody></p:sp>";
    };
    struct Row
    {
        const char *name;
        QByteArray tree;
        QString expected;
    };
    // Spaces and the trailing line break go from the ends, and the texts of several shapes are
    // joined with one newline. The slide number is left out by its placeholder type, while obj and
    // shapes without a placeholder are kept. A bullet becomes part of the text, followed by a
    // space.
    const Row rows[] = {
        { "trimmed body", image + notesShape("<p:ph type=\"body\" idx=\"1\"/>", "<a:p><a:r><a:t>  say this  </a:t></a:r><a:br/></a:p>"),
            QStringLiteral("say this") },
        { "slide image only", image, QString() },
        { "two shapes", notesShape("<p:ph type=\"body\"/>", paragraphXml("one")) + notesShape({}, paragraphXml("two")), QStringLiteral("one\ntwo") },
        { "slide number left out", notesShape("<p:ph type=\"sldNum\"/>", paragraphXml("7")) + notesShape("<p:ph type=\"obj\"/>", paragraphXml("kept")),
            QStringLiteral("kept") },
        { "bullets as text", notesShape({}, "<a:p><a:pPr><a:buChar char=\"•\"/></a:pPr><a:r><a:t>point</a:t></a:r></a:p>"), QStringLiteral("• point") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeckDescription deck;
        deck.slides.push_back({ {}, {}, row.tree, {}, true });
        EXPECT_EQ(openDeck(deck).slides().front().notes, row.expected);
    }
}

TEST(PPTXSlideNotes, PathBuiltFromTheSlideNameWithoutRelationship)
{
    // These slides carry no notes tree of their own, so notes can only be found by number. Twelve
    // slides bring in a two-digit number: notesSlide12 must go to the twelfth slide, index 11, and
    // not to slide 1 or 2.
    DeckDescription deck;
    for (int i = 0; i < 12; ++i)
        deck.slides.push_back({ {}, {}, {}, {}, true });
    // The shape has no size, yet its text is read: for notes the text matters and the frame does
    // not.
    deck.extra.push_back({ "ppt/notesSlides/notesSlide12.xml",
        "<p:notes" + deckNamespaces + "><p:cSld><p:spTree>" + shapeXml(0, 0, 0, 0, paragraphXml("twelve")) + "</p:spTree></p:cSld></p:notes>" });
    // Well formed but without a shape tree, so the second slide has empty notes and the deck still
    // opens.
    deck.extra.push_back({ "ppt/notesSlides/notesSlide2.xml", "<p:notes" + deckNamespaces + "/>" });
    const PPTXParser parsed = openDeck(deck);
    EXPECT_EQ(parsed.slides()[11].notes, QStringLiteral("twelve"));
    EXPECT_EQ(parsed.slides()[1].notes, QString());
    EXPECT_EQ(parsed.slides()[0].notes, QString());

    // The element is never closed, so the part is not well-formed XML. That fails the whole deck,
    // in contrast to an absent or empty notes part, which just leaves the notes empty.
    deck.extra.push_back({ "ppt/notesSlides/notesSlide3.xml", "<p:notes>" });
    EXPECT_EQ(failureOf([&] { (void)openDeck(deck); }), QStringLiteral("presentation.invalid"));
}

TEST(PPTXSlidePlaceholders, PositionComesFromTheMatchingPlaceholder)
{
    // Builds a layout or master placeholder whose x alone tells the candidates apart; y and the
    // size are the same in each.
    const auto at = [](qint64 x, const QByteArray &ph, const QByteArray &extra = {}) {
        QByteArray xml = shapeXml(x, 0, W / 10, H / 10, {}, extra, ph);
        return xml;
    };
    struct Row
    {
        const char *name;
        QByteArray slidePh;
        QByteArray layoutTree;
        QByteArray masterTree;
        // The left edge as a fraction of the slide width, or empty when the shape finds no
        // position and is dropped.
        std::optional<double> x;
    };
    // In the first row the layout's first shape matches by type at 0.1, but the later one with the
    // same idx is taken, at 0.2. A placeholder without a type passes over the body and takes the
    // typeless shape at 0.25, even though that one has an idx and it has none. A layout match
    // without a position does not end the search: the master's placeholder then supplies 0.5.
    const Row rows[] = {
        { "idx wins over type", placeholder("type=\"body\" idx=\"1\""), at(W / 10, placeholder("type=\"body\"")) + at(W / 5, placeholder("idx=\"1\"")), {},
            0.2 },
        { "title by type", placeholder("type=\"title\""), at(W / 10, placeholder("type=\"body\"")) + at(W / 2, placeholder("type=\"title\"")), {}, 0.5 },
        { "no type matches no type only", placeholder(""), at(W / 10, placeholder("type=\"body\"")) + at(W / 4, placeholder("idx=\"3\"")), {}, 0.25 },
        { "master when the layout has no xfrm", placeholder("type=\"title\""), shapeXml(0, 0, 0, 0, {}, {}, placeholder("type=\"title\"")),
            at(W / 2, placeholder("type=\"title\"")), 0.5 },
        { "no match anywhere", placeholder("type=\"title\""), at(W / 10, placeholder("type=\"body\"")), {}, std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Four zeros leave the slide's shape without a position of its own, so whatever frame it
        // ends up with was inherited.
        DeckDescription deck = oneSlide(shapeXml(0, 0, 0, 0, paragraphXml("own"), {}, row.slidePh));
        deck.layoutTree = row.layoutTree;
        deck.masterTree = row.masterTree;
        // Held by value because the parser openDeck returns is a temporary that ends with this
        // statement.
        const P::Slide slide = openDeck(deck).slides().front();
        if (!row.x) {
            EXPECT_TRUE(slide.elements.empty());
            continue;
        }
        // ASSERT and not EXPECT, since indexing an empty vector on the next line would be
        // undefined. It leaves the whole test, so later rows are not run after such a failure.
        ASSERT_EQ(slide.elements.size(), 1u);
        EXPECT_NEAR(slide.elements[0].frame.x(), *row.x, 1e-9);
        EXPECT_EQ(shapeAt(slide).text.text(), QStringLiteral("own"));
    }
}

TEST(PPTXSlidePlaceholders, InheritedXfrmBringsRotationNotFillOrText)
{
    DeckDescription deck = oneSlide(shapeXml(0, 0, 0, 0, paragraphXml("own"), {}, placeholder("type=\"title\"")));
    // The layout's shape has a rotation, a red fill and a prompt text. Just the transform may
    // reach the slide; fill and text are there to be caught if they leak through.
    deck.layoutTree = "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"s\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"title\"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm "
                      "rot=\"5400000\"><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1000\" cy=\"1000\"/></a:xfrm>"
        + solidFill("FF0000") + "</p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:t>prompt</a:t></a:r></a:p></p:txBody></p:sp>";
    const P::Slide slide = openDeck(deck).slides().front();
    ASSERT_EQ(slide.elements.size(), 1u);
    // Rotations are stored in 60000ths of a degree: 5400000 / 60000 = 90.
    EXPECT_EQ(slide.elements[0].rotation, 90);
    EXPECT_FALSE(shapeAt(slide).fill);
    EXPECT_EQ(shapeAt(slide).text.text(), QStringLiteral("own"));
}

TEST(PPTXShapeTree, FramesInSlideFractions)
{
    struct Row
    {
        const char *name;
        qint64 cx, cy;
        QByteArray tree;
        // Position and size as fractions of the slide, from 0 to 1. Empty means that no element is
        // kept.
        std::optional<QRectF> frame;
    };
    const auto box = [](qint64 x, qint64 y, qint64 cx, qint64 cy) { return shapeXml(x, y, cx, cy, paragraphXml("x")); };
    // Frames are cut to the slide: a box from -0.1 to 0.1 keeps the part from 0 to 0.1, and one
    // that lies outside or has no width is dropped. In the child offset row, x = 100 less the
    // chOff of 100 is 0, which lands at the group's left edge, 0.5. In the nested row the inner
    // group doubles a width of 0.1 to 0.2; the outer one then halves it to 0.1 and moves it to
    // 0.25. Applying the outer group first would put the box elsewhere.
    const Row rows[] = {
        { "tenth and half, wide", W, H, box(W / 10, H / 10, W / 2, H / 2), QRectF(0.1, 0.1, 0.5, 0.5) },
        { "tenth and half, square", 5000000, 5000000, box(500000, 500000, 2500000, 2500000), QRectF(0.1, 0.1, 0.5, 0.5) },
        { "cut at the left edge", W, H, box(-W / 10, 0, W / 5, H / 10), QRectF(0, 0, 0.1, 0.1) },
        { "wholly to the right", W, H, box(W + 10, 0, W / 5, H / 10), std::nullopt },
        { "zero extent", W, H, box(0, 0, 0, H / 10), std::nullopt },
        { "group doubles its children", W, H,
            group(
                groupXfrm(0, 0, W, H, "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"" + QByteArray::number(W / 2) + "\" cy=\"" + QByteArray::number(H / 2) + "\"/>"),
                box(W / 10, H / 10, W / 10, H / 10)),
            QRectF(0.2, 0.2, 0.2, 0.2) },
        { "group without chExt leaves them", W, H, group(groupXfrm(0, 0, W, H, {}), box(W / 10, H / 10, W / 10, H / 10)), QRectF(0.1, 0.1, 0.1, 0.1) },
        { "group child offset", W, H,
            group(groupXfrm(W / 2, 0, W / 2, H,
                      "<a:chOff x=\"100\" y=\"0\"/><a:chExt cx=\"" + QByteArray::number(W / 2) + "\" cy=\"" + QByteArray::number(H) + "\"/>"),
                box(100, 0, W / 10, H / 10)),
            QRectF(0.5, 0, 0.1, 0.1) },
        { "nested groups, outer last", W, H,
            group(groupXfrm(
                      W / 4, 0, W / 2, H / 2, "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"" + QByteArray::number(W) + "\" cy=\"" + QByteArray::number(H) + "\"/>"),
                group(groupXfrm(
                          0, 0, W, H, "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"" + QByteArray::number(W / 2) + "\" cy=\"" + QByteArray::number(H / 2) + "\"/>"),
                    box(0, 0, W / 10, H / 10))),
            QRectF(0.25, 0, 0.1, 0.1) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeckDescription deck = oneSlide(row.tree);
        // The slide size is what positions are divided by. The square row uses other EMU values
        // than the wide one and must reach the same fractions.
        deck.cx = row.cx;
        deck.cy = row.cy;
        const P::Slide slide = openDeck(deck).slides().front();
        if (!row.frame) {
            EXPECT_TRUE(slide.elements.empty());
            continue;
        }
        ASSERT_EQ(slide.elements.size(), 1u);
        expectRect(slide.elements[0].frame, *row.frame);
    }
}

TEST(PPTXShapeTree, EnormousTransformsFailOrStayBounded)
{
    // Each group blows its child up by 9e18; twenty of them pass any double.
    QByteArray tree = shapeXml(0, 0, 1, 1, paragraphXml("x"));
    // Each pass wraps the tree so far in one more group. The factor stays below the 64-bit limit
    // of about 9.22e18, so each number is readable by itself; it is the product, about 1e379
    // against a double's 1.8e308, that overflows. The result is refused, so no infinite frame
    // reaches a slide.
    for (int i = 0; i < 20; ++i)
        tree = group(groupXfrm(0, 0, 9000000000000000000, 9000000000000000000, "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"1\" cy=\"1\"/>"), tree);
    EXPECT_EQ(failureOf([&] { (void)readSlide(tree); }), QStringLiteral("presentation.invalid"));

    // Large but finite: cut to the slide.
    const P::Slide huge = readSlide(shapeXml(-4000000000000000000, -4000000000000000000, 9000000000000000000, 9000000000000000000, paragraphXml("x")));
    ASSERT_EQ(huge.elements.size(), 1u);
    expectRect(huge.elements[0].frame, QRectF(0, 0, 1, 1));

    // The rotation is the smallest 64-bit integer, whose negation does not fit the type, so
    // integer arithmetic on it could overflow. The red fill is what keeps the shape, as it has no
    // text.
    const QByteArray rotated = "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"s\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm "
                               "rot=\"-9223372036854775808\"><a:off x=\"0\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/></a:xfrm>"
        + solidFill("FF0000") + "</p:spPr></p:sp>";
    const P::Slide turned = readSlide(rotated);
    ASSERT_EQ(turned.elements.size(), 1u);
    // The angle is converted to degrees and otherwise passed on as it is, not brought into 0 to
    // 360.
    EXPECT_DOUBLE_EQ(turned.elements[0].rotation, -9223372036854775808.0 / 60000);
}

TEST(PPTXShapeTree, ShapesGeometryAndWhatIsKept)
{
    struct Row
    {
        const char *name;
        QByteArray extra;
        QByteArray body;
        // When false the slide must have no elements, and the row's geometry is not looked at.
        bool kept;
        P::Shape::Geometry geometry;
    };
    // The solidFill here belongs to the line. It must end up as the stroke and never as the
    // shape's fill, which the last checks of this test confirm.
    const QByteArray outline = "<a:ln w=\"12700\"><a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill></a:ln>";
    // A shape is kept when it has a solid fill, a solid outline or a paragraph, even an empty one.
    // Gradients and noFill do not count. Presets other than roundRect and ellipse, such as
    // triangle, and custom geometry are kept as rectangles.
    const Row rows[] = {
        { "nothing to draw", "<a:prstGeom prst=\"rect\"/>", {}, false, P::Shape::Geometry::rectangle },
        { "outline only", "<a:prstGeom prst=\"rect\"/>" + outline, {}, true, P::Shape::Geometry::rectangle },
        { "rounded", "<a:prstGeom prst=\"roundRect\"/>" + solidFill("FF0000"), {}, true, P::Shape::Geometry::rounded },
        { "ellipse", "<a:prstGeom prst=\"ellipse\"/>" + solidFill("FF0000"), {}, true, P::Shape::Geometry::ellipse },
        { "triangle", "<a:prstGeom prst=\"triangle\"/>" + solidFill("FF0000"), {}, true, P::Shape::Geometry::rectangle },
        { "custom", "<a:custGeom/>" + solidFill("FF0000"), {}, true, P::Shape::Geometry::rectangle },
        { "gradient and noFill are no fill", "<a:gradFill/><a:ln><a:noFill/></a:ln>", {}, false, P::Shape::Geometry::rectangle },
        { "empty paragraph", {}, "<a:p/>", true, P::Shape::Geometry::rectangle },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const P::Slide slide = readSlide(shapeXml(0, 0, 100, 100, row.body, row.extra));
        ASSERT_EQ(slide.elements.size(), row.kept ? 1u : 0u);
        if (row.kept) {
            EXPECT_EQ(shapeAt(slide).geometry, row.geometry);
        }
    }
    const P::Slide outlined = readSlide(shapeXml(0, 0, 100, 100, {}, outline));
    EXPECT_EQ(shapeAt(outlined).stroke, 0x00FF00u);
    EXPECT_FALSE(shapeAt(outlined).fill);
    EXPECT_TRUE(shapeAt(outlined).text.paragraphs.empty());
}

TEST(PPTXShapeTree, PicturesMustNameMediaMembers)
{
    struct Row
    {
        const char *name;
        QByteArray picture;
        // Relationships of the slide: id, type and target, the target being relative to the
        // slide's folder.
        std::vector<Link> links;
        QString failure;
    };
    const QByteArray good = pictureXml(0, 0, 100, 100, "rId5");
    // The picture is the same in nearly all rows and the relationship varies. It has to exist, be
    // of type image and lead to a member that is present in the media folder; otherwise the whole
    // deck fails instead of losing one picture. A picture that has r:link but no embed needs no
    // relationship and does no harm.
    const Row rows[] = {
        { "media member", good, { { "rId5", "image", "../media/image1.png" } }, QStringLiteral("<none>") },
        { "no relationship", good, {}, QStringLiteral("office.invalid_links") },
        { "not an image", good, { { "rId5", "video", "../media/image1.png" } }, QStringLiteral("office.invalid_links") },
        { "outside media", good, { { "rId5", "image", "../slides/slide1.xml" } }, QStringLiteral("office.invalid_links") },
        { "leaves the package", good, { { "rId5", "image", "../../../etc/passwd" } }, QStringLiteral("office.invalid_links") },
        { "missing member", good, { { "rId5", "image", "../media/none.png" } }, QStringLiteral("office.invalid_links") },
        { "linked picture without embed",
            "<p:pic><p:nvPicPr/><p:blipFill><a:blip r:link=\"rId5\"/></p:blipFill><p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"9\" "
            "cy=\"9\"/></a:xfrm></p:spPr></p:pic>",
            {}, QStringLiteral("<none>") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeckDescription deck;
        deck.slides.push_back({ row.picture, {}, {}, row.links, true });
        // Present in each row, so a failure comes from the link under test and not from an absent
        // image. The row for an absent member points to another name.
        deck.extra.push_back({ "ppt/media/image1.png", pngBytes(4, 4) });
        EXPECT_EQ(failureOf([&] { (void)openDeck(deck); }), row.failure);
    }
    DeckDescription deck;
    deck.slides.push_back({ good, {}, {}, { { "rId5", "image", "../media/image1.png" } }, true });
    deck.extra.push_back({ "ppt/media/image1.png", pngBytes(4, 4) });
    const P::Slide slide = openDeck(deck).slides().front();
    ASSERT_EQ(slide.elements.size(), 1u);
    // The path is the resolved member name: ../media/image1.png, seen from ppt/slides, becomes
    // ppt/media/image1.png.
    EXPECT_EQ(std::get<P::Picture>(slide.elements[0].content).path, QStringLiteral("ppt/media/image1.png"));
}

TEST(PPTXTables, GridRowsAndLimits)
{
    const QByteArray cell = "<a:tc><a:txBody><a:bodyPr/><a:p/></a:txBody><a:tcPr/></a:tc>";
    struct Row
    {
        const char *name;
        QByteArray grid;
        QByteArray rows;
        QString failure;
    };
    // The limit is 200,000 cells, counted as grid columns times rows and not as cells present,
    // since these rows are empty. 500 * 400 and 4 * 50000 meet it exactly and pass; 500 * 401 =
    // 200,500 and 3 * 66667 = 200,001 are refused. Changing the limit means changing both pairs. A
    // table without rows or without columns is refused too.
    const Row rows[] = {
        { "500 by 400", repeat("<a:gridCol w=\"1\"/>", 500), repeat("<a:tr h=\"1\"/>", 400), QStringLiteral("<none>") },
        { "500 by 401", repeat("<a:gridCol w=\"1\"/>", 500), repeat("<a:tr h=\"1\"/>", 401), QStringLiteral("presentation.invalid") },
        { "200,000 cells", repeat("<a:gridCol/>", 4), repeat("<a:tr/>", 50000), QStringLiteral("<none>") },
        { "one cell over", repeat("<a:gridCol/>", 3), repeat("<a:tr/>", 66667), QStringLiteral("presentation.invalid") },
        { "no rows", "<a:gridCol w=\"1\"/>", {}, QStringLiteral("presentation.invalid") },
        { "no columns", {}, "<a:tr h=\"1\">" + cell + "</a:tr>", QStringLiteral("presentation.invalid") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(failureOf([&] { (void)readSlide(tableXml(row.grid, row.rows)); }), row.failure);
    }
    // A frame whose content is not a table must not trip the table checks: it has neither grid nor
    // rows, yet it is no error.
    EXPECT_EQ(failureOf([&] {
        (void)readSlide("<p:graphicFrame><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"9\" "
                        "cy=\"9\"/></p:xfrm><a:graphic><a:graphicData><c:chart/></a:graphicData></a:graphic></p:graphicFrame>");
    }),
        QStringLiteral("<none>"));
    {
        SCOPED_TRACE("a chart stands as a framed placeholder that names it");
        const P::Slide charted = readSlide("<p:graphicFrame><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"9\" "
                                           "cy=\"9\"/></p:xfrm><a:graphic><a:graphicData><c:chart/></a:graphicData></a:graphic></p:graphicFrame>");
        ASSERT_EQ(charted.elements.size(), 1u);
        // get_if yields null for another kind of element, so the ASSERT below can report it;
        // std::get would throw.
        const auto *shape = std::get_if<P::Shape>(&charted.elements[0].content);
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->fill && shape->stroke);
        EXPECT_EQ(shape->text.text(), localizedString("presentation.chart"));
        // Guards the comparison above, which would also hold if the localized string and the
        // shape's text were both empty.
        EXPECT_FALSE(shape->text.text().isEmpty());
    }

    // Four columns of widths 1, 1, 2 and none, where a column without a width counts as 1: the sum
    // is 5 and the shares are 0.2, 0.2, 0.4 and 0.2. The first row has five cells, one more than
    // the grid, and the second just two.
    const P::Slide slide = readSlide(tableXml("<a:gridCol w=\"1\"/><a:gridCol w=\"1\"/><a:gridCol w=\"2\"/><a:gridCol/>",
        "<a:tr h=\"914400\">" + repeat(cell, 5) + "</a:tr><a:tr>" + repeat(cell, 2) + "</a:tr>"));
    const P::Table &table = tableAt(slide);
    ASSERT_EQ(table.columns.size(), 4u);
    EXPECT_DOUBLE_EQ(table.columns[0], 0.2);
    EXPECT_DOUBLE_EQ(table.columns[2], 0.4);
    EXPECT_DOUBLE_EQ(table.columns[3], 0.2);
    ASSERT_EQ(table.heights.size(), 2u);
    // The second row has no height and takes its text's minimum, 304800 EMU, so the share is
    // 914400 / (914400 + 304800) = 0.75.
    EXPECT_DOUBLE_EQ(table.heights[0], 0.75);
    ASSERT_EQ(table.rows.size(), 2u);
    // The cell beyond the grid is dropped, but a short row is not filled up: it keeps its two
    // cells.
    EXPECT_EQ(table.rows[0].size(), 4u);
    EXPECT_EQ(table.rows[1].size(), 2u);
    // Cells are joined by tabs and rows by newlines, so four empty cells leave three tabs and two
    // leave one.
    EXPECT_EQ(slide.text(), QStringLiteral("\t\t\t\n\t"));

    // The column without a width counts as 1 beside the 3, giving 1/4 and 3/4. The slide is named
    // because the table below is a reference into it.
    const P::Slide thirdsSlide = readSlide(tableXml("<a:gridCol/><a:gridCol w=\"3\"/>", "<a:tr>" + cell + "</a:tr>"));
    const P::Table &thirds = tableAt(thirdsSlide);
    EXPECT_DOUBLE_EQ(thirds.columns[0], 0.25);
    EXPECT_DOUBLE_EQ(thirds.columns[1], 0.75);
}

TEST(PPTXTables, RowsAreAtLeastAsTallAsTheirText)
{
    // An empty 14-point line and the default insets: 24 points, 304800 EMU.
    const QByteArray empty = "<a:tc><a:txBody><a:bodyPr/><a:p/></a:txBody></a:tc>";
    const QByteArray text = "<a:tc><a:txBody><a:bodyPr/>" + paragraphXml("x") + "</a:txBody></a:tc>";
    // Lines count as 1.2 times their font size: 24 points for the 20-point line and 16.8 for the
    // 14-point one. With 3.6 points of inset above and below, the cell needs 48 points, or 609600
    // EMU.
    const QByteArray twoLines = "<a:tc><a:txBody><a:bodyPr/>" + paragraphXml("a", {}, "<a:rPr sz=\"2000\"/>") + paragraphXml("b") + "</a:txBody></a:tc>";
    struct Row
    {
        const char *name;
        QByteArray rows;
        std::vector<double> heights;
    };
    // A row's height is the larger of its h and its tallest cell's need, and the results are
    // shares of the sum. First row: 304800 / (304800 + 609600) = 1/3. Second: h = 100 is raised to
    // 304800, and 304800 / (304800 + 914400) = 0.25. Third: the two-line cell raises h = 0 to
    // 609600, equal to the other row, so both get 0.5.
    const Row rows[] = {
        { "automatic_height_of_zero", "<a:tr h=\"0\">" + text + "</a:tr><a:tr h=\"609600\">" + text + "</a:tr>", { 1.0 / 3, 2.0 / 3 } },
        { "height_below_the_text", "<a:tr h=\"100\">" + empty + "</a:tr><a:tr h=\"914400\">" + empty + "</a:tr>", { 0.25, 0.75 } },
        // 3.6 + 24 + 16.8 + 3.6 points.
        { "tallest_cell_decides", "<a:tr h=\"0\">" + empty + twoLines + "</a:tr><a:tr h=\"609600\">" + empty + empty + "</a:tr>", { 0.5, 0.5 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const P::Slide slide = readSlide(tableXml("<a:gridCol w=\"1\"/><a:gridCol w=\"1\"/>", row.rows));
        const P::Table &table = tableAt(slide);
        // Checked first, because the loop indexes the parsed heights with the expected count.
        ASSERT_EQ(table.heights.size(), row.heights.size());
        for (std::size_t i = 0; i < row.heights.size(); ++i)
            EXPECT_NEAR(table.heights[i], row.heights[i], 1e-9) << i;
    }
}

TEST(PPTXTables, CellsTakeFillAnchorAndInsetsFromTcPr)
{
    const P::Slide slide = readSlide(tableXml("<a:gridCol w=\"1\"/><a:gridCol w=\"1\"/><a:gridCol w=\"1\"/><a:gridCol w=\"1\"/>",
        "<a:tr h=\"1\">"
        "<a:tc><a:txBody><a:bodyPr anchor=\"b\" lIns=\"0\"/>"
            + paragraphXml("plain")
            + "</a:txBody><a:tcPr/></a:tc>"
              "<a:tc><a:txBody><a:bodyPr/>"
            + paragraphXml("filled") + "</a:txBody><a:tcPr anchor=\"b\" marL=\"25400\">" + solidFill("00FF00")
            + "</a:tcPr></a:tc>"
              "<a:tc><a:txBody><a:bodyPr/><a:p/></a:txBody><a:tcPr anchor=\"t\"/></a:tc>"
              "<a:tc><a:txBody><a:bodyPr/><a:p/></a:txBody></a:tc>"
              "</a:tr>"));
    // A reference into the slide's table, valid as long as slide is in scope.
    const auto &cells = tableAt(slide).rows.at(0);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_FALSE(cells[0].fill);
    EXPECT_EQ(cells[0].text.anchor, P::TextBox::Anchor::center);
    // The default left inset, 91440 EMU. The lIns of 0 on the cell's bodyPr has no effect, because
    // a cell's insets come from tcPr.
    EXPECT_DOUBLE_EQ(cells[0].text.left, 7.2);
    EXPECT_DOUBLE_EQ(cells[0].text.bottom, 3.6);
    // Text in a cell defaults to 14 points, where text in a shape defaults to 18.
    EXPECT_EQ(cells[0].text.paragraphs.at(0).runs.at(0).size, 14);
    EXPECT_EQ(cells[1].fill, 0x00FF00u);
    EXPECT_EQ(cells[1].text.anchor, P::TextBox::Anchor::bottom);
    // marL of 25400 EMU / 12700 = 2 points.
    EXPECT_DOUBLE_EQ(cells[1].text.left, 2);
    EXPECT_EQ(cells[2].text.anchor, P::TextBox::Anchor::center);
    EXPECT_EQ(cells[3].text.anchor, P::TextBox::Anchor::top);
}

TEST(PPTXTextBodies, AnchorAndInsetsFollowTheBodyChain)
{
    struct Row
    {
        const char *name;
        QByteArray own;
        QByteArray layout;
        P::TextBox::Anchor anchor;
        qreal left;
        qreal top;
    };
    // Each attribute is looked up by itself, first in the slide's bodyPr and then in the layout's.
    // Anchor and inset differ on odd values: an unknown anchor such as "just" ends the search and
    // gives top, while an inset that is not a whole number is passed over and the layout's 254000
    // EMU, 20 points, is used. An inset of 0 is a real value and wins. With nothing set, the
    // insets are 7.2 points at the sides and 3.6 at the top.
    const Row rows[] = {
        { "nothing anywhere", {}, {}, P::TextBox::Anchor::top, 7.2, 3.6 },
        { "layout centre", "<a:bodyPr/>", "<a:bodyPr anchor=\"ctr\"/>", P::TextBox::Anchor::center, 7.2, 3.6 },
        { "own bottom", "<a:bodyPr anchor=\"b\"/>", "<a:bodyPr anchor=\"ctr\"/>", P::TextBox::Anchor::bottom, 7.2, 3.6 },
        { "own other value", "<a:bodyPr anchor=\"just\"/>", "<a:bodyPr anchor=\"ctr\"/>", P::TextBox::Anchor::top, 7.2, 3.6 },
        { "own zero inset", "<a:bodyPr lIns=\"0\"/>", "<a:bodyPr lIns=\"254000\" tIns=\"127000\"/>", P::TextBox::Anchor::top, 0, 10 },
        { "unreadable inset passed over", "<a:bodyPr lIns=\"1.5\"/>", "<a:bodyPr lIns=\"254000\"/>", P::TextBox::Anchor::top, 20, 3.6 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray ownShape
            = "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"s\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"body\" idx=\"1\"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off "
              "x=\"0\" y=\"0\"/><a:ext cx=\"99\" cy=\"99\"/></a:xfrm></p:spPr><p:txBody>"
            + row.own + paragraphXml("x") + "</p:txBody></p:sp>";
        DeckDescription deck = oneSlide(ownShape);
        // Matches the slide's shape by idx. Its prompt text must not show on the slide; only its
        // body properties are inherited.
        deck.layoutTree
            = "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"s\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"body\" idx=\"1\"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody>"
            + row.layout + "<a:p><a:r><a:t>prompt</a:t></a:r></a:p></p:txBody></p:sp>";
        const P::TextBox box = shapeAt(openDeck(deck).slides().front()).text;
        EXPECT_EQ(box.anchor, row.anchor);
        EXPECT_DOUBLE_EQ(box.left, row.left);
        EXPECT_DOUBLE_EQ(box.top, row.top);
        // No row sets rIns, so the right inset must keep its default whatever happens to the
        // others.
        EXPECT_DOUBLE_EQ(box.right, 7.2);
        EXPECT_EQ(box.text(), QStringLiteral("x"));
    }
}

TEST(PPTXTextBodies, LevelsAlignmentAndSpacing)
{
    // Levels 1 and 9 differ in alignment, so the alignment shows which level style was used. Level
    // 1 gives its spacing as a percentage, while defPPr gives 1200 hundredths of a point, or 12
    // points.
    const QByteArray style = "<a:lvl1pPr algn=\"ctr\"><a:spcAft><a:spcPct val=\"20000\"/></a:spcAft></a:lvl1pPr><a:lvl9pPr "
                             "algn=\"r\"/><a:defPPr><a:spcAft><a:spcPts val=\"1200\"/></a:spcAft></a:defPPr>";
    struct Row
    {
        const char *name;
        QByteArray properties;
        int level;
        P::Paragraph::Alignment alignment;
        qreal spacing;
    };
    // Levels count from 0 and are held within 0 to 8: 12 becomes 8, which uses lvl9pPr, while -1
    // and unreadable text become 0. The percentage on level 1 is passed over, so the spacing of 12
    // comes from defPPr. A paragraph's own value wins: 600 gives 6 points. An own alignment
    // without an equivalent, such as dist, gives left and does not fall back to the level's
    // centre.
    const Row rows[] = {
        { "level 12 reads as 9th", "<a:pPr lvl=\"12\"/>", 8, P::Paragraph::Alignment::right, 12 },
        { "minus one", "<a:pPr lvl=\"-1\"/>", 0, P::Paragraph::Alignment::center, 12 },
        { "not a number", "<a:pPr lvl=\"x\"/>", 0, P::Paragraph::Alignment::center, 12 },
        { "own points", "<a:pPr algn=\"just\"><a:spcAft><a:spcPts val=\"600\"/></a:spcAft></a:pPr>", 0, P::Paragraph::Alignment::justified, 6 },
        { "distributed is left", "<a:pPr algn=\"dist\"/>", 0, P::Paragraph::Alignment::left, 12 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<P::Paragraph> paragraphs = bodyParagraphs(paragraphXml("x", row.properties), style);
        ASSERT_EQ(paragraphs.size(), 1u);
        EXPECT_EQ(paragraphs[0].level, row.level);
        EXPECT_EQ(paragraphs[0].alignment, row.alignment);
        EXPECT_DOUBLE_EQ(paragraphs[0].spacingAfter, row.spacing);
    }
    // With a percentage alone and no points further down the chain, the spacing is 0.
    EXPECT_DOUBLE_EQ(bodyParagraphs(paragraphXml("x", "<a:pPr><a:spcAft><a:spcPct val=\"1\"/></a:spcAft></a:pPr>")).at(0).spacingAfter, 0);
}

TEST(PPTXTextBodies, BulletsAndAutomaticNumbers)
{
    const QByteArray numbered = "<a:lvl1pPr><a:buAutoNum type=\"arabicPeriod\"/></a:lvl1pPr>";
    const auto paragraph = [](const QByteArray &properties) { return paragraphXml("x", properties); };
    struct Row
    {
        const char *name;
        QByteArray body;
        QByteArray style;
        QStringList bullets;
    };
    // Counting runs on through neighbouring numbered paragraphs and starts afresh after one with a
    // character bullet or none. A startAt repeated on each paragraph does not restart the count,
    // so three times 4 gives 4, 5, 6; after a break it applies again and gives 4. A paragraph
    // without startAt carries on from the one before: 3, 4, 5. Zero is accepted, 70000 is ignored
    // and the count begins at 1. A buChar without char gives no bullet, and the roman scheme comes
    // out in arabic digits.
    const Row rows[] = {
        { "from the master style", repeat(paragraph({}), 3), numbered, { "1.", "2.", "3." } },
        { "buNone restarts", paragraph({}) + paragraph("<a:pPr><a:buNone/></a:pPr>") + paragraph({}), numbered, { "1.", "-", "1." } },
        { "character", paragraph("<a:pPr><a:buChar char=\"–\"/></a:pPr>") + paragraph("<a:pPr><a:buChar/></a:pPr>"), {}, { "–", "-" } },
        { "character resets the count", paragraph({}) + paragraph("<a:pPr><a:buChar char=\"*\"/></a:pPr>") + paragraph({}), numbered, { "1.", "*", "1." } },
        { "repeated startAt counts on", repeat(paragraph("<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"4\"/></a:pPr>"), 3), {}, { "4.", "5.", "6." } },
        { "startAt again after an unbulleted paragraph",
            repeat(paragraph("<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"4\"/></a:pPr>"), 2) + paragraph("<a:pPr><a:buNone/></a:pPr>")
                + paragraph("<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"4\"/></a:pPr>"),
            {}, { "4.", "5.", "-", "4." } },
        { "startAt then none", paragraph("<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"3\"/></a:pPr>") + repeat(paragraph({}), 2), numbered,
            { "3.", "4.", "5." } },
        { "startAt zero", repeat(paragraph("<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"0\"/></a:pPr>"), 2), {}, { "0.", "1." } },
        { "startAt out of range", paragraph("<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"70000\"/></a:pPr>"), {}, { "1." } },
        { "scheme is not read", repeat(paragraph("<a:pPr><a:buAutoNum type=\"romanUcPeriod\"/></a:pPr>"), 2), {}, { "1.", "2." } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bulletsOf(bodyParagraphs(row.body, row.style)), row.bullets);
    }
    const std::vector<P::Paragraph> character = bodyParagraphs(paragraph("<a:pPr><a:buChar char=\"•\"/></a:pPr>"));
    // The paragraph's text() puts the bullet and a space in front of the runs, which is also how
    // bullets reach the notes.
    EXPECT_EQ(character.at(0).text(), QStringLiteral("• x"));
}

// Symbol and Wingdings bullets, stored by the font's codes, read as Unicode.
TEST(PPTXTextBodies, SymbolFontBulletsBecomeUnicode)
{
    struct Row
    {
        const char *name;
        QByteArray properties;
        QString bullet;
    };
    // The characters are written as UTF-8 bytes: EF 82 B7 is U+F0B7. Symbol fonts may store a code
    // plainly or raised by 0xF000, so in Wingdings both U+00A7 and U+F0A7 give U+25AA. A
    // private-use character without a font is read as Symbol. With an ordinary font such as Arial,
    // U+00A7 remains the section sign. In these literals each hexadecimal escape must be followed
    // by something other than a hexadecimal digit, or it would swallow that digit.
    const Row rows[] = {
        { "Symbol U+F0B7", "<a:pPr><a:buFont typeface=\"Symbol\"/><a:buChar char=\"\xef\x82\xb7\"/></a:pPr>", QStringLiteral("\u2022") },
        { "Wingdings U+F06C", "<a:pPr><a:buFont typeface=\"Wingdings\"/><a:buChar char=\"\xef\x81\xac\"/></a:pPr>", QStringLiteral("\u25cf") },
        { "Wingdings U+F0A7", "<a:pPr><a:buFont typeface=\"Wingdings\"/><a:buChar char=\"\xef\x82\xa7\"/></a:pPr>", QStringLiteral("\u25aa") },
        { "Wingdings U+F0D8", "<a:pPr><a:buFont typeface=\"Wingdings\"/><a:buChar char=\"\xef\x83\x98\"/></a:pPr>", QStringLiteral("\u27a2") },
        { "Wingdings U+F076", "<a:pPr><a:buFont typeface=\"Wingdings\"/><a:buChar char=\"\xef\x81\xb6\"/></a:pPr>", QStringLiteral("\u2756") },
        { "Wingdings plain code", "<a:pPr><a:buFont typeface=\"Wingdings\"/><a:buChar char=\"\xc2\xa7\"/></a:pPr>", QStringLiteral("\u25aa") },
        { "private use without a font", "<a:pPr><a:buChar char=\"\xef\x82\xb7\"/></a:pPr>", QStringLiteral("\u2022") },
        { "other fonts keep their text", "<a:pPr><a:buFont typeface=\"Arial\"/><a:buChar char=\"\xc2\xa7\"/></a:pPr>", QStringLiteral("\u00a7") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<P::Paragraph> paragraphs = bodyParagraphs(paragraphXml("x", row.properties));
        ASSERT_EQ(paragraphs.size(), 1u);
        EXPECT_EQ(paragraphs[0].bullet.value_or(QString()), row.bullet);
        EXPECT_EQ(paragraphs[0].text(), row.bullet + QStringLiteral(" x"));
    }
}

TEST(PPTXTextBodies, RunSizesWeightsAndColours)
{
    struct Row
    {
        const char *name;
        QByteArray runProperties;
        QByteArray style;
        qreal size;
        bool bold;
        bool italic;
        quint32 color;
    };
    // Supplies a size and a weight through the level style, so the rows show what a run inherits
    // and what it overrides.
    const QByteArray boldDefault = "<a:lvl1pPr><a:defRPr sz=\"2400\" b=\"1\"/></a:lvl1pPr>";
    // Sizes are hundredths of a point, held between 1 and 4000 points: 0 gives 1, and 500000,
    // which would be 5000, gives 4000. "1" and "true" switch bold on, "yes" does not. An explicit
    // 0 is a value and beats the inherited bold while the inherited 24 points remain. A colour
    // comes from the run, then from the list style, and is otherwise black.
    const Row rows[] = {
        { "sz 1800", "<a:rPr sz=\"1800\"/>", {}, 18, false, false, 0 },
        { "body default", "<a:rPr/>", {}, 18, false, false, 0 },
        { "list style size and bold", "<a:rPr/>", boldDefault, 24, true, false, 0 },
        { "sz 0", "<a:rPr sz=\"0\"/>", {}, 1, false, false, 0 },
        { "sz 500000", "<a:rPr sz=\"500000\"/>", {}, 4000, false, false, 0 },
        { "b true", "<a:rPr b=\"true\" i=\"1\"/>", {}, 18, true, true, 0 },
        { "explicit 0 over default 1", "<a:rPr b=\"0\"/>", boldDefault, 24, false, false, 0 },
        { "b yes is not bold", "<a:rPr b=\"yes\"/>", {}, 18, false, false, 0 },
        { "scheme accent2", "<a:rPr><a:solidFill><a:schemeClr val=\"accent2\"/></a:solidFill></a:rPr>", {}, 18, false, false, 0xED7D31 },
        { "colour from the list style", "<a:rPr/>", "<a:lvl1pPr><a:defRPr>" + solidFill("0000FF") + "</a:defRPr></a:lvl1pPr>", 18, false, false, 0x0000FF },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Copied, not bound to a reference, because the paragraphs it comes from are a temporary
        // that ends with this statement.
        const P::Run run = bodyParagraphs(paragraphXml("x", {}, row.runProperties), row.style).at(0).runs.at(0);
        EXPECT_DOUBLE_EQ(run.size, row.size);
        EXPECT_EQ(run.bold, row.bold);
        EXPECT_EQ(run.italic, row.italic);
        EXPECT_EQ(run.color, row.color);
    }
}

TEST(PPTXTextBodies, TitleDefaultsAndTextColourFallbacks)
{
    const QByteArray themed = R"(<a:dk1><a:srgbClr val="123456"/></a:dk1><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>)";
    // The first shape is a centred title and takes titleStyle; the second has no placeholder and
    // takes otherStyle. The two styles align differently, so a mix-up shows.
    DeckDescription deck
        = oneSlide(shapeXml(0, 0, 99, 99, paragraphXml("T"), {}, placeholder("type=\"ctrTitle\"")) + shapeXml(0, 0, 99, 99, paragraphXml("o")));
    deck.colorScheme = themed;
    deck.textStyles
        = "<p:txStyles><p:titleStyle><a:lvl1pPr algn=\"ctr\"/></p:titleStyle><p:bodyStyle/><p:otherStyle><a:lvl1pPr algn=\"r\"/></p:otherStyle></p:txStyles>";
    const P::Slide slide = openDeck(deck).slides().front();
    const P::Paragraph &title = shapeAt(slide, 0).text.paragraphs.at(0);
    // Neither style gives a size, so these are the built-in defaults: 32 points for titles here
    // and 18 for other text below.
    EXPECT_DOUBLE_EQ(title.runs.at(0).size, 32);
    EXPECT_EQ(title.alignment, P::Paragraph::Alignment::center);
    // Text without a colour of its own takes the theme's text colour: tx1 maps to dk1, which is
    // 0x123456 here.
    EXPECT_EQ(title.runs.at(0).color, 0x123456u);
    const P::Paragraph &other = shapeAt(slide, 1).text.paragraphs.at(0);
    EXPECT_DOUBLE_EQ(other.runs.at(0).size, 18);
    EXPECT_EQ(other.alignment, P::Paragraph::Alignment::right);

    // This map has no entry for tx1, so the text colour cannot reach dk1 and falls back to black,
    // although the theme still defines 0x123456.
    deck.colorMap = R"(<p:clrMap bg1="lt1"/>)";
    EXPECT_EQ(shapeAt(openDeck(deck).slides().front()).text.paragraphs.at(0).runs.at(0).color, 0x000000u);
}

TEST(PPTXTextBodies, BreaksFieldsAndOtherChildren)
{
    // The first paragraph surrounds its runs with pPr and endParaRPr, which must not become runs.
    // The second has a field with text, a field without and an empty run.
    const std::vector<P::Paragraph> paragraphs
        = bodyParagraphs("<a:p><a:pPr/><a:r><a:t>a</a:t></a:r><a:br><a:rPr/></a:br><a:r><a:t>b</a:t></a:r><a:endParaRPr/></a:p>"
                         "<a:p><a:fld id=\"{1}\" type=\"slidenum\"><a:t>7</a:t></a:fld><a:fld id=\"{2}\" type=\"datetime\"/><a:r/></a:p>");
    ASSERT_EQ(paragraphs.size(), 2u);
    // Two text runs and the break, which is a run of its own holding a newline.
    ASSERT_EQ(paragraphs[0].runs.size(), 3u);
    EXPECT_EQ(paragraphs[0].runs[1].text, QStringLiteral("\n"));
    EXPECT_EQ(paragraphs[0].text(), QStringLiteral("a\nb"));
    // The field and the run without text still count, as empty runs, so three children give three
    // runs.
    ASSERT_EQ(paragraphs[1].runs.size(), 3u);
    EXPECT_EQ(paragraphs[1].runs[0].text, QStringLiteral("7"));
    EXPECT_EQ(paragraphs[1].runs[1].text, QString());
}
