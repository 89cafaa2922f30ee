/*
 * Turns decoded video frames into 32-bit RGB images with libswscale, scaled down to fit a box,
 * stretched for non-square pixels and turned in quarter steps. convert looks up the frame's pixel
 * layout, maps its memory, scales it through a context kept between frames, and turns the result
 * as a last step. Both steps write into small pools of images, and a pooled image is used again
 * only once nobody outside holds a copy. The context and the pools have no lock, so calls to
 * convert on one object must not overlap.
 */
#include "app/audio/videoframeconversion.h"

#include "core/media/ffmpegondemand_p.h"

#include <QVideoFrame>

#include <algorithm>
#include <cmath>
#include <optional>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace tolvane {

namespace {

// FFmpeg's layout of a Qt pixel format; swapChroma for Qt's V-before-U plane order.
struct Layout
{
    AVPixelFormat format = AV_PIX_FMT_NONE;
    bool swapChroma = false;
    bool yuv = true; // takes a colour matrix and range
};

// Formats without a case give nullopt: canConvert then refuses them and convert returns a null
// image, so both follow from this one table.
std::optional<Layout> layoutOf(QVideoFrameFormat::PixelFormat format)
{
    using F = QVideoFrameFormat;
    switch (format) {
    case F::Format_ARGB8888:
    case F::Format_ARGB8888_Premultiplied:
        return Layout { AV_PIX_FMT_ARGB, false, false };
    case F::Format_XRGB8888:
        return Layout { AV_PIX_FMT_0RGB, false, false };
    case F::Format_BGRA8888:
    case F::Format_BGRA8888_Premultiplied:
        return Layout { AV_PIX_FMT_BGRA, false, false };
    case F::Format_BGRX8888:
        return Layout { AV_PIX_FMT_BGR0, false, false };
    case F::Format_ABGR8888:
        return Layout { AV_PIX_FMT_ABGR, false, false };
    case F::Format_XBGR8888:
        return Layout { AV_PIX_FMT_0BGR, false, false };
    case F::Format_RGBA8888:
        return Layout { AV_PIX_FMT_RGBA, false, false };
    case F::Format_RGBX8888:
        return Layout { AV_PIX_FMT_RGB0, false, false };
    case F::Format_YUV420P:
        return Layout { AV_PIX_FMT_YUV420P };
    case F::Format_YV12:
        return Layout { AV_PIX_FMT_YUV420P, true };
    case F::Format_YUV422P:
        return Layout { AV_PIX_FMT_YUV422P };
    case F::Format_YUV420P10:
        return Layout { AV_PIX_FMT_YUV420P10LE };
    case F::Format_UYVY:
        return Layout { AV_PIX_FMT_UYVY422 };
    case F::Format_YUYV:
        return Layout { AV_PIX_FMT_YUYV422 };
    case F::Format_NV12:
        return Layout { AV_PIX_FMT_NV12 };
    case F::Format_NV21:
        return Layout { AV_PIX_FMT_NV21 };
    case F::Format_P010:
        return Layout { AV_PIX_FMT_P010LE };
    case F::Format_P016:
        return Layout { AV_PIX_FMT_P016LE };
    case F::Format_Y8:
        return Layout { AV_PIX_FMT_GRAY8, false, false };
    case F::Format_Y16:
        return Layout { AV_PIX_FMT_GRAY16LE, false, false };
    default:
        return std::nullopt;
    }
}

int swsColorSpace(const QVideoFrameFormat &format)
{
    switch (format.colorSpace()) {
    case QVideoFrameFormat::ColorSpace_BT709:
        return SWS_CS_ITU709;
    case QVideoFrameFormat::ColorSpace_BT2020:
        return SWS_CS_BT2020;
    default:
        return SWS_CS_DEFAULT;
    }
}

// Rows of 64-byte multiples and a spare row: libswscale's vector code writes
// past the end of rows that are not padded so.
QImage paddedImage(QSize size)
{
    // Rounds the row up to the next multiple of 64 bytes: a width of 100 needs 400 bytes and gets
    // 448.
    const qsizetype stride = (qsizetype(size.width()) * 4 + 63) / 64 * 64;
    void *data = av_malloc(size_t(stride) * size_t(size.height() + 1));
    if (!data)
        return {};
    // The image owns the buffer through its cleanup function, which runs when the last copy goes,
    // so a returned picture may outlive the converter.
    return QImage(
        static_cast<uchar *>(data), size.width(), size.height(), stride, QImage::Format_RGB32, [](void *bits) { av_free(bits); }, data);
}

// Copies pixel by pixel, clockwise: at 90 the top left pixel lands top right, at 180 bottom right.
// Any other value is taken as 270, so the caller must filter rotations first. For 90 and 270, to
// must have the width and height of from exchanged, or the writes leave the image.
void turn(const QImage &from, QImage &to, int rotation)
{
    const int w = from.width();
    const int h = from.height();
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(from.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            int tx = x;
            int ty = y;
            if (rotation == 90) {
                tx = h - 1 - y;
                ty = x;
            } else if (rotation == 180) {
                tx = w - 1 - x;
                ty = h - 1 - y;
            } else {
                tx = y;
                ty = w - 1 - x;
            }
            reinterpret_cast<quint32 *>(to.scanLine(ty))[tx] = line[x];
        }
    }
}

} // namespace

// The context with the settings it was built for; convert rebuilds it when one of them differs
// from the next frame's.
struct VideoFrameConversion::Scaler
{
    SwsContext *context = nullptr;
    AVPixelFormat from = AV_PIX_FMT_NONE;
    QSize source;
    QSize target;
    int colorSpace = 0;
    bool fullRange = false;

    ~Scaler() { sws_freeContext(context); }
};

// Gives the size before rotation. A 720x576 frame with a pixel aspect of 1.5 becomes 1080x576, and
// a 540x540 box then brings it to 540x288. An aspect of 0.5 doubles the height instead of halving
// the width.
QSize VideoFramePlacement::scaledSize(QSize frameSize) const
{
    const double aspect = std::isfinite(pixelAspect) && pixelAspect > 0 ? pixelAspect : 1;
    // Stretched rather than squeezed, as players show a non-square pixel.
    const QSize shown(
        std::max(1, int(std::lround(frameSize.width() * std::max(aspect, 1.0)))), std::max(1, int(std::lround(frameSize.height() / std::min(aspect, 1.0)))));
    // The turn comes after scaling, so a quarter turn needs the box on its side for the turned
    // picture to fit.
    const bool quarter = rotation == 90 || rotation == 270;
    const QSize fitBox = quarter ? box.transposed() : box;
    // An empty box sets no limit, and a picture smaller than the box is not enlarged.
    if (box.isEmpty() || (shown.width() <= fitBox.width() && shown.height() <= fitBox.height()))
        return shown;
    const QSizeF fitted = QSizeF(shown).scaled(QSizeF(fitBox), Qt::KeepAspectRatio);
    return QSize(std::max(1, int(std::lround(fitted.width()))), std::max(1, int(std::lround(fitted.height()))));
}

VideoFrameConversion::VideoFrameConversion() : m_scaler(std::make_unique<Scaler>())
{ }

VideoFrameConversion::~VideoFrameConversion() = default;

bool VideoFrameConversion::canConvert(QVideoFrameFormat::PixelFormat format)
{
    return layoutOf(format).has_value();
}

// Prefers an unshared image of the right size, then replaces an unshared one of another size, then
// fills an empty slot. The reference points into the pool and holds a null image when allocation
// fails.
QImage &VideoFrameConversion::freeImage(std::array<QImage, 3> &pool, QSize size)
{
    QImage *spare = nullptr;
    for (QImage &image : pool) {
        // A copy still held by a receiver makes the image shared; writing to it would change the
        // picture on show or force a copy.
        if (image.isNull() || !image.isDetached())
            continue;
        if (image.size() == size)
            return image;
        spare = &image;
    }
    if (!spare) {
        spare = std::find_if(pool.begin(), pool.end(), [](const QImage &image) { return image.isNull(); });
        if (spare == pool.end())
            spare = &pool.back(); // all are shown elsewhere: let one go to them
    }
    *spare = paddedImage(size);
    return *spare;
}

QImage VideoFrameConversion::convert(const QVideoFrame &frame, const VideoFramePlacement &placement)
{
    const std::optional<Layout> layout = layoutOf(frame.pixelFormat());
    const QSize source = frame.size();
    if (!layout || source.isEmpty() || mediaio::unavailableLibrary())
        return {};
    QVideoFrame mapped = frame;
    if (!mapped.map(QVideoFrame::ReadOnly))
        return {};
    const QSize target = placement.scaledSize(source);
    const QVideoFrameFormat format = frame.surfaceFormat();
    const int colorSpace = swsColorSpace(format);
    const bool fullRange = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    Scaler &scaler = *m_scaler;
    // YV12 and YUV420P share a context, since the plane swap below is done for each frame.
    if (!scaler.context || scaler.from != layout->format || scaler.source != source || scaler.target != target || scaler.colorSpace != colorSpace
        || scaler.fullRange != fullRange) {
        // Clearing the pointer while freeing keeps the destructor from freeing it twice, and a
        // failed rebuild is tried again on the next frame.
        sws_freeContext(std::exchange(scaler.context, nullptr));
        const int flags = target == source ? SWS_POINT : SWS_BILINEAR;
        scaler.context = sws_getContext(
            source.width(), source.height(), layout->format, target.width(), target.height(), AV_PIX_FMT_BGRA, flags, nullptr, nullptr, nullptr);
        if (!scaler.context) {
            mapped.unmap();
            return {};
        }
        // Reads the source with its own matrix and range and writes full range; 1 << 16 is 1.0 in
        // fixed point, leaving contrast and saturation unchanged.
        if (layout->yuv)
            sws_setColorspaceDetails(
                scaler.context, sws_getCoefficients(colorSpace), fullRange ? 1 : 0, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
        scaler.from = layout->format;
        scaler.source = source;
        scaler.target = target;
        scaler.colorSpace = colorSpace;
        scaler.fullRange = fullRange;
    }
    // These pointers hold only while the frame is mapped, so unmap must wait until sws_scale is
    // done.
    const uint8_t *planes[4] = {};
    int strides[4] = {};
    for (int i = 0; i < std::min(mapped.planeCount(), 4); ++i) {
        planes[i] = mapped.bits(i);
        strides[i] = mapped.bytesPerLine(i);
    }
    if (layout->swapChroma) {
        std::swap(planes[1], planes[2]);
        std::swap(strides[1], strides[2]);
    }
    QImage &scaled = freeImage(m_scaled, target);
    bool converted = false;
    if (!scaled.isNull()) {
        uint8_t *out[4] = { scaled.bits() };
        const int outStrides[4] = { int(scaled.bytesPerLine()) };
        converted = sws_scale(scaler.context, planes, strides, 0, source.height(), out, outStrides) > 0;
    }
    mapped.unmap();
    if (!converted)
        return {};
    // A rotation such as 0 or 45 returns the picture unturned. The returned copy shares the pool's
    // pixels, which marks that image as in use.
    if (placement.rotation != 90 && placement.rotation != 180 && placement.rotation != 270)
        return scaled;
    const bool quarter = placement.rotation != 180;
    QImage &turned = freeImage(m_turned, quarter ? target.transposed() : target);
    if (turned.isNull())
        return {};
    turn(scaled, turned, placement.rotation);
    return turned;
}

} // namespace tolvane
