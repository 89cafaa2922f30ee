#include "app/audio/qtmediaworker.h"

#include "app/audio/audiodevicesprobe.h"
#include "app/audio/videoframeconversion.h"

#include "core/files/fileerror.h"
#include "core/files/userfile.h"
#include "core/media/ffmpegmedia_p.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMutexLocker>
#include <QThread>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvane {

namespace {

// How long the application's exit waits for the players to go.
constexpr int shutdownWaitMs = 10000;

// The one media thread of all players and the object its workers hang
// from. Made on the GUI thread; ended from QCoreApplication's destructor,
// before the application's own objects go.
QThread *mediaThread = nullptr;
QObject *workerHost = nullptr;

void endMediaThread()
{
    QThread *thread = std::exchange(mediaThread, nullptr);
    QObject *host = std::exchange(workerHost, nullptr);
    if (!thread)
        return;
    // The host takes the workers left and their players with it.
    QMetaObject::invokeMethod(
        host,
        [host] {
            delete host;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A thread still inside the backend is left running rather than destroyed.
    if (thread->wait(QDeadlineTimer(shutdownWaitMs)))
        delete thread;
}

QObject *ensureHost()
{
    if (workerHost)
        return workerHost;
    if (!QCoreApplication::instance())
        return nullptr;
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("media"));
    auto *host = new QObject;
    host->moveToThread(thread);
    thread->start();
    mediaThread = thread;
    workerHost = host;
    qAddPostRoutine(endMediaThread);
    return host;
}

} // namespace

void QtFrameRoute::offer(const std::shared_ptr<QtFrameRoute> &self, const QVideoFrame &frame)
{
    if (!wanted.load())
        return;
    if (frame.isValid()) {
        if (VideoFrameConversion::canConvert(frame.pixelFormat()))
            pictures.fetch_add(1);
        else
            unshowable.store(true);
    }
    bool post = false;
    {
        const QMutexLocker lock(&mutex);
        pending = frame;
        post = !std::exchange(posted, true);
    }
    if (!post)
        return;
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [self] { self->deliver(); }, Qt::QueuedConnection);
}

void QtFrameRoute::deliver()
{
    QVideoFrame frame;
    {
        const QMutexLocker lock(&mutex);
        frame = std::exchange(pending, QVideoFrame());
        posted = false;
    }
    if (unshowable.load() && onUnshowable)
        onUnshowable();
    if (target && wanted.load())
        target->setVideoFrame(frame);
}

QtMediaWorker::QtMediaWorker(std::shared_ptr<QtFrameRoute> frames) : m_frames(std::move(frames))
{ }

QtMediaWorker::~QtMediaWorker()
{
    m_keyframes.reset();
    if (m_player) {
        m_player->disconnect(this);
        m_player->stop();
        m_player->setAudioOutput(nullptr);
        // The sink forgets the player before either goes.
        m_player->setVideoOutput(nullptr);
        m_player.reset();
    }
}

bool QtMediaWorker::adopt(QtMediaWorker *worker)
{
    QObject *host = ensureHost();
    if (!host)
        return false;
    worker->moveToThread(host->thread());
    QMetaObject::invokeMethod(
        worker,
        [worker, host] {
            worker->setParent(host);
            worker->start();
        },
        Qt::QueuedConnection);
    return true;
}

void QtMediaWorker::start()
{
    AudioDevicesProbe::whenReady(this, [this] {
        m_devices = std::make_unique<QMediaDevices>();
        connect(m_devices.get(), &QMediaDevices::audioOutputsChanged, this, &QtMediaWorker::followAudioOutputs);
        followAudioOutputs();
    });
}

// The sound output exists only while a device does: the FFmpeg backend
// crashes on an output without one.
void QtMediaWorker::followAudioOutputs()
{
    if (!m_devices)
        return;
    const bool present = !QMediaDevices::audioOutputs().isEmpty();
    if (present == bool(m_audioOutput)) {
        if (m_audioOutput)
            m_audioOutput->setDevice(QMediaDevices::defaultAudioOutput());
        return;
    }
    if (present) {
        m_audioOutput = std::make_unique<QAudioOutput>(QMediaDevices::defaultAudioOutput());
        m_audioOutput->setMuted(m_muted);
        if (m_player)
            m_player->setAudioOutput(m_audioOutput.get());
    } else {
        if (m_player)
            m_player->setAudioOutput(nullptr);
        m_audioOutput.reset();
    }
    Q_EMIT audioOutputPresenceChanged(present);
}

// The player is made on first use, so a model that never plays opens no backend.
void QtMediaWorker::ensurePlayer()
{
    if (m_player)
        return;
    m_player = std::make_unique<QMediaPlayer>();
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, [this] {
        if (m_awaitedSeek != 0)
            m_answeredSeek = std::exchange(m_awaitedSeek, 0);
        markChanged();
    });
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, &QtMediaWorker::markChanged);
    connect(m_player.get(), &QMediaPlayer::durationChanged, this, &QtMediaWorker::markChanged);
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &text) {
        if (error != QMediaPlayer::NoError)
            Q_EMIT failed(m_item, text);
    });
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            Q_EMIT failed(m_item, m_player->errorString());
        markChanged();
    });
    if (m_videoWanted)
        m_player->setVideoOutput(videoOutput());
    if (m_audioOutput)
        m_player->setAudioOutput(m_audioOutput.get());
}

QObject *QtMediaWorker::videoOutput()
{
    if (!m_sink) {
        m_sink = std::make_unique<QVideoSink>();
        // Direct: the frame is only kept on the thread that delivers it.
        connect(
            m_sink.get(), &QVideoSink::videoFrameChanged, m_sink.get(), [frames = m_frames](const QVideoFrame &frame) { frames->offer(frames, frame); },
            Qt::DirectConnection);
    }
    return m_sink.get();
}

void QtMediaWorker::ran(quint64 command)
{
    m_command = command;
    markChanged();
}

void QtMediaWorker::attach(quint64 command, quint64 item, const QUrl &url)
{
    ensurePlayer();
    m_item = item;
    m_url = url;
    m_keyframes.reset();
    m_keyframesLooked = false;
    // Some failures come inside setSource: they carry the new item.
    m_player->setSource(url);
    ran(command);
}

void QtMediaWorker::detach(quint64 command)
{
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_item = 0;
    m_url = QUrl();
    m_keyframes.reset();
    m_keyframesLooked = false;
    ran(command);
}

void QtMediaWorker::play(quint64 command, float rate)
{
    if (m_player) {
        // Qt keeps no rate while paused: the rate comes with each play.
        m_player->setPlaybackRate(rate);
        m_player->play();
    }
    ran(command);
}

void QtMediaWorker::pause(quint64 command)
{
    if (m_player && m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    ran(command);
}

void QtMediaWorker::setRate(quint64 command, float rate)
{
    if (m_player && m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->setPlaybackRate(rate);
    ran(command);
}

void QtMediaWorker::setMuted(quint64 command, bool muted)
{
    m_muted = muted;
    if (m_audioOutput)
        m_audioOutput->setMuted(muted);
    ran(command);
}

void QtMediaWorker::seek(quint64 command, qint64 milliseconds)
{
    if (m_player) {
        // The player reports the new position inside setPosition, or on its next tick.
        m_awaitedSeek = command;
        m_player->setPosition(seekLanding(milliseconds));
    }
    ran(command);
}

namespace {

// The times of the stream's next keyframe packet: presentation, and decoding
// (the presentation time without one); false when none comes soon.
bool nextKeyframe(AVFormatContext *format, const AVStream *stream, int64_t &presented, int64_t &decoded)
{
    const mediaio::PacketPtr packet(av_packet_alloc());
    if (!packet)
        return false;
    constexpr int packetsLookedAt = 4096;
    for (int i = 0; i < packetsLookedAt && av_read_frame(format, packet.get()) >= 0; ++i) {
        const bool key = packet->stream_index == stream->index && (packet->flags & AV_PKT_FLAG_KEY) && packet->pts != AV_NOPTS_VALUE;
        presented = packet->pts;
        decoded = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        av_packet_unref(packet.get());
        if (key)
            return true;
    }
    return false;
}

// Whether the file starts as an MPEG transport stream does: a sync byte every
// 188 bytes, or every 192 after a 4-byte timestamp (camcorders' .m2ts).
// Read before opening it, so that no other file is opened on the media thread.
bool startsAsTransportStream(const QString &path)
{
    QByteArray head;
    try {
        head = UserFile(path).read(5 * 192 + 4);
    } catch (const FileError &) {
        return false;
    }
    for (const auto &[stride, offset] : { std::pair { 188, 0 }, std::pair { 192, 4 } }) {
        bool synced = true;
        for (int packet = 0; packet < 5 && synced; ++packet)
            synced = head.size() > offset + packet * stride && head[offset + packet * stride] == 0x47;
        if (synced)
            return true;
    }
    return false;
}

} // namespace

// Qt's player seeks a transport stream to the first keyframe whose decoding
// time follows the time it is given, and to the end when none follows, even
// while it plays: it is given the time just before the decoding time of the
// keyframe at or before the asked time, so it plays on from there. The
// demuxer lands anywhere between keyframes, so each landing is checked and
// the search moves back until its keyframe is early enough. Other files it
// seeks as asked.
qint64 QtMediaWorker::seekLanding(qint64 milliseconds)
{
    if (!std::exchange(m_keyframesLooked, true) && m_url.isLocalFile() && startsAsTransportStream(m_url.toLocalFile())) {
        try {
            auto input = std::make_unique<mediaio::MediaInput>(m_url);
            const AVInputFormat *container = input->format()->iformat;
            if (container && qstrcmp(container->name, "mpegts") == 0 && input->firstStream(AVMEDIA_TYPE_VIDEO))
                m_keyframes = std::move(input);
        } catch (...) {
            m_keyframes.reset(); // the player's own seek, then
        }
    }
    if (!m_keyframes)
        return milliseconds;
    AVFormatContext *format = m_keyframes->format();
    const AVStream *video = m_keyframes->firstStream(AVMEDIA_TYPE_VIDEO);
    const double base = av_q2d(video->time_base);
    const double asked = double(milliseconds) / 1000 / base; // in the stream's time base, as Qt counts
    if (!(base > 0) || !std::isfinite(asked) || std::abs(asked) >= 9e18)
        return milliseconds;
    try {
        double back = 0;
        for (int attempt = 0; attempt < 12; ++attempt) {
            if (av_seek_frame(format, video->index, int64_t(asked - back / base), AVSEEK_FLAG_BACKWARD) < 0)
                break;
            int64_t presented = 0;
            int64_t decoded = 0;
            const bool found = nextKeyframe(format, video, presented, decoded);
            if (found && double(presented) <= asked + 1e-3 / base)
                return std::max<qint64>(qint64(std::floor(double(decoded) * base * 1000)) - 1, 0);
            back = back == 0 ? 0.5 : back * 2;
        }
    } catch (...) {
    }
    return milliseconds;
}

void QtMediaWorker::setVideoWanted(quint64 command, bool wanted)
{
    if (wanted != m_videoWanted) {
        m_videoWanted = wanted;
        if (m_player)
            m_player->setVideoOutput(wanted ? videoOutput() : nullptr);
    }
    ran(command);
}

// One report per turn of the media thread's loop, however many changes.
void QtMediaWorker::markChanged()
{
    if (std::exchange(m_changed, true))
        return;
    QMetaObject::invokeMethod(this, &QtMediaWorker::publish, Qt::QueuedConnection);
}

void QtMediaWorker::publish()
{
    m_changed = false;
    QtMediaReport report;
    report.item = m_item;
    report.command = m_command;
    report.answeredSeek = m_answeredSeek;
    if (m_player) {
        report.state = int(m_player->playbackState());
        report.status = int(m_player->mediaStatus());
        report.position = m_player->position();
        report.duration = m_player->duration();
        report.playerThread = m_player->thread();
    }
    Q_EMIT reported(report);
}

} // namespace tolvane
