/*
 * Exercises the path from a deck to pixels and PDF pages: slide size, shapes, text, tables,
 * pictures, cancellation and parallel rendering. Most tests open an almost empty deck, hand its
 * render method a slide built in memory, and then read single pixels or the bounding box of
 * whatever differs from the background. The deck supplies the page size and the media parts, while
 * the slide carries the elements. Text layout and picture decoding are also called directly, where
 * a rendered slide would hide the detail. Failures are compared by their code, as returned by
 * failureOf.
 */
#include "core/office/pptxparser.h"

#include "core/office/pptxrenderer_p.h"
#include "platform/pdf/pdfdocument.h"
#include "tests/core/office/deckfixtures.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextLayout>
#include <QtConcurrent/QtConcurrent>

#include <gtest/gtest.h>

#include <thread>

#include <zlib.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

using P = PPTXParser;

// Writes the most significant byte first, as PNG requires for chunk lengths, dimensions and CRCs,
// and zlib for its closing checksum: 256 becomes 00 00 01 00.
void put32be(QByteArray &out, quint32 value)
{
    out.append(char(value >> 24)).append(char((value >> 16) & 0xFF)).append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
}

// A deck of one empty slide of width x height points.
PPTXParser blankDeck(qreal width, qreal height, std::vector<Part> extra = {}, PreviewScope scope = PreviewScope::application)
{
    // Decks store their size in EMU, 12700 to the point, so 960 x 540 points become 12192000 x
    // 6858000. Rounding keeps a width of 1.0 / 12700 at one unit instead of letting it fall to
    // zero.
    DeckDescription deck = oneSlide({});
    deck.cx = qint64(std::lround(width * 12700));
    deck.cy = qint64(std::lround(height * 12700));
    deck.extra = std::move(extra);
    return openDeck(deck, scope);
}

// The frame is given in fractions of the slide, not in points: on a 400-point slide a left edge of
// 0.25 lies at 100. Rotation is in degrees.
P::Element element(const QRectF &frame, P::Element::Content content, qreal rotation = 0)
{
    return P::Element { frame, rotation, std::move(content) };
}

// An absent fill or stroke means that part is not painted, which is different from painting it
// black (0x000000).
P::Shape filledShape(P::Shape::Geometry geometry, std::optional<quint32> fill, std::optional<quint32> stroke = std::nullopt)
{
    P::Shape shape;
    shape.geometry = geometry;
    shape.fill = fill;
    shape.stroke = stroke;
    return shape;
}

// The slide does not have to belong to the deck that renders it. Pictures in it name their media
// part by path, so that part must have been passed to the deck through blankDeck.
P::Slide slideOf(std::vector<P::Element> elements, quint32 background = 0xFFFFFF)
{
    P::Slide slide;
    slide.background = background;
    slide.elements = std::move(elements);
    return slide;
}

// Drops the alpha byte, so that results compare directly with the 0xRRGGBB values used for fills.
quint32 rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// The bounding box of pixels that differ from the background.
QRect inkBox(const QImage &image, quint32 background)
{
    // A null rectangle united with another gives the other, so the first differing pixel sets the
    // box. If no pixel differs the result stays empty, which the tests for undrawn text rely on.
    // Faintly antialiased edge pixels count as ink too.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (rgbAt(image, x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

P::TextBox linesOfText(int lines, qreal size)
{
    P::TextBox box;
    for (int i = 0; i < lines; ++i)
        box.paragraphs.push_back(P::Paragraph { { P::Run { QStringLiteral("Line %1 ĀÉ").arg(i), size } } });
    return box;
}

// A box drawn at 1 pixel per point on white.
QImage drawnBox(const P::TextBox &box, const QRectF &rect, QSize canvas = QSize(400, 400))
{
    // 72 dots per inch is 72 / 0.0254, or about 2835 dots per metre. Without this setting the
    // fonts would be scaled by the image's default resolution and a point would no longer be a
    // pixel.
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    QPainter painter(&image);
    P::drawTextBox(box, rect, painter);
    return image;
}

// A black PNG of width x height pixels written with zlib: every row the same,
// compressed once and repeated, so a huge picture stays small. Colour type 0
// is grey, 2 RGB, 6 RGBA (8 bits a sample).
QByteArray zeroPng(quint32 width, quint32 height, char colourType)
{
    // Samples per pixel decide the row length. At 8 bits a sample, an RGB row of 4096 pixels takes
    // 12288 bytes plus the filter byte that starts every PNG row.
    const qsizetype samples = colourType == 2 ? 3 : colourType == 6 ? 4 : 1;
    // A chunk is length, type, data and CRC. The length counts the data alone, whereas the CRC
    // runs over type and data, hence the two chained crc32 calls.
    const auto chunk = [](const QByteArray &type, const QByteArray &data) {
        QByteArray out;
        put32be(out, quint32(data.size()));
        out += type + data;
        put32be(out,
            quint32(
                crc32(crc32(0, reinterpret_cast<const Bytef *>(type.constData()), 4), reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))));
        return out;
    };
    QByteArray header;
    put32be(header, width);
    put32be(header, height);
    // Bit depth 8, then the colour type, then three zero bytes: deflate compression, the standard
    // filter set, and no interlacing.
    header += '\x08';
    header += colourType;
    header += QByteArray("\x00\x00\x00", 3);
    // 1000 rows per flushed segment; a full flush makes every segment alike.
    const QByteArray rows((qsizetype(width) * samples + 1) * 1000, '\0');
    z_stream stream {};
    deflateInit(&stream, 9);
    // The spare bytes leave room for the flush marker, because a single deflate call has to take
    // in all the rows and write out the complete segment.
    QByteArray segment(qsizetype(deflateBound(&stream, uLong(rows.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(rows.constData()));
    stream.avail_in = uInt(rows.size());
    stream.next_out = reinterpret_cast<Bytef *>(segment.data());
    stream.avail_out = uInt(segment.size());
    // A full flush ends on a byte boundary and forgets the earlier data. The segment therefore
    // holds no references to what came before it and can be appended again and again.
    deflate(&stream, Z_FULL_FLUSH);
    segment.truncate(qsizetype(segment.size() - stream.avail_out));
    deflateEnd(&stream);
    // The first segment carries the zlib header; the rest repeat its body.
    const QByteArray body = segment.mid(2);
    QByteArray data = segment;
    uLong adler = adler32(1, reinterpret_cast<const Bytef *>(rows.constData()), uInt(rows.size()));
    const uLong rowsAdler = adler;
    // The data grows in whole blocks of 1000 rows: a height of 4000 gives four blocks, 8193 gives
    // nine. Combining checksums yields the Adler value of the full stream from that of one block,
    // without reading gigabytes of zeros.
    for (quint32 done = 1000; done < height; done += 1000) {
        data += body;
        adler = adler32_combine(adler, rowsAdler, z_off_t(rows.size()));
    }
    // An empty final block. The flushed segments are not marked as last, so the stream needs this
    // to end before its checksum.
    data += QByteArray("\x03\x00", 2);
    put32be(data, quint32(adler));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", {});
}

QByteArray greyPng(quint32 width, quint32 height)
{
    return zeroPng(width, height, 0);
}

} // namespace

// The longer side takes the requested size, capped at 4096, and the other side follows the
// proportions: 720 x 540 points at 1000 gives 1000 * 540 / 720 = 750. In the last row the width
// works out far below one pixel and has to be raised to 1, since an image of width zero would be
// null.
TEST(PPTXRendererSize, LongerSideAndRounding)
{
    struct Row
    {
        const char *name;
        qreal width, height;
        int maxDimension;
        QSize expected;
    };
    const Row rows[] = {
        { "wide at 256", 960, 540, 256, QSize(256, 144) },
        { "four by three at 1000", 720, 540, 1000, QSize(1000, 750) },
        { "capped at 4096", 720, 540, 10000, QSize(4096, 3072) },
        { "tall capped at 4096", 540, 960, 10000, QSize(2304, 4096) },
        { "narrow side below a pixel", 1.0 / 12700, 4000, 1000, QSize(1, 1000) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const PPTXParser deck = blankDeck(row.width, row.height);
        const QImage image = deck.render(deck.slides().front(), row.maxDimension);
        EXPECT_EQ(image.size(), row.expected);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        // The blank slide must come out as opaque white, alpha included, not as transparent
        // pixels.
        EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
    }
}

TEST(PPTXRendererSize, NonPositiveSizeFailsAndCancellationWins)
{
    const PPTXParser deck = blankDeck(960, 540);
    for (const int size : { 0, -5 }) {
        SCOPED_TRACE(size);
        EXPECT_EQ(failureOf([&] { (void)deck.render(deck.slides().front(), size); }), QStringLiteral("presentation.invalid"));
    }
    std::stop_source stop;
    // The stop is requested before either call starts and the size is valid, so the token alone
    // can cause the failure, even on a deck with nothing to draw.
    stop.request_stop();
    EXPECT_EQ(failureOf([&] { (void)deck.render(deck.slides().front(), 256, stop.get_token()); }), QStringLiteral("cancelled"));
    EXPECT_EQ(failureOf([&] { (void)deck.pdf(stop.get_token()); }), QStringLiteral("cancelled"));
}

TEST(PPTXRendererShapes, GeometryFillAndOutline)
{
    // 400 x 400 points at one pixel per point.
    const PPTXParser deck = blankDeck(400, 400);
    const auto render = [&](const P::Shape &shape, const QRectF &frame) { return deck.render(slideOf({ element(frame, shape) }, 0x000000), 400); };
    // A rounded rectangle of 100 x 40 points: corner radius 40 / 6.
    const QImage rounded = render(filledShape(P::Shape::Geometry::rounded, 0xFF0000), QRectF(0.25, 0.25, 0.25, 0.1));
    // The arc's centre lies 6.67 pixels in from both edges. Pixel (100, 100) is wholly outside the
    // arc, (101, 101) is cut by it and so only has to differ from full red, and (103, 103) is
    // wholly inside. The two points at x = 150 check the straight top edge and the middle.
    EXPECT_EQ(rgbAt(rounded, 100, 100), 0x000000u);
    EXPECT_NE(rgbAt(rounded, 101, 101), 0xFF0000u);
    EXPECT_EQ(rgbAt(rounded, 103, 103), 0xFF0000u);
    EXPECT_EQ(rgbAt(rounded, 150, 100), 0xFF0000u);
    EXPECT_EQ(rgbAt(rounded, 150, 120), 0xFF0000u);

    const QImage rectangle = render(filledShape(P::Shape::Geometry::rectangle, 0xFF0000), QRectF(0.25, 0.25, 0.25, 0.1));
    EXPECT_EQ(rgbAt(rectangle, 100, 100), 0xFF0000u);
    // The frame's fractions of 400 points give 100, 100, 100 and 40. An exact match also shows
    // that antialiasing spills nothing past the edges.
    EXPECT_EQ(inkBox(rectangle, 0x000000), QRect(100, 100, 100, 40));

    // An ellipse fills its frame exactly: it touches all four edges' middles, not the corners.
    const QImage ellipse = render(filledShape(P::Shape::Geometry::ellipse, 0x00FF00), QRectF(0.25, 0.25, 0.5, 0.25));
    EXPECT_EQ(inkBox(ellipse, 0x000000), QRect(100, 100, 200, 100));
    EXPECT_EQ(rgbAt(ellipse, 104, 104), 0x000000u);
    EXPECT_EQ(rgbAt(ellipse, 200, 150), 0x00FF00u);

    // Outline only at 3 pixels per point: a line 3 pixels wide, the inside untouched.
    const PPTXParser small = blankDeck(100, 100);
    const QImage outline
        = small.render(slideOf({ element(QRectF(0.2, 0.2, 0.6, 0.6), filledShape(P::Shape::Geometry::rectangle, std::nullopt, 0x0000FF)) }), 300);
    // Row 150 between x = 50 and 69 crosses the left edge alone. That edge lies at 0.2 * 300 = 60
    // with the line centred on it, from 58.5 to 61.5: pixels 59 and 60 are fully blue, 58 and 61
    // are half covered. Hence two pure pixels and up to four touched ones.
    int blue = 0;
    for (int x = 50; x < 70; ++x)
        blue += rgbAt(outline, x, 150) == 0x0000FFu ? 1 : 0;
    EXPECT_EQ(blue, 2);
    int touched = 0;
    for (int x = 50; x < 70; ++x)
        touched += rgbAt(outline, x, 150) != 0xFFFFFFu ? 1 : 0;
    EXPECT_GE(touched, 3);
    EXPECT_LE(touched, 4);
    EXPECT_EQ(rgbAt(outline, 150, 150), 0xFFFFFFu);
}

TEST(PPTXRendererShapes, RotationTurnsAboutTheCentre)
{
    const PPTXParser deck = blankDeck(400, 400);
    const P::Element bar = element(QRectF(0.25, 0.475, 0.5, 0.05), filledShape(P::Shape::Geometry::rectangle, 0xFF0000), 90);
    const QImage turned = deck.render(slideOf({ bar }), 400);
    // The flat bar covers x 100 to 300 and y 190 to 210, so its centre is (200, 200). A quarter
    // turn about that point swaps width and height and gives x 190 to 210, y 100 to 300. Turning
    // about a corner would move the box elsewhere.
    EXPECT_EQ(inkBox(turned, 0xFFFFFF), QRect(190, 100, 20, 200));
    P::Element flat = bar;
    flat.rotation = 0;
    EXPECT_EQ(inkBox(deck.render(slideOf({ flat }), 400), 0xFFFFFF), QRect(100, 190, 200, 20));
    // Not a number counts as turned, and draws nothing that is finite.
    P::Element broken = bar;
    broken.rotation = std::numeric_limits<qreal>::quiet_NaN();
    EXPECT_NO_THROW((void)deck.render(slideOf({ broken }), 400));
    // A finite but enormous angle must also get through the rotation without throwing. What it
    // draws is left open.
    broken.rotation = 1e300;
    EXPECT_NO_THROW((void)deck.render(slideOf({ broken }), 400));
}

TEST(PPTXRendererText, BulletIndentsAndTab)
{
    P::TextBox box;
    P::Paragraph paragraph { { P::Run { QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa"), 20 } }, QStringLiteral("•"), 1 };
    box.paragraphs = { paragraph };
    QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    const std::unique_ptr<QTextDocument> document = pptx::textDocument(box, 200, &device);
    // Qt lays a document out lazily. Asking for its size forces the layout, and without that the
    // block could report no lines below.
    document->documentLayout()->documentSize();
    const QTextBlock block = document->firstBlock();
    QTextLayout *layout = block.layout();
    ASSERT_GE(layout->lineCount(), 2);
    // At level 1 the first line, which holds the bullet, starts at 20 and the wrapped lines at 47.
    // A line's x is relative to its block's layout, so the layout position is added.
    EXPECT_NEAR(layout->lineAt(0).x() + layout->position().x(), 20, 0.01);
    EXPECT_NEAR(layout->lineAt(1).x() + layout->position().x(), 47, 0.01);
    EXPECT_TRUE(block.text().startsWith(QStringLiteral("•\talpha")));
    // The text after the tab starts at the hanging indent.
    EXPECT_NEAR(layout->lineAt(0).cursorToX(2) + layout->position().x(), 47, 0.01);
}

TEST(PPTXRendererText, ParagraphsWithoutRunsShowNoBullet)
{
    P::TextBox box;
    box.paragraphs = { P::Paragraph { {}, QStringLiteral("•") }, P::Paragraph { { P::Run { QStringLiteral("x") } } } };
    const std::unique_ptr<QTextDocument> document = pptx::textDocument(box, 200, nullptr);
    // The paragraph without runs still takes up a line, hence the leading newline, but its bullet
    // is left out.
    EXPECT_EQ(document->toPlainText(), QStringLiteral("\nx"));

    const QImage empty = drawnBox(P::TextBox {}, QRectF(0, 0, 400, 400));
    EXPECT_TRUE(inkBox(empty, 0xFFFFFF).isEmpty());
    // Insets larger than the frame draw nothing.
    P::TextBox squeezed = linesOfText(1, 12);
    // Left and right insets add up to 600 in a frame 400 wide, leaving no room for text.
    squeezed.left = 300;
    squeezed.right = 300;
    EXPECT_TRUE(inkBox(drawnBox(squeezed, QRectF(0, 0, 400, 400)), 0xFFFFFF).isEmpty());
}

TEST(PPTXRendererText, ShrinksAsABlockAndAnchors)
{
    const P::TextBox box = linesOfText(4, 20);
    QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    // Measures the text at the width drawTextBox has left: 14.4 points go to the left and right
    // insets together, and 7.2 to the top and bottom ones below. The device must have the same 72
    // dpi as the canvas, or the measured height would not match the drawing.
    const qreal needed = pptx::textDocument(box, 400 - 14.4, &device)->documentLayout()->documentSize().height();
    ASSERT_GT(needed, 80);

    // The first frame has exactly the height the text needs, so it is drawn at full size. The
    // second leaves half of that, so the text must shrink to about half in both directions while
    // its left edge stays put. Shrinking the height alone would fail the width check.
    const QRect full = inkBox(drawnBox(box, QRectF(0, 0, 400, needed + 7.2)), 0xFFFFFF);
    const QRect half = inkBox(drawnBox(box, QRectF(0, 0, 400, needed / 2 + 7.2)), 0xFFFFFF);
    ASSERT_FALSE(full.isEmpty());
    EXPECT_NEAR(double(half.height()) / full.height(), 0.5, 0.06);
    EXPECT_NEAR(double(half.width()) / full.width(), 0.5, 0.06);
    EXPECT_NEAR(half.left(), full.left(), 1);

    struct Row
    {
        P::TextBox::Anchor anchor;
        int expectedTop;
    };
    // Height left over once the insets and the text are placed. If the text needed 100 points,
    // 292.8 would be free: centring moves the ink down by 146 pixels and bottom anchoring by 293,
    // both counted from the top position.
    const qreal free = 400 - 7.2 - needed;
    const Row rows[] = { { P::TextBox::Anchor::top, full.top() }, { P::TextBox::Anchor::center, full.top() + int(std::lround(free / 2)) },
        { P::TextBox::Anchor::bottom, full.top() + int(std::lround(free)) } };
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.anchor));
        P::TextBox anchored = box;
        anchored.anchor = row.anchor;
        const QRect ink = inkBox(drawnBox(anchored, QRectF(0, 0, 400, 400)), 0xFFFFFF);
        EXPECT_NEAR(ink.top(), row.expectedTop, 1);
        EXPECT_NEAR(ink.height(), full.height(), 1);
    }
}

TEST(PPTXRendererText, PointSizesAtSeventyTwoDots)
{
    // A 100-point capital is about 70 points tall at 72 dpi, not a third more.
    P::TextBox box;
    box.paragraphs = { P::Paragraph { { P::Run { QStringLiteral("H"), 100 } } } };
    const QRect ink = inkBox(drawnBox(box, QRectF(0, 0, 400, 400)), 0xFFFFFF);
    // At 96 dpi the same capital would be about 93 pixels tall, so the upper bound catches a
    // layout that ignores the device's resolution.
    EXPECT_GT(ink.height(), 60);
    EXPECT_LT(ink.height(), 80);
}

TEST(PPTXRendererTables, FillsPerRowAndOwnFillWins)
{
    const PPTXParser deck = blankDeck(400, 400);
    P::Table table;
    // Column widths and row heights are fractions of the table, which here fills the slide.
    // Columns are 200 pixels wide and rows 200, 100 and 100 high, so the sample points lie well
    // inside their cells and away from the grid lines.
    table.columns = { 0.5, 0.5 };
    table.heights = { 0.5, 0.25, 0.25 };
    table.rows = { { P::Table::Cell {}, P::Table::Cell { {}, 0x00FF00 } }, { P::Table::Cell {}, P::Table::Cell { {}, 0x0000FF } }, { P::Table::Cell {} } };
    const QImage image = deck.render(slideOf({ element(QRectF(0, 0, 1, 1), table) }, 0x000000), 400);
    // Cells without a fill of their own are grey in the first row and white in the later ones. A
    // cell's own fill replaces either colour.
    EXPECT_EQ(rgbAt(image, 100, 100), 0xE7E9EBu);
    EXPECT_EQ(rgbAt(image, 300, 100), 0x00FF00u);
    EXPECT_EQ(rgbAt(image, 100, 250), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(image, 300, 250), 0x0000FFu);
    EXPECT_EQ(rgbAt(image, 100, 350), 0xFFFFFFu);
    // The short last row leaves the rest of its band undrawn.
    EXPECT_EQ(rgbAt(image, 300, 350), 0x000000u);
    // Grid lines between the cells.
    EXPECT_NE(rgbAt(image, 200, 100), 0xE7E9EBu);
}

TEST(PPTXRendererPictures, DecodedAndFailures)
{
    // The parts fail for different reasons: too many pixels (40000 squared is 1.6 billion), a
    // format that is not decoded, and a PNG cut off after 60 bytes. They share a deck with a good
    // picture, which must still draw.
    const std::vector<Part> media = { { "ppt/media/red.png", pngBytes(64, 32, Qt::red) }, { "ppt/media/bomb.png", greyPng(40000, 40000) },
        { "ppt/media/drawing.emf", QByteArray("\x01\x00\x00\x00\x6c\x00\x00\x00", 8) + QByteArray(100, '\0') },
        { "ppt/media/broken.png", pngBytes(64, 32).left(60) } };
    const PPTXParser deck = blankDeck(400, 400, media);
    const auto picture = [](const char *path) { return slideOf({ element(QRectF(0.25, 0.25, 0.5, 0.25), P::Picture { QString::fromLatin1(path) }) }); };
    const QImage red = deck.render(picture("ppt/media/red.png"), 400);
    EXPECT_EQ(inkBox(red, 0xFFFFFF), QRect(100, 100, 200, 100));
    EXPECT_EQ(rgbAt(red, 150, 150), 0xFF0000u);

    struct Row
    {
        const char *path;
        QString failure;
    };
    // A part that exists but is no picture, such as the slide's XML, is refused as a bad link and
    // not as a bad image.
    const Row rows[] = { { "ppt/media/bomb.png", QStringLiteral("limit") }, { "ppt/media/drawing.emf", QStringLiteral("presentation.image") },
        { "ppt/media/broken.png", QStringLiteral("presentation.image") }, { "ppt/slides/slide1.xml", QStringLiteral("office.invalid_links") },
        { "ppt/media/missing.png", QStringLiteral("archive.unreadable") } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        const QString failure = failureOf([&] { (void)deck.render(picture(row.path), 400); });
        // For a part that is not in the archive the test asks for some failure, whatever its code.
        if (QLatin1String(row.path) == QLatin1String("ppt/media/missing.png"))
            EXPECT_NE(failure, QStringLiteral("<none>"));
        else
            EXPECT_EQ(failure, row.failure);
    }
}

TEST(PPTXRendererPictures, APngWithoutItsClosingChunkIsDrawn)
{
    // As LibreOffice writes some of its deck pictures: everything up to the last image data.
    const QByteArray png = pngBytes(64, 32, Qt::red);
    // The closing chunk is 12 bytes: length, type and CRC of four bytes each, with no data. Its
    // type is therefore the first half of the last eight bytes, and this check ensures that
    // chopping 12 bytes removes that chunk and nothing more.
    ASSERT_EQ(png.right(8).left(4), QByteArray("IEND"));
    const PPTXParser deck = blankDeck(400, 400, { { "ppt/media/unclosed.png", png.chopped(12) } });
    const QImage image = deck.render(slideOf({ element(QRectF(0.25, 0.25, 0.5, 0.25), P::Picture { QStringLiteral("ppt/media/unclosed.png") }) }), 400);
    EXPECT_EQ(inkBox(image, 0xFFFFFF), QRect(100, 100, 200, 100));
    EXPECT_EQ(rgbAt(image, 150, 150), 0xFF0000u);
}

TEST(PPTXRendererPictures, TiffWebPAndSvgDecode)
{
    // The images are 40 x 20, the same two-to-one shape as the 200 x 100 pixel frame, and (200,
    // 150) is its centre, away from any scaled edges.
    const auto encoded = [](const char *format) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    const std::vector<Part> media = { { "ppt/media/a.tiff", encoded("TIFF") }, { "ppt/media/a.webp", encoded("WEBP") },
        { "ppt/media/a.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"><rect width=\"40\" height=\"20\" fill=\"#00ff00\"/></svg>" } };
    const PPTXParser deck = blankDeck(400, 400, media);
    for (const char *path : { "ppt/media/a.tiff", "ppt/media/a.webp", "ppt/media/a.svg" }) {
        SCOPED_TRACE(path);
        const QImage image = deck.render(slideOf({ element(QRectF(0.25, 0.25, 0.5, 0.25), P::Picture { QString::fromLatin1(path) }) }), 400);
        // WebP is lossy.
        const QRgb pixel = image.pixel(200, 150);
        EXPECT_LT(qRed(pixel), 8);
        EXPECT_GT(qGreen(pixel), 247);
        EXPECT_LT(qBlue(pixel), 8);
    }
}

TEST(PPTXRendererPictures, BombStaysABombAtAnySize)
{
    // The same rows decode when the picture is small enough to allocate.
    QImage small;
    // Shows that the generated PNG is well formed, so the refusals in the other tests come from
    // the size and not from a damaged file. The last check keeps the huge one small on disk: 1.6
    // billion bytes of rows must pack into less than 2 MiB.
    ASSERT_TRUE(small.loadFromData(greyPng(3000, 2000)));
    EXPECT_EQ(small.size(), QSize(3000, 2000));
    EXPECT_EQ(small.pixel(10, 10) & 0xFFFFFF, 0u);
    EXPECT_LT(greyPng(40000, 40000).size(), 2 * 1024 * 1024);
}

TEST(PPTXRendererPictures, BombsOverThePixelBudgetAreRefusedBeforeDecoding)
{
    struct Row
    {
        const char *name;
        quint32 width, height;
        char colourType;
        PreviewScope scope;
    };
    // Each side within what Qt reads, the pixel count over the scope's budget.
    const Row rows[] = {
        { "rgb_40000_square", 40000, 40000, 2, PreviewScope::application },
        { "rgba_40000_square", 40000, 40000, 6, PreviewScope::application },
        { "rgb_just_over_application", 8193, 8193, 2, PreviewScope::application },
        { "rgba_just_over_quick_look", 4097, 4097, 6, PreviewScope::quickLook },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray bytes = zeroPng(row.width, row.height, row.colourType);
        // Each bomb is tried twice: directly with the scope as an argument, then through a deck
        // opened with that scope, which has to pass it on when rendering.
        EXPECT_EQ(failureOf([&] { (void)pptx::decodePicture(bytes, 400, row.scope, {}); }), QStringLiteral("limit"));
        const PPTXParser deck = blankDeck(400, 400, { { "ppt/media/bomb.png", bytes } }, row.scope);
        EXPECT_EQ(failureOf([&] { (void)deck.render(slideOf({ element(QRectF(0, 0, 1, 1), P::Picture { QStringLiteral("ppt/media/bomb.png") }) }), 400); }),
            QStringLiteral("limit"));
    }
}

TEST(PPTXRendererPictures, DecodedAtTheDrawnSizeWithinTheBudgetAndStoppable)
{
    for (const char colourType : { '\x02', '\x06' }) {
        SCOPED_TRACE(int(colourType));
        // 4096 x 4000 is 16,384,000 pixels, close to the quick look budget but within it. The
        // height is a multiple of 1000, so the data holds exactly the rows the header announces.
        const QByteArray bytes = zeroPng(4096, 4000, colourType);
        const QImage image = pptx::decodePicture(bytes, 300, PreviewScope::quickLook, {});
        // The wider side becomes 300 and the other is rounded down: 300 * 4000 / 4096 = 292.97
        // gives 292.
        EXPECT_EQ(image.size(), QSize(300, 292));
        std::stop_source stop;
        stop.request_stop();
        EXPECT_EQ(failureOf([&] { (void)pptx::decodePicture(bytes, 300, PreviewScope::quickLook, stop.get_token()); }), QStringLiteral("cancelled"));
    }
}

// Messages of the process while a test runs.
QStringList g_messages;
// Guards g_messages, since Qt calls a message handler on whichever thread logs.
QMutex g_messagesMutex;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    const QMutexLocker lock(&g_messagesMutex);
    g_messages << message;
}

TEST(PPTXRendererPictures, AStopInTheMiddleOfADecodeLogsNothingOfTheFile)
{
    // Noise makes the decode long enough for a stop to land inside it.
    QImage noise(3000, 3000, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every run. The unsigned arithmetic wraps around on
    // overflow, which is well defined and part of the sequence.
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = (seed = seed * 1664525u + 1013904223u);
    }
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(noise.save(&out, "JPEG", 95));
    const QByteArray png = zeroPng(4096, 4000, '\x06');

    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    int stoppedInside = 0;
    for (const QByteArray *bytes : { static_cast<const QByteArray *>(&jpeg), &png }) {
        // Several delays make the stop land at different stages of the decode. It must still be
        // running when the stop arrives, even after 25 ms, because a decode that finished first
        // would not report a cancellation.
        for (const int delayMs : { 1, 3, 6, 12, 25 }) {
            std::stop_source stop;
            QElapsedTimer clock;
            clock.start();
            std::thread stopper([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                stop.request_stop();
            });
            const QString failure = failureOf([&] { (void)pptx::decodePicture(*bytes, 4096, PreviewScope::application, stop.get_token()); });
            // The thread holds references to the stop source of this round, so it must end before
            // that goes out of scope. Destroying a thread that is still joinable would also
            // terminate the process.
            stopper.join();
            EXPECT_EQ(failure, QStringLiteral("cancelled"));
            stoppedInside += clock.elapsed() > delayMs;
        }
    }
    QStringList afterStops;
    {
        // The lock has its own scope because the next decode may log, and recordMessage takes the
        // same mutex. Holding it any longer would deadlock. The copy also keeps the messages of
        // the stopped decodes apart from the one expected next.
        const QMutexLocker lock(&g_messagesMutex);
        afterStops = g_messages;
    }
    // A picture that is truly cut off is still reported.
    (void)failureOf([&] { (void)pptx::decodePicture(jpeg.left(jpeg.size() / 2), 4096, PreviewScope::application, {}); });
    // The earlier handler goes back before the checks, so that later tests log as usual even if
    // one of these fails.
    qInstallMessageHandler(previous);
    EXPECT_GT(stoppedInside, 0);
    EXPECT_TRUE(afterStops.isEmpty()) << afterStops.join(u'\n').toStdString();
    const QMutexLocker lock(&g_messagesMutex);
    // The truncated picture must have added a message. This proves that the handler was listening
    // and that the empty list above means silence.
    EXPECT_GT(g_messages.size(), afterStops.size());
}

TEST(PPTXRendererPdf, OnePagePerSlideOfTheSlideSize)
{
    // Three slides of the default size, 12192000 x 6858000 EMU, which divided by 12700 is 960 x
    // 540 points.
    DeckDescription description;
    for (int i = 0; i < 3; ++i)
        description.slides.push_back(
            { shapeXml(0, 0, 12192000 / 2, 6858000 / 2, paragraphXml("Page " + QByteArray::number(i + 1)), solidFill("FFCC00")), {}, {}, {}, true });
    const PPTXParser deck = openDeck(description);
    const QByteArray bytes = deck.pdf();
    const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(bytes);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->pageCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(document->mediaBox(i), QRectF(0, 0, 960, 540));

    // The page count and boxes are already checked by now. The external tools give a second
    // opinion where they are installed.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    const QString path = test::makeTempDir() + QStringLiteral("/deck.pdf");
    test::writeFile(path, bytes);
    QProcess info;
    info.start(pdfinfo, { QStringLiteral("-box"), path });
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << output.toStdString();
    EXPECT_TRUE(output.contains(QRegularExpression(QStringLiteral("MediaBox:\\s+0\\.00\\s+0\\.00\\s+960\\.00\\s+540\\.00")))) << output.toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    // Finding the words shows that text goes into the PDF as text and not as painted pixels.
    EXPECT_TRUE(words.contains(QStringLiteral("Page 1")) && words.contains(QStringLiteral("Page 3"))) << words.toStdString();
}

TEST(PPTXRendererPdf, FractionalSizesStayExact)
{
    // 793.757 x 446.513 points: red, with a blue band of a hundredth along the top.
    DeckDescription description = oneSlide(shapeXml(0, 0, 10080714, 56707, {}, solidFill("0000FF")));
    description.cx = 10080714;
    description.cy = 5670715;
    description.slides.front().background = "<p:bg><p:bgPr>" + solidFill("FF0000") + "</p:bgPr></p:bg>";
    const PPTXParser deck = openDeck(description);
    const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(deck.pdf());
    ASSERT_TRUE(document);
    const std::optional<QRectF> box = document->mediaBox(0);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->x(), 0, 1e-4);
    EXPECT_NEAR(box->y(), 0, 1e-4);
    EXPECT_NEAR(box->width(), deck.size().width(), 1e-3);
    EXPECT_NEAR(box->height(), deck.size().height(), 1e-3);
    // Four pixels per point: the band starts at the top, the red reaches the bottom.
    QImage page(3175, 1786, QImage::Format_RGBA8888_Premultiplied);
    page.fill(Qt::white);
    // PDF coordinates grow upwards and image rows downwards, so y is negated and shifted by the
    // page height: the top of the page lands on row 0. Sampling the last row, 1785, would reveal a
    // white gap if the page were larger than its content.
    ASSERT_TRUE(document->renderPage(0, page, QTransform(4, 0, 0, -4, 0, deck.size().height() * 4)));
    EXPECT_EQ(page.pixelColor(1500, 0).rgb(), QColor(Qt::blue).rgb());
    EXPECT_EQ(page.pixelColor(1500, 30).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(page.pixelColor(1500, 1785).rgb(), QColor(Qt::red).rgb());
}

TEST(PPTXRendererPdf, APictureFailureFailsTheWholeDocument)
{
    DeckDescription description;
    // The first slide is sound, so the failure comes from the second. The call must throw and not
    // return a document with a page missing or left blank.
    description.slides.push_back({ shapeXml(0, 0, 100000, 100000, paragraphXml("fine")), {}, {}, {}, true });
    description.slides.push_back({ pictureXml(0, 0, 100000, 100000, "rId5"), {}, {}, { { "rId5", "image", "../media/drawing.emf" } }, true });
    description.extra.push_back({ "ppt/media/drawing.emf", QByteArray(200, '\x01') });
    const PPTXParser deck = openDeck(description);
    EXPECT_EQ(failureOf([&] { (void)deck.pdf(); }), QStringLiteral("presentation.image"));
}

TEST(PPTXRendererThreads, ConcurrentRendersAgree)
{
    DeckDescription description;
    description.slides.push_back(
        { shapeXml(100000, 100000, 6000000, 3000000, paragraphXml("Concurrent text") + paragraphXml("second", "<a:pPr><a:buChar char=\"•\"/></a:pPr>"),
              solidFill("3366CC") + "<a:prstGeom prst=\"ellipse\"/>"),
            {}, {}, {}, true });
    const PPTXParser deck = openDeck(description);
    // Rendered alone beforehand, as the standard for the parallel runs. All the tasks share one
    // deck, and their images must match this one pixel for pixel, so state shared between renders
    // would show up as a difference.
    const QImage reference = deck.render(deck.slides().front(), 512);
    QList<int> sizes(16, 512);
    const QList<QImage> images = QtConcurrent::blockingMapped(sizes, [&](int size) { return deck.render(deck.slides().front(), size); });
    for (const QImage &image : images)
        EXPECT_EQ(image, reference);
}
