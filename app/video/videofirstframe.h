#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>
#include <stop_token>

namespace tolvane {

class VideoFrameView;

// The first frame of a video, decoded on a worker thread as the viewer
// opens (upright by the display matrix), shown on the player's picture until
// the player delivers frames of its own. A failed decode shows nothing and
// reports why. GUI thread.
class VideoFirstFrame : public QObject
{
    Q_OBJECT

public:
    // Decodes the frame at 0 s; throws on failure. Runs on a worker thread.
    using Decoder = std::function<QImage(const QUrl &url, std::stop_token stop)>;
    // Replaces the decoder for the whole process (tests); an empty one restores the media reader.
    static void setDecoder(Decoder decoder);

    explicit VideoFirstFrame(const QUrl &url, QObject *parent = nullptr);
    // Stops the decode; its result goes nowhere.
    ~VideoFirstFrame() override;

    // The picture the frame goes to, now or once it is decoded.
    void showOn(VideoFrameView *view);
    const QImage &image() const { return m_image; }
    bool isDecoding() const { return m_watcher != nullptr; }

Q_SIGNALS:
    // The decode failed: the file has no picture to show.
    void failed(const QString &description);

private:
    struct Decoded {
        QImage image;
        std::optional<QString> error;
    };

    void deliver();

    std::stop_source m_stop;
    QFutureWatcher<Decoded> *m_watcher = nullptr;
    QImage m_image;
    QPointer<VideoFrameView> m_view;
};

} // namespace tolvane
