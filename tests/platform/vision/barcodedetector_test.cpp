#include "platform/vision/barcodedetector.h"

#include "tests/platform/vision/codefixtures.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace tolvane::platform::vision;
using tolvane::test::PlacedCode;

namespace {

QRect pixelsOf(const QRectF &box, const QSize &size)
{
    return QRectF(box.x() * size.width(), (1 - box.y() - box.height()) * size.height(), box.width() * size.width(), box.height() * size.height()).toAlignedRect();
}

TEST(BarcodeRequest, ReadsOneQRCode)
{
    QImage canvas(600, 400, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const QImage code = tolvane::test::qrCode(QStringLiteral("https://example.com/q?id=42"));
    ASSERT_FALSE(code.isNull());
    QPainter(&canvas).drawImage(QPoint(200, 100), code);
    BarcodeRequest request;
    request.perform(canvas);
    ASSERT_TRUE(request.results());
    ASSERT_EQ(request.results()->size(), 1);
    const BarcodeObservation &found = request.results()->front();
    EXPECT_EQ(found.payload, QStringLiteral("https://example.com/q?id=42"));
    EXPECT_EQ(found.symbology, QStringLiteral("QRCode"));
    const QRect box = pixelsOf(found.boundingBox, canvas.size());
    EXPECT_TRUE(QRect(QPoint(200, 100), code.size()).contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    EXPECT_GT(box.width(), code.width() / 2);
}

TEST(BarcodeRequest, ReadsEveryCodeOfAMixedCanvasWithoutEndingTheProcess)
{
    QList<PlacedCode> placed;
    const QImage canvas = tolvane::test::mixedCodeCanvas(&placed);
    BarcodeRequest request;
    request.perform(canvas);
    ASSERT_TRUE(request.results());
    QStringList found;
    for (const BarcodeObservation &code : *request.results()) {
        found.append(code.symbology + u' ' + code.payload);
        const QRect box = pixelsOf(code.boundingBox, canvas.size());
        const bool inside = std::any_of(placed.begin(), placed.end(), [&](const PlacedCode &p) { return p.rect.adjusted(-8, -8, 8, 8).contains(box); });
        EXPECT_TRUE(inside) << code.payload.toStdString();
    }
    for (const PlacedCode &code : placed)
        EXPECT_TRUE(found.contains(code.format + u' ' + code.payload)) << code.payload.toStdString() << " in " << found.join(u'|').toStdString();
    EXPECT_EQ(found.size(), placed.size());
}

TEST(BarcodeRequest, FailuresAreReportedNotFatal)
{
    BarcodeRequest empty;
    try {
        empty.perform(QImage());
        FAIL() << "a null image was read";
    } catch (const VisionRequestError &error) {
        EXPECT_EQ(error.code(), VisionRequestError::internalError);
    }
    BarcodeRequest cancelled;
    cancelled.cancel();
    try {
        cancelled.perform(tolvane::test::qrCode(QStringLiteral("x")));
        FAIL() << "a cancelled request ran";
    } catch (const VisionRequestError &error) {
        EXPECT_EQ(error.code(), VisionRequestError::requestCancelled);
    }
    // Noise, a one-pixel image and an extreme strip read nothing and end normally.
    QImage noise(640, 480, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.bounded(2) ? 0xFFFFFFFF : 0xFF000000);
    for (const QImage &image : { noise, QImage(1, 1, QImage::Format_RGB32), QImage(4000, 2, QImage::Format_Grayscale8) }) {
        BarcodeRequest request;
        EXPECT_NO_THROW(request.perform(image));
    }
}

} // namespace
