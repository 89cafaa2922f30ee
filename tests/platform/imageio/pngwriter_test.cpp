#include "platform/imageio/pngwriter.h"

#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Pixels that differ in every channel from their neighbours, so that each filter
// term matters; alpha varies too where the format has it.
QImage pattern(QImage::Format format, QSize size)
{
    QImage image(size, format);
    const bool alpha = image.hasAlphaChannel();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 37 + y * 11) % 256, (y * 91 + x * x) % 256, (x ^ (y * 7)) % 256, alpha ? (x * 13 + y * 29) % 256 : 255));
    return image;
}

// The colour type byte of a PNG's header.
int colourType(const QByteArray &png)
{
    return png.size() > 25 ? uchar(png.at(25)) : -1;
}

QByteArray writtenByQt(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

TEST(EncodePng, DecodesToTheSamePixelsAsQtsWriterForEveryRowFormat)
{
    const struct
    {
        QImage::Format format;
        int colourType;
    } formats[] = {
        { QImage::Format_RGB32, 2 },
        { QImage::Format_RGBX8888, 2 },
        { QImage::Format_RGB888, 2 },
        { QImage::Format_ARGB32, 6 },
        { QImage::Format_RGBA8888, 6 },
    };
    for (const auto &row : formats) {
        for (const QSize size : { QSize(1, 1), QSize(2, 3), QSize(65, 33) }) {
            SCOPED_TRACE(testing::Message() << int(row.format) << " " << size.width() << "x" << size.height());
            const QImage image = pattern(row.format, size);
            ASSERT_TRUE(platform::canEncodePng(image));
            const std::optional<QByteArray> png = platform::encodePng(image);
            ASSERT_TRUE(png);
            EXPECT_EQ(colourType(*png), row.colourType);
            const QImage decoded = QImage::fromData(*png, "PNG");
            ASSERT_EQ(decoded.size(), size);
            EXPECT_EQ(decoded.hasAlphaChannel(), row.colourType == 6);
            EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
            EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), QImage::fromData(writtenByQt(image), "PNG").convertToFormat(QImage::Format_ARGB32));
            EXPECT_EQ(decoded.dotsPerMeterX(), image.dotsPerMeterX());
            EXPECT_EQ(decoded.dotsPerMeterY(), image.dotsPerMeterY());
        }
    }
}

TEST(EncodePng, AnotherDecoderReadsTheSameBytes)
{
    QProcess probe;
    probe.start(QStringLiteral("ffmpeg"), { QStringLiteral("-version") });
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        GTEST_SKIP() << "ffmpeg is not installed";
    for (const QImage::Format format : { QImage::Format_RGBX8888, QImage::Format_RGBA8888 }) {
        SCOPED_TRACE(int(format));
        const QImage image = pattern(format, QSize(97, 41));
        const QString path = test::makeTempDir() + QStringLiteral("/frame.png");
        const std::optional<QByteArray> png = platform::encodePng(image);
        ASSERT_TRUE(png);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*png);
        file.close();
        const bool alpha = format == QImage::Format_RGBA8888;
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"), path, QStringLiteral("-f"),
                QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), alpha ? QStringLiteral("rgba") : QStringLiteral("rgb24"), QStringLiteral("-") });
        ASSERT_TRUE(ffmpeg.waitForFinished(60000));
        ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().constData();
        const QImage packed = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        QByteArray expected;
        for (int y = 0; y < packed.height(); ++y)
            expected.append(reinterpret_cast<const char *>(packed.constScanLine(y)), packed.width() * (alpha ? 4 : 3));
        EXPECT_EQ(ffmpeg.readAllStandardOutput(), expected);
    }
}

TEST(EncodePng, LeavesToQtWhatItDoesNotWrite)
{
    QImage withSpace = pattern(QImage::Format_RGB32, QSize(8, 8));
    withSpace.setColorSpace(QColorSpace::DisplayP3);
    QImage withText = pattern(QImage::Format_RGB32, QSize(8, 8));
    withText.setText(QStringLiteral("Title"), QStringLiteral("frame"));
    const QImage refused[] = {
        QImage(),
        pattern(QImage::Format_ARGB32_Premultiplied, QSize(8, 8)),
        pattern(QImage::Format_RGBA8888_Premultiplied, QSize(8, 8)),
        pattern(QImage::Format_RGBA64, QSize(8, 8)),
        pattern(QImage::Format_Grayscale8, QSize(8, 8)),
        withSpace,
        withText,
    };
    for (const QImage &image : refused) {
        SCOPED_TRACE(int(image.format()));
        EXPECT_FALSE(platform::canEncodePng(image));
        EXPECT_FALSE(platform::encodePng(image));
    }
}

} // namespace
