/*
 * Builds small PDFs in memory, opens them as documents and checks the page image and the text
 * lines read from them. Most pages are drawn through writePdf, where one unit is one point, and
 * are turned afterwards by a rotation entry. Expected sizes and positions can therefore be worked
 * out from the page geometry. Rendering and text reading treat a page that does not exist
 * differently: the first throws, the second returns no lines.
 */
#include "app/overlays/pdfpagetext.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "platform/pdf/pdfdocument.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <functional>

namespace tolvane {
namespace {

using platform::PdfDocument;

QByteArray writePdf(QSizeF size, const std::function<void(QPainter &)> &draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one painter unit equals one point. Together with the zero margins this
    // puts the origin in the page corner, so the tests can give coordinates in points.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(size, QPageSize::Point));
    QPainter painter(&writer);
    draw(painter);
    // Ending the painter completes the document. The buffer must not be read before that, or the
    // end of the PDF would be absent.
    painter.end();
    return buffer.data();
}

// The same page turned by a rotation entry on the page.
QByteArray rotated(QByteArray pdf, int degrees)
{
    const QByteArray entry = "/Type /Page";
    for (qsizetype at = pdf.indexOf(entry); at >= 0; at = pdf.indexOf(entry, at + 1)) {
        // Skips "/Type /Pages", the page tree node, which starts with the same text. The entry
        // goes to the first real page only.
        if (pdf.at(at + entry.size()) != 's') {
            pdf.insert(at + entry.size(), " /Rotate " + QByteArray::number(degrees) + " ");
            break;
        }
    }
    return pdf;
}

// Pixel sizes count painter units, which writePdf makes equal to points.
QFont sans(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

// Words drawn left to right on one baseline, each gap after a word given in points.
QByteArray wordsPdf(int pixels, const QStringList &words, const QList<double> &gaps)
{
    // Drawn ten times larger and scaled down, so that hinted advances at
    // small sizes do not move the words.
    return writePdf(QSizeF(400, 200), [&](QPainter &painter) {
        // Ten units now make one point: x starts at 20 points, the baseline lies at 100, and a gap
        // of 5 points becomes 50 units.
        painter.scale(0.1, 0.1);
        painter.setFont(sans(pixels * 10));
        const QFontMetricsF metrics(painter.font());
        double x = 200;
        for (qsizetype i = 0; i < words.size(); ++i) {
            painter.drawText(QPointF(x, 1000), words[i]);
            // The next word starts after the measured width of this one plus its gap. Words beyond
            // the end of the gap list get none, so a single word works with an empty list.
            x += metrics.horizontalAdvance(words[i]) + (i < gaps.size() ? gaps[i] * 10 : 0);
        }
    });
}

TEST(PdfPageText, RasterSizeFollowsTheRotatedBoxWithinTheCaps)
{
    struct Row
    {
        const char *name;
        QSizeF page;
        int rotation, maxDimension;
        QSize expected;
    };
    // The scale is the smaller of 3 and maxDimension divided by the longer side. For 600 by 800
    // with 1800 it is 2.25, giving 1350 by 1800; with 4096 it would be 5.12 and stops at 3, giving
    // 1800 by 2400 before the turn. Quarter turns swap width and height.
    const Row rows[] = {
        { "portrait", QSizeF(600, 800), 0, 1800, QSize(1350, 1800) },
        { "small page, threefold", QSizeF(100, 50), 0, 1800, QSize(300, 150) },
        { "turned", QSizeF(600, 800), 90, 1800, QSize(1800, 1350) },
        { "export size, turned back", QSizeF(600, 800), 270, 4096, QSize(2400, 1800) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto document = PdfDocument::open(rotated(writePdf(row.page, [](QPainter &) {}), row.rotation));
        ASSERT_TRUE(document);
        EXPECT_EQ(renderPDFPageImage(*document, 0, row.maxDimension).size(), row.expected);
    }
}

TEST(PdfPageText, RasterDrawsThePageOnWhiteWithItsRotation)
{
    const QByteArray pdf = writePdf(QSizeF(200, 100), [](QPainter &painter) { painter.fillRect(QRectF(0, 0, 20, 20), Qt::red); });
    struct Row
    {
        int rotation;
        QPoint red, white;
    };
    // At 3x: the square covers 60 pixels in the page's top-left corner, which a
    // quarter turn clockwise brings to the top-right.
    const Row rows[] = { { 0, QPoint(10, 10), QPoint(590, 290) }, { 90, QPoint(290, 10), QPoint(10, 10) } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.rotation);
        const auto document = PdfDocument::open(rotated(pdf, row.rotation));
        const QImage image = renderPDFPageImage(*document, 0, 1800);
        // Areas without drawing must be opaque white, not transparent.
        EXPECT_FALSE(image.hasAlphaChannel());
        EXPECT_EQ(image.pixelColor(row.red), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(row.white), QColor(Qt::white));
    }
}

TEST(PdfPageText, RasterOfAPageWithoutAreaFails)
{
    const QByteArray pdf = "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                           "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                           "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 0 100] >> endobj\n"
                           "trailer << /Root 1 0 R >>\n%%EOF\n";
    const auto document = PdfDocument::open(pdf);
    ASSERT_TRUE(document);
    // The engine gives an empty media box a default size, so a page that
    // does not exist and a zero maximum stand for a box without area.
    for (const auto &[page, maxDimension] : { std::pair { 5, 1800 }, std::pair { -1, 1800 }, std::pair { 0, 0 } }) {
        SCOPED_TRACE(page);
        // Written as try and catch because the error code is checked too, not just the type.
        try {
            renderPDFPageImage(*document, page, maxDimension);
            ADD_FAILURE() << "no error";
        } catch (const FileError &error) {
            EXPECT_EQ(error.code(), FileErrorCode::fileReadCorruptFile);
        }
    }
}

TEST(PdfPageText, LinesSplitWhereWordsLieFarApart)
{
    struct Row
    {
        const char *name;
        int pixels;
        QList<double> gaps;
        QStringList expected;
    };
    const QStringList words = { QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma") };
    // At 8 pixels a gap of 5 points joins and 20 splits. At 3 pixels a gap of 5 is wider than the
    // text is high and still joins, so the limit cannot shrink with the font alone; 9 exceeds it.
    const Row rows[] = {
        { "close", 8, { 5, 5 }, { QStringLiteral("alpha beta gamma") } },
        { "a column gap", 8, { 5, 20 }, { QStringLiteral("alpha beta"), QStringLiteral("gamma") } },
        { "tiny text keeps six points", 3, { 5, 5 }, { QStringLiteral("alpha beta gamma") } },
        { "tiny text splits beyond six", 3, { 5, 9 }, { QStringLiteral("alpha beta"), QStringLiteral("gamma") } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto document = PdfDocument::open(wordsPdf(row.pixels, words, row.gaps));
        ASSERT_TRUE(document);
        QStringList texts;
        for (const auto &line : pdfPageTextLines(*document, 0)) {
            // Collapses runs of white space, so the comparison does not depend on how a gap is
            // returned as text.
            texts.append(line.text.simplified());
            EXPECT_TRUE(QRectF(0, 0, 1, 1).contains(line.normalizedRect)) << line.text.toStdString();
        }
        EXPECT_EQ(texts, row.expected);
    }
}

TEST(PdfPageText, RectanglesAreNormalisedToTheRotatedBoxFromTheTopLeft)
{
    const QByteArray pdf = writePdf(QSizeF(400, 200), [](QPainter &painter) {
        painter.setFont(sans(20));
        painter.drawText(QPointF(40, 60), QStringLiteral("Corner"));
    });
    for (const int rotation : { 0, 90 }) {
        SCOPED_TRACE(rotation);
        const auto document = PdfDocument::open(rotated(pdf, rotation));
        const auto lines = pdfPageTextLines(*document, 0);
        // Stops before lines[0] is read from an empty list.
        ASSERT_EQ(lines.size(), 1);
        const QRectF r = lines[0].normalizedRect;
        if (rotation == 0) {
            // Left edge at 40 of 400 points; the baseline at 60 of 200.
            EXPECT_NEAR(r.left(), 0.1, 0.01);
            // The rectangle reaches to both sides of the baseline, so it spans the height of the
            // text line.
            EXPECT_GT(r.bottom(), 0.3);
            EXPECT_LT(r.top(), 0.3);
            EXPECT_GT(r.width(), r.height());
        } else {
            // Turned clockwise: the text runs down the right-hand side, 40 of 400 points from the top.
            EXPECT_NEAR(r.top(), 0.1, 0.01);
            EXPECT_GT(r.height(), r.width());
            EXPECT_GT(r.left(), 0.5);
        }
    }
}

TEST(PdfPageText, NoTextLayerGivesNoLinesAndCancellationThrows)
{
    const auto blank = PdfDocument::open(writePdf(QSizeF(100, 100), [](QPainter &painter) { painter.fillRect(QRectF(0, 0, 50, 50), Qt::blue); }));
    EXPECT_TRUE(pdfPageTextLines(*blank, 0).isEmpty());
    // A page index past the end gives an empty list here, whereas renderPDFPageImage throws for
    // it.
    EXPECT_TRUE(pdfPageTextLines(*blank, 3).isEmpty());

    const auto document = PdfDocument::open(wordsPdf(8, { QStringLiteral("word") }, {}));
    std::stop_source stop;
    // Stopped before the call, so the outcome does not depend on timing. The page does hold a
    // word, so returning lines instead of throwing would be noticed.
    stop.request_stop();
    EXPECT_THROW(pdfPageTextLines(*document, 0, stop.get_token()), CancellationError);
}

} // namespace
} // namespace tolvane
