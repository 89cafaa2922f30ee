/*
 * Pictures are encoded to each export format, then read back with decoders and the command line
 * tools exiv2 and identify, to check size, pixels and metadata. The first tests use encodeSimple,
 * which leaves metadata and overlays out of play. The later ones start from taggedPhoto, a file on
 * disk whose tags must be carried over, corrected or dropped. The last test runs thumbnail,
 * renderComposite and encode in that order on several threads at once.
 */
#include "core/imaging/imageprocessingengine.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "platform/imageio/heifimage.h"
#include "tests/core/imaging/imagingtestsupport.h"
#include "tests/support/testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <future>

using namespace tolvane;
namespace engine = tolvane::ImageProcessingEngine;

namespace {

// HEIC bytes take a detour through a temporary file because their decoder reads from a path; the
// other formats are decoded from memory.
QImage decodeAny(const QByteArray &bytes, ImageExportFormat format)
{
    if (format != ImageExportFormat::heic)
        return test::decoded(bytes);
    const QString path = test::makeTempDir() + QStringLiteral("/out.heic");
    test::writeFile(path, bytes);
    return platform::decodeHeifPrimaryImage(path, 100000);
}

// Metadata is stripped, with no source file and no overlay blocks, so the output depends on the
// pixels, format, quality and scale alone.
QByteArray encodeSimple(const QImage &image, ImageExportFormat format, double quality = 0.9, double scale = 1.0)
{
    return engine::encode(image, format, quality, scale, true, std::nullopt, {});
}

struct ScaleRow
{
    const char *label;
    QSize input;
    double factor;
    QSize expected;
};

class EncodeScaleTest : public ::testing::TestWithParam<ScaleRow>
{
};

// Each row runs through every export format, as the scaling rule must not depend on the encoder.
TEST_P(EncodeScaleTest, ScalesOnlyStrictlyInsideTheRange)
{
    const ScaleRow &row = GetParam();
    for (const ImageExportFormat format : allImageExportFormats) {
        SCOPED_TRACE(toRaw(format).toStdString());
        const QImage image = test::solidImage(row.input.width(), row.input.height(), QColor(10, 200, 30));
        const QImage written = decodeAny(encodeSimple(image, format, 0.9, row.factor), format);
        EXPECT_EQ(written.size(), row.expected);
    }
}

// Scaling applies only for 0.05 < factor < 0.999, and both ends themselves give full size. Sizes
// round to nearest: 1001 x 0.5 = 500.5 becomes 501, and 10 x 0.0501 = 0.501 becomes 1. NaN fails
// every comparison and so counts as outside the range. The labels become test names, so they must
// be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, EncodeScaleTest,
    ::testing::Values(ScaleRow { "full_at_1", { 1001, 501 }, 1.0, { 1001, 501 } }, ScaleRow { "full_at_0_999", { 1001, 501 }, 0.999, { 1001, 501 } },
        ScaleRow { "half_rounds_up", { 1001, 501 }, 0.5, { 501, 251 } }, ScaleRow { "full_at_0_05", { 10, 10 }, 0.05, { 10, 10 } },
        ScaleRow { "at_least_one_pixel", { 10, 10 }, 0.0501, { 1, 1 } }, ScaleRow { "full_when_negative", { 20, 10 }, -0.5, { 20, 10 } },
        ScaleRow { "full_when_nan", { 20, 10 }, std::nan(""), { 20, 10 } }, ScaleRow { "never_enlarged", { 20, 10 }, 3.0, { 20, 10 } }),
    [](const auto &info) { return std::string(info.param.label); });

TEST(Encode, JpegFlattensTransparencyOntoWhite)
{
    QImage image = test::solidImage(40, 20, Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, y, Qt::black);
    // Flattening has to work both at full size and after scaling, where transparent pixels are
    // resampled too.
    for (const double scale : { 1.0, 0.5 }) {
        SCOPED_TRACE(scale);
        const QImage jpeg = test::decoded(encodeSimple(image, ImageExportFormat::jpeg, 1.0, scale));
        const int w = jpeg.width();
        // The samples sit at a quarter and three quarters of the width, away from the edge in the
        // middle where resampling and JPEG compression mix the halves.
        EXPECT_GT(jpeg.pixelColor(w * 3 / 4, jpeg.height() / 2).lightness(), 245);
        EXPECT_LT(jpeg.pixelColor(w / 4, jpeg.height() / 2).lightness(), 10);
        const QImage png = test::decoded(encodeSimple(image, ImageExportFormat::png, 1.0, scale));
        // The same picture as PNG keeps its transparency, so the white belongs to the JPEG path
        // only.
        EXPECT_EQ(png.pixelColor(png.width() * 3 / 4, png.height() / 2).alpha(), 0);
        EXPECT_EQ(png.pixelColor(png.width() / 4, png.height() / 2), QColor(Qt::black));
    }
}

TEST(Encode, QualityIsClampedAndIgnoredByLosslessFormats)
{
    const QImage image = test::halvesImage(64, 64);
    // Quality is held to 0.1 to 1.0, and NaN ends at the lower bound. Comparing whole byte arrays
    // works because equal settings give equal files.
    EXPECT_EQ(encodeSimple(image, ImageExportFormat::jpeg, 0.0), encodeSimple(image, ImageExportFormat::jpeg, 0.1));
    EXPECT_EQ(encodeSimple(image, ImageExportFormat::jpeg, 1.7), encodeSimple(image, ImageExportFormat::jpeg, 1.0));
    EXPECT_EQ(encodeSimple(image, ImageExportFormat::jpeg, std::nan("")), encodeSimple(image, ImageExportFormat::jpeg, 0.1));
    // Without this check, an encoder that ignored quality altogether would pass the equalities
    // above.
    EXPECT_NE(encodeSimple(image, ImageExportFormat::jpeg, 0.3), encodeSimple(image, ImageExportFormat::jpeg, 0.9));
    EXPECT_EQ(encodeSimple(image, ImageExportFormat::png, 0.1), encodeSimple(image, ImageExportFormat::png, 1.0));
    EXPECT_EQ(encodeSimple(image, ImageExportFormat::tiff, 0.1), encodeSimple(image, ImageExportFormat::tiff, 1.0));
}

TEST(Encode, PngAtFullSizeKeepsThePixels)
{
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.setPixel(x, y, qRgba(x * 30, y * 50, 90, 255));
    EXPECT_EQ(test::pixelDifference(test::decoded(encodeSimple(image, ImageExportFormat::png)), image), 0);
    EXPECT_EQ(test::pixelDifference(test::decoded(encodeSimple(image, ImageExportFormat::tiff)), image), 0);
}

TEST(Encode, OverlayIsBurntInBeforeScaling)
{
    const QImage image = test::solidImage(400, 200, Qt::blue);
    const OverlayTranslationBlock block(
        QUuid::createUuid(), QRectF(0.1, 0.1, 0.8, 0.8), QStringLiteral("a"), QStringLiteral("b"), OverlayRGBColor { 1, 1, 0 }, OverlayRGBColor { 0, 0, 0 }, 1);
    const QImage written = test::decoded(engine::encode(image, ImageExportFormat::png, 1, 0.5, true, std::nullopt, { block }));
    ASSERT_EQ(written.size(), QSize(200, 100));
    // The card covers (40, 20) to (360, 180) on the input, hence (20, 10) to (180, 90) at half
    // size. This point lies in its right part, clear of the text, and (5, 5) below lies outside
    // the card.
    EXPECT_EQ(written.pixelColor(170, 20), QColor(255, 255, 0));
    EXPECT_LT(written.pixelColor(30, 50).lightness(), 60) << "the translation, at the left of its card";
    EXPECT_EQ(written.pixelColor(5, 5), QColor(Qt::blue));
}

TEST(Encode, FailuresThrowTheirErrors)
{
    // The try block is used instead of EXPECT_THROW so that the error's code can be read.
    // ADD_FAILURE is reached only if nothing was thrown.
    try {
        encodeSimple(QImage(), ImageExportFormat::png);
        ADD_FAILURE() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileWriteUnknown);
    }
    std::stop_source stop;
    stop.request_stop();
    // The image is valid, so the exception can come only from the stop requested beforehand.
    EXPECT_THROW(engine::encode(test::solidImage(4, 4, Qt::red), ImageExportFormat::png, 1, 1, true, std::nullopt, {}, stop.get_token()), CancellationError);
}

// A JPEG photo of 600 x 400 stored sideways (orientation 6), with GPS, a
// camera make, a caption and an embedded thumbnail.
QString taggedPhoto()
{
    const QString dir = test::makeTempDir();
    const QString path = dir + QStringLiteral("/photo.jpg");
    test::writeFile(path, test::encodedBytes(test::halvesImage(600, 400), "JPEG", 90));
    // exiv2 -it looks for the thumbnail beside the photo under the name photo-thumb.jpg, so this
    // file name must match. Its plain red differs from the photo itself.
    test::writeFile(dir + QStringLiteral("/photo-thumb.jpg"), test::encodedBytes(test::solidImage(160, 120, Qt::red, QImage::Format_RGB32), "JPEG"));
    int status = -1;
    // Each -M introduces one modify command, and all of them are applied to the file in one run.
    test::runTool(QStringLiteral("exiv2"),
        { QStringLiteral("-M"), QStringLiteral("set Exif.Image.Orientation Short 6"), QStringLiteral("-M"),
            QStringLiteral("set Exif.Image.Make Ascii Brevix Camera"), QStringLiteral("-M"), QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef Ascii N"),
            QStringLiteral("-M"), QStringLiteral("set Exif.GPSInfo.GPSLatitude Rational 52/1 31/1 0/1"), QStringLiteral("-M"),
            QStringLiteral("set Exif.Photo.DateTimeOriginal Ascii 2024:05:06 07:08:09"), QStringLiteral("-M"),
            QStringLiteral("set Iptc.Application2.Caption String A caption"), path },
        &status);
    EXPECT_EQ(status, 0);
    test::runTool(QStringLiteral("exiv2"), { QStringLiteral("-it"), path }, &status);
    EXPECT_EQ(status, 0);
    // The later checks that exports have no thumbnail mean something only if the source has one.
    // EXPECT is used because ASSERT cannot appear in a function that returns a value.
    EXPECT_FALSE(test::exivValue(path, QStringLiteral("Exif.Thumbnail.JPEGInterchangeFormat")).isEmpty()) << "fixture has a thumbnail";
    return path;
}

class EncodeMetadataTest : public ::testing::TestWithParam<ImageExportFormat>
{
};

TEST_P(EncodeMetadataTest, CarriesDescriptiveMetadataOfAnUprightPicture)
{
    const ImageExportFormat format = GetParam();
    const QString source = taggedPhoto();
    // Loading applies orientation 6, so the 600 x 400 photo arrives as 400 x 600. The limit of
    // 10000 is larger than either side and shrinks nothing.
    const QImage upright = engine::thumbnail(QUrl::fromLocalFile(source), 10000);
    ASSERT_EQ(upright.size(), QSize(400, 600));
    // The upper left quarter is kept, 200 x 300, so dimension tags copied from the source would be
    // noticed.
    const QImage cropped = engine::crop(upright, QRectF(0, 0, 0.5, 0.5));
    const QByteArray bytes = engine::encode(cropped, format, 0.9, 1.0, false, QUrl::fromLocalFile(source), {});
    const QString out = test::makeTempDir() + QStringLiteral("/export.") + fileExtension(format);
    test::writeFile(out, bytes);

    // The pixels are already upright. Carrying over the source's 6 would make viewers turn the
    // picture a second time.
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Image.Orientation")), QStringLiteral("1"));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Photo.PixelXDimension")), QStringLiteral("200"));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Photo.PixelYDimension")), QStringLiteral("300"));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.GPSInfo.GPSLatitude")), QStringLiteral("52/1 31/1 0/1"));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Image.Make")), QStringLiteral("Brevix Camera"));
    EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Photo.DateTimeOriginal")), QStringLiteral("2024:05:06 07:08:09"));
    EXPECT_TRUE(test::exivValue(out, QStringLiteral("Exif.Thumbnail.JPEGInterchangeFormat")).isEmpty());
    EXPECT_TRUE(test::exivValue(out, QStringLiteral("Exif.Thumbnail.Compression")).isEmpty());
    // HEIF has no place for IPTC records.
    if (format != ImageExportFormat::heic) {
        EXPECT_EQ(test::exivValue(out, QStringLiteral("Iptc.Application2.Caption")), QStringLiteral("A caption"));
    }
    EXPECT_EQ(test::runTool(QStringLiteral("identify"), { QStringLiteral("-format"), QStringLiteral("%w %h"), out }), QStringLiteral("200 300"));
    // The bytes of the cropped-away part, the unedited thumbnail, are nowhere in the file.
    const QImage shown = engine::thumbnail(QUrl::fromLocalFile(out), 10000);
    // Reading back through thumbnail applies any orientation left in the file, so 200 x 300 also
    // shows that the picture is not turned again.
    EXPECT_EQ(shown.size(), QSize(200, 300));
}

TEST_P(EncodeMetadataTest, StripsOrSkipsMetadataWhenAsked)
{
    const ImageExportFormat format = GetParam();
    const QString source = taggedPhoto();
    const QImage image = engine::thumbnail(QUrl::fromLocalFile(source), 100);
    struct Row
    {
        const char *label;
        bool strip;
        std::optional<QUrl> url;
    };
    // Three ways to end up without metadata: asked to strip it, given no source, or given a source
    // path that does not exist. The last must still produce an image, as an exception would fail
    // the test.
    const Row rows[] = { { "stripped", true, QUrl::fromLocalFile(source) }, { "no_source", false, std::nullopt },
        { "missing_source", false, QUrl::fromLocalFile(source + QStringLiteral(".gone")) } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        const QString out = test::makeTempDir() + QStringLiteral("/export.") + fileExtension(format);
        test::writeFile(out, engine::encode(image, format, 0.9, 1.0, row.strip, row.url, {}));
        EXPECT_TRUE(test::exivValue(out, QStringLiteral("Exif.GPSInfo.GPSLatitude")).isEmpty());
        EXPECT_TRUE(test::exivValue(out, QStringLiteral("Exif.Image.Make")).isEmpty());
        EXPECT_TRUE(test::exivValue(out, QStringLiteral("Iptc.Application2.Caption")).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, EncodeMetadataTest, ::testing::ValuesIn(allImageExportFormats), [](const auto &info) { return toRaw(info.param).toStdString(); });

TEST(Encode, FromATiffSourceCopiesNoStructuralTags)
{
    // A 64 x 32 TIFF with a description; the export is 32 x 16.
    const QString dir = test::makeTempDir();
    const QString source = dir + QStringLiteral("/scan.tiff");
    test::writeFile(source, test::encodedBytes(test::halvesImage(64, 32).convertToFormat(QImage::Format_RGB32), "TIFF"));
    int status = -1;
    test::runTool(QStringLiteral("exiv2"), { QStringLiteral("-M"), QStringLiteral("set Exif.Image.Artist Ascii Someone"), source }, &status);
    ASSERT_EQ(status, 0);
    const QImage image = engine::thumbnail(QUrl::fromLocalFile(source), 1000);
    for (const ImageExportFormat format : { ImageExportFormat::tiff, ImageExportFormat::png, ImageExportFormat::jpeg }) {
        SCOPED_TRACE(toRaw(format).toStdString());
        const QString out = dir + QStringLiteral("/out.") + fileExtension(format);
        // Scaling by 0.5 makes the export 32 wide while the source is 64, so a copied ImageWidth
        // tag would show.
        test::writeFile(out, engine::encode(image, format, 0.9, 0.5, false, QUrl::fromLocalFile(source), {}));
        EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Image.Artist")), QStringLiteral("Someone"));
        EXPECT_EQ(test::runTool(QStringLiteral("identify"), { QStringLiteral("-format"), QStringLiteral("%w %h"), out }), QStringLiteral("32 16"));
        const QString width = test::exivValue(out, QStringLiteral("Exif.Image.ImageWidth"));
        EXPECT_TRUE(width.isEmpty() || width == QStringLiteral("32")) << width.toStdString();
        // Strip offsets say where a TIFF file's own pixel data lies, so they mean nothing in a PNG
        // or JPEG; a TIFF export has offsets of its own.
        EXPECT_TRUE(test::exivValue(out, QStringLiteral("Exif.Image.StripOffsets")).isEmpty() || format == ImageExportFormat::tiff);
    }
}

TEST(Encode, RunsOnSeveralWorkerThreadsAtOnce)
{
    const QString source = taggedPhoto();
    const QList<ImageAnnotationItem> annotations {
        ImageAnnotationItem(
            QUuid::createUuid(), ImageAnnotationKind::text, 1, 0, 0, 1, 2, { QPointF(0.1, 0.1) }, QStringLiteral("Label"), ImageMosaicStyle::pixelate),
        ImageAnnotationItem(
            QUuid::createUuid(), ImageAnnotationKind::mosaic, 0, 0, 0, 1, 20, { QPointF(0.5, 0.5), QPointF(0.9, 0.9) }, std::nullopt, ImageMosaicStyle::blur),
    };
    std::vector<std::future<QString>> runs;
    // JPEG appears twice so that two runs can be inside the same encoder together.
    for (const ImageExportFormat format : { ImageExportFormat::png, ImageExportFormat::jpeg, ImageExportFormat::tiff, ImageExportFormat::jpeg }) {
        // format is captured by value because the loop variable ends with its iteration. The
        // source and annotations are shared by reference and only read; they outlive the workers,
        // since runs is declared after them and the futures from std::async wait when destroyed.
        runs.push_back(std::async(std::launch::async, [&, format] {
            const QImage image = engine::thumbnail(QUrl::fromLocalFile(source), 300);
            const QImage composite = engine::renderComposite(image, annotations);
            const QByteArray bytes = engine::encode(composite, format, 0.8, 0.5, false, QUrl::fromLocalFile(source), {});
            const QString out = test::makeTempDir() + QStringLiteral("/threaded.") + fileExtension(format);
            test::writeFile(out, bytes);
            return out;
        }));
    }
    for (auto &run : runs) {
        // get() waits for the worker and rethrows here anything it threw.
        const QString out = run.get();
        EXPECT_EQ(test::exivValue(out, QStringLiteral("Exif.Photo.PixelXDimension")), QStringLiteral("100"));
        // The upright 400 x 600 photo is limited to 300 on its longer side, giving 200 x 300, and
        // the export scale of 0.5 makes that 100 x 150.
        EXPECT_EQ(QImage(out).size(), QSize(100, 150));
    }
}

} // namespace
