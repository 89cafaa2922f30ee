#include "app/audio/videoframelatch.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

namespace tolvane {

VideoFrameLatch::VideoFrameLatch(QVideoSink *sink, QWidget *view, EmptyFrames empty)
{
    m_latest->view = view;
    const std::shared_ptr<Latest> latest = m_latest;
    // Direct: the conversion runs on the thread that delivers the frame; the
    // repaint is posted to the application object, on the GUI thread.
    QObject::connect(
        sink, &QVideoSink::videoFrameChanged, sink,
        [latest, empty](const QVideoFrame &frame) {
            {
                const QMutexLocker lock(&latest->mutex);
                if (latest->held)
                    return;
            }
            QImage image = frame.isValid() ? frame.toImage() : QImage();
            if (image.isNull() && empty == EmptyFrames::keep)
                return;
            {
                const QMutexLocker lock(&latest->mutex);
                if (!latest->alive || latest->held)
                    return;
                latest->delivered = latest->delivered || !image.isNull();
                latest->image = std::move(image);
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [latest] {
                    if (latest->view)
                        latest->view->update();
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

VideoFrameLatch::~VideoFrameLatch()
{
    m_latest->view = nullptr;
    const QMutexLocker lock(&m_latest->mutex);
    m_latest->alive = false;
}

QImage VideoFrameLatch::image() const
{
    const QMutexLocker lock(&m_latest->mutex);
    return m_latest->image;
}

void VideoFrameLatch::setImage(const QImage &image)
{
    {
        const QMutexLocker lock(&m_latest->mutex);
        m_latest->image = image;
    }
    if (m_latest->view)
        m_latest->view->update();
}

bool VideoFrameLatch::offerImage(const QImage &image)
{
    {
        const QMutexLocker lock(&m_latest->mutex);
        if (m_latest->delivered || m_latest->held || image.isNull())
            return false;
        m_latest->image = image;
    }
    if (m_latest->view)
        m_latest->view->update();
    return true;
}

void VideoFrameLatch::holdImage(const QImage &image)
{
    {
        const QMutexLocker lock(&m_latest->mutex);
        m_latest->image = image;
        m_latest->held = true;
    }
    if (m_latest->view)
        m_latest->view->update();
}

void VideoFrameLatch::release()
{
    const QMutexLocker lock(&m_latest->mutex);
    m_latest->held = false;
}

bool VideoFrameLatch::isHolding() const
{
    const QMutexLocker lock(&m_latest->mutex);
    return m_latest->held;
}

} // namespace tolvane
