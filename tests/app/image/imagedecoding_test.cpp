/*
 * Checks how picture files become bitmaps: upright pixels for turned photos, the first frame of an
 * animation, an SVG at its own size, an error for damaged files and a smaller preview for large
 * JPEGs. Each test writes its bytes to a temporary file and passes the path to the decoder, then
 * looks at the size and a few telling pixels. Cases that differ only in their data are rows of a
 * table, run through one parameterised test each. The test without libheif needs a process of its
 * own, as a library's search path is read when a process starts.
 */
#include "app/image/imagedecoding.h"

#include "tests/app/image/imagetestfiles.h"

#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace tolvane {
namespace {

class ImageDecodingTest : public ::testing::Test
{
protected:
    // Writes the bytes as they are and returns the path, so a name may carry an ending that does
    // not fit its content.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir + QLatin1Char('/') + name;
        test::writeFile(path, bytes);
        return path;
    }

    QString m_dir = test::makeTempDir();
};

struct OrientationRow
{
    const char *label;
    int orientation;
    // The colour that must end up in the top-left corner once upright.
    QRgb topLeft;
};

class ImageDecodingOrientation : public ImageDecodingTest, public ::testing::WithParamInterface<OrientationRow>
{
};

// JPEG is lossy, so each channel may be off by up to 39. The quadrant colours differ by 255 in at
// least one channel and cannot be mixed up.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
}

TEST_P(ImageDecodingOrientation, GivesTheUprightPixelsAndSize)
{
    const OrientationRow &row = GetParam();
    // The picture is twice as wide as high, so that a quarter turn shows in the size as well as in
    // the colours.
    const QString path = write(QStringLiteral("photo.jpg"), test::orientedJpeg(test::quadrantImage(64, 32), row.orientation));
    // The fixture really carries the orientation.
    ASSERT_NE(QImageReader(path).transformation(), QImageIOHandler::TransformationNone);

    const DecodedImage decoded = decodeImageFile(path);
    ASSERT_TRUE(decoded.bitmap);
    // Orientation 3 is a half turn and keeps 64 × 32, while 6 and 8 are quarter turns and give 32
    // × 64.
    const bool turned = row.orientation != 3;
    EXPECT_EQ(decoded.bitmap->size(), turned ? QSize(32, 64) : QSize(64, 32));
    // Looks a little inside the corner, away from the edges. With orientation 6 the clockwise turn
    // brings the stored bottom-left quadrant, blue, to this place.
    EXPECT_TRUE(near(decoded.bitmap->pixel(2, 2), row.topLeft)) << std::hex << decoded.bitmap->pixel(2, 2);
    EXPECT_FALSE(decoded.isAnimated);
}

// Stored: red top-left, green top-right, blue bottom-left, white bottom-right.
const OrientationRow orientationRows[] = {
    { "upside_down", 3, qRgb(255, 255, 255) },
    { "turned_clockwise", 6, qRgb(0, 0, 255) },
    { "turned_anticlockwise", 8, qRgb(0, 255, 0) },
};

// The label becomes part of the test's name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Exif, ImageDecodingOrientation, ::testing::ValuesIn(orientationRows), [](const auto &info) { return std::string(info.param.label); });

TEST_F(ImageDecodingTest, AnAnimatedGifIsMarkedAndGivesItsFirstFrame)
{
    const DecodedImage decoded = decodeImageFile(write(QStringLiteral("spin.gif"), test::animatedGif()));
    ASSERT_TRUE(decoded.bitmap);
    EXPECT_TRUE(decoded.isAnimated);
    EXPECT_EQ(decoded.bitmap->size(), QSize(1, 1));
    // The first frame is the black one, so a later frame would show up here.
    EXPECT_EQ(qGray(decoded.bitmap->pixel(0, 0)), 0);
}

TEST_F(ImageDecodingTest, AnSvgDecodesAtItsOwnSize)
{
    const DecodedImage decoded = decodeImageFile(write(QStringLiteral("logo.svg"), test::svgBytes(120, 80)));
    ASSERT_TRUE(decoded.bitmap);
    EXPECT_EQ(decoded.bitmap->size(), QSize(120, 80));
    EXPECT_FALSE(decoded.isAnimated);
}

struct BrokenRow
{
    const char *label;
    QByteArray bytes;
};

class ImageDecodingBroken : public ImageDecodingTest, public ::testing::WithParamInterface<BrokenRow>
{
};

TEST_P(ImageDecodingBroken, ThrowsTheDecodeError)
{
    const QString path = write(QStringLiteral("broken.png"), GetParam().bytes);
    try {
        decodeImageFile(path);
        // Reached only when the decode returns normally. An exception of another type is not
        // caught here and fails the test too.
        FAIL() << "decoded";
    } catch (const ImageDecodeError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("error.image_decode_failed"));
    }
}

QByteArray truncatedPng()
{
    QImage noise(200, 200, QImage::Format_RGB32);
    // A varied pattern compresses badly, so the file is mostly pixel data and cutting it in half
    // leaves the header whole but the pixels incomplete.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 53) % 256));
    const QByteArray whole = test::pngBytes(noise);
    return whole.left(whole.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Files, ImageDecodingBroken,
    ::testing::Values(BrokenRow { "truncated_png", truncatedPng() }, BrokenRow { "header_bomb", test::pngHeaderBomb() },
        BrokenRow { "not_an_image", QByteArray("just some text\n") }, BrokenRow { "empty", QByteArray() }),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(ImageDecodingTest, APngPastQtsOwnAllocationLimitStillDecodes)
{
    // 6000 × 6000 at four bytes a pixel is 144 MB, above Qt's default 128 MB.
    QImage flat(6000, 6000, QImage::Format_RGB32);
    flat.fill(qRgb(10, 120, 200));
    const QString path = write(QStringLiteral("large.png"), test::pngBytes(flat));
    // Frees the 144 MB of the source before the decoder needs as much again.
    flat = QImage();
    const DecodedImage decoded = decodeImageFile(path);
    ASSERT_TRUE(decoded.bitmap);
    EXPECT_EQ(decoded.bitmap->size(), QSize(6000, 6000));
    // The last pixel shows that the picture was decoded to its end. PNG is lossless, so the colour
    // must match exactly.
    EXPECT_EQ(decoded.bitmap->pixel(5999, 5999), qRgb(10, 120, 200));
}

// In a fresh process whose loader finds a file that is no library in place of
// libheif: a HEIF picture fails naming it, not as a damaged file.
TEST_F(ImageDecodingTest, AHeifPictureWithoutLibheifSaysSo)
{
    // This style starts the test program anew for the child instead of only forking, so the loader
    // there reads the changed search path.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Kept so that the search path can be put back after the child has ended.
    const QByteArray searchPath = qgetenv("LD_LIBRARY_PATH");
    test::writeFile(m_dir + QLatin1String("/libheif.so.1"), "garbage\n");
    // The child's loader takes its search path from the environment it starts with.
    qputenv("LD_LIBRARY_PATH", QFile::encodeName(m_dir) + (searchPath.isEmpty() ? QByteArray() : ':' + searchPath));
    // The child reports through its exit code: 0 only if there is no bitmap and the failure has
    // the right key and names the library. The byte array gets its length, 24, explicitly because
    // it contains zero bytes that would end a plain string.
    EXPECT_EXIT(
        {
            const QString path = write(QStringLiteral("photo.heic"),
                QByteArray("\0\0\0\x18"
                           "ftypheic\0\0\0\0mif1heic",
                    24));
            const ImageDecodeOutcome outcome = decodeImageForViewer(path, {});
            std::fprintf(stderr, "%s\n", qPrintable(outcome.failure.value_or(QString())));
            std::exit(!outcome.decoded.bitmap && outcome.failure && outcome.failure->startsWith(QLatin1String("error.image_heif_unavailable"))
                        && outcome.failure->contains(QLatin1String("libheif.so.1"))
                    ? 0
                    : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Setting an empty value would leave the variable defined, so an empty one is removed
    // altogether.
    qputenv("LD_LIBRARY_PATH", searchPath);
    if (searchPath.isEmpty())
        qunsetenv("LD_LIBRARY_PATH");
}

TEST_F(ImageDecodingTest, AStopBeforeTheDecodeGivesNothing)
{
    std::stop_source stop;
    stop.request_stop();
    // A stop is no decode error: the result simply has no bitmap, and nothing is thrown.
    EXPECT_FALSE(decodeImageFile(write(QStringLiteral("a.png"), test::pngBytes(test::quadrantImage(8, 8))), stop.get_token()).bitmap);
}

struct PreviewRow
{
    const char *label;
    const char *format;
    int orientation;
    QSize bounds;
    // Empty: no preview.
    QSize expected;
};

class ImageDecodingPreview : public ImageDecodingTest, public ::testing::WithParamInterface<PreviewRow>
{
};

TEST_P(ImageDecodingPreview, ScalesLargeJpegsByAPowerOfTwoThatStillCoversTheScreen)
{
    const PreviewRow &row = GetParam();
    const QImage stored = test::quadrantImage(4000, 3000);
    // The orientation applies to JPEG rows only, and a PNG row ignores it. The neutral file name
    // below gives no hint of the format.
    const QByteArray bytes = QByteArray(row.format) == "jpeg" ? test::orientedJpeg(stored, row.orientation) : test::pngBytes(stored);
    const QImage preview = decodeScreenSizedPreview(write(QStringLiteral("big.img"), bytes), row.bounds);
    if (row.expected.isEmpty())
        EXPECT_TRUE(preview.isNull()) << preview.width() << "x" << preview.height();
    else
        EXPECT_EQ(preview.size(), row.expected);
    // Orientation 6 brings the stored bottom-left quadrant, blue, to the top left, so the preview
    // must be turned like the full picture.
    if (!preview.isNull() && row.orientation == 6) {
        EXPECT_TRUE(near(preview.pixel(4, 4), qRgb(0, 0, 255))) << "upright";
    }
}

// The stored 4000 × 3000 can shrink to 2000 × 1500, 1000 × 750 or 500 × 375, and the smallest that
// covers the bounds in both directions wins. For 1280 × 800 the quarter is too narrow, so the half
// is taken. For 3000 × 2000 even the half is too small, so there is no preview. With orientation 6
// the upright quarter is 750 × 1000 and covers 700 × 1000, which the unturned 1000 × 750 would
// not.
const PreviewRow previewRows[] = {
    { "quarter", "jpeg", 1, QSize(1000, 700), QSize(1000, 750) },
    { "eighth", "jpeg", 1, QSize(400, 300), QSize(500, 375) },
    { "half", "jpeg", 1, QSize(1280, 800), QSize(2000, 1500) },
    { "upright_size_decides", "jpeg", 6, QSize(700, 1000), QSize(750, 1000) },
    { "fits_the_screen", "jpeg", 1, QSize(4000, 3000), QSize() },
    { "no_power_of_two_covers", "jpeg", 1, QSize(3000, 2000), QSize() },
    { "not_a_jpeg", "png", 1, QSize(1000, 700), QSize() },
};

INSTANTIATE_TEST_SUITE_P(Sizes, ImageDecodingPreview, ::testing::ValuesIn(previewRows), [](const auto &info) { return std::string(info.param.label); });

} // namespace
} // namespace tolvane
