// The FFmpeg layer under the media readers: scaling into images.
#include "core/media/ffmpegmedia_p.h"
#include "core/media/mediaanalysis_p.h"

#include "tests/support/testsupport.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

using namespace tolvane;
using namespace tolvane::mediaio;

namespace {

constexpr unsigned char canary = 0xA5;
constexpr size_t canaryBytes = 256;

// A frame of the format at the size whose planes hold one value each.
FramePtr flatFrame(AVPixelFormat format, int width, int height, uint8_t luma, uint8_t alpha)
{
    FramePtr frame(av_frame_alloc());
    frame->format = format;
    frame->width = width;
    frame->height = height;
    EXPECT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    for (int plane = 0; plane < 4 && frame->data[plane]; ++plane) {
        const int rows = plane == 0 || plane == 3 ? height : (height + 1) / 2;
        std::memset(frame->data[plane], plane == 0 ? luma : plane == 3 ? alpha : 128, size_t(frame->linesize[plane]) * size_t(rows));
    }
    return frame;
}

TEST(ScaleFrame, WritesOnlyTheImageRowsAtAnyWidth)
{
    // An image over rows packed without padding, a canary behind the last one.
    for (const int width : { 1, 2, 3, 8, 24, 30, 33, 4097 }) {
        for (const AVPixelFormat format : { AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVA420P }) {
            for (const QSize size : { QSize(width, 16), QSize(std::max(1, width / 2), 8) }) {
                SCOPED_TRACE(testing::Message() << width << " px, format " << format << ", to " << size.width() << "x" << size.height());
                const FramePtr frame = flatFrame(format, width, 16, 180, 255);
                const bool opaque = format == AV_PIX_FMT_YUV420P;
                const size_t imageBytes = size_t(size.width()) * 4 * size_t(size.height());
                std::vector<unsigned char> bytes(imageBytes + canaryBytes, canary);
                QImage image(bytes.data(), size.width(), size.height(), size.width() * 4,
                             opaque ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888);
                scaleFrame(frame.get(), image);
                ASSERT_EQ(image.constBits(), bytes.data()) << "the image must stay over its buffer";
                size_t touched = 0;
                for (size_t i = imageBytes; i < bytes.size(); ++i)
                    touched += bytes[i] != canary;
                EXPECT_EQ(touched, 0u) << "bytes written past the image";
                // Luma 180 is grey 191 in full range; every row came across.
                for (const QPoint at : { QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1) }) {
                    const QRgb pixel = image.pixel(at);
                    EXPECT_NEAR(qRed(pixel), 191, 3);
                    EXPECT_NEAR(qBlue(pixel), 191, 3);
                    EXPECT_EQ(qAlpha(pixel), 255);
                }
            }
        }
    }
}

} // namespace
