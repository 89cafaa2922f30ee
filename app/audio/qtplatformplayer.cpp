#include "app/audio/qtplatformplayer.h"

#include "app/audio/mediatimetext.h"
#include "app/audio/qtmediaworker.h"

#include "core/base/localization.h"

#include <QMediaPlayer>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tolvane {

namespace {

// A seek counts as done at the next position report, or after this long.
constexpr int seekTimeoutMs = 250;
constexpr int clockIntervalMs = 16;
// An end this far before the length the file gives is an early end (a cut download).
constexpr double earlyEndSeconds = 1.0;

} // namespace

QtPlatformPlayer::QtPlatformPlayer(QObject *parent) : PlatformPlayer(parent), m_frames(std::make_shared<QtFrameRoute>())
{
    m_seekTimeout.setSingleShot(true);
    m_seekTimeout.setInterval(seekTimeoutMs);
    connect(&m_seekTimeout, &QTimer::timeout, this, [this] { finishSeek(true); });
    m_clock.setInterval(clockIntervalMs);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &QtPlatformPlayer::tickObservers);
    qRegisterMetaType<QtMediaReport>();
    auto *worker = new QtMediaWorker(m_frames);
    connect(worker, &QtMediaWorker::reported, this, &QtPlatformPlayer::takeReport);
    connect(worker, &QtMediaWorker::failed, this, &QtPlatformPlayer::takeFailure);
    connect(worker, &QtMediaWorker::audioOutputPresenceChanged, this, &QtPlatformPlayer::takeAudioOutputPresence);
    // The sink's views cannot show such frames: the item fails rather than play on a black picture.
    m_frames->onUnshowable = [this] { takeFailure(m_itemGeneration, QString()); };
    if (QtMediaWorker::adopt(worker))
        m_worker = worker;
    else
        delete worker;
}

// Returns at once: the worker stops and deletes the Qt player on its thread.
QtPlatformPlayer::~QtPlatformPlayer()
{
    m_seekCompletion = nullptr;
    m_frames->wanted.store(false);
    m_frames->target = nullptr;
    m_frames->onUnshowable = nullptr;
    if (QtMediaWorker *worker = m_worker)
        worker->deleteLater();
}

template<typename Call> quint64 QtPlatformPlayer::send(Call call)
{
    const quint64 command = ++m_command;
    if (QtMediaWorker *worker = m_worker)
        QMetaObject::invokeMethod(
            worker, [worker, command, call = std::move(call)] { call(*worker, command); }, Qt::QueuedConnection);
    return command;
}

// Reports of another item are stale; the state of a report counts only once
// the media thread has run every command sent so far, so a report from before
// a pause or a seek never undoes what that command left here.
void QtPlatformPlayer::takeReport(const QtMediaReport &report)
{
    if (report.playerThread)
        m_backendThread = report.playerThread;
    if (!m_hasItem || report.item != m_itemGeneration)
        return;
    m_reportedDuration = report.duration;
    const bool current = report.command == m_command;
    bool pictureless = false;
    if (current) {
        // Played to its end without one picture: the video could not be decoded.
        pictureless = report.status == QMediaPlayer::EndOfMedia && m_status != QMediaPlayer::EndOfMedia && m_playAsked && m_frames->wanted.load()
                      && m_frames->pictures.load() == 0;
        // Where the media stopped, not the length the file gives.
        if (report.status == QMediaPlayer::EndOfMedia && m_status != QMediaPlayer::EndOfMedia && !pictureless && m_knownDuration > 0
            && double(m_position - m_origin) / 1000 < m_knownDuration - earlyEndSeconds)
            m_endedEarly = true;
        m_state = report.state;
        m_status = report.status;
        if (!(m_endedEarly && report.status == QMediaPlayer::EndOfMedia))
            m_position = report.position;
    }
    if (m_seekCompletion && report.answeredSeek >= m_seekCommand)
        finishSeek(true);
    if (current && m_state != QMediaPlayer::PlayingState) {
        setCurrentRate(0);
        updateClock();
    }
    if (pictureless)
        takeFailure(m_itemGeneration, QString());
    else if (m_endedEarly && !std::exchange(m_saidEndedEarly, true))
        Q_EMIT failedToPlayToEnd(
            localizedString("media.ends_early").arg(mediaTimeText(double(m_position - m_origin) / 1000, false), mediaTimeText(m_knownDuration, false)));
}

// Failures arrive a turn after the command that caused them, and count only
// while the same item is attached.
void QtPlatformPlayer::takeFailure(quint64 item, const QString &text)
{
    if (!m_hasItem || item != m_itemGeneration || m_failed)
        return;
    m_failed = true;
    Q_EMIT itemFailed(text.isEmpty() ? localizedString("media.decode_failed") : text);
}

void QtPlatformPlayer::takeAudioOutputPresence(bool present)
{
    if (present == m_hasAudioOutput)
        return;
    m_hasAudioOutput = present;
    Q_EMIT audioOutputChanged();
}

void QtPlatformPlayer::setTimeOrigin(double seconds)
{
    m_nextOrigin = std::isfinite(seconds) && std::abs(seconds) < 1e9 ? qint64(std::llround(seconds * 1000)) : 0;
}

void QtPlatformPlayer::attachItem(const QUrl &url, double duration)
{
    m_origin = std::exchange(m_nextOrigin, 0);
    m_knownDuration = std::isfinite(duration) && duration > 0 ? duration : 0;
    m_failed = false;
    m_playAsked = false;
    m_endedEarly = false;
    m_saidEndedEarly = false;
    m_frames->pictures.store(0);
    m_frames->unshowable.store(false);
    m_hasItem = true;
    const quint64 item = ++m_itemGeneration;
    m_state = QMediaPlayer::StoppedState;
    m_status = QMediaPlayer::LoadingMedia;
    m_position = m_origin;
    m_reportedDuration = 0;
    send([item, url](QtMediaWorker &worker, quint64 command) { worker.attach(command, item, url); });
    // Setting a source stops what played.
    setCurrentRate(0);
    updateClock();
}

void QtPlatformPlayer::detachItem()
{
    finishSeek(false);
    m_hasItem = false;
    send([](QtMediaWorker &worker, quint64 command) { worker.detach(command); });
    setCurrentRate(0);
    updateClock();
}

void QtPlatformPlayer::play()
{
    if (!m_hasItem)
        return;
    // Qt keeps no rate while paused: the default rate applies on play.
    const float rate = m_defaultRate;
    m_playAsked = true;
    send([rate](QtMediaWorker &worker, quint64 command) { worker.play(command, rate); });
    setCurrentRate(rate);
    updateClock();
}

void QtPlatformPlayer::pause()
{
    if (m_hasItem)
        send([](QtMediaWorker &worker, quint64 command) { worker.pause(command); });
    setCurrentRate(0);
    updateClock();
}

void QtPlatformPlayer::setRate(float rate)
{
    if (rate == 0) {
        pause();
        return;
    }
    if (!m_hasItem || m_rate == 0)
        return;
    send([rate](QtMediaWorker &worker, quint64 command) { worker.setRate(command, rate); });
    setCurrentRate(rate);
}

void QtPlatformPlayer::setCurrentRate(float rate)
{
    if (rate == m_rate)
        return;
    m_rate = rate;
    Q_EMIT rateChanged(rate);
}

void QtPlatformPlayer::setDefaultRate(float rate)
{
    if (rate == m_defaultRate)
        return;
    m_defaultRate = rate;
    Q_EMIT defaultRateChanged(rate);
}

void QtPlatformPlayer::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    send([muted](QtMediaWorker &worker, quint64 command) { worker.setMuted(command, muted); });
    Q_EMIT mutedChanged(muted);
}

double QtPlatformPlayer::reportedDuration() const
{
    return m_hasItem && m_reportedDuration > 0 ? double(m_reportedDuration) / 1000 : 0;
}

double QtPlatformPlayer::itemDuration() const
{
    if (!m_hasItem)
        return 0;
    // The facts' length holds where the player's is missing (WebM written by
    // FFmpeg), estimated (an MP3 without a seek table) or overshoots.
    if (m_knownDuration > 0)
        return m_knownDuration;
    return reportedDuration();
}

double QtPlatformPlayer::currentTime() const
{
    if (!m_hasItem)
        return std::nan("");
    const double end = itemDuration();
    if (m_status == QMediaPlayer::EndOfMedia && end > 0 && !m_endedEarly)
        return end;
    // The end position overshoots the duration: clamp it.
    const double now = std::max(double(m_position - m_origin) / 1000, 0.0);
    return end > 0 ? std::min(now, end) : now;
}

PlatformPlayer::ItemStatus QtPlatformPlayer::itemStatus() const
{
    if (!m_hasItem)
        return ItemStatus::unknown;
    if (m_failed)
        return ItemStatus::failed;
    switch (QMediaPlayer::MediaStatus(m_status)) {
    case QMediaPlayer::InvalidMedia:
        return ItemStatus::failed;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::EndOfMedia:
        return ItemStatus::readyToPlay;
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
        break;
    }
    return ItemStatus::unknown;
}

void QtPlatformPlayer::seek(double seconds, double, double, SeekCompletion completion)
{
    finishSeek(false);
    if (!m_hasItem || !std::isfinite(seconds)) {
        if (completion)
            QMetaObject::invokeMethod(
                this, [completion] { completion(false); }, Qt::QueuedConnection);
        return;
    }
    m_seekCompletion = std::move(completion);
    m_seekTimeout.start();
    const qint64 target = qint64(std::llround(std::max(seconds, 0.0) * 1000)) + m_origin;
    m_seekCommand = send([target](QtMediaWorker &worker, quint64 command) { worker.seek(command, target); });
    // Until the media thread answers, the item is where it was sent; a
    // stopped item at its end is ready to play again.
    m_position = target;
    if (m_status == QMediaPlayer::EndOfMedia && m_state == QMediaPlayer::StoppedState)
        m_status = QMediaPlayer::LoadedMedia;
}

void QtPlatformPlayer::finishSeek(bool finished)
{
    m_seekTimeout.stop();
    if (!m_seekCompletion)
        return;
    // Completions run on a later turn of the event loop, never inside seek.
    QMetaObject::invokeMethod(
        this, [completion = std::exchange(m_seekCompletion, nullptr), finished] { completion(finished); }, Qt::QueuedConnection);
}

void QtPlatformPlayer::cancelPendingSeeks()
{
    finishSeek(false);
}

int QtPlatformPlayer::addPeriodicTimeObserver(double, Tick tick)
{
    const int token = m_nextToken++;
    m_observers.emplace(token, std::move(tick));
    updateClock();
    return token;
}

void QtPlatformPlayer::removeTimeObserver(int token)
{
    m_observers.erase(token);
    updateClock();
}

void QtPlatformPlayer::updateClock()
{
    const bool run = m_hasItem && m_rate != 0 && !m_observers.empty();
    if (run == m_clock.isActive())
        return;
    if (run) {
        m_clock.start();
    } else {
        m_clock.stop();
        // One last tick leaves the playhead where the player stopped.
        if (m_hasItem && !m_observers.empty())
            QMetaObject::invokeMethod(this, &QtPlatformPlayer::tickObservers, Qt::QueuedConnection);
    }
}

void QtPlatformPlayer::tickObservers()
{
    if (!m_hasItem)
        return;
    const double now = currentTime();
    std::vector<int> tokens;
    for (const auto &entry : m_observers)
        tokens.push_back(entry.first);
    for (int token : tokens) {
        const auto found = m_observers.find(token);
        if (found == m_observers.end())
            continue;
        const Tick tick = found->second;
        tick(now);
    }
}

void QtPlatformPlayer::setVideoOutput(QObject *output)
{
    auto *sink = qobject_cast<QVideoSink *>(output);
    if (!sink && output)
        QMetaObject::invokeMethod(output, "videoSink", Q_RETURN_ARG(QVideoSink *, sink));
    m_frames->target = sink;
    const bool wanted = sink != nullptr;
    if (wanted == m_frames->wanted.load())
        return;
    m_frames->wanted.store(wanted);
    send([wanted](QtMediaWorker &worker, quint64 command) { worker.setVideoWanted(command, wanted); });
}

} // namespace tolvane
