#include "platform/imageio/jpegwriter.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

TEST(EncodeJpeg, KeepsChannelOrderOfEveryRowFormat)
{
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_RGBX8888, QImage::Format_RGB888, QImage::Format_ARGB32,
             QImage::Format_RGBA8888_Premultiplied, QImage::Format_Grayscale8 }) {
        SCOPED_TRACE(int(format));
        QImage image(64, 32, format);
        image.fill(Qt::black);
        const QColor left = format == QImage::Format_Grayscale8 ? QColor(128, 128, 128) : QColor(230, 20, 40);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                image.setPixelColor(x, y, left);
        const std::optional<QByteArray> bytes = platform::encodeJpeg(image, 95);
        ASSERT_TRUE(bytes);
        const QImage decoded = QImage::fromData(*bytes, "JPEG");
        ASSERT_EQ(decoded.size(), image.size());
        const QColor got = decoded.pixelColor(12, 16);
        EXPECT_NEAR(got.red(), left.red(), 6);
        EXPECT_NEAR(got.green(), left.green(), 6);
        EXPECT_NEAR(got.blue(), left.blue(), 6);
        EXPECT_LT(decoded.pixelColor(52, 16).lightness(), 8);
    }
}

TEST(EncodeJpeg, QualityChangesTheSize)
{
    QImage image(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x ^ y) % 256));
    const auto low = platform::encodeJpeg(image, 10);
    const auto high = platform::encodeJpeg(image, 100);
    ASSERT_TRUE(low && high);
    EXPECT_LT(low->size() * 2, high->size());
}

TEST(EncodeJpeg, NullImageGivesNothing)
{
    EXPECT_FALSE(platform::encodeJpeg(QImage(), 90));
}

} // namespace
