#pragma once

#include "app/audio/videoframelatch.h"

#include <QImage>
#include <QVideoSink>
#include <QWidget>

#include <memory>

namespace tolvane {

// The picture of a playing video: the player's frames, turned into images of
// the widget's size off the GUI thread and painted fitted into the widget. Unlike a
// QVideoWidget it draws without a GPU pipeline of its own, so no shader work
// ever runs on the GUI thread.
class VideoFrameView : public QWidget
{
    Q_OBJECT

public:
    explicit VideoFrameView(QWidget *parent = nullptr);

    QVideoSink *videoSink() { return &m_sink; }
    QImage currentImage() const;
    // Shows image until the player's first frame arrives; ignored after it.
    bool showFirstFrame(const QImage &image) { return m_latest.offerImage(image); }
    // Shows image until the player delivers its next frame.
    void showImage(const QImage &image) { m_latest.setImage(image); }
    // The file's pixel aspect and display rotation, for the player's frames.
    void setSourceShape(double pixelAspect, int rotationDegrees);
    // True while the player's last frame could not be turned into a picture.
    bool hasFailedFrame() const { return m_latest.hasFailed(); }
    const VideoFrameLatch &latch() const { return m_latest; }
    // Shows image instead of the player's frames until releaseImage().
    void holdImage(const QImage &image) { m_latest.holdImage(image); }
    void releaseImage() { m_latest.release(); }
    // Keeps hold until the first paint that shows a picture is over (work
    // held back so that the picture comes first).
    void keepUntilPainted(std::shared_ptr<void> hold) { m_paintHold = std::move(hold); }
    bool holdsUntilPainted() const { return bool(m_paintHold); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QVideoSink m_sink;
    VideoFrameLatch m_latest { &m_sink, this, VideoFrameLatch::EmptyFrames::clear };
    std::shared_ptr<void> m_paintHold;
    double m_pixelAspect = 1;
    int m_sourceRotation = 0;
};

} // namespace tolvane
