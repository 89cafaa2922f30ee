#include "app/video/pausedframe.h"

#include "app/audio/mediaplayback.h"
#include "core/media/mediaanalysis.h"
#include "platform/workerpool.h"

#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <utility>

namespace tolvane {

PausedFrame::PausedFrame(MediaPlayback &media, std::function<void(const QImage &)> show, std::function<void()> release, QObject *parent)
    : QObject(parent), m_media(media), m_show(std::move(show)), m_release(std::move(release))
{
    connect(&media, &MediaPlayback::playingChanged, this, &PausedFrame::follow);
    connect(&media, &MediaPlayback::playheadChanged, this, &PausedFrame::follow);
}

PausedFrame::~PausedFrame()
{
    m_stop.request_stop();
}

void PausedFrame::follow()
{
    if (m_media.isPlaying()) {
        m_wanted.reset();
        if (m_shown) {
            m_shown.reset();
            m_release();
        }
        return;
    }
    if (!m_media.video() || !m_media.player().hasItem())
        return;
    const double time = m_media.playhead();
    if (m_wanted ? *m_wanted == time : m_shown == time)
        return;
    m_wanted = time;
    if (!m_watcher)
        decodeWanted();
}

void PausedFrame::decodeWanted()
{
    const double time = *m_wanted;
    m_watcher = new QFutureWatcher<QImage>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, [this, time] {
        const QImage image = m_watcher->result();
        m_watcher->deleteLater();
        m_watcher = nullptr;
        if (m_wanted != time) {
            // A newer playhead came meanwhile, or the player plays.
            if (m_wanted)
                decodeWanted();
            return;
        }
        m_wanted.reset();
        // A frame that cannot be decoded leaves the player's.
        if (image.isNull()) {
            if (std::exchange(m_shown, std::nullopt))
                m_release();
            return;
        }
        m_shown = time;
        m_show(image);
    });
    m_watcher->setFuture(QtConcurrent::run(platform::workerPool(), [url = m_media.url(), time, stop = m_stop.get_token()] {
        try {
            return MediaAnalysis::videoFrame(url, time, stop);
        } catch (const std::exception &) {
            return QImage();
        }
    }));
}

} // namespace tolvane
