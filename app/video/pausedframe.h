#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>
#include <stop_token>

namespace tolvane {

class MediaPlayback;

// The picture at the playhead while a video is paused. The player counts a
// paused seek as done before the frame of its time arrives and may leave an
// earlier frame on screen, so after a pause or a paused seek the frame of
// the playhead is decoded on a worker thread and shown in place of the
// player's; they show again once it plays. One decode runs at a time; a
// newer playhead waits for it and the frames between are skipped. GUI thread.
class PausedFrame : public QObject
{
    Q_OBJECT

public:
    // show gets each frame decoded for the playhead; release runs when the
    // player plays again after one was shown.
    PausedFrame(MediaPlayback &media, std::function<void(const QImage &)> show, std::function<void()> release, QObject *parent = nullptr);
    // Stops the decode; its result goes nowhere.
    ~PausedFrame() override;

    // The time of the frame shown in place of the player's; none while the player's show.
    const std::optional<double> &shownTime() const { return m_shown; }
    bool isDecoding() const { return m_watcher != nullptr; }

private:
    void follow();
    void decodeWanted();

    MediaPlayback &m_media;
    std::function<void(const QImage &)> m_show;
    std::function<void()> m_release;
    std::stop_source m_stop;
    QFutureWatcher<QImage> *m_watcher = nullptr;
    std::optional<double> m_wanted;
    std::optional<double> m_shown;
};

} // namespace tolvane
