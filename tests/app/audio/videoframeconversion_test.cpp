// The player's frames in every pixel format it hands out, made by ffmpeg from
// one picture, converted by our own code and compared with ffmpeg's RGB of the
// same bytes.
#include "app/audio/videoframeconversion.h"
#include "app/audio/videoframelatch.h"
#include "app/audio/videoframeview.h"

#include "tests/app/audio/videoframetestsupport.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tolvane {
namespace {

constexpr int width = 64;
constexpr int height = 48;

// One plane of the raw layout: bytes of a row and rows, for a 64 by 48 picture.
struct Plane
{
    int rowBytes;
    int rows;
};

struct Format
{
    const char *name; // ffmpeg's
    QVideoFrameFormat::PixelFormat qt;
    std::vector<Plane> planes;
};

void PrintTo(const Format &format, std::ostream *out)
{
    *out << format.name;
}

QByteArray ffmpegBytes(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin") } + arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

// ffmpeg's first testsrc2 picture in the pixel format, and that picture as RGB.
QByteArray rawPicture(const char *format)
{
    return ffmpegBytes({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("testsrc2=size=%1x%2:rate=1").arg(width).arg(height), QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-pix_fmt"),
        QString::fromLatin1(format), QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-") });
}

QByteArray ffmpegRgb(const char *format, const QByteArray &raw)
{
    const QString path = test::makeTempDir() + QStringLiteral("/picture.raw");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(raw);
    file.close();
    return ffmpegBytes({ QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QString::fromLatin1(format), QStringLiteral("-s"),
        QStringLiteral("%1x%2").arg(width).arg(height), QStringLiteral("-i"), path, QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-f"),
        QStringLiteral("rawvideo"), QStringLiteral("-") });
}

// A frame of the Qt format holding the raw planes row by row.
QVideoFrame frameOf(const Format &format, const QByteArray &raw)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(width, height), format.qt));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    qsizetype offset = 0;
    for (int plane = 0; plane < int(format.planes.size()); ++plane) {
        const Plane &layout = format.planes[size_t(plane)];
        for (int row = 0; row < layout.rows; ++row) {
            std::memcpy(frame.bits(plane) + qsizetype(row) * frame.bytesPerLine(plane), raw.constData() + offset, size_t(layout.rowBytes));
            offset += layout.rowBytes;
        }
    }
    frame.unmap();
    return offset == raw.size() ? frame : QVideoFrame();
}

double meanDifference(const QImage &image, const QByteArray &rgb)
{
    if (rgb.size() != qsizetype(image.width()) * image.height() * 3)
        return 255;
    double total = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const auto *theirs = reinterpret_cast<const uchar *>(rgb.constData()) + (qsizetype(y) * image.width() + x) * 3;
            total += std::abs(qRed(pixel) - theirs[0]) + std::abs(qGreen(pixel) - theirs[1]) + std::abs(qBlue(pixel) - theirs[2]);
        }
    }
    return total / (double(image.width()) * image.height() * 3);
}

// Qt lays out its own frames of YUV422P and YUV420P10 too small (the fault
// its conversion has); the player's frames of them, laid out by FFmpeg, are
// converted in the media sweep.
using F = QVideoFrameFormat;
const std::vector<Format> formats {
    { "yuv420p", F::Format_YUV420P, { { 64, 48 }, { 32, 24 }, { 32, 24 } } },
    { "p010le", F::Format_P010, { { 128, 48 }, { 128, 24 } } },
    { "p016le", F::Format_P016, { { 128, 48 }, { 128, 24 } } },
    { "nv12", F::Format_NV12, { { 64, 48 }, { 64, 24 } } },
    { "nv21", F::Format_NV21, { { 64, 48 }, { 64, 24 } } },
    { "yuyv422", F::Format_YUYV, { { 128, 48 } } },
    { "uyvy422", F::Format_UYVY, { { 128, 48 } } },
    { "gray", F::Format_Y8, { { 64, 48 } } },
    { "gray16le", F::Format_Y16, { { 128, 48 } } },
    { "rgba", F::Format_RGBA8888, { { 256, 48 } } },
    { "bgra", F::Format_BGRA8888, { { 256, 48 } } },
    { "argb", F::Format_ARGB8888, { { 256, 48 } } },
    { "abgr", F::Format_ABGR8888, { { 256, 48 } } },
    { "rgb0", F::Format_RGBX8888, { { 256, 48 } } },
    { "bgr0", F::Format_BGRX8888, { { 256, 48 } } },
    { "0rgb", F::Format_XRGB8888, { { 256, 48 } } },
    { "0bgr", F::Format_XBGR8888, { { 256, 48 } } },
};

class VideoFrameConversionFormats : public ::testing::TestWithParam<Format>
{
};

TEST_P(VideoFrameConversionFormats, GivesFFmpegsPictureOfTheSameBytes)
{
    const Format &format = GetParam();
    const QByteArray raw = rawPicture(format.name);
    const QVideoFrame frame = frameOf(format, raw);
    ASSERT_TRUE(frame.isValid()) << "the raw picture fills the frame's planes";
    ASSERT_TRUE(VideoFrameConversion::canConvert(format.qt));
    VideoFrameConversion conversion;
    const QImage image = conversion.convert(frame, {});
    ASSERT_EQ(image.size(), QSize(width, height));
    // Chroma is interpolated a little differently; a wrong plane or order is off by tens.
    EXPECT_LT(meanDifference(image, ffmpegRgb(format.name, raw)), 6);
}

INSTANTIATE_TEST_SUITE_P(
    PixelFormats, VideoFrameConversionFormats, ::testing::ValuesIn(formats), [](const auto &info) { return std::string(info.param.name); });

// Qt's V-before-U order of YV12 against ffmpeg's U-before-V of the same picture.
TEST(VideoFrameConversion, ReadsYV12WithItsChromaPlanesSwapped)
{
    const QByteArray raw = rawPicture("yuv420p");
    const qsizetype luma = width * height;
    const qsizetype chroma = luma / 4;
    const QByteArray swapped = raw.left(luma) + raw.mid(luma + chroma, chroma) + raw.mid(luma, chroma);
    const QVideoFrame frame = frameOf({ "yv12", F::Format_YV12, { { 64, 48 }, { 32, 24 }, { 32, 24 } } }, swapped);
    VideoFrameConversion conversion;
    EXPECT_LT(meanDifference(conversion.convert(frame, {}), ffmpegRgb("yuv420p", raw)), 6);
}

TEST(VideoFrameConversion, FitsIntoTheBoxAtTheDisplayAspectTurnedUpright)
{
    const struct
    {
        const char *name;
        VideoFramePlacement placement;
        QSize size;
    } rows[] = {
        { "no box keeps the frame's size", {}, QSize(64, 48) },
        { "a larger box never enlarges", { QSize(640, 480) }, QSize(64, 48) },
        { "a smaller box scales down", { QSize(32, 32) }, QSize(32, 24) },
        { "wide pixels stretch the width", { QSize(), 4.0 / 3 }, QSize(85, 48) },
        { "narrow pixels stretch the height", { QSize(), 0.5 }, QSize(64, 96) },
        { "a quarter turn swaps the sides", { QSize(), 1, 90 }, QSize(48, 64) },
        { "the box holds the turned picture", { QSize(24, 32), 1, 270 }, QSize(24, 32) },
        { "a half turn keeps them", { QSize(), 1, 180 }, QSize(64, 48) },
    };
    const QVideoFrame frame = frameOf(formats[0], rawPicture("yuv420p"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        VideoFrameConversion conversion;
        EXPECT_EQ(conversion.convert(frame, row.placement).size(), row.size);
    }
}

TEST(VideoFrameConversion, TurnsClockwiseByTheRotation)
{
    // Left half red, right half blue, as RGBA.
    QVideoFrame frame(QVideoFrameFormat(QSize(4, 2), F::Format_RGBA8888));
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uchar *pixel = frame.bits(0) + y * frame.bytesPerLine(0) + x * 4;
            pixel[0] = x < 2 ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = x < 2 ? 0 : 255;
            pixel[3] = 255;
        }
    frame.unmap();
    VideoFrameConversion conversion;
    const QImage quarter = conversion.convert(frame, { QSize(), 1, 90 });
    ASSERT_EQ(quarter.size(), QSize(2, 4));
    EXPECT_EQ(QColor(quarter.pixel(0, 0)), QColor(Qt::red)) << "the left side goes to the top";
    EXPECT_EQ(QColor(quarter.pixel(0, 3)), QColor(Qt::blue));
    const QImage back = conversion.convert(frame, { QSize(), 1, 270 });
    EXPECT_EQ(QColor(back.pixel(0, 0)), QColor(Qt::blue)) << "the right side goes to the top";
    const QImage half = conversion.convert(frame, { QSize(), 1, 180 });
    EXPECT_EQ(QColor(half.pixel(0, 0)), QColor(Qt::blue));
    EXPECT_EQ(QColor(half.pixel(3, 1)), QColor(Qt::red));
}

TEST(VideoFrameConversion, ReusesAnImageNobodyHoldsAndNeverOneThatIsShown)
{
    const QVideoFrame frame = frameOf(formats[0], rawPicture("yuv420p"));
    VideoFrameConversion conversion;
    const QImage shown = conversion.convert(frame, {});
    QImage next = conversion.convert(frame, {});
    EXPECT_NE(shown.constBits(), next.constBits()) << "the shown picture is never written over";
    const uchar *freed = next.constBits();
    next = QImage();
    const QImage again = conversion.convert(frame, {});
    EXPECT_EQ(again.constBits(), freed) << "a picture let go is written again";
    EXPECT_NE(again.constBits(), shown.constBits());
}

TEST(VideoFrameConversion, RefusesFramesWithoutPixelsInMemory)
{
    for (const auto format : { F::Format_Jpeg, F::Format_SamplerExternalOES, F::Format_SamplerRect, F::Format_IMC1, F::Format_AYUV, F::Format_Invalid }) {
        SCOPED_TRACE(int(format));
        EXPECT_FALSE(VideoFrameConversion::canConvert(format));
    }
    VideoFrameConversion conversion;
    EXPECT_TRUE(conversion.convert(QVideoFrame(QVideoFrameFormat(QSize(8, 8), F::Format_IMC1)), {}).isNull());
    EXPECT_TRUE(conversion.convert(QVideoFrame(), {}).isNull());
}

// The latch converts each frame once, off the thread that delivers it, and a
// frame it cannot convert shows as a failure, not as a black picture.
TEST(VideoFrameLatchTest, ConvertsEachPictureOnceAndShowsAFailure)
{
    VideoFrameView view;
    view.resize(200, 100);
    view.show();
    QVideoSink *sink = view.videoSink();
    const QVideoFrame red = test::solidFrame(QSize(400, 400), qRgb(255, 0, 0));
    sink->setVideoFrame(red);
    ASSERT_TRUE(test::waitUntil([&] { return !view.currentImage().isNull(); }));
    EXPECT_EQ(view.currentImage().size(), QSize(100, 100)) << "converted at the size it is shown";
    EXPECT_EQ(QColor(view.currentImage().pixel(5, 5)), QColor(Qt::red));
    const quint64 before = view.latch().conversions();
    sink->setVideoFrame(red);
    sink->setVideoFrame(red);
    sink->setVideoFrame(test::solidFrame(QSize(40, 40), qRgb(0, 0, 255)));
    ASSERT_TRUE(test::waitUntil([&] { return view.currentImage().size() == QSize(40, 40); }));
    EXPECT_EQ(view.latch().conversions() - before, 1u) << "a frame delivered again is not converted again";
    view.resize(100, 50);
    ASSERT_TRUE(test::waitUntil([&] { return view.currentImage().size() == QSize(40, 40); }));
    const QVideoFrame large = test::solidFrame(QSize(400, 400), qRgb(0, 0, 255));
    sink->setVideoFrame(large);
    ASSERT_TRUE(test::waitUntil([&] { return view.currentImage().size() == QSize(50, 50); }));
    view.resize(200, 100);
    EXPECT_TRUE(test::waitUntil([&] { return view.currentImage().size() == QSize(100, 100); })) << "a larger place converts the frame shown again";
    EXPECT_FALSE(view.hasFailedFrame());

    sink->setVideoFrame(QVideoFrame(QVideoFrameFormat(QSize(40, 40), F::Format_IMC1)));
    ASSERT_TRUE(test::waitUntil([&] { return view.hasFailedFrame(); }));
    const QImage shot = view.grab().toImage();
    bool lettered = false;
    for (int y = 0; y < shot.height() && !lettered; ++y)
        for (int x = 0; x < shot.width() && !lettered; ++x)
            lettered = qGray(shot.pixel(x, y)) > 128;
    EXPECT_TRUE(lettered) << "the failure is written on the picture";
    sink->setVideoFrame(test::solidFrame(QSize(40, 40), qRgb(0, 255, 0)));
    ASSERT_TRUE(test::waitUntil([&] { return !view.hasFailedFrame(); }));
}

} // namespace
} // namespace tolvane
