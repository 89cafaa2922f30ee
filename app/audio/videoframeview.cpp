#include "app/audio/videoframeview.h"

#include "app/launcher/startuptiming.h"

#include <QPainter>

namespace tolvane {

VideoFrameView::VideoFrameView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage VideoFrameView::currentImage() const
{
    return m_latest.image();
}

void VideoFrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage image = currentImage();
    if (image.isNull())
        return;
    const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    if (m_paintHold) {
        markStartup("video frame painted");
        // Let go once this paint is on the screen, not inside it.
        QMetaObject::invokeMethod(this, [this] { m_paintHold.reset(); }, Qt::QueuedConnection);
    }
}

} // namespace tolvane
