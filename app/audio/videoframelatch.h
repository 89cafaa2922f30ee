#pragma once

#include <QImage>
#include <QMutex>
#include <QPointer>

#include <memory>

class QVideoSink;
class QWidget;

namespace tolvane {

// The latest frame of a video sink as an image: converted on the thread that
// delivers the frame, then the widget repaints on the GUI thread. It outlives
// the widget while a frame is converted.
class VideoFrameLatch
{
public:
    // What an invalid frame (the player stopping, a new source) does to the image.
    enum class EmptyFrames { clear, keep };

    VideoFrameLatch(QVideoSink *sink, QWidget *view, EmptyFrames empty);
    VideoFrameLatch(const VideoFrameLatch &) = delete;
    VideoFrameLatch &operator=(const VideoFrameLatch &) = delete;
    // Later frames no longer reach the widget.
    ~VideoFrameLatch();

    QImage image() const;
    // Replaces the image until the sink delivers the next frame.
    void setImage(const QImage &image);
    // Shows image only while the sink has delivered no frame yet (a first
    // frame decoded ahead) and none is held; true when it shows.
    bool offerImage(const QImage &image);
    // Shows image and keeps the sink's frames from replacing it until release().
    void holdImage(const QImage &image);
    void release();
    bool isHolding() const;

private:
    struct Latest
    {
        QMutex mutex;
        QImage image;
        bool alive = true;
        bool delivered = false;
        bool held = false;
        // Read and written on the GUI thread only.
        QPointer<QWidget> view;
    };

    std::shared_ptr<Latest> m_latest = std::make_shared<Latest>();
};

} // namespace tolvane
