// The FFmpeg layer under the media readers: scaling into images, the opener's
// ownership of the container, and time arithmetic on hostile timestamps.
#include "core/media/ffmpegmedia_p.h"
#include "core/media/mediaanalysis_p.h"

#include "core/base/cancellationerror.h"
#include "tests/core/media/mediafixtures.h"

#include <QBuffer>
#include <QFile>

#include <cmath>
#include <cstdint>
#include <vector>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count; its header does not come with every compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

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

// A buffer that asks its reader to stop once it has handed out its first bytes.
class StoppingBuffer : public QBuffer
{
public:
    StoppingBuffer(const QByteArray &bytes, std::stop_source stop)
        : m_stop(std::move(stop))
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        const qint64 count = QBuffer::readData(data, size);
        m_stop.request_stop();
        return count;
    }

private:
    std::stop_source m_stop;
};

size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST(MediaInput, ACancelDuringTheOpenFreesTheContainer)
{
    // Small enough that the first read holds the whole header: the open succeeds, then the cancel counts.
    const QString path = test::makeMedia(QStringLiteral("a.mp4"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                    QStringLiteral("sine=duration=0.5"), QStringLiteral("-c:a"), QStringLiteral("aac") });
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_LT(bytes.size(), 60000);
    const auto openCancelled = [&] {
        std::stop_source stop;
        EXPECT_THROW(MediaInput(std::make_unique<StoppingBuffer>(bytes, stop), stop.get_token()), CancellationError);
    };
    openCancelled();
    const size_t before = heapInUse();
    constexpr int opens = 40;
    for (int i = 0; i < opens; ++i)
        openCancelled();
    const size_t after = heapInUse();
    // A container left behind is about 7 kB; the allocator's own bookkeeping moves by about 1 kB an open.
    EXPECT_LT(after > before ? after - before : 0, size_t(opens) * 4096) << "each cancelled open left its container";
}

TEST(MediaTimestamps, DifferencesBeyondSixtyFourBitsStayInOrder)
{
    const AVRational milliseconds { 1, 1000 };
    EXPECT_EQ(secondsBetween(0, 300, milliseconds), 0.3);
    EXPECT_EQ(secondsBetween(1000, 1300, milliseconds), 0.3);
    EXPECT_EQ(secondsBetween(AV_NOPTS_VALUE, AV_NOPTS_VALUE, milliseconds), 0.0);
    const struct {
        int64_t start;
        int64_t timestamp;
        double seconds;
    } rows[] = {
        { 1000, INT64_MIN, double(INT64_MIN) / 1000 - 1 },
        { 1, INT64_MIN, double(INT64_MIN) / 1000 },
        { -1000, INT64_MAX, double(INT64_MAX) / 1000 + 1 },
        { INT64_MAX, INT64_MIN, -2 * double(INT64_MAX) / 1000 },
        { INT64_MIN, INT64_MAX, 2 * double(INT64_MAX) / 1000 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.timestamp << " from " << row.start);
        const double seconds = secondsBetween(row.start, row.timestamp, milliseconds);
        EXPECT_TRUE(std::isfinite(seconds));
        EXPECT_NEAR(seconds, row.seconds, std::abs(row.seconds) * 1e-12);
    }
}

} // namespace
