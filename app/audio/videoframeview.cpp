#include "app/audio/videoframeview.h"

#include "app/launcher/startuptiming.h"

#include "core/base/localization.h"

#include <QPainter>
#include <QResizeEvent>

namespace tolvane {

VideoFrameView::VideoFrameView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    place();
}

void VideoFrameView::setSourceShape(double pixelAspect, int rotationDegrees)
{
    m_pixelAspect = pixelAspect;
    m_sourceRotation = rotationDegrees;
    place();
}

void VideoFrameView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void VideoFrameView::place()
{
    m_latest.setPlacement({ (QSizeF(size()) * devicePixelRatioF()).toSize(), m_pixelAspect, m_sourceRotation });
}

QImage VideoFrameView::currentImage() const
{
    return m_latest.image();
}

void VideoFrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_latest.hasFailed()) {
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, localizedString("media.decode_failed"));
        return;
    }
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
