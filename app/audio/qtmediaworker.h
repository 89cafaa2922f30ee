#pragma once

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVideoFrame>

#include <atomic>
#include <functional>
#include <memory>

class QAudioOutput;
class QMediaDevices;
class QMediaPlayer;
class QThread;
class QVideoSink;

namespace tolvane {

namespace mediaio {
class MediaInput;
}

// What the media thread last saw of its player, for the GUI thread.
struct QtMediaReport
{
    // The item the player had (0 for none) and the last command it ran.
    quint64 item = 0;
    quint64 command = 0;
    // The last seek command a position report followed.
    quint64 answeredSeek = 0;
    int state = 0; // QMediaPlayer::PlaybackState
    int status = 0; // QMediaPlayer::MediaStatus
    qint64 position = 0; // milliseconds
    qint64 duration = 0; // milliseconds, 0 while unknown
    QThread *playerThread = nullptr; // null before the player is made
};

// The frames of the media thread's player on their way to the GUI thread's
// sink. The delivering thread only keeps the newest frame and posts it; the
// GUI thread hands it to its sink (whose view converts it off the GUI thread),
// so no thread but the GUI thread ever touches the sink, and it may go at any
// time. A frame in a pixel format no view can convert is reported.
struct QtFrameRoute
{
    // Set on the GUI thread; read where frames arrive.
    std::atomic<bool> wanted { false };
    // The pictures that arrived while wanted; the GUI thread clears it for a new item.
    std::atomic<quint64> pictures { 0 };
    // A frame arrived that cannot be converted; the GUI thread clears it for a new item.
    std::atomic<bool> unshowable { false };
    // Guards pending and posted only, never held while converting or delivering.
    QMutex mutex;
    QVideoFrame pending;
    bool posted = false;
    // GUI thread only.
    QPointer<QVideoSink> target;
    std::function<void()> onUnshowable;

    void offer(const std::shared_ptr<QtFrameRoute> &self, const QVideoFrame &frame);
    void deliver();
};

// The Qt player of one QtPlatformPlayer, living on the shared media thread:
// every call into QMediaPlayer, QAudioOutput and QMediaDevices happens
// there. Commands arrive as queued calls, each numbered by the GUI side;
// the state goes back in reports after every command and every change.
class QtMediaWorker : public QObject
{
    Q_OBJECT

public:
    explicit QtMediaWorker(std::shared_ptr<QtFrameRoute> frames);
    ~QtMediaWorker() override;

    // Moves worker to the media thread (made on first use, ended at
    // application exit) and starts following the sound devices there.
    // False when no media thread can take it.
    static bool adopt(QtMediaWorker *worker);

    void attach(quint64 command, quint64 item, const QUrl &url);
    void detach(quint64 command);
    void play(quint64 command, float rate);
    void pause(quint64 command);
    void setRate(quint64 command, float rate);
    void setMuted(quint64 command, bool muted);
    void seek(quint64 command, qint64 milliseconds);
    void setVideoWanted(quint64 command, bool wanted);

Q_SIGNALS:
    void reported(const tolvane::QtMediaReport &report);
    void failed(quint64 item, const QString &text);
    void audioOutputPresenceChanged(bool present);

private:
    void start();
    void ensurePlayer();
    void followAudioOutputs();
    void ran(quint64 command);
    void markChanged();
    void publish();
    QObject *videoOutput();
    qint64 seekLanding(qint64 milliseconds);

    std::shared_ptr<QtFrameRoute> m_frames;
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_audioOutput;
    std::unique_ptr<QMediaDevices> m_devices; // once the server has answered
    std::unique_ptr<QVideoSink> m_sink; // the player's, made with it
    quint64 m_item = 0;
    QUrl m_url;
    // The item's file, open for finding keyframes, when the Qt player
    // misplaces its seeks (a transport stream); null otherwise.
    std::unique_ptr<mediaio::MediaInput> m_keyframes;
    bool m_keyframesLooked = false;
    quint64 m_command = 0;
    quint64 m_awaitedSeek = 0;
    quint64 m_answeredSeek = 0;
    bool m_muted = false;
    bool m_videoWanted = false;
    bool m_changed = false;
};

} // namespace tolvane

Q_DECLARE_METATYPE(tolvane::QtMediaReport)
