#pragma once

#include "app/audio/videoframeconversion.h"

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QVideoFrame>

#include <functional>
#include <memory>

class QVideoSink;
class QWidget;

namespace tolvane {

// The latest frame of a video sink as an image. The sink's thread only keeps
// the frame; one task of the worker pool at a time converts the newest frame
// not yet shown (VideoFrameConversion, fitted into the widget's box and turned
// upright), then the widget repaints on the GUI thread. A frame that cannot be
// converted leaves the latch failed until a frame converts. It outlives the
// widget while a frame is converted.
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

    // Where the sink's frames go from the next one on: the box in device
    // pixels, the file's pixel aspect and its display rotation.
    void setPlacement(const VideoFramePlacement &placement);
    // True while the last frame the sink delivered could not be converted.
    bool hasFailed() const;
    // The frames converted so far (a frame delivered twice counts once).
    quint64 conversions() const;

private:
    struct Latest
    {
        QMutex mutex;
        QImage image;
        bool alive = true;
        bool delivered = false;
        bool held = false;
        bool failed = false;
        // The newest frame not yet converted, its number and whether a task converts.
        QVideoFrame pending;
        quint64 received = 0;
        // Frames up to this number come too late to show (an image was set after them).
        quint64 superseded = 0;
        bool converting = false;
        // The last frame taken, so that a frame delivered again is not converted again.
        QVideoFrame last;
        quint64 conversions = 0;
        VideoFramePlacement placement;
        // Used by the converting task only.
        VideoFrameConversion conversion;
        // Read and written on the GUI thread only.
        QPointer<QWidget> view;

        // The caller holds the mutex.
        void supersede();
    };

    static void take(const std::shared_ptr<Latest> &latest, const QVideoFrame &frame, EmptyFrames empty);
    static void convertPending(const std::shared_ptr<Latest> &latest);
    static void repaint(const std::shared_ptr<Latest> &latest);
    void changed();

    std::shared_ptr<Latest> m_latest = std::make_shared<Latest>();
};

} // namespace tolvane
