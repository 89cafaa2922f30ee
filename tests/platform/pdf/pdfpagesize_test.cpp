/*
 * Builds PDFs in memory with QPdfWriter, whose page boxes come out in whole points, has
 * withPageSize give them a fractional size, and checks the result through PdfDocument, both as box
 * numbers and as rendered pixels. Input that is not a PDF has to yield an empty array.
 */
#include "platform/pdf/pdfpagesize.h"

#include "platform/pdf/pdfdocument.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

using namespace tolvane::platform;

namespace {

// Pages of width x height points, red over the whole size, a blue point-high
// band along the top, as QPdfWriter writes them.
QByteArray pagesOf(QSizeF size, int count)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    // ExactMatch keeps QPageSize from swapping in a standard size close to the given one; zero
    // margins put the painter's origin at the page corner.
    writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            writer.newPage();
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::red);
        painter.fillRect(QRectF(0, 0, size.width(), 1), Qt::blue);
    }
    painter.end();
    return buffer.data();
}

} // namespace

TEST(PdfPageSize, ExactBoxesAndTheDrawingKeepsItsTopLeftCorner)
{
    const QSizeF size(793.757, 446.513);
    const QByteArray rounded = pagesOf(size, 2);
    // 793.757 x 446.513 is first written as 794 x 447, so the exact box below has to come from
    // withPageSize.
    ASSERT_EQ(PdfDocument::open(rounded)->mediaBox(0), QRectF(0, 0, 794, 447));

    const QByteArray exact = withPageSize(rounded, size);
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(exact);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->pageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const std::optional<QRectF> box = document->mediaBox(page);
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->left(), 0, 1e-4);
        EXPECT_NEAR(box->top(), 0, 1e-4);
        EXPECT_NEAR(box->width(), size.width(), 1e-3);
        EXPECT_NEAR(box->height(), size.height(), 1e-3);
        // Ten pixels per point, y downward from the box's top.
        QImage target(7938, 4466, QImage::Format_RGBA8888_Premultiplied);
        target.fill(Qt::white);
        ASSERT_TRUE(document->renderPage(page, target, QTransform(10, 0, 0, -10, 0, size.height() * 10)));
        EXPECT_EQ(target.pixelColor(3000, 2).rgb(), QColor(Qt::blue).rgb());
        EXPECT_EQ(target.pixelColor(3000, 20).rgb(), QColor(Qt::red).rgb());
        // Row 4462 lies about 0.3 points above the bottom edge. Had the drawing still hung from a
        // top at 447, it would end 0.487 points up, near row 4460, and this pixel would be white.
        EXPECT_EQ(target.pixelColor(3000, 4462).rgb(), QColor(Qt::red).rgb());
    }
}

TEST(PdfPageSize, UnreadableDocumentsGiveNothing)
{
    EXPECT_TRUE(withPageSize(QByteArray("not a pdf"), QSizeF(10, 10)).isEmpty());
    EXPECT_TRUE(withPageSize(QByteArray(), QSizeF(10, 10)).isEmpty());
}
