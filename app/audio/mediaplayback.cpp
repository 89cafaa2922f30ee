#include "app/audio/mediaplayback.h"

namespace tolvane {

namespace {

constexpr double trimTolerance = 0.02;

} // namespace

MediaPlayback::MediaPlayback(const QUrl &url, FileCategory category, const MediaPlayback *previous) : m_url(url), m_category(category)
{
    if (previous) {
        m_mode = previous->m_mode;
        m_isMuted = previous->m_isMuted;
        m_speed = previous->m_speed;
        m_autoplay = previous->m_autoplay;
    }
}

void MediaPlayback::setSummary(const std::optional<QString> &summary)
{
    if (summary == m_summary)
        return;
    m_summary = summary;
    Q_EMIT summaryChanged();
}

void MediaPlayback::setMode(Mode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
}

void MediaPlayback::togglePlayback()
{
    if (!m_isTornDown)
        m_isPlaying = !m_isPlaying;
}

void MediaPlayback::setClip(double duration, double start, double end)
{
    m_duration = duration;
    m_clipStart = start;
    m_clipEnd = end;
}

bool MediaPlayback::isTrimmed() const
{
    if (m_duration <= 0)
        return false;
    return m_clipStart > trimTolerance || (m_clipEnd > 0 && m_clipEnd < m_duration - trimTolerance);
}

void MediaPlayback::tearDown()
{
    if (m_clipTask) {
        m_clipTask->request_stop();
        m_clipTask.reset();
    }
    m_isPlaying = false;
    m_isTornDown = true;
}

void MediaPlayback::captureFrame(VideoFrameAction, DocumentSession &)
{
    // The frame actions arrive with the video viewer.
}

} // namespace tolvane
