#include "app/audio/mediaplayback.h"

#include "app/audio/mediatimetext.h"
#include "app/audio/qtplatformplayer.h"
#include "app/video/videoframecapture.h"
#include "core/base/localization.h"
#include "platform/workerpool.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {

namespace {

constexpr double trimTolerance = 0.02;
// A playhead this close before the clip's start or end restarts the clip.
constexpr double clipWindow = 0.05;
constexpr double baseClipLength = 0.15;
constexpr double tickInterval = 1.0 / 60;
constexpr double scrubTolerance = 1.0 / 15;

MediaPlayback::PlayerFactory &playerFactory()
{
    static MediaPlayback::PlayerFactory factory;
    return factory;
}

// Times reach the player at the timescale 60000.
double onTimescale(double seconds)
{
    return std::round(seconds * 60000) / 60000;
}

// A file named as video that holds no pictures but sound (an .mp4 of sound
// alone) has the facts of its sound; otherwise the video's failure stands.
decltype(MediaFacts::facts) videoOrSoundFacts(const QUrl &url)
{
    try {
        return mediaVideoFacts(MediaAnalysis::videoInfo(url));
    } catch (const MediaError &error) {
        if (error.code() != MediaError::formatNotRecognized)
            throw;
        try {
            return mediaAudioFacts(MediaAnalysis::audioInfo(url));
        } catch (const TolvaneError &) {
            throw error;
        }
    }
}

MediaFacts readFactsNow(const QUrl &url, FileCategory category)
{
    MediaFacts result;
    result.webSignature = mediaWebSignature(url);
    try {
        if (category == FileCategory::audio)
            result.facts = mediaAudioFacts(MediaAnalysis::audioInfo(url));
        else
            result.facts = videoOrSoundFacts(url);
    } catch (const TolvaneError &error) {
        result.facts = MediaFactsFailure { error.description() };
    } catch (const std::exception &) {
        result.facts = MediaFactsFailure { localizedString("media.failed") };
    }
    return result;
}

} // namespace

MediaAudioFacts mediaAudioFacts(const MediaAudioInfo &info)
{
    MediaAudioFacts facts;
    facts.codec = info.codec;
    const qint64 rate = rateFactValue(info.sampleRate);
    facts.sampleRate = rate <= std::numeric_limits<int>::max() ? int(rate) : 0;
    facts.channels = int(std::clamp<qint64>(info.channels, 0, std::numeric_limits<int>::max()));
    facts.bitRate = rateFactValue(info.bitRate);
    facts.duration = std::isfinite(info.duration) ? std::max(info.duration, 0.0) : 0;
    facts.startTime = info.startTime;
    facts.title = info.title;
    facts.artist = info.artist;
    facts.album = info.album;
    facts.artwork = info.artwork;
    return facts;
}

MediaVideoFacts mediaVideoFacts(const MediaVideoInfo &info)
{
    MediaVideoFacts facts;
    facts.size = info.size.toSize();
    facts.frameRate = std::isfinite(info.frameRate) && info.frameRate > 0 ? info.frameRate : 0;
    facts.duration = std::isfinite(info.duration) ? std::max(info.duration, 0.0) : 0;
    facts.rotation = info.rotation;
    facts.pixelAspect = std::isfinite(info.pixelAspect) && info.pixelAspect > 0 ? info.pixelAspect : 1;
    facts.startTime = info.startTime;
    return facts;
}

MediaWebSignature mediaWebSignature(const QUrl &url)
{
    try {
        return { MediaAnalysis::hasWebMediaSignature(url), std::nullopt };
    } catch (const TolvaneError &error) {
        return { false, error.description() };
    } catch (const std::exception &) {
        return { false, localizedString("media.unreadable") };
    }
}

void MediaPlayback::setPlayerFactory(PlayerFactory factory)
{
    playerFactory() = std::move(factory);
}

QFuture<MediaFacts> MediaPlayback::readFacts(const QUrl &url, FileCategory category)
{
    return QtConcurrent::run(platform::workerPool(), [url, category] { return readFactsNow(url, category); });
}

MediaPlayback::MediaPlayback(const QUrl &url, FileCategory category, const MediaPlayback *previous, std::unique_ptr<PlatformPlayer> player)
    : m_url(url), m_category(category), m_player(std::move(player))
{
    if (!m_player)
        m_player = playerFactory() ? playerFactory()() : std::make_unique<QtPlatformPlayer>();
    const QString extension = QFileInfo(url.path()).suffix().toLower();
    if (extension == QLatin1String("wav"))
        m_audioExportOptions.format = AudioExportFormat::wav;
    else if (extension == QLatin1String("flac"))
        m_audioExportOptions.format = AudioExportFormat::flac;
    else if (extension == QLatin1String("aif") || extension == QLatin1String("aiff"))
        m_audioExportOptions.format = AudioExportFormat::aiff;
    else if (extension == QLatin1String("mov"))
        m_videoExportOptions.format = VideoExportFormat::mov;
    if (previous) {
        m_mode = previous->m_mode;
        m_player->setMuted(previous->m_player->isMuted());
        m_isMuted = m_player->isMuted();
        setSpeed(previous->m_speed);
        m_audioExportOptions = previous->m_audioExportOptions;
        m_videoExportOptions = previous->m_videoExportOptions;
        resetEdits();
        m_resumeAt = previous->currentPosition();
        m_autoplay = previous->m_player->hasItem() ? previous->m_player->rate() != 0 : true;
    }
}

MediaPlayback::~MediaPlayback()
{
    // The player's last callbacks must not reach a model that is going.
    ++m_seekGeneration;
    ++m_loadGeneration;
    m_player->disconnect(this);
    m_player.reset();
}

void MediaPlayback::setMode(Mode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
}

void MediaPlayback::setMuted(bool muted)
{
    m_player->setMuted(muted);
    if (muted == m_isMuted)
        return;
    m_isMuted = muted;
    Q_EMIT mutedChanged();
}

void MediaPlayback::setSpeed(double speed)
{
    if (!std::isfinite(speed) || !(speed > 0))
        return;
    m_player->setDefaultRate(float(speed));
    if (m_player->rate() != 0)
        m_player->setRate(float(speed));
    if (speed == m_speed)
        return;
    m_speed = speed;
    Q_EMIT speedChanged();
}

void MediaPlayback::setWebKitFallback(bool value)
{
    if (value == m_webKitFallback)
        return;
    m_webKitFallback = value;
    Q_EMIT webKitFallbackChanged();
}

std::optional<QString> MediaPlayback::summary() const
{
    static const QString dot = QStringLiteral(" \u00B7 ");
    if (m_audio) {
        QStringList parts { mediaTimeText(duration(), false) };
        if (m_audio->sampleRate > 0)
            parts.append(sampleRateText(m_audio->sampleRate));
        if (m_audio->bitRate > 0)
            parts.append(bitRateText(double(m_audio->bitRate)));
        return parts.join(dot);
    }
    if (m_video) {
        return QString::number(m_video->size.width()) + QChar(0x00D7) + QString::number(m_video->size.height()) + dot + trimmedDecimal(m_video->frameRate, 2)
            + QStringLiteral(" fps") + dot + mediaTimeText(duration(), false);
    }
    return std::nullopt;
}

void MediaPlayback::setError(const std::optional<QString> &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void MediaPlayback::load()
{
    if (m_timeObserver || m_webKitFallback || m_loading)
        return;
    m_isTornDown = false;
    m_loading = true;
    const quint64 generation = ++m_loadGeneration;
    QFuture<MediaFacts> future = m_factsReader ? m_factsReader(m_url, m_category) : readFacts(m_url, m_category);
    if (future.isFinished()) {
        finishLoad(generation, future.result());
        return;
    }
    auto *watcher = new QFutureWatcher<MediaFacts>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (watcher->future().isCanceled() || watcher->future().resultCount() == 0) {
            if (generation == m_loadGeneration)
                m_loading = false;
            return;
        }
        finishLoad(generation, watcher->result());
    });
    watcher->setFuture(future);
}

void MediaPlayback::finishLoad(quint64 generation, const MediaFacts &facts)
{
    // A tear-down since the start cancels the load: nothing changes.
    if (generation != m_loadGeneration)
        return;
    m_loading = false;
    m_webSignature = facts.webSignature;
    if (const auto *failure = std::get_if<MediaFactsFailure>(&facts.facts)) {
        handleFailure(failure->description);
        return;
    }
    if (const auto *audio = std::get_if<MediaAudioFacts>(&facts.facts))
        setAudio(*audio);
    else if (const auto *video = std::get_if<MediaVideoFacts>(&facts.facts))
        setVideo(*video);
    setClip(m_clipStart, duration());
    m_player->setTimeOrigin(m_audio ? m_audio->startTime : m_video ? m_video->startTime : 0);
    m_player->attachItem(m_url, duration());
    const QPointer<MediaPlayback> self(this);
    m_timeObserver = m_player->addPeriodicTimeObserver(tickInterval, [self](double seconds) {
        if (self)
            self->tick(seconds);
    });
    if (m_resumeAt > 0)
        seek(m_resumeAt, 0);
    if (m_autoplay)
        startPlaying(false);
}

void MediaPlayback::tick(double seconds)
{
    if (!std::isfinite(seconds) || !m_player->hasItem())
        return;
    if (m_isScrubbing || m_seekRunning)
        return;
    setPlayhead(std::clamp(seconds, 0.0, duration()));
    if (m_mode == Mode::edit && m_player->rate() != 0 && m_clipEnd > m_clipStart && m_playhead >= m_clipEnd) {
        m_player->pause();
        seek(m_clipEnd, 0);
    }
}

void MediaPlayback::setPlaying(bool playing)
{
    if (playing == m_isPlaying)
        return;
    m_isPlaying = playing;
    Q_EMIT playingChanged();
}

bool MediaPlayback::needsAudioOutput() const
{
    return !m_video;
}

void MediaPlayback::startPlaying(bool announce)
{
    // Audio alone does not advance without a sound device: stay paused and say why.
    if (needsAudioOutput() && !m_player->hasAudioOutput()) {
        if (announce)
            Q_EMIT statusMessage(localizedString("media.no_audio_output"));
        return;
    }
    m_player->play();
}

void MediaPlayback::togglePlayback()
{
    if (!m_player->hasItem())
        return;
    if (m_isScrubbing || m_resumeAfterScrub) {
        m_resumeAfterScrub = !m_resumeAfterScrub;
        return;
    }
    if (m_player->rate() != 0) {
        m_player->pause();
        return;
    }
    if (m_mode == Mode::edit && m_clipEnd > m_clipStart) {
        if (m_playhead < m_clipStart - clipWindow || m_playhead >= m_clipEnd - clipWindow)
            seek(m_clipStart, 0);
    } else {
        const double now = m_player->currentTime();
        const double reported = m_player->itemDuration();
        const double end = reported > 0 ? reported : duration();
        if (std::isfinite(now) && end > 0 && now >= end)
            seek(0, 0);
    }
    startPlaying(true);
}

double MediaPlayback::currentPosition() const
{
    const double now = m_player->currentTime();
    if (m_isPlaying && !m_isScrubbing && !m_seekRunning && std::isfinite(now))
        return std::clamp(now, 0.0, duration());
    return m_playhead;
}

void MediaPlayback::setPlayhead(double seconds)
{
    if (seconds == m_playhead)
        return;
    m_playhead = seconds;
    Q_EMIT playheadChanged();
}

void MediaPlayback::seek(double seconds, double tolerance)
{
    if (!std::isfinite(seconds) || !m_player->hasItem())
        return;
    setPlayhead(std::clamp(seconds, 0.0, duration()));
    m_pendingSeek = PendingSeek { onTimescale(m_playhead), std::isfinite(tolerance) ? std::max(tolerance, 0.0) : 0 };
    if (m_seekRunning)
        return;
    m_seekRunning = true;
    runSeekLoop();
}

void MediaPlayback::runSeekLoop()
{
    if (!m_pendingSeek)
        return;
    const PendingSeek next = *m_pendingSeek;
    m_pendingSeek.reset();
    const quint64 generation = ++m_seekGeneration;
    const QPointer<MediaPlayback> self(this);
    m_player->seek(next.seconds, next.tolerance, next.tolerance, [self, generation](bool) {
        if (self)
            self->seekFinished(generation);
    });
}

void MediaPlayback::seekFinished(quint64 generation)
{
    if (generation != m_seekGeneration || !m_seekRunning)
        return;
    if (m_pendingSeek) {
        runSeekLoop();
        return;
    }
    m_seekRunning = false;
    if (!m_isScrubbing && m_resumeAfterScrub) {
        m_resumeAfterScrub = false;
        const double end = m_mode == Mode::edit ? m_clipEnd : duration();
        if (m_playhead < end)
            startPlaying(true);
    }
}

void MediaPlayback::setScrubbing(bool scrubbing)
{
    if (scrubbing == m_isScrubbing)
        return;
    m_isScrubbing = scrubbing;
    Q_EMIT scrubbingChanged();
}

void MediaPlayback::scrub(double seconds)
{
    if (!m_player->hasItem() || !std::isfinite(seconds))
        return;
    const double target = std::clamp(seconds, 0.0, duration());
    if (m_isScrubbing && m_playhead == target)
        return;
    if (!m_isScrubbing) {
        setScrubbing(true);
        m_resumeAfterScrub = m_resumeAfterScrub || m_player->rate() != 0;
        m_player->pause();
    }
    seek(target, scrubTolerance);
}

void MediaPlayback::endScrub()
{
    if (!m_isScrubbing)
        return;
    setScrubbing(false);
    seek(m_playhead, 0);
}

double MediaPlayback::duration() const
{
    if (m_audio)
        return m_audio->duration;
    if (m_video)
        return m_video->duration;
    return 0;
}

double MediaPlayback::minimumClipLength() const
{
    double base = baseClipLength;
    if (m_video)
        base = m_video->frameRate >= 1 ? std::max(1 / m_video->frameRate, baseClipLength) : 1.0;
    return std::min(duration(), base);
}

void MediaPlayback::setClip(double start, double end)
{
    if (start == m_clipStart && end == m_clipEnd)
        return;
    m_clipStart = start;
    m_clipEnd = end;
    Q_EMIT clipChanged();
}

void MediaPlayback::setClipStart(double seconds)
{
    if (!std::isfinite(seconds))
        return;
    setClip(std::max(std::min(seconds, m_clipEnd - minimumClipLength()), 0.0), m_clipEnd);
}

void MediaPlayback::setClipEnd(double seconds)
{
    if (!std::isfinite(seconds))
        return;
    setClip(m_clipStart, std::min(std::max(seconds, m_clipStart + minimumClipLength()), duration()));
}

bool MediaPlayback::isTrimmed() const
{
    const double length = duration();
    if (length <= 0)
        return false;
    return m_clipStart > trimTolerance || (m_clipEnd > 0 && m_clipEnd < length - trimTolerance);
}

void MediaPlayback::resetEdits()
{
    setClip(0, duration());
    VideoExportOptions options = m_videoExportOptions;
    options.rotationDegrees = 0;
    options.stripAudio = false;
    setVideoExportOptions(options);
    setClipError(std::nullopt);
}

void MediaPlayback::setVideoExportOptions(const VideoExportOptions &options)
{
    if (options == m_videoExportOptions)
        return;
    m_videoExportOptions = options;
    Q_EMIT exportOptionsChanged();
}

void MediaPlayback::setAudioExportOptions(const AudioExportOptions &options)
{
    if (options == m_audioExportOptions)
        return;
    m_audioExportOptions = options;
    Q_EMIT exportOptionsChanged();
}

void MediaPlayback::setClipTask(std::optional<std::stop_source> task)
{
    const bool changed = task.has_value() != m_clipTask.has_value() || (task && *task != *m_clipTask);
    m_clipTask = std::move(task);
    if (changed)
        Q_EMIT tasksChanged();
}

void MediaPlayback::setFrameTask(std::optional<std::stop_source> task)
{
    const bool changed = task.has_value() != m_frameTask.has_value() || (task && *task != *m_frameTask);
    m_frameTask = std::move(task);
    if (changed)
        Q_EMIT tasksChanged();
}

void MediaPlayback::setClipProgress(std::optional<double> progress)
{
    if (progress == m_clipProgress)
        return;
    m_clipProgress = progress;
    Q_EMIT clipProgressChanged();
}

void MediaPlayback::setClipError(const std::optional<QString> &error)
{
    if (error == m_clipError)
        return;
    m_clipError = error;
    Q_EMIT clipErrorChanged();
}

void MediaPlayback::countExportCompletion()
{
    ++m_exportCompletionCount;
    Q_EMIT exportCompletionCountChanged();
}

void MediaPlayback::setWaveform(const QList<float> &peaks)
{
    if (peaks == m_waveform)
        return;
    m_waveform = peaks;
    Q_EMIT waveformChanged();
}

void MediaPlayback::setWaveformError(const std::optional<QString> &error)
{
    if (error == m_waveformError)
        return;
    m_waveformError = error;
    Q_EMIT waveformChanged();
}

void MediaPlayback::setVideoThumbnails(const QList<QImage> &images)
{
    if (images == m_videoThumbnails)
        return;
    m_videoThumbnails = images;
    Q_EMIT videoThumbnailsChanged();
}

// The facts publish on every assignment.
void MediaPlayback::setAudio(const std::optional<MediaAudioFacts> &facts)
{
    m_audio = facts;
    Q_EMIT factsChanged();
    Q_EMIT summaryChanged();
}

void MediaPlayback::setVideo(const std::optional<MediaVideoFacts> &facts)
{
    m_video = facts;
    Q_EMIT factsChanged();
    Q_EMIT summaryChanged();
}

bool MediaPlayback::canEdit() const
{
    if (m_webKitFallback || (!m_audio && !m_video))
        return false;
    return !m_error;
}

void MediaPlayback::handleFailure(const QString &description)
{
    if (m_webKitFallback)
        return;
    tearDown();
    setMode(Mode::preview);
    setAudio(std::nullopt);
    setVideo(std::nullopt);
    const MediaWebSignature signature = m_webSignature ? *m_webSignature : mediaWebSignature(m_url);
    if (signature.error) {
        setError(signature.error);
        return;
    }
    setWebKitFallback(signature.matches);
    setError(signature.matches ? std::nullopt : std::optional<QString>(description));
}

void MediaPlayback::followPlayerSpeed(double speed)
{
    if (speed == m_speed || !std::isfinite(speed) || !(speed > 0))
        return;
    m_speed = speed;
    Q_EMIT speedChanged();
}

void MediaPlayback::followPlayerMuted(bool muted)
{
    if (muted == m_isMuted)
        return;
    m_isMuted = muted;
    Q_EMIT mutedChanged();
}

void MediaPlayback::endPresentation(quint64 token)
{
    if (token == m_presentation)
        tearDown();
}

void MediaPlayback::tearDown()
{
    for (const std::optional<std::stop_source> *task : { &m_frameTask, &m_clipTask }) {
        if (*task)
            std::stop_source(**task).request_stop();
    }
    ++m_seekGeneration;
    m_seekRunning = false;
    ++m_loadGeneration;
    m_loading = false;
    m_pendingSeek.reset();
    setScrubbing(false);
    m_resumeAfterScrub = false;
    m_player->cancelPendingSeeks();
    if (m_timeObserver) {
        m_player->removeTimeObserver(*m_timeObserver);
        m_timeObserver.reset();
    }
    m_player->pause();
    m_player->detachItem();
    setPlaying(false);
    m_isTornDown = true;
}

void MediaPlayback::captureFrame(VideoFrameAction action, DocumentSession &session)
{
    VideoFrameCapture::start(*this, action, session);
}

} // namespace tolvane
