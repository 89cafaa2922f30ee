#pragma once

#include <QImage>
#include <QSize>
#include <QVideoFrameFormat>

#include <array>
#include <memory>

class QVideoFrame;

namespace tolvane {

// How a player frame is to be shown: fitted into box (never enlarged; an
// empty box keeps the frame's own size), each pixel pixelAspect times as wide
// as high, then turned clockwise by rotation (0, 90, 180 or 270).
struct VideoFramePlacement
{
    QSize box;
    double pixelAspect = 1;
    int rotation = 0;

    // The size of the picture before its turn, at least 1 by 1.
    QSize scaledSize(QSize frameSize) const;
};

// Turns the player's frames into images with libswscale, for every pixel
// format the player hands out (planar, semi-planar and packed YUV of 8 to 16
// bits, grey and RGB), so that no frame goes through Qt's own conversion.
// Keeps its scaler and a few images across frames: an image is written again
// only once nobody else holds it. One thread at a time.
class VideoFrameConversion
{
public:
    VideoFrameConversion();
    ~VideoFrameConversion();
    VideoFrameConversion(const VideoFrameConversion &) = delete;
    VideoFrameConversion &operator=(const VideoFrameConversion &) = delete;

    // False for formats that hold no pixels in memory (textures, JPEG) or that
    // FFmpeg has no layout for.
    static bool canConvert(QVideoFrameFormat::PixelFormat format);

    // The frame as placed, in Format_RGB32; null when it cannot be mapped or converted.
    QImage convert(const QVideoFrame &frame, const VideoFramePlacement &placement);

private:
    struct Scaler;

    static QImage &freeImage(std::array<QImage, 3> &pool, QSize size);

    std::unique_ptr<Scaler> m_scaler;
    std::array<QImage, 3> m_scaled;
    std::array<QImage, 3> m_turned;
};

} // namespace tolvane
