/*
 * Tests thumbnails, the detection of animated files and the acceptance of SVG data. Most fixtures
 * are made on the spot: SVG text, PNG and JPEG bytes with false dimensions, photos tagged by
 * exiv2, GIFs from ImageMagick and HEIF files from libheif. Vector sources are drawn at the
 * requested size, raster sources are only shrunk, and refused input shows as a null image.
 */
#include "core/imaging/imageprocessingengine.h"

#include "platform/imageio/heifimage.h"
#include "tests/core/imaging/imagingtestsupport.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QSvgRenderer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <libheif/heif.h>

using namespace tolvane;
namespace engine = tolvane::ImageProcessingEngine;

namespace {

QByteArray svgDocument(int width, int height)
{
    // Each arg() call replaces the lowest numbered marker left, wherever it occurs. The rectangle
    // covers the whole drawing, so the centre of a thumbnail must be blue.
    return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2"><rect width="%1" height="%2" fill="#00f"/></svg>)")
        .arg(width)
        .arg(height)
        .toUtf8();
}

QByteArray paddedSvg(qint64 size)
{
    const QByteArray svg = svgDocument(300, 150);
    // The 7 is the length of the comment marks, 4 + 3, so the result has exactly size bytes; size
    // must be no smaller than the drawing plus 7.
    return svg + "<!--" + QByteArray(size - svg.size() - 7, ' ') + "-->";
}

QUrl write(const QString &name, const QByteArray &bytes)
{
    // A new directory for each call keeps files of the same name apart.
    return test::writeFile(test::makeTempDir() + QLatin1Char('/') + name, bytes);
}

quint32 crc32(const QByteArray &data)
{
    // Bitwise form of the CRC-32 that PNG uses: all ones at the start, inverted at the end.
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        // Without the cast a byte from 0x80 up could be sign-extended and flip the upper 24 bits
        // as well.
        crc ^= quint8(c);
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray length(4, '\0');
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray crc(4, '\0');
    // The checksum covers type and data, while the length before them counts the data alone.
    qToBigEndian(crc32(type + data), crc.data());
    return length + type + data + crc;
}

// A PNG whose header declares width x height and whose pixels never come.
QByteArray hostilePng(quint32 width, quint32 height)
{
    // Compression, filter and interlace keep their zero. The chunk checksums are right, so a
    // reader gets as far as the declared size instead of stopping at a damaged chunk.
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", {});
}

struct SvgRow
{
    const char *label;
    QByteArray bytes;
    const char *name;
    int maxPixelSize;
    std::optional<QSize> expected;
};

class SvgThumbnailTest : public ::testing::TestWithParam<SvgRow>
{
};

TEST_P(SvgThumbnailTest, RendersAtTheRequestedSize)
{
    const QImage image = engine::thumbnail(write(QString::fromLatin1(GetParam().name), GetParam().bytes), GetParam().maxPixelSize);
    if (!GetParam().expected) {
        EXPECT_TRUE(image.isNull());
        return;
    }
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), *GetParam().expected);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::blue));
}

// The longer side takes the requested size, held between 1 and 4096: 300 x 150 at 140 gives 140 x
// 70, and at 10000 it gives 4096 x 2048. At 0 the longer side becomes 1, and the shorter one, half
// a pixel by proportion, is 1 as well. 8 MiB is the last accepted file size; one byte more is
// refused.
INSTANTIATE_TEST_SUITE_P(Rows, SvgThumbnailTest,
    ::testing::Values(SvgRow { "half_as_high", svgDocument(300, 150), "a.svg", 140, QSize(140, 70) },
        SvgRow { "zero_gives_one_pixel", svgDocument(300, 150), "a.svg", 0, QSize(1, 1) },
        SvgRow { "capped_at_4096", svgDocument(300, 150), "a.svg", 10000, QSize(4096, 2048) },
        SvgRow { "enlarged_to_size", svgDocument(30, 60), "a.svg", 90, QSize(45, 90) },
        SvgRow { "upper_case_extension", svgDocument(300, 150), "picture.SVG", 140, QSize(140, 70) },
        SvgRow { "exactly_8_mib", paddedSvg(8 * 1024 * 1024), "big.svg", 50, QSize(50, 25) },
        SvgRow { "over_8_mib", paddedSvg(8 * 1024 * 1024 + 1), "big.svg", 50, std::nullopt },
        SvgRow { "bitmap_named_svg", test::encodedBytes(test::solidImage(8, 8, Qt::red), "PNG"), "fake.svg", 50, std::nullopt },
        SvgRow { "empty_file", QByteArray(), "empty.svg", 50, std::nullopt },
        SvgRow { "no_size", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "nosize.svg", 50, std::nullopt }),
    [](const auto &info) { return std::string(info.param.label); });

TEST(VectorRepresentation, AcceptsOnlySizedSvgDocuments)
{
    EXPECT_TRUE(engine::vectorRepresentation(svgDocument(10, 20)));
    EXPECT_FALSE(engine::vectorRepresentation(test::encodedBytes(test::solidImage(8, 8, Qt::red), "PNG")));
    EXPECT_FALSE(engine::vectorRepresentation("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"5\"/>"));
    EXPECT_FALSE(engine::vectorRepresentation(paddedSvg(8 * 1024 * 1024 + 1)));
}

TEST(Thumbnail, UnreadableSvgGivesNoImage)
{
    const QUrl url = write(QStringLiteral("locked.svg"), svgDocument(10, 10));
    // Root could read the file whatever its permissions, so the check runs without privileges and
    // reports through the returned status.
    const int status = test::runUnprivileged([&] {
        QFile::setPermissions(url.toLocalFile(), QFileDevice::Permissions());
        return engine::thumbnail(url, 10).isNull() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

QUrl orientedJpeg(int orientation)
{
    QImage image = test::solidImage(400, 200, Qt::white, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixelColor(x, y, Qt::red);
    const QUrl url = write(QStringLiteral("photo.jpg"), test::encodedBytes(image, "JPEG", 95));
    int status = -1;
    // exiv2 changes the tag alone; the pixels stay stored as 400 x 200 with the red square at the
    // top left.
    test::runTool(
        QStringLiteral("exiv2"), { QStringLiteral("-M"), QStringLiteral("set Exif.Image.Orientation Short %1").arg(orientation), url.toLocalFile() }, &status);
    EXPECT_EQ(status, 0) << "exiv2 could not tag the fixture";
    return url;
}

TEST(Thumbnail, TurnsAQuarterTurnPhotoUpright)
{
    // The photo is shown as 200 x 400 and shrunk by four, so the red 40-pixel square covers x 40
    // to 49 and y 0 to 9. The wide colour limits below allow for JPEG loss and smoothing.
    const QImage image = engine::thumbnail(orientedJpeg(6), 100);
    ASSERT_EQ(image.size(), QSize(50, 100));
    // Orientation 6 shows the stored top-left corner at the top right.
    EXPECT_GT(image.pixelColor(45, 3).red(), 200);
    EXPECT_LT(image.pixelColor(45, 3).green(), 80);
    EXPECT_GT(image.pixelColor(3, 3).green(), 200);
}

TEST(Thumbnail, NeverEnlargesARasterImage)
{
    const QImage image = engine::thumbnail(orientedJpeg(1), 2048);
    EXPECT_EQ(image.size(), QSize(400, 200));
}

TEST(Thumbnail, DecodesImagesOverQtsDefaultAllocationLimit)
{
    // 10,000 x 4,000 RGBA is 160 MB decoded, over the default limit of 128 MB.
    const QImage big = test::solidImage(10000, 4000, Qt::green, QImage::Format_ARGB32);
    const QImage image = engine::thumbnail(write(QStringLiteral("big.png"), test::encodedBytes(big, "PNG", 0)), 500);
    ASSERT_EQ(image.size(), QSize(500, 200));
}

TEST(Thumbnail, HostileHeaderGivesNoImage)
{
    // At four bytes a pixel the claimed size would take 40 GB.
    EXPECT_TRUE(engine::thumbnail(write(QStringLiteral("huge.png"), hostilePng(100000, 100000)), 2048).isNull());
}

// A small JPEG whose frame header claims width x height; the scans stay those of the small one.
QByteArray jpegClaiming(quint16 width, quint16 height)
{
    QByteArray bytes = test::encodedBytes(test::solidImage(64, 64, Qt::gray, QImage::Format_RGB32), "JPEG");
    // Starts after the two-byte start marker and hops from segment to segment. The bound keeps the
    // last byte written, i + 8, inside the data.
    for (qsizetype i = 2; i + 9 < bytes.size();) {
        const quint8 marker = quint8(bytes[i + 1]);
        const quint16 length = qFromBigEndian<quint16>(bytes.constData() + i + 2);
        if (marker == 0xc0 || marker == 0xc2) {
            // After marker and length, two bytes each, comes one byte of precision, so the height
            // stands at offset 5 and the width at 7.
            qToBigEndian(height, bytes.data() + i + 5);
            qToBigEndian(width, bytes.data() + i + 7);
            return bytes;
        }
        // The length counts its own two bytes but not the two of the marker.
        i += 2 + length;
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

TEST(Thumbnail, JpegPastTheBoundStillShrinksWhileDecoding)
{
    // 17,000 x 16,000 is 1.09 GB decoded, over the bound; at an eighth it is 17 MB.
    const QImage image = engine::thumbnail(write(QStringLiteral("huge.jpg"), jpegClaiming(17000, 16000)), 2048);
    // An eighth is 2125 x 2000, which scales to 2048 x 1927.5. Only the size is checked, because
    // the scans hold data for just 64 x 64 pixels.
    EXPECT_EQ(image.width(), 2048);
    EXPECT_NEAR(image.height(), 1928, 1);
}

TEST(Thumbnail, MissingFileGivesNothing)
{
    const QUrl missing = QUrl::fromLocalFile(test::makeTempDir() + QStringLiteral("/none.jpg"));
    EXPECT_TRUE(engine::thumbnail(missing, 100).isNull());
    EXPECT_FALSE(engine::isAnimatedImage(missing));
    EXPECT_TRUE(engine::thumbnail(QUrl(), 100).isNull());
}

TEST(Thumbnail, StopTokenGivesNoImage)
{
    std::stop_source source;
    source.request_stop();
    EXPECT_TRUE(engine::thumbnail(orientedJpeg(1), 100, source.get_token()).isNull());
}

QUrl magickGif(const QStringList &frames)
{
    const QString path = test::makeTempDir() + QStringLiteral("/anim.gif");
    // Each xc: argument becomes a one-colour canvas of the size set before it, and several of them
    // written to one GIF become its frames.
    QStringList arguments { QStringLiteral("-size"), QStringLiteral("16x8") };
    for (const QString &frame : frames)
        arguments << QStringLiteral("xc:") + frame;
    int status = -1;
    test::runTool(QStringLiteral("convert"), arguments << path, &status);
    EXPECT_EQ(status, 0);
    return QUrl::fromLocalFile(path);
}

TEST(IsAnimatedImage, CountsFrames)
{
    EXPECT_FALSE(engine::isAnimatedImage(magickGif({ QStringLiteral("red") })));
    const QUrl twoFrames = magickGif({ QStringLiteral("red"), QStringLiteral("blue") });
    EXPECT_TRUE(engine::isAnimatedImage(twoFrames));
    // The thumbnail of an animation is its first frame, here at its own size.
    const QImage first = engine::thumbnail(twoFrames, 100);
    ASSERT_EQ(first.size(), QSize(16, 8));
    EXPECT_EQ(first.pixelColor(2, 2), QColor(Qt::red));
}

TEST(Thumbnail, DecodesHeicThroughLibheif)
{
    QImage source = test::solidImage(320, 160, QColor(250, 20, 20), QImage::Format_RGB32);
    const std::optional<QByteArray> heic = platform::encodeHeic(source, 0.9, {});
    ASSERT_TRUE(heic);
    // Named .jpg on purpose: the content decides.
    const QUrl url = write(QStringLiteral("photo.jpg"), *heic);
    const QImage image = engine::thumbnail(url, 80);
    ASSERT_EQ(image.size(), QSize(80, 40));
    EXPECT_NEAR(image.pixelColor(40, 20).red(), 250, 12);
    EXPECT_FALSE(engine::isAnimatedImage(url));
}

// libheif hands the encoded file to this callback; target is the pointer given to
// heif_context_write, here the QByteArray. The error text is a literal, so it outlives the call.
heif_error appendBytes(heif_context *, const void *data, size_t size, void *target)
{
    static_cast<QByteArray *>(target)->append(static_cast<const char *>(data), qsizetype(size));
    return heif_error { heif_error_Ok, heif_suberror_Unspecified, "" };
}

// A HEIF file holding count top-level images of 32 x 16 pixels.
QByteArray heifOfImages(int count)
{
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    for (int i = 0; i < count; ++i) {
        heif_image *image = nullptr;
        heif_image_create(32, 16, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
        heif_image_add_plane(image, heif_channel_interleaved, 32, 16, 8);
        int stride = 0;
        uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        // Rows can be padded, so each is filled on its own: 32 pixels x 3 bytes = 96. The grey is
        // 40 for the first image and 140 for the second; from the fourth image on it would no
        // longer fit a byte.
        for (int y = 0; y < 16; ++y)
            std::fill(plane + y * stride, plane + y * stride + 96, uint8_t(40 + 100 * i));
        heif_context_encode_image(context, image, encoder, nullptr, nullptr);
        heif_image_release(image);
    }
    heif_encoder_release(encoder);
    QByteArray bytes;
    heif_writer writer { 1, appendBytes };
    heif_context_write(context, &writer, &bytes);
    heif_context_free(context);
    return bytes;
}

TEST(IsAnimatedImage, CountsTopLevelHeifImages)
{
    EXPECT_FALSE(engine::isAnimatedImage(write(QStringLiteral("one.heic"), heifOfImages(1))));
    const QUrl two = write(QStringLiteral("two.heic"), heifOfImages(2));
    // A second top-level image is enough to count as animated.
    EXPECT_TRUE(engine::isAnimatedImage(two));
    EXPECT_EQ(engine::thumbnail(two, 100).size(), QSize(32, 16));
}

} // namespace
