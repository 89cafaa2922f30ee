#include "platform/pdf/pdfdocument.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

// Two pages from Qt's own PDF writer: 100 x 50 points with a red square in
// the top-left corner, then 60 x 80 points plain.
QByteArray writerPdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(QSizeF(100, 50), QPageSize::Point));
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, 10, 10), Qt::red);
    writer.setPageSize(QPageSize(QSizeF(60, 80), QPageSize::Point));
    writer.newPage();
    painter.end();
    return buffer.data();
}

TEST(PdfDocument, ReadsPagesAndMediaBoxes)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(writerPdf());
    ASSERT_TRUE(document);
    ASSERT_EQ(document->pageCount(), 2);
    EXPECT_EQ(document->mediaBox(0), QRectF(0, 0, 100, 50));
    EXPECT_EQ(document->mediaBox(1), QRectF(0, 0, 60, 80));
    EXPECT_EQ(document->mediaBox(2), std::nullopt);
    EXPECT_EQ(document->mediaBox(-1), std::nullopt);
}

TEST(PdfDocument, RendersThroughTheGivenTransformOverExistingPixels)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(writerPdf());
    ASSERT_TRUE(document);
    // Page user space (y up) to pixels at scale 3, offset by 5 pixels each way.
    const QTransform transform(3, 0, 0, -3, 5, 5 + 150);
    QImage target(320, 170, QImage::Format_RGBA8888_Premultiplied);
    target.fill(Qt::blue);
    ASSERT_TRUE(document->renderPage(0, target, transform));
    EXPECT_EQ(target.pixel(2, 2), QColor(Qt::blue).rgba()) << "outside the page stays as it was";
    EXPECT_EQ(target.pixel(20, 20), QColor(Qt::red).rgba());
    EXPECT_EQ(target.pixel(40, 40), QColor(Qt::blue).rgba()) << "the page itself has no background";
    // Drawing the same page again (from its recorded content) gives the same image.
    QImage again(320, 170, QImage::Format_RGBA8888_Premultiplied);
    again.fill(Qt::blue);
    ASSERT_TRUE(document->renderPage(1, again, transform));
    again.fill(Qt::blue);
    ASSERT_TRUE(document->renderPage(0, again, transform));
    EXPECT_EQ(again, target);
    EXPECT_FALSE(document->renderPage(5, again, transform));
}

TEST(PdfDocument, RefusesWhatIsNotAPdf)
{
    for (const QByteArray &bytes : { QByteArray(), QByteArray("%PDF-1.4\n"), QByteArray(4096, '\0'), QByteArray("<html></html>") }) {
        SCOPED_TRACE(bytes.left(16).toStdString());
        const std::unique_ptr<PdfDocument> document = PdfDocument::open(bytes);
        EXPECT_TRUE(!document || document->pageCount() == 0);
    }
}

} // namespace
} // namespace tolvane::platform
