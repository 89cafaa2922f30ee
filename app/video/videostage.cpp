/*
 * Shows the player's frames on a dark stage, turned by a rotation that can change at any time.
 * Frames arrive through the sink into a latch, which also keeps set and held pictures; painting
 * takes the latch's current image and places it with the stage geometry. A new size, rotation or
 * source shape goes through place(), so the latch knows the size and shape to prepare frames for.
 */
#include "app/video/videostage.h"

#include "core/base/localization.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVideoSink>

#include <cmath>

namespace tolvane {

// The remainder keeps the sign of its left side, so negative angles need the extra turn: -90
// becomes 270, and 450 becomes 90.
int VideoStageGeometry::normalisedRotation(int degrees)
{
    const int r = degrees % 360;
    return r < 0 ? r + 360 : r;
}

// A stage of 400 by 300 at 90 degrees gives a layer of 300 by 400, which covers the stage again
// once the painter has turned it.
VideoStageGeometry VideoStageGeometry::place(const QRectF &stage, int rotationDegrees)
{
    VideoStageGeometry geometry;
    geometry.rotation = normalisedRotation(rotationDegrees);
    const bool swapped = geometry.rotation == 90 || geometry.rotation == 270;
    geometry.layerSize = swapped ? QSizeF(stage.height(), stage.width()) : stage.size();
    geometry.centre = stage.center();
    return geometry;
}

QRectF VideoStageGeometry::fittedFrame(const QSizeF &frameSize) const
{
    if (frameSize.isEmpty() || layerSize.isEmpty())
        return {};
    const QSizeF fitted = frameSize.scaled(layerSize, Qt::KeepAspectRatio);
    return { QPointF(-fitted.width() / 2, -fitted.height() / 2), fitted };
}

VideoStage::VideoStage(QWidget *parent) : QWidget(parent), m_sink(new QVideoSink(this)), m_latest(m_sink, this, VideoFrameLatch::EmptyFrames::keep)
{
    setObjectName(QStringLiteral("videoStage"));
    place();
}

void VideoStage::setSourceShape(double pixelAspect, int rotationDegrees)
{
    m_pixelAspect = pixelAspect;
    m_sourceRotation = rotationDegrees;
    place();
}

void VideoStage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

// The player's frames come at the size they take in the layer.
void VideoStage::place()
{
    // Device pixels keep the picture sharp: a layer of 200 by 100 at ratio 2 asks for 400 by 200.
    const VideoStageGeometry geometry = VideoStageGeometry::place(QRectF(rect()), m_rotation);
    m_latest.setPlacement({ (geometry.layerSize * devicePixelRatioF()).toSize(), m_pixelAspect, m_sourceRotation });
}

QImage VideoStage::frame() const
{
    return m_latest.image();
}

void VideoStage::setRotationDegrees(int degrees)
{
    if (degrees == m_rotation)
        return;
    m_rotation = degrees;
    ++m_layouts;
    place();
    update();
}

void VideoStage::setFrame(const QImage &image)
{
    m_latest.setImage(image);
}

void VideoStage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.94f));
    if (m_latest.hasFailed()) {
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, localizedString("media.decode_failed"));
        return;
    }
    const QImage image = frame();
    if (image.isNull())
        return;
    const VideoStageGeometry geometry = VideoStageGeometry::place(QRectF(rect()), m_rotation);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(geometry.centre);
    // Clockwise on screen, whose y axis points down.
    painter.rotate(geometry.rotation);
    painter.drawImage(geometry.fittedFrame(QSizeF(image.size())), image);
}

void VideoStage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && m_onToggle)
        m_onToggle();
}

} // namespace tolvane
