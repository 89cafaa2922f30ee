#pragma once

#include "app/audio/videoframelatch.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>

class QVideoSink;

namespace tolvane {

// Where the rotated picture goes on a stage: the layer's size (width and
// height swapped at 90 and 270), centred, turned clockwise by the rotation.
struct VideoStageGeometry
{
    int rotation = 0; // 0...359
    QSizeF layerSize;
    QPointF centre;

    static int normalisedRotation(int degrees);
    static VideoStageGeometry place(const QRectF &stage, int rotationDegrees);
    // The picture of frameSize fitted into the layer, aspect kept, in layer coordinates around the centre.
    QRectF fittedFrame(const QSizeF &frameSize) const;
};

// The edit-mode stage: the player's frames from a video sink, turned upright
// by the file's rotation, then rotated by the edit rotation on black at 0.94;
// a click toggles playback. GUI thread.
class VideoStage : public QWidget
{
    Q_OBJECT

public:
    explicit VideoStage(QWidget *parent = nullptr);

    QVideoSink *sink() const { return m_sink; }
    int rotationDegrees() const { return m_rotation; }
    // Repaints only on a change.
    void setRotationDegrees(int degrees);
    // The file's pixel aspect and display rotation, for the player's frames.
    void setSourceShape(double pixelAspect, int rotationDegrees);
    bool hasFailedFrame() const { return m_latest.hasFailed(); }
    const VideoFrameLatch &latch() const { return m_latest; }
    void setOnTogglePlayback(std::function<void()> action) { m_onToggle = std::move(action); }
    QImage frame() const;
    // Shows image until the sink delivers (a first frame decoded ahead).
    void setFrame(const QImage &image);
    // Shows image instead of the sink's frames until releaseFrame().
    void holdFrame(const QImage &image) { m_latest.holdImage(image); }
    void releaseFrame() { m_latest.release(); }
    int layoutCount() const { return m_layouts; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QVideoSink *m_sink;
    VideoFrameLatch m_latest;
    int m_rotation = 0;
    int m_layouts = 0;
    double m_pixelAspect = 1;
    int m_sourceRotation = 0;
    std::function<void()> m_onToggle;
};

} // namespace tolvane
