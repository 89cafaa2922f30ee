#pragma once

#include "app/audio/platformplayer.h"

#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>

class QThread;

namespace tolvane {

class QtMediaWorker;
struct QtFrameRoute;
struct QtMediaReport;

// The platform player over QMediaPlayer. The Qt player, its sound output and
// the device list live on a media thread shared by all players (the FFmpeg
// backend holds its locks for whole loop iterations): this object sends
// commands there as queued calls and answers from what the thread last
// reported, so no call here waits. The sound output is set only while a
// sound device exists (the backend crashes on an output without one); the
// devices are asked only once the sound server has answered off the GUI
// thread. The clock ticks only while the item plays.
class QtPlatformPlayer : public PlatformPlayer
{
    Q_OBJECT

public:
    explicit QtPlatformPlayer(QObject *parent = nullptr);
    ~QtPlatformPlayer() override;

    void attachItem(const QUrl &url, double duration) override;
    // Qt counts positions from the timestamps: a transport stream's start at 1.4 s.
    void setTimeOrigin(double seconds) override;
    void detachItem() override;
    bool hasItem() const override { return m_hasItem; }

    void play() override;
    void pause() override;
    float rate() const override { return m_rate; }
    void setRate(float rate) override;
    float defaultRate() const override { return m_defaultRate; }
    void setDefaultRate(float rate) override;
    bool isMuted() const override { return m_muted; }
    void setMuted(bool muted) override;

    double currentTime() const override;
    double itemDuration() const override;
    ItemStatus itemStatus() const override;

    void seek(double seconds, double toleranceBefore, double toleranceAfter, SeekCompletion completion) override;
    void cancelPendingSeeks() override;

    int addPeriodicTimeObserver(double interval, Tick tick) override;
    void removeTimeObserver(int token) override;

    bool hasAudioOutput() const override { return m_hasAudioOutput; }

    // Where the picture goes: a video sink, or a widget with one; null for
    // none. The sink is used on the GUI thread only and may go at any time;
    // its frames come converted to images on the thread that delivered them.
    void setVideoOutput(QObject *output);
    // The observers' clock runs only while the item plays.
    bool isClockRunning() const { return m_clock.isActive(); }
    // The length the Qt player reported for the item; 0 while unknown.
    double reportedDuration() const;
    // The thread the Qt player was made on; null until it has reported.
    QThread *backendThread() const { return m_backendThread; }

private:
    // Queues call on the media thread as the next command; returns its number.
    template<typename Call> quint64 send(Call call);
    void takeReport(const QtMediaReport &report);
    void takeFailure(quint64 item, const QString &text);
    void takeAudioOutputPresence(bool present);
    void setCurrentRate(float rate);
    void finishSeek(bool finished);
    void updateClock();
    void tickObservers();

    std::shared_ptr<QtFrameRoute> m_frames;
    QPointer<QtMediaWorker> m_worker;
    QThread *m_backendThread = nullptr;
    bool m_hasAudioOutput = false;
    bool m_hasItem = false;
    bool m_failed = false;
    bool m_playAsked = false; // since the item was attached
    // The media stopped before the file's length: the clock stays where it stopped.
    bool m_endedEarly = false;
    qint64 m_nextOrigin = 0; // milliseconds, for the next item
    qint64 m_origin = 0; // milliseconds of Qt's positions where the item starts
    bool m_saidEndedEarly = false;
    quint64 m_itemGeneration = 0;
    quint64 m_command = 0; // the last one sent
    quint64 m_seekCommand = 0;
    // The item's state as last reported, or as the last command left it.
    int m_state = 0;
    int m_status = 0;
    qint64 m_position = 0;
    qint64 m_reportedDuration = 0;
    double m_knownDuration = 0;
    float m_rate = 0;
    float m_defaultRate = 1;
    bool m_muted = false;
    SeekCompletion m_seekCompletion;
    QTimer m_seekTimeout;
    QTimer m_clock;
    std::map<int, Tick> m_observers;
    int m_nextToken = 1;
};

} // namespace tolvane
