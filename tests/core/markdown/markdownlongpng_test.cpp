/*
 * Tests the two encoders of MarkdownLongPNG: one draws PDF pages below each other, the other asks
 * a snapshot callback for tiles. Many tests decode the PNG and probe single pixels, while others
 * split the bytes into chunks or hand them to the pngcheck tool. PDF input comes from makePdf, so
 * boxes, rotation and content are under the test's control. Tile exports that need snapshots go
 * through runTileExport, which encodes on a worker thread while the GUI thread answers. Output has
 * two pixels per point unless the PDF encoder is given another scale.
 */
#include "core/markdown/markdownlongpng.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QPromise>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <limits>

#include <zlib.h>

#include <atomic>
#include <mutex>

namespace tolvane {
namespace {

using MarkdownLongPNG::ImageError;

struct TestPage
{
    // Left, bottom, right and top in points, without the brackets that makePdf adds. The y axis
    // points up, so on a page 50 points high "0 40 10 10 re" is a square touching the top edge.
    QByteArray mediaBox;
    QByteArray content;
    int rotate = 0;
    // Left empty, the entry is not written, and by the PDF rules the media box then serves as the
    // crop box.
    QByteArray cropBox = {};
};

// A minimal PDF with one content stream per page.
QByteArray makePdf(const std::vector<TestPage> &pages)
{
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    // Notes the offset before appending the body, and the number of offsets so far becomes the
    // object's number. Objects must therefore be added in number order: the catalog as 1, the page
    // tree as 2, then a page and its content in turn.
    auto object = [&](const QByteArray &body) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    // The page tree is written before its pages, so their numbers are worked out ahead. Page i is
    // object 3 + 2i and its content 4 + 2i; two pages give "3 0 R 5 0 R ".
    QByteArray kids;
    for (size_t i = 0; i < pages.size(); ++i)
        kids += QByteArray::number(3 + 2 * i) + " 0 R ";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) + " >>");
    for (size_t i = 0; i < pages.size(); ++i) {
        object("<< /Type /Page /Parent 2 0 R /MediaBox [" + pages[i].mediaBox + "] /Rotate " + QByteArray::number(pages[i].rotate)
            + (pages[i].cropBox.isEmpty() ? QByteArray() : " /CropBox [" + pages[i].cropBox + "]") + " /Contents " + QByteArray::number(4 + 2 * i) + " 0 R >>");
        // The length counts the content bytes alone; the line break before endstream is not part
        // of the stream.
        object("<< /Length " + QByteArray::number(pages[i].content.size()) + " >>\nstream\n" + pages[i].content + "\nendstream");
    }
    // Taken before the table is appended, because startxref has to point at the word xref.
    const qsizetype xref = pdf.size();
    // The count is one higher than the number of objects, as entry 0 is the head of the free list.
    // A table entry must be exactly 20 bytes long, hence the zero padding and the space before the
    // line break.
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// One PNG chunk without its length and checksum, which chunksOf has already used up.
struct Chunk
{
    QByteArray type;
    QByteArray data;
};

// Splits a PNG into its chunks, checking the signature and every CRC.
std::vector<Chunk> chunksOf(const QByteArray &png)
{
    std::vector<Chunk> chunks;
    EXPECT_TRUE(png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    qsizetype at = 8;
    // PNG numbers are big-endian. Reading through uchar keeps bytes above 127 from being
    // sign-extended before the shift.
    auto be32 = [&](qsizetype pos) {
        const auto *p = reinterpret_cast<const uchar *>(png.constData() + pos);
        return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
    };
    // A chunk takes 12 bytes besides its data: four each for length, type and checksum. Fewer
    // bytes than that cannot hold another chunk.
    while (at + 12 <= png.size()) {
        const quint32 length = be32(at);
        // The checksum covers the type and the data but not the length, so the two are cut out
        // together.
        const QByteArray typeAndData = png.mid(at + 4, 4 + qsizetype(length));
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(typeAndData.constData()), uInt(typeAndData.size())));
        EXPECT_EQ(be32(at + 8 + length), crc) << "chunk at " << at;
        chunks.push_back({ typeAndData.left(4), typeAndData.mid(4) });
        // For example, the header chunk starts at 8 and has 13 data bytes, so the next one starts
        // at 33.
        at += 12 + length;
    }
    // Fails when bytes are left over behind the last whole chunk.
    EXPECT_EQ(at, png.size());
    return chunks;
}

QImage decode(const QByteArray &png)
{
    QImage image = QImage::fromData(png, "PNG");
    EXPECT_FALSE(image.isNull());
    // One fixed format with straight alpha lets tests compare whole images, since QImage's
    // equality also looks at the format.
    return image.convertToFormat(QImage::Format_RGBA8888);
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves this helper but not the
// test that called it. A missing tool is a failure here, not a skip.
void expectPngcheckAccepts(const QByteArray &png)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
    ASSERT_FALSE(tool.isEmpty()) << "pngcheck is part of the test dependencies";
    const QString path = test::makeTempDir() + QStringLiteral("/out.png");
    test::writeFile(path, png);
    QProcess process;
    process.start(tool, { QStringLiteral("-q"), path });
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString();
}

::testing::AssertionResult sameColour(QRgb actual, QRgb expected, int tolerance = 0)
{
    // Channels are compared one by one, alpha included, so the tolerance bounds the largest single
    // difference and not their sum.
    const int d[4] = { qRed(actual) - qRed(expected), qGreen(actual) - qGreen(expected), qBlue(actual) - qBlue(expected), qAlpha(actual) - qAlpha(expected) };
    for (int v : d) {
        if (std::abs(v) > tolerance)
            return ::testing::AssertionFailure() << Qt::hex << "got #" << QString::number(actual, 16).toStdString() << " expected #"
                                                 << QString::number(expected, 16).toStdString();
    }
    return ::testing::AssertionSuccess();
}

// Alpha is spelled out because QImage::pixel() returns it as well and sameColour compares it.
const QRgb kWhite = qRgba(255, 255, 255, 255);
const QRgb kRed = qRgba(255, 0, 0, 255);
const QRgb kBlue = qRgba(0, 0, 255, 255);

TEST(MarkdownLongPNGPdf, WritesHeaderAndChunksAPeerAccepts)
{
    const QByteArray png = MarkdownLongPNG::encode(makePdf({ { "0 0 100 50", "1 0 0 rg 0 40 20 10 re f" } }), Qt::white);
    const std::vector<Chunk> chunks = chunksOf(png);
    // Header, at least one data chunk and the end chunk. This also makes front() and back() valid
    // below.
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks.front().type, "IHDR");
    // 100 x 50 points at scale 2 give width 200 (C8) and height 100 (64). Then come 8 bits per
    // channel, colour type 6 for RGB with alpha, and zeros for compression, filter and
    // interlacing.
    EXPECT_EQ(chunks.front().data, QByteArray::fromHex("000000C8000000640806000000"));
    EXPECT_EQ(chunks.back().type, "IEND");
    EXPECT_TRUE(chunks.back().data.isEmpty());
    for (size_t i = 1; i + 1 < chunks.size(); ++i)
        EXPECT_EQ(chunks[i].type, "IDAT");
    expectPngcheckAccepts(png);
}

TEST(MarkdownLongPNGPdf, DrawsPageFromTheTopAtScaleTwo)
{
    // Red square at the top-left corner of the page, blue one at the bottom right.
    const QImage image = decode(MarkdownLongPNG::encode(makePdf({ { "0 0 100 50", "1 0 0 rg 0 40 10 10 re f 0 0 1 rg 90 0 10 10 re f" } }), Qt::white));
    ASSERT_EQ(image.size(), QSize(200, 100));
    // The red square reaches from 40 to 50 points above the bottom, which is rows 0 to 19 from the
    // top. A page drawn upside down would show white here.
    EXPECT_TRUE(sameColour(image.pixel(10, 10), kRed));
    EXPECT_TRUE(sameColour(image.pixel(190, 90), kBlue));
    EXPECT_TRUE(sameColour(image.pixel(10, 90), kWhite));
    EXPECT_TRUE(sameColour(image.pixel(100, 50), kWhite));
}

TEST(MarkdownLongPNGPdf, DrawsAtTheGivenScale)
{
    // A page of 75 x 37.5 points made from 100 x 50 CSS pixels keeps 2 pixels per CSS pixel.
    const QByteArray pdf = makePdf({ { "0 0 75 37.5", "1 0 0 rg 0 30 7.5 7.5 re f 0 0 1 rg 67.5 0 7.5 7.5 re f" } });
    // 75 x 8/3 is 200 and 37.5 x 8/3 is 100. The empty braces are a default stop token, which can
    // never ask for a stop.
    const QImage image = decode(MarkdownLongPNG::encode(pdf, Qt::white, {}, 8.0 / 3));
    ASSERT_EQ(image.size(), QSize(200, 100));
    EXPECT_TRUE(sameColour(image.pixel(10, 10), kRed));
    EXPECT_TRUE(sameColour(image.pixel(190, 90), kBlue));
    EXPECT_TRUE(sameColour(image.pixel(100, 50), kWhite));
    // NaN is tried on its own because it compares false with everything, so a check written as
    // "scale <= 0" would let it through.
    for (const double bad : { 0.0, -1.0, std::numeric_limits<double>::quiet_NaN() })
        EXPECT_THROW(MarkdownLongPNG::encode(pdf, Qt::white, {}, bad), MarkdownLongPNG::ImageError);
}

TEST(MarkdownLongPNGPdf, StacksPagesLeftAlignedOverTheBackground)
{
    const QColor green(0, 160, 0);
    const QImage image
        = decode(MarkdownLongPNG::encode(makePdf({ { "0 0 100 40", "1 0 0 rg 0 0 100 40 re f" }, { "0 0 200 30", "0 0 1 rg 0 0 200 30 re f" } }), green));
    // The widest page sets the width, 200 points or 400 pixels. The heights add up: 40 + 30 points
    // give 140 rows.
    ASSERT_EQ(image.size(), QSize(400, 140));
    EXPECT_TRUE(sameColour(image.pixel(100, 40), kRed));
    // Last pixel of the narrow page. Together with the next probe it pins the page edge to x = 200
    // and its lower end to row 80.
    EXPECT_TRUE(sameColour(image.pixel(199, 79), kRed));
    EXPECT_TRUE(sameColour(image.pixel(200, 40), green.rgba())) << "right of the narrow page";
    EXPECT_TRUE(sameColour(image.pixel(399, 0), green.rgba()));
    EXPECT_TRUE(sameColour(image.pixel(0, 80), kBlue)) << "second page starts below the first";
    EXPECT_TRUE(sameColour(image.pixel(399, 139), kBlue));
}

TEST(MarkdownLongPNGPdf, ClipsEachPageToItsBox)
{
    // The first page's content runs past its right edge; the background
    // beside the narrow page stays background.
    const QColor green(0, 160, 0);
    // The wider second page is there to make room: pixel 300 is 150 points across, where the first
    // page's 300-point rectangle would show if it were not clipped.
    const QImage image = decode(MarkdownLongPNG::encode(makePdf({ { "0 0 100 40", "1 0 0 rg 0 0 300 40 re f" }, { "0 0 200 30", "" } }), green));
    ASSERT_EQ(image.size(), QSize(400, 140));
    EXPECT_TRUE(sameColour(image.pixel(100, 40), kRed));
    EXPECT_TRUE(sameColour(image.pixel(300, 40), green.rgba()));

    // A crop box hides what lies outside it; the media box still sets the size.
    const QImage cropped = decode(MarkdownLongPNG::encode(makePdf({ { "0 0 100 40", "1 0 0 rg 0 0 100 40 re f", 0, "0 0 50 40" } }), green));
    ASSERT_EQ(cropped.size(), QSize(200, 80));
    EXPECT_TRUE(sameColour(cropped.pixel(50, 40), kRed));
    // Pixel 150 is 75 points across, inside the media box but beyond the crop box, which ends at
    // 50 points.
    EXPECT_TRUE(sameColour(cropped.pixel(150, 40), green.rgba()));
}

TEST(MarkdownLongPNGPdf, HonoursMediaBoxOriginAndIgnoresRotation)
{
    // The box starts at 50, 50, so the square at 50, 90 lies in the top-left corner once that
    // origin is taken off. If the rotation of 90 degrees were followed, the image would be 100 x
    // 200.
    const QImage image = decode(MarkdownLongPNG::encode(makePdf({ { "50 50 150 100", "1 0 0 rg 50 90 10 10 re f", 90 } }), Qt::white));
    ASSERT_EQ(image.size(), QSize(200, 100)) << "drawn unrotated";
    EXPECT_TRUE(sameColour(image.pixel(5, 5), kRed));
    // Five pixels past the square, which ends at pixel 20. This probe and the next one check its
    // extent both ways.
    EXPECT_TRUE(sameColour(image.pixel(25, 5), kWhite));
    EXPECT_TRUE(sameColour(image.pixel(5, 25), kWhite));
}

TEST(MarkdownLongPNGPdf, FractionalHeightRoundsUp)
{
    const QImage image = decode(MarkdownLongPNG::encode(makePdf({ { "0 0 10 10.25", "" } }), Qt::white));
    // 10.25 points make 20.5 rows, and the half row gets a full one, so nothing at the lower edge
    // is cut off.
    EXPECT_EQ(image.size(), QSize(20, 21));
}

TEST(MarkdownLongPNGPdf, TallPageSpansManyBands)
{
    // 800 points tall: 1,600 rows, four bands of 512 rows or fewer; stripes
    // of 100 points alternate red and blue.
    QByteArray content;
    for (int i = 0; i < 8; ++i)
        content += (i % 2 ? "0 0 1 rg " : "1 0 0 rg ") + QByteArray::number(i * 100) + " 0 50 100 re f\n";
    // PDF counts from the bottom, so stripe i starts at 700 - 100i to come out i-th from the top,
    // with red first.
    QByteArray stripes;
    for (int i = 0; i < 8; ++i)
        stripes += (i % 2 ? "0 0 1 rg 0 " : "1 0 0 rg 0 ") + QByteArray::number(700 - i * 100) + " 50 100 re f\n";
    const QImage image = decode(MarkdownLongPNG::encode(makePdf({ { "0 0 50 800", stripes } }), Qt::white));
    ASSERT_EQ(image.size(), QSize(100, 1600));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Stripe i fills rows 200i to 200i + 199. The probes sit two rows inside either end, so a
        // band placed a few rows off shows the neighbour's colour. The band edges at 512, 1024 and
        // 1536 fall within stripes 2, 5 and 7.
        EXPECT_TRUE(sameColour(image.pixel(50, i * 200 + 2), i % 2 ? kBlue : kRed));
        EXPECT_TRUE(sameColour(image.pixel(50, i * 200 + 197), i % 2 ? kBlue : kRed));
    }
}

TEST(MarkdownLongPNGPdf, WritesTranslucentBackgroundAsStraightAlpha)
{
    const QColor translucent(200, 100, 50, 128);
    const QImage image = decode(MarkdownLongPNG::encode(makePdf({ { "0 0 10 10", "" } }), translucent));
    // With alpha 128 a premultiplied red of 200 would read as about 100, far outside the tolerance
    // of 1 left for rounding.
    EXPECT_TRUE(sameColour(image.pixel(3, 3), translucent.rgba(), 1)) << "premultiplied rows would come out darker";
}

struct BadPdfCase
{
    // Also becomes part of the test's name, so it may hold just letters, digits and underscores.
    const char *label;
    QByteArray data;
    // Picks the expected error: true for ImageError with the dimensions case, false for FileError
    // with the corrupt-file code.
    bool dimensions;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Failures then show the label instead of a byte dump.
void PrintTo(const BadPdfCase &row, std::ostream *os)
{
    *os << row.label;
}

class MarkdownLongPNGBadPdf : public ::testing::TestWithParam<BadPdfCase>
{
};

TEST_P(MarkdownLongPNGBadPdf, ThrowsTheRightError)
{
    const BadPdfCase &row = GetParam();
    if (row.dimensions) {
        try {
            MarkdownLongPNG::encode(row.data, Qt::white);
            // FAIL returns from the test and does not throw, so the handler below cannot swallow
            // it. An exception of another type passes the handler and fails the test as well.
            FAIL() << "no error";
        } catch (const ImageError &error) {
            EXPECT_EQ(error, ImageError(ImageError::Case::dimensions));
            // Looking up a separately built value needs qHash and equality to agree.
            EXPECT_TRUE(QSet<ImageError>({ ImageError(ImageError::Case::dimensions) }).contains(error)) << "hashes by case";
            EXPECT_EQ(error.description(), QStringLiteral("Image dimensions exceed PNG format limits."));
        }
    } else {
        try {
            MarkdownLongPNG::encode(row.data, Qt::white);
            FAIL() << "no error";
        } catch (const FileError &error) {
            EXPECT_EQ(error.code(), FileErrorCode::fileReadCorruptFile);
        }
    }
}

// Twice 1073741824 is 2147483648, one more than the largest PNG dimension. In the last row the
// pages take 2,000,000,000 and 200,000,000 rows: either fits alone, but their sum does not. A file
// with no pages counts as corrupt, while a page without area is a dimension error, even behind a
// good page.
INSTANTIATE_TEST_SUITE_P(Rows, MarkdownLongPNGBadPdf,
    ::testing::Values(BadPdfCase { "empty", QByteArray(), false }, BadPdfCase { "text", QByteArray("just some words"), false },
        BadPdfCase { "no_pages", makePdf({}), false }, BadPdfCase { "zero_size_box", makePdf({ { "0 0 0 0", "" } }), true },
        BadPdfCase { "zero_height_second_page", makePdf({ { "0 0 10 10", "" }, { "0 0 10 0", "" } }), true },
        BadPdfCase { "too_tall", makePdf({ { "0 0 10 1073741824", "" } }), true },
        BadPdfCase { "too_tall_together", makePdf({ { "0 0 10 1000000000", "" }, { "0 0 10 100000000", "" } }), true }),
    [](const auto &info) { return std::string(info.param.label); });

TEST(MarkdownLongPNGPdf, StopsWhenCancelled)
{
    std::stop_source source;
    // The stop is requested before the call and the PDF is valid, so the exception can come from
    // the token alone.
    source.request_stop();
    EXPECT_THROW(MarkdownLongPNG::encode(makePdf({ { "0 0 10 10", "" } }), Qt::white, source.get_token()), CancellationError);
}

// Runs a tile export on a worker thread while this (GUI) thread keeps serving snapshots.
QByteArray runTileExport(int width, int height, QSizeF tile, const MarkdownLongPNG::Snapshot &snapshot, std::stop_token token = {})
{
    QFuture<QByteArray> future = QtConcurrent::run([=] { return MarkdownLongPNG::encode(width, height, tile, snapshot, token); });
    // Going straight to result() would block this thread while the worker waits for a snapshot
    // that has to be served here. Waiting in waitUntil comes first for that reason.
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    try {
        return future.result();
    } catch (const QUnhandledException &wrapped) {
        // QtConcurrent wraps exceptions that do not derive from QException. Throwing the inner one
        // again lets tests catch FileError or CancellationError by its own type.
        std::rethrow_exception(wrapped.exception());
    }
}

// The future is already finished when it is returned, so no later event is needed to complete it.
// The result has to be added between start and finish.
QFuture<QImage> readyImage(const QImage &image)
{
    QPromise<QImage> promise;
    promise.start();
    promise.addResult(image);
    promise.finish();
    return promise.future();
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(MarkdownLongPNGTiles, AsksBandByBandAndTileByTile)
{
    std::vector<QRectF> asked;
    const MarkdownLongPNG::Snapshot snapshot = [&](const QRectF &rect) {
        // The encoder runs on a worker, yet snapshots must be asked for on the GUI thread.
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        asked.push_back(rect);
        // The n-th request gets hue 29n modulo 360. The request is stored first, so n starts at 1,
        // and twelve requests give hues 29 to 348 with no repeat; a swapped tile therefore shows.
        const int hue = int(asked.size() * 29 % 360);
        return readyImage(solid((rect.size() * 2).toSize(), QColor::fromHsv(hue, 255, 255)));
    };
    const QImage image = decode(runTileExport(1000, 3000, QSizeF(500, 800), snapshot));
    ASSERT_EQ(image.size(), QSize(2000, 6000));
    // Two columns times six bands. The tile may be 800 points high, but a band ends after 512, so
    // the band sets the height; the last one starts at 2560 and has 440 points left.
    ASSERT_EQ(asked.size(), 12u);
    EXPECT_EQ(asked[0], QRectF(0, 0, 500, 512));
    EXPECT_EQ(asked[1], QRectF(500, 0, 500, 512));
    EXPECT_EQ(asked[2], QRectF(0, 512, 500, 512));
    EXPECT_EQ(asked[11], QRectF(500, 2560, 500, 440));
    for (size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(i);
        // The index starts at 0 while the snapshot counted from 1, hence i + 1.
        const QColor colour = QColor::fromHsv(int((i + 1) * 29 % 360), 255, 255);
        const QPoint centre = (asked[i].center() * 2).toPoint();
        EXPECT_TRUE(sameColour(image.pixel(centre), colour.rgba()));
        // The corner is probed as well, since a tile that is slightly shifted would still pass at
        // its centre.
        EXPECT_TRUE(sameColour(image.pixel((asked[i].topLeft() * 2).toPoint()), colour.rgba()));
    }
}

TEST(MarkdownLongPNGTiles, ScalesSnapshotsIntoTheirPlace)
{
    // Snapshots at one pixel per point are stretched to scale 2.
    const MarkdownLongPNG::Snapshot snapshot = [](const QRectF &rect) { return readyImage(solid(rect.size().toSize(), rect.x() == 0 ? Qt::red : Qt::blue)); };
    // The second tile covers the remaining 10 points, pixels 40 to 59. The probes at 37 and 43 lie
    // on either side of that seam.
    const QImage image = decode(runTileExport(30, 10, QSizeF(20, 20), snapshot));
    ASSERT_EQ(image.size(), QSize(60, 20));
    EXPECT_TRUE(sameColour(image.pixel(2, 10), kRed));
    EXPECT_TRUE(sameColour(image.pixel(37, 10), kRed));
    EXPECT_TRUE(sameColour(image.pixel(43, 10), kBlue));
    EXPECT_TRUE(sameColour(image.pixel(59, 19), kBlue));
}

TEST(MarkdownLongPNGTiles, KeepsExactPixelsAndCutsIdatAt64KiB)
{
    QImage noise(1000, 600, QImage::Format_RGBA8888);
    // A fixed seed gives the same noise on each run.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = random.generate() | 0xff000000u; // alpha is the high byte in memory order R G B A
    }
    // Tiles are cut at the output resolution, so nothing needs scaling and the result can be
    // compared pixel for pixel. A width of 500 with tiles of 200 also leaves a narrower last
    // column of 100.
    const MarkdownLongPNG::Snapshot snapshot = [&](const QRectF &rect) { return readyImage(noise.copy(QRectF(rect.topLeft() * 2, rect.size() * 2).toRect())); };
    const QByteArray png = runTileExport(500, 300, QSizeF(200, 100), snapshot);
    const std::vector<Chunk> chunks = chunksOf(png);
    bool sawFullChunk = false;
    for (const Chunk &chunk : chunks) {
        EXPECT_LE(chunk.data.size(), 65536);
        // The image has 600,000 pixels with three random bytes each, about 1.8 million bytes that
        // deflate cannot shrink, so many buffers of 65536 bytes must fill up.
        sawFullChunk = sawFullChunk || (chunk.type == "IDAT" && chunk.data.size() == 65536);
    }
    EXPECT_TRUE(sawFullChunk) << "noise does not compress, so deflate fills whole buffers";
    EXPECT_EQ(decode(png), noise);
    expectPngcheckAccepts(png);
}

TEST(MarkdownLongPNGTiles, LeavesTransparencyAndWritesStraightAlpha)
{
    const QColor translucent(20, 120, 240, 100);
    const MarkdownLongPNG::Snapshot snapshot = [&](const QRectF &rect) {
        QImage image = solid((rect.size() * 2).toSize(), Qt::transparent);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is handed on.
        QPainter(&image).fillRect(QRect(0, 0, 4, 4), translucent);
        return readyImage(image);
    };
    const QImage image = decode(runTileExport(10, 10, QSizeF(10, 10), snapshot));
    // At alpha 100 one premultiplied step is worth about 2.5 straight ones, so a round trip can
    // move a channel slightly; hence the tolerance of 2.
    EXPECT_TRUE(sameColour(image.pixel(1, 1), translucent.rgba(), 2));
    // Outside the small square the snapshot is clear, and it must stay so: no background is put
    // beneath tiles.
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 0);
}

struct BadTileCase
{
    const char *label;
    int width;
    int height;
    // Largest tile to ask for, in points like the width and height.
    QSizeF tile;
};

void PrintTo(const BadTileCase &row, std::ostream *os)
{
    *os << row.label;
}

class MarkdownLongPNGBadTiles : public ::testing::TestWithParam<BadTileCase>
{
};

TEST_P(MarkdownLongPNGBadTiles, RejectsSizesBeforeAnySnapshot)
{
    const BadTileCase &row = GetParam();
    bool asked = false;
    const MarkdownLongPNG::Snapshot snapshot = [&](const QRectF &) {
        asked = true;
        return readyImage(QImage());
    };
    // Called directly on this thread, without a worker, because the sizes must be refused before a
    // snapshot is needed.
    EXPECT_THROW(MarkdownLongPNG::encode(row.width, row.height, row.tile, snapshot), ImageError);
    EXPECT_FALSE(asked);
}

// 1073741824 points double to 2147483648 pixels, one past the PNG limit. A tile side of half a
// point is refused just like zero, and NaN is listed since ordinary comparisons with it are false.
INSTANTIATE_TEST_SUITE_P(Rows, MarkdownLongPNGBadTiles,
    ::testing::Values(BadTileCase { "zero_width", 0, 10, { 10, 10 } }, BadTileCase { "zero_height", 10, 0, { 10, 10 } },
        BadTileCase { "negative_width", -5, 10, { 10, 10 } }, BadTileCase { "too_wide", 1073741824, 10, { 10, 10 } },
        BadTileCase { "narrow_tile", 10, 10, { 0.5, 10 } }, BadTileCase { "flat_tile", 10, 10, { 10, 0 } },
        BadTileCase { "nan_tile", 10, 10, { qQNaN(), 10 } }),
    [](const auto &info) { return std::string(info.param.label); });

TEST(MarkdownLongPNGTiles, PassesOnTheSnapshotsError)
{
    // First way to fail: the callback returns a future that carries an exception.
    const MarkdownLongPNG::Snapshot failing = [](const QRectF &) {
        QPromise<QImage> promise;
        promise.start();
        promise.setException(std::make_exception_ptr(FileError(FileErrorCode::fileReadNoPermission)));
        promise.finish();
        return promise.future();
    };
    try {
        runTileExport(10, 10, QSizeF(5, 5), failing);
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileReadNoPermission);
    }
    // Second way to fail: the callback throws and returns no future. The error arises on the GUI
    // thread, so it must be carried to the worker and come back out of the export with its type
    // kept.
    const MarkdownLongPNG::Snapshot throwing = [](const QRectF &) -> QFuture<QImage> { throw FileError(FileErrorCode::fileNoSuchFile); };
    try {
        runTileExport(10, 10, QSizeF(5, 5), throwing);
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileNoSuchFile);
    }
}

TEST(MarkdownLongPNGTiles, StopsAtTheNextTileOnceCancelled)
{
    std::stop_source source;
    int asked = 0;
    const MarkdownLongPNG::Snapshot snapshot = [&](const QRectF &rect) {
        ++asked;
        // The stop arrives while the first of 100 tiles is being served. That tile still gets a
        // valid image, so the export has to look at the token again before it asks for the second
        // one.
        source.request_stop();
        return readyImage(solid((rect.size() * 2).toSize(), Qt::red));
    };
    EXPECT_THROW(runTileExport(100, 100, QSizeF(10, 10), snapshot, source.get_token()), CancellationError);
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace tolvane
