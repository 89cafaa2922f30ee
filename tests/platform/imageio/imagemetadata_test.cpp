#include "platform/imageio/imagemetadata.h"

#include "tests/core/imaging/imagingtestsupport.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

QString taggedJpeg(const QStringList &commands)
{
    const QString path = test::makeTempDir() + QStringLiteral("/tagged.jpg");
    test::writeFile(path, test::encodedBytes(test::solidImage(64, 48, Qt::gray, QImage::Format_RGB32), "JPEG"));
    QStringList arguments;
    for (const QString &command : commands)
        arguments << QStringLiteral("-M") << command;
    int status = -1;
    test::runTool(QStringLiteral("exiv2"), arguments << path, &status);
    EXPECT_EQ(status, 0);
    return path;
}

QString writtenPng(const platform::ImageMetadata &metadata, const QSize &size)
{
    const QByteArray png = test::encodedBytes(test::solidImage(size.width(), size.height(), Qt::gray), "PNG");
    const std::optional<QByteArray> bytes = metadata.writeInto(png, size);
    EXPECT_TRUE(bytes);
    const QString path = test::makeTempDir() + QStringLiteral("/out.png");
    test::writeFile(path, bytes.value_or(QByteArray()));
    return path;
}

TEST(ImageMetadata, FilesWithoutMetadataGiveNone)
{
    const QString plain = test::makeTempDir() + QStringLiteral("/plain.png");
    test::writeFile(plain, test::encodedBytes(test::solidImage(8, 8, Qt::red), "PNG"));
    EXPECT_TRUE(platform::ImageMetadata::read(plain).isEmpty());
    EXPECT_TRUE(platform::ImageMetadata::read(plain + QStringLiteral(".missing")).isEmpty());
    const QString garbage = test::makeTempDir() + QStringLiteral("/garbage.jpg");
    // An Exif segment whose first directory lies past the end of the file.
    test::writeFile(garbage, QByteArray::fromHex("ffd8ffe100104578696600004d4d002a0000ff08ffd9"));
    // A broken Exif block is read without a crash and carries nothing usable.
    EXPECT_TRUE(platform::ImageMetadata::read(garbage).isEmpty());
    // Without metadata the encoded bytes pass through unchanged.
    const QByteArray png = test::encodedBytes(test::solidImage(4, 4, Qt::red), "PNG");
    EXPECT_EQ(platform::ImageMetadata().writeInto(png, QSize(4, 4)), png);
}

TEST(ImageMetadata, LeavesMakerNotesAndLayoutTagsBehind)
{
    const QString source = taggedJpeg({ QStringLiteral("set Exif.Image.Model Ascii Tester"), QStringLiteral("set Exif.Photo.MakerNote Undefined 4 1 2 3 4"),
        QStringLiteral("set Exif.Image.ImageWidth Long 9999"), QStringLiteral("set Exif.Image.BitsPerSample Short 16"),
        QStringLiteral("set Exif.Image.Orientation Short 8") });
    const platform::ImageMetadata metadata = platform::ImageMetadata::read(source);
    ASSERT_FALSE(metadata.isEmpty());
    const QString out = writtenPng(metadata, QSize(30, 20));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Image.Model")), QStringLiteral("Tester"));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Image.Orientation")), QStringLiteral("1"));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Photo.PixelXDimension")), QStringLiteral("30"));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Photo.PixelYDimension")), QStringLiteral("20"));
    EXPECT_TRUE(test::exivValue(out, QStringLiteral("Exif.Photo.MakerNote")).isEmpty());
    EXPECT_TRUE(test::exivValue(out, QStringLiteral("Exif.Image.ImageWidth")).isEmpty());
    EXPECT_TRUE(test::exivValue(out, QStringLiteral("Exif.Image.BitsPerSample")).isEmpty());
}

TEST(ImageMetadata, IptcAloneStillMarksTheOutput)
{
    const QString source = taggedJpeg({ QStringLiteral("set Iptc.Application2.Keywords String holiday") });
    const platform::ImageMetadata metadata = platform::ImageMetadata::read(source);
    ASSERT_TRUE(metadata.hasIptc());
    const QString out = writtenPng(metadata, QSize(5, 6));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Iptc.Application2.Keywords")), QStringLiteral("holiday"));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Image.Orientation")), QStringLiteral("1"));
}

TEST(ImageMetadata, BrokenTargetBytesGiveNothing)
{
    const platform::ImageMetadata metadata = platform::ImageMetadata::read(taggedJpeg({ QStringLiteral("set Exif.Image.Model Ascii Tester") }));
    ASSERT_FALSE(metadata.isEmpty());
    EXPECT_FALSE(metadata.writeInto(QByteArray("not an image"), QSize(1, 1)));
}

} // namespace
