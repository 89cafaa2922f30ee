#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace tolvane {

// The platform's media player as the playback model uses it: one player, at
// most one item (the model's file) attached at a time. Times are seconds.
// GUI thread; every callback and signal arrives there.
class PlatformPlayer : public QObject
{
    Q_OBJECT

public:
    enum class ItemStatus {
        unknown,
        readyToPlay,
        failed,
    };

    using SeekCompletion = std::function<void(bool finished)>;
    using Tick = std::function<void(double seconds)>;

    explicit PlatformPlayer(QObject *parent = nullptr) : QObject(parent) { }

    // Attaches the item for url; duration is the length the facts read gave,
    // used where the platform reports none.
    virtual void attachItem(const QUrl &url, double duration) = 0;
    virtual void detachItem() = 0;
    // Where the file's time line starts (its first timestamp, in seconds) for
    // the next item: a platform that counts from the timestamps themselves
    // moves its times by it, so that they count from the start.
    virtual void setTimeOrigin(double) { }
    virtual bool hasItem() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    // 0 while paused.
    virtual float rate() const = 0;
    virtual void setRate(float rate) = 0;
    // The rate the next play uses.
    virtual float defaultRate() const = 0;
    virtual void setDefaultRate(float rate) = 0;
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool muted) = 0;

    // Not a number while no item is attached.
    virtual double currentTime() const = 0;
    // 0 while unknown.
    virtual double itemDuration() const = 0;
    virtual ItemStatus itemStatus() const = 0;

    // The completion runs once, with false when the seek was interrupted.
    virtual void seek(double seconds, double toleranceBefore, double toleranceAfter, SeekCompletion completion) = 0;
    virtual void cancelPendingSeeks() = 0;

    // A tick every interval seconds while an item is attached; the token removes it.
    virtual int addPeriodicTimeObserver(double interval, Tick tick) = 0;
    virtual void removeTimeObserver(int token) = 0;

    // A sound device is there to play on.
    virtual bool hasAudioOutput() const = 0;

Q_SIGNALS:
    void rateChanged(float rate);
    void defaultRateChanged(float rate);
    void mutedChanged(bool muted);
    // The attached item failed to load or to play on.
    void itemFailed(const QString &description);
    void failedToPlayToEnd(const QString &description);
    void audioOutputChanged();
};

} // namespace tolvane
