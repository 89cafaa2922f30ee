#include "app/audio/videoframelatch.h"

#include "platform/workerpool.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThreadPool>
#include <QVideoSink>
#include <QWidget>

#include <utility>

namespace tolvane {

namespace {

// The same picture delivered again: the same frame, or one of the same time.
bool samePicture(const QVideoFrame &a, const QVideoFrame &b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    if (a == b)
        return true;
    return a.startTime() >= 0 && a.startTime() == b.startTime() && a.endTime() == b.endTime() && a.size() == b.size() && a.pixelFormat() == b.pixelFormat();
}

} // namespace

void VideoFrameLatch::Latest::supersede()
{
    superseded = received;
    pending = QVideoFrame();
    last = QVideoFrame();
    failed = false;
}

VideoFrameLatch::VideoFrameLatch(QVideoSink *sink, QWidget *view, EmptyFrames empty)
{
    m_latest->view = view;
    // Direct: the frame is only kept here, on the thread that delivers it.
    QObject::connect(
        sink, &QVideoSink::videoFrameChanged, sink, [latest = m_latest, empty](const QVideoFrame &frame) { take(latest, frame, empty); }, Qt::DirectConnection);
}

VideoFrameLatch::~VideoFrameLatch()
{
    m_latest->view = nullptr;
    const QMutexLocker lock(&m_latest->mutex);
    m_latest->alive = false;
    m_latest->pending = QVideoFrame();
    m_latest->last = QVideoFrame();
}

void VideoFrameLatch::take(const std::shared_ptr<Latest> &latest, const QVideoFrame &frame, EmptyFrames empty)
{
    if (!frame.isValid()) {
        if (empty == EmptyFrames::keep)
            return;
        {
            const QMutexLocker lock(&latest->mutex);
            if (!latest->alive || latest->held)
                return;
            latest->supersede();
            latest->image = QImage();
        }
        repaint(latest);
        return;
    }
    bool start = false;
    {
        const QMutexLocker lock(&latest->mutex);
        if (!latest->alive || latest->held || samePicture(frame, latest->last))
            return;
        latest->last = frame;
        latest->pending = frame;
        ++latest->received;
        latest->delivered = true;
        start = !std::exchange(latest->converting, true);
    }
    if (start)
        platform::workerPool()->start([latest] { convertPending(latest); });
}

// Runs until no frame waits: a frame that came meanwhile is converted next,
// those between are never converted.
void VideoFrameLatch::convertPending(const std::shared_ptr<Latest> &latest)
{
    for (;;) {
        QVideoFrame frame;
        quint64 number = 0;
        VideoFramePlacement placement;
        {
            const QMutexLocker lock(&latest->mutex);
            if (!latest->alive || !latest->pending.isValid()) {
                latest->converting = false;
                return;
            }
            frame = std::exchange(latest->pending, QVideoFrame());
            number = latest->received;
            placement = latest->placement;
        }
        QImage converted = latest->conversion.convert(frame, placement);
        frame = QVideoFrame();
        {
            const QMutexLocker lock(&latest->mutex);
            if (!latest->alive || latest->held || number <= latest->superseded)
                continue;
            ++latest->conversions;
            latest->failed = converted.isNull();
            if (!latest->failed)
                latest->image = std::move(converted);
        }
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [latest] { repaint(latest); }, Qt::QueuedConnection);
    }
}

// GUI thread.
void VideoFrameLatch::repaint(const std::shared_ptr<Latest> &latest)
{
    if (latest->view)
        latest->view->update();
}

void VideoFrameLatch::changed()
{
    repaint(m_latest);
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
        m_latest->supersede();
        m_latest->image = image;
    }
    changed();
}

bool VideoFrameLatch::offerImage(const QImage &image)
{
    {
        const QMutexLocker lock(&m_latest->mutex);
        if (m_latest->delivered || m_latest->held || image.isNull())
            return false;
        m_latest->image = image;
    }
    changed();
    return true;
}

void VideoFrameLatch::holdImage(const QImage &image)
{
    {
        const QMutexLocker lock(&m_latest->mutex);
        m_latest->supersede();
        m_latest->image = image;
        m_latest->held = true;
    }
    changed();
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

// The frame shown is converted again for its new place.
void VideoFrameLatch::setPlacement(const VideoFramePlacement &placement)
{
    const std::shared_ptr<Latest> &latest = m_latest;
    bool start = false;
    {
        const QMutexLocker lock(&latest->mutex);
        const VideoFramePlacement &was = latest->placement;
        if (was.box == placement.box && was.pixelAspect == placement.pixelAspect && was.rotation == placement.rotation)
            return;
        latest->placement = placement;
        if (!latest->alive || latest->held || !latest->last.isValid() || latest->pending.isValid())
            return;
        latest->pending = latest->last;
        ++latest->received;
        start = !std::exchange(latest->converting, true);
    }
    if (start)
        platform::workerPool()->start([latest] { convertPending(latest); });
}

bool VideoFrameLatch::hasFailed() const
{
    const QMutexLocker lock(&m_latest->mutex);
    return m_latest->failed;
}

quint64 VideoFrameLatch::conversions() const
{
    const QMutexLocker lock(&m_latest->mutex);
    return m_latest->conversions;
}

} // namespace tolvane
